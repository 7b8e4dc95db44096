/*
 * Runs the kitchen upgrade screen of the current street: it shows the rows of equipment,
 * ingredients and products, marks those the player can afford, and carries out purchases. On entry
 * CheckLockedItems decides which rows are open, then UpdateUpgradeItems fills them from the
 * catalogue and the wallet and counts offers for the badges; that order matters, because the count
 * skips rows whose info is hidden. Buy clicks either start an install timer or go to LevelChange,
 * where finished timers also arrive. The street comes from Global::cityID, and the same row
 * objects serve each street, so leftovers must be reset between streets.
 */
#include "progression/upgrades/kitchen_screen/UpgradeMenuState.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <map>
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
#include "contracts/LevelMapLive.h"
#include "contracts/Missions.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "contracts/StreetIds.h"
#include "contracts/Tutorial.h"
#include "contracts/events/StarCollectEvent.h"
#include "core/net/NetworkSignals.h"
#include "core/signals/SignalManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/levelmap/LevelMapRules.h"
#include "progression/levelmap/LevelSelection.h"
#include "progression/upgrades/autocooker_offers/AutoCookerOffers.h"
#include "progression/upgrades/catalogue/UpgradeStreetTable.h"
#include "progression/upgrades/kitchen_screen/KitchenLockTable.h"
#include "progression/upgrades/kitchen_screen/StreetScreenTable.h"
#include "progression/upgrades/refills/SpecialItems.h"
#include "progression/upgrades/refills/UpgradeScreenBack.h"
#include "progression/upgrades/refills/UpgradeShortage.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "ui/rewards/GenerateCollectableCoins.h"

using engine::GameObject;
using engine::ParentOf;
using engine::SetShown;
using engine::ShownInHierarchy;
using engine::ShownSelf;
using Hub = Vessik::Core::SignalSystem::SignalManager;
using Kind = UpgradeManager::KitchenKind;

namespace {

// Row ids start at 0, so this is the third equipment row. LessonBuyButton, ShowLessonRow and the
// lesson panel use it, and LevelChange turns away other equipment while the lesson plays.
constexpr int kTutorialAppliance = 2;
// The distance from one row to the next. LayOutGrid sizes the grids by it and ShowLessonRow walks
// the strip with it, so it has to match the width at which the rows really stand.
constexpr float kRowWidth = 210.0f;
constexpr float kGridHeight = 300.0f;

void PlaySfx(SoundState state) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, false);
}
void PlayTap() { PlaySfx(SoundState::SFX_BUTTON_TAP); }
void PlayRefused() { PlaySfx(SoundState::SFX_BUTTON_TAP_DISABLE); }

contracts::Tutorial& Tutorial() { return contracts::Get<contracts::Tutorial>(); }
bool TutorialPlaying() { return Tutorial().onBoardingPlaying(); }
// A pending level-up holds the buttons only where its screen can be shown
// and collected. A street's own scene has no main menu: there the level-up
// waits for the level map of the menu scene, which shows it, and the screen
// stays free to leave (else its next and back would refuse for good).
bool LevelUpWaiting() {
  if (!Global::isPlayerLevelUp()) return false;
  MainMenuState* menu = MainMenuState::instance();
  return menu != nullptr &&
         (engine::IsAlive(menu->playerLevelUpScreen.get()) || engine::IsAlive(menu->newCityUnlockLevelUpScreen.get()));
}

GameObject* ObjectOf(engine::Component* c) { return c ? c->gameObject() : nullptr; }
template <class C>
GameObject* ObjectOf(const engine::Ref<C>& c) {
  return ObjectOf(c.get());
}
// A destroyed object or an index outside the children gives null instead of an engine error.
// Callers rely on this, because rows differ in how many children their info has and the child
// numbers here are fixed.
GameObject* Child(GameObject* go, int index) {
  if (!engine::IsAlive(go) || index < 0 || index >= go->transform()->childCount()) return nullptr;
  return go->transform()->GetChild(index)->gameObject();
}

// For an object without children the index becomes -1, which Child turns into null.
GameObject* LastChild(GameObject* go) {
  return engine::IsAlive(go) ? Child(go, go->transform()->childCount() - 1) : nullptr;
}
void SetText(engine::ui::Text* label, const std::string& text) {
  if (label) label->set_text(text);
}
// The badge's "!" is the text of its last child.
void SetBadgeText(GameObject* badge) {
  if (GameObject* last = LastChild(badge))
    if (auto* text = last->GetComponent<engine::ui::Text>()) text->set_text("!");
}
// Interface objects are placed by their anchored position and plain ones by their local position;
// in the second case the depth is set to 0 whatever it was.
void Place(GameObject* go, float x, float y) {
  if (!engine::IsAlive(go)) return;
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(go))
    rect->set_anchoredPosition({x, y});
  else
    go->transform()->set_localPosition(engine::Vector3{x, y, 0.0f});
}
// Null for a negative index and for one past the end, so lists of different lengths can be read by
// level without a test at each call. The pointer goes into the list and lasts only until the list
// changes.
template <class T>
const T* At(const std::vector<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

// The price of a level from the data; nothing when the data has no such
// entry or a negative one, which is never paid out.
std::optional<int> PriceAt(const std::vector<int>& prices, int level) {
  // A price of 0 is a real price and is kept apart from a missing one. With prices {0, 100, -5},
  // level 1 gives 100, level 0 gives 0, and levels 2 and 3 give nothing.
  const int* price = At(prices, level);
  if (!price || *price < 0) return std::nullopt;
  return *price;
}

// One catalogue record of any kind, as the screen reads it.
struct Item {
  std::string name;
  // Points into the catalogue record and is not a copy, so a level raised after the Item was made
  // is seen through it; LevelChange counts on that when it reads the level reached. Null means
  // there is no record, and the bool conversion tests exactly this.
  int* level = nullptr;
  int max = 0;
  int unlockLevel = 0;
  const std::vector<int>* coins = nullptr;
  const std::vector<int>* gems = nullptr;
  const std::vector<int>* xp = nullptr;
  // This and the next pointer lead to the record's install timer state. LevelChange clears both
  // when gems finish an item early.
  int* startDate = nullptr;
  bool* started = nullptr;
  explicit operator bool() const { return level != nullptr; }
};
// Works for the three record types because they share their field names. The Item borrows from the
// record and must not outlive it. Without a record the result is an empty Item, whose list
// pointers are null too, so callers test it before they follow any of them.
template <class R>
Item ItemFrom(R* record, const std::string& name) {
  Item item;
  if (!record) return item;
  item.name = name;
  item.level = &record->upgradeLevel;
  item.max = record->maxUpgradeLevel;
  item.unlockLevel = record->unlockLevel;
  item.coins = &record->upgradeCostCoins;
  item.gems = &record->upgradeCostGolds;
  item.xp = &record->xpRewarded;
  item.startDate = &record->startDate;
  item.started = &record->isUpgradeStarted;
  return item;
}
// Each name is read behind a null test of its own, because the argument is evaluated before
// ItemFrom can look at the record. An id the street's data lacks comes back as an empty Item.
Item ItemOf(Kind kind, int street, int id) {
  switch (kind) {
    case Kind::Ingredient: {
      IngredientUpgrade* r = UpgradeManager::Ingredient(street, id);
      return ItemFrom(r, r ? r->ingredientName : std::string());
    }
    case Kind::Product: {
      ProductUpgrade* r = UpgradeManager::Product(street, id);
      return ItemFrom(r, r ? r->productName : std::string());
    }
    case Kind::Appliance: {
      ApplianceUpgrade* r = UpgradeManager::Appliance(street, id);
      return ItemFrom(r, r ? r->applianceName : std::string());
    }
  }
  return {};
}

void Achievements(std::initializer_list<contracts::CustomAchievementsIDs> gameOnes,
                  std::initializer_list<contracts::GPAchievementID> storeOnes) {
  contracts::Achievements& achievements = contracts::Get<contracts::Achievements>();
  for (contracts::CustomAchievementsIDs id : gameOnes) achievements.CheckAchievements(id);
  for (contracts::GPAchievementID id : storeOnes) achievements.CheckGPAchievement(id);
}

// Pads to two digits for the analytics name: 2 becomes "02" and 12 stays "12".
std::string TwoDigits(int level) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", level);
  return text;
}

// A refill price as its badge shows it; a level without one shows nothing.
std::string PriceText(std::optional<int> price) { return price ? std::to_string(*price) : std::string(); }

// The text rule: Arabic is shaped for right-to-left display.
std::string Shaped(const std::string& key) { return Localization::GetWithArabicFix(key); }

// Holds the screen by Ref and looks it up again after the wait, since the screen may have been
// destroyed in the meantime.
engine::Routine SelectCategoryLater(engine::Ref<UpgradeMenuState> screen, int tab, float seconds) {
  co_yield engine::WaitForSeconds(seconds);
  if (UpgradeMenuState* s = screen.get()) s->SelectCategory(tab);
}

}  // namespace

// ------------------------------------------------------------------ the object

UpgradeMenuState* UpgradeMenuState::instance(const engine::SourceLocation& caller) {
  // The scene is searched only while no screen is known and an engine is running. A found screen
  // is kept, so later calls skip the search.
  if (!_instance && engine::Engine::TryCurrent())
    if (UpgradeMenuState* found = engine::FindObjectOfType<UpgradeMenuState>()) _instance = found;
  return engine::NoteIfMissing<UpgradeMenuState>(_instance.get(), "UpgradeMenuState::instance", caller);
}

void UpgradeMenuState::ResetForTests() {
  _instance = nullptr;
  availableKitchenItems = 0;
  availableIngredients = 0;
  categoryID = 0;
}

void UpgradeMenuState::Awake() {
  // The first screen to wake becomes the instance; a later one does not replace it.
  if (!_instance) _instance = this;
  // Update listens for Escape, so the component stays off until OnEnter turns it on. Otherwise a
  // hidden screen would answer the key too.
  set_enabled(false);
  stateID = StateID::UpgradeMenuState;
  // The home positions are taken here, before any layout has moved the grids. LayOutGrid and
  // ResetScrollArea measure from them, so reading them later would make the shifts add up.
  if (engine::IsAlive(appliancesGrid.get())) appliancesGridPos = appliancesGrid->transform()->localPosition();
  if (engine::IsAlive(ingredientsGrid.get())) ingredientsGridPos = ingredientsGrid->transform()->localPosition();
}

void UpgradeMenuState::OnDestroy() {
  // Cleared only if this object is the known one, so the end of a second screen does not make the
  // first one unreachable.
  if (_instance.get() == this) _instance = nullptr;
}

// Gives a pointer into the row lists, or null for an id outside them. Products live in a list of
// their own type, UpgradeDetailsForProduct, which is why callers that asked for Kind::Product may
// cast the result down to it.
UpgradeDetailsRow* UpgradeMenuState::RowOf(Kind kind, int id) {
  if (id < 0) return nullptr;
  const size_t i = static_cast<size_t>(id);
  switch (kind) {
    case Kind::Appliance:
      return i < kitchenUpgradeDetails.size() ? &kitchenUpgradeDetails[i] : nullptr;
    case Kind::Ingredient:
      return i < ingredientUpgradeDetails.size() ? &ingredientUpgradeDetails[i] : nullptr;
    case Kind::Product:
      return i < productUpgradeDetails.size() ? &productUpgradeDetails[i] : nullptr;
  }
  return nullptr;
}

KitchenTimerRow* UpgradeMenuState::TimerRowOf(KitchenTimerKind kind, int id) {
  // The cast needs KitchenTimerKind and KitchenKind to number their values alike; a new value
  // added to just one of them would send timers to the wrong list.
  UpgradeDetailsRow* row = RowOf(static_cast<Kind>(kind), id);
  // The second test bounds the index into timerRows_, whose size does not follow the row lists.
  if (!row || id >= UpgradeManager::kNewCitiesItems) return nullptr;
  // The timers see the row through their own record, refreshed from it.
  KitchenTimerRow& view = timerRows_[static_cast<size_t>(kind)][static_cast<size_t>(id)];
  // The fields are copied afresh at each lookup, so pictures and texts bound for another street
  // reach the timers the next time they ask. The copy goes one way: what a timer writes into its
  // record does not come back to the row.
  view.name = row->name;
  view.itemInfo = row->itemInfo;
  view.itemInfoString = row->itemInfoString;
  view.itemDescription = row->itemDescription;
  view.itemSprite = row->itemSprite;
  view.upgradeEffect = row->upgradeEffect;
  view.upgradeMenuTimer = row->upgradeMenuTimer;
  return &view;
}

// Null when the screen's object is gone or carries no timers. Callers test the result, and
// StartsTimer uses it to choose buying at once.
KitchenUpgradeTimers* UpgradeMenuState::timers() const {
  return engine::IsAlive(gameObject()) ? gameObject()->GetComponent<KitchenUpgradeTimers>() : nullptr;
}

