import QtQuick
import QtQuick.Controls
import Ovri

// The family plan hub: six topics, each opening its page of the family's plan.
IconScreen {
    id: hub
    layout: IconScreenController {
        frame: OvriMobile
        screenName: "familyPlan"
        title: qsTr("Family Plan")
        helpText: qsTr("To create a family plan select one of the tabs listed to get started. Use this as a guide to ensure your family is prepared in case of an emergency.  Kelvo!")
        guardNavigation: true
    }

    navigationItems: [
        CustomActionBarButtonSkin {
            objectName: "homeButton"
            text: qsTr("Home")
            picture: "homeButton"
            onClicked: hub.layout.slideViewHome()
        }
    ]
    actionItems: [
        CustomActionBarButtonSkin {
            objectName: "helpButton"
            text: qsTr("Help")
            picture: "helpButton"
            onClicked: hub.layout.showHelp()
        }
    ]

    iconGroup: FpIconGroupSkin {
        objectName: "fpIconGroupSkin"
        CustomButtonSkin { objectName: "btn1"; text: qsTr("Meeting Places"); picture: "fpMeetingPlaces"; onClicked: hub.layout.slideView("familyPlanMeetingPlaces") }
        CustomButtonSkin { objectName: "btn2"; text: qsTr("Family Members"); picture: "fpFamilyMembers"; onClicked: hub.layout.slideView("familyPlanMemberInfo") }
        CustomButtonSkin { objectName: "btn3"; text: qsTr("Emergency Numbers"); picture: "fpEmergencyNumbers"; onClicked: hub.layout.slideView("familyPlanLocalNumbers") }
        CustomButtonSkin { objectName: "btn4"; text: qsTr("Family Locations"); picture: "fpFamilyLocations"; onClicked: hub.layout.slideView("familyPlanFamilyLocations") }
        CustomButtonSkin { objectName: "btn5"; text: qsTr("Insurance"); picture: "fpInsurancePolicies"; onClicked: hub.layout.slideView("familyPlanInsurancePolicies") }
        CustomButtonSkin { objectName: "btn6"; text: qsTr("Utilities"); picture: "fpUtilities"; onClicked: hub.layout.slideView("familyPlanUtilities") }
    }
}
