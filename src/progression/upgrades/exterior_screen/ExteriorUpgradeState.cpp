/*
 * Runs the screen where the player picks, inspects, buys and speeds up the exterior items of the
 * street in Global::cityID. The records belong to UpgradeManager and the rows are their view, so a
 * handler changes a record and then redraws through RefreshRow, DeselectAllItems or
 * ShowSelectedItem. OnEnter prepares the rows, then their pictures, then their values, and after
 * that starts either the lesson or the usual offers. itemSelected, with -1 for no choice, carries
 * a tap on a card to the buy, install, info and ad handlers. Running installs report through an
 * adapter registered in OnEnable. The lesson lays its own row, tutorialItem, over the first card,
 * and the handlers check its step before they act.
 */
#include "progression/upgrades/exterior_screen/ExteriorUpgradeState.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "content/bundles/Game.h"
#include "contracts/Achievements.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/Leagues.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/StarCollectEvent.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/input/Input.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/upgrades/exterior_screen/ExteriorStreetTable.h"
#include "progression/upgrades/refills/UpgradeScreenBack.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/GenerateCollectableCoins.h"

using engine::GameObject;
using engine::SetShown;
using engine::ShownInHierarchy;
using Hub = Vessik::Core::SignalSystem::SignalManager;

namespace {

// What the install timers ask of the screen, forwarded to it while it lives.
class ExteriorScreenServices final : public ExteriorInstallDisplay {
 public:
  explicit ExteriorScreenServices(ExteriorUpgradeState* screen) : screen_(screen) {}
  void ShowInstallTick(int cityID, int id, const std::string& timerText, float progress) override {
    if (ExteriorUpgradeState* s = screen_.get()) s->ShowInstallTick(cityID, id, timerText, progress);
  }
  void ShowInstallDone(int cityID, int id) override {
    if (ExteriorUpgradeState* s = screen_.get()) s->ShowInstallDone(cityID, id);
  }

 private:
  // Held as a Ref and tested at each call, so a tick or a completion that arrives after the screen
  // is gone falls through without a call.
  engine::Ref<ExteriorUpgradeState> screen_;
};

// Without a SoundManager a request for a sound does nothing, so the handlers need no check of
// their own.
void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}
void PlayTap() { PlaySfx(SoundState::SFX_BUTTON_TAP); }
void PlayRefused() { PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE); }

bool TutorialPlaying() { return contracts::Get<contracts::Tutorial>().onBoardingPlaying(); }
// The step counts only while a lesson plays, so an ID left over from a lesson that has ended does
// not match.
bool StepPlaying(InGameBoardingIDs step) {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  return tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == step;
}
// The lesson of this screen is behind the player; a game without a
// tutorial has nothing to teach here.
bool LessonDone() {
  return Global::isExteriorUpgradeOnBoardingDone() || !contracts::Get<contracts::Tutorial>().Exists();
}
bool LevelUpWaiting() { return Global::isPlayerLevelUp(); }
// Declared ahead of its definition because LessonPayable below needs it.
bool Affordable(const InteriorUpgrade& record);
// The lesson has the player buy the street's first item: without its price
// in the wallet its purchase step could not be passed, and the lesson waits
// for a visit that can pay it.
bool LessonPayable() {
  // Level 0 is required as well as the price. An item already bought does not start the lesson,
  // nor does one still installing, since Affordable refuses a started install.
  const InteriorUpgrade* first = UpgradeManager::Exterior(Global::cityID, 0);
  return first != nullptr && first->upgradeLevel == 0 && Affordable(*first);
}

void SetText(engine::ui::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}
void SetFill(engine::ui::Image* image, float share) {
  if (image) image->set_fillAmount(share);
}
// Writes white with the given alpha, so a tint the image had before is replaced too.
void SetAlpha(engine::ui::Image* image, float alpha) {
  if (image) image->set_color(engine::Color{1.0f, 1.0f, 1.0f, alpha});
}
// A null sprite leaves the current picture in place, so a failed lookup does not blank a card.
void SetSprite(engine::ui::Image* image, const engine::SpritePtr& sprite) {
  if (image && sprite) image->set_sprite(sprite);
}
// The label and button positions are the row's layout units, from the
// middle of the row (the anchored position of a UI object).
void PlaceX(GameObject* go, float x, float y = 0.0f) {
  if (!engine::IsAlive(go)) return;
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(go))
    rect->set_anchoredPosition({x, y});
  else
    go->transform()->set_localPosition(engine::Vector3{x, y, 0.0f});
}
// Moves the object sideways and keeps its height. PlaceX instead writes both axes, and its y is 0
// unless the caller passes one.
void PlaceAcross(GameObject* go, float x) {
  if (!engine::IsAlive(go)) return;
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(go))
    rect->set_anchoredPosition({x, rect->anchoredPosition().y});
  else
    go->transform()->set_localPosition(engine::Vector3{x, go->transform()->localPosition().y, 0.0f});
}
GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }

// A slot past the end and an empty reference both come back as null, which the Set helpers above
// skip. Screens built with fewer bars or marks than the code addresses therefore need no special
// case.
template <class T>
T* At(std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].get() : nullptr;
}
// Takes an int so that a negative index such as the -1 of "no choice" gives null instead of
// wrapping to a huge one. The pointer leads into the list itself and must not be kept across a
// change of the list.
template <class T>
const T* Entry(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

// Compares with >=, so a stored level above the maximum counts as maxed and is not offered a
// further one.
bool Maxed(const InteriorUpgrade& record) { return record.upgradeLevel >= record.maxUpgradeLevel; }

// The price of the next level; nothing when the data has no such entry or
// a negative one, which is never paid out.
std::optional<int> NextPrice(const std::vector<int>& prices, const InteriorUpgrade& record) {
  // The lists are indexed by the level they lead to. With {0, 100, 250} an item at level 1 reads
  // entry 2 and gets 250; at level 2 there is no entry 3 and the result is nothing.
  const int* price = Entry(prices, record.upgradeLevel + 1);
  if (!price || *price < 0) return std::nullopt;
  return *price;
}

// Both prices must exist and both balances must cover them. A price of 0 in either currency is met
// by an empty wallet, so a free level counts as affordable. A running install refuses, because its
// next level is already paid.
bool Affordable(const InteriorUpgrade& record) {
  if (record.isUpgradeStarted || Maxed(record)) return false;
  const std::optional<int> coins = NextPrice(record.upgradeCostCoins, record);
  const std::optional<int> gems = NextPrice(record.upgradeCostGolds, record);
  return coins && gems && GameManagerWallet::TC() >= *coins && GameManagerWallet::TG() >= *gems;
}

std::string LevelDigits(int level) {
  // Pads to two digits: 3 gives "03" and 12 gives "12". Sixteen characters hold even the longest
  // int with its sign.
  char text[16];
  std::snprintf(text, sizeof text, "%02d", level);
  return text;
}

// The item a spend on the exterior row `name` names at `level`; the streets
// past the 24 the report knows name none.
std::optional<std::string> SinkItemName(int street, const std::string& name, int level) {
  // Streets count from 0 in the code and from 1 in the report: street 0, name "Lamp" and level 2
  // give "Loc1_Lamp_Lev2".
  if (street < 0 || street > 23) return std::nullopt;
  return "Loc" + std::to_string(street + 1) + "_" + name + "_Lev" + std::to_string(level);
}

// The next level's price on a row: the coin and the gem label each where
// its price is not 0 (a lone label at `loneX`, a pair side by side), the
// free label where both are 0, on the row's price plate.
void LayOutPrice(ExteriorUpgradeItemsUI& row, int coins, int gems, float loneX) {
  GameObject* coinLabel = ObjectOf(row.coinForUpgrade.get());
  GameObject* gemLabel = ObjectOf(row.goldForUpgrade.get());
  SetText(row.coinForUpgrade.get(), std::to_string(coins));
  SetText(row.goldForUpgrade.get(), std::to_string(gems));
  SetShown(coinLabel, coins != 0);
  SetShown(gemLabel, gems != 0);
  SetShown(row.freeTextObj.get(), coins == 0 && gems == 0);
  // Each label's place depends on whether the other one shows. A price of 300 coins and 5 gems
  // puts them at -12.7 and 42; 300 coins alone stand at loneX, which is 17 for the cards and -17
  // for the lesson's row.
  PlaceX(coinLabel, gems != 0 ? -12.7f : loneX);
  PlaceX(gemLabel, coins != 0 ? 42.0f : loneX);
  // The plate is switched on whatever the state of the item, so a caller with an install under way
  // must hide it after this call.
  SetShown(row.priceObj.get(), true);
}

// The two kinds of ID go to different checks, so they come in separate lists. Callers run this
// after the wallet totals have been raised, so that the checks see the new sums.
void Achievements(std::initializer_list<contracts::GPAchievementID> storeOnes,
                  std::initializer_list<contracts::CustomAchievementsIDs> gameOnes) {
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  for (contracts::CustomAchievementsIDs id : gameOnes) achievements.CheckAchievements(id);
  for (contracts::GPAchievementID id : storeOnes) achievements.CheckGPAchievement(id);
}

}  // namespace

// ------------------------------------------------------------------ the object

ExteriorUpgradeState* ExteriorUpgradeState::instance(const engine::SourceLocation& caller) {
  // Looks for the object only while none is known and an engine is running, and keeps what it
  // finds for later calls. A miss is passed on with the caller's location and the result may be
  // null.
  if (!_instance && engine::Engine::TryCurrent())
    if (ExteriorUpgradeState* found = engine::FindObjectOfType<ExteriorUpgradeState>()) _instance = found;
  return engine::NoteIfMissing<ExteriorUpgradeState>(_instance.get(), "ExteriorUpgradeState::instance", caller);
}

