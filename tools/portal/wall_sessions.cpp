#include "portal/wall_sessions.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <ctime>

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

constexpr const char* kBase = "/api/wallsession";
// The letters of the codes that a device makes for itself, so that a code looks the same wherever it was made.
constexpr std::string_view kCodeLetters = "ABCDEFGHIJKLMNOPQRSTUVWXY";
// With 25^4 codes a free one is found at once until the portal is nearly full.
constexpr int kCodeDraws = 64;
// What a session that was never locked reports as its lock time.
constexpr const char* kNeverLocked = "1970-01-01T00:00:00";
// Base64 makes four characters of three bytes; the rest of the body is short.
constexpr std::size_t kMaxStoreBytes = WallSessions::kMaxPictureBytes / 3 * 4 + (16 << 10);

std::string DrawCode() {
    if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
    std::string code;
    for (std::size_t i = 0; i < WallSessions::kCodeLength; ++i) {
        code += kCodeLetters[randombytes_uniform(static_cast<std::uint32_t>(kCodeLetters.size()))];
    }
    return code;
}

/// Codes are matched without regard to case; anything else than letters names no session.
std::optional<std::string> CodeOf(std::string id) {
    if (id.empty() || id.size() > WallSessions::kCodeLength) return std::nullopt;
    for (char& c : id) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return std::nullopt;
    }
    return id;
}

/// On the players' wall clock, without a zone, since they compare it with their own clock on this machine.
std::string LockTimeText(const std::optional<std::int64_t>& seconds) {
    if (!seconds) return kNeverLocked;
    const std::time_t time = *seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{:%FT%T}", local);
}

}  // namespace

WallSessions::WallSessions(Database& database, const Settings& settings, const Tokens& tokens, const Pictures& pictures,
                           Router& router)
    : database(database), settings(settings), tokens(tokens), pictures(pictures) {
    const std::string base = kBase;
    router.Add("POST", base, std::bind_front(&WallSessions::Create, this));
    router.Add("DELETE", base, std::bind_front(&WallSessions::Delete, this));
    router.Add("POST", base + "/connect", std::bind_front(&WallSessions::Connect, this));
    router.Add("POST", base + "/disconnect", std::bind_front(&WallSessions::Disconnect, this));
    router.Add("GET", base + "/usercount", std::bind_front(&WallSessions::UserCount, this));
    router.Add("GET", base + "/lock", std::bind_front(&WallSessions::LockStatus, this));
    router.Add("POST", base + "/lock", std::bind_front(&WallSessions::Lock, this));
    router.Add("POST", base + "/unlock", std::bind_front(&WallSessions::Unlock, this));
    router.Add("GET", base + "/texture", std::bind_front(&WallSessions::Load, this));
    router.Add("POST", base + "/texture", std::bind_front(&WallSessions::Store, this), kMaxStoreBytes);
}

Reply WallSessions::Create(const Request& request) {
    tokens.Authenticate(request);
    for (int draw = 0; draw < kCodeDraws; ++draw) {
        const std::string code = DrawCode();
        Transaction transaction(database);
        if (database.Execute("INSERT OR IGNORE INTO wall_sessions (code, created_at) VALUES (?, ?)", code,
                             settings.Now()) == 0) {
            continue;
        }
        // An earlier session of this code may have lost its row and not its file; its picture is nobody's now.
        pictures.Remove(WallPicture(code));
        transaction.Commit();
        return JsonReply({{"result", true}, {"id", code}});
    }
    throw std::runtime_error("no wall code is free");
}

Reply WallSessions::Delete(const Request& request) {
    tokens.Authenticate(request);
    const Session session = Find(request);
    // Only a wall that everyone has left goes, so that no player loses a wall that they still paint.
    if (Users(session) != 0) throw Refusal(kConflict, "players are still in the wall");
    Transaction transaction(database);
    database.Execute("DELETE FROM wall_sessions WHERE code = ?", session.Code);
    // The picture goes first: a session without its picture is harmless, a picture without its session is not.
    pictures.Remove(WallPicture(session.Code));
    transaction.Commit();
    return BoolReply(true);
}

Reply WallSessions::Connect(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Session session = Find(request);
    database.Execute(
        "INSERT INTO wall_members (code, user_id, walls) VALUES (?, ?, 1) "
        "ON CONFLICT (code, user_id) DO UPDATE SET walls = walls + 1",
        session.Code, user);
    return JsonReply({{"result", true}, {"id", session.Code}, {"userCount", Users(session)}});
}

Reply WallSessions::Disconnect(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Session session = Find(request);
    Transaction transaction(database);
    const bool wasMember = database.Execute("UPDATE wall_members SET walls = walls - 1 WHERE code = ? AND user_id = ?",
                                            session.Code, user) != 0;
    if (database.Execute("DELETE FROM wall_members WHERE code = ? AND user_id = ? AND walls <= 0", session.Code,
                         user) != 0 &&
        session.Locked && session.LockUserId == user) {
        // A player who has left paints no more; a lock that they kept would shut the others out for a day.
        database.Execute("UPDATE wall_sessions SET locked = 0, lock_time = ? WHERE code = ?", NextLockTime(session),
                         session.Code);
    }
    transaction.Commit();
    return JsonReply({{"result", wasMember}, {"id", session.Code}, {"userCount", Users(session)}});
}

