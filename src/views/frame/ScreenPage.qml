pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// The frame every screen is drawn in: title bar with navigation and action areas, the dark blue
// background with its picture slices, the options menu, the popups and the dimming backdrop
// `modalBack`. It reports the screen's lifecycle to the screen's controller.
Page {
    id: page
    required property ScreenController controller
    property var screenData
    property var screenContext
    property alias navigationItems: titleBar.navigationItems
    property alias actionItems: titleBar.actionItems
    property bool titleBarVisible: true
    readonly property bool isCurrent: StackView.status === StackView.Active

    objectName: controller.screenName
    padding: 0
    header: CustomActionBarSkin {
        id: titleBar
        objectName: "titleBar"
        title: page.controller.title
        visible: page.titleBarVisible
    }
    background: ScreenBackground {}

    Component.onCompleted: controller.created(screenData, screenContext)
    StackView.onActivated: controller.activated()
    StackView.onDeactivating: controller.deactivated()
    StackView.onRemoved: controller.deactivated()

    OptionsMenu {
        controller: page.controller
        shown: OvriMobile.optionsMenuOpen && page.isCurrent && page.controller.menuItems.length > 0
        y: 0
        x: page.width - width
    }

    // Over the whole screen, title bar included: while a popup is open, taps reach nothing else,
    // and a press here is the press outside the confirm or help popup.
    Rectangle {
        id: modalBack
        objectName: "modalBack"
        parent: page
        anchors.fill: parent
        z: 1000
        color: Theme.modalBack
        visible: page.controller.popups.modalBackVisible
        MouseArea {
            anchors.fill: parent
            onPressed: page.controller.popups.alertPopUp_offClickHandler()
        }
    }

    CustomPopUpComponent { host: page.controller.popups }
    CustomHelpPopUpComponent { host: page.controller.popups }
    // Shown only by the pages with the privacy notice.
    CustomAckPopUpComponent { host: page.controller.popups }
}
