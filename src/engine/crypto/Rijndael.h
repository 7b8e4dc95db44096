#pragma once
// The Rijndael block cipher with every block and key size it was defined for
// (128, 192 or 256 bits each). OpenSSL only offers the 128-bit block (AES);
// the game's generic cipher can pick a 192- or 256-bit block by the length of
// its vector, so we carry our own implementation of the whole family.
//
// This is the bare block function: one block in, one block out. Chaining
// modes and paddings live in SymmetricAlgorithm (Crypto.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine::crypto {

class Rijndael {
 public:
  // key: 16, 24 or 32 bytes; blockBytes: 16, 24 or 32. Anything else throws
  // CryptographicException.
  Rijndael(std::span<const std::uint8_t> key, std::size_t blockBytes);

  std::size_t blockBytes() const { return nb_ * 4; }
  int rounds() const { return rounds_; }

  // in and out hold blockBytes() bytes each; they may be the same buffer.
  void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
  void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

 private:
  std::size_t nb_;  // columns of the state: 4, 6 or 8
  int rounds_;
  // Round keys laid out as the state is: byte 4*c + r of round k's key is row r
  // of column c, at offset k * 4 * nb_.
  std::vector<std::uint8_t> roundKeys_;
};

}  // namespace engine::crypto
