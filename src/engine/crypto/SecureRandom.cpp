/*
 * Draws raw bytes from OpenSSL, turns them into hex and wipes the buffer before returning.
 */
#include "engine/crypto/SecureRandom.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "engine/crypto/Crypto.h"

namespace engine::crypto {

std::optional<std::string> SecureRandomHex(std::size_t bytes) {
  Bytes buffer(bytes);
  if (bytes > 0 && RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) return std::nullopt;
  std::string hex = ToHex(buffer);
  // Unlike a plain memset before destruction, this wipe is not optimised away.
  OPENSSL_cleanse(buffer.data(), buffer.size());
  return hex;
}

}  // namespace engine::crypto
