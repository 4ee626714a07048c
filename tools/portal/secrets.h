#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wf::portal {

class Database;

/// 128 random bits in hexadecimal.
std::string RandomId();

/// A salted Argon2 hash that carries its own parameters.
std::string HashSecret(std::string_view secret);
bool SecretMatches(const std::string& hash, std::string_view secret);
/// Takes the same time wherever the texts differ.
bool SameSecret(std::string_view a, std::string_view b);

std::string ToBase64(std::string_view bytes);
/// The URL-safe alphabet, without padding.
std::string ToBase64Url(std::string_view bytes);
std::optional<std::string> FromBase64Url(std::string_view text);
/// The standard alphabet, padded, with nothing else in the text.
std::optional<std::string> FromBase64(std::string_view text);

/// HMAC-SHA256 under a key that is made on first use and kept in the database.
class Signer {
public:
    /// Each purpose has its own key, so that no signature can be replayed as another kind.
    Signer(Database& database, std::string_view purpose);

    std::string Sign(std::string_view message) const;

private:
    std::string key;
};

}  // namespace wf::portal
