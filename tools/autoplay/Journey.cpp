#include "autoplay/Journey.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "autoplay/AdBreaks.h"
#include "autoplay/LeagueEntry.h"
#include "autoplay/LessonHint.h"
#include "autoplay/OfferPopups.h"
#include "autoplay/Streets.h"
#include "autoplay/TowerMeet.h"
#include "content/bundles/Game.h"
#include "contracts/Contract.h"
#include "contracts/LevelReplay.h"
#include "contracts/Store.h"
#include "contracts/Tutorial.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiModule.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/session/GameManager.h"
#include "progression/citymap/CityMapTables.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace autoplay {

namespace {

using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

constexpr const char* kFirstScene = "AgreementScene";
// The demo level is the pasta street's.
constexpr const char* kDemoScene = "City1";

std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (const GameObject* p = go->parentObject(); p != nullptr; p = p->parentObject()) path = p->name() + "/" + path;
  return path;
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The tappable whose path ends in "/<tail>" (or is the tail), or null.
const Tappable* Named(const std::vector<Tappable>& shown, std::string_view tail) {
  for (const Tappable& t : shown)
    if (t.path == tail || (EndsWith(t.path, tail) && t.path[t.path.size() - tail.size() - 1] == '/')) return &t;
  return nullptr;
}

std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// The street's level is on: its session exists in the street scene.
bool StreetLevelOpen(bool demo, const char* scene) {
  return ActiveScene() == scene && GameManager::instance() != nullptr && ServerDataHandler::OpenDemoLevel() == demo &&
         !ResultScreenUp();
}

// --- The stops ---------------------------------------------------------------------------

enum class Act { Tap, PlayDemo, PlayLevel, Finish, Pass };

struct Stop {
  std::string name;
  Act act;
  // The journey cannot go on without it; the stops between two required
  // ones may be passed by when the game opens a later one by itself.
  bool required;
  const char* scene;   // the active scene it shows in (null: any)
  std::string button;  // what is tapped there (Act::Tap), or what shows it
  // Reached as soon as its scene is active; the button is tapped if it
  // shows (the agreement scene goes on by itself once the agreement counts
  // as shown).
  bool sceneIsEnough = false;
  int level = 0;  // the street level played (Act::PlayLevel) or whose result it is
  // Reached when this says so (in place of its button).
  bool (*reached)() = nullptr;
  // A level map's stop counts once this level of its street (the first street when it names none) is open.
  int opens = 0;
  // Its level is the street's next open one, known once the profile is read
  // (a one-level journey: a returning player plays on where they are).
  bool nextOpen = false;
  // Shows only while this holds as well.
  bool (*when)() = nullptr;
  // Shows only while this street is the chosen one (Global::cityID); -1: any.
  int street = -1;
  // Its button is the street's next open level's, and once tapped that level
  // is played and the stop comes again after it (the exterior visit's way
  // to the first decoration's price).
  bool playsOn = false;
  // Its level is another street's, played on the way (the pasta level a new
  // player must win first), not one of the journey's levels.
  bool onTheWay = false;
  // Tapped once only: a second tap would start a second purchase.
  bool once = false;
  // Once tapped, tapped again while its button shows, also when `when` no
  // longer holds (a lesson on its screen that took the tap changed what
  // `when` looks at).
  bool retapWhileShown = false;
  // What is tapped, picked among what shows, where no fixed name tells it
  // (a tile of the store's seasonal grid is named after its product).
  const Tappable* (*pick)(const std::vector<Tappable>& shown) = nullptr;
};

// The highest open level of the first street.
int FirstStreetOpenLevel() { return Global::latestLevelUnlocked.empty() ? 1 : Global::latestLevelUnlocked[0]; }
// ... and of any street.
int OpenLevelOf(int street) {
  const auto& open = Global::latestLevelUnlocked;
  const auto at = static_cast<size_t>(street);
  return street >= 0 && at < open.size() ? std::max(open[at], 1) : 1;
}

// The first achievement is claimed, saved, and the menu HUD shows the wallet's coins.
bool FirstAchievementClaimed() {
  MainMenuState* menu = MainMenuState::instance();
  return Global::CatalogueKey(Global::IndexedKey("isClaimed", 0)).GetInt(0) == 1 && menu && menu->menuHudTotalCoins &&
         menu->menuHudTotalCoins->text() == std::to_string(GameManagerWallet::TC());
}

// --- The purchase on the way ---

// The purchase under way: its answer and the wallet when the HUD's plus was
// tapped.
struct PurchaseWatch {
  std::string answer;
  int coinsBefore = 0;
  // The pack's buy button was tapped and no sheet has come yet.
  bool packTapped = false;
  // The store said it cannot sell now (no store or back end to sell
  // through) in place of a sheet: nothing to answer, nothing bought.
  bool unavailable = false;
  int gemsBefore = 0;
};
PurchaseWatch purchaseWatch;

bool SheetOrLoadingShown() {
  for (const char* sheet : {"StoreSheetBuy", "StoreSheetCancel", "StoreSheetFail"})
    if (GameObject* go = GameObject::Find(sheet); go && go->activeInHierarchy()) return true;
  GameObject* loading = contracts::Get<contracts::Store>().thanksGivingLoadingScreen();
  return loading && loading->activeInHierarchy();
}

// The demo a new player plays first is behind (the plus is not tapped on a
// menu that shows before it), and no lesson holds the screen: the store does
// not open over a lesson.
bool NoLessonAfterTheDemo() {
  return !ServerDataHandler::OpenDemoLevel() && !contracts::Get<contracts::Tutorial>().onBoardingPlaying();
}

// The store's first coin pack, which the journey buys on the store screen.
constexpr const char* kFirstCoinPackBuy = "StoreBuy_com.corvane.tarvello.coin_pack_1";

bool StoreShown() {
  GameObject* store = GameObject::Find("StoreScreen");
  return store && store->activeInHierarchy();
}

// The store shows its full view behind the more button: tapped only while
// the first coin pack's buy button does not show.
bool FirstPackHidden() {
  if (!StoreShown()) return false;
  for (const Tappable& t : VisibleTappables())
    if (t.object->name() == kFirstCoinPackBuy) return false;
  return true;
}

// No failure popup is left in the way.
bool NoPopupInTheWay() {
  for (const Tappable& t : VisibleTappables())
    for (std::string_view d : {"CloseButton", "OkButton"})
      if (t.object->name().rfind(d, 0) == 0) return false;
  return true;
}

// The wallet as the answer leaves it: raised when bought (its coins, or its
// gems for a pack that pays gems), else as it was.
bool WalletAsAnswered() {
  const int coins = GameManagerWallet::TC(), gems = GameManagerWallet::TG();
  if (purchaseWatch.answer == "buy" && !purchaseWatch.unavailable)
    return coins > purchaseWatch.coinsBefore || gems > purchaseWatch.gemsBefore;
  return coins == purchaseWatch.coinsBefore && gems == purchaseWatch.gemsBefore;
}

// The seasonal offer's day grid in the store's full view: its tiles' buy
// buttons are named after their products ("OfferTileBuy_<sku>").
constexpr std::string_view kGridTileBuy = "OfferTileBuy_";
constexpr std::string_view kSeasonalGrid = "/SpecialOfferGrid/";

// The grid's first tile that shows: the day's first pack a player sees (the
// anniversary combo first for a paying player).
const Tappable* FirstSeasonalGridBuy(const std::vector<Tappable>& shown) {
  for (const Tappable& t : shown)
    if (t.object->name().rfind(kGridTileBuy, 0) == 0 && t.path.find(kSeasonalGrid) != std::string::npos) return &t;
  return nullptr;
}

// The store shows, but not the grid's tile: the full view is behind the
// more button.
bool SeasonalGridHidden() { return StoreShown() && FirstSeasonalGridBuy(VisibleTappables()) == nullptr; }

// The product of a pack's buy button ("StoreBuy_<sku>", "OfferTileBuy_<sku>").
std::string SkuOfBuyButton(const std::string& name) {
  const size_t underscore = name.find('_');
  return underscore == std::string::npos ? std::string() : name.substr(underscore + 1);
}

// The seasonal offers' own popups (the Christmas one is OfferPopups'), which
// open by themselves on their days and stand in the way until closed.
constexpr std::array<std::string_view, 3> kSeasonalPopupCloses{"chineseCloseButton", "thanksGivingCloseButton",
                                                               "cyberMondayCloseButton"};

// The store's answer came on the store screen: the sheet and the loading
// screen gone, the wallet as the answer leaves it and no popup in the way.
bool PurchaseAnswered() { return !SheetOrLoadingShown() && WalletAsAnswered() && NoPopupInTheWay(); }

// The store closed: the player back on a menu screen (the one the store
// leads back to), with the wallet as the answer left it.
bool BackFromTheStore() {
  MenuSystem* host = MenuSystem::instance();
  return !StoreShown() && !SheetOrLoadingShown() && host && host->currentStateID != StateID::StoreMenuState &&
         host->currentStateID != StateID::NullStateID && WalletAsAnswered() && NoPopupInTheWay();
}

// The purchase's stops, put in on the level map after the last level's
// result (a new player's map holds a lesson until level 1 is tapped): the
// plus opens the store screen; the full view
// when the first coin pack is not in the short one; that pack's buy button;
// the sheet's answer; the answer seen on the store screen; the store's close;
// the player back where the plus was tapped.
void AddPurchase(std::vector<Stop>& stops, size_t before, const std::string& answer, PurchasePack what) {
  const std::string button = answer == "buy"      ? "StoreSheetBuy"
                             : answer == "cancel" ? "StoreSheetCancel"
                                                  : "StoreSheetFail";
  // Tapped again while it still shows: it opens the store and buys nothing,
  // and it hides on the store screen.
  Stop plus{"store plus", Act::Tap, true, "MainMenu", "CoinPlusButton"};
  plus.when = &NoLessonAfterTheDemo;
  Stop more{"store full view", Act::Tap, false, "MainMenu", "StoreMoreButton"};
  more.when = what == PurchasePack::SeasonalGrid ? &SeasonalGridHidden : &FirstPackHidden;
  Stop pack{"store pack", Act::Tap, true, "MainMenu", kFirstCoinPackBuy};
  if (what == PurchasePack::SeasonalGrid) pack.pick = &FirstSeasonalGridBuy;
  pack.once = true;
  Stop sheet{"purchase sheet", Act::Tap, true, nullptr, button};
  sheet.once = true;
  Stop answered{"purchase answered", Act::Tap, true, nullptr, ""};
  answered.reached = &PurchaseAnswered;
  // Tapped again while it still shows: the store closes once.
  Stop close{"store closed", Act::Tap, true, "MainMenu", "StoreCloseButton"};
  Stop back{"back from the store", Act::Tap, true, nullptr, ""};
  back.reached = &BackFromTheStore;
  stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(before), {plus, more, pack, sheet, answered, close, back});
}

