pragma ComponentBehavior: Bound
import QtQuick

// The acknowledgement popup's drawing: the confirm popup's design.
CustomPopUpSkin {}
