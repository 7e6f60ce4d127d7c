pragma ComponentBehavior: Bound
import QtQuick

// The basic-preparedness icon group: the home group's design on the green tab.
IconGroupSkin { tabPicture: "greenTab"; columns: 2 }
