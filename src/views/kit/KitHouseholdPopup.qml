pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// Who the kit is for: adults, children, infants, pets and days, with the guidance the amounts
// follow. Save keeps them; the water and food items show what that household needs.
Popup {
    id: form
    objectName: "householdPopup"
    required property KitCare kit
    parent: Overlay.overlay
    anchors.centerIn: Overlay.overlay
    width: Math.min(440 * Theme.u, Overlay.overlay ? Overlay.overlay.width - 24 * Theme.u : 440 * Theme.u)
    height: Math.min(implicitHeight, Overlay.overlay ? Overlay.overlay.height - 24 * Theme.u : implicitHeight)
    visible: kit.householdOpen
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    onClosed: kit.closeHousehold()
    padding: 20 * Theme.u
    background: Rectangle {
        radius: 12 * Theme.u
        color: Theme.popupBackground
        border.color: Theme.sky
        border.width: 2 * Theme.u
    }
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Household")

    component Count: Item {
        id: count
        property alias label: caption.text
        property alias value: spin.value
        property int minimum: 0
        property int maximum: 20
        width: parent ? parent.width : 0
        height: 56 * Theme.u
        Text {
            id: caption
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; right: spin.left }
            font: Theme.popupFontBig
            color: Theme.popupText
            elide: Text.ElideRight
        }
        SpinBox {
            id: spin
            objectName: count.objectName + "Spin"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            from: count.minimum
            to: count.maximum
            editable: true
            font: Theme.popupFontBig
            Accessible.name: caption.text
        }
    }

    Flickable {
        anchors.fill: parent
        implicitHeight: column.implicitHeight
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: column
            width: parent.width
            spacing: 4 * Theme.u
            Text {
                width: parent.width
                text: qsTr("Who is the kit for?")
                font: Theme.popupFontBig
                color: Theme.popupText
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Count { id: adults; objectName: "adults"; label: qsTr("Adults"); value: form.kit.adults }
            Count { id: children; objectName: "children"; label: qsTr("Children"); value: form.kit.children }
            Count { id: infants; objectName: "infants"; label: qsTr("Infants"); value: form.kit.infants }
            Count { id: pets; objectName: "pets"; label: qsTr("Pets"); value: form.kit.pets }
            Count { id: days; objectName: "days"; label: qsTr("Days"); minimum: 1; maximum: 90; value: form.kit.days }
            Text {
                objectName: "householdGuidance"
                width: parent.width
                topPadding: 6 * Theme.u
                text: form.kit.householdGuidance
                font: Theme.bodyFont
                color: Theme.popupText
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                topPadding: 12 * Theme.u
                spacing: 20 * Theme.u
                PopupButton {
                    objectName: "householdSave"
                    text: qsTr("Save")
                    onClicked: form.kit.saveHousehold(adults.value, children.value, infants.value, pets.value, days.value)
                }
                PopupButton {
                    objectName: "householdCancel"
                    primary: false
                    text: qsTr("Cancel")
                    onClicked: form.kit.closeHousehold()
                }
            }
        }
    }
}
