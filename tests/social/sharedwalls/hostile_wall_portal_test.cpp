#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "framework/core/context.h"
#include "gamedata/save/game_state_model.h"
#include "play/playthrough.h"
#include "play/temporary_folder.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;

constexpr const char* kWall = "44fdae01-0595-df1c-b7a7-3fd1bb653641";

/// What a portal that answers badly may send in place of a wall's answer.
std::vector<std::pair<const char*, portal::Reply>> BadAnswers() {
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    return {
        {"garbage", {200, "}{ not at all what was asked for \xff\xfe"}},
        {"a sign-in page", {200, "<!DOCTYPE html><html><body>Please sign in</body></html>"}},
        {"an error page", {503, "<!DOCTYPE html><title>Unavailable</title>"}},
        {"a huge body", {200, "{" + std::string(48 << 20, ' ')}},
        {"deep nesting", {200, deep}},
        {"deep nesting in a field",
         {200, R"({"id":"ABCD","result":true,"lock":true,"lockTimestamp":"","lockUserId":)" + deep +
                   R"(,"userCount":1,"texture":)" + deep + "}"}},
        {"wrong types",
         {200, R"({"id":7,"result":"maybe","lock":[],"lockUserId":{},"userCount":"many","texture":12})"}},
        {"numbers too large", {200, R"({"id":"ABCD","result":true,"userCount":1e300,"lockTimestamp":1e300})"}},
        {"a picture that is none", {200, R"({"id":"ABCD","texture":"bm90IGEgcGljdHVyZQ=="})"}},
        {"an empty body", {200, ""}},
    };
}

Context& Root() {
    return *Context::Roots().at(0);
}

GameStateModel& GameState() {
    return *Root().Resolve<Ref<GameStateModel>>()->Get();
}

/// One request of a shared wall to the portal: how the player asks it, and what ends in the street again.
struct Door {
    const char* Name;
    /// Of the requests, "METHOD /path".
    const char* Matching;
    const char* Ask;
    /// The answers that read as a good one, and so open the painting or close it as a good answer would.
    std::vector<std::string> Good;
    /// The request asks on the side, and its failure is not worth a word.
    bool Quiet = false;
};

constexpr const char* kToThePrompt = "tap GalleryWall1/Surface \n wait 3";
constexpr const char* kToPaint =
    "tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1 \n tap \"Paint here\" \n wait 3";
constexpr const char* kPaintAndClose =
    "tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1 \n tap \"Paint here\" \n until state Graffiti \n"
    "wait 3 \n drag 0.3 0.5 0.7 0.5 1 \n wait 1 \n key back \n until state Idle \n wait 3";

const std::vector<Door> kDoors = {
    {"the count of painters", "GET /api/wallsession/usercount", kToThePrompt, {}, true},
    {"the lock",
     "POST /api/wallsession/lock",
     kToPaint,
     {"deep nesting in a field", "numbers too large", "a picture that is none"}},
    {"the picture", "GET /api/wallsession/texture", kToPaint},
    {"the store", "POST /api/wallsession/texture", kPaintAndClose},
    {"the unlock", "POST /api/wallsession/unlock", kPaintAndClose, {"deep nesting in a field"}},
};

/// A registered player in the hall, whose first wall is shared under a code that the portal knows.
class HostileWallPortalTest : public testing::TestWithParam<Door> {
protected:
    HostileWallPortalTest() {
        game.StartFrom("in-the-hall");
        game.Play(R"(until state Idle
            wait 2
            include steps/become-ada.steps
            wait 2
            include steps/make-a-hall-wall-code.steps
            wait 3
            key back
            until state Idle
            wait 2)");
    }

    void TearDown() override { game.Player().Quit(); }

