pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// The active screen's options menu, opened and closed through the frame's flag.
Popup {
    id: menu
    required property ScreenController controller
    property bool shown: false
    objectName: "optionsMenu"
    visible: shown
    padding: 4 * Theme.u
    // Modal without dimming: the tap that closes the menu reaches nothing underneath, so the
    // options button's second tap closes its own menu rather than opening it again.
    modal: true
    dim: false
    closePolicy: Popup.CloseOnPressOutside
    onClosed: OvriMobile.optionsMenuOpen = false
    background: Rectangle {
        color: Theme.deepNavy
        border.color: Theme.focusFrame
        border.width: 1
        radius: 8 * Theme.u
    }
    Column {
        Repeater {
            model: menu.controller.menuItems
            delegate: AbstractButton {
                id: entry
                required property var modelData
                required property int index
                objectName: modelData.objectName
                width: Math.max(240 * Theme.u, implicitContentWidth + 40 * Theme.u)
                height: Math.max(56 * Theme.u, implicitContentHeight + 16 * Theme.u)
                text: modelData.label
                Accessible.name: modelData.label
                Accessible.onPressAction: entry.clicked()
                onClicked: menu.controller.runMenuItem(index)
                background: Rectangle {
                    color: entry.pressed ? Theme.panelPressed : "transparent"
                    radius: 6 * Theme.u
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    leftPadding: 16 * Theme.u
                    text: entry.text
                    font: Theme.popupFontBig
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
