// The map's live side: the early unlock of the Brazil street with its
// countdown and price texts, the queries that tell whether the map is clear,
// the all-levels check, the back key's full order and the map's answer to
// contracts::CityMapLive for the screens, downloads and street buttons that
// reach it from outside.

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/mainmenu/MainMenuState.h"
#include "app/popups/PNPermissionManager.h"
#include "app/popups/PopUpManager.h"
#include "app/popups/PopupStacking.h"
#include "app/settings/SettingScript.h"
#include "content/bundles/Game.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Campaigns.h"
#include "contracts/CityMapLive.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/DailyReward.h"
#include "contracts/Leagues.h"
#include "contracts/LevelReplay.h"
#include "contracts/Offers.h"
#include "contracts/Partners.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/StarCollectEvent.h"
#include "contracts/events/SuperChef.h"
#include "contracts/events/TowerEvent.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CityMapServices.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "ui/sidehud/XpInfoHandler.h"

using namespace citymap_detail;
using engine::GameObject;

namespace {

// Serves both as an index into the per-street tables and as the value put in Global::cityID, so
// the two numberings have to stay the same.
constexpr int kBrazil = citymap::kEarlyUnlockStreet;
// The street whose unlock level opens the early-unlock range.
constexpr int kEarlyUnlockLowestStreet = 3;
// The store's products of the early unlock.
constexpr const char* kEarlyUnlockPayerProduct = "location_purchase_payer";
// Which of the two products is bought depends on the payer type;
// PurchaseSuccesfullUnlockBrazilStreet accepts a validated purchase of either.
constexpr const char* kEarlyUnlockNonPayerProduct = "location_purchase_non_payer";
// Counted from the moment the congratulation is shown; the cheer and the confetti both wait for
// it.
constexpr float kCheerDelaySeconds = 0.5f;

// A street for which the table yields no value counts as locked, because the missing value becomes
// false before it is negated.
bool IsLocked(int street) { return !citymap::At(Global::citiesUnlocked, street).value_or(false); }

}  // namespace

// --- Early unlock of the Brazil street ------------------------------------------------------------------------

bool CitySelectionState::IsBetween(int playerCurrentLvl, int minimumLvl, int maximumLvl) {
  // The two limits may come in either order, and both ends belong to the range. For example, level
  // 12 with limits 15 and 10 gives low 10 and high 15, so the answer is true; 10 and 15 themselves
  // pass too.
  const int low = std::min(minimumLvl, maximumLvl);
  const int high = std::max(minimumLvl, maximumLvl);
  return playerCurrentLvl >= low && playerCurrentLvl <= high;
}

// More than a query: each call also rewrites the popup queue's early-unlock flag. The answer says
// only that the offer is on, the player's level fits and the street is still locked. Whether the
// time window is open goes into the flag, not into the answer, so callers who need both must ask
// EarlyUnlockPromotionTime as well.
bool CitySelectionState::ConditionCheck() {
  // Both limits are read from the unlock-level table and may be absent. They are tested before
  // they are dereferenced below, and a missing one switches the offer off.
  const auto low = citymap::At(Global::unlockCityExperienceLevel, kEarlyUnlockLowestStreet);
  const auto high = citymap::At(Global::unlockCityExperienceLevel, kBrazil);
  // The upper limit is one below the Brazil street's own unlock level. With unlock levels 10 and
  // 20 in the table, players at levels 10 to 19 qualify, and at 20 the early offer has nothing
  // left to bring forward.
  if (Global::earlyUnlockOffer() && low && high && IsBetween(PlayerExperience::PL(), *low, *high - 1) &&
      IsLocked(kBrazil)) {
    // Before the first start date is stored this writes false even for a player who qualifies,
    // since an empty date counts as no window. CheckEarlyUnlockCondition raises the flag itself
    // once it has stored the date.
    PopUpManager::set_IsEarlyUnlockEnabledForUser(EarlyUnlockPromotionTime());
    return true;
  }
  // The flag is cleared as well as the answer, so a player who levels out of the range or gets the
  // street does not keep a flag from an earlier check.
  PopUpManager::set_IsEarlyUnlockEnabledForUser(false);
  return false;
}

// Leaves the elapsed time in euT as a side effect. With no start date it returns before that and
// euT keeps its earlier value.
bool CitySelectionState::EarlyUnlockPromotionTime() {
  const std::string start = EarlyUnlockStartDate();
  if (start.empty()) return false;
  // A start that cannot be read counts from the earliest date: the window is over.
  euT = MapNow() - Global::ConvertDate(start);
  // The comparison is strict and uses fractional days. With an offset of 3, a start 2.9 days ago
  // is still inside the window and one exactly 3 days ago is outside.
  return euT.TotalDays() < Global::earlyUnlockEndOffsetDays;
}

// Brings the icon, the countdown and the queue's flag into line with the present state. enableIcon
// decides only whether the icon shows; while the window is open the countdown runs either way. The
// order matters: eligibility first, then the start date, then the window test that depends on that
// date.
void CitySelectionState::CheckEarlyUnlockCondition(bool enableIcon) {
  if (!ConditionCheck()) {
    DisableEarlyUnlockIcon();
    return;
  }
  // The start is stored only while there is none, so the window counts from the first check at
  // which the player qualified, and later checks do not extend it. It has to be written before the
  // window test below, which answers false for an empty date.
  if (EarlyUnlockStartDate().empty()) {
    set_EarlyUnlockStartDate(MapNow().ToString());
    // The copy in earlyUnlockData is brought up to date before the cloud save is asked for, so
    // both hold the new date by then.
    earlyUnlockData.earlyUnlockStartTime = EarlyUnlockStartDate();
    contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  }
  engine::Log::Info("_____Date.Now " + EarlyUnlockStartDate());
  if (EarlyUnlockPromotionTime()) {
    // The window opened with this check: the queue may offer the popup from now on.
    PopUpManager::set_IsEarlyUnlockEnabledForUser(true);
    SetShown(earlyUnlock.earlyUnlock_Icon.get(), enableIcon);
    // Goes down on every check that finds the window open, including those that leave the icon
    // hidden, so extra calls of this method use up the count.
    --Global::earlyUnlockAutoOpenPerSession;
    StartEarlyUnlockTimer();
  } else {
    DisableEarlyUnlockIcon();
  }
}

// Stops the earlier countdown first, so repeated checks do not leave several routines writing the
// same labels and remainingTime.
void CitySelectionState::StartEarlyUnlockTimer() {
  StopEarlyUnlockTimer();
  earlyUnlockTimer_ = StartCoroutine(EarlyUnlockTimer());
}

