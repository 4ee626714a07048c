/*
 * Checks a mission that asks the player to use a piece of unlocked art: which piece it picks, how
 * it words and pictures the request, and when it counts as done. The fixture registers the texts
 * and a small mission catalogue; each test then fills the unlocked lists in the game state before
 * it loads the mission's identifier. The identifier is the art's name or the pack's number, and
 * the kind of art decides text, picture and tint.
 */
#include "engine/render/sprite.h"
#include "graffiti/palette/palette_libraries.h"
#include "progression/mission_fixture.h"

namespace wf {
namespace {

using testing::Contains;

/// A use mission, which picks among the art the player has unlocked and not yet put on a wall.
class UseMissionTest : public MissionFixture {
public:
    UseMissionTest() {
        Texts({{"mission-use-title", "Try {0}"},
               {"mission-use-0", "Paint with {0}"},
               {"xp-reward-stencil", "a stencil"},
               {"xp-reward-sticker", "a sticker"},
               {"xp-reward-color", "new colours"}});
        // The nested object is the condition that the mission refers to as #Used. The tint and the
        // palette picture given here are the values the tests expect back.
        Catalogue(R"(<Object name='Use'><UseMission missionType='USE' missionRepeatType='IMMEDIATELY' xpReward='20'
            usedArtItemCondition='#Used' colorLibrary='Other/GraffitiColorLibrary' stencilImageColor='#ff0000'
            defaultColorImage='Icons/palette'/><Object name='Used'><UsedArtItemCondition/></Object></Object>)");
    }

    IMission& Use() { return *Missions().GetMissionsOfType(MissionType::USE).at(0); }
};

TEST_F(UseMissionTest, ALoneUnusedStencilIsTheTargetWithItsPictureAndTint) {
    // Fox is already used, so Lotus is the only candidate and the pick is certain.
    GameState().UnlockedStencils = {{.StencilName = "Fox", .IsUsed = true}, {.StencilName = "Lotus"}};
    Use().LoadMissionIdentifier("");
    ASSERT_EQ(Use().Id(), "Lotus");
    EXPECT_EQ(Use().GetLocalizedMissionTitle(), "Try a stencil");
    EXPECT_EQ(Use().GetLocalizedSubMissionDescription(0), "Paint with a stencil");
    ASSERT_NE(Use().TargetImage(), nullptr);
    EXPECT_EQ(Use().TargetImage()->Name(), "Lotus");
    EXPECT_EQ(Use().TargetImageColor(), Color(1, 0, 0, 1));
    EXPECT_TRUE(Use().IsValid());
    EXPECT_FALSE(Use().AllSubMissionsCompleted());
    // Changing the flag in the save is enough: the condition reads it when asked, without a new
    // load.
    GameState().UnlockedStencils[1].IsUsed = true;
    EXPECT_TRUE(Use().AllSubMissionsCompleted());
}

TEST_F(UseMissionTest, ThePlainPictureOfAColourPackTakesTheColoursOfThePack) {
    GameState().UnlockedColorPacks = {{.Pack = 1}};
    Use().LoadMissionIdentifier("");
    ASSERT_EQ(Use().Id(), "1");
    EXPECT_EQ(Use().GetLocalizedMissionTitle(), "Try new colours");
    ASSERT_NE(Use().TargetImage(), nullptr);
    EXPECT_EQ(Use().TargetImage()->Name(), "palette");
    const std::vector<Color> pack = GraffitiColorLibrary::Get()->GetColorPack(1);
    std::set<std::string> tints;
    // Each answer must come from the pack, and at least two must differ. Even with an even draw
    // from only two colours, twenty equal answers would come about once in 524,288 runs.
    for (int i = 0; i < 20; ++i) {
        const Color tint = Use().TargetImageColor();
        EXPECT_THAT(pack, Contains(tint));
        tints.insert(ToText(tint));
    }
    EXPECT_GT(tints.size(), 1u) << "a new colour each time";
}

TEST_F(UseMissionTest, AStickerIsToldFromAStencilByTheUnlockedStickers) {
    GameState().UnlockedStickers = {{.StencilName = "Sticker001"}};
    Use().LoadMissionIdentifier("");
    ASSERT_EQ(Use().Id(), "Sticker001");
    EXPECT_EQ(Use().GetLocalizedSubMissionDescription(0), "Paint with a sticker");
    ASSERT_NE(Use().TargetImage(), nullptr);
    // White leaves the sticker's own colours as they are, unlike the red given to stencils.
    EXPECT_EQ(Use().TargetImageColor(), Color::White);

    // One whose picture is gone has nothing to ask, and so is dropped at the next load.
    Use().ResetDynamicMissionIdentifier();
    Use().LoadMissionIdentifier("Vanished");
    EXPECT_EQ(Use().TargetImage(), nullptr);
    EXPECT_FALSE(Use().IsValid());
}

}  // namespace
}  // namespace wf
