/*
 * Declares the account handlers, private because they are reached only through the router that the
 * constructor fills.
 */
#pragma once

#include "portal/tokens.h"

namespace wf::portal {

/// Registration, the profile and the password reset.
class Accounts {
public:
    Accounts(Database& database, const Settings& settings, const Tokens& tokens, Router& router);

private:
    Reply UserExists(const Request& request) const;
    Reply CreateUser(const Request& request);
    Reply ReadProfile(const Request& request) const;
    Reply UpdateProfile(const Request& request);
    Reply RecoveryQuestion(const Request& request) const;
    Reply ResetPassword(const Request& request);

    nlohmann::ordered_json ProfileOf(const std::string& userId) const;

    // Held by reference, so the database, settings and tokens must outlive this object.
    Database& database;
    const Settings& settings;
    const Tokens& tokens;
};

}  // namespace wf::portal
