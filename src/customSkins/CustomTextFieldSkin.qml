pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Ovri

// A single-line entry field: a light rounded box with dark text, a sky frame while it has the
// focus, and its text selected when it takes the focus (not when a popup hands it back, so the
// next key goes on with the text rather than replacing it).
TextField {
    id: field
    leftPadding: 14 * Theme.u
    rightPadding: 14 * Theme.u
    font: Theme.popupFontBig
    color: Theme.popupText
    placeholderTextColor: "#5A6B7D"
    selectByMouse: true
    Accessible.name: placeholderText
    // Room above the text for the field's name, which stays visible while the field holds text.
    topPadding: 20 * Theme.u
    bottomPadding: 4 * Theme.u
    onActiveFocusChanged: if (activeFocus && focusReason !== Qt.PopupFocusReason) selectAll()
    Text {
        textFormat: Text.PlainText
        objectName: "fieldLabel"
        visible: field.text.length > 0 && field.placeholderText.length > 0
        x: field.leftPadding
        y: 3 * Theme.u
        width: field.width - field.leftPadding - field.rightPadding
        text: field.placeholderText
        font.family: Theme.bodyFont.family
        font.pixelSize: 13 * Theme.u
        color: "#44566A"
        elide: Text.ElideRight
        // The field itself is read with this name.
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: 10 * Theme.u
        color: Theme.popupBackground
        border.width: field.activeFocus ? 3 * Theme.u : 1 * Theme.u
        border.color: field.activeFocus ? Theme.focusFrame : "#8A99A8"
    }
}
