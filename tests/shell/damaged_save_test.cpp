/*
 * Damages a good save in eleven ways, one per test, and checks which of two outcomes follows: the
 * file is set aside and a new game starts, or it is read and the game plays on. Templates of the
 * save's XML are filled with extreme numbers, names and times and put in place of its own
 * elements. Each test picks its damage by index, writes it over the save on the disk and lets a
 * play script judge the result.
 */
#include <fmt/format.h>

#include <regex>

#include "engine/core/files.h"
#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "support/game/game_test.h"

namespace wf {
namespace {

constexpr const char* kSave = "GameSaves/_guest__GameSave.xml";

/// Replaces the element `name`, whole or empty, with `fragment`.
std::string With(std::string save, const std::string& name, const std::string& fragment) {
    // An empty element is matched as one tag, a full one up to the nearest closing tag, since the
    // repeat is lazy. The class [\s\S] also takes line breaks, at which a dot would stop.
    const std::regex element(fmt::format("<{0} />|<{0}>[\\s\\S]*?</{0}>", name));
    // Without a match the save would come back unchanged and the case would test no damage at all,
    // so a missing element fails the test.
    EXPECT_TRUE(std::regex_search(save, element)) << name;
    // Later elements of the same name stay. A dollar sign in the fragment would be read as a
    // reference to the match; the fragments used here have none.
    return std::regex_replace(save, element, fragment, std::regex_constants::format_first_only);
}

// In these templates {0} takes a number, {1} a name and {2} a time. One need not use all three:
// this one ignores the name, which fmt allows.
const std::string kMood = R"(<CheckIns><MoodCheckInModel><Moment>BEFORE_EXERCISE</Moment><Type>HOPEFUL</Type>
    <Date>{2}</Date><GameTime>{2}</GameTime><Mood>{0}</Mood></MoodCheckInModel></CheckIns>)";
const std::string kExercise = R"(<ExerciseLogs><ExerciseLog><Type>{0}</Type><Date>{2}</Date>
    <MoodChange>{0}</MoodChange></ExerciseLog></ExerciseLogs>)";
const std::string kMessage = R"(<MessageLogs><MessageLog><MessageKey>{1}</MessageKey><Sender>{0}</Sender>
    <FromPlayer>false</FromPlayer><LocalizedString>Hello</LocalizedString><IsNotified>true</IsNotified>
    <IsSeen>false</IsSeen><Reply>{0}</Reply><CollectedReward>false</CollectedReward><Date>{2}</Date><Type>DAILY</Type>
    <ReplyType>WRITING</ReplyType><Reward>{0}</Reward><RewardType>XP</RewardType></MessageLog></MessageLogs>)";
const std::string kHunt = R"(<PhotoHunts><PhotoHuntModel><Id>{0}</Id><Date>2026-01-01T00:00:00</Date>
    <Duration>{0}</Duration><ExperiencePointsReward>{0}</ExperiencePointsReward><LocationId>{0}</LocationId>
    <PostedPhotoId>{0}</PostedPhotoId><IsRewardRedeemed>false</IsRewardRedeemed><Seen>false</Seen>
    </PhotoHuntModel></PhotoHunts>)";
const std::string kMission = R"(<Missions><MissionModel><IsActive>true</IsActive><IsSeen>false</IsSeen>
    <IsNotifyGiven>false</IsNotifyGiven><RewardAvailable>true</RewardAvailable><MissionType>{0}</MissionType>
    <MissionId>{1}</MissionId><CreationDate>{2}</CreationDate></MissionModel></Missions>)";
const std::string kWall = R"(<SharedWallModel><SharedWallIds><WallIdMap><WallObjectId>{1}</WallObjectId>
    <WallSessionId>{1}</WallSessionId><IsWallLocked>true</IsWallLocked><CurrentUserCount>{0}</CurrentUserCount>
    <LockTime>{2}</LockTime></WallIdMap></SharedWallIds><LockedSessionId>{1}</LockedSessionId></SharedWallModel>)";
const std::string kPage = R"(<PageModel><PageKey>{1}</PageKey><IsCollected>true</IsCollected><IsFound>true</IsFound>
    <IsAnswerUpdated>true</IsAnswerUpdated><Answer>{1}</Answer><PageNumber>{0}</PageNumber><BlockKey>{1}</BlockKey>
    <PhaseKey>{1}</PhaseKey></PageModel>)";

/// Every part that the newer pieces of the game keep, each number and name set to `number` and `name`, and each time
/// to `time`.
std::string Extremes(std::string save, const std::string& number, const std::string& name, std::string time = "") {
    // Without a time of their own the dates take the number, so 2147483647 lands in them too.
    if (time.empty()) time = number;
    save = With(save, "PlayerMoodModel",
                "<PlayerMoodModel>" + fmt::format(fmt::runtime(kMood), number, name, time) + "</PlayerMoodModel>");
    save = With(save, "ExerciseLogs", fmt::format(fmt::runtime(kExercise), number, name, time));
    save = With(save, "MessageLogs", fmt::format(fmt::runtime(kMessage), number, name, time));
    save = With(save, "PhotoHunts", fmt::format(fmt::runtime(kHunt), number));
    save = With(save, "Missions", fmt::format(fmt::runtime(kMission), number, name, time));
    save = With(save, "SharedWallModel", fmt::format(fmt::runtime(kWall), number, name, time));
    save = With(save, "CurrentPageIndex", fmt::format("<CurrentPageIndex>{}</CurrentPageIndex>", number));
    save = With(save, "XP", fmt::format("<XP><CurrentXP>{}</CurrentXP></XP>", number));
    save = With(save, "lastDialyMessageTime", fmt::format("<lastDialyMessageTime>{}</lastDialyMessageTime>", time));
    save = With(save, "secondsPlayed", fmt::format("<secondsPlayed>{}</secondsPlayed>", number));
    save = With(save, "DaysStreak", fmt::format("<DaysStreak>{}</DaysStreak>", number));
    save = With(save, "CurrentPlayerTitle", fmt::format("<CurrentPlayerTitle>{}</CurrentPlayerTitle>", number));
    const std::string firstPage = "<Pages>";
    // The extreme page goes ahead of the save's own pages, which stay. The save must have an
    // opening Pages tag, or find gives npos and replace throws.
    save.replace(save.find(firstPage), firstPage.size(), firstPage + fmt::format(fmt::runtime(kPage), number, name));
    return save;
}

