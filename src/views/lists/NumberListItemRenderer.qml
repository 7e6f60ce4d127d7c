pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Key Numbers row: its picture, the name and the number as stored.
ListRow {
    required property string name
    required property string phone
    required property string pictureDescription
    required property string pictureUrl
    rowPicture: pictureUrl
    rowPictureDescription: pictureDescription
    rowLabel: name
    rowMessage: phone
}