// --- The no-ads purchase on the way ---

bool ShownByName(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

// The no-ads popups and the store's sheet gone, the player on a menu screen.
bool BackFromNoAds() {
  MenuSystem* host = MenuSystem::instance();
  return !ShownByName("NoAdsPopup") && !ShownByName("NoAdsPurchasedPopup") && !SheetOrLoadingShown() && host &&
         host->currentStateID != StateID::NullStateID && NoPopupInTheWay();
}

// The no-ads purchase's stops, put in where the coin purchase's go: the HUD's
// icon opens the popup, its buy button the store's sheet, answered as asked;
// then the purchased popup's ok or the popup's close, whichever shows, and
// the player back on a menu screen.
void AddNoAdsPurchase(std::vector<Stop>& stops, size_t before, const std::string& answer) {
  const std::string button = answer == "buy"      ? "StoreSheetBuy"
                             : answer == "cancel" ? "StoreSheetCancel"
                                                  : "StoreSheetFail";
  Stop icon{"no-ads icon", Act::Tap, true, "MainMenu", "NoAdsHudIcon"};
  icon.when = &NoLessonAfterTheDemo;
  Stop buy{"no-ads buy", Act::Tap, true, nullptr, "NoAdsBuyButton"};
  buy.once = true;
  Stop sheet{"no-ads sheet", Act::Tap, true, nullptr, button};
  sheet.once = true;
  Stop purchased{"no-ads purchased", Act::Tap, false, nullptr, "NoAdsPurchasedOk"};
  Stop closed{"no-ads closed", Act::Tap, false, nullptr, "NoAdsCloseButton"};
  Stop back{"back from no-ads", Act::Tap, true, nullptr, ""};
  back.reached = &BackFromNoAds;
  stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(before), {icon, buy, sheet, purchased, closed, back});
}

// --- The offers on the city map ---
// The offers asked for met on the way: answered (their outcomes seen), or
// the city map up this long without one.
struct StarterPackWatch {
  const OfferPopups* popups = nullptr;
  float cityMapSince = -1;  // game seconds; -1 while the city map is not up
  float now = 0;
  // The account errand, which ends the visit only once it is over.
  const AccountErrand* account = nullptr;
};
StarterPackWatch starterPackWatch;

bool OnTheCityMap() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::CitySelectionState && !MenuSystem::isBackDisabled;
}
bool StarterPackAnswered() { return starterPackWatch.popups && starterPackWatch.popups->AllAnswered(); }
bool NoStarterPackOnTheCityMap() {
  return starterPackWatch.cityMapSince >= 0 && starterPackWatch.popups && !starterPackWatch.popups->AskedOfferShown() &&
         starterPackWatch.now - starterPackWatch.cityMapSince >= kNoStarterPackSeconds;
}
bool AccountErrandOver() { return !starterPackWatch.account || starterPackWatch.account->over(); }

// The quests tabs' errand of the journey, while it runs.
const QuestTabsErrand* questTabsWatch = nullptr;
bool QuestTabsOver() { return questTabsWatch && questTabsWatch->over(); }
bool StarterPackOver() { return AccountErrandOver() && (StarterPackAnswered() || NoStarterPackOnTheCityMap()); }

// The offers' stops, put in after the level map with the next level open:
// its city map button (a player who has just won a level meets the city map
// there), then the end once the offers asked for are answered or the city
// map showed none of them.
void AddStarterPackVisit(std::vector<Stop>& stops, size_t after) {
  // Passed by when the starter pack was met and answered on the way.
  Stop map{"city map of the starter pack", Act::Tap, false, "MainMenu", "LevelSelectScreen/CityMapButton"};
  Stop over{"starter pack answered", Act::Finish, true, nullptr, ""};
  over.reached = &StarterPackOver;
  stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(after), {map, over});
}

// The result screen's earnings booster (a rewarded ad that doubles the
// level's coins), looked for this long once a result screen is up.
constexpr const char* kBoosterAdButton = "LevelEarningBoosterAdButton";
constexpr float kBoosterLookSeconds = 2.0f;
// The booster's reward comes after its ad is closed: the back end's record of
// the ad is asked for first (real milliseconds, a few frames). Waited for this
// many wall seconds once the ad screen is gone.
constexpr float kBoosterOutcomeWallSeconds = 5.0f;

// --- The mini store in a level ---
// A level that wants gems the player lacks may offer the mini store; the
// journey's player buys nothing there and closes it to play on.
bool MiniStoreShown() {
  GameObject* mini = GameObject::Find("MiniStore");
  return mini && mini->activeInHierarchy();
}

// The way through `levels` levels: the start up to level 1, then for each
// further level the level map (reached from the result's next) and the level.
// The street's play button on the city map.
std::string CityMapButton(const StreetPlay& street) { return std::string("Play_") + street.scene; }

// --- The kitchen upgrades' ingredient purchase ---
// On a visit of the pasta street's kitchen upgrades, once their first-visit
// lesson is behind, a player who can pay it buys the pasta's next level on
// the ingredients tab, once, before going on.
const IngredientUpgrade* FirstIngredient() { return Global::cityID == 0 ? UpgradeManager::Ingredient(0, 0) : nullptr; }
bool FirstIngredientToBuy() {
  if (!Global::isUpgradeScreenOnBoardingDone()) return false;
  const IngredientUpgrade* pasta = FirstIngredient();
  if (pasta == nullptr || pasta->upgradeLevel != 0) return false;
  const size_t next = 1;
  return next < pasta->upgradeCostCoins.size() && next < pasta->upgradeCostGolds.size() &&
         GameManagerWallet::TC() >= pasta->upgradeCostCoins[next] &&
         GameManagerWallet::TG() >= pasta->upgradeCostGolds[next];
}
bool IngredientsTabShown() {
  GameObject* tab = GameObject::Find("IngredientsTab");
  return tab != nullptr && tab->activeInHierarchy();
}
bool BeforeTheIngredientsTab() { return FirstIngredientToBuy() && !IngredientsTabShown(); }
bool OnTheIngredientsTab() { return FirstIngredientToBuy() && IngredientsTabShown(); }
bool NoIngredientToBuy() { return !FirstIngredientToBuy(); }

// A visit of the kitchen upgrades the result's next may lead to: the
// ingredient bought when it can be, then the screen's next.
void AddKitchenVisit(std::vector<Stop>& stops) {
  Stop tab{"kitchen ingredients", Act::Tap, false, nullptr, "IngredientsTabButton"};
  tab.when = &BeforeTheIngredientsTab;
  Stop buy{"kitchen ingredient bought", Act::Tap, false, nullptr, "Ingredient_1/ItemInfo/BuyButton"};
  buy.when = &OnTheIngredientsTab;
  Stop next{"kitchen upgrades", Act::Tap, false, nullptr, "UpgradeScreen/NextButton"};
  next.when = &NoIngredientToBuy;
  // The first visit's lesson may take the next's tap and, once followed,
  // leave an ingredient to buy behind the stops passed: the next is tapped
  // again all the same.
  next.retapWhileShown = true;
  stops.push_back(tab);
  stops.push_back(buy);
  stops.push_back(next);
}

// The prices the level's customers paid for the pastas with tomato sauce,
// one a serving, by the dish served: what the bill grew by in the frame
// that counted it.
struct PastaPrices {
  std::vector<std::pair<std::string, int>> paid;
  int servedBefore = 0;
  int billedBefore = 0;
  static int Billed() {
    CustomerHandler* customers = CustomerHandler::instance();
    int total = 0;
    if (customers != nullptr)
      for (const auto& record : customers->customerDetailsForTotal)
        if (record) total += record->billAmount;
    return total;
  }
  void Start() {
    paid.clear();
    servedBefore = Global::totalNoOfRedPastaServed();
    billedBefore = Billed();
  }
  void Look() {
    const int served = Global::totalNoOfRedPastaServed();
    const int billed = Billed();
    if (served == servedBefore + 1 && Global::itemServed.rfind("pasta_redsauce", 0) == 0 && billed > billedBefore)
      paid.emplace_back(Global::itemServed, billed - billedBefore);
    servedBefore = served;
    billedBefore = billed;
  }
  // "level 3 paid: pasta_redsauce 7, pasta_redsauce_cheese 9"; empty when
  // none was served.
  std::string Describe(const LevelChoice& level) const {
    std::string line;
    for (const auto& [dish, coins] : paid)
      line += (line.empty() ? "level " + Name(level) + " paid: " : ", ") + dish + " " + std::to_string(coins);
    return line;
  }
};

// The consent form's button of the journey's answer, in whichever scene it shows.
Stop ConsentStop(bool decline) {
  return {"consent", Act::Tap, false, nullptr, decline ? "ConsentDeclineButton" : "ConsentAcceptButton"};
}