// The handle is replaced by an empty one after the stop, so a second call finds nothing to stop.
void CitySelectionState::StopEarlyUnlockTimer() {
  if (earlyUnlockTimer_) StopCoroutine(earlyUnlockTimer_);
  earlyUnlockTimer_ = engine::Coroutine();
}

engine::Routine CitySelectionState::EarlyUnlockTimer() {
  // The end is worked out once, when the routine starts. A changed start date or offset shows up
  // only after StartEarlyUnlockTimer is called again.
  const engine::DateTime end =
      Global::ConvertDate(EarlyUnlockStartDate()) + engine::TimeSpan::FromDays(Global::earlyUnlockEndOffsetDays);
  const engine::WaitForSecondsRealtime tick(1.0f);
  while (true) {
    // Taken anew from the clock on each tick instead of subtracting a second, so a late or skipped
    // tick does not make the countdown drift.
    remainingTime = end - MapNow();
    const std::string text = citymap::EarlyUnlockTimerText(remainingTime);
    for (const auto& label : earlyUnlock.timerText) SetPlainText(label.get(), text);
    // Every part has to be below 1 for the countdown to end. With one minute and no seconds left
    // Minutes is 1, so it goes on. A span that has gone negative meets all four tests, so an end
    // that passed between two ticks is still noticed.
    if (remainingTime.Days() < 1 && remainingTime.Hours() < 1 && remainingTime.Minutes() < 1 &&
        remainingTime.Seconds() < 1) {
      // This routine ends here; the check must not stop it from inside.
      earlyUnlockTimer_ = engine::Coroutine();
      CheckEarlyUnlockCondition(true);
      co_return;
    }
    co_yield tick;
  }
}

// Also reached from the countdown's own last step through CheckEarlyUnlockCondition. The routine
// has emptied its handle by then, so the stop here does not touch the routine that is still
// running.
void CitySelectionState::DisableEarlyUnlockIcon() {
  StopEarlyUnlockTimer();
  SetShown(earlyUnlock.earlyUnlock_Icon.get(), false);
}

// isSound tells a tap from an opening by the game itself: a tap plays the tap sound, the other
// case reports the popup to analytics instead.
void CitySelectionState::OpenEarlyUnlockPopup(bool isSound) {
  // The street is selected only when the popup opens over the map; elsewhere the current street is
  // left alone.
  if (OnMap() && Global::cityID != kBrazil) Global::cityID = kBrazil;
  // An earlier run may still be waiting for the store's price. It is stopped by name and the new
  // one is started under that same name, so the two strings must match or the waiting routines
  // would pile up.
  StopCoroutine("SettingIAP_Amount");
  StartCoroutine("SettingIAP_Amount", SettingIAP_Amount());
  engine::Log::Info("calling function");
  SetShownWithParent(earlyUnlock.earlyUnlock_UI.get(), true);
  // The map's screen is switched off under the popup. CloseEarlyUnlockPopup(true) is the matching
  // step that switches it on again.
  if (OnMap()) SetCurrentCityMapScreen(false, false);
  if (isSound) {
    PlayTapSound();
  } else {
    // The attributes are globals, so they are filled before the event is sent.
    Global::PopupCustomAttrib1 = "Early Unlock";
    Global::PopupCustomAttrib2 = "Brazil Street";
    contracts::Get<contracts::Analytics>().SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::pop_up);
  }
}

engine::Routine CitySelectionState::SettingIAP_Amount() {
  // A missing table entry is shown as 0 instead of stopping the text from being built.
  const std::string coins = std::to_string(citymap::At(Global::unlockCityCoinsRequired, kBrazil).value_or(0));
  const std::string gems = std::to_string(citymap::At(Global::unlockCityGemsRequired, kBrazil).value_or(0));
  // The localized text carries two marks, $ for the coins and # for the gems. With 500 coins and
  // 20 gems, "$ or #" becomes "500 or 20". The coins are plain digits, so they cannot bring in a #
  // of their own, and a translation without the # is left as it is.
  std::string text = Localization::ReplaceLocalize("EarlyUnlock_Confirm_Description", "$", coins);
  if (const size_t at = text.find('#'); at != std::string::npos) text.replace(at, 1, gems);
  SetDisplayText(earlyUnlock.conformationPopupText.get(), text);

  // The store fills the price once it knows it; until then the text keeps what it showed.
  const bool nonPayer = contracts::Get<contracts::Store>().typeOfPayer() == contracts::TypeOfPayer::NonPayer;
  // Held by reference on purpose: the loop below waits for the store to fill this very string. A
  // copy taken while it is empty would stay empty and the routine would wait forever. The payer
  // type is read once, so a change during the wait does not switch to the other price.
  const std::string& price = nonPayer ? IAP_NonPayer : IAP_Payer;
  while (price.empty()) co_yield nullptr;
  SetPlainText(earlyUnlock.IAP_AmountText.get(), price);
}

// With closeCityMap true the popup's parent is hidden too and the map's screen comes back, which
// is the full way out. With false only the popup itself goes and the rest stays as it is, as the
// purchase path needs before it goes on to the unlock and the congratulation.
void CitySelectionState::CloseEarlyUnlockPopup(bool closeCityMap) {
  engine::GameObject* popup = earlyUnlock.earlyUnlock_UI.get();
  SetShown(popup, false);
  if (!closeCityMap) return;
  SetShown(ParentOf(popup), false);
  if (OnMap()) SetCurrentCityMapScreen(true, false);
}

void CitySelectionState::PurchaseSuccesfullUnlockBrazilStreet() {
  contracts::Store& store = contracts::Get<contracts::Store>();
  // The store's record decides, not the fact of being called. A validated purchase of either
  // product is enough, and without one the method leaves before it changes any state.
  if (!store.HasValidatedPurchase(kEarlyUnlockPayerProduct) &&
      !store.HasValidatedPurchase(kEarlyUnlockNonPayerProduct)) {
    engine::Log::Warning("[EarlyUnlock] The Brazil street stays locked: the store holds no validated purchase of it.");
    return;
  }
  // Both flags are raised before OnClickUnlockCityButton runs below, so that whatever the unlock
  // does already sees a purchased, exceptional unlock.
  Global::exceptionUnlock = true;
  Global::purchasedUnlock = true;
  // The confirmation and the offer go first, each in its short form with false, so neither is left
  // open when the congratulation appears.
  ClosePurchaseConformationPopup(false);
  CloseEarlyUnlockPopup(false);
  // The unlock opens the street it is asked for; the purchase was for the Brazil street alone.
  Global::cityID = kBrazil;
  OnClickUnlockCityButton();
  SetShown(earlyUnlock.congratulation_UI.get(), true);
  // Runs beside the rest of the method, so the experience is granted at once and does not wait for
  // the cheer.
  StartCoroutine(CheerAfterEarlyUnlock());
  PlayerExperience::IncreaseXPForSourceAndSync();
}

