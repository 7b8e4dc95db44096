#pragma once
// The in-house string cipher family: Crypto<T> holds the vector, mode and
// padding and runs the checks; the leaf classes pick the algorithm by the name
// they hand the platform's factory.
//
//   CryptoAesSpecific  <- CryptoAes, CryptoAesCryptoServiceProvider, CryptoAesManaged
//   CryptoRijndaelSpecific <- CryptoRijndael, CryptoRijndaelManaged, CryptoRijndaelJsSupport
//
// The block size is set by the vector (8 bits per byte): AES takes only a
// 16-byte vector, Rijndael 16, 24 or 32. Keys are texts of 16, 24 or 32
// characters whose UTF-8 bytes are the key. A constructor without a vector
// uses the default vector of CipherSettings.
//
// Every failure reaches the caller: ArgumentException, NotSupportedException
// and IndexOutOfRangeException with the family's fixed texts, and the
// platform's own errors (engine::crypto::CryptographicException for a size the
// algorithm refuses or a bad padding, engine::FormatException for Base64 that
// passes the quick check but does not decode). Nothing is caught or logged.

#include <optional>
#include <string>
#include <string_view>

#include "core/crypto/CipherSettings.h"
#include "core/crypto/CryptoErrors.h"
#include "core/crypto/CryptoUtils.h"
#include "core/crypto/ICrypto.h"
#include "engine/crypto/Crypto.h"

namespace Corvane::Framework::Cryptography {

using engine::crypto::CipherMode;
using engine::crypto::PaddingMode;

// The platform's two algorithm factories, as template arguments of Crypto<T>.
struct AesAlgorithm {
  static engine::crypto::SymmetricAlgorithm Create(std::string_view algorithmName);
};
struct RijndaelAlgorithm {
  static engine::crypto::SymmetricAlgorithm Create(std::string_view algorithmName);
};

namespace cryptodetail {
// The byte-level cipher shared by both families: a fresh algorithm object per
// call, configured from the vector.
engine::crypto::Bytes EncryptBytes(engine::crypto::SymmetricAlgorithm algorithm, CipherMode mode, PaddingMode padding,
                                   std::string_view plainText, engine::crypto::ByteView key,
                                   engine::crypto::ByteView iv);
std::string DecryptBytes(engine::crypto::SymmetricAlgorithm algorithm, CipherMode mode, PaddingMode padding,
                         engine::crypto::ByteView encryptedBytes, engine::crypto::ByteView key,
                         engine::crypto::ByteView iv);
}  // namespace cryptodetail

template <class T>
class Crypto : public ICrypto {
 public:
  // Bits per character in the size checks.
  static constexpr int DEFAULT_VARIANCE = 8;

  engine::crypto::Bytes Decrypt(std::string_view cipherText, std::string_view encryptionKey) const override {
    std::string text = DecryptToString(cipherText, encryptionKey);
    return {text.begin(), text.end()};
  }

  std::string DecryptToString(std::string_view cipherText, std::string_view encryptionKey) const override {
    if (!CryptoUtils::IsBase64String(cipherText)) {
      throw ArgumentException("Data is not valid string for decryption.", "cipherText");
    }
    if (!ValidateKey(encryptionKey)) throw ArgumentException("Invalid encryption key.");
    engine::crypto::Bytes bytes = engine::crypto::Base64Decode(cipherText);
    return Decrypt(bytes, engine::crypto::AsBytes(encryptionKey), engine::crypto::AsBytes(initVector));
  }

  engine::crypto::Bytes Encrypt(std::string_view plainText, std::string_view encryptionKey) const override {
    if (!ValidateKey(encryptionKey)) throw ArgumentException("Invalid encryption key.");
    if (CryptoUtils::IsNullOrWhiteSpace(plainText)) throw ArgumentException("Invalid Text to Encrypt.");
    return Encrypt(plainText, engine::crypto::AsBytes(encryptionKey), engine::crypto::AsBytes(initVector));
  }

  std::string EncryptToString(std::string_view plainText, std::string_view encryptionKey) const override {
    return engine::crypto::Base64Encode(Encrypt(plainText, encryptionKey));
  }

  // The name handed to the factory.
  virtual std::string_view ALGORITHM() const = 0;

  const std::string& initVectorText() const { return initVector; }
  CipherMode cipherModeValue() const { return cipherMode; }
  PaddingMode paddingModeValue() const { return paddingMode; }

 protected:
  Crypto() = default;

  // The shared part of every leaf constructor; the leaf calls it from its own
  // body so ALGORITHM() already answers with the leaf's name.
  void Initialize(std::string iv, CipherMode mode, PaddingMode padding) {
    initVector = std::move(iv);
    cipherMode = mode;
    paddingMode = padding;
    crypto = T::Create(ALGORITHM());
    if (!ValidateVector()) throw ArgumentException("Invalid initialization Vector for encryption.");
  }

  bool ValidateVector() const {
    const engine::crypto::KeySizes sizes = crypto->LegalBlockSizes().front();
    CryptoUtils::WriteConsoleLine("Min Size:" + std::to_string(sizes.MinSize / 8));
    CryptoUtils::WriteConsoleLine("Max Size:" + std::to_string(sizes.MaxSize / 8));
    CryptoUtils::WriteConsoleLine("SKIP Size:" + std::to_string(sizes.SkipSize / 8));
    return CryptoUtils::IsValidKeySize(CryptoUtils::CheckedBits(CryptoUtils::TextLength(initVector)), sizes.MinSize,
                                       sizes.MaxSize, sizes.SkipSize);
  }

