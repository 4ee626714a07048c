#include "online/backend/token.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/net/crypto.h"
#include "engine/net/json.h"
#include "engine/platform/device.h"

namespace wf {
namespace {

constexpr std::string_view kCacheFileName = "Ak73J31aNpq";
constexpr std::string_view kSecretFileName = "Ak73J31aNpq.key";
constexpr std::size_t kSecretBytes = 32;
/// Keeps the key of the cache apart from anything else that may one day be derived from the secret.
constexpr std::string_view kKeyContext = "token cache:";
/// A token is a few hundred bytes, the cache little more.
constexpr std::uintmax_t kMaxCacheBytes = 64 << 10;
constexpr Des::Block kKeyFilling{0x3b, 0xc4, 0x19, 0x72, 0xe8, 0x5d, 0xa6, 0x0f};
constexpr Des::Block kKeyMask{0x91, 0x2e, 0xd7, 0x48, 0x63, 0xba, 0x05, 0xfc};

struct Claims {
    std::optional<std::string> Subject;

    void Describe(Fields& f) { f("sub", Subject); }
};

/// The file also names the user's id, which is never read back.
struct WrittenToken {
    Token Stored;
    std::optional<std::string> Uid = Stored.Uid();

    void Describe(Fields& f) {
        Stored.Describe(f);
        f("uid", Uid);
    }
};

std::optional<std::string> DecodeUrlSafeBase64(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    while (text.size() % 4 >= 2) text += '=';
    return Base64::Decode(text);
}

Path CacheFile() {
    return Files::DataFolder() / kCacheFileName;
}

Path SecretFile() {
    return Files::DataFolder() / kSecretFileName;
}

struct CacheKey {
    Des::Block Key{};
    Des::Block InitialVector{};
};

/// The key of caches written before the secret: it comes from the device's id, which anyone on the machine can work
/// out, so it is only ever used to read such a cache once.
CacheKey DeviceIdKey() {
    const std::string& id = Device::Facts().Id;
    const auto deviceIdOver = [&](Des::Block block) {
        std::copy_n(id.begin(), std::min(id.size(), block.size()), block.begin());
        return block;
    };
    CacheKey key{.Key = deviceIdOver(kKeyFilling), .InitialVector = deviceIdOver({})};
    std::ranges::transform(key.Key, kKeyMask, key.Key.begin(), std::bit_xor<uint8_t>());
    return key;
}

CacheKey SecretKey(std::string_view secret) {
    const std::string digest = Secrets::Sha256(std::string(kKeyContext).append(secret));
    CacheKey key;
    std::copy_n(digest.begin(), key.Key.size(), key.Key.begin());
    std::copy_n(digest.begin() + key.Key.size(), key.InitialVector.size(), key.InitialVector.begin());
    return key;
}

/// None for a secret that is missing, damaged, or readable by others, who could then read the cache.
std::optional<std::string> ReadSecret() {
    std::error_code error;
    auto secret = Files::Read(SecretFile(), kSecretBytes, error);
    const auto permissions = std::filesystem::status(SecretFile(), error).permissions();
    using enum std::filesystem::perms;
    if (!secret || secret->size() != kSecretBytes || (permissions & (group_all | others_all)) != none) {
        return std::nullopt;
    }
    return secret;
}

/// The secret, made on first use. None, with a warning, when it cannot be made.
std::optional<std::string> Secret() {
    if (auto secret = ReadSecret()) return secret;
    auto secret = Secrets::RandomBytes(kSecretBytes);
    const std::error_code error = secret ? Files::WriteAtomically(SecretFile(), *secret, Files::Access::OwnerOnly)
                                         : std::make_error_code(std::errc::resource_unavailable_try_again);
    if (!error) return secret;
    Log::Warning("Error when making the token cache's key:{}", error.message());
    return std::nullopt;
}

std::optional<Token> Decipher(std::string_view cipher, const CacheKey& key) {
    const auto json = Des::Decrypt(cipher, key.Key, key.InitialVector);
    return json ? Json::Read<Token>(*json) : std::nullopt;
}

}  // namespace

std::optional<std::string> Token::Uid() const {
    const size_t dot = access_token.find('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string rest = access_token.substr(dot + 1);
    const auto payload = DecodeUrlSafeBase64(rest.substr(0, rest.find('.')));
    const auto claims = payload ? Json::Read<Claims>(*payload) : std::nullopt;
    return claims ? claims->Subject : std::nullopt;
}

void Token::Describe(Fields& f) {
    f("access_token", access_token);
    f("expires_in", expires_in);
    f("token_type", token_type);
    f("refresh_token", refresh_token);
    f("expires_at", expires_at);
    f("user_name", user_name);
}

void TokenCache::SaveToken(const Token& token) {
    const auto secret = Secret();
    if (!secret) return;
    const CacheKey key = SecretKey(*secret);
    const auto cipher = Des::Encrypt(Json::Write(WrittenToken{token}), key.Key, key.InitialVector);
    const std::error_code error = cipher ? Files::WriteAtomically(CacheFile(), *cipher, Files::Access::OwnerOnly)
                                         : std::make_error_code(std::errc::not_supported);
    if (error) Log::Warning("Error when writing token cache:{}", error.message());
}

std::optional<Token> TokenCache::RestoreToken() {
    if (!Files::Exists(CacheFile())) return std::nullopt;
    std::error_code error;
    const auto cipher = Files::Read(CacheFile(), kMaxCacheBytes, error);
    if (!cipher) {
        Log::Warning("Error when reading token cache:{}", error.message());
        return std::nullopt;
    }
    const auto secret = ReadSecret();
    if (auto token = secret ? Decipher(*cipher, SecretKey(*secret)) : std::nullopt) return token;

    // Written before the cache had a secret key: read once, so that the player stays logged in, and never again.
    auto token = Decipher(*cipher, DeviceIdKey());
    if (!token) {
        Log::Warning("Error when reading token cache:the file is damaged or comes from another device");
        return std::nullopt;
    }
    SaveToken(*token);
    return token;
}

void TokenCache::Clear() {
    Files::Remove(CacheFile());
}

}  // namespace wf
