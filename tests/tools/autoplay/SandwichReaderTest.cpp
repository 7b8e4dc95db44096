// The bot's reading of the sandwich street, against the built scene "City5"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen and its appliances show them): for a
// customer's order it picks the gesture a quick player picks, found under the
// names the scene gives its stations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/sandwich/SandwichKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/sandwichstreet/SandwichStreet.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

using autoplaytest::Child;
using autoplaytest::Collider;
using autoplaytest::Named;

// Bread and cheese; bread, cheese and avocado; bread, cheese and tomato.
constexpr int kBC = 133, kBCA = 140, kBCT = 137, kSandwichCola = 186, kSoup = 187, kCookies = 188;

class SandwichReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Global::cityID = sandwichstreet::kStreet;
    Global::isGamePlayState = true;
    s = sandwichstreet::BuildSandwichStreet({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought: two plates, two grill slots, the trays of level 0.
    for (size_t p = 0; p < 2; ++p) s.slabLock[p]->SetActive(false);
    for (size_t g = 0; g < 2; ++g) {
      s.fryingPan[g]->gameObject()->SetActive(true);
      s.fryingPanLock[g]->SetActive(false);
    }
    for (auto* list : {&s.bread, &s.cheese, &s.avocado, &s.tomato}) (*list)[0]->SetActive(true);
    s.soupPot->SetActive(true);
    s.appetizerRaw[0]->SetActive(true);
    for (GameObject* bowl : s.appetizerPlates) bowl->SetActive(true);
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    SandwichKitchenManager::ResetForTests();
  }

  // The layers ("Bread", "Cheese", ...) shown on a sandwich "Item".
  static void Stack(GameObject* item, const std::vector<const char*>& layers) {
    item->SetActive(true);
    for (const char* layer : layers) Named(item, layer)->SetActive(true);
  }
  void OnPlate(int plate, const std::vector<const char*>& layers) {
    Stack(Child(s.slab[static_cast<size_t>(plate)]->gameObject(), 0), layers);
  }
  // A sandwich on grill slot `slot` as the grill shows it: raw while it
  // grills, taking a touch once grilled, with burnt bread once burnt.
  enum class Grill { Grilling, Grilled, Burnt };
  void OnGrill(int slot, const std::vector<const char*>& layers, Grill state) {
    GameObject* item = Child(s.fryingPan[static_cast<size_t>(slot)]->gameObject(), 0);
    Stack(item, layers);
    Collider(item, state != Grill::Grilling);
    const sandwichstreet::LayerArt& bread = s.breadArt;
    Named(item, "Bread")
        ->GetComponent<engine::SpriteRenderer>()
        ->set_sprite(state == Grill::Burnt     ? bread.burnt[0]
                     : state == Grill::Grilled ? bread.cooked[0]
                                               : bread.raw[0]);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    autoplay::Counter c = autoplay::SeeCounter(kCookies);
    c.customers.push_back({s.customers[0], std::move(wants), 1.0f});
    return c;
  }

  std::string Choose(const autoplay::Counter& counter) {
    return autoplaytest::ChooseOn(sandwichstreet::kStreet, counter);
  }

  sandwichstreet::SandwichStreet s;
};