    /// Back in the street, with nothing over it.
    void BackToTheStreet() {
        for (int i = 0; i < 6; ++i) {
            if (Holds("expect object SharedWallErrorUIView")) {
                game.Play("tap SharedWallErrorUIView/Ok \n wait 1");
            } else if (Holds("expect state Idle")) {
                return;
            } else {
                game.Play("key back \n wait 1.5");
            }
        }
    }
    bool Holds(const std::string& check) {
        try {
            game.Play(check);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path()};
    Playthrough game{{.PortalUrl = backend.Url()}};
};

TEST_P(HostileWallPortalTest, EveryBadAnswerLeavesTheWallAndTheStreetAsTheyWere) {
    const Door& door = GetParam();
    const std::string code = GameState().SharedWallModel.GetSessionId(kWall);
    ASSERT_EQ(code.size(), 4u);
    for (const auto& [name, reply] : BadAnswers()) {
        backend.ClearFaults();
        backend.Inject({.Matching = door.Matching, .Reply = reply});
        const size_t asked = backend.Requests(door.Matching).size();
        try {
            game.Play(door.Ask);
            EXPECT_GT(backend.Requests(door.Matching).size(), asked) << door.Name << ", " << name;
            const bool good = std::ranges::find(door.Good, name) != door.Good.end();
            EXPECT_EQ(Holds("expect text \"didn't answer just now\""), !good && !door.Quiet)
                << door.Name << ", " << name;
            BackToTheStreet();
            game.Play("expect state Idle \n expect no-object SharedWallErrorUIView");
        } catch (const std::exception& error) {
            FAIL() << door.Name << ", answered with " << name << ": " << error.what();
        }
        EXPECT_EQ(GameState().SharedWallModel.GetSessionId(kWall), code) << door.Name << ", " << name;
    }
    backend.ClearFaults();
    game.Play(kPaintAndClose);
    BackToTheStreet();
    game.Play("expect state Idle");
}

// A lock that the portal holds back is given up on after the request's time, with the word, and the wall paints later.
TEST_F(HostileWallPortalTest, ASlowLockEndsInTheWordAfterItsTime) {
    backend.Inject({.Matching = "POST /api/wallsession/lock", .Delay = 45s});
    game.Play(kToPaint);
    game.Play("until text \"didn't answer just now\"");
    BackToTheStreet();
    backend.ClearFaults();
    game.Play(kPaintAndClose);
    game.Play("expect state Idle \n expect no-object SharedWallErrorUIView");
}

/// A registered player at the hall's first wall, which is not shared yet.
class HostileWallStartTest : public testing::Test {
protected:
    HostileWallStartTest() {
        game.StartFrom("in-the-hall");
        game.Play(
            "until state Idle \n wait 2 \n include steps/become-ada.steps \n wait 2 \n drag 0.9 0.6 0.5 0.6 1 \n wait "
            "2");
    }
    void TearDown() override { game.Player().Quit(); }

    bool Holds(const std::string& check) {
        try {
            game.Play(check);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    /// Back in the street, with nothing over it.
    void BackToTheStreet() {
        for (int i = 0; i < 6; ++i) {
            if (Holds("expect object SharedWallErrorUIView")) {
                game.Play("tap SharedWallErrorUIView/Ok \n wait 1");
            } else if (Holds("expect state Idle")) {
                return;
            } else {
                game.Play("key back \n wait 1.5");
            }
        }
    }

    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path()};
    Playthrough game{{.PortalUrl = backend.Url()}};
};

// Making a code and joining with one, answered badly, tell the player so and share nothing; a good answer then does.
TEST_F(HostileWallStartTest, ABadAnswerToMakingOrJoiningAWallSharesNothing) {
    constexpr const char* kToOptions =
        "tap GalleryWall1/Surface \n until state GraffitiPrompt \n wait 1 \n"
        "tap \"Paint together\" \n wait 1";
    const std::pair<const char*, const char*> doors[] = {
        {"POST /api/wallsession",
         "tap \"New wall code\" \n until text \"Make a code\" \n tap \"Make a code\" \n wait 3"},
        {"POST /api/wallsession/connect",
         "tap \"Join with a code\" \n until text \"Join a wall\" \n tap CodeField \n type \"ABCD\" \n wait 1 \n"
         "tap JoinCode \n wait 3"},
    };
    for (const auto& [matching, ask] : doors) {
        for (const auto& [name, reply] : BadAnswers()) {
            // An answer that names a wall is a wall made or joined, whatever else it holds.
            if (reply.Body.find(R"("id":"ABCD")") != std::string::npos) continue;
            backend.ClearFaults();
            backend.Inject({.Matching = matching, .Reply = reply});
            // Joining asks for the wall's lock first, which names a wall that is there.
            backend.Inject({.Matching = "GET /api/wallsession/lock",
                            .Reply = portal::Reply{200, R"({"id":"ABCD","lock":false,"lockUserId":"",)"
                                                        R"("lockTimestamp":"1970-01-01T00:00:00"})"}});
            try {
                game.Play(kToOptions);
                game.Play(ask);
                EXPECT_TRUE(Holds("expect text \"didn't answer just now\"")) << matching << ", " << name;
                BackToTheStreet();
                game.Play("expect state Idle \n expect no-object SharedWallErrorUIView");
            } catch (const std::exception& error) {
                ADD_FAILURE() << matching << ", answered with " << name << ": " << error.what();
                BackToTheStreet();
            }
            EXPECT_EQ(GameState().SharedWallModel.GetSessionId(kWall), "") << matching << ", " << name;
        }
    }
    backend.ClearFaults();
    game.Play(kToOptions);
    game.Play(
        "tap \"New wall code\" \n until text \"Make a code\" \n tap \"Make a code\" \n until text \"Your wall code\"");
    EXPECT_EQ(GameState().SharedWallModel.GetSessionId(kWall).size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(EachDoor, HostileWallPortalTest, testing::ValuesIn(kDoors),
                         [](const testing::TestParamInfo<Door>& door) { return std::to_string(door.index); });

}  // namespace
}  // namespace wf
