/*
 * Assembles appetizer stations in code and offers street kitchens that are plain structs, so a
 * test can drive PotatoWedgesManager without a real scene. A test usually builds its stations with
 * MakeStation, sets the upgrade entry through Appliance, fills a kitchen's public members with the
 * stations and pictures, and registers it through Kitchen. What a station then writes to the
 * kitchen stays in those members for the test to read, and the static helpers read the station's
 * own portions, colliders and sprites. Static station state is shared between tests, so the
 * fixture resets it before and after each one.
 */
#pragma once
// The appetizer stations' test fixture: the harness's driven clock, level
// screen, sound recorder, upgrade tables and recording tutorial, a station
// builder laid out as the street scenes have it, and recording street kitchens
// for the multi-station streets.
//
// Station layout (MakeStation): the station object carries the component;
//   "Buttons" (a box collider) with the tap targets "Raw0".."Raw3" (sprite and
//     box collider each), one per product level;
//   "Plate<i>" (sprite, PlateDetails{plateBase + i}) with the portion
//     "Portion<i>" (sprite, hidden; ProductDetails, or for plate-side stations
//     a ProductManager whose item is the portion and a first child "Piece");
//   "RawItem<i>" (sprite, hidden), the doors, lamps, fryer lamps, the fryer
//     picture "Fryer", the effects "FryerEffect" and "ReadyBurst", the glow;
//   appetizerUpgrade: one record per level, sprite[i] "Piece<L>_<i>" for
//     `pictures` entries, spriteRaw[i] "RawArt<L>_<i>"; fryerSprite "Idle<L>",
//     "Frying<L>".

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "contracts/kitchens/TandoorKitchen.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/harness/ApplianceHarness.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/composition/CompositionLinks.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/SpriteHolders.h"
#include "state/global/Global.h"

