// The breakfast kitchen's touch down through the router: which pan a raw
// item goes into, which place a fresh plate takes and at what price, what a
// press on each station takes into the hand and how it is carried, the
// pastry tray's next piece, the coin window, a plate lifted with its layers
// drawn in order, the serve by a second tap, and the presses that take
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/breakfast/BreakfastKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"

namespace breakfasttest {
namespace {

// Puts stations on the breakfast counter, presses them at their world positions, and reads the
// result from the kitchen's hand, the pans, the plates and the sounds heard. Open does the shared
// staging through the callback it gives to Start, so a test that needs other upgrade rows changes
// them before calling it. After that a test stages its own state, such as busy pans or stock, and
// presses. A copy or the item itself lands in selectedObject, while itemSelected keeps the source
// it came from. Two parameterised tests run the pan choice and the pastry choice through tables of
// cases.
class BreakfastTouchDownTest : public BreakfastKitchenTest {
 protected:
  void SetUp() override {
    BreakfastKitchenTest::SetUp();
    // Stations react only while this is true; OutsideOfPlayNoStationReacts turns it off again
    // after Open.
    GameManager::canGoInside = true;
  }

  // Started with every pan kind, the pancakes and the pastries unlocked, and
  // the touch-only stations beside the fixture's: the raw sources at y 4.3,
  // the plate stock, the side templates of every level on one spot each
  // (only level 0 shown) and a pancake on its plate.
  void Open() {
    Global::set_BaconUnlocked(1);
    Global::set_SausageUnlocked(1);
    Global::set_PancakeUnlocked(1);
    Global::set_BreakfastDanishPastryUnlock(1);
    // The callback also fills raws_, plateStock and pancake, so they stay null until Open has run.
    Start([this](K& k) {
      const char* raws[] = {"Ingredient_Egg_Raw_", "Ingredient_Bacon_Raw_", "Ingredient_Sausage_Raw_"};
      // The kinds stand at x -7.5, -6.3 and -5.1. At 0.9 wide they leave a gap of 0.3, so a press
      // on one centre can't touch its neighbour.
      for (int i = 0; i < 3; ++i)
        for (int level = 0; level < 2; ++level) {
          auto* raw = scene.Touchable(raws[i] + std::to_string(level), {-7.5f + 1.2f * i, 4.3f + 0.0f, 0}, nullptr,
                                      nullptr, {0.9f, 0.9f, 1.0f});
          // The look is named by kind and not by level; the pan's piece later takes its name from
          // it, as in "RawLook1Cooking".
          Drawn(raw, std::string("RawLook") + std::to_string(i));
          raws_[i][level] = raw;
          // Both levels share one spot, so the second is hidden to let a press there reach level
          // 0.
          if (level == 1) Hidden(raw);
        }
      plateStock = scene.Touchable("PlateChunk_0", {-8.0f, 2.5f, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f});
      Drawn(plateStock, "plateStock");
      // Each name prefix is paired with the kitchen's own list, which the loop below fills through
      // the pointer.
      const std::pair<const char*, std::vector<engine::Ref<engine::GameObject>>*> sides[] = {
          {"Tomatoes_", &k.tomatoesFry}, {"Toast_", &k.toast}, {"Beans_", &k.bakedBeans}};
      float x = -7.0f;
      for (const auto& [prefix, into] : sides) {
        for (int level = 0; level < 4; ++level) {
          auto* side =
              scene.Touchable(prefix + std::to_string(level), {x, -1.8f, 0}, nullptr, nullptr, {0.8f, 0.8f, 1.0f});
          Drawn(side, std::string(prefix) + "look");
          // A scale other than 1 lets a test tell that the carried size comes from the template.
          side->transform()->set_localScale({0.6f, 0.6f, 1});
          // Pushed in level order, so the index in the list is the level; hidden levels are pushed
          // too, to keep that true.
          into->push_back(level == 0 ? side : Hidden(side));
        }
        x += 1.0f;
      }
      auto* plate = scene.Object("PancakeDish", {6.5f, -1.5f, 0});
      Drawn(plate, "pancakeDish");
      // The pancake's price is 4 and its xp 2, and the plate is its parent.
      pancake = kitchenkit::ProductItem(scene, "Appetizer0", {6.5f, -1.5f, 0}, K::kPancakeId, 4, 2, plate);
      Drawn(pancake, "pancakeLook");
      // Without an offset the carried item rides at the finger itself.
      k.offsetY = 0;
    });
    // Sprites in these tables are named by stem and level, such as "juiceDelivery_2", which is how
    // the tests recognise the carried look.
    kitchen->orangeJuiceDeliverySprite = SpriteTable("juiceDelivery");
    kitchen->danishPastryDeliverySprite = SpriteTable("pastryDelivery");
    // All twelve pans are switched on, so a pan that stays unused in a test was passed over for
    // its kind, its capacity or being busy, not for being inactive.
    for (int i = 0; i < 12; ++i) Pan(i)->SetActive(true);
  }

