pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Family Members row: the member's name.
ListRow {
    required property string name
    pictureSize: 0
    rowLabel: name
}
