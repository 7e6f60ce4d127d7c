pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Ovri

// The application window: the screen stack with its 500 ms cross-fades, and the splash. The first
// frame holds only the splash; the home screen is made under it once that frame is on the screen
// (ApplicationShell calls showHome), so the splash waits for none of the home screen's pictures.
ApplicationWindow {
    id: window
    width: 480
    height: 800
    visible: true
    title: "OVRI"
    color: Theme.background

    // Puts the home screen on the stack as its only screen.
    function showHome() {
        if (stack.depth === 0)
            stack.push(Qt.resolvedUrl("views/frame/OvriMobileHomeView.qml"), {}, StackView.Immediate)
    }

    StackView {
        id: stack
        objectName: "screenStack"
        anchors.fill: parent
        // Hidden while the splash covers it, so that neither the screen reader nor the keyboard
        // reaches the controls underneath.
        visible: !splash.covering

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
        // A real array: newer Qt hands a list from C++ over as a sequence, which replace() ignores.
        function onReplaceStackRequested(entries) { stack.replace(null, Array.from(entries)) }
        function onPushRequested(url, properties) { stack.push(url, properties) }
        function onPopRequested() { stack.pop() }
        function onPopToHomeRequested() { stack.pop(null) }
    }

    Splash {
        id: splash
        anchors.fill: parent
        z: 10
    }
}