engine::Routine CitySelectionState::CheerAfterEarlyUnlock() {
  // The wait lets the congratulation appear before the sound and the confetti start together.
  co_yield engine::WaitForSeconds(kCheerDelaySeconds);
  PlaySfx(SoundState::SFX_CROWD_CHEER);
  SetShown(earlyUnlock.confetti.get(), true);
}

// --- Whether the map is clear ------------------------------------------------------------------------------------

bool CitySelectionState::IsAnyPopUpActive() {
  // A feature that is not in the game shows nothing, so it never holds the map.
  if (ShownSelf(contracts::Get<contracts::DailyReward>().dailyRewardPopUp())) return false;
  // The answer runs against the method's name: false means that something is showing, true that
  // the map is clear. Each test therefore returns false on a hit, and a new popup added to the
  // list has to do the same.
  if (ShownSelf(freshUserGemRewardPopup.get()) || ShownSelf(dataLossRewardPopUp.get())) return false;
  // The main menu may be absent; its popups are then skipped and the remaining tests still decide.
  if (MainMenuState* menu = MainMenuState::instance()) {
    if (ShownSelf(menu->notificationPopUp.get())) return false;
    // The player level-up screens hold the map too: a tour the map starts
    // under one would lay its message over the screen's Collect.
    if (menu->IsLevelUpScreenShown()) return false;
  }
  if (ShownSelf(welcomeBackRewardPopUp.get())) return false;
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  if (ShownSelf(seasonal.EventEndPopUp()) || ShownSelf(seasonal.seasonalEventAnnouncementPopUp1())) return false;
  if (contracts::Get<contracts::Offers>().IsLTDPopupShown()) return false;
  if (contracts::Get<contracts::Offers>().IsStarterPackShown()) return false;
  if (ShownSelf(allLevelsCompletedPopUp.get()) || ShownSelf(newAllLevelsCompletedPopup.get())) return false;
  contracts::StarCollectEvent& stars = contracts::Get<contracts::StarCollectEvent>();
  for (GameObject* screen :
       {stars.infoScreen(), stars.eventEndScreen(), stars.starCollectScreen(), stars.rewardScreen()})
    if (ShownSelf(screen)) return false;
  // Reached only when none of the popups above shows, so true stands for a clear map.
  return true;
}

// --- The all-levels popups ------------------------------------------------------------------------------------------

void CitySelectionState::OnClickCloseCruiseRoyale() {
  // Shared by the contract's call and the back key, so the key gives the same tap sound and brings
  // the map's screen back in the same way.
  PlayTapSound();
  SetShownWithParent(cruiseRoyaleInfoPopUp.get(), false);
  SetCurrentCityMapScreen(true, false);
}

// --- The back key's full order ---------------------------------------------------------------------------------------

namespace {

// One case of the order: it closes what it finds and answers whether it did
// anything, and whether the press is consumed by it.
enum class BackResult { NotMine, Consumed, Passed };

}  // namespace

