#pragma once
// The common online test that features make before online actions.

namespace Vessik::Engine::Utilities {

class NetworkUtility {
 public:
  NetworkUtility() = delete;  // a static class

  // True unless the device reports the network as not reachable (a carrier
  // data network and a local network both count). Reachability only: it does
  // not ask whether any server answers.
  static bool IsInternetConnection();
};

}  // namespace Vessik::Engine::Utilities
