// The tapas kitchen's flight home and landing: what each refused item
// becomes where it was taken and the sound it lands with, the cake tray's
// shadows put back by the tray's own pieces, an item caught on its way and
// let go over a plate or a warmer slot, and flights whose item or station is
// gone on the way.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/tapas/TapasTouchFixture.h"

namespace tapastest {
namespace {

using K = TapasKitchenManager;

class TapasFlyBackTest : public TapasTouchTest {
 protected:
  void SetUp() override {
    TapasTouchTest::SetUp();
    Open();
  }
  // The fried `item` held as a press takes it, then landing over `over` as
  // one caught and dragged there on its way home: the landing decides
  // under it.
  void LandDraggedOver(engine::GameObject* item, engine::Vector3 over) {
    kitchen->selectedObject = item;
    kitchen->itemPos = At(item);
    kitchen->scaleX = kitchen->scaleY = 1;
    kitchen->doScale = false;
    if (auto* pan = item->transform()->parent()->GetComponent<FryingPanDetails>()) pan->isIngredientInHand = true;
    item->transform()->set_position({over.x, over.y, 0});
    kitchen->moved = true;
    kitchen->OnMouseUpCustom1();
  }
};

// --- What lands, and how it sounds ------------------------------------------------------------

enum class Refused { Dish, Fresca, FrescaTapped, Cake, ToppingTapped, ToppingDragged, Fried, Warm };

struct LandingCase {
  const char* what;
  Refused refused;
  int plateDown, glassReturn, beverageDelivery, pick1, selectAppetizer, mexCoster;
};

class LandingTest : public TapasFlyBackTest, public kitchenkit::WithCase<LandingCase> {
 protected:
  // Pressed where the case's item lies; the item that goes back there.
  engine::GameObject* Source(Refused r) {
    switch (r) {
      case Refused::Dish:
        DishOn(1, 593, {K::kCalamariId});
        return PlateItem(1);
      case Refused::Fresca:
      case Refused::FrescaTapped:
        return FilledFresca(3);
      case Refused::Cake:
        CakeTray(3);
        return CakePiece(0);
      case Refused::ToppingTapped:
      case Refused::ToppingDragged:
        return Bowl("LemonSlice_");
      case Refused::Fried:
        return FriedInPan(4, "PatatasBravas", K::kPatatasBravasId);
      case Refused::Warm:
        return FriedOnWarmer(0, "Calamari", K::kCalamariId);
    }
    return nullptr;
  }
};

KITCHEN_TEST_P(LandingTest, ARefusedItemEndsWhereItWasTakenWithTheSoundOfItsKind) {
  const LandingCase& c = GetParam();
  engine::GameObject* source = Source(c.refused);
  const engine::Vector3 home = At(source);
  engine::Vector3 press = c.refused == Refused::Dish ? At(Place(1)) : home;
  if (c.refused == Refused::Cake) press = At(tray->gameObject()) + engine::Vector3{0.45f, 0, 0};
  sound.Clear();
  // Dropped over nothing (the release sends it home), or tapped.
  if (c.refused == Refused::ToppingTapped || c.refused == Refused::FrescaTapped)
    TapAt(press);
  else
    DragDrop(press, kNowhere);
  ASSERT_TRUE(RunUntilHandEmpty());

  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), c.plateDown);
  EXPECT_EQ(sound.Count(SoundState::SFX_GLASS_RETURN), c.glassReturn);
  EXPECT_EQ(sound.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), c.beverageDelivery);
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK1), c.pick1);
  EXPECT_EQ(sound.Count(SoundState::SFX_SELECT_APPETIZER) - (c.refused == Refused::Cake ? 1 : 0), c.selectAppetizer)
      << "besides the press on the tray";
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), c.mexCoster);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(kitchen->playPlatePutDownSound);
  EXPECT_FALSE(kitchen->shouldPlaySFX);
  EXPECT_EQ(At(source), home);
  EXPECT_TRUE(Shown(source));
  if (c.refused != Refused::ToppingTapped && c.refused != Refused::ToppingDragged) {
    EXPECT_TRUE(SpriteOn(source));
  }
  switch (c.refused) {
    case Refused::Dish:
      EXPECT_TRUE(SpriteOn(Place(1))) << "the slab shows its plate again";
      break;
    case Refused::Fresca:
    case Refused::FrescaTapped:
      EXPECT_TRUE(Shown(FrescaMachine(3)->transform()->Find("Shadow")->gameObject()));
      break;
    case Refused::Fried:
      EXPECT_FALSE(PanDetails(4)->isEmpty) << "the pan goes on with it";
      EXPECT_FALSE(PanDetails(4)->isIngredientInHand);
      break;
    case Refused::Warm:
      EXPECT_FALSE(Storage(0)->GetComponent<engine::BoxCollider>()->enabled()) << "still the slot's";
      break;
    default:
      break;
  }
}

KITCHEN_CASES(Items, LandingTest,
              kitchenkit::Cases(LandingCase{"Dish", Refused::Dish, 1, 0, 0, 0, 0, 0},
                                LandingCase{"Fresca", Refused::Fresca, 0, 2, 1, 0, 0, 0},
                                LandingCase{"FrescaTapped", Refused::FrescaTapped, 0, 1, 1, 0, 0, 0},
                                LandingCase{"Cake", Refused::Cake, 0, 0, 0, 1, 1, 0},
                                LandingCase{"ToppingTapped", Refused::ToppingTapped, 0, 0, 0, 0, 0, 0},
                                LandingCase{"ToppingDragged", Refused::ToppingDragged, 0, 0, 0, 1, 0, 0},
                                LandingCase{"Fried", Refused::Fried, 0, 0, 0, 0, 0, 1},
                                LandingCase{"Warm", Refused::Warm, 0, 0, 0, 0, 0, 1}),
              [](const auto& param) { return std::string(param.param.what); });

