#pragma once
// The web shop's payload cipher: AES in CBC mode with PKCS#7 padding, the key
// and vector the UTF-8 bytes of the remote record's "secretKey" and "ivKey",
// the cipher text standard Base64. It keeps the back end's request shape but
// protects nothing (every client gets the key); TLS protects the fields.
//
// The two functions are the one place the web shop reaches the string cipher,
// so the account client's cipher and this one stay the same code. Neither
// throws: a key or vector of a size AES refuses, an empty text, text that is
// not Base64 or does not decipher give nothing, with `why` saying which (no
// key, vector or text in it).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/store/webshop/XsollaRecords.h"

namespace Corvane::Xsolla::Manager {

std::optional<std::string> EncryptWebShopText(std::string_view plainText, std::string_view key, std::string_view iv,
                                              std::string* why = nullptr);
std::optional<std::string> DecryptWebShopText(std::string_view base64Text, std::string_view key, std::string_view iv,
                                              std::string* why = nullptr);

class IXsollaEncryptionHandler {
 public:
  virtual ~IXsollaEncryptionHandler() = default;
  virtual std::optional<std::string> EncryptString(std::string_view text) = 0;
  virtual std::optional<std::string> DecryptString(std::string_view text) = 0;
};

// Reads the key and vector of the record current at each use, so a key that
// arrives with a later remote-configuration fetch is used from then on.
class XsollaEncryptionHandler final : public IXsollaEncryptionHandler {
 public:
  using RecordSource = std::function<const Model::XsollaFirebaseData&()>;
  explicit XsollaEncryptionHandler(RecordSource record) : record_(std::move(record)) {}

  // Nothing while the record has no vector or key, or the text does not
  // cipher; the reason is logged without the text, key or vector.
  std::optional<std::string> EncryptString(std::string_view text) override;
  std::optional<std::string> DecryptString(std::string_view text) override;

 private:
  RecordSource record_;
};

}  // namespace Corvane::Xsolla::Manager
