// The bot's reading of the fish-and-chips street, against the built scene
// "City12" (the kitchen does not set the stations up outside a level: they
// are put in each state by hand, as the kitchen, its fryers and makers show
// them): for a customer's order it picks the gesture a quick player picks,
// found under the names the scene gives its stations, and the gesture each
// step of the cod lesson asks for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReaderTestSupport.h"
#include "autoplay/Readers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/fishandchipsstreet/FishAndChipsStreet.h"

namespace {

using autoplaytest::ChooseOn;
using autoplaytest::LessonOn;
using engine::GameObject;
using LessonStep = InGameBoardingIDs;

constexpr int kCod = Products::Cod, kCodKp = Products::CodKp, kCodHcp = Products::CodHcp;

class FishAndChipsReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = fishandchipsstreet::kStreet;
    Global::isGamePlayState = true;
    street = fishandchipsstreet::BuildFishAndChipsStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought: the places unlocked and bare, the first batter bowl
    // empty, the fryers empty, the sauces on their stations.
    for (GameObject* lock : street.slabLock) lock->SetActive(false);
    street.plateChunk[0][0]->SetActive(true);
    street.codChunk[0][0]->SetActive(true);
    for (engine::Transform* fryer : street.fryingPan) fryer->gameObject()->SetActive(true);
    for (auto* sauce : {&street.ketchupChunk, &street.mustardChunk, &street.mushyBeansChunk})
      (*sauce)[0][0]->SetActive(true);
    street.dustbin->GetComponent<engine::BoxCollider>()->set_enabled(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    FishAndChipsKitchenManager::ResetForTests();
    CrumpetPanmaker::ResetForTests();
    HandCutChipsFryer::ResetForTests();
  }

  // A plate laid on place `place` with the layers shown, as the kitchen lays it.
  void Lay(int place, const std::vector<const char*>& layers) {
    autoplaytest::LayPlate(street.slab[static_cast<size_t>(place)], street.plateSprites[0], layers);
  }
  void Dipped() { street.beerBatterCodRaw[0]->SetActive(true); }
  // The cod in fryer `fryer` under the name the fryer gives it.
  void InFryer(int fryer, const char* name) {
    autoplaytest::LiesOn(street.fryingPan[static_cast<size_t>(fryer)], name);
  }
  // The chips fryer has filled its first slot.
  void ChipsReady() {
    street.handCutChips[0]->SetActive(true);
    street.handCutChipsTissue[0]->SetActive(true);
  }
  // The chips fryer shows itself filled while it fries.
  void ChipsFrying() {
    street.deepFryer->GetComponent<engine::SpriteRenderer>()->set_sprite(
        engine::Sprite::Placeholder("Fryer_Fill_0", 8, 8));
  }

  // The crumpets unlocked: the pan takes the touch that starts it, its lamp
  // green while it stands idle.
  void CrumpetPanIdle() {
    street.crumpetPan->transform()
        ->Find("Crumpetpan")
        ->gameObject()
        ->GetComponent<engine::BoxCollider>()
        ->set_enabled(true);
    street.crumpetMaker->SetFryerOnOffLight(false);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(Products::CherryTrat);
    c.customers.push_back({street.customers[0], std::move(wants), 1.0f});
    return c;
  }

  fishandchipsstreet::FishAndChipsStreet street;
};

