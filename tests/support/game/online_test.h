#pragma once

#include <optional>
#include <tuple>

#include "online/user/online_user_service.h"
#include "play/temporary_folder.h"
#include "support/engine_test.h"
#include "support/portal/test_portal.h"

namespace wf {

/// The engine, without the game, in front of the real portal.
class OnlineTest : public EngineTest {
public:
    static constexpr const char* kPassword = "petals & 100%";

    OnlineTest();

    /// Hands `start` a callback, steps frames until that is called, and gives what it was called with.
    template <class... Results, class Start>
    std::tuple<Results...> Await(Start start) {
        std::optional<std::tuple<Results...>> results;
        start(Callback<Results...>(this, [&](Results... values) { results.emplace(values...); }));
        EXPECT_FALSE(results) << "called back inside the call";
        StepUntil([&] { return results.has_value(); });
        return results.value();
    }
    /// Throws when that takes too long.
    void StepUntil(const std::function<bool()>& holds);

    LoginModel Register(const std::string& username = "Rosa");
    LoginModel Login(const std::string& username = "rosa", const std::string& password = kPassword);
    /// From now on only this fault.
    void Answer(const std::string& matching, int status, const std::string& body);

    TemporaryFolder portalFolder;
    TestPortal backend{portalFolder.Path()};
    OnlineUserService users;
};

}  // namespace wf
