/*
 * Checks how paint files are named, moved and listed in the user's folder, and how pictures are
 * scaled down or up. The file tests write small files by name, call one operation, and compare the
 * whole folder as a sorted map, so a file too many or too few fails as surely as wrong contents.
 * The scaling tests use pictures whose pixels encode their own position, so the expected result
 * can be worked out from the coordinates alone.
 */
#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/user_files.h"
#include "graffiti/surface/texture_helper.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

class TextureFilesTest : public EngineTest {
protected:
    // Keys are file names without their extension, and the map sorts them, which is why the tests
    // can list the expected files in alphabetical order.
    static std::map<std::string, std::string> Folder() {
        std::map<std::string, std::string> files;
        for (const Path& file : Files::List(UserFiles::Absolute("Textures"))) files[file.stem()] = *Files::Read(file);
        return files;
    }
};

// An identifier is made from a user name, which an offline login takes from the cached token: any text at all.
TEST_F(TextureFilesTest, AnIdentifierThatIsNotAPlainNameTouchesNoFile) {
    using namespace std::literals;
    const Picture picture(1, 1, kWhitePixel);
    // This file lies one level above Textures, where "../secret" would lead. Reading, overwriting
    // or deleting it through such an identifier would show below.
    UserFiles::Write("secret.png", picture.EncodePng());
    UserFiles::Write("Textures/.hidden.png", picture.EncodePng());

    // The s suffix keeps the full length of "ann\0park"; as a plain C string it would end at "ann"
    // and pass as a good name. The 201 letters are one more than the longest name accepted further
    // down.
    for (const std::string& identifier : {"../secret"s, "ann/../../secret"s, "ann\\park"s, ".hidden"s, ".."s,
                                          "ann\npark"s, "ann\0park"s, "ann\x7fpark"s, std::string(201, 'a'), ""s}) {
        EXPECT_FALSE(PersistentTextureHelper::LoadTexture2D(identifier)) << identifier;
        EXPECT_FALSE(PersistentTextureHelper::StoreTexture2D(picture, identifier)) << identifier;
        PersistentTextureHelper::DeleteTexture2D(identifier);
        // Loading, storing and deleting each report one error, so none of the three may refuse in
        // silence.
        EXPECT_EQ(TakeErrors().size(), 3u) << identifier;
        EXPECT_FALSE(UserFiles::IsPlainName(identifier)) << identifier;
    }
    EXPECT_TRUE(UserFiles::Exists("secret.png"));
    EXPECT_THAT(Folder(), ElementsAre(Pair(".hidden", picture.EncodePng())));
    EXPECT_TRUE(UserFiles::InSaveFolder("ann/..", ".xml", false).empty());
    EXPECT_TRUE(UserFiles::ListTextures(".ann", false).empty());

    // What a player may be called stays usable.
    for (const std::string& identifier : {"_guest__polaroid-spring"s, "émile o'hara_park"s, std::string(200, 'a')}) {
        // Accented letters, spaces, apostrophes and a leading underscore are allowed, as are
        // exactly 200 characters.
        EXPECT_TRUE(PersistentTextureHelper::StoreTexture2D(picture, identifier)) << identifier;
        EXPECT_TRUE(PersistentTextureHelper::LoadTexture2D(identifier)) << identifier;
    }
}

// The guest's bakery becomes ann's because she has none. She already has a park, so hers is kept
// and the guest's file stays under its old name.
TEST_F(TextureFilesTest, AGuestsPaintGoesToTheUserUnlessTheyHaveTheirOwn) {
    UserFiles::Write("Textures/_guest__bakery.png", "guest");
    UserFiles::Write("Textures/_guest__park.png", "guest");
    UserFiles::Write("Textures/ann_park.png", "ann");

    PersistentTextureHelper::BindGuestTexturesToUser("ann");
    EXPECT_THAT(Folder(),
                ElementsAre(Pair("_guest__park", "guest"), Pair("ann_bakery", "guest"), Pair("ann_park", "ann")));
}