std::vector<Stop> StopsFor(int levels, bool claimAchievement, const StreetPlay& street, bool declineConsent) {
  const char* kStreetScene = street.scene;
  std::vector<Stop> stops{
      {"agreement", Act::Tap, false, "AgreementScene", "AcceptButton", true},
      ConsentStop(declineConsent),
      {"login choice", Act::Tap, false, "Splash", "GuestButton"},
      {"level demo", Act::PlayDemo, false, kDemoScene, ""},
      {"result demo", Act::Tap, false, kDemoScene, "NextButton"},
      {"main menu", Act::Tap, false, "MainMenu", "PlayButton"},
      {"city map", Act::Tap, false, "MainMenu", CityMapButton(street)},
      {"stat screen", Act::Tap, false, "MainMenu", "StatPlayButton"},
      {"level map", Act::Tap, false, "MainMenu", "Level_1/Button"},
      {"level 1", Act::PlayLevel, true, kStreetScene, "", false, 1},
      {"result 1", Act::Finish, true, kStreetScene, "NextButton", false, 1},
  };
  // A later street not bought yet: its lock on the city map opens its
  // popup, whose unlock button buys it and opens its stat screen.
  if (street.id != kDefaultStreet) {
    const auto play = stops.begin() + 6;
    stops.insert(play, {{"city map", Act::Tap, false, "MainMenu", std::string("Lock_") + street.scene},
                        {"street bought", Act::Tap, false, "MainMenu", "CityLockedPopUp/Panel/UnlockButton"}});
  }
  // The level map's level buttons count on the journey's street only: the
  // pasta street's, which a new player plays first, has buttons of the same names.
  for (Stop& stop : stops)
    if (stop.name == "level map") stop.street = street.id;
  // One level: the street's next open one (level 1 for a new player; a
  // returning player who has won level 1 is held to level 2 by the map).
  if (levels == 1)
    for (size_t i = stops.size() - 3; i < stops.size(); ++i) stops[i].nextOpen = true;
  // A journey that goes on may meet a returning player who has won level 1:
  // the map then asks for level 2, and the way goes on from there.
  if (levels > 1) {
    stops[stops.size() - 2].required = false;
    stops.back().required = false;
  }
  // A new player's next goes to the kitchen upgrades first while the first
  // upgrade is affordable: its lesson is followed, then on from there.
  for (int n = 2; n <= levels; ++n) {
    const std::string number = std::to_string(n);
    stops.back().act = Act::Tap;  // the result before goes on
    AddKitchenVisit(stops);
    // The result's next may open the main menu (after a level-up) instead
    // of the level map: the way of the menus leads there.
    stops.push_back({"main menu", Act::Tap, false, "MainMenu", "PlayButton"});
    stops.push_back({"city map", Act::Tap, false, "MainMenu", CityMapButton(street)});
    stops.push_back({"stat screen", Act::Tap, false, "MainMenu", "StatPlayButton"});
    stops.push_back(
        {"level map " + number, Act::Tap, true, "MainMenu", "Level_" + number + "/Button", false, 0, nullptr, n});
    stops.back().street = street.id;
    stops.push_back({"level " + number, Act::PlayLevel, true, kStreetScene, "", false, n});
    stops.push_back({"result " + number, Act::Finish, true, kStreetScene, "NextButton", false, n});
  }
  // Only when the journey goes on: the level map with the next level open.
  AddKitchenVisit(stops);
  stops.push_back(
      {"level map again", Act::Finish, true, "MainMenu", "Level_" + std::to_string(levels + 1) + "/Button"});
  if (levels == 1) stops.back().nextOpen = true;
  // Only when the journey claims the first achievement.
  if (claimAchievement) {
    stops.push_back({"achievements button", Act::Tap, true, "MainMenu", "QuestsButton"});
    stops.push_back({"achievements", Act::Tap, true, "MainMenu", "Achievement_1/Row/ClaimButton"});
    stops.push_back({"achievement claimed", Act::Finish, true, "MainMenu", "", false, 0, &FirstAchievementClaimed});
  }
  return stops;
}

constexpr const char* kLeavePasta = "pasta city map";

// A new player on the way to a later street: the map holds them to the
// pasta street's level 1 after the demo and to its level 2 after that, so
// they win both first (with the kitchen visits their results may open),
// then leave its level map for the city map, where the journey's street is
// bought. Put in before the way of the menus (the main menu's play).
void AddFirstPastaLevels(std::vector<Stop>& stops, int from) {
  std::vector<Stop> first;
  for (int n = 1; n <= 2; ++n) {
    const std::string number = std::to_string(n);
    first.push_back({"pasta level map" + (n == 1 ? std::string() : " " + number), Act::Tap, true, "MainMenu",
                     "Level_" + number + "/Button"});
    first.push_back({"pasta level " + number, Act::PlayLevel, true, kDemoScene, "", false, n});
    first.push_back({"result " + number + " of the pasta street", Act::Tap, true, kDemoScene, "NextButton", false, n});
    AddKitchenVisit(first);
  }
  // The level map's own button (the stat screen has none of the name).
  first.push_back({kLeavePasta, Act::Tap, true, "MainMenu", "LevelSelectScreen/CityMapButton"});
  for (Stop& stop : first) {
    stop.street = kDefaultStreet;
    stop.onTheWay = true;
  }
  auto menu = std::find_if(stops.begin() + from, stops.end(), [](const Stop& s) { return s.name == "main menu"; });
  stops.insert(menu, first.begin(), first.end());
}

// The pasta street's level 1 has a star.
bool FirstPastaLevelWon() { return !Global::starsAchievedPerLevel.empty() && Global::starsAchievedPerLevel[0] > 0; }

// --- The exterior visit ---
// The pasta street's first decoration: whether it is still to buy and its
// price is in the wallet, installing, or installed.
const InteriorUpgrade* FirstDecoration() { return UpgradeManager::Exterior(kDefaultStreet, 0); }
bool FirstDecorationPayable() {
  const InteriorUpgrade* first = FirstDecoration();
  if (first == nullptr || first->upgradeLevel != 0 || first->isUpgradeStarted) return false;
  const size_t next = 1;
  return next < first->upgradeCostCoins.size() && next < first->upgradeCostGolds.size() &&
         GameManagerWallet::TC() >= first->upgradeCostCoins[next] &&
         GameManagerWallet::TG() >= first->upgradeCostGolds[next];
}
bool FirstDecorationInstalling() {
  const InteriorUpgrade* first = FirstDecoration();
  return first != nullptr && first->upgradeLevel == 0 && first->isUpgradeStarted;
}
bool FirstDecorationInstalled() {
  const InteriorUpgrade* first = FirstDecoration();
  return first != nullptr && first->upgradeLevel >= 1 && !first->isUpgradeStarted;
}
// The level map's decor button leads on once the decoration can be had.
bool DecorationWithinReach() {
  return FirstDecorationPayable() || FirstDecorationInstalling() || FirstDecorationInstalled();
}
bool DecorationOutOfReach() { return !DecorationWithinReach(); }

constexpr const char* kPlayOn = "level map, the next level";

// The exterior visit's level map: the decor button once the first
// decoration can be had; until then the street's next open level is played
// (a stop whose button is that level's, followed by the level, its result
// and the way back to the map), and the map comes again.
void AddExteriorLevelMap(std::vector<Stop>& stops) {
  Stop playOn{kPlayOn, Act::Tap, false, "MainMenu", ""};
  playOn.when = &DecorationOutOfReach;
  playOn.street = kDefaultStreet;
  playOn.playsOn = true;
  stops.push_back(playOn);
  // The level map's own button (the stat screen has one of the same name).
  // Not required: a result's next may go to the decor screen by itself.
  Stop decor{"level map", Act::Tap, false, "MainMenu", "LevelSelectScreen/ExteriorUpgradeButton"};
  decor.when = &DecorationWithinReach;
  decor.street = kDefaultStreet;
  stops.push_back(decor);
}

// The level the play-on stop just tapped opened: played, its result's next,
// the kitchen visit it may open, the way of the menus, then the level map again.
void AddPlayedOnLevel(std::vector<Stop>& stops, int after, int level) {
  const std::string number = std::to_string(level);
  std::vector<Stop> block{
      {"level " + number, Act::PlayLevel, true, kDemoScene, "", false, level},
      {"result " + number, Act::Tap, true, kDemoScene, "NextButton", false, level},
  };
  AddKitchenVisit(block);
  block.push_back({"main menu", Act::Tap, false, "MainMenu", "PlayButton"});
  block.push_back({"city map", Act::Tap, false, "MainMenu", "Play_City1"});
  block.push_back({"stat screen", Act::Tap, false, "MainMenu", "StatPlayButton"});
  for (Stop& stop : block) {
    stop.street = kDefaultStreet;
    stop.onTheWay = true;
  }
  Stop again{kPlayOn, Act::Tap, false, "MainMenu", ""};
  again.when = &DecorationOutOfReach;
  again.street = kDefaultStreet;
  again.playsOn = true;
  block.push_back(again);
  stops.insert(stops.begin() + after + 1, block.begin(), block.end());
}

// The exterior visit: the player's way to the pasta street's level map (a
// new player's demo on the way), the levels that earn the first decoration's
// price, then the map's decor button. On the exterior screen the first
// visit's lesson is followed where it shows (its row chosen, bought and
// installed at once for gems); a player who has had it picks the first item,
// buys it and installs it at once; either way until the item offers its next
// level (its own finish).
std::vector<Stop> ExteriorStops(bool declineConsent) {
  std::vector<Stop> stops{
      {"agreement", Act::Tap, false, "AgreementScene", "AcceptButton", true},
      ConsentStop(declineConsent),
      {"login choice", Act::Tap, false, "Splash", "GuestButton"},
      {"level demo", Act::PlayDemo, false, kDemoScene, ""},
      {"result demo", Act::Tap, false, kDemoScene, "NextButton"},
      {"main menu", Act::Tap, false, "MainMenu", "PlayButton"},
      {"city map", Act::Tap, false, "MainMenu", "Play_City1"},
      {"stat screen", Act::Tap, false, "MainMenu", "StatPlayButton"},
  };
  AddExteriorLevelMap(stops);
  std::vector<Stop> screen{
      // The first visit's lesson: its row over the grid's first card.
      {"exterior lesson decoration", Act::Tap, false, "MainMenu", "TutorialItem/ItemImage"},
      {"exterior lesson buy", Act::Tap, false, "MainMenu", "TutorialItem/Price/UpgradeButton"},
      {"exterior lesson install now", Act::Tap, false, "MainMenu", "TutorialItem/InstantInstallButton"},
      // A player who has had the lesson.
      {"exterior screen", Act::Tap, false, "MainMenu", "Item_1/ItemImage"},
      {"exterior buy", Act::Tap, false, "MainMenu", "Item_1/Price/UpgradeButton"},
      {"exterior install now", Act::Tap, false, "MainMenu", "Item_1/InstantInstallButton"},
      {"exterior installed", Act::Finish, true, "MainMenu", "Item_1/Price/UpgradeButton"},
  };
  screen[3].when = &FirstDecorationPayable;
  screen[4].when = &FirstDecorationPayable;
  screen[5].when = &FirstDecorationInstalling;
  screen[6].when = &FirstDecorationInstalled;
  stops.insert(stops.end(), screen.begin(), screen.end());
  return stops;
}

