#pragma once

#include <optional>

#include "portal/pictures.h"
#include "portal/tokens.h"

namespace wf::portal {

/// Shared walls: sessions that players join with a short code, the picture of each, the players in it, and a lock that
/// one player at a time holds while painting. Every address needs a token; a session that is not known answers 404.
class WallSessions {
public:
    static constexpr std::size_t kCodeLength = 4;
    /// The sides of a wall's picture are powers of two within these, as the game makes them.
    static constexpr int kMinPictureSide = 4;
    static constexpr int kMaxPictureSide = 512;
    /// A 512 by 512 picture with an alpha channel that does not compress at all, with room to spare.
    static constexpr std::size_t kMaxPictureBytes = 1536 << 10;
    /// A lock at least this old goes to the next player who asks for it.
    static constexpr std::int64_t kLockSeconds = 24 * 60 * 60;

    WallSessions(Database& database, const Settings& settings, const Tokens& tokens, const Pictures& pictures,
                 Router& router);

private:
    struct Session {
        std::string Code;
        bool Locked = false;
        /// Who set the lock last, also once it is released; empty until the first lock.
        std::string LockUserId;
        std::optional<std::int64_t> LockTime;
    };

    Reply Create(const Request& request);
    Reply Delete(const Request& request);
    Reply Connect(const Request& request);
    Reply Disconnect(const Request& request);
    Reply UserCount(const Request& request) const;
    Reply LockStatus(const Request& request) const;
    Reply Lock(const Request& request);
    Reply Unlock(const Request& request);
    Reply Load(const Request& request) const;
    Reply Store(const Request& request);

    /// The session that the query names. Throws a 404 Refusal when there is none.
    Session Find(const Request& request) const;
    /// Throws a 403 Refusal unless the user has joined the session.
    void RequireMember(const Session& session, const std::string& userId) const;
    std::int64_t Users(const Session& session) const;
    /// Held by someone else, and not yet old enough to be taken over.
    bool HeldAgainst(const Session& session, const std::string& userId) const;
    /// Now, and always later than the session's last lock time, so that each lock and unlock reads as a change.
    std::int64_t NextLockTime(const Session& session) const;

    Database& database;
    const Settings& settings;
    const Tokens& tokens;
    const Pictures& pictures;
};

}  // namespace wf::portal
