#include "phone/stickers/sticker_stamp.h"

#include <gtest/gtest.h>

#include "phone/stickers/sticker_place_tool.h"

namespace wf {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kClear{};

/// A photo's pixel by its place from the top left corner, as stickers are placed.
Pixel FromTop(const Picture& picture, int x, int y) {
    return picture.At(x, picture.Height() - 1 - y);
}

/// A stamp whose upper half is red and lower half blue, the rows being stored from the bottom up.
Picture TwoToneStamp() {
    Picture stamp(64, 64, kBlue);
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 64; ++x) stamp.At(x, y) = kRed;
    return stamp;
}

TEST(StickerStamp, LandsUprightWhereItIsPlacedAndOnlyWithinItsSquare) {
    Picture photo(512, 512, kBlackPixel);
    // Scale 0.5: a square of 128 pixels centred on (100, 300), from the top left.
    StickerStamp::Stamp(photo, TwoToneStamp(), {100, 300}, 0.5f, 0);
    EXPECT_EQ(FromTop(photo, 100, 260), kRed);
    EXPECT_EQ(FromTop(photo, 100, 340), kBlue);
    EXPECT_EQ(FromTop(photo, 45, 280), kRed);
    EXPECT_EQ(FromTop(photo, 30, 300), kBlackPixel);
    EXPECT_EQ(FromTop(photo, 170, 300), kBlackPixel);
    EXPECT_EQ(FromTop(photo, 100, 230), kBlackPixel);
    EXPECT_EQ(FromTop(photo, 100, 370), kBlackPixel);
}

TEST(StickerStamp, TurnsClockwiseAsSeenAndLetsClearPartsThrough) {
    Picture photo(256, 256, kBlackPixel);
    // Turned a quarter clockwise, the red top comes to the right.
    StickerStamp::Stamp(photo, TwoToneStamp(), {128, 128}, 0.5f, 90);
    EXPECT_EQ(FromTop(photo, 170, 128), kRed);
    EXPECT_EQ(FromTop(photo, 86, 128), kBlue);

    Picture clear(64, 64, kClear);
    Picture untouched(256, 256, kBlackPixel);
    StickerStamp::Stamp(untouched, clear, {128, 128}, 1, 0);
    EXPECT_EQ(untouched, Picture(256, 256, kBlackPixel));

    // A corner of the unturned square lies outside it when turned by 45 degrees.
    Picture turned(512, 512, kBlackPixel);
    StickerStamp::Stamp(turned, Picture(8, 8, kRed), {256, 256}, 1, 45);
    EXPECT_EQ(FromTop(turned, 256 - 120, 256 - 120), kBlackPixel);
    EXPECT_EQ(FromTop(turned, 256, 256 - 140), kRed);
}

TEST(StickerPlacement, MapsTheToolOntoTheFiveHundredAndTwelvePixelPhoto) {
    // A tool 256 units wide at scale 1 stamps 2.66 times the 256-pixel square, about 681 pixels.
    const auto placement = StickerPlaceToolUI::Placement(256, {128, -64}, 1, 30);
    EXPECT_FLOAT_EQ(placement.Scale, 2.66f);
    EXPECT_FLOAT_EQ(placement.Position.x, 256);
    EXPECT_FLOAT_EQ(placement.Position.y, 128);
    EXPECT_FLOAT_EQ(placement.Rotation, -30);
}

}  // namespace
}  // namespace wf
