pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A file browser row: the Go Back, folder or file picture, 50 x 50, and beside it the row's
// name, cut at its end when it is too long, with a folder's or file's last change below. It
// reports a tap; the list decides what a tap does.
Rectangle {
    id: row
    required property int index
    required property string name
    required property int kind
    required property date modified
    required property string itemType
    required property string description
    readonly property bool selected: ListView.isCurrentItem

    // A tap on the row.
    signal tapped()

    objectName: "fileBrowserItemRenderer"
    height: 92 * Theme.u
    color: tap.pressed || selected ? Theme.panelPressed : Theme.panel
    Accessible.role: Accessible.ListItem
    Accessible.name: name
    //: A file browser row for a screen reader: what the row is (folder or data file), then when
    //: it last changed.
    Accessible.description: modifiedLine.visible
                            ? qsTr("%1, last changed %2").arg(description).arg(modifiedLine.text)
                            : description
    Accessible.selected: selected
    Accessible.onPressAction: row.tapped()

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.max(1, Theme.u)
        color: Theme.background
    }
    Picture {
        id: picture
        objectName: "itemPicture"
        x: 16 * Theme.u
        anchors.verticalCenter: parent.verticalCenter
        width: 50 * Theme.u
        height: width
        picture: Theme.dataPicture(row.itemType)
        fillMode: Image.PreserveAspectFit
    }
    Column {
        anchors {
            left: picture.right; leftMargin: 16 * Theme.u
            right: parent.right; rightMargin: 16 * Theme.u
            verticalCenter: parent.verticalCenter
        }
        spacing: 4 * Theme.u
        Text {
            objectName: "itemName"
            textFormat: Text.PlainText
            width: parent.width
            text: row.name
            color: Theme.text
            font: Theme.myNewSmallFont
            elide: Text.ElideRight
        }
        Text {
            id: modifiedLine
            objectName: "itemModified"
            textFormat: Text.PlainText
            width: parent.width
            visible: row.kind !== FolderModel.GoBack && !isNaN(row.modified.getTime())
            text: visible ? row.modified.toLocaleString(Qt.locale(), Locale.ShortFormat) : ""
            color: Theme.secondaryText
            font: Theme.bodyFont
            elide: Text.ElideRight
        }
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