void ExteriorUpgradeState::Awake() {
  // The first object to wake keeps the place; a second one does not take it over.
  if (!_instance) _instance = this;
  // Stays disabled until OnEnter, which enables it when the menu system opens the screen.
  set_enabled(false);
  stateID = StateID::ExteriorUpgradeState;
  // The speakers are counted from the catalogue's records, which the menus
  // leave unread until something asks for them: counted then.
  UpgradeManager::catalogueRead.Remove(&CheckForSpeakersUnlocked);
  // While the catalogue is still unread, the count is hooked to its reading; otherwise it is made
  // at once. The removal just before keeps a second Awake from hooking the same function twice.
  if (UpgradeManager::loadPending())
    UpgradeManager::catalogueRead.Add(&CheckForSpeakersUnlocked);
  else
    CheckForSpeakersUnlocked();
}

// Registers the screen as the display of the install timers, and OnDisable withdraws it. Installs
// that move on in between are not drawn here, which is why OnEnter redraws the rows from the
// records.
void ExteriorUpgradeState::OnEnable() {
  auto adapter = std::make_shared<ExteriorScreenServices>(this);
  services_.Install<ExteriorInstallDisplay>(adapter);
}

void ExteriorUpgradeState::OnDisable() { services_.RemoveAll(); }

void ExteriorUpgradeState::OnDestroy() {
  // The callback is a static function, so it would stay hooked to the catalogue after this object
  // is gone.
  UpgradeManager::catalogueRead.Remove(&CheckForSpeakersUnlocked);
  services_.RemoveAll();
  // Clears the shared pointer only when it points here, so that destroying a second copy does not
  // hide the live screen.
  if (_instance.get() == this) _instance = nullptr;
}

void ExteriorUpgradeState::ResetForTests() { _instance = nullptr; }

// Makes the first group if there is none, so front() is valid and an unconfigured screen has zero
// rows. The same rows serve whichever street is current.
std::vector<ExteriorUpgradeItemsUI>& ExteriorUpgradeState::Rows() {
  if (exteriorUpgradeDetails.empty()) exteriorUpgradeDetails.emplace_back();
  return exteriorUpgradeDetails.front().exteriorUpgradeItems;
}

// Gives null for an index outside the rows, including the -1 of an empty selection, so handlers
// can pass itemSelected unchecked and test the result. The pointer holds as long as the row list
// is not resized.
ExteriorUpgradeItemsUI* ExteriorUpgradeState::Row(int i) {
  std::vector<ExteriorUpgradeItemsUI>& rows = Rows();
  return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(i)] : nullptr;
}

// ------------------------------------------------------------------ entering and leaving

void ExteriorUpgradeState::OnEnter() {
  Hub::Me().Fire(OnPauseNetworkCheckSignal{false});
  if (SoundManager* sound = SoundManager::instance()) sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  Global::set_LatestPlayedCityID(Global::cityID);
  set_enabled(true);
  contracts::Get<contracts::Leagues>().EnableIcon();
  SetShown(engine::ParentOf(exteriorUpgradeScreen.get()), true);
  SetShown(exteriorUpgradeScreen.get(), true);
  SetShown(exteriorUpgradePerCity.get(), true);
  PrepareRows();
  // The popup's bars read the street's totals, which another street may
  // have left.
  UpgradeManager::CalculateProgressForAll();
  // Resets the look of the cards but leaves itemSelected alone, so a choice kept from an earlier
  // visit is still there for the check below.
  DeselectAllItems();
  AssignSprites();
  contracts::Get<contracts::Social>().SavePlayerLostData();
  SetExteriorItemUpgradeValues();
  // OnBack and the next button set itemSelected to -1 before they leave. A choice survives where
  // the screen is left another way, as OnStoreClick does, and is then shown again on return.
  if (itemSelected != -1) OnClickItemSelect(itemSelected);
  // Records for analytics where the player came from. An origin not listed here leaves
  // invokedFromState as it was.
  switch (backID) {
    case StateID::UpgradeMenuState:
      Global::invokedFromState = "KitchenUpgradeScreen";
      break;
    case StateID::LevelSelectionState:
      Global::invokedFromState = "LevelSelectionScreen";
      break;
    case StateID::CitySelectionState:
      Global::invokedFromState = "CitySelectionScreen";
      Global::nextAction = "GoToExteriorUpgrades";
      contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
          contracts::AnalyticsEventName::location_stat_screen_shown);
      break;
    default:
      break;
  }
  // The flag keeps a later entry from sending the event again.
  if (!isExteriorScreenShownFired) {
    isExteriorScreenShownFired = true;
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
        contracts::AnalyticsEventName::exterior_upgrade_screen_shown);
  }
  // The exterior lesson is the pasta street's alone, and so is the grid it shifts.
  const bool lessonStreet = Global::cityID == 0;
  // Three outcomes are possible. With the lesson done, a waiting level-up, the offers and the star
  // event get their turn; on street 0 with a payable first item the lesson starts; in the
  // remaining cases neither branch runs and the screen opens plainly.
  if (LessonDone()) {
    if (lessonStreet)
      if (engine::ui::RectTransform* grid = engine::ui::RectTransform::Of(gridPos.get()))
        grid->set_anchoredPosition({0.0f, grid->anchoredPosition().y});
    if (LevelUpWaiting() && !TutorialPlaying())
      if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
    contracts::Offers& offers = contracts::Get<contracts::Offers>();
    if (offers.HasStarterPackOfferHandler()) offers.ProcessStarterPackData();
    contracts::Get<contracts::StarCollectEvent>().CheckTriggerCondition();
  } else if (lessonStreet && LessonPayable()) {
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    // A prompt of the screen before that let its buttons through (the level
    // map's missions prompt) is not left over this screen's lesson; it comes
    // again where it was shown.
    for (GameObject* message : tutorial.inGameOnBoardingObjs()) SetShown(message, false);
    // Scrolling, the back key and the next button are locked together here, and ScreenTour unlocks
    // them together at its end. A way out of the lesson added in between would have to release all
    // three.
    if (screenScroll) screenScroll->set_enabled(false);
    // Set before ScreenTour starts: the tour waits while a lesson plays, and without this flag it
    // would see none and run at once, ahead of the delayed first step.
    tutorial.set_onBoardingPlaying(true);
    StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(InGameBoardingIDs::buyExteriorUpgrades, 1.0f));
    MenuSystem::isBackDisabled = true;
    if (nextButton) nextButton->set_interactable(false);
    StartCoroutine(ScreenTour());
  }
  for (int i = 0; i < static_cast<int>(Rows().size()); ++i) UpdateExteriorItemForAllCities(Global::cityID, i);
  std::vector<std::string> names;
  for (int i = 0; i < static_cast<int>(Rows().size()); ++i) {
    const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, i);
    const std::string& name = Row(i)->name;
    // The row's own name wins, and the record's name fills in for an empty one. A row without a
    // record still adds its name, even if empty, so that the list keeps one entry per row and
    // AnalyticsName can index it by row.
    names.push_back(!name.empty() || !record ? name : record->name);
  }
  itemNameForAnalytics = NumberedNames(names);
  HandleRateUsPopUpByLevelFrequency();
}

void ExteriorUpgradeState::HandleRateUsPopUpByLevelFrequency() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->CheckForRateUsPopUp();
}

void ExteriorUpgradeState::TryShowInterstitalAds() {
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  // Neither an ad that is not ready nor one that fails to play is treated as an error by the
  // caller: both are logged and the player moves on.
  if (!ads.IsInterstitialAdReady("")) {
    engine::Log::Info("[Kinoa Admon] OnEnter of ExteriorUpgrade - Interstitial Ad not ready so cannot show Ad");
    return;
  }
  engine::Log::Info("[Kinoa Admon] OnEnter of ExteriorUpgrade - Interstitial Ad ready. Show Ad");
  if (!ads.ShowInterstitialAd(kInterstitialPlacement))
    engine::Log::Info("The interstitial on leaving the exterior screen did not play");
}

void ExteriorUpgradeState::LeaveForLevelMap() {
  TryShowInterstitalAds();
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::LevelSelectionState, false);
}

// ------------------------------------------------------------------ the first visit

engine::Routine ExteriorUpgradeState::ScreenTour() {
  // A coroutine: it waits for the first step to be tapped away, slides the grid to one side and
  // back, and then opens the step that asks for a tap on the first item. Each slide takes half of
  // tourTime, so a tourTime of 4 gives two slides of 2 seconds.
  const engine::WaitWhile tutorialShown{[] { return TutorialPlaying(); }};
  co_yield tutorialShown;
  const std::function<void(bool)> rowButtons = [this](bool on) {
    for (ExteriorUpgradeItemsUI& row : Rows())
      for (engine::ui::Button* button : {row.itemButton.get(), row.priceButton.get()})
        if (button) button->set_interactable(on);
  };
  // Card and price buttons stay dead while the grid moves, so a tap cannot open a card in
  // mid-slide. They come back only after the second wait.
  rowButtons(false);
  MenuSystem::isBackDisabled = true;
  const float half = tourTime * 0.5f;
  if (engine::ui::RectTransform* grid = engine::ui::RectTransform::Of(gridPos.get()))
    engine::DOAnchorPosX(grid, kTourFarX, half, true);
  co_yield engine::WaitForSeconds{half};
  // Looked up again after the wait instead of being kept, because the grid may have changed or
  // gone while the routine was suspended.
  if (engine::ui::RectTransform* grid = engine::ui::RectTransform::Of(gridPos.get()))
    engine::DOAnchorPosX(grid, kTourBackX, half, true);
  co_yield engine::WaitForSeconds{half};
  rowButtons(true);
  if (screenScroll) screenScroll->set_enabled(true);
  MenuSystem::isBackDisabled = false;
  if (nextButton) nextButton->set_interactable(true);
  if (ExteriorUpgradeItemsUI* first = Row(0)) SetShown(first->notifyIcon.get(), false);
  // The lesson's row has to be visible before the next step is displayed, since that step asks the
  // player to tap it. The first card's icon is hidden just before, because this row covers that
  // card.
  ShowTutorialRow(true);
  contracts::Get<contracts::Tutorial>().DisplayInGameOnBoarding(InGameBoardingIDs::selectAnExteriorItem);
}

