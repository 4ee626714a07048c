/*
 * Checks where a game begins, and what it falls back to when the save asks for a block or phase
 * that has no scene. Most tests write a guest save before the first Play, which starts the game
 * from it, and then compare the loaded scenes or the current area. SceneLoadingTest provides a
 * small street of its own in its constructor, while MorningFallbackTest provides no scenes. One
 * test replaces the platform's downloader to follow a split build that waits for its storage.
 */
#include "engine/core/resources.h"
#include "engine/platform/expansion_downloader.h"
#include "engine/scene/scenes.h"
#include "framework/core/context.h"
#include "gamedata/build/builder_configurations.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/game_state_service.h"
#include "support/game/game_test.h"
#include "world/areas/area_statuses.h"

namespace wf {
namespace {

using testing::UnorderedElementsAre;

// The finger sweeps left across the screen, from 0.95 to 0.05 at half height, which moves the
// player to the right.
constexpr const char* kPushRight = "drag 0.95 0.5 0.05 0.5 0.3 \n";

// The fields are pasted between the root tags unescaped, so they have to be well-formed XML. A
// failed assertion leaves this helper alone: the failure is recorded, but the calling test goes
// on.
void WriteSave(const Path& dataFolder, std::string_view fields) {
    ASSERT_FALSE(Files::CreateFolder(dataFolder / "GameSaves"));
    ASSERT_FALSE(Files::WriteAtomically(dataFolder / "GameSaves/_guest__GameSave.xml",
                                        fmt::format("<GameStateModel>{}</GameStateModel>", fields)));
}

Context& Root() {
    return *Context::Roots().at(0);
}

std::string CurrentArea() {
    return Root().Resolve<BlockStatus>()->CurrentArea->Id();
}

/// Plays in a street of its own: three areas, of which the last has a transition that leads nowhere.
class SceneLoadingTest : public GameTest {
public:
    // Central is the one block provided, in two phases with the same layout, so any other block or
    // phase in a save has to fall back. This happens in the constructor, which lets a test put
    // another scene in place of one of these before it plays.
    SceneLoadingTest() {
        for (const char* phase : {"Normal", "Disruption"}) {
            Resources::Provide(fmt::format("Scenes/Visual {}.xml", phase), "<Scene/>");
            Resources::Provide(fmt::format("Scenes/Logic Central {}.xml", phase), R"(<Scene><Object>
                <BlockView startArea='#Start' openingArea='#Opening'/><AreaGroupView/>
                <Use template='World/Area' name='Opening' id='opening' to='1'/>
                <Use template='World/Area' name='Start' id='start' to='1' start='0.25'/>
                <Use template='World/Area' name='End' id='end' to='1'>
                    <AreaView rightTransition='#Nowhere'/><Object name='Nowhere'><AreaTransition/></Object>
                </Use></Object></Scene>)");
        }
    }

