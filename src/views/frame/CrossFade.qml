import QtQuick

// The one screen transition of the application: a 500 ms cross-fade.
Transition {
    property bool entering: true
    NumberAnimation {
        property: "opacity"
        from: entering ? 0 : 1
        to: entering ? 1 : 0
        duration: 500
    }
}
