#pragma once
// What every street scene has beside its kitchen: the camera, the customers
// with their counter places, coins and tips, the kitchen's HUD labels (the
// dust bin's coins-lost label, the special item's refill popup) and the screen
// host with the level screen, the level session, the result, pause and
// settings screens, the kitchen upgrade and achievements screens, the sound
// and the tutorial, wired field by field as the scene editor would.
//
// A street's scene builder makes a StreetSceneBuilder over its record (which
// derives from StreetScene) and its layout, and calls, in this order:
//   Begin()              the host's objects, the sorting layers, the camera;
//   (its own kitchen)    the stations, so the kitchen object exists;
//   Customers(kitchen)   the counter and the pool; touches on the coins go
//                        to the street's kitchen through the touch router;
//   KitchenHud(picture)  the labels and the refill popup;
//   Host(...)            with the screen host only.
// and then hands its kitchen what the record holds for it: the customers'
// figures it enlarges under a dragged item (customerFigures), where collected
// coins fly (coinTarget), the coins-lost label and its animator, and the
// result screen that stops its touches (resultScreen, final after Host).
//
// Most streets do all of this through BuildStreet over their SceneDefinition
// (the street, its scene name, its special item's refill picture and button,
// its attach call and its appliances' delayed methods), their record a
// KitchenRecord and their KitchenBuilder a KitchenBuilderBase: a street's
// folder then holds only what is its own, the stations it places (its
// KitchenBuilder), its record's fields and their hand-over to its kitchen
// (its attach file).
//
// Object names every street shares (the kitchens and the bot rely on them):
//   counter places "C1".."C4" under "CustomerPlaces", each with its
//   "Coin_Gold" (a CoinValue) and "TipMarker<i>"; customers "Customer1" on
//   under "Customers"; "CustomerHandler", "GameManager", "MenuSystem".

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "contracts/StreetIds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "scenes/level/LevelEndOffers.h"
#include "scenes/level/LevelView.h"
#include "scenes/pause/PauseView.h"
#include "scenes/result/ResultView.h"
#include "scenes/street/StreetLayout.h"
#include "scenes/street/StreetParts.h"
#include "scenes/street/StreetStations.h"

namespace engine {
class Animator;
class Behaviour;
namespace ui {
class Text;
}
}  // namespace engine

class CustomerHandler;
class CustomerSpawnHandler;
class CustomerOrderBuilder;
class GameManager;
class OnBoarding;
class MenuSystem;
class InGameState;
class GenerateCollectableCoins;
class SoundManager;
class LevelResultState;
class LevelResultHandOver;
class PauseMenuState;
class LevelRefillPopup;
class SettingScript;
class TimeRemainingNotification;
// What the street kitchens' records point at.
class AutoCookerManager;
class BeverageManager;
class FryingPanDetails;
class PotatoWedgesManager;
class ProductManager;
class SpecialItem2;

namespace street {

struct StreetOptions {
  // The street's id (Global::cityID): the customers' looks are the street's.
  int streetId = 0;
  // Starts the scene's log lines, as "[PastaStreet] ".
  std::string tag;
  // The screen host with the level screen, its HUD and the host's widgets,
  // the level session, the sound manager and the event system. Off: the
  // kitchen, its stations and the customers only (tests of the kitchen alone).
  bool withScreenHost = true;
  // The tutorial's objects beside the screen host.
  bool withTutorial = true;
  // Customer characters in the pool, named "Customer1" on.
  int customerCharacters = 7;
};

// The shared part's options from a street's own, which name the screen
// host, the tutorial and the customer pool as StreetOptions does.
template <class Own>
StreetOptions SharedOptions(int streetId, std::string tag, const Own& own) {
  StreetOptions shared;
  shared.streetId = streetId;
  shared.tag = std::move(tag);
  shared.withScreenHost = own.withScreenHost;
  shared.withTutorial = own.withTutorial;
  shared.customerCharacters = own.customerCharacters;
  return shared;
}

// A street's build options over its layout (as LayoutOf<...>): where its
// layout data lies and the shared part's switches, as StreetOptions.
template <class Layout>
struct BuildOptions {
  // The layout data; a missing or broken file falls back to the built-in table.
  std::string layoutResource = std::string(Layout::kResource);
  // The screen host with the level screen and its screens. Off: the kitchen's
  // stations and the customers only.
  bool withScreenHost = true;
  // The tutorial's objects beside the screen host.
  bool withTutorial = true;
  // Customer characters in the pool, "Customer1" on: the kitchen enlarges
  // "Customer1" to "Customer9" by name.
  int customerCharacters = 9;
};

// What was built. Lists are in the kitchen's index order.
struct StreetScene {
  engine::Camera* camera = nullptr;

