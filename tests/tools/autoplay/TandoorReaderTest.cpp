// The bot's reading of the tandoor street, against the built scene "City18"
// (the kitchen does not set the stations up outside a level: they are put in
// each state by hand, as the kitchen, the oven and the slicer show them):
// for a customer's order it picks the gesture a quick player picks, found
// under the names the scene gives its stations and by the words of the
// pictures the oven gives what it bakes; and each step of the naan and
// tandoori-chicken lessons asks for the gesture its hand shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Readers.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "scenes/bundledstreets/BundledStreetTestSupport.h"
#include "scenes/street/StreetParts.h"
#include "scenes/tandoorstreet/TandoorStreet.h"
#include "tools/autoplay/ReaderTestSupport.h"

namespace {

using engine::GameObject;
using Id = InGameBoardingIDs;

// Naan alone, naan with butter chicken, tandoori chicken alone; the lassi
// and the halwa.
constexpr int kN = 729, kNBc = 730, kTc = 737, kLassi = 745, kHalwa = 746;

class TandoorReaderTest : public bundledstreettest::BundledStreetTest {
 protected:
  void SetUp() override {
    BundledStreetTest::SetUp();
    Fresh();
  }
  void ResetStatics() override {
    BundledStreetTest::ResetStatics();
    TandoorKitchenManager::ResetForTests();
  }

  // The street as the kitchen shows it at the start of a level with every
  // station of level 0 bought and every item unlocked: two plate places and
  // the first oven slot open, the level-0 plate stack, dough, skewers,
  // slicer and side dishes.
  void Fresh() {
    Global::cityID = tandoorstreet::kStreet;
    Global::isGamePlayState = true;
    tandoor = tandoorstreet::BuildTandoorStreet({.withScreenHost = false});
    for (size_t i = 0; i < 2; ++i) tandoor.slabLock[i]->SetActive(false);
    tandoor.tandoorOvenLock[0]->SetActive(false);
    tandoor.ovens[0]->slotCollider->set_enabled(true);
    for (GameObject* go :
         {tandoor.tandoorPlateChunk[0], tandoor.nanBase[0], tandoor.chickenBase[0], tandoor.NanSlicerObject[0],
          tandoor.tandoorButterChickenChunk[0], tandoor.tandoorRaitaChunk[0], tandoor.tandoorBiriyaniChunk[0]})
      go->SetActive(true);
  }

  // A plate laid out on place `place` with the foods `layers` on it.
  void Lay(int place, const std::vector<const char*>& layers) {
    autoplaytest::LayPlate(tandoor.slab[static_cast<size_t>(place)],
                           street::parts::Art("TandoorServingPlate_0", {1, 1}), layers);
  }
  // What bakes in the first slot, drawn with the oven's picture `picture`.
  GameObject* InSlot(const std::string& picture) {
    GameObject* item = tandoor.ovens[0]->item->gameObject();
    item->SetActive(true);
    auto* r = item->GetComponent<engine::SpriteRenderer>();
    r->set_sprite(street::parts::Art(picture, {1, 1}));
    r->set_enabled(true);
    return item;
  }
  void CutNaanReady() { autoplaytest::PortionReady(tandoor.AppatizerObject->potatoWedges[0].get()); }
  void NaanInSlicer() { tandoor.nanSlicerPrepObject[0]->SetActive(true); }

  autoplay::Counter Wanting(std::vector<int> wants) {
    return autoplaytest::OneWaiting(kHalwa, tandoor.customers[0], std::move(wants));
  }

