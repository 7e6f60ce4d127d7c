pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A Key Websites row: its picture, the site's name and its address.
ListRow {
    required property string webname
    required property string webadd
    required property string pictureDescription
    required property string pictureUrl
    rowPicture: pictureUrl
    rowPictureDescription: pictureDescription
    rowLabel: webname
    rowMessage: webadd
    shownMessage: AddressText.breakable(webadd)
}