void ExteriorUpgradeState::SetAndShowTutorialItem() {
  // Draws the lesson's row for the state of the street's first item. With no install running it
  // shows the price and moves on to the purchase step. Purchase calls it again once the install
  // has started, and it then shows the timer and moves on to the waiting step.
  const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, 0);
  if (!record) return;
  // OnClickItemSelect does nothing during a lesson, so the choice is made here. Without it the buy
  // and install handlers would refuse the -1.
  itemSelected = 0;
  ExteriorUpgradeItemsUI& row = tutorialItem;
  row.name = record->name;
  SetText(row.nameText.get(), Localization::GetWithArabicFix(record->name));
  SetShown(ObjectOf(row.nameText.get()), true);
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (record->isUpgradeStarted) {
    // The row's timer and install show first: the step's message is placed
    // clear of them as it shows.
    SetShown(row.upgradeButtonObj.get(), false);
    SetShown(row.priceObj.get(), false);
    ShowInstallTimer(row, Global::cityID, 0);
    // Entry 1 is the level the lesson buys. The install has not raised the level yet, so this is
    // the same entry NextPrice would read at level 0; a missing or negative amount shows as 0.
    const int* instant = Entry(record->speedUpCostGems, 1);
    SetText(row.instantInstallCost.get(), std::to_string(instant ? std::max(*instant, 0) : 0));
    SetShown(row.instantInstallButtonObj.get(), true);
    HideSpeedUpButtons();
    tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::waitForExteriorItemDelivery);
    // Marked as done when the install starts, not when it ends, so a player who leaves during the
    // wait is not given the lesson again on the next visit. Update also relies on this mark to
    // retire the lesson's row.
    Global::set_isExteriorUpgradeOnBoardingDone(true);
    ads.set_itemSelectedForExterior(0);
    ads.CheckAdStatus(contracts::AdPlacement::Exterior_Upgrade_Speedup);
    return;
  }
  const int* coinEntry = Entry(record->upgradeCostCoins, 1);
  const int* gemEntry = Entry(record->upgradeCostGolds, 1);
  LayOutPrice(row, coinEntry ? *coinEntry : 0, gemEntry ? *gemEntry : 0, -17.0f);
  SetShown(row.upgradeButtonObj.get(), true);
  SetShown(row.timerObject.get(), false);
  SetShown(row.instantInstallButtonObj.get(), false);
  HideSpeedUpButtons();
  tutorial.HideInGameOnBoarding(InGameBoardingIDs::selectAnExteriorItem);
  tutorial.DisplayInGameOnBoarding(InGameBoardingIDs::purchaseExteriorItem);
}

void ExteriorUpgradeState::CopyRowToTutorialItem() {
  // The timers write to the grid's first row, not to the lesson's. Update calls this each frame to
  // carry the bar and the remaining time across, but only during the two delivery steps.
  const InteriorUpgrade* first = UpgradeManager::Exterior(Global::cityID, 0);
  ExteriorUpgradeItemsUI* row = Row(0);
  if (!first || !row || !first->isUpgradeStarted) return;
  if (!StepPlaying(InGameBoardingIDs::waitForExteriorItemDelivery) &&
      !StepPlaying(InGameBoardingIDs::instantExteriorItemDelivery))
    return;
  if (row->timeProgressBar) SetFill(tutorialItem.timeProgressBar.get(), row->timeProgressBar->fillAmount());
  if (row->installTimer) SetText(tutorialItem.installTimer.get(), row->installTimer->text());
}

void ExteriorUpgradeState::PrepareRows() {
  for (int i = 0; i < static_cast<int>(Rows().size()); ++i) {
    ExteriorUpgradeItemsUI& row = *Row(i);
    const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, i);
    // The picture's parent is the whole card, so a row for which the street has no record
    // disappears completely.
    SetShown(ObjectOf(row.itemImage.get()) ? engine::ParentOf(ObjectOf(row.itemImage.get())) : nullptr,
             record != nullptr);
    // Rows that came with their own pictures keep them; only generated rows have their names and
    // pictures rebuilt for the street.
    if (!record || !generatedRows) continue;
    // Rows the screen was not given pictures for take the street's bundle
    // names "<item>_<level>": a packaged picture of that name, else the
    // generic item picture until the bundle brings one.
    row.itemSpriteName.clear();
    row.itemSprite.clear();
    // The maximum level is included because level 0 has a picture of its own: an item "Lamp" with
    // a maximum of 3 gets four names, "Lamp_0" to "Lamp_3". The index in both lists is therefore
    // the level.
    for (int level = 0; level <= record->maxUpgradeLevel; ++level) {
      row.itemSpriteName.push_back(record->name + "_" + std::to_string(level));
      engine::SpritePtr named = engine::Sprites::Find(row.itemSpriteName.back());
      row.itemSprite.push_back(named ? named : defaultItemSprite);
    }
    // Marks left by another street are cleared here because RefreshRow only switches marks on. The
    // parent is the mark's empty slot, and one slot shows per level, so a maximum of 3 shows slots
    // 0 to 2.
    for (size_t k = 0; k < row.upgradeLevelIndicator.size(); ++k) {
      SetShown(row.upgradeLevelIndicator[k].get(), false);
      if (GameObject* slot = engine::ParentOf(row.upgradeLevelIndicator[k].get()))
        SetShown(slot, static_cast<int>(k) < record->maxUpgradeLevel);
    }
  }
}

void ExteriorUpgradeState::OnExit() {
  set_enabled(false);
  SetShown(engine::ParentOf(exteriorUpgradeScreen.get()), false);
  SetShown(exteriorUpgradeScreen.get(), false);
  SetShown(exteriorUpgradePerCity.get(), false);
  SetShown(infoPopUp.get(), false);
  if (engine::ParticleSystem* effect = upgradeParticleEffect.get()) SetShown(effect->gameObject(), false);
  HideSpeedUpButtons();
  ShowTutorialRow(false);
}

void ExteriorUpgradeState::OnBack() {
  // A lesson step a tap anywhere passes takes the press as that tap; a step
  // that waits for its target leaves it to the popups, and the screen is not
  // left under it.
  if (BackPressTakenAsLessonTap()) return;
  // One press closes one layer. The popups below are tried in turn, then the selected card is
  // released, and only a press that finds nothing open leaves for the level map.
  if (MenuSystem::isBackDisabled) return;
  if (UpgradeScreenBack::CloseMiniStore() || UpgradeScreenBack::CloseEventPopups()) return;
  MainMenuState* menu = MainMenuState::instance();
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (offers.IsPiggyBankInfoPopUpShown()) {
    offers.ClosePiggyBankInfoPopUp();
    return;
  }
  if (offers.IsPiggyBankPopUpShown()) {
    offers.ClosePiggyBankPopUp();
    return;
  }
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (ShownInHierarchy(ads.NextAdAvailablePopup())) {
    ads.DisableCapTVAdPopup();
    return;
  }
  if (menu && (LevelUpWaiting() || ShownInHierarchy(menu->playerLevelUpScreen.get()))) {
    PlayTap();
    menu->DisableLevelUpScreen();
    return;
  }
  if (UpgradeScreenBack::CloseMenuPopups()) return;
  if (ShownInHierarchy(infoPopUp.get())) {
    OnClickItemInfoClose();
    return;
  }
  // During a lesson the press can still close the popups above, but it does not release the card
  // or leave the screen.
  if (TutorialPlaying()) return;
  PlayTap();
  itemSelected = -1;
  // ShowSelectedItem shows the info button and DeselectAllItems hides it on each card, so a
  // visible one means that a card is open. itemSelected cannot tell any more, having just been
  // reset.
  const bool anySelected = std::any_of(Rows().begin(), Rows().end(), [](const ExteriorUpgradeItemsUI& row) {
    return ShownInHierarchy(row.itemInfoButtonObj.get());
  });
  if (anySelected) {
    DeselectAllItems();
    return;
  }
  LeaveForLevelMap();
}

void ExteriorUpgradeState::Update() {
  // Handled before the checks below, so the back key still works on a festival street or with no
  // records loaded.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
  if (Global::cityID >= contracts::kFestivalStreet) return;
  const std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(Global::cityID);
  if (!records || records->empty()) {
    engine::Log::Error("Interior upgrade array is empty " +
                       std::to_string(UpgradeManager::exteriorUpgradePerCity.size()) + " " +
                       std::to_string(records ? records->size() : 0));
    return;
  }
  if (Rows().empty()) {
    engine::Log::Error("Exterior upgrade array is empty " + std::to_string(exteriorUpgradeDetails.size()) + " 0");
    return;
  }
  // Runs before the lesson's row may be retired below, so the row shows the latest time for as
  // long as it is up.
  CopyRowToTutorialItem();
  // The lesson's last step may end by itself (its time out) before its
  // install: the lesson's row then gives way to the grid's own, selected,
  // with its timer and its install for gems.
  GameObject* lessonRow = engine::ParentOf(ObjectOf(tutorialItem.itemImage.get()));
  if (ShownInHierarchy(lessonRow) && !TutorialPlaying() && Global::isExteriorUpgradeOnBoardingDone()) {
    ShowTutorialRow(false);
    DeselectAllItems();
    ShowSelectedItem();
  }
}

