// The stat screen of a street: opening and filling it, closing it, its help
// popup, the upgrade indicators, the daily location bonus, the play path of
// the event modes, the hand-over to other screens and scenes, and the
// street-download popup.

#include <algorithm>
#include <exception>
#include <string>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "content/bundles/Game.h"
#include "content/islands/NewMapDependency.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/Missions.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SeasonalEvent.h"
#include "contracts/events/TowerEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "engine/ui/Canvas.h"
#include "progression/citymap/CityMapDetail.h"
#include "progression/citymap/CitySelectionState.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/GenerateCollectableCoins.h"

using namespace citymap_detail;
using engine::GameObject;

namespace {

// Takes a tapped street from the tap to its filled stat screen, and from there to play, upgrades
// or back to the map. SetStatScreen starts the art fetch and then one of two coroutines:
// DisplayStatScreen waits and fills the screen, while GoToSuperChefCity waits and goes straight to
// play. Both waits are bounded, and missing art leads to GiveUpStreetArt, which returns the player
// to the map. The fetch is tracked by a coroutine handle, its host and its street, which have to
// change together. Global::cityID carries the chosen street to the indicators, the bonus claim and
// the popups. The daily bonus pairs a claim button with a ticking countdown through per-street
// flags.
void SetBar(engine::ui::Image* bar, engine::ui::Text* text, float value) {
  if (engine::IsAlive(bar)) bar->set_fillAmount(value);
  SetPlainText(text, std::to_string(static_cast<int>(value * 100.0f)) + "%");
}

void SetFill(engine::ui::Image* bar, float value) {
  if (engine::IsAlive(bar)) bar->set_fillAmount(value);
}

// An animator that is missing or already destroyed is skipped, so callers can pass a reference
// without testing it.
void SetAnimator(engine::Animator* animator, bool on) {
  if (engine::IsAlive(animator)) animator->set_enabled(on);
}

// A street's art comes over the network; a download that never ends must not
// hold the player on a tapped street. Real seconds, as the network counts them.
constexpr float kStreetArtWaitSeconds = 30.0f;
// The longest the street's screen waits for the tower's bundle.
constexpr float kTowerBundleWaitSeconds = 30.0f;
// Fetches that fail one after another (the content server is down or answers
// errors) end the wait at once: the next ones would fail the same way.
constexpr int kFailedFetchesBeforeGivingUp = 3;

// The street is used as an array index with no range check, here and in the next function, so
// callers must pass one that has a slot.
bool StreetArtArrived(int street) { return Game::myBundle[static_cast<size_t>(street)] != nullptr; }

bool StreetArtFetchFailed(int street) {
  // With the limit at 3, two failures in a row keep the wait going and the third ends it.
  return Game::failedFetchesInARow[static_cast<size_t>(street)] >= kFailedFetchesBeforeGivingUp;
}

// The street's art has arrived, its fetch keeps failing, or the wait for it
// is over (checked once a frame).
engine::WaitUntil StreetArtOrTimeOut(int street) {
  // The end time is fixed once, when the wait is made, and is copied into the test along with the
  // street, because the test runs after this function has returned.
  const double until = engine::Time::realtimeSinceStartupAsDouble() + kStreetArtWaitSeconds;
  return engine::WaitUntil([street, until] {
    return StreetArtArrived(street) || StreetArtFetchFailed(street) ||
           engine::Time::realtimeSinceStartupAsDouble() >= until;
  });
}

// The tower's bundle is in or no longer on its way (its download popup
// closed), or the wait for it is over (checked once a frame).
engine::WaitUntil TowerBundleOrTimeOut() {
  const double until = engine::Time::realtimeSinceStartupAsDouble() + kTowerBundleWaitSeconds;
  return engine::WaitUntil([until] {
    // The event is looked up at each test instead of being held across frames.
    return !contracts::Get<contracts::TowerEvent>().IsTOFAssetOnItsWay() ||
           engine::Time::realtimeSinceStartupAsDouble() >= until;
  });
}

// The art did not come: the player is back on the city map and is told why.
void TellStreetArtMissing(int street) {
  // Decides both the log line and the message the player sees: repeated failures name the
  // download, while a plain timeout points to the connection.
  const bool failed = StreetArtFetchFailed(street);
  if (failed)
    engine::Log::Warning("[CityMap] The art of street " + std::to_string(street) + " could not be fetched (" +
                         std::to_string(Game::failedFetchesInARow[static_cast<size_t>(street)]) +
                         " failed attempts); the street is not opened");
  else
    engine::Log::Warning("[CityMap] The art of street " + std::to_string(street) + " did not arrive within " +
                         std::to_string(static_cast<int>(kStreetArtWaitSeconds)) + " s; the street is not opened");
  if (MainMenuState* menu = MainMenuState::instance())
    menu->DisplayNotificationPopUp(
        true, Localization::GetWithArabicFix("oops"),
        Localization::GetWithArabicFix(failed ? "streetDownloadFailed" : "checkInternetConnection1"));
}

// Tells whether the player can buy the next level now. At level 1 of 3 it reads the costs at index
// 2, and both the coins and the gold must be covered. An item at its maximum, or one without a
// listed cost for the next level, is not affordable.
bool Affordable(const contracts::CityMapUpgradeItem& item) {
  if (item.upgradeLevel >= item.maxUpgradeLevel) return false;
  const size_t next = static_cast<size_t>(item.upgradeLevel + 1);
  // The sign is tested on the int, because a negative level turned into size_t would become a huge
  // index.
  if (item.upgradeLevel + 1 < 0 || next >= item.upgradeCostCoins.size() || next >= item.upgradeCostGolds.size())
    return false;
  return GameManagerWallet::TC() >= item.upgradeCostCoins[next] &&
         GameManagerWallet::TG() >= item.upgradeCostGolds[next];
}

// An absent record counts as finished, so it does not keep an upgrade button on the screen.
bool AtMax(const std::optional<contracts::CityMapUpgradeItem>& item) {
  return !item || item->upgradeLevel == item->maxUpgradeLevel;
}

// A street without an entry reads as 0, which fails the "at least 3" tests made with it.
int LatestLevelUnlocked(int street) { return citymap::At(Global::latestLevelUnlocked, street).value_or(0); }

// The catalogue's records of a street, with the entries the screen does not count left out.
std::vector<std::optional<contracts::CityMapUpgradeItem>> CountedIngredients(contracts::UpgradeCatalogue& upgrades,
                                                                             int street) {
  // This is a local copy, so dropping the last entry leaves the catalogue as it was.
  auto items = upgrades.ingredientUpgrades(street);
  // The Brazil street's last ingredient is not sold through the upgrades.
  if (street == 18 && !items.empty()) items.pop_back();
  return items;
}

}  // namespace

