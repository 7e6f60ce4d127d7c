import QtQuick
import QtQuick.Controls
import Ovri

// A tile of the icon groups: the shared button background, the tile's picture and its label.
AbstractButton {
    id: tile
    property string picture
    // As wide as the drawn face: the gap between two faces belongs to neither tile.
    implicitWidth: 100 * Theme.u
    implicitHeight: 100 * Theme.u + label.height + 4 * Theme.u
    Accessible.name: text

    Image {
        id: face
        objectName: "tileFace"
        width: 100 * Theme.u
        height: 100 * Theme.u
        anchors.horizontalCenter: parent.horizontalCenter
        source: Theme.picture("newButtonUpSkin")
        opacity: tile.pressed ? 0.8 : 1
        Image {
            anchors.centerIn: parent
            width: 64 * Theme.u
            height: 64 * Theme.u
            source: Theme.picture(tile.picture)
            fillMode: Image.PreserveAspectFit
        }
    }
    Text {
        id: label
        anchors { top: face.bottom; topMargin: 4 * Theme.u; horizontalCenter: parent.horizontalCenter }
        width: tile.width
        text: tile.text
        color: Theme.text
        font: Theme.myNewSmallFont
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }
}