// Walks an ordered list of cases and stops at the first one that claims the press. True means the
// press was used up. False covers two outcomes, a case that passed the press on and no case at
// all, and coveredPopupLeftTheKey tells the caller about a popup that is open but lies under
// another.
bool CitySelectionState::CloseOwnPopupOnBack() {
  // Answers whether the press was consumed; a close that passes leaves the
  // press to the later handlers.
  auto consumed = [](bool shown, auto&& close) {
    // The close runs only when the popup is shown, so a case can name a closing call without
    // testing the state again inside it.
    if (!shown) return BackResult::NotMine;
    close();
    return BackResult::Consumed;
  };
  // A popup drawn under another leaves the key to the one on top, which
  // takes the taps there too; the press is then not the map's to quit on.
  coveredPopupLeftTheKey = false;
  auto OnTop = [this](GameObject* popup) {
    // Hidden and covered popups both answer false, but only the covered one raises
    // coveredPopupLeftTheKey. A hidden popup must not raise it, or the map would look occupied
    // while nothing is open.
    if (!ShownSelf(popup)) return false;
    if (!popups::IsUnderAnotherPopup(popup)) return true;
    coveredPopupLeftTheKey = true;
    return false;
  };
  // The same for a feature's popup its contract hands over while it shows.
  auto Covered = [this](GameObject* popup) {
    // Here true means that the case must leave the popup alone, the reverse of OnTop, so callers
    // return NotMine on it.
    if (!popups::IsUnderAnotherPopup(popup)) return false;
    coveredPopupLeftTheKey = true;
    return true;
  };
  // Looked up anew on each press. The cases below capture these references and the other locals by
  // reference, which holds because the list does not outlive this call.
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  contracts::Social& social = contracts::Get<contracts::Social>();
  contracts::Store& store = contracts::Get<contracts::Store>();
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  MainMenuState* menu = MainMenuState::instance();

  // The position in the list is the priority, so a new case belongs above whatever its popup can
  // cover. Each case is a function and not a ready value: many of the calls inside close or claim
  // something as they answer, and they must not run before the walk reaches them.
  const std::function<BackResult()> order[] = {
      // The popup managers answer for themselves first.
      [&] {
        // The chain stops at the first manager that takes the press. The later ones are then not
        // asked, so a single press does not act in two of them.
        const bool taken =
            store.WebShopOnBack() || contracts::Get<contracts::CloudSave>().OnBack() || social.RateUsOnBack() ||
            offers.RollingOffersOnBack() || contracts::Get<contracts::Partners>().WalletOnBack() ||
            contracts::Get<contracts::DailyChallenge>().OnBack() || contracts::Get<contracts::Campaigns>().OnBack() ||
            (XpInfoHandler::Instance() && XpInfoHandler::Instance()->OnBack());
        return taken ? BackResult::Consumed : BackResult::NotMine;
      },
      // The level-replay and reward-tower screens take the key later in the frame.
      [&] {
        // Nothing is closed here. Passed ends the walk at once, which keeps the cases below from
        // closing something under those screens with the same press.
        const bool theirs = contracts::Get<contracts::LevelReplay>().CheckLevelReplayabilityPopup() ||
                            contracts::Get<contracts::TowerEvent>().CheckZadudUvAruziraPopup();
        return theirs ? BackResult::Passed : BackResult::NotMine;
      },
      [&] {
        return contracts::Get<contracts::Leagues>().CloseLeagueScreen() ? BackResult::Consumed : BackResult::NotMine;
      },
      [&] {
        // Claiming and answering happen in one call, so a shown league result is collected by the
        // back key and is not just dismissed.
        return contracts::Get<contracts::Leagues>().ClaimShownLeagueResult() ? BackResult::Consumed
                                                                             : BackResult::NotMine;
      },
      // The early-unlock popup, its confirmation and its congratulation.
      [&] {
        if (!ShownSelf(earlyUnlock.earlyUnlock_UI.get())) return BackResult::NotMine;
        // The confirmation lies over the offer and goes first. With both open, one press closes
        // the confirmation and the next one closes the offer and brings the map back.
        if (ShownSelf(earlyUnlock.purchaseConformation_UI.get())) {
          ClosePurchaseConformationPopup(true);
        } else {
          CloseEarlyUnlockPopup(true);
          PlayTapSound();
        }
        return BackResult::Consumed;
      },
      [&] { return consumed(OnTop(earlyUnlock.congratulation_UI.get()), [&] { CloseCongratulationPopup(); }); },
      // The capped-ad notice closes and lets the press go on.
      [&] {
        // Passing the press on means handing it back to the caller. The cases below are not tried
        // in this press, because Passed ends the walk just as Consumed does, only with the answer
        // false.
        if (!ShownSelf(ads.NextAdAvailablePopup())) return BackResult::NotMine;
        ads.DisableCapTVAdPopup();
        return BackResult::Passed;
      },
      // The old promotion popup has no close of its own: the key just stops there.
      [&] { return consumed(OnTop(offers.promotionStaticPopUp()), [] {}); },
      [&] { return consumed(social.IsFriendReferPopupShown(), [&] { social.CloseFriendReferPopup(); }); },
      [&] {
        // A covered piggy bank leaves the key alone altogether. Otherwise the info popup goes
        // before the bank itself, so closing both takes two presses.
        if (Covered(offers.ShownPiggyBankPopUp())) return BackResult::NotMine;
        if (offers.IsPiggyBankInfoPopUpShown()) {
          offers.ClosePiggyBankInfoPopUp();
          return BackResult::Consumed;
        }
        return consumed(offers.IsPiggyBankPopUpShown(), [&] { offers.ClosePiggyBankPopUp(); });
      },
      [&] {
        if (!store.MiniStoreExists()) return BackResult::NotMine;
        // The notice can lie over the mini store, so it takes the first press and the store the
        // second. Without a mini store this case steps aside and the notice is handled by its own
        // case further down.
        if (menu && ShownSelf(menu->notificationPopUp.get())) {
          menu->DisableNotificationPopUp();
          return BackResult::Consumed;
        }
        return consumed(store.IsMiniStoreShown(), [&] {
          PlaySfx(SoundState::SFX_BUTTON_TAP);
          store.DisableMiniStore(false);
        });
      },
      [&] { return social.PlayerProfileOnBack() ? BackResult::Consumed : BackResult::NotMine; },
      [&] {
        contracts::PelbinEvent& pelbin = contracts::Get<contracts::PelbinEvent>();
        return consumed(pelbin.IsCookbookPopupShown(), [&] { pelbin.OnDisableCookbook(); });
      },
      [&] { return CloseChefEventPopupOnBack(false) ? BackResult::Consumed : BackResult::NotMine; },
      [&] { return CloseChefEventPopupOnBack(true) ? BackResult::Consumed : BackResult::NotMine; },
      [&] {
        if (offers.LTDPopupOnBack()) return BackResult::Consumed;
        // The offers manager did not take the press although its popup is up. Raising the flag
        // keeps the caller from treating the map as free.
        if (offers.IsLTDPopupShown()) coveredPopupLeftTheKey = true;
        return BackResult::NotMine;
      },
      [&] { return offers.StarterPackOnBack() ? BackResult::Consumed : BackResult::NotMine; },
      [&] { return consumed(quests.isDailyQuestAnimationPlaying(), [] {}); },
      [&] {
        contracts::StarCollectEvent& stars = contracts::Get<contracts::StarCollectEvent>();
        // The reward comes before the other screens of this event and is claimed, not merely
        // hidden, so the back key does not lose it.
        if (OnTop(stars.rewardScreen())) {
          stars.ClaimMileStoneReward();
          return BackResult::Consumed;
        }
        if (GameObject* info = stars.infoScreen(); OnTop(info)) {
          SetShown(info, false);
          // The parent stays on while the collect screen is still open and goes off otherwise.
          // Hiding it outright would take the collect screen away together with the info.
          SetShown(ParentOf(info), ShownSelf(stars.starCollectScreen()));
          return BackResult::Consumed;
        }
        // Nothing of the event remains behind these two screens, so here the parent is switched
        // off along with the screen.
        for (GameObject* screen : {stars.starCollectScreen(), stars.eventEndScreen()}) {
          if (!OnTop(screen)) continue;
          SetShown(screen, false);
          SetShown(ParentOf(screen), false);
          return BackResult::Consumed;
        }
        return BackResult::NotMine;
      },
      [&] {
        contracts::Carnival& carnival = contracts::Get<contracts::Carnival>();
        return consumed(carnival.IsMapRewardPopupShown(), [&] { carnival.ClickOnChallengeRewardPopUp(); });
      },
      [&] { return consumed(OnTop(customerSupportPopup.get()), [&] { DisableCustomerSupportPopup(); }); },
      // The back key claims the welcome-back reward as its button does.
      [&] { return consumed(OnTop(welcomeBackRewardPopUp.get()), [&] { OnClickClaimWelcomeBackReward(); }); },
      // And today's daily reward.
      [&] {
        contracts::DailyReward& daily = contracts::Get<contracts::DailyReward>();
        return consumed(OnTop(daily.dailyRewardPopUp()), [&] { daily.ClaimAmount(); });
      },
      // The notification permission question: the key answers Later while
      // Later shows, else closes it as its cross does.
      [&] {
        PNPermissionManager* permission = PNPermissionManager::Instance();
        // The instance may be null and is tested before it is used. ShownInHierarchy is asked
        // besides OnTop, whose own test looks at the popup itself, so a popup under a hidden
        // parent does not swallow the press.
        return consumed(permission && ShownInHierarchy(permission->pnPermissionPopup.get()) &&
                            OnTop(permission->pnPermissionPopup.get()),
                        [permission] { permission->OnBackButtonTapped(); });
      },
      // The seasonal event's popups each take the press that closes them (the
      // announcement too: a press going on showed the exit notice under it).
      [&] {
        contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
        const std::pair<GameObject*, BackResult> popups[] = {
            {seasonal.seasonalEventAnnouncementPopUp1(), BackResult::Consumed},
            {seasonal.HalloweenParticipatePopup(), BackResult::Consumed},
            {seasonal.EventEndPopUp(), BackResult::Consumed},
        };
        // Only the first popup found open is closed, together with its parent, and the map's
        // screen comes back. The position in the table decides when more than one is open.
        for (const auto& [popup, result] : popups) {
          if (!ShownSelf(popup)) continue;
          SetShown(ParentOf(popup), false);
          SetShown(popup, false);
          SetCurrentCityMapScreen(true, false);
          return result;
        }
        return BackResult::NotMine;
      },
      [&] {
        contracts::Carnival& carnival = contracts::Get<contracts::Carnival>();
        return consumed(OnTop(carnival.ChallangeModeFineshPopup()), [&] { carnival.closeChallengeOverPopUp(); });
      },
      // A playing lesson whose step a tap anywhere passes takes the press as
      // that tap. A step that waits for a tap on its target leaves the press
      // to the popups and the exit: taken as a tap it would do nothing, and
      // the key would do nothing for as long as the lesson lasts.
      [] { return BackPressTakenAsLessonTap() ? BackResult::Consumed : BackResult::NotMine; },
      [&] {
        // With the main menu's notice open as well, the offer steps aside and the notice takes the
        // press in its own case further down. The offer then closes on the next press.
        const bool shown = offers.IsRestaurantOfferPopupShown() && !(menu && ShownSelf(menu->notificationPopUp.get()));
        return consumed(shown, [&] { offers.CloseRestaurantOfferPopup(); });
      },
      // The level-up screens show with their parents, which the main menu switches.
      [&] {
        const bool levelUp = Global::isPlayerLevelUp() || (menu && menu->IsLevelUpScreenShown());
        return consumed(levelUp, [&] {
          PlaySfx(SoundState::SFX_BUTTON_TAP);
          if (menu) menu->DisableLevelUpScreen();
        });
      },
      [&] { return consumed(OnTop(allLevelsCompletedPopUp.get()), [&] { DisableAllLevelComplete(); }); },
      [&] { return consumed(OnTop(newAllLevelsCompletedPopup.get()), [&] { SelectingNextUnlockedCity(); }); },
      [&] {
        return consumed(menu && OnTop(menu->notificationPopUp.get()), [&] {
          // A loading screen still up behind the notice is taken off with it, so the player is not
          // left in front of it once the notice is gone.
          if (ShownSelf(loadingScreen.get())) SetShown(loadingScreen.get(), false);
          menu->DisableNotificationPopUp();
        });
      },
      [&] { return offers.NoAdsOnBack() ? BackResult::Consumed : BackResult::NotMine; },
      [&] {
        return consumed(menu && ShownInHierarchy(menu->textPopUp.get()) && OnTop(menu->textPopUp.get()),
                        [&] { menu->DisableTextPopUp(); });
      },
      // The street's challenge popup over the map.
      [&] {
        // cityID is used as an index into cities, so it is checked at both ends before the access.
        // With 8 entries, 7 is the last id that can pass, and a negative id or one from the
        // festival street upward has no popup to look for here.
        if (Global::cityID < 0 || Global::cityID >= contracts::kFestivalStreet ||
            Global::cityID >= static_cast<int>(cities.size()))
          return BackResult::NotMine;
        Cities& street = cities[static_cast<size_t>(Global::cityID)];
        return consumed(OnTop(street.challangeModepopup.get()), [&] {
          SetShownWithParent(street.challangeModepopup.get(), false);
          SetCurrentCityMapScreen(true, false);
          // The products are switched off by a call of their own, apart from the popup and its
          // parent.
          SetShown(street.challangeModepopupProducts.get(), false);
        });
      },
      [&] { return consumed(OnTop(stats.levelRewardPopUp.get()), [&] { OnClickCloseHelpPopUp(); }); },
      // The tower's download popup, which a street's screen opening waits behind.
      [&] {
        contracts::TowerEvent& tower = contracts::Get<contracts::TowerEvent>();
        return consumed(tower.IsTOFAssetOnItsWay(), [&] { tower.OnBack(); });
      },
      [&] { return consumed(OnTop(stats.statScreen.get()), [&] { OnClickHideStatButton(); }); },
      [&] { return consumed(OnTop(cityNotUnlockedPopUp.get()), [&] { OnClickCloseCityNotUnlockedPopUp(); }); },
      [&] {
        return consumed(OnTop(cityUnlockInfoObjects.cityLockedPopUp.get()), [&] {
          // The flag is cleared before the close runs; apart from that the popup shares its close
          // with the case just above.
          if (isUiFlowOpen) isUiFlowOpen = false;
          OnClickCloseCityNotUnlockedPopUp();
        });
      },
      // The download popup sets the press's answer itself.
      [&] {
        if (!ShownSelf(downloadCityPopup.get())) return BackResult::NotMine;
        OnBackFromDownloadPopup();
        // back is read only after the call above, which sets it. Reading it earlier would give the
        // answer of some former press.
        return back ? BackResult::Consumed : BackResult::Passed;
      },
      [&] { return consumed(OnTop(cruiseRoyaleInfoPopUp.get()), [&] { OnClickCloseCruiseRoyale(); }); },
      // The Christmas and Chinese New Year offers and the seasonal offer-over
      // popups close as their crosses do, and take the press: left open they
      // let it arm the exit under them.
      [&] { return offers.CloseSeasonalOfferOnBack() ? BackResult::Consumed : BackResult::NotMine; },
      // The holiday offers close and let the press go on.
      [&] {
        if (Covered(offers.ShownHolidayOfferPopUp())) return BackResult::NotMine;
        // At most one of the two offers is closed per press, Thanksgiving first. Both report
        // Passed, so the caller still sees the press as unused.
        if (offers.IsThanksGivingPopUpShown()) {
          offers.DisableThanksGivingPopUp();
          return BackResult::Passed;
        }
        if (!offers.IsCyberMondayPopUpShown()) return BackResult::NotMine;
        offers.DisableCyberMondayPopUp();
        return BackResult::Passed;
      },
      [&] {
        return consumed(ShownInHierarchy(quests.go_UnClaimedQuestUI()) && OnTop(quests.go_UnClaimedQuestUI()),
                        [&] { quests.CloseUnlockedQuestUI(); });
      },
      [&] { return consumed(quests.isUIActive(), [&] { quests.OnBack(); }); },
      // The community popup comes last.
      [&] { return social.OnBack() ? BackResult::Consumed : BackResult::NotMine; },
      // With nothing else open, the settings screen.
      [&] {
        // Placed last, so the popups above get the key before the settings do. A missing or
        // disabled settings screen leaves the press unclaimed.
        SettingScript* settings = SettingScript::instance();
        if (!settings || !settings->enabled()) return BackResult::NotMine;
        settings->OnSettingsBack();
        return BackResult::Consumed;
      },
  };
  // NotMine moves on to the next case; the other two results end the walk. This is what limits a
  // press to the first case that reacts.
  for (const auto& step : order) {
    const BackResult result = step();
    if (result == BackResult::Consumed) return true;
    if (result == BackResult::Passed) return false;
  }
  return false;
}