  static engine::Vector3 At(const engine::GameObject* go) { return go->transform()->position(); }
  // The raw source of kind 0 egg, 1 bacon, 2 sausage, at `level`.
  engine::GameObject* Raw(int kind, int level = 0) const { return raws_[kind][level]; }
  // The pans now frying.
  std::vector<int> Frying() const {
    // Collected in ascending order and compared as a whole list, so a pan that starts by mistake
    // fails a test as well.
    std::vector<int> pans;
    for (int i = 0; i < 12; ++i)
      if (!PanDetails(i)->isEmpty) pans.push_back(i);
    return pans;
  }
  void Busy(std::initializer_list<int> pans) {
    for (int p : pans) PanDetails(p)->isEmpty = false;
  }

  engine::GameObject* plateStock = nullptr;
  engine::GameObject* pancake = nullptr;

 private:
  // Indexed by kind, then by level.
  engine::GameObject* raws_[3][2] = {};
};

// --- Raw items into the pans ------------------------------------------------------------------

struct PanCase {
  const char* what;
  int kind;  // 0 egg, 1 bacon, 2 sausage
  int capacity;
  // Pan numbers run over the whole row of twelve, not within a kind: egg 0 to 3, bacon from 4,
  // sausage from 8.
  std::vector<int> busy;
  int expected;  // the pan that starts; -1 none
};

class RawItemTest : public BreakfastTouchDownTest, public kitchenkit::WithCase<PanCase> {};

KITCHEN_TEST_P(RawItemTest, ARawItemStartsTheFirstFreePanOfItsKindWithinItsCapacity) {
  const PanCase& c = GetParam();
  // Indexed by the case's kind; the same entry is expected as the sound's ID further down.
  const int entries[] = {K::kEggPans, K::kBaconPans, K::kSausagePans};
  // Every level gets the same capacity, so the case doesn't depend on the level bought.
  ApplianceRow(entries[c.kind]).capacity = {c.capacity, c.capacity, c.capacity, c.capacity};
  Open();
  for (int p : c.busy) PanDetails(p)->isEmpty = false;
  sound.Clear();
  TapAt(At(Raw(c.kind)));
  // The busy pans stay busy and at most one joins them: busy {0, 1} with 2 expected gives {0, 1,
  // 2}, while -1 leaves the list as it was.
  std::vector<int> expected = c.busy;
  if (c.expected >= 0) expected.push_back(c.expected);
  // Frying lists pans in ascending order and vectors compare element by element, so this list must
  // be sorted too.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Frying(), expected);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_BREAKFAST_COSTER)) << "the sound plays, loaded or not";
  EXPECT_EQ(SoundManager::sound_ID, entries[c.kind]);
  // A refused press isn't counted as an ingredient served, though its sound is still heard.
  EXPECT_EQ(Global::NoOfBreakfastIngredientsServed(), c.expected >= 0 ? 1 : 0);
  if (c.expected >= 0) {
    engine::GameObject* piece = PanPiece(c.expected);
    EXPECT_TRUE(Shown(piece));
    EXPECT_EQ(piece->name(), std::string("RawLook") + std::to_string(c.kind) + "Cooking");
    const char* stage[] = {"eggStage0_0", "baconStage0_0", "sausageStage0_0"};
    EXPECT_EQ(SpriteNameOf(piece), stage[c.kind]);
  }
  EXPECT_FALSE(kitchen->selectedObject) << "nothing in the hand";
}

// Two cases leave a free pan that must be refused: with capacity 3, pan 3 is free but beyond the
// limit; with capacity 9, pan 4 is free but belongs to bacon. The last argument names each test
// after `what`, so those names must be unique and hold only characters that a test name allows.
KITCHEN_CASES(Pans, RawItemTest,
              kitchenkit::Cases(PanCase{"EggIntoTheFirstPan", 0, 4, {}, 0}, PanCase{"PastTheBusyOnes", 0, 4, {0, 1}, 2},
                                PanCase{"EveryEggPanBusy", 0, 4, {0, 1, 2, 3}, -1},
                                PanCase{"ThreeEggPansInUseAllBusy", 0, 3, {0, 1, 2}, -1},
                                PanCase{"BaconFromPan4", 1, 2, {}, 4}, PanCase{"SausageFromPan8", 2, 2, {8}, 9},
                                PanCase{"ACapacityAboveFourOpensNoPanOfTheNextKind", 0, 9, {0, 1, 2, 3}, -1}),
              [](const testing::TestParamInfo<PanCase>& p) { return std::string(p.param.what); });

TEST_F(BreakfastTouchDownTest, ARawItemOfAnotherLevelIsATouchOnNothing) {
  Open();
  engine::GameObject* other = Raw(0, 1);
  // The two sources swap visibility on their shared spot, so the press reaches level 1's source.
  // Unlike a press with all pans busy, it makes no sound.
  other->SetActive(true);
  Raw(0)->SetActive(false);
  sound.Clear();
  TapAt(At(other));
  EXPECT_TRUE(Frying().empty());
  EXPECT_FALSE(sound.Heard(SoundState::SFX_BREAKFAST_COSTER));
}

// --- A fresh plate ----------------------------------------------------------------------------

TEST_F(BreakfastTouchDownTest, AFreshPlateGoesOnTheFirstFreePlaceAtTheBarePlatesPrice) {
  upgrades->Appliance(kStreet, K::kPlateLook, 0, {7, 8, 9, 10});
  Open();
  // With place 0 taken the plate must go to place 1; place 2 staying empty shows that one press
  // sets out one plate.
  Place(0)->GetComponent<PlateDetails>()->isEmpty = false;
  sound.Clear();
  TapAt(At(plateStock));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  // The new plate wears the sprite of the stock it was taken from.
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "plateStock");
  EXPECT_TRUE(PlateRecord(1)->canPutIngredients);
  EXPECT_EQ(PlateRecord(1)->productPrice, 7);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
}

TEST_F(BreakfastTouchDownTest, WithEveryUsablePlaceTakenNoPlateIsSetOut) {
  Open();  // two places usable
  Place(0)->GetComponent<PlateDetails>()->isEmpty = false;
  Place(1)->GetComponent<PlateDetails>()->isEmpty = false;
  TapAt(At(plateStock));
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty) << "a locked place takes no plate";
}