// Chooses between the challenge panel and the ordinary screen. The carnival needs its street
// unlocked and enabled and the play flag off, so a button that wants ordinary levels sets that
// flag. The seasonal event ignores the play flag and depends on its own clicked value, which is
// why the continue button resets that value to 0 first.
bool CitySelectionState::ChallengeConditionHolds(int street) const {
  const bool carnival = citymap::At(Global::isChallangeUnlocked, street).value_or(false) &&
                        citymap::At(Global::isChallengeEnabled, street).value_or(false) && !isPlayButtonClicked;
  contracts::SeasonalEvent& seasonal = contracts::Get<contracts::SeasonalEvent>();
  const bool seasonalOpen = seasonal.isSeasonalEventRunning() && seasonal.IsSeasonalEventClicked() == 1;
  return carnival || seasonalOpen;
}

void CitySelectionState::StopCityDownload() {
  // Without a handle there is nothing to stop, so callers may call this at any time.
  if (!downloadAssetBundleCoroutine) return;
  // The coroutine was started on the Game component, so it has to be stopped there and not on the
  // map. If that host is gone, the handle is merely cleared. downloadStreet_ keeps its old number,
  // which does no harm because SetStatScreen also asks whether the handle is running.
  if (engine::Behaviour* host = downloadHost_.get()) host->StopCoroutine(downloadAssetBundleCoroutine);
  downloadAssetBundleCoroutine = engine::Coroutine();
  downloadHost_ = nullptr;
}

// The shared way out of each wait for art. It ends the map's coroutine and the fetch itself,
// closes the popups and lets streets and arrows take taps again before the player is told. Without
// the resets the map would stay marked as in use.
void CitySelectionState::GiveUpStreetArt(int street) {
  StopCityDownload();
  // The fetch would go on retrying behind the map for good; opening the
  // street again starts a new one.
  if (Game* game = Game::instance()) game->StopLoadingBundle(street);
  CloseDownloadPopups();
  set_isInteractedWithCity(false);
  SetCanTapOnArrow(true);
  TellStreetArtMissing(street);
}

// --- Opening -------------------------------------------------------------------------------------------------

void CitySelectionState::OpenStreetOnceItsArtIsIn(int street) {
  // An earlier opening still waiting is ended first, so two of them cannot both reach the play
  // step.
  StopStatScreenCoroutine();
  statScreenCoroutine = StartCoroutine(StreetArtThenOpen(street));
}

// Opens a street for play without its stat screen. Art already loaded goes straight to the last
// three lines; otherwise one fetch is started and waited for within the time limit.
engine::Routine CitySelectionState::StreetArtThenOpen(int street) {
  // The art's index can differ from the street's id. The index is used for the bundle arrays and
  // the fetch, the id for Global below.
  const int index = Game::ArtIndexOfStreet(street);
  if (!Game::isLoaded[static_cast<size_t>(index)]) {
    StopCityDownload();
    Game* game = Game::instance();
    // The fetcher is created on the map's own object when no instance exists yet.
    if (game == nullptr) game = gameObject()->AddComponent<Game>();
    downloadAssetBundleCoroutine = game->StartCoroutine(game->LoadCityImages(index));
    downloadHost_ = game;
    downloadStreet_ = index;
    co_yield StreetArtOrTimeOut(index);
    // The wait also ends on failures and on timeout, so its end does not prove that the art is
    // there.
    if (!StreetArtArrived(index)) {
      GiveUpStreetArt(index);
      co_return;
    }
    // The sprites are read now: the street's scene binds them by name as it loads.
    if (!Game::isLoaded[static_cast<size_t>(index)])
      Game::KeepSprites(index,
                        Game::myBundle[static_cast<size_t>(index)]->LoadAllAssets(engine::BundleEntryKind::Sprite));
    // Runs after the sprites have been kept, since it may cut the loading coroutine off before it
    // has got that far.
    StopCityDownload();
    CloseDownloadPopups();
  }
  // Written once the art is in, so an opening that was given up does not change the current
  // street.
  Global::cityID = street;
  Global::set_TempCityID(street);
  OnClickStatPlayButton();
}

// The common entry for a tap on a street, the shortcuts and the chef events. It records the
// street, sees to its art and starts the coroutine that fits the mode. The mode flags must already
// be set when it is called.
void CitySelectionState::SetStatScreen(int cityID) {
  tappedOnCityButton = true;
  set_isInteractedWithCity(true);
  SetCanTapOnArrow(false);
  SetTappedOnMapArrow(false);
  if (!(Global::isSuperChefGameMode && Global::isPelbinEventGameMode)) {
    if (engine::ui::Text* heading = stats.statsScreenHeading.get())
      heading->gameObject()->SetActive(!ShownSelf(stats.challangestatScreen.get()));
  }
  if (MenuSystem::isBackDisabled) return;
  const bool eventMode = Global::isSuperChefGameMode || Global::isPelbinEventGameMode;
  // A chef event may use a street the player has not unlocked, so the lock test applies to
  // ordinary play alone.
  if (!IsUnlocked(cityID) && !eventMode) {
    PlayDisableSound();
    return;
  }
  // Written after the lock test, so a tap on a locked street leaves the current one in place.
  Global::cityID = cityID;
  Global::set_TempCityID(cityID);
  // Analytics counts streets from 1: street 0 is reported as 1.
  Global::set_locationNoForAnalytics(cityID + 1);

  try {
    // A tap again while this street's art is being opened leaves that under
    // way: starting over would hold the art back for as long as taps came.
    const bool opening = downloadStreet_ == cityID && downloadAssetBundleCoroutine.IsRunning();
    if (citymap::HasStreetBundle(cityID) && !opening) {
      // One fetch is tracked at a time, so the previous street's is stopped before the handle,
      // host and street are replaced.
      StopCityDownload();
      // The fetcher of the bundled streets' art lives beside the map from the
      // first street that needs it on; without it the art would never come.
      Game* game = Game::instance();
      if (game == nullptr) game = gameObject()->AddComponent<Game>();
      downloadAssetBundleCoroutine = game->StartCoroutine(game->LoadCityImages(cityID));
      downloadHost_ = game;
      downloadStreet_ = cityID;
    }
    if (!eventMode) {
      contracts::Get<contracts::SeasonalEvent>().SeasonalAssetsDownload();
      // A repeated tap restarts the screen's coroutine even when the fetch is kept, so a single
      // one is left to fill the screen.
      StopStatScreenCoroutine();
      statScreenCoroutine = StartCoroutine(DisplayStatScreen(cityID));
    } else if (Global::isSuperChefGameMode != Global::isPelbinEventGameMode) {
      StartCoroutine(GoToSuperChefCity(cityID));
    }
  } catch (const std::exception& e) {
    // Covers what is thrown while the work is being started. Whatever a coroutine throws when it
    // is resumed later happens outside this try block.
    engine::Log::Error(std::string("::") + e.what());
  }
}

