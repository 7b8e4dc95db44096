#pragma once
// A 128-bit content hash: the version key of a bundle in the cache and the
// "hash" member of a bundle's published manifest. Ours is the first 16 bytes of
// the SHA-256 of the hashed bytes (for a bundle: everything after its header);
// SHA-256 rather than MD5 because the cache trusts a file whose hash matches,
// and MD5 collisions can be made at will.
//
// Text form: 32 hexadecimal digits, written lower-case; either case is read.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Hash128 {
 public:
  Hash128() = default;
  explicit Hash128(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

  // The hash of data.
  static Hash128 Of(std::span<const std::uint8_t> data);
  static Hash128 Of(std::string_view text);
  // Exactly 32 hexadecimal digits; anything else gives nothing.
  static std::optional<Hash128> TryParse(std::string_view hex);
  // As the game uses it: text that is not a
  // hash gives the all-zero value, which isValid() reports as no hash.
  static Hash128 Parse(std::string_view hex) { return TryParse(hex).value_or(Hash128{}); }

  // False only for the all-zero value ("no hash given").
  bool isValid() const;
  std::string ToString() const;
  const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

  bool operator==(const Hash128&) const = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine
