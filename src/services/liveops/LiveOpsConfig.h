#pragma once
// The live-ops configuration as the rest of the game reads it: the one object
// answering contracts::RemoteConfig for the run. It extends the server files'
// cipher (their built-in key and RijndaleEnc); each piece of live-ops adds its
// members here as it comes, and the others answer from the contract's
// defaults.

#include <optional>
#include <string>

#include "content/versions/ServerFileCipher.h"

namespace liveops {

class LiveOpsConfig : public ServerFileCipher {
 public:
  std::optional<std::string> NewStarterPackStartTime() override;
};

}  // namespace liveops