// ------------------------------------------------------------------ navigation

void ExteriorUpgradeState::OnClickNextButton() {
  if (TutorialPlaying()) return;
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  if (MainMenuState* menu = MainMenuState::instance()) {
    if (ShownInHierarchy(menu->notificationPopUp.get())) menu->DisableNotificationPopUp();
    if (ShownInHierarchy(menu->textPopUp.get())) menu->DisableTextPopUp();
  }
  // Reset before leaving, so that OnEnter does not reopen this card on the next visit.
  itemSelected = -1;
  PlayTap();
  LeaveForLevelMap();
}

void ExteriorUpgradeState::OnClickBackground() {
  DeselectAllItems();
  // DeselectAllItems changes only what is drawn, so the choice itself has to be dropped
  // separately.
  itemSelected = -1;
}

std::vector<std::string> ExteriorUpgradeState::NumberedNames(const std::vector<std::string>& names) {
  // Numbers repeated names in order of appearance and leaves single ones alone: {"Lamp", "Tree",
  // "Lamp", "Lamp"} becomes {"Lamp1", "Tree", "Lamp2", "Lamp3"}. The first of a group gets its "1"
  // last, once a repeat has been found. Renamed entries no longer equal the base, so later passes
  // do not count them as part of the old group.
  std::vector<std::string> out = names;
  for (size_t j = 0; j < out.size(); ++j) {
    int counter = 1;
    const std::string base = out[j];
    for (size_t k = j + 1; k < out.size(); ++k) {
      if (out[k] != base) continue;
      ++counter;
      out[k] += std::to_string(counter);
    }
    if (counter > 1) out[j] += "1";
  }
  return out;
}

// ------------------------------------------------------------------ rows

void ExteriorUpgradeState::SetExteriorItemUpgradeValues() {
  for (int i = 0; i < static_cast<int>(Rows().size()); ++i) UpdateExteriorItem(i);
}

void ExteriorUpgradeState::UpdateExteriorItem(int i) {
  // SetShadowForExterior takes no argument and reads currentIndex, so the index has to be set
  // before that call.
  currentIndex = i;
  const int s = Global::cityID;
  if (exteriorscreen::ExteriorOf(s).ownShadows) SetShadowForExterior();
  RefreshRow(s, i);
}

// Redraws the row alone: unlike UpdateExteriorItem, it touches neither currentIndex nor the
// shadows.
void ExteriorUpgradeState::UpdateExteriorItemForAllCities(int cityID, int i) { RefreshRow(cityID, i); }

// Brings one row in line with its record without regard to which card is open, so it does not show
// a buy button or an info button; those belong to ShowSelectedItem. A missing row or record makes
// it do nothing.
void ExteriorUpgradeState::RefreshRow(int cityID, int i) {
  ExteriorUpgradeItemsUI* row = Row(i);
  const InteriorUpgrade* record = UpgradeManager::Exterior(cityID, i);
  if (!row || !record) return;
  const int level = record->upgradeLevel;
  SetText(row->nameText.get(), Localization::GetWithArabicFix(record->name));
  // At level 2 the marks 0 and 1 are switched on; marks above the level are not switched off here.
  // An item at level 0 also keeps its alpha, which ToggleHighlightItem controls.
  if (level > 0) {
    for (int k = 0; k < level && k < static_cast<int>(row->upgradeLevelIndicator.size()); ++k)
      SetShown(row->upgradeLevelIndicator[static_cast<size_t>(k)].get(), true);
    SetAlpha(row->itemImage.get(), 1.0f);
  }
  if (!Maxed(*record)) {
    if (const engine::SpritePtr* sprite = Entry(row->itemSprite, level)) SetSprite(row->itemImage.get(), *sprite);
    // Every card that can be bought shows the price of its next level; the
    // buy button comes with the choice of the card.
    if (!record->isUpgradeStarted)
      LayOutPrice(*row, NextPrice(record->upgradeCostCoins, *record).value_or(0),
                  NextPrice(record->upgradeCostGolds, *record).value_or(0), 17.0f);
    SetText(row->instantInstallCost.get(), std::to_string(NextPrice(record->speedUpCostGems, *record).value_or(0)));
  } else {
    // Uses the maximum and not the level itself, so a stored level above the maximum still finds a
    // picture.
    if (const engine::SpritePtr* sprite = Entry(row->itemSprite, record->maxUpgradeLevel))
      SetSprite(row->itemImage.get(), *sprite);
    SetShown(row->priceObj.get(), false);
  }
  if (record->isUpgradeStarted) {
    SetShown(row->upgradeButtonObj.get(), false);
    SetShown(row->priceObj.get(), false);
    ShowInstallTimer(*row, cityID, i);
  } else {
    SetShown(row->timerObject.get(), false);
    SetShown(row->instantInstallButtonObj.get(), false);
    // The speed-up buttons are shared by all cards, so only the redraw of the selected card may
    // hide them. Otherwise refreshing a neighbour would take them away from a running install.
    if (i == itemSelected) HideSpeedUpButtons();
  }
  // A redraw during the instant-delivery step closes the lesson.
  if (StepPlaying(InGameBoardingIDs::instantExteriorItemDelivery)) EndTutorialDelivery();
}

void ExteriorUpgradeState::EndTutorialDelivery() {
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  tutorial.HideInGameOnBoarding(InGameBoardingIDs::instantExteriorItemDelivery);
  // Once this is off, StepPlaying answers no, so the rows still to be refreshed in the same pass
  // do not end the lesson a second time.
  tutorial.set_onBoardingPlaying(false);
  ShowTutorialRow(false);
}

// The row is filled only when it is being shown; hiding it needs just the last line. Without a
// picture object there is no row to address and nothing happens.
void ExteriorUpgradeState::ShowTutorialRow(bool shown) {
  GameObject* picture = ObjectOf(tutorialItem.itemImage.get());
  if (!picture) return;
  // Laid over the first card, the lesson's row shows that card's name and
  // picture from the start: a nameless row under "Tap this decoration to
  // choose it." tells the player nothing of what they choose.
  const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, 0);
  if (shown && record) {
    SetText(tutorialItem.nameText.get(), Localization::GetWithArabicFix(record->name));
    SetShown(ObjectOf(tutorialItem.nameText.get()), true);
    if (ExteriorUpgradeItemsUI* first = Row(0); first && first->itemImage) {
      SetSprite(tutorialItem.itemImage.get(), first->itemImage->sprite());
      // As many level marks as the card it covers.
      for (size_t k = 0; k < tutorialItem.upgradeLevelIndicator.size(); ++k) {
        GameObject* own = engine::ParentOf(tutorialItem.upgradeLevelIndicator[k].get());
        GameObject* card = engine::ParentOf(At(first->upgradeLevelIndicator, k));
        SetShown(own, engine::ShownSelf(card));
      }
    }
    // It covers the first card: it shows that card's price as the cards
    // beside it show theirs.
    if (!record->isUpgradeStarted) {
      // Reads the price of level 1 directly, as the lesson is about the first purchase of the
      // item.
      const int* coins = Entry(record->upgradeCostCoins, 1);
      const int* gems = Entry(record->upgradeCostGolds, 1);
      LayOutPrice(tutorialItem, coins ? *coins : 0, gems ? *gems : 0, -17.0f);
    }
  }
  // The picture's parent is the lesson row as a whole, the same object Update tests to see whether
  // the row is up.
  SetShown(engine::ParentOf(picture), shown);
}

void ExteriorUpgradeState::DeselectAllItems() {
  // Puts each card back to its unselected look and hides the shared buttons and the popup. It does
  // not change itemSelected, so callers can use it to clear the old card before showing a new one.
  const std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(Global::cityID);
  engine::Log::Info("EX Upgrade Length:\t" + std::to_string(Rows().size()) + "\tEx Up Manager Length:\t" +
                    std::to_string(records ? records->size() : 0));
  for (int i = 0; i < static_cast<int>(Rows().size()); ++i) {
    ExteriorUpgradeItemsUI& row = *Row(i);
    const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, i);
    if (!record) continue;
    // An item not yet bought is dimmed; an owned one stands at full alpha whether selected or not.
    if (record->upgradeLevel < 1) {
      ToggleHighlightItem(i, false);
    } else {
      SetAlpha(row.itemImage.get(), 1.0f);
      SetShown(row.notifyIcon.get(), false);
    }
    // Every card keeps its name: a card with no name tells the player nothing.
    for (GameObject* go : {row.itemInfoButtonObj.get(), row.upgradeMaxedOut.get(), row.upgradeButtonObj.get(),
                           row.instantInstallButtonObj.get()})
      SetShown(go, false);
    SetShown(ObjectOf(row.nameText.get()), true);
    if (record->isUpgradeStarted) {
      SetShown(row.notifyIcon.get(), false);
      ShowInstallTimer(row, Global::cityID, i);
    } else {
      SetShown(row.timerObject.get(), false);
      // The icon marks what the wallet can pay for right now. Maxed items do not get here, and
      // their icon was hidden above.
      if (!Maxed(*record)) SetShown(row.notifyIcon.get(), Affordable(*record));
    }
  }
  HideSpeedUpButtons();
  SetShown(infoPopUp.get(), false);
  for (engine::Ref<GameObject>& mark : itemInfo.upgradeLevelIndicator) SetShown(mark.get(), false);
}

