#include "online/backend/token.h"

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/net/crypto.h"
#include "engine/net/json.h"
#include "engine/platform/device.h"

namespace wf {
namespace {

constexpr std::string_view kCacheFileName = "Ak73J31aNpq";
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

Des::Block DeviceIdOver(Des::Block block) {
    const std::string& id = Device::Facts().Id;
    std::copy_n(id.begin(), std::min(id.size(), block.size()), block.begin());
    return block;
}

Des::Block InitialVector() {
    return DeviceIdOver({});
}

Des::Block Key() {
    Des::Block key = DeviceIdOver(kKeyFilling);
    std::ranges::transform(key, kKeyMask, key.begin(), std::bit_xor<uint8_t>());
    return key;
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
    const auto cipher = Des::Encrypt(Json::Write(WrittenToken{token}), Key(), InitialVector());
    const std::error_code error = cipher ? Files::WriteAtomically(CacheFile(), *cipher, Files::Access::OwnerOnly)
                                         : std::make_error_code(std::errc::not_supported);
    if (error) Log::Warning("Error when writing token cache:{}", error.message());
}

std::optional<Token> TokenCache::RestoreToken() {
    if (!Files::Exists(CacheFile())) return std::nullopt;
    const auto cipher = Files::Read(CacheFile());
    const auto json = cipher ? Des::Decrypt(*cipher, Key(), InitialVector()) : std::nullopt;
    auto token = json ? Json::Read<Token>(*json) : std::nullopt;
    if (!token) Log::Warning("Error when reading token cache:the file is damaged or comes from another device");
    return token;
}

void TokenCache::Clear() {
    Files::Remove(CacheFile());
}

}  // namespace wf
