/*
 * Checks how progress counters turn into player titles and what happens when the player picks a
 * title to wear. The helper tests feed a bare game state to PathHelper and read back tiers,
 * rewards and fractions. The fixture tests run the commands against a bound context: one grants
 * titles from the same counters, the other stores the chosen title, announces the change and may
 * send the profile to a fake user service. Both commands work on the one game state held by the
 * fixture, so each step in a test builds on what the earlier ones left there.
 */
#include "progression/titles/player_title.h"

#include "gamedata/game_data_test.h"
#include "gamedata/save/game_state_model.h"
#include "online/profile/player_title_commands.h"
#include "online/user/user_service.h"
#include "progression/titles/title_commands.h"
#include "progression/titles/title_signals.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::shared_ptr<PageModel>> WrittenPages(int count) {
    std::vector<std::shared_ptr<PageModel>> pages;
    for (int i = 0; i < count; ++i) pages.push_back(std::make_shared<PageModel>(PageModel{.Answer = "yes"}));
    return pages;
}

// The slowest counter decides the tier. Walls, stencils and stickers stand at 5, but 3 colours
// keep the path at tier 0 and title46; the next colour pack lifts the last counter over 5, and the
// path moves to tier 1 and title37.
TEST(PathHelperTest, APathMovesUpOnlyWhenEveryCounterHasPassedItsTarget) {
    GameStateModel state;
    state.WallsPaintedIds.assign(5, "wall");
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        state.UnlockStencil(name);
        state.UnlockSticker(name);
    }
    state.UnlockColorPack(4);  // 3 colours, below the first target of 5
    // Starts at a value that is no tier, so the expected 0 proves that the call wrote it.
    int tier = -1;
    EXPECT_EQ(PathHelper::CurrentReward(PathCategory::Drawing, PathHelper::GetInfo(PathCategory::Drawing, state), tier),
              PlayerTitle::title46);
    EXPECT_EQ(tier, 0);
    state.UnlockColorPack(5);
    EXPECT_EQ(PathHelper::CurrentReward(PathCategory::Drawing, PathHelper::GetInfo(PathCategory::Drawing, state), tier),
              PlayerTitle::title37);
    EXPECT_EQ(tier, 1);
    EXPECT_EQ(PathHelper::NextReward(PathCategory::Drawing, PathHelper::GetInfo(PathCategory::Drawing, state), tier),
              PlayerTitle::title38);

    // Seconds are cut down to whole minutes, not rounded: 599 / 60 is 9.98 and counts as 9. One
    // more second would make it 10.
    state.secondsPlayed = 599;  // nine whole minutes
    const auto* selfcare = PathHelper::GetInfo(PathCategory::Selfcare, state);
    EXPECT_EQ(selfcare->at(2).Current, 9);
    EXPECT_EQ(selfcare->at(2).Level(), 0);
}

TEST(PathHelperTest, CountersAndFractions) {
    GameStateModel state;
    state.Journal.Pages = WrittenPages(5);
    state.WordsWritten = 100;
    const auto& writing = *PathHelper::GetInfo(PathCategory::Writing, state);
    EXPECT_FLOAT_EQ(PathHelper::CalculatePercentage(0, writing), 55.f / 60.f);

    // Far beyond the last target of 2000, the level stays at 3 and the next level is 3 as well, so
    // the next level can still be passed to GetTarget.
    state.WordsWritten = 5000;
    const auto& words = PathHelper::GetInfo(PathCategory::Writing, state)->at(1);
    EXPECT_EQ(words.Level(), 3);
    EXPECT_EQ(words.NextLevel(), 3);
    EXPECT_EQ(words.GetTarget(3), 2000);

    EXPECT_EQ(PathHelper::GetCategory(PlayerTitle::title12), PathCategory::Connecting);
    // None lands in the same category as title12, so a category alone does not tell whether there
    // is a title.
    EXPECT_EQ(PathHelper::GetCategory(PlayerTitle::None), PathCategory::Connecting);
    EXPECT_EQ(PathHelper::GetCategory(PlayerTitle::title29), PathCategory::Writing);

    // Without counters there is no reward, yet the level is still written, as 0.
    int level = -1;
    EXPECT_EQ(PathHelper::CurrentReward(PathCategory::Writing, nullptr, level), PlayerTitle::None);
    EXPECT_EQ(level, 0);
}

class TitleTest : public GameDataTest {
public:
    TitleTest() {
        BindTitles(*root);
        // The service member is initialised before this body runs, so the binding gets a real
        // object.
        root->Bind<IUserService>(service);
        Holder<GameStateModel>().Set(std::make_shared<GameStateModel>());
        root->Resolve<GameStateCurrentPlayerTitleChangedEvent>()->AddListener(this, [this] { ++changes; });
    }