    void StartWithSave(std::string_view fields) { WriteSave(DataFolder(), fields); }
};

TEST_F(SceneLoadingTest, AFirstVisitBeginsInTheOpeningArea) {
    Play("until state Idle");
    EXPECT_EQ(CurrentArea(), "opening");
}

TEST_F(SceneLoadingTest, ALaterVisitBeginsInTheStartArea) {
    // The visited list holds the logic scene's full name, block and phase together, and finding it
    // there is what turns the opening area into the start area.
    StartWithSave("<VisitedLogicScenes><string>Logic Central Normal</string></VisitedLogicScenes>");
    Play("until state Idle");
    EXPECT_EQ(CurrentArea(), "start");
}

TEST_F(SceneLoadingTest, ABlockThatThePhaseLacksBecomesCentral) {
    // Disruption has a scene for Central but none for Harbour, so the phase is kept and the block
    // gives way.
    StartWithSave("<CurrentPhase>Disruption</CurrentPhase><CurrentBlock>Harbour</CurrentBlock>");
    Play("until state Idle");
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("Boot", "Visual Disruption", "Logic Central Disruption"));
}

TEST_F(SceneLoadingTest, TwoMissingPhasesEndInNormal) {
    // Neither the current phase nor the one visited before it has any scenes, which leaves Normal
    // as the last resort.
    StartWithSave("<LastVisitedPhase>Winter</LastVisitedPhase><CurrentPhase>Autumn</CurrentPhase>");
    Play("until state Idle");
    EXPECT_THAT(Scenes::LoadedNames(), UnorderedElementsAre("Boot", "Visual Normal", "Logic Central Normal"));
}

TEST_F(SceneLoadingTest, WithNothingToFallBackToItSaysSoInsteadOfLooping) {
    // Breaks the very scene that the other fallbacks end in. The logged complaint is allowed, so
    // that the exception is what decides the test.
    Resources::Provide("Scenes/Logic Central Normal.xml", "<Scene/>");
    Player().AllowError("has no BlockView");
    EXPECT_THAT([&] { Play("until state Idle"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("nothing left to fall back to")));
}

TEST_F(SceneLoadingTest, ATransitionThatLeadsNowhereReturnsToIdle) {
    // Puts the player far enough into the last area for two pushes to reach the transition at its
    // right.
    StartWithSave("<CurrentAreaId>end</CurrentAreaId><PositionInArea>7</PositionInArea>");
    Play("until state Idle");
    EXPECT_THAT([&] { Play(std::string(kPushRight) + kPushRight); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("does not have any target area set")));
    // The error must not leave the game stuck between two areas: it is back in Idle, in the area
    // it tried to leave.
    Play("expect state Idle");
    EXPECT_EQ(CurrentArea(), "end");
}

// The morning exists for the central block alone, and begins with the prologue, which counts as no visit.
class MorningFallbackTest : public GameTest {
protected:
    static constexpr const char* kRooftops = "affc9475-e465-43c9-b5e2-dbb28d5341d1";
    // Asks for Park in the Normal phase, which has the central block alone, so a game with this
    // save cannot resume where it stood.
    static constexpr const char* kPark =
        "<CurrentPhase>Normal</CurrentPhase><CurrentBlock>Park</CurrentBlock>"
        "<CurrentAreaId>a3a68acf-6992-bafd-6acd-95321cdbea2e</CurrentAreaId>";

    static GameStateModel& GameState() { return *Root().Resolve<Ref<GameStateModel>>()->Get(); }
    static bool IsNewGame() { return Root().Resolve<IGameStateService>()->IsNewGame(GameState()); }
};

TEST_F(MorningFallbackTest, AGameThatHasSeenTheMorningGoesOnInTheStreetAndIsNoLongerNew) {
    // Having seen Central in this phase lets the game go on there, past the prologue, in an area
    // that does count as a visit.
    WriteSave(DataFolder(), std::string(kPark) +
                                "<VisitedLogicScenes><string>Logic Central Normal</string>"
                                "<string>Logic Park Disruption</string></VisitedLogicScenes>");
    Play("until state Idle");
    EXPECT_EQ(GameState().CurrentBlock, "Central");
    EXPECT_NE(CurrentArea(), kRooftops);
    EXPECT_FALSE(Root().Resolve<BlockStatus>()->CurrentArea->PreventSceneVisit());
    EXPECT_TRUE(GameState().HasVisitedBlock("central"));
    EXPECT_FALSE(IsNewGame());
}

TEST_F(MorningFallbackTest, AGameThatHasNotBeginsWithThePrologue) {
    // The same place without any visited scenes leads to the prologue instead. Its area prevents
    // the visit from counting, so the game still passes for new.
    WriteSave(DataFolder(), kPark);
    Play("until state TitleScreen");
    EXPECT_TRUE(Root().Resolve<BlockStatus>()->CurrentArea->PreventSceneVisit());
    EXPECT_TRUE(IsNewGame());
}

// Reports storage as missing until the test fills in Folder. Fetch merely counts its calls, so
// nothing arrives by itself.
struct FakeDownloader : IExpansionDownloader {
    std::optional<Path> Folder;
    int Fetches = 0;

    bool PlatformUsesExpansionFiles() const override { return true; }
    bool IsAvailable() const override { return true; }
    std::optional<Path> ExpansionFolder() const override { return Folder; }
    std::optional<Path> MainFile() const override { return std::nullopt; }
    void Fetch() override { ++Fetches; }
};

TEST_F(SceneLoadingTest, ASplitBuildWaitsForItsStorageAndThenDropsOlderFiles) {
    const auto downloader = std::make_shared<FakeDownloader>();
    // The test keeps its own pointer to the downloader, to change the folder and read the count
    // while the game uses the same object. With build number 5, the file of build 4 is the older
    // one that has to go.
    Global<PhoneServices>().ExpansionDownloader = downloader;
    PemberBuilderConfigurations::SetTemporaryParameters({{"splitAPK", "true"}, {"buildNumber", "5"}});
    const auto file = [&](int build) { return DataFolder() / fmt::format("main.{}.org.wallflower.game.obb", build); };
    for (const int build : {4, 5}) ASSERT_FALSE(Files::WriteAtomically(file(build), ""));

    // The reassuring text must still be absent after 0.8 seconds and appear later. Retry is tapped
    // twice in all, yet a single fetch is expected.
    Play("tap Retry \n wait 0.8 \n expect no-text \"Almost there\" \n until text \"Almost there\"");
    downloader->Folder = DataFolder();
    Play("tap Retry \n until state Idle");
    EXPECT_EQ(downloader->Fetches, 1);
    EXPECT_FALSE(Files::Exists(file(4)));
    EXPECT_TRUE(Files::Exists(file(5)));
}

}  // namespace
}  // namespace wf
