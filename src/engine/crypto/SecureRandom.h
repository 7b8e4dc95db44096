#pragma once
// Random bytes for secrets (tokens, credentials) from OpenSSL's generator,
// never the engine's seeded source: a secret must not repeat under a seed.

#include <cstddef>
#include <optional>
#include <string>

namespace engine::crypto {

// `bytes` random bytes as lower-case hex; nullopt when OpenSSL has none.
std::optional<std::string> SecureRandomHex(std::size_t bytes);

}  // namespace engine::crypto
