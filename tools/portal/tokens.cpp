/*
 * Trades a password or a refresh token for a pair of signed tokens, and turns a bearer token back
 * into a user id. Grant checks the client, gets a user id from CheckPassword or Verify, and hands
 * it to Issue, which mints both tokens. Authenticate runs Verify on the access token of a later
 * request. Both kinds carry the same claims and differ in signer and lifetime. Each holds the
 * user's generation from the database, so a change of that number voids the tokens minted before
 * it.
 */
#include "portal/tokens.h"

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

constexpr std::string_view kClientId = "bcmobileuser";
constexpr std::string_view kScheme = "Bearer ";
constexpr std::int64_t kAccessSeconds = 60 * 60;
// 90 * 86,400 = 7,776,000 seconds. A refresh goes through Issue too, so it starts a new term.
constexpr std::int64_t kRefreshSeconds = 90 * 24 * 60 * 60;

bool ReadsAsRefusal(const std::string& text) {
    return text.find("password") != std::string::npos || text.find("error") != std::string::npos;
}

}  // namespace

Tokens::Tokens(Database& database, const Settings& settings, Router& router)
    : database(database), settings(settings), accessSigner(database, "access"), refreshSigner(database, "refresh") {
    // The route keeps a pointer to this object, which must stay at its address for as long as the
    // router can call it.
    router.Add("POST", "/connect/token", std::bind_front(&Tokens::Grant, this));
}

Json Tokens::Issue(const std::string& userId) const {
    return {{"access_token", Mint(accessSigner, userId, kAccessSeconds)},
            {"expires_in", kAccessSeconds},
            {"token_type", "Bearer"},
            {"refresh_token", Mint(refreshSigner, userId, kRefreshSeconds)}};
}

std::string Tokens::Authenticate(const Request& request) const {
    if (request.Authorization.starts_with(kScheme)) {
        if (auto userId = Verify(accessSigner, request.Authorization.substr(kScheme.size()))) return *userId;
    }
    throw Refusal(kUnauthorized, "unauthorized");
}

Reply Tokens::Grant(const Request& request) const {
    const Form form(request.Body);
    if (form.Require("client_id") != kClientId || !SameSecret(form.Require("client_secret"), settings.ClientSecret)) {
        throw Refusal(kUnauthorized, "invalid_client");
    }

    const std::string& type = form.Require("grant_type");
    if (type != "password" && type != "refresh_token") throw Refusal(kBadRequest, "unsupported_grant_type");
    // Both branches give an empty result on failure, so a wrong password and an expired refresh
    // token get the same invalid_grant.
    const auto userId = type == "password" ? CheckPassword(form) : Verify(refreshSigner, form.Require("refresh_token"));
    if (!userId) throw Refusal(kBadRequest, "invalid_grant");
    return JsonReply(Issue(*userId));
}

std::optional<std::string> Tokens::CheckPassword(const Form& form) const {
    const std::string& password = form.Require("password");
    Rows user =
        database.Query("SELECT id, password_hash FROM users WHERE name = ?", AsciiLower(form.Require("username")));
    if (!user.Next() || !SecretMatches(user.Text(1), password)) return std::nullopt;
    return user.Text(0);
}

std::string Tokens::Mint(const Signer& signer, const std::string& userId, std::int64_t lifetime) const {
    // value() throws for a user without a row. exp is a point in time: minted at 1,000 for 3,600
    // seconds, the token is refused from 4,600 on.
    Json claims = {{"sub", userId}, {"gen", Generation(userId).value()}, {"exp", settings.Now() + lifetime}};
    std::string token;
    do {
        // Base64 can spell a word by chance; another id gives another spelling.
        claims["jti"] = RandomId();
        token = ToBase64Url(R"({"alg":"HS256","typ":"JWT"})") + "." + ToBase64Url(claims.dump());
        token += "." + ToBase64Url(signer.Sign(token));
    } while (ReadsAsRefusal(token));
    return token;
}

std::optional<std::string> Tokens::Verify(const Signer& signer, std::string_view token) const {
    const std::size_t lastDot = token.rfind('.');
    if (lastDot == std::string_view::npos) return std::nullopt;
    const std::string_view signedPart = token.substr(0, lastDot);
    // This comes before the parsing below, whose value() and at() throw on malformed text instead
    // of returning empty.
    if (!SameSecret(token.substr(lastDot + 1), ToBase64Url(signer.Sign(signedPart)))) return std::nullopt;

    // The signature shows that Mint wrote these claims.
    const Json claims = Json::parse(FromBase64Url(signedPart.substr(signedPart.find('.') + 1)).value());
    const std::string userId = claims.at("sub");
    if (settings.Now() >= claims.at("exp").get<std::int64_t>()) return std::nullopt;
    // An empty Generation, from a user whose row is gone, equals no number and so fails here too.
    if (Generation(userId) != claims.at("gen").get<std::int64_t>()) return std::nullopt;
    return userId;
}

std::optional<std::int64_t> Tokens::Generation(const std::string& userId) const {
    Rows user = database.Query("SELECT generation FROM users WHERE id = ?", userId);
    if (!user.Next()) return std::nullopt;
    return user.Integer(0);
}

}  // namespace wf::portal
