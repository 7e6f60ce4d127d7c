pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// An Emergency Numbers row: its picture, the kind of number and the number as stored.
ListRow {
    required property string emergencytype
    required property string emergencyphone
    required property string originalItem
    required property string pictureDescription
    rowPicture: originalItem
    rowPictureDescription: pictureDescription
    rowLabel: emergencytype
    rowMessage: emergencyphone
}
