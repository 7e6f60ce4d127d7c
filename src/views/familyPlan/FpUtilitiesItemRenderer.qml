pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Utilities row: the kind of utility.
ListRow {
    required property string utilitytype
    pictureSize: 0
    rowLabel: utilitytype
}
