/*
 * Checks the message library from its download to the choice of the next message. The download
 * tests start a local HTTP server, run the command against it and step the engine until its chain
 * goes on, after which the load command shows whether the downloaded or the built-in library is
 * used. The remaining tests import small tables directly and check rule parsing, the order of a
 * script, replies and daily texts. Much of the state lies in files and session flags, so the order
 * of the calls within a test matters.
 */
#include <httplib.h>

#include <future>
#include <thread>

#include "gamedata/build/builder_configurations.h"
#include "gamedata/game_data_test.h"
#include "gamedata/libraries/dictionary_helper.h"
#include "gamedata/libraries/library_commands.h"
#include "gamedata/libraries/message_library.h"
#include "gamedata/libraries/messaging_status.h"
#include "gamedata/libraries/sheet_import.h"
#include "gamedata/save/dictionary_files.h"
#include "gamedata/save/game_state_model.h"
#include "gamedata/save/user_files.h"
#include "gamedata/session/session_info.h"

namespace wf {
namespace {

using testing::ElementsAre;

// The name starts with the guest's user name that GameDataTest logs in, followed by an underscore.
const Path kGuestDictionary = "GameSaves/_guest__messaging-dictionary.xml";

/// A spreadsheet on loopback that gives one answer, or with none stays silent until the test ends.
class FakeSpreadsheet {
public:
    explicit FakeSpreadsheet(std::optional<std::string> answer) {
        // The handler must be copyable and may run more than once, so it holds a shared future
        // instead of a plain one.
        server.Post("/", [answer, ended = end.get_future().share()](const auto& request, auto& response) {
            if (!answer) return ended.wait();
            // A request for another table gets a response without content.
            if (request.get_param_value("table") == "Messaging") response.set_content(*answer, "application/json");
        });
        // Ends each connection after one request, so that no idle connection holds up the
        // shutdown.
        server.set_keep_alive_max_count(1);
        // The system picks a free port. Binding before the thread starts makes the number known in
        // time for the address below.
        const int port = server.bind_to_any_port("127.0.0.1");
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        PemberBuilderConfigurations::SetTemporaryParameter("spreadsheetUrl", fmt::format("http://127.0.0.1:{}/", port));
        // A silent server is meant to run into the timeout, so that one is short. The long one
        // leaves room for a slow machine.
        PemberBuilderConfigurations::SetTemporaryParameter("spreadsheetTimeoutSeconds", answer ? "30" : "1");
    }
    ~FakeSpreadsheet() {
        // Must come before the stop: a handler still waiting for this would keep the server's
        // thread busy, and joining it would never end.
        end.set_value();
        server.stop();
    }

private:
    std::promise<void> end;
    httplib::Server server;
    // Declared last, so it is destroyed and joined first, while the server it runs still exists.
    std::jthread thread;
};

class MessagingTest : public GameDataTest {
public:
    static MessageMetaLibraryModel Import(std::string_view table) {
        const std::string xml = SheetImport::Convert(DictionaryType::Messaging, table).value();
        return *SerializeHelper::DeserializeString<MessageMetaLibraryModel>(xml);
    }

    // Runs the download against a server that lives only for this call. The flag is set each time
    // because the command tries only once. The chain must not go on within the dispatch, as the
    // answer arrives later, but it has to go on in the end whatever the answer was.
    void Download(std::optional<std::string> answer) {
        const FakeSpreadsheet sheet(std::move(answer));
        SessionInfo::SetTryLoadingDynamicDictionariesOnce(true);
        EXPECT_FALSE(Run<DownloadMessageMetaLibraryIfFirstSessionCommand>());
        // Longer than the 30 seconds of the request, so a request that times out can still let the
        // chain go on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!ChainWentOn() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        EXPECT_TRUE(ChainWentOn());
    }