TEST_F(BreakfastTouchDownTest, InASuperChefLevelThePlatesKeepTheBoughtPlacesAndPrice) {
  upgrades->Appliance(kStreet, K::kPlateLook, 0, {7, 8, 9, 10});
  // Held in a local for the whole test and created before Open, so the kitchen already starts in
  // such a level.
  kitchenkit::SuperChefLevel superChef;
  Open();
  // The name now ends in level 3 while the price row stays at level 0, so a price read from the
  // name would be 10 instead of 7.
  plateStock->set_name("PlateChunk_3");  // the stock the level shows
  for (int i = 0; i < 2; ++i) TapAt(At(plateStock));
  // The first two taps fill places 0 and 1; this third one finds no bought place left and must
  // leave place 2 empty.
  TapAt(At(plateStock));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty) << "two places bought, though five show";
  EXPECT_EQ(PlateRecord(0)->productPrice, 7);
}

// --- What a press takes into the hand ---------------------------------------------------------

TEST_F(BreakfastTouchDownTest, ASideIsTakenAsACopyOfItsLevelsTemplate) {
  Open();
  engine::GameObject* toast = kitchen->toast[0].get();
  sound.Clear();
  // Only a press, so the copy is still in the hand when it is examined.
  touch.DownWorld(At(toast));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, toast);
  EXPECT_EQ(held->name(), "Toast_0(Clone)");
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.6f);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_EQ(held->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 14);
  // The enlarged size is read after another frame: 0.6 * 1.75 = 1.05.
  Step();
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.6f * 1.75f) << "carried larger from its first frame";
}

