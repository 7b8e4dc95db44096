/*
 * Answers the configuration's key and cipher calls by forwarding them to the cipher settings and a
 * temporary RijndaleEnc, keeping no state.
 */
#include "content/versions/ServerFileCipher.h"

#include "content/versions/RijndaleEnc.h"
#include "core/crypto/CipherSettings.h"

std::string ServerFileCipher::JsonEncryptionKey() {
  return Corvane::Framework::Cryptography::CipherSettings::serverFileKey();
}

std::vector<uint8_t> ServerFileCipher::Encrypt(const std::string& original, const std::string& key) {
  return RijndaleEnc().Encrypt(original, key);
}
