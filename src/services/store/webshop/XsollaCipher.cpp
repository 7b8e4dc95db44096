/*
 * Enciphers and deciphers the web shop's texts, turning each failure into an empty result with a
 * reason. Both directions run through one helper, which checks key and vector, builds a cipher for
 * that single use and catches whatever it throws. The handler on top supplies the current record's
 * key and vector and logs the reason, so its callers only test for a result.
 */
#include "services/store/webshop/XsollaCipher.h"

#include <exception>
#include <utility>

#include "core/crypto/Crypto.h"
#include "engine/core/Log.h"

namespace Corvane::Xsolla::Manager {

namespace {

// A caller that does not want the reason passes null.
void TellWhy(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

}  // namespace

namespace {

// One use of the payload cipher under the record's key and vector: nothing,
// with the reason, when either is missing or the cipher refuses the text.
template <class Use>
std::optional<std::string> WithCipher(std::string_view key, std::string_view iv, std::string* why, Use use) {
  if (iv.empty() || key.empty()) {
    TellWhy(why, "no cipher key or vector in the web shop's record");
    return std::nullopt;
  }
  try {
    // Built inside the try, so a vector refused at construction is reported the same way as a key
    // or text refused in use.
    Corvane::Framework::Cryptography::CryptoAes cipher{std::string(iv)};
    return use(cipher);
  } catch (const std::exception& e) {
    TellWhy(why, e.what());
  } catch (...) {
    TellWhy(why, "the cipher failed");
  }
  // Reached only after one of the catches, with the reason already told.
  return std::nullopt;
}

}  // namespace

std::optional<std::string> EncryptWebShopText(std::string_view plainText, std::string_view key, std::string_view iv,
                                              std::string* why) {
  return WithCipher(key, iv, why, [&](auto& cipher) { return cipher.EncryptToString(plainText, key); });
}

std::optional<std::string> DecryptWebShopText(std::string_view base64Text, std::string_view key, std::string_view iv,
                                              std::string* why) {
  return WithCipher(key, iv, why, [&](auto& cipher) { return cipher.DecryptToString(base64Text, key); });
}

std::optional<std::string> XsollaEncryptionHandler::EncryptString(std::string_view text) {
  // Asked for at each use; key and vector are read from the same record, so they belong together.
  const Model::XsollaFirebaseData& record = record_();
  std::string why;
  auto result = EncryptWebShopText(text, record.secretKey, record.ivKey, &why);
  if (!result) engine::Log::Error("[Xsolla] Could not encipher the request: " + why);
  return result;
}

std::optional<std::string> XsollaEncryptionHandler::DecryptString(std::string_view text) {
  const Model::XsollaFirebaseData& record = record_();
  std::string why;
  auto result = DecryptWebShopText(text, record.secretKey, record.ivKey, &why);
  if (!result) engine::Log::Error("[Xsolla] Could not decipher the reply: " + why);
  return result;
}

}  // namespace Corvane::Xsolla::Manager
