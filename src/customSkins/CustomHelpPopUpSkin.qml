pragma ComponentBehavior: Bound
import QtQuick

// The help popup's drawing: the confirm popup's design.
CustomPopUpSkin {}