AutoCookerOffers* UpgradeMenuState::autoCookers() const {
  return engine::IsAlive(gameObject()) ? gameObject()->GetComponent<AutoCookerOffers>() : nullptr;
}

void UpgradeMenuState::ConnectFeatures() {
  // The callbacks below are kept by other components, which may call them after this screen has
  // been destroyed. They hold a Ref and look it up each time, so a late call finds null and does
  // nothing.
  engine::Ref<UpgradeMenuState> self(this);
  if (KitchenUpgradeTimers* running = timers()) {
    running->rowOf = [self](KitchenTimerKind kind, int id) -> KitchenTimerRow* {
      UpgradeMenuState* screen = self.get();
      return screen ? screen->TimerRowOf(kind, id) : nullptr;
    };
    // A timer that ends, or is finished with gems, comes back through the same LevelChange as a
    // direct purchase; gems and ended tell the cases apart there.
    running->levelChange = [self](KitchenTimerKind kind, int id, int gems, bool ended) {
      if (UpgradeMenuState* screen = self.get()) screen->LevelChange(static_cast<Kind>(kind), id, gems, ended);
    };
    running->storeOkButton = storeOkButton;
    // The popup comes with the screen's objects.
    if (!running->upgradeItemDeliveryPopUp && built())
      running->upgradeItemDeliveryPopUp = UpgradeItemDeliveryPopUp::instance();
  }
  if (AutoCookerOffers* offers = autoCookers()) {
    if (engine::IsAlive(appliancesGrid.get())) offers->appliancesGrid = appliancesGrid->transform();
    offers->appliancesGridPos = appliancesGridPos;
    if (engine::IsAlive(xpHUDTargetPos.get())) offers->xpHUDTargetPos = xpHUDTargetPos->transform();
    offers->refreshApplianceTab = [self] {
      if (UpgradeMenuState* screen = self.get()) screen->UpdateApplianceUI();
    };
    offers->refreshAllTabs = [self] {
      if (UpgradeMenuState* screen = self.get()) {
        // Availability is set before the refresh, as on entry: CheckLockedItems shows the info of
        // an open row even at its top level, and the refresh then hides it again.
        screen->CheckLockedItems();
        screen->UpdateUpgradeItems();
      }
    };
    offers->makeScreenObjects = [self] {
      if (UpgradeMenuState* screen = self.get()) screen->BuildIfStillToBuild();
    };
  }
}

// ------------------------------------------------------------------ entering and leaving

void UpgradeMenuState::OnEnter() {
  // The periodic network check runs while the screen shows.
  Hub::Me().Fire(OnPauseNetworkCheckSignal{false});
  set_enabled(true);
  // Puts the rows into their display order before a tab is laid out, because FocusOnItem finds its
  // place by walking the children in order.
  SetSequence();
  contracts::Get<contracts::Social>().SavePlayerLostData();
  Global::set_LatestPlayedCityID(Global::cityID);
  // Coming from the store, the rows still have their pictures and grid state, so that path picks
  // the tab and skips the rebuild; other ways in may bring a different street and redo both.
  bool fromStore = false;
  switch (backID) {
    case StateID::CitySelectionState:
      Global::invokedFromState = "LocationStatScreen";
      Global::nextAction = "GoToKitchenUpgrades";
      contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
          contracts::AnalyticsEventName::location_stat_screen_shown);
      if (CitySelectionState* map = CitySelectionState::instance()) {
        GameObject* stats = map->stats.statScreen.get();
        if (ShownInHierarchy(stats)) {
          // The panel's parent is hidden as well as the panel, so the statistics screen of the
          // city map does not remain under this one.
          SetShown(ParentOf(stats), false);
          SetShown(stats, false);
        }
      }
      break;
    case StateID::LevelSelectionState:
      Global::invokedFromState = "LevelSelectionScreen";
      break;
    case StateID::ExteriorUpgradeState:
      Global::invokedFromState = "ExteriorUpgradeScreen";
      break;
    case StateID::StoreMenuState:
      Global::invokedFromState = "StoreScreen";
      fromStore = true;
      break;
    default:
      break;
  }
  if (fromStore) {
    SelectCategory(categoryID);
  } else {
    if (AutoCookerOffers* offers = autoCookers()) {
      offers->isOnceAutocookerCloseSoundPlayed = false;
      offers->CheckForAutoCookerUnlocked();
    }
    // The pictures are bound before the reset, and the reset comes before the choice of tab:
    // ResetGrid hides each grid child and level mark, and what follows builds on that blank state.
    AssignSprites();
    ResetScrollArea();
    UpdateCategoryId();
    // Kept aside because SelectCategory(0) below overwrites categoryID. UpdateCategoryId set it to
    // 1 if the delivered item was an ingredient or product.
    const int chosen = categoryID;
    // The equipment tab is laid out first; a delivered ingredient or
    // product brings its tab a moment later.
    SelectCategory(0);
    if (chosen == 1) StartCoroutine(SelectCategoryLater(engine::Ref<UpgradeMenuState>(this), 1, 0.1f));
  }
  SetShown(ParentOf(upgradeScreen.get()), true);
  SetShown(upgradeScreen.get(), true);
  // The refresh shows the street's rows and sizes the equipment grid to them.
  CheckLockedItems();
  // Has to follow CheckLockedItems: RefreshRows counts and highlights a row only while its info is
  // shown, and that is decided there. It also hides the info of rows that have reached their top
  // level.
  UpdateUpgradeItems();
  ShowLevelMapBehind();
  InvokeOnBoarding();
  if (SoundManager* sound = SoundManager::instance()) sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  Global::LoadChallangeTimer();
  // Streets above kLastStreet skip the level map's countdowns.
  if (Global::cityID <= levelmap::kLastStreet) contracts::Get<contracts::LevelMapLive>().StartChallengeCountdowns();
  SetLevelMapParts(true);
  HandleRateUsPopUpByLevelFrequency();
}

void UpgradeMenuState::HandleRateUsPopUpByLevelFrequency() {
  if (MainMenuState* menu = MainMenuState::instance()) menu->CheckForRateUsPopUp();
}

// The screen covers the level map's middle; the map's carnival track shows
// behind it on a carnival street (or while the seasonal event was chosen),
// its normal track otherwise. A panel the screen turned on goes when it
// leaves, so that a screen other than the level map does not open over it
// (the level map shows its own track when it is entered).
void UpgradeMenuState::ShowLevelMapBehind() {
  // Forgotten first, so that leaving without having turned a panel on does not hide one remembered
  // from an earlier visit.
  levelMapPanel_ = {};
  LevelSelection* map = LevelSelection::instance();
  if (!map) return;
  const int street = Global::cityID;
  const bool carnival = levelmap::ChallengeCondition(street) || levelmap::SeasonalCondition();
  GameObject* panel = carnival ? map->levelSelectChallangeScreen.get() : map->levelSelectScreen.get();
  // A panel that is already visible is not remembered, and so OnExit leaves it as it found it.
  if (!engine::IsAlive(panel) || ShownInHierarchy(panel)) return;
  SetShown(ParentOf(panel), true);
  SetShown(panel, true);
  levelMapPanel_ = panel;
}

// Entering hides one of the two level selections together with its parent, and leaving shows it
// again. The isPlayButtonClicked flag picks which one, and it is read on both occasions.
void UpgradeMenuState::SetLevelMapParts(bool entering) {
  const bool played = CitySelectionState::isPlayButtonClicked;
  for (GameObject* part : {played ? NormalLevelselection.get() : ChallengeLevelSelection.get()}) {
    if (!engine::IsAlive(part)) continue;
    SetShown(ParentOf(part), !entering);
    SetShown(part, !entering);
  }
}

void UpgradeMenuState::OnExit() {
  categoryID = 0;
  set_enabled(false);
  SetShown(ParentOf(upgradeScreen.get()), false);
  SetShown(upgradeScreen.get(), false);
  // With these two flags down, the next visit lays its grids out again; while one is up, its grid
  // keeps the position the player scrolled to.
  isUpgradeProductOrIngredient = false;
  isUpgradeAppliance = false;
  SetLevelMapParts(false);
  // Turns off just the panel ShowLevelMapBehind turned on, looked up through its Ref because the
  // map may be gone by now.
  if (GameObject* panel = levelMapPanel_.get()) {
    SetShown(panel, false);
    SetShown(ParentOf(panel), false);
  }
  levelMapPanel_ = {};
}

void UpgradeMenuState::Update() {
  // The carnival's countdown while a carnival runs, nothing once none does:
  // the last countdown written outlives its run (an ended carnival, another
  // profile), and its stale time showed on the screen.
  static const std::string kNone;
  const std::string& countdown = Global::IsChallengeTimerStarted() ? LevelSelection::challengeTimeRemaining : kNone;
  // Update runs each frame, so the text is set only when it differs from the one on show.
  if (engine::ui::Text* timer = upgradeStateChallangerTimer.get(); timer && timer->text() != countdown)
    timer->set_text(countdown);
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBack();
}

// The buy button is the first child of the row's info. Null without the row or the child.
GameObject* UpgradeMenuState::LessonBuyButton() {
  UpgradeDetailsRow* row = RowOf(Kind::Appliance, kTutorialAppliance);
  return row ? Child(row->itemInfo.get(), 0) : nullptr;
}

// ------------------------------------------------------------------ tabs

void UpgradeMenuState::SetSequence() {
  // A generic lambda, because the product rows are of another type than the other two lists. Rows
  // whose object is gone are passed over.
  auto order = [](auto& rows) {
    for (auto& row : rows)
      if (engine::IsAlive(row.itemTransform.get())) row.itemTransform->transform()->SetSiblingIndex(row.priority);
  };
  order(kitchenUpgradeDetails);
  order(ingredientUpgradeDetails);
  order(productUpgradeDetails);
}

// Shows one tab and its lit button, and hides the rest. The button lists may be shorter than the
// tab list, hence the bounds tests. Choosing a tab clears the other tab's purchase flag, so that
// the other grid is laid out anew when the player comes back to it.
void UpgradeMenuState::SelectCategory(int buttonIndex) {
  categoryID = buttonIndex;
  for (size_t i = 0; i < upgradeCategory.size(); ++i) {
    const bool on = static_cast<int>(i) == buttonIndex;
    SetShown(upgradeCategory[i].get(), on);
    if (i < enableButtons.size()) SetShown(enableButtons[i].get(), on);
    if (i < disableButtons.size()) SetShown(disableButtons[i].get(), !on);
  }
  if (buttonIndex == 1) {
    Global::newScreenTab = "IngredientsTab";
    isUpgradeAppliance = false;
  } else if (buttonIndex == 0) {
    Global::newScreenTab = "EquipmentsTab";
    isUpgradeProductOrIngredient = false;
  }
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::upgrade_screen_shown);
  // After a purchase in this tab the flag is up and its grid is not moved back to its home
  // position.
  if (Global::newScreenTab == std::optional<std::string>("IngredientsTab") && !isUpgradeProductOrIngredient) {
    LayOutGrid(ingredientsGrid.get(), false, ingredientsGridPos);
  } else if (!isUpgradeAppliance) {
    LayOutGrid(appliancesGrid.get(), true, appliancesGridPos);
  }
}

// Finds the row of the item delivered last by comparing effect objects, since the popup hands over
// the effect and no id. Ingredients and products share tab 1 and are searched first; equipment is
// tab 0. The outcome is left in categoryID for OnEnter, and in toBeFocused and the focus flags for
// FocusOnItem.
void UpgradeMenuState::UpdateCategoryId() {
  GameObject* effect = UpgradeItemDeliveryPopUp::lastUpgradedItemEffect.get();
  if (!effect) return;
  engine::Log::Warning("lastUpgradedItemEffect " + effect->name());
  auto find = [effect](auto& rows) -> UpgradeDetailsRow* {
    for (auto& row : rows)
      if (row.upgradeEffect.get() == effect) return &row;
    return nullptr;
  };
  UpgradeDetailsRow* row = find(ingredientUpgradeDetails);
  if (!row) row = find(productUpgradeDetails);
  const bool ingredientTab = row != nullptr;
  if (!row) row = find(kitchenUpgradeDetails);
  // A row that is not on this screen leaves the delivery for a later entry.
  if (!row) return;
  // Cleared only now that a row was found, so one delivery moves the view once.
  UpgradeItemDeliveryPopUp::lastUpgradedItemEffect = {};
  categoryID = ingredientTab ? 1 : 0;
  toBeFocused = row->itemTransform;
  engine::Log::Warning("toBeFocused " + (row->itemTransform ? row->itemTransform->name() : std::string()));
  focusOnIngredient = ingredientTab;
  focusOnKitchen = !ingredientTab;
}

