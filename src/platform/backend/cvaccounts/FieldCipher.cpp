/*
 * Turns short texts into Base64 AES cipher text and back, and supplies the key and vector for it.
 * SecretsFor reads a purpose's pair from the table cv_cipher_secrets, or fills it from
 * RandomPrintable on first use, and Encipher and Decipher build a fresh cipher from such a pair on
 * each call. Unusable secrets come back as an empty result, not as an exception.
 */
#include "platform/backend/cvaccounts/FieldCipher.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/crypto/Crypto.h"

namespace platform::backend::cvaccounts {
namespace {

std::optional<engine::crypto::SymmetricAlgorithm> Aes(const CipherSecrets& secrets) {
  const std::size_t k = secrets.key.size();
  // Sizes are checked before any setter runs: a key of 16, 24 or 32 bytes selects AES-128, AES-192
  // or AES-256, and the vector must fill one 16-byte block.
  if ((k != 16 && k != 24 && k != 32) || secrets.vector.size() != 16) return std::nullopt;
  engine::crypto::SymmetricAlgorithm aes = engine::crypto::SymmetricAlgorithm::CreateAes();
  aes.set_Mode(engine::crypto::CipherMode::CBC);
  aes.set_Padding(engine::crypto::PaddingMode::PKCS7);
  aes.set_Key(engine::crypto::AsBytes(secrets.key));
  aes.set_IV(engine::crypto::AsBytes(secrets.vector));
  return aes;
}

}  // namespace

std::string Encipher(const CipherSecrets& secrets, std::string_view plain) {
  const auto aes = Aes(secrets);
  if (!aes) return {};
  return engine::crypto::Base64Encode(aes->Encrypt(engine::crypto::AsBytes(plain)));
}

std::optional<std::string> Decipher(const CipherSecrets& secrets, std::string_view cipherText) {
  const auto aes = Aes(secrets);
  if (!aes) return std::nullopt;
  const auto bytes = engine::crypto::TryBase64Decode(cipherText);
  // PKCS7 adds at least one byte, so even an empty plain text enciphers to 16 bytes; no bytes at
  // all cannot be cipher text.
  if (!bytes || bytes->empty()) return std::nullopt;
  try {
    return engine::crypto::ToString(aes->Decrypt(*bytes));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::string RandomPrintable(std::size_t length) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  constexpr unsigned kCount = sizeof kAlphabet - 1;  // 62
  std::string text;
  while (text.size() < length) {
    unsigned char byte = 0;
    // One byte is drawn per round and a rejected one costs another round: 247 gives index 61, "9",
    // while 248 would wrap to "A".
    if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("OpenSSL could not give random bytes");
    // 248 = 4 * 62: bytes above it would favour the first letters.
    if (byte < 248) text.push_back(kAlphabet[byte % kCount]);
  }
  return text;
}

CipherSecrets SecretsFor(Database::Statements& sql, const std::string& purpose) {
  auto rows = sql.Execute("SELECT cipher_key, cipher_vector FROM cv_cipher_secrets WHERE purpose = ?1", {purpose});
  if (rows.empty()) {
    sql.Execute("INSERT INTO cv_cipher_secrets (purpose, cipher_key, cipher_vector) VALUES (?1, ?2, ?3)",
                {purpose, RandomPrintable(kCipherKeyLength), RandomPrintable(kCipherVectorLength)});
    // Read back so that both paths return what the table holds.
    rows = sql.Execute("SELECT cipher_key, cipher_vector FROM cv_cipher_secrets WHERE purpose = ?1", {purpose});
  }
  return {std::get<std::string>(rows[0][0]), std::get<std::string>(rows[0][1])};
}

}  // namespace platform::backend::cvaccounts
