#include "rules/PictureDecodeSize.h"

#include <algorithm>
#include <cmath>

namespace rules {

PixelSize pictureDecodeSize(PixelSize file, double boxWidth, double boxHeight, PictureFit fit,
                            bool scalable) {
    if (file.width <= 0 || file.height <= 0)
        return {};
    if (!(boxWidth > 0) || !(boxHeight > 0))
        return {};
    const double across = boxWidth / file.width;
    const double down = boxHeight / file.height;
    const double ratio = fit == PictureFit::Fit ? std::min(across, down) : std::max(across, down);
    if (!scalable && ratio >= 1)
        return file;
    // Rounded up: a pixel short on a side would be stretched back over the box.
    const auto side = [ratio](int length) {
        return std::max(1, static_cast<int>(std::ceil(length * ratio - 1e-9)));
    };
    return {side(file.width), side(file.height)};
}

PixelRect cropShownPart(PixelSize decoded, double boxWidth, double boxHeight) {
    const auto shown = [](double box, int length) {
        return std::clamp(static_cast<int>(std::ceil(box - 1e-9)), 0, length);
    };
    const int width = shown(boxWidth, decoded.width);
    const int height = shown(boxHeight, decoded.height);
    return {(decoded.width - width) / 2, (decoded.height - height) / 2, width, height};
}

} // namespace rules
