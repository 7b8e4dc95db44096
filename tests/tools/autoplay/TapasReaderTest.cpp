// The bot's reading of the tapas street, against the built scene "City14"
// (the stations are put in each state by hand, as the kitchen and its
// appliances show them): a plate takes its calamari or chorizo first, then
// the patatas bravas or padron peppers its order names, then the toppings;
// each Fresca is served from its own machine; found under the names the
// scene gives its stations and the pans give what they fry.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/tapas/TapasKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/tapasstreet/TapasStreet.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

// Calamari alone, calamari with patatas bravas, that with olives, chorizo
// with padron peppers; two of the Frescas and the cake.
constexpr int kC = Products::Tapas_C, kCPb = Products::Tapas_CPb, kCMoPb = Products::Tapas_CMoPb,
              kChPp = Products::Tapas_ChPp, kCucumber = Products::Tapas_CucumberFresca,
              kPineapple = Products::Tapas_PineapleFresca, kCake = Products::Tapas_TresLechesCake;

class TapasReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = tapasstreet::kStreet;
    Global::isGamePlayState = true;
    tapas = tapasstreet::BuildTapasStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought and every pan item and topping unlocked.
    for (engine::Transform* plate : tapas.slab) plate->GetChild(1)->gameObject()->SetActive(false);  // the lock
    for (const tapasstreet::LevelObjects* stock :
         {&tapas.plateChunk, &tapas.calamariChunk, &tapas.patatasBravasChunk, &tapas.chorizoChunk,
          &tapas.padronPepperChunk, &tapas.marinatedOliveChunk, &tapas.lemonSliceChunk, &tapas.chilliAioliChunk})
      for (GameObject* go : (*stock)[0]) go->SetActive(true);
    for (engine::Transform* pan : tapas.fryingPan) pan->gameObject()->SetActive(true);
    for (engine::Transform* place : tapas.storage) place->gameObject()->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    TapasKitchenManager::ResetForTests();
  }

  void Lay(int plate, const std::vector<const char*>& layers) {
    engine::Transform* slab = tapas.slab[static_cast<size_t>(plate)];
    autoplaytest::LayPlate(slab, slab->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(), layers);
  }
  void OnPan(int pan, const std::string& name) {
    autoplaytest::LiesOn(tapas.fryingPan[static_cast<size_t>(pan)], name);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kCake, tapas.customers[0], std::move(wants));
  }

  tapasstreet::TapasStreet tapas;
};

TEST_F(TapasReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  // Pans 0-2 fry calamari, 3-5 patatas bravas, 6-8 chorizo, 9-11 padron peppers.
  const std::vector<autoplaytest::OrderCase> cases = {
      {"calamari with patatas bravas from nothing: a plate from the stack", {kCPb}, [] {}, "tap PlateChunk_0"},
      {"a plate laid, nothing frying: the calamari first",
       {kCPb},
       [this] { Lay(0, {}); },
       "tap Ingredient_Calamari_Raw_0"},
      {"the calamari frying: the patatas bravas start beside it",
       {kCPb},
       [this] {
         Lay(0, {});
         OnPan(0, "Calamari_Raw_0Cooking");
       },
       "tap Ingredient_PatatasBravas_Raw_0"},
      {"both frying: nothing to do",
       {kCPb},
       [this] {
         Lay(0, {});
         OnPan(0, "Calamari_Raw_0Cooking");
         OnPan(3, "PatatasBravas_Raw_0Cooking");
       },
       "none"},
      {"the patatas bravas done before the calamari: they wait for it",
       {kCPb},
       [this] {
         Lay(0, {});
         OnPan(0, "Calamari_Raw_0Cooking");
         OnPan(4, "PatatasBravas");
       },
       "none"},
      {"the calamari done: onto the plate before the patatas bravas",
       {kCPb},
       [this] {
         Lay(1, {});
         OnPan(1, "Calamari");
         OnPan(4, "PatatasBravas");
       },
       "drag Calamari (Pan1) -> Plate2"},
      {"the calamari on the plate: the patatas bravas next",
       {kCMoPb},
       [this] {
         Lay(0, {"Calamari"});
         OnPan(4, "PatatasBravas");
       },
       "drag PatatasBravas (Pan4) -> Plate1"},
      {"the calamari on the plate, no patatas bravas fried: onto a pan",
       {kCMoPb},
       [this] { Lay(0, {"Calamari"}); },
       "tap Ingredient_PatatasBravas_Raw_0"},
      {"both pan items on the plate: the olives",
       {kCMoPb},
       [this] {
         Lay(0, {"Calamari", "PatatasBravas"});
       },
       "drag MarinatedOlive_0 (MarinatedOlivesTray) -> Plate1"},
      {"chorizo with padron peppers kept warm: the peppers from the warmer",
       {kChPp},
       [this] {
         Lay(2, {"Chorizo"});
         autoplaytest::LiesOn(tapas.storage[1], "PadronPepper");
       },
       "drag PadronPepper (Storage1) -> Plate3"},
      {"calamari and patatas bravas make that dish, not calamari alone: served",
       {kCPb},
       [this] {
         Lay(3, {"Calamari", "PatatasBravas"});
       },
       "drag Item (Plate4) -> Customer1"},
      {"calamari alone is wanted: the plate with patatas bravas is not it",
       {kC},
       [this] {
         for (int p = 0; p < 4; ++p) Lay(p, {"Calamari", "PatatasBravas"});
       },
       "drag Item (Plate1) -> DustBin"},
      {"calamari alone on a plate is no calamari with patatas bravas yet",
       {kCPb},
       [this] {
         Lay(0, {"Calamari"});
         OnPan(5, "PatatasBravas");
       },
       "drag PatatasBravas (Pan5) -> Plate1"},
      {"burnt patatas bravas: into the bin first",
       {kCPb},
       [this] { OnPan(3, "PatatasBravas_Burnt"); },
       "drag PatatasBravas_Burnt (Pan3) -> DustBin"},
      {"a cucumber Fresca ready on its own machine",
       {kCucumber},
       [this] { autoplaytest::DrinkReady(tapas.frescaCups[0]); },
       "drag Main Beverage (CucumberFrescaMachine0) -> Customer1"},
      {"a pineapple Fresca wanted: the cucumber one is not it",
       {kPineapple},
       [this] { autoplaytest::DrinkReady(tapas.frescaCups[0]); },
       "none"},
      {"the cake on its tray: the tray gives a piece",
       {kCake},
       [this] { autoplaytest::TrayStocked(tapas.tresLechesCakeTray, tapas.cakePieces[0]); },
       "drag SpecialItem Parent (TresLechesCakeStation) -> Customer1"},
  };
  // Each case on a fresh street.
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) {
        return autoplaytest::ChooseOn(tapasstreet::kStreet, Wanting(std::move(wants)));
      });
}

}  // namespace
