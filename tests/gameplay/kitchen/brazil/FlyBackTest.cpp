// The Brazil kitchen's flight home and landing: what each refused item
// becomes where it was taken and the sound it lands with, the papaya-cream
// tray's shadows put back by the tray's own pieces, an item caught on its
// way and let go over a plate, a warmer slot, a customer or the bin, and
// flights whose item or station is gone on the way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "gameplay/kitchen/brazil/BrazilTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "state/global/Global.h"

namespace braziltest {
namespace {

using K = BrazilKitchenManager;
using kitchenkit::Guest;

class BrazilFlyBackTest : public BrazilTouchTest {
 protected:
  void SetUp() override {
    BrazilTouchTest::SetUp();
    Open();
  }
  // The item pressed at `press` refused over nothing and flying home, then
  // caught and let go over `over` on its way: the landing decides under it.
  void LandCaughtOver(engine::Vector3 press, engine::Vector3 over) {
    DragDrop(press, kNowhere);
    ASSERT_NE(Held(), nullptr) << "on its way home";
    Held()->transform()->set_position({over.x, over.y, 0});
    kitchen->moved = true;
    kitchen->OnMouseUpCustom1();
  }
  engine::GameObject* Shadow(int i) const { return papaya->shadowObj.at(static_cast<size_t>(i)).get(); }
};

// --- What lands, and how it sounds ------------------------------------------------------------

enum class Refused { Dish, Lemonade, LemonadeTapped, Shrimp, Papaya, Chard, Acaraje, Pot, Kept };

struct LandingCase {
  const char* what;
  Refused refused;
  int plateDown, glassReturn, beverageDelivery, selectAppetizer, mexCoster;
};

class LandingTest : public BrazilFlyBackTest, public kitchenkit::WithCase<LandingCase> {
 protected:
  // The item that goes back where it was taken.
  engine::GameObject* Source(Refused r) {
    switch (r) {
      case Refused::Dish:
        PlateWith(1, {K::kFejioadaId}, 751);
        return PlateItem(1);
      case Refused::Lemonade:
      case Refused::LemonadeTapped:
        return FilledLemonade(1);
      case Refused::Shrimp:
        return ReadyShrimp(2);
      case Refused::Papaya:
        return PapayaPiece(0);
      case Refused::Chard:
        return kitchen->chardChunk.get();
      case Refused::Acaraje:
        return FriedAcaraje(0);
      case Refused::Pot:
        return CookedPot(1);
      case Refused::Kept:
        return KeptFeijoada(0);
    }
    return nullptr;
  }
};

KITCHEN_TEST_P(LandingTest, ARefusedItemEndsWhereItWasTakenWithTheSoundOfItsKind) {
  const LandingCase& c = GetParam();
  engine::GameObject* source = Source(c.refused);
  const engine::Vector3 home = At(source);
  const engine::Vector3 press = c.refused == Refused::Dish     ? At(Place(1))
                                : c.refused == Refused::Papaya ? TrayPoint()
                                                               : home;
  sound.Clear();
  if (c.refused == Refused::LemonadeTapped)
    TapAt(press);
  else
    DragDrop(press, kNowhere);
  ASSERT_TRUE(RunUntilHandEmpty());

  EXPECT_TRUE(Shown(source));
  // A pot back on its stove slot is drawn by the slot.
  EXPECT_TRUE(SpriteOn(c.refused == Refused::Pot ? Pan(1) : source)) << "the source shows again";
  EXPECT_EQ(At(source), home);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(kitchen->wrongDelivery) << "ready for the next hold";
  EXPECT_FALSE(kitchen->playPlatePutDownSound);
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), c.plateDown);
  EXPECT_EQ(sound.Count(SoundState::SFX_GLASS_RETURN), c.glassReturn);
  EXPECT_EQ(sound.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), c.beverageDelivery);
  EXPECT_EQ(sound.Count(SoundState::SFX_SELECT_APPETIZER), c.selectAppetizer);
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), c.mexCoster);
  switch (c.refused) {
    case Refused::Dish:
      EXPECT_TRUE(SpriteOn(Place(1))) << "the place draws its plate again";
      break;
    case Refused::Lemonade:
    case Refused::LemonadeTapped:
      EXPECT_TRUE(Shown(Machine(1)->transform()->Find("Shadow")->gameObject()));
      break;
    case Refused::Pot:
      EXPECT_FALSE(PanDetails(1)->isIngredientInHand) << "the slot goes on cooking it";
      EXPECT_FALSE(PanDetails(1)->isEmpty);
      EXPECT_EQ(SortOrder(source), 4);
      EXPECT_EQ(SortOrder(source->transform()->Find("Fejioada")->gameObject()), 5);
      break;
    case Refused::Kept:
      EXPECT_TRUE(Shown(Storage(0)->transform()->GetChild(1)->gameObject())) << "its lid";
      break;
    default:
      break;
  }
}

