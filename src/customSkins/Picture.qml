pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A picture decoded at the size it is drawn on the screen (its box in device pixels, times any
// scale drawn around it), and never above its file's size: a larger file decoded whole would
// hold its pixels twice, in the decoded copy and in the texture, for nothing seen. Only for
// pictures fitted, stretched or cropped into a box whose size is set from outside. Set `picture`,
// not `source`: the file is opened only once its box, and so its decode size, is known, so that
// it is decoded once rather than first whole and then again.
Image {
    // The picture's address.
    property url picture
    // How much larger than its own box a scaled item around it draws the picture.
    property real drawnScale: 1
    readonly property size decodeSize: PictureDecoding.decodeSize(
        picture, width * drawnScale * Screen.devicePixelRatio,
        height * drawnScale * Screen.devicePixelRatio, fillMode)
    sourceSize: decodeSize
    source: decodeSize.width > 0 && decodeSize.height > 0 ? picture : ""
    // A cropped picture keeps only the part its box shows.
    sourceClipRect: PictureDecoding.shownPart(picture, width * drawnScale * Screen.devicePixelRatio,
                                              height * drawnScale * Screen.devicePixelRatio, fillMode)
}
