#pragma once
// The account module's messages on the signal hub, one type per message.

#include <string>
#include <string_view>
#include <utility>

namespace Corvane::Games::DataSync::Signals {

// Asks the login reward icon to sync with the server; nothing in the game
// publishes it.
struct SyncTheDataWithServerSignal {
  static constexpr std::string_view StaticTypeName = "Corvane.Games.DataSync.Signals.SyncTheDataWithServerSignal";
};

// Neither published nor received in the game.
struct ClearServerDataSignal {
  static constexpr std::string_view StaticTypeName = "Corvane.Games.DataSync.Signals.ClearServerDataSignal";
};

}  // namespace Corvane::Games::DataSync::Signals

namespace Corvane::Games::Signals {

// Neither published nor received in the game.
class CheckLoginSignal {
 public:
  static constexpr std::string_view StaticTypeName = "Corvane.Games.Signals.CheckLoginSignal";

  explicit CheckLoginSignal(std::string process) : process_(std::move(process)) {}
  const std::string& process() const { return process_; }

 private:
  std::string process_;
};

// Published by the account screens' save-progress button.
struct OpenLoginInWithPopup {
  static constexpr std::string_view StaticTypeName = "Corvane.Games.Signals.OpenLoginInWithPopup";
};

// Published when an account login or registration completes.
struct CvLoginSuccessSignal {
  static constexpr std::string_view StaticTypeName = "Corvane.Games.Signals.CvLoginSuccessSignal";
};

// Published when the player logs out of the account.
struct CVSLoggedOut {
  static constexpr std::string_view StaticTypeName = "Corvane.Games.Signals.CVSLoggedOut";
};

// Received by the login client for as long as it lives.
class ReadyToStartGame {
 public:
  static constexpr std::string_view StaticTypeName = "Corvane.Games.Signals.ReadyToStartGame";

  explicit ReadyToStartGame(bool isLoggedIn = false) : isLoggedIn_(isLoggedIn) {}
  bool IsLoggedIn() const { return isLoggedIn_; }

 private:
  bool isLoggedIn_;
};

}  // namespace Corvane::Games::Signals