namespace appetizertest {

using appliancekit::Shown;
using engine::GameObject;

// --- Recording street kitchens ------------------------------------------------------

struct BBQKitchen : contracts::BBQKitchen {
  // The managers and pictures are plain pointers that a test assigns once its stations exist. They
  // start null, an unfilled kitchen answers null, and the kitchen deletes none of them.
  PotatoWedgesManager* MacNCheeseManager() override { return macNCheese; }
  PotatoWedgesManager* cornDogManager() override { return cornDog; }
  GameObject* cornDogFryerIdle(int slot) override {
    // A slot outside the list gives null and not an undefined read: with two pictures, slots 0 and
    // 1 answer while -1 and 2 do not. The cast keeps the comparison signed.
    return slot >= 0 && slot < static_cast<int>(idle.size()) ? idle[slot] : nullptr;
  }
  bool startMacNCheeseOven() override { return macFlag; }
  // Setter and getter share one member, so a test can read a start written through the contract,
  // or raise the flag itself beforehand.
  void set_startMacNCheeseOven(bool v) override { macFlag = v; }
  bool startCornDogFryer() override { return cornDogFlag; }
  void set_startCornDogFryer(bool v) override { cornDogFlag = v; }
  PotatoWedgesManager* macNCheese = nullptr;
  PotatoWedgesManager* cornDog = nullptr;
  std::vector<GameObject*> idle;
  bool macFlag = false;
  bool cornDogFlag = false;
};

// The fryer picture here is a single object, returned without a level or slot, so there is no
// range to check.
struct TapasKitchen : contracts::TapasKitchen {
  PotatoWedgesManager* croquetteFyerManager() override { return fryer; }
  GameObject* croquetteFryer() override { return fryerPicture; }
  bool startcroquetteFyer() override { return flag; }
  void set_startcroquetteFyer(bool v) override { flag = v; }
  PotatoWedgesManager* fryer = nullptr;
  GameObject* fryerPicture = nullptr;
  bool flag = false;
};

// Two appliances with separate managers, pans and flags, so starting one leaves the other's flag
// alone. The automatic oven and its effect stay null unless a test sets them.
struct RamenKitchen : contracts::RamenKitchen {
  PotatoWedgesManager* gyozaManager() override { return gyoza; }
  PotatoWedgesManager* takoyakiManager() override { return takoyaki; }
  GameObject* gyozaPan(int level) override { return At(gyozaPans, level); }
  GameObject* takoyakiPan(int level) override { return At(takoyakiPans, level); }
  GameObject* gyozaAutoOven() override { return autoOven; }
  GameObject* GyozaAutoCookerFryParticle() override { return autoEffect; }
  bool startGyozaOven() override { return gyozaFlag; }
  void set_startGyozaOven(bool v) override { gyozaFlag = v; }
  bool startTakoyakiFryer() override { return takoyakiFlag; }
  void set_startTakoyakiFryer(bool v) override { takoyakiFlag = v; }
  // Static and public because the taco and tandoor kitchens below use it too, so this struct must
  // stay defined above them. Levels count from 0: with three pans, level 2 gives the last one and
  // level 3 gives null.
  static GameObject* At(const std::vector<GameObject*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : nullptr;
  }
  PotatoWedgesManager* gyoza = nullptr;
  PotatoWedgesManager* takoyaki = nullptr;
  std::vector<GameObject*> gyozaPans, takoyakiPans;
  GameObject* autoOven = nullptr;
  GameObject* autoEffect = nullptr;
  bool gyozaFlag = false;
  bool takoyakiFlag = false;
};

// Each of the three appliances has its own manager, picture list and flag. The selected item is
// whatever the test puts in the member; nothing here changes it.
struct TacoKitchen : contracts::TacoKitchen {
  PotatoWedgesManager* empanadaManager() override { return empanada; }
  PotatoWedgesManager* chipsManager() override { return chips; }
  PotatoWedgesManager* mexicanRiceManager() override { return rice; }
  GameObject* appliance_EmpanadaOven(int level) override { return RamenKitchen::At(ovens, level); }
  GameObject* appliance_ChipsMaker(int level) override { return RamenKitchen::At(chipsMakers, level); }
  GameObject* appliance_MexicanaRiceMaker(int level) override { return RamenKitchen::At(riceMakers, level); }
  bool startEmpanadaOven() override { return empanadaFlag; }
  void set_startEmpanadaOven(bool v) override { empanadaFlag = v; }
  bool startChipsMaker() override { return chipsFlag; }
  void set_startChipsMaker(bool v) override { chipsFlag = v; }
  bool startMexicanRiceCooker() override { return riceFlag; }
  void set_startMexicanRiceCooker(bool v) override { riceFlag = v; }
  GameObject* itemSelected() override { return selected; }
  PotatoWedgesManager* empanada = nullptr;
  PotatoWedgesManager* chips = nullptr;
  PotatoWedgesManager* rice = nullptr;
  std::vector<GameObject*> ovens, chipsMakers, riceMakers;
  bool empanadaFlag = false, chipsFlag = false, riceFlag = false;
  GameObject* selected = nullptr;
};

// Holds no station pointers: the test chooses the slicer number and fills the naan lists, and the
// two setters only record the state they were given.
struct TandoorKitchen : contracts::TandoorKitchen {
  using State = contracts::NanSlicerState;
  int nanSlicertoStart() override { return slicer; }
  void set_nanSlicer1State(State s) override { state1 = s; }
  void set_nanSlicer2State(State s) override { state2 = s; }
  GameObject* nanSlicerPrepObject(int level) override { return RamenKitchen::At(leftNaan, level); }
  GameObject* nanSlicerPrepObject2(int level) override { return RamenKitchen::At(rightNaan, level); }
  int slicer = 0;
  // Both start as Working, so a test that expects Working should first store another value, or its
  // check would pass without any call having been made.
  State state1 = State::Working, state2 = State::Working;
  std::vector<GameObject*> leftNaan, rightNaan;
};

// --- The fixture --------------------------------------------------------------------

class AppetizerTest : public appliancekit::ApplianceTest {
 protected:
  struct Options {
    int slots = 4;
    // Any negative value follows the slot count. Zero or more is taken as it stands, so 0 leaves
    // both picture lists empty and 2 with four slots gives pictures for the first two indexes
    // only.
    int pictures = -1;  // sprite entries per level; -1: one per slot
    // Chooses the portion's component, and with it which helper finds something: Plate() when
    // true, Record() when false. The other one returns null.
    bool plateSide = false;
    int plateBase = 0;  // PlateDetails id of the first plate
  };

