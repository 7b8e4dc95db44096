// The level map's back key: many features open popups over the map, and the
// key is offered to them in a fixed order; the first that takes it ends the
// handling, so a popup earlier in the order always closes before a later one.
// Only when none takes it does the key leave the map for the city map.

#include <functional>

#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopupStacking.h"
#include "app/settings/SettingScript.h"
#include "contracts/Ads.h"
#include "contracts/Campaigns.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/UpgradeScreens.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/MergeEvent.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/events/TowerEvent.h"
#include "contracts/events/VoredEvent.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapDetail.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "state/global/Global.h"
#include "ui/genericui/GenericUi.h"
#include "ui/sidehud/XpInfoHandler.h"

using namespace levelmap_detail;

namespace {

// One row of the order: true when it took the key (the handling ends).
using BackRow = std::function<bool()>;

// The row closes what it finds shown.
bool CloseIf(bool shown, const std::function<void()>& close) {
  if (!shown) return false;
  close();
  return true;
}

// The star-collecting event's screens: the reward screen claims the next
// milestone, the info screen goes back to the main screen (when that shows),
// and the main or the event-end screen closes with its parent. `onTop`: the
// screen shows and no other popup is drawn over it.
bool StarCollectRow(const std::function<bool(engine::GameObject*)>& onTop) {
  contracts::StarCollectEvent& event = contracts::Get<contracts::StarCollectEvent>();
  auto shown = [&onTop](engine::GameObject* screen) { return ShownInHierarchy(screen) && onTop(screen); };
  if (shown(event.rewardScreen())) {
    event.ClaimMileStoneReward();
    return true;
  }
  if (shown(event.infoScreen())) {
    SetShown(event.infoScreen(), false);
    SetShown(ParentOf(event.infoScreen()), ShownSelf(event.starCollectScreen()));
    return true;
  }
  for (engine::GameObject* screen : {event.starCollectScreen(), event.eventEndScreen()}) {
    if (!shown(screen)) continue;
    SetShown(screen, false);
    SetShown(ParentOf(screen), false);
    return true;
  }
  return false;
}

}  // namespace

