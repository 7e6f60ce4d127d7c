pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// An Insurance Policies row: the kind of insurance.
ListRow {
    required property string insurancetype
    pictureSize: 0
    rowLabel: insurancetype
}
