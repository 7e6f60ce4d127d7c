pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A heading and a paragraph of the info page.
Column {
    property alias heading: headingText.text
    property alias body: bodyText.text
    width: parent.width
    spacing: Theme.textSpacing
    Text {
        id: headingText
        textFormat: Text.PlainText
        width: parent.width
        color: Theme.accent
        font: Theme.myNewSmallFont
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Text {
        id: bodyText
        textFormat: Text.PlainText
        width: parent.width
        color: Theme.text
        font: Theme.bodyFont
        wrapMode: Text.Wrap
        lineHeight: 1.25
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
