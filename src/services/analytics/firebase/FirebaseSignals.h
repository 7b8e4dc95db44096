#pragma once
// The Firebase start-up's signals, published through the program's signal hub.

#include <string>
#include <string_view>
#include <utility>

// Firebase's dependencies are resolved and the SDK is started. Published at
// most once per run, and never when the dependency check fails.
struct FirebaseIsReadySignal {
  static constexpr std::string_view StaticTypeName = "FirebaseIsReadySignal";
};

// The push (messaging) token: at start-up and whenever the messaging service
// reports a new one. The attribution service's uninstall tracking registers it.
struct FCMTokeReceivedSignal {
  static constexpr std::string_view StaticTypeName = "FCMTokeReceivedSignal";
  FCMTokeReceivedSignal() = default;
  explicit FCMTokeReceivedSignal(std::string token) : Token(std::move(token)) {}
  std::string Token;
};

// The installations token kept for A/B tests. A type of its own: handlers of
// one of the two signals never see the other.
struct FCMABTokeReceivedSignal : FCMTokeReceivedSignal {
  static constexpr std::string_view StaticTypeName = "FCMABTokeReceivedSignal";
  FCMABTokeReceivedSignal() = default;
  explicit FCMABTokeReceivedSignal(std::string token) : FCMTokeReceivedSignal(std::move(token)) {}
};
