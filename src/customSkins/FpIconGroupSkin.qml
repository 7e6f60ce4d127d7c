pragma ComponentBehavior: Bound
import QtQuick

// The family plan hub's icon group: the home group's design on the gray tab.
IconGroupSkin { tabPicture: "grayTab" }