bool IsResult(const Stop& stop) { return stop.name.rfind("result", 0) == 0; }

// A fetch of the chosen street's art runs and has not brought it yet.
bool StreetArtOnItsWay() {
  const int street = Global::cityID;
  if (street < 0 || street >= Game::kStreetCount) return false;
  const auto at = static_cast<size_t>(street);
  return (Game::isLoadCityImagesRunning || Game::isCoroutineRunning[at]) && !Game::myBundle[at];
}

// The curtain between screens is up: a tap made on the screen it closes over
// was taken (a level starts), and one made while it opens is kept for when
// it has opened; neither is tapped again.
bool CurtainRuns() {
  MenuSystem* host = MenuSystem::instance();
  return host != nullptr && engine::ShownInHierarchy(host->cloudObject.get());
}

// A player who comes to a later street has earned what buying it takes on
// the streets before it: its coins, its gems and its player level. True when
// the street still had to be bought.
bool EarnStreetPrice(const StreetPlay& street) {
  const auto at = static_cast<size_t>(street.id);
  if (street.id == kDefaultStreet || (at < Global::citiesUnlocked.size() && Global::citiesUnlocked[at])) return false;
  auto price = [](const std::vector<int>& table, size_t id) { return id < table.size() ? table[id] : 0; };
  constexpr std::string_view kEarned = "the bot's earnings on the streets before";
  GameManagerWallet::SetOutright(contracts::Currency::Coins,
                                 std::max(GameManagerWallet::TC(), price(Global::unlockCityCoinsRequired, at)),
                                 kEarned);
  GameManagerWallet::SetOutright(contracts::Currency::Gems,
                                 std::max(GameManagerWallet::TG(), price(Global::unlockCityGemsRequired, at)), kEarned);
  PlayerExperience::set_PL(std::max(PlayerExperience::PL(), price(Global::unlockCityExperienceLevel, at)));
  // A player of that level has had the map's tours of the venue and of the
  // space street, whose lessons show once the level opens them and hold the
  // map's streets until they are followed.
  if (PlayerExperience::PL() >= Global::unlockCasinoExperienceLevel) Global::set_isCruiseRoyaleOnBoardingDone(true);
  if (PlayerExperience::PL() >= price(Global::unlockCityExperienceLevel, citymap::kSpaceStreet))
    Global::set_IsSpaceStreetTripOnBoardingDone(true);
  // And has played the street before it last: the map opens scrolled to
  // where that player left it, the street to buy beside it.
  if (Global::LatestPlayedCityID() < street.id - 1) Global::set_LatestPlayedCityID(street.id - 1);
  return true;
}

// The street's highest open level, the one its player plays next.
int StreetOpenLevel(const StreetPlay& street) {
  const auto& open = Global::latestLevelUnlocked;
  const size_t at = static_cast<size_t>(street.id);
  return at < open.size() ? std::max(open[at], 1) : 1;
}

// A finished street's star levels (ten), shown on its map after its last level once
// the event's bundle is in: the number (1 to 10) of the first not won yet.
constexpr int kStarLevelsOfAStreet = 10;
std::optional<int> NextStarLevel(const StreetPlay& street) {
  contracts::LevelReplay& replay = contracts::Get<contracts::LevelReplay>();
  if (!replay.IsCityHasStarLevelDataAndActiveAndUnlocked(street.id)) return std::nullopt;
  const int last = StreetOpenLevel(street);
  for (int star = 1; star <= kStarLevelsOfAStreet; ++star) {
    GameObject* button = GameObject::Find("StarLevel_" + std::to_string(star) + "/Button");
    if (button == nullptr || !button->activeInHierarchy()) return std::nullopt;
    if (replay.GetStarsEarned(street.id, last + star) == 0) return star;
  }
  return std::nullopt;
}

// The level map's button of a level: a star level's (past the street's
// `normalLevels`) stands after the street's last level.
std::string LevelButtonOf(int level, int normalLevels) {
  if (level > normalLevels) return "StarLevel_" + std::to_string(level - normalLevels) + "/Button";
  return "Level_" + std::to_string(level) + "/Button";
}

// The one-level journey's stops set to the street's next open level.
void SetNextOpenLevel(std::vector<Stop>& stops, int level, int normalLevels = kLevelsPerStreet) {
  const std::string number = std::to_string(level);
  for (Stop& stop : stops) {
    if (!stop.nextOpen) continue;
    if (stop.name == "level map again") {
      stop.button = LevelButtonOf(level + 1, normalLevels);
    } else if (stop.act == Act::PlayLevel) {
      stop.name = "level " + number;
      stop.level = level;
    } else if (IsResult(stop)) {
      stop.name = "result " + number;
      stop.level = level;
    } else {
      stop.button = LevelButtonOf(level, normalLevels);
    }
  }
}

// An offer's purchase is asked for (it takes the journey on to the city map).
bool OffersAsked(const JourneyOptions& options) {
  return !options.starterPack.empty() || !options.persistentPack.empty() || !options.deal.empty() ||
         !options.piggyBank.empty() || !options.seasonal.empty() || options.partyBus || !options.account.empty();
}

// What is done at the stop: the last level's result is tapped on when the
// journey goes on past it, and the level map after it passed by when the
// journey goes on to the achievements.
Act ActAt(const Stop& stop, const JourneyOptions& options) {
  // A purchase is made on the level map after the last result.
  const bool questTabs = options.questTabs && !options.exterior;
  const bool goOn =
      options.goOn || options.claimFirstAchievement || questTabs ||
      ((!options.purchase.empty() || !options.noads.empty() || OffersAsked(options)) && !options.exterior);
  if ((options.claimFirstAchievement || questTabs || (OffersAsked(options) && !options.exterior)) &&
      stop.name == "level map again")
    return Act::Pass;
  return goOn && stop.act == Act::Finish && IsResult(stop) ? Act::Tap : stop.act;
}

// What a player closes when a popup stands between them and the next screen.
// A lesson's dark screen that waits for a tap is tapped on, as a new player does.
// Game seconds the journey's end waits for the quests' icon while a
// completed daily quest waits for its claim.
constexpr float kFinishHoldSeconds = 5.0f;

// The announcement a later start shows over the menus is closed as well.
constexpr std::array<std::string_view, 8> kDismissButtons{
    "CloseButton", "OkButton",       "CollectButton", "LaterButton",
    "ClaimButton", "ContinueButton", "Dark Screen",   "AnnouncementCloseButton"};

// The daily D-Ized challenge's screens, left as a player leaves them: the
// month's announcement by its cross, the staked level's reward and lost
// screens by their ok (the level's result waits behind them), a settlement
// that could not reach the partner by its retry or its ok.
constexpr std::array<std::string_view, 5> kChallengeScreenButtons{
    "DailyChallengeAnnouncementClose", "DailyChallengeRewardButton", "DailyChallengeLostButton",
    "DailyChallengeRetryButton", "DailyChallengeConnectionFailedButton"};

// The lessons that hold a menu screen until the player taps where their hand
// points (the lessons of a level are the Bot's).
// The level map offers one lesson at a time, the daily quests' last: the
// missions' lesson (the trophy, then the missions tab) and the decor screen's
// (its button on the map, then the screen's steps) are followed first, or the
// quests' lesson never shows.
// The daily quests' first lessons point at the quests' icon on the maps.
constexpr std::array<InGameBoardingIDs, 13> kMenuLessons{
    InGameBoardingIDs::tapOnTheUpgradeBtn,          InGameBoardingIDs::achievementTapOnMissionBtn,
    InGameBoardingIDs::achievementClaimBtn,         InGameBoardingIDs::missionTapHereMsg1,
    InGameBoardingIDs::missionTapHereMsg2,          InGameBoardingIDs::tapHereForExteriorUpgrade,
    InGameBoardingIDs::selectAnExteriorItem,        InGameBoardingIDs::purchaseExteriorItem,
    InGameBoardingIDs::instantExteriorItemDelivery, InGameBoardingIDs::dailyQuestEnable,
    InGameBoardingIDs::dailyQuestClaimEnable,       InGameBoardingIDs::takeATripOnCruiseRoyaleMsg,
    InGameBoardingIDs::tapOnSpaceStreetUnlockBtn};

// The decor screen's button back to the level map.
constexpr std::string_view kDecorScreenNext = "ExteriorUpgradeScreen/NextButton";
// The venue's screens (the party bus's, the casino's), which the city map's
// venue tour leads to: left by their back button to the city map.
constexpr std::array<std::string_view, 2> kVenueScreenBacks{"Canvas_SlotMachineState/BackButton",
                                                            "Canvas_Casino/BackButton"};

// The tutorial's tap hand.
constexpr const char* kTutorialHand = "Tapping_Hand";

GameObject* ShownDescendant(GameObject* root, std::string_view name) {
  for (const auto& child : root->transform()->childObjects()) {
    if (!child->alive() || !child->activeInHierarchy()) continue;
    if (child->name() == name) return child.get();
    if (GameObject* found = ShownDescendant(child.get(), name)) return found;
  }
  return nullptr;
}

