/*
 * Runs the mission commands over small XML catalogues and checks how a record moves from offered,
 * to claimable, to claimed, to completed. Most of the tests add records with
 * AddNewMissionsIfNeededCommand, and Claim then drives the whole chain that rewards, closes, moves
 * and replaces one. The saved lists Missions and CompletedMissions are the shared state: each
 * command leaves its result there for the next, so the order of the commands matters. Other cases
 * interrupt that chain, take the record away, or restore one whose target is gone.
 */
#include "framework/helpers/condition.h"
#include "progression/mission_fixture.h"

namespace wf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// A use mission of each repeat rule, choosing among the stencils not yet used.
std::string UseMission(const std::string& repeat) {
    // The repeat rule is part of the object's name, so NEVER and IMMEDIATELY become UseNEVER and
    // UseIMMEDIATELY and can stand in one catalogue. The condition travels as a child that the
    // mission refers to by '#Used'.
    return "<Object name='Use" + repeat + "'><UseMission missionType='USE' missionRepeatType='" + repeat +
           "' xpReward='20' usedArtItemCondition='#Used'/><Object "
           "name='Used'><UsedArtItemCondition/></Object></Object>";
}

// Both missions are of type VISIT, and the tests expect park to be offered before commercial. Only
// park has a stickerReward, which lets one catalogue cover claims with and without a sticker.
constexpr std::string_view kVisits = R"(
    <Object name='Park'><VisitMission missionType='VISIT' missionId='park' xpReward='40'
        stickerReward='Stickers/MissionRewardStickers/Medal' visitedCondition='#Seen'/>
      <Object name='Seen'><VisitedCondition blockType='Park'/></Object></Object>
    <Object name='Market'><VisitMission missionType='VISIT' missionId='commercial' xpReward='30'
        visitedCondition='#Seen'/>
      <Object name='Seen'><VisitedCondition blockType='Commercial'/></Object></Object>)";

class MissionLifecycleTest : public MissionFixture {
public:
    void Unlock(const std::string& stencil) { GameState().UnlockedStencils.push_back({.StencilName = stencil}); }

    /// The claim chain of the missions screen.
    void Claim(const std::string& identifier) {
        // The order carries the rules: the claim closes the record, the triggers fire while it is
        // still in Missions, the removal moves it to CompletedMissions, and only then is a new
        // mission looked for, when the type is free again. The chain is declared before the state
        // is entered.
        ClaimState::declare = [](ICommandBinder response) {
            response.Do<ClaimMissionCommand>()
                .Do<DispatchMissionTriggerCommand>()
                .Do<RemoveCompletedMissionsCommand>()
                .Do<AddNewMissionsIfNeededCommand>();
        };
        root->SetContextState<ClaimState>();
        static_cast<Context&>(*root->State())
            .Resolve<MissionClaimButtonClickEvent>()
            ->Dispatch(Handle<IMission>(&Mission(identifier)));
    }

    using ClaimState = DeclaredChainState<Answers<MissionClaimButtonClickEvent>>;
};

TEST_F(MissionLifecycleTest, ADailyMissionComesBackOnAnotherDateNotOnTheSameDayOfAnotherMonth) {
    Catalogue(UseMission("DAILY"));
    Completed(MissionType::USE, "Dove", {2030, 1, 5, 9});
    Unlock("Leaf");
    // The completion was on 5 January 2030 at 09:00. 5 February shares only the day number and 5
    // January 2031 only day and month, so both offer again. One second past midnight on 6 January
    // is just over 15 hours later, yet it offers too: the calendar date counts, not 24 elapsed
    // hours.
    const struct {
        CivilTime today;
        bool offered;
    } cases[] = {
        {{2030, 1, 5, 23, 59}, false},
        {{2030, 2, 5, 10}, true},
        {{2031, 1, 5, 10}, true},
        {{2030, 1, 6, 0, 0, 1}, true},
    };
    for (const auto& c : cases) {
        // The cases share one game state. A record left from the case before would still hold the
        // type, and the definition would keep its chosen target, so both are cleared before the
        // clock is set and the command runs.
        GameState().Missions.clear();
        Missions().ResetAllDynamicIdentifiers();
        Today(c.today);
        Run<AddNewMissionsIfNeededCommand>();
        EXPECT_EQ(Offered().size(), c.offered ? 1u : 0u) << c.today.Month << "/" << c.today.Day;
    }
}

