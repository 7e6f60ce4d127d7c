import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Ovri

// The application window: the screen stack with its 500 ms cross-fades, and the splash.
ApplicationWindow {
    id: window
    width: 480
    height: 800
    visible: true
    title: "OVRI"
    color: Theme.background

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        initialItem: "views/OvriMobileHomeView.qml"

        pushEnter: CrossFade { entering: true }
        pushExit: CrossFade { entering: false }
        popEnter: CrossFade { entering: true }
        popExit: CrossFade { entering: false }
        replaceEnter: CrossFade { entering: true }
        replaceExit: CrossFade { entering: false }
    }

    // The frame decides; the stack carries it out.
    Connections {
        target: OvriMobile
        function onReplaceStackRequested(entries) { stack.replace(null, entries) }
        function onPushRequested(url, properties) { stack.push(url, properties) }
        function onPopRequested() { stack.pop() }
        function onPopToHomeRequested() { stack.pop(null) }
    }

    Splash {
        anchors.fill: parent
        z: 10
    }
}
