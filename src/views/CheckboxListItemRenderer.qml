import QtQuick

// A checklist row: its checkmark picture, the category label and the item's description.
ListRow {
    required property string label
    required property string description
    required property string checkmark
    rowPicture: checkmark
    pictureSize: 40
    rowLabel: label
    rowMessage: description
}