  // --- Customers
  CustomerHandler* customerHandler = nullptr;
  CustomerSpawnHandler* spawnHandler = nullptr;
  CustomerOrderBuilder* orderBuilder = nullptr;
  std::vector<engine::GameObject*> customers;      // the pool, "Customer1" on
  std::vector<engine::Transform*> places;          // "C1" to "C4"
  std::vector<engine::GameObject*> coins;          // each place's "Coin_Gold"
  std::vector<engine::GameObject*> itemTemplates;  // CustomerHandler::item, by product id
  // Per customer of the pool: the figure a kitchen enlarges under a dragged
  // item (the character's "Body", else the character).
  std::vector<engine::Transform*> customerFigures;
  // Where collected counter coins fly (the kitchen's targetPosForCollectable).
  engine::Transform* coinTarget = nullptr;
  // Flies collected counter coins to the level's coin counter.
  GenerateCollectableCoins* coinFlights = nullptr;

  // --- The kitchen's HUD
  engine::ui::Text* scoreDeduction = nullptr;  // the coins the dust bin takes off
  engine::Animator* scoreDeductionAnimator = nullptr;

  // --- The level and the host (null without withScreenHost)
  GameManager* gameManager = nullptr;
  LevelResultHandOver* resultHandOver = nullptr;  // beside the session
  LevelRefillPopup* refills = nullptr;            // the refill popup's buy button, on the host
  MenuSystem* host = nullptr;
  InGameState* inGameState = nullptr;
  SoundManager* sound = nullptr;
  // The time-left notice the session shows at 00:10.
  TimeRemainingNotification* timeNotice = nullptr;
  // The scene's tutorial (with the screen host only).
  OnBoarding* tutorial = nullptr;
  levelscene::LevelView levelView;
  // The level-end offers (the extra-time offer and the time booster) with
  // their popups.
  levelscene::LevelEndOffers offers;
  // The level's result panel: the result screen's own with the host, else a
  // placeholder that only stops the kitchen's touches.
  engine::GameObject* resultScreen = nullptr;
  // The result screen (screen state 6) and its view; null and empty without the host.
  LevelResultState* levelResult = nullptr;
  resultscene::ResultView resultView;
  // The pause screen (screen state 5) over the level and its view, and the
  // settings screen it opens; null and empty without the host.
  PauseMenuState* pause = nullptr;
  pausescene::PauseView pauseView;
  SettingScript* settings = nullptr;
};

// Each upgrade level's objects of a station (a kitchen's chunk records' `obj`).
using LevelObjects = std::vector<std::vector<engine::GameObject*>>;

// What every street kitchen's record holds beside the shared part, under the
// kitchen's field names: its layout, the object the kitchen's component goes
// on and the floor the level screen tints, the dust bin, the order callouts'
// rest scales by kind (the street's record says which kind is which) and the
// plate places' rest scale (both set by KitchenBuilderBase::OpenKitchen), and
// the stations most streets have: the special item's tray and refill button,
// the main drinks' manager and the appetizer station's raw pieces and plates.
// A street without one of them leaves it empty.
template <class Layout>
struct KitchenRecord : StreetScene {
  Layout layout;
  engine::GameObject* kitchenObject = nullptr;
  engine::SpriteRenderer* kitchenFloor = nullptr;
  engine::GameObject* dustbin = nullptr;
  std::vector<float> deliveryItemOrignalScale;
  float platesOrignalScale = 1.0f;
  // The special item's tray (stations::HandSpecialTray) and refill button.
  SpecialItem2* specialItem2 = nullptr;
  engine::GameObject* refillSpecialItem = nullptr;
  // The main drinks (KitchenBuilderBase::Drinks).
  BeverageManager* beverages = nullptr;
  // The appetizer station's raw pieces by product level and its plates
  // (KitchenBuilderBase::Appetizer).
  std::vector<engine::GameObject*> appetizerRaw;
  std::vector<engine::GameObject*> appetizerPlates;
};

// The plate places of a street that serves on plates, under the kitchen's
// field names: the places (slab), each place's "Item" (plateItems) and each
// place's lock (slabLock), as stations::DishPlates builds them.
struct PlatePlaces {
  std::vector<engine::Transform*> slab;
  std::vector<ProductManager*> plateItems;
  std::vector<engine::GameObject*> slabLock;
};

// The pans, the auto-cooker, the food warmer and the stew pot of a street
// whose dishes cook in pans (street::pans), under the kitchen's field names:
// the raw items by kind and level (ingredientCookable), the pans and their
// records in the kitchen's order with their parent, the auto-cooker's object
// and component, the food warmer's places and its renderer, and the pot.
struct PanKitchen {
  std::vector<engine::GameObject*> ingredientCookable;
  std::vector<engine::Transform*> fryingPan;
  std::vector<FryingPanDetails*> panDetails;
  engine::Transform* fryingPanParentObj = nullptr;
  engine::GameObject* autoCookerObject = nullptr;
  AutoCookerManager* autoCooker = nullptr;
  std::vector<engine::Transform*> storage;
  engine::SpriteRenderer* foodWarmerSpriteRendrer = nullptr;
  engine::GameObject* stewPot = nullptr;
};

class StreetSceneBuilder {
 public:
  StreetSceneBuilder(StreetScene& scene, const StreetLayout& layout, StreetOptions options)
      : s_(scene), L_(layout), options_(std::move(options)) {}

