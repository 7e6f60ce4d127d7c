pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Meeting Places row: the kind of place and, under it, its phone.
ListRow {
    required property string locationtype
    required property string locationphone
    pictureSize: 0
    rowLabel: locationtype
    rowMessage: locationphone
}
