#pragma once

#include <chrono>
#include <optional>

#include "portal/tokens.h"

namespace wf::portal {

/// The photo hunts: tasks that ask the players to post a photo within a span of days. Their dates are on the players'
/// own wall clock, which the portal on this machine shares.
class PhotoHunts {
public:
    PhotoHunts(Database& database, const Tokens& tokens, Router& router);

private:
    Reply List(const Request& request) const;

    Database& database;
    const Tokens& tokens;
};

/// A day written like 2024-05-17, or none.
std::optional<std::chrono::sys_days> ParseDay(std::string_view text);
/// The same form, with the time of day: 2024-05-17T09:30:00.
std::string WallClockText(std::chrono::sys_seconds time);

}  // namespace wf::portal
