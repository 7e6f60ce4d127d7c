pragma ComponentBehavior: Bound
import QtQuick

// The home screen's icon group.
IconGroupSkin { tabPicture: "orangeTab" }
