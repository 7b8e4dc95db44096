#pragma once
// Signal payloads about the network, published through the signal hub.

#include <string_view>

namespace Vessik::Engine::Utilities::Signals {

// Reachability changed; published by InternetStatusNotifier.
struct InternetStateChangeSignal {
  static constexpr std::string_view StaticTypeName = "Vessik.Engine.Utilities.Signals.InternetStateChangeSignal";

  bool UpdatedState = false;
  bool PreviousState = false;

  InternetStateChangeSignal() = default;
  InternetStateChangeSignal(bool previousState, bool currentState)
      : UpdatedState(currentState), PreviousState(previousState) {}
};

}  // namespace Vessik::Engine::Utilities::Signals

enum class ConnectionStatus { NotConnected = 0, Connected = 1 };

// The session handler listens for it; nothing in the game publishes it.
struct OnNetworkChangedSignal {
  static constexpr std::string_view StaticTypeName = "OnNetworkChangedSignal";
  ConnectionStatus connectionStatus = ConnectionStatus::NotConnected;
};

// Published by the screens that pause and resume the online check; nothing in
// the game listens for it.
struct OnPauseNetworkCheckSignal {
  static constexpr std::string_view StaticTypeName = "OnPauseNetworkCheckSignal";
  bool isPaused = false;
};