    // Loads the library anew at each call, so it tells which source wins at that moment.
    int LoadedVersion() {
        EXPECT_TRUE(Run<LoadMessageMetaLibraryCommand>());
        return Holder<MessageMetaLibraryModel>().Get()->Version;
    }
};

TEST_F(MessagingTest, TheSheetIsDownloadedOnceAndPreferred) {
    // The VERSION row carries the version in its Sender column. Neither it nor the rows from "//
    // EXAMPLES" on become messages.
    Download(R"([{"MessageKey": "VERSION", "Sender": 77}, {"MessageKey": "// EXAMPLES"}, {"MessageKey": "example"}])");
    EXPECT_EQ(LoadedVersion(), 77);
    EXPECT_TRUE(Holder<MessageMetaLibraryModel>().Get()->Messages.empty());
    // The server is gone by now, and the chain goes on at once because the one try has been used
    // up.
    EXPECT_TRUE(Run<DownloadMessageMetaLibraryIfFirstSessionCommand>());
}

TEST_F(MessagingTest, NoAnswerOfTheSheetHoldsTheChain) {
    SessionInfo::SetTryLoadingDynamicDictionariesOnce(true);
    // No spreadsheet address has been set in this test yet, so there is nothing to wait for.
    EXPECT_TRUE(Run<DownloadMessageMetaLibraryIfFirstSessionCommand>());

    // In turn: no JSON, an object in place of a list, a row that is no object, and a version that
    // is no number.
    for (const char* answer : {"<html>", "{}", "[1]", R"([{"MessageKey": "VERSION", "Sender": "new"}])"})
        Download(answer);
    Download(std::nullopt);
    EXPECT_FALSE(UserFiles::Exists(kGuestDictionary));
}

TEST_F(MessagingTest, AnUnusableDownloadGivesWayToTheBuiltInLibrary) {
    const int builtIn = LoadedVersion();
    // The version is fine even as text, but "high" is no level. One rule that cannot be parsed
    // makes the whole sheet unusable, so 77 is not what gets loaded.
    Download(R"([{"MessageKey": "VERSION", "Sender": "77"}, {"MessageKey": "a", "Triggers": "Level:high"}])");
    EXPECT_EQ(LoadedVersion(), builtIn);

    // A stored dictionary that was cut off is passed over in the same way.
    UserFiles::Write(kGuestDictionary, "<Message");
    EXPECT_EQ(LoadedVersion(), builtIn);
    EXPECT_THAT(TakeErrors(), ElementsAre("On Failed Loading External Library, loading internal."));
}

TEST_F(MessagingTest, DictionariesFollowTheirSave) {
    const Path userFile = DictionaryHelper::GetRuntimeAbsolutePath(DictionaryType::Messaging, "robin", false);
    for (const char* text : {"first", "second"}) {
        UserFiles::Write(kGuestDictionary, text);
        DictionaryHelper::BindGuestDictionariesToUser("robin");
        // The second round changes the guest's file only: a user who already has a dictionary
        // keeps it.
        EXPECT_EQ(Files::Read(userFile), "first");
    }
    UserFiles::Write("Temp/GameSaves/robin_messaging-dictionary.xml", "cloud");
    DictionaryHelper::MakeTempDictionariesLocal("robin");
    EXPECT_EQ(Files::Read(userFile), "cloud");
    // The first call used up the temporary file. With none there, the user's local dictionary is
    // removed, so that it matches a save that came without one.
    DictionaryHelper::MakeTempDictionariesLocal("robin");
    EXPECT_FALSE(Files::Exists(userFile));
}

TEST_F(MessagingTest, RulesParseOnlyWithTheirKindOfValue) {
    // A kind may be written in any case or as a number, and dates are month/day/year, so
    // 31/12/2021 fails. A missing value, a value of the wrong sort or the same kind twice fails
    // too. Triggers accept "NONE:", while conditions refuse it.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"level:2,BLOCK:Park,4:12/31/2021", "MinDate:02/29/2024", true},
        {"NONE:,9:x", "", true},
        {"Level:1,Level:2", "", false},
        {"Level", "", false},
        {"Mood:1", "", false},
        {"Block:", "", false},
        {"Date:31/12/2021", "", false},
        {"", "NONE:", false},
        {"", "8:1", false}};
    for (const auto& [triggers, conditions, parses] : cases) {
        // Doubled braces come out of fmt::format as single ones, which leaves {} for the two rule
        // texts.
        auto library = Import(
            fmt::format(R"([{{"MessageKey": "a", "Triggers": "{}", "Conditions": "{}"}}])", triggers, conditions));
        EXPECT_EQ(library.ParseAllMessageTriggersAndConditions(), parses) << triggers << conditions;
    }
}

TEST_F(MessagingTest, AScriptPassesOverOptionalMessagesAndWaitsAtNormalOnes) {
    auto library = Import(R"([
        {"MessageKey": "skipped", "Sender": "pax", "MessageType": "optional", "Conditions": "MinLevel:3"},
        {"MessageKey": "first", "Sender": "pax", "MessageType": "normal", "Triggers": "Block:central"},
        {"MessageKey": "last", "Sender": "pax", "MessageType": "normal", "Triggers": "Drawing:0"}])");
    ASSERT_TRUE(library.ParseAllMessageTriggersAndConditions());
    MessagingStatus status;
    status.GameState = std::make_shared<GameStateModel>();
    // Logs what it receives, since the next choice depends on the messages logged so far. An
    // exclamation mark stands for the last message of the script.
    const auto receive = [&]() -> std::string {
        const auto [message, isLast] = library.GetNextMessageFromSender(status, 2);
        if (!message) return "nothing";
        status.GameState->MessageLogs.push_back(std::make_shared<MessageLog>(message->ToLog()));
        return message->MessageKey + (isLast ? "!" : "");
    };
    // The optional message is passed over because its MinLevel of 3 is not met. The third call
    // gives "last" although the test changed nothing after the second gave none, so repeated calls
    // are not interchangeable.
    for (const char* expected : {"first", "nothing", "last!", "nothing"}) EXPECT_EQ(receive(), expected);
}

TEST_F(MessagingTest, RepliesAndDailyTextsSurviveWhatAuthorsLeaveOut) {
    const auto library = Import(R"([
        {"MessageKey": "ask", "ReplyKeys": "yes"},
        {"MessageKey": "yes", "MessageType": "Reply"}, {"MessageKey": "reply-generic", "MessageType": "Reply"},
        {"MessageKey": "daily-streak", "English": "Day {0} {1} {"}, {"MessageKey": "daily-reward-xp", "English": "%s}"}])");
    const MessageLog log = library.Messages[0].ToLog();
    EXPECT_EQ(library.GetNormalMessageReplyModel(log, 0, 0)->MessageKey, "yes");
    // "ask" lists one reply, so index 1 lies past its list and falls back to the generic reply.
    EXPECT_EQ(library.GetNormalMessageReplyModel(log, 1, 0)->MessageKey, "reply-generic");
    EXPECT_FALSE(library.GetNormalMessageReplyModel(log, 0, 1));

    // Only {0} is filled in. The unknown {1}, the lone brace and "%s}" stay as written, and a
    // space joins the two texts.
    EXPECT_EQ(library.GetDialyMessage(false, 3, "XP"), "Day 3 {1} { %s}");
    EXPECT_FALSE(library.GetDialyMessage(true, 1, "XP"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't find GetModel with log 'daily-welcome'."));
}

}  // namespace
}  // namespace wf
