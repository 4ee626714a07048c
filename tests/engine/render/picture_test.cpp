/*
 * Takes pictures through encoding and decoding, pasting, edge bleeding and halving, and compares
 * the pixels with known values. Rows count from the bottom, while image files begin with the top
 * row, so several tests use pictures whose top and bottom differ. Bad input has to come back as an
 * empty result with a reason in the error text.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

using testing::HasSubstr;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kFaintBlue{0, 0, 255, 40};

Picture RedOverBlue() {
    Picture picture(32, 32, kFaintBlue);
    picture.Paste(Picture(32, 16, kRed), 0, 16);
    return picture;
}

TEST(PictureTest, PngKeepsEveryPixelAndRgbDropsOnlyAlpha) {
    Picture picture = RedOverBlue();
    EXPECT_EQ(Picture::Decode(picture.EncodePng()), picture);

    const std::string rgb = picture.EncodePng(PictureChannels::Rgb);
    // The PNG signature takes 8 bytes, the chunk length and type 8, width and height 8 and the bit
    // depth 1, which puts the colour type at 25. Type 2 is colour without alpha.
    constexpr int kColorTypeOffset = 25;
    EXPECT_EQ(rgb[kColorTypeOffset], 2);
    // Only alpha may differ from the source: the faint blue comes back as full blue, not darkened
    // by its old opacity of 40.
    picture.MakeOpaque();
    EXPECT_EQ(Picture::Decode(rgb), picture);
}

TEST(PictureTest, TheFirstRowOfAFileIsTheTop) {
    // One pixel wide: red, then blue.
    constexpr char kFile[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x08\x02"
        "\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02\xff\x01\x08\x00"
        "\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    // The length is passed explicitly because the data contains zero bytes, and the one subtracted
    // is the terminator the compiler adds to the literal.
    const auto picture = Picture::Decode({kFile, sizeof(kFile) - 1});
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(0, 1), kRed);
}

TEST(PictureTest, JpegComesBackUprightAndOpaque) {
    const auto picture = Picture::Decode(RedOverBlue().EncodeJpeg(75));
    ASSERT_TRUE(picture);
    // JPEG is lossy, so the colours are only bounded, and the samples lie well away from the
    // border at row 16.
    EXPECT_GT(picture->At(5, 28).R, 240);
    EXPECT_GT(picture->At(5, 3).B, 240);
    EXPECT_EQ(picture->At(5, 3).A, 255);
}

TEST(PictureTest, DamagedAndEnormousFilesAreRefusedWithAReason) {
    const std::string png = RedOverBlue().EncodePng();
    const std::string jpeg = RedOverBlue().EncodeJpeg(75);
    for (const std::string& bytes : {std::string(), std::string("hello"), png.substr(0, png.size() / 2),
                                     jpeg.substr(0, 30), jpeg.substr(0, jpeg.size() - 20)}) {
        std::string error;
        EXPECT_FALSE(Picture::Decode(bytes, &error));
        EXPECT_NE(error, "");
    }

    // One past the limit is the smallest width that must be refused. Encoding it still works; only
    // decoding objects.
    const Picture tooWide(Picture::kMaxSide + 1, 1);
    for (const std::string& bytes : {tooWide.EncodePng(), tooWide.EncodeJpeg(75)}) {
        std::string error;
        EXPECT_FALSE(Picture::Decode(bytes, &error));
        EXPECT_THAT(error, HasSubstr("too large"));
    }
}

TEST(PictureTest, TheSizeComesFromTheHeaderAlone) {
    const std::string png = Picture(3, 5).EncodePng();
    const std::string jpeg = Picture(7, 2).EncodeJpeg(75);
    // The last chunk takes 12 bytes, so 20 reach into the one before it: decoding fails, but the
    // size can still be read.
    constexpr std::size_t kIntoTheLastChunks = 20;
    EXPECT_EQ(Picture::ReadSize(png), Vec2i(3, 5));
    const std::string cut = png.substr(0, png.size() - kIntoTheLastChunks);
    EXPECT_FALSE(Picture::Decode(cut));
    EXPECT_EQ(Picture::ReadSize(cut), Vec2i(3, 5));
    EXPECT_EQ(Picture::ReadSize(jpeg), Vec2i(7, 2));

    for (const std::string& bytes :
         {std::string("hello"), png.substr(0, 12), Picture(Picture::kMaxSide + 1, 1).EncodePng()}) {
        std::string error;
        EXPECT_FALSE(Picture::ReadSize(bytes, &error));
        EXPECT_NE(error, "");
    }
}

TEST(PictureTest, PasteDropsWhatFallsOutside) {
    Picture picture(2, 2);
    // Of the nine pixels pasted at (-2, 1), only one falls inside, at (0, 1). It is third in the
    // list, as pixels are stored row by row from the bottom.
    picture.Paste(Picture(3, 3, kRed), -2, 1);
    picture.Paste(Picture(3, 3, kRed), 5, 0);
    EXPECT_THAT(picture.Pixels(), testing::ElementsAre(Pixel{}, Pixel{}, kRed, Pixel{}));
}

TEST(PictureTest, BleedingColoursClearPixelsAndLeavesThemClear) {
    Picture picture(3, 3);
    picture.At(2, 0) = kRed;
    picture.BleedEdges();
    // This corner is two steps away from the only coloured pixel, so the colour has to spread
    // beyond direct neighbours.
    EXPECT_EQ(picture.At(0, 2), (Pixel{255, 0, 0, 0}));
    EXPECT_EQ(picture.At(2, 0), kRed);
}

// Each size of a mipmapped texture is made from the one before it.
TEST(PictureTest, HalvingAveragesEachTwoByTwoDownToOnePixel) {
    Picture picture(5, 2, kRed);
    picture.At(1, 1) = kFaintBlue;
    picture.At(4, 0) = kFaintBlue;
    const Picture half = picture.Halved();
    EXPECT_EQ(half.Width(), 2);
    EXPECT_EQ(half.Height(), 1);
    // Three red pixels and a faint blue one give 255 * 3 / 4 = 191 in red, 64 in blue and (765 +
    // 40) / 4 = 201 in alpha. The fifth column has no partner and is dropped, so the blue pixel in
    // it leaves no trace.
    EXPECT_THAT(half.Pixels(), testing::ElementsAre(Pixel{191, 0, 64, 201}, kRed));

    EXPECT_EQ(Picture(1, 4, kRed).Halved(), Picture(1, 2, kRed));
    // The first halving averages the two pixels, with alpha (201 + 255) / 2 = 228. The second
    // finds a single pixel and leaves it as it is, since a side never shrinks below 1.
    EXPECT_EQ(half.Halved().Halved(), Picture(1, 1, Pixel{223, 0, 32, 228}));
}

}  // namespace
}  // namespace wf
