#include "gamedata/save/persistent_texture_helper.h"
#include "gamedata/save/user_files.h"
#include "graffiti/surface/texture_helper.h"
#include "support/engine_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::Pair;

class TextureFilesTest : public EngineTest {
protected:
    static std::map<std::string, std::string> Folder() {
        std::map<std::string, std::string> files;
        for (const Path& file : Files::List(UserFiles::Absolute("Textures"))) files[file.stem()] = *Files::Read(file);
        return files;
    }
};

TEST_F(TextureFilesTest, AnIdentifierCannotLeaveTheFolder) {
    const Picture picture(1, 1, kWhitePixel);
    UserFiles::Write("secret.png", picture.EncodePng());

    EXPECT_FALSE(PersistentTextureHelper::LoadTexture2D("../secret"));
    EXPECT_FALSE(PersistentTextureHelper::StoreTexture2D(picture, "../escaped"));
    PersistentTextureHelper::DeleteTexture2D("../secret");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(UserFiles::Exists("secret.png"));
    EXPECT_FALSE(UserFiles::Exists("escaped.png"));
}

TEST_F(TextureFilesTest, AGuestsPaintGoesToTheUserUnlessTheyHaveTheirOwn) {
    UserFiles::Write("Textures/_guest__bakery.png", "guest");
    UserFiles::Write("Textures/_guest__park.png", "guest");
    UserFiles::Write("Textures/ann_park.png", "ann");

    PersistentTextureHelper::BindGuestTexturesToUser("ann");
    EXPECT_THAT(Folder(),
                ElementsAre(Pair("_guest__park", "guest"), Pair("ann_bakery", "guest"), Pair("ann_park", "ann")));
}

TEST_F(TextureFilesTest, ADownloadReplacesOnlyThatUsersFiles) {
    for (const std::string name : {"ann_bakery", "ann_park", "bob_park"})
        UserFiles::Write("Textures/" + name + ".png", "old");
    UserFiles::Write("Temp/Textures/ann_park.png", "new");

    PersistentTextureHelper::MakeTempTexturesLocal("ann");
    EXPECT_THAT(Folder(), ElementsAre(Pair("ann_park", "new"), Pair("bob_park", "old")));
}

TEST(TextureHelperTest, PointScaleTakesEveryFourthPixelHoweverTheRowsAreShared) {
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

}  // namespace
}  // namespace wf
