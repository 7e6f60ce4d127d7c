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
    padding: Theme.smallSpacing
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
        radius: Theme.radius
    }
    Column {
        Repeater {
            model: menu.controller.menuItems
            delegate: AbstractButton {
                id: entry
                required property var modelData
                required property int index
                objectName: modelData.objectName
                width: Math.max(Theme.menuMinimumWidth, implicitContentWidth + 2 * Theme.buttonPadding)
                height: Math.max(Theme.tapRowHeight, implicitContentHeight + 2 * Theme.spacing)
                text: modelData.label
                Accessible.name: modelData.label
                Accessible.onPressAction: entry.clicked()
                onClicked: menu.controller.runMenuItem(index)
                background: Rectangle {
                    color: entry.pressed ? Theme.panelPressed : "transparent"
                    radius: Theme.smallRadius
                }
                contentItem: Text {
                    textFormat: Text.PlainText
                    leftPadding: Theme.largeSpacing
                    text: entry.text
                    font: Theme.popupFontBig
                    color: Theme.text
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
