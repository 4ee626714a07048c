#pragma once

#include <optional>
#include <string>

#include "engine/net/iso_time.h"

namespace wf {

/// The portal's bearer token, with the two fields that the game adds. The fields are named as the JSON names them.
struct Token {
    std::string access_token;
    int expires_in = 0;  ///< Seconds.
    std::string token_type;
    std::optional<std::string> refresh_token;
    std::optional<IsoTime> expires_at;  ///< A little before the portal stops accepting it.
    std::string user_name;              ///< In lower case.

    /// The user's id: the "sub" claim of the access token. None when that cannot be read.
    std::optional<std::string> Uid() const;

    void Describe(Fields& f);
};

/// Keeps the token for the next start, in one file that only this device can decipher and only its owner can open.
/// Failures are logged and amount to having no token.
namespace TokenCache {

void SaveToken(const Token& token);
std::optional<Token> RestoreToken();
void Clear();

}  // namespace TokenCache

}  // namespace wf
