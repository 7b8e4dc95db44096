// The widgets the host carries for no single screen: the menu-HUD switch and
// the HUD swaps of a level, the starter-pack countdown, the maps' offer
// button, the connection-lost popup and the cloud-data choice popup.

#include <algorithm>
#include <exception>
#include <string>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemDetail.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/LevelMapStatics.h"
#include "contracts/LevelScreen.h"
#include "contracts/Quests.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/snapshot/GameData.h"
#include "state/wallet/GameManagerWallet.h"

using engine::SetShown;
using engine::ShownInHierarchy;
using menusystem_detail::PlayTap;
using menusystem_detail::SetShownWithParent;

namespace {

// EnableStarterPack starts the countdown under this name and DisableStarterPack stops it by the
// same name, so no handle has to be kept.
constexpr const char* kStarterPackTimerRoutine = "RunStarterPackTimer";
// The starter-pack window lasts three days from its start.
constexpr double kStarterPackWindowDays = 3.0;

// Reads the whole local position and writes it back with a new x, so y and z keep their values. A
// component that is gone is skipped.
void SetLocalX(engine::Component* c, float x) {
  if (!engine::IsAlive(c)) return;
  engine::Vector3 p = c->transform()->localPosition();
  p.x = x;
  c->transform()->set_localPosition(p);
}

// Pads 0 to 9 with a zero: 7 gives "07" and 12 gives "12". Negative numbers come back unpadded.
std::string TwoDigits(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->set_text(text);
}

void SetFill(const engine::Ref<engine::ui::Image>& bar, float amount) {
  if (bar) bar->set_fillAmount(amount);
}

void SetSprite(const engine::Ref<engine::ui::Image>& image, const engine::SpritePtr& sprite) {
  if (image) image->set_sprite(sprite);
}

// An index past the end gives null instead of reading outside the list. SetSprite tests the image
// and not the sprite, so that null is still passed on to set_sprite.
engine::SpritePtr At(const std::vector<engine::SpritePtr>& sprites, size_t i) {
  return i < sprites.size() ? sprites[i] : nullptr;
}

engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& objects, size_t i) {
  return i < objects.size() ? objects[i].get() : nullptr;
}

// The whole state goes to the cloud again.
void MarkAllForCloudPush() {
  // The list takes -1 as well as the index of each unlocked street: with three streets the calls
  // are -1, 0, 1, 2, and with none just -1.
  Global::AddToCloudSaveList(-1);
  for (int street = 0; street < static_cast<int>(Global::citiesUnlocked.size()); ++street)
    Global::AddToCloudSaveList(street);
}

// Level 4 with 120 of 300 points reads "4 (120/300)".
std::string XpText(int level, int xp, int target) {
  return std::to_string(level) + " (" + std::to_string(xp) + "/" + std::to_string(target) + ")";
}

}  // namespace

// --- HUD switches ------------------------------------------------------------------------------

void MenuSystem::EnableMainMenuHud(bool enable) {
  // An exception from the lookups or the scaling is logged and goes no further, so the caller
  // carries on with the HUD as it was.
  try {
    engine::GameObject* hud = nullptr;
    // The menu HUD comes from the city map in the "MainMenu" scene and from the level map in any
    // other scene.
    if (menusystem_detail::ActiveSceneName() == "MainMenu") {
      hud = contracts::Get<contracts::CityMapLive>().menuHUD();
    } else {
      hud = contracts::Get<contracts::LevelMapStatics>().menuHUD();
    }
    if (!engine::IsAlive(hud)) return;
    // Scaled, not deactivated, so that the HUD's scripts keep running.
    hud->transform()->set_localScale(enable ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0.01f, 0));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("EnableMainMenuHud ") + e.what());
  }
}

void MenuSystem::DisplayMenuHUDAndDisableInGameHUD() {
  engine::GameObject* menuHUD = contracts::Get<contracts::LevelMapStatics>().menuHUD();
  engine::GameObject* inGameHUD = contracts::Get<contracts::LevelScreen>().inGameHUD();
  // Both HUDs are checked before either is touched. Hiding one while the other is missing could
  // leave the player with no HUD at all.
  if (!engine::IsAlive(menuHUD) || !engine::IsAlive(inGameHUD)) return;
  SetShownWithParent(inGameHUD, false);
  SetShownWithParent(menuHUD, true);
}

