// The tapas kitchen's touch down through the router: which pan a raw item
// goes into and how many of its group's pans are in use, what a press on
// each station takes into the hand and how it is held, the cake tray's next
// piece by its own pieces, a clean plate set out on the free slab with the
// picture of its side, a dish lifted with its parts drawn in order, and the
// presses that only move a held item's way home or take nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/tapas/TapasTouchFixture.h"

namespace tapastest {
namespace {

using K = TapasKitchenManager;

class TapasTouchDownTest : public TapasTouchTest {
 protected:
  std::vector<int> BusyPans() const {
    std::vector<int> busy;
    for (int i = 0; i < kPans; ++i)
      if (!PanDetails(i)->isEmpty) busy.push_back(i);
    return busy;
  }
  engine::GameObject* Raw(const std::vector<IngredientChunk>& chunks) const { return chunks.at(0).obj.at(0).get(); }
};

// --- Raw items into their pans ----------------------------------------------------------------

struct RawCase {
  const char* what;
  std::vector<IngredientChunk> K::*chunks;
  std::vector<int> pans;  // the group's pans in use, in the order they fill
  const char* look;       // the cooking picture table
};

class RawIntoPanTest : public TapasTouchDownTest, public kitchenkit::WithCase<RawCase> {};

KITCHEN_TEST_P(RawIntoPanTest, EachPressFillsTheNextFreePanOfTheGroupInUseAndNoneBeyond) {
  const RawCase& c = GetParam();
  Open([](K& k) {
    for (int i = 0; i < kPans; ++i) Drawn(Item(k.fryingPan.at(static_cast<size_t>(i))))->set_sprite(nullptr);
    for (auto* looks : {&k.fryingPanCalamariCombination, &k.fryingPanPadronPepperCombination,
                        &k.fryingPanPatatasBravasCombination, &k.fryingPanChickenChorizoCombination}) {
      looks->clear();
      for (int level = 0; level < 4; ++level) {
        FryingPanIngredientsCombinations stage;
        stage.sprite.push_back(Sprite("cooking" + std::to_string(level)));
        looks->push_back(stage);
      }
    }
  });
  engine::GameObject* raw = Raw(kitchen->*c.chunks);
  Drawn(raw, "rawLook");
  // The group's third pan is shown but past the two in use.
  Pan(c.pans[0] + 2)->SetActive(true);
  for (int press = 0; press < 3; ++press) TapAt(At(raw));

  EXPECT_EQ(BusyPans(), c.pans);
  for (int pan : c.pans) {
    engine::GameObject* item = Item(kitchen->fryingPan.at(static_cast<size_t>(pan)));
    EXPECT_TRUE(Shown(item));
    EXPECT_EQ(item->name(), "rawLookCooking");
    EXPECT_EQ(SpriteNameOf(item), "cooking0");
  }
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 3) << "also when every pan in use is busy";
  EXPECT_FALSE(Held()) << "a raw item is never taken into the hand";
}

KITCHEN_CASES(Groups, RawIntoPanTest,
              kitchenkit::Cases(RawCase{"Calamari", &K::calamariChunk, {0, 1}, "calamari"},
                                RawCase{"PatatasBravas", &K::patatasBravasChunk, {3, 4}, "patatasBravas"},
                                RawCase{"Chorizo", &K::chorizoChunk, {6, 7}, "chorizo"},
                                RawCase{"PadronPepper", &K::padronPepperChunk, {9, 10}, "padronPepper"}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(TapasTouchDownTest, RawItemsOfAnotherLevelStartNothingAndInputModeNoneStillCooksButPicksNothing) {
  Open();
  // The stock of level 1 is no station while the calamari plays at level 0.
  engine::GameObject* otherLevel = kitchen->calamariChunk.at(1).obj.at(0).get();
  otherLevel->SetActive(true);
  otherLevel->transform()->set_position({-5, 1.5f, 0});
  TapAt(At(otherLevel));
  EXPECT_TRUE(BusyPans().empty());

  kitchen->inputType = InputType::None;
  TapAt(At(Raw(kitchen->calamariChunk)));
  EXPECT_EQ(BusyPans(), std::vector<int>{0});
  engine::GameObject* chorizo = FriedInPan(6, "Chorizo", K::kChorizoId);
  TapAt(At(chorizo));
  EXPECT_FALSE(Held());
  EXPECT_FALSE(PanDetails(6)->isIngredientInHand);
}

// --- What a press takes -----------------------------------------------------------------------

enum class Pick { Topping, FriedInPan, FriedOnWarmer, Burnt, Fresca, Croquette, Dish };

struct PickCase {
  const char* what;
  Pick pick;
  bool itself;    // the touched item itself, not a copy
  bool atFinger;  // moved to the finger (else it stays where it lies)
  bool finished;  // a finished item's copy: its source held, offered to customers
  SoundState sound;
};

class PickTest : public TapasTouchDownTest, public kitchenkit::WithCase<PickCase> {
 protected:
  engine::GameObject* Source(Pick p) {
    switch (p) {
      case Pick::Topping:
        return Bowl("MarinatedOlive_");
      case Pick::FriedInPan:
        return FriedInPan(3, "PatatasBravas", K::kPatatasBravasId);
      case Pick::FriedOnWarmer:
        return FriedOnWarmer(1, "Chorizo", K::kChorizoId);
      case Pick::Burnt:
        return FriedInPan(0, "Calamari_Burnt", -1);
      case Pick::Fresca:
        return FilledFresca(2);
      case Pick::Croquette:
        return ReadyCroquette(1);
      case Pick::Dish:
        DishOn(2, 593, {K::kCalamariId});
        return PlateItem(2);
    }
    return nullptr;
  }
};

KITCHEN_TEST_P(PickTest, APressTakesTheStationsItemAsItsKindIsHeld) {
  const PickCase& c = GetParam();
  Open();
  engine::GameObject* source = Source(c.pick);
  const engine::Vector3 lies = At(source);
  // Pressed a little off the item's centre, still on it.
  const engine::Vector3 press =
      c.pick == Pick::Dish ? At(Place(2)) + engine::Vector3{0.3f, 0, 0} : lies + engine::Vector3{0.2f, 0.1f, 0};
  touch.DownWorld(press);

  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held == source, c.itself);
  EXPECT_TRUE(sound.Heard(c.sound));
  EXPECT_EQ(kitchen->isItemSelected, c.finished);
  EXPECT_EQ(kitchen->canMatchWithCustomers, c.finished);
  EXPECT_EQ(kitchen->itemSelected.get(), c.finished ? source : nullptr);
  if (c.finished) {
    EXPECT_FALSE(Shown(source) && SpriteOn(source)) << "its source is hidden meanwhile";
  }
  if (c.itself) {
    EXPECT_EQ(kitchen->itemPos, lies) << "it goes back there";
  }
  const engine::Vector3 at = At(held);
  EXPECT_NEAR(at.x, c.atFinger ? press.x : lies.x, 1e-4f);
  EXPECT_NEAR(at.y, c.atFinger ? press.y : lies.y, 1e-4f);
  EXPECT_NEAR(kitchen->destinationPos.x, at.x, 1e-4f) << "a refused item flies back here";
  EXPECT_NEAR(kitchen->destinationPos.y, at.y, 1e-4f);
  EXPECT_EQ(SortOrder(held), 14);
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(kitchen->moved);
}

KITCHEN_CASES(
    Stations, PickTest,
    kitchenkit::Cases(PickCase{"Topping", Pick::Topping, false, false, false, SoundState::SFX_PICK2},
                      PickCase{"FriedInPan", Pick::FriedInPan, true, true, false, SoundState::SFX_PICK2},
                      PickCase{"FriedOnWarmer", Pick::FriedOnWarmer, true, true, false, SoundState::SFX_PICK2},
                      PickCase{"Burnt", Pick::Burnt, true, false, false, SoundState::SFX_PICK2},
                      PickCase{"Fresca", Pick::Fresca, false, true, true, SoundState::SFX_MAIN_BEVERAGE_SELECT},
                      PickCase{"Croquette", Pick::Croquette, false, true, true, SoundState::SFX_PLATE_PICK_UP},
                      PickCase{"Dish", Pick::Dish, false, false, true, SoundState::SFX_PLATE_PICK_UP}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(TapasTouchDownTest, EachHeldKindCarriesItsOwnMarksAndItsStationKnows) {
  Open();
  // A fried item: its pan knows it is in the hand.
  TapAt(At(FriedInPan(0, "Calamari", K::kCalamariId)));
  ASSERT_TRUE(RunUntilHandEmpty());
  engine::GameObject* calamari = FriedInPan(0, "Calamari", K::kCalamariId);
  touch.DownWorld(At(calamari));
  EXPECT_TRUE(PanDetails(0)->isIngredientInHand);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // Off the food warmer, the slot's glow goes out.
  engine::GameObject* warm = FriedOnWarmer(0, "Chorizo", K::kChorizoId);
  touch.DownWorld(At(warm));
  EXPECT_FALSE(Shown(Storage(0)->transform()->GetChild(1)->gameObject()));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A Fresca: a copy "Main Beverage" at full size, the machine's shadow hidden.
  engine::GameObject* cup = FilledFresca(1);
  touch.DownWorld(At(cup));
  EXPECT_EQ(Held()->name(), "Main Beverage");
  EXPECT_FLOAT_EQ(ScaleX(Held()), 1.0f);
  EXPECT_FALSE(Shown(FrescaMachine(1)->transform()->Find("Shadow")->gameObject()));
  EXPECT_FALSE(SpriteOn(cup));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A croquette portion: its copy "Appetizer" at 0.8, its part drawn over it;
  // the portion, its plate and its bechamel without their pictures.
  engine::GameObject* portion = ReadyCroquette(2, /*bechamel=*/true);
  touch.DownWorld(At(portion));
  EXPECT_EQ(Held()->name(), "Appetizer");
  EXPECT_FLOAT_EQ(ScaleX(Held()), 0.8f);
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f);
  EXPECT_EQ(SortOrder(Held()->transform()->GetChild(0)->gameObject()), 25);
  EXPECT_FALSE(SpriteOn(portion));
  EXPECT_FALSE(SpriteOn(CroquettePlate(2)));
  EXPECT_FALSE(SpriteOn(portion->transform()->GetChild(0)->gameObject()));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(portion)) << "a tap shows it again";
  EXPECT_TRUE(SpriteOn(CroquettePlate(2)));
  EXPECT_TRUE(SpriteOn(portion->transform()->GetChild(0)->gameObject()));
}

TEST_F(TapasTouchDownTest, ADishLiftedOffItsPlateDrawsItsPartsInOrder) {
  Open();
  DishOn(0, 600, {K::kCalamariId, K::kMarinatedOliveId, K::kPatatasBravasId});
  // Part order in the holder: Calamari, PatatasBravas, MarinatedOlive, ...
  touch.DownWorld(At(Place(0)));
  engine::GameObject* copy = Held();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_FALSE(SpriteOn(Place(0))) << "the slab drawn without its plate";
  EXPECT_FALSE(Shown(PlateItem(0)));
  EXPECT_EQ(SortOrder(copy->transform()->Find("Calamari")->gameObject()), 26);
  EXPECT_EQ(SortOrder(copy->transform()->Find("PatatasBravas")->gameObject()), 27);
  EXPECT_EQ(SortOrder(copy->transform()->Find("MarinatedOlive")->gameObject()), 27);
  EXPECT_EQ(SortOrder(copy), 14);

  // An empty slab lifts nothing.
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  TapAt(At(Place(3)));
  EXPECT_FALSE(Held());
}

// --- The cake tray ----------------------------------------------------------------------------

struct CakeCase {
  int left;
  int piece;  // the tray's child taken
};

class CakePieceTest : public TapasTouchDownTest, public kitchenkit::WithCase<CakeCase> {};

KITCHEN_TEST_P(CakePieceTest, ThePieceTakenIsCountedByTheTraysOwnPieces) {
  const CakeCase& c = GetParam();
  Open();
  engine::GameObject* cakeTray = CakeTray(c.left);
  for (int i = 0; i < kCakePieces; ++i) tray->shadowObj[static_cast<size_t>(i)]->SetActive(i == c.piece);
  touch.DownWorld(At(cakeTray) + engine::Vector3{0.45f, 0, 0});

  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "SpecialItem2");
  EXPECT_EQ(kitchen->itemSelected.get(), CakePiece(c.piece));
  EXPECT_EQ(tray->selectedPeace.get(), CakePiece(c.piece));
  EXPECT_FALSE(SpriteOn(CakePiece(c.piece)));
  EXPECT_EQ(SpriteNameOf(Held()), "cake_0") << "drawn as the cake served at its level";
  EXPECT_FALSE(Shown(tray->shadowObj[static_cast<size_t>(c.piece)]));
  if (c.piece + 1 < kCakePieces) {
    EXPECT_TRUE(Shown(tray->shadowObj[static_cast<size_t>(c.piece + 1)]));
  }
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
}

// Three pieces on the tray: with 3 left the first goes, with 1 the last, and
// with more left than pieces the first.
KITCHEN_CASES(Stock, CakePieceTest, kitchenkit::Cases(CakeCase{3, 0}, CakeCase{2, 1}, CakeCase{1, 2}, CakeCase{5, 0}));

TEST_F(TapasTouchDownTest, AnEmptyCakeTrayGivesNothing) {
  Open();
  engine::GameObject* cakeTray = CakeTray(0);
  TapAt(At(cakeTray));
  EXPECT_FALSE(Held());
}

// --- Plates, the raw croquette, a press while something is held ------------------------------

TEST_F(TapasTouchDownTest, TheStackSetsACleanPlateOnTheFirstFreeSlabWithThePictureOfItsSide) {
  ApplianceRow(K::kTableTopEntry).upgradeLevel = 2;  // four slabs in use
  Open();
  engine::GameObject* stack = kitchen->plateChunk.at(0).obj.at(0).get();
  Drawn(stack, "stackLook");
  SetOut(0);
  for (int press = 0; press < 4; ++press) TapAt(At(stack));

  for (int i = 1; i < kPlaces; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Place(i)->GetComponent<PlateDetails>()->isEmpty);
    EXPECT_TRUE(PlateRecord(i)->canPutIngredients);
    EXPECT_EQ(PlateRecord(i)->productPrice, 2) << "the plate's capacity at its level";
  }
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "plate_0") << "slab ids up to 2 take the right-hand picture";
  EXPECT_EQ(SpriteNameOf(PlateItem(3)), "plateLeft_0");
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 3) << "the fourth press finds no free slab";
  EXPECT_FALSE(Held());
}