// A shown menu lesson and the screen point its hand's finger tip (the tap
// ripple) rests on.
struct LessonHand {
  InGameBoardingIDs step = InGameBoardingIDs::defaultID;
  Vector2 at;
  // What shows there: "hand", or "dark screen" where a step waits for a tap on it.
  const char* what = "hand";
};
// Following only what lessons show (Bot::Options::followLessonHints), every
// shown step's tap hand, and its dark screen that waits for a tap, from the
// screen alone.
std::optional<LessonHand> ShownLessonHand(bool everyStep) {
  if (everyStep) {
    const std::optional<LessonHint> hint = ShownLessonHint();
    if (!hint || (hint->kind != LessonHint::Tap && hint->kind != LessonHint::TapOn)) return std::nullopt;
    return LessonHand{InGameBoarding::Parse(hint->step).value_or(InGameBoardingIDs::defaultID), hint->at,
                      hint->kind == LessonHint::TapOn ? "dark screen" : "hand"};
  }
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  if (!tutorial.onBoardingPlaying()) return std::nullopt;
  const InGameBoardingIDs step = tutorial.currentBoardingID();
  if (std::find(kMenuLessons.begin(), kMenuLessons.end(), step) == kMenuLessons.end()) return std::nullopt;
  GameObject* message = tutorial.inGameOnBoardingObj(step);
  if (message == nullptr || !message->activeInHierarchy()) return std::nullopt;
  // The hand rests in the message, or on the button it was moved onto: then
  // the player taps that button.
  GameObject* point = ShownDescendant(message, "Tap With Ripple");
  if (point == nullptr) {
    GameObject* hand = GameObject::Find(kTutorialHand);
    if (hand == nullptr || !hand->activeInHierarchy()) return std::nullopt;
    // Its finger tip where it shows; else the button it was moved onto.
    point = ShownDescendant(hand, "Tap With Ripple");
    if (point == nullptr) point = ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hand);
  }
  if (point == nullptr || ui::RectTransform::Of(point) == nullptr) return std::nullopt;
  ui::UiModule::UpdateLayoutIfDue();
  return LessonHand{step, ui::ScreenRectOf(point)->center()};
}

// The level map's button of the pasta street's next open level.
std::string NextLevelButton() { return "Level_" + std::to_string(FirstStreetOpenLevel()) + "/Button"; }

// The stop's screen shows now; for a tap stop, what to tap.
bool Shows(const Stop& stop, const std::vector<Tappable>& shown, const Tappable** target) {
  *target = nullptr;
  if (stop.scene != nullptr && ActiveScene() != stop.scene) return false;
  if (stop.when != nullptr && !stop.when()) return false;
  // No sheet comes from a store that cannot sell: the purchase's answer is
  // its notice, which the journey closes as a failure popup.
  if (stop.name == "purchase sheet" && purchaseWatch.unavailable) return true;
  if (stop.reached) return stop.reached();
  // Counted on the stop's own street: a later street's level map shows the
  // same buttons as the pasta street's, opened as far as its own levels are.
  if (stop.opens > 0 && OpenLevelOf(stop.street >= 0 ? stop.street : kDefaultStreet) < stop.opens) return false;
  if (stop.street >= 0 && Global::cityID != stop.street) return false;
  switch (stop.act) {
    case Act::PlayDemo:
      return StreetLevelOpen(true, stop.scene);
    case Act::PlayLevel:
      return StreetLevelOpen(false, stop.scene) && Global::levelNumber == stop.level;
    case Act::Finish:
    case Act::Pass:
    case Act::Tap:
      if (IsResult(stop)) {
        const bool demo = stop.name == "result demo";
        if (!ResultScreenUp() || ServerDataHandler::OpenDemoLevel() != demo) return false;
        if (!demo && Global::levelNumber != stop.level) return false;
      }
      *target = stop.pick ? stop.pick(shown) : Named(shown, stop.playsOn ? NextLevelButton() : stop.button);
      return *target != nullptr || stop.sceneIsEnough;
  }
  return false;
}

// ", screen 3": the screen host's state, when the scene has a host.
std::string ScreenState() {
  MenuSystem* host = MenuSystem::instance();
  return host != nullptr ? ", screen " + std::to_string(static_cast<int>(host->currentStateID)) : std::string();
}

// "12.3 s" of game time.
std::string Seconds(float s) {
  const int tenths = static_cast<int>(s * 10.0f + 0.5f);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " s";
}

// "Oops: The street could not be downloaded. ...": the menus' notice while it
// shows, title and text; empty while none does.
std::string ShownNotice() {
  MainMenuState* menu = MainMenuState::instance();
  GameObject* popup = menu != nullptr ? menu->notificationPopUp.get() : nullptr;
  if (popup == nullptr || !popup->activeInHierarchy()) return {};
  const auto text = [](ui::Text* label) { return label != nullptr ? label->text() : std::string(); };
  return text(menu->notificationTitleText.get()) + ": " + text(menu->notificationText.get());
}

std::string Listed(const std::vector<Tappable>& shown) {
  std::string out;
  for (const Tappable& t : shown) out += (out.empty() ? "" : ", ") + t.path;
  return out.empty() ? "nothing" : out;
}

}  // namespace

// The list that holds the next stop's button out of its window, and which
// way its wheel turns to bring the button in: a player scrolls a list to
// what a small window leaves below its edge. Null when no list holds it.
ui::ScrollRect* ListHolding(const Stop& stop, const std::vector<Tappable>& shown, float* notches) {
  if (stop.act != Act::Tap || stop.button.empty() || Named(shown, stop.button) != nullptr) return nullptr;
  if (stop.scene != nullptr && ActiveScene() != stop.scene) return nullptr;
  for (GameObject* go : engine::AllSceneObjects(false)) {
    if (!go->activeInHierarchy() || go->name() != stop.button) continue;
    const std::optional<engine::Rect> button = ui::ScreenRectOf(go);
    if (!button) continue;
    for (engine::Transform* t = go->transform()->parent(); t != nullptr; t = t->parent()) {
      auto* list = t->gameObject()->GetComponent<ui::ScrollRect>();
      if (list == nullptr || !list->isActiveAndEnabled() || !list->vertical) continue;
      const std::optional<engine::Rect> window = ui::ScreenRectOf(list->gameObject());
      if (!window) break;
      // Screen y grows upward: a button under the window is a turn down away.
      if (button->yMin() < window->yMin()) {
        *notches = -1;
      } else if (button->yMax() > window->yMax()) {
        *notches = 1;
      } else {
        break;
      }
      return list;
    }
  }
  return nullptr;
}

std::vector<Tappable> VisibleTappables() {
  std::vector<Tappable> out;
  ui::EventSystem* events = ui::EventSystem::current();
  if (events == nullptr) return out;
  ui::UiModule::UpdateLayoutIfDue();
  const engine::Rect screen(0, 0, static_cast<float>(engine::Screen::width()),
                            static_cast<float>(engine::Screen::height()));
  for (GameObject* go : engine::AllSceneObjects(false)) {
    if (!go->activeInHierarchy() || !ui::ExecuteEvents::CanHandle<ui::IPointerClickHandler>(go)) continue;
    if (auto* selectable = go->GetComponent<ui::Selectable>(); selectable && !selectable->IsInteractable()) continue;
    if (ui::RectTransform::Of(go) == nullptr) continue;
    const engine::Rect bounds = *ui::ScreenRectOf(go);
    const Vector2 middle = bounds.center();
    if (!screen.Contains(middle)) continue;
    const std::vector<ui::RaycastResult> hits = events->RaycastAll(middle);
    if (hits.empty() || !hits.front().gameObject) continue;
    if (ui::ExecuteEvents::GetEventHandler<ui::IPointerClickHandler>(hits.front().gameObject.get()) != go) continue;
    out.push_back({go, PathOf(go), bounds});
  }
  return out;
}