void MenuSystem::DisplayInGameHUDAndDisableMenuHUD() {
  engine::GameObject* menuHUD = contracts::Get<contracts::LevelMapStatics>().menuHUD();
  engine::GameObject* inGameHUD = contracts::Get<contracts::LevelScreen>().inGameHUD();
  engine::Log::Info("DisplayInGameHUDAndDisableMenuHUD");
  // Logged ahead of the check below, so a missing HUD shows in the log even though the swap is
  // then skipped.
  engine::Log::Info(std::string("inGameHUD: ") + (engine::IsAlive(inGameHUD) ? "present" : "missing") +
                    ", menuHUD: " + (engine::IsAlive(menuHUD) ? "present" : "missing"));
  if (!engine::IsAlive(menuHUD) || !engine::IsAlive(inGameHUD)) return;
  SetShownWithParent(inGameHUD, true);
  SetShownWithParent(menuHUD, false);
}

// --- Starter pack and offer button ---------------------------------------------------------

void MenuSystem::EnableStarterPack() {
  const bool cityMap = currentStateID == StateID::CitySelectionState;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // On the level map the starter pack waits until onboarding is over; on the city map onboarding
  // is not asked about. In other states nothing is moved and no countdown starts.
  const bool levelMapFree = currentStateID == StateID::LevelSelectionState && !(tutorial.onBoardingPlaying());
  if (!cityMap && !levelMapFree) return;
  const bool arabic = Global::oldLanguageSelected() == "Arabic";
  SetLocalX(starterPackTimer.get(), arabic ? starterPackTimerPosArabic : starterPackTimerPos);
  SetLocalX(starterPackTimerText.get(), arabic ? starterPackTimerTextPosArabic : starterPackTimerTextPos);
  StartCoroutine(kStarterPackTimerRoutine, RunStarterPackTimer());
}

// Has no end of its own and runs until it is stopped by name. The start time is asked for again on
// each pass, so one that arrives late is picked up; until then the label keeps its text.
engine::Routine MenuSystem::RunStarterPackTimer() {
  for (;;) {
    if (std::optional<std::string> start = contracts::Get<contracts::RemoteConfig>().NewStarterPackStartTime()) {
      // A pack started 1 day, 5 hours and 30 minutes ago has 72 - 29.5 = 42.5 hours left, shown as
      // "1d:18h:30m".
      const engine::DateTime end = Global::ConvertDate(*start).AddDays(kStarterPackWindowDays);
      const engine::TimeSpan left = end - menusystem_detail::ServerNow();
      SetText(starterPackTimer, std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) +
                                    "h:" + std::to_string(left.Minutes()) + "m");
    }
    // Outside the if on purpose of the loop: without a start time the routine must still yield, or
    // it would spin and never hand control back.
    co_yield engine::WaitForSeconds(1.0f);
  }
}

void MenuSystem::DisableStarterPack() {
  StopCoroutine(kStarterPackTimerRoutine);
  SetShownWithParent(starterPack.get(), false);
  // The city map's screen is set again just when its all-levels-completed popup is showing, after
  // the starter pack has been hidden.
  if (ShownInHierarchy(contracts::Get<contracts::CityMapLive>().allLevelsCompletedPopUp())) {
    contracts::Get<contracts::CityMapLive>().SetCurrentCityMapScreen(true, true);
  }
}

void MenuSystem::CheckOfferButton() {
  if (currentStateID == StateID::CitySelectionState) {
    contracts::Get<contracts::CityMapLive>().EnableOfferButton();
  } else if (currentStateID == StateID::LevelSelectionState) {
    contracts::Get<contracts::LevelMapStatics>().EnableOfferButton();
  }
}

// --- Connection-lost popup -------------------------------------------------------------------

void MenuSystem::StopRetryCountdown() {
  // Shared by showing, closing and retrying. The handle is emptied afterwards, so a second call
  // finds nothing to stop.
  if (resetTimerCoroutine) StopCoroutine(resetTimerCoroutine);
  resetTimerCoroutine = engine::Coroutine();
}

