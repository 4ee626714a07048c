#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// What the forms accept.
namespace wf::AccountRules {

/// The key of the warning for a password that breaks the rules; empty for one that keeps them.
std::string PasswordFault(std::string_view password);
inline bool IsPasswordValid(std::string_view password) {
    return PasswordFault(password).empty();
}

bool IsEmail(std::string_view text);
bool IsUsername(std::string_view text);

struct FailureCase {
    std::string_view Contains;
    const char* Word;
};

/// The word of the first case whose text the backend's message contains, else "failed". It ends a warning's key.
std::string FailureWord(std::string_view message, std::initializer_list<FailureCase> cases);

}  // namespace wf::AccountRules
