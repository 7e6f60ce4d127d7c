pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The help popup: help texts, notices and error messages, with one button that closes it.
PopUpFrame {
    id: popup
    required property PopupHost host
    objectName: "alertHelpPopUp"
    designWidth: 400
    text: host.helpText
    visible: host.helpOpen
    PopupButton {
        objectName: "closeButton"
        text: SharedTexts.text(SharedTexts.Close)
        onClicked: popup.host.helpClosed()
    }
}
