#pragma once
// The cipher of the server files: the text files fetched from the game's
// servers and kept in the persistent data folder enciphered (downloads of the
// text kind, the offer and party-bus sheets).
//
// The stored form is the AES-CBC cipher text alone (PKCS #7 padding, no
// header, no vector, no Base64): the plain text's UTF-8 bytes under the key
// text's ASCII bytes and the one vector of the cipher settings
// (CipherSettings::serverFileIV), the same for every file.
//
//   RijndaleEnc cipher;
//   std::vector<uint8_t> bytes = cipher.Encrypt(text, key);   // empty: failed
//   std::string text = cipher.Decrypt(bytes, key);             // empty: failed
//
// Every failure (no text, a key of a length AES refuses, no vector in the
// settings, damaged or foreign cipher text) is logged, then "Error: <message>",
// and gives the empty answer; nothing is thrown. No state: one object serves
// any number of calls. Main thread only.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class RijndaleEnc {
 public:
  std::vector<uint8_t> Encrypt(const std::string& original, const std::string& key) const;
  // A leading byte-order mark of the plain text is dropped.
  std::string Decrypt(std::span<const uint8_t> data, const std::string& key) const;
};
