/*
 * Signs text with HMAC-SHA-256 through OpenSSL, and checks a signature by making it anew and
 * comparing. Strings serve as the byte buffers, hence the casts.
 */
#include "sandbox/base/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace sandbox {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    // Each three bytes, or part of them, become four letters, and EVP_EncodeBlock adds a zero
    // byte. A 32-byte digest needs 45 bytes here and is cut to 44 letters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string sign(std::string_view key, std::string_view text) {
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytesOf(text), text.size(), bufferOf(digest),
         &size);
    digest.resize(size);
    return toBase64(digest);
}

bool isSigned(std::string_view key, std::string_view text, std::string_view signature) {
    const std::string expected = sign(key, text);
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // sides.
    return signature.size() == expected.size() &&
           CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) == 0;
}

}  // namespace sandbox