void MenuSystem::showConnectionLostPopUP() {
  if (ShownInHierarchy(loadingScreen.get())) SetShown(loadingScreen.get(), false);
  SetShown(connectionLostPopUp.get(), true);
  // The old countdown has to stop before the counter is refilled. If the popup is shown twice, two
  // routines would otherwise both lower iTimerToEnableRetry and the wait would run out too soon.
  StopRetryCountdown();
  iTimerToEnableRetry = iTimerToRetry;
  // With iTimerToRetry below 1 the routine's loop never writes the label, so the text is set here
  // as well.
  SetText(connectionLostRetryText, "00:" + TwoDigits(iTimerToEnableRetry));
  resetTimerCoroutine = StartCoroutine(calculateTimerForRetry());
}

// The grey retry button stands in for the green one until the counter reaches 0. The counter is a
// member, which is why at most one of these routines may run at a time.
engine::Routine MenuSystem::calculateTimerForRetry() {
  SetShown(obj_RetryGray.get(), true);
  SetShown(obj_RetryGreen.get(), false);
  while (iTimerToEnableRetry >= 1) {
    SetText(connectionLostRetryText, "00:" + TwoDigits(iTimerToEnableRetry));
    co_yield engine::WaitForSeconds(1.0f);
    // Starting from 3 the label shows 00:03, 00:02 and 00:01, one second each; the third step down
    // to 0 ends the loop and brings up the green button.
    --iTimerToEnableRetry;
  }
  SetShown(obj_RetryGray.get(), false);
  SetShown(obj_RetryGreen.get(), true);
}

void MenuSystem::closeConnectionLostPopUp() {
  StopRetryCountdown();
  SetShown(connectionLostPopUp.get(), false);
  PlayTap();
}

// The countdown is stopped and the popup hidden before control passes to the Social contract, so
// nothing of the popup is still running when that call begins.
void MenuSystem::retryConnectionLostPopUp() {
  Global::isPBServerTimedOut = false;
  PlayTap();
  StopRetryCountdown();
  SetShown(connectionLostPopUp.get(), false);
  contracts::Get<contracts::Social>().OnClickConfirmFBLogout();
}

// --- Cloud-data choice popup ------------------------------------------------------------------

void MenuSystem::ApplySyncPanelLook(ResetData& panel, bool chosen) {
  // Both picture lists must keep the same order: 0 background, 1 experience, 2 coins, 3 gems. The
  // fill amounts are not touched here, so choosing a side changes a bar's colour but not its
  // length.
  const std::vector<engine::SpritePtr>& pictures = chosen ? cloudPopUpBlueImages : cloudPopUpGreyImages;
  SetSprite(panel.parentBg, At(pictures, 0));
  SetSprite(panel.xpImage, At(pictures, 1));
  SetSprite(panel.coinsImage, At(pictures, 2));
  SetSprite(panel.gemsImage, At(pictures, 3));
  const engine::SpritePtr& bar = chosen ? greenProgressBar : greyProgressBar;
  SetSprite(panel.xpProgressBar, bar);
  SetSprite(panel.coinsProgressBar, bar);
  SetSprite(panel.gemsProgressBar, bar);
}

