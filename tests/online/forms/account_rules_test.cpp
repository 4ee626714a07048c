/*
 * Checks the rules for passwords, e-mail addresses and user names with samples on both sides of
 * each rule.
 */
#include "online/forms/account_rules.h"

#include <gmock/gmock.h>

namespace wf {
namespace {

TEST(AccountRulesTest, APasswordIsToldItsWorstFault) {
    // The order of the checks shows where two faults meet: "abc" also lacks a digit but is told it
    // is too short. Length counts characters, not bytes, and a non-Latin digit counts as a digit.
    const std::pair<std::string, std::string> cases[] = {
        {"sunflower1", ""},
        {"éééééé٣a", ""},
        {"abc", "register-password-too-short"},
        {"sunflower", "register-password-no-digit"},
        {"SUNFLOWER1", "register-password-incorrect-characters"},
        {std::string(31, 'A'), "register-password-too-long"},
    };
    for (const auto& [password, fault] : cases) EXPECT_EQ(AccountRules::PasswordFault(password), fault) << password;
}

TEST(AccountRulesTest, AddressesAndNames) {
    for (const char* good : {"ada@example.org", "zoë.o'neil+x@mail.example.info", "a@10.0.0.1"}) {
        EXPECT_TRUE(AccountRules::IsEmail(good)) << good;
    }
    // Includes a trailing newline and a byte that is not valid UTF-8.
    for (const char* bad : {"", "ada", "ada@example", "a..b@example.org", "ada@example.org\n", "\xff@example.org"}) {
        EXPECT_FALSE(AccountRules::IsEmail(bad)) << bad;
    }
    EXPECT_TRUE(AccountRules::IsUsername("Ada99"));
    for (const char* bad : {"", "ada lace", "zoë", "../ada"}) EXPECT_FALSE(AccountRules::IsUsername(bad)) << bad;
}

}  // namespace
}  // namespace wf
