/*
 * Sends real requests to a TestPortal run by the fixture and checks replies, errors, refusals and
 * lifetimes. Http::Send returns a call at once, and Settle then alternates frames and short sleeps
 * until nothing is in flight. Tests read the response from the call and what arrived from backend,
 * whose replies can be replaced, delayed or cut off. The last test watches Reachability probing
 * the same portal.
 */
#include "engine/net/http.h"

#include <thread>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/net/reachability.h"
#include "support/engine_test.h"
#include "support/portal/test_portal.h"

namespace wf {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public EngineTest {
protected:
    // The network runs in real time, not in stepped frames, so each round sleeps a millisecond. At
    // least one frame runs even when nothing is busy.
    void Settle() {
        for (Step(); Http::Busy(); Step()) std::this_thread::sleep_for(1ms);
    }

    HttpResponse Fetch(HttpRequest request) {
        const HttpCall call = Http::Send(*this, std::move(request));
        // This holds for refused addresses as well: a failure is not reported before Send returns.
        EXPECT_FALSE(call.IsDone());
        Settle();
        return call.Response();
    }

    // The call is a local of the coroutine, so stopping the routine destroys it along with the
    // frame, and awaited then stays empty.
    Routine AwaitProbe() {
        const HttpCall call = Http::Send(*this, {.Url = probeUrl});
        co_await call;
        awaited = call.Response().Body;
    }

    TestPortal backend{Files::DataFolder()};
    // The initialiser uses backend, which therefore has to be declared first.
    const std::string probeUrl = backend.Url() + "/reachability";
    std::string awaited;
};

TEST_F(HttpTest, CarriesMethodsHeadersAndBodies) {
    // Two mebibytes of zero bytes with a tail show that bodies are carried by length and not ended
    // at the first zero.
    const std::string bytes = std::string(2 << 20, '\0') + "end";
    backend.Inject({.Matching = "/echo", .Reply = portal::Reply{201, bytes}});
    const std::string url = backend.Url() + "/echo";

    const HttpResponse response = Fetch({HttpMethod::Put, url, {{"Authorization", "Bearer x"}}, bytes});
    EXPECT_EQ(response.Status, 201);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both bodies.
    EXPECT_TRUE(response.Body == bytes);
    EXPECT_TRUE(backend.Requests("PUT").at(0).Body == bytes);
    EXPECT_EQ(backend.Requests("PUT").at(0).Authorization, "Bearer x");

    Fetch(HttpRequest::PostForm(url, {{"a b", "é&=+"}, {"empty", ""}}));
    // A space becomes %20 rather than a plus sign, é becomes its two UTF-8 bytes, and an empty
    // value keeps its equals sign.
    EXPECT_EQ(backend.Requests("POST").at(0).Body, "a%20b=%C3%A9%26%3D%2B&empty=");
    EXPECT_EQ(Fetch({HttpMethod::Post, url}).Status, 201);
    EXPECT_EQ(Fetch({HttpMethod::Delete, url}).Status, 201);
    EXPECT_EQ(backend.Requests("DELETE").size(), 1u);
}

TEST_F(HttpTest, TellsAnswersFromNetworkErrors) {
    const HttpResponse missing = Fetch({.Url = backend.Url() + "/nowhere"});
    EXPECT_TRUE(missing.IsHttpError());
    EXPECT_FALSE(missing.IsNetworkError());

    // The reply is held back for 60 seconds against a limit of one, so the timeout comes first.
    backend.Inject({.Matching = "GET", .Delay = 60s});
    const HttpResponse late = Fetch({.Url = probeUrl, .TimeoutSeconds = 1});
    EXPECT_TRUE(late.IsNetworkError());
    EXPECT_THAT(late.Error, HasSubstr("timeout"));

    backend.Stop();
    const HttpResponse refused = Fetch({.Url = probeUrl});
    EXPECT_TRUE(refused.IsNetworkError());
    EXPECT_THAT(refused.Error, testing::Not(HasSubstr("timeout")));
}

TEST_F(HttpTest, SpeaksPlainHttpToLoopbackOnly) {
    for (const char* url : {"https://example.org/a", "http://localhost:1/", "http://127.0.0.2/", "http://[::1]/"}) {
        EXPECT_TRUE(Http::IsAllowedUrl(url)) << url;
    }
    // The last two only begin like a loopback address. In one it is part of a longer host name, in
    // the other it is user information before the @, and the host is example.org.
    for (const char* url : {"", "localhost", "file:///etc/passwd", "ftp://127.0.0.1/", "http://example.org/",
                            "http://127.0.0.1.example.org/", "http://127.0.0.1@example.org/"}) {
        EXPECT_THAT(Fetch({.Url = url}).Error, HasSubstr("not allowed")) << url;
    }
    // The line break in the value would start a second header, so the request has to fail before
    // it is sent.
    EXPECT_TRUE(Fetch({.Url = probeUrl, .Headers = {{"Authorization", "x\r\nHost: y"}}}).IsNetworkError());
    EXPECT_THAT(backend.Requests(), testing::IsEmpty());
}

TEST_F(HttpTest, ARequestEndsWithItsOwnerOrItsRoutine) {
    auto owner = std::make_unique<Owner>();
    const HttpCall orphan = Http::Send(*owner, {.Url = probeUrl});
    // No frame has run since the request was made, so it ends before reaching the portal. The
    // handle outlives the owner and reports that it is done.
    owner.reset();
    Routines::Start(*this, AwaitProbe()).Stop();
    Step();
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_FALSE(Http::Busy());
    EXPECT_THAT(backend.Requests(), testing::IsEmpty());

    Routines::Start(*this, AwaitProbe());
    Settle();
    EXPECT_EQ(awaited, "wallflower");
}

TEST_F(HttpTest, DrainingLetsALastRequestLeave) {
    const HttpCall call = Http::Send(*this, {.Url = probeUrl});
    // Finishes the request without a Step, as is needed when no further frame will run.
    Http::Drain();
    EXPECT_EQ(call.Response().Status, 200);
}

TEST_F(HttpTest, ReachabilityFollowsThePortalAndReportsOnlyChanges) {
    using enum ReachabilityStatus;
    Reachability& reachability = Global<Reachability>();
    std::vector<ReachabilityStatus> changes;
    reachability.StatusChanged.AddListener(this, [&](ReachabilityStatus status) { changes.push_back(status); });
    const auto checkAgain = [&] {
        // Moves the clock on far enough for the next check to fall due, without really waiting.
        Time::Skip(60);
        Settle();
    };

    reachability.ForceReverification();
    // With no portal set there is nothing to verify, so the status stays Offline and no change is
    // recorded.
    EXPECT_EQ(reachability.Status(), Offline);
    reachability.SetPortal(backend.Url() + "/");
    Settle();
    // The portal still answers as before, so this check adds nothing to changes.
    checkAgain();
    // A status of 200 is not enough: the body is not the portal's own, as with a network that
    // shows a sign-in page.
    backend.Inject({.Matching = "GET", .Reply = portal::Reply{200, "<!DOCTYPE html>Sign in to this network"}});
    checkAgain();
    backend.Stop();
    checkAgain();
    backend.Start();
    checkAgain();
    EXPECT_THAT(changes, testing::ElementsAre(PendingVerification, Verified, Mismatch, Error, Verified));
}

}  // namespace
}  // namespace wf