// Waits for what the screen needs and then fills it. It is held in statScreenCoroutine, so a new
// tap or leaving the download popup can stop it at any of its yields.
engine::Routine CitySelectionState::DisplayStatScreen(int cityID) {
  tappedOnCityButton = false;
  contracts::Get<contracts::Achievements>().LoadCustomAchievements();
  contracts::Get<contracts::Missions>().LoadMission(Global::cityID);
  PlayTapSound();

  // The upper bound keeps the id inside the bundle arrays, which are indexed without a check.
  // Streets 0 and 1 skip the wait for art.
  if (cityID >= 2 && citymap::HasStreetBundle(Global::cityID) && cityID < Game::kStreetCount) {
    co_yield StreetArtOrTimeOut(cityID);
    // Tells arrival from the other two ways the wait can end; without the art the screen is not
    // filled.
    if (!StreetArtArrived(cityID)) {
      GiveUpStreetArt(cityID);
      co_return;
    }
  } else {
    // Gives the other branch a short pause as well, so the filling does not run within the call
    // that started the coroutine.
    co_yield engine::WaitForEndOfFrame();
  }
  // The tower's bundle, which the street's levels show the tower by: its load
  // or download started here and waited for while its download popup shows,
  // for a bounded time, so a bundle that cannot come never keeps the
  // street's screen shut. The other event bundles the next screens need
  // (level replay, race, delivery) are waited for by those events.
  if (contracts::Get<contracts::TowerEvent>().LoadTOFAssetsForStreetScreen()) {
    // The street's popup is closed and a frame allowed to end before the wait, as the tower's own
    // download popup may be showing meanwhile.
    CloseDownloadPopups();
    co_yield engine::WaitForEndOfFrame();
    co_yield TowerBundleOrTimeOut();
  }
  FillStatScreen(cityID);
}