// Serves both chef events through their common interface and closes at most one popup per press.
// False means that the chosen event had nothing to close.
bool CitySelectionState::CloseChefEventPopupOnBack(bool superChef) {
  contracts::ChefEvent& event = superChef
                                    ? static_cast<contracts::ChefEvent&>(contracts::Get<contracts::SuperChef>())
                                    : static_cast<contracts::ChefEvent&>(contracts::Get<contracts::PelbinEvent>());
  using Popup = contracts::ChefEventPopUp;
  auto shown = [&](Popup p) { return event.IsPopUpShown(p); };
  // First one popup is chosen, then it is closed in a single place at the end. That keeps the
  // branches below to a pure question of which popup is on top.
  std::optional<Popup> close;
  if (shown(Popup::NoInternet)) {
    // The notice about the missing connection goes before all other popups of the event.
    close = Popup::NoInternet;
  } else if (shown(Popup::Main) && !shown(Popup::LevelStart) && !shown(Popup::TicketBuying) && !shown(Popup::Info)) {
    // The main popup closes only when none of the three named popups is open with it. With Main,
    // LevelStart and TicketBuying all open, successive presses close TicketBuying, then
    // LevelStart, then Main.
    close = Popup::Main;
  } else if (shown(Popup::LevelStart) && !shown(Popup::TicketBuying)) {
    // A download popup at this point belongs to a level whose tickets were already taken. The
    // press cancels the download and gives them back, while the level-start popup stays open for a
    // later press.
    if (ShownSelf(downloadCityPopup.get())) {
      CancelDownloadAndRefundTickets(superChef);
      return true;
    }
    close = Popup::LevelStart;
  } else {
    // The order of this list decides when several are open; for example Info goes before
    // TicketBuying.
    for (Popup p : {Popup::Info, Popup::TicketBuying, Popup::End, Popup::ExtraLifePurchase}) {
      if (!shown(p)) continue;
      close = p;
      break;
    }
  }
  if (!close) return false;
  event.DisablePopUp(*close);
  return true;
}

