/*
 * Sets up, runs and reads back a sprite binding without loading any bundle. Tests fill the static
 * street maps through Map and the holders through Add, Tray and Appliances; Bind then stores the
 * street number in Global and starts the binder's coroutine on the owner. Upgrade levels come from
 * a fake catalogue registered as an engine service. Maps, globals and many name tables are static
 * and outlive a scene, so the fixture resets them both before and after each test.
 */
#pragma once
// A street scene reduced to the sprite holders: fake kitchen and appliance
// components deriving from the holders, a street sprite map filled with
// placeholder sprites by name, and an owner that runs the binding. Every
// holder slot starts with a "scene" sprite so a test can tell a bound slot
// from one that kept the scene's art.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/bundles/Game.h"
#include "content/bundles/SpriteBundle.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "gameplay/level/sprites/AsianKitchenManagerSprites.h"
#include "gameplay/level/sprites/BakeryKitchenManagerSprites.h"
#include "gameplay/level/sprites/BubbleTeaKitchenManagerSprites.h"
#include "gameplay/level/sprites/DonutStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/FishAndChipsKitchenManagerSprites.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"
#include "gameplay/level/sprites/MaxiconKitchenManagerSprites.h"
#include "gameplay/level/sprites/RVFCaribbeanKitchenManagerSprites.h"
#include "gameplay/level/sprites/RamenStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SandwichKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpaceStreetKitchenManagerSprites.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "gameplay/level/sprites/StreetSpriteBinder.h"
#include "gameplay/level/sprites/TacoKitchenManagerSprites.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"
#include "gameplay/level/sprites/WaffleKitchenManagerSprites.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace sprites_test {

// Has no behaviour of its own: it is the component on which the binding coroutine runs.
struct Owner : engine::Behaviour {
  TRV_COMPONENT(Owner, "Owner")
};

// Adds nothing to the holder but the component declaration, with the struct's own name as its
// text. Holders whose refresh method needs an override are written by hand instead.
#define TRV_FAKE_HOLDER(Fake, Holder) \
  struct Fake : Holder {              \
    TRV_COMPONENT(Fake, #Fake)        \
  };
// The macro's body already ends in a semicolon, so these lines have none.
TRV_FAKE_HOLDER(FakeDrinks, BeverageManagerSprites)
TRV_FAKE_HOLDER(FakeFryer, PotatoWedgesManagerSprites)
TRV_FAKE_HOLDER(FakeTray, SpecialItem2Sprites)
TRV_FAKE_HOLDER(FakeMaxicon, MaxiconKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeBakery, BakeryKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeSandwich, SandwichKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeWaffle, WaffleKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeIcecream, IcecreamKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeBubbleTea, BubbleTeaKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeOven, PretzelOvenMakerSprites)
TRV_FAKE_HOLDER(FakeFishAndChips, FishAndChipsKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeAlpine, AlpineKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeTapas, TapasKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeSpace, SpaceStreetKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeRamen, RamenStreetKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeTaco, TacoKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeTandoor, TandoorKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeDonut, DonutStreetKitchenManagerSprites)
TRV_FAKE_HOLDER(FakeDonutHoles, DonutHoleFryerSprites)
TRV_FAKE_HOLDER(FakeHotChocolate, HotChocolateDispenserSprites)
TRV_FAKE_HOLDER(FakeRvf, RVFCaribbeanKitchenManagerSprites)
#undef TRV_FAKE_HOLDER

// The slabs' sprite refresh runs after the binding; it notes what it saw.
struct FakeAsian : AsianKitchenManagerSprites {
  TRV_COMPONENT(FakeAsian, "FakeAsian")
  std::vector<std::string> platesSeenOnRefresh;
  // Shows a repeated refresh, which would also append the plate names a second time.
  int refreshes = 0;
  void ChangeItemSpriteAccordingToUpgradeLevel() override {
    ++refreshes;
    // A null plate is noted as an empty text, so the list keeps one entry for each slot.
    for (const auto& s : plateSprites) platesSeenOnRefresh.push_back(s ? s->name() : "");
  }
};

// Levels are keyed by street and index, and a test may change them at any time before Bind.
struct FakeUpgrades : contracts::UpgradeCatalogue {
  std::map<std::pair<int, int>, int> products;
  std::map<std::pair<int, int>, int> ingredients;
  std::optional<int> productUpgradeLevel(int street, int index) override {
    // A key that was not set reports level 0 rather than an empty result, so tests store only the
    // levels that matter to them.
    auto it = products.find({street, index});
    return it == products.end() ? std::optional<int>(0) : it->second;
  }
  std::optional<int> ingredientUpgradeLevel(int street, int index) override {
    // Kept apart from the products, so the same street and index can have a different level in
    // each list.
    auto it = ingredients.find({street, index});
    return it == ingredients.end() ? std::optional<int>(0) : it->second;
  }
};

// "Base_0" .. "Base_<n-1>".
inline std::vector<std::string> Levels(const std::string& base, int n = 4) {
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) out.push_back(base + "_" + std::to_string(i));
  return out;
}

