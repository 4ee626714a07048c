/*
 * Checks passwords, e-mail addresses and user names, and sorts backend failures by their message.
 * The functions keep no state. PasswordFault returns a complete text key, FailureWord only the
 * ending of one.
 */
#include "online/forms/account_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/pattern.h"
#include "engine/core/utf8.h"

namespace wf::AccountRules {
namespace {

constexpr size_t kMinPasswordLength = 8;
constexpr size_t kMaxPasswordLength = 30;

constexpr std::string_view emailRegex = R"(^[\w!#$%&'*+\-/=?\^_`{|}~]+(\.[\w!#$%&'*+\-/=?\^_`{|}~]+)*)"
                                        R"(@((([\-\w]+\.)+[a-zA-Z]{2,4})|(([0-9]{1,3}\.){3}[0-9]{1,3}))\z)";
constexpr std::string_view usernameRegex = "^[a-zA-Z0-9]+$";

}  // namespace

std::string PasswordFault(std::string_view password) {
    // Length is counted in characters, not bytes: eight times "é" is 16 bytes of UTF-8 but counts
    // as 8.
    const std::u32string characters = Utf8::Decode(password);
    if (characters.size() > kMaxPasswordLength) return "register-password-too-long";
    if (characters.size() < kMinPasswordLength) return "register-password-too-short";
    if (std::ranges::none_of(characters, Utf8::IsDigit)) return "register-password-no-digit";
    // The doubled braces print single ones, so the pattern ends in .{8,30}$. Length and digits
    // have been tested by now; "12345678" still fails here, for want of a letter from a to z.
    const Pattern rule(fmt::format(R"(^(?=.*[a-z])(?=.*\d).{{{},{}}}$)", kMinPasswordLength, kMaxPasswordLength));
    return rule.IsMatch(password) ? "" : "register-password-incorrect-characters";
}

bool IsEmail(std::string_view text) {
    return Pattern(emailRegex).IsMatch(text);
}

bool IsUsername(std::string_view text) {
    return Pattern(usernameRegex).IsMatch(text);
}

std::string FailureWord(std::string_view message, std::initializer_list<FailureCase> cases) {
    for (const FailureCase& each : cases) {
        // The first match wins, so a specific text has to stand before a more general one that
        // also occurs in the same message.
        if (message.find(each.Contains) != message.npos) return each.Word;
    }
    return "failed";
}

}  // namespace wf::AccountRules