// Undoes a level start that was still downloading: it stops the bundle and the map's own download,
// hides the popup and returns the tickets. The argument must name the event that took them, since
// the two keep separate counts.
void CitySelectionState::CancelDownloadAndRefundTickets(bool superChef) {
  PlaySfx(SoundState::SFX_BUTTON_TAP);
  // The festival's bundle sits one index below its id.
  const int bundle = Global::cityID < contracts::kFestivalStreet + 1 ? Global::cityID : Global::cityID - 1;
  if (Game* game = Game::instance()) game->StopLoadingBundle(bundle);
  SetShownWithParent(downloadCityPopup.get(), false);
  back = true;
  StopCityDownload();

  contracts::ChefEvent& event = superChef
                                    ? static_cast<contracts::ChefEvent&>(contracts::Get<contracts::SuperChef>())
                                    : static_cast<contracts::ChefEvent&>(contracts::Get<contracts::PelbinEvent>());
  event.set_tapped(false);
  // The level was not played: the tickets its start took go back.
  const int mode = event.modeType();
  int tickets = 0;
  // Only modes 0 to 2 have a ticket price. The price is held at 0 or above, so a negative entry
  // cannot turn the refund into a charge.
  if (mode >= 0 && mode <= 2) {
    tickets = std::max(0, event.ticketsCostForPlaying(mode));
  } else {
    engine::Log::Warning("[CitySelectionState] The chef event names no play mode (" + std::to_string(mode) +
                         "); only the no-burn price goes back");
  }
  if (superChef) {
    // The booster's price is added only when the booster is on for this event. For example, a
    // level costing 3 tickets with a booster costing 2 gives back 5, and without the booster 3.
    if (Global::isNoBurnBoosterOn) tickets += std::max(0, Global::noBurnCostSuperChefMode);
    Global::set_SuperChefEventTicketsCollected(Global::SuperChefEventTicketsCollected() + tickets);
  } else {
    if (Global::isNoBurnBoosterOnForPelbin) tickets += std::max(0, Global::noBurnCostPelbinEvent);
    // Added to the count as it stands now, so tickets gained during the download are kept.
    Global::set_PelbinEventTicketsCollected(Global::PelbinEventTicketsCollected() + tickets);
  }
}

// --- The map's answer to its contract --------------------------------------------------------------------------------

namespace {

// Above every screen of the menu scene, the settings (90) and the store's cover (103).
constexpr int kDownloadPopupSortingOrder = 150;

// Stands between the rest of the game and the map, so callers need no map pointer. Each use of
// map_ is tested first: without a map the actions do nothing and the queries fall back to null or
// false, apart from IsAnyPopUpActive. The carnival calls go to the carnival's own contract and do
// not need the map.
class CityMapLiveSide final : public contracts::CityMapLive {
 public:
  explicit CityMapLiveSide(CitySelectionState* map) : map_(map) {}