// Fills the whole screen in one pass, without yielding. The order counts: the upgrade figures are
// refreshed before they are read, the challenge panel is decided before the heading, and the level
// count is stored before the upgrade buttons that depend on it.
void CitySelectionState::FillStatScreen(int street) {
  const bool challengeOpen = ChallengeConditionHolds(street);
  contracts::SeasonalEvent& seasonalLink = contracts::Get<contracts::SeasonalEvent>();
  const bool seasonal = seasonalLink.isSeasonalEventRunning() && seasonalLink.IsSeasonalEventClicked() == 1;

  // With a factor of zero there is no bonus to offer, so the parent of the amount text is hidden
  // along with it.
  if (Global::dailyEarningsFactorFromSwrve == 0.0f)
    SetShown(ParentOf(ObjectOf(stats.dailyBonusAmountText.get())), false);
  // Guards the index into cityKeys; another id keeps the heading it has.
  if (street >= 0 && street <= 23)
    SetLocalisedText(stats.statsScreenHeading.get(), cityKeys[static_cast<size_t>(street)]);
  contracts::UpgradeCatalogue& upgrades = contracts::Get<contracts::UpgradeCatalogue>();
  // Refreshed here so that progress() below answers for this street.
  upgrades.RefreshStreet(street);

  if (challengeOpen && !MenuSystem::CheckInternetConnection()) {
    // A challenge needs a connection, so the call ends before the stat screen is shown and leaves
    // a flag saying that this popup is the reason.
    challengeOfflinePopupActive = true;
    if (MainMenuState* menu = MainMenuState::instance())
      menu->DisplayNotificationPopUp(true, Localization::GetWithArabicFix("oops"),
                                     Localization::GetWithArabicFix("onlineToParticipateInChallenge"));
    return;
  }
  StopCityDownload();
  CloseDownloadPopups();

  // A street without a picture entry keeps the pictures already on the screen.
  if (street >= 0 && street < static_cast<int>(statScreenIngredientImage.size())) {
    const StatScreenIngredientImage& pictures = statScreenIngredientImage[static_cast<size_t>(street)];
    if (auto* image = stats.statsScreenIngredientImage1.get()) image->set_sprite(pictures.ingredient1);
    if (auto* image = stats.statsScreenIngredientImage2.get()) image->set_sprite(pictures.ingredient2);
    if (auto* image = stats.statScreenFoodPriceIncreaseIngredientImage.get()) image->set_sprite(pictures.ingredient1);
  }

  // The seasonal header picture comes from the event's sprite bundle, which
  // the seasonal event brings; until then the header keeps its picture.
  if (!seasonal) {
    // The picture is replaced only when there is one, so a missing sprite does not blank the
    // header.
    if (auto* header = stats.CarnivalHeaderImage.get(); header && stats.CarnivalSprite)
      header->set_sprite(stats.CarnivalSprite);
  }
  SetLocalisedText(stats.CarnivalHeadingText.get(), seasonal ? "christmas" : "carnival1");
  SetLocalisedText(stats.chalangeText.get(), "challenge1");
  SetLocalisedText(stats.carnivalText.get(), seasonal ? "christmas" : "carnival1");

  SetShownWithParent(stats.statScreen.get(), true);
  SetCurrentCityMapScreen(false, false);
  GameObject* heading = ObjectOf(stats.statsScreenHeading.get());
  // Heading and challenge panel exclude each other. This call goes by the panel's earlier state;
  // it is repeated below once the panel has been switched.
  SetShown(heading, !ShownSelf(stats.challangestatScreen.get()));
  if (challengeOpen) {
    SetShown(stats.challangestatScreen.get(), true);
    FillChallengePanel(street);
  } else {
    SetShown(stats.challangestatScreen.get(), false);
  }
  SetShown(heading, !ShownSelf(stats.challangestatScreen.get()));

  // One snapshot feeds the eight upgrade bars. SetBar cuts the percentage to a whole number, so
  // 0.756 is written as 75%.
  const contracts::CityMapUpgradeProgress p = upgrades.progress();
  SetBar(stats.foodUpgradeBar.get(), stats.foodUpgradeText.get(), p.currentFoodUpgradeProgress);
  SetBar(stats.priceIncreasedBar.get(), stats.priceIncreasedText.get(), p.currentPriceIncreasedProgress);
  SetBar(stats.timeDecreasedBar.get(), stats.timeDecreasedText.get(), p.currentTimeDecreasedProgress);
  SetBar(stats.exteriorUpgradeBar.get(), stats.exteriorUpgradeText.get(), p.interiorCurrentUpgradeProgress);
  SetBar(stats.waitTimeProgressBar.get(), stats.waitTimeProgressText.get(), p.currentWaitTimeProgress);
  SetBar(stats.extraCustomerProgressBar.get(), stats.extraCustomerProgressText.get(), p.currentExtraCustomerProgress);
  SetBar(stats.tipTimeProgressBar.get(), stats.tipTimeProgressText.get(), p.currentTipTimeProgress);
  SetBar(stats.tipAmountProgressBar.get(), stats.tipAmountProgressText.get(), p.currentTipAmountProgress);
  SetBar(stats.missionProgressBar.get(), stats.missionProgressText.get(),
         contracts::Get<contracts::Missions>().missionCompletedProgress());
  SetBar(stats.achievementProgressBar.get(), stats.achievementProgressText.get(),
         contracts::Get<contracts::Achievements>().achievementCompletedProgress());

  // The street's levels by stars.
  int byStars[4] = {0, 0, 0, 0};
  levelCompleted = 0;
  const int perStreet = citymap::At(Global::totalLevelsPerCity, street).value_or(0);
  // The stars of all streets lie in one list. With 40 levels a street, street 2 covers slots 80 to
  // 119.
  const int base = street * perStreet;
  const int levels = street == citymap::kSpaceStreet ? citymap::kSpaceStreetLevels : perStreet;
  for (int slot = base; slot < base + levels; ++slot) {
    // Stops at the end of the list, so a street that reaches past the stored data shows the levels
    // that are there.
    if (slot < 0 || slot >= static_cast<int>(Global::starsAchievedPerLevel.size())) break;
    // Stars of 0, 3 and 1 give one level without stars, one with three, one with one, and two
    // completed. A value outside 0 to 3 is counted nowhere.
    const int value = Global::starsAchievedPerLevel[static_cast<size_t>(slot)];
    if (value == 0) {
      ++byStars[0];
    } else if (value >= 1 && value <= 3) {
      ++byStars[value];
      ++levelCompleted;
    }
  }
  // Reports the next level to play: with 7 completed it is 8. Replay levels are added later and do
  // not enter this number.
  if (!citymap::At(Global::isChallengeEnabled, street).value_or(false))
    Global::set_levelNoForAnalytics(levelCompleted + 1);
  int total = levels;
  if (contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
      replay.IsCityHasStarLevelDataAndActiveAndUnlocked(street)) {
    // Replay levels join the same four counts, and the total grows by 10 so that the bars and the
    // "completed/total" text share one base.
    for (int stars = 0; stars <= 3; ++stars) byStars[stars] += replay.GetTotalStarProgress(street, stars);
    total += 10;
    levelCompleted += replay.GetLevelProgress(street);
  }
  // A street without levels would divide by zero; with 1 its bars show 0.
  const float divisor = total > 0 ? static_cast<float>(total) : 1.0f;
  SetFill(stats.levelCompletedWith3StarsBar.get(), static_cast<float>(byStars[3]) / divisor);
  SetPlainText(stats.levelCompletedWith3StarsText.get(), std::to_string(byStars[3]));
  SetFill(stats.levelCompletedWith2StarsBar.get(), static_cast<float>(byStars[2]) / divisor);
  SetPlainText(stats.levelCompletedWith2StarsText.get(), std::to_string(byStars[2]));
  SetFill(stats.levelCompletedWith1StarBar.get(), static_cast<float>(byStars[1]) / divisor);
  SetPlainText(stats.levelCompletedWith1StarText.get(), std::to_string(byStars[1]));
  SetFill(stats.levelWithoutAnyStarBar.get(), static_cast<float>(byStars[0]) / divisor);
  SetPlainText(stats.levelWithoutAnyStarText.get(), std::to_string(byStars[0]));
  SetPlainText(stats.levelCompletedText.get(), std::to_string(levelCompleted) + "/" + std::to_string(total));
  // Derived again from the stars each time the screen is filled: 7 completed levels make 8 the
  // latest unlocked. SetUpgradeButtons and the indicators below read this value, so it has to be
  // written before they run.
  if (street >= 0 && street < static_cast<int>(Global::latestLevelUnlocked.size()))
    Global::latestLevelUnlocked[static_cast<size_t>(street)] = levelCompleted + 1;

  if (contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
      tutorial.currentBoardingID() == kOurFirstStop) {
    // The map's step is hidden first, and the step for this screen follows after 1.2 seconds.
    tutorial.HideInGameOnBoarding(kOurFirstStop);
    StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(kStatsOnBoarding, 1.2f));
  }

  // Comes before the indicator block, which goes by whether these buttons are visible.
  SetUpgradeButtons(street);
  // Button 0 is the food button and button 1 the exterior one. A shorter list gives null, which
  // the checks below treat as a button that is not shown.
  GameObject* exteriorButton = upgradeButtons.size() > 1 ? upgradeButtons[1].get() : nullptr;
  GameObject* foodButton = upgradeButtons.empty() ? nullptr : upgradeButtons[0].get();
  // Groups each button with its mark and animator so that one loop handles both.
  struct Indicator {
    GameObject* button;
    GameObject* mark;
    engine::Animator* animator;
  };
  for (const Indicator& i :
       {Indicator{exteriorButton, stats.exteriorUpgradeIndicator.get(), stats.exteriorUpgradeButtonAnimator.get()},
        Indicator{foodButton, stats.foodUpgradeIndicator.get(), stats.foodUpgradeButtonAnimator.get()}}) {
    // A hidden button must not leave its mark or animation running.
    if (!ShownInHierarchy(i.button)) {
      SetShown(i.mark, false);
      SetAnimator(i.animator, false);
    } else if (!ShownInHierarchy(i.mark)) {
      SetShown(i.mark, true);
      SetAnimator(i.animator, true);
    }
  }
  // The loop shows marks by the buttons' visibility alone. These two calls then look at the
  // player's coins and gold and take a mark away again when nothing can be bought.
  SetExteriorUpgradeButtonIndicatorOnStatScreen();
  SetFoodUpgradeButtonIndicatorOnStatScreen();

  // The bonus lesson starts only when its claim button can be seen, no other lesson is playing, it
  // has not been done before and there is a bonus to claim.
  if (ShownInHierarchy(stats.dailyBonusClaimButton.get()) && !TutorialPlaying() &&
      !Global::isStatEarningInfoOnBoardingDone() && Global::dailyEarningsFactorFromSwrve != 0.0f) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    // Claiming the bonus clears this again in OnClickDailyBonusClaimButton.
    tutorial.set_onBoardingPlaying(true);
    tutorial.DisplayInGameOnBoarding(kStatsEarningInfo);
  }
}

