// The AES and Rijndael string ciphers: known answers from make_vectors.sh
// (openssl and libmcrypt), the size checks with their console lines, and the
// order of the argument errors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/crypto/CipherSettings.h"
#include "core/crypto/Crypto.h"
#include "engine/crypto/Crypto.h"

namespace {

using namespace Corvane::Framework::Cryptography;

// Runs the string ciphers against fixed answers and then probes their refusals. A cipher object
// takes its vector, mode and padding in the constructor, which checks the vector; the key comes
// with every call and is checked there. The checks report on a console that the fixture redirects
// into a list, so tests compare both the error and the lines written. Constructors without a
// vector read CipherSettings, which the fixture resets around each test.
const std::string kDefaultIv = "Gm#4tQw8Zr%Jp2Lc";
const std::string kOtherIv = "Kitchen-Vector16";
// 24 bytes are too long for AES, whose block is 16 bytes, but fit Rijndael with a 192-bit block.
// The same text therefore serves as a bad vector for one class and a good one for the other.
const std::string kIv24 = "Kitchen-Vector-24-bytes!";
const std::string kKey16 = "TarvelloKey16ch!";
const std::string kKey24 = "Tarvello-Key-24-chars!!!";
const std::string kKey32 = "Tarvello-Kitchen-Key-32-chars!!!";
// 19 bytes, so the text does not fill a whole number of blocks: it pads to 32 bytes with a 16-byte
// block and to 24 bytes with a 24-byte block.
const std::string kOrder = "Order up: 3 burgers";

class StringCipherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CipherSettings::ResetForTests();
    // The callback holds a pointer to this fixture, so TearDown has to take it off before the
    // fixture is destroyed.
    CryptoUtils::SetConsoleForTests([this](const std::string& line) { console.push_back(line); });
  }
  void TearDown() override {
    CryptoUtils::SetConsoleForTests(nullptr);
    CipherSettings::ResetForTests();
  }

  // Runs fn and returns the message of the error of type E it throws.
  template <class E, class F>
  static std::string MessageOf(F&& fn) {
    // Only type E is caught. An error of another type leaves the helper and fails the test, so the
    // caller checks the type as well as the message.
    try {
      fn();
    } catch (const E& e) {
      return e.what();
    }
    ADD_FAILURE() << "expected an error";
    return {};
  }

  std::vector<std::string> console;
};

struct KnownAnswer {
  const char* name;
  std::function<std::unique_ptr<ICrypto>()> make;
  std::string key;
  std::string plain;
  std::string cipherBase64;
};

