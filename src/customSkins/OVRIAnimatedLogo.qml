pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The animated logo: the mark over a slowly turning ring. The ring turns only while the screen
// is on top and the application is in the foreground, so it costs nothing while hidden.
Item {
    id: logo
    property bool animating: true
    // Whether the ring is turning now: never with still motion.
    readonly property bool turning: animating && Theme.animates && visible && Window.active

    Image {
        id: ring
        anchors.fill: parent
        source: Theme.picture("ovriLogoRing")
        fillMode: Image.PreserveAspectFit
        RotationAnimator on rotation {
            from: 0; to: 360
            duration: 24000
            loops: Animation.Infinite
            running: logo.turning
        }
    }
    Image {
        anchors.fill: parent
        source: Theme.picture("ovriLogo")
        fillMode: Image.PreserveAspectFit
    }
}
