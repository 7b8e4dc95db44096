#pragma once
// The part of the remote configuration that the server files need before any
// remote configuration exists: the built-in key they are kept under at rest
// (ConfigResponse.JsonEncryptionKey, a setting of the build: the cipher
// settings' serverFileKey) and their cipher (RijndaleEnc). Installed for the
// run by the program; the live-ops configuration extends this object when it
// comes, and every other member answers from the contract's defaults until
// then.

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/RemoteConfig.h"

class ServerFileCipher : public contracts::RemoteConfig {
 public:
  // Empty when the build stores no server file (its settings hold no key).
  std::string JsonEncryptionKey() override;
  std::vector<uint8_t> Encrypt(const std::string& original, const std::string& key) override;
};
