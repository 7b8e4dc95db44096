// The alpine kitchen's drag and release through the router: the counter
// plates' rule for what they take, under the drag (the plate that grows) and
// on release (the part joins the dish or flies home); a sausage placed from
// its pan, a sauce whose bottle comes back, potato skins and their sauces,
// cheese melting on a rosti, the end of the level's time, the flight home
// and its arrival (the cake tray's shadows by the tray's own pieces), the
// lesson taken back, and flights whose item or station is gone on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/alpine/AlpineKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/level/session/GameManager.h"

namespace alpinetest {
namespace {

using Step = InGameBoardingIDs;
using K = AlpineKitchenManager;

// Over nothing at all.
constexpr engine::Vector3 kNowhere{0, 6.0f, 0};

// The parts a case holds.
enum class Part { PretzelBun, Sauerkraut, Cheese, Ketchup, CookedSausage, CookedRosti, BurntSausage };

class AlpineReleaseTest : public AlpineKitchenTest {
 protected:
  // The object a drag of `part` starts on: a supply's touched piece, or an
  // item in pan 0.
  engine::GameObject* Source(Part part) {
    K& k = *kitchen;
    switch (part) {
      case Part::PretzelBun:
        return Bottle(k.pretzelBunChunk);
      case Part::Sauerkraut:
        return Bottle(k.sauerkrautChunk);
      case Part::Cheese:
        return Bottle(k.cheeseChunk);
      case Part::Ketchup:
        return Bottle(k.ketchupChunk);
      case Part::CookedSausage:
        return CookedIn(k.fryingPan, 0, "SausageCooked", K::kSausageId);
      case Part::CookedRosti:
        return CookedIn(k.rostiPan, 0, "RostiReady", K::kRostiId);
      case Part::BurntSausage:
        return CookedIn(k.fryingPan, 0, "Sausage_Burnt", -1);
    }
    return nullptr;
  }
  static int IdOf(Part part) {
    switch (part) {
      case Part::PretzelBun:
        return K::kPretzelBunId;
      case Part::Sauerkraut:
        return K::kSauerkrautId;
      case Part::Cheese:
        return K::kCheeseId;
      case Part::Ketchup:
        return K::kKetchupId;
      case Part::CookedSausage:
      case Part::BurntSausage:
        return K::kSausageId;
      case Part::CookedRosti:
        return K::kRostiId;
    }
    return -1;
  }
  // Press on `from`, drag to `to`, and hold there (no release yet).
  void DragTo(engine::Vector3 from, engine::Vector3 to) {
    touch.DownWorld(from);
    touch.DragToWorld(from + (to - from) * 0.5f);
    touch.DragToWorld(to);
  }
  void Lesson(InGameBoardingIDs step) {
    onBoarding->playing = true;
    onBoarding->current = step;
  }
};

// --- What a plate takes ---------------------------------------------------------------------------

// A plate's dish is built on one base: the plate grows under a part it
// would take, and on release takes it; a part it refuses flies home.
struct PlateCase {
  const char* what;
  Part part;
  std::vector<int> dish;
  bool takes;
};

class AlpinePlateRuleTest : public AlpineReleaseTest, public kitchenkit::WithCase<PlateCase> {};

const PlateCase kPlateRules[] = {
    {"a pretzel bun on a bare plate", Part::PretzelBun, {}, true},
    {"a pretzel bun on a rosti", Part::PretzelBun, {K::kRostiId}, false},
    {"a sausage on a pretzel bun", Part::CookedSausage, {K::kPretzelBunId}, true},
    {"a sausage with no bun", Part::CookedSausage, {}, false},
    {"a rosti on a bare plate", Part::CookedRosti, {}, true},
    {"a rosti on a sausage dish", Part::CookedRosti, {K::kPretzelBunId, K::kSausageId}, false},
    {"a rosti on a pretzel bun", Part::CookedRosti, {K::kPretzelBunId}, false},
    {"sauerkraut a second time", Part::Sauerkraut, {K::kPretzelBunId, K::kSauerkrautId}, false},
    {"sauerkraut on a bun", Part::Sauerkraut, {K::kPretzelBunId}, true},
};

KITCHEN_TEST_P(AlpinePlateRuleTest, ThePlateGrowsUnderAPartItTakesAndTakesItOnRelease) {
  const PlateCase& c = GetParam();
  Open();
  PlateWith(0, c.dish);
  engine::GameObject* source = Source(c.part);
  const engine::Vector3 home = At(source);
  DragTo(home, At(Place(0)));
  const float grown = kitchen->platesOrignalScale + 0.05f;
  if (c.part != Part::Sauerkraut) {
    // Sauerkraut shows no plate under the drag.
    EXPECT_NEAR(Place(0)->transform()->localScale().x, c.takes ? grown : kitchen->platesOrignalScale, 1e-4f);
  }
  touch.Up();
  EXPECT_NEAR(Place(0)->transform()->localScale().x, kitchen->platesOrignalScale, 1e-4f)
      << "every plate rests again after the release";
  const int id = IdOf(c.part);
  const bool listed = PlateRecord(0)->Contains(id);
  if (c.takes) {
    EXPECT_TRUE(listed);
    EXPECT_EQ(Held(), nullptr);
    return;
  }
  EXPECT_EQ(listed, std::find(c.dish.begin(), c.dish.end(), id) != c.dish.end()) << "the dish is as it was";
  ASSERT_TRUE(RunUntilHandEmpty());
  if (c.part == Part::CookedSausage || c.part == Part::CookedRosti) {
    // Back on its pan, which goes on with it.
    EXPECT_NEAR(At(source).x, home.x, 1e-3f);
    EXPECT_TRUE(source->activeSelf());
  }
}

KITCHEN_CASES(Rules, AlpinePlateRuleTest, kitchenkit::CasesIn(kPlateRules));

TEST_F(AlpineReleaseTest, CheeseAndBurntItemsNeverGoOnADish) {
  Open();
  for (Part part : {Part::Cheese, Part::BurntSausage}) {
    SCOPED_TRACE(static_cast<int>(part));
    PlateWith(0, {K::kPretzelBunId});
    engine::GameObject* source = Source(part);
    DragDrop(At(source), At(Place(0)));
    EXPECT_EQ(PlateRecord(0)->ingredientIDs, std::vector<int>{K::kPretzelBunId});
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

TEST_F(AlpineReleaseTest, ASausagePlacedFromItsPanLeavesThePanFreeAndThePlateShowsIt) {
  Open();
  PlateWith(0, {K::kPretzelBunId});
  engine::GameObject* sausage = Source(Part::CookedSausage);
  const engine::Vector3 home = At(sausage);
  DragDrop(home, At(Place(0)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(PanDetails(0)->isEmpty) << "the pan is free for the next sausage";
  EXPECT_FALSE(PanDetails(0)->isIngredientInHand);
  EXPECT_EQ(Item(kitchen->fryingPan[0]), sausage) << "the piece stays in its pan";
  EXPECT_NEAR(At(sausage).x, home.x, 1e-3f);
  EXPECT_EQ(SpriteNameOf(sausage), "");
  EXPECT_TRUE(PlateItem(0)->transform()->Find("Sausage")->gameObject()->activeSelf());
  EXPECT_EQ(sound.Count(SoundState::SFX_POUR_SAUCE), 1);
  EXPECT_TRUE(kitchen->doScale);
}

TEST_F(AlpineReleaseTest, ASauceJoinsTheDishAndItsBottleShowsAgainAtItsLevel) {
  Open([this](K&) { IngredientRow(K::kCurryEntry).upgradeLevel = 2; });
  PlateWith(0, {K::kPretzelBunId, K::kSausageId});
  engine::GameObject* bottle = Bottle(kitchen->curryChunk, 2);
  touch.DownWorld(At(bottle));
  ASSERT_NE(Held(), nullptr);
  EXPECT_FALSE(bottle->GetComponent<engine::SpriteRenderer>()->enabled());
  touch.DragToWorld(At(Place(0)));
  touch.Up();
  EXPECT_TRUE(PlateRecord(0)->Contains(K::kCurryId));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(bottle->GetComponent<engine::SpriteRenderer>()->enabled()) << "the level-2 bottle is back";
}

TEST_F(AlpineReleaseTest, ASauceGoesOnPotatoSkinsOnly) {
  Open();
  PotatoDish(0, {K::kPotatoSkinsId});
  PotatoDish(1, {});
  DragDrop(At(Bottle(kitchen->ketchupChunk)), At(PotatoPlateOut(1)));
  EXPECT_FALSE(PotatoDish(1, {})->Contains(K::kKetchupId));
  ASSERT_NE(Held(), nullptr) << "no skins: the sauce flies home";
  ASSERT_TRUE(RunUntilHandEmpty());

  ProductManager* skins = PotatoDish(0, {K::kPotatoSkinsId});
  DragDrop(At(Bottle(kitchen->ketchupChunk)), At(PotatoPlateOut(0)));
  EXPECT_TRUE(skins->Contains(K::kKetchupId));
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(AlpineReleaseTest, CheeseMeltsOnARostiStillInItsPanAndIsUsedUp) {
  Open();
  engine::GameObject* rosti = CookedIn(kitchen->rostiPan, 0, "RostiCooked", K::kRostiId);
  auto* pan = kitchen->rostiPan[0]->GetComponent<FryingPanDetails>();
  DragDrop(At(Bottle(kitchen->cheeseChunk)), At(rosti));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(InvokePending(pan, "WaitForCheeseMelting"));
  ASSERT_TRUE(RunUntilInvoked(pan, "WaitForCheeseMelting"));
  EXPECT_EQ(rosti->name(), "RostiReady");

  // Anything else dropped on a cooking rosti goes home.
  rosti->set_name("RostiCooked");
  DragDrop(At(Bottle(kitchen->pretzelBunChunk)), At(rosti));
  EXPECT_NE(Held(), nullptr);
  EXPECT_FALSE(InvokePending(pan, "WaitForCheeseMelting"));
  ASSERT_TRUE(RunUntilHandEmpty());
}

TEST_F(AlpineReleaseTest, OnceTheLevelsTimeIsUpAReleaseSendsTheItemHomeWithoutTryingThePlate) {
  Open();
  PlateWith(0, {});
  engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->timeRemaining = 0;
  GameManager::canGoInside = true;
  const engine::Vector3 home = At(Bottle(kitchen->pretzelBunChunk));
  DragDrop(home, At(Place(0)));
  EXPECT_FALSE(PlateRecord(0)->Contains(K::kPretzelBunId));
  ASSERT_NE(Held(), nullptr);
  // The level is over: the item comes home and is kept for the reset.
  ASSERT_TRUE(RunUntil([&] {
    const engine::Vector3 at = At(Held());
    return std::abs(at.x - home.x) <= 0.05f && std::abs(at.y - home.y) <= 0.05f;
  }));
}

// --- A customer -----------------------------------------------------------------------------------

TEST_F(AlpineReleaseTest, AProductDroppedOnItsCustomerIsServedAndOnAnotherFliesHomeWithAWiggle) {
  Open();
  engine::GameObject* schorle = kitchen->schorleChunk[0].get();
  kitchenkit::Guest wanting = Order(0, {K::kSchorleId}, 30, 40);
  kitchenkit::Guest other = Order(1, {K::kFirstRostiDish}, 30, 40);
  engine::GameObject* callout = CalloutFor(wanting, K::kSchorleId);
  const float rest = callout->transform()->localScale().x;
  DragTo(At(schorle), At(wanting.figure));
  EXPECT_GT(callout->transform()->localScale().x, rest) << "the callout it would serve grows under it";
  touch.Up();
  EXPECT_TRUE(wanting.live->isServed);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_TRUE(schorle->activeSelf()) << "the station keeps its Schorle";

  log->Clear();
  DragDrop(At(schorle), At(other.figure));
  EXPECT_FALSE(other.live->isServed);
  EXPECT_TRUE(log->Contains("WIGGLING"));
  ASSERT_NE(Held(), nullptr);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->isItemSelected);
}

// --- The flight home and its arrival --------------------------------------------------------------

TEST_F(AlpineReleaseTest, ASausageDroppedNowhereFliesBackOntoItsPanWhichGoesOnWithIt) {
  Open();
  engine::GameObject* sausage = Source(Part::CookedSausage);
  const engine::Vector3 home = At(sausage);
  DragDrop(home, kNowhere);
  ASSERT_EQ(Held(), sausage);
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_NEAR(At(sausage).x, home.x, 1e-3f);
  EXPECT_NEAR(At(sausage).y, home.y, 1e-3f);
  EXPECT_FALSE(PanDetails(0)->isEmpty) << "the sausage is still the pan's";
  EXPECT_FALSE(PanDetails(0)->isIngredientInHand);
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 1);
}

TEST_F(AlpineReleaseTest, ACakePieceBroughtBackShowsTheShadowOfItsOwnSlotOnTheTray) {
  Open();
  // Three cakes left on a tray of five: the piece taken is the third, and its
  // slot's shadow is the one that comes back, whatever a full tray would hold.
  Global::set_AlpineBlackForestCakeCount(3);
  for (int i = 0; i < kCakePieces; ++i) CakePiece(i)->SetActive(true);
  for (const auto& shadow : tray->shadowObj) shadow->SetActive(false);
  TapAt(At(tray->gameObject()));
  EXPECT_EQ(Held(), nullptr) << "a tap lets go at once";
  EXPECT_TRUE(tray->shadowObj[2]->activeSelf());
  EXPECT_TRUE(CakePiece(2)->GetComponent<engine::SpriteRenderer>()->enabled());

  for (const auto& shadow : tray->shadowObj) shadow->SetActive(false);
  DragDrop(At(tray->gameObject()), kNowhere);
  ASSERT_NE(Held(), nullptr);
  EXPECT_TRUE(tray->shadowObj[3]->activeSelf()) << "the next slot's shadow while the piece is out";
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(tray->shadowObj[2]->activeSelf());
  EXPECT_FALSE(tray->shadowObj[3]->activeSelf());
  EXPECT_TRUE(CakePiece(2)->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_EQ(Global::AlpineBlackForestCakeCount(), 3);
}

TEST_F(AlpineReleaseTest, ARefusedPartTakesTheLessonBackToItsPickUp) {
  struct Case {
    InGameBoardingIDs at;
    InGameBoardingIDs back;
  };
  Open();
  Global::set_TeachBratwurstDone(false);
  for (const Case& c : {Case{Step::PlacePretzelBunHere, Step::TapHereToTakeOnePretzelBun},
                        Case{Step::PlaceCheeseHere, Step::GratedPotatoIsReadyNowWeCanPutCheese}}) {
    // The part in hand as the step before left it.
    onBoarding->playing = false;
    touch.DownWorld(At(Bottle(c.at == Step::PlaceCheeseHere ? kitchen->cheeseChunk : kitchen->pretzelBunChunk)));
    touch.DragToWorld(kNowhere);
    Lesson(c.at);
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
    EXPECT_EQ(onBoarding->current, c.back);
  }
}

// A lesson step that takes no such part keeps a cooked sausage out of the
// dish; it goes back to its pan rather than being lost from it.
TEST_F(AlpineReleaseTest, ASausageTheDishDoesNotTakeGoesBackToItsPan) {
  Open();
  Global::set_TeachBratwurstDone(true);
  PlateWith(0, {K::kPretzelBunId});
  engine::GameObject* sausage = Source(Part::CookedSausage);
  const engine::Vector3 home = At(sausage);
  touch.DownWorld(home);
  touch.DragToWorld(At(Place(0)));
  Lesson(Step::PlaceCheeseHere);
  touch.Up();
  EXPECT_FALSE(PlateRecord(0)->Contains(K::kSausageId));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_TRUE(sausage->activeSelf());
  EXPECT_NEAR(At(sausage).x, home.x, 1e-3f);
}

TEST_F(AlpineReleaseTest, AFlightWhoseItemOrItsStationIsGoneOnTheWayEndsQuietly) {
  Open();
  // The pan taken down with its sausage on the way home.
  engine::GameObject* sausage = Source(Part::CookedSausage);
  DragDrop(At(sausage), kNowhere);
  ASSERT_EQ(Held(), sausage);
  engine::Destroy(Pan(0));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_EQ(sound.Count(SoundState::SFX_MEX_COSTER), 0) << "no arrival";

  // A dish's copy whose dish is gone on the way: it lands with nothing to show again.
  PlateWith(1, {K::kPretzelBunId});
  DragDrop(At(Place(1)), kNowhere);
  ASSERT_NE(Held(), nullptr);
  engine::Destroy(PlateItem(1));
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->isItemSelected);

  // A copy itself gone on the way ends the flight without an arrival.
  sound.Clear();
  DragDrop(At(Bottle(kitchen->pretzelBunChunk)), kNowhere);
  ASSERT_NE(Held(), nullptr);
  kitchen->wrongDelivery = true;
  kitchen->playPlatePutDownSound = true;
  engine::Destroy(Held());
  Step(30);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(kitchen->playPlatePutDownSound) << "the arrival, which clears it, did not run";
}

}  // namespace
}  // namespace alpinetest