// Fills the rewards, the road of stars and the progress label for either the seasonal event or the
// street's carnival. The seasonal branch returns early, so the carnival's figures do not overwrite
// it.
void CitySelectionState::FillChallengePanel(int street) {
  contracts::SeasonalEvent& seasonalLink = contracts::Get<contracts::SeasonalEvent>();
  const bool seasonal = seasonalLink.isSeasonalEventRunning() && seasonalLink.IsSeasonalEventClicked() == 1;
  // The label sits further left when Arabic is selected, so its position is set each time the
  // panel is filled.
  auto place = [this] {
    if (engine::ui::Text* label = stats.completeLevelstext.get())
      label->transform()->set_localPosition(Localization::IsArabicSelected() ? engine::Vector3{-101, 42, 0}
                                                                             : engine::Vector3{14.5f, 42, 0});
  };
  auto mark = [this](int index, bool starred, const engine::SpritePtr& star, const engine::SpritePtr& grey) {
    // Levels beyond the pictures on the road are ignored, so the number of levels may exceed the
    // number of pictures.
    if (index < 0 || index >= static_cast<int>(stats.challangeStatRoadImg.size())) return;
    if (engine::ui::Image* road = stats.challangeStatRoadImg[static_cast<size_t>(index)].get())
      road->set_sprite(starred ? star : grey);
  };
  if (seasonal) {
    SetPlainText(stats.coinReward.get(), "30000");
    SetPlainText(stats.gemReward.get(), "30");
    // The stored stars are loaded before the loop reads them.
    Global::LoadEventStarsAchievedPerLevel();
    Global::LoadEventCurrentLevelOfCities();
    place();
    int count = 0;
    for (int i = 0; i < 15; ++i) {
      // A missing entry counts as no star and leaves its picture grey.
      const bool starred = citymap::At(Global::starsAchievedPerSeasonalEvent, i).value_or(0) >= 1;
      // The seasonal stars come from the event's sprite bundle; the carnival's stand in.
      mark(i, starred, stats.challangeStarImg, stats.challangeStarImgGrey);
      if (!starred) continue;
      ++count;
      // Rewritten at each starred level, so the last one stands: stars at positions 0, 1 and 4 end
      // with a count of 3.
      Global::set_levelNoForAnalytics(count);
      SetPlainText(stats.completeLevelstext.get(), std::to_string(count) + "/15");
    }
    return;
  }
  // Used as a plain multiplier with no division by 100: a factor of 1.5 turns 200 coins into 300.
  const double factor = Global::carnivalChallengeRewardMultipierInPercent;
  SetPlainText(stats.coinReward.get(),
               engine::ToString(factor * citymap::At(Global::challengeCoinRewarded, street).value_or(0)));
  SetPlainText(stats.gemReward.get(),
               engine::ToString(factor * citymap::At(Global::challengeGemRewarded, street).value_or(0)));
  Global::LoadChallangeStarsAchievedPerLevel();
  Global::LoadChallangeCurrentLevelOfCities();
  place();
  const int n = citymap::At(Global::totalChallengeLevelsPerCity, street).value_or(0);
  for (int j = 0; j < n; ++j) {
    // Challenge stars also lie in one list for all streets: with 15 levels, position 4 of street 2
    // is slot 34.
    const int slot = street * n + j;
    const bool starred = citymap::At(Global::starsAchievedPerChallangeLevel, slot).value_or(0) >= 1;
    mark(j, starred, stats.challangeStarImg, stats.challangeStarImgGrey);
    if (!starred) continue;
    // The number comes from the position, so the last starred level sets it: position 4 gives 5.
    Global::set_levelNoForAnalytics(j + 1);
    SetPlainText(stats.completeLevelstext.get(), std::to_string(j + 1) + "/15");
  }
}