void ExteriorUpgradeState::OnClickItemSelect(int itemIndex) {
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  if (TutorialPlaying()) return;
  engine::Log::Info("Item Index" + std::to_string(itemIndex));
  // Stored before the redraw: DeselectAllItems closes the earlier card and ShowSelectedItem then
  // opens the one named here.
  itemSelected = itemIndex;
  DeselectAllItems();
  ShowSelectedItem();
}

// Opens the card in itemSelected. It also runs on a card that is already open, after a purchase or
// a finished install, so each branch sets the buttons both ways and does not count on
// DeselectAllItems having run.
void ExteriorUpgradeState::ShowSelectedItem() {
  engine::Log::Info("City " + std::to_string(Global::cityID));
  if (itemSelected == -1) return;
  ExteriorUpgradeItemsUI* row = Row(itemSelected);
  const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, itemSelected);
  if (!row || !record) return;
  // The ad module keeps its own copy of the index, so it is told of each newly shown card.
  contracts::Get<contracts::Ads>().set_itemSelectedForExterior(itemSelected);
  SetShown(ObjectOf(row->nameText.get()), true);
  SetShown(row->notifyIcon.get(), false);
  if (record->upgradeLevel < 1) ToggleHighlightItem(itemSelected, true);
  float infoX = 0.0f;
  if (!Maxed(*record)) {
    SetShown(row->upgradeMaxedOut.get(), false);
    LayOutPrice(*row, NextPrice(record->upgradeCostCoins, *record).value_or(0),
                NextPrice(record->upgradeCostGolds, *record).value_or(0), 17.0f);
    if (record->isUpgradeStarted) {
      SetShown(row->upgradeButtonObj.get(), false);
      // LayOutPrice has just switched the price plate on, so it is hidden again here in favour of
      // the timer.
      SetShown(row->priceObj.get(), false);
      ShowInstallTimer(*row, Global::cityID, itemSelected);
      SetShown(row->instantInstallButtonObj.get(), true);
    } else {
      SetShown(row->upgradeButtonObj.get(), true);
      SetShown(row->timerObject.get(), false);
      SetShown(row->instantInstallButtonObj.get(), false);
    }
    RefreshSpeedUpButton();
    // The street's own offset is used while the buy or timer parts share the card. A maxed card
    // has neither, and its info button stays at 0, the middle.
    infoX = exteriorscreen::ExteriorOf(Global::cityID).infoButtonX;
  } else {
    SetShown(row->upgradeMaxedOut.get(), true);
    SetShown(row->upgradeButtonObj.get(), false);
    SetShown(row->priceObj.get(), false);
    SetShown(row->timerObject.get(), false);
    SetShown(row->instantInstallButtonObj.get(), false);
    HideSpeedUpButtons();
  }
  SetShown(row->itemInfoButtonObj.get(), true);
  // Across only: the card's layout for the window gives its height. The
  // streets' places are from the card's middle and may put the button past
  // its edge (88.7 of a 100-unit half with a 20-unit half of its own): it is
  // kept inside, a little in from the edge.
  if (auto* info = engine::ui::RectTransform::Of(row->itemInfoButtonObj.get()))
    if (auto* card = engine::ui::RectTransform::Of(engine::ParentOf(row->itemInfoButtonObj.get()))) {
      constexpr float kInFromEdge = 4.0f;
      // With the sizes given above, room is 100 - 20 - 4 = 76, so a place of 88.7 becomes 76. The
      // floor of 0 keeps the lower bound of the clamp from exceeding the upper one on a card
      // narrower than its button; the button then sits in the middle.
      const float room = std::max(0.0f, card->rect().width / 2 - info->rect().width / 2 - kInFromEdge);
      infoX = std::clamp(infoX, -room, room);
    }
  PlaceAcross(row->itemInfoButtonObj.get(), infoX);
}

void ExteriorUpgradeState::RefreshSpeedUpButton() {
  const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, itemSelected);
  // Without an install there is nothing to shorten, so both buttons go. This also covers the case
  // where the install ended while the ad was playing.
  if (!record || !record->isUpgradeStarted) {
    HideSpeedUpButtons();
    return;
  }
  // The greyed button stands until the ad module finds an ad ready, when it
  // swaps in the live one; either way it places the button and writes the
  // offer's text.
  SetShown(speedUpAdDisabledButton.get(), true);
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  // The index goes first because the status check is given only the placement.
  ads.set_itemSelectedForExterior(itemSelected);
  ads.CheckAdStatus(contracts::AdPlacement::Exterior_Upgrade_Speedup);
}

void ExteriorUpgradeState::HideSpeedUpButtons() {
  SetShown(speedUpAdButton.get(), false);
  SetShown(speedUpAdDisabledButton.get(), false);
}

void ExteriorUpgradeState::OnClickInfoButton() {
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  if (TutorialPlaying()) return;
  PlayTap();
  SetShown(infoPopUp.get(), true);
  // Sets the content to full scale before it is filled, whatever scale it was left at.
  if (engine::IsAlive(infoContent.get())) infoContent->transform()->set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
  UpdateItemInfo();
}

void ExteriorUpgradeState::UpdateItemInfo() {
  if (itemSelected == -1) {
    engine::Log::Info("Item Selected is " + std::to_string(itemSelected));
    return;
  }
  const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, itemSelected);
  ExteriorUpgradeItemsUI* row = Row(itemSelected);
  if (!record || !row) return;
  // Has to run before the bars are filled: they read UpgradeManager's shared progress values, not
  // the record.
  UpgradeManager::CalculateNextUpgradeValue(itemSelected);
  SetText(itemInfo.itemName.get(), Localization::GetWithArabicFix(record->name));
  // In each pair of bars slot 0 shows the present total and slot 1 the total after the next level.
  SetFill(At(itemInfo.extraCustomerBar, 0), UpgradeManager::currentExtraCustomerProgress);
  SetFill(At(itemInfo.extraWaitTimeBar, 0), UpgradeManager::currentWaitTimeProgress);
  SetFill(At(itemInfo.extraTipAmountBar, 0), UpgradeManager::currentTipAmountProgress);
  SetFill(At(itemInfo.extraTipTimeBar, 0), UpgradeManager::currentTipTimeProgress);
  const int level = record->upgradeLevel;
  auto secondBars = [&](bool shown) {
    for (auto* bars : {&itemInfo.extraCustomerBar, &itemInfo.extraWaitTimeBar, &itemInfo.extraTipAmountBar,
                       &itemInfo.extraTipTimeBar})
      SetShown(ObjectOf(At(*bars, 1)), shown);
  };
  // The gems that finish an install now show only while it runs: they stood
  // on the buy button of the next item looked at, with the last install's amount.
  SetShown(ObjectOf(itemInfo.instantInstallCostInPopUp.get()), !Maxed(*record) && record->isUpgradeStarted);
  if (!Maxed(*record)) {
    // The popup previews the level on offer, one above the picture on the card: at level 1 it
    // shows picture 2.
    if (const engine::SpritePtr* sprite = Entry(row->itemSprite, level + 1))
      SetSprite(itemInfo.itemImageInPopUp.get(), *sprite);
    SetShown(itemInfo.upgradeMaxedOut.get(), false);
    if (record->isUpgradeStarted) {
      SetText(itemInfo.instantInstallCostInPopUp.get(),
              std::to_string(NextPrice(record->speedUpCostGems, *record).value_or(0)));
      SetShown(itemInfo.upgradeButtonObj.get(), false);
      SetShown(itemInfo.timeBarObj.get(), true);
    } else {
      SetShown(itemInfo.upgradeButtonObj.get(), true);
      SetShown(itemInfo.timeBarObj.get(), false);
    }
    SetText(itemInfo.xpTextInPopUp.get(), std::to_string(NextPrice(record->xpRewarded, *record).value_or(0)));
    const int coins = NextPrice(record->upgradeCostCoins, *record).value_or(0);
    const int gems = NextPrice(record->upgradeCostGolds, *record).value_or(0);
    // The same rule as on the cards, with other places: a single price stands at 20, while a pair
    // goes to -14 for coins and 48.7 for gems.
    float coinX = 20.0f;
    float gemX = 20.0f;
    GameObject* coinLabel = ObjectOf(itemInfo.coinCostInPopUp.get());
    GameObject* gemLabel = ObjectOf(itemInfo.goldCostInPopUp.get());
    SetText(itemInfo.coinCostInPopUp.get(), std::to_string(coins));
    SetText(itemInfo.goldCostInPopUp.get(), std::to_string(gems));
    SetShown(coinLabel, coins != 0);
    SetShown(gemLabel, gems != 0);
    if (coins != 0) gemX = 48.7f;
    if (gems != 0) coinX = -14.0f;
    PlaceX(coinLabel, coinX);
    PlaceX(gemLabel, gemX);
    secondBars(true);
    SetFill(At(itemInfo.extraCustomerBar, 1), UpgradeManager::nextExtraCustomerProgress);
    SetFill(At(itemInfo.extraWaitTimeBar, 1), UpgradeManager::nextWaitTimeProgress);
    SetFill(At(itemInfo.extraTipAmountBar, 1), UpgradeManager::nextTipAmountProgress);
    SetFill(At(itemInfo.extraTipTimeBar, 1), UpgradeManager::nextTipTimeProgress);
  } else {
    if (const engine::SpritePtr* sprite = Entry(row->itemSprite, record->maxUpgradeLevel))
      SetSprite(itemInfo.itemImageInPopUp.get(), *sprite);
    SetShown(itemInfo.upgradeMaxedOut.get(), true);
    SetShown(itemInfo.upgradeButtonObj.get(), false);
    SetShown(itemInfo.timeBarObj.get(), false);
    // There is no next level here, so the experience shown is that of the level reached.
    const int* xp = Entry(record->xpRewarded, level);
    SetText(itemInfo.xpTextInPopUp.get(), std::to_string(xp ? *xp : 0));
    secondBars(false);
  }
  // Set both ways, unlike the marks of a row, because the one popup serves all the cards and may
  // last have shown an item of a higher level.
  for (size_t k = 0; k < itemInfo.upgradeLevelIndicator.size(); ++k)
    SetShown(itemInfo.upgradeLevelIndicator[k].get(), static_cast<int>(k) < level);
}

