// Digests, message authentication, key derivation, Base64 and GUIDs.

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <regex>
#include <set>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/CryptoTestUtil.h"

using namespace engine::crypto;
using crypto_test::FromHex;
using crypto_test::kFox;
using crypto_test::Text;

// ---------------------------------------------------------------- digests

TEST(Digests, MatchOpenSslCommandLine) {
  struct Case {
    std::string_view text;
    const char* md5;
    const char* sha1;
    const char* sha256;
  };
  const Case cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
       "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {kFox, "9e107d9d372bb6826bd81d3542a419d6", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
       "d7a8fbb307d7809469ca9abcb0082e4f8d5651e46d3cdb762d02d0bf37c9e592"},
      // Non-ASCII text is digested as its UTF-8 bytes.
      {"Zo\xc3\xab", "fb44af73417cf03c023d098e7f07c114", "4771a7b47db3a5a31ed1e4375e91e7cdc675060b",
       "c6a12698582fc1104ea24107a2d7268145ff06ef859707729d01fd060897f067"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Md5Hex(c.text), c.md5);
    EXPECT_EQ(ToHex(Sha1(AsBytes(c.text))), c.sha1);
    EXPECT_EQ(Sha256Hex(c.text), c.sha256);
  }
}

// ---------------------------------------------------------------- HMAC

TEST(HmacSha256, MatchesPublishedAndOpenSslVectors) {
  struct Case {
    std::string key;
    std::string data;
    const char* hex;
  };
  const Case cases[] = {
      // RFC 4231, cases 1 and 2.
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      // An empty key and empty data (openssl dgst -sha256 -hmac "").
      {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(ToHex(HmacSha256(AsBytes(c.key), AsBytes(c.data))), c.hex);
  }
}

TEST(EqualInConstantTime, ComparesWholeTexts) {
  EXPECT_TRUE(EqualInConstantTime("", ""));
  EXPECT_TRUE(EqualInConstantTime("5bdc", "5bdc"));
  EXPECT_FALSE(EqualInConstantTime("5bdc", "5bdd"));
  EXPECT_FALSE(EqualInConstantTime("5bdc", "5bd"));
  EXPECT_FALSE(EqualInConstantTime("", "5"));
}

// ---------------------------------------------------------------- PBKDF2

TEST(Pbkdf2HmacSha1, MatchesPublishedAndOpenSslVectors) {
  struct Case {
    const char* password;
    const char* salt;
    int iterations;
    std::size_t length;
    const char* hex;
  };
  const Case cases[] = {
      // RFC 6070.
      {"password", "salt", 1, 20, "0c60c80f961f0e71f3a9b524af6012062fe037a6"},
      {"password", "salt", 2, 20, "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957"},
      {"password", "salt", 4096, 20, "4b007901b765489abead49d926f721d065a429c1"},
      // The saved-data cipher's shape: 10-byte salt, 555 iterations, a DES key.
      {"correct horse", "NaCl+Pep10", 555, 8, "b927e85ff3ad6529"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hex);
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1(Text(c.password), Text(c.salt), c.iterations, c.length)), c.hex);
  }
  // A shorter output is a prefix of a longer one: one HMAC block serves both.
  EXPECT_EQ(ToHex(Pbkdf2HmacSha1(Text("password"), Text("salt"), 2, 8)), "ea6c014dc72d6f8c");
  EXPECT_THROW(Pbkdf2HmacSha1(Text("password"), Text("salt"), 0, 8), CryptographicException);
}

// ---------------------------------------------------------------- Base64

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(Text(plain)), encoded);
    EXPECT_EQ(Base64Decode(encoded), Text(plain));
  }
  Bytes every(256);
  for (int i = 0; i < 256; ++i) every[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
  const std::string text = Base64Encode(every);
  EXPECT_NE(text.find('+'), std::string::npos);
  EXPECT_NE(text.find('/'), std::string::npos);
  EXPECT_EQ(Base64Decode(text), every);
  // Every length across the encoder's steps of six bytes and its tail of
  // one to three, with the padding the length asks for.
  for (std::size_t n = 0; n <= 40; ++n) {
    const Bytes part(every.begin() + 100, every.begin() + 100 + static_cast<std::ptrdiff_t>(n));
    const std::string encoded = Base64Encode(part);
    ASSERT_EQ(encoded.size(), (n + 2) / 3 * 4) << n;
    EXPECT_EQ(encoded.substr(0, n / 3 * 4).find('='), std::string::npos) << n;
    EXPECT_EQ(Base64Decode(encoded), part) << n;
  }
}

