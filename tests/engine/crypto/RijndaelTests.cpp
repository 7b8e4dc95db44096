#include <gtest/gtest.h>

#include <random>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/CryptoTestUtil.h"
#include "engine/crypto/Rijndael.h"

using namespace engine::crypto;
using crypto_test::FromHex;

// The example vectors of the AES standard (FIPS 197, appendix C) through our
// own code: Rijndael with a 128-bit block is AES.
TEST(Rijndael, MatchesTheAesStandardsExamples) {
  const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
  struct Case {
    const char* keyHex;
    const char* cipherHex;
    int rounds;
  };
  const Case cases[] = {
      {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a", 10},
      {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191", 12},
      {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyHex);
    const Rijndael rijndael(FromHex(c.keyHex), 16);
    EXPECT_EQ(rijndael.rounds(), c.rounds);
    Bytes out(16);
    rijndael.EncryptBlock(plain.data(), out.data());
    EXPECT_EQ(ToHex(out), c.cipherHex);
    rijndael.DecryptBlock(out.data(), out.data());  // in place
    EXPECT_EQ(out, plain);
  }
}

// Our 128-bit-block path against OpenSSL's AES on many keys and blocks. The
// larger blocks share every round step but ShiftRows' offsets and the key
// schedule's length, so agreement here vouches for the shared structure.
TEST(Rijndael, Block128AgreesWithOpenSslAes) {
  std::mt19937 random(20240517);
  const auto randomBytes = [&](std::size_t n) {
    Bytes bytes(n);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    return bytes;
  };
  for (std::size_t keyBytes : {16u, 24u, 32u}) {
    for (int trial = 0; trial < 20; ++trial) {
      const Bytes key = randomBytes(keyBytes);
      const Bytes blocks = randomBytes(64);
      SymmetricAlgorithm aes = SymmetricAlgorithm::CreateAes();
      aes.set_Mode(CipherMode::ECB);
      aes.set_Padding(PaddingMode::None);
      aes.set_Key(key);
      const Bytes expected = aes.Encrypt(blocks);

      const Rijndael rijndael(key, 16);
      Bytes ours(64);
      for (std::size_t offset = 0; offset < 64; offset += 16) {
        rijndael.EncryptBlock(&blocks[offset], &ours[offset]);
      }
      ASSERT_EQ(ours, expected) << "key " << ToHex(key);
      for (std::size_t offset = 0; offset < 64; offset += 16) {
        rijndael.DecryptBlock(&ours[offset], &ours[offset]);
      }
      ASSERT_EQ(ours, blocks) << "key " << ToHex(key);
    }
  }
}

TEST(Rijndael, RoundCountFollowsTheLargerOfBlockAndKey) {
  const Bytes key16(16, 7), key24(24, 7), key32(32, 7);
  EXPECT_EQ(Rijndael(key16, 24).rounds(), 12);
  EXPECT_EQ(Rijndael(key24, 24).rounds(), 12);
  EXPECT_EQ(Rijndael(key32, 24).rounds(), 14);
  EXPECT_EQ(Rijndael(key16, 32).rounds(), 14);
  EXPECT_EQ(Rijndael(key24, 32).rounds(), 14);
}

TEST(Rijndael, RefusesSizesOutsideTheFamily) {
  EXPECT_THROW(Rijndael(Bytes(20), 16), CryptographicException);
  EXPECT_THROW(Rijndael(Bytes(16), 20), CryptographicException);
  EXPECT_THROW(Rijndael(Bytes(16), 8), CryptographicException);
  EXPECT_THROW(Rijndael(Bytes{}, 16), CryptographicException);
}
