#pragma once
// Small helpers shared by the crypto tests. The known answers they compare
// against come from make_vectors.sh (independent tools, not our code).

#include <string>
#include <string_view>

#include "engine/crypto/Crypto.h"

namespace crypto_test {

using engine::crypto::Bytes;

inline Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

inline Bytes Text(std::string_view text) {
  const auto view = engine::crypto::AsBytes(text);
  return {view.begin(), view.end()};
}

inline constexpr std::string_view kFox = "The quick brown fox jumps over the lazy dog";
// Key and vector texts as the game's ciphers take them: characters as bytes.
inline constexpr std::string_view kKeyText = "0123456789abcdef0123456789abcdef";
inline constexpr std::string_view kIvText = "fedcba9876543210FEDCBA9876543210";

}  // namespace crypto_test
