/*
 * Checks SymmetricAlgorithm for DES, AES and Rijndael against fixed cipher texts, by round trips,
 * and through the settings and inputs it must refuse. MakeCipher builds most of the ciphers from
 * shared key and IV texts, so two ciphers made with the same sizes can read each other's output;
 * the padding tests rely on that to encipher with one padding and decipher with another. The
 * settings tests start from the factory functions or the constructor instead, because they look at
 * defaults, at refused values and at the order of the setters. The last test runs DES in a child
 * process, where the OpenSSL providers can start under a changed environment.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/CryptoTestUtil.h"

using namespace engine::crypto;
using crypto_test::FromHex;
using crypto_test::kFox;
using crypto_test::kIvText;
using crypto_test::kKeyText;
using crypto_test::Text;

namespace {

// Cuts key and IV from the front of two 32-character texts, so it serves keys and blocks of up to
// 256 bits; a larger size would get a text that is too short. The defaults of PKCS7 and 8 feedback
// bits suit the callers that only vary algorithm, sizes and mode.
SymmetricAlgorithm MakeCipher(SymmetricAlgorithmKind kind, int blockBits, int keyBits, CipherMode mode,
                              PaddingMode padding = PaddingMode::PKCS7, int feedbackBits = 8) {
  SymmetricAlgorithm cipher(kind);
  // The order the game's cipher wrapper sets them in.
  cipher.set_Mode(mode);
  cipher.set_Padding(padding);
  // The block size has to come before the two settings measured against it: a feedback size larger
  // than the block is refused, and a new block size drops an IV that was already set. A fresh
  // Rijndael takes a 16-byte IV, so a 32-byte one needs this call first.
  cipher.set_BlockSize(blockBits);
  cipher.set_FeedbackSize(feedbackBits);
  // The characters themselves are the key bytes, not hex digits to be decoded: 128 bits take the
  // 16 characters "0123456789abcdef", and 64 bits for DES take "01234567".
  cipher.set_Key(Text(kKeyText.substr(0, static_cast<std::size_t>(keyBits / 8))));
  // The IV is as long as the block, not the key: 64 bits give "fedcba98", 192 bits give 24
  // characters. ECB ciphers get one too, though they do not need it.
  cipher.set_IV(Text(kIvText.substr(0, static_cast<std::size_t>(blockBits / 8))));
  return cipher;
}

// Gives names for the trace messages only; no expectation depends on them. The tables that use it
// hold CBC, ECB and CFB, so other modes share one label.
const char* ModeName(CipherMode mode) {
  switch (mode) {
    case CipherMode::CBC:
      return "CBC";
    case CipherMode::ECB:
      return "ECB";
    case CipherMode::CFB:
      return "CFB";
    default:
      return "other";
  }
}

const char* PaddingName(PaddingMode padding) {
  switch (padding) {
    case PaddingMode::None:
      return "None";
    case PaddingMode::PKCS7:
      return "PKCS7";
    case PaddingMode::Zeros:
      return "Zeros";
    case PaddingMode::ANSIX923:
      return "ANSIX923";
    case PaddingMode::ISO10126:
      return "ISO10126";
  }
  // Reached only by a value outside the enumerators above, such as a number cast to PaddingMode.
  // With no default label, compilers that check switches over enums can point out a padding added
  // later.
  return "?";
}

}  // namespace

// ---------------------------------------------------------------- known answers

struct KnownAnswer {
  SymmetricAlgorithmKind kind;
  int blockBits;
  // Sizes are in bits, as the setters take them; MakeCipher divides by 8 to cut the key and IV
  // texts.
  int keyBits;
  CipherMode mode;
  // Counts for the CFB rows only. The CBC and ECB rows carry 8, the same value MakeCipher uses by
  // default.
  int feedbackBits;
  // The length follows from the 43 bytes of kFox: CBC with a 16-byte block fills up to 48 bytes,
  // or 96 digits; a 32-byte block gives 64 bytes; CFB with 8 feedback bits adds one byte and gives
  // 44.
  const char* cipherHex;  // of kFox with PKCS7 padding
};

// From make_vectors.sh: AES by the openssl command line (CFB16 by pycryptodome),
// Rijndael with the larger blocks by libmcrypt.
const KnownAnswer kKnownAnswers[] = {
    {SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CBC, 8,
     "edba03fe193e35946bf5215234d3f84759e7bf360a4b89e541f541c6e84fbb9c24d652004bf731d822d7530bd3844457"},
    {SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::ECB, 8,
     "08eaec72a2775e8a412e92731f4a4a2e4d8b9161a0f6411f4f7d0970100abbb0fba1ae2433a9674ca3f58a8f2efdfba9"},
    {SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CFB, 8,
     "5ff727ef89dcde0208bc675441473c52b9ca6e55e900fdb9bdf9d5f3faa0b58b9698e47eab470e38fbc10b12"},
    {SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CFB, 16,
     "5f2305819654cce7dec3b09c0e9d68ae554910985350a67c5f786a38a715d473436b82846aae750a9ac178a7"},
    {SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CFB, 128,
     "5f23b3518705166ad318a1a4a56b041d2aaa9447f74780316398a5500d19f155a2edd0b19d201d1fcd85f60fed6b14ac"},
    {SymmetricAlgorithmKind::Aes, 128, 192, CipherMode::CBC, 8,
     "662bd972e985da8d4bf531a741278f1893a0be50d408a8ce98a0690babb1036ef3ca0d675458bdb956f3770fc7ff6899"},
    {SymmetricAlgorithmKind::Aes, 128, 192, CipherMode::ECB, 8,
     "61234dc4b0adee86bf2420f2b1cb4f8b1e004e682ac8f56dfc049a0d8e7d12ef9a2c667b1388ad31f99164de884e5b5e"},
    {SymmetricAlgorithmKind::Aes, 128, 192, CipherMode::CFB, 8,
     "aeaa970371f70de05aad3a584bf257a63cf49a82bd1f87f5da50617f06fd901f8388dda530c848e629c13f76"},
    {SymmetricAlgorithmKind::Aes, 128, 192, CipherMode::CFB, 16,
     "ae2f6183029fb2917dea53ba62ab62ccd50b88beb607105582086032f61902ec9cb87125baf8b99e6d3f47f1"},
    {SymmetricAlgorithmKind::Aes, 128, 256, CipherMode::CBC, 8,
     "2028de88b57ff823637c43afd28afddbc2a1f868fe634fa4e666bc05d9d86f5f154f03e01784b6925d88a7bc60944c1f"},
    {SymmetricAlgorithmKind::Aes, 128, 256, CipherMode::ECB, 8,
     "08bd9995d03ceec879e26eff0ddac112256774e22a664cc669fe5e808dedad8c042339760c0fffb4499d535956bfe93d"},
    {SymmetricAlgorithmKind::Aes, 128, 256, CipherMode::CFB, 16,
     "8a305564fd48b5f6ff1f76c568d9d051087c8eed401df2d2e6c51701d67ddd1a73fee221ccc9b4f17e4b94be"},
    {SymmetricAlgorithmKind::Aes, 128, 256, CipherMode::CFB, 128,
     "8a301e7fbd8527d7190484e855f7d93c9c1ed5cce221b17e673cfd9556f8720ef001374d95addba847c14b27c0f9d979"},
    {SymmetricAlgorithmKind::Rijndael, 128, 256, CipherMode::CBC, 8,
     "2028de88b57ff823637c43afd28afddbc2a1f868fe634fa4e666bc05d9d86f5f154f03e01784b6925d88a7bc60944c1f"},
    {SymmetricAlgorithmKind::Rijndael, 192, 128, CipherMode::CBC, 8,
     "b52f63576c9780235fc5d2a74ca3fdcd9f7c0c194c7b1107451ea302e2db519c359933e7abbaaab6ac12304efedf0d0a"},
    {SymmetricAlgorithmKind::Rijndael, 192, 128, CipherMode::ECB, 8,
     "d80501cf1b97f3d48050a94b433373a1b615ee7df58f1db29a2913d32709a8cab6dd5cd3ff79a3a81eb3b2660e447359"},
    {SymmetricAlgorithmKind::Rijndael, 192, 192, CipherMode::CBC, 8,
     "ec41bdbac77279bc7d32cbb2531dd8915e2299195438ed7202abd0a3e49be4e124a12265d0b870c096e519f9761c9a0d"},
    {SymmetricAlgorithmKind::Rijndael, 192, 192, CipherMode::ECB, 8,
     "27fc7470c8274aa5f22389e098b2dabeb0a0fd12ddfb36246c20cb6ddaf176df17166c860e268fd1de3e917e6a1dd3b3"},
    {SymmetricAlgorithmKind::Rijndael, 192, 256, CipherMode::CBC, 8,
     "9e8a657a3828070438701306aa2bc2d2e3a44671a29098246bc0665bb0c9ff5192025ec00b1d0411492735abba9162c4"},
    {SymmetricAlgorithmKind::Rijndael, 192, 256, CipherMode::ECB, 8,
     "bbbae88256169219f5e77e4ffb69dd44e2a78e50633be7b28d6f55d01fa4b36035eccfc52952b9b72e056c3142cc2f00"},
    {SymmetricAlgorithmKind::Rijndael, 192, 256, CipherMode::CFB, 192,
     "7810f0b4f61a7a7f5a99262e83022c663e9324976f019e3ef6469de8f2f8a084793e77449a2a00cccba29a7ad6117154"},
    {SymmetricAlgorithmKind::Rijndael, 192, 256, CipherMode::CFB, 8,
     "787e1b92d113ef37c9904e32a6d7155276eacc797fbcfb39fe93ec823f03c72b6d94b3823ed77db01a2d6aa6"},
    {SymmetricAlgorithmKind::Rijndael, 256, 128, CipherMode::CBC, 8,
     "53b934238245cae4598cf1a7a8335e91f1a8b296e126d61978966e8f0100093281206d8298c5d1d5bbca0cb454aa68f7"
     "67a87da919879360f054fe97331340d9"},
    {SymmetricAlgorithmKind::Rijndael, 256, 128, CipherMode::ECB, 8,
     "09727f0a8b4a6f5d7ca6bac6657455252c513a3c852bc42c7c1ab898591535dda332911948aec4513f35438bf00191d4"
     "00c83559e515b07b3d9a4d9ada417045"},
    {SymmetricAlgorithmKind::Rijndael, 256, 192, CipherMode::CBC, 8,
     "464a1b561cab2992608cae64784826d8ce44b9bdbc38fbda7b888ce1e74833f18193c31326dab56b3453f1dd04558b84"
     "59ff40bd441dcfb4674c904e4e36b1e4"},
    {SymmetricAlgorithmKind::Rijndael, 256, 192, CipherMode::ECB, 8,
     "dbea2e67b5b50c2d4d19f7cf01a0e75310202cb854ae3a6e73e2f6bdabe30369429ab02074233cfaeed0b1e4c1e44499"
     "97240a98324b1735c41fcdc53ffd2080"},
    {SymmetricAlgorithmKind::Rijndael, 256, 256, CipherMode::CBC, 8,
     "f2f88750dbfc70ad6a7d6fb69780ed484a0f16a0a55dd5a5cb09aad53f6960ecbccf2dde7938cea06cae2dc1f87a65de"
     "589510ec8db4fe25f12d7f9fc145c878"},
    {SymmetricAlgorithmKind::Rijndael, 256, 256, CipherMode::ECB, 8,
     "e2dd8bb95dd8ef61251d0ddec6acbdce58bd73ce436a2c1c20935c007560ba69b338e65dd6d3ada83521b8bb52f3bc92"
     "68de64efc2459ff3841f0cf58671b7a9"},
    {SymmetricAlgorithmKind::Rijndael, 256, 256, CipherMode::CFB, 256,
     "8fb5f346a1f2684cdf3a1811247314af05845c411cf1b7b21611cc805412efc45b0c59f3b6de30a1dc08f3a64ea12012"
     "0771a998942de97487500c4afb73ffe6"},
    {SymmetricAlgorithmKind::Rijndael, 256, 256, CipherMode::CFB, 8,
     "8febafd9d3af215eb8da4ad58c2a635feb7c0e86cca16279eb44793c590c2498adcc8cceab4d5f01f6c933ad"},
};

// The AES row with a 256-bit key in CBC and the Rijndael row with a 128-bit block and the same key
// hold the same cipher text, since AES is Rijndael with that block. The two kinds must therefore
// agree there.
TEST(SymmetricAlgorithm, MatchesIndependentKnownAnswers) {
  for (const KnownAnswer& v : kKnownAnswers) {
    // The trace carries each setting that tells the rows apart, since a failed comparison by
    // itself would show only two hex strings.
    SCOPED_TRACE(testing::Message() << (v.kind == SymmetricAlgorithmKind::Aes ? "AES" : "Rijndael") << " block "
                                    << v.blockBits << " key " << v.keyBits << " " << ModeName(v.mode) << " feedback "
                                    << v.feedbackBits);
    // One const cipher does both directions. Each call has to start again from the IV that was
    // set; a chain carried over from Encrypt would spoil the first block of Decrypt.
    const SymmetricAlgorithm cipher =
        MakeCipher(v.kind, v.blockBits, v.keyBits, v.mode, PaddingMode::PKCS7, v.feedbackBits);
    EXPECT_EQ(ToHex(cipher.Encrypt(Text(kFox))), v.cipherHex);
    // Deciphers the table's text rather than the output of Encrypt, so a mistake made alike in
    // both directions cannot cancel itself out.
    EXPECT_EQ(ToString(cipher.Decrypt(FromHex(v.cipherHex))), kFox);
  }
}

// The saved-data recipe end to end: key from PBKDF2, DES-CBC with the first
// eight salt bytes as IV, salt prefix, Base64. Answers from the openssl command
// line with the legacy provider.
TEST(SymmetricAlgorithm, DesCbcMatchesOpenSsl) {
  const Bytes salt = Text("NaCl+Pep10");
  const Bytes key = Pbkdf2HmacSha1(Text("correct horse"), salt, 555, 8);
  // Stops the test here if the derivation is off, because every cipher text below would then
  // differ for a reason that has nothing to do with DES.
  ASSERT_EQ(ToHex(key), "b927e85ff3ad6529");

  SymmetricAlgorithm des = SymmetricAlgorithm::CreateDes();
  // These three are defaults that the test never sets, and the vectors below depend on them. A
  // changed default shows here by name instead of as a wrong cipher text.
  EXPECT_EQ(des.Mode(), CipherMode::CBC);
  EXPECT_EQ(des.Padding(), PaddingMode::PKCS7);
  EXPECT_EQ(des.BlockSize(), 64);
  des.set_Key(key);
  // The salt has 10 bytes but a DES block has 8, so the IV is "NaCl+Pep". The whole salt still
  // goes in front of the stored text.
  des.set_IV(ByteView(salt).first(8));

  struct Case {
    const char* plain;
    const char* cipherHex;
    // Base64 of the 10 salt bytes followed by the cipher text. For the empty text that is 10 + 8 =
    // 18 bytes, hence 24 characters. The first 13 characters are the same in each row, because
    // they encode salt bits alone.
    const char* stored;
  };
  const Case cases[] = {
      {"", "f4e082344f322a18", "TmFDbCtQZXAxMPTggjRPMioY"},
      {"12345678", "6bfe1599a9dca54f980bfbea214d4877", "TmFDbCtQZXAxMGv+FZmp3KVPmAv76iFNSHc="},
      {"The quick brown fox jumps over the lazy dog",
       "2d9792fb506bd2d9d06b6db6c38bba4becdd3fa0f0aa2ecfe02d0a34a6a0ca311eb099fdfffbfb64c12b51413ca49f37",
       "TmFDbCtQZXAxMC2XkvtQa9LZ0GtttsOLukvs3T+g8Kouz+AtCjSmoMoxHrCZ/f/7+2TBK1FBPKSfNw=="},
      {"{\"coins\":250,\"name\":\"Zo\xc3\xab\"}", "d05429a7fc84e8885aeed54d24fc15a099d856cd30eb342c5343dff9b7e0a3a3",
       "TmFDbCtQZXAxMNBUKaf8hOiIWu7VTST8FaCZ2FbNMOs0LFND3/m34KOj"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    const Bytes cipherText = des.Encrypt(Text(c.plain));
    EXPECT_EQ(ToHex(cipherText), c.cipherHex);
    // Starts from a copy of the salt, so that appending the cipher text leaves the salt as it was
    // for the next case.
    Bytes stored = salt;
    stored.insert(stored.end(), cipherText.begin(), cipherText.end());
    EXPECT_EQ(Base64Encode(stored), c.stored);
    EXPECT_EQ(ToString(des.Decrypt(FromHex(c.cipherHex))), c.plain);
  }
}

// A downloaded file is thousands of blocks deciphered in one pass: each
// chained block must still take the one before it, across the whole text.
// 70 001 bytes of a fixed pattern; SHA-256 of the openssl command line's
// cipher text (make_vectors.sh, "long texts").
TEST(SymmetricAlgorithm, LongTextsMatchOpenSslOverEveryBlock) {
  // One byte more than a whole number of blocks for both block sizes: 70001 = 4375 * 16 + 1 = 8750
  // * 8 + 1. PKCS7 thus adds 15 bytes for AES, giving 70016, and 7 for DES, giving 70008.
  Bytes plain(70001);
  // The cast keeps the value modulo 256, so the text begins 7, 138, 13. As 131 is odd, each run of
  // 256 bytes holds every byte value once before the pattern repeats.
  for (std::size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<std::uint8_t>(i * 131 + 7);
  struct Case {
    const char* name;
    SymmetricAlgorithmKind kind;
    int blockBits;
    int keyBits;
    CipherMode mode;
    // A digest stands in for the cipher text, which would take about 140,000 hex digits. A
    // mismatch says that some byte differs, not which one.
    const char* cipherSha256;
  };
  const Case cases[] = {
      {"AES-128-CBC", SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CBC,
       "4f5b81e106590ff7265568d1cbf23a6e0b78837ad1735a8a01ac3e96892f6627"},
      {"AES-256-CBC", SymmetricAlgorithmKind::Aes, 128, 256, CipherMode::CBC,
       "63c7f78aebe19d76ff8a54d9d0e8cbbdc7187243b198d5080db6a3cfc5715291"},
      {"AES-192-ECB", SymmetricAlgorithmKind::Aes, 128, 192, CipherMode::ECB,
       "f1b13f91e44342018a30f929a3bc9b20727d3c97e2325461bdbeb6010eaa15c3"},
      {"DES-CBC", SymmetricAlgorithmKind::DES, 64, 64, CipherMode::CBC,
       "01a4e777107ca4364a777bce930c2389ac5ba61864323787d4ce40f3f548e8c3"},
      {"DES-ECB", SymmetricAlgorithmKind::DES, 64, 64, CipherMode::ECB,
       "6adb7b6606dfb66b26b5aed143bfe06f110bfafa051b031814dcff7ba7d0758c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SymmetricAlgorithm cipher = MakeCipher(c.kind, c.blockBits, c.keyBits, c.mode);
    const Bytes cipherText = cipher.Encrypt(plain);
    EXPECT_EQ(ToHex(Sha256(cipherText)), c.cipherSha256);
    // The digest covers only the way in; this covers the way back, including the removal of the
    // filler from the final block.
    EXPECT_EQ(cipher.Decrypt(cipherText), plain);
  }
}

// ---------------------------------------------------------------- round trips

struct AlgorithmCase {
  // Used in the trace messages only; kind and the two sizes select the cipher.
  const char* name;
  SymmetricAlgorithmKind kind;
  int blockBits;
  int keyBits;
};

// Covers blocks of 8, 16, 24 and 32 bytes, with one row whose key is shorter than its block. A new
// row must keep to sizes MakeCipher can cut from its 32-character texts, and its block has to be a
// whole number of bytes.
const AlgorithmCase kAlgorithms[] = {
    {"DES", SymmetricAlgorithmKind::DES, 64, 64},
    {"AES-128", SymmetricAlgorithmKind::Aes, 128, 128},
    {"AES-256", SymmetricAlgorithmKind::Aes, 128, 256},
    {"Rijndael-192/192", SymmetricAlgorithmKind::Rijndael, 192, 192},
    {"Rijndael-256/128", SymmetricAlgorithmKind::Rijndael, 256, 128},
};

// Every supported mode and padding, at lengths around the unit the padding
// completes, comes back as it went in, with the length the padding implies.
TEST(SymmetricAlgorithm, EveryModeAndPaddingRoundTrips) {
  const PaddingMode paddings[] = {PaddingMode::None, PaddingMode::PKCS7, PaddingMode::Zeros, PaddingMode::ANSIX923,
                                  PaddingMode::ISO10126};
  for (const AlgorithmCase& algorithm : kAlgorithms) {
    const std::size_t block = static_cast<std::size_t>(algorithm.blockBits / 8);
    struct ModeCase {
      CipherMode mode;
      // Passed to the cipher in every mode, but only for CFB does it decide the unit that padding
      // completes.
      int feedbackBits;
    };
    // CFB at 8 bits, at the vector's length in bytes taken as bits (what the
    // game's wrapper sets; DES, whose vector is 8 bytes, gets 16), and at the
    // full block.
    const ModeCase modes[] = {{CipherMode::CBC, 8},
                              {CipherMode::ECB, 8},
                              {CipherMode::CFB, 8},
                              {CipherMode::CFB, algorithm.blockBits / 8 > 8 ? algorithm.blockBits / 8 : 16},
                              {CipherMode::CFB, algorithm.blockBits}};
    for (const ModeCase& m : modes) {
      // Padding completes a whole block in CBC and ECB, but only one feedback segment in CFB. With
      // AES at 16 feedback bits the unit is 2 bytes, with Rijndael-256 at 32 bits it is 4, and at
      // 8 bits it is 1, so no length is partial there.
      const std::size_t unit = m.mode == CipherMode::CFB ? static_cast<std::size_t>(m.feedbackBits / 8) : block;
      for (PaddingMode padding : paddings) {
        const SymmetricAlgorithm cipher =
            MakeCipher(algorithm.kind, algorithm.blockBits, algorithm.keyBits, m.mode, padding, m.feedbackBits);
        // Empty, one byte, one on either side of a block, and exact multiples: the places where
        // the amount of filler jumps. For an 8-byte block these are 0, 1, 7, 8, 9 and 24.
        for (std::size_t length : {std::size_t{0}, std::size_t{1}, block - 1, block, block + 1, 3 * block}) {
          SCOPED_TRACE(testing::Message() << algorithm.name << " " << ModeName(m.mode) << " feedback " << m.feedbackBits
                                          << " " << PaddingName(padding) << " length " << length);
          Bytes plain(length);
          // The longest text is 3 * 32 = 96 bytes and ends at 0xA0 + 95 = 0xFF, so the values do
          // not wrap round and no plain byte is zero. Zero bytes found after the text are
          // therefore filler.
          for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(0xA0 + i);
          const std::size_t partial = length % unit;
          // Without padding an incomplete unit cannot be enciphered, and there is no cipher text
          // to go on with. A length of 0 counts as complete and passes through to the checks
          // below.
          if (padding == PaddingMode::None && partial != 0) {
            EXPECT_THROW(cipher.Encrypt(plain), CryptographicException);
            continue;
          }
          const Bytes cipherText = cipher.Encrypt(plain);
          std::size_t expectedLength = length;
          // Zeros only fills a unit that was begun: 17 bytes become 32 with a 16-byte block, but
          // 16 stay 16 and 0 stay 0.
          if (padding == PaddingMode::Zeros && partial != 0) expectedLength += unit - partial;
          // These three add at least one byte, since the last byte must hold the count. A complete
          // text grows by a whole unit: with a 16-byte block 15 becomes 16, 16 becomes 32 and 0
          // becomes 16.
          if (padding == PaddingMode::PKCS7 || padding == PaddingMode::ANSIX923 || padding == PaddingMode::ISO10126) {
            expectedLength += unit - partial;
          }
          // Fatal on purpose: the checks on the deciphered text are only worth reading when the
          // cipher text has the right length.
          ASSERT_EQ(cipherText.size(), expectedLength);
          Bytes back = cipher.Decrypt(cipherText);
          if (padding == PaddingMode::Zeros) {
            // Zeros cannot tell filler from data, so the filler stays.
            ASSERT_EQ(back.size(), expectedLength);
            // Looks at the filler before it is cut off, so that the comparison below can be the
            // same for all paddings. The size check above keeps the start of this range within the
            // vector.
            EXPECT_TRUE(std::all_of(back.begin() + static_cast<std::ptrdiff_t>(length), back.end(),
                                    [](std::uint8_t b) { return b == 0; }));
            back.resize(length);
          }
          EXPECT_EQ(back, plain);
        }
      }
    }
  }
}

// A byte that changes in one block of the cipher text shows in exactly the
// plain text blocks the mode chains it into; a wrong IV spoils only the first
// block in CBC. That is what tells CBC from ECB with a broken chain.
TEST(SymmetricAlgorithm, ChainingSpreadsChangesAsTheModeDefines) {
  // Padding is off so that 96 bytes make exactly three blocks of 32 and a damaged block cannot be
  // refused for bad filler.
  const SymmetricAlgorithm cbc =
      MakeCipher(SymmetricAlgorithmKind::Rijndael, 256, 256, CipherMode::CBC, PaddingMode::None);
  Bytes plain(96, 0x5A);
  Bytes cipherText = cbc.Encrypt(plain);
  // Byte 40 is byte 8 of the second block, which spans 32 to 63.
  cipherText[40] ^= 0x01;  // second block
  const Bytes back = cbc.Decrypt(cipherText);
  // In CBC a block is deciphered from its own cipher text and the one before it, or the IV for the
  // first. Nothing the first block depends on has changed.
  EXPECT_EQ(Bytes(back.begin(), back.begin() + 32), Bytes(32, 0x5A)) << "the first block is untouched";
  EXPECT_NE(Bytes(back.begin() + 32, back.begin() + 64), Bytes(32, 0x5A));
  Bytes third(back.begin() + 64, back.end());
  Bytes expectedThird(32, 0x5A);
  // The damaged cipher block is XORed into the next one after deciphering, so one flipped bit
  // flips just that bit: byte 8 of the third block turns from 0x5A to 0x5B.
  expectedThird[40 - 32] ^= 0x01;  // the flip lands on the same byte of the next block
  EXPECT_EQ(third, expectedThird);

  const SymmetricAlgorithm ecb =
      MakeCipher(SymmetricAlgorithmKind::Rijndael, 256, 256, CipherMode::ECB, PaddingMode::None);
  const Bytes ecbText = ecb.Encrypt(plain);
  // The plain text is one repeated byte, so its blocks are equal, and ECB chains nothing into
  // them. A chain left running in ECB mode would make them differ.
  EXPECT_EQ(Bytes(ecbText.begin(), ecbText.begin() + 32), Bytes(ecbText.begin() + 32, ecbText.begin() + 64))
      << "equal blocks give equal cipher blocks in ECB";
}

// ---------------------------------------------------------------- paddings

// The filler bytes themselves, read back by deciphering without padding.
TEST(SymmetricAlgorithm, PaddingsWriteTheirExactBytes) {
  struct Case {
    PaddingMode padding;
    // Length 3 leaves 13 bytes to fill (0x0d). Length 16 is already complete, so the counting
    // paddings add a block of 16 (0x10), while Zeros adds nothing and the last block is the text
    // itself.
    std::size_t length;
    const char* tailHex;  // the last block after deciphering with None; "" for random filler
  };
  const Case cases[] = {
      {PaddingMode::PKCS7, 3, "a0a1a20d0d0d0d0d0d0d0d0d0d0d0d0d"},
      {PaddingMode::PKCS7, 16, "10101010101010101010101010101010"},
      {PaddingMode::ANSIX923, 3, "a0a1a20000000000000000000000000d"},
      {PaddingMode::ANSIX923, 16, "00000000000000000000000000000010"},
      {PaddingMode::Zeros, 3, "a0a1a200000000000000000000000000"},
      {PaddingMode::Zeros, 16, "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf"},
      {PaddingMode::ISO10126, 3, ""},
      {PaddingMode::ISO10126, 16, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << PaddingName(c.padding) << " length " << c.length);
    Bytes plain(c.length);
    for (std::size_t i = 0; i < c.length; ++i) plain[i] = static_cast<std::uint8_t>(0xA0 + i);
    const Bytes cipherText =
        MakeCipher(SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CBC, c.padding).Encrypt(plain);
    // Same key, IV and mode as the cipher above but no padding, so the filler comes back as
    // ordinary data instead of being checked and removed.
    const Bytes raw =
        MakeCipher(SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CBC, PaddingMode::None).Decrypt(cipherText);
    // Must hold before the last 16 bytes are taken, or the iterator would run off the front of the
    // vector.
    ASSERT_GE(raw.size(), 16u);
    const Bytes tail(raw.end() - 16, raw.end());
    if (*c.tailHex != '\0') {
      EXPECT_EQ(ToHex(tail), c.tailHex);
    } else {
      // Random filler has no fixed bytes to compare, so only its amount and the closing count are
      // checked: 16 - 3 % 16 = 13 and 16 - 16 % 16 = 16.
      const std::size_t count = 16 - c.length % 16;
      EXPECT_EQ(raw.size(), c.length + count);
      EXPECT_EQ(tail.back(), count);
    }
  }
}

// ISO10126 filler is random: two encryptions of the same text differ in the
// filler only, and both decrypt.
TEST(SymmetricAlgorithm, Iso10126FillerIsFreshEachTime) {
  // ECB keeps the IV and chaining out of it, so a difference between the two results can only come
  // from the filler. "abc" leaves 13 bytes, of which the last is the count and the other 12 are
  // random; a chance match is too rare to matter.
  const SymmetricAlgorithm cipher =
      MakeCipher(SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::ECB, PaddingMode::ISO10126);
  const Bytes first = cipher.Encrypt(Text("abc"));
  const Bytes second = cipher.Encrypt(Text("abc"));
  EXPECT_NE(first, second);
  EXPECT_EQ(ToString(cipher.Decrypt(first)), "abc");
  EXPECT_EQ(ToString(cipher.Decrypt(second)), "abc");
}

// A cipher text whose last block deciphers to bad filler is refused with the
// platform's padding message rather than handing back garbage.
TEST(SymmetricAlgorithm, BadPaddingOnDecryptThrows) {
  struct Case {
    PaddingMode padding;
    const char* lastBlockHex;  // plain last block, enciphered without padding
  };
  const Case cases[] = {
      {PaddingMode::PKCS7, "a0a1a2a3a4a5a6a7a8a9aaabacadae00"},     // count 0
      {PaddingMode::PKCS7, "a0a1a2a3a4a5a6a7a8a9aaabacadae11"},     // count 17 > block
      {PaddingMode::PKCS7, "a0a1a2a3a4a5a6a7a8a9aaabac030203"},     // filler disagrees with count
      {PaddingMode::ANSIX923, "a0a1a2a3a4a5a6a7a8a9aaabac000103"},  // filler not zero
      {PaddingMode::ANSIX923, "a0a1a2a3a4a5a6a7a8a9aaabacadaeff"},  // count > block
      {PaddingMode::ISO10126, "a0a1a2a3a4a5a6a7a8a9aaabacadae00"},  // count 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastBlockHex);
    // A sound first block puts the bad filler in the second of two, so the check has to look at
    // the end of the whole text.
    Bytes plain(16, 0x41);
    const Bytes last = FromHex(c.lastBlockHex);
    plain.insert(plain.end(), last.begin(), last.end());
    // With padding off, the bad filler goes in as plain data. A padding cipher would add correct
    // filler of its own behind it.
    const Bytes cipherText =
        MakeCipher(SymmetricAlgorithmKind::Aes, 128, 256, CipherMode::CBC, PaddingMode::None).Encrypt(plain);
    // Has to match the cipher above in key, IV and mode; otherwise the last block would decipher
    // to noise and the listed defect would not be what is refused.
    const SymmetricAlgorithm padded = MakeCipher(SymmetricAlgorithmKind::Aes, 128, 256, CipherMode::CBC, c.padding);
    try {
      padded.Decrypt(cipherText);
      // Reached only when Decrypt returns normally. The try block is used because the message is
      // compared too, which EXPECT_THROW does not do.
      ADD_FAILURE() << "no exception";
    } catch (const CryptographicException& e) {
      EXPECT_STREQ(e.what(), "Padding is invalid and cannot be removed.");
    }
  }
}

TEST(SymmetricAlgorithm, CipherTextOfWrongLengthIsRefused) {
  const SymmetricAlgorithm cbc = MakeCipher(SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CBC);
  Bytes cipherText = cbc.Encrypt(Text(kFox));
  // kFox makes 48 bytes of cipher text; 47 is no longer a whole number of 16-byte blocks.
  cipherText.pop_back();
  EXPECT_THROW(cbc.Decrypt(cipherText), CryptographicException);
  EXPECT_THROW(cbc.Decrypt(Bytes{}), CryptographicException) << "a padded cipher text is never empty";
  const SymmetricAlgorithm zeros =
      MakeCipher(SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CBC, PaddingMode::Zeros);
  // Zeros adds nothing to an empty text, so here an empty cipher text is a valid one and must not
  // be refused as it is for PKCS7.
  EXPECT_TRUE(zeros.Decrypt(Bytes{}).empty());
  const SymmetricAlgorithm cfb16 =
      MakeCipher(SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CFB, PaddingMode::None, 16);
  EXPECT_THROW(cfb16.Decrypt(Bytes(3)), CryptographicException) << "CFB16 consumes whole 2-byte segments";
}

// ---------------------------------------------------------------- settings

TEST(SymmetricAlgorithm, KeySizesAreCheckedWhenSet) {
  struct Case {
    SymmetricAlgorithmKind kind;
    std::size_t bytes;
    bool legal;
  };
  const Case cases[] = {
      {SymmetricAlgorithmKind::Aes, 16, true},       {SymmetricAlgorithmKind::Aes, 24, true},
      {SymmetricAlgorithmKind::Aes, 32, true},       {SymmetricAlgorithmKind::Aes, 0, false},
      {SymmetricAlgorithmKind::Aes, 15, false},      {SymmetricAlgorithmKind::Aes, 20, false},
      {SymmetricAlgorithmKind::Aes, 40, false},      {SymmetricAlgorithmKind::Rijndael, 24, true},
      {SymmetricAlgorithmKind::Rijndael, 28, false}, {SymmetricAlgorithmKind::DES, 8, true},
      {SymmetricAlgorithmKind::DES, 7, false},       {SymmetricAlgorithmKind::DES, 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " key bytes " << c.bytes);
    SymmetricAlgorithm cipher(c.kind);
    Bytes key(c.bytes);
    // Not left at zero, because DES refuses an all-zero key whatever its length says. The bytes
    // 0x31 to 0x38 let the legal DES row test the size alone.
    for (std::size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(0x31 + i);
    if (c.legal) {
      EXPECT_NO_THROW(cipher.set_Key(key));
      // Setting a key also sets the key size, in bits: 24 bytes must read back as 192.
      EXPECT_EQ(cipher.KeySize(), static_cast<int>(c.bytes * 8));
    } else {
      try {
        cipher.set_Key(key);
        ADD_FAILURE() << "no exception";
      } catch (const CryptographicException& e) {
        // The text is part of what callers see, so it is pinned as well as the type. It also shows
        // that the size was the reason for the refusal.
        EXPECT_STREQ(e.what(), "Specified key is not a valid size for this algorithm.");
      }
    }
  }
}

// DES does not use the lowest bit of each key byte, so 0x00 and 0x01 are the same key byte to the
// cipher. A check that compared whole bytes with a list would let one of the two spellings
// through.
TEST(SymmetricAlgorithm, DesRefusesWeakKeysWhateverTheirParity) {
  SymmetricAlgorithm des = SymmetricAlgorithm::CreateDes();
  EXPECT_THROW(des.set_Key(FromHex("0101010101010101")), CryptographicException);
  EXPECT_THROW(des.set_Key(FromHex("0000000000000000")), CryptographicException) << "same key, parity bits clear";
  EXPECT_THROW(des.set_Key(FromHex("e0e0e0e0f1f1f1f1")), CryptographicException);
  EXPECT_THROW(des.set_Key(FromHex("01fe01fe01fe01fe")), CryptographicException) << "semi-weak";
  EXPECT_THROW(des.set_Key(FromHex("fee0fee0fef1fef1")), CryptographicException) << "semi-weak";
  // 0x02 sets a bit that does belong to the key, so this key is outside the list though only its
  // last byte differs. It also shows that earlier refusals leave the object usable.
  EXPECT_NO_THROW(des.set_Key(FromHex("0101010101010102")));
}

TEST(SymmetricAlgorithm, BlockIvAndFeedbackSizesFollowTheAlgorithm) {
  SymmetricAlgorithm aes = SymmetricAlgorithm::CreateAes();
  EXPECT_THROW(aes.set_BlockSize(192), CryptographicException);
  // 24 bytes would suit a 192-bit block, but the refused block size above leaves AES at 128 bits,
  // which takes 16.
  EXPECT_THROW(aes.set_IV(Text(kIvText.substr(0, 24))), CryptographicException);
  EXPECT_NO_THROW(aes.set_IV(Text(kIvText.substr(0, 16))));
  EXPECT_THROW(aes.set_FeedbackSize(0), CryptographicException);
  EXPECT_THROW(aes.set_FeedbackSize(12), CryptographicException) << "whole bytes only";
  EXPECT_THROW(aes.set_FeedbackSize(136), CryptographicException) << "larger than the block";
  EXPECT_NO_THROW(aes.set_FeedbackSize(128));

  SymmetricAlgorithm rijndael = SymmetricAlgorithm::CreateRijndael();
  // Accepted before any block size is set, so a new Rijndael starts with a 128-bit block. It also
  // gives the next call an IV to drop.
  rijndael.set_IV(Text(kIvText.substr(0, 16)));
  rijndael.set_BlockSize(256);
  EXPECT_TRUE(rijndael.IV().empty()) << "a new block size drops the IV of the old one";
  EXPECT_THROW(rijndael.set_BlockSize(160), CryptographicException);
  EXPECT_NO_THROW(rijndael.set_IV(Text(kIvText)));
  // Allowed because the block is now 256 bits, and a full block is the upper limit for feedback.
  EXPECT_NO_THROW(rijndael.set_FeedbackSize(256));
}

TEST(SymmetricAlgorithm, LegalSizesAreThePlatformsRanges) {
  // A range runs from min to max in steps of skip: 128, 256, 64 means 128, 192 and 256. A skip of
  // 0 goes with a single size.
  const auto expect = [](const std::vector<KeySizes>& sizes, int min, int max, int skip) {
    // Keeps sizes[0] from being read out of an empty list. A fatal failure inside a lambda leaves
    // only the lambda, so the calls after it still run.
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].MinSize, min);
    EXPECT_EQ(sizes[0].MaxSize, max);
    EXPECT_EQ(sizes[0].SkipSize, skip);
  };
  expect(SymmetricAlgorithm::CreateAes().LegalBlockSizes(), 128, 128, 0);
  expect(SymmetricAlgorithm::CreateAes().LegalKeySizes(), 128, 256, 64);
  expect(SymmetricAlgorithm::CreateRijndael().LegalBlockSizes(), 128, 256, 64);
  expect(SymmetricAlgorithm::CreateRijndael().LegalKeySizes(), 128, 256, 64);
  expect(SymmetricAlgorithm::CreateDes().LegalBlockSizes(), 64, 64, 0);
  expect(SymmetricAlgorithm::CreateDes().LegalKeySizes(), 64, 64, 0);
}

// Names may be short, carry a namespace in front or be written in lower case, and still pick the
// kind.
TEST(SymmetricAlgorithm, FactoryNamesPickTheFamily) {
  const std::pair<const char*, SymmetricAlgorithmKind> names[] = {
      {"AES", SymmetricAlgorithmKind::Aes},
      {"AesManaged", SymmetricAlgorithmKind::Aes},
      {"AesCryptoServiceProvider", SymmetricAlgorithmKind::Aes},
      {"System.Security.Cryptography.AesManaged", SymmetricAlgorithmKind::Aes},
      {"Rijndael", SymmetricAlgorithmKind::Rijndael},
      {"rijndaelmanaged", SymmetricAlgorithmKind::Rijndael},
      {"DES", SymmetricAlgorithmKind::DES},
  };
  for (const auto& [name, kind] : names) {
    SCOPED_TRACE(name);
    const auto created = SymmetricAlgorithm::Create(name);
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->kind(), kind);
  }
  // An unknown or empty name gives an empty optional rather than a default cipher or an exception,
  // so callers have to check before use.
  EXPECT_FALSE(SymmetricAlgorithm::Create("Blowfish").has_value());
  EXPECT_FALSE(SymmetricAlgorithm::Create("").has_value());
}

// The platform refuses CTS when the mode is set and OFB when a transform is
// made; the game sees an exception, never a silently different cipher.
TEST(SymmetricAlgorithm, UnsupportedModesThrow) {
  SymmetricAlgorithm aes = MakeCipher(SymmetricAlgorithmKind::Aes, 128, 128, CipherMode::CBC);
  EXPECT_THROW(aes.set_Mode(CipherMode::CTS), CryptographicException);
  // A refused setter must leave the old value in place, not a half-changed cipher.
  EXPECT_EQ(aes.Mode(), CipherMode::CBC);
  aes.set_Mode(CipherMode::OFB);
  EXPECT_THROW(aes.Encrypt(Text(kFox)), CryptographicException);
  // 16 bytes are one whole block, so the length cannot be the reason for the exception; the mode
  // is.
  EXPECT_THROW(aes.Decrypt(Bytes(16)), CryptographicException);
  EXPECT_THROW(aes.set_Padding(static_cast<PaddingMode>(9)), CryptographicException);
}

// The steps build on one object: first nothing is set, then only the key, then the mode changes to
// ECB. Each refusal thus has one cause, and the last call shows that the missing IV was what
// stopped CBC. A key filled in silently would give cipher text nobody could read back.
TEST(SymmetricAlgorithm, MissingKeyOrIvThrowsInsteadOfInventingOne) {
  SymmetricAlgorithm aes = SymmetricAlgorithm::CreateAes();
  EXPECT_THROW(aes.Encrypt(Text(kFox)), CryptographicException);
  aes.set_Key(Text(kKeyText));
  EXPECT_THROW(aes.Encrypt(Text(kFox)), CryptographicException) << "CBC needs an IV";
  aes.set_Mode(CipherMode::ECB);
  EXPECT_EQ(aes.Encrypt(Text(kFox)).size(), 48u) << "ECB needs none";
}

// DES needs no provider module: with OpenSSL's modules folder empty (no
// legacy module to load) the providers still start, and the saved-data recipe
// enciphers as the openssl command line's legacy provider does (the vector of
// DesCbcMatchesOpenSsl) and deciphers back. The saved data depends on it, so a cipher that needed the module would
// turn every saved-data write into a logged failure.
TEST(CryptoProvidersDeathTest, DesRunsWithoutTheLegacyModule) {
  // In this style the child starts the test program afresh and runs this test up to the
  // EXPECT_EXIT. A plain fork would inherit any providers that earlier tests had already loaded,
  // and the changed folder would have no effect.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "tarvello-no-ossl-modules";
  std::filesystem::create_directories(empty);
  // The block runs in the child, so the changed environment never reaches other tests. The
  // variable has to be set before EnsureProviders, since OpenSSL reads it when it looks for
  // modules. The child exits with 0 even after an exception, so it is the text on stderr that
  // decides the result.
  EXPECT_EXIT(
      {
        setenv("OPENSSL_MODULES", empty.c_str(), 1);
        try {
          EnsureProviders();
          const Bytes salt = Text("NaCl+Pep10");
          SymmetricAlgorithm des = SymmetricAlgorithm::CreateDes();
          des.set_Key(Pbkdf2HmacSha1(Text("correct horse"), salt, 555, 8));
          des.set_IV(ByteView(salt).first(8));
          const Bytes sealed = des.Encrypt(Text("12345678"));
          // EXPECT_EXIT matches its pattern against the child's stderr, so both results are
          // printed there: the cipher text and the text deciphered from it.
          std::fprintf(stderr, "cbc=%s back=%s\n", ToHex(sealed).c_str(), ToString(des.Decrypt(sealed)).c_str());
        } catch (const std::exception& e) {
          // Leaves the reason in the output that a failed match prints. The flush after it matters
          // because _Exit need not write out buffered streams.
          std::fprintf(stderr, "%s\n", e.what());
        }
        std::fflush(stderr);
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "cbc=6bfe1599a9dca54f980bfbea214d4877 back=12345678");
  // Removes the folder only if it is still empty, as this is not the recursive call. The child
  // never gets here, because it ends inside the block above.
  std::filesystem::remove(empty);
}