  // Passes on the map's reversed sense, in which true means clear. A missing map therefore answers
  // true, as it has no popup in the way.
  bool IsAnyPopUpActive() override { return map_ ? map_->IsAnyPopUpActive() : true; }
  bool isAnyPopUpActiveForDailyQuest() override { return map_ && map_->isAnyPopUpActiveForDailyQuest(); }
  // True asks the caller to hold the lesson back. The queue, a running onboarding and a level-up
  // hold it wherever the player is; the last test counts only in the city selection state.
  bool HoldsAnIconLesson() override {
    if (PopUpManager* queue = PopUpManager::Instance(); queue && queue->isAnyPopupActive) return true;
    if (contracts::Get<contracts::Tutorial>().onBoardingPlaying()) return true;
    if (Global::isPlayerLevelUp()) return true;
    MenuSystem* host = MenuSystem::instance();
    // A false from isAnyPopUpActiveForDailyQuest is what holds the lesson here. That query also
    // answers false without a map, so a missing map holds the lesson too while this state is
    // current.
    return host && host->currentStateID == StateID::CitySelectionState && !isAnyPopUpActiveForDailyQuest();
  }

  void LoadNextScene(int cityIndex) override {
    if (auto* m = map_.get()) m->LoadNextScene(cityIndex);
  }
  // This and the other object getters lend out what the map holds. Callers have to accept null,
  // both without a map and for an object that is not set.
  engine::GameObject* menuHUD() override { return map_ ? map_->menuHUD.get() : nullptr; }
  engine::GameObject* allLevelsCompletedPopUp() override {
    return map_ ? map_->allLevelsCompletedPopUp.get() : nullptr;
  }
  engine::GameObject* ChallangeModeFineshPopup() override {
    return contracts::Get<contracts::Carnival>().ChallangeModeFineshPopup();
  }
  void OnEnter() override {
    if (auto* m = map_.get()) m->OnEnter();
  }
  // A static of the map's class, so the flag can be read and written even when no map exists.
  bool challengeOfflinePopupActive() override { return CitySelectionState::challengeOfflinePopupActive; }
  void set_challengeOfflinePopupActive(bool value) override { CitySelectionState::challengeOfflinePopupActive = value; }
  engine::GameObject* loadingScreen() override { return map_ ? map_->loadingScreen.get() : nullptr; }
  void ShowQuestCallout() override {
    if (auto* m = map_.get()) SetShown(m->questCallout.get(), true);
  }
  void ReLocalizeCityNames() override {
    if (auto* m = map_.get()) m->ReLocalizeCityNames();
  }
  void LocalLizeForSaletext() override {
    if (auto* m = map_.get()) m->LocalLizeForSaletext();
  }
  void CheckCities() override {
    if (auto* m = map_.get()) m->CheckCities();
  }
  void CheckRamenStreetAbTest() override {
    if (auto* m = map_.get()) m->CheckRamenStreetAbTest();
  }
  void CheckTacoStreetAbTest() override {
    if (auto* m = map_.get()) m->CheckTacoStreetAbTest();
  }

  void GetCityIDForEnableChallenge() override { contracts::Get<contracts::Carnival>().GetCityIDForEnableChallenge(); }
  // The rest of the carnival's calls on the map reach the carnival itself.
  void LocalizeChallangeText(int index) override { contracts::Get<contracts::Carnival>().LocalizeChallangeText(index); }
  void CheckChallengeTrigger() override { contracts::Get<contracts::Carnival>().CheckChallengeTrigger(); }
  void settingChallengeUI() override { contracts::Get<contracts::Carnival>().settingChallengeUI(); }
  void CarnivalShortcut() override { contracts::Get<contracts::Carnival>().CarnivalShortcut(); }
  void ChallengeTimerEnd() override { contracts::Get<contracts::Carnival>().ChallengeTimerEnd(); }
  void CheckNextCarnivalOnSameSession() override {
    contracts::Get<contracts::Carnival>().CheckNextCarnivalOnSameSession();
  }
  void CheckForCarnivalStartCondition() override {
    contracts::Get<contracts::Carnival>().CheckForCarnivalStartCondition();
  }

  // Carries the side effect of the map's method: the popup queue's flag is rewritten. Without a
  // map the answer is false and the flag stays as it was.
  bool ConditionCheck() override { return map_ && map_->ConditionCheck(); }
  bool EarlyUnlockPromotionTime() override { return map_ && map_->EarlyUnlockPromotionTime(); }
  void CheckEarlyUnlockCondition(bool enableIcon) override {
    if (auto* m = map_.get()) m->CheckEarlyUnlockCondition(enableIcon);
  }
  void StartEarlyUnlockTimer() override {
    if (auto* m = map_.get()) m->StartEarlyUnlockTimer();
  }
  void StopEarlyUnlockTimer() override {
    if (auto* m = map_.get()) m->StopEarlyUnlockTimer();
  }
  void OpenEarlyUnlockPopup(bool isSound) override {
    if (auto* m = map_.get()) m->OpenEarlyUnlockPopup(isSound);
  }
  void CloseEarlyUnlockPopup(bool closeCityMap) override {
    if (auto* m = map_.get()) m->CloseEarlyUnlockPopup(closeCityMap);
  }
  // The map's method asks the store itself, so a call without a validated purchase ends in a
  // warning and unlocks nothing.
  void PurchaseSuccesfullUnlockBrazilStreet() override {
    if (auto* m = map_.get()) m->PurchaseSuccesfullUnlockBrazilStreet();
  }

  void EnableCustomerSupportPopup() override {
    if (auto* m = map_.get()) m->EnableCustomerSupportPopup();
  }
  void CheckForConverterTimerEnd() override {
    if (auto* m = map_.get()) m->CheckForConverterTimerEnd();
  }

  void OnClickCloseCruiseRoyale() override {
    if (auto* m = map_.get()) m->OnClickCloseCruiseRoyale();
  }
  void SpaceStreetOnBoarding(bool enable) override {
    if (auto* m = map_.get()) m->SpaceStreetOnBoarding(enable);
  }

