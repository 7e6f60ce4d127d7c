pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The animated logo: the mark over a slowly turning ring. The ring turns only while the screen
// is on top and the application is in the foreground, so it costs nothing while hidden.
Item {
    id: logo
    property bool animating: true

    Image {
        id: ring
        anchors.fill: parent
        source: Theme.picture("ovriLogoRing")
        fillMode: Image.PreserveAspectFit
        RotationAnimator on rotation {
            from: 0; to: 360
            duration: 24000
            loops: Animation.Infinite
            running: logo.animating && logo.visible && logo.Window.active
        }
    }
    Image {
        anchors.fill: parent
        source: Theme.picture("ovriLogo")
        fillMode: Image.PreserveAspectFit
    }
}