// The tray has three pieces: a refused piece puts back the shadow of the
// slot its taking used, counted on the tray itself, not on a tray of eight.
TEST_F(TapasFlyBackTest, ARefusedCakePieceShowsAgainTheShadowOfItsOwnSlot) {
  engine::GameObject* cakeTray = CakeTray(2);
  const engine::Vector3 edge = At(cakeTray) + engine::Vector3{0.45f, 0, 0};
  for (bool tapped : {true, false}) {
    SCOPED_TRACE(tapped);
    for (int i = 0; i < kCakePieces; ++i) tray->shadowObj[static_cast<size_t>(i)]->SetActive(i == 1);
    if (tapped)
      TapAt(edge);
    else
      DragDrop(edge, kNowhere);
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(Shown(tray->shadowObj[1])) << "piece 1 of 3 with 2 left";
    if (!tapped) {
      EXPECT_FALSE(Shown(tray->shadowObj[2])) << "the landing hides the next slot's shadow again";
    }
    EXPECT_TRUE(SpriteOn(CakePiece(1)));
    EXPECT_EQ(Global::TapasTresLechesCakeCount(), 2) << "nothing leaves the tray";
  }
}

// --- Caught on its way and let go ------------------------------------------------------------

TEST_F(TapasFlyBackTest, AFriedItemLetGoOverAPlateThatTakesItLeavesItsPanNeverStaysOnBoth) {
  // Patatas bravas on a bare plate make no dish yet; the plate holds them all the same.
  SetOut(0);
  engine::GameObject* bravas = FriedInPan(3, "PatatasBravas", K::kPatatasBravasId);
  LandDraggedOver(bravas, At(Place(0)));
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::kPatatasBravasId});
  EXPECT_TRUE(PanDetails(3)->isEmpty) << "not on the plate and in the pan at once";
  EXPECT_FALSE(Held());

  // Beside its partner it goes back to its pan, the plate as it was.
  SetOut(1, {K::kPadronPepperId});
  engine::GameObject* second = FriedInPan(4, "PatatasBravas", K::kPatatasBravasId);
  const engine::Vector3 home = At(second);
  LandDraggedOver(second, At(Place(1)));
  EXPECT_EQ(PlateRecord(1)->ingredientIDs, std::vector<int>{K::kPadronPepperId});
  EXPECT_FALSE(PanDetails(4)->isEmpty);
  EXPECT_EQ(At(second), home);
  EXPECT_FALSE(Held());

  // A calamari on a plate that holds one already goes back too.
  SetOut(2, {K::kCalamariId});
  engine::GameObject* calamari = FriedInPan(0, "Calamari", K::kCalamariId);
  LandDraggedOver(calamari, At(Place(2)));
  EXPECT_EQ(PlateRecord(2)->ingredientIDs, std::vector<int>{K::kCalamariId});
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_FALSE(Held());
}

TEST_F(TapasFlyBackTest, AnItemLetGoOverAWarmerSlotIsKeptGoesBackOrStaysByItsKind) {
  engine::GameObject* slot = FreeWarmerSlot(2);
  engine::GameObject* chorizo = FriedInPan(6, "Chorizo", K::kChorizoId);
  LandDraggedOver(chorizo, At(slot));
  EXPECT_EQ(slot->transform()->GetChild(0)->gameObject()->name(), "Chorizo");
  EXPECT_TRUE(PanDetails(6)->isEmpty);
  EXPECT_FALSE(Held());

  engine::GameObject* other = FreeWarmerSlot(3);
  engine::GameObject* burnt = FriedInPan(9, "PadronPepper_Burnt", -1);
  const engine::Vector3 home = At(burnt);
  LandDraggedOver(burnt, At(other));
  EXPECT_EQ(At(burnt), home) << "a burnt item goes back to its pan";
  EXPECT_FALSE(Held());

  engine::GameObject* burntCalamari = FriedInPan(1, "Calamari_Burnt", -1);
  LandDraggedOver(burntCalamari, At(other));
  EXPECT_EQ(Held(), burntCalamari) << "a burnt calamari stays where it landed";
}

// --- Flights whose item or station is gone ----------------------------------------------------

TEST_F(TapasFlyBackTest, AFlightWhoseItemOrItsSourceIsGoneOnTheWayEndsQuietly) {
  // The pan taken down with its calamari on the way home.
  engine::GameObject* calamari = FriedInPan(0, "Calamari", K::kCalamariId);
  DragDrop(At(calamari), kNowhere);
  ASSERT_EQ(Held(), calamari);
  sound.Clear();
  engine::Destroy(Pan(0));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 0) << "no landing";

  // A dish's copy whose dish is gone on the way lands with nothing to show again.
  DishOn(2, 593, {K::kCalamariId});
  DragDrop(At(Place(2)), kNowhere);
  ASSERT_NE(Held(), nullptr);
  engine::Destroy(PlateItem(2));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);

  // A copy itself gone on the way ends the flight without a landing.
  DragDrop(At(Bowl("MarinatedOlive_")), kNowhere);
  ASSERT_NE(Held(), nullptr);
  kitchen->playPlatePutDownSound = true;
  engine::Destroy(Held());
  Step(30);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(kitchen->playPlatePutDownSound) << "the landing, which clears it, did not run";
}

}  // namespace
}  // namespace tapastest
