pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Family Locations row: the name of the place.
ListRow {
    required property string locationname
    pictureSize: 0
    rowLabel: locationname
}
