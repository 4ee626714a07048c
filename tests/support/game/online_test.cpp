/*
 * Points the engine at a portal run by the test and turns callbacks into return values. Register
 * and Login go through Await, which has StepUntil step frames until the callback has come.
 */
#include "support/game/online_test.h"

#include <thread>

#include "engine/core/global.h"
#include "engine/net/reachability.h"

namespace wf {

using namespace std::chrono_literals;

OnlineTest::OnlineTest() {
    Global<Reachability>().SetPortal(backend.Url());
}

void OnlineTest::StepUntil(const std::function<bool()>& holds) {
    // Real time, since the engine's own clock is stepped by this very loop.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("waited in vain");
        std::this_thread::sleep_for(2ms);
        Step();
    }
}

LoginModel OnlineTest::Register(const std::string& username) {
    return std::get<0>(Await<LoginModel>(
        [&](auto done) { users.Register("rosa@example.org", username, kPassword, "Pet?", "Biscuit", done); }));
}

LoginModel OnlineTest::Login(const std::string& username, const std::string& password) {
    return std::get<0>(Await<LoginModel>([&](auto done) { users.Login(username, password, done); }));
}

void OnlineTest::Answer(const std::string& matching, int status, const std::string& body) {
    // Older faults go first, as the portal applies the earliest one that matches.
    backend.ClearFaults();
    backend.Inject({.Matching = matching, .Reply = portal::Reply{status, body}});
}

}  // namespace wf