  // The host comes first: its first frame puts the level screen up, and the
  // kitchen's first frame, right after it, finds the level screen current.
  void Begin();
  // `kitchen` takes the touches on the counter's coins and tips (null while
  // the street has no kitchen: the router then asks the street's registered one).
  void Customers(engine::Behaviour* kitchen);
  // `refillPicture`: the special item shown on its refill popup.
  void KitchenHud(const std::string& refillPicture);
  // `refillButton`: the kitchen's own refill button for its special item
  // (the level screen's is replaced by it, so a touch reaches the kitchen);
  // `kitchenFloor`: what the level screen tints; `playBounds`: what the
  // camera must always show.
  void Host(engine::GameObject* refillButton, engine::SpriteRenderer* kitchenFloor, engine::Rect playBounds);

 private:
  void AddResultScreen();
  void AddPauseAndSettings();
  void AddTimeNotice();
  void AddCoinParticles(engine::Rect playBounds);
  void MakeSoundManager();
  void LeadTheDemoToItsResult();
  void LeadTheDemoToItsResult(engine::GameObject* message);

  StreetScene& s_;
  const StreetLayout& L_;
  StreetOptions options_;
  // The kitchen HUD's refill popup, handed to the level screen by Host.
  engine::GameObject* refillPopup_ = nullptr;
  engine::GameObject* refillBuyButton_ = nullptr;
  engine::ui::Text* refillCost_ = nullptr;
  engine::Transform* refillPopupPos_ = nullptr;
};

// A scene's list as the kitchen's list of references.
template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& list) {
  return {list.begin(), list.end()};
}

// A tray's pieces by level as the kitchen's chunk records (each level's `obj`).
template <class Chunk>
std::vector<Chunk> Chunks(const std::vector<std::vector<engine::GameObject*>>& levels) {
  std::vector<Chunk> out;
  for (const auto& pieces : levels) out.push_back(Chunk{Refs(pieces)});
  return out;
}

// One field of a kitchen from the record's field of the same meaning, in the
// kitchen's form: a list of objects as its references (Refs), each upgrade
// level's pieces as its chunk records (Chunks), a list of objects as their
// transforms where the kitchen keeps those, and anything else as it is.
template <class To, class From>
void Hand(To& to, const From& from) {
  to = from;
}
template <class T>
void Hand(std::vector<engine::Ref<T>>& to, const std::vector<T*>& from) {
  to = Refs(from);
}
inline void Hand(std::vector<engine::Ref<engine::Transform>>& to, const std::vector<engine::GameObject*>& from) {
  to.clear();
  for (engine::GameObject* go : from) to.emplace_back(go ? go->transform() : nullptr);
}
template <class Chunk>
void Hand(std::vector<Chunk>& to, const std::vector<std::vector<engine::GameObject*>>& from) {
  to = Chunks<Chunk>(from);
}

}  // namespace street