// Fills both panels and sets the comparison flags that OnClickConfirm reads, so it has to run
// before the player can confirm. The snapshot is kept in dataFromCloud because OnClickApply hands
// it to CloudSave if the cloud side is picked. Neither panel starts out chosen.
void MenuSystem::SetCloudSyncPopUpUIInCitySelection(const PBGameData& cloudGameData) {
  ResetCloudDataSyncButton();
  dataFromCloud = cloudGameData;
  ApplySyncPanelLook(cloudData, false);
  ApplySyncPanelLook(mobileData, false);

  const int level = PlayerExperience::PL();
  const int xp = PlayerExperience::PX();
  if (const contracts::PlayerXP* table = contracts::Get<contracts::UpgradeCatalogue>().playerXP();
      table && !table->target.empty()) {
    // Row 0 belongs to level 1, and level 0 is clamped to it. Beyond the table the last row
    // counts: with 50 rows, level 60 asks for row 59 and gets row 49. The target must be set
    // before the device's text below reads it; a missing or empty table leaves it unchanged.
    const size_t row = static_cast<size_t>(std::max(level - 1, 0));
    PlayerExperience::set_Target(row < table->target.size() ? table->target[row] : table->target.back());
  }
  const int coins = GameManagerWallet::TC();
  const int gems = GameManagerWallet::TG();
  SetText(mobileData.xp, XpText(level, xp, PlayerExperience::Target()));
  SetText(mobileData.coins, std::to_string(coins));
  SetText(mobileData.gems, std::to_string(gems));
  SetText(cloudData.xp,
          XpText(cloudGameData.playerLevel, cloudGameData.playerExperience, cloudGameData.playerExperienceTarget));
  SetText(cloudData.coins, std::to_string(cloudGameData.coins));
  SetText(cloudData.gems, std::to_string(cloudGameData.gems));

  // The level decides and experience just breaks a tie: level 5 with 10 points is ahead of level 4
  // with 900.
  const bool deviceAhead =
      level > cloudGameData.playerLevel || (level == cloudGameData.playerLevel && xp > cloudGameData.playerExperience);
  if (deviceAhead) {
    isCloudXPGreater = false;
    // The game left this flag as an earlier filling set it; a popup filled
    // again after the cloud caught up would then skip the experience question.
    isCloudXPSame = false;
    SetFill(mobileData.xpProgressBar, 1.0f);
    SetFill(cloudData.xpProgressBar, 0.5f);
  } else {
    // This branch also takes the tie, so isCloudXPGreater is true for equal experience too. Read
    // it after isCloudXPSame, as OnClickConfirm does.
    isCloudXPGreater = true;
    isCloudXPSame = level == cloudGameData.playerLevel && xp == cloudGameData.playerExperience;
    SetFill(mobileData.xpProgressBar, 0.5f);
    SetFill(cloudData.xpProgressBar, isCloudXPSame ? 0.5f : 1.0f);
  }

  // The bars show which side is larger, not by how much: 200 against 150 gives 1.0 and 0.5, and
  // equal amounts give 0.5 on both.
  auto compare = [](int device, int cloud, const engine::Ref<engine::ui::Image>& deviceBar,
                    const engine::Ref<engine::ui::Image>& cloudBar) {
    SetFill(deviceBar, device > cloud ? 1.0f : 0.5f);
    SetFill(cloudBar, cloud > device ? 1.0f : 0.5f);
  };
  compare(coins, cloudGameData.coins, mobileData.coinsProgressBar, cloudData.coinsProgressBar);
  compare(gems, cloudGameData.gems, mobileData.gemsProgressBar, cloudData.gemsProgressBar);
  // The confirmation step asks about coins or gems when the experience is the
  // same; these comparisons are what it reads.
  isCloudCoinsGreater = cloudGameData.coins > coins;
  isCloudCoinsSame = cloudGameData.coins == coins;
  isCloudGemsGreater = cloudGameData.gems > gems;
  isCloudGemsSame = cloudGameData.gems == gems;

  // Nothing to compare shows an empty bar.
  if (gems == 0) SetFill(mobileData.gemsProgressBar, 0.0f);
  // The zero checks come after the comparisons because they override them: 0 coins on both sides
  // is first set to 0.5 and then to 0.0.
  if (coins == 0) SetFill(mobileData.coinsProgressBar, 0.0f);
  if (xp == 0 && level == 1) SetFill(mobileData.xpProgressBar, 0.0f);
  if (cloudGameData.gems == 0) SetFill(cloudData.gemsProgressBar, 0.0f);
  if (cloudGameData.coins == 0) SetFill(cloudData.coinsProgressBar, 0.0f);
  if (cloudGameData.playerLevel == 0) SetFill(cloudData.xpProgressBar, 0.0f);
}

// Puts the popup back to its state before a choice: no radio mark, confirm button 0 shown and
// button 1 hidden. OnClickSelectSyncOption swaps the two buttons.
void MenuSystem::ResetCloudDataSyncButton() {
  if (MenuSystem* host = instance()) host->OnClickApplyCalled = false;
  SetShown(At(resetSyncRadioButton, 0), false);
  SetShown(At(resetSyncRadioButton, 1), false);
  SetShown(At(resetSyncConfirmButton, 0), true);
  SetShown(At(resetSyncConfirmButton, 1), false);
}

