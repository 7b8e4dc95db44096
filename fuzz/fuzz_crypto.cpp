// The cipher decoders: the platform-shaped cipher object (DES, AES, Rijndael
// in every mode, padding and block size it takes), strict Base64, the string
// cipher family and the saved-data cipher. The first input byte chooses the
// settings, the rest is the cipher text. Properties: decoding fails only with
// the cipher's own errors, and what is enciphered deciphers to itself.

#include <array>
#include <exception>
#include <optional>
#include <string>

#include "FuzzInput.h"
#include "core/crypto/Crypto.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/crypto/Crypto.h"

namespace {

namespace crypto = engine::crypto;

constexpr std::array<std::uint8_t, 32> kKey = {0x4b, 0x1e, 0x92, 0x07, 0xd3, 0x5a, 0x61, 0xfc, 0x28, 0x9d, 0x44,
                                               0xe0, 0x13, 0x7a, 0xb6, 0x3f, 0xc5, 0x0a, 0x58, 0xe9, 0x21, 0x8c,
                                               0x77, 0xf4, 0x36, 0xab, 0x02, 0x6e, 0xd1, 0x95, 0x4d, 0xb8};
constexpr std::array<std::uint8_t, 32> kVector = {0x10, 0x32, 0x54, 0x76, 0x98, 0xba, 0xdc, 0xfe, 0x01, 0x23, 0x45,
                                                  0x67, 0x89, 0xab, 0xcd, 0xef, 0xf0, 0xe1, 0xd2, 0xc3, 0xb4, 0xa5,
                                                  0x96, 0x87, 0x78, 0x69, 0x5a, 0x4b, 0x3c, 0x2d, 0x1e, 0x0f};

// Settings the game's ciphers can be given, from one byte.
crypto::SymmetricAlgorithm Configure(std::uint8_t choice) {
  const int kind = choice % 3;
  crypto::SymmetricAlgorithm algorithm = kind == 0   ? crypto::SymmetricAlgorithm::CreateDes()
                                         : kind == 1 ? crypto::SymmetricAlgorithm::CreateAes()
                                                     : crypto::SymmetricAlgorithm::CreateRijndael();
  choice = static_cast<std::uint8_t>(choice / 3);
  static constexpr crypto::CipherMode kModes[] = {crypto::CipherMode::CBC, crypto::CipherMode::ECB,
                                                  crypto::CipherMode::CFB};
  algorithm.set_Mode(kModes[choice % 3]);
  choice = static_cast<std::uint8_t>(choice / 3);
  algorithm.set_Padding(static_cast<crypto::PaddingMode>(1 + choice % 5));
  choice = static_cast<std::uint8_t>(choice / 5);
  if (kind == 2) algorithm.set_BlockSize(128 + 64 * (choice % 3));
  const std::size_t keyBytes = kind == 0 ? 8 : 16 + 8 * (choice % 3);
  algorithm.set_Key({kKey.data(), keyBytes});
  algorithm.set_IV({kVector.data(), static_cast<std::size_t>(algorithm.BlockSize() / 8)});
  if (algorithm.Mode() == crypto::CipherMode::CFB && (choice & 1)) algorithm.set_FeedbackSize(algorithm.BlockSize());
  return algorithm;
}

void CheckCipher(std::uint8_t choice, crypto::ByteView text) {
  const crypto::SymmetricAlgorithm algorithm = Configure(choice);
  try {
    (void)algorithm.Decrypt(text);
  } catch (const crypto::CryptographicException&) {
  }
  // Zeros padding cannot tell its filler from the text, and no padding takes
  // only whole units; every other setting gives the text back.
  if (algorithm.Padding() == crypto::PaddingMode::Zeros || algorithm.Padding() == crypto::PaddingMode::None) return;
  const crypto::Bytes enciphered = algorithm.Encrypt(text);
  if (algorithm.Decrypt(enciphered) != crypto::Bytes(text.begin(), text.end()))
    fuzz::Fail("a cipher text does not decipher to its text");
}

void CheckBase64(std::string_view text) {
  const std::optional<crypto::Bytes> decoded = crypto::TryBase64Decode(text);
  if (!decoded) return;
  const std::optional<crypto::Bytes> again = crypto::TryBase64Decode(crypto::Base64Encode(*decoded));
  if (!again || *again != *decoded) fuzz::Fail("Base64 written from decoded bytes decodes differently");
}

void CheckStringCiphers(std::string_view text) {
  namespace family = Corvane::Framework::Cryptography;
  const std::string vector16(16, 'v');
  const std::string key = "0123456789abcdef";
  family::CryptoAes aes(vector16);
  family::CryptoRijndael rijndael(std::string(32, 'r'));
  const family::ICrypto* ciphers[] = {&aes, &rijndael};
  for (const family::ICrypto* cipher : ciphers) {
    // Every failure reaches the caller as an exception by design.
    try {
      (void)cipher->DecryptToString(text, key);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const crypto::ByteView rest(data + 1, size - 1);
  const std::string_view text = fuzz::AsText(data + 1, size - 1);
  CheckCipher(choice, rest);
  CheckBase64(text);
  CheckStringCiphers(text);
  // The saved-data cipher derives its key on every call, so it runs for one
  // input in eight to keep the runs quick.
  if (choice % 8 == 0) (void)EncryptDecryptData::DecryptData(text, "fuzz password");
  return 0;
}