TEST_F(BreakfastTouchDownTest, ACookedEggIsTakenItselfAndItsPanKnows) {
  Open();
  // The cooked egg is staged directly, with no frying: the pan is marked in use and its piece gets
  // the name "Eggs".
  PanDetails(1)->isEmpty = false;
  engine::GameObject* egg = PanPiece(1);
  egg->set_name("Eggs");
  // Kept before the press, because the egg itself is carried and its own position can no longer
  // serve as the reference.
  const engine::Vector3 home = At(egg);
  touch.DownWorld(home);
  EXPECT_EQ(kitchen->selectedObject.get(), egg);
  EXPECT_FLOAT_EQ(kitchen->itemPos.x, home.x);
  EXPECT_TRUE(PanDetails(1)->isIngredientInHand);
  EXPECT_FALSE(kitchen->isItemSelected) << "no source held: the egg is the item";
}

TEST_F(BreakfastTouchDownTest, AJuiceCupIsTakenAsACopyWithTheCarriedJuiceOfItsLevel) {
  // Changed before Open; level 2 is what makes the carried sprite "juiceDelivery_2".
  ProductRow(K::kOrangeJuiceEntry).upgradeLevel = 2;
  Open();
  Machine(0)->SetActive(true);
  touch.DownWorld(At(Cup(0)));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Main Beverage");
  EXPECT_EQ(SpriteNameOf(held), "juiceDelivery_2");
  // The hand holds a copy while the cup is remembered as its source. The cup's renderer is merely
  // turned off, so it can be shown again if the delivery fails.
  EXPECT_EQ(kitchen->itemSelected.get(), Cup(0));
  EXPECT_FALSE(Cup(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(kitchen->isItemSelected);
  // Together with itemSelected and isItemSelected this is the state from which a second tap on a
  // customer serves.
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
}

struct PastryCase {
  int left;
  // Child index of the piece handed out, which is 4 minus the stock: 3 left gives piece 1, and 1
  // left gives piece 3.
  int piece;
};

class PastryPieceTest : public BreakfastTouchDownTest, public kitchenkit::WithCase<PastryCase> {};

KITCHEN_TEST_P(PastryPieceTest, TheTrayHandsOutItsPiecesFromTheFrontAsTheStockGoesDown) {
  Open();
  Global::set_BreakfastDanishPastryCount(GetParam().left);
  touch.DownWorld(At(pastryTray));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "SpecialItem2");
  EXPECT_EQ(kitchen->itemSelected.get(), PastryPiece(GetParam().piece));
  // That is 0.8 * 1.15 = 0.92.
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 0.8f * 1.15f) << "carried at 0.8, grown on its first frame";
  EXPECT_EQ(SpriteNameOf(held), "pastryDelivery_0") << "the level bought";
}