// Option 1 is the cloud and option 2 the device; the radio mark's index is the option minus one.
// Another value is still stored and swaps the confirm button, but changes neither panel nor radio
// mark.
void MenuSystem::OnClickSelectSyncOption(int option) {
  PlayTap();
  syncOptionChosen = option;
  SetShown(At(resetSyncConfirmButton, 0), false);
  SetShown(At(resetSyncConfirmButton, 1), true);
  if (option == 2) {
    ApplySyncPanelLook(cloudData, false);
    ApplySyncPanelLook(mobileData, true);
    SetShown(At(resetSyncRadioButton, 0), false);
    SetShown(At(resetSyncRadioButton, 1), true);
  } else if (option == 1) {
    ApplySyncPanelLook(cloudData, true);
    ApplySyncPanelLook(mobileData, false);
    SetShown(At(resetSyncRadioButton, 0), true);
    SetShown(At(resetSyncRadioButton, 1), false);
  }
}

// Experience decides when it differs, then gems, and coins when gems are equal too. With equal
// experience and 20 gems in the cloud against 35 on the device, the gem text is chosen and
// cloudAhead is false, so picking option 1 opens the confirmation and picking option 2 applies at
// once.
void MenuSystem::OnClickConfirm() {
  const char* key = "areYouSurePopupGemGreaterText";
  bool cloudAhead = isCloudGemsGreater;
  if (!isCloudXPSame) {
    key = "areYouSurePopupText1";
    cloudAhead = isCloudXPGreater;
  } else if (isCloudGemsSame) {
    key = "areYouSurePopupCoinGreaterText";
    cloudAhead = isCloudCoinsGreater;
  }
  if (cloudConfirmationPopUpText) {
    cloudConfirmationPopUpText->set_text(Localization::GetWithArabicFix(key));
    // Only a left-aligned label is mirrored, so on the next click it is already MiddleRight and
    // stays as it is.
    if (Localization::IsArabicSelected() &&
        cloudConfirmationPopUpText->alignment() == engine::ui::TextAnchor::MiddleLeft)
      cloudConfirmationPopUpText->set_alignment(engine::ui::TextAnchor::MiddleRight);
  }
  // Keeping the side that is behind asks once more.
  if ((cloudAhead && syncOptionChosen == 2) || (!cloudAhead && syncOptionChosen == 1)) {
    PlayTap();
    SetShown(cloudConfirmationPopUp.get(), true);
    return;
  }
  OnClickApply();
}

void MenuSystem::OnClickApply() {
  Global::isDataFetchedFromCloud = true;
  // GooglePlayServices.isResetDone, a saved flag read by its key.
  Global::set_isResetDone(false);
  // In the "Splash" scene the choice popup belongs to CloudSave; elsewhere it is the host's own.
  if (menusystem_detail::ActiveSceneName() == "Splash") {
    SetShown(contracts::Get<contracts::CloudSave>().resetSyncPopUp(), false);
  } else {
    SetShownWithParent(resetSyncPopUp.get(), false);
  }
  OnClickApplyCalled = true;
  if (syncChoiceApply) {
    // The handler is moved out and the member cleared before the call, so it runs once, and a new
    // handler set during the call is not wiped afterwards. It replaces the default handling below,
    // which the return skips.
    std::function<void(int)> apply = std::move(syncChoiceApply);
    syncChoiceApply = nullptr;
    SetShown(cloudConfirmationPopUp.get(), false);
    MarkAllForCloudPush();
    apply(syncOptionChosen);
    return;
  }
  // Keeping the device's data needs no scene load: the quests' write flag is set and OnClickCancel
  // closes what is open.
  if (syncOptionChosen == 2) {
    contracts::Get<contracts::Quests>().set_isWriteToPB(true);
    OnClickCancel();
  } else if (syncOptionChosen == 1) {
    PlayTap();
    // The cloud glue writes the snapshot back, the features' table keys with it.
    contracts::Get<contracts::CloudSave>().WriteCloudPBGameDataToLocal(dataFromCloud);

    // Requested after the snapshot is written, so that the menu scene starts from the cloud's
    // values.
    engine::SceneManager::LoadScene("MainMenu");
  }
  MarkAllForCloudPush();
}

void MenuSystem::OnClickCancel() {
  // OnClickApply also comes through here for option 2, which is why only its option 1 branch plays
  // the tap itself. The choice popup is not hidden here, so cancelling the confirmation leaves the
  // choice open.
  PlayTap();
  SetShown(loadingScreen.get(), false);
  SetShown(cloudConfirmationPopUp.get(), false);
}
