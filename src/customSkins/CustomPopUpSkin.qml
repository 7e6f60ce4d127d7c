pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The drawing of the popups: a rounded card (`background`) and the `chrome` group that holds
// the text and the buttons. "disabled" dims the whole popup; in the closed states the chrome
// is hidden.
Item {
    id: skin
    default property alias content: chrome.data
    property alias chrome: chrome
    implicitWidth: chrome.implicitWidth
    implicitHeight: chrome.implicitHeight
    state: "normal"
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: skin; opacity: 0.1 } },
        State { name: "closed"; PropertyChanges { target: chrome; visible: false } },
        State { name: "disabledAndClosed"; PropertyChanges { target: chrome; visible: false } }
    ]

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: Theme.popupRadius
        color: Theme.popupBackground
        border.color: Theme.sky
        border.width: Theme.borderWidth
    }
    Item {
        id: chrome
        objectName: "chrome"
        anchors.fill: parent
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
