pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Family Contacts row: the name and, under it, the out-of-area mark or the relation, and the
// mobile phone.
ListRow {
    required property string name
    required property string mobilephone
    required property string relation
    required property string outofarea
    pictureSize: 0
    rowLabel: name
    readonly property string kind: outofarea === "1" ? SharedTexts.text(SharedTexts.OutOfAreaContact) : relation
    rowMessage: kind.length > 0 && mobilephone.length > 0 ? kind + " \u00B7 " + mobilephone : kind + mobilephone
}
