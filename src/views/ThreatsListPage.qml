import QtQuick
import QtQuick.Controls
import Ovri

// The threat list: eighteen threats, a tap opening the threat's page in the viewer.
ScreenPage {
    id: screen
    controller: ThreatListController { frame: OvriMobile; removesContentOnBack: true }

    navigationItems: [
        CustomActionBarButtonSkin {
            objectName: "homeButton"
            text: qsTr("Home")
            picture: "homeButton"
            onClicked: screen.controller.slideViewHome()
        }
    ]
    actionItems: [
        CustomActionBarButtonSkin {
            objectName: "helpButton"
            text: qsTr("Help")
            picture: "helpButton"
            onClicked: screen.controller.showHelp()
        }
    ]

    ListView {
        id: viewsList
        objectName: "viewsList"
        function rowTapped(index) { screen.controller.onThreatSelect(index) }
        anchors.fill: parent
        clip: true
        model: screen.controller.viewsAC
        currentIndex: screen.controller.selectedIndex
        delegate: ThreatListItemRenderer {}
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
    }
}
