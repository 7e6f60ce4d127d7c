pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Key Numbers row: its picture, the name and the number as stored.
ListRow {
    required property string name
    required property string phone
    required property string originalItem
    required property string pictureDescription
    rowPicture: originalItem
    rowPictureDescription: pictureDescription
    rowLabel: name
    rowMessage: phone
}
