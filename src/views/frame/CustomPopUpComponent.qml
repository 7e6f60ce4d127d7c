pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The confirm popup: a question, a button that confirms and one that cancels.
PopUpFrame {
    id: popup
    required property PopupHost host
    objectName: "alertPopUp"
    designWidth: 350
    designHeight: 209
    text: host.confirmText
    visible: host.confirmOpen
    PopupButton {
        objectName: "confirmButton"
        text: qsTr("OK")
        onClicked: popup.host.confirmClosed(true)
    }
    PopupButton {
        objectName: "cancelButton"
        primary: false
        text: SharedTexts.text(SharedTexts.Cancel)
        onClicked: popup.host.confirmClosed(false)
    }
}
