#pragma once
// The game's side of the game services' sign-in (GooglePlayServices): the
// platform's client signs the player in, and on its answer the game keeps two
// echoes of it, the saved flag "checkAuthentication" and the saved auto-login
// flag Global.googleAutoLogin, which decides whether the next start signs in
// by itself. A signed-in answer sets both, keeps the local player's id
// (Global.userGPlayID) and shows a screen the player asked for while signed
// out (achievementButtonClicked, leaderboardButtonClicked), clearing the
// request; a failed answer clears both flags, so a player who cancelled the
// platform's sign-in is not asked again at the next start until they press a
// login button, and leaves the request pending. A sign-out clears
// "checkAuthentication" and tells the sign-in button; the platform's own
// session is left as it is.

#include <memory>
#include <string>

#include "platform/gameservices/GameServices.h"

namespace cloudsave {

class GameServicesSession {
 public:
  explicit GameServicesSession(platform::GameServicesSignIn signIn);

  bool IsSignedIn() { return signIn_.IsSignedIn(); }
  // Starts the sign-in; its answer runs the signed-in or the failed steps.
  // False when none could start (nothing changes then).
  bool LogIn();
  void SignOut();
  std::string localUserId() { return signIn_.localUserId(); }

  // The achievements and leaderboard buttons' requests: shown at once when
  // signed in, else kept and shown by the next signed-in steps (a sign-in is
  // started for them). Asking for one drops the other.
  void DisplayAchievement();
  void DisplayLeaderboard();
  bool achievementButtonClicked() const { return requests_->achievements; }
  bool leaderboardButtonClicked() const { return requests_->leaderboard; }

 private:
  struct Requests {
    bool achievements = false;
    bool leaderboard = false;
  };
  static void SignedIn(platform::GameServicesSignIn& signIn, Requests& requests);
  static void Failed();
  void Display();

  platform::GameServicesSignIn signIn_;
  // Shared with the answers in flight, which may come after this object is gone.
  std::shared_ptr<Requests> requests_;
};

}  // namespace cloudsave
