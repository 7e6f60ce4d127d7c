pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The acknowledgement popup: a notice that only its own button closes.
PopUpFrame {
    id: popup
    required property PopupHost host
    objectName: "alertAckPopUp"
    designWidth: 400
    text: host.ackText
    visible: host.ackOpen
    // The notice takes the focus, so a screen reader reads it before anything under it.
    onOpened: closeButton.forceActiveFocus()
    PopupButton {
        id: closeButton
        objectName: "ackCloseButton"
        text: SharedTexts.text(SharedTexts.Close)
        onClicked: popup.host.ackClosed()
    }
}