// Brings the requested row into view and then plays the effects of timers that ended for this tab.
// The request is honoured once, and only by the tab it was made for; the effects are played
// whether or not there was a request.
void UpgradeMenuState::FocusOnItem(GameObject* grid, bool kitchenTab, const engine::Vector3& home, float width) {
  if (!engine::IsAlive(grid)) return;
  bool& asked = kitchenTab ? focusOnKitchen : focusOnIngredient;
  if (asked && toBeFocused) {
    const int total = grid->transform()->childCount();
    float x = home.x;
    engine::Log::Warning(">>> Initial scrollTo  : " + std::to_string(x));
    // Each shown row before the target moves the grid left by one step, and hidden ones do not.
    // With 6 children, all shown, the width is 1260 and the step 210, so the third row puts the
    // grid at the home position minus 420. The test on total avoids a division by zero for an
    // empty grid.
    const float step = total > 0 ? width / static_cast<float>(total) : 0.0f;
    for (int i = 0; i < total; ++i) {
      GameObject* child = Child(grid, i);
      if (child == toBeFocused.get()) {
        engine::Vector3 at = grid->transform()->localPosition();
        at.x = x;
        grid->transform()->set_localPosition(at);
        engine::Log::Warning(">>> Setting  : " + std::to_string(x));
        break;
      }
      if (child->activeSelf()) x -= step;
    }
    toBeFocused = {};
    asked = false;
  }
  if (KitchenUpgradeTimers* running = timers()) {
    auto play = [this](std::vector<UpdatedItem>& stack) {
      while (!stack.empty()) {
        // Copied and removed before the effect is started, so the loop ends and no effect plays
        // twice. The list is emptied from the back, so the item added last comes first.
        const UpdatedItem item = stack.back();
        stack.pop_back();
        ShowUpgradeEffect(item);
      }
    };
    if (kitchenTab) {
      play(running->updatedItems[static_cast<size_t>(KitchenTimerKind::Appliance)]);
    } else {
      play(running->updatedItems[static_cast<size_t>(KitchenTimerKind::Ingredient)]);
      play(running->updatedItems[static_cast<size_t>(KitchenTimerKind::Product)]);
    }
  }
  engine::Log::Warning(kitchenTab ? ">>> Showing Kitchen Tab! <<<" : ">>> Showing Ingredient Tab! <<<");
}

// A grid is as wide as its shown rows; the equipment grid also moves left by
// half a row for every hidden one, so its shown rows stay where they were.
void UpgradeMenuState::LayOutGrid(GameObject* grid, bool keepX, const engine::Vector3& home) {
  // With 8 children of which 6 are shown, the width is 6 * 210 = 1260, and the equipment grid
  // stands 2 * 105 = 210 left of its home. With keepX the current y and z stay and x is worked out
  // from home again, so repeated calls do not add up. Without it the grid returns to its home
  // position.
  if (!engine::IsAlive(grid)) return;
  const int total = grid->transform()->childCount();
  int shown = 0;
  for (int i = 0; i < total; ++i)
    if (Child(grid, i)->activeSelf()) ++shown;
  const float width = static_cast<float>(shown) * kRowWidth;
  engine::Transform* t = grid->transform();
  engine::Vector3 at = keepX ? t->localPosition() : home;
  if (keepX) at.x = home.x - static_cast<float>(total - shown) * (kRowWidth / 2.0f);
  if (engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(grid)) rect->set_sizeDelta({width, kGridHeight});
  t->set_localPosition(at);
  // The delivered row is brought into view as soon as its grid has its size.
  FocusOnItem(grid, grid == appliancesGrid.get(), keepX ? at : home, width);
}

void UpgradeMenuState::OnClickUpgradeType(int buttonIndex) {
  if (TutorialPlaying()) return;
  // A tap during a lesson is dropped without a sound, while a waiting level-up answers with the
  // refusal sound.
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  PlayTap();
  SelectCategory(buttonIndex);
}

void UpgradeMenuState::AssignSprites() {
  const int s = Global::cityID;
  // For streets 0, 1 and 6, and for those above 20, the downloaded pictures are not consulted and
  // find goes straight to the built-in ones.
  const bool bundled = (s >= 2 && s <= 5) || (s >= 7 && s <= 20);
  const std::map<std::string, engine::SpritePtr, std::less<>>* dict =
      s >= 0 && s < static_cast<int>(Game::spriteDict.size()) ? &Game::spriteDict[static_cast<size_t>(s)] : nullptr;
  // A picture the street's downloaded art has, else one built into the game
  // (the first streets' art and the barbecue's come with the game).
  auto find = [&](const std::string& name) -> engine::SpritePtr {
    if (dict && bundled) {
      auto found = dict->find(name);
      if (found != dict->end()) {
        engine::Log::Info("Key:\t" + name);
        return found->second;
      }
    }
    return engine::Sprites::Find(name);
  };
  auto bind = [&](UpgradeDetailsRow& row, int list, int index, Kind kind) {
    // The street's names replace those of the street shown before: the rows
    // are the same objects on every street.
    if (rowPictureName) {
      const std::string name = rowPictureName(s, list, index);
      row.itemSpriteName.clear();
      if (!name.empty()) {
        // An ingredient without a record has top 0, which still leaves one name for level 0.
        const int top = std::max(TopLevel(kind, s, index), 0);
        // A name ending in "_0" stands for a series with one picture per level. For "pan_0" and a
        // top of 3 the names tried are "pan_0" to "pan_3", and a level without a picture of its
        // own falls back to "pan_0". Other names are used for each level as they are.
        const bool levelled = name.size() > 2 && name.compare(name.size() - 2, 2, "_0") == 0;
        const std::string stem = levelled ? name.substr(0, name.size() - 1) : name;
        for (int level = 0; level <= top; ++level) {
          const std::string own = stem + std::to_string(level);
          row.itemSpriteName.push_back(levelled && find(own) ? own : name);
        }
      }
      // Each slot starts from the default picture; otherwise a picture missing for this street
      // would leave that of the street shown before. One slot at least is kept, so there is a
      // first picture to show.
      row.itemSprite.assign(std::max<size_t>(row.itemSpriteName.size(), 1), defaultItemSprite);
    }
    for (size_t j = 0; j < row.itemSpriteName.size(); ++j) {
      engine::SpritePtr found = find(row.itemSpriteName[j]);
      if (!found) continue;  // keeps the picture the screen was built with
      if (row.itemSprite.size() <= j) row.itemSprite.resize(j + 1);
      row.itemSprite[j] = found;
    }
    // Shows the level 0 picture for now; RefreshRows replaces it by the one that suits the item's
    // level.
    if (row.itemImage && !row.itemSprite.empty() && row.itemSprite.front())
      row.itemImage->set_sprite(row.itemSprite.front());
  };
  for (size_t i = 0; i < ingredientUpgradeDetails.size(); ++i)
    bind(ingredientUpgradeDetails[i], 1, static_cast<int>(i), Kind::Ingredient);
  for (size_t i = 0; i < productUpgradeDetails.size(); ++i)
    bind(productUpgradeDetails[i], 2, static_cast<int>(i), Kind::Product);
  for (size_t i = 0; i < kitchenUpgradeDetails.size(); ++i)
    bind(kitchenUpgradeDetails[i], 0, static_cast<int>(i), Kind::Appliance);
  isSpriteAssigned = true;
}

// Undoes the scrolling and the marks of the last visit. The auto-cooker's row comes last, because
// ResetGrid has just hidden the grid's children.
void UpgradeMenuState::ResetScrollArea() {
  if (engine::IsAlive(appliancesGrid.get())) appliancesGrid->transform()->set_localPosition(appliancesGridPos);
  if (engine::IsAlive(ingredientsGrid.get())) ingredientsGrid->transform()->set_localPosition(ingredientsGridPos);
  ResetGrid();
  SetSequence();
  ShowAutoCookerRow();
}

// RefreshRows turns level marks on and does not turn them off, so without this reset a street with
// lower levels would keep the marks of the street shown before. Grid children are hidden as well,
// and the refresh shows those that have a record.
void UpgradeMenuState::ResetGrid() {
  auto reset = [](UpgradeDetailsRow& row) {
    SetShown(row.highLight.get(), false);
    for (engine::Ref<GameObject>& mark : row.upgradeLevelIndicator) {
      SetShown(ParentOf(mark.get()), false);
      SetShown(mark.get(), false);
    }
  };
  for (auto& row : ingredientUpgradeDetails) reset(row);
  for (auto& row : productUpgradeDetails) reset(row);
  for (auto& row : kitchenUpgradeDetails) reset(row);
  for (GameObject* grid : {appliancesGrid.get(), ingredientsGrid.get()}) {
    if (!engine::IsAlive(grid)) continue;
    for (int i = 0; i < grid->transform()->childCount(); ++i) SetShown(Child(grid, i), false);
  }
}

// ------------------------------------------------------------------ the refresh

void UpgradeMenuState::UpdateUpgradeItems() {
  // On a festival street nothing is counted and the badges stay as they are.
  if (Global::cityID >= contracts::kFestivalStreet) return;
  // The marks outside the screen count what its rows offer: a screen that
  // has them (the level map's upgrade button) makes its rows for the count.
  if (availabilityIndicators.size() > 2) BuildIfStillToBuild();
  // Zeroed here because ingredients and products add to the same counter: neither of their
  // refreshes could reset it without losing what the other has counted.
  availableKitchenItems = 0;
  availableIngredients = 0;
  UpdateApplianceUI();
  UpdateIngredientsUI();
  UpdateProductsUI();
  // Saved install timers come back with the rows, whatever the timer flag
  // says now (a timer already running is only refreshed).
  if (KitchenUpgradeTimers* running = timers()) running->ResumeSavedTimers();
  UpgradeManager::CalculateUpgradeAffected();
  // Badge 0 belongs to the equipment tab and badge 1 to the ingredients tab; those from 2 on stand
  // outside the screen.
  if (GameObject* badge = availabilityIndicators.size() > 1 ? availabilityIndicators[1].get() : nullptr)
    SetShown(badge, availableIngredients != 0);
  if (GameObject* badge = !availabilityIndicators.empty() ? availabilityIndicators[0].get() : nullptr)
    SetShown(badge, availableKitchenItems != 0);
  MenuSystem* host = MenuSystem::instance();
  // While the player is on this screen the outside badges are left alone. They are brought up to
  // date when the refresh runs in another state.
  if (host && host->currentStateID == StateID::UpgradeMenuState) return;
  const bool any = availableKitchenItems + availableIngredients != 0;
  for (size_t i = 2; i < availabilityIndicators.size(); ++i) {
    GameObject* badge = availabilityIndicators[i].get();
    SetShown(badge, any);
    if (any) SetBadgeText(badge);
  }
}

// Index 0 is the equipment tab's badge and 1 that of ingredients and products. An index without a
// badge gives null.
void UpgradeMenuState::MarkBadge(size_t index) {
  GameObject* badge = index < availabilityIndicators.size() ? availabilityIndicators[index].get() : nullptr;
  if (badge && !badge->activeSelf()) badge->SetActive(true);
  SetBadgeText(badge);
}

// Ingredients take their limit from the catalogue, the other two from the street table. On street
// 0, equipment rows 0 and 4 stop at 2 and row 2 at 3; product row 5, the special item, stops at 3
// there, while on street 1 the special row 2 stops at 2. LevelChange also checks the record's own
// maximum, so the lower of the two holds for a purchase.
int UpgradeMenuState::TopLevel(Kind kind, int street, int row) {
  if (kind == Kind::Ingredient) {
    const IngredientUpgrade* record = UpgradeManager::Ingredient(street, row);
    return record ? record->maxUpgradeLevel : 0;
  }
  const kitchenscreen::StreetScreen& screen = kitchenscreen::ScreenOf(street);
  if (kind == Kind::Product) return row == SpecialRow(street) ? screen.specialProductTop : 3;
  const std::vector<int>& twos = screen.equipmentTopsAtTwo;
  return std::find(twos.begin(), twos.end(), row) != twos.end() ? 2 : 3;
}

namespace {

// Affordable equipment that does not count towards the "!": the stations
// the street's auto-cooker works while it works them, and every row of the
// streets whose equipment never counts.
bool EquipmentCounts(int street, int id) {
  // On street 2 with the cooker working, rows 1, 5 and 6 do not count while row 0 does. With the
  // cooker off, or on a street without one, affordable rows count, unless the street's equipment
  // is excluded as a whole.
  const kitchenscreen::StreetScreen& screen = kitchenscreen::ScreenOf(street);
  if (!screen.equipmentCounts) return false;
  // The null test comes first because streets without a cooker have no function to call.
  if (!screen.cookerWorks || !screen.cookerWorks()) return true;
  const std::vector<int>& stations = screen.cookerStations;
  return std::find(stations.begin(), stations.end(), id) == stations.end();
}

}  // namespace

std::vector<int> UpgradeMenuState::AutoCookerStationRows(int street) {
  return kitchenscreen::ScreenOf(street).cookerStations;
}

