/*
 * Plays through the messages app: when a sender writes, how answers and rewards make way for the
 * next message, and what the screen shows meanwhile. The message log in the game state is the
 * shared record. Tests append to it or edit its entries in place, ask for a refresh so that due
 * messages are written, and then check the log or the screen. An unanswered message or a reward
 * not yet taken holds its sender back, so CatchUp goes before Refresh wherever a further message
 * is expected.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/scene/scene_graph.h"
#include "engine/ui/text.h"
#include "gamedata/records/message_log.h"
#include "gamedata/records/reward_status.h"
#include "gamedata/save/game_state_model.h"
#include "social/messaging/messaging_context.h"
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

    // Asks for due messages at once. Whatever it adds arrives unanswered, so a test that wants
    // still more from the same sender has to catch up again first.
    static void Refresh() { Root().Resolve<RefreshMessagesEvent>()->Dispatch(); }

    // The player's answers are filed under the sender they went to, so they are counted too, in
    // the order of the log. One message, its answer and the next message make three keys.
    static std::vector<std::string> KeysOf(int sender) {
        std::vector<std::string> keys;
        for (const auto& log : GameState().MessageLogs)
            if (log->Sender == sender) keys.push_back(log->MessageKey);
        return keys;
    }

    /// Every message of the sender answered and its reward taken, as a player who has caught up leaves them.
    static void CatchUp(int sender) {
        // The player's own entries are passed over, as they have nothing to answer. Reply 0 picks
        // the first answer, where -1 stands for none yet.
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
    Play("tap \"That was me!\" \n wait 0.5");
    ASSERT_EQ(KeysOf(0).size(), 3u) << "the answer, and at once the next message, which asks for no delay";
    // The log now ends with the answer and then the next message, so the answer is second to last.
    // The new message is logged at once, while the screen still shows its sender typing.
    EXPECT_EQ(GameState().MessageLogs[GameState().MessageLogs.size() - 2]->LocalizedString, "That was me!");
    Play("expect text \"Tyler is writing\" \n wait 1.5 \n expect text \"Loose pages fly\"");

    // The one after that asks for a minute since the last answer.
    Play("tap \"Not yet. I'll look.\" \n wait 1");
    // The player's answer is still the last entry, which shows that the next message is being held
    // back.
    EXPECT_TRUE(GameState().MessageLogs.back()->FromPlayer);
    Play("expect text \"Tyler is away for now\"");
    // Moves the clock just past the minute that the third message asks for.
    Play("clock 61");
    Refresh();
    Play("wait 4 \n expect text \"You found a page!\" \n expect no-text \"away for now\"");
    EXPECT_EQ(KeysOf(0).back(), "writing-3");
}

TEST_F(MessagingTest, TheDailyMessageComesOncePerCalendarDayAndItsStreakBreaksOnASkippedDay) {
    // An answer to the third message and two collected journal pages make up the state from which
    // the refreshes below bring the daily message.
    auto gate = std::make_shared<MessageLog>();
    gate->MessageKey = "writing-3-reply";
    gate->FromPlayer = true;
    GameState().MessageLogs.push_back(gate);
    int collected = 0;
    // The comma joins both assignments under the one condition, so the count rises with each page
    // marked and stops at two. The assertion below fails if the journal has fewer pages.
    for (const auto& page : GameState().Journal.Pages)
        if (collected < 2) page->IsCollected = true, ++collected;
    ASSERT_EQ(collected, 2);

    const auto dailies = [] {
        std::vector<std::string> keys;
        for (const auto& log : GameState().MessageLogs)
            if (log->Type == MessageType::DAILY) keys.push_back(log->MessageKey);
        return keys;
    };

    // Two rounds, because the message brought by the first refresh has to be answered before the
    // second could bring another. One daily message is still all there is.
    CatchUp(0);
    Refresh();
    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies(), std::vector<std::string>{"daily1"});
    EXPECT_EQ(GameState().DaysStreak, 1);

    // Its five days, with today's tile the larger one while its reward waits.
    for (const auto& log : GameState().MessageLogs)
        if (log->Type == MessageType::DAILY) log->Reply = -1, log->CollectedReward = false;
    Play("tap MessagingWidgetUI/Button \n until state Messaging \n wait 0.5 \n tap Contact \n wait 1");
    std::vector<std::pair<std::string, float>> days;
    // The search covers the whole scene, so labels are picked by their object's name and empty
    // ones are dropped. The size is set on the tile around the label, hence the parent's scale:
    // 1.2 for today and 1 for the other four.
    for (Text* label : SceneGraph::Get().FindAll<Text>())
        if (label->Object().Name() == "Day" && !label->GetText().empty())
            days.emplace_back(label->GetText(), label->Object().Parent()->LocalScale().x);
    EXPECT_THAT(days, testing::ElementsAre(std::pair{"1", 1.2f}, std::pair{"2", 1.f}, std::pair{"3", 1.f},
                                           std::pair{"4", 1.f}, std::pair{"5", 1.f}));
    Play("key back \n until state Idle");

    // The reply was set back to -1 for the tiles, so it is given again here. Otherwise the open
    // message, and not the calendar, would be what holds the next one back.
    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies().size(), 1u) << "one a day, however often the city is refreshed";

    // The clock moves on from where it stands. One day later the streak goes on with its second
    // message.
    Play("clock 86400");
    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies().back(), "daily2");

    // Two days at once leave one day without a message, so the streak falls back to its first
    // message and to a count of 1.
    Play("clock 172800");
    CatchUp(0);
    Refresh();
    EXPECT_EQ(dailies().back(), "daily1") << "a day skipped starts the streak again";
    EXPECT_EQ(GameState().DaysStreak, 1);
}

TEST_F(MessagingTest, ARewardThatCannotBeFoundIsStillTakenSoItsSenderMayWriteAgain) {
    Play("tap MessagingWidgetUI/Button \n until state Messaging \n wait 0.5");
    // The two events below are resolved from the messaging state's context, so the app has to be
    // open.
    auto& state = static_cast<Context&>(*Root().State());
    struct Case {
        RewardType type;
        std::optional<std::string> reward;
    };
    // None of these rewards can be handed out; the colour, for one, is given as text that is not a
    // number.
    for (const Case& c : {Case{RewardType::STICKER, "NoSuchSticker"}, Case{RewardType::XP, ""},
                          Case{RewardType::COLOR, "not a number"}}) {
        auto log = std::make_shared<MessageLog>();
        log->MessageKey = "gift";
        log->Reply = 0;
        log->RewardType = c.type;
        log->Reward = c.reward;
        bool shown = false;
        Owner listening;
        // The listener writes to shown, so the owner it is registered under is declared after that
        // flag and destroyed before it in each round.
        state.Resolve<ShowMessageRewardEvent>()->AddListener(&listening, [&] { shown = true; });
        state.Resolve<CollectMessageRewardClickedEvent>()->Dispatch(log);
        EXPECT_TRUE(log->CollectedReward) << c.reward.value_or("");
        EXPECT_FALSE(log->HasReplyAction());
        EXPECT_FALSE(shown);
        // No reward may be left pending either, even though the message now counts as collected.
        EXPECT_EQ(Root().Resolve<RewardStatus>()->RewardType, RewardType::NONE);
    }
}

TEST_F(MessagingTest, ASendersWaitingMessageOpensWithItsAnswersHoweverMuchOthersWroteSince) {
    // A hundred and twenty answered messages of someone else push Tyler's first out of the recent past.
    for (int i = 0; i < 120; ++i) {
        auto log = std::make_shared<MessageLog>();
        log->MessageKey = "pigeon-1";
        log->Sender = 3;
        log->Reply = 0;
        log->IsSeen = true;
        log->IsNotified = true;
        log->LocalizedString = "Coo.";
        GameState().MessageLogs.push_back(std::move(log));
    }
    Play("tap MessagingWidgetUI/Button \n until state Messaging \n wait 0.5 \n tap Contact \n wait 1");
    Play("expect text \"Hey, it's Tyler.\" \n expect text \"That was me!\"");
    Play("tap \"That was me!\" \n wait 2 \n expect text \"Loose pages fly\"");
}

TEST_F(MessagingTest, LeavingAConversationWhileSomeoneTypesLosesNothing) {
    Play("tap MessagingWidgetUI/Button \n until state Messaging \n tap Contact \n wait 1");
    // Back to the contacts while the next message is still being typed: the typing ends without its bubble.
    Play("tap \"That was me!\" \n wait 0.3 \n expect text \"Tyler is writing\" \n tap Back \n wait 2");
    Play("expect no-text \"Tyler is writing\" \n expect text \"Someone wrote to you\"");
    // The message was in the log before its typing ended, so opening the conversation again shows
    // it together with its answers.
    Play("tap Contact \n wait 1 \n expect text \"Loose pages fly\" \n expect text \"I think I saw one!\"");
}

TEST_F(MessagingTest, TheWidgetAnswersATapOnlyWhileItShows) {
    // Taps the place on the screen and not the widget by name, so that the tap can also be tried
    // when nothing shows there. If the app opened it is closed again, which lets every call end in
    // the street.
    const auto tappedWidget = [this] {
        Play("wait 3 \n tap 0.1 0.625 \n wait 0.5");
        const bool opened = Root().State() && dynamic_cast<MessagingContext*>(&*Root().State());
        if (opened) Play("key back \n until state Idle");
        return opened;
    };
    EXPECT_TRUE(tappedWidget()) << "Tyler's first message shows";

    // Once it is read the widget is gone, and closing the backpack with a tap on the street, which switches the HUD's
    // buttons on, does not make its empty place tappable.
    Play(
        "tap MessagingWidgetUI/Button \n until state Messaging \n tap Contact \n wait 1 \n key back \n until state "
        "Idle");
    Play("tap Backpack \n until state Inventory \n wait 1 \n tap 0.6 0.3 \n until state Idle");
    EXPECT_FALSE(tappedWidget());
}

TEST_F(MessagingTest, MaizeWritesAsAStrangerBeforeTheFogAndTylersLinkOpensItsPage) {
    // Late in the storm, with the market seen, someone not yet met writes; her name and face wait for the fog.
    GameState().CurrentPhase = "Disruption";
    GameState().VisitedBlocks = {"commercial", "downtown"};
    GameState().NewPlayerTitles.clear();  // Downtown would announce them.
    Refresh();
    ASSERT_EQ(KeysOf(1), std::vector<std::string>{"maize-0"});
    Play("tap MessagingWidgetUI/Button \n until state Messaging \n wait 1");
    Play("expect text \"Someone you haven't met\" \n expect no-text \"Maize\"");
    Play("tap \"Someone you haven't met\" \n wait 1 \n expect text \"You don't know me yet.\"");
    Play("expect text \"Who is this?\" \n key back \n until state Idle");

    // Tyler's message with a link, once his first three are dealt with: a tap on it opens the page.
    auto third = std::make_shared<MessageLog>();
    third->MessageKey = "writing-3";
    third->Type = MessageType::NORMAL;
    third->ReplyType = Reply::NORMAL;
    third->IsSeen = true;
    third->Date = GameState().MessageLogs.front()->Date;
    third->LocalizedString = "You found a page!";
    GameState().MessageLogs.push_back(third);
    CatchUp(0);
    Refresh();
    ASSERT_EQ(KeysOf(0).back(), "writing-4");
    Play("tap MessagingWidgetUI/Button \n until state Messaging \n wait 0.5 \n tap Contact \n wait 1");
    std::vector<std::string> lines;
    Log::Sink previous;
    // The sink keeps each line and hands it on to the one before, if there was one. It reads that
    // variable by reference, because its value is known only when SetSink returns.
    previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (previous) previous(level, line);
    });
    Play("tap \"Other people walk this city too.\" \n wait 1");
    // The sink refers to locals of this test, so the former one has to be back before they go out
    // of scope.
    Log::SetSink(previous);
    EXPECT_THAT(lines, testing::Contains("Opening http://wallflower.example/community"));
    Play("expect text \"I'll have a look.\"");
}

TEST_F(MessagingTest, AWrittenAnswerGoesOutAsTyped) {
    // Tyler's question after the storm's first day, once his earlier messages are dealt with.
    auto fourth = std::make_shared<MessageLog>();
    fourth->MessageKey = "writing-4";
    fourth->Type = MessageType::OPTIONAL;
    fourth->ReplyType = Reply::NORMAL;
    fourth->IsSeen = true;
    fourth->Date = GameState().MessageLogs.front()->Date;
    fourth->LocalizedString = "Other people walk this city too.";
    GameState().MessageLogs.push_back(fourth);
    // With the fourth message dealt with and this phase visited, the refresh brings the fifth,
    // whose answer can be typed.
    GameState().VisitedPhases = {"disruption"};
    CatchUp(0);
    Refresh();
    ASSERT_EQ(KeysOf(0).back(), "writing-5");

    Play("tap MessagingWidgetUI/Button \n until state Messaging \n wait 0.5 \n tap Contact \n wait 1");
    Play("tap \"Write your answer\" \n wait 0.5 \n type \"Tired, but I'm here.\" \n tap Send \n wait 1");
    // The answer is the last entry, as no further message follows at once. Its key is that of the
    // question with "-custom-reply" added, and the typed words are kept as its text, with comma
    // and apostrophe intact.
    const MessageLog& answer = *GameState().MessageLogs.back();
    EXPECT_TRUE(answer.FromPlayer);
    EXPECT_EQ(answer.MessageKey, "writing-5-custom-reply");
    EXPECT_EQ(answer.LocalizedString, "Tired, but I'm here.");
    Play("expect text \"Tired, but I'm here.\" \n expect text \"Tyler is away for now\"");
}

}  // namespace
}  // namespace wf