// Counted from the press on: the papaya cream's SFX_SELECT_APPETIZER is its
// pick sound; a tapped glass shows its shadow again at the release, so only
// its landing sounds return it.
KITCHEN_CASES(Items, LandingTest,
              kitchenkit::Cases(LandingCase{"Dish", Refused::Dish, 1, 0, 0, 0, 0},
                                LandingCase{"Lemonade", Refused::Lemonade, 0, 2, 1, 0, 0},
                                LandingCase{"LemonadeTapped", Refused::LemonadeTapped, 0, 1, 1, 0, 0},
                                LandingCase{"Shrimp", Refused::Shrimp, 0, 0, 0, 1, 0},
                                LandingCase{"PapayaCream", Refused::Papaya, 1, 0, 0, 1, 0},
                                LandingCase{"ChardLandsSilently", Refused::Chard, 0, 0, 0, 0, 0},
                                LandingCase{"Acaraje", Refused::Acaraje, 0, 0, 0, 0, 0},
                                LandingCase{"Pot", Refused::Pot, 0, 0, 0, 0, 1},
                                LandingCase{"KeptFeijoada", Refused::Kept, 0, 0, 0, 0, 1}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilFlyBackTest, AfterAServeOrAThrowAnArrivalIsSilent) {
  engine::GameObject* glass = FilledLemonade(0);
  DragDrop(At(glass), kNowhere);
  kitchen->wrongDelivery = false;
  sound.Clear();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(sound.Count(SoundState::SFX_MAIN_BEVERAGE_DELIVERY), 0);
  EXPECT_EQ(sound.Count(SoundState::SFX_GLASS_RETURN), 1) << "only the glass set back on its dispenser";
  EXPECT_TRUE(kitchen->wrongDelivery);
}

// --- The papaya-cream tray --------------------------------------------------------------------

// The shadows follow the tray as it is: a piece comes back to the slot it
// was taken from, counted by the tray's own pieces, not a fixed number.
TEST_F(BrazilFlyBackTest, APapayaCreamPieceBackHomeShowsTheShadowOfItsOwnSlot) {
  Global::totalPapayaCream = 8;
  Global::set_BrazilPapayaCreamCount(2);
  for (int i = 0; i < kPapayaPieces; ++i) Shadow(i)->SetActive(i == 1);
  DragDrop(TrayPoint(), kNowhere);
  ASSERT_EQ(kitchen->itemSelected.get(), PapayaPiece(1));
  EXPECT_FALSE(Shown(Shadow(1)));
  EXPECT_TRUE(Shown(Shadow(2)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(Shadow(1)));
  EXPECT_FALSE(Shown(Shadow(2)));
  EXPECT_TRUE(SpriteOn(PapayaPiece(1)));

  // A tap shows the piece's own shadow again at once.
  for (int i = 0; i < kPapayaPieces; ++i) Shadow(i)->SetActive(false);
  TapAt(TrayPoint());
  EXPECT_TRUE(Shown(Shadow(1)));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(Shadow(1)));
}

TEST_F(BrazilFlyBackTest, WithNoPapayaCreamLeftEveryArrivalShowsTheRefillButton) {
  DragDrop(At(kitchen->chardChunk.get()), kNowhere);
  Global::set_BrazilPapayaCreamCount(0);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(kitchen->refillSpecialItem));
}

// --- Caught on the way and let go -------------------------------------------------------------

TEST_F(BrazilFlyBackTest, CaughtOverAPlateAnIngredientItTakesIsUsedUpThere) {
  // A cooked pot: the plate holds the feijoada, the stove slot is free.
  engine::GameObject* pot = CookedPot(0);
  const engine::Vector3 home = At(pot);
  LandCaughtOver(home, At(Place(1)));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(PlateRecord(1)->Contains(K::kFejioadaId));
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  EXPECT_EQ(At(pot), home);
  EXPECT_EQ(pot->name(), "Raw_Ingredients");

  // An acaraje: the plate holds it and the fryer plate is free, not showing
  // it a second time.
  LandCaughtOver(At(FriedAcaraje(1)), At(Place(0)));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kAcarajeVatapaId));
  EXPECT_FALSE(Shown(Acaraje(1)));
  EXPECT_FALSE(Shown(kitchen->cookedAcarajeObject.at(1)));

  // A side the plate holds already goes; the plate is unchanged.
  PlateWith(0, {K::kSalsaId});
  const std::vector<int> before = PlateRecord(0)->ingredientIDs;
  LandCaughtOver(At(kitchen->salsaChunk.get()), At(Place(0)));
  EXPECT_FALSE(Held());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, before);
}

