pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// A title-bar button: the shared button background with the button's picture on it.
AbstractButton {
    id: button
    property string picture
    implicitWidth: 56 * Theme.u
    implicitHeight: 56 * Theme.u
    // A tap leaves the focus in the field being typed into; Tab still reaches the button.
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    // A screen reader's press runs the same path as a tap (the stock button ignores it).
    Accessible.onPressAction: if (button.enabled) button.clicked()
    // Qt 6.4 leaves a disabled item's state out of the tree; the reader says it in words.
    Accessible.description: enabled ? "" : qsTr("Unavailable")
    opacity: enabled ? 1 : 0.4
    background: Image {
        source: Theme.picture("actionBarButtonUp")
        opacity: button.pressed ? 1 : 0.85
    }
    contentItem: Picture {
        picture: Theme.picture(button.picture)
        fillMode: Image.PreserveAspectFit
        anchors.centerIn: parent
        width: 36 * Theme.u
        height: 36 * Theme.u
    }
}
