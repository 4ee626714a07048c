#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/records/message_log.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "social/messaging/messaging_signals.h"
#include "support/game/street_test.h"

namespace wf {
namespace {

/// The street with the messages app in the backpack, and nobody having written yet.
class MessagingTest : public StreetTest {
public:
    void SetUp() override {
        StartFrom("messages");
        Play("until state Idle \n wait 1");
    }

    static void Refresh() { Root().Resolve<RefreshMessagesEvent>()->Dispatch(); }

    static std::vector<std::string> KeysOf(int sender) {
        std::vector<std::string> keys;
        for (const auto& log : GameState().MessageLogs)
            if (log->Sender == sender) keys.push_back(log->MessageKey);
        return keys;
    }

    /// Every message of the sender answered and its reward taken, as a player who has caught up leaves them.
    static void CatchUp(int sender) {
        for (const auto& log : GameState().MessageLogs) {
            if (log->Sender != sender || log->FromPlayer) continue;
            log->Reply = 0;
            log->CollectedReward = true;
        }
    }
};

TEST_F(MessagingTest, ASenderWritesOnceAndWaitsForTheAnswerThenForTheNextMessagesDelay) {
    ASSERT_EQ(KeysOf(0), std::vector<std::string>{"writing-1"});
    Refresh();
    EXPECT_EQ(KeysOf(0), std::vector<std::string>{"writing-1"}) << "nothing more while the first waits";

    Play("tap MessagingWidgetUI/Button \n until state Messaging \n tap Contact \n wait 1.5");
    Play("tap \"That was me!\" \n wait 1");
    const std::vector<std::string> answered = KeysOf(0);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_TRUE(GameState().MessageLogs.back()->FromPlayer);
    EXPECT_EQ(GameState().MessageLogs.back()->LocalizedString, "That was me!");
    Play("expect text \"Tyler is away for now\"");

    // The next message asks for half a minute since the answer.
    Play("clock 31");
    Refresh();
    Play("wait 4 \n expect text \"There are loose pages\" \n expect no-text \"away for now\"");
    EXPECT_EQ(KeysOf(0).back(), "writing-2");
}

TEST_F(MessagingTest, TheDailyMessageComesOncePerCalendarDayAndItsStreakBreaksOnASkippedDay) {
    auto gate = std::make_shared<MessageLog>();
    gate->MessageKey = "writing-3-reply";
    gate->FromPlayer = true;
    GameState().MessageLogs.push_back(gate);
    int collected = 0;
    for (const auto& page : GameState().Journal.Pages)
        if (collected < 2) page->IsCollected = true, ++collected;
    ASSERT_EQ(collected, 2);

    const auto dailies = [] {
        std::vector<std::string> keys;
        for (const auto& log : GameState().MessageLogs)
            if (log->Type == MessageType::DAILY) keys.push_back(log->MessageKey);
        return keys;
    };

    CatchUp(0);
    Refresh();
    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies(), std::vector<std::string>{"daily1"});
    EXPECT_EQ(GameState().DaysStreak, 1);

    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies().size(), 1u) << "one a day, however often the city is refreshed";

    Play("clock 86400");
    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies().back(), "daily2");

    Play("clock 172800");
    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies().back(), "daily1") << "a day skipped starts the streak again";
    EXPECT_EQ(GameState().DaysStreak, 1);
}

TEST_F(MessagingTest, ARewardThatCannotBeFoundIsStillTakenSoItsSenderMayWriteAgain) {
    Play("tap MessagingWidgetUI/Button \n until state Messaging \n wait 0.5");
    auto& state = static_cast<Context&>(*Root().State());
    struct Case {
        RewardType type;
        std::optional<std::string> reward;
    };
    for (const Case& c : {Case{RewardType::STICKER, "NoSuchSticker"}, Case{RewardType::XP, ""},
                          Case{RewardType::COLOR, "not a number"}}) {
        auto log = std::make_shared<MessageLog>();
        log->MessageKey = "gift";
        log->Reply = 0;
        log->RewardType = c.type;
        log->Reward = c.reward;
        bool shown = false;
        Owner listening;
        state.Resolve<ShowMessageRewardEvent>()->AddListener(&listening, [&] { shown = true; });
        state.Resolve<CollectMessageRewardClickedEvent>()->Dispatch(log);
        EXPECT_TRUE(log->CollectedReward) << c.reward.value_or("");
        EXPECT_FALSE(log->HasReplyAction());
        EXPECT_FALSE(shown);
        EXPECT_EQ(Root().Resolve<RewardStatus>()->RewardType, RewardType::NONE);
    }
}

}  // namespace
}  // namespace wf
