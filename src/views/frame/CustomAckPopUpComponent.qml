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
    PopupButton {
        objectName: "ackCloseButton"
        text: qsTr("Close")
        onClicked: popup.host.ackClosed()
    }
}
