/*
 * Wraps libsodium for random ids, password hashes, base64 and keyed signatures, with std::string
 * as the container for raw bytes as well as text. The base64 functions differ only in the variant
 * they hand to one shared encoder and decoder. A Signer loads its key from the database once, when
 * it is made, and signs from memory afterwards.
 */
#include "portal/secrets.h"

#include <sodium.h>

#include <stdexcept>

#include "portal/database.h"

namespace wf::portal {
namespace {

constexpr std::size_t kIdBytes = 16;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RandomBytes(std::size_t count) {
    // sodium_init may be called repeatedly: it returns 1 when the library is already set up, and
    // only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), bytes.size());
    return bytes;
}

std::string Encode(std::string_view bytes, int variant) {
    std::string text(sodium_base64_encoded_len(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), Unsigned(bytes), bytes.size(), variant);
    // The encoded length counts a closing NUL, which sodium writes and the string must not keep.
    // Three bytes give a length of 5 and a text of 4 characters.
    text.pop_back();
    return text;
}

std::optional<std::string> Decode(std::string_view text, int variant) {
    // Decoded bytes never outnumber the characters, so the text's own size is room enough; the
    // real length is set afterwards.
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    // The first nullptr means that no characters are skipped, the last that the whole text must be
    // consumed. Stray characters or a trailing rest therefore make the decoding fail. An empty
    // text is valid and gives an empty string, not nullopt.
    if (sodium_base642bin(Writable(bytes), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          variant) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace

std::string RandomId() {
    // Two digits for each byte and a closing NUL: 33 characters for 16 bytes.
    char hex[2 * kIdBytes + 1];
    return sodium_bin2hex(hex, sizeof hex, Unsigned(RandomBytes(kIdBytes)), kIdBytes);
}

// The salt makes two hashes of one secret differ, so compare through SecretMatches and never hash
// again to look for an equal text.
std::string HashSecret(std::string_view secret) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, secret.data(), secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash a secret");
    }
    return hash;
}

bool SecretMatches(const std::string& hash, std::string_view secret) {
    return crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

bool SameSecret(std::string_view a, std::string_view b) {
    // sodium_memcmp reads the same number of bytes from both sides, so the sizes must be found
    // equal first.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToBase64(std::string_view bytes) {
    return Encode(bytes, sodium_base64_VARIANT_ORIGINAL);
}

std::string ToBase64Url(std::string_view bytes) {
    return Encode(bytes, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    return Decode(text, sodium_base64_VARIANT_URLSAFE_NO_PADDING);
}

std::optional<std::string> FromBase64(std::string_view text) {
    return Decode(text, sodium_base64_VARIANT_ORIGINAL);
}

Signer::Signer(Database& database, std::string_view purpose) {
    const std::string fresh = RandomBytes(crypto_auth_hmacsha256_KEYBYTES);
    // The fresh key is stored only if this purpose has none yet; otherwise it is dropped. Reading
    // the row back gives every Signer of a purpose the same key, also after a restart.
    database.Execute("INSERT OR IGNORE INTO secrets VALUES (?, ?)", purpose, Bytes{fresh});
    Rows stored = database.Query("SELECT value FROM secrets WHERE name = ?", purpose);
    if (stored.Next()) key = stored.Text(0);
    if (key.size() != fresh.size()) throw std::runtime_error("a signing key is damaged");
}

// Returns 32 raw bytes, which need encoding before they go into text.
std::string Signer::Sign(std::string_view message) const {
    std::string signature(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256(Writable(signature), Unsigned(message), message.size(), Unsigned(key));
    return signature;
}

}  // namespace wf::portal