// The download stands for the user's whole set: ann's bakery is not in it and goes, her park is
// replaced, and bob's file is left alone.
TEST_F(TextureFilesTest, ADownloadReplacesOnlyThatUsersFiles) {
    for (const std::string name : {"ann_bakery", "ann_park", "bob_park"})
        UserFiles::Write("Textures/" + name + ".png", "old");
    UserFiles::Write("Temp/Textures/ann_park.png", "new");

    PersistentTextureHelper::MakeTempTexturesLocal("ann");
    EXPECT_THAT(Folder(), ElementsAre(Pair("ann_park", "new"), Pair("bob_park", "old")));
}

// The prefix must be "ann_", so anna's park is left out, and so are the billboard and the name
// with a further underscore. "ann" and "ann_" are too short to hold a place and are logged
// instead.
TEST_F(TextureFilesTest, AUsersListHoldsTheirPaintAndPolaroidsAndSaysWhichNamesAreTooShort) {
    for (const std::string name :
         {"ann_park", "ann_park-HighRes", "ann_polaroid-spring", "ann_billboard", "ann_a_b", "anna_park", "bob_park"})
        UserFiles::Write("Textures/" + name + ".png", "paint");
    for (const std::string name : {"ann", "ann_"}) UserFiles::Write("Textures/" + name, "");
    // Empties the log first, so the lines checked at the end come from the listing alone.
    TakeLog(LogLevel::Info);

    std::vector<std::string> listed;
    for (const Path& file : UserFiles::ListTextures("ann", false)) listed.push_back(file.string());
    // The order of a folder listing is not relied on. Once sorted, "-HighRes" comes before ".png"
    // because '-' sorts before '.'.
    std::ranges::sort(listed);
    EXPECT_THAT(listed, ElementsAre("Textures/ann_park-HighRes.png", "Textures/ann_park.png",
                                    "Textures/ann_polaroid-spring.png"));
    EXPECT_THAT(TakeLog(LogLevel::Info),
                UnorderedElementsAre("GetLocalTextureFileNames - Checking for ann - This file has short name: ann_",
                                     testing::EndsWith("This file has short name: ann")));
}

TEST(TextureHelperTest, PointScaleTakesEveryFourthPixelHoweverTheRowsAreShared) {
    // One row, a few rows and an odd 61 cover work that is split unevenly or not at all. At 61 the
    // source has 244 rows, so each y still fits the byte that stores it.
    for (const int height : {1, 3, 61}) {
        Picture source(16, height * 4);
        for (int y = 0; y < source.Height(); ++y) {
            for (int x = 0; x < source.Width(); ++x)
                source.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 1};
        }
        const Picture scaled = TextureHelper::PointScale(source, 4, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 4; ++x) ASSERT_EQ(scaled.At(x, y), source.At(x * 4, y * 4));
        }
    }
}

// Ramps in red and green stay ramps at any size, whether the rows are shared or not.
TEST(TextureHelperTest, BilinearScaleBlendsTheFourNearestPixels) {
    Picture ramps(5, 3);
    for (int y = 0; y < ramps.Height(); ++y) {
        for (int x = 0; x < ramps.Width(); ++x)
            ramps.At(x, y) = {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 100), 7, 255};
    }
    for (const int height : {1, 4, 40}) {
        // Steps are (source - 1) / target: 4 / 8 is half a pixel across, so red grows by 20 for
        // each x and ends at 140, short of the source's 160. Green rises by 200 / height for each
        // row in the same way.
        const Picture scaled = TextureHelper::BilinearScale(ramps, 8, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 8; ++x) {
                const Pixel wanted{static_cast<uint8_t>(20 * x), static_cast<uint8_t>(std::lround(200.0 * y / height)),
                                   7, 255};
                ASSERT_EQ(scaled.At(x, y), wanted) << x << " " << y << " of " << height;
            }
        }
    }

    // A side of one pixel has nothing to blend with, and reads nothing beyond itself.
    const Picture column(1, 2, {90, 0, 0, 255});
    // With a single column the step across is zero, so a read of the right-hand neighbour would
    // leave the picture.
    const Picture wide = TextureHelper::BilinearScale(column, 3, 3);
    EXPECT_TRUE(std::ranges::all_of(wide.Pixels(), [](Pixel pixel) { return pixel == Pixel{90, 0, 0, 255}; }));
}

}  // namespace
}  // namespace wf