    GameStateModel& GameState() { return *Holder<GameStateModel>().Get(); }
    // Keeps the profiles it is asked to update and ignores everything else. It never calls back,
    // so code under test that waits for an answer will not get one here.
    struct FakeUserService : IUserService {
        void CheckUserName(const std::string&, Callback<bool>) override {}
        void CheckStudyCodeAvailability(const std::string&, Callback<bool>) override {}
        void CheckBrandCodeValidity(const std::string&, Callback<bool, bool>) override {}
        void GetUserProfile(Callback<bool, UserProfileModel>) override {}
        void UpdateUserProfile(const UserProfileModel& profile, Callback<bool>) override { sent.push_back(profile); }
        void Register(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, Callback<LoginModel>) override {}
        void AutoLogin(Callback<LoginModel>) override {}
        void Login(const std::string&, const std::string&, Callback<LoginModel>) override {}
        void Logout(LoginModel&) override {}
        void GetAllHospitals(Callback<bool, std::vector<HospitalModel>>) override {}
        void GetHospital(const std::string&, Callback<bool, HospitalModel>) override {}
        void GetLikes(Callback<bool, std::vector<PostLike>>) override {}
        void ResetPassword(const std::string&, const std::string&, const std::string&,
                           Callback<bool, std::string>) override {}
        void RequestSecretQuestion(const std::string&, Callback<bool, std::string>) override {}

        std::vector<UserProfileModel> sent;
    };

    /// Dispatches the choice through a context that answers it as the game does.
    void RunWith(PlayerTitle title) {
        class Chooser : public Context {
            void SetBindings() override {
                Context::SetBindings();
                On<ChangePlayerTitleClickedEvent>().Do<UpdatePlayerTitleCommand>();
            }
        };
        // Made at the first choice and kept for later ones, so a single chooser answers each
        // dispatch.
        if (!chooser) chooser = root->InstantiateContext<Chooser>();
        root->Resolve<ChangePlayerTitleClickedEvent>()->Dispatch(title);
    }

    const std::shared_ptr<FakeUserService> service = std::make_shared<FakeUserService>();
    std::shared_ptr<Context> chooser;
    int changes = 0;
};

TEST_F(TitleTest, OnlyTheCurrentTiersTitleIsGrantedAndNeverTakenBack) {
    // A blank state already earns four titles; 46 is the one the drawing path gives at tier 0.
    Run<CheckPathRewardsCommand>();
    EXPECT_THAT(GameState().UnlockedPlayerTitles, ElementsAre(46, 43, 44, 45));
    EXPECT_THAT(GameState().NewPlayerTitles, ElementsAre(46, 43, 44, 45));

    // Far past every target of writing: the tier's own title alone, not those of the tiers skipped on the way.
    GameState().Journal.Pages = WrittenPages(60);
    GameState().WordsWritten = 3000;
    // Emptied so that the next check shows just what the run adds. The four earlier titles stay
    // unlocked and are therefore not announced again.
    GameState().NewPlayerTitles.clear();
    Run<CheckPathRewardsCommand>();
    EXPECT_THAT(GameState().NewPlayerTitles, ElementsAre(30));

    // With no words the writing path drops back although its 60 pages remain. The title of the
    // lower tier is already unlocked, so neither list changes.
    GameState().WordsWritten = 0;
    Run<CheckPathRewardsCommand>();
    EXPECT_THAT(GameState().UnlockedPlayerTitles, ElementsAre(46, 43, 44, 45, 30));
    EXPECT_THAT(GameState().NewPlayerTitles, ElementsAre(30));
}

TEST_F(TitleTest, ATitleGoesOnlyIntoAProfileThatWasReallyFetched) {
    // An offline start: the login holds a blank profile, which would wipe the account's.
    Holder<LoginModel>().Get()->Status = LoginStatus::USER_OFFLINE;
    // The choice is kept in the save and announced even offline; only the sending is left out.
    RunWith(PlayerTitle::title12);
    EXPECT_EQ(GameState().CurrentPlayerTitle, 12);
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(service->sent, IsEmpty());

    Holder<LoginModel>().Get()->Status = LoginStatus::USER;
    Holder<LoginModel>().Get()->Profile = {.Nickname = "ada", .IsFetched = true};
    RunWith(PlayerTitle::title29);
    // Stops the test here if nothing was sent, since the lines below index the first entry. The
    // nickname shows that the whole fetched profile goes out with the new title set in it.
    ASSERT_EQ(service->sent.size(), 1u);
    EXPECT_EQ(service->sent[0].playerTitle, 29);
    EXPECT_EQ(service->sent[0].nickname, "ada");

    // Wearing it again changes and sends nothing.
    RunWith(PlayerTitle::title29);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(service->sent.size(), 1u);
}

}  // namespace
}  // namespace wf