std::optional<int> UpgradeMenuState::AutoCookerReminderGems(int street) {
  return kitchenscreen::ScreenOf(street).cookerReminderGems;
}

engine::Ref<GameObject>* UpgradeMenuState::AutoCookerNotifyIcon(int street) {
  // The table is shared and knows just which member to use; this->*icon picks that member in this
  // screen. Null for a street whose cooker has no icon.
  engine::Ref<GameObject> UpgradeMenuState::*icon = kitchenscreen::ScreenOf(street).cookerIcon;
  return icon ? &(this->*icon) : nullptr;
}

const std::vector<int>& UpgradeMenuState::AutoCookerNotifyIconStreets() { return kitchenscreen::CookerIconStreets(); }

// An icon says "this street's auto-cooker can be bought now": shown exactly
// while the offer is open and the gems cover it, so it never outlives a
// purchase, a withdrawn offer or gems spent elsewhere. The one level map
// serves every street, so the other streets' icons go.
void UpgradeMenuState::ShowAutoCookerNotifyIcons(int street, bool affordable) {
  for (int other : AutoCookerNotifyIconStreets())
    if (engine::Ref<GameObject>* icon = AutoCookerNotifyIcon(other))
      SetShown(icon->get(), other == street && affordable);
}

// Collects the rows the cooker would stand in for and passes them to the offers, together with
// whether it is switched on. Does nothing on a street without an auto-cooker or on a screen
// without the offers component.
void UpgradeMenuState::ShowAutoCookerRow() {
  AutoCookerOffers* offers = autoCookers();
  const int street = Global::cityID;
  const AutoCookerStreet* data = AutoCookerStreet::For(street);
  if (!offers || !data) return;
  // The rows of the street's stations that it has records for: a row the
  // street's data lacks stays hidden whatever the machine does.
  std::vector<engine::Ref<GameObject>>& panels = offers->rows[static_cast<size_t>(street)].manualStationPanels;
  // The list belongs to the offers and outlasts this call, so without clearing it each refresh
  // would add the same rows again.
  panels.clear();
  for (int id : AutoCookerStationRows(street))
    if (UpgradeDetailsRow* row = RowOf(Kind::Appliance, id); row && ItemOf(Kind::Appliance, street, id))
      panels.push_back(row->itemTransform);
  offers->SetUIForAutoCooker(data->enabled());
}

void UpgradeMenuState::UpdateApplianceUI() {
  if (Global::cityID >= contracts::kFestivalStreet) return;
  // Reset here as well as in UpdateUpgradeItems, because the offers call this method alone through
  // refreshApplianceTab.
  availableKitchenItems = 0;
  RefreshRows(Kind::Appliance);
  // While an equipment purchase is flagged the grid stays put, so the row just bought does not
  // jump away from the player.
  if (!isUpgradeAppliance) LayOutGrid(appliancesGrid.get(), true, appliancesGridPos);
  // An offered auto-cooker the player can pay counts as something to buy.
  const int street = Global::cityID;
  bool affordableCooker = false;
  if (const AutoCookerStreet* data = AutoCookerStreet::For(street); data && data->unlocked()) {
    const std::optional<int> gems = AutoCookerReminderGems(street);
    // Street 2 asks for 30 gems: with 30 in the wallet the offer counts as one more thing to buy,
    // with 29 it does not. A street without a reminder price does not count.
    affordableCooker = !data->bought() && gems && GameManagerWallet::TG() >= *gems;
    if (affordableCooker) ++availableKitchenItems;
    ShowAutoCookerRow();
  }
  ShowAutoCookerNotifyIcons(street, affordableCooker);
  GameObject* badge = !availabilityIndicators.empty() ? availabilityIndicators[0].get() : nullptr;
  // Needed because RefreshRows lights the badge for affordable rows that EquipmentCounts then
  // leaves out. Decided after the cooker's offer, which may have raised the count.
  if (availableKitchenItems == 0) SetShown(badge, false);
  SetBadgeText(badge);
  // Done last, after the layout and the cooker's row are settled.
  if (AutoCookerOffers* offers = autoCookers()) offers->MoveRowToFront(street);
}

void UpgradeMenuState::UpdateIngredientsUI() {
  if (Global::cityID >= contracts::kFestivalStreet) return;
  // Adds to availableIngredients without resetting it; UpdateUpgradeItems zeroes the counter that
  // this list shares with the products.
  RefreshRows(Kind::Ingredient);
}

void UpgradeMenuState::UpdateProductsUI() {
  if (Global::cityID >= contracts::kFestivalStreet) return;
  RefreshRows(Kind::Product);
  CakePopRefillButton();
}

// The ice-cream street's cake pop offers its refill on a button of its own
// ("Refill Button" of its row) once it is unlocked and sold out. The one
// screen serves every street, so the button goes on any other street.
void UpgradeMenuState::CakePopRefillButton() {
  constexpr int kCakePopStreet = 9;
  constexpr int kCakePopRow = 3;
  UpgradeDetailsRow* row = RowOf(Kind::Product, kCakePopRow);
  // Looked up by name among the row's children, and null where the row has no such button. On
  // other streets the same row object may still show it, so it is hidden there before anything
  // else happens.
  engine::Transform* found = row && engine::IsAlive(row->itemTransform.get())
                                 ? row->itemTransform->transform()->Find("Refill Button")
                                 : nullptr;
  GameObject* button = found ? found->gameObject() : nullptr;
  if (Global::cityID != kCakePopStreet) {
    SetShown(button, false);
    return;
  }
  if (!row) return;
  if (Global::CakePopCount() < 1 && Global::CakePopUnlock() != 0) SetShown(button, true);
  // The text stands higher, at 55, while the button shows and at 30 otherwise; so the button has
  // to be decided first.
  Place(ParentOf(ObjectOf(row->itemInfoText)), -55.0f, ShownSelf(button) ? 55.0f : 30.0f);
  const ProductUpgrade* cakePop = UpgradeManager::Product(kCakePopStreet, kCakePopRow);
  SetText(static_cast<UpgradeDetailsForProduct*>(row)->gemForRefill.get(),
          PriceText(RefillPrice(kCakePopStreet, cakePop ? cakePop->upgradeLevel : 0)));
}

namespace {

// {7, 5, 7} reads as street 7, rows 5 to 7. StreetTouches hides the child with index 2 in the info
// of each such row whose level is above 0. A street may appear more than once in a table.
struct MarkRows {
  int street;
  int first, last;  // rows, both included
};
// The rows whose never-upgraded mark goes once they are upgraded, by list.
constexpr MarkRows kEquipmentMarks[] = {{7, 5, 7},  {8, 4, 4},  {19, 4, 4}, {9, 2, 3},
                                        {10, 0, 4}, {12, 0, 5}, {13, 0, 11}};
constexpr MarkRows kIngredientMarks[] = {{7, 3, 5},  {8, 3, 8},  {9, 4, 9},  {10, 3, 7},
                                         {11, 1, 4}, {12, 4, 8}, {19, 3, 8}, {20, 1, 4}};
constexpr MarkRows kProductMarks[] = {{9, 0, 3},  {10, 0, 5}, {11, 0, 2}, {12, 0, 2}, {14, 0, 2},
                                      {20, 0, 2}, {13, 0, 4}, {16, 0, 0}, {19, 1, 2}, {7, 1, 1}};

// The marks of a street's rows outside the lists above: child `child` of the
// row's info on rows first to last of one list.
constexpr int kLastRow = 1 << 20;
// Unlike MarkRows it names the list and the child too, so one table can serve the three kinds. A
// last row of kLastRow leaves the range open at the end.
struct RowMark {
  int street;
  Kind kind;
  int first, last;  // rows, both included
  int child;
};
// Shown, on an available row, while it is not bought.
constexpr RowMark kUnboughtMarks[] = {
    {0, Kind::Appliance, 3, kLastRow, 1}, {0, Kind::Ingredient, 2, kLastRow, 2}, {0, Kind::Product, 1, 4, 2}};
// Hidden when the row is bought.
constexpr RowMark kBoughtMarks[] = {{0, Kind::Ingredient, 2, kLastRow, 2},
                                    {7, Kind::Ingredient, 3, kLastRow, 2},
                                    {8, Kind::Ingredient, 3, kLastRow, 2},
                                    {0, Kind::Product, 1, kLastRow, 1},
                                    {0, Kind::Appliance, 3, kLastRow, 2}};

// The array's size is a template argument, so a table can grow without a count to maintain. The
// table is searched to its end, and show runs once for each entry that fits the row.
template <size_t N>
void ForMarks(const RowMark (&table)[N], int street, Kind kind, int id, const std::function<void(int child)>& show) {
  for (const RowMark& m : table)
    if (m.street == street && m.kind == kind && id >= m.first && id <= m.last) show(m.child);
}

bool Holds(const std::vector<int>& rows, int id) { return std::find(rows.begin(), rows.end(), id) != rows.end(); }

}  // namespace

// Rebuilds every row of one list from the catalogue and the wallet, and
// counts those the player can buy now.
void UpgradeMenuState::RefreshRows(Kind kind) {
  // One pass per row, in this order: visibility and name, prices and picture, highlight and count,
  // the special item, level marks. A row is counted when its info is shown and both prices are
  // covered.
  const int street = Global::cityID;
  const size_t rows = kind == Kind::Appliance    ? kitchenUpgradeDetails.size()
                      : kind == Kind::Ingredient ? ingredientUpgradeDetails.size()
                                                 : productUpgradeDetails.size();
  const size_t badgeIndex = kind == Kind::Appliance ? 0 : 1;
  // A reference, so that counting below goes straight to the tab's counter, which products share
  // with ingredients.
  int& counter = kind == Kind::Appliance ? availableKitchenItems : availableIngredients;
  const int special = kind == Kind::Product ? SpecialRow(street) : -1;
  for (size_t r = 0; r < rows; ++r) {
    const int i = static_cast<int>(r);
    UpgradeDetailsRow& row = *RowOf(kind, i);
    Item item = ItemOf(kind, street, i);
    // A row without a record of the street (a street whose data has fewer
    // items, or none yet) stays hidden.
    if (!item) {
      SetShown(row.itemTransform.get(), false);
      continue;
    }
    // On street 0 these are product ids 8, 9 and 10. Their visibility is left to whoever set it;
    // the rest of the row is still refreshed.
    const bool keepsVisibility =
        kind == Kind::Product && Holds(kitchenscreen::ScreenOf(street).productRowsKeptAsShown, row.id);
    if (!keepsVisibility) SetShown(row.itemTransform.get(), true);
    SetText(row.nameText.get(), Shaped(row.name.empty() ? item.name : row.name));
    const int level = *item.level;
    const int top = TopLevel(kind, street, i);
    if (level < top) {
      const int next = level + 1;
      // Price lists are indexed by the level to be reached, so an item at level 1 reads entry 2.
      // Entry 0 is not an upgrade price: the special item's unlock price is read from it.
      const int coins = PriceAt(*item.coins, next).value_or(0);
      const int gems = PriceAt(*item.gems, next).value_or(0);
      // A price the data lacks or gives as negative is no price: the row
      // cannot be bought and is never counted.
      const bool priced = PriceAt(*item.coins, next) && PriceAt(*item.gems, next);
      GameObject* coinBadge = ParentOf(ObjectOf(row.coinForUpgrade));
      GameObject* gemBadge = ParentOf(ObjectOf(row.goldForUpgrade));
      SetText(row.coinForUpgrade.get(), std::to_string(coins));
      SetText(row.goldForUpgrade.get(), std::to_string(gems));
      SetShown(coinBadge, coins != 0);
      SetShown(gemBadge, gems != 0);
      if (const engine::SpritePtr* sprite = At(row.itemSprite, next))
        if (row.itemImage && *sprite) row.itemImage->set_sprite(*sprite);
      // A badge alone stands in the middle at 0; with both prices shown, coins stand at -35 and
      // gems at 43.2.
      Place(coinBadge, gems != 0 ? -35.0f : 0.0f, 0.0f);
      Place(gemBadge, coins != 0 ? 43.2f : 0.0f, 0.0f);
      // The info of a locked row is hidden, so it is neither highlighted nor counted here, however
      // rich the player is.
      if (ShownSelf(row.itemInfo.get())) {
        const bool affordable = priced && GameManagerWallet::TC() >= coins && GameManagerWallet::TG() >= gems;
        if (affordable) {
          MarkBadge(badgeIndex);
          SetShown(Child(row.itemInfo.get(), 1), true);
          SetShown(row.highLight.get(), true);
          // Equipment worked by a running auto-cooker is highlighted like the rest but left out of
          // the count.
          if (kind != Kind::Appliance || EquipmentCounts(street, row.id)) ++counter;
          // MarkBadge has just lit the badge. As long as nothing that counts has been found, it is
          // put out again.
          if (kind == Kind::Appliance && availableKitchenItems == 0)
            SetShown(badgeIndex < availabilityIndicators.size() ? availabilityIndicators[badgeIndex].get() : nullptr,
                     false);
        } else {
          SetShown(Child(row.itemInfo.get(), 1), false);
          SetShown(row.highLight.get(), false);
        }
      }
      const std::string* info = At(row.itemInfoString, level);
      if (info) {
        // Streets above totalCitiesImplemented show the text as the data gives it, without the
        // lookup in the language tables.
        SetText(row.itemInfoText.get(),
                street <= Global::totalCitiesImplemented ? Localization::LocalizeAndReplaceVal(*info) : *info);
      }
      if (kind == Kind::Appliance) {
        if (const std::string* description = At(row.itemDescription, level))
          SetText(row.itemDescriptionText.get(), street <= Global::totalCitiesImplemented
                                                     ? Localization::LocalizeAndReplaceVal(*description)
                                                     : *description);
        // A box without text would stand empty on the card, so it is hidden with its text and
        // returns when a level has some.
        for (engine::ui::Text* text : {row.itemInfoText.get(), row.itemDescriptionText.get()})
          if (text) SetShown(ParentOf(text->gameObject()), !text->text().empty());
      }
      SetText(row.xpText.get(), "+" + std::to_string(ValueAtLevel(*item.xp, next)));
      SetShown(row.upgradeMaxedOut.get(), false);
    } else {
      if (const engine::SpritePtr* sprite = At(row.itemSprite, level))
        if (row.itemImage && *sprite) row.itemImage->set_sprite(*sprite);
      // Hiding the info takes the buy button with it, because the button is a child of it.
      SetShown(row.itemInfo.get(), false);
      SetShown(row.upgradeMaxedOut.get(), true);
      SetShown(row.highLight.get(), false);
    }
    // Comes after the branch above, since it may light the highlight again for a refill that
    // branch knows nothing about. The record exists because item was tested, and r is within the
    // product list because special is -1 for the other kinds.
    if (i == special) RefreshSpecialRow(productUpgradeDetails[r], *UpgradeManager::Product(street, i), i);
    // Shows the frames up to the record's maximum, and the next loop fills those the level has
    // reached. At level 1 of 3 that is three frames, one of them filled.
    for (int k = 0; k < item.max && k < static_cast<int>(row.upgradeLevelIndicator.size()); ++k)
      SetShown(ParentOf(row.upgradeLevelIndicator[static_cast<size_t>(k)].get()), true);
    for (int k = 0; k < level && k < static_cast<int>(row.upgradeLevelIndicator.size()); ++k)
      SetShown(row.upgradeLevelIndicator[static_cast<size_t>(k)].get(), true);
    // The barbecue's and the ramen street's faster oven says so until its first level.
    if (kind == Kind::Appliance && row.id == kitchenscreen::ScreenOf(street).fasterEquipmentRow &&
        ShownSelf(row.highLight.get()))
      if (GameObject* part = Child(row.itemInfo.get(), 4))
        for (int c = 0; c < part->transform()->childCount(); ++c)
          if (GameObject* text = Child(part, c); text->name() == "Faster Text") SetShown(text, level != 1);
  }
  StreetTouches(kind);
}

