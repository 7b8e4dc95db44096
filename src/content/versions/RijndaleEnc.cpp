/*
 * Enciphers and deciphers text with AES, taking the key from the caller and the vector from the
 * cipher settings. Both directions build a fresh cipher through CipherFor, so they agree on mode,
 * padding and vector. Exceptions end inside each method, which logs them and returns an empty
 * result.
 */
#include "content/versions/RijndaleEnc.h"

#include <exception>
#include <stdexcept>
#include <string_view>

#include "core/crypto/CipherSettings.h"
#include "engine/core/Log.h"
#include "engine/crypto/Crypto.h"

namespace {

using engine::crypto::SymmetricAlgorithm;

SymmetricAlgorithm CipherFor(const std::string& key) {
  const std::string vector = Corvane::Framework::Cryptography::CipherSettings::serverFileIV();
  // These checks throw so that the callers' catch blocks log a clear reason instead of whatever
  // the cipher would say about empty input.
  if (vector.empty()) throw std::invalid_argument("IV: the cipher settings hold no server-file vector");
  if (key.empty()) throw std::invalid_argument("Key: missing");
  SymmetricAlgorithm aes = SymmetricAlgorithm::CreateAes();
  aes.set_Mode(engine::crypto::CipherMode::CBC);
  aes.set_Padding(engine::crypto::PaddingMode::PKCS7);
  aes.set_Key(engine::crypto::AsBytes(key));
  aes.set_IV(engine::crypto::AsBytes(vector));
  return aes;
}

void LogFailure(const char* what, const std::exception& e) {
  engine::Log::Error(std::string("RijndaleEnc.") + what + ": " + e.what());
  engine::Log::Error(std::string("Error: ") + e.what());
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::vector<uint8_t> RijndaleEnc::Encrypt(const std::string& original, const std::string& key) const {
  try {
    if (original.empty()) throw std::invalid_argument("plainText: missing");
    // The padding always adds 1 to 16 bytes: 5 bytes of text give 16, and 16 bytes give 32.
    return CipherFor(key).Encrypt(engine::crypto::AsBytes(original));
  } catch (const std::exception& e) {
    LogFailure("Encrypt", e);
    return {};
  }
}

std::string RijndaleEnc::Decrypt(std::span<const uint8_t> data, const std::string& key) const {
  try {
    if (data.empty()) throw std::invalid_argument("cipherText: missing");
    const engine::crypto::Bytes plain = CipherFor(key).Decrypt(data);
    std::string text(plain.begin(), plain.end());
    // A text holding nothing but the mark comes back empty, which a caller cannot tell from a
    // failure.
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
  } catch (const std::exception& e) {
    LogFailure("Decrypt", e);
    return {};
  }
}
