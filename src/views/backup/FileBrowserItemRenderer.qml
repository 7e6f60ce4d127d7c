pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A file browser row: the Go Back, folder or file picture, 50 x 50, and the row's name. It
// reports a tap; the list decides what a tap does.
Rectangle {
    id: row
    required property int index
    required property string name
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
    Accessible.description: description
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
    Text {
        objectName: "itemName"
        textFormat: Text.PlainText
        anchors {
            left: picture.right; leftMargin: 16 * Theme.u
            right: parent.right; rightMargin: 16 * Theme.u
            verticalCenter: parent.verticalCenter
        }
        text: row.name
        color: Theme.text
        font: Theme.myNewSmallFont
        elide: Text.ElideMiddle
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
