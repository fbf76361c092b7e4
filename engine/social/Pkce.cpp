/*
 * Makes the random verifier and state values of a sign-in, and the challenge derived from a
 * verifier, with libsodium.
 */
#include "engine/social/Pkce.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace engine::social {

namespace {

// sodium_init may be called repeatedly: it returns 1 when the library is already set up, and only
// a negative value is a failure.
void ensureSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string base64Url(const unsigned char* bytes, size_t length) {
    const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    // The encoded length includes the closing zero: 32 bytes need 43 characters and 44 places.
    std::vector<char> text(sodium_base64_ENCODED_LEN(length, variant));
    sodium_bin2base64(text.data(), text.size(), bytes, length, variant);
    return std::string(text.data());
}

}  // namespace

std::string randomUrlSafe(size_t bytes) {
    ensureSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return base64Url(random.data(), random.size());
}

// Hashes the verifier's characters as sent, not the random bytes they encode, because the network
// repeats this on the text it receives.
std::string pkceChallenge(const std::string& verifier) {
    ensureSodium();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size());
    return base64Url(digest, sizeof digest);
}

}  // namespace engine::social
