#pragma once
// The store's receipt signing key: an Ed25519 key the selling side signs each
// purchase's data with, and whose public half the receipt check verifies it
// with. The key is a setting, never in code: the file named by
// TARVELLO_STORE_SIGNING_KEY_FILE, else "store-signing-key.pem" in the back
// end's data folder. A missing file is made on first start (PKCS#8 PEM, mode
// 0600, written whole before it takes the name), so receipts of one start
// still verify after a restart. The key's bytes are never logged, answered
// or put in an error's text.
//
//   auto key = SigningKey::LoadOrCreate(SigningKeyPath(dataFolder), warnings);
//   std::string signature = key->Sign(purchaseData);   // Base64
//   bool genuine = key->Verify(purchaseData, signature);

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::backend::store {

constexpr const char* kSigningKeyFileName = "store-signing-key.pem";
constexpr const char* kSigningKeyFileVariable = "TARVELLO_STORE_SIGNING_KEY_FILE";

// The setting's path when it is set and not empty, else the file in dataFolder.
std::string SigningKeyPath(const std::string& dataFolder);

class SigningKey {
 public:
  // The key of the file at path, made there when there is no file. Throws
  // std::runtime_error (naming the path, never the key) when the file cannot
  // be read, made or parsed as an Ed25519 private key: a damaged key is not
  // replaced, since every unconfirmed purchase's receipt needs it. A file
  // others may read is used, with a warning.
  static std::unique_ptr<SigningKey> LoadOrCreate(const std::string& path, std::vector<std::string>& warnings);
  ~SigningKey();
  SigningKey(const SigningKey&) = delete;
  SigningKey& operator=(const SigningKey&) = delete;

  // The Base64 signature of data.
  std::string Sign(std::string_view data) const;
  // Whether signatureBase64 is this key's signature of data, checked with the
  // public half only; false for text that is not Base64.
  bool Verify(std::string_view data, std::string_view signatureBase64) const;
  // The Base64 of the raw public half: names the key in the store's record of
  // the keys it has signed with (the private half never leaves the file).
  std::string PublicKeyText() const;

 private:
  struct Keys;
  explicit SigningKey(std::unique_ptr<Keys> keys);
  std::unique_ptr<Keys> keys_;
};

}  // namespace platform::backend::store
