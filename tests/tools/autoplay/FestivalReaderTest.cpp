// The bot's reading of the festival truck, against the built scene "RVF1"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen, the pans and the cookers show them):
// for a customer's order it picks the gesture a quick player picks, found
// under the names the truck's touches answer to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/festival/RVFCaribbeanKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/festivalstreet/FestivalStreet.h"
#include "scenes/street/StreetParts.h"
#include "state/global/Global.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

// Oxtail alone and with jerk sauce; the sorrel-free jerk fish; the gummy fish.
constexpr int kOx = 0, kOxJs = 11, kSorrel = 4, kJerkFish = 5, kGummyFish = 6;

class FestivalReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Fresh();
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    RVFCaribbeanKitchenManager::ResetForTests();
  }

  // The truck as its kitchen shows a level of the first phase with two
  // plates, two pans, the jerk sauce, the gummy fish and the roaster out.
  void Fresh() {
    Global::cityID = festivalstreet::kStreet;
    Global::isGamePlayState = true;
    // The truck built for the case before is put away: the reader finds the new one.
    if (truck.kitchenObject) truck.kitchenObject->transform()->parent()->gameObject()->SetActive(false);
    truck = festivalstreet::BuildFestivalStreet({.withScreenHost = false});
    for (size_t i = 0; i < 2; ++i) truck.slabLock[i]->SetActive(false);
    truck.topLid[0]->SetActive(false);
    truck.oxtailChunk[0]->SetActive(true);
    truck.jerkSauceChunk[0]->SetActive(true);
    truck.gummyFishChunk[0]->SetActive(true);
    truck.roastFish->SetActive(true);
  }

  void Lay(const std::vector<const char*>& layers) {
    autoplaytest::LayPlate(truck.slab[0], street::parts::Art("CaribbeanPlate", {1, 1}), layers);
  }
  void InPan(const std::string& name) { autoplaytest::LiesOn(truck.fryingPan[0]->transform(), name); }
  void JerkFishReady() {
    GameObject* slot = truck.jerkFishPlates[0];
    slot->SetActive(true);
    autoplaytest::PortionReady(slot->transform()->GetChild(0)->gameObject());
  }

  // The first tap's glass filled.
  void SorrelReady() {
    GameObject* tap = truck.juicerTapSpriteRenderer[0]->gameObject();
    tap->transform()->parent()->gameObject()->SetActive(true);
    autoplaytest::DrinkReady(tap->transform()->GetChild(0)->gameObject());
  }

  std::string SorrelTap() const { return truck.juicerTapSpriteRenderer[0]->gameObject()->name(); }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(-1, truck.customers[0], std::move(wants));
  }

  festivalstreet::FestivalStreet truck;
};

TEST_F(FestivalReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"an oxtail dish from nothing: an oxtail on a pan", {kOx}, [] {}, "tap MainDishRaw_0"},
      {"the oxtail frying: a plate from the stack", {kOx}, [this] { InPan("Oxtail"); }, "tap PlateChunk"},
      {"the oxtail cooked and a plate laid: onto the plate",
       {kOx},
       [this] {
         Lay({});
         InPan("CookedOxtail");
       },
       "drag CookedOxtail (Pan0) -> MainDishPlate_1"},
      {"oxtail on the plate and jerk sauce wanted: the jerk sauce onto it",
       {kOxJs},
       [this] { Lay({"MainDish"}); },
       "drag AddOnDishPicker_0_0 (JerkSauceTray_0) -> MainDishPlate_1"},
      {"jerk sauce wanted with a sorrel poured: the jerk sauce, never the sorrel, onto the plate",
       {kOxJs},
       [this] {
         Lay({"MainDish"});
         SorrelReady();
       },
       "drag AddOnDishPicker_0_0 (JerkSauceTray_0) -> MainDishPlate_1"},
      {"a sorrel wanted and poured: served",
       {kSorrel},
       [this] { SorrelReady(); },
       "drag Main Beverage (" + SorrelTap() + ") -> Customer1"},
      {"the oxtail with jerk sauce on its plate: served",
       {kOxJs},
       [this] {
         Lay({"MainDish", "AddOnDish_0"});
       },
       "drag MainDishPlate_1 (MainDishPlates) -> Customer1"},
      {"a burnt oxtail on a pan: into the bin",
       {kOx},
       [this] { InPan("BurntOxtail"); },
       "drag BurntOxtail (Pan0) -> DustBin"},
      {"a gummy fish wanted: handed over from its tray",
       {kGummyFish},
       [] {},
       "drag MerchandisePicker_2_0 (GummyFishTray_0) -> Customer1"},
      {"a jerk fish wanted and none roasted: the roaster started", {kJerkFish}, [] {}, "tap Appliance_2"},
      {"a jerk fish on the roaster's plate: served",
       {kJerkFish},
       [this] { JerkFishReady(); },
       "drag AppetizerPlate_1_0 (AppetizerPlate_1_Slot0) -> Customer1"},
  };
  autoplaytest::ExpectEachGesture(
      cases, [this] { Fresh(); },
      [this](std::vector<int> wants) { return autoplaytest::ChooseOn(festivalstreet::kStreet, Wanting(wants)); });
}

}  // namespace
