pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The animated logo: the mark over a turning ring. Each time it is shown the ring turns a few
// times and then rests, so a screen left open draws nothing; it also stops whenever the window
// is hidden or not active, and starts its turns again when shown again.
Item {
    id: logo
    property bool animating: true
    // Whether the ring is turning now (tests and the idle benchmark read it): never with still
    // motion.
    readonly property bool turning: ringTurn.running

    Picture {
        id: ring
        anchors.fill: parent
        picture: Theme.picture("ovriLogoRing")
        fillMode: Image.PreserveAspectFit
        // On the UI thread: a few seconds per showing cost little there, and a screen made and
        // dropped at once never leaves an animation finishing on the render thread.
        NumberAnimation on rotation {
            id: ringTurn
            from: 0; to: 360
            duration: 1600
            loops: 2
            easing.type: Easing.InOutQuad
            // A finished run leaves this binding in place, so the next showing starts anew.
            running: logo.animating && Theme.animates && logo.visible && logo.Window.active
                     && logo.Window.visibility !== Window.Hidden && logo.Window.visibility !== Window.Minimized
        }
    }
    Picture {
        anchors.fill: parent
        picture: Theme.picture("ovriLogo")
        fillMode: Image.PreserveAspectFit
    }
}
