pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The heading of one group of settings.
Text {
    topPadding: 20 * Theme.u
    bottomPadding: Theme.spacing
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: Theme.myNewSmallFont
    color: Theme.accent
    Accessible.role: Accessible.Heading
    Accessible.name: text
}
