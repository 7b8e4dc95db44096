/*
 * Reduces the engine's reachability value to a yes-or-no answer, read afresh on each call.
 */
#include "core/net/NetworkUtility.h"

#include "engine/system/Application.h"

namespace Vessik::Engine::Utilities {

bool NetworkUtility::IsInternetConnection() {
  return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace Vessik::Engine::Utilities
