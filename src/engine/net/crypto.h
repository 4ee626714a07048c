#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

/// The standard alphabet, padded, on one line.
namespace Base64 {

std::string Encode(std::string_view bytes);
/// None for a stray character or missing padding.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64

/// DES with cipher-block chaining and PKCS #7 filling. It keeps a file from casual eyes, not from an attacker.
namespace Des {

using Block = std::array<uint8_t, 8>;

/// None when the system's library lacks the cipher.
std::optional<std::string> Encrypt(std::string_view plain, const Block& key, const Block& initialVector);
/// None also when the filling is wrong, as it nearly always is under another key.
std::optional<std::string> Decrypt(std::string_view cipher, const Block& key, const Block& initialVector);

}  // namespace Des

namespace Secrets {

/// From the system's random source, fit for keys. None when it cannot give that many.
std::optional<std::string> RandomBytes(std::size_t count);
/// SHA-256: 32 bytes.
std::string Sha256(std::string_view bytes);

}  // namespace Secrets

}  // namespace wf