void UpgradeMenuState::StreetTouches(Kind kind) {
  const int street = Global::cityID;
  // An item without a record counts as level 0, so its marks are not taken down.
  auto levelOf = [&](int i) {
    Item item = ItemOf(kind, street, i);
    return item ? *item.level : 0;
  };
  auto hideMarks = [&](const MarkRows* table, size_t n) {
    for (size_t t = 0; t < n; ++t) {
      if (table[t].street != street) continue;
      // Both ends are included. A row number beyond the list gives null and is passed over, so a
      // range may be wider than the screen's rows.
      for (int i = table[t].first; i <= table[t].last; ++i)
        if (UpgradeDetailsRow* row = RowOf(kind, i); row && levelOf(i) > 0)
          SetShown(Child(row->itemInfo.get(), 2), false);
    }
  };
  switch (kind) {
    case Kind::Appliance:
      hideMarks(kEquipmentMarks, std::size(kEquipmentMarks));
      break;
    case Kind::Ingredient:
      hideMarks(kIngredientMarks, std::size(kIngredientMarks));
      // The ice-cream scoops grow with their level.
      for (int i : kitchenscreen::ScreenOf(street).growingIngredientRows) {
        UpgradeDetailsRow* row = RowOf(kind, i);
        if (!row || !row->itemImage) continue;
        const int level = levelOf(i);
        // Levels 1, 2 and 3 give 0.8, 0.9 and 1.0. Any other level, above all 0 for a scoop not
        // yet bought, gives 0.7.
        const float scale = level == 1 ? 0.8f : level == 2 ? 0.9f : level == 3 ? 1.0f : 0.7f;
        row->itemImage->transform()->set_localScale(engine::Vector3{scale, scale, 1.0f});
      }
      break;
    case Kind::Product:
      hideMarks(kProductMarks, std::size(kProductMarks));
      // The breakfast street's Danish pastry, once unlocked for gems, loses its new mark when bought.
      if (street == 7 && Global::BreakfastDanishPastryUnlock() != 0)
        if (UpgradeDetailsRow* row = RowOf(kind, 0); row && levelOf(0) > 0)
          SetShown(Child(row->itemInfo.get(), 2), false);
      // The waffle street's own marks: its two first products and the cupcake bought early for gems.
      if (street == 8) {
        // On this street the mark of these rows is child 1 of the info. The same child is used by
        // RefreshRows for its affordable sign, so this has to run after the rows are filled.
        for (int i : {1, 2})
          if (UpgradeDetailsRow* row = RowOf(kind, i); row && levelOf(i) > 0)
            SetShown(Child(row->itemInfo.get(), 1), false);
        if (UpgradeDetailsRow* row = RowOf(kind, 3)) {
          Item cupcake = ItemOf(kind, street, 3);
          // True when the cupcake's flag is set although the street's progress is still below its
          // unlock level. The size test comes before entry 8 is read.
          const bool early = Global::CupCakeUnlocked() != 0 && cupcake && Global::latestLevelUnlocked.size() > 8 &&
                             Global::latestLevelUnlocked[8] < cupcake.unlockLevel;
          SetShown(Child(row->itemInfo.get(), 1), levelOf(3) == 0 && !early);
        }
      }
      break;
  }
}

// ------------------------------------------------------------------ special items

namespace {

// stock is a function and not a number, so the count is read from Global at the moment of asking.
// row is the position in the product list.
struct Special {
  int row;
  int (*stock)();
  bool (*unlocked)();  // null: the second test is "the stock is 0"
};

// These lambdas capture nothing and so convert to the plain function pointers of Special. The
// table they fill is indexed by street id, so its order must be kept.
#define TRV_STOCK(name) [] { return static_cast<int>(Global::name()); }
#define TRV_SET(name) [] { return static_cast<int>(Global::name()) != 0; }
// Street by street; the refill prices are the special items' own.
const Special kSpecials[] = {
    {5, TRV_STOCK(SI_2_Count), nullptr},
    {2, TRV_STOCK(ChocolateTruffleCount), TRV_SET(ChocolateTruffleUnlocked)},
    {2, TRV_STOCK(ChurrosCount), TRV_SET(ChurrosUnlocked)},
    {2, TRV_STOCK(DonutCount), TRV_SET(DonutUnlocked)},
    {2, TRV_STOCK(CookiesCount), TRV_SET(CookiesUnlocked)},
    {2, TRV_STOCK(AsianPuddingCount), nullptr},
    {0, TRV_STOCK(BBQKeyLimePieCount), nullptr},
    {0, TRV_STOCK(BreakfastDanishPastryCount), nullptr},
    {3, TRV_STOCK(CupCakeCount), nullptr},
    {3, TRV_STOCK(CakePopCount), nullptr},
    {5, TRV_STOCK(BubbleTeaFortuneCookiesCount), nullptr},
    {2, TRV_STOCK(FishAndChipsCherryTratCount), nullptr},
    {2, TRV_STOCK(AlpineBlackForestCakeCount), nullptr},
    {4, TRV_STOCK(TapasTresLechesCakeCount), nullptr},
    {2, TRV_STOCK(TessaractChurrosCount), nullptr},
    {0, TRV_STOCK(RamenMochiCount), nullptr},
    {0, TRV_STOCK(TacoFlanCount), nullptr},
    {0, TRV_STOCK(TandoorHalwaCount), nullptr},
    {2, TRV_STOCK(BrazilPapayaCreamCount), nullptr},
    {3, TRV_STOCK(CaramelPopcornBrownieCount), nullptr},
    {2, TRV_STOCK(DonutStCheesecakeBarsCount), nullptr},
};
#undef TRV_STOCK
#undef TRV_SET

const Special* SpecialOf(int street) {
  constexpr int kStreets = static_cast<int>(sizeof kSpecials / sizeof kSpecials[0]);
  return street >= 0 && street < kStreets ? &kSpecials[street] : nullptr;
}

}  // namespace

// For a street outside the table -1 is returned, which matches no row id, so callers may compare
// without a test of their own.
int UpgradeMenuState::SpecialRow(int street) {
  const Special* special = SpecialOf(street);
  return special ? special->row : -1;
}

std::optional<int> UpgradeMenuState::RefillPrice(int street, int level) {
  return SpecialItems::RefillPrice(street, level);
}

// Decides the special item's "!" and highlight for two cases: still locked, where an early unlock
// may be affordable, and at its top level, where a refill may be. An open item below its top fits
// neither, and keeps what RefreshRows gave it.
void UpgradeMenuState::RefreshSpecialRow(UpgradeDetailsForProduct& row, const ProductUpgrade& record, int rowIndex) {
  const int street = Global::cityID;
  const Special* special = SpecialOf(street);
  if (!special) return;
  const int level = record.upgradeLevel;
  const int top = TopLevel(Kind::Product, street, rowIndex);
  const int gems = GameManagerWallet::TG();
  const std::optional<int> refill = RefillPrice(street, level);
  // A level without a refill price offers no refill.
  const bool refillAffordable = refill && gems >= *refill;
  // Entry 0 of the gem prices is the cost of unlocking the item before its level.
  const int unlock = ValueAtLevel(record.upgradeCostGolds, 0);
  GameObject* refillBadge = ParentOf(ObjectOf(row.gemForRefill));
  GameObject* refillMark = LastChild(refillBadge);
  GameObject* unlockMark = LastChild(ObjectOf(row.unlockLevelText));
  // Sets the sign and the highlight together, in both directions, so its result replaces what
  // RefreshRows decided. When it switches on, the item is also counted once for the ingredients
  // tab.
  auto mark = [&](GameObject* which, bool on) {
    SetShown(which, on);
    SetShown(row.highLight.get(), on);
    if (!on) return;
    MarkBadge(1);
    ++availableIngredients;
  };
  // Hidden info below the top level means the row is locked. The level test is needed because a
  // row at its top has hidden info too.
  if (level < top && !ShownSelf(row.itemInfo.get())) {
    // For items with an unlock getter this is true while they are not unlocked; for the others it
    // is true when the stock is 0.
    const bool secondTest = special->unlocked ? !special->unlocked() : special->stock() == 0;
    // An unlock the data prices at 0 is no early-unlock offer.
    mark(unlockMark, (unlock > 0 && gems >= unlock) || (secondTest && refillAffordable));
  } else if (level >= top) {
    // The refill badge shows only when the stock is empty, so an item that is still in stock gets
    // no sign, however many gems there are.
    mark(refillMark, ShownSelf(refillBadge) && refillAffordable);
  }
}

// ------------------------------------------------------------------ locked items

void UpgradeMenuState::CheckLockedItems() {
  const kitchenlocks::StreetLocks* locks = kitchenlocks::LocksOf(Global::cityID);
  if (!locks) return;
  auto apply = [this](Kind kind, const std::vector<kitchenlocks::Entry>& entries) {
    for (const kitchenlocks::Entry& entry : entries) {
      // An entry without a function is open from the start.
      const bool set = !entry.flag || entry.flag();
      // On the taco street some entries carry this: while their flag is clear the row is left
      // untouched, here and by byProgress, which skips named rows.
      if (entry.unlockOnly && !set) continue;
      SetAvailability(kind, entry.row, set);
    }
  };
  // The rows a street's entry does not name follow the street's progress:
  // free from the item's unlock level on. (The game's scenes gave each such
  // row a fixed look; the one grid every street shares has none of its own.)
  const int street = Global::cityID;
  // Street needs no test against negative ids, because LocksOf has already returned an entry for
  // it. A street missing from the saved list counts as level 0.
  const int reached = street < static_cast<int>(Global::latestLevelUnlocked.size())
                          ? Global::latestLevelUnlocked[static_cast<size_t>(street)]
                          : 0;
  auto byProgress = [&](Kind kind, const std::vector<kitchenlocks::Entry>& entries, size_t rows) {
    for (size_t r = 0; r < rows; ++r) {
      const int i = static_cast<int>(r);
      const bool named = std::any_of(entries.begin(), entries.end(), [i](const auto& e) { return e.row == i; });
      Item item = ItemOf(kind, street, i);
      // With an unlock level of 5, a row is locked at progress 4 and open at 5. Rows named in the
      // table are skipped, so the two passes do not touch the same row.
      if (!named && item) SetAvailability(kind, i, reached >= item.unlockLevel);
    }
  };
  byProgress(Kind::Appliance, locks->appliances, kitchenUpgradeDetails.size());
  byProgress(Kind::Ingredient, locks->ingredients, ingredientUpgradeDetails.size());
  byProgress(Kind::Product, locks->products, productUpgradeDetails.size());
  apply(Kind::Appliance, locks->appliances);
  apply(Kind::Ingredient, locks->ingredients);
  apply(Kind::Product, locks->products);
}

