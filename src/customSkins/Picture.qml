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
    // Bound before the size: when the box changes the later binding runs first, so the size is
    // set before the file is opened (in the other order it would be decoded once more).
    source: PictureDecoding.decodeSize(picture, width * drawnScale * Screen.devicePixelRatio,
                                       height * drawnScale * Screen.devicePixelRatio,
                                       fillMode).width > 0 ? picture : ""
    sourceSize: PictureDecoding.decodeSize(picture, width * drawnScale * Screen.devicePixelRatio,
                                           height * drawnScale * Screen.devicePixelRatio, fillMode)
    // A cropped picture keeps only the part its box shows.
    sourceClipRect: PictureDecoding.shownPart(picture, width * drawnScale * Screen.devicePixelRatio,
                                              height * drawnScale * Screen.devicePixelRatio, fillMode)
}