/// A visit to each screen that shows what the save holds, and a while of random play.
constexpr const char* kVisits = R"(until state Idle
    wait 2
    expect no-text "key not found"
    include steps/open-the-journal.steps
    tap Header/Menu
    wait 1
    tap Menu/Strip/Path
    until text "My path"
    wait 1
    expect no-text "key not found"
    key back
    until state Idle
    wait 1
    tap Backpack
    until state Inventory
    wait 1
    tap DeviceButtonUI
    wait 1
    tap "Missions"
    wait 2
    key back
    wait 1
    key back
    until state Idle
    monkey 600)";

// The parameter is an index into the list from Damages, which can be built only once the test has
// a save on the disk.
class DamagedSaveTest : public GameTest, public testing::WithParamInterface<int> {};

struct Damage {
    const char* Name;
    std::string Save;
    /// Else it is read as far as it can be.
    bool SetAside;
};

/// Of `save`, a save of a player in the street with the phone, answered pages, a mission and a photo hunt.
std::vector<Damage> Damages(const std::string& save) {
    std::string unknown = save;
    for (const char* part : {"</PageModel>", "</MissionModel>", "</PhotoHuntModel>", "</PlayerMoodModel>"}) {
        // Each closing tag of the kind is reached, so an unknown element with a child of its own
        // ends every such part.
        unknown = std::regex_replace(unknown, std::regex(part), std::string("<Extra><Deep>1</Deep></Extra>") + part);
    }
    std::string missing = save;
    for (const char* part : {"Journal", "XP", "Missions", "PhotoHunts", "PlayerMoodModel", "SharedWallModel",
                             "MessageLogs", "ExerciseLogs"}) {
        missing = With(missing, part, "");
    }
    // What can't be converted is set aside; what merely makes no sense is read. So 99999999999,
    // too large for 32 bits, is refused, while 2147483647 and -2147483648 are the last numbers
    // that fit, and the two extreme times are the ends of 64 bits. An entry's position is its
    // test's index.
    return {
        {"cut short", save.substr(0, save.size() / 2), true},
        {"text for a number", With(save, "XP", "<XP><CurrentXP>lots</CurrentXP></XP>"), true},
        {"a number too large to hold", With(save, "XP", "<XP><CurrentXP>99999999999</CurrentXP></XP>"), true},
        {"an unknown mood",
         With(save, "PlayerMoodModel",
              "<PlayerMoodModel>" +
                  std::regex_replace(fmt::format(fmt::runtime(kMood), 1, "", 1), std::regex("HOPEFUL"), "ELATED") +
                  "</PlayerMoodModel>"),
         true},
        {"the largest numbers", Extremes(save, "2147483647", "x"), false},
        {"the smallest numbers", Extremes(save, "-2147483648", ""), false},
        {"the latest times", Extremes(save, "1", "x", "9223372036854775807"), false},
        {"the earliest times", Extremes(save, "1", "x", "-9223372036854775808"), false},
        {"names that name nothing", Extremes(save, "3", "no such thing &lt;!DOCTYPE"), false},
        {"unknown elements", unknown, false},
        {"missing sections", missing, false},
    };
}

TEST_P(DamagedSaveTest, LoadsAsTheSaveRulesSayAndPlaysOn) {
    StartFrom("photo-hunt-posted");
    // The list is built from the file as StartFrom left it, so this must come before the write
    // below.
    const Damage damage = Damages(Files::Read(DataFolder() / kSave).value()).at(GetParam());
    SCOPED_TRACE(damage.Name);
    // After a failed write the game would load the good save, so the test stops here.
    ASSERT_FALSE(Files::WriteAtomically(DataFolder() / kSave, damage.Save));
    if (damage.SetAside) {
        Play("until text \"We couldn't open your game\" \n tap \"OK\"");
        EXPECT_TRUE(Files::Exists(DataFolder() / (std::string(kSave) + ".unreadable-1")));
        // A new game, from its first words.
        return Play("include steps/first-start.steps \n monkey 300");
    }
    Play(kVisits);
    // A copy set aside would mean that the visits above ran on a new game and not on the damaged
    // save.
    EXPECT_FALSE(Files::Exists(DataFolder() / (std::string(kSave) + ".unreadable-1")));
}

// Range leaves out its end, so this gives 0 to 10, one for each entry of Damages. A further entry
// runs only once the end is raised.
INSTANTIATE_TEST_SUITE_P(Each, DamagedSaveTest, testing::Range(0, 11));

}  // namespace
}  // namespace wf
