#pragma once

#include <httplib.h>

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "portal/secrets.h"
#include "support/engine_test.h"
#include "support/portal/test_portal.h"

namespace wf {

inline const std::string kProfile = "/api/user/userprofile";
inline const std::string kSave = "/api/gamesave/cloud/GameSaveSyncServicePackFile";
inline const std::string kSaveTime = "/api/gamesave/timestamp/GameSaveSyncServicePackFile";
inline const std::string kEvents = "/anayltics/publishers/game/messages";
inline const std::string kClient = "client_id=bcmobileuser&client_secret=" + portal::Settings().ClientSecret;

inline nlohmann::json Registration(const std::string& name) {
    return {{"userID", name},
            {"email", "someone@example.org"},
            {"password", "sun flower+1"},
            {"authorizationCode", portal::Settings().RegistrationCode},
            {"passwordRecoveryQuestion", "First pet?"},
            {"passwordRecoveryAnswer", "biscuit"},
            {"defaultFeed", "1"}};
}

inline std::string Bearer(const nlohmann::json& token) {
    return token.at("token_type").get<std::string>() + " " + token.at("access_token").get<std::string>();
}

/// Tokens that must open nothing, made from `own`, a whole token answer, to pass for `victim`'s access token: the own
/// refresh token, the victim's claims under the own signature, and the victim's claims unsigned.
inline std::vector<std::string> ForgedTokens(const nlohmann::json& own, const std::string& victim) {
    const auto parts = [](const std::string& token) {
        const std::size_t first = token.find('.'), last = token.rfind('.');
        return std::array{token.substr(0, first), token.substr(first + 1, last - first - 1), token.substr(last + 1)};
    };
    const auto mine = parts(own.at("access_token").get<std::string>());
    const auto theirs = parts(victim.substr(victim.find(' ') + 1));
    const std::string unsigned_ = portal::ToBase64Url(R"({"alg":"none","typ":"JWT"})");
    return {"Bearer " + own.at("refresh_token").get<std::string>(),
            "Bearer " + theirs[0] + "." + theirs[1] + "." + mine[2], "Bearer " + unsigned_ + "." + theirs[1] + ".",
            "Bearer " + theirs[0] + "." + theirs[1] + ".", "Bearer " + theirs[0] + "." + theirs[1]};
}

/// A real portal in the test's data folder, and a client that speaks to it as the game does.
class PortalTest : public EngineTest {
protected:
    explicit PortalTest(const Path& seed = {}) : backend(folder, seed) {}

    /// `target` is a path, or an address that the portal handed out.
    portal::Reply Send(const std::string& method, std::string target, const std::string& authorization = "",
                       const std::string& body = "", httplib::Headers headers = {{"x-ms-blob-type", "BlockBlob"}}) {
        httplib::Request request;
        request.method = method;
        request.path = target.starts_with(backend.Url()) ? target.substr(backend.Url().size()) : target;
        request.headers = std::move(headers);
        request.body = body;
        if (!authorization.empty()) request.set_header("Authorization", authorization);
        httplib::Client client(backend.Url());
        client.set_url_encode(false);
        client.set_read_timeout(std::chrono::seconds(60));
        const auto result = client.send(request);
        return result ? portal::Reply{result->status, result->body} : portal::Reply{0, ""};
    }

    portal::Reply Post(const std::string& path, const std::string& body = "") { return Send("POST", path, "", body); }
    nlohmann::json Get(const std::string& path, const std::string& user) {
        return nlohmann::json::parse(Send("GET", path, user).Body);
    }

    nlohmann::json RegisterForToken(const std::string& name) {
        return nlohmann::json::parse(Post("/api/user/createuser", Registration(name).dump()).Body).at("token");
    }
    std::string Register(const std::string& name) { return Bearer(RegisterForToken(name)); }

    portal::Reply LogIn(const std::string& name, const std::string& password = "sun+flower%2B1") {
        return Post("/connect/token", kClient + "&grant_type=password&username=" + name + "&password=" + password);
    }
    portal::Reply Refresh(const std::string& token) {
        return Post("/connect/token", kClient + "&grant_type=refresh_token&refresh_token=" + token);
    }

    std::string Upload(const std::string& user, const std::string& bytes) {
        EXPECT_EQ(Send("PUT", Send("PUT", kSave, user).Body, "", bytes).Status, 201);
        return Send("POST", kSave, user).Body;
    }
    std::string Download(const std::string& user) { return Send("GET", Get(kSave, user).at("downloadUrl")).Body; }

    const Path folder = Files::DataFolder() / "portal";
    TestPortal backend;
};

}  // namespace wf