void UpgradeMenuState::SetKitchenApplianceAvailabilty(int applianceID, bool availability) {
  SetAvailability(Kind::Appliance, applianceID, availability);
}
void UpgradeMenuState::SetIngredientsAvailabilty(int ingredientID, bool availability) {
  SetAvailability(Kind::Ingredient, ingredientID, availability);
}
void UpgradeMenuState::SetProductAvailabilty(int productID, bool availability) {
  SetAvailability(Kind::Product, productID, availability);
}

// Switches a row between its locked and its open look: the info and picture on one side, the lock
// and the unlock text on the other. It reads the level but changes neither levels nor prices, so
// it may be called repeatedly. A refresh should follow, since this shows the info of rows at their
// top level too.
void UpgradeMenuState::SetAvailability(Kind kind, int id, bool availability) {
  UpgradeDetailsRow* row = RowOf(kind, id);
  const int street = Global::cityID;
  Item item = ItemOf(kind, street, id);
  // The lock table names every row a street's layout may have; a street
  // whose data has fewer items has no row to lock.
  if (!row || !item) return;
  const int level = *item.level;
  // For a product whose level is above its maximum, the info and the picture are left as they are.
  if (kind != Kind::Product || level <= item.max) {
    SetShown(row->itemInfo.get(), availability);
    SetShown(ObjectOf(row->itemImage), availability);
  }
  const kitchenscreen::StreetScreen& screen = kitchenscreen::ScreenOf(street);
  if (kind == Kind::Ingredient && Holds(screen.framedIngredientRows, id))
    SetShown(ParentOf(ObjectOf(row->itemImage)), availability);
  SetShown(row->lockImgObj.get(), !availability);
  SetShown(ObjectOf(row->unlockLevelText), !availability);
  auto* product = kind == Kind::Product ? static_cast<UpgradeDetailsForProduct*>(row) : nullptr;
  // id is not negative here, because RowOf found a row, so this can be true only on a street that
  // has an entry in kSpecials.
  const bool special = product && id == SpecialRow(street);
  if (availability) {
    SetText(row->unlockLevelText.get(), "");
    // The never-bought marks of street 0 show while the level is 0 and go with the first purchase.
    ForMarks(kUnboughtMarks, street, kind, id,
             [&](int child) { SetShown(Child(row->itemInfo.get(), child), level == 0); });
    if (special) {
      // Not null: special is true only when SpecialRow found an entry for this street.
      const Special* s = SpecialOf(street);
      const bool empty = s->stock() == 0;
      GameObject* refillBadge = ParentOf(ObjectOf(product->gemForRefill));
      // A refill is offered when the stock is 0. The text beside it moves to make room, by the two
      // heights of the street table.
      SetShown(refillBadge, empty);
      if (empty) SetText(product->gemForRefill.get(), PriceText(RefillPrice(street, level)));
      const kitchenscreen::StreetScreen& layout = kitchenscreen::ScreenOf(street);
      Place(ParentOf(ObjectOf(row->itemInfoText)), -42.0f, empty ? layout.specialInfoYWithRefill : layout.specialInfoY);
    }
  } else {
    SetText(row->unlockLevelText.get(), Localization::Get("itemUnlockLvl") + " " + std::to_string(item.unlockLevel));
    // Entry 0 holds the price for unlocking early. On street 0, product row 4 shows one as well as
    // the special item; a missing price is written as 0.
    if (product && (special || id == screen.gemUnlockProductRow))
      SetText(product->gemForUnlock.get(), std::to_string(PriceAt(*item.gems, 0).value_or(0)));
  }
}

// ------------------------------------------------------------------ navigation

void UpgradeMenuState::OnBack() {
  // A lesson step a tap anywhere passes takes the press as that tap; a step
  // that waits for its target (the buy button) leaves it to the popups, and
  // the screen is not left under it.
  if (BackPressTakenAsLessonTap()) return;
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  // One press closes one thing: each check below either handles the press and returns or passes it
  // on, and the screen is left only if nothing was open.
  if (ShownInHierarchy(ads.NextAdAvailablePopup())) {
    ads.DisableCapTVAdPopup();
    return;
  }
  if (UpgradeScreenBack::CloseMiniStore() || UpgradeScreenBack::CloseEventPopups()) return;
  MainMenuState* menu = MainMenuState::instance();
  if (menu && (LevelUpWaiting() || menu->IsLevelUpScreenShown())) {
    // Here the press dismisses the level-up screen, while the screen's own back and next buttons
    // refuse as long as a level-up waits.
    PlayTap();
    menu->DisableLevelUpScreen();
    return;
  }
  if (UpgradeScreenBack::CloseMenuPopups()) return;
  if (AutoCookerOffers* cookers = autoCookers()) {
    const size_t street = static_cast<size_t>(Global::cityID);
    // AutoCookerStreet::For is asked first, so the row list is read only for a street that has a
    // cooker and an entry in it.
    if (AutoCookerStreet::For(Global::cityID) && street < cookers->rows.size() &&
        ShownInHierarchy(cookers->rows[street].autoCookerUnlockInfoPopup.get())) {
      cookers->DisableAutoCookerUnlockInfoPopup();
      return;
    }
  }
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  if (offers.IsThanksGivingPopUpShown()) {
    offers.DisableThanksGivingPopUp();
    return;
  }
  if (offers.IsCyberMondayPopUpShown()) {
    offers.DisableCyberMondayPopUp();
    return;
  }
  // Tested after the popups, so that these can still be closed during a lesson while the screen
  // itself cannot be left.
  if (TutorialPlaying()) return;
  PlayTap();
  GoToLevelMap();
}

// The level map is a screen of the menu scene; a street scene's host goes
// there through the load flag, as the result screen does.
void UpgradeMenuState::GoToLevelMap() {
  MenuSystem* host = MenuSystem::instance();
  if (!host) return;
  // Looks whether this scene's host has the level map among its states. Empty references in the
  // list are passed over.
  const bool here = std::any_of(host->states.begin(), host->states.end(), [](const engine::Ref<MenuState>& s) {
    return s && s->stateID == StateID::LevelSelectionState;
  });
  if (here) {
    host->changeState(StateID::LevelSelectionState, false);
    return;
  }
  // The flag is set before the change of scene, so that it is already there when the menu scene
  // starts.
  Global::loadLevelSelectionScreen = true;
  host->CloudStateTransition(0);
}

namespace {
// Closes the two text popups of the main menu and empties them, so old words do not flash up at
// the next opening. A street scene has no main menu, and then there is nothing to do.
void ClosePopups() {
  MainMenuState* menu = MainMenuState::instance();
  if (!menu) return;
  if (ShownInHierarchy(menu->notificationPopUp.get())) {
    SetShown(menu->notificationPopUp.get(), false);
    SetText(menu->notificationText.get(), "");
    SetText(menu->notificationTitleText.get(), "");
  }
  if (ShownInHierarchy(menu->textPopUp.get())) {
    SetShown(menu->textPopUp.get(), false);
    SetText(menu->popupText.get(), "");
  }
}
}  // namespace

void UpgradeMenuState::OnClickBackButton() {
  if (TutorialPlaying()) return;
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  ClosePopups();
  PlayTap();
  MenuSystem* host = MenuSystem::instance();
  // backID may name a state that this scene does not have, or this very screen; in both cases the
  // button goes to the level map.
  const bool known = host && std::any_of(host->states.begin(), host->states.end(), [this](const auto& s) {
                       return s && s->stateID == backID && backID != StateID::UpgradeMenuState;
                     });
  if (known)
    host->changeState(backID, false);
  else
    GoToLevelMap();
}

void UpgradeMenuState::OnClickNextButton() {
  if (TutorialPlaying()) return;
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  ClosePopups();
  // Done before the change of screen, so the effect already stands at the truck when the carnival
  // track appears.
  if (levelmap::ChallengeCondition(Global::cityID)) MoveTeleportToCarnivalTruck();
  PlayTap();
  GoToLevelMap();
}

// The truck reappears on the carnival track where its current level is.
void UpgradeMenuState::MoveTeleportToCarnivalTruck() {
  LevelSelection* map = LevelSelection::instance();
  engine::ParticleSystem* puff = map ? map->teleportEffect.get() : nullptr;
  if (!puff) return;
  // The cast makes a negative id a very large number, so the single comparison below rejects ids
  // that are too low as well as too high.
  const size_t street = static_cast<size_t>(Global::cityID);
  if (street >= Global::challangeCurrentLevelNo.size()) return;
  const int level = Global::challangeCurrentLevelNo[street];
  if (level < 0 || level >= static_cast<int>(map->challengeLevelDetails.size())) return;
  GameObject* truck = map->challengeLevelDetails[static_cast<size_t>(level)].truckObj.get();
  if (!engine::IsAlive(truck)) return;
  const engine::Vector3 at = truck->transform()->localPosition();
  // The effect stands 26 above the truck's own position and at depth 0.
  puff->transform()->set_localPosition(engine::Vector3{at.x, at.y + 26.0f, 0.0f});
}

void UpgradeMenuState::OnStoreClick() {
  if (LevelUpWaiting()) {
    PlayRefused();
    return;
  }
  contracts::Store& store = contracts::Get<contracts::Store>();
  store.OnClickStoreState();
  if (MainMenuState* menu = MainMenuState::instance()) menu->isNotEnoughCurrencyPitch = true;
  CitySelectionState* map = CitySelectionState::instance();
  // Without a city map there is no remembered shop page, and page 0 is opened.
  store.OnClickChooseInApp(map ? map->storeID : 0);
  SetShown(storeOkButton.get(), false);
}

// ------------------------------------------------------------------ the first-visit lesson

void UpgradeMenuState::InvokeOnBoarding() {
  contracts::Tutorial& tutorial = Tutorial();
  // The upgrade screen's lesson is the first street's alone.
  if (Global::cityID == 0) {
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::tapHereForUpgrade);
    if (!Global::isUpgradeScreenOnBoardingDone()) {
      // The step is looked for before onBoardingPlaying is set: once that is true the tabs, back
      // and next ignore taps, and only buying the lesson's item clears it here.
      if (!tutorial.inGameOnBoardingObj(InGameBoardingIDs::tapOnTheUpgradeBtn)) {
        // Without the step's message nothing would show the player which
        // row to buy, while every other button waited for it.
        engine::Log::Warning(
            "[UpgradeMenuState] The lesson tapOnTheUpgradeBtn has no step in this scene's tutorial; skipped");
      } else {
        PlayTap();
        StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(InGameBoardingIDs::tapOnTheUpgradeBtn, 1.0f));
        tutorial.set_onBoardingPlaying(true);
        FillTutorialUpgradeDetails();
        // Needs the grid laid out and the rows shown, which OnEnter has done by the time it calls
        // this method.
        ShowLessonRow();
      }
    }
  }
  // Offers and the star event would open over the lesson, so they are not checked while it plays.
  if (TutorialPlaying()) return;
  contracts::Get<contracts::Offers>().CheckPersistentOfferTrigger(1.0f);
  contracts::Get<contracts::StarCollectEvent>().CheckTriggerCondition();
}

// A short window's strip shows two cards and a part of the third: the
// lesson's row (the third) stood past its edge, and the hand pointed at a
// buy button the strip hid, under the Next button beside it.
void UpgradeMenuState::ShowLessonRow() {
  // Checks whether the lesson's row lies wholly inside the strip, and if not uses the focus
  // mechanism of FocusOnItem to bring it in.
  UpgradeDetailsRow* row = RowOf(Kind::Appliance, kTutorialAppliance);
  GameObject* grid = appliancesGrid.get();
  const engine::ui::RectTransform* gridRect = engine::ui::RectTransform::Of(grid);
  const engine::ui::RectTransform* strip = engine::ui::RectTransform::Of(ParentOf(grid));
  if (!row || !row->itemTransform || !gridRect || !strip) return;
  // The row's left edge in the strip, from the grid's: the shown rows stand
  // one row apart from the grid's left edge.
  float left = grid->transform()->localPosition().x - gridRect->sizeDelta().x / 2;
  for (int i = 0; i < grid->transform()->childCount(); ++i) {
    GameObject* child = Child(grid, i);
    if (child == row->itemTransform.get()) break;
    if (child->activeSelf()) left += kRowWidth;
  }
  const float half = strip->sizeDelta().x / 2;
  // Half a unit of tolerance keeps rounding from moving a row that just fits. In a strip 600 wide,
  // with the grid's left edge at -300, the third row spans 120 to 330; 330 is beyond 300.5, so the
  // grid is moved.
  if (left >= -half - 0.5f && left + kRowWidth <= half + 0.5f) return;
  toBeFocused = row->itemTransform;
  focusOnKitchen = true;
  // Sets position and size again and calls FocusOnItem, which acts on the request made just above.
  LayOutGrid(grid, true, appliancesGridPos);
}

