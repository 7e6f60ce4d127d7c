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
    onActiveFocusChanged: if (activeFocus && focusReason !== Qt.PopupFocusReason) selectAll()
    background: Rectangle {
        radius: 10 * Theme.u
        color: Theme.popupBackground
        border.width: field.activeFocus ? 3 * Theme.u : 1 * Theme.u
        border.color: field.activeFocus ? Theme.sky : "#8A99A8"
    }
}