  void SetUp() override {
    ApplianceTest::SetUp();
    // The base fixture is set up first; the static state of both managers is then cleared before
    // the screen, the sound and any station exist.
    PotatoWedgesManager::ResetForTests();
    ProductManager::ResetForTests();
    UseScreen();
    UseSound();
  }
  void TearDown() override {
    PotatoWedgesManager::ResetForTests();
    ApplianceTest::TearDown();
  }

  // A separate overload because common compilers reject Options{} as a default argument here: its
  // member initializers are not complete until the enclosing class ends. A function body is
  // compiled after that point.
  PotatoWedgesManager* MakeStation(const std::string& name = "Station") { return MakeStation(name, Options{}); }
  PotatoWedgesManager* MakeStation(const std::string& name, const Options& o) {
    // Lives until the method returns, so the component added just below has its lists and links
    // filled while the scope is still open. Anything the station needs at its start belongs inside
    // this method.
    engine::ConstructionScope scope;
    GameObject* root = GameObject::Create(name);
    auto* s = root->AddComponent<PotatoWedgesManager>();
    GameObject* buttons = GameObject::Create("Buttons", root->transform());
    buttons->AddComponent<engine::BoxCollider>();
    for (int l = 0; l < 4; ++l) {
      GameObject* button = appliancekit::StationBuilder::Sprite("Raw" + std::to_string(l), buttons);
      button->AddComponent<engine::BoxCollider>();
      // The station keeps the renderer, not the object; TapTargetOn reaches the box collider
      // through it, so both components must sit on the same button.
      s->raw.emplace_back(button->GetComponent<engine::SpriteRenderer>());
    }
    // With the default options this is 4, one picture per slot; with pictures = 1 and four slots
    // it is 1.
    const int pictures = o.pictures < 0 ? o.slots : o.pictures;
    for (int l = 0; l < 4; ++l) {
      AppetizerUpgrade level;
      level.spriteName = "Piece" + std::to_string(l);
      for (int i = 0; i < pictures; ++i) {
        level.sprite.push_back(stations.Art("Piece" + std::to_string(l) + "_" + std::to_string(i)));
        level.spriteRaw.push_back(stations.Art("RawArt" + std::to_string(l) + "_" + std::to_string(i)));
      }
      s->appetizerUpgrade.push_back(level);
      FryerImages images;
      images.fryerIdle = stations.Art("Idle" + std::to_string(l));
      images.fryerFrying = stations.Art("Frying" + std::to_string(l));
      s->fryerSprite.push_back(images);
    }
    for (int i = 0; i < o.slots; ++i) {
      GameObject* plate = appliancekit::StationBuilder::Sprite("Plate" + std::to_string(i), root);
      // Only the id is shifted, not the object name: plateBase 4 with two slots gives Plate0 the
      // id 4 and Plate1 the id 5. This lets two stations on one street have plates with different
      // ids.
      plate->AddComponent<PlateDetails>()->ID = o.plateBase + i;
      GameObject* portion = appliancekit::StationBuilder::Sprite("Portion" + std::to_string(i), plate);
      if (o.plateSide) {
        auto* record = portion->AddComponent<ProductManager>();
        // The record's item is the very object that carries it, so showing or hiding the item
        // shows or hides the portion.
        record->item = portion;
        appliancekit::StationBuilder::Sprite("Piece", portion);
      } else {
        portion->AddComponent<ProductDetails>()->ID = -1;
      }
      // The portion is a child of its plate, so hiding it leaves the plate visible. Lists are
      // filled in slot order, which makes index i the same slot in the portions and the raw items.
      portion->SetActive(false);
      s->potatoWedges.emplace_back(portion);
      GameObject* rawItem = appliancekit::StationBuilder::Sprite("RawItem" + std::to_string(i), root);
      rawItem->SetActive(false);
      s->rawAppetizer.emplace_back(rawItem);
    }
    // Creates a sprite under the station and switches it off, so that a door, lamp, lid or glow
    // found active later was turned on after the build.
    auto hidden = [root](const std::string& n) {
      GameObject* go = appliancekit::StationBuilder::Sprite(n, root);
      go->SetActive(false);
      return go;
    };
    s->openedDoor = hidden("DoorOpen");
    s->closedDoor = hidden("DoorClosed");
    s->redLight = hidden("RedLight");
    s->greenLight = hidden("GreenLight");
    s->fryerRedLight = hidden("FryerRed");
    s->fryerGreenLight = hidden("FryerGreen");
    s->soupPotTopOpenObj = hidden("LidOpen");
    s->soupPotTopCloseObj = hidden("LidClosed");
    // Unlike the parts above, the fryer picture stays active, since it is not made through the
    // helper.
    s->fryer = appliancekit::StationBuilder::Sprite("Fryer", root)->GetComponent<engine::SpriteRenderer>();
    s->fryerParticle = appliancekit::StationBuilder::Effect("FryerEffect", root);
    s->readyParticle = appliancekit::StationBuilder::Effect("ReadyBurst", root);
    // The effects are components, so they are hidden through the objects that carry them.
    s->fryerParticle->gameObject()->SetActive(false);
    s->readyParticle->gameObject()->SetActive(false);
    s->glowRender = hidden("Glow")->GetComponent<engine::SpriteRenderer>();
    return s;
  }

