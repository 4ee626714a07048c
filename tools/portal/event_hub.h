#pragma once

#include "portal/router.h"
#include "portal/secrets.h"
#include "portal/settings.h"

namespace wf::portal {

/// Receives the game's analytics entries and keeps them in the table "events".
class EventHub {
public:
    EventHub(Database& database, const Settings& settings, Router& router);

    /// An Authorization value for the publisher "game", good for a year.
    std::string IssueToken(std::string_view origin) const;

private:
    Reply Receive(const Request& request);
    bool IsAuthorized(std::string_view authorization) const;
    std::string Signature(std::string_view resource, std::int64_t expiry) const;

    Database& database;
    const Settings& settings;
    Signer signer;
};

}  // namespace wf::portal