TEST_F(MissionLifecycleTest, RepeatRulesOfDynamicDefinitions) {
    Catalogue(UseMission("NEVER") + UseMission("IMMEDIATELY"));
    Unlock("Leaf");
    Run<AddNewMissionsIfNeededCommand>();
    // Two definitions of the type USE give one record, not two. The assertion also guards the
    // index on the next line.
    ASSERT_THAT(Offered(), ElementsAre("USE_Leaf"));
    EXPECT_EQ(GameState().Missions[0]->CreationDate, DateTimeHelper::ToUnixTime(Clock::LocalNow()));

    // Once one of the type is done, the one that never repeats steps aside for the next.
    Claim("USE_Leaf");
    // Leaf is never marked as used, so either definition can choose it and the identifier stays
    // the same from claim to claim. The two completed records below are what shows that both
    // claims went through.
    EXPECT_THAT(Offered(), ElementsAre("USE_Leaf"));
    Claim("USE_Leaf");
    EXPECT_THAT(Offered(), ElementsAre("USE_Leaf"));
    EXPECT_EQ(GameState().CompletedMissions.size(), 2u);

    // Nothing left to use: no target, and the type stays free.
    GameState().UnlockedStencils[0].IsUsed = true;
    Claim("USE_Leaf");
    EXPECT_THAT(Offered(), IsEmpty());
}

TEST_F(MissionLifecycleTest, FixedMissionsFollowEachOtherAndTheClaimGrantsXPThenTheSticker) {
    Catalogue(std::string(kVisits));
    std::vector<std::string> seenByTrigger;
    // Two triggers wait for the same mission under different keys, so a claim that stopped at the
    // first match would miss "park again".
    Place("<Object><MissionTriggerView missionId='VISIT_park' triggerKey='park claimed'/></Object>");
    Place("<Object><MissionTriggerView missionId='VISIT_park' triggerKey='park again'/></Object>");
    root->Resolve<TriggerMissionEvent>()->AddListener(this, [&](const std::string& key) {
        // While the triggers fire the record is closed but not yet moved.
        ASSERT_EQ(GameState().Missions.size(), 1u);
        EXPECT_FALSE(GameState().Missions[0]->IsActive);
        EXPECT_THAT(GameState().CompletedMissions, IsEmpty());
        seenByTrigger.push_back(key);
    });

    Run<AddNewMissionsIfNeededCommand>();
    EXPECT_THAT(Offered(), ElementsAre("VISIT_park"));
    Claim("VISIT_park");
    EXPECT_THAT(xp, ElementsAre(Pair(40, XPReason::missioncompleted)));
    EXPECT_THAT(stickers, ElementsAre("VISIT_park"));
    EXPECT_THAT(seenByTrigger, ElementsAre("park claimed", "park again"));
    EXPECT_THAT(Offered(), ElementsAre("VISIT_commercial"));
    ASSERT_EQ(GameState().CompletedMissions.size(), 1u);
    EXPECT_EQ(GameState().CompletedMissions[0]->Identifier(), "VISIT_park");

    // Without a sticker, XP only; then the type stays free for good.
    Claim("VISIT_commercial");
    EXPECT_THAT(xp, ElementsAre(Pair(40, XPReason::missioncompleted), Pair(30, XPReason::missioncompleted)));
    EXPECT_THAT(stickers, ElementsAre("VISIT_park"));
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_EQ(GameState().CompletedMissions.size(), 2u);
}

TEST_F(MissionLifecycleTest, TheStickersStateMayLeaveTheClaimHalfwayAndTheRecordStillCloses) {
    Catalogue(std::string(kVisits));
    Run<AddNewMissionsIfNeededCommand>();
    // The sticker's popup takes over from the state that claims, and saves; the records may come back as new ones.
    root->Resolve<ClaimMissionRewardEvent>()->AddListener(this, [&](const Handle<IMission>&) {
        root->SetContextState<DeclaredChainState<Answers<>>>();
        // Swapping each record for a copy means that a pointer taken before the reward event no
        // longer leads to the saved record. Closing that old object would leave the copy in
        // Missions active, so the record has to be looked up again.
        for (auto& record : GameState().Missions) record = std::make_shared<MissionModel>(*record);
    });
    Claim("VISIT_park");
    EXPECT_THAT(stickers, ElementsAre("VISIT_park"));
    const auto closed = [](const auto& record) { return record->Identifier() == "VISIT_park" && !record->IsActive; };
    // The record may be in either list, because the state that owns the chain has been replaced
    // and the removal step may not have run.
    EXPECT_TRUE(std::ranges::any_of(GameState().Missions, closed) ||
                std::ranges::any_of(GameState().CompletedMissions, closed));
    EXPECT_THAT(Offered(), testing::Not(testing::Contains("VISIT_park")));
}