TEST_F(StringCipherTest, EveryLeafMatchesTheIndependentCipherAndReadsItsOutputBack) {
  // Some answers repeat on purpose. Rijndael with a 16-byte vector must give the AES-128 text for
  // the same key and vector, and the fixed-mode variant must give the text of AES with the default
  // vector.
  const std::vector<KnownAnswer> cases = {
      {"AES-256 CBC, default vector", [] { return std::make_unique<CryptoAes>(); }, kKey32, kOrder,
       "PXig0Q42R/1gx3h7seEyEvSbonN8sq9Nnd47+uOj74w="},
      {"AES-256 CBC, 12 characters in 14 UTF-8 bytes", [] { return std::make_unique<CryptoAes>(kDefaultIv); }, kKey32,
       "Crème brûlée", "fvDnFyPNPqqZQAaccoD2PQ=="},
      {"AES-256 CBC, one whole block gains a padding block",
       [] { return std::make_unique<CryptoAesManaged>(kDefaultIv); }, kKey32, "0123456789abcdef",
       "E5Iii0QMrPWUK8GwuWXgxb7hJx2a3qngMyqiupYi2P4="},
      {"AES-128 CBC", [] { return std::make_unique<CryptoAesCryptoServiceProvider>(kOtherIv); }, kKey16, kOrder,
       "7R8z2Q5JBhyyJb8J3tk0PA6d9B9v2D1hKOsCrSL1Jio="},
      {"AES-192 CBC", [] { return std::make_unique<CryptoAes>(kOtherIv); }, kKey24, kOrder,
       "Sw/DMNA2AD3SXk5DigSywIjg3SAfnU9Zn2EVLrRG/AU="},
      {"AES-256 ECB", [] { return std::make_unique<CryptoAes>(kOtherIv, CipherMode::ECB, PaddingMode::PKCS7); }, kKey32,
       kOrder, "MkYWYaK7VBxC1/wcm/YEQZ09Z2ZQK8paOF+JoUSjrFQ="},
      {"Rijndael with a 16-byte vector is AES", [] { return std::make_unique<CryptoRijndaelManaged>(kOtherIv); },
       kKey16, kOrder, "7R8z2Q5JBhyyJb8J3tk0PA6d9B9v2D1hKOsCrSL1Jio="},
      {"Rijndael 192-bit block", [] { return std::make_unique<CryptoRijndael>(kIv24); }, kKey32, kOrder,
       "hWUKKYP5hgjCrYcLbWDyUV9UY6blxw1z"},
      {"fixed-mode variant is AES-CBC", [] { return std::make_unique<CryptoRijndaelJsSupport>(); }, kKey32, kOrder,
       "PXig0Q42R/1gx3h7seEyEvSbonN8sq9Nnd47+uOj74w="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto cipher = c.make();
    // The text and byte forms are both compared with the fixed answer in both directions, so a
    // fault shared by encryption and decryption cannot hide behind a clean round trip.
    EXPECT_EQ(cipher->EncryptToString(c.plain, c.key), c.cipherBase64);
    EXPECT_EQ(cipher->DecryptToString(c.cipherBase64, c.key), c.plain);
    EXPECT_EQ(engine::crypto::ToString(cipher->Decrypt(c.cipherBase64, c.key)), c.plain);
    EXPECT_EQ(engine::crypto::Base64Encode(cipher->Encrypt(c.plain, c.key)), c.cipherBase64);
  }
}

TEST_F(StringCipherTest, AesOutputIsWholeBlocksWithAtLeastOneByteOfPadding) {
  CryptoAes aes(kDefaultIv);
  for (size_t n : {1u, 15u, 16u, 17u, 31u, 32u, 100u}) {
    const std::string plain(n, 'x');
    const std::string cipher = aes.EncryptToString(plain, kKey32);
    // The integer division counts full blocks and the 1 adds the padded one: 15 bytes give 16, 16
    // give 32 and 100 give 112.
    EXPECT_EQ(engine::crypto::Base64Decode(cipher).size(), 16 * (n / 16 + 1)) << n;
    EXPECT_EQ(aes.DecryptToString(cipher, kKey32), plain);
  }
}

TEST_F(StringCipherTest, ConstructorsWithoutVectorUseTheConfiguredDefault) {
  // The third value is the default vector. It differs from the packaged one, so a constructor that
  // used a fixed text would be noticed.
  CipherSettings::SetForTests({"pw", "saltsalt", "Another-Vector16"});
  CryptoAes fromSettings;
  EXPECT_EQ(fromSettings.initVectorText(), "Another-Vector16");
  CryptoAes modes(CipherMode::ECB, PaddingMode::Zeros);
  EXPECT_EQ(modes.initVectorText(), "Another-Vector16");
  EXPECT_EQ(modes.cipherModeValue(), CipherMode::ECB);
  EXPECT_EQ(modes.paddingModeValue(), PaddingMode::Zeros);
}

TEST_F(StringCipherTest, VectorCheckWritesTheLegalSizesAndRefusesAes24ByteVector) {
  const std::string message = MessageOf<ArgumentException>([] { CryptoAes aes(kIv24); });
  EXPECT_EQ(message, "Invalid initialization Vector for encryption.");
  // The legal sizes are written before the refusal, and no verdict line follows them. Rijndael
  // below, which has a step of 8, accepts 24 as 16 + 8 and ends with its verdict.
  EXPECT_EQ(console, (std::vector<std::string>{"Min Size:16", "Max Size:16", "SKIP Size:0"}));

  console.clear();
  CryptoRijndael rijndael(kIv24);
  EXPECT_EQ(console, (std::vector<std::string>{"Min Size:16", "Max Size:32", "SKIP Size:8", "Valid True"}));
}

TEST_F(StringCipherTest, KeyOfTwentyCharactersIsRefusedAfterTheConsoleSaysSo) {
  CryptoAes aes(kDefaultIv);
  // Constructing the cipher has already written lines about its vector; they are dropped so that
  // the list holds the key check alone.
  console.clear();
  // 20 characters are 160 bits, which is inside the range of 128 to 256 but not on a step of 64.
  const std::string key20 = "Tarvello-Key-20-char";
  EXPECT_EQ(MessageOf<ArgumentException>([&] { aes.EncryptToString(kOrder, key20); }), "Invalid encryption key.");
  EXPECT_EQ(console, (std::vector<std::string>{"Valid False"}));
  // Key sizes count characters, not UTF-8 bytes: 16 characters of which one is
  // two bytes pass the check and are then refused by the algorithm itself.
  EXPECT_THROW(aes.EncryptToString(kOrder, "Tarvello-Key-16é"), engine::crypto::CryptographicException);
}

TEST_F(StringCipherTest, EncryptChecksTheKeyBeforeTheText) {
  CryptoAes aes(kDefaultIv);
  // The last text is a no-break space and an ideographic space in UTF-8, so blank means Unicode
  // white space and not just ASCII. The same blank text with a bad key must report the key, which
  // proves the order.
  for (const std::string blank : {"", "   ", "\t\n", "\xC2\xA0\xE3\x80\x80"}) {
    EXPECT_EQ(MessageOf<ArgumentException>([&] { aes.EncryptToString(blank, kKey32); }), "Invalid Text to Encrypt.");
    EXPECT_EQ(MessageOf<ArgumentException>([&] { aes.Encrypt(blank, "short"); }), "Invalid encryption key.");
  }
}

TEST_F(StringCipherTest, DecryptChecksTheTextBeforeTheKey) {
  CryptoAes aes(kDefaultIv);
  // Caught by hand because the parameter name is checked too, and MessageOf returns the message
  // only. Text and key are both bad here, so the error shows which is looked at first.
  try {
    aes.DecryptToString("abc", "short");
    FAIL() << "expected an error";
  } catch (const ArgumentException& e) {
    EXPECT_STREQ(e.what(), "Data is not valid string for decryption.");
    EXPECT_EQ(e.ParamName(), "cipherText");
  }
  EXPECT_EQ(MessageOf<ArgumentException>(
                [&] { aes.DecryptToString("PXig0Q42R/1gx3h7seEyEvSbonN8sq9Nnd47+uOj74w=", "short"); }),
            "Invalid encryption key.");
  // The empty text passes the Base64 check and is refused as cipher text.
  EXPECT_EQ(MessageOf<IndexOutOfRangeException>([&] { aes.DecryptToString("", kKey32); }),
            "encryptedBytes is not valid encrypted test.");
  // Passes the quick check, fails the real decoder: the platform's error.
  EXPECT_THROW(aes.DecryptToString("A===", kKey32), engine::FormatException);
}

TEST_F(StringCipherTest, FixedModeVariantRefusesEveryConstructorThatNamesAMode) {
  const std::string expected = "This mode is not supported for this encryption system.";
  EXPECT_EQ(MessageOf<NotSupportedException>([] { CryptoRijndaelJsSupport c(CipherMode::CBC, PaddingMode::PKCS7); }),
            expected);
  EXPECT_EQ(
      MessageOf<NotSupportedException>([] { CryptoRijndaelJsSupport c(kOtherIv, CipherMode::ECB, PaddingMode::None); }),
      expected);
}

TEST_F(StringCipherTest, ModeTheAlgorithmLacksFailsOnlyWhenUsed) {
  // Construction has to succeed. The unsupported mode is found when the first text is encrypted,
  // so a caller cannot rely on the constructor to reject it.
  CryptoAes cts(kDefaultIv, CipherMode::CTS, PaddingMode::PKCS7);
  EXPECT_THROW(cts.EncryptToString(kOrder, kKey32), engine::crypto::CryptographicException);
}

TEST_F(StringCipherTest, Base64QuickCheck) {
  struct Case {
    const char* text;
    bool expected;
  };
  // White space around the text is ignored, the remaining length must be a multiple of four, and
  // padding may stand only at the end. Up to three padding signs pass, so "A===" is accepted here
  // although the decoder refuses it. The URL-safe signs - and _ are not part of the accepted
  // alphabet.
  const Case cases[] = {
      {"", true},     {"QUJD", true},      {"  QUJD \n", true}, {"QUI=", true},  {"A===", true},
      {"QUJ", false}, {"QU==JD==", false}, {"====", false},     {"QU-_", false}, {"{\"coins\":2}", false},
  };
  for (const auto& c : cases) EXPECT_EQ(CryptoUtils::IsBase64String(c.text), c.expected) << c.text;
}

TEST_F(StringCipherTest, KeySizeRulesRunInOrderAndExplainFailures) {
  struct Case {
    int size, min, max, skip;
    bool expected;
    const char* line;  // console line written, or null
  };
  // The columns are size, minimum, maximum and step, in bits. Both ends of the range pass
  // silently, while a size between them gets a verdict line: 192 is 128 + 64 and passes, 160 is 32
  // above the minimum and fails. With a zero step a wrong size is refused without a line.
  const Case cases[] = {
      {128, 128, 256, 64, true, nullptr},
      {256, 128, 256, 64, true, nullptr},
      {192, 128, 256, 64, true, "Valid True"},
      {160, 128, 256, 64, false, "Valid False"},
      {64, 128, 256, 64, false, "Min Length is not Match"},
      {320, 128, 256, 64, false, "max Length is not Match"},
      {128, 128, 128, 0, true, nullptr},
      {192, 128, 128, 0, false, nullptr},
      // A zero step accepts exactly the maximum before the range checks.
      {256, 128, 256, 0, true, nullptr},
  };
  for (const auto& c : cases) {
    console.clear();
    EXPECT_EQ(CryptoUtils::IsValidKeySize(c.size, c.min, c.max, c.skip), c.expected) << c.size;
    if (c.line) {
      EXPECT_EQ(console, std::vector<std::string>{c.line}) << c.size;
    } else {
      EXPECT_TRUE(console.empty()) << c.size;
    }
  }
}

}  // namespace