// A stock of 9 is more than the tray's four pieces; 4 - 9 would be negative, and the front piece 0
// is expected instead.
KITCHEN_CASES(Stock, PastryPieceTest,
              kitchenkit::Cases(PastryCase{4, 0}, PastryCase{3, 1}, PastryCase{1, 3}, PastryCase{9, 0}));

TEST_F(BreakfastTouchDownTest, AnEmptyOrLockedTrayHandsOutNothing) {
  Open();
  // Each refusal is tried alone: first unlocked with no stock, then two in stock but locked.
  Global::set_BreakfastDanishPastryCount(0);
  TapAt(At(pastryTray));
  EXPECT_FALSE(kitchen->selectedObject);
  Global::set_BreakfastDanishPastryCount(2);
  Global::set_BreakfastDanishPastryUnlock(0);
  TapAt(At(pastryTray));
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(BreakfastTouchDownTest, APancakeIsTakenAsACopyAtItsOwnSize) {
  Open();
  touch.DownWorld(At(pancake));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Appetizer");
  EXPECT_FLOAT_EQ(kitchen->scaleX, 1.0f) << "carried at its own size";
  EXPECT_FLOAT_EQ(held->transform()->localScale().x, 1.15f) << "grown on its first frame";
  EXPECT_EQ(kitchen->itemSelected.get(), pancake);
  EXPECT_FALSE(pancake->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PICK_UP));
}

TEST_F(BreakfastTouchDownTest, APlateWithFoodIsLiftedWithItsLayersDrawnSidesUnderTheMainItem) {
  Open();
  DishOnPlate(0, 252);  // EBn
  // The layers are switched on by hand, a side among them, so that their drawing order can be
  // compared.
  for (const char* layer : {"E", "Bn", "Tt"}) Layer(0, layer)->SetActive(true);
  touch.DownWorld(At(Place(0)));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), PlateItem(0));
  EXPECT_FALSE(Shown(PlateItem(0)));
  EXPECT_FALSE(Place(0)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  // Looks the layer up on the lifted copy, not on the plate left behind.
  auto order = [held](const char* name) {
    return held->transform()->Find(name)->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  };
  // The layers are two orders apart, with the side lowest and the egg on top.
  EXPECT_EQ(order("Tt"), 15);
  EXPECT_EQ(order("Bn"), 17);
  EXPECT_EQ(order("E"), 19);
}

