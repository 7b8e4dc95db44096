// The bot's reading of the Brazil street, against the built scene "City19"
// (the stations are put in each state by hand, as the kitchen and its
// appliances show them): a feijoada is brought on in a prep pan (broth,
// then pork, then beans), cooked on the stove and carried to its plate
// before its toppings, the acaraje fried and topped with vatapa first; the
// lemonade, the one-pot shrimp and the papaya cream are served as they are;
// and the first level's lesson steps each get the gesture they ask for.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/kitchen/brazil/BrazilKitchenManager.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "scenes/brazilstreet/BrazilStreet.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/street/StreetParts.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

// Feijoada with orange slices, with acaraje; the lemonade, the shrimp, the
// papaya cream.
constexpr int kOranges = Products::Brazil_PbOs, kAcaraje = Products::Brazil_PbVt, kLemonade = Products::Brazil_Le,
              kShrimp = Products::Brazil_Ps, kPapaya = Products::Brazil_PCr;

class BrazilReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = brazilstreet::kStreet;
    Global::isGamePlayState = true;
    brazil = brazilstreet::BuildBrazilStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every item
    // unlocked: the plate places open, the prep pans free, the bins, the
    // fryer, the vatapa bowl and the induction cooker.
    for (GameObject* lock : brazil.slabLock) lock->SetActive(false);
    for (GameObject* lock : brazil.prepPanLock) lock->SetActive(false);
    for (GameObject* go : {brazil.orangesChunk, brazil.salsaChunk, brazil.chardChunk, brazil.deepFryer,
                           brazil.vatapaChunk[0], brazil.onePotShrimpPan})
      go->SetActive(true);
    for (engine::Transform* slot : brazil.storage) slot->gameObject()->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    BrazilKitchenManager::ResetForTests();
    CrumpetPanmaker::ResetForTests();
    HandCutChipsFryer::ResetForTests();
  }

  void Lay(int plate, const std::vector<const char*>& layers) {
    autoplaytest::LayPlate(brazil.slab[static_cast<size_t>(plate)], street::parts::Art("BrazilPlate_0", {1, 1}),
                           layers);
  }
  // Prep pan `pan` shown holding what `picture` draws.
  void Prep(int pan, const char* picture) {
    GameObject* go = brazil.preparationPan[static_cast<size_t>(pan)];
    go->SetActive(true);
    GameObject* content = go->transform()->GetChild(0)->gameObject();
    content->SetActive(true);
    content->GetComponent<engine::SpriteRenderer>()->set_sprite(street::parts::Art(picture, {1, 1}));
  }
  // The pot on stove slot `slot`, under the name its cooking gives it.
  void Pot(int slot, const std::string& name) {
    autoplaytest::LiesOn(brazil.fryingPan[static_cast<size_t>(slot)], name);
  }
  // An acaraje on fryer tray `tray`, fried or topped with vatapa.
  void Acaraje(int tray, const char* picture) {
    GameObject* piece = brazil.cookedAcarajeObject[static_cast<size_t>(tray)];
    piece->SetActive(true);
    piece->GetComponent<engine::SpriteRenderer>()->set_sprite(street::parts::Art(picture, {1, 1}));
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kPapaya, brazil.customers[0], std::move(wants));
  }

  brazilstreet::BrazilStreet brazil;
};

