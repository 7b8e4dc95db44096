/*
 * Runs the sign-in and turns its answer into saved flags and, where one was asked for, a screen.
 * The two button calls record one request, and Display either serves it at once or starts LogIn,
 * whose answer leads to SignedIn or Failed. Both of these are static and work on what they are
 * handed, so an answer needs no living session.
 */
#include "services/cloudsave/signin/GameServicesSession.h"

#include <utility>

#include "engine/core/Log.h"
#include "progression/achievements/AchievementsService.h"
#include "state/global/Global.h"

namespace cloudsave {

GameServicesSession::GameServicesSession(platform::GameServicesSignIn signIn)
    : signIn_(std::move(signIn)), requests_(std::make_shared<Requests>()) {}

bool GameServicesSession::LogIn() {
  std::weak_ptr<Requests> requests = requests_;
  platform::GameServicesSignIn signIn = signIn_;
  return signIn_.LogIn([requests, signIn](bool success) mutable {
    if (!success) return Failed();
    std::shared_ptr<Requests> held = requests.lock();
    // With the session gone the weak pointer yields nothing; the empty record still lets the flags
    // and the player id be saved, but no screen is shown.
    Requests none;
    SignedIn(signIn, held ? *held : none);
  });
}

void GameServicesSession::SignedIn(platform::GameServicesSignIn& signIn, Requests& requests) {
  Global::set_checkAuthentication(true);
  Global::set_googleAutoLogin(true);
  Global::set_userGPlayID(signIn.localUserId());
  platform::GameServices* client = platform::GameServices::current();
  if (requests.achievements) {
    achievements::AchievementsService* service = achievements::AchievementsService::current();
    if (!service || !service->platform().ShowAchievementsUI())
      engine::Log::Warning("[GPS ISSUE] The achievements screen could not be shown");
  }
  if (requests.leaderboard && (!client || !client->ShowLeaderboards()))
    engine::Log::Warning("[GPS ISSUE] The leaderboard screen could not be shown");
  // Cleared even when a screen could not be shown, so a later sign-in does not try it again.
  requests = Requests{};
}

void GameServicesSession::Failed() {
  Global::set_checkAuthentication(false);
  Global::set_googleAutoLogin(false);
}

void GameServicesSession::SignOut() {
  // Unlike Failed, this leaves googleAutoLogin as it is.
  Global::set_checkAuthentication(false);
  // The client tells the sign-in button (gpsStatusChanged) as it signs out.
  signIn_.SignOut();
}

void GameServicesSession::DisplayAchievement() {
  *requests_ = Requests{.achievements = true, .leaderboard = false};
  Global::invokedFromState = "CitySelectionScreen";
  Display();
}

void GameServicesSession::DisplayLeaderboard() {
  *requests_ = Requests{.achievements = false, .leaderboard = true};
  Display();
}

void GameServicesSession::Display() {
  if (signIn_.IsSignedIn()) return SignedIn(signIn_, *requests_);
  LogIn();
}

}  // namespace cloudsave
