#pragma once
// What the download manager asks of the live-ops configuration to keep a
// fetched text file enciphered: the AES text cipher (RijndaleEnc.Encrypt) and
// the configuration's key for server-controlled text files
// (ConfigResponse.JsonEncryptionKey). The live-ops feature installs it as an
// engine service; while it is absent no text file can be stored, and none is
// ever stored in the clear.

#include <cstdint>
#include <string>
#include <vector>

class ServerTextCipherLink {
 public:
  virtual ~ServerTextCipherLink() = default;
  // ConfigResponse.JsonEncryptionKey: 32 ASCII characters, empty until the
  // configuration has been read.
  virtual std::string JsonEncryptionKey() = 0;
  // RijndaleEnc.Encrypt(original, key): the cipher bytes, empty on failure.
  virtual std::vector<uint8_t> Encrypt(const std::string& original, const std::string& key) = 0;
};