TEST_F(BrazilReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"a feijoada from nothing: broth into a free prep pan", {kOranges}, [this] { Lay(0, {}); }, "tap Broth"},
      {"a pan of broth: the pork", {kOranges}, [this] { Prep(0, "PrepPan_Broth_0"); }, "tap Pork"},
      {"broth and beans: the pork too", {kOranges}, [this] { Prep(0, "PrepPan_BrothBeans_0"); }, "tap Pork"},
      {"broth and pork: the beans", {kOranges}, [this] { Prep(0, "PrepPan_BrothPork_0"); }, "tap Beans"},
      {"the pan full: onto the stove",
       {kOranges},
       [this] { Prep(1, "PrepPan_BrothBeansPork_0"); },
       "tap Cooking_Ingredient_2"},
      {"its pot cooking: nothing more to bring on", {kOranges}, [this] { Pot(0, "Cooking Ingredient"); }, "none"},
      {"two feijoadas wanted, one cooking: the second one's broth",
       {kOranges, kAcaraje},
       [this] { Pot(0, "Cooking Ingredient"); },
       "tap Broth"},
      {"the pot cooked: onto the first open plate",
       {kOranges},
       [this] { Pot(2, "CookedFejioada"); },
       "drag CookedFejioada (Pan2) -> Plate_1"},
      {"the first plate holds a dish nobody wants: the next one",
       {kOranges},
       [this] {
         Lay(0, {"Feijoada", "Chard"});
         Pot(2, "CookedFejioada");
       },
       "drag CookedFejioada (Pan2) -> Plate_2"},
      {"a pot kept warm is taken as well",
       {kOranges},
       [this] {
         Lay(0, {});
         autoplaytest::LiesOn(brazil.storage[1], "Cooked Ingredients");
         GameObject* kept = brazil.storage[1]->GetChild(2)->gameObject();
         kept->SetActive(true);
         kept->set_name("CookedFejioada");
       },
       "drag CookedFejioada (Storage1) -> Plate_1"},
      {"the feijoada on its plate: the orange slices",
       {kOranges},
       [this] { Lay(0, {"Feijoada"}); },
       "drag Oranges_Bin (Kitchen) -> Plate_1"},
      {"acaraje wanted, none fried: the fryer on", {kAcaraje}, [this] { Lay(0, {"Feijoada"}); }, "tap DeepFryer"},
      {"a fried acaraje: topped with vatapa",
       {kAcaraje},
       [this] {
         Lay(0, {"Feijoada"});
         Acaraje(0, "AcarajeFried_2");
       },
       "tap VatapaBowl_0"},
      {"a topped acaraje: onto the plate",
       {kAcaraje},
       [this] {
         Lay(0, {"Feijoada"});
         Acaraje(1, "Acaraje_Cooked_0");
       },
       "drag Acaraje_1 (AcarajeTrays) -> Plate_1"},
      {"the dish complete: served",
       {kOranges},
       [this] {
         Lay(2, {"Feijoada", "Oranges"});
       },
       "drag Plate_3 (Plates) -> Customer1"},
      {"a burnt pot: into the bin first",
       {kOranges},
       [this] { Pot(1, "BurntFejioada"); },
       "drag BurntFejioada (Pan1) -> DustBin"},
      {"a lemonade ready",
       {kLemonade},
       [this] { autoplaytest::DrinkReady(brazil.lemonadeGlasses[0]); },
       "drag Main Beverage (LemonadeMachine0) -> Customer1"},
      {"shrimp wanted, none ready: the induction cooker on", {kShrimp}, [] {}, "tap OPSBowl_Cooker"},
      {"a shrimp bowl ready",
       {kShrimp},
       [this] { brazil.shrimpBowls[1]->SetActive(true); },
       "drag OPS_1 (Kitchen) -> Customer1"},
      {"the papaya cream on its tray",
       {kPapaya},
       [this] { autoplaytest::TrayStocked(brazil.papyaCreamTray, brazil.papayaPieces[0]); },
       "drag SpecialItem Parent (PapayaCreamStation) -> Customer1"},
  };
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) {
        return autoplaytest::ChooseOn(brazilstreet::kStreet, Wanting(std::move(wants)));
      });
}

// The first level's lesson: each step the gesture it asks for, on the
// lesson's plate "Plate_1".
TEST_F(BrazilReaderTest, TheFeijoadaLessonsStepsEachGetTheirGesture) {
  using Step = InGameBoardingIDs;
  const autoplay::Counter c = Wanting({kOranges});
  const auto lesson = [&](Step step) { return autoplaytest::LessonOn(brazilstreet::kStreet, step, c); };
  EXPECT_EQ(lesson(Step::brazilStreetLv1FirstCustomer), "asks nothing");
  EXPECT_EQ(lesson(Step::brazilStreetTapOnBroth), "tap Broth");
  EXPECT_EQ(lesson(Step::brazilStreetTapOnPork), "tap Pork");
  EXPECT_EQ(lesson(Step::brazilStreetTapOnBeans), "tap Beans");
  Prep(0, "PrepPan_BrothBeansPork_0");
  EXPECT_EQ(lesson(Step::brazilStreetTapOnBowl), "tap Cooking_Ingredient_1");
  EXPECT_EQ(lesson(Step::brazilStreetWaitForFry), "asks nothing");
  Lay(0, {});
  Lay(1, {});
  Pot(0, "CookedFejioada");
  EXPECT_EQ(lesson(Step::brazilStreetDragPotToPlate), "drag CookedFejioada (Pan0) -> Plate_1");
  EXPECT_EQ(lesson(Step::brazilStreetDragOrangeToPlate), "drag Oranges_Bin (Kitchen) -> Plate_1");
  Lay(0, {"Feijoada", "Oranges"});
  EXPECT_EQ(lesson(Step::brazilStreetDragPlateToCustomer), "drag Plate_1 (Plates) -> Customer1");
}

}  // namespace
