pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// An Emergency Numbers row: its picture, the kind of number and the number as stored.
ListRow {
    required property string emergencytype
    required property string emergencyphone
    required property string pictureDescription
    required property string pictureUrl
    rowPicture: pictureUrl
    rowPictureDescription: pictureDescription
    rowLabel: emergencytype
    rowMessage: emergencyphone
}