TEST_F(MissionLifecycleTest, AClaimWithoutItsRecordStillRewardsAndKeepsTheTarget) {
    Catalogue(UseMission("IMMEDIATELY"));
    Unlock("Leaf");
    // No command has added a record, so the definition has its target while Missions is empty. The
    // claim must still pay the 20 XP, but it has nothing to close or move.
    Mission("USE_").LoadMissionIdentifier("");
    Claim("USE_Leaf");
    EXPECT_THAT(xp, ElementsAre(Pair(20, XPReason::missioncompleted)));
    EXPECT_EQ(Mission("USE_Leaf").Id(), "Leaf");
    EXPECT_THAT(GameState().CompletedMissions, IsEmpty());
}

TEST_F(MissionLifecycleTest, AMissionThatBecomesClaimableIsAnnouncedAgain) {
    Catalogue(std::string(kVisits));
    Run<AddNewMissionsIfNeededCommand>();
    MissionModel& record = *GameState().Missions[0];
    // Set by hand so that a reset can be noticed. The flag is cleared only when RewardAvailable
    // turns from false to true; the first check changes nothing and leaves it alone.
    record.IsNotifyGiven = true;
    Run<CheckActiveMissionsCommand>();
    EXPECT_FALSE(record.RewardAvailable);
    EXPECT_TRUE(record.IsNotifyGiven);

    GameState().VisitedBlocks.push_back("park");
    Run<CheckActiveMissionsCommand>();
    EXPECT_TRUE(record.RewardAvailable);
    EXPECT_FALSE(record.IsNotifyGiven);

    // Losing the reward again says nothing.
    record.IsNotifyGiven = true;
    GameState().VisitedBlocks.clear();
    Run<CheckActiveMissionsCommand>();
    EXPECT_FALSE(record.RewardAvailable);
    EXPECT_TRUE(record.IsNotifyGiven);
}

TEST_F(MissionLifecycleTest, ARestoredTargetWithoutItsItemIsDroppedNotCompleted) {
    Catalogue(UseMission("IMMEDIATELY") + std::string(kVisits));
    // A sticker that is no longer in the game: no picture, so the mission can never be asked.
    GameState().Missions.push_back(std::make_shared<MissionModel>(
        MissionModel{.IsActive = true, .MissionType = static_cast<int>(MissionType::USE), .MissionId = "Gone"}));
    GameState().Missions.push_back(std::make_shared<MissionModel>(
        MissionModel{.IsActive = true, .MissionType = static_cast<int>(MissionType::VISIT), .MissionId = "park"}));
    Run<LoadDynamicMissionTargetsCommand>();
    // Loading takes the saved id over as it stands, even with nothing behind it. It is the next
    // command that drops the record, and it does so without adding it to CompletedMissions.
    EXPECT_EQ(Mission("USE_Gone").Id(), "Gone");
    Run<RemoveInvalidMissionsCommand>();
    EXPECT_THAT(Offered(), ElementsAre("VISIT_park"));
    EXPECT_THAT(GameState().CompletedMissions, IsEmpty());
}

TEST_F(MissionLifecycleTest, MissionConditionAsksActiveClaimedCompletedAndNeverOffered) {
    Catalogue(std::string(kVisits));
    const auto condition = [&](bool activeOrCompleted, bool mustBeCompleted) {
        SceneObject& placed = Place("<Object><MissionCondition missionId='VISIT_park' isActiveOrCompleted='" +
                                    std::string(activeOrCompleted ? "true" : "false") + "' mustBeCompleted='" +
                                    (mustBeCompleted ? "true" : "false") + "'/></Object>");
        const bool holds = placed.GetComponent<Condition>()->Check();
        placed.Destroy();
        return holds;
    };
    // The columns are: active or completed, neither of the two, and mustBeCompleted with the other
    // flag off. The last one fails only while the mission is active, so it also holds for a
    // mission that was never offered.
    const auto row = [&] {
        return std::vector{condition(true, false), condition(false, false), condition(false, true)};
    };
    EXPECT_THAT(row(), ElementsAre(false, true, true)) << "never offered";
    Run<AddNewMissionsIfNeededCommand>();
    EXPECT_THAT(row(), ElementsAre(true, false, false)) << "active";
    // Closed but not yet moved counts as neither active nor completed, so this row equals the one
    // for a mission never offered.
    GameState().Missions[0]->IsActive = false;
    EXPECT_THAT(row(), ElementsAre(false, true, true)) << "claimed, not yet moved";
    Run<RemoveCompletedMissionsCommand>();
    EXPECT_THAT(row(), ElementsAre(true, false, true)) << "completed";
}

}  // namespace
}  // namespace wf