// Fills the lesson's own panel with the first upgrade of the tutorial row: texts from entry 0, the
// state before buying, and picture, prices and experience from entry 1, the state after it.
void UpgradeMenuState::FillTutorialUpgradeDetails() {
  const ApplianceUpgrade* record = UpgradeManager::Appliance(Global::cityID, kTutorialAppliance);
  const UpgradeDetailsRow* row = RowOf(Kind::Appliance, kTutorialAppliance);
  if (!record || !row) return;
  TutorialForUpgrade& panel = tutorialForUpgrade;
  if (const engine::SpritePtr* sprite = At(row->itemSprite, 1))
    if (panel.itemImage && *sprite) panel.itemImage->set_sprite(*sprite);
  if (const std::string* text = At(row->itemDescription, 0)) SetText(panel.itemDescriptionText.get(), Shaped(*text));
  if (const std::string* text = At(row->itemInfoString, 0))
    SetText(panel.itemInfoText.get(), Localization::LocalizeAndReplaceVal(*text));
  const int coins = ValueAtLevel(record->upgradeCostCoins, 1);
  const int gems = ValueAtLevel(record->upgradeCostGolds, 1);
  GameObject* coinBox = ParentOf(ObjectOf(panel.coinText));
  GameObject* gemBox = ParentOf(ObjectOf(panel.gemText));
  SetText(panel.coinText.get(), std::to_string(coins));
  SetText(panel.gemText.get(), std::to_string(gems));
  SetShown(coinBox, coins != 0);
  SetShown(gemBox, gems != 0);
  Place(coinBox, gems != 0 ? -27.3f : 0.0f, -90.0f);
  Place(gemBox, coins != 0 ? 43.2f : 0.0f, -90.0f);
  if (ShownSelf(panel.itemInfo.get())) {
    // True if either currency falls short; the sign, the highlight and the tab's badge need both
    // to suffice.
    const bool short_ = GameManagerWallet::TC() < coins || GameManagerWallet::TG() < gems;
    SetShown(Child(panel.itemInfo.get(), 1), !short_);
    SetShown(panel.highLight.get(), !short_);
    if (!short_) MarkBadge(0);
  }
  if (panel.itemDescriptionText)
    SetShown(ParentOf(ObjectOf(panel.itemDescriptionText)), !panel.itemDescriptionText->text().empty());
  SetText(panel.xpText.get(), "+" + std::to_string(ValueAtLevel(record->xpRewarded, 1)));
}

void UpgradeMenuState::UpgradeOnBoarding() {
  if (!Global::isUpgradeScreenOnBoardingDone()) Global::isTapped = true;
}

// ------------------------------------------------------------------ buying

void UpgradeMenuState::UnlockSpecialItems(int itemIndex) { SpecialItems::UnlockSpecialItems(itemIndex); }

void UpgradeMenuState::RefillSpecialItem() { SpecialItems::RefillSpecialItem2(); }

namespace {
// Turns child 4 of the info on and stops the timer widget, so the row goes back from its
// installing look to its normal one.
void HideTimerOf(UpgradeDetailsRow* row) {
  if (!row) return;
  SetShown(Child(row->itemInfo.get(), 4), true);
  if (UpgradeMenuTimer* widget = row->upgradeMenuTimer.get()) widget->DisableTimer();
}
}  // namespace

// With the install timers on, a buy pays and starts the item's timer; the
// screen's object must carry the timers for that (a screen without them buys
// at once, as with the flag off).
bool UpgradeMenuState::StartsTimer(Kind kind, int id) const {
  // Products listed in instantUpgradableIds are bought at once even with timers on. Ingredients
  // and equipment have no such exception.
  if (!Global::isUpgradeTimerEnabled() || !timers()) return false;
  return kind != Kind::Product ||
         std::find(instantUpgradableIds.begin(), instantUpgradableIds.end(), id) == instantUpgradableIds.end();
}

void UpgradeMenuState::OnIngredientsBuyClick(int id) {
  if (StartsTimer(Kind::Ingredient, id)) {
    timers()->StartUpdateTimer(KitchenTimerKind::Ingredient, id, false);
    PlayTap();
    return;
  }
  HideTimerOf(RowOf(Kind::Ingredient, id));
  // The -1 means no gem finish, so the normal price is taken, and false means that the payment is
  // still due.
  UpgradeIngrediant(id, -1, false);
}

void UpgradeMenuState::OnProductsBuyClick(int id) {
  if (StartsTimer(Kind::Product, id)) {
    timers()->StartUpdateTimer(KitchenTimerKind::Product, id, false);
    PlayTap();
    return;
  }
  HideTimerOf(RowOf(Kind::Product, id));
  UpgradeProduct(id, -1, false);
}

void UpgradeMenuState::OnApplianceBuyClick(int id) {
  if (StartsTimer(Kind::Appliance, id)) {
    timers()->StartUpdateTimer(KitchenTimerKind::Appliance, id, false);
    PlayTap();
    // The lesson is ended here because with a timer LevelChange runs only when the install is
    // over, and until then the screen's buttons would wait for the lesson.
    if (TutorialPlaying() || Tutorial().currentBoardingID() == InGameBoardingIDs::tapOnTheUpgradeBtn) {
      Tutorial().HideInGameOnBoarding(InGameBoardingIDs::tapOnTheUpgradeBtn);
      Tutorial().set_onBoardingPlaying(false);
      Global::set_isUpgradeScreenOnBoardingDone(true);
    }
    return;
  }
  HideTimerOf(RowOf(Kind::Appliance, id));
  UpgradeAppliance(id, -1, false);
}

void UpgradeMenuState::UpgradeIngrediant(int id, int gemCountForInstantUpgrade, bool upgradeTimerEnded) {
  LevelChange(Kind::Ingredient, id, gemCountForInstantUpgrade, upgradeTimerEnded);
}
void UpgradeMenuState::UpgradeProduct(int id, int gemCountForInstantUpgrade, bool upgradeTimerEnded) {
  LevelChange(Kind::Product, id, gemCountForInstantUpgrade, upgradeTimerEnded);
}
void UpgradeMenuState::UpgradeAppliance(int id, int gemCountForInstantUpgrade, bool upgradeTimerEnded) {
  LevelChange(Kind::Appliance, id, gemCountForInstantUpgrade, upgradeTimerEnded);
}