TEST_F(FishAndChipsReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a cod dish from nothing: the cod into the batter first", {kCod}, [] {}, "tap CodChunk_0"},
      {"a cod in the batter: into a fryer", {kCod}, [this] { Dipped(); }, "tap BeerBatter_Cod_Raw0"},
      {"the cod frying: a plate for it", {kCod}, [this] { InFryer(0, "BeerBatter_CodCooking"); }, "tap PlateChunk_0"},
      {"the cod frying and its plate laid: nothing to do",
       {kCod},
       [this] {
         InFryer(0, "BeerBatter_CodCooking");
         Lay(0, {});
       },
       "none"},
      {"the cod fried: onto the laid plate",
       {kCod},
       [this] {
         InFryer(1, "CodCooked");
         Lay(1, {});
       },
       "drag CodCooked (Pan1) -> Plate2"},
      {"a cod burnt: into the bin first",
       {kCod},
       [this] {
         InFryer(0, "Cod_Burnt");
         InFryer(1, "CodCooked");
         Lay(0, {});
       },
       "drag Cod_Burnt (Pan0) -> DustBin"},
      {"the cod on its plate: the ketchup the order adds",
       {kCodKp},
       [this] { Lay(0, {"Cod"}); },
       "drag Ketchup_0 (KetchupStation_0) -> Plate1"},
      {"chips wanted, none ready: the chips fryer on", {kCodHcp}, [this] { Lay(0, {"Cod"}); }, "tap DeepFryer"},
      {"the chips frying: nothing to do",
       {kCodHcp},
       [this] {
         Lay(0, {"Cod"});
         ChipsFrying();
       },
       "none"},
      {"chips ready: onto the plate",
       {kCodHcp},
       [this] {
         Lay(0, {"Cod"});
         ChipsReady();
       },
       "drag HandCutChips_0 (ChipsSlot0) -> Plate1"},
      {"a dish done: to the customer",
       {kCodKp},
       [this] {
         Lay(2, {"Cod", "Kp"});
       },
       "drag Plate3 (Plates) -> Customer1"},
      {"cider ready",
       {Products::Cider},
       [this] { autoplaytest::DrinkReady(street.ciderGlasses[0]); },
       "drag Main Beverage (CiderMachine0) -> Customer1"},
      {"a crumpet wanted, none ready: the pan on", {Products::Crumpet}, [this] { CrumpetPanIdle(); }, "tap Crumpetpan"},
      {"the crumpets frying: nothing to do",
       {Products::Crumpet},
       [this] {
         CrumpetPanIdle();
         street.crumpetMaker->SetFryerOnOffLight(true);
       },
       "none"},
      {"a crumpet ready",
       {Products::Crumpet},
       [this] { street.crumpets[0]->SetActive(true); },
       "drag Crumpet_0 (Kitchen) -> Customer1"},
      {"cherry tarts on the tray: the tray gives one",
       {Products::CherryTrat},
       [this] { autoplaytest::TrayStocked(street.cherryTratTray, street.cherryTartPieces[0]); },
       "drag SpecialItem Parent (CherryTartStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(ChooseOn(fishandchipsstreet::kStreet, Wanting(c.wants)), c.gesture);
  }
}

// The cod lesson's steps each ask for one gesture, the one their hand shows
// (the serve step its two in turn: the cod onto a plate, the plate on to
// the customer);
// the steps that only tell (or wait for the fryer) are read and tapped on.
TEST_F(FishAndChipsReaderTest, EachStepOfTheCodLessonAsksForItsOwnGesture) {
  struct Case {
    LessonStep step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {LessonStep::FirstCustomerFishAndChips, [] {}, "asks nothing"},
      {LessonStep::TapOnCod, [] {}, "tap CodChunk_0"},
      {LessonStep::TapOnbeerBatter, [this] { Dipped(); }, "tap BeerBatter_Cod_Raw0"},
      {LessonStep::WaitForFryCod, [this] { InFryer(0, "BeerBatter_CodCooking"); }, "asks nothing"},
      {LessonStep::TapOnPlateFishAndChips, [this] { InFryer(0, "CodCooked"); }, "tap PlateChunk_0"},
      {LessonStep::DragCodToPlateAndServeItToCustomer,
       [this] {
         InFryer(0, "CodCooked");
         Lay(0, {});
       },
       "drag CodCooked (Pan0) -> Plate1"},
      {LessonStep::DragCodToPlateAndServeItToCustomer, [this] { InFryer(0, "CodCooked"); }, "none"},
      // Once the plate holds the cod the step goes on to the customer.
      {LessonStep::DragCodToPlateAndServeItToCustomer, [this] { Lay(0, {"Cod"}); },
       "drag Plate1 (Plates) -> Customer1"},
      {LessonStep::DragCodToPlateAndServeItToCustomer,
       [this] {
         InFryer(0, "CodCooked");
         Lay(0, {"Cod"});
         Lay(1, {});
       },
       "drag Plate1 (Plates) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(LessonOn(fishandchipsstreet::kStreet, c.step, Wanting({kCod})), c.gesture);
  }
}

}  // namespace