  bool ValidateKey(std::string_view key) const {
    const engine::crypto::KeySizes sizes = crypto->LegalKeySizes().front();
    return CryptoUtils::IsValidKeySize(DEFAULT_VARIANCE * CryptoUtils::TextLength(key), sizes.MinSize, sizes.MaxSize,
                                       sizes.SkipSize);
  }

  virtual std::string Decrypt(engine::crypto::ByteView encryptedBytes, engine::crypto::ByteView key,
                              engine::crypto::ByteView iv) const = 0;
  virtual engine::crypto::Bytes Encrypt(std::string_view plainText, engine::crypto::ByteView key,
                                        engine::crypto::ByteView iv) const = 0;

  std::string initVector;
  // Only asked for the legal sizes; every transform makes its own object.
  std::optional<engine::crypto::SymmetricAlgorithm> crypto;
  CipherMode cipherMode = CipherMode::CBC;
  PaddingMode paddingMode = PaddingMode::PKCS7;
};

// ---------------------------------------------------------------- AES

class CryptoAesSpecific : public Crypto<AesAlgorithm> {
 protected:
  std::string Decrypt(engine::crypto::ByteView encryptedBytes, engine::crypto::ByteView key,
                      engine::crypto::ByteView iv) const override {
    return cryptodetail::DecryptBytes(AesAlgorithm::Create(ALGORITHM()), cipherMode, paddingMode, encryptedBytes, key,
                                      iv);
  }
  engine::crypto::Bytes Encrypt(std::string_view plainText, engine::crypto::ByteView key,
                                engine::crypto::ByteView iv) const override {
    return cryptodetail::EncryptBytes(AesAlgorithm::Create(ALGORITHM()), cipherMode, paddingMode, plainText, key, iv);
  }

 public:
  using Crypto<AesAlgorithm>::Decrypt;
  using Crypto<AesAlgorithm>::Encrypt;
};

// The three AES leaves differ only in the factory name.
#define TRV_CRYPTO_LEAF(Class, Base, Name)                                                                         \
  class Class final : public Base {                                                                                \
   public:                                                                                                         \
    Class() : Class(CipherSettings::stringCipherDefaultIV(), CipherMode::CBC, PaddingMode::PKCS7) {}               \
    Class(CipherMode mode, PaddingMode padding) : Class(CipherSettings::stringCipherDefaultIV(), mode, padding) {} \
    explicit Class(std::string initVector) : Class(std::move(initVector), CipherMode::CBC, PaddingMode::PKCS7) {}  \
    Class(std::string initVector, CipherMode mode, PaddingMode padding) {                                          \
      Initialize(std::move(initVector), mode, padding);                                                            \
    }                                                                                                              \
    std::string_view ALGORITHM() const override { return Name; }                                                   \
  };

TRV_CRYPTO_LEAF(CryptoAes, CryptoAesSpecific, "AES")
TRV_CRYPTO_LEAF(CryptoAesCryptoServiceProvider, CryptoAesSpecific, "AesCryptoServiceProvider")
TRV_CRYPTO_LEAF(CryptoAesManaged, CryptoAesSpecific, "AesManaged")

// ---------------------------------------------------------------- Rijndael

class CryptoRijndaelSpecific : public Crypto<RijndaelAlgorithm> {
 protected:
  std::string Decrypt(engine::crypto::ByteView encryptedBytes, engine::crypto::ByteView key,
                      engine::crypto::ByteView iv) const override {
    return cryptodetail::DecryptBytes(RijndaelAlgorithm::Create(ALGORITHM()), cipherMode, paddingMode, encryptedBytes,
                                      key, iv);
  }
  engine::crypto::Bytes Encrypt(std::string_view plainText, engine::crypto::ByteView key,
                                engine::crypto::ByteView iv) const override {
    return cryptodetail::EncryptBytes(RijndaelAlgorithm::Create(ALGORITHM()), cipherMode, paddingMode, plainText, key,
                                      iv);
  }

 public:
  using Crypto<RijndaelAlgorithm>::Decrypt;
  using Crypto<RijndaelAlgorithm>::Encrypt;
};

TRV_CRYPTO_LEAF(CryptoRijndael, CryptoRijndaelSpecific, "Rijndael")
TRV_CRYPTO_LEAF(CryptoRijndaelManaged, CryptoRijndaelSpecific, "RijndaelManaged")

#undef TRV_CRYPTO_LEAF

// The fixed-mode variant: always CBC with PKCS7, so with a 16-byte vector its
// output is plain AES-CBC that a browser's script can read.
class CryptoRijndaelJsSupport final : public CryptoRijndaelSpecific {
 public:
  CryptoRijndaelJsSupport() : CryptoRijndaelJsSupport(CipherSettings::stringCipherDefaultIV()) {}
  explicit CryptoRijndaelJsSupport(std::string initVector) {
    Initialize(std::move(initVector), CipherMode::CBC, PaddingMode::PKCS7);
  }
  CryptoRijndaelJsSupport(CipherMode, PaddingMode) { RefuseMode(); }
  CryptoRijndaelJsSupport(std::string, CipherMode, PaddingMode) { RefuseMode(); }
  std::string_view ALGORITHM() const override { return "RijndaelManaged"; }

 private:
  [[noreturn]] static void RefuseMode() {
    throw NotSupportedException("This mode is not supported for this encryption system.");
  }
};

}  // namespace Corvane::Framework::Cryptography
