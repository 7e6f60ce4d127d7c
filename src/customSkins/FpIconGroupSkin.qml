pragma ComponentBehavior: Bound
import QtQuick

// The family plan hub's icon group: the home group's design on the gray tab, its seven tiles in
// two rows of four.
IconGroupSkin { tabPicture: "grayTab"; columns: 4 }
