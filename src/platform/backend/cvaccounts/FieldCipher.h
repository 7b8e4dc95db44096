#pragma once
// The field cipher the account service and the web shop share with the game:
// AES in CBC mode with PKCS7 padding, the key and the vector given as texts
// whose UTF-8 bytes are used as they are (a 32-character key is AES-256, a
// 16-character vector the 128-bit block), the cipher text as standard Base64.
// It keeps the service's request shape; since every client is given the key
// it protects nothing, and the transport's TLS is what protects the fields.
//
// The key and vector of a data folder are made once (random printable text)
// and kept in the back end's file; they are served to the game in remote
// configuration at run time and never written to a log.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/Database.h"

namespace platform::backend::cvaccounts {

constexpr std::size_t kCipherKeyLength = 32;
constexpr std::size_t kCipherVectorLength = 16;

struct CipherSecrets {
  std::string key;
  std::string vector;
};

// Base64 of the plain text enciphered; empty when the key or vector has a
// size AES refuses.
std::string Encipher(const CipherSecrets& secrets, std::string_view plain);
// The plain text of Base64 cipher text; nothing when it is not Base64, does
// not decipher (a wrong key, a damaged padding) or the secrets are unusable.
std::optional<std::string> Decipher(const CipherSecrets& secrets, std::string_view cipherText);

// `length` random letters and digits from OpenSSL (each of the 62 equally
// likely); throws when OpenSSL has no random bytes.
std::string RandomPrintable(std::size_t length);

// The secrets kept for `purpose` ("account", "webshop"), made on first use.
// Inside a transaction of the back end.
CipherSecrets SecretsFor(Database::Statements& sql, const std::string& purpose);

}  // namespace platform::backend::cvaccounts