// Hands each named field of `record` to the kitchen's field of the same name
// (street::Hand), in the order named, as
//   TARVELLO_HAND_SAME(*k, street, fryingPan, fryingPanLock, plateChunk);
// A street's attach names once what crosses under its own name, so no field
// can go to another's by a slip; a field that changes name or form on the way
// is handed by itself.
#define TARVELLO_HAND_SAME(kitchen, record, ...) \
  __VA_OPT__(TARVELLO_HAND_EXPAND(TARVELLO_HAND_STEP(kitchen, record, __VA_ARGS__)))
#define TARVELLO_HAND_STEP(kitchen, record, field, ...) \
  ::street::Hand((kitchen).field, (record).field);      \
  __VA_OPT__(TARVELLO_HAND_AGAIN TARVELLO_HAND_PARENS(kitchen, record, __VA_ARGS__))
#define TARVELLO_HAND_AGAIN() TARVELLO_HAND_STEP
#define TARVELLO_HAND_PARENS ()
// Rescans enough for 256 fields in one list.
#define TARVELLO_HAND_EXPAND(...) \
  TARVELLO_HAND_EXPAND3(TARVELLO_HAND_EXPAND3(TARVELLO_HAND_EXPAND3(TARVELLO_HAND_EXPAND3(__VA_ARGS__))))
#define TARVELLO_HAND_EXPAND3(...) \
  TARVELLO_HAND_EXPAND2(TARVELLO_HAND_EXPAND2(TARVELLO_HAND_EXPAND2(TARVELLO_HAND_EXPAND2(__VA_ARGS__))))
#define TARVELLO_HAND_EXPAND2(...) \
  TARVELLO_HAND_EXPAND1(TARVELLO_HAND_EXPAND1(TARVELLO_HAND_EXPAND1(TARVELLO_HAND_EXPAND1(__VA_ARGS__))))
#define TARVELLO_HAND_EXPAND1(...) \
  TARVELLO_HAND_EXPAND0(TARVELLO_HAND_EXPAND0(TARVELLO_HAND_EXPAND0(TARVELLO_HAND_EXPAND0(__VA_ARGS__))))
#define TARVELLO_HAND_EXPAND0(...) __VA_ARGS__