void ExteriorUpgradeState::UpdateInfoPopUpTimerBar() {
  // Copies from the selected row, not from the row that ticked, so a tick of another item cannot
  // put its time into the popup.
  const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, itemSelected);
  ExteriorUpgradeItemsUI* row = Row(itemSelected);
  if (!record || !row || !record->isUpgradeStarted) return;
  if (row->timeProgressBar) SetFill(itemInfo.timeProgress.get(), row->timeProgressBar->fillAmount());
  if (row->installTimer) SetText(itemInfo.installTimer.get(), row->installTimer->text());
}

void ExteriorUpgradeState::OnClickItemInfoClose() {
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  // Hidden and stopped along with the popup, so a burst from a finished install does not go on
  // playing behind it.
  if (engine::ParticleSystem* effect = upgradeParticleEffect.get()) {
    SetShown(effect->gameObject(), false);
    effect->Stop();
  }
  PlayTap();
  SetShown(infoPopUp.get(), false);
}

// ------------------------------------------------------------------ buying

void ExteriorUpgradeState::OnClickBuyItem() {
  // Goes through the reasons to refuse before any money moves: no choice, the wrong lesson step, a
  // waiting level-up, a maxed item, a running install, an unusable price and a refusal by the
  // store hand-over. Purchase may then assume that all of these have been settled.
  if (itemSelected == -1) {
    PlayRefused();
    return;
  }
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (tutorial.onBoardingPlaying() && tutorial.currentBoardingID() != InGameBoardingIDs::purchaseExteriorItem) return;
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, itemSelected);
  if (!record || Maxed(*record)) return;
  // A level that installs already is paid; a second purchase would pay again.
  if (record->isUpgradeStarted) {
    PlayRefused();
    return;
  }
  // Taken before the purchase because an instant install inside Purchase raises the record's
  // level, while the analytics and the mission check need the level from before.
  const int level = record->upgradeLevel;
  const std::optional<int> coinPrice = NextPrice(record->upgradeCostCoins, *record);
  const std::optional<int> gemPrice = NextPrice(record->upgradeCostGolds, *record);
  if (!coinPrice || !gemPrice) {
    engine::Log::Error("The exterior item \"" + record->name + "\" has no usable price for level " +
                       std::to_string(level + 1) + "; nothing is bought");
    PlayRefused();
    return;
  }
  const int coins = *coinPrice;
  const int gems = *gemPrice;
  // Gets both prices in one call, so a shortage in either currency stops the purchase before the
  // other one is spent. The OK button is handed over for the shortage prompt.
  if (!StoreHandOver::Refused({coins, gems, true, 0, ""}, storeOkButton.get())) {
    Purchase(*record, level, coins, gems);
    return;
  }
  Global::nextAction = "UpgradeAttemptedFailed_NoFunds";
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
      contracts::AnalyticsEventName::exterior_upgrade_item_selected);
}

void ExteriorUpgradeState::Purchase(InteriorUpgrade& record, int level, int coins, int gems) {
  // Held in locals so that the payment, the install and the redraw all address the item that was
  // bought, whatever the calls in between do to the selection.
  const int row = itemSelected;
  const int street = Global::cityID;
  GameManagerWallet::Spend(contracts::Currency::Coins, coins, {"Exterior Upgrade"});
  GameManagerWallet::Spend(contracts::Currency::Gems, gems, {"Exterior Upgrade"});
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, gems);
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsSpent, coins);
  // The wallet is smaller now, so other cards may no longer be affordable and their icons must be
  // judged again.
  RefreshNotifyIcons();
  using GP = contracts::GPAchievementID;
  using Custom = contracts::CustomAchievementsIDs;
  Achievements({GP::FullyUpgradeFiveRuvanes, GP::spend50Gems, GP::spend10000CoinsOnUpgrades,
                GP::spend25000CoinsOnUpgrades, GP::spent50000CoinsOnUpgrades, GP::Spend2000diamonds,
                GP::fullyUpgradeSevenRuvanes, GP::fullyUpgradeThreeRuvanes},
               {Custom::spend20Gems, Custom::spend50Gems, Custom::spend10000CoinsOnUpgrades,
                Custom::spent50000CoinsOnUpgrades, Custom::Spend2000diamonds});
  // Has to come before the redraw below, which hides the buy button the stars fly from.
  FlyExperienceStars();
  // Read while the level is still the old one: NextPrice looks one level up, so after an instant
  // install it would return the experience of the level beyond.
  const int xp = NextPrice(record.xpRewarded, record).value_or(0);
  PlayerExperience::set_PX(PlayerExperience::PX() + xp);
  Global::set_totalXPEarned(Global::totalXPEarned() + xp);
  // Called after the new total is stored. A level-up it brings about is picked up near the end of
  // this method.
  PlayerExperience::CalculatePlayerExperience();
  CitySelectionState::set_LastPlayedCityID(street);
  PlaySfx(SoundState::SFX_EU_PUR_SUC);
  if (contracts::Get<contracts::Festival>().IsInstantExteriorUpgradeOn()) {
    // Installs at once; the row's own index, which is the record the
    // player bought.
    record.isUpgradeStarted = true;
    if (UpgradeManager* manager = UpgradeManager::instance()) {
      manager->UpgradeDone(street, row, false);
    } else {
      // The same completion done by hand when no manager exists: the level goes up by one, at most
      // to the maximum, and the record is saved here because UpgradeDone does not run.
      record.isUpgradeStarted = false;
      record.upgradeLevel = std::min(record.upgradeLevel + 1, record.maxUpgradeLevel);
      UpgradeManager::SaveSingleObject(street, row);
    }
  } else {
    // The install itself is started without needing a manager object; only the ticking timer needs
    // one.
    UpgradeManager::StartExteriorInstall(street, row);
    if (UpgradeManager* manager = UpgradeManager::instance()) manager->StartTimer(street, row);
  }
  // The purchase is on disk; the cloud copy follows it.
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  // Both bars may still hold the fill of an earlier install, so they are emptied before the
  // timer's first step.
  if (ExteriorUpgradeItemsUI* ui = Row(row)) SetFill(ui->timeProgressBar.get(), 0.0f);
  SetFill(itemInfo.timeProgress.get(), 0.0f);
  UpdateExteriorItem(row);
  // In a lesson the row lying over the card is redrawn instead of the card itself, and a level-up
  // does not interrupt it. Outside a lesson the card and the popup are updated and the level-up
  // screen may open.
  if (TutorialPlaying()) {
    SetAndShowTutorialItem();
    contracts::Get<contracts::Tutorial>().HideInGameOnBoarding(InGameBoardingIDs::purchaseExteriorItem);
  } else {
    ShowSelectedItem();
    UpdateItemInfo();
    if (LevelUpWaiting())
      if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
  }
  SendPurchaseAnalytics(record, level, coins, gems);
  contracts::Missions& missions = contracts::Get<contracts::Missions>();
  const int missionRow = upgradestreets::UpgradeStreetOf(street).priceMissionExteriorRow;
  // level is the one before the purchase, so the mission is first checked when the item goes from
  // level 2 to 3. A negative missionRow matches no item.
  if (missionRow >= 0 && row == missionRow && level > 1) {
    Global::upgradeCostForMission = kPizzaMissionUpgradeCost;
    missions.CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(kPizzaUpgradeMission);
  } else if (exteriorscreen::ExteriorOf(street).missionsCountBuys) {
    missions.CheckMissions();
  }
}

void ExteriorUpgradeState::FlyExperienceStars() {
  // From the button the player pressed: the popup's while it is open.
  GameObject* from = ShownInHierarchy(infoPopUp.get()) ? itemInfo.upgradeButtonObj.get() : nullptr;
  // Falls back to the card's button both when the popup is closed and when the popup has no button
  // of its own.
  if (!from)
    if (ExteriorUpgradeItemsUI* ui = Row(itemSelected)) from = ui->upgradeButtonObj.get();
  GenerateCollectableCoins::FlyExperienceStars(kExperienceStars, from, xpBarPosition.get());
}

std::string ExteriorUpgradeState::AnalyticsName(int row) const {
  // The list is built in OnEnter with one name per row; an index outside it gives an empty name.
  const std::string* name = Entry(itemNameForAnalytics, row);
  return name ? *name : std::string();
}

void ExteriorUpgradeState::SendPurchaseAnalytics(const InteriorUpgrade& record, int level, int coins, int gems) {
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  const int street = Global::cityID;
  // The events are sent without these details as arguments, so the Global fields must be filled
  // before each send.
  Global::item_cost_coin = coins;
  Global::item_cost_gem = gems;
  analytics.CheckSunktypeforItemPurchase();
  Global::itemPurchaseType = Global::ItemPurchaseType::Exterior;
  Global::item_name = record.name;
  // This is the level before the purchase, while the names below carry the level bought. Going
  // from level 1 to 2 gives 1 here, "level_02" in the sink name and "_Lev2" in the item name.
  Global::item_upgrade_level = level;
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_item_purchase);
  const std::string name = AnalyticsName(itemSelected);
  Global::currencySunkNameForSwrve =
      "upgrade." + analytics.GetCityNameBasedOnID(street) + ".external." + name + ".level_" + LevelDigits(level + 1);
  const std::optional<std::string> item = SinkItemName(street, name, level + 1);
  GameManagerWallet::ReportSpent(coins, gems, {"External Upgrade", contracts::SourceName(item)}, level + 1);
  contracts::Get<contracts::Quests>().OnEventForQuest(contracts::e_QUEST_TYPE::Upgrades,
                                                      contracts::e_QUEST_SUB_TYPE::Exterior_Items, 1, -1);
  Global::nextAction = "UpgradePerformedSuccessfully";
  analytics.SendAnalyticsEvent(contracts::AnalyticsEventName::exterior_upgrade_item_selected);
}