// The encoder against OpenSSL's own: every length up to several of its wide
// steps (and their tails), every byte value at every place of a step, and
// a text the size of a cloud save, both from a place that is not aligned.
TEST(Base64, EncodesAsOpenSslDoesAtEveryLengthAndPlace) {
  const auto openSsl = [](const std::uint8_t* data, std::size_t size) {
    std::string text(4 * ((size + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data, static_cast<int>(size));
    text.resize(static_cast<std::size_t>(written));
    return text;
  };
  const auto ours = [](const std::uint8_t* data, std::size_t size) { return Base64Encode(ByteView(data, size)); };
  // Byte i holds (i * 7 + shift) & 255: over the shifts every value meets
  // every place of a step of 24.
  Bytes pattern(200 * 1024 + 101);
  for (std::size_t shift = 0; shift < 256; ++shift) {
    for (std::size_t i = 0; i < 120; ++i) pattern[i] = static_cast<std::uint8_t>((i * 7 + shift) & 255);
    for (std::size_t n = 0; n <= 120; ++n) ASSERT_EQ(ours(pattern.data(), n), openSsl(pattern.data(), n)) << n;
  }
  for (std::size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<std::uint8_t>((i * 131 + i / 256) & 255);
  for (std::size_t skip : {0u, 1u, 5u}) {
    for (std::size_t trim : {0u, 1u, 2u, 3u, 27u}) {
      const std::size_t n = pattern.size() - skip - trim;
      ASSERT_EQ(ours(pattern.data() + skip, n), openSsl(pattern.data() + skip, n)) << skip << " " << trim;
    }
  }
}

// Strictness is what lets a plain saved text pass through the decipher: it
// must fail to decode rather than turn into bytes.
TEST(Base64, RefusesWhatThePlatformRefuses) {
  struct Case {
    const char* text;
    bool lengthError;  // otherwise a character error
  };
  const Case cases[] = {
      {"{\"coins\":250}", false},  // plain JSON
      {"Zm9", true},               // not a multiple of 4
      {"Zm9vY", true},
      {"Zg=", true},
      {"Zm9-", false},  // URL-safe alphabet is not the standard one
      {"Zm9_", false},
      {"Z===", false},  // three padding characters
      {"====", false},
      {"Zg==Zg==", false},  // padding in the middle
      {"Zm=v", false},
      {"Zm9v\x01", false},
      {"Zm9v\xc3\xa9", false},  // non-ASCII
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_FALSE(TryBase64Decode(c.text).has_value());
    try {
      Base64Decode(c.text);
      ADD_FAILURE() << "no exception";
    } catch (const FormatException& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.find("Invalid length") != std::string::npos, c.lengthError) << message;
    }
  }
}

TEST(Base64, SkipsWhiteSpaceAndIgnoresLeftoverBits) {
  EXPECT_EQ(ToString(*TryBase64Decode(" Zm9v\r\nYmFy\t")), "foobar");
  EXPECT_EQ(ToString(*TryBase64Decode("Zm9vYg= =")), "foob");
  EXPECT_EQ(ToString(*TryBase64Decode("Zh==")), "f") << "the platform does not check the unused low bits";
  EXPECT_TRUE(TryBase64Decode("   ")->empty());

  // Line breaks wherever a mailer or an editor puts them, quartets split too.
  Bytes every(256);
  for (int i = 0; i < 256; ++i) every[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(255 - i);
  const std::string text = Base64Encode(every);
  for (std::size_t width : {76u, 75u, 3u}) {
    SCOPED_TRACE(width);
    std::string wrapped;
    for (std::size_t i = 0; i < text.size(); i += width) wrapped += text.substr(i, width) + "\r\n";
    EXPECT_EQ(TryBase64Decode(wrapped), every);
    EXPECT_FALSE(TryBase64Decode(wrapped + "A").has_value()) << "one character past the last quartet";
  }
}

// A server that keeps the text as it came checks it without decoding: it must
// take exactly what the decoder takes, or a stored save would not decode.
TEST(Base64, TheCheckWithoutDecodingTakesWhatTheDecoderTakes) {
  std::string big = Base64Encode(std::vector<std::uint8_t>(3000, 0xA7));
  big.insert(400, "\r\n");
  for (const std::string& text : {std::string(),
                                  std::string("   "),
                                  std::string("Zm9vYmFy"),
                                  std::string(" Zm9v\r\nYmFy\t"),
                                  std::string("Zm9vYg= ="),
                                  std::string("Zh=="),
                                  std::string("Zg=\n="),
                                  big,
                                  std::string("{\"coins\":250}"),
                                  std::string("Zm9"),
                                  std::string("Zg="),
                                  std::string("Zm9-"),
                                  std::string("Zm9_"),
                                  std::string("Z==="),
                                  std::string("===="),
                                  std::string("Zg==Zg=="),
                                  std::string("Zm=v"),
                                  std::string("Zg= =A"),
                                  std::string("Zm9v\x01"),
                                  std::string("Zm9v\xc3\xa9"),
                                  std::string("Zm9v", 3) + std::string(1, '\0'),
                                  big + "="}) {
    SCOPED_TRACE(text.size() > 40 ? text.substr(0, 40) + "..." : text);
    EXPECT_EQ(IsBase64(text), TryBase64Decode(text).has_value());
  }
  EXPECT_TRUE(IsBase64(big));
  EXPECT_FALSE(IsBase64("Zg==Zg=="));
}

// ---------------------------------------------------------------- GUID

TEST(NewGuid, IsAVersion4GuidInTheDefaultTextForm) {
  std::uint8_t next = 0;
  const std::string fromCounter = NewGuid([&] { return next++; });
  EXPECT_EQ(fromCounter, "00010203-0405-4607-8809-0a0b0c0d0e0f");

  const std::string fromOnes = NewGuid([] { return std::uint8_t{0xFF}; });
  EXPECT_EQ(fromOnes, "ffffffff-ffff-4fff-bfff-ffffffffffff");

  const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::uint32_t state = 12345;
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const std::string guid = NewGuid([&] {
      state = state * 1664525u + 1013904223u;
      return static_cast<std::uint8_t>(state >> 24);
    });
    EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
    seen.insert(guid);
  }
  EXPECT_EQ(seen.size(), 50u);
}
