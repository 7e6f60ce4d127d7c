pragma ComponentBehavior: Bound
import QtQuick
import Ovri

// A picture decoded at the size it is drawn on the screen (its box in device pixels, times any
// scale drawn around it), and never above its file's size: a larger file decoded whole would
// hold its pixels twice, in the decoded copy and in the texture, for nothing seen. Only for
// pictures fitted, stretched or cropped into a box whose size is set from outside.
Image {
    // How much larger than its own box a scaled item around it draws the picture.
    property real drawnScale: 1
    sourceSize: PictureDecoding.decodeSize(source, width * drawnScale * Screen.devicePixelRatio,
                                           height * drawnScale * Screen.devicePixelRatio, fillMode)
    // A cropped picture keeps only the part its box shows.
    sourceClipRect: PictureDecoding.shownPart(source, width * drawnScale * Screen.devicePixelRatio,
                                              height * drawnScale * Screen.devicePixelRatio, fillMode)
}