// The helpers are public because the tray cases call Add from lambdas outside the class.
class SpriteBindingTest : public testing_support::EngineTest {
 public:
  // The engine comes first since the owner and the service need it, and the log capture starts
  // before the scene is built so that no error escapes the count.
  void SetUp() override {
    EngineTest::SetUp();
    log = std::make_unique<engine::LogCapture>();
    ResetStatics();
    owner = engine::GameObject::Create("InGameState")->AddComponent<Owner>();
    engine().SetService<contracts::UpgradeCatalogue>(upgrades);
  }
  // The engine goes first, while the log is still capturing and the static maps are still filled;
  // only then are the statics cleared for the next test.
  void TearDown() override {
    engine_.reset();
    log.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  // A holder with static name tables needs its reset listed here, or names set by one test would
  // still be there in the next.
  static void ResetStatics() {
    Game::ResetForTests();
    Global::ResetForTests();
    BakeryKitchenManagerSprites::ResetForTests();
    SandwichKitchenManagerSprites::ResetForTests();
    AsianKitchenManagerSprites::ResetForTests();
    WaffleKitchenManagerSprites::ResetForTests();
    IcecreamKitchenManagerSprites::ResetForTests();
    FishAndChipsKitchenManagerSprites::ResetForTests();
    AlpineKitchenManagerSprites::ResetForTests();
    TapasKitchenManagerSprites::ResetForTests();
    DonutStreetKitchenManagerSprites::ResetForTests();
    DonutHoleFryerSprites::ResetForTests();
    HotChocolateDispenserSprites::ResetForTests();
  }

  // The street map of index gets a placeholder sprite for every name.
  void Map(int index, const std::vector<std::string>& names) {
    // Adds to the entries already there, so several calls build up one street; a repeated name
    // gets a new entry in place of the old.
    for (const auto& n : names) Game::spriteDict[static_cast<size_t>(index)][n] = engine::Sprite::Placeholder(n);
  }
  void Unmap(int index, const std::string& name) { Game::spriteDict[static_cast<size_t>(index)].erase(name); }
  engine::SpritePtr Sprite(int index, const std::string& name) {
    // Throws for an unmapped name instead of returning null, so a wrong key in an expectation
    // cannot match an empty slot.
    return Game::spriteDict[static_cast<size_t>(index)].at(name);
  }

  template <class T>
  T* Add(const std::string& name = "Holder") {
    // Every call makes a new object, so no two holders share one.
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
  // n slots holding the scene's own art.
  std::vector<engine::SpritePtr> SceneSlots(size_t n) { return std::vector<engine::SpritePtr>(n, scene); }

  // A tray of pieces renderers and levels records of pieces slots each.
  FakeTray* Tray(size_t pieces, size_t levels) {
    // The fixture remembers the latest tray, and that is the one PieceNames reads.
    tray = Add<FakeTray>("Tray");
    for (size_t j = 0; j < pieces; ++j) {
      auto* r = engine::GameObject::Create("Piece" + std::to_string(j))->AddComponent<engine::SpriteRenderer>();
      r->set_sprite(scene);
      tray->specialItem2SpriteRenderer.emplace_back(r);
    }
    // With zero levels the tray has pieces but no records; with two pieces and three levels it has
    // Dessert_0 to Dessert_2 with two slots each.
    for (size_t k = 0; k < levels; ++k)
      tray->specialItem2UpgradeSprites.specialItem2Upgrade.push_back(
          {SceneSlots(pieces), "Dessert_" + std::to_string(k)});
    return tray;
  }
  // Needs an earlier call of Tray, since the pointer is null until then.
  std::vector<std::string> PieceNames() const {
    std::vector<std::string> out;
    for (const auto& r : tray->specialItem2SpriteRenderer) out.push_back(r->sprite() ? r->sprite()->name() : "");
    return out;
  }
  static std::vector<std::string> Names(const std::vector<engine::SpritePtr>& sprites) {
    std::vector<std::string> out;
    for (const auto& s : sprites) out.push_back(s ? s->name() : "");
    return out;
  }

  // Street 3's appliances: a fryer with four levels and a dispenser with four
  // cola records, each carrying one name per level.
  void Appliances(int mapIndex) {
    fryer = Add<FakeFryer>("Fryer");
    drinks = Add<FakeDrinks>("Drinks");
    // Level 2, for example, uses the keys FryerIdle_2, FryerFrying_2, Appetizer_2, Cola_2_a and
    // Cola_2_b.
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      fryer->fryerSprite.push_back({scene, "FryerIdle_" + n, scene, "FryerFrying_" + n});
      fryer->appetizerUpgrade.push_back({SceneSlots(2), "Appetizer_" + n, {}});
      drinks->colaSprites.push_back({SceneSlots(2), {"Cola_" + n + "_a", "Cola_" + n + "_b"}});
      Map(mapIndex, {"FryerIdle_" + n, "FryerFrying_" + n, "Appetizer_" + n, "Cola_" + n + "_a", "Cola_" + n + "_b"});
    }
  }

  // The lookups happen inside StartCoroutine, so the slots can be checked without a Step. A second
  // call in the same test adds to the same missing list.
  engine::Coroutine Bind(int street) {
    // Must be set before the start, because the binder is given no street number.
    Global::cityID = street;
    return owner->StartCoroutine(StreetSpriteBinder::AssignSprites(owner, &missingSprites));
  }

  // One sprite shared by all unbound slots, so comparing with it tells whether a slot was
  // replaced.
  engine::SpritePtr scene = engine::Sprite::Placeholder("scene");
  Owner* owner = nullptr;
  FakeTray* tray = nullptr;
  FakeFryer* fryer = nullptr;
  FakeDrinks* drinks = nullptr;
  // Shared with the engine's service, so levels changed here after SetUp are seen by the binding.
  std::shared_ptr<FakeUpgrades> upgrades = std::make_shared<FakeUpgrades>();
  std::vector<std::string> missingSprites;
  std::unique_ptr<engine::LogCapture> log;

  size_t Errors() const { return log->Count(engine::LogType::Error); }
};

}  // namespace sprites_test
