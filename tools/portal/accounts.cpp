/*
 * Answers six account routes from the table "users", whose rows hold a name, hashes of the
 * password and the recovery answer, and the profile as JSON text. Names are lower-cased before
 * they reach the database, so "Ann" and "ann" mean one user. The profile calls take the user's id
 * from the token, while the recovery calls start from a name. Malformed input leaves as a thrown
 * Refusal; a wrong code, a taken name or a wrong answer comes back as an Outcome.
 */
#include "portal/accounts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "portal/database.h"
#include "portal/json.h"

namespace wf::portal {
namespace {

constexpr std::size_t kMaxNameLength = 64;
constexpr const char* kQuestion = "passwordRecoveryQuestion";
constexpr const char* kAnswer = "passwordRecoveryAnswer";
constexpr const char* kTitle = "playerTitle";
// The text members of a profile, used both to build a blank one and to pick what a client may
// change. The recovery answer is left out because it is kept as a hash in its own column. A
// profile already stored does not gain a name added here until an update sets it.
constexpr std::array kProfileTexts = {"birthMonth",  "birthDay", "birthYear",   "location",  "hospital", "illness",
                                      "personalURL", kQuestion,  "defaultFeed", "studyCode", "nickname"};

/// Clients read the outcome from the member "sucess", spelled so.
Json Outcome(bool success, std::string_view message) {
    return {{"sucess", success}, {"message", message}};
}

Reply UnknownUser() {
    return JsonReply(Outcome(false, "User not found"), kNotFound);
}

// The length counts bytes: 64 pass, 65 fail. The lambda takes an unsigned char because isalnum is
// undefined for negative values, which bytes above 127 can give as plain char.
bool IsValidName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxNameLength &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsGiven(const Json& object, const char* key) {
    return object.contains(key) && !object.at(key).is_null();
}

// RequireText accepts an empty string, so the check for one is added here.
std::string RequireFilled(const Json& object, const std::string& key) {
    std::string text = RequireText(object, key);
    if (text.empty()) throw Refusal(kBadRequest, key + " is empty");
    return text;
}

Json BlankProfile() {
    Json profile;
    for (const char* key : kProfileTexts) profile[key] = "";
    profile[kTitle] = 0;
    return profile;
}

/// An absent or null member leaves its field as it is.
Json WithChanges(Json profile, const Json& changes) {
    // Only the listed names are copied. CreateUser passes its whole body, so this keeps the
    // password and the authorization code out of the stored profile.
    for (const char* key : kProfileTexts) {
        if (IsGiven(changes, key)) profile[key] = RequireText(changes, key);
    }
    if (IsGiven(changes, kTitle)) {
        const Json& title = changes.at(kTitle);
        if (!title.is_number_integer() || !std::in_range<std::int32_t>(title.get<std::int64_t>())) {
            throw Refusal(kBadRequest, "playerTitle must be a 32-bit integer");
        }
        profile[kTitle] = title.get<std::int32_t>();
    }
    return profile;
}

}  // namespace

Accounts::Accounts(Database& database, const Settings& settings, const Tokens& tokens, Router& router)
    : database(database), settings(settings), tokens(tokens) {
    // The bound handlers keep the address of this object, so it must stay in place for as long as
    // the router can call them.
    router.Add("POST", "/api/user/userexists", std::bind_front(&Accounts::UserExists, this));
    router.Add("POST", "/api/user/createuser", std::bind_front(&Accounts::CreateUser, this));
    router.Add("GET", "/api/user/userprofile", std::bind_front(&Accounts::ReadProfile, this));
    router.Add("POST", "/api/user/userprofile", std::bind_front(&Accounts::UpdateProfile, this));
    router.Add("POST", "/api/user/recoveryquestion", std::bind_front(&Accounts::RecoveryQuestion, this));
    router.Add("POST", "/api/user/resetpassword", std::bind_front(&Accounts::ResetPassword, this));
}

Reply Accounts::UserExists(const Request& request) const {
    // The Form lives only until the end of this statement; AsciiLower takes its text by value, so
    // the name outlasts it.
    const std::string name = AsciiLower(Form(request.Query).Require("UserID"));
    return BoolReply(database.Query("SELECT 1 FROM users WHERE name = ?", name).Next());
}

Reply Accounts::CreateUser(const Request& request) {
    const Json body = ParseObject(request.Body);
    // Checked before the other members are read, so without the code a caller learns nothing about
    // names.
    if (!SameSecret(RequireText(body, "authorizationCode"), settings.RegistrationCode)) {
        return JsonReply(Outcome(false, "Unknown authorization code"), kUnauthorized);
    }
    const std::string name = AsciiLower(RequireText(body, "userID"));
    if (!IsValidName(name)) throw Refusal(kBadRequest, "userID must be 1 to 64 letters and digits");

    const std::string id = RandomId();
    // The database itself decides whether the name is free, in one statement, so two simultaneous
    // registrations cannot both win. All arguments are evaluated first: a missing email or a bad
    // title throws before anything is inserted.
    const int added = database.Execute(
        "INSERT INTO users (id, name, email, password_hash, answer_hash, profile) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (name) DO NOTHING",
        id, name, RequireFilled(body, "email"), HashSecret(RequireFilled(body, "password")),
        HashSecret(RequireFilled(body, kAnswer)), WithChanges(BlankProfile(), body).dump());
    if (added == 0) return JsonReply(Outcome(false, "The name is taken"), kConflict);

    Json outcome = Outcome(true, "Account created");
    outcome["token"] = tokens.Issue(id);
    return JsonReply(outcome);
}

Reply Accounts::ReadProfile(const Request& request) const {
    Json profile = ProfileOf(tokens.Authenticate(request));
    // Only a hash of the answer is stored, so the member is present but null.
    profile[kAnswer] = nullptr;
    return JsonReply(profile);
}

Reply Accounts::UpdateProfile(const Request& request) {
    const std::string id = tokens.Authenticate(request);
    const Json changes = ParseObject(request.Body);
    // An empty answer would let anyone reset the password, so it too means "unchanged".
    const std::string answer = IsGiven(changes, kAnswer) ? RequireText(changes, kAnswer) : "";

    // The profile is read, changed and written back as a whole. Holding the write lock from before
    // the read keeps a parallel update from being lost, and the answer's hash changes together
    // with the profile or not at all.
    Transaction transaction(database);
    database.Execute("UPDATE users SET profile = ? WHERE id = ?", WithChanges(ProfileOf(id), changes).dump(), id);
    if (!answer.empty()) database.Execute("UPDATE users SET answer_hash = ? WHERE id = ?", HashSecret(answer), id);
    transaction.Commit();
    return BoolReply(true);
}

Reply Accounts::RecoveryQuestion(const Request& request) const {
    Rows user =
        database.Query("SELECT id FROM users WHERE name = ?", AsciiLower(Form(request.Body).Require("UserName")));
    if (!user.Next()) return UnknownUser();
    // On success the message is the question itself.
    return JsonReply(Outcome(true, ProfileOf(user.Text(0)).at(kQuestion).get<std::string>()));
}

Reply Accounts::ResetPassword(const Request& request) {
    const Form form(request.Body);
    const std::string name = AsciiLower(form.Require("UserName"));
    // These references point into the form, which therefore has to be a named variable.
    const std::string& answer = form.Require("PasswordAnswer");
    const std::string& password = form.Require("NewPassword");
    if (password.empty()) throw Refusal(kBadRequest, "NewPassword is empty");

    // The query is declared inside the if, so its statement is finalized before the UPDATE below
    // runs.
    if (Rows user = database.Query("SELECT answer_hash FROM users WHERE name = ?", name); !user.Next()) {
        return UnknownUser();
    } else if (!SecretMatches(user.Text(0), answer)) {
        return JsonReply(Outcome(false, "The answer does not match"), kForbidden);
    }
    // The generation rises in the same statement as the hash, so neither changes without the
    // other.
    database.Execute("UPDATE users SET password_hash = ?, generation = generation + 1 WHERE name = ?",
                     HashSecret(password), name);
    return JsonReply(Outcome(true, "Password changed"));
}

// The id must belong to an existing user, since the result of Next is not checked.
Json Accounts::ProfileOf(const std::string& userId) const {
    Rows user = database.Query("SELECT profile FROM users WHERE id = ?", userId);
    user.Next();
    return Json::parse(user.Text(0));
}

}  // namespace wf::portal
