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
    closePolicy: Popup.CloseOnPressOutside
    onClosed: OvriMobile.optionsMenuOpen = false
    background: Rectangle {
        color: Theme.deepNavy
        border.color: Theme.sky
        border.width: 1
        radius: 8 * Theme.u
    }
    contentItem: Column {
        Repeater {
            model: menu.controller.menuItems
            delegate: ItemDelegate {
                required property var modelData
                required property int index
                objectName: modelData.objectName
                width: Math.max(260 * Theme.u, implicitWidth)
                height: 72 * Theme.u
                text: modelData.label
                Accessible.name: modelData.label
                font: Theme.popupFontBig
                palette.text: Theme.text
                palette.windowText: Theme.text
                onClicked: menu.controller.runMenuItem(index)
            }
        }
    }
}
