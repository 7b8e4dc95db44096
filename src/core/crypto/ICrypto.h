#pragma once
// A symmetric text cipher: a text and a key text in, Base64 (or bytes) out,
// and back. Implemented by the AES and Rijndael classes of Crypto.h.

#include <string>
#include <string_view>

#include "engine/crypto/Crypto.h"

namespace Corvane::Framework::Cryptography {

class ICrypto {
 public:
  virtual ~ICrypto() = default;

  // The UTF-8 bytes of the deciphered text of cipherText (Base64).
  virtual engine::crypto::Bytes Decrypt(std::string_view cipherText, std::string_view encryptionKey) const = 0;
  virtual std::string DecryptToString(std::string_view cipherText, std::string_view encryptionKey) const = 0;
  // The enciphered bytes of plainText's UTF-8.
  virtual engine::crypto::Bytes Encrypt(std::string_view plainText, std::string_view encryptionKey) const = 0;
  // Base64 of the enciphered bytes.
  virtual std::string EncryptToString(std::string_view plainText, std::string_view encryptionKey) const = 0;
};

}  // namespace Corvane::Framework::Cryptography
