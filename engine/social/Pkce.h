#pragma once
// The proof key of a native app's sign-in: a random verifier kept by the app, and the challenge
// (its SHA-256, base64url without padding) that the sign-in page is given.

#include <string>

namespace engine::social {

// `bytes` random bytes, base64url without padding.
std::string randomUrlSafe(size_t bytes);
std::string pkceChallenge(const std::string& verifier);

}  // namespace engine::social
