#pragma once
// Searches of a text eight characters a step, for the readers' long runs of
// ordinary characters.

#include <cstdint>

namespace engine::wordsearch {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
inline constexpr std::uint64_t kEveryHighBit = 0x8080808080808080ull;

// The high bit of each byte of `word` that equals `c`. Only a true mark lies
// below the lowest other one (a false mark only ever follows a true one in
// the same word), so the lowest mark is the first such byte.
inline std::uint64_t BytesEqual(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (kEveryByte * static_cast<unsigned char>(c));
  return (x - kEveryByte) & ~x & kEveryHighBit;
}

}  // namespace engine::wordsearch