Reply WallSessions::UserCount(const Request& request) const {
    tokens.Authenticate(request);
    const Session session = Find(request);
    return JsonReply({{"id", session.Code}, {"userCount", Users(session)}});
}

Reply WallSessions::LockStatus(const Request& request) const {
    tokens.Authenticate(request);
    const Session session = Find(request);
    return JsonReply({{"id", session.Code},
                      {"lock", session.Locked},
                      {"lockUserId", session.LockUserId},
                      {"lockTimestamp", LockTimeText(session.LockTime)}});
}

Reply WallSessions::Lock(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Session session = Find(request);
    RequireMember(session, user);
    const bool granted = !HeldAgainst(session, user);
    if (granted) {
        database.Execute("UPDATE wall_sessions SET locked = 1, lock_user_id = ?, lock_time = ? WHERE code = ?", user,
                         NextLockTime(session), session.Code);
    }
    return JsonReply({{"result", granted}, {"id", session.Code}});
}

Reply WallSessions::Unlock(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Session session = Find(request);
    // Only the holder releases a lock; asking again once it is released changes nothing.
    const bool holder = session.LockUserId == user;
    std::optional<std::int64_t> lockTime = session.LockTime;
    if (holder && session.Locked) {
        lockTime = NextLockTime(session);
        database.Execute("UPDATE wall_sessions SET locked = 0, lock_time = ? WHERE code = ?", *lockTime, session.Code);
    }
    return JsonReply({{"id", session.Code},
                      {"lock", session.Locked && !holder},
                      {"result", holder},
                      {"lockTimestamp", LockTimeText(lockTime)}});
}

Reply WallSessions::Load(const Request& request) const {
    tokens.Authenticate(request);
    const Session session = Find(request);
    // A session whose first painter had no picture to give has none yet.
    const auto picture = pictures.Read(WallPicture(session.Code));
    return JsonReply({{"texture", picture ? ToBase64(*picture) : ""}, {"id", session.Code}});
}

Reply WallSessions::Store(const Request& request) {
    const std::string user = tokens.Authenticate(request);
    const Session session = Find(request);
    RequireMember(session, user);
    if (HeldAgainst(session, user)) throw Refusal(kConflict, "another player is painting the wall");

    const Json body = ParseObject(request.Body);
    const auto id = body.find("id");
    if (id == body.end() || !id->is_string() || CodeOf(id->get<std::string>()) != session.Code) {
        throw Refusal(kBadRequest, "id must name the wall of the address");
    }
    const auto texture = body.find("texture");
    if (texture == body.end() || !texture->is_string()) throw Refusal(kBadRequest, "texture must be a string");
    const auto bytes = FromBase64(texture->get_ref<const std::string&>());
    if (!bytes) throw Refusal(kBadRequest, "texture is not Base64");
    RequirePng(*bytes, kMinPictureSide, kMaxPictureSide, kMaxPictureBytes);
    pictures.Store(WallPicture(session.Code), *bytes);
    return BoolReply(true);
}

WallSessions::Session WallSessions::Find(const Request& request) const {
    const auto code = CodeOf(Form(request.Query).Require("id"));
    if (!code) throw Refusal(kNotFound, "no such wall");
    Rows row = database.Query(
        "SELECT code, locked, lock_user_id, lock_time IS NOT NULL, COALESCE(lock_time, 0) FROM wall_sessions "
        "WHERE code = ?",
        *code);
    if (!row.Next()) throw Refusal(kNotFound, "no such wall");
    Session session{row.Text(0), row.Integer(1) != 0, row.Text(2), std::nullopt};
    if (row.Integer(3) != 0) session.LockTime = row.Integer(4);
    return session;
}

void WallSessions::RequireMember(const Session& session, const std::string& userId) const {
    if (!database.Query("SELECT 1 FROM wall_members WHERE code = ? AND user_id = ?", session.Code, userId).Next()) {
        throw Refusal(kForbidden, "join the wall first");
    }
}

std::int64_t WallSessions::Users(const Session& session) const {
    Rows count = database.Query("SELECT COUNT(*) FROM wall_members WHERE code = ?", session.Code);
    count.Next();
    return count.Integer(0);
}

bool WallSessions::HeldAgainst(const Session& session, const std::string& userId) const {
    return session.Locked && session.LockUserId != userId &&
           settings.Now() - session.LockTime.value_or(0) < kLockSeconds;
}

std::int64_t WallSessions::NextLockTime(const Session& session) const {
    return session.LockTime ? std::max(settings.Now(), *session.LockTime + 1) : settings.Now();
}

}  // namespace wf::portal