TEST_F(SandwichReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  struct Case {
    const char* what;
    std::vector<int> wants;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {"a sandwich from nothing: a slice of bread", {kBC}, [] {}, "tap Ingredient_Bread_0"},
      {"bread on a plate: the cheese onto it",
       {kBC},
       [this] {
         OnPlate(1, {"Bread", "DownBread"});
       },
       "drag Ingredient_Cheese_0 (CheeseTray) -> Plate2"},
      {"the cheese on, the avocado missing",
       {kBCA},
       [this] {
         OnPlate(0, {"Bread", "DownBread", "Cheese"});
       },
       "drag Ingredient_Avocado_0 (AvocadoTray) -> Plate1"},
      {"a sandwich stacked in full: onto a free grill slot",
       {kBC},
       [this] {
         OnPlate(0, {"Bread", "DownBread", "Cheese"});
       },
       "drag Plate1 (Plates) -> Pan_00"},
      {"the first slot busy: onto the next",
       {kBC},
       [this] {
         OnPlate(0, {"Bread", "DownBread", "Cheese"});
         OnGrill(0, {"Bread", "DownBread", "Cheese", "Tomato"}, Grill::Grilling);
       },
       "drag Plate1 (Plates) -> Pan_01"},
      {"the sandwich still grilling: nothing to do",
       {kBC},
       [this] {
         OnGrill(1, {"Bread", "DownBread", "Cheese"}, Grill::Grilling);
       },
       "none"},
      {"a grilled sandwich: from the grill to the customer",
       {kBCT},
       [this] {
         OnGrill(1, {"Bread", "DownBread", "Cheese", "Tomato"}, Grill::Grilled);
       },
       "drag Item (Pan_01) -> Customer1"},
      {"a grilled sandwich nobody ordered is not served",
       {kBCT},
       [this] {
         OnGrill(0, {"Bread", "DownBread", "Cheese"}, Grill::Grilled);
         OnPlate(0, {"Bread", "DownBread", "Cheese", "Tomato"});
       },
       "drag Plate1 (Plates) -> Pan_01"},
      {"a burnt sandwich: into the bin first",
       {kBC},
       [this] {
         OnGrill(0, {"Bread", "DownBread", "Cheese"}, Grill::Burnt);
       },
       "drag Item (Pan_00) -> DustBin"},
      {"both plates taken by sandwiches nobody wants: one into the bin",
       {kBCT},
       [this] {
         OnPlate(0, {"Bread", "DownBread", "Cheese", "Avocado"});
         OnPlate(1, {"Bread", "DownBread", "Cheese", "Avocado"});
       },
       "drag Plate1 (Plates) -> DustBin"},
      {"a cola ready",
       {kSandwichCola},
       [this] { autoplaytest::DrinkReady(s.colaCups[0]); },
       "drag Main Beverage (ColaMachine0) -> Customer1"},
      {"soup wanted, none ready: the pot starts", {kSoup}, [] {}, "tap Appetizer_Raw"},
      {"soup ready",
       {kSoup},
       [this] { autoplaytest::PortionReady(s.soupPieces[0]); },
       "drag AppetizerPiece0 (SoupBowl0) -> Customer1"},
      {"cookies on the tray: the tray gives one",
       {kCookies},
       [this] { autoplaytest::TrayStocked(s.cookiesTray, s.cookiePieces[0]); },
       "drag SpecialItem Parent (CookiesStation) -> Customer1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on a fresh street.
    TearDown();
    SetUp();
    c.arrange();
    EXPECT_EQ(Choose(Wanting(c.wants)), c.gesture);
  }
}

// Locked plates and grill slots wear their locks: the bot lays no bread it
// has no plate for and grills on no slot the level has not bought.
TEST_F(SandwichReaderTest, LockedPlatesAndGrillSlotsAreNotUsed) {
  OnPlate(0, {"Bread", "DownBread", "Cheese", "Avocado"});
  OnPlate(1, {"Bread", "DownBread", "Cheese", "Avocado"});
  OnGrill(0, {"Bread", "DownBread", "Cheese", "Tomato"}, Grill::Grilling);
  OnGrill(1, {"Bread", "DownBread", "Cheese", "Tomato"}, Grill::Grilling);
  // The third and fourth plates wear their locks; the grill shows no slot
  // past the two bought.
  EXPECT_EQ(Choose(Wanting({kBCA})), "none");
  EXPECT_EQ(Choose(Wanting({kBC})), "drag Plate1 (Plates) -> DustBin");
}

TEST_F(SandwichReaderTest, NothingWaitingAndNoCoinsNothingIsTouched) {
  OnGrill(0, {"Bread", "DownBread", "Cheese"}, Grill::Grilled);
  EXPECT_EQ(Choose(autoplay::SeeCounter(kCookies)), "none");
}

}  // namespace
