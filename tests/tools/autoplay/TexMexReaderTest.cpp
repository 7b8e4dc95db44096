// The bot's reading of the tex-mex street, against the built scene "City3"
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
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;

using autoplaytest::Child;
using autoplaytest::Drawn;
using autoplaytest::Named;

constexpr int kQ = 39, kQSc = 40, kTexMexSmoothie = 63, kCorn = 64, kTexMexChurros = 65;

class TexMexReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    BuildTexMex({.withScreenHost = false});
    // What the kitchen shows at the start of a level with every station of
    // level 0 bought.
    for (engine::Transform* plate : texmex.slab) Child(plate->gameObject(), 1)->SetActive(false);  // the lock
    for (auto* list : {&texmex.sourCream, &texmex.salad, &texmex.rice, &texmex.appetizerRaw})
      (*list)[0]->SetActive(true);
    texmex.plateChunk[0][0]->SetActive(true);
    for (int m = 0; m < 3; ++m) texmex.ingredientCookable[static_cast<size_t>(m * 4)]->SetActive(true);
    for (int i = 0; i < 4; ++i) texmex.fryingPan[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    for (engine::Transform* slot : texmex.storage) slot->gameObject()->SetActive(true);
    texmex.stewPot->SetActive(true);
    for (GameObject* plate : texmex.appetizerPlates) plate->SetActive(true);
  }

  // A plate laid out with the dish's pieces ("Q", "Sc", ...) shown: its
  // dish holder drawn with the stack's picture, as the kitchen lays it.
  GameObject* Lay(int plate, const std::vector<const char*>& pieces) {
    GameObject* item = Child(texmex.slab[static_cast<size_t>(plate)]->gameObject(), 0);
    item->SetActive(true);
    Drawn(item, true);
    item->GetComponent<engine::SpriteRenderer>()->set_sprite(texmex.plateSprites[0]);
    for (const char* piece : pieces) Named(item, piece)->SetActive(true);
    return item;
  }
  // A plate whose dish was served: the kitchen clears the holder's picture
  // and leaves it drawn.
  void Served(int plate) {
    GameObject* item = Child(texmex.slab[static_cast<size_t>(plate)]->gameObject(), 0);
    item->SetActive(true);
    Drawn(item, true);
    item->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  }
  // What lies on pan `pan` (or warmer slot `slot`), under the name the pan gives it.
  void OnPan(int pan, const std::string& name) {
    GameObject* item = Child(texmex.fryingPan[static_cast<size_t>(pan)]->gameObject(), 0);
    item->SetActive(true);
    item->set_name(name);
  }
  void InWarmer(int slot, const std::string& name) {
    GameObject* item = Child(texmex.storage[static_cast<size_t>(slot)]->gameObject(), 0);
    item->SetActive(true);
    item->set_name(name);
  }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kTexMexChurros, texmex.customers[0], std::move(wants));
  }

  std::string Choose(const autoplay::Counter& counter) {
    return autoplaytest::ChooseOn(maxiconstreet::kStreet, counter);
  }
};

TEST_F(TexMexReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"a quesadilla from nothing: a plate from the stack", {kQ}, [] {}, "tap PlateChunk_0"},
      {"the only plates served from: a plate from the stack",
       {kQ},
       [this] {
         for (int p = 0; p < 4; ++p) Served(p);
       },
       "tap PlateChunk_0"},
      {"a plate laid, nothing cooking: a quesadilla on a pan",
       {kQ},
       [this] { Lay(0, {}); },
       "tap Ingredient_Quesadilla_Raw_0"},
      {"the quesadilla still cooking: nothing to do",
       {kQ},
       [this] {
         Lay(0, {});
         OnPan(0, "Quesadilla_Raw_0Cooking");
       },
       "none"},
      {"a cooked quesadilla on its pan: onto the plate",
       {kQ},
       [this] {
         Lay(1, {});
         OnPan(2, "Quesadilla");
       },
       "drag Quesadilla (Pan2) -> Plate2"},
      {"one kept warm: from the warmer onto the plate",
       {kQ},
       [this] {
         Lay(0, {});
         InWarmer(1, "Quesadilla");
       },
       "drag Quesadilla (Storage1) -> Plate1"},
      {"the quesadilla on the plate, the sour cream missing",
       {kQSc},
       [this] { Lay(0, {"Q"}); },
       "drag SourCream_0 (SourCreamTray) -> Plate1"},
      {"a finished dish: to the customer", {kQ}, [this] { Lay(2, {"Q"}); }, "drag Item (Plate3) -> Customer1"},
      {"a burnt quesadilla: into the bin first",
       {kQ},
       [this] { OnPan(1, "Quesadilla_Burnt"); },
       "drag Quesadilla_Burnt (Pan1) -> DustBin"},
      {"a smoothie ready",
       {kTexMexSmoothie},
       [this] { autoplaytest::DrinkReady(texmex.smoothieGlasses[0]); },
       "drag Main Beverage (SmoothieMachine0) -> Customer1"},
      {"corn wanted, none ready: the pot starts", {kCorn}, [] {}, "tap Appetizer_Raw"},
      {"corn ready",
       {kCorn},
       [this] { autoplaytest::PortionReady(texmex.cornPieces[0]); },
       "drag AppetizerPiece0 (CornPlate0) -> Customer1"},
      {"churros on the tray: the tray gives one",
       {kTexMexChurros},
       [this] { autoplaytest::TrayStocked(texmex.churrosTray, texmex.churrosPieces[0]); },
       "drag SpecialItem Parent (ChurrosStation) -> Customer1"},
  };
  // Each case on a fresh street.
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) { return Choose(Wanting(std::move(wants))); });
}

TEST_F(TexMexReaderTest, NothingWaitingAndNoCoinsNothingIsTouched) {
  Lay(0, {"Q"});
  EXPECT_EQ(Choose(autoplay::SeeCounter(kTexMexChurros)), "none");
}

}  // namespace
