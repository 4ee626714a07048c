#pragma once

#include <nlohmann/json_fwd.hpp>

#include "portal/router.h"
#include "portal/secrets.h"
#include "portal/settings.h"

namespace wf::portal {

/// The token endpoint, and the check of the bearer tokens that it issues.
class Tokens {
public:
    Tokens(Database& database, const Settings& settings, Router& router);

    /// A token answer. Its text never contains "password" or "error", which clients read as a refusal.
    nlohmann::ordered_json Issue(const std::string& userId) const;

    /// The id of the user who sent the request. Throws a 401 Refusal without a valid access token.
    std::string Authenticate(const Request& request) const;

private:
    Reply Grant(const Request& request) const;
    std::optional<std::string> CheckPassword(const Form& form) const;
    std::string Mint(const Signer& signer, const std::string& userId, std::int64_t lifetime) const;
    std::optional<std::string> Verify(const Signer& signer, std::string_view token) const;
    std::optional<std::int64_t> Generation(const std::string& userId) const;

    Database& database;
    const Settings& settings;
    Signer accessSigner;
    Signer refreshSigner;
};

}  // namespace wf::portal
