// The sandwich kitchen's touch down: bread straight onto the first free
// plate, topping copies from the trays, the cola, soup and cookie copies,
// sandwiches taken off a plate and off the grill, the counter coins' quick
// run, and the gates that stop a touch (a held copy, a level not running, a
// lesson step).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/kitchen/sandwich/SandwichTouchFixture.h"
#include "gameplay/level/session/CoinPieces.h"

namespace sandwichtest {
namespace {

using Id = InGameBoardingIDs;

// Adds nothing to SandwichTouchTest; the name gives these tests a suite of their own. Googletest
// builds a new fixture object for every TEST_F, so one test's trays and plates are not carried
// into the next.
class SandwichTouchDownTest : public SandwichTouchTest {};

TEST_F(SandwichTouchDownTest, BreadGoesOntoTheFirstFreeUnlockedPlateWithinThePlatesInUse) {
  struct Case {
    const char* what;
    std::vector<bool> empty;
    std::vector<bool> unlocked;
    int capacity;
    int plate;  // -1: no plate takes it
  };
  const Case cases[] = {
      {"two free plates: the lower one", {false, true, true, true}, {true, true, true, true}, 4, 1},
      {"a locked plate is passed over", {true, true, true, true}, {false, true, true, true}, 4, 1},
      {"every plate in use is full", {false, false, true, true}, {true, true, true, true}, 2, -1},
      {"no plate in use", {true, true, true, true}, {true, true, true, true}, 0, -1},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same capacity is given for all four levels, so the number of plates in use does not
    // depend on the level played. With capacity 2, plates 2 and 3 are free and unlocked and still
    // must not take the bread.
    upgrades->Appliance(K::kStreet, K::kPlates, 0, {c.capacity, c.capacity, c.capacity, c.capacity});
    for (int i = 0; i < 4; ++i) {
      // The cases share the same four plates, so the bread an earlier case put down has to go
      // before the ingredient lists are compared.
      PlateRecord(i)->Reset();
      PlateRecord(i)->canPutIngredients = false;
      // The flags are set by hand and apart from the record: a plate marked full here still has an
      // empty ingredient list, which is why the check below expects an empty list on it too.
      Details(i)->isEmpty = c.empty[static_cast<size_t>(i)];
      Details(i)->isUnlocked = c.unlocked[static_cast<size_t>(i)];
    }
    sound.Clear();
    TapAt(At(Tray(K::kBread)));
    EXPECT_FALSE(kitchen->selectedObject) << "bread makes no copy";
    for (int i = 0; i < 4; ++i) {
      const bool took = i == c.plate;
      // 28 is the bread's ingredient id. All four plates are compared, so bread landing on a
      // second plate as well would fail the case.
      EXPECT_EQ(PlateRecord(i)->ingredientIDs, took ? std::vector<int>{28} : std::vector<int>{}) << "plate " << i;
      if (took) {
        EXPECT_FALSE(Details(i)->isEmpty);
      }
    }
    // One placing is expected to play the sound exactly twice, and a refused touch not at all. The
    // count covers this tap alone because the recorder was cleared just before it.
    EXPECT_EQ(sound.Count(SoundState::SFX_BREAD_ON_PLATE), c.plate >= 0 ? 2 : 0);
  }
}

// Heights add up over the shown layers, from slot 7 back to slot 0. The fixture's y offsets are
// 0.05 for slot 7 and 0.1 for the others, so the down bread sits at 0.05 and the bread at 0.05 +
// 0.1 = 0.15. The six hidden slots between them must add nothing; counted in, they would lift the
// bread to 0.75.
TEST_F(SandwichTouchDownTest, BreadOnAPlateIsStackedFromTheLowestShownLayerUp) {
  Open();
  TapAt(At(Tray(K::kBread)));
  engine::Transform* item = PlateItem(0)->transform();
  // The bread and the down bread are shown; the down bread (slot 7) is the lowest.
  ASSERT_TRUE(item->GetChild(7)->gameObject()->activeSelf());
  ASSERT_TRUE(item->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(item->GetChild(7)->localPosition().y, 0.05f);
  EXPECT_FLOAT_EQ(item->GetChild(0)->localPosition().y, 0.15f);
  // The fixture's x offsets are all zero, so stacking must not shift a layer sideways.
  EXPECT_FLOAT_EQ(item->GetChild(0)->localPosition().x, 0.0f);
}

TEST_F(SandwichTouchDownTest, AToppingTrayGivesACopyTheSlicesCarriedSmaller) {
  struct Case {
    int entry;
    bool smaller;
  };
  const Case cases[] = {{K::kCheese, true},   {K::kAvocado, true}, {K::kTomato, true},
                        {K::kLettuce, false}, {K::kHam, false},    {K::kOnion, false}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(kTrayWords[c.entry]);
    engine::GameObject* tray = Tray(c.entry);
    // From a tray at scale 1 the carried size can be read directly: 0.6 for the slices made
    // smaller, 1.0 for the rest.
    tray->transform()->set_localScale({1.0f, 1.0f, 1.0f});
    sound.Clear();
    // The press is held rather than tapped, because the copy has to be looked at while it is still
    // in the hand.
    touch.DownWorld(At(tray));
    engine::GameObject* copy = kitchen->selectedObject.get();
    ASSERT_NE(copy, nullptr);
    // The copy takes the tray's name, level included, with the suffix of a cloned object: the ham
    // tray gives "Ingredient_Ham_0(Clone)".
    EXPECT_EQ(copy->name(), std::string(kTrayWords[c.entry]) + "0(Clone)");
    const float expected = c.smaller ? 0.6f : 1.0f;
    // The carried size, which letting go puts back (the first frame in the
    // hand enlarges the copy from it).
    EXPECT_FLOAT_EQ(kitchen->scaleX, expected);
    EXPECT_FLOAT_EQ(kitchen->scaleY, expected);
    // The cheese tray draws no picture of its own; its copy does.
    EXPECT_TRUE(SpriteOn(copy));
    // A topping is put on a plate or thrown away, never served.
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->canMatchWithCustomers);
    EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
    EXPECT_EQ(OrderOf(copy), 20);
    touch.Up();
    // The released copy needs time to leave the hand. Until it has, the next case's touch would
    // make no copy, since a held one blocks it.
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

TEST_F(SandwichTouchDownTest, TraysAreTouchedByTheirNameAtTheLevelPlayed) {
  Open();
  // Raises the cheese played to level 2 while the level 0 tray is still the one shown, so the
  // touch below does hit a tray, but one whose name no longer fits.
  upgrades->Ingredient(K::kStreet, K::kCheese, 2, 0, ToppingPrices(K::kCheese));
  // The level 0 tray no longer names the cheese played.
  touch.DownWorld(At(Tray(K::kCheese, 0)));
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();
  // All levels of a tray lie on one spot, so the old tray is hidden before the new one is shown;
  // otherwise both would lie under the same touch.
  Tray(K::kCheese, 0)->SetActive(false);
  Tray(K::kCheese, 2)->SetActive(true);
  touch.DownWorld(At(Tray(K::kCheese, 2)));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->selectedObject->name(), "Ingredient_Cheese_2(Clone)");
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // Super-chef levels play every tray at level 3.
  kitchenkit::SuperChefLevel superChef;
  // The cheese is still bought at level 2, so a copy named with level 3 can come only from the
  // super-chef level.
  Tray(K::kCheese, 2)->SetActive(false);
  Tray(K::kCheese, 3)->SetActive(true);
  touch.DownWorld(At(Tray(K::kCheese, 3)));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(kitchen->selectedObject->name(), "Ingredient_Cheese_3(Clone)");
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(SandwichTouchDownTest, AColaCupIsCarriedSmallerWithItsDeliveryPicture) {
  Open();
  upgrades->Product(K::kStreet, K::kColaEntry, 2, 0);
  cup->transform()->set_localScale({1.0f, 1.0f, 1.0f});
  touch.DownWorld(At(cup));
  engine::GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Main Beverage");
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.6f);
  EXPECT_FLOAT_EQ(kitchen->scaleY, 0.6f);
  EXPECT_EQ(SpriteNameOf(copy), "colaDelivery_2");
  // Two references are kept: selectedObject is the copy in the hand, itemSelected the cup it was
  // taken from, which gets its picture back once the hand is empty.
  EXPECT_EQ(kitchen->itemSelected.get(), cup);
  // The cup stays active and only its renderer goes off, while the holder's rim and shadow are
  // deactivated whole. The checks after the release follow the same split.
  EXPECT_FALSE(SpriteOn(cup));
  engine::GameObject* holder = cup->transform()->parent()->gameObject();
  EXPECT_FALSE(Child(holder, "Rim")->activeSelf());
  EXPECT_FALSE(Child(holder, "Shadow")->activeSelf());
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(SpriteOn(cup));
  EXPECT_TRUE(Child(holder, "Shadow")->activeSelf());
}

TEST_F(SandwichTouchDownTest, TheCookieTakenIsTheTraysNextPieceAndItsShadowMovesOn) {
  struct Case {
    int left;
    int piece;  // -1: nothing taken
  };
  // The piece is 8 minus the cookies left, with the count capped at 8: 3 left gives piece 5, 1
  // left gives piece 7, and both 8 and 12 give piece 0. With none left nothing is taken.
  const Case cases[] = {{3, 5}, {8, 0}, {12, 0}, {1, 7}, {0, -1}};
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE("cookies left " + std::to_string(c.left));
    Global::set_CookiesCount(c.left);
    for (auto& shadow : CookieTray()->shadowObj) shadow->SetActive(true);
    // Hides the shadow after the piece to be taken, so that its showing up later is the touch's
    // doing. With 3 left, piece 5 goes and shadow 6 must appear; piece 7 is the last and has no
    // next slot, hence the bound.
    if (c.piece >= 0 && c.piece + 1 < 8) CookieTray()->shadowObj[static_cast<size_t>(c.piece) + 1]->SetActive(false);
    touch.DownWorld(At(cookieTray));
    if (c.piece < 0) {
      EXPECT_FALSE(kitchen->selectedObject);
      touch.Up();
      continue;
    }
    ASSERT_TRUE(kitchen->selectedObject);
    // Child index and piece number agree because the eight pieces are the tray's first children;
    // the shadow slots are separate objects and do not shift the count.
    engine::GameObject* piece = cookieTray->transform()->GetChild(c.piece)->gameObject();
    EXPECT_EQ(kitchen->selectedObject->name(), "SpecialItem2");
    EXPECT_EQ(kitchen->itemSelected.get(), piece);
    EXPECT_EQ(CookieTray()->selectedPeace.get(), piece);
    EXPECT_FALSE(SpriteOn(piece));
    EXPECT_FALSE(CookieTray()->shadowObj[static_cast<size_t>(c.piece)]->activeSelf());
    if (c.piece + 1 < 8) {
      EXPECT_TRUE(CookieTray()->shadowObj[static_cast<size_t>(c.piece) + 1]->activeSelf());
    }
    EXPECT_TRUE(kitchen->canMatchWithCustomers);
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
    // Home again: the piece and its shadow, and the next slot's shadow hidden again.
    EXPECT_TRUE(SpriteOn(piece));
    EXPECT_TRUE(CookieTray()->shadowObj[static_cast<size_t>(c.piece)]->activeSelf());
    if (c.piece + 1 < 8) {
      EXPECT_FALSE(CookieTray()->shadowObj[static_cast<size_t>(c.piece) + 1]->activeSelf());
    }
  }
}

// Both products are bought at level 1, so super-chef mode is what sets their pictures apart: the
// cookies keep the bought level (cookiesDelivery_1), the cola takes the level played
// (colaDelivery_3).
TEST_F(SandwichTouchDownTest, TheCookiesPictureFollowsTheLevelBoughtAlsoInSuperChefMode) {
  Open();
  upgrades->Product(K::kStreet, K::kCookiesEntry, 1, 0);
  upgrades->Product(K::kStreet, K::kColaEntry, 1, 0);
  kitchenkit::SuperChefLevel superChef;
  touch.DownWorld(At(cookieTray));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "cookiesDelivery_1");
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  // The cola's picture is the level played.
  touch.DownWorld(At(cup));
  ASSERT_TRUE(kitchen->selectedObject);
  EXPECT_EQ(SpriteNameOf(kitchen->selectedObject.get()), "colaDelivery_3");
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(SandwichTouchDownTest, SoupIsTakenOnlyWithNoLessonOrAtItsOwnStep) {
  struct Case {
    const char* what;
    bool playing;
    Id step;
    bool garlicBreadLesson;
    bool takes;
  };
  const Case cases[] = {
      {"no lesson", false, Id::defaultID, false, true},
      {"another step", true, Id::firstEarningMsg, false, false},
      {"its own step", true, Id::garlicBreadReadyMsg, false, true},
      {"its own step in the soup lesson", true, Id::garlicBreadReadyMsg, true, true},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    onBoarding->playing = c.playing;
    onBoarding->current = c.step;
    onBoarding->garlicBreadFirstTime = c.garlicBreadLesson;
    calls.Clear();
    touch.DownWorld(At(bowl));
    EXPECT_EQ(static_cast<bool>(kitchen->selectedObject), c.takes);
    if (c.takes) {
      EXPECT_EQ(kitchen->selectedObject->name(), "Appetizer");
      EXPECT_FALSE(SpriteOn(bowl));
      EXPECT_FALSE(SpriteOn(bowl->transform()->parent()->gameObject()));
      // The bowl is carried tilted by -23.23 degrees about z. The quaternion's z part, about
      // -0.201, is compared instead of the angle, which could equally be reported as 336.77.
      EXPECT_NEAR(kitchen->selectedObject->transform()->localRotation().z, engine::Quaternion::Euler(0, 0, -23.23f).z,
                  1e-5f);
    }
    // The drop message belongs to the soup lesson, not to the step: of the two cases at the soup's
    // own step, the one with garlicBreadFirstTime set must show it and the other must not.
    EXPECT_EQ(onBoarding->WasDisplayed(Id::dropGarlicBreadMsg), c.garlicBreadLesson);
    // The lesson is switched off before letting go, so the release and the flight home run as in
    // ordinary play in all four cases.
    onBoarding->playing = false;
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_TRUE(SpriteOn(bowl));
    // The recorder keeps what was displayed, so a message left in it would be counted in a
    // following case.
    onBoarding->displayed.clear();
  }
}

TEST_F(SandwichTouchDownTest, APlatesSandwichIsCopiedWithItsLayersDrawnInStackingOrder) {
  Open();
  // An empty plate gives nothing.
  touch.DownWorld(At(Plate(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();

  StackOnPlate({K::kCheese, K::kHam});
  // The stack is built by real touches, so it is confirmed first: bread 28, cheese 29, ham 33, in
  // the order they were put on. Without it the layer checks below would say nothing.
  ASSERT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28, 29, 33}));
  // The plate shows its sandwich.
  PlateItem(0)->GetComponent<engine::SpriteRenderer>()->set_sprite(kitchenkit::Sprite("sandwich"));
  sound.Clear();
  touch.DownWorld(At(Plate(0)));
  engine::GameObject* copy = kitchen->selectedObject.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Item(Clone)");
  EXPECT_EQ(kitchen->itemSelected.get(), PlateItem(0));
  // The plate's item is hidden as a whole, unlike the cup, which loses only its picture. Its
  // record is left untouched, so the same three ids must still be there after the flight home.
  EXPECT_FALSE(PlateItem(0)->activeSelf());
  EXPECT_TRUE(kitchen->isItemSelected);
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_EQ(OrderOf(copy), 20);
  // A layer's sorting order here is 29 minus its child index: DownBread is child 7 and gets 22,
  // Cheese child 5 gets 24, Ham child 2 gets 27, Bread child 0 gets 29. All stay above the copy's
  // own 20, and upper layers cover lower ones.
  EXPECT_EQ(OrderOf(Child(copy, "DownBread")), 22);
  EXPECT_EQ(OrderOf(Child(copy, "Cheese")), 24);
  EXPECT_EQ(OrderOf(Child(copy, "Ham")), 27);
  EXPECT_EQ(OrderOf(Child(copy, "Bread")), 29);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(PlateItem(0)->activeSelf());
  EXPECT_EQ(PlateRecord(0)->ingredientIDs, (std::vector<int>{28, 29, 33}));
}

TEST_F(SandwichTouchDownTest, OnlyAGrilledOrBurntSandwichLeavesTheGrillOnAPlateOfItsOwn) {
  struct Case {
    const char* what;
    bool prepared;
    bool burnt;
    bool taken;
  };
  // A grilled sandwich has both flags set, just as GrilledOnSlot leaves it, so isItemPrepared is
  // what tells it from a burnt one. With neither flag set it is still grilling and stays put.
  const Case cases[] = {
      {"grilled", true, true, true},
      {"burnt", false, true, true},
      {"still grilling", false, false, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GrilledOnSlot(0, 138, {28, 29, 33});
    // GrilledOnSlot can make only the grilled and the burnt state, so the flags are overwritten to
    // reach the third one as well.
    GrillRecord(0)->isItemPrepared = c.prepared;
    GrillRecord(0)->isSandwichBurned = c.burnt;
    Grill(0)->isIngredientInHand = false;
    sound.Clear();
    touch.DownWorld(At(GrillItem(0)));
    // This has to be an assertion that stops the test, as the copy is dereferenced right below
    // when one is expected.
    ASSERT_EQ(static_cast<bool>(kitchen->selectedObject), c.taken);
    if (c.taken) {
      engine::GameObject* copy = kitchen->selectedObject.get();
      engine::GameObject* plate = copy->transform()->GetChild(copy->transform()->childCount() - 1)->gameObject();
      EXPECT_EQ(plate->name(), "BasePlate");
      // The fixture draws the item's own BasePlate with another sprite, so finding "EmptyPlate"
      // shows that the kitchen's basePlateSprite was put on for the carried copy.
      EXPECT_EQ(SpriteNameOf(plate), "EmptyPlate");
      EXPECT_FALSE(SpriteOn(copy)) << "the plate under it shows the sandwich's plate";
      EXPECT_TRUE(Grill(0)->isIngredientInHand);
      EXPECT_TRUE(sound.Heard(SoundState::SFX_ITEM_PICK_FROM_OVEN));
      EXPECT_FALSE(SpriteOn(GrillItem(0)));
      EXPECT_FALSE(SpriteOn(Child(GrillItem(0), "Ham")));
      EXPECT_TRUE(kitchen->canMatchWithCustomers);
    }
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_FALSE(Grill(0)->isIngredientInHand);
    EXPECT_TRUE(SpriteOn(GrillItem(0)));
  }
}

TEST_F(SandwichTouchDownTest, ATouchMakesNoSecondCopyAndOnlyCoinsBeforeTheLevelRuns) {
  Open();
  // Drops the ham on an empty spot, so the copy is still on its way home, and still selected, when
  // the next press comes.
  DragDrop(At(Tray(K::kHam)), {0, 1.5f, 0});
  engine::GameObject* first = kitchen->selectedObject.get();
  ASSERT_NE(first, nullptr);
  // A press on another tray while the copy flies home makes no second copy:
  // it ends the flight where the copy is.
  touch.DownWorld(At(Tray(K::kOnion)));
  // Both outcomes are allowed, an empty hand or the first copy still held; the point is that no
  // other object takes its place.
  EXPECT_TRUE(!kitchen->selectedObject || kitchen->selectedObject.get() == first);
  EXPECT_EQ(engine::GameObject::Find("Ingredient_Onion_0(Clone)"), nullptr);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // This static flag outlives the test; the fixture's SetUp sets it back to true for the next one.
  GameManager::canGoInside = false;
  TapAt(At(Tray(K::kBread)));
  touch.DownWorld(At(Tray(K::kHam)));
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();
  // Bread makes no copy even when it is accepted, so the earlier tap can be judged only by the
  // plate's record.
  EXPECT_TRUE(PlateRecord(0)->ingredientIDs.empty());
}

TEST_F(SandwichTouchDownTest, TheFourthCoinOfAQuickRunClearsTheCoinMission) {
  Open();
  auto* places = scene.Object("Spawner")->AddComponent<CustomerSpawnHandler>();
  std::vector<engine::GameObject*> coins;
  handler->customerDetails.resize(6);
  for (int p = 0; p < 6; ++p) {
    auto* place = scene.Object("C" + std::to_string(p + 1), {-5.0f + 2.0f * p, 2.0f, 0});
    places->placeDetails.emplace_back(p, p, place->transform(), true);
    coins.push_back(scene.Touchable("Coin_Gold", At(place), place, nullptr, {0.8f, 0.8f, 1.0f}));
    coins.back()->AddComponent<CoinValue>();
  }
  Step();
  struct Case {
    const char* what;
    std::vector<float> gaps;  // seconds before each coin
    bool cleared;
  };
  // Four coins count when the last three gaps together stay within a second: 0.2 + 0.2 + 0.2 = 0.6
  // clears, 0.3 + 0.3 + 0.5 = 1.1 does not. In the third case the 1.5 gap starts the run anew at
  // the second coin, so the fifth coin is its fourth, 0.3 seconds later. The leading 2.0 keeps a
  // case apart from the run before it.
  const Case cases[] = {
      {"four quick coins", {2.0f, 0.2f, 0.2f, 0.2f}, true},
      {"the fourth too late", {2.0f, 0.3f, 0.3f, 0.5f}, false},
      {"a late coin starts a new run", {2.0f, 1.5f, 0.1f, 0.1f, 0.1f}, true},
      {"three coins", {2.0f, 0.1f, 0.1f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The flag is global and the first case sets it, so it must be lowered or the cases that
    // expect no clearing would fail.
    Global::is4CoinsPickedInASec = false;
    for (size_t p = 0; p < coins.size(); ++p) {
      // Collected coins are hidden, so all six are shown and filled in again for every case.
      coins[p]->SetActive(true);
      auto* value = coins[p]->GetComponent<CoinValue>();
      value->amount = 5;
      value->placeID = static_cast<int>(p);
      places->placeDetails[p].customerID = static_cast<int>(p);
    }
    for (size_t i = 0; i < c.gaps.size(); ++i) {
      RunGameSeconds(c.gaps[i]);
      TapAt(At(coins[i]));
      EXPECT_FALSE(coins[i]->activeSelf()) << "coin " << i << " collected";
    }
    EXPECT_EQ(Global::is4CoinsPickedInASec, c.cleared);
  }
}

TEST_F(SandwichTouchDownTest, ACoinEndsTheFirstEarningLesson) {
  Open();
  auto* places = scene.Object("Spawner")->AddComponent<CustomerSpawnHandler>();
  auto* place = scene.Object("C1", {-3, 2, 0});
  places->placeDetails.emplace_back(0, 0, place->transform(), true);
  handler->customerDetails.resize(1);
  auto* coin = scene.Touchable("Coin_Gold", At(place), place, nullptr, {0.8f, 0.8f, 1.0f});
  coin->AddComponent<CoinValue>()->amount = 5;
  coin->GetComponent<CoinValue>()->placeID = 0;
  // The bin's collider is switched off first, so that finding it enabled at the end proves the
  // coin's touch turned it back on.
  kitchen->DisableDustBinCollider();
  Step();
  onBoarding->playing = true;
  // Set against the expected result on purpose: the lesson's end has to lower both this and the
  // playing flag.
  onBoarding->timerDisabled = true;
  onBoarding->current = Id::firstEarningMsg;
  TapAt(At(coin));
  EXPECT_FALSE(coin->activeSelf());
  EXPECT_TRUE(onBoarding->WasHidden(Id::firstEarningMsg));
  EXPECT_FALSE(onBoarding->playing);
  EXPECT_FALSE(onBoarding->timerDisabled);
  EXPECT_TRUE(onBoarding->secondCustomer);
  EXPECT_TRUE(kitchen->dustbin->GetComponent<engine::BoxCollider>()->enabled());
}

}  // namespace
}  // namespace sandwichtest
