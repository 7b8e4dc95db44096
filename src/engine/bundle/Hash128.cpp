/*
 * Makes 16-byte hashes from data through SHA-256 and converts them to and from hexadecimal text.
 * The text overload of Of hashes the characters as bytes, whereas TryParse reads them as the
 * digits of an existing hash.
 */
#include "engine/bundle/Hash128.h"

#include <algorithm>

#include "engine/crypto/Crypto.h"

namespace engine {
namespace {

// Gives 0 to 15, or -1 for any other character, which TryParse uses to refuse the text.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Hash128 Hash128::Of(std::span<const std::uint8_t> data) {
  const crypto::Bytes digest = crypto::Sha256(data);
  std::array<std::uint8_t, 16> bytes{};
  std::copy_n(digest.begin(), bytes.size(), bytes.begin());
  return Hash128(bytes);
}

Hash128 Hash128::Of(std::string_view text) { return Of(crypto::AsBytes(text)); }

std::optional<Hash128> Hash128::TryParse(std::string_view hex) {
  // The exact length keeps the highest index used below, 2 * 15 + 1 = 31, inside the text.
  if (hex.size() != 32) return std::nullopt;
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const int hi = HexDigit(hex[2 * i]);
    const int lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The first digit of a pair is the high half: "a3" gives 10 * 16 + 3 = 163.
    bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Hash128(bytes);
}

bool Hash128::isValid() const {
  return std::any_of(bytes_.begin(), bytes_.end(), [](std::uint8_t b) { return b != 0; });
}

std::string Hash128::ToString() const { return crypto::ToHex(bytes_); }

}  // namespace engine