  tandoorstreet::TandoorStreet tandoor;
};

TEST_F(TandoorReaderTest, ForEachOrderThePlayersNextGestureOnTheStationsItNames) {
  const std::vector<autoplaytest::OrderCase> cases = {
      {"a naan from nothing: a plate from the stack", {kN}, [] {}, "tap PlateChunk_0"},
      {"a plate laid, nothing baking: the dough into the free slot",
       {kN},
       [this] { Lay(0, {}); },
       "drag RawNaan_0 (RawSupplies) -> OvenSlot0"},
      {"the naan baking (its raw picture): nothing to do",
       {kN},
       [this] {
         Lay(0, {});
         InSlot("SingleRawNaan_0");
       },
       "none"},
      {"the naan baked: into the slicer",
       {kN},
       [this] {
         Lay(0, {});
         InSlot("CookedNaan_0");
       },
       "drag SlotItem (OvenSlot0) -> NaanSlicer_0"},
      {"a naan lying in the slicer: the slicer started",
       {kN},
       [this] {
         Lay(0, {});
         NaanInSlicer();
       },
       "tap NaanSlicer_0"},
      {"a naan lying in the slicer while it cuts: nothing to do",
       {kN},
       [this] {
         Lay(0, {});
         NaanInSlicer();
         tandoor.AppatizerObject->redlightForTandoorNanSlicer[0]->SetActive(true);
       },
       "none"},
      {"a cut naan: onto the laid plate",
       {kN},
       [this] {
         Lay(0, {});
         CutNaanReady();
       },
       "drag Appetizer (CutNaanPlate0) -> Plate_1"},
      {"a naan on its plate and butter chicken wanted: the scoop onto it",
       {kNBc},
       [this] { Lay(0, {"Naan"}); },
       "drag ButterChickenPicker_0 (ButterChickenStation_0) -> Plate_1"},
      {"the naan on its plate: served", {kN}, [this] { Lay(0, {"Naan"}); }, "drag Plate_1 (Plates) -> Customer1"},
      {"a tandoori chicken wanted, a plate laid: a skewer into the free slot",
       {kTc},
       [this] { Lay(0, {}); },
       "drag RawTandoorSkewer_0 (RawSupplies) -> OvenSlot0"},
      {"the chicken baked: from its slot onto the plate",
       {kTc},
       [this] {
         Lay(0, {});
         InSlot("CookedRotatingTandoorChicken_0");
       },
       "drag SlotItem (OvenSlot0) -> Plate_1"},
      {"something burnt in the oven: into the bin",
       {kN},
       [this] {
         Lay(0, {});
         InSlot("OvenBurnt_0");
       },
       "drag SlotItem (OvenSlot0) -> DustBin"},
      {"a lassi ready: served",
       {kLassi},
       [this] { autoplaytest::DrinkReady(tandoor.lassiGlasses[0]); },
       "drag Main Beverage (LassiMachine0) -> Customer1"},
      {"a halwa on its tray: served",
       {kHalwa},
       [this] { autoplaytest::TrayStocked(tandoor.halwaTray, tandoor.halwaPieces.back()); },
       "drag Halwa Parent (HalwaStation) -> Customer1"},
  };
  autoplaytest::ExpectEachGesture(
      cases,
      [this] {
        TearDown();
        SetUp();
      },
      [this](std::vector<int> wants) { return autoplaytest::ChooseOn(tandoorstreet::kStreet, Wanting(wants)); });
}

TEST_F(TandoorReaderTest, EachStepOfTheLessonsAsksForTheGestureItsHandShows) {
  struct Case {
    Id step;
    std::function<void()> arrange;
    std::string gesture;
  };
  const std::vector<Case> cases = {
      {Id::DragNanDough, [] {}, "drag RawNaan_0 (RawSupplies) -> OvenSlot0"},
      {Id::TapOnPlateForNan, [] {}, "tap PlateChunk_0"},
      {Id::NanReadyDragToSlicer, [this] { InSlot("CookedNaan_0"); }, "drag SlotItem (OvenSlot0) -> NaanSlicer_0"},
      {Id::TapOnNanSlicer, [this] { NaanInSlicer(); }, "tap NaanSlicer_0"},
      {Id::DragNanToPlate,
       [this] {
         Lay(0, {});
         CutNaanReady();
       },
       "drag Appetizer (CutNaanPlate0) -> Plate_1"},
      {Id::ServeNanToCustomer, [this] { Lay(0, {"Naan"}); }, "drag Plate_1 (Plates) -> Customer1"},
      {Id::DragTandoorSkewer, [] {}, "drag RawTandoorSkewer_0 (RawSupplies) -> OvenSlot0"},
      {Id::TapOnPlateForTandoor, [] {}, "tap PlateChunk_0"},
      {Id::DragTandoorToPlate,
       [this] {
         Lay(0, {});
         InSlot("CookedRotatingTandoorChicken_0");
       },
       "drag SlotItem (OvenSlot0) -> Plate_1"},
      {Id::ServeTandoorToCustomer, [this] { Lay(0, {"TandoorChicken"}); }, "drag Plate_1 (Plates) -> Customer1"},
      // What the lesson waits for is not there yet: the bot waits too.
      {Id::NanReadyDragToSlicer, [this] { InSlot("SingleRawNaan_0"); }, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(InGameBoarding::ToString(c.step));
    TearDown();
    SetUp();
    c.arrange();
    const int wants = c.step >= Id::DragTandoorSkewer ? kTc : kN;
    EXPECT_EQ(autoplaytest::LessonOn(tandoorstreet::kStreet, c.step, Wanting({wants})), c.gesture);
  }
  EXPECT_EQ(autoplaytest::LessonOn(tandoorstreet::kStreet, Id::CollectCoinsTaco, Wanting({kN})), "asks nothing");
}

}  // namespace