TEST_F(BrazilFlyBackTest, CaughtOverAPlateABurntPotOrAFinishedItemsCopyGoesHome) {
  // A burnt pot is no feijoada for a plate: it goes back on its slot.
  engine::GameObject* burnt = PotOnStove(1, "BurntFejioada");
  const engine::Vector3 home = At(burnt);
  LandCaughtOver(home, At(Place(0)));
  EXPECT_FALSE(Held());
  EXPECT_FALSE(PlateRecord(0)->Contains(K::kFejioadaId));
  EXPECT_EQ(At(burnt), home);
  EXPECT_FALSE(PanDetails(1)->isEmpty);
  EXPECT_FALSE(PanDetails(1)->isIngredientInHand);

  // A lemonade's copy: the glass shows again, the copy is gone.
  engine::GameObject* glass = FilledLemonade(0);
  LandCaughtOver(At(glass), At(Place(0)));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(SpriteOn(glass));
  EXPECT_FALSE(kitchen->isItemSelected);
}

TEST_F(BrazilFlyBackTest, CaughtOverAWarmerSlotACookedPotIsKeptAndAnythingElseGoesHome) {
  engine::GameObject* pot = CookedPot(0);
  sound.Clear();
  LandCaughtOver(At(pot), At(Storage(1)));
  EXPECT_FALSE(Held());
  engine::GameObject* kept = Storage(1)->transform()->GetChild(0)->gameObject();
  EXPECT_TRUE(Shown(kept));
  EXPECT_EQ(kept->name(), "CookedFejioada");
  EXPECT_EQ(kept->GetComponent<IngredientDetails>()->ID, K::kFejioadaId);
  EXPECT_FALSE(Storage(1)->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "the stove slot is free";
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 0) << "kept at the end of a flight without a sound";

  // A burnt pot goes back on its slot, which keeps its pot.
  engine::GameObject* burnt = PotOnStove(1, "BurntFejioada");
  LandCaughtOver(At(burnt), At(Storage(0)));
  EXPECT_FALSE(Held());
  EXPECT_FALSE(burnt->pendingDestroy());
  EXPECT_FALSE(PanDetails(1)->isEmpty);
  EXPECT_TRUE(Storage(0)->GetComponent<engine::BoxCollider>()->enabled());

  // A shrimp bowl's copy: its bowl shows again.
  engine::GameObject* bowl = ReadyShrimp(0);
  LandCaughtOver(At(bowl), At(Storage(0)));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(SpriteOn(bowl));
}

TEST_F(BrazilFlyBackTest, CaughtOverACustomerOverTheBinOrOverAPotTheLandingDecidesThere) {
  // A customer who wants it is served.
  Guest g = Order(1, {K::kLemonadeId});
  LandCaughtOver(At(FilledLemonade(0)), At(g.figure));
  EXPECT_FALSE(Held());
  EXPECT_EQ(CalloutsFor(g, K::kLemonadeId), 0);

  // One who does not is not, and does not shake either: the copy goes.
  Guest other = Order(3, {751});
  LandCaughtOver(At(ReadyShrimp(0)), At(other.figure));
  EXPECT_FALSE(Held());
  EXPECT_TRUE(SpriteOn(ShrimpBowl(0)));
  EXPECT_EQ(CalloutsFor(other, 751), 1);

  // The bin throws it away.
  GameManager::coinsLost = 0;
  LandCaughtOver(At(kitchen->chardChunk.get()), At(kitchen->dustbin.get()));
  EXPECT_FALSE(Held());
  EXPECT_EQ(GameManager::coinsLost, 10 + K::kChardEntry);

  // Over a cooked pot it stays where it landed, still held.
  engine::GameObject* pot = CookedPot(1);
  LandCaughtOver(At(kitchen->salsaChunk.get()), At(pot));
  EXPECT_NE(Held(), nullptr);
}

// --- Flights whose item or station is gone ----------------------------------------------------

TEST_F(BrazilFlyBackTest, AFlightWhoseItemOrItsSourceIsGoneOnTheWayEndsQuietly) {
  // The stove slot taken down with its pot on the way home.
  engine::GameObject* pot = CookedPot(0);
  DragDrop(At(pot), kNowhere);
  ASSERT_EQ(Held(), pot);
  sound.Clear();
  engine::Destroy(Pan(0));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 0) << "no landing";

  // A dish's copy whose dish is gone on the way lands with nothing to show again.
  PlateWith(1, {K::kFejioadaId}, 751);
  DragDrop(At(Place(1)), kNowhere);
  ASSERT_NE(Held(), nullptr);
  engine::Destroy(PlateItem(1));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);

  // A glass whose dispenser is gone on the way lands without it.
  DragDrop(At(FilledLemonade(1)), kNowhere);
  ASSERT_NE(Held(), nullptr);
  engine::Destroy(Machine(1));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);

  // A copy itself gone on the way ends the flight without a landing.
  DragDrop(At(kitchen->chardChunk.get()), kNowhere);
  ASSERT_NE(Held(), nullptr);
  kitchen->playPlatePutDownSound = true;
  engine::Destroy(Held());
  Step(30);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(kitchen->playPlatePutDownSound) << "the landing, which clears it, did not run";

  // A pot taken after a flight that ended so flies on its own.
  engine::GameObject* next = CookedPot(1);
  DragDrop(At(next), kNowhere);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PanDetails(1)->isIngredientInHand);
}

}  // namespace
}  // namespace braziltest