// Shows an upgrade button while something behind it can still be upgraded. Being able to pay does
// not matter here, apart from the lesson case on the first street.
void CitySelectionState::SetUpgradeButtons(int street) {
  if (street < 0 || street > 23) return;
  contracts::UpgradeCatalogue& upgrades = contracts::Get<contracts::UpgradeCatalogue>();
  // An empty list counts as fully upgraded, since all_of is true for it.
  auto all = [](const std::vector<std::optional<contracts::CityMapUpgradeItem>>& items) {
    return std::all_of(items.begin(), items.end(), AtMax);
  };
  const bool ingredientsMax = all(CountedIngredients(upgrades, street));
  bool productsMax = true;
  const auto products = upgrades.productUpgrades(street);
  // Products at positions 8 to 10 are left out, so they do not keep the food button visible.
  for (size_t id = 0; id < products.size(); ++id)
    if (id < 8 || id > 10) productsMax = productsMax && AtMax(products[id]);
  const auto appliances = upgrades.applianceUpgrades(street);
  const bool appliancesMax = all(appliances);
  const bool exteriorMax = all(upgrades.exteriorUpgrades(street));

  bool hideAll = false;
  // The first street alone holds its buttons back until its upgrade lesson.
  if (street == 0 && !Global::isUpgradeScreenOnBoardingDone()) {
    // The lesson looks at the third appliance, and a shorter list is handled as if its price were
    // unknown.
    const std::optional<contracts::CityMapUpgradeItem> third = appliances.size() > 2 ? appliances[2] : std::nullopt;
    const bool priceKnown = third && third->upgradeCostCoins.size() > 1;
    // The price is read last because the earlier tests end the expression when it is missing. With
    // 500 coins and a price of 600 the buttons stay hidden.
    hideAll = LatestLevelUnlocked(0) < 3 || !priceKnown || GameManagerWallet::TC() < third->upgradeCostCoins[1];
  }
  for (size_t k = 0; k < upgradeButtons.size(); ++k) {
    // The first button covers ingredients, products and appliances, so one unfinished kind is
    // enough to show it. The rest follow the exterior upgrades.
    const bool shown = k == 0 ? !(ingredientsMax && productsMax && appliancesMax) : !exteriorMax;
    SetShown(upgradeButtons[k].get(), shown && !hideAll);
  }
}

// Reads the street from Global::cityID and not from a parameter, so that must already be the
// street on the screen. One affordable exterior item is enough for the mark.
void CitySelectionState::SetExteriorUpgradeButtonIndicatorOnStatScreen() {
  const int s = Global::cityID;
  bool affordable = false;
  for (const auto& item : contracts::Get<contracts::UpgradeCatalogue>().exteriorUpgrades(s))
    affordable = affordable || (item && Affordable(*item));
  if (!affordable) {
    SetShown(stats.exteriorUpgradeIndicator.get(), false);
    SetAnimator(stats.exteriorUpgradeButtonAnimator.get(), false);
  } else if (Global::isUpgradeScreenOnBoardingDone() && LatestLevelUnlocked(s) >= 3) {
    SetShown(stats.exteriorUpgradeIndicator.get(), true);
    SetAnimator(stats.exteriorUpgradeButtonAnimator.get(), true);
  }
}

// Looks through ingredients, products and appliances of the street in Global::cityID, and one
// affordable item among them is enough. Nothing affordable takes both the mark and its animation
// away.
void CitySelectionState::SetFoodUpgradeButtonIndicatorOnStatScreen() {
  const int s = Global::cityID;
  contracts::UpgradeCatalogue& upgrades = contracts::Get<contracts::UpgradeCatalogue>();
  bool affordable = false;
  for (const auto& item : CountedIngredients(upgrades, s)) affordable = affordable || (item && Affordable(*item));
  const auto products = upgrades.productUpgrades(s);
  for (size_t i = 0; i < products.size(); ++i) {
    // The pasta street's products at positions 2 to 4 come with the street, not from the upgrades.
    if (s == 0 && i >= 2 && i <= 4) continue;
    affordable = affordable || (products[i] && Affordable(*products[i]));
  }
  for (const auto& item : upgrades.applianceUpgrades(s)) affordable = affordable || (item && Affordable(*item));
  if (!affordable) {
    SetShown(stats.foodUpgradeIndicator.get(), false);
    SetAnimator(stats.foodUpgradeButtonAnimator.get(), false);
  } else if (Global::isUpgradeScreenOnBoardingDone() || LatestLevelUnlocked(s) >= 3) {
    SetShown(stats.foodUpgradeIndicator.get(), true);
    SetAnimator(stats.foodUpgradeButtonAnimator.get(), true);
  }
}

// --- Closing and the help popup ------------------------------------------------------------------------------

void CitySelectionState::HideStatScreen() {
  set_isInteractedWithCity(false);
  SetShownWithParent(stats.statScreen.get(), false);
  SetCurrentCityMapScreen(true, false);
  Global::invokedFromState = "CitySelectionScreen";
  Global::nextAction = "GoBackToCitySelection";
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(kLocationStatScreenShownEvent);
}

void CitySelectionState::OnClickHideStatButton() {
  SetCanTapOnArrow(true);
  SetTappedOnMapArrow(false);
  PlayTapSound();
  // During a tutorial the tap does not close the screen. It can only set off the cruise lesson,
  // once, because the flag is cleared before the lesson is shown.
  if (!TutorialPlaying()) {
    HideStatScreen();
  } else if (Global::allLevelComplete) {
    Global::allLevelComplete = false;
    contracts::Get<contracts::CityMapLive>().ShowCruiseRoyaleOnBoarding();
  }
}

void CitySelectionState::StopStatScreenCoroutine() {
  if (statScreenCoroutine) StopCoroutine(statScreenCoroutine);
  // The handle is cleared even when nothing was running, so a later call does not stop the same
  // coroutine twice.
  statScreenCoroutine = engine::Coroutine();
}

void CitySelectionState::OnClickShowHelpPopUp(int index) {
  PlayTapSound();
  static constexpr const char* kHelpKeys[] = {"earnReward24hrs", "upgradeAdvantage", "purchaseAndUpgradeTo"};
  // An index outside 0 to 2 keeps the previous text, while the popup still opens.
  if (index >= 0 && index < 3) SetLocalisedText(stats.infoText.get(), kHelpKeys[index]);
  SetShown(stats.levelRewardPopUp.get(), true);
}

void CitySelectionState::OnClickCloseHelpPopUp() {
  PlayTapSound();
  SetShown(stats.levelRewardPopUp.get(), false);
}

// --- The daily location bonus -----------------------------------------------------------------------------------

