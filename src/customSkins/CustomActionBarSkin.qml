import QtQuick
import Ovri

// The title bar of every screen: background picture stretched to the bar, the navigation area
// at the left, the title, and the action area at the right.
Item {
    id: bar
    property string title
    property alias navigationItems: navigationRow.data
    property alias actionItems: actionRow.data
    implicitHeight: OvriMobile.titleBarHeight * Theme.u

    Image {
        anchors.fill: parent
        source: Theme.picture("actionBar")
        fillMode: Image.Stretch
    }
    Row {
        id: navigationRow
        anchors { left: parent.left; leftMargin: 4 * Theme.u; verticalCenter: parent.verticalCenter }
        spacing: 6 * Theme.u
    }
    Text {
        objectName: "titleText"
        anchors {
            left: navigationRow.right; right: actionRow.left
            leftMargin: 8 * Theme.u; rightMargin: 8 * Theme.u
            top: parent.top; bottom: parent.bottom
        }
        verticalAlignment: Text.AlignVCenter
        text: bar.title
        color: Theme.text
        font: Theme.myNewBigFont
        // A long title takes two lines and then a smaller size rather than being cut short.
        wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12 * Theme.u
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: actionRow
        anchors { right: parent.right; rightMargin: 4 * Theme.u; verticalCenter: parent.verticalCenter }
        spacing: 6 * Theme.u
    }
}
