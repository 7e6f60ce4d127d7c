pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// The lines at the top of the checklist: items to replace this month (a tap shows them), the
// six-month check-up with its "Done", and while only due items are shown, the way back to all.
Column {
    id: banner
    required property KitCare kit
    required property ChecklistController list
    readonly property bool hasLines: kit.replaceLine.length > 0 || kit.checkupLine.length > 0 || kit.dueSoonOnly
    readonly property ListView view: ListView.view as ListView
    readonly property int shownRows: view ? view.count : 0
    width: view ? view.width : 0
    visible: hasLines
    height: hasLines ? implicitHeight : 0

    component Line: Rectangle {
        id: line
        property alias text: label.text
        property string buttonText
        property string buttonName
        signal buttonClicked()
        signal lineTapped()
        width: banner.width
        height: Math.max(label.implicitHeight, button.visible ? button.height : 0) + 20 * Theme.u
        color: Theme.deepNavy
        visible: text.length > 0
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: 6 * Theme.u
            color: Theme.warning
        }
        Text {
            id: label
            anchors {
                left: parent.left; leftMargin: 20 * Theme.u
                right: button.visible ? button.left : parent.right; rightMargin: 12 * Theme.u
                verticalCenter: parent.verticalCenter
            }
            color: Theme.text
            font: Theme.bodyFont
            wrapMode: Text.Wrap
        }
        MouseArea {
            anchors.fill: label
            onClicked: line.lineTapped()
        }
        PopupButton {
            id: button
            objectName: line.buttonName
            visible: line.buttonText.length > 0
            anchors { right: parent.right; rightMargin: 12 * Theme.u; verticalCenter: parent.verticalCenter }
            implicitWidth: Math.max(96 * Theme.u, implicitContentWidth + 32 * Theme.u)
            implicitHeight: 48 * Theme.u
            text: line.buttonText
            onClicked: line.buttonClicked()
        }
    }

    Line {
        objectName: "replaceLine"
        text: banner.kit.replaceLine
        buttonText: banner.kit.dueSoonOnly ? "" : qsTr("Show")
        buttonName: "showDueButton"
        onButtonClicked: banner.list.showDueSoon(true)
        onLineTapped: banner.list.showDueSoon(true)
    }
    Line {
        objectName: "checkupLine"
        text: banner.kit.checkupLine
        buttonText: qsTr("Done")
        buttonName: "checkupDoneButton"
        onButtonClicked: banner.kit.checkupDone()
    }
    Line {
        objectName: "dueSoonLine"
        text: banner.kit.dueSoonOnly ? (banner.shownRows > 0 ? qsTr("Due soon: items to replace within 30 days, soonest first.")
                                                                       : qsTr("Nothing to replace within the next 30 days."))
                                     : ""
        buttonText: qsTr("Show all")
        buttonName: "showAllButton"
        onButtonClicked: banner.list.showDueSoon(false)
    }
}
