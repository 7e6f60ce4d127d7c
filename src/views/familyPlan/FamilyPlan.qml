pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// The family plan hub: seven topics, each opening its page of the family's plan, and the menu
// that shares the plan as a printable sheet or as a protected file.
IconScreen {
    id: hub
    layout: FamilyPlanHubController { id: hubController; frame: OvriMobile }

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
        },
        Item { width: 8 * Theme.u; height: 1 },
        CustomActionBarButtonSkin {
            objectName: "optionButton"
            text: qsTr("Options")
            picture: "optionButton"
            onClicked: OvriMobile.optionsMenuOpen = true
        }
    ]

    iconGroup: FpIconGroupSkin {
        objectName: "fpIconGroupSkin"
        CustomButtonSkin { objectName: "btn7"; text: qsTr("Family Contacts"); picture: "fpContacts"; onClicked: hub.layout.slideView("familyPlanContacts") }
        CustomButtonSkin { objectName: "btn1"; text: qsTr("Meeting Places"); picture: "fpMeetingPlaces"; onClicked: hub.layout.slideView("familyPlanMeetingPlaces") }
        CustomButtonSkin { objectName: "btn2"; text: qsTr("Family Members"); picture: "fpFamilyMembers"; onClicked: hub.layout.slideView("familyPlanMemberInfo") }
        CustomButtonSkin { objectName: "btn3"; text: qsTr("Emergency Numbers"); picture: "fpEmergencyNumbers"; onClicked: hub.layout.slideView("familyPlanLocalNumbers") }
        CustomButtonSkin { objectName: "btn4"; text: qsTr("Family Locations"); picture: "fpFamilyLocations"; onClicked: hub.layout.slideView("familyPlanFamilyLocations") }
        CustomButtonSkin { objectName: "btn5"; text: qsTr("Insurance"); picture: "fpInsurancePolicies"; onClicked: hub.layout.slideView("familyPlanInsurancePolicies") }
        CustomButtonSkin { objectName: "btn6"; text: qsTr("Utilities"); picture: "fpUtilities"; onClicked: hub.layout.slideView("familyPlanUtilities") }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

        // The printable sheet being made: its progress line and its Cancel.
        Rectangle {
            objectName: "sheetBar"
            visible: hubController.sheet.busy
            width: parent.width
            height: visible ? sheetContent.implicitHeight + 16 * Theme.u : 0
            color: Theme.deepNavy

            Column {
                id: sheetContent
                anchors {
                    left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                    leftMargin: 12 * Theme.u; rightMargin: 12 * Theme.u
                }
                spacing: 8 * Theme.u

                Text {
                    objectName: "sheetProgressText"
                    width: parent.width
                    text: hubController.sheet.progressText
                    font: Theme.popupFontBig
                    color: Theme.text
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                ProgressBar {
                    objectName: "sheetProgressLine"
                    width: parent.width
                    value: hubController.sheet.progress
                    indeterminate: hubController.sheet.progress === 0
                    Accessible.name: hubController.sheet.progressText
                }
                PopupButton {
                    objectName: "cancelSheetButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    primary: false
                    text: qsTr("Cancel")
                    Accessible.description: qsTr("Stops making the family plan sheet; no file is kept.")
                    onClicked: hubController.sheet.cancel()
                }
            }
        }

        // Sharing the plan as a protected file: the passphrase popup and the progress line.
        ProtectionBar {
            width: parent.width
            protection: hubController.protection
            offersChoice: false
        }
    }
    PassphrasePopUp { protection: hubController.protection }
}
