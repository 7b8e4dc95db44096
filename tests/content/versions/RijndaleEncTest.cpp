// The server files' cipher: the stored form (AES-CBC with PKCS #7 under the
// key text's bytes and the settings' one vector, the cipher text alone), the
// way back, and the failures that give the empty answer instead of a file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/versions/RijndaleEnc.h"
#include "content/versions/ServerFileCipher.h"
#include "core/crypto/CipherSettings.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"

namespace rijndale_tests {

using Corvane::Framework::Cryptography::CipherSettings;

constexpr const char* kFileKey = "Server-Files-Key-0123456789abcde";
constexpr const char* kFileVector = "Vector-Of-Files!";

class RijndaleEncTest : public ::testing::Test {
 protected:
  void SetUp() override { CipherSettings::SetForTests({"pw", "saltsalt", "Another-Vector16", kFileKey, kFileVector}); }
  void TearDown() override { CipherSettings::ResetForTests(); }
  RijndaleEnc cipher;
};

TEST_F(RijndaleEncTest, TheStoredFormIsTheCbcCipherTextAloneAndReadsBack) {
  struct Case {
    std::string text;
    size_t bytes;
  };
  const std::vector<Case> cases = {
      {"x", 16},
      {"0123456789abcdef", 32},  // aligned: a whole block of padding
      {R"({"levels":[1,2,3]})", 32},
      {"caf\xC3\xA9 \xD8\xB4\xD8\xA7\xD9\x8A", 16},  // UTF-8 stays UTF-8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<uint8_t> stored = cipher.Encrypt(c.text, kFileKey);
    ASSERT_EQ(stored.size(), c.bytes);
    // Plain AES-CBC under the key's bytes and the settings' vector: what any
    // other reader of the format gets.
    engine::crypto::SymmetricAlgorithm aes = engine::crypto::SymmetricAlgorithm::CreateAes();
    aes.set_Key(engine::crypto::AsBytes(kFileKey));
    aes.set_IV(engine::crypto::AsBytes(kFileVector));
    EXPECT_EQ(engine::crypto::ToString(aes.Decrypt(stored)), c.text);
    EXPECT_EQ(cipher.Decrypt(stored, kFileKey), c.text);
  }
}

TEST_F(RijndaleEncTest, EveryFailureIsLoggedAndGivesTheEmptyAnswer) {
  const std::vector<uint8_t> stored = cipher.Encrypt("{\"a\":1}", kFileKey);
  ASSERT_FALSE(stored.empty());
  std::vector<uint8_t> cut(stored.begin(), stored.end() - 3);
  std::vector<uint8_t> damaged = stored;
  damaged.back() ^= 0x5A;
  struct Case {
    const char* what;
    std::vector<uint8_t> encrypted;  // Encrypt's answer
    std::string decrypted;           // Decrypt's answer
  };
  engine::LogCapture log;
  const std::vector<Case> cases = {
      {"no text", cipher.Encrypt("", kFileKey), "-"},
      {"a key AES refuses", cipher.Encrypt("text", "short key"), cipher.Decrypt(stored, "short key")},
      {"no key", cipher.Encrypt("text", ""), cipher.Decrypt(stored, "")},
      {"another key", {}, cipher.Decrypt(stored, "Another-Key-0123456789abcdefghij")},
      {"cut short", {}, cipher.Decrypt(cut, kFileKey)},
      {"damaged padding", {}, cipher.Decrypt(damaged, kFileKey)},
      {"no bytes", {}, cipher.Decrypt({}, kFileKey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.encrypted.empty());
    if (c.decrypted != "-") {
      EXPECT_EQ(c.decrypted, "");
    }
  }
  // Nine failed calls, each with its own line and the "Error: " line.
  EXPECT_EQ(log.Count(engine::LogType::Error), 18u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error: "));
}

TEST_F(RijndaleEncTest, ABuildWhoseSettingsHoldNoServerFilePairStoresNothing) {
  CipherSettings::SetForTests({"pw", "saltsalt", "Another-Vector16"});
  ServerFileCipher remote;
  EXPECT_EQ(remote.JsonEncryptionKey(), "");
  EXPECT_TRUE(remote.Encrypt("text", kFileKey).empty()) << "no vector: nothing to encipher with";
  CipherSettings::SetForTests({"pw", "saltsalt", "Another-Vector16", kFileKey, kFileVector});
  EXPECT_EQ(remote.JsonEncryptionKey(), kFileKey);
  EXPECT_EQ(cipher.Decrypt(remote.Encrypt("text", remote.JsonEncryptionKey()), kFileKey), "text");
}

}  // namespace rijndale_tests