// Raises one item by one level. With g above 0 the player pays g gems to finish at once; with
// upgradeTimerEnded set nothing is charged, because payment came when the timer started; otherwise
// the listed price is paid. The checks come before the payment, so a refused call changes neither
// wallet nor level. After the level is stored come experience, analytics, quests and the refresh.
void UpgradeMenuState::LevelChange(Kind kind, int id, int g, bool upgradeTimerEnded) {
  const int street = Global::cityID;
  if (street < 0 || street > 23) return;
  // On street 1 a purchase of product 5 goes on as product 2. This stands before any lookup, so
  // everything below, effects and names included, concerns the raised row.
  if (const kitchenscreen::StreetScreen& screen = kitchenscreen::ScreenOf(street);
      kind == Kind::Product && id == screen.productRowRaisingAnother)
    id = screen.productRowRaised;
  if (kind == Kind::Appliance && TutorialPlaying() && id != kTutorialAppliance) return;
  // These flags keep the refresh at the end from laying the tab's grid out again, which would
  // throw the player's scroll position away.
  if (kind == Kind::Appliance)
    isUpgradeAppliance = true;
  else
    isUpgradeProductOrIngredient = true;

  Item item = ItemOf(kind, street, id);
  // Two places hold the level: the slot raised below and the record that item points to. Both must
  // exist, or nothing is bought. The record is read again as reached after the Update call.
  int* tableLevel = UpgradeManager::KitchenLevelSlot(kind, street, id);
  if (!item || !tableLevel) {
    engine::Log::Error("[UpgradeMenuState] No kitchen item " + std::to_string(id) + " on street " +
                       std::to_string(street) + "; nothing is bought");
    PlayRefused();
    return;
  }
  const int level = *item.level;
  // Both limits apply, the street table's and the record's. With a top of 2, an item at level 1
  // may be bought and one at level 2 is refused. A timer that fires twice is stopped here as well
  // once the top is reached.
  if (level >= TopLevel(kind, street, id) || level >= item.max) {
    PlayRefused();
    return;
  }
  // A gem finish costs g gems and no coins. Otherwise both prices come from the entry of the next
  // level, and if one is missing or negative the purchase is refused instead of being given away.
  const std::optional<int> coinPrice = g > 0 ? 0 : PriceAt(*item.coins, level + 1);
  const std::optional<int> gemPrice = g > 0 ? g : PriceAt(*item.gems, level + 1);
  if (!coinPrice || !gemPrice) {
    engine::Log::Error("[UpgradeMenuState] The kitchen item \"" + item.name + "\" has no usable price for level " +
                       std::to_string(level + 1) + "; nothing is bought");
    PlayRefused();
    return;
  }
  const int coins = *coinPrice;
  const int gems = *gemPrice;

  if (!upgradeTimerEnded) {
    const UpgradePrice price{coins, gems, true, kind == Kind::Appliance ? 1 : 0, item.name + "_"};
    // Leaves before any money moves when the price is refused.
    if (StoreHandOver::Refused(price, storeOkButton.get())) return;
    // The payment and the new level go to the store together, before
    // anything below can save on its own: a kill loses both or neither.
    GameManagerWallet::Spend(contracts::Currency::Coins, coins, {"Kitchen Upgrade"});
    GameManagerWallet::Spend(contracts::Currency::Gems, gems, {"Kitchen Upgrade"});
    GameManagerWallet::AddToTotal(GameManagerWallet::Total::CoinsSpent, coins);
    GameManagerWallet::AddToTotal(GameManagerWallet::Total::GemsSpent, gems);
  }
  *tableLevel += 1;
  // The saved start time goes with a gem finish; left in place it would describe an install that
  // is already over.
  if (g > 0)
    if (int* start = UpgradeManager::KitchenStartTimeSlot(kind, street, id)) *start = 0;
  // Runs after the slot was raised and before the level is read again or saved.
  switch (kind) {
    case Kind::Ingredient:
      UpgradeManager::UpdateUpgradeLevelIngredients(street);
      break;
    case Kind::Product:
      UpgradeManager::UpdateUpgradeLevelProduct(street);
      break;
    case Kind::Appliance:
      UpgradeManager::UpdateUpgradeLevelAppliance(street);
      break;
  }
  if (g > 0) {
    *item.startDate = 0;
    *item.started = false;
  }
  // The level is applied: whatever the timer flag says now, the item's
  // install timer (alarm, saved start time, widget) ends with it, so it can
  // neither apply the level again nor be left waiting.
  if (KitchenUpgradeTimers* running = timers()) running->EndTimer(static_cast<KitchenTimerKind>(kind), id);
  HideTimerOf(RowOf(kind, id));
  UpgradeManager::SaveUpgradeLevel();
  if (!upgradeTimerEnded) {
    if (kind == Kind::Ingredient && upgradestreets::UpgradeStreetOf(street).missionsCountIngredientBuys)
      contracts::Get<contracts::Missions>().CheckMissions();
  }
  CheckAchievement();
  // Experience is listed by the level reached: going from 1 to 2 reads entry 2.
  const int xp = kind == Kind::Appliance ? PriceAt(*item.xp, level + 1).value_or(0) : ValueAtLevel(*item.xp, level + 1);
  // A payment also earns one point; the cloud copy is told once, below.
  const int earned = xp + (upgradeTimerEnded ? 0 : 1);
  // A listed reward of 20 gives 21 on a purchase or gem finish and 20 when a timer ends, because
  // the extra point belongs to the payment.
  PlayerExperience::set_PX(PlayerExperience::PX() + earned);
  Global::set_totalXPEarned(Global::totalXPEarned() + earned);
  PlayerExperience::CalculatePlayerExperience();
  if (SoundManager* sound = SoundManager::instance()) sound->purchasePitch = false;
  // The level after the change. The constant level above still holds the old one, which the price
  // and experience lookups below need as level + 1.
  const int reached = *item.level;
  MenuSystem* host = MenuSystem::instance();
  // A timer may end while another screen is showing; sound, stars and effect of the row are then
  // left out, but the level, experience and analytics are not.
  const bool onScreen = host && host->currentStateID == StateID::UpgradeMenuState;
  if (onScreen) PlaySfx(SoundState::SFX_ITEM_PURCHASE_SUCCESS);
  CitySelectionState::set_LastPlayedCityID(street);
  contracts::Get<contracts::CloudSave>().SaveAllDataToCloud();
  CalculateTotalUpgradesNumber();
  UpgradeDetailsRow* row = RowOf(kind, id);
  if (kind != Kind::Appliance && onScreen && row) FlyExperienceStars(*row, xp);

  contracts::Analytics& analytics = contracts::Get<contracts::Analytics>();
  const bool ingredientTab = kind != Kind::Appliance;
  // The row's own name goes into the report for equipment, if it has one; otherwise the
  // catalogue's.
  const std::string label = ingredientTab || !row || row->name.empty() ? item.name : row->name;
  const int tableCoins = ValueAtLevel(*item.coins, level + 1);
  const int tableGems = ValueAtLevel(*item.gems, level + 1);
  // Reports the listed prices of the level, while the amount paid for finishing early goes in
  // separately as the speed-up cost.
  auto upgradeEvent = [&](int speedUpCost, const std::string& speedUpType) {
    contracts::Analytics::CustomData properties = {
        {"ingredient_id", item.name},
        {"ingredient_level", std::to_string(reached)},
        {"street_id", std::to_string(AnalyticsStreetId(street))},
        {"level_id", std::to_string(Global::levelNoForAnalytics())},
        {"currency_1_id", "coins"},
        {"currency_1_amount", std::to_string(tableCoins)},
        {"currency_2_id", "gems"},
        {"currency_2_amount", std::to_string(tableGems)},
        {"speed_up_type", speedUpType},
        {"speed_up_currency_id", "gems"},
        {"speed_up_currency_amount", std::to_string(speedUpCost)},
    };
    analytics.TrackEvent(ingredientTab ? "ingredient_upgrade" : "kitchen_upgrade", properties, false);
  };
  if (!upgradeTimerEnded) {
    // Here g is either the gem price of an early finish or, for a plain purchase, -1 from the buy
    // clicks.
    const bool speedUp = g >= 1;
    const std::string sinkType =
        speedUp ? (ingredientTab ? "Speed_Up_for_Ingredient_Upgrade" : "Speed_Up_for_Equipment_Upgrade")
                : (ingredientTab ? "Ingredient_Upgrade" : "Equipment_Upgrade");
    // These Global fields are filled before SendFirebaseEvent is called, so the event goes out
    // with this purchase's values and not the last one's.
    Global::item_cost_coin = coins;
    Global::item_cost_gem = gems;
    analytics.CheckSunktypeforItemPurchase();
    Global::itemPurchaseType = speedUp         ? Global::ItemPurchaseType::Speedup
                               : ingredientTab ? Global::ItemPurchaseType::Ingredient
                                               : Global::ItemPurchaseType::Appliances;
    Global::item_name = item.name;
    Global::item_upgrade_level = reached;
    analytics.SendFirebaseEvent(contracts::AnalyticsEventName::n_item_purchase);
    // Equipment flies its stars for purchases and gem finishes, on any screen.
    if (kind == Kind::Appliance && row) FlyExperienceStars(*row, xp);
    Global::currencySunkNameForSwrve = "upgrade." + analytics.GetCityNameBasedOnID(street) +
                                       (ingredientTab ? ".ingredient." : ".equipment.") + label + ".level_" +
                                       TwoDigits(reached);
    // The street number is written from 1: street 0 and level 2 give "Loc1_" + label + "_Lev2".
    // The wallet was charged further up; this reports the amounts spent.
    GameManagerWallet::ReportSpent(
        coins, gems, {sinkType, "Loc" + std::to_string(street + 1) + "_" + label + "_Lev" + std::to_string(reached)},
        reached);
    upgradeEvent(gems, sinkType);
  }
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  quests.OnEventForQuest(contracts::e_QUEST_TYPE::Upgrades, contracts::e_QUEST_SUB_TYPE::Kitchen_Items, 1, -1);
  quests.OnEventForQuest(
      contracts::e_QUEST_TYPE::Upgrades,
      ingredientTab ? contracts::e_QUEST_SUB_TYPE::Kitchen_Ingredents : contracts::e_QUEST_SUB_TYPE::Kitchen_Appliances,
      1, -1);
  // Asked after the experience was added, since that may have brought the player to a new level.
  if (LevelUpWaiting())
    if (MainMenuState* menu = MainMenuState::instance()) StartCoroutine(menu->ShowPlayerLevelUp());
  if (kind == Kind::Appliance) Global::set_isUpgradeScreenOnBoardingDone(true);

  // The bought row's own marks.
  if (row && reached > 0) {
    ForMarks(kBoughtMarks, street, kind, id, [&](int child) { SetShown(Child(row->itemInfo.get(), child), false); });
  }
  // The refill price depends on the level, so the badge is rewritten with the one just reached.
  if (kind == Kind::Product && row && id == SpecialRow(street))
    SetText(static_cast<UpgradeDetailsForProduct*>(row)->gemForRefill.get(), PriceText(RefillPrice(street, reached)));
  const int missionRow = upgradestreets::UpgradeStreetOf(street).priceMissionApplianceRow;
  // A missionRow below 0 means that the street has no such mission. The check starts at level 2,
  // so the first purchase of the row does not trigger it.
  if (kind == Kind::Appliance && missionRow >= 0 && id == missionRow && reached >= 2) {
    Global::upgradeCostForMission = kPizzaMissionUpgradeCost;
    contracts::Get<contracts::Missions>().CheckMissionForPurchaseUpgradeWortthAtleat4000CoinsPizza(
        kPizzaUpgradeMission);
  }
  if (onScreen && row) ShowUpgradeEffect(row->upgradeEffect.get());
  // The wallet has changed, so prices that were affordable may not be any more: all three lists
  // and the badges are worked out again.
  UpdateUpgradeItems();
  // Ends the lesson for a purchase made without a timer; OnApplianceBuyClick ends it in the other
  // case.
  if (kind == Kind::Appliance && Tutorial().currentBoardingID() == InGameBoardingIDs::tapOnTheUpgradeBtn) {
    PlayTap();
    Tutorial().HideInGameOnBoarding(InGameBoardingIDs::tapOnTheUpgradeBtn);
    Tutorial().set_onBoardingPlaying(false);
    Global::set_isUpgradeScreenOnBoardingDone(true);
  }
  // A finished timer spent nothing of its own: it names the last spend's sink.
  if (upgradeTimerEnded && g == 0) upgradeEvent(0, Global::sinkType);
}

void UpgradeMenuState::CalculateTotalUpgradesNumber() {
  Global::set_NumberOfUpgardesDoneThroughoutTheGame(Global::NumberOfUpgardesDoneThroughoutTheGame() + 1);
  // Counted first and compared after, so the event belongs to the second upgrade. The saved flag
  // keeps it from being sent again.
  if (Global::NumberOfUpgardesDoneThroughoutTheGame() == 2 && !Global::IsFTUE026_SecondUpgradeDone()) {
    Global::set_IsFTUE026_SecondUpgradeDone(true);
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(
        contracts::AnalyticsEventName::ftue_l1_second_upgrade_done);
  }
}

void UpgradeMenuState::CheckAchievement() {
  using Custom = contracts::CustomAchievementsIDs;
  using GP = contracts::GPAchievementID;
  Achievements(
      {Custom::spend20Gems, Custom::spend50Gems, Custom::spend10000CoinsOnUpgrades, Custom::spent50000CoinsOnUpgrades},
      {GP::spend50Gems, GP::spend10000CoinsOnUpgrades, GP::spend25000CoinsOnUpgrades, GP::spent50000CoinsOnUpgrades});
  Achievements({Custom::Spend2000diamonds}, {GP::Spend2000diamonds});
}

namespace {
engine::Routine HideAfter(engine::Ref<GameObject> effect, float seconds) {
  co_yield engine::WaitForSeconds(seconds);
  SetShown(effect.get(), false);
}
}  // namespace

// Switched off and on again, so that an effect still visible from the last purchase starts afresh.
// It is hidden again after kEffectSeconds.
void UpgradeMenuState::ShowUpgradeEffect(GameObject* upgradeEffect) {
  if (!engine::IsAlive(upgradeEffect)) return;
  engine::Log::Warning("Showing effect for item : " + upgradeEffect->name());
  upgradeEffect->SetActive(false);
  upgradeEffect->SetActive(true);
  StartCoroutine(HideAfter(engine::Ref<GameObject>(upgradeEffect), kEffectSeconds));
  PlaySfx(SoundState::SFX_TRUCK_POOF);
}

namespace {
// The picture is held by Ref and checked after the wait; the sprite is held by value, so it is
// still there when the swap is due.
engine::Routine SwapPictureAfter(engine::Ref<engine::ui::Image> picture, engine::SpritePtr sprite, float seconds) {
  co_yield engine::WaitForSeconds(seconds);
  if (engine::ui::Image* image = picture.get()) image->set_sprite(sprite);
}
engine::Routine PlayEffectAfter(engine::Ref<GameObject> effect, float delay, float seconds) {
  co_yield engine::WaitForSeconds(delay);
  // The effect's object may be destroyed during the wait, and then the routine ends without sound
  // or effect.
  if (!engine::IsAlive(effect.get())) co_return;
  effect->SetActive(true);
  PlaySfx(SoundState::SFX_TRUCK_POOF);
  co_yield engine::WaitForSeconds(seconds);
  SetShown(effect.get(), false);
}
}  // namespace

// Replays a change that has already happened, for timers that ended before the tab was seen: the
// old picture is put back, the new one follows after kPictureSwapSeconds, and the effect plays
// after its own delay.
void UpgradeMenuState::ShowUpgradeEffect(const UpdatedItem& updatedItem) {
  GameObject* effect = updatedItem.upgradeEffect.get();
  if (!engine::IsAlive(effect)) return;
  engine::Log::Warning("Showing effect for item : " + effect->name());
  // Collects pointers because the product list has another element type; they are used only within
  // this call, while the lists do not change.
  std::vector<UpgradeDetailsRow*> rows;
  switch (updatedItem.itemType) {
    case UpdatedItem::ItemType::Ingredient:
      for (auto& row : ingredientUpgradeDetails) rows.push_back(&row);
      break;
    case UpdatedItem::ItemType::Product:
      for (auto& row : productUpgradeDetails) rows.push_back(&row);
      break;
    case UpdatedItem::ItemType::Appliance:
      for (auto& row : kitchenUpgradeDetails) rows.push_back(&row);
      break;
  }
  // A row that is not found still plays the effect, without the swap.
  for (UpgradeDetailsRow* row : rows) {
    if (row->upgradeEffect.get() != effect) continue;
    if (engine::ui::Image* picture = row->itemImage.get()) {
      picture->set_sprite(updatedItem.oldSprite);
      StartCoroutine(SwapPictureAfter(row->itemImage, updatedItem.newSprite, kPictureSwapSeconds));
    }
    break;
  }
  // Off until its delay has passed, in case it is still showing from before.
  effect->SetActive(false);
  StartCoroutine(PlayEffectAfter(engine::Ref<GameObject>(effect), kEffectDelaySeconds, kEffectSeconds));
}

void UpgradeMenuState::FlyExperienceStars(const UpgradeDetailsRow& row, int stars) {
  GameObject* target = xpHUDTargetPos.get();
  // If the target in the header is gone, null is passed in its place.
  GenerateCollectableCoins::FlyExperienceStars(stars, row.xpObject.get(),
                                               engine::IsAlive(target) ? target->transform() : nullptr);
}

// ------------------------------------------------------------------ analytics names

std::string UpgradeMenuState::GetIngredientNameForAnalytics(const IngredientUpgrade& iu) const {
  // Both numbers are raised by one: the street counts from 1, and the level named is the next one.
  // An ingredient at level 1 on street 0 gives "Loc1_", its name and "_Lev2". After a purchase the
  // name would therefore be one level ahead, so it belongs before the change.
  return "Loc" + std::to_string(Global::cityID + 1) + "_" + iu.ingredientName + "_Lev" +
         std::to_string(iu.upgradeLevel + 1);
}
std::string UpgradeMenuState::GetProductNameForAnalytics(const ProductUpgrade& pu) const {
  return "Loc" + std::to_string(Global::cityID + 1) + "_" + pu.productName + "_Lev" +
         std::to_string(pu.upgradeLevel + 1);
}
std::string UpgradeMenuState::GetApplianceNameForAnalytics(const ApplianceUpgrade& au) const {
  return "Loc" + std::to_string(Global::cityID + 1) + "_" + au.applianceName + "_Lev" +
         std::to_string(au.upgradeLevel + 1);
}