JourneyOutcome PlayJourney(const JourneyOptions& options) {
  JourneyOutcome out;
  auto frame = options.frame ? options.frame : [](float& stepped) {
    stepped = 1.0f / 60.0f;
    engine::Engine::Current().Step(stepped);
    return true;
  };
  auto print = [&](const std::string& line) {
    if (options.print) options.print(line);
  };

  float now = 0;         // game seconds since the journey began
  float progressAt = 0;  // when the last stop was reached
  // The wall clock, for the waits that are the network's: the bot is a tool,
  // not game logic, and may look at real time.
  using WallClock = std::chrono::steady_clock;
  WallClock::time_point progressAtWall = WallClock::now();
  auto wallSince = [](WallClock::time_point at) { return std::chrono::duration<float>(WallClock::now() - at).count(); };
  float tappedAt = -1;     // when the reached stop's button was last tapped
  float dismissedAt = -1;  // when a popup was last closed
  // What was closed last while nothing moved on; the next close takes the
  // next candidate, so a button whose tap changed nothing (a claim button on
  // a screen that its lesson left open) does not hold the journey for good.
  std::string dismissedPath;
  int at = -1;              // the stop reached last
  float nextLookAt = 0;     // when the screen is looked at again
  bool releaseDue = false;  // a tap's press went out; its release goes before the next frame
  Vector2 tapPoint;

  int lessonShown = -1;       // the menu lesson step seen last
  std::string noticeShown;    // the menus' notice seen last
  float lessonTappedAt = -1;  // when its hand's place was last tapped

  int taps = 0;  // taps made so far
  // When a list is next looked at for the next stop's button, and how
  // often: a turn of the wheel each time, while the button stays out.
  float listLookAt = 0;
  constexpr float kWheelSeconds = 0.25f;
  auto tapAt = [&](Vector2 point) {
    ++taps;
    tapPoint = point;
    engine::InputFeed::PointerMove(tapPoint);
    engine::InputFeed::PointerDown(tapPoint);
    releaseDue = true;
  };
  auto tap = [&](const Tappable& t) { tapAt(t.screen.center()); };
  // The back key, pressed as a tap's worth of progress (the errands' "back").
  auto backKey = [&] {
    ++taps;
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
  };
  auto step = [&] {
    float dt = 0;
    if (!frame(dt)) return false;
    now += dt;
    return true;
  };
  // A level run may end with the bot's finger still down: lift it off the
  // screen, where it touches nothing.
  auto liftFinger = [&] {
    engine::InputFeed::PointerUp({-1, -1});
    return step();
  };
  // The lessons a bot saw in one level count as seen in the levels after it.
  Bot::Options botOptions = options.bot;
  if (!botOptions.lessonsSeen) botOptions.lessonsSeen = std::make_shared<std::set<std::string>>();
  PastaPrices prices;
  auto playLevel = [&](bool demo, int number, int street, LevelOutcome& result) {
    PlayOptions play;
    prices.Start();
    float miniStoreLookAt = 0;
    play.frame = [&](float& stepped) {
      const bool on = frame(stepped);
      prices.Look();
      miniStoreLookAt -= stepped;
      if (miniStoreLookAt <= 0) {
        miniStoreLookAt = 0.5f;
        if (MiniStoreShown() && ui::UiDriver::Tap("MiniStoreClose")) {
          print("mini store closed");
          ++out.miniStoresClosed;
        }
      }
      return on;
    };
    play.loadScene = false;
    play.prepare = false;
    play.bot = botOptions;
    // The demo is played on the pasta street, the levels on the journey's street.
    play.street = demo || !FindStreet(options.street) ? kDefaultStreet : street;
    const LevelChoice level{demo, demo ? 0 : number};
    play.onStarted = [&print, level] { print("level " + Name(level) + " started"); };
    play.bot.onLesson = [&print](const std::string& shown) { print("lesson " + shown); };
    result = PlayLevel(level, play);
    now += result.seconds;
    print(Describe(result));
    if (const std::string paid = prices.Describe(level); !paid.empty()) print(paid);
    return !result.interrupted && liftFinger();
  };

  const int levels = std::max(options.levels, 1);
  const StreetPlay* street = FindStreet(options.street);
  if (street == nullptr) street = FindStreet(kDefaultStreet);
  std::vector<Stop> stops = options.exterior
                                ? ExteriorStops(options.declineConsent)
                                : StopsFor(levels, options.claimFirstAchievement, *street, options.declineConsent);
  // The purchase goes on the level map after the last level's result, before
  // the map with the next level open ends the journey.
  if (!options.purchase.empty() && !options.exterior) {
    const auto map =
        std::find_if(stops.begin(), stops.end(), [](const Stop& s) { return s.name == "level map again"; });
    AddPurchase(stops, static_cast<size_t>(map - stops.begin()), options.purchase, options.purchasePack);
  }
  if (!options.noads.empty() && !options.exterior) {
    const auto map =
        std::find_if(stops.begin(), stops.end(), [](const Stop& s) { return s.name == "level map again"; });
    AddNoAdsPurchase(stops, static_cast<size_t>(map - stops.begin()), options.noads);
  }
  OfferPopups offerPopups(options.exterior
                              ? OfferPopups::Answers{}
                              : OfferPopups::Answers{options.starterPack, options.persistentPack, options.deal,
                                                     options.piggyBank, options.seasonal, options.partyBus});
  AccountErrand account(options.exterior || options.account.empty()
                            ? AccountErrand::Options{}
                            : AccountErrand::FromEnvironment(options.account, options.webshop));
  starterPackWatch = {&offerPopups, -1, 0, &account};
  if (OffersAsked(options) && !options.exterior && !options.claimFirstAchievement) {
    const auto map =
        std::find_if(stops.begin(), stops.end(), [](const Stop& s) { return s.name == "level map again"; });
    if (map != stops.end()) AddStarterPackVisit(stops, static_cast<size_t>(map - stops.begin()) + 1);
  }
  // The quests tabs on the level map the last result led to; the journey
  // ends once the errand is over, unless more comes after it.
  QuestTabsErrand questTabs(options.questTabs && !options.exterior);
  questTabsWatch = &questTabs;
  if (questTabs.asked()) {
    const auto map =
        std::find_if(stops.begin(), stops.end(), [](const Stop& s) { return s.name == "level map again"; });
    if (map != stops.end()) {
      Stop over{"quests tabs", OffersAsked(options) || options.claimFirstAchievement ? Act::Pass : Act::Finish, true,
                "MainMenu", ""};
      over.reached = &QuestTabsOver;
      stops.insert(map + 1, over);
    }
  }
  AdSheetAnswerer adSheet(options.bot.ads);
  TowerMeet tower;
  LeagueEntry leagueEntry;
  MergeVisit merge;
  DailyErrands errands(options.daily);
  CloudQuestions cloudQuestions(options.otherDevice, options.syncChoice);
  float finishHeldSince = -1;                // since when the end waits for a quest's claim
  const LevelOutcome* lastPlayed = nullptr;  // the level played last, whose result comes next
  float resultSince = -1;                    // since when a result screen is up
  bool boosterLooked = false;                // its booster button tapped, or looked for long enough
  // The booster tapped: the coins before it, and since when its ad screen is
  // gone (nothing while it has not shown and closed yet).
  struct BoosterOutcome {
    int coinsBefore = 0;
    int adsClosedBefore = 0;
    WallClock::time_point tappedAt;
    std::optional<WallClock::time_point> adGoneAt;
  };
  std::optional<BoosterOutcome> boosterAwaited;
  purchaseWatch = {options.purchase, 0, 0};
  bool purchaseAwaited = false;  // the sheet was answered; its outcome not seen yet
  // The level whose result ends the journey; a one-level journey's is the
  // street's next open level, set once the menus show (the profile read).
  int lastLevel = levels;
  bool nextOpenSet = options.exterior || levels > 1;
  bool starLevelSet = false;  // the next level is a finished street's star level
  bool wayToStreetSet = options.exterior;
  // The later street is paid for as a new player leaves the pasta street
  // after its level 1 (not before: the kitchen visit on the way would buy
  // with it).
  bool earnDue = false;
  // An errand or an offer's popup holding the screen is progress while it
  // taps; holding it without a tap is bounded as a missing screen is.
  struct Held {
    int taps = -1;
    float since = 0;
    WallClock::time_point sinceWall;
  } held;
  auto heldTooLong = [&](const char* what, const std::vector<Tappable>& shown) {
    if (taps != held.taps) {
      held = {taps, now, WallClock::now()};
      return false;
    }
    // Twice the wall bound: an errand may watch a lesson on the wall clock for as long as a screen may take.
    if (now - held.since <= options.stopSeconds || wallSince(held.sinceWall) <= 2 * options.stopWallSeconds)
      return false;
    out.failure = std::string(what) + " held the screen for " + std::to_string(static_cast<int>(now - held.since)) +
                  " s without a tap; the scene is " + ActiveScene() + ScreenState() +
                  " and shows to tap: " + Listed(shown);
    return true;
  };
  engine::SceneManager::LoadScene(kFirstScene);
  while (true) {
    if (releaseDue) {
      engine::InputFeed::PointerUp(tapPoint);
      releaseDue = false;
    }
    if (!step()) {
      out.interrupted = true;
      break;
    }
    if (releaseDue || now < nextLookAt) continue;
    nextLookAt = now + options.lookEverySeconds;

    if (!nextOpenSet && ActiveScene() == "MainMenu") {
      nextOpenSet = true;
      lastLevel = StreetOpenLevel(*street);
      SetNextOpenLevel(stops, lastLevel);
      if (lastLevel != 1) print("journey: the street's next open level is " + std::to_string(lastLevel));
    }
    // A one-level journey on a finished street: once its map shows the star
    // levels, the first not won yet is the level played.
    if (levels == 1 && !options.exterior && nextOpenSet && !starLevelSet && MenuSystem::instance() &&
        MenuSystem::instance()->currentStateID == StateID::LevelSelectionState) {
      if (const std::optional<int> star = NextStarLevel(*street)) {
        starLevelSet = true;
        const int normalLevels = lastLevel;
        lastLevel = normalLevels + *star;
        SetNextOpenLevel(stops, lastLevel, normalLevels);
        print("journey: the street is finished; its star level " + std::to_string(*star) + " (level " +
              std::to_string(lastLevel) + ") is next");
      }
    }
    // The way to a later street, once the profile is read: a journey of
    // several levels there goes the same way as one of a single level.
    if (!wayToStreetSet && ActiveScene() == "MainMenu") {
      wayToStreetSet = true;
      // A player new to the street plays its level 1 first: the later levels'
      // way through the same screens must not pass it by.
      if (levels > 1 && StreetOpenLevel(*street) == 1)
        for (Stop& stop : stops)
          if (!stop.onTheWay && stop.level == 1 && (stop.act == Act::PlayLevel || IsResult(stop))) stop.required = true;
      if (!options.exterior && street->id != kDefaultStreet && !FirstPastaLevelWon()) {
        AddFirstPastaLevels(stops, at + 1);
        print(std::string("journey: a new player wins the pasta street's levels 1 and 2 before the ") + street->name +
              " street");
        earnDue = true;
      } else if (!options.exterior && EarnStreetPrice(*street)) {
        print(std::string("journey: the ") + street->name + " street is bought with what the streets before it earned");
      }
    }
    const std::vector<Tappable> shown = VisibleTappables();
    // The ad screen, whenever it is up: watched or skipped, nothing else
    // tapped; watching is progress.
    {
      const bool adUp = AdSheetUp();
      GameObject* close = adSheet.CloseToTap(now);
      out.adsClosed = adSheet.closed();
      if (adUp) {
        if (close != nullptr)
          if (const Tappable* t = Named(shown, close->name())) {
            print(std::string("ad ") + (adSheet.answer() == AdAnswer::Watch ? "watched" : "skipped") + " (" +
                  ActiveScene() + ", " + Seconds(now) + ")");
            tap(*t);
          }
        progressAt = now;
        progressAtWall = WallClock::now();
        continue;
      }
    }
    // The cloud save's questions stand over everything: answered first, and
    // answering them is progress.
    if (cloudQuestions.Look(shown, now, tap, print)) {
      if (heldTooLong("the cloud save's question", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    // A lesson that holds a menu screen is followed as a new player follows
    // it: a tap where its hand points, again when the tap did not take;
    // nothing else is tapped meanwhile.
    const std::optional<LessonHand> lesson = ShownLessonHand(options.bot.followLessonHints);
    if (lesson) {
      if (static_cast<int>(lesson->step) != lessonShown) {
        lessonShown = static_cast<int>(lesson->step);
        lessonTappedAt = -1;
        print("lesson " + InGameBoarding::ToString(lesson->step));
        // A lesson followed on the way into a level (its start's lesson shows
        // as the street loads) has been seen by the level's bot too.
        botOptions.lessonsSeen->insert(std::string(InGameBoarding::ToString(lesson->step)));
      }
      if (lessonTappedAt < 0 || now - lessonTappedAt >= options.retapSeconds) {
        engine::Log::Info("journey: following the lesson's hand");
        // A hand on the button of a stop ahead: the tap there passes that stop.
        for (int i = at + 1; i < static_cast<int>(stops.size()); ++i) {
          const Stop& ahead = stops[static_cast<size_t>(i)];
          const Tappable* t = nullptr;
          const bool showsNow = Shows(ahead, shown, &t);
          // A stop only passed by (the level map on the way to the trophy) is
          // passed as it shows.
          if (ActAt(ahead, options) == Act::Pass && showsNow) {
            at = i;
            out.stops.push_back(ahead.name);
            print("stop " + ahead.name + " (" + ActiveScene() + ", " + Seconds(now) + ")");
            continue;
          }
          if (ahead.act == Act::Tap && showsNow && t != nullptr && t->screen.Contains(lesson->at)) {
            at = i;
            out.stops.push_back(ahead.name);
            print("stop " + ahead.name + " (" + ActiveScene() + ", " + Seconds(now) + ", the lesson's hand)");
            if (ahead.playsOn) AddPlayedOnLevel(stops, i, FirstStreetOpenLevel());
            progressAt = now;
            progressAtWall = WallClock::now();
            break;
          }
          if (ahead.required) break;
        }
        tapAt(lesson->at);
        if (options.bot.followLessonHints)
          print(std::string("tap the ") + lesson->what + " of " + InGameBoarding::ToString(lesson->step));
        lessonTappedAt = now;
        // Following a lesson is progress: what it opens is not closed at once.
        progressAt = now;
        continue;
      }
    }
    // The league's entry reward, watched while it comes, and its name input,
    // wherever the league asks for a name: a name typed and sent as a player
    // does (LeagueEntry.h).
    const bool leagueEntryHandled = !lesson && leagueEntry.Look(
                                                   shown, now, tap,
                                                   [&](const std::string& typed) {
                                                     ++taps;
                                                     engine::InputFeed::Text(typed);
                                                   },
                                                   print);
    out.leagueEntry = leagueEntry.outcome();
    if (leagueEntryHandled) {
      if (heldTooLong("the league's entry", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    // The quests tabs' errand, once the level map after the last result is
    // reached (QuestTabsErrand.h); the back key it presses is a tap as well.
    // It goes before the daily errands, which close a quests screen they find
    // open with no daily quest to claim.
    const bool questTabsDue = at >= 0 && stops[static_cast<size_t>(at)].name == "level map again";
    const bool questTabsHandled = !lesson && questTabsDue && questTabs.Look(shown, now, tap, backKey, print);
    out.questTabs = questTabs.outcome();
    if (questTabsHandled) {
      if (heldTooLong("the quests screen", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    // The daily errands a menu screen offers (DailyErrands.h): nothing else
    // is tapped while one is under way, and doing one is progress.
    if (!lesson && errands.Look(shown, now, tap, print)) {
      out.dailyRewardsClaimed = errands.rewardsClaimed();
      out.dailyQuestsClaimed = errands.questsClaimed();
      if (heldTooLong("the daily errands", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    out.dailyRewardsClaimed = errands.rewardsClaimed();
    out.dailyQuestsClaimed = errands.questsClaimed();
    // A starter pack that shows is answered (OfferPopups.h); nothing else is
    // tapped meanwhile, and answering it is progress.
    starterPackWatch.now = now;
    if (OnTheCityMap()) {
      if (starterPackWatch.cityMapSince < 0) starterPackWatch.cityMapSince = now;
    } else {
      starterPackWatch.cityMapSince = -1;
    }
    offerPopups.set_adsClosed(out.adsClosed);
    const bool offerHandled = !lesson && offerPopups.Look(shown, now, tap, print);
    out.starterPacksShown = offerPopups.starterPacksShown();
    if (offerPopups.answered() && !out.starterPackAnswered) {
      out.starterPackAnswered = true;
      out.starterPackCoinsBefore = offerPopups.coinsBefore();
      out.starterPackCoinsAfter = offerPopups.coinsAfter();
      out.starterPackGemsBefore = offerPopups.gemsBefore();
      out.starterPackGemsAfter = offerPopups.gemsAfter();
    }
    out.persistentPack = offerPopups.outcome(OfferPopups::Offer::PersistentPack);
    out.deal = offerPopups.outcome(OfferPopups::Offer::Deal);
    out.piggyBank = offerPopups.outcome(OfferPopups::Offer::PiggyBank);
    out.seasonal = offerPopups.outcome(OfferPopups::Offer::Seasonal);
    out.partyBus = offerPopups.partyBus().outcome();
    if (offerHandled) {
      if (heldTooLong("an offer's popup", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    // The reward tower's popups the queue opens on the city map are waited
    // for and answered before the map is left (TowerMeet.h).
    const bool towerHandled = !lesson && tower.Look(shown, now, OnTheCityMap(), tap, backKey, print);
    out.tower = tower.outcome();
    if (towerHandled) {
      if (heldTooLong("the reward tower's popups", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    // The merge event, while it is on, visited from the city map: a level
    // of it played and back (MergeVisit.h).
    const bool mergeHandled = !lesson && merge.Look(shown, now, OnTheCityMap(), tap, backKey, print);
    out.merge = merge.outcome();
    if (mergeHandled) {
      if (heldTooLong("the merge event", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    // The e-mail account's errand on the city map (AccountErrand.h).
    const bool accountHandled = !lesson && account.Look(shown, now, tap, print);
    out.account = account.outcome();
    if (accountHandled) {
      if (heldTooLong("the account screens", shown)) break;
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }
    // The lessons of the screens between the levels (the level map's
    // prompts): "lesson <step>" as each shows, as the Bot does in a level.
    contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
    if (const InGameBoardingIDs boarding = tutorial.currentBoardingID();
        static_cast<int>(boarding) != lessonShown && tutorial.IsStepObjectShown(boarding)) {
      lessonShown = static_cast<int>(boarding);
      print("lesson " + InGameBoarding::ToString(boarding));
    }
    // What the menus tell the player when something did not go as asked
    // (a street whose art could not be fetched): "notice <title>: <text>"
    // as it shows.
    if (std::string notice = ShownNotice(); notice != noticeShown) {
      noticeShown = std::move(notice);
      if (!noticeShown.empty()) print("notice " + noticeShown);
      if (purchaseWatch.packTapped && !noticeShown.empty() &&
          noticeShown.find(Localization::Get("serverConnectionFailed")) != std::string::npos)
        purchaseWatch.unavailable = true;
    }
    // A result screen's earnings booster, when asked for: its ad button
    // tapped once, before the result is left.
    // Once its ad has been watched, the result stays until the booster's
    // outcome is in: the coins changed, or the wait's bound passed.
    if (boosterAwaited) {
      BoosterOutcome& awaited = *boosterAwaited;
      const int coins = GameManagerWallet::TC();
      if (!awaited.adGoneAt && adSheet.closed() > awaited.adsClosedBefore) awaited.adGoneAt = WallClock::now();
      const bool paid = coins != awaited.coinsBefore;
      // No ad screen at all (none was ready after all): the bound runs from the tap.
      const WallClock::time_point from = awaited.adGoneAt.value_or(awaited.tappedAt);
      const float bound = awaited.adGoneAt ? kBoosterOutcomeWallSeconds : 2 * kBoosterOutcomeWallSeconds;
      if (!paid && wallSince(from) < bound && ResultScreenUp()) {
        progressAt = now;
        progressAtWall = WallClock::now();
        continue;
      }
      print("booster ad: coins " + std::to_string(awaited.coinsBefore) + " -> " + std::to_string(coins) +
            (paid ? "" : ", nothing paid"));
      boosterAwaited.reset();
    }
    if (!ResultScreenUp()) {
      resultSince = -1;
      boosterLooked = false;
    } else if (!lesson && options.watchBoosterAds && !boosterLooked) {
      if (resultSince < 0) resultSince = now;
      if (const Tappable* booster = Named(shown, kBoosterAdButton)) {
        boosterLooked = true;
        ++out.boosterAdsTapped;
        print("result booster ad (" + ActiveScene() + ", " + Seconds(now) + ")");
        boosterAwaited = BoosterOutcome{GameManagerWallet::TC(), adSheet.closed(), WallClock::now(), std::nullopt};
        tap(*booster);
        progressAt = now;
        continue;
      }
      if (now - resultSince < kBoosterLookSeconds) continue;
      boosterLooked = true;
    }
    // The furthest stop that shows, up to the next required one.
    int found = -1;
    const Tappable* target = nullptr;
    for (int i = at + 1; !lesson && i < static_cast<int>(stops.size()); ++i) {
      const Tappable* t = nullptr;
      if (Shows(stops[static_cast<size_t>(i)], shown, &t)) {
        found = i;
        target = t;
      }
      if (stops[static_cast<size_t>(i)].required) break;
    }

    // A failure popup on the way back from the purchase sheet: the journey
    // closes it (below) as a player does.
    if (purchaseAwaited)
      for (const Tappable& t : shown)
        if (t.object->name().rfind("OkButton", 0) == 0 || t.object->name().rfind("CloseButton", 0) == 0)
          out.purchasePopupClosed = true;

    // The end waits a little while a completed daily quest waits for its
    // claim: the quests' icon may come a moment after the screen.
    if (found >= 0 && ActAt(stops[static_cast<size_t>(found)], options) == Act::Finish &&
        DailyErrands::QuestToClaim()) {
      if (finishHeldSince < 0) finishHeldSince = now;
      if (now - finishHeldSince < kFinishHoldSeconds) continue;
    }
    if (found >= 0) {
      const Stop& stop = stops[static_cast<size_t>(found)];
      const Act act = ActAt(stop, options);
      at = found;
      out.stops.push_back(stop.name);
      print("stop " + stop.name + " (" + ActiveScene() + ", " + Seconds(now) + ")");
      if (stop.name == "store plus") {
        purchaseWatch.coinsBefore = out.coinsBeforePurchase = GameManagerWallet::TC();
        purchaseWatch.gemsBefore = out.gemsBeforePurchase = GameManagerWallet::TG();
      }
      if (stop.name == "store pack") {
        purchaseWatch.packTapped = true;
        if (target != nullptr) out.purchasedSku = SkuOfBuyButton(target->object->name());
      }
      if (stop.name == "purchase sheet") {
        purchaseAwaited = true;
        purchaseWatch.packTapped = false;
      }
      if (stop.reached == &PurchaseAnswered) purchaseAwaited = false;
      if (stop.reached == &StarterPackOver && !StarterPackAnswered())
        for (OfferPopups::Offer offer : OfferPopups::kOffers) {
          if (!offerPopups.Asked(offer) || offerPopups.outcome(offer).answered) continue;
          if (offer == OfferPopups::Offer::StarterPack) out.noStarterPack = true;
          if (offer == OfferPopups::Offer::PersistentPack) out.noPersistentPack = true;
          if (offer == OfferPopups::Offer::Deal) out.noDeal = true;
          if (offer == OfferPopups::Offer::PiggyBank) out.noPiggyBank = true;
          if (offer == OfferPopups::Offer::Seasonal) out.noSeasonal = true;
          print(std::string(OfferPopups::Label(offer)) + ": none on the city map");
        }
      if (stop.reached == &StarterPackOver && offerPopups.partyBus().asked() &&
          !offerPopups.partyBus().outcome().done) {
        out.noPartyBus = true;
        print("party bus: none on the city map");
      }
      if (stop.reached == &BackFromNoAds) {
        out.noAdsAnswered = true;
        print("no-ads " + options.noads + ": back on a menu screen");
      }
      // The purchase is over once the player is back from the store.
      if (stop.reached == &BackFromTheStore) {
        out.purchaseAnswered = true;
        out.coinsAfterPurchase = GameManagerWallet::TC();
        out.gemsAfterPurchase = GameManagerWallet::TG();
        MenuSystem* host = MenuSystem::instance();
        print("purchase " + (purchaseWatch.unavailable ? std::string("unavailable") : options.purchase) + ": coins " +
              std::to_string(out.coinsBeforePurchase) + " -> " + std::to_string(out.coinsAfterPurchase) + ", gems " +
              std::to_string(out.gemsBeforePurchase) + " -> " + std::to_string(out.gemsAfterPurchase) + ", pack " +
              out.purchasedSku + (out.purchasePopupClosed ? ", a popup closed" : "") + "; back on screen " +
              std::to_string(host ? static_cast<int>(host->currentStateID) : 0));
      }
      progressAt = now;
      progressAtWall = WallClock::now();
      dismissedAt = -1;
      dismissedPath.clear();
      if (IsResult(stop) && stop.level == lastLevel && !stop.onTheWay) out.finished = true;
      // A level lost before the last one: its result offers no way on (the
      // map keeps the next level shut), so the journey ends on it.
      if (IsResult(stop) && !out.finished && lastPlayed != nullptr && lastPlayed != &out.demo && !lastPlayed->won()) {
        out.failure = "level " + Name(lastPlayed->level) + (stop.onTheWay ? " on the way" : "") + " got no star";
        break;
      }
      if (earnDue && stop.name == kLeavePasta) {
        earnDue = false;
        if (EarnStreetPrice(*street))
          print(std::string("journey: the ") + street->name +
                " street is bought with what the streets before it earned");
      }
      if (act == Act::Finish) {
        out.wentOn = !IsResult(stop);
        if (stop.reached == &FirstAchievementClaimed) {
          out.claimed = true;
          out.hudCoins = MainMenuState::instance()->menuHudTotalCoins->text();
          print("achievement 1 claimed: coins on the HUD " + out.hudCoins);
        }
        break;
      }
      if (act == Act::Pass) {
        out.wentOn = true;
        continue;
      }
      if (act == Act::Tap) {
        if (target != nullptr) tap(*target);
        tappedAt = now;
        if (stop.playsOn) AddPlayedOnLevel(stops, found, FirstStreetOpenLevel());
        continue;
      }
      const bool demo = stop.act == Act::PlayDemo;
      std::vector<LevelOutcome>& played = stop.onTheWay ? out.onTheWay : out.levels;
      if (!demo) played.emplace_back();
      LevelOutcome& result = demo ? out.demo : played.back();
      lastPlayed = &result;
      if (!playLevel(demo, stop.level, stop.onTheWay ? kDefaultStreet : street->id, result)) {
        out.interrupted = true;
        break;
      }
      if (!result.started || !result.ended) {
        out.failure = "level " + Name(result.level) + " did not " + (result.started ? "end" : "start");
        break;
      }
      progressAt = now;
      progressAtWall = WallClock::now();
      continue;
    }

    // The tap did not take (the screen was still settling): tap again. Not
    // while a street's art is on its way: the player watches its download
    // popup, and a second tap would start the fetch over. Nor while the
    // curtain between screens runs.
    if (!lesson && at >= 0 && ActAt(stops[static_cast<size_t>(at)], options) == Act::Tap &&
        !stops[static_cast<size_t>(at)].once && now - tappedAt >= options.retapSeconds && !StreetArtOnItsWay() &&
        !CurtainRuns()) {
      const Stop& current = stops[static_cast<size_t>(at)];
      const Tappable* again = nullptr;
      if (!Shows(current, shown, &again) && current.retapWhileShown &&
          (current.scene == nullptr || ActiveScene() == current.scene))
        again = Named(shown, current.button);
      if (again != nullptr) {
        engine::Log::Info("journey: tapping " + again->path + " again");
        print("retap " + again->path);
        tap(*again);
        tappedAt = now;
        continue;
      }
    }
    // The next stop's button lies in a list below or above its window: the
    // wheel over the list brings it in.
    if (!lesson && at + 1 < static_cast<int>(stops.size()) && now >= listLookAt) {
      listLookAt = now + kWheelSeconds;
      float notches = 0;
      if (ui::ScrollRect* list = ListHolding(stops[static_cast<size_t>(at + 1)], shown, &notches)) {
        const std::optional<engine::Rect> window = ui::ScreenRectOf(list->gameObject());
        engine::InputFeed::PointerMove(window->center(), engine::PointerDevice::Mouse);
        engine::InputFeed::Scroll({0, notches});
        continue;
      }
    }
    // Something stands in the way: close it.
    if (!lesson && now - progressAt >= options.dismissAfterSeconds &&
        (dismissedAt < 0 || now - dismissedAt >= options.dismissAfterSeconds)) {
      std::vector<const Tappable*> candidates;
      for (const Tappable& t : shown) {
        const std::string_view name = t.object->name();
        bool dismiss = false;
        // A dismissal word anywhere in the name: the events' screens the
        // queue opens over the maps put their own word first
        // ("StreakMainCloseButton", "RaceContinueButton").
        for (std::string_view d : kDismissButtons) dismiss = dismiss || name.find(d) != std::string_view::npos;
        // The offers' popups, which a player closes to go on.
        for (const std::string& d : OfferPopups::CloseButtons()) dismiss = dismiss || name == d;
        for (std::string_view d : kSeasonalPopupCloses) dismiss = dismiss || name == d;
        for (std::string_view d : kChallengeScreenButtons) dismiss = dismiss || name == d;
        // The decor screen a lesson opened from the level map is left by its
        // next button, as a player leaves it once the lesson is over.
        dismiss = dismiss || t.path.find(kDecorScreenNext) != std::string::npos;
        for (std::string_view back : kVenueScreenBacks) dismiss = dismiss || t.path.find(back) != std::string::npos;
        if (dismiss) candidates.push_back(&t);
      }
      if (!candidates.empty()) {
        // The one after the last closed, when that one is still there.
        size_t pick = 0;
        for (size_t i = 0; i < candidates.size(); ++i)
          if (candidates[i]->path == dismissedPath) pick = (i + 1) % candidates.size();
        const Tappable& t = *candidates[pick];
        engine::Log::Info("journey: closing " + t.path);
        tap(t);
        dismissedAt = now;
        dismissedPath = t.path;
      }
      if (releaseDue) continue;
    }
    if (now - progressAt > options.stopSeconds && wallSince(progressAtWall) > options.stopWallSeconds) {
      const std::string next =
          at + 1 < static_cast<int>(stops.size()) ? stops[static_cast<size_t>(at + 1)].name : std::string("the end");
      out.failure = "no " + next + " within " + std::to_string(static_cast<int>(options.stopSeconds)) + " s (and " +
                    std::to_string(static_cast<int>(options.stopWallSeconds)) + " s of the wall clock); the scene is " +
                    ActiveScene() + ScreenState() + " and shows to tap: " + Listed(shown);
      break;
    }
  }
  if (releaseDue) engine::InputFeed::PointerUp(tapPoint);
  starterPackWatch = {};
  questTabsWatch = nullptr;
  return out;
}

std::string DescribeSavedProgress() {
  Global::LoadStarsAchievedForLevel(0);
  Global::LoadCityDetails();
  return "saved: level 1 stars " + std::to_string(Global::starsAchievedPerLevel.at(0)) + ", coins " +
         std::to_string(GameManagerWallet::TC()) + ", gems " + std::to_string(GameManagerWallet::TG()) +
         ", street 1 unlocked to level " + std::to_string(Global::latestLevelUnlocked.at(0)) + ", player level " +
         std::to_string(PlayerExperience::PL()) + ", experience " + std::to_string(PlayerExperience::PX()) +
         ", achievement 1 claimed " +
         std::to_string(Global::CatalogueKey(Global::IndexedKey("isClaimed", 0)).GetInt(0));
}

std::string DescribeSavedPurchases() {
  char spent[32];
  std::snprintf(spent, sizeof spent, "%.2f", static_cast<double>(Global::totalUsdSpentOnIap()));
  return "saved purchases: " + std::to_string(Global::noOfPurchasesDone()) + ", spent " + spent + " USD";
}

std::string DescribeSavedExterior() {
  if (!UpgradeManager::LoadGameData()) return "saved exterior: no game data";
  const InteriorUpgrade* first = UpgradeManager::Exterior(0, 0);
  if (!first) return "saved exterior: no exterior item on street 1";
  return "saved exterior: street 1 " + first->name + " level " + std::to_string(first->upgradeLevel) +
         (first->isUpgradeStarted ? ", installing" : ", installed");
}

}  // namespace autoplay