// Touches only the icons, so it can run in the middle of a purchase without closing the open card.
// A maxed row is skipped, and an installing one loses its icon because Affordable refuses it.
void ExteriorUpgradeState::RefreshNotifyIcons() {
  for (int i = 0; i < static_cast<int>(Rows().size()); ++i) {
    const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, i);
    if (record && !Maxed(*record)) SetShown(Row(i)->notifyIcon.get(), Affordable(*record));
  }
}

void ExteriorUpgradeState::OnClickInstantInstall() {
  if (itemSelected == -1) {
    PlayRefused();
    return;
  }
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (tutorial.onBoardingPlaying()) {
    const InGameBoardingIDs step = tutorial.currentBoardingID();
    if (step == InGameBoardingIDs::waitForExteriorItemDelivery) {
      // While the player waits, the button is their tap on the step, which
      // moves the lesson on to the instant delivery.
      if (MainMenuState* menu = MainMenuState::instance())
        menu->OnTapOnBoarding();
      else
        Global::isTapped = true;
      return;
    }
    if (step != InGameBoardingIDs::instantExteriorItemDelivery) return;
    // The lesson is closed before the payment, and the real card takes the place of the lesson's
    // row. The redraw that follows the install then finds no step left to end.
    EndTutorialDelivery();
    ShowSelectedItem();
  }
  InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, itemSelected);
  // Only an install under way can be finished; anything else would be paid for nothing.
  if (!record || Maxed(*record) || !record->isUpgradeStarted) {
    PlayRefused();
    return;
  }
  // The running install has not raised the level yet, so the next level's entry is the one being
  // installed: at level 1 this reads entry 2.
  const std::optional<int> price = NextPrice(record->speedUpCostGems, *record);
  if (!price) {
    engine::Log::Error("The exterior item \"" + record->name + "\" has no usable instant-install price for level " +
                       std::to_string(record->upgradeLevel + 1) + "; nothing is installed");
    PlayRefused();
    return;
  }
  const int gems = *price;
  if (StoreHandOver::Refused({0, gems, true, 0, ""}, nullptr)) return;
  // Kept in locals for the same reason as in Purchase: the completion below redraws the screen,
  // and the reports must still name this item.
  const int street = Global::cityID;
  const int row = itemSelected;
  CitySelectionState::set_LastPlayedCityID(street);
  GameManagerWallet::Spend(contracts::Currency::Gems, gems, {"Exterior Upgrade"});
  // Also the gem install's cloud copy, which the completion leaves to it.
  PlayerExperience::IncreaseXPForSourceAndSync();
  GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, gems);
  using GP = contracts::GPAchievementID;
  using Custom = contracts::CustomAchievementsIDs;
  Achievements({GP::spend50Gems, GP::Spend2000diamonds},
               {Custom::spend20Gems, Custom::spend50Gems, Custom::Spend2000diamonds});
  if (UpgradeManager* manager = UpgradeManager::instance()) {
    manager->UpgradeDone(street, row, true);
  } else {
    // Without a manager the install is finished by hand. The start date is cleared with the flag,
    // so that the saved record holds no trace of a running install.
    record->isUpgradeStarted = false;
    record->startDate.clear();
    record->upgradeLevel = std::min(record->upgradeLevel + 1, record->maxUpgradeLevel);
    UpgradeManager::SaveSingleObject(street, row);
  }
  ShowSelectedItem();
  PlayTap();

  // Looked up again after the completion, so the level is the new one: an install finished from
  // level 1 gives 2 and is reported as "level_02", with no further 1 added as in
  // SendPurchaseAnalytics.
  const InteriorUpgrade& done = *UpgradeManager::Exterior(street, row);
  const int reached = done.upgradeLevel;
  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  Global::item_cost_coin = 0;
  Global::item_cost_gem = gems;
  analytics.CheckSunktypeforItemPurchase();
  Global::itemPurchaseType = Global::ItemPurchaseType::Speedup;
  Global::item_name = done.name;
  Global::item_upgrade_level = reached;
  analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_item_purchase);
  const std::string name = AnalyticsName(row);
  Global::currencySunkNameForSwrve = "upgrade." + analytics.GetCityNameBasedOnID(street) + ".external.speed_up." +
                                     name + ".level_" + LevelDigits(reached);
  constexpr const char* kSpeedUpSink = "Speed Up for External Upgrade";
  const std::optional<std::string> item = SinkItemName(street, name, reached);
  GameManagerWallet::ReportSpent(0, gems, {kSpeedUpSink, contracts::SourceName(item)}, reached);
  // Reports the coin and gem price of the level reached beside the gems paid to speed it up.
  UpgradeManager::Track_ExteriorUpgrade_Instant_VIZEvent(done, street, ValueAtLevel(done.upgradeCostCoins, reached),
                                                         ValueAtLevel(done.upgradeCostGolds, reached), gems,
                                                         kSpeedUpSink);
}

void ExteriorUpgradeState::OnStoreClick() {
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  if (MenuSystem* host = MenuSystem::instance()) host->changeState(StateID::StoreMenuState, true);
  if (MainMenuState* menu = MainMenuState::instance()) menu->isNotEnoughCurrencyPitch = true;
  contracts::Store& store = contracts::Get<contracts::Store>();
  CitySelectionState* map = CitySelectionState::instance();
  // Opens the store the city map points to, or store 0 when there is no map object.
  store.OnClickChooseInApp(map ? map->storeID : 0);
  SetShown(storeOkButton.get(), false);
}

void ExteriorUpgradeState::OnClickSpeedUpAd() {
  const int street = Global::cityID;
  const int row = itemSelected;
  // The install may have finished since the button was drawn, so the record is checked again
  // before an ad is shown.
  const InteriorUpgrade* record = UpgradeManager::Exterior(street, row);
  if (!record || !record->isUpgradeStarted) return;
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  if (!ads.IsRewardedAdAvailable(contracts::AdPlacement::Exterior_Upgrade_Speedup)) {
    PlayRefused();
    return;
  }
  PlayTap();
  // The callback can run after the screen is gone. It holds a Ref and copies of street and row, so
  // the time is taken off the right install in either case, and the button is refreshed only if
  // the screen still exists.
  engine::Ref<ExteriorUpgradeState> self(this);
  ads.ShowRewardedAd(contracts::AdPlacement::Exterior_Upgrade_Speedup, [self, street, row](bool playedToEnd) {
    // An ad closed early (or none played) takes no time off.
    if (!playedToEnd) return;
    UpgradeManager::SpeedUpExteriorInstall(street, row,
                                           contracts::Get<contracts::Ads>().reducePercentForExteriorUpgradeSpeedup());
    if (ExteriorUpgradeState* screen = self.get()) screen->RefreshSpeedUpButton();
  });
}

void ExteriorUpgradeState::CheckForSpeakersUnlocked() {
  // Counts from zero each time, so repeated calls do not add up. An item counts once however high
  // its level: a speaker at level 3 adds 1, one at level 0 adds nothing.
  int owned = 0;
  for (int s = 0; s <= Global::totalCitiesImplemented && s <= 23; ++s) {
    const std::vector<InteriorUpgrade>* records = UpgradeManager::Exteriors(s);
    if (!records) continue;
    for (const InteriorUpgrade& record : *records) {
      const bool speaker = std::any_of(std::begin(kSpeakerNames), std::end(kSpeakerNames),
                                       [&](const char* name) { return record.name == name; });
      if (speaker && record.upgradeLevel >= 1) ++owned;
    }
  }
  Global::set_totalNooFSpeakersOwned(owned);
}

// ------------------------------------------------------------------ pictures, highlight, shadows

void ExteriorUpgradeState::AssignSprites() {
  const int s = Global::cityID;
  engine::Log::Info("AssignSprite Global.cityID " + std::to_string(s));
  // On the other streets the rows keep the pictures they already have.
  if (!((s >= 2 && s <= 5) || (s >= 7 && s <= 20))) return;
  const auto& dict = Game::spriteDict[static_cast<size_t>(s)];
  // With an empty dictionary the present pictures stay until a later call finds entries.
  if (dict.empty()) return;
  for (ExteriorUpgradeItemsUI& row : Rows()) {
    for (size_t j = 0; j < row.itemSpriteName.size(); ++j) {
      engine::Log::Info("Key:" + row.itemSpriteName[j]);
      auto found = dict.find(row.itemSpriteName[j]);
      if (found == dict.end()) continue;  // keeps the picture the screen was built with
      // The list grows to fit, so that the index stays the level even when the row came with fewer
      // pictures; slots passed over are left empty.
      if (row.itemSprite.size() <= j) row.itemSprite.resize(j + 1);
      row.itemSprite[j] = found->second;
    }
    // Only streets 7 and 15 swap a row's shadow picture by level, which SetShadowForExterior does
    // from the list filled here.
    if (s != 7 && s != 15) continue;
    for (size_t j = 0; j < row.updatedShadowImageName.size(); ++j) {
      auto found = dict.find(row.updatedShadowImageName[j]);
      if (found == dict.end()) continue;
      if (row.updatedShadowImage.size() <= j) row.updatedShadowImage.resize(j + 1);
      row.updatedShadowImage[j] = found->second;
    }
  }
}

