pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// One search result: where it is (page and section, or list), and the matching text with the
// matched words in bold. It reports a tap; the list decides what a tap does.
Rectangle {
    id: row
    required property int index
    required property string heading
    required property string place
    required property string markedText
    required property string spokenText

    signal tapped()

    objectName: "searchResultRenderer"
    implicitHeight: texts.implicitHeight + 2 * Theme.rowPadding
    color: tap.pressed ? Theme.panelPressed : Theme.panel
    Accessible.role: Accessible.ListItem
    Accessible.name: spokenText
    Accessible.onPressAction: row.tapped()

    Column {
        id: texts
        x: Theme.largeSpacing
        y: Theme.rowPadding
        width: row.width - 2 * Theme.largeSpacing
        spacing: Theme.smallSpacing
        Text {
            width: parent.width
            text: row.heading + " · " + row.place
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.myNewSmallFont
            color: Theme.text
        }
        Text {
            width: parent.width
            // Every character of the stored or shipped text is escaped; only the bold marks
            // of the matched words are markup.
            text: row.markedText
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            font: Theme.bodyFont
            color: Theme.secondaryText
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.dividerWidth
        color: Theme.background
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: row.tapped()
    }
}
