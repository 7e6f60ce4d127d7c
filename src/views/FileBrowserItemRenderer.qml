import QtQuick

// A file browser row: the Go Back, folder or file picture, 50 x 50, and the row's name.
ListRow {
    required property var modelData
    readonly property string name: modelData.name
    readonly property string itemType: modelData.itemType
    objectName: "fileBrowserItemRenderer"
    rowPicture: itemType
    rowLabel: name
    pictureSize: 50
    Accessible.name: name
}
