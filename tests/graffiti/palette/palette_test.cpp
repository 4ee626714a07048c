/*
 * Plays the colour and brush drawers through scripted taps and drags, then judges them by the
 * pixels on the wall and by the saved game state. StopPainting hands back the wall's picture, and
 * paint from earlier sessions stays on it, so later counts include earlier strokes.
 */
#include "engine/platform/preferences.h"
#include "gamedata/save/game_state_model.h"
#include "support/game/painter_test.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PaletteTest : public PainterTest {
public:
    // The drawer is opened anew for each pick, and the colour must be on the page it opens on.
    void Pick(const std::string& hex) { Play("tap SprayButton \n tap " + hex + "\n wait 1"); }
    void TurnPage() { Play("wait 1 \n drag 0.8 0.1 0.2 0.1 0.2 \n wait 1"); }

    std::vector<std::string> RecentColors() {
        std::vector<std::string> colors;
        for (const Color& color : GameState().RecentColors) colors.push_back(color.ToHex());
        return colors;
    }
};

TEST_F(PaletteTest, ColorAndSizeSurviveLeavingAndARestart) {
    StartPainting();
    Play("drag 0.3 0.6 0.7 0.6 0.2");
    Pick("19B5A5");
    Play("tap BrushesButton \n tap Brush2 \n wait 1 \n drag 0.3 0.5 0.7 0.5 0.2");
    Picture wall = StopPainting();
    const int wideStroke = CountPixels(wall, "19B5A5");
    EXPECT_GT(CountPixels(wall, "0000FF"), 0);
    EXPECT_GT(wideStroke, 3 * CountPixels(wall, "0000FF"));

    StartPainting();
    Play("drag 0.3 0.42 0.7 0.42 0.2");
    // Nothing is picked in this session. The stroke lies at another height than the first, so an
    // unchanged colour and size add one more wideStroke: twice the count, give or take a tenth of
    // a stroke.
    EXPECT_NEAR(CountPixels(StopPainting(), "19B5A5"), 2 * wideStroke, wideStroke / 10);

    Player().Restart();
    StartPainting();
    Play("drag 0.3 0.34 0.7 0.34 0.2");
    EXPECT_NEAR(CountPixels(StopPainting(), "19B5A5"), 3 * wideStroke, wideStroke / 10);
}

TEST_F(PaletteTest, KeepsTheSixNewestColorsInTheOrderOfTheirFirstUse) {
    StartPainting();
    // Seven picks of six colours: the repeated FF8F3C neither moves nor appears twice.
    for (const char* hex : {"FF5D5D", "FF8F3C", "FFC93C", "4FC94F", "19B5A5", "3D8BFF", "FF8F3C"}) Pick(hex);
    const auto kept = ElementsAre("FF5D5D", "FF8F3C", "FFC93C", "4FC94F", "19B5A5", "3D8BFF");
    EXPECT_THAT(RecentColors(), kept);

    // Recent2 counts from zero, so it is FFC93C, the colour looked for on the wall at the end.
    Play("tap RecentButton \n tap Recent2 \n wait 1 \n drag 0.3 0.5 0.7 0.5 0.2");
    EXPECT_THAT(RecentColors(), kept);

    Play("tap ClearButton");
    EXPECT_THAT(RecentColors(), IsEmpty());
    EXPECT_GT(CountPixels(StopPainting(), "FFC93C"), 0);
}

TEST_F(PaletteTest, AnUnlockedPackIsSeenOnItsPageAndUsedWhenPicked) {
    GameState().UnlockColorPack(5);
    StartPainting();
    Play("expect object SprayButton/NewMark \n tap SprayButton");
    TurnPage();
    // One turn does not reach the pack's page yet, so the pack must still count as unseen.
    EXPECT_FALSE(GameState().UnlockedColorPacks[0].IsSeen);

    TurnPage();
    EXPECT_TRUE(GameState().UnlockedColorPacks[0].IsSeen);
    EXPECT_FALSE(Sight::FindObject("FF1F8F").Exists) << "a colour of a pack that is still locked";

    // The drawer opens where it was left.
    StopPainting();
    StartPainting();
    Pick("D9A520");
    EXPECT_TRUE(GameState().UnlockedColorPacks[0].IsUsed);
}

TEST_F(PaletteTest, ASavedBrushOrPageThatDoesNotExistIsIgnored) {
    GameState().BrushIndex = 99;
    // Both values are stored before painting starts. The pick then works only if the drawer opens
    // on a page that has FF5D5D.
    Preferences::SetInt("_guest_ColorPageIndex", 99);
    StartPainting();
    Pick("FF5D5D");
    Play("drag 0.3 0.5 0.7 0.5 0.2");
    EXPECT_EQ(GameState().BrushIndex, 0);
    EXPECT_GT(CountPixels(StopPainting(), "FF5D5D"), 0);
}

}  // namespace
}  // namespace wf