engine::Routine CitySelectionState::StartDailyBonusTimer(int cityID) {
  // Checked before the id is used as an index into the per-street arrays.
  if (cityID < 0 || cityID >= citymap::kStreetCount) co_return;
  const size_t s = static_cast<size_t>(cityID);
  const engine::WaitForSeconds tick(1.0f);
  while (isDailyBonustimerRunning[s]) {
    // Without a stored claim time the tick does nothing, and the routine keeps waiting for one.
    if (s < Global::dailyBonusTimer.size() && !Global::dailyBonusTimer[s].empty()) {
      isDailyBonustimerstarted[s] = true;
      const engine::DateTime start = Global::ConvertDate(Global::dailyBonusTimer[s]);
      const engine::TimeSpan elapsed = MapNow() - start;
      const engine::TimeSpan remaining = engine::TimeSpan::FromHours(kDailyBonusHours) - elapsed;
      // Whole days are folded into the hours, so 1 day and 2 hours shows as 26.
      const int hours = remaining.Days() * 24 + remaining.Hours();
      SetPlainText(stats.dailyBonusTimer.get(),
                   engine::Format("{0:00}:{1:00}:{2:00}", hours, remaining.Minutes(), remaining.Seconds()));
      // The bar fills as time passes: 6 hours and 30 minutes are 23400 seconds, and 23400 / 86400
      // is about 0.27.
      SetFill(stats.dailyBonusTimerProgressBar.get(),
              static_cast<float>(elapsed.Hours() * 3600 + elapsed.Minutes() * 60 + elapsed.Seconds()) / 86400.0f);
      // Negative parts pass these tests too, so a countdown that ran out while nobody was looking
      // still ends here.
      if (hours < 1 && remaining.Minutes() < 1 && remaining.Seconds() < 1) {
        // A bonus at its default amount offers no claim and leaves the running flag set, so the
        // routine goes on ticking. Any other amount shows the button and clears the flag, which
        // ends the loop after one more tick.
        if (DailyBonusAmountFor(cityID) == citymap::kDefaultDailyBonusAmount[s]) {
          SetShown(stats.dailyBonusClaimButton.get(), false);
        } else {
          isDailyBonustimerEnd[s] = true;
          isDailyBonustimerRunning[s] = false;
          SetShown(stats.dailyBonusClaimButton.get(), true);
        }
        SetShown(ObjectOf(stats.dailyBonusTimer.get()), false);
        SetShown(ObjectOf(stats.dailyBonusTimerProgressBar.get()), false);
      }
    }
    co_yield tick;
  }
}

// Pays the bonus of the street in Global::cityID and starts its next countdown. The amount is
// worked out once and used for the wallet, the totals and the reports.
void CitySelectionState::OnClickDailyBonusClaimButton() {
  const int s = Global::cityID;
  if (s < 0 || s >= citymap::kStreetCount) return;
  const size_t index = static_cast<size_t>(s);
  // The bonus is worked out from the street's stars at each claim; the cloud
  // restore is not the only place that knows it.
  const int amount = DailyBonusAmountFor(s);
  if (index < Global::dailyBonusAmount.size()) Global::dailyBonusAmount[index] = amount;

  PlayTapSound();
  // The button is hidden before the payment and the countdown takes its place.
  SetShown(stats.dailyBonusClaimButton.get(), false);
  SetShown(ObjectOf(stats.dailyBonusTimer.get()), true);
  SetShown(ObjectOf(stats.dailyBonusTimerProgressBar.get()), true);
  SetShown(ObjectOf(stats.dailyBonusTimerProgressBarBG.get()), true);

  // The claim time is stored and saved before the countdown starts, as the routine measures from
  // it.
  if (index < Global::dailyBonusTimer.size()) Global::dailyBonusTimer[index] = MapNow().ToString();
  Global::SaveDailyBonus();

  // Has to be true before the routine starts, because its loop ends as soon as it finds the flag
  // false.
  isDailyBonustimerRunning[index] = true;
  // A copy still running (a bonus at its default amount keeps it going) counts on for the new claim.
  StartCountdownOnce(kDailyBonusCountdown, s, StartDailyBonusTimer(s));
  isDailyBonustimerEnd[index] = false;

  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsEarned, amount);
  isDailyBonustimerstarted[index] = false;
  GameManagerWallet::Add(contracts::Currency::Coins, amount, {"Daily Location Reward"});
  PlayerExperience::IncreaseXPForSourceAndSync();

  Global::set_monetizedGCCollection(Global::monetizedGCCollection() + amount);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
  GameManagerWallet::ReportSourced(
      amount, 0, {"Daily Location Reward", citymap::At(citymap::kCityNamesForAnalytics, s).value_or("")});

  // The Asian street's claims are added up for a mission, which is checked once the sum passes
  // 999: 950 plus 60 gives 1010 and is checked, while exactly 999 is not.
  if (s == 5) {
    Global::set_TotalDailyCoinCollectInAsianStreat(Global::TotalDailyCoinCollectInAsianStreat() + amount);
    if (Global::TotalDailyCoinCollectInAsianStreat() > 999) {
      contracts::Get<contracts::Missions>().CheckMissions();
    }
  }

  if (GenerateCollectableCoins* coins = GenerateCollectableCoins::instance()) {
    GameObject* button = stats.dailyBonusClaimButton.get();
    const std::optional<engine::Vector3> target = contracts::Get<contracts::Store>().coinTargetPos();
    // The coins fly from the button's place to the store's coin counter. Either one missing skips
    // the effect, and the payment above is not affected.
    if (Alive(button) && target) coins->GenerateCoins(10, button->transform()->position(), *target);
  }

  // Claiming is what the bonus lesson asks for, so it ends the lesson and frees the tutorial flag
  // set by FillStatScreen.
  if (TutorialAt(kStatsEarningInfo)) {
    HideTutorialStep(kStatsEarningInfo);
    contracts::Get<contracts::Tutorial>().set_onBoardingPlaying(false);
  }
}

// --- The event modes and the hand-over -------------------------------------------------------------------------