TEST_F(BreakfastTouchDownTest, AnEmptyPlaceLiftsNothing) {
  Open();
  // The missing sprite alone makes the place count as empty here; its PlateDetails isn't touched.
  PlateItem(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  TapAt(At(Place(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(Place(0)->GetComponent<engine::SpriteRenderer>()->enabled());
}

// --- Coins ------------------------------------------------------------------------------------

TEST_F(BreakfastTouchDownTest, TheSecondCoinOfTheKitchensLifeOpensTheCoinWindow) {
  Open();
  auto* spawner = engine::GameObject::Create("CustomerSpawnHandler")->AddComponent<CustomerSpawnHandler>();
  std::vector<engine::GameObject*> coins;
  for (int i = 0; i < 3; ++i) {
    auto* place = scene.Object("C" + std::to_string(i + 1), {-6.0f + 2.0f * i, 2.6f, 0});
    auto* coin = scene.Touchable("Coin_Gold", At(place), place, nullptr, {0.6f, 0.6f, 1.0f});
    auto* value = coin->AddComponent<CoinValue>();
    // Equal to the coin's index in the spawner's coinObj, since both follow the loop.
    value->placeID = i;
    value->amount = 5;
    spawner->coinObj.push_back(coin);
    coins.push_back(coin);
  }
  TapAt(At(coins[0]));
  // The index runs one behind the coins taken: the first gives 0, the second gives 1 and schedules
  // the check, and the third gives 2 while the check is pending.
  EXPECT_EQ(kitchen->coinIndex, 0);
  EXPECT_FALSE(InvokePending(kitchen, "CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds"));
  TapAt(At(coins[1]));
  EXPECT_EQ(kitchen->coinIndex, 1);
  EXPECT_TRUE(InvokePending(kitchen, "CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds"));
  TapAt(At(coins[2]));
  EXPECT_EQ(kitchen->coinIndex, 2);
  ASSERT_TRUE(RunUntilInvoked(kitchen, "CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds"));
  EXPECT_EQ(kitchen->coinIndex, 0) << "too few for the mission: the window starts again";
}

// --- Presses that take nothing ----------------------------------------------------------------

TEST_F(BreakfastTouchDownTest, APopupsBackdropSwallowsTheTouch) {
  Open();
  auto* overlay = scene.Touchable("BG Overlay", {0, -1.0f, 0}, nullptr, nullptr, {0.5f, 0.5f, 1.0f});
  // Both flags start at the opposite of what a press would set, so that a change, or the lack of
  // one, can be seen.
  kitchen->wrongDelivery = false;
  Global::isTapped = false;
  touch.DownWorld(At(overlay));
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(kitchen->wrongDelivery) << "not even the tail ran";
}

TEST_F(BreakfastTouchDownTest, OutsideOfPlayNoStationReacts) {
  Open();
  // Turned off after Open, so the stations are all in place and only this flag holds them back.
  GameManager::canGoInside = false;
  TapAt(At(Raw(0)));
  touch.DownWorld(At(kitchen->toast[0].get()));
  EXPECT_TRUE(Frying().empty());
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(BreakfastTouchDownTest, WithoutSelectAndPutOnlyThePansReact) {
  Open();
  // The raw egg still starts pan 0, while the side, which needs the hand, isn't taken.
  kitchen->inputType = InputType::None;
  TapAt(At(Raw(0)));
  touch.DownWorld(At(kitchen->toast[0].get()));
  EXPECT_EQ(Frying(), std::vector<int>{0});
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(BreakfastTouchDownTest, APressWhileHoldingOnlyRefreshesTheHeldItem) {
  Open();
  engine::GameObject* held = scene.Object("Main Beverage", {1, 1, 0});
  // Starts with a look of its own, so the change to "juiceDelivery_0" shows that the press
  // refreshed it.
  Drawn(held, "cup");
  kitchen->selectedObject = held;
  kitchen->wrongDelivery = false;
  touch.DownWorld(At(Raw(0)));
  EXPECT_TRUE(Frying().empty());
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_EQ(SpriteNameOf(held), "juiceDelivery_0");
  // The destination is the held item's own x of 1, not the x of -7.5 where the press landed.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, 1.0f);
}

// --- A second tap serves ----------------------------------------------------------------------

TEST_F(BreakfastTouchDownTest, ATapOnACustomerWithAHeldSourceServesIt) {
  Open();
  kitchenkit::Guest g = Order(0, {K::kOrangeJuiceId});
  // These three fields reproduce what pressing a cup leaves behind, with no copy in the hand, so
  // the tap on the customer is tested alone.
  kitchen->itemSelected = Cup(0);
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  TapAt(At(g.figure));
  EXPECT_TRUE(g.live->isServed);
  EXPECT_FALSE(kitchen->matched) << "cleared for the next touch";
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
}

TEST_F(BreakfastTouchDownTest, ATapOnACustomerWhoWantsSomethingElseShowsTheSourceAgain) {
  Open();
  kitchenkit::Guest g = Order(0, {K::kPancakeId});
  // Switched off first, so that finding it shown afterwards proves the refused delivery brought it
  // back.
  Cup(0)->SetActive(false);
  kitchen->itemSelected = Cup(0);
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  TapAt(At(g.figure));
  EXPECT_FALSE(g.live->isServed);
  EXPECT_TRUE(Shown(Cup(0)));
  // The source is also let go, so a further tap on a customer has nothing to deliver.
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);
}

}  // namespace
}  // namespace breakfasttest