  // --- Shortcuts, leagues, venues, all-levels popups, onboarding, small routines ---
  void ShowCruiseRoyaleOnBoarding() override {
    if (auto* m = map_.get()) m->ShowCruiseRoyaleOnBoarding();
  }
  // The truck's arrival on a map ends with the venue's step (none on the second map).
  void ShowMapArrivalTutorial() override {
    if (auto* m = map_.get()) m->ShowCruiseRoyaleOnBoarding();
  }
  void ShowAllLevelsCompletePopUp() override {
    if (auto* m = map_.get()) m->ShowAllLevelsCompletePopUp();
  }
  void ShowAllLevelsCompletedPopup(bool showNewPopup) override {
    if (auto* m = map_.get()) m->ShowAllLevelsCompletedPopup(showNewPopup);
  }
  void UIFlowInfoPopup() override {
    if (auto* m = map_.get()) m->UIFlowInfoPopup();
  }
  void ShowOnBoarding() override {
    if (auto* m = map_.get()) m->ShowOnBoarding();
  }
  void SyncProfileNameToLeaderboard() override {
    if (auto* m = map_.get()) m->SyncProfileNameToLeaderboard();
  }
  void LeaderboardSetup() override {
    if (auto* m = map_.get()) m->LeaderboardSetup();
  }
  void SetLeaderboardLevel() override { CitySelectionState::SetLeaderboardLevel(); }
  void ResetLbPlayButton() override {
    if (auto* m = map_.get()) m->ResetLbPlayButton();
  }
  void StartLeagueListeners() override {
    if (auto* m = map_.get()) m->StartLeagueListeners();
  }
  void StopLeagueListeners() override {
    if (auto* m = map_.get()) m->StopLeagueListeners();
  }
  void AddLeagueDemotionCheck() override {
    if (auto* m = map_.get()) m->AddLeagueDemotionCheck();
  }
  void StarCollectEventPlayButton() override {
    if (auto* m = map_.get()) m->StarCollectEventPlayButton();
  }
  void PlaySuperChef(int ticketCost) override {
    if (auto* m = map_.get()) m->PlaySuperChef(ticketCost);
  }
  void PlayPelbinEvent(int ticketCost) override {
    if (auto* m = map_.get()) m->PlayPelbinEvent(ticketCost);
  }
  void StartSurfacingCarnivalParticipationPopup() override {
    // The routine is started on the map, so it runs as the map's coroutine. The caller gets no
    // handle and cannot stop it from here.
    if (auto* m = map_.get()) m->StartCoroutine(m->SurfacingCarnivalParticipationPopup());
  }
  void StartDisableCityNameOnCityChallenge() override {
    if (auto* m = map_.get()) m->StartCoroutine(m->DisableCityNameOnCityChallenge());
  }
  bool IsCountdownRunning(const std::string& name, int street) override {
    return map_ && map_->IsCountdownRunning(name, street);
  }

  // --- The street and new-map downloads and the street buttons ---
  GameObject* downloadCityPopup() override { return map_ ? map_->downloadCityPopup.get() : nullptr; }
  GameObject* internetDownloadCityPopup() override { return map_ ? map_->internetDownloadCityPopup.get() : nullptr; }
  GameObject* noInternetDownloadCityPopup() override {
    return map_ ? map_->noInternetDownloadCityPopup.get() : nullptr;
  }
  engine::ui::Text* downloadPopupHeader() override { return map_ ? map_->downloadPopupHeader.get() : nullptr; }
  GameObject* cityLockedPopUp() override { return map_ ? map_->cityUnlockInfoObjects.cityLockedPopUp.get() : nullptr; }
  GameObject* statsScreenHeading() override {
    // Two things can be missing, the map and the heading text, and either one gives null. The
    // caller gets the object that carries the text, not the text itself.
    engine::ui::Text* heading = map_ ? map_->stats.statsScreenHeading.get() : nullptr;
    return heading ? heading->gameObject() : nullptr;
  }
  // Without a map the answer is false, so a button that asks first does not accept the tap.
  bool canTapOnCityButton() override { return map_ && map_->canTapOnCityButton; }
  void set_canTapOnCityButton(bool value) override {
    if (auto* m = map_.get()) m->canTapOnCityButton = value;
  }
  bool tappedOnCityButton() override { return map_ && map_->tappedOnCityButton; }
  void set_tappedOnCityButton(bool value) override {
    if (auto* m = map_.get()) m->tappedOnCityButton = value;
  }
  bool isInteractedWithCity() override { return map_ && map_->isInteractedWithCity(); }
  void set_isInteractedWithCity(bool value) override {
    if (auto* m = map_.get()) m->set_isInteractedWithCity(value);
  }
  void SortDownloadPopupOnTop() override {
    GameObject* popup = map_ ? map_->downloadCityPopup.get() : nullptr;
    // One test covers a missing map, an unset popup and a popup that is no longer alive.
    if (!engine::IsAlive(popup)) return;
    // The search goes up from the popup and takes in inactive objects, so the order can be set
    // before the popup is shown.
    if (auto* canvas = popup->GetComponentInParent<engine::ui::Canvas>(true)) {
      // The override is switched on before the order is set, because a nested canvas otherwise
      // follows the sorting of the canvas around it and the number would have no effect.
      canvas->set_overrideSorting(true);
      canvas->set_sortingOrder(kDownloadPopupSortingOrder);
    }
  }
  void SetCurrentCityMapScreen(bool enableState, bool onlyCanvas) override {
    if (auto* m = map_.get()) m->SetCurrentCityMapScreen(enableState, onlyCanvas);
  }
  void OnDownloadCityLoadCityName() override {
    if (auto* m = map_.get()) m->OnDownloadCityLoadCityName();
  }
  void SetNMEHeaderText() override {
    if (auto* m = map_.get()) m->SetNMEHeaderText();
  }
  void ShowDownloadPopup() override {
    if (auto* m = map_.get()) m->ShowDownloadPopup();
  }
  void ShowNoInternetPopup() override {
    if (auto* m = map_.get()) m->ShowNoInternetPopup();
  }
  void HideDownloadPopup() override {
    if (auto* m = map_.get()) m->HideDownloadPopup();
  }
  void HideDownloadProgress() override {
    if (auto* m = map_.get()) m->HideDownloadProgress();
  }
  void SwitchMaps() override {
    if (auto* m = map_.get()) m->SwitchMaps();
  }
  void StopCityDownload() override {
    if (auto* m = map_.get()) m->StopCityDownload();
  }
  void SetStatScreen(int cityIndex) override {
    if (auto* m = map_.get()) m->SetStatScreen(cityIndex);
  }
  void OnSelectCity(int cityIndex) override {
    if (auto* m = map_.get()) m->OnSelectCity(cityIndex);
  }

 private:
  // The reference is tested at each use and not just once at construction, because the map's
  // presence is not taken for granted between calls.
  engine::Ref<CitySelectionState> map_;
};

}  // namespace

namespace citymap_detail {

// The installed side is tied to the map passed in here, so another map needs an install of its own
// to be reachable through the contract.
void InstallLiveSide(CitySelectionState* map, engine::ServiceSet& installed) {
  installed.Install<contracts::CityMapLive>(std::make_shared<CityMapLiveSide>(map));
}

}  // namespace citymap_detail
