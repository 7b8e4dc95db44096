/*
 * Shows either the sign-in button or the achievements button and handles the taps on both. While
 * enabled it listens to the game services' status event, and both click handlers check the
 * connection first and show the no-internet popup when offline.
 */
#include "progression/achievements/GooglePlayAchievementButtonHandler.h"

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "platform/gameservices/GameServices.h"
#include "progression/achievements/AchievementsService.h"
#include "state/global/Global.h"

namespace achievements {

namespace {
void PlayTap() {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP, false);
}
void NoInternet() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->ShowNoInternetPopup();
}
}  // namespace

void GooglePlayAchievementButtonHandler::OnEnable() {
  // The event only tells of changes, so the present sign-in state is applied by hand right after
  // subscribing; otherwise the buttons would keep their old state until the next change.
  platform::GameServices::gpsStatusChanged().Add(
      engine::Delegate<bool>::Bind(this, &GooglePlayAchievementButtonHandler::OnGpsStatusChanged));
  OnGpsStatusChanged(contracts::Get<contracts::CloudSave>().IsSignedIn());
  SetInfoText();
}

void GooglePlayAchievementButtonHandler::OnDisable() {
  // Must bind the same object and method as OnEnable, so that Remove finds the delegate added
  // there.
  platform::GameServices::gpsStatusChanged().Remove(
      engine::Delegate<bool>::Bind(this, &GooglePlayAchievementButtonHandler::OnGpsStatusChanged));
}

void GooglePlayAchievementButtonHandler::OnGpsStatusChanged(bool val) {
  engine::SetShown(gpsLoginBtn.get(), !val);
  engine::SetShown(achievementBtn.get(), val);
}

void GooglePlayAchievementButtonHandler::SetInfoText() {
  // Without a text object, a key or an entry for that key, the text already on screen stays.
  if (!gameInfoText || locaKeyForAndroid.empty() || !Localization::Exists(locaKeyForAndroid)) return;
  gameInfoText->set_text(Localization::GetWithArabicFix(locaKeyForAndroid));
}

void GooglePlayAchievementButtonHandler::OnClickLogin() {
  PlayTap();
  if (!MenuSystem::CheckInternetConnection()) return NoInternet();
  if (contracts::Get<contracts::CloudSave>().LogIn()) Global::set_googleAutoLogin(false);
}

void GooglePlayAchievementButtonHandler::OnClickAchievements() {
  PlayTap();
  if (!MenuSystem::CheckInternetConnection()) return NoInternet();
  // Signed out since the button was shown: the sign-in comes first, and the
  // list opens on its success.
  contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
  if (!cloud.IsSignedIn()) return cloud.DisplayAchievement();
  // Without a current service the tap only plays its sound.
  if (AchievementsService* service = AchievementsService::current()) service->platform().ShowAchievementsUI();
}

}  // namespace achievements
