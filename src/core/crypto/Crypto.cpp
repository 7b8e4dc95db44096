/*
 * Does the byte-level work behind the Crypto<T> templates. The two factories turn a name into an
 * algorithm object of the family asked for. EncryptBytes and DecryptBytes take such an object by
 * value, set it up through Configure and run a single transform, so no cipher state is carried
 * from one call to the next.
 */
#include "core/crypto/Crypto.h"

#include <stdexcept>

#include "engine/storage/FileSystem.h"

namespace Corvane::Framework::Cryptography {
namespace {

using engine::crypto::SymmetricAlgorithm;
using engine::crypto::SymmetricAlgorithmKind;

SymmetricAlgorithm CreateOfKind(std::string_view name, SymmetricAlgorithmKind kind, const char* family) {
  std::optional<SymmetricAlgorithm> algorithm = SymmetricAlgorithm::Create(name);
  // The kind is checked as well as the name, so a name that belongs to the other family is refused
  // here too.
  if (!algorithm || algorithm->kind() != kind) {
    throw std::logic_error(std::string("The ") + family + " factory has no algorithm named " + std::string(name));
  }
  return *std::move(algorithm);
}

void Configure(SymmetricAlgorithm& algorithm, CipherMode mode, PaddingMode padding, engine::crypto::ByteView key,
               engine::crypto::ByteView iv) {
  algorithm.set_Mode(mode);
  algorithm.set_Padding(padding);
  const int ivBytes = static_cast<int>(iv.size());
  // The vector decides the block size: 16 bytes give 128 bits, 24 give 192 and 32 give 256.
  algorithm.set_BlockSize(CryptoUtils::CheckedBits(ivBytes));
  // The vector's length in bytes, read as bits: only feedback modes look at it.
  algorithm.set_FeedbackSize(ivBytes);
  algorithm.set_Key(key);
  algorithm.set_IV(iv);
}

}  // namespace

SymmetricAlgorithm AesAlgorithm::Create(std::string_view algorithmName) {
  return CreateOfKind(algorithmName, SymmetricAlgorithmKind::Aes, "AES");
}

SymmetricAlgorithm RijndaelAlgorithm::Create(std::string_view algorithmName) {
  return CreateOfKind(algorithmName, SymmetricAlgorithmKind::Rijndael, "Rijndael");
}

namespace cryptodetail {

engine::crypto::Bytes EncryptBytes(SymmetricAlgorithm algorithm, CipherMode mode, PaddingMode padding,
                                   std::string_view plainText, engine::crypto::ByteView key,
                                   engine::crypto::ByteView iv) {
  Configure(algorithm, mode, padding, key, iv);
  return algorithm.Encrypt(engine::crypto::AsBytes(plainText));
}

std::string DecryptBytes(SymmetricAlgorithm algorithm, CipherMode mode, PaddingMode padding,
                         engine::crypto::ByteView encryptedBytes, engine::crypto::ByteView key,
                         engine::crypto::ByteView iv) {
  // Empty input is refused before the algorithm is configured, so this error comes ahead of one
  // about a bad key or vector size.
  if (encryptedBytes.empty()) throw IndexOutOfRangeException("encryptedBytes is not valid encrypted test.");
  Configure(algorithm, mode, padding, key, iv);
  return engine::File::DecodeText(algorithm.Decrypt(encryptedBytes));
}

}  // namespace cryptodetail
}  // namespace Corvane::Framework::Cryptography