void LevelSelection::OnBack() {
  const int street = Global::cityID;
  // The festival street's map takes no back key here.
  if (street > levelmap::kLastStreet) return;
  // The location discount and the seasonal reward popups open on the first street's map alone.
  const bool firstStreet = street == 0;

  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  contracts::Social& social = contracts::Get<contracts::Social>();
  contracts::Store& store = contracts::Get<contracts::Store>();
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  MainMenuState* menu = MainMenuState::instance();
  CitySelectionState* cityMap = CitySelectionState::instance();
  MenuSystem* host = MenuSystem::instance();
  // A popup drawn under another leaves the key to the one on top, which
  // takes the taps there too; the press then never leaves the map.
  bool covered = false;
  auto onTop = [&covered](engine::GameObject* popup) {
    if (!ShownSelf(popup)) return false;
    if (!popups::IsUnderAnotherPopup(popup)) return true;
    covered = true;
    return false;
  };
  // The same for a feature's popup its contract hands over while it shows.
  auto coveredPopup = [&covered](engine::GameObject* popup) {
    if (!popups::IsUnderAnotherPopup(popup)) return false;
    covered = true;
    return true;
  };
  auto notificationShown = [menu, &onTop] { return menu && onTop(menu->notificationPopUp.get()); };

  const BackRow order[] = {
      [&] { return offers.RollingOffersOnBack(); },
      [&] { return social.PlayerProfileOnBack(); },
      [] { return contracts::Get<contracts::Partners>().WalletOnBack(); },
      [] { return contracts::Get<contracts::Campaigns>().OnBack(); },
      [] { return DailyChallenge().OnBack(); },
      [&] { return social.OnBack(); },
      [] {
        XpInfoHandler* xpInfo = XpInfoHandler::Instance();
        return xpInfo && xpInfo->OnBack();
      },
      [] {
        auto generic = Corvane::Tarvello::Generi::Ui::GenericUiDependencies::GenericUi();
        return generic && generic->OnBack();
      },
      // The level replay and the reward tower answer for their own screens.
      [] { return Replay().OnBack(); },
      [] { return contracts::Get<contracts::TowerEvent>().OnBack(); },
      // The level-2 prompt is a hint over the map, as the kitchen and decor
      // prompts are: the key ends it (it comes again at the next visit while
      // level 2 has no star) and goes on as on the bare map. It held the key
      // while it showed.
      [this] {
        if (OnBoardingAt(kTapLevel2)) EndLevel2Prompt();
        return false;
      },
      // While the curtain runs the key does nothing.
      [] { return MenuSystem::isBackDisabled; },
      [] { return contracts::Get<contracts::StreakEvent>().OnBack(); },
      [] { return contracts::Get<contracts::RaceEvent>().OnBack(); },
      [] { return contracts::Get<contracts::VoredEvent>().OnBack(); },
      [] { return contracts::Get<contracts::CloudSave>().OnBack(); },
      // The settings screen opens over the map from its settings button: the
      // key closes its topmost popup or the screen, and never leaves the map
      // behind it in the same press.
      [host] {
        auto* settings = host ? host->gameObject()->GetComponent<SettingScript>() : nullptr;
        return CloseIf(settings && settings->enabled(), [settings] { settings->OnSettingsBack(); });
      },
      [&] { return social.RateUsOnBack(); },
      [] { return contracts::Get<contracts::MergeEvent>().OnBack(); },
      [] { return contracts::Get<contracts::UpgradeScreens>().IsItemDeliveryPopupEnabled(); },
      // The league's main screen closes; its other popups hold the key.
      [] { return Leagues().CloseLeagueScreen() || Leagues().IsPopupEnabled(); },
      [cityMap] {
        if (!cityMap || !ShownSelf(cityMap->earlyUnlock.earlyUnlock_UI.get())) return false;
        if (ShownSelf(cityMap->earlyUnlock.purchaseConformation_UI.get())) {
          cityMap->ClosePurchaseConformationPopup(true);
        } else {
          cityMap->CloseEarlyUnlockPopup(true);
          PlaySfx(SoundState::SFX_BUTTON_TAP);
        }
        return true;
      },
      [cityMap] {
        return CloseIf(cityMap && ShownSelf(cityMap->earlyUnlock.congratulation_UI.get()),
                       [cityMap] { cityMap->CloseCongratulationPopup(); });
      },
      [&] { return CloseIf(ShownSelf(ads.NextAdAvailablePopup()), [&] { ads.DisableCapTVAdPopup(); }); },
      [&] {
        return quests.isDailyQuestAnimationPlaying() ||
               ShownInHierarchy(contracts::Get<contracts::CloudSave>().resetSyncPopUp());
      },
      [] {
        contracts::Carnival& carnival = contracts::Get<contracts::Carnival>();
        return CloseIf(ShownSelf(carnival.ChallangeModeFineshPopup()),
                       [&carnival] { carnival.closeChallengeOverPopUp(); });
      },
      [&] { return CloseIf(social.IsFriendReferPopupShown(), [&] { social.CloseFriendReferPopup(); }); },
      [this, firstStreet, &onTop] {
        return CloseIf(firstStreet && ShownSelf(locationDiscountPopUp.get()) && onTop(locationDiscountPopUp.get()),
                       [this] { DisableLocationDiscountPopUp(); });
      },
      [&] {
        if (coveredPopup(offers.ShownPiggyBankPopUp())) return false;
        if (offers.IsPiggyBankInfoPopUpShown()) {
          offers.ClosePiggyBankInfoPopUp();
          return true;
        }
        return CloseIf(offers.IsPiggyBankPopUpShown(), [&] { offers.ClosePiggyBankPopUp(); });
      },
      [] { return MenuSystem::isBackDisabled; },
      [&] {
        return CloseIf(store.MiniStoreExists() && notificationShown(), [menu] { menu->DisableNotificationPopUp(); });
      },
      [&] {
        return CloseIf(store.MiniStoreExists() && store.IsMiniStoreShown(), [&] {
          PlaySfx(SoundState::SFX_BUTTON_TAP);
          store.DisableMiniStore(false);
        });
      },
      [&] { return offers.NoAdsOnBack(); },
      [&] { return CloseIf(social.IsFriendReferRewardPopupShown(), [&] { social.CloseFriendReferRewardPopup(); }); },
      [&onTop] { return StarCollectRow(onTop); },
      [] {
        contracts::Carnival& carnival = contracts::Get<contracts::Carnival>();
        return CloseIf(carnival.IsChallengeRewardPopupShown(), [&] { carnival.ClaimChallangeReward(); });
      },
      [&] { return offers.StarterPackOnBack(); },
      [firstStreet] {
        contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
        return CloseIf(firstStreet && seasonal.IsSeasonalEventRewardPopupShown(),
                       [&] { seasonal.ClaimSeasonalReward(); });
      },
      // A running step that a tap anywhere passes takes the press as that tap.
      // A step that waits for a tap on its target would never pass on it, so
      // the press goes on to the popups below.
      [] { return BackPressTakenAsLessonTap(); },
      [&] { return offers.CloseSeasonalOfferOnBack(); },
      [&onTop] {
        PNPermissionManager* permission = PNPermissionManager::Instance();
        return CloseIf(permission && ShownInHierarchy(permission->pnPermissionPopup.get()) &&
                           onTop(permission->pnPermissionPopup.get()),
                       [permission] { permission->OnBackButtonTapped(); });
      },
      [&] {
        if (coveredPopup(offers.ShownHolidayOfferPopUp())) return false;
        if (offers.IsThanksGivingPopUpShown()) {
          offers.DisableThanksGivingPopUp();
          return true;
        }
        return CloseIf(offers.IsCyberMondayPopUpShown(), [&] { offers.DisableCyberMondayPopUp(); });
      },
      [&] { return CloseIf(notificationShown(), [menu] { menu->DisableNotificationPopUp(); }); },
  };
  for (const BackRow& row : order)
    if (row()) return;
  if (covered) return;

  // The level-up screens are shown together with their parents.
  const bool levelUp = menu && (Global::isPlayerLevelUp() || menu->IsLevelUpScreenShown());
  const bool questsShown = ShownInHierarchy(quests.go_UnClaimedQuestUI()) || quests.isUIActive();
  // The prompts to the kitchen and decor screens are hints over the map, not
  // steps the map waits for: the back key ends them (they come again at the
  // next visit) and goes on as on the bare map.
  for (const InGameBoardingIDs prompt :
       {LevelSelection::kTapHereForUpgrade, LevelSelection::kTapHereForExteriorUpgrade})
    if (OnBoardingAt(prompt)) EndUpgradePrompt(prompt);
  // The map is never left under a running step: what it waits for is here.
  if (!levelUp && !questsShown && OnBoardingPlaying()) return;

  PlaySfx(SoundState::SFX_BUTTON_TAP);
  if (levelUp) {
    menu->DisableLevelUpScreen();
    return;
  }
  if (ShownInHierarchy(quests.go_UnClaimedQuestUI())) {
    quests.CloseUnlockedQuestUI();
    return;
  }
  if (quests.isUIActive()) {
    quests.OnBack();
    return;
  }
  if (host) host->CloudStateTransition(0);
}
