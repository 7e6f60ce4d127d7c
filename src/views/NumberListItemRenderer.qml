import QtQuick

// A Key Numbers row: its picture, the name and the number as stored.
ListRow {
    required property string name
    required property string phone
    required property string originalItem
    rowPicture: originalItem
    rowLabel: name
    rowMessage: phone
}
