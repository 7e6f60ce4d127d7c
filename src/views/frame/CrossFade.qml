pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// The one screen transition of the application: a 500 ms cross-fade (none with still motion).
Transition {
    id: fade
    property bool entering: true
    NumberAnimation {
        property: "opacity"
        from: fade.entering ? 0 : 1
        to: fade.entering ? 1 : 0
        duration: Theme.screenFadeMs
    }
}
