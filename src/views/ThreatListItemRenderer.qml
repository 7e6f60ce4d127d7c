import QtQuick
import Ovri

// A threat row: its picture and title, and for man-made threats a colour band over the
// standard row background. The names of the row's keys are settable.
Rectangle {
    id: row
    required property int index
    required property var modelData
    property string normalLabelField: "label"
    property string sectionField: "section"
    property string sectionField2: "section2"
    property string sectionField3: "section3"
    property string sectionField4: "section4"
    property string iconField: "icon"
    readonly property var listView: ListView.view
    readonly property bool pressed: tap.pressed
    // The first band key the row carries, tested in order; empty for a plain row.
    readonly property string bandKey: modelData[sectionField] ? sectionField
                                    : modelData[sectionField2] ? sectionField2
                                    : modelData[sectionField3] ? sectionField3
                                    : modelData[sectionField4] ? sectionField4 : ""
    readonly property color bandColor: bandKey === "" ? "transparent"
                                     : pressed ? "#BBBBBB"
                                     : bandKey === sectionField ? "#974102"
                                     : bandKey === sectionField2 ? "#C15A0E"
                                     : bandKey === sectionField3 ? "#BF2122" : "#D84243"
    readonly property string shownText: modelData[sectionField] || modelData[sectionField2]
                                        || modelData[normalLabelField] || ""

    objectName: "threatListItemRenderer"
    width: listView ? listView.width : 0
    height: 92 * Theme.u
    color: tap.pressed ? Theme.panelPressed : Theme.panel
    Accessible.role: Accessible.ListItem
    Accessible.name: shownText

    Rectangle {
        objectName: "band"
        visible: row.bandKey !== ""
        x: -Theme.u
        width: parent.width + Theme.u
        height: parent.height
        color: row.bandColor
        border.color: "#999999"
        border.width: 1
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.max(1, Theme.u)
        color: Theme.background
    }
    Image {
        id: picture
        objectName: "threatIcon"
        x: 16 * Theme.u
        anchors.verticalCenter: parent.verticalCenter
        width: 50 * Theme.u
        height: width
        source: Theme.picture("threats/" + row.modelData[row.iconField])
        sourceSize: Qt.size(100, 100)
        fillMode: Image.PreserveAspectFit
    }
    Text {
        objectName: "threatLabel"
        anchors {
            left: picture.right; leftMargin: 20 * Theme.u
            right: parent.right; rightMargin: 16 * Theme.u
            verticalCenter: parent.verticalCenter
        }
        text: row.shownText
        color: row.pressed && row.bandKey !== "" ? Theme.popupText : Theme.text
        font: Theme.bodyFont
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: row.listView.rowTapped(row.index)
    }
}
