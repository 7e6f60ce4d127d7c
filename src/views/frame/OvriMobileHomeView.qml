pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// The home screen: title, animated logo, the six tiles into the application, and the options
// menu (exit, delete all user data, save and load user data).
IconScreen {
    id: home
    layout: HomeController { frame: OvriMobile }

    navigationItems: [
        CustomActionBarButtonSkin {
            objectName: "infoButton"
            text: qsTr("Info")
            picture: "infoButton"
            onClicked: home.layout.slideView("infoPage")
        }
    ]
    actionItems: [
        CustomActionBarButtonSkin {
            objectName: "searchButton"
            text: qsTr("Search")
            picture: "searchButton"
            onClicked: home.layout.slideView("searchView")
        },
        Item { width: 8 * Theme.u; height: 1 },
        CustomActionBarButtonSkin {
            objectName: "helpButton"
            text: qsTr("Help")
            picture: "helpButton"
            onClicked: home.layout.showHelp()
        },
        Item { width: 8 * Theme.u; height: 1 },
        CustomActionBarButtonSkin {
            objectName: "optionButton"
            text: qsTr("Options")
            picture: "optionButton"
            onClicked: OvriMobile.optionsMenuOpen = true
        }
    ]

    iconGroup: HomeIconGroupSkin {
        objectName: "homeIconGroup"
        CustomButtonSkin { objectName: "btn1"; text: qsTr("Key Numbers"); picture: "keyNumberIcon"; onClicked: home.layout.slideView("numberResources") }
        CustomButtonSkin { objectName: "btn2"; text: qsTr("Key Websites"); picture: "keyWebsitesIcon"; onClicked: home.layout.slideView("webResources") }
        CustomButtonSkin { objectName: "btn3"; text: qsTr("Supply Kit"); picture: "checklistIcon"; onClicked: home.layout.slideView("checklist") }
        CustomButtonSkin { objectName: "btn4"; text: qsTr("Threats"); picture: "threatsIcon"; onClicked: home.layout.slideView("threatsListPage") }
        CustomButtonSkin { objectName: "btn5"; text: qsTr("Family Plan"); picture: "familyPlanIcon"; onClicked: home.layout.slideView("familyPlan") }
        CustomButtonSkin { objectName: "btn6"; text: qsTr("Basic Prep"); picture: "basicPrepIcon"; onClicked: home.layout.slideView("basicPreparedness") }
    }
}