engine::Routine CitySelectionState::GoToSuperChefCity(int cityID) {
  contracts::Get<contracts::Missions>().LoadMission(cityID);
  PlayTapSound();
  // These ids wait for art; the others yield once and go on. Both chef events' streets, 16 and 3,
  // fall within the ranges.
  if (((cityID >= 2 && cityID <= 5) || (cityID >= 7 && cityID <= 16))) {
    co_yield StreetArtOrTimeOut(cityID);
    if (!StreetArtArrived(cityID)) {
      GiveUpStreetArt(cityID);
      co_return;
    }
  } else {
    co_yield nullptr;
  }
  // Fetch and popups are finished with before play starts, so neither is left behind when the map
  // gives way.
  StopCityDownload();
  CloseDownloadPopups();
  SetCurrentCityMapScreen(true, false);
  OnClickStatPlayButton();
}

void CitySelectionState::SetIsPlayButtonClicked(bool isClicked) {
  tappedOnCityButton = false;
  isPlayButtonClicked = isClicked;
}

void CitySelectionState::LoadLevelSelectionScreen() {
  // The four load flags are written together so that one screen is selected; a flag left over from
  // an earlier choice would compete with it.
  Global::loadLevelSelectionScreen = true;
  Global::loadCitySelectionState = false;
  Global::loadInteriorUpgradeScreen = false;
  Global::loadExteriorUpgradeScreen = false;
}

namespace {

// Shared by both upgrade buttons. It undoes the map's tap state, so that the map takes taps again
// on return, and selects one upgrade screen through the load flags.
void ToUpgradeScreen(CitySelectionState& map, bool interior) {
  SetCanTapOnArrow(true);
  SetTappedOnMapArrow(false);
  map.tappedOnCityButton = false;
  map.set_isInteractedWithCity(false);
  Global::previousSceneName = "MainMenu";
  Global::loadTime = engine::Time::realtimeSinceStartup();
  map.PlayTapSound();
  // The two flags are always opposites, so exactly one upgrade screen is requested.
  Global::loadInteriorUpgradeScreen = interior;
  Global::loadExteriorUpgradeScreen = !interior;
  Global::loadLevelSelectionScreen = false;
  Global::loadCitySelectionState = false;
  // Last, so that the flags are in place when the transition begins. Without a menu instance the
  // flags stay set and no transition starts.
  if (MenuSystem* host = MenuSystem::instance()) host->CloudStateTransition(0);
}

}  // namespace

void CitySelectionState::LoadInteriorUpgradeScreen() { ToUpgradeScreen(*this, true); }

void CitySelectionState::LoadExteriorUpgradeScreen() { ToUpgradeScreen(*this, false); }

void CitySelectionState::LoadNextScene(int cityIndex) {
  engine::SceneManager::LoadScene(citymap::SceneNameOf(cityIndex));
}

// --- The street-download popup ------------------------------------------------------------------------------------

void CitySelectionState::CloseDownloadPopups() {
  SetShownWithParent(downloadCityPopup.get(), false);
  SetCurrentCityMapScreen(true, false);
  SetShown(noInternetDownloadCityPopup.get(), false);
  SetShown(internetDownloadCityPopup.get(), false);
}

void CitySelectionState::ShowDownloadPopup() {
  SetShownWithParent(downloadCityPopup.get(), true);
  SetShown(internetDownloadCityPopup.get(), true);
  // Swaps the popup to its new-world content; HideDownloadPopup swaps it back, so the two have to
  // stay mirror images.
  SetShown(newWorldUnlockObj.get(), true);
  SetShown(locationUnlockObj.get(), false);
}

void CitySelectionState::ShowNoInternetPopup() {
  SetShownWithParent(downloadCityPopup.get(), true);
  SetShown(noInternetDownloadCityPopup.get(), true);
}

// Hides the progress part and leaves the surrounding popup as it is.
void CitySelectionState::HideDownloadProgress() { SetShown(internetDownloadCityPopup.get(), false); }

void CitySelectionState::HideDownloadPopup() {
  PlayTapSound();
  SetShownWithParent(downloadCityPopup.get(), false);
  SetShown(internetDownloadCityPopup.get(), false);
  SetShown(noInternetDownloadCityPopup.get(), false);
  SetShown(newWorldUnlockObj.get(), false);
  SetShown(locationUnlockObj.get(), true);
}

void CitySelectionState::SetNMEHeaderText() { SetPlainText(downloadPopupHeader.get(), "MAP EXPANSION"); }

void CitySelectionState::OnDownloadCityLoadCityName() {
  // A street without a key keeps the header that was there before.
  if (auto key = citymap::At(citymap::kCityKeys, Global::cityID)) SetLocalisedText(downloadPopupHeader.get(), *key);
}

// Back has two meanings here: it abandons a map expansion that is downloading, or else the
// download of the current street. The expansion is tested first and returns, so the street's
// cleanup does not run for it.
void CitySelectionState::OnBackFromDownloadPopup() {
  PlayTapSound();
  auto handler = Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapAssetBundleDataHandler();
  if (handler && handler->isDownloadingNewMapExpansion) {
    // The coroutine and the connectivity check are stopped before the popup goes and the
    // downloading flag is cleared.
    if (auto manager = Corvane::Tarvello::NewMapExpansion::NewMapDependency::NewMapManager())
      manager->StopAssetDownloadCoroutine();
    if (handler->newMapAsset) handler->newMapAsset->StopNetworkConnectivityCheck();
    HideDownloadPopup();
    handler->isDownloadingNewMapExpansion = false;
    SetCanTapOnArrow(true);
    // The crossing is abandoned: the streets take taps again (a crossing
    // left waiting for its art would keep every street tap dropped).
    SetTappedOnMapArrow(false);
    canTapOnCityButton = true;
    back = true;
    return;
  }
  // Normally the bundle's index is the street's id; from the festival on it is one less, so the id
  // after kFestivalStreet stops the bundle numbered kFestivalStreet.
  int bundle = Global::cityID;
  if (Global::cityID >= contracts::kFestivalStreet) {
    contracts::Get<contracts::Festival>().set_DisableStore(false);
    back = true;
    // The festival's bundle sits one index below its id.
    bundle = Global::cityID - 1;
  }
  if (Game* game = Game::instance()) game->StopLoadingBundle(bundle);
  SetShownWithParent(downloadCityPopup.get(), false);
  set_isInteractedWithCity(false);
  SetCurrentCityMapScreen(true, false);
  back = true;
  // The coroutine waiting for the art must end too, or it would run into its limit and report
  // missing art to a player who has already turned back.
  StopStatScreenCoroutine();
  StopCityDownload();
}