// A street scene library's id and scene name, read from its row of the street
// list (contracts/Streets.def) by the library's folder, as
//   TARVELLO_STREET_ROW(brazilstreet);
// which declares kStreet (Global::cityID) and kSceneName (as "City19").
#define TARVELLO_STREET_ROW(folder)                                                  \
  inline constexpr int kStreet = ::contracts::StreetOfFolder(#folder);               \
  static_assert(kStreet >= 0, "the street list has no row for the folder " #folder); \
  inline constexpr const char* kSceneName = ::contracts::SceneOfStreet(kStreet)

// A street scene library's three entry points, declared in its header below
// its record and Options, as
//   TARVELLO_STREET_DECLARATIONS(BrazilStreet, BuildBrazilStreet, AttachBrazilKitchen, RegisterBrazilStreetScene);
// `build` builds the scene (default options: the whole street with its
// screen host), `attach` puts the street's kitchen on the built scene and
// hands it the record's lists (called last by `build`), `registerScene`
// registers the scene with the scene manager.
#define TARVELLO_STREET_DECLARATIONS(Record, build, attach, registerScene) \
  Record build(const Options& options = {});                               \
  void attach(Record& street);                                             \
  void registerScene()

// A street's two entry points over its SceneDefinition `scene` and the
// KitchenBuilder of its builder file, as
//   TARVELLO_STREET_ENTRY_POINTS(BrazilStreet, BuildBrazilStreet, RegisterBrazilStreetScene, kScene)
// which defines `Record build(const Options&)`, the scene built through
// street::BuildStreet, and `void registerScene()`, registering it built with
// the default options (street::RegisterStreetScene).
#define TARVELLO_STREET_ENTRY_POINTS(Record, build, registerScene, scene)                                \
  Record build(const Options& options) { return ::street::BuildStreet<KitchenBuilder>(scene, options); } \
  void registerScene() {                                                                                 \
    ::street::RegisterStreetScene(scene, [] { build(); });                                               \
  }

namespace street {

// Hands a street kitchen what the shared part built for it, under the
// kitchen's field names: the customers' figures it enlarges under a dragged
// item with their normal sizes (scaleCustomers), where collected coins fly,
// the coins-lost label and its animator, and the result screen that stops its
// touches.
template <class Kitchen>
void HandOverTheCounter(Kitchen& k, const StreetScene& s) {
  for (engine::Transform* figure : s.customerFigures) {
    if (!figure) continue;
    typename decltype(k.scaleCustomers)::value_type entry;
    entry.customerobj = figure;
    entry.originalScaleX = figure->localScale().x;
    entry.originalScaleY = figure->localScale().y;
    k.scaleCustomers.push_back(entry);
  }
  k.targetPosForCollectable = s.coinTarget;
  k.scoreDeduction = s.scoreDeduction;
  k.scoreDeductionAnimator = s.scoreDeductionAnimator;
  k.resultScreenObject = s.resultScreen;
}

// The base of a street's KitchenBuilder (BuildRoutedStreet makes one over the
// record and its layout): the layout it places by, the record it fills and
// the scene's "Kitchen" root its Build makes first.
template <class Record>
class KitchenBuilderBase {
 public:
  KitchenBuilderBase(const decltype(Record::layout)& layout, Record& out) : L_(layout), out_(out) {}

 protected:
  // The scene's "Kitchen" root, first the object the kitchen's component goes
  // on (`kitchen`, as "BBQKitchenManager") and then the street's backdrops,
  // drawn as "<word>_Street" and so on (parts::Backdrops) in `colors`; the
  // record's order callouts rest at `calloutScales` by kind and its plate
  // places at `plateScale`.
  void OpenKitchen(const std::string& kitchen, const std::string& word, const parts::BackdropColors& colors,
                   std::vector<float> calloutScales, float plateScale = 1.0f) {
    out_.deliveryItemOrignalScale = std::move(calloutScales);
    out_.platesOrignalScale = plateScale;
    root_ = parts::Place("Kitchen", nullptr, {});
    out_.kitchenObject = parts::Place(kitchen, root_->transform(), {});
    out_.kitchenFloor = parts::Backdrops(root_->transform(), L_, word, colors);
  }

  // The main drinks' station of street `street`, as the names of its cups'
  // layout station `cups` describe it (stations::Drinks): the record's
  // beverage manager is its manager, and the cups are given to the caller's
  // list.
  std::vector<engine::GameObject*> Drinks(int street, const std::string& cups) {
    stations::MainDrinks drinks = stations::Drinks(root_->transform(), L_, street, cups);
    out_.beverages = drinks.manager;
    return std::move(drinks.cups);
  }

  // The appetizer station at layout station `at` of street `street`, as its
  // names there describe it (stations::Appetizer): the record's raw pieces
  // and plates (appetizerRaw, appetizerPlates) are the station's, its cooker
  // and portions go to the given fields; gives the station.
  engine::GameObject* Appetizer(const std::string& at, int street, PotatoWedgesManager*& cooker,
                                std::vector<engine::GameObject*>& portions) {
    stations::AppetizerStation built = stations::Appetizer(root_->transform(), L_, at, street, nullptr);
    out_.appetizerRaw = std::move(built.raw);
    out_.appetizerPlates = std::move(built.plates);
    cooker = built.cooker;
    portions = std::move(built.portions);
    return built.station;
  }

  // The dust bin (stations::DustBin) at drawing order `order`, in the
  // record's dustbin.
  void PlaceDustBin(int order) { out_.dustbin = stations::DustBin(root_->transform(), L_, nullptr, order); }

  // The street's item templates drawn over the callout's bubble
  // (stations::CalloutTemplates), in the record's itemTemplates.
  void DrawItemTemplates(CustomerHandler& handler, int street, engine::SpritePtr plate, float dishScale,
                         const std::function<engine::SpritePtr(int productId)>& picture,
                         const stations::LayerRank& rank = {}) {
    stations::CalloutTemplates(root_->transform(), street, handler, out_.itemTemplates, std::move(plate), dishScale,
                               picture, rank);
  }

  // The appetizer station "stewPot" (Appetizer) in the record's stewPot,
  // hidden until the kitchen unlocks its item.
  void HiddenStewPot(int street, PotatoWedgesManager*& cooker, std::vector<engine::GameObject*>& portions) {
    out_.stewPot = Appetizer("stewPot", street, cooker, portions);
    out_.stewPot->SetActive(false);
  }

  // The special item's tray as the layout's "<at>Tray" station names it
  // (stations::SpecialItemTray: pieces carrying `product`, `levels` upgrade
  // levels), handed to the record's `pieces`, `refill` and tray `area`
  // (stations::HandSpecialTray).
  void PlaceSpecialTray(const std::string& at, int product, int levels,
                        std::vector<engine::GameObject*> Record::*pieces, engine::GameObject* Record::*refill,
                        engine::BoxCollider* Record::*area) {
    stations::HandSpecialTray(out_, stations::SpecialItemTray(root_->transform(), L_, at, product, levels), pieces,
                              refill, area);
  }

  const decltype(Record::layout)& L_;
  Record& out_;
  engine::GameObject* root_ = nullptr;
};

// Hands a street kitchen what every street's record holds for it, under the
// kitchen's field names: the dust bin, the order callouts' rest scales, the
// plate places and their locks where the street serves on plates, and what
// the shared part built (HandOverTheCounter).
template <class Kitchen, class Record>
void HandOverTheRecord(Kitchen& k, const Record& s) {
  Hand(k.dustbin, s.dustbin);
  Hand(k.deliveryItemOrignalScale, s.deliveryItemOrignalScale);
  if constexpr (std::is_base_of_v<PlatePlaces, Record>) {
    Hand(k.slab, s.slab);
    Hand(k.slabLock, s.slabLock);
  }
  HandOverTheCounter(k, s);
}

// A street whose stations send their touches to the kitchen the touch router
// finds for the street, built in the order StreetSceneBuilder asks for: the
// record's layout from `options.layoutResource`, the shared part's opening,
// the street's KitchenBuilder (its Build, then its ItemTemplates once the
// customers stand), the kitchen HUD with `refillPicture`, the host with the
// record's refill button `refill`, and `attach` putting the kitchen on last,
// all in one construction scope so the components wake once everything is
// in place.
template <class KitchenBuilder, class Record, class Own>
Record BuildRoutedStreet(const Own& options, int streetId, std::string tag, const std::string& refillPicture,
                         engine::GameObject* Record::*refill, void (*attach)(Record&)) {
  engine::ConstructionScope scope;
  Record s;
  s.layout = decltype(s.layout)::Load(options.layoutResource);
  StreetSceneBuilder scene(s, s.layout, SharedOptions(streetId, std::move(tag), options));
  scene.Begin();
  KitchenBuilder kitchen(s.layout, s);
  kitchen.Build();
  scene.Customers(nullptr);
  kitchen.ItemTemplates(*s.customerHandler);
  scene.KitchenHud(refillPicture);
  scene.Host(s.*refill, s.kitchenFloor, s.layout.PlayBounds());
  attach(s);
  return s;
}

// What sets one street's scene apart to the shared build and the scene
// manager; each street's builder holds one and its KitchenBuilder.
template <class Record>
struct SceneDefinition {
  SceneDefinition(int street, const char* sceneName, const char* refillPicture, engine::GameObject* Record::*refill,
                  void (*attach)(Record&), void (*registerMethods)() = nullptr)
      : street(street),
        sceneName(sceneName),
        refillPicture(refillPicture),
        refill(refill),
        attach(attach),
        registerMethods(registerMethods) {}

  int street;             // Global::cityID
  const char* sceneName;  // as "City7"
  // The special item's picture on its refill popup.
  const char* refillPicture;
  // The record's refill button of the special item.
  engine::GameObject* Record::*refill;
  // Puts the street's kitchen on the scene and hands it the record's lists.
  void (*attach)(Record&);
  // Registers what the street's appliances run by name after a delay
  // (the pans', the oven slots'); null for none.
  void (*registerMethods)();
};

// The street of `definition` built as BuildRoutedStreet builds it, its log
// lines tagged as its layout's warnings.
template <class KitchenBuilder, class Record, class Own>
Record BuildStreet(const SceneDefinition<Record>& definition, const Own& options) {
  // Touches on the counter's coins reach the street's kitchen through the router.
  return BuildRoutedStreet<KitchenBuilder, Record>(options, definition.street,
                                                   std::string(decltype(Record::layout)::kTag),
                                                   definition.refillPicture, definition.refill, definition.attach);
}

// Registers the customer prefabs the street places, its appliances' methods
// (`registerMethods`, may be null) and its scene `sceneName`, which `build`
// makes with the default options.
void RegisterStreetScene(const char* sceneName, void (*registerMethods)(), void (*build)());

template <class Record>
void RegisterStreetScene(const SceneDefinition<Record>& definition, void (*build)()) {
  RegisterStreetScene(definition.sceneName, definition.registerMethods, build);
}

}  // namespace street
