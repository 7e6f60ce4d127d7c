#pragma once

namespace rules {

// A picture's size in pixels, width by height.
struct PixelSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// How a picture is fitted into the box it is drawn in.
enum class PictureFit {
    Stretch, // both sides to the box's, the shape not kept
    Fit,     // the whole picture inside the box, its shape kept
    Crop,    // the box covered, its shape kept, the overflow cut off
};

// The size to decode a picture at so that it is no less sharp than drawn in `box` device pixels:
// its own shape, scaled until the side that needs most pixels has them (for Fit, until it fits
// the box). A raster picture is never decoded above its file's size (no pixel would be gained);
// a scalable one is drawn to whatever size is asked. An empty box (not laid out yet) or an
// unreadable file size gives an empty size: nothing to decode.
[[nodiscard]] PixelSize pictureDecodeSize(PixelSize file, double boxWidth, double boxHeight,
                                          PictureFit fit, bool scalable);

// The part of a picture decoded at `decoded` (for Crop) that its box of device pixels shows: the
// box's size, centred, within the picture. Only that part needs to be kept.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};
[[nodiscard]] PixelRect cropShownPart(PixelSize decoded, double boxWidth, double boxHeight);

} // namespace rules