TEST_F(TapasTouchDownTest, TheRawCroquetteStartsTheFryerUnlessTheAutoFryerDoesItsWork) {
  for (bool autoFryer : {false, true}) {
    SCOPED_TRACE(autoFryer);
    Global::set_isAutoCookerEnabledForTapas(autoFryer);
    if (!kitchen) Open();
    kitchen->appetizerRaw[0]->SetActive(true);
    sound.Clear();
    TapAt(At(kitchen->appetizerRaw[0].get()));
    EXPECT_EQ(sound.Heard(SoundState::SFX_OVEN_LID_CLOSE), !autoFryer);
    EXPECT_EQ(K::startcroquetteFyer, autoFryer) << "the fryer takes the request when it starts";
    K::startcroquetteFyer = false;
  }
}

// A press during a flight home picks nothing and starts nothing: it moves
// the flight's end to where the item is, so it lands there at once.
TEST_F(TapasTouchDownTest, APressWhileAnItemFliesHomeOnlyEndsItsFlightWhereItIs) {
  Open();
  engine::GameObject* calamari = FriedInPan(0, "Calamari", K::kCalamariId);
  const engine::Vector3 home = At(calamari);
  DragDrop(At(calamari), kNowhere);
  ASSERT_EQ(Held(), calamari) << "on its way home";
  kitchen->wrongDelivery = false;

  touch.DownWorld(At(Raw(kitchen->calamariChunk)));
  EXPECT_EQ(BusyPans(), std::vector<int>{0}) << "no raw item starts";
  EXPECT_GT(std::abs(kitchen->destinationPos.y - home.y), 1.0f) << "the flight's end is where the press caught it";
  EXPECT_FALSE(Held()) << "landed there";
  EXPECT_EQ(At(calamari), home) << "and, not dragged, put back onto its pan";
  EXPECT_TRUE(kitchen->wrongDelivery);
  touch.Up();
  EXPECT_FALSE(Held());
}

}  // namespace
}  // namespace tapastest
