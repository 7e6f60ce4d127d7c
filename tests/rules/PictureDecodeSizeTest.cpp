/*
 * Checks the arithmetic that picks how large to decode a picture and which part of it to show. The
 * decoded size keeps the file's proportions in every fit mode, and only a scalable file may exceed
 * its own size. A box or file without extent gives 0 x 0. The crop test then takes such a decoded
 * size and finds the centred rectangle that fills the box.
 */
#include "rules/PictureDecodeSize.h"

#include <array>
#include <gtest/gtest.h>

namespace {
using rules::PictureFit;
using rules::PixelSize;

TEST(PictureDecodeSizeTest, DecodesAtTheDrawnSizeInTheFilesShape) {
    struct Case {
        const char* what;
        PixelSize file;
        double boxWidth;
        double boxHeight;
        PictureFit fit;
        bool scalable;
        PixelSize decoded;
    };
    // Fit scales by the smaller side ratio: 800 x 400 in 200 x 300 gives min(0.25, 0.75), so 200 x
    // 100. Stretch and Crop use the larger: 1600 x 136 in 480 x 91 gives max(0.3, 0.669), so
    // 1070.6 rounds up to 1071 x 91.
    const auto cases = std::to_array<Case>({
        {"square logo fitted smaller", {800, 800}, 320, 320, PictureFit::Fit, false, {320, 320}},
        {"fit takes the tighter side", {800, 400}, 200, 300, PictureFit::Fit, false, {200, 100}},
        // A stretched bar keeps enough pixels on the side stretched least.
        {"stretch keeps the finer side",
         {1600, 136},
         480,
         91,
         PictureFit::Stretch,
         false,
         {1071, 91}},
        {"crop covers the box", {952, 952}, 480, 800, PictureFit::Crop, false, {800, 800}},
        {"fractional sides round up", {100, 100}, 66.7, 66.7, PictureFit::Fit, false, {67, 67}},
        {"raster never above its file", {160, 160}, 400, 400, PictureFit::Fit, false, {160, 160}},
        {"raster at its file's size", {160, 160}, 160, 160, PictureFit::Stretch, false, {160, 160}},
        {"scalable drawn larger", {64, 64}, 256, 256, PictureFit::Fit, true, {256, 256}},
        {"box not laid out yet", {800, 800}, 0, 320, PictureFit::Fit, false, {0, 0}},
        {"unreadable file", {0, 0}, 320, 320, PictureFit::Fit, false, {0, 0}},
    });
    for (const Case& c : cases) {
        const PixelSize got =
            rules::pictureDecodeSize(c.file, c.boxWidth, c.boxHeight, c.fit, c.scalable);
        EXPECT_EQ(got, c.decoded) << c.what << ": " << got.width << " x " << got.height;
    }
}

TEST(PictureDecodeSizeTest, CropKeepsOnlyTheCentredPartShown) {
    // The splash: 952 x 952 covering a portrait window, then a landscape one.
    EXPECT_EQ(rules::cropShownPart({800, 800}, 480, 800), (rules::PixelRect{160, 0, 480, 800}));
    // The surplus is split evenly between both sides: (800 - 480) / 2 = 160 pixels are skipped at
    // the top.
    EXPECT_EQ(rules::cropShownPart({800, 800}, 800, 480), (rules::PixelRect{0, 160, 800, 480}));
    // A fractional box side rounds up, so 99.5 shows all 100 pixels and no offset remains.
    EXPECT_EQ(rules::cropShownPart({100, 100}, 99.5, 100), (rules::PixelRect{0, 0, 100, 100}));
}

} // namespace
