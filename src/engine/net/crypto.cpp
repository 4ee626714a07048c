/*
 * Wraps OpenSSL and the kernel's random source behind functions that take and return byte strings.
 * Both DES directions run through RunDes and differ only in a flag. It creates its OpenSSL objects
 * for one call and releases them at the end, so calls share no cipher state. Where a function
 * returns an optional, it is empty after a failure.
 */
#include "engine/net/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/sha.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>

namespace wf {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

// Deduces both types, so that each creation can name its release function beside it. Locals are
// released in reverse order, which lets RunDes free the cipher and provider before their library
// context.
template <class T, class Free>
std::unique_ptr<T, Free> Hold(T* pointer, Free free) {
    return {pointer, free};
}

std::optional<std::string> RunDes(Direction direction, std::string_view input, const Des::Block& key,
                                  const Des::Block& initialVector) {
    // A library context of its own keeps the old ciphers away from TLS.
    const auto library = Hold(OSSL_LIB_CTX_new(), OSSL_LIB_CTX_free);
    const auto provider = Hold(OSSL_PROVIDER_load(library.get(), "legacy"), OSSL_PROVIDER_unload);
    const auto cipher = Hold(EVP_CIPHER_fetch(library.get(), "DES-CBC", nullptr), EVP_CIPHER_free);
    const auto context = Hold(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);

    // Encrypting adds 1 to 8 bytes of filling, so 16 bytes become 24. The key is as long as a
    // block, hence its size here.
    std::string output(input.size() + key.size(), '\0');
    int body = 0;
    int tail = 0;
    if (!cipher || !context ||
        !EVP_CipherInit_ex2(context.get(), cipher.get(), key.data(), initialVector.data(),
                            direction == Direction::Encrypt, nullptr) ||
        !EVP_CipherUpdate(context.get(), Writable(output), &body, Bytes(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Writable(output) + body, &tail)) {
        // The error queue belongs to the thread, and entries left in it could be taken for the
        // failure of a later OpenSSL call.
        ERR_clear_error();
        return std::nullopt;
    }
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // The extra byte is for the NUL that EVP_EncodeBlock writes: 4 bytes need 8 characters plus 1,
    // and the returned length of 8 cuts it off.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    const auto isDigit = [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/'; };
    // Checked here because EVP_DecodeBlock also tolerates white space at the ends.
    if (text.size() % 4 != 0 || !std::ranges::all_of(text.substr(0, text.size() - padding), isDigit))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Writable(bytes), Bytes(text), Length(text)) < 0) return std::nullopt;
    // The decoder turns padding into zero bytes: "TQ==" gives 3 bytes, of which 1 is real.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::optional<std::string> Des::Encrypt(std::string_view plain, const Block& key, const Block& initialVector) {
    return RunDes(Direction::Encrypt, plain, key, initialVector);
}

std::optional<std::string> Des::Decrypt(std::string_view cipher, const Block& key, const Block& initialVector) {
    return RunDes(Direction::Decrypt, cipher, key, initialVector);
}

std::optional<std::string> Secrets::RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t filled = 0; filled < count;) {
        // The call may give fewer bytes than asked or be interrupted by a signal; the loop then
        // asks for the rest.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0 && errno != EINTR) return std::nullopt;
        if (got > 0) filled += got;
    }
    return bytes;
}

std::string Secrets::Sha256(std::string_view bytes) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), Writable(digest));
    return digest;
}

}  // namespace wf