  // The appliance entry of the street with preparation times {T, T, T, T} or
  // the given list, and capacities by level.
  void Appliance(int street, int entry, int level, std::vector<int> times, std::vector<int> capacity) {
    // Both lists are taken by value and moved on, so a caller can pass braces directly. Street,
    // entry and level must match those the station under test looks up.
    upgrades->SetAppliance(street, entry, level, std::move(times), 3, std::move(capacity));
  }

  // The index is not checked: i must be from 0 to slots - 1, or the read is undefined.
  static GameObject* Portion(PotatoWedgesManager* s, int i) { return s->potatoWedges[static_cast<size_t>(i)].get(); }
  static ProductDetails* Record(PotatoWedgesManager* s, int i) { return Portion(s, i)->GetComponent<ProductDetails>(); }
  static ProductManager* Plate(PotatoWedgesManager* s, int i) { return Portion(s, i)->GetComponent<ProductManager>(); }
  static bool TapTargetOn(PotatoWedgesManager* s, int level) {
    return s->raw[static_cast<size_t>(level)]->GetComponent<engine::BoxCollider>()->enabled();
  }
  // Counts shown portions whatever their slot, so slots 0 and 2 shown give 2; a test that cares
  // which ones are shown must look at Portion(s, i).
  static int ShownPortions(PotatoWedgesManager* s) {
    int n = 0;
    for (const auto& p : s->potatoWedges) n += Shown(p.get()) ? 1 : 0;
    return n;
  }
  // Answers "-" for a null object, one without a renderer and one without a sprite, so a test can
  // compare names without checking for null first.
  static std::string SpriteName(GameObject* go) {
    auto* r = go ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r && r->sprite() ? r->sprite()->name() : "-";
  }

  // The contract is named by the caller and T is deduced, as in
  // Kitchen<contracts::TacoKitchen>(std::make_shared<TacoKitchen>()). The engine gets it under the
  // contract type, while the returned pointer keeps the concrete type whose members the test sets
  // and reads.
  template <class Contract, class T>
  std::shared_ptr<T> Kitchen(std::shared_ptr<T> kitchen) {
    engine().SetService<Contract>(kitchen);
    return kitchen;
  }
};

}  // namespace appetizertest