void ExteriorUpgradeState::ToggleHighlightItem(int itemIndex, bool isHighlight) {
  ExteriorUpgradeItemsUI* row = Row(itemIndex);
  if (!row) return;
  // alphaValue holds, in order, the dimmed and the highlighted alpha of a picture and the alpha of
  // the shadow of an item that is not highlighted. Missing entries fall back to 0.5, 1 and 0.6.
  const float lit = alphaValue.size() > 1 ? alphaValue[1] : 1.0f;
  const float dim = alphaValue.empty() ? 0.5f : alphaValue[0];
  SetAlpha(row->itemImage.get(), isHighlight ? lit : dim);
  // Only where the street has decoration shadows does a highlighted item dim its shadow.
  if (!exteriorscreen::ExteriorOf(Global::cityID).decorationShadows) return;
  const InteriorUpgrade* record = UpgradeManager::Exterior(Global::cityID, itemIndex);
  if (!record) return;
  int shadow = -1;
  // Maps a record id to its place among the shared decoration shadows. The kDecorationShadows
  // table in SetShadowForExterior uses the same pairs, so the two must be changed together.
  switch (record->id) {
    case 4:
      shadow = 0;
      break;
    case 5:
      shadow = 1;
      break;
    case 6:
      shadow = 2;
      break;
    case 10:
      shadow = 3;
      break;
    case 11:
      shadow = 4;
      break;
    default:
      return;
  }
  const float away = alphaValue.size() > 2 ? alphaValue[2] : 0.6f;
  // Works the other way round from the picture: with the default values a highlighted item's
  // shadow goes to 0.5 and any other stands at 0.6.
  SetAlpha(At(exteriorShadowUI.shadowImage, static_cast<size_t>(shadow)), isHighlight ? dim : away);
}

void ExteriorUpgradeState::SetShadowForExterior() {
  // The level comes from the row being refreshed, in currentIndex, while the rule is chosen by
  // itemSelected. Streets 6, 7 and 15 have rules of their own; the others pass through unchanged.
  const int s = Global::cityID;
  const InteriorUpgrade* record = UpgradeManager::Exterior(s, currentIndex);
  if (!record) return;
  const int level = record->upgradeLevel;
  const int selected = itemSelected;
  const float lit = alphaValue.size() > 1 ? alphaValue[1] : 1.0f;
  auto rowShadow = [&](int r) -> engine::ui::Image* {
    ExteriorUpgradeItemsUI* row = Row(r);
    return row ? row->shadowImage.get() : nullptr;
  };
  auto rowShadowAt = [&](int r, int atLevel) -> engine::SpritePtr {
    ExteriorUpgradeItemsUI* row = Row(r);
    const engine::SpritePtr* sprite = row ? Entry(row->updatedShadowImage, atLevel) : nullptr;
    return sprite ? *sprite : nullptr;
  };
  if (s == 6) {
    // Names a selected item with a shadow of its own, and the record ids whose refresh must leave
    // that shadow alone. With item 0 selected, refreshing record 7, 9 or 13 ends the method.
    struct Skip {
      int selected;
      std::vector<int> ids;
    };
    static const Skip kOwnShadows[] = {{0, {7, 9, 13}}, {1, {}},         {2, {}},  {3, {}},        {7, {0, 9, 13}},
                                       {8, {}},         {9, {0, 7, 13}}, {12, {}}, {13, {0, 7, 9}}};
    for (const Skip& rule : kOwnShadows) {
      if (rule.selected != selected) continue;
      if (std::find(rule.ids.begin(), rule.ids.end(), record->id) != rule.ids.end()) return;
      // Levels 2 and 3 put the shadow at 0.6 and level 1 at the highlighted alpha; level 0 leaves
      // it as it is. The return that follows keeps these items out of the second table.
      if (level == 2 || level == 3) SetAlpha(rowShadow(selected), 0.6f);
      if (level == 1) SetAlpha(rowShadow(selected), lit);
      return;
    }
    struct Swap {
      int selected;
      int level;
      int shadow;
      int sprite;
    };
    // Each entry reads: selected item, level, shadow slot, sprite. With item 5 selected and level
    // 3, slot 1 gets sprite 1 at the highlighted alpha. A pair not listed, such as item 4 at level
    // 1, keeps the shadow it has.
    static const Swap kDecorationShadows[] = {{4, 2, 0, 0},  {5, 2, 1, 0},  {5, 3, 1, 1},  {6, 2, 2, 0},
                                              {10, 1, 3, 2}, {10, 2, 3, 2}, {10, 3, 3, 3}, {11, 2, 4, 4}};
    for (const Swap& rule : kDecorationShadows) {
      if (rule.selected != selected || rule.level != level) continue;
      engine::ui::Image* shadow = At(exteriorShadowUI.shadowImage, static_cast<size_t>(rule.shadow));
      const engine::SpritePtr* sprite = Entry(exteriorShadowUI.updatedShadowSprite, rule.sprite);
      if (sprite) SetSprite(shadow, *sprite);
      SetAlpha(shadow, lit);
    }
    return;
  }
  if (s == 7) {
    // Row 9 alone has a changing shadow on this street. With no selection, as on a fresh entry,
    // the shadow is set from that item's own level, whichever row is being refreshed.
    if (selected == 9 && record->id == 9 && level >= 0) {
      SetSprite(rowShadow(9), rowShadowAt(9, level));
      SetAlpha(rowShadow(9), lit);
    } else if (selected == -1) {
      if (const InteriorUpgrade* nine = UpgradeManager::Exterior(s, 9))
        SetSprite(rowShadow(9), rowShadowAt(9, nine->upgradeLevel));
    }
    return;
  }
  if (s == 15) {
    if (selected == 5 || selected == 6 || selected == 8) {
      // An item not yet bought keeps its present shadow.
      if (level < 1) return;
      const engine::SpritePtr sprite = rowShadowAt(selected, level);
      SetSprite(rowShadow(selected), sprite);
      engine::Log::Info("exteriorUpgradeDetails[0].exteriorUpgradeItems[itemSelected].shadowImage.sprite " +
                        (sprite ? sprite->name() : std::string()));
      SetAlpha(rowShadow(selected), 1.0f);
    } else if (selected == -1) {
      // With nothing selected, all three shadows are restored from their own records, and only
      // those of owned items are brought to full alpha.
      for (int r : {6, 8, 5}) {
        const InteriorUpgrade* own = UpgradeManager::Exterior(s, r);
        if (!own) continue;
        SetSprite(rowShadow(r), rowShadowAt(r, own->upgradeLevel));
        if (own->upgradeLevel >= 1) SetAlpha(rowShadow(r), 1.0f);
      }
    }
  }
}

// ------------------------------------------------------------------ the timers' display

void ExteriorUpgradeState::ShowInstallTick(int cityID, int id, const std::string& timerText, float progress) {
  // Installs on other streets tick as well, but the rows show only the current street, and the
  // same index there would be a different item.
  if (cityID != Global::cityID) return;
  ExteriorUpgradeItemsUI* row = Row(id);
  if (!row) return;
  SetText(row->installTimer.get(), timerText);
  SetFill(row->timeProgressBar.get(), progress);
  // Comes after the row has been written, because the popup copies its time and fill from the row.
  UpdateInfoPopUpTimerBar();
}

// The install's timer steps a moment after it starts: a card shown with the
// timer before then would show an empty box.
void ExteriorUpgradeState::ShowInstallTimer(ExteriorUpgradeItemsUI& row, int cityID, int id) {
  const std::string text = UpgradeManager::InstallTimerText(cityID, id);
  // With no text to give, the label keeps what it had. The fill comes from the progress stored in
  // the record, and the box is shown last, when both are in place.
  if (!text.empty()) SetText(row.installTimer.get(), text);
  if (const InteriorUpgrade* record = UpgradeManager::Exterior(cityID, id))
    SetFill(row.timeProgressBar.get(), record->timeProgress);
  SetShown(row.timerObject.get(), true);
}

void ExteriorUpgradeState::ShowInstallDone(int cityID, int id) {
  if (cityID != Global::cityID) return;
  // The decoration shadows follow a finished install.
  if (exteriorscreen::ExteriorOf(cityID).decorationShadows) SetShadowForExterior();
  if (engine::ParticleSystem* effect = upgradeParticleEffect.get()) {
    GameObject* go = effect->gameObject();
    // Switched off and on again so that the effect starts afresh even if one from an earlier
    // install is still showing.
    SetShown(go, false);
    SetShown(go, true);
    effect->Play();
  }
  ExteriorUpgradeItemsUI* row = Row(id);
  if (row) SetFill(row->timeProgressBar.get(), 1.0f);
  UpdateExteriorItem(id);
  UpdateItemInfo();
  // The redraw above hid the timer but does not bring the buy button, so an open card is shown
  // anew with the next level's price or the maxed sign.
  if (id == itemSelected) ShowSelectedItem();
  // The bar was set full for the redraws above and now goes back to 0, so the next install of this
  // item does not start from a full bar.
  if (row) SetFill(row->timeProgressBar.get(), 0.0f);
  // The finished item may be a speaker that has just reached level 1.
  CheckForSpeakersUnlocked();
  MenuSystem* host = MenuSystem::instance();
  // Opens the level-up screen only while this screen is the menu's current state, so that it does
  // not appear over another one.
  if (LevelUpWaiting() && host && host->currentStateID == StateID::ExteriorUpgradeState)
    if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
}
