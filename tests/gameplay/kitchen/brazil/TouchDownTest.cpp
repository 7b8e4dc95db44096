// The Brazil kitchen's touch down through the router: what a press on each
// station takes into the hand and how it is held, the lesson steps each
// row waits for and moves on, the prep pans from broth to the stove, the
// vatapa on the first plain acaraje, the papaya-cream piece by the tray's
// own pieces, the counter coins in their left-to-right run, and the
// presses that take nothing.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/appliances/makers/StreetMakers.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/brazil/BrazilTouchFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace braziltest {
namespace {

using K = BrazilKitchenManager;
using Step = InGameBoardingIDs;

class BrazilTouchDownTest : public BrazilTouchTest {};

// --- What a press takes -----------------------------------------------------------------------

enum class Pick { Lemonade, Shrimp, PapayaCream, Chard, Oranges, Salsa, Acaraje, CookedPot, BurntPot, Kept, Dish };

struct PickCase {
  const char* what;
  Pick pick;
  const char* heldName;  // empty: the touched object itself
  bool atFinger;         // moved to the finger (else it stays where it lies)
  bool finished;         // a finished item's copy: its source held, offered to customers
  int id;                // the held item's product or ingredient id
  std::optional<SoundState> sound;
};

class PickTest : public BrazilTouchDownTest, public kitchenkit::WithCase<PickCase> {
 protected:
  // The touched object for the case.
  engine::GameObject* Source(Pick p) {
    switch (p) {
      case Pick::Lemonade:
        return FilledLemonade(1);
      case Pick::Shrimp:
        return ReadyShrimp(1);
      case Pick::PapayaCream:
        return PapayaPiece(0);
      case Pick::Chard:
        return kitchen->chardChunk.get();
      case Pick::Oranges:
        return kitchen->orangesChunk.get();
      case Pick::Salsa:
        return kitchen->salsaChunk.get();
      case Pick::Acaraje:
        return FriedAcaraje(1);
      case Pick::CookedPot:
        return CookedPot(1);
      case Pick::BurntPot:
        return PotOnStove(0, "BurntFejioada");
      case Pick::Kept:
        return KeptFeijoada(1);
      case Pick::Dish:
        PlateWith(1, {K::kFejioadaId, K::kOrangeSliceId}, K::kOrangePlateId);
        return PlateItem(1);
    }
    return nullptr;
  }
  static bool IsProductCopy(Pick p) { return p == Pick::Lemonade || p == Pick::Shrimp || p == Pick::PapayaCream; }
  static bool IsSide(Pick p) { return p == Pick::Chard || p == Pick::Oranges || p == Pick::Salsa; }
};

KITCHEN_TEST_P(PickTest, APressTakesTheStationsItemAsItsKindIsHeld) {
  const PickCase& c = GetParam();
  Open();
  engine::GameObject* source = Source(c.pick);
  const engine::Vector3 lies = At(source);
  const engine::Vector3 press = c.pick == Pick::PapayaCream ? TrayPoint()
                                : c.pick == Pick::Dish      ? At(Place(1)) + engine::Vector3{0.3f, 0, 0}
                                                            : lies + engine::Vector3{0.1f, 0.1f, 0};
  touch.DownWorld(press);

  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  const bool itself = std::string(c.heldName).empty();
  EXPECT_EQ(held == source, itself);
  if (!itself) {
    EXPECT_EQ(held->name(), c.heldName);
  }
  if (c.sound) {
    EXPECT_TRUE(sound.Heard(*c.sound));
  } else {
    EXPECT_TRUE(sound.Played().empty()) << "taken without a sound: " << testing::PrintToString(sound.Played());
  }
  EXPECT_EQ(kitchen->isItemSelected, c.finished);
  EXPECT_EQ(kitchen->canMatchWithCustomers, c.finished);
  if (c.finished) {
    EXPECT_EQ(kitchen->itemSelected.get(), source) << "its source";
    EXPECT_FALSE(Shown(source) && SpriteOn(source)) << "its source is hidden meanwhile";
  } else {
    EXPECT_FALSE(kitchen->itemSelected);
  }
  if (IsProductCopy(c.pick)) {
    EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, c.id);
  } else if (c.pick != Pick::Dish) {
    EXPECT_EQ(held->GetComponent<IngredientDetails>()->ID, c.id);
  }
  if (itself) {
    EXPECT_EQ(kitchen->itemPos, lies) << "it goes back there";
  }
  const engine::Vector3 at = At(held);
  const engine::Vector3 stays = IsSide(c.pick) ? At(source->transform()->GetChild(0)->gameObject()) : lies;
  EXPECT_NEAR(at.x, c.atFinger ? press.x : stays.x, 1e-4f);
  EXPECT_NEAR(at.y, c.atFinger ? press.y : stays.y, 1e-4f);
  EXPECT_NEAR(kitchen->destinationPos.x, at.x, 1e-4f) << "a refused item flies back here";
  EXPECT_NEAR(kitchen->destinationPos.y, at.y, 1e-4f);
  EXPECT_EQ(SortOrder(held), 14);
  EXPECT_TRUE(kitchen->wrongDelivery);
  EXPECT_FALSE(kitchen->moved);
}

KITCHEN_CASES(
    Stations, PickTest,
    kitchenkit::Cases(
        PickCase{"Lemonade", Pick::Lemonade, "Main Beverage", true, true, K::kLemonadeId,
                 SoundState::SFX_MAIN_BEVERAGE_SELECT},
        PickCase{"Shrimp", Pick::Shrimp, "Crumpet", true, true, K::kShrimpId, SoundState::SFX_PLATE_PICK_UP},
        PickCase{"PapayaCream", Pick::PapayaCream, "SpecialItem2", true, true, K::kPapayaCreamId,
                 SoundState::SFX_SELECT_APPETIZER},
        PickCase{"Chard", Pick::Chard, "Chard_0(Clone)", false, false, K::kChardId, SoundState::SFX_PICK2},
        PickCase{"Oranges", Pick::Oranges, "Oranges_0(Clone)", false, false, K::kOrangeSliceId, SoundState::SFX_PICK2},
        PickCase{"Salsa", Pick::Salsa, "Salsa_0(Clone)", false, false, K::kSalsaId, SoundState::SFX_PICK2},
        PickCase{"Acaraje", Pick::Acaraje, "Acaraje_1(Clone)", true, false, K::kAcarajeVatapaId, std::nullopt},
        PickCase{"CookedPot", Pick::CookedPot, "", true, false, K::kFejioadaId, SoundState::SFX_PICK2},
        PickCase{"BurntPot", Pick::BurntPot, "", false, false, K::kFejioadaId, SoundState::SFX_PICK2},
        PickCase{"KeptFeijoada", Pick::Kept, "", true, false, K::kFejioadaId, SoundState::SFX_PICK2},
        PickCase{"Dish", Pick::Dish, "Item(Clone)", false, true, 0, SoundState::SFX_PLATE_PICK_UP}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilTouchDownTest, EachHeldKindCarriesItsOwnLookAndItsStationKnows) {
  Open();
  // A lemonade glass: its copy at full size with the lemonade's delivery
  // picture, the machine's shadow hidden.
  touch.DownWorld(At(FilledLemonade(0)));
  EXPECT_FLOAT_EQ(ScaleX(Held()), 1.0f);
  EXPECT_EQ(SpriteNameOf(Held()), "lemonade_0");
  EXPECT_FALSE(Shown(Machine(0)->transform()->Find("Shadow")->gameObject()));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A shrimp bowl: carried at 0.8, which letting go puts back.
  touch.DownWorld(At(ReadyShrimp(0)));
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A papaya-cream piece: drawn as the cream served at its level.
  touch.DownWorld(TrayPoint());
  EXPECT_EQ(SpriteNameOf(Held()), "papayaCream_0");
  EXPECT_EQ(papaya->selectedPeace.get(), PapayaPiece(0));
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A topped acaraje: its fryer plate's acaraje without its picture, at scale 1.
  engine::GameObject* acaraje = FriedAcaraje(0);
  touch.DownWorld(At(acaraje));
  EXPECT_FALSE(SpriteOn(acaraje));
  EXPECT_FLOAT_EQ(ScaleX(Held()), 1.0f);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A cooked pot: its slot knows it is in the hand and hides its own
  // picture; the pot shows, its stew over the counter.
  engine::GameObject* pot = CookedPot(0);
  pot->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  touch.DownWorld(At(pot));
  EXPECT_TRUE(PanDetails(0)->isIngredientInHand);
  EXPECT_FALSE(SpriteOn(Pan(0)));
  EXPECT_TRUE(SpriteOn(pot));
  EXPECT_EQ(SortOrder(pot->transform()->Find("Fejioada")->gameObject()), 15);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A kept feijoada: its warmer slot's lid goes.
  engine::GameObject* kept = KeptFeijoada(0);
  touch.DownWorld(At(kept));
  EXPECT_EQ(Held(), kept);
  EXPECT_FALSE(Shown(Storage(0)->transform()->GetChild(1)->gameObject()));
  touch.Up();
}

TEST_F(BrazilTouchDownTest, ADishLiftedOffItsPlateDrawsItsLayersInOrder) {
  Open();
  PlateWith(0, {K::kFejioadaId, K::kAcarajeVatapaId, K::kChardId}, 760);
  touch.DownWorld(At(Place(0)));
  engine::GameObject* copy = Held();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Item(Clone)");
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_FALSE(SpriteOn(Place(0))) << "the place drawn without its plate";
  EXPECT_FALSE(Shown(PlateItem(0)));
  EXPECT_EQ(SortOrder(copy->transform()->Find("Feijoada")->gameObject()), 19);
  EXPECT_EQ(SortOrder(copy->transform()->Find("Acaraje")->gameObject()), 20);
  EXPECT_EQ(SortOrder(copy->transform()->Find("Chard")->gameObject()), 21);
  EXPECT_EQ(SortOrder(copy), 14) << "until the first drag frame";
  touch.DragToWorld(At(Place(0)) + engine::Vector3{0, 1.5f, 0});
  EXPECT_EQ(SortOrder(copy), 18);
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());

  // A place whose plate is hidden and draws no dish lifts nothing.
  PlateItem(3)->SetActive(false);
  TapAt(At(Place(3)));
  EXPECT_FALSE(Held());
}

TEST_F(BrazilTouchDownTest, PressesThatTakeNothing) {
  Open();
  // A fried acaraje without vatapa stays on its plate.
  TapAt(At(FriedAcaraje(0, /*topped=*/false)));
  EXPECT_FALSE(Held());
  // A tray without papaya cream gives nothing.
  Global::set_BrazilPapayaCreamCount(0);
  TapAt(TrayPoint());
  EXPECT_FALSE(Held());
  // An empty warmer slot only takes a pot on release.
  TapAt(At(Storage(0)));
  EXPECT_FALSE(Held());
  // With nothing held the bin only checks its achievements.
  TapAt(At(kitchen->dustbin.get()));
  EXPECT_FALSE(Held());
  EXPECT_EQ(GameManager::coinsLost, 0);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
}

// --- Papaya cream by the tray's own pieces ----------------------------------------------------

struct PapayaCase {
  int left;
  int piece;  // the tray's child taken
};

class PapayaPieceTest : public BrazilTouchDownTest, public kitchenkit::WithCase<PapayaCase> {};

KITCHEN_TEST_P(PapayaPieceTest, ThePieceTakenIsCountedByTheTraysOwnPieces) {
  const PapayaCase& c = GetParam();
  Open();
  Global::set_BrazilPapayaCreamCount(c.left);
  touch.DownWorld(TrayPoint());
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(kitchen->itemSelected.get(), PapayaPiece(c.piece));
  EXPECT_FALSE(SpriteOn(PapayaPiece(c.piece)));
}

// Three pieces on the tray: with 3 left the first goes, with 1 the last, and
// with more left than pieces the first.
KITCHEN_CASES(Stock, PapayaPieceTest,
              kitchenkit::Cases(PapayaCase{3, 0}, PapayaCase{2, 1}, PapayaCase{1, 2}, PapayaCase{5, 0}));

// --- Lesson gates -----------------------------------------------------------------------------

struct GateCase {
  const char* what;
  Step opens;     // the step the row answers at; defaultID: no step opens it
  Step advances;  // the step it moves the lesson on to; defaultID: none
};

class LessonGateTest : public BrazilTouchDownTest, public kitchenkit::WithCase<GateCase> {
 protected:
  // Lays out what the row works on; returns where to press and, after the
  // press, whether it acted.
  std::pair<engine::Vector3, std::function<bool()>> Row(const std::string& what) {
    if (what == "Broth") return {At(kitchen->brothChunk.get()), [this] { return Shown(PrepPan(0)); }};
    if (what == "Pork") {
      PrepPanWith(0, K::kBrothId);
      return {At(kitchen->porkChunk.get()), [this] { return PrepContents()[0] == K::kBrothPorkId; }};
    }
    if (what == "Beans") {
      PrepPanWith(0, K::kBrothId);
      return {At(kitchen->beansChunk.get()), [this] { return PrepContents()[0] == K::kBrothBeansId; }};
    }
    if (what == "PrepPan") return {At(PrepPanWith(0, K::kFejioadaId)), [this] { return !PanDetails(0)->isEmpty; }};
    if (what == "Fryer") {
      acarajeFryer->canstartDeepfryer = true;
      return {At(kitchen->deepFryer.get()), [this] { return !acarajeFryer->canstartDeepfryer; }};
    }
    if (what == "Vatapa") {
      FriedAcaraje(0, /*topped=*/false);
      return {At(kitchen->vatapaChunk.at(0).get()),
              [this] { return Acaraje(0)->GetComponent<IngredientDetails>()->ID == K::kAcarajeVatapaId; }};
    }
    if (what == "InductionCooker") {
      shrimpMaker->canStartCrumpetPan = true;
      return {At(kitchen->onePotShrimpPan.get()), [this] { return !shrimpMaker->canStartCrumpetPan; }};
    }
    auto held = [this] { return Held() != nullptr; };
    if (what == "Oranges") return {At(kitchen->orangesChunk.get()), held};
    if (what == "CookedPot") return {At(CookedPot(0)), held};
    if (what == "BurntPot") return {At(PotOnStove(0, "BurntFejioada")), held};
    if (what == "Plate") {
      PlateWith(0, {K::kFejioadaId}, 751);
      return {At(Place(0)), held};
    }
    if (what == "Lemonade") return {At(FilledLemonade(0)), held};
    if (what == "Shrimp") return {At(ReadyShrimp(0)), held};
    if (what == "PapayaCream") return {TrayPoint(), held};
    if (what == "Chard") return {At(kitchen->chardChunk.get()), held};
    if (what == "Salsa") return {At(kitchen->salsaChunk.get()), held};
    if (what == "Acaraje") return {At(FriedAcaraje(0)), held};
    return {kNowhere, [] { return false; }};
  }
};

KITCHEN_TEST_P(LessonGateTest, ARowAnswersOnlyAtItsOwnStepAndMovesTheLessonOn) {
  const GateCase& c = GetParam();
  Open();
  // Another step of the street's lessons: the row does nothing...
  Lesson(Step::brazilStreetLv1FirstCustomer);
  auto [press, acted] = Row(c.what);
  touch.DownWorld(press);
  const bool burntAnywhere = std::string(c.what) == "BurntPot";
  EXPECT_EQ(acted(), burntAnywhere) << "at another step";
  EXPECT_TRUE(onBoarding->displayed.empty());
  touch.Up();
  ASSERT_TRUE(RunUntilHandEmpty());
  if (c.opens == Step::defaultID) return;

  // ... at its own it acts, and moves the lesson on.
  Lesson(c.opens);
  touch.DownWorld(press);
  EXPECT_TRUE(acted()) << "at its step";
  if (c.advances != Step::defaultID) {
    EXPECT_EQ(onBoarding->hidden, std::vector<InGameBoardingIDs>{c.opens});
    EXPECT_EQ(onBoarding->displayed, std::vector<InGameBoardingIDs>{c.advances});
  } else {
    EXPECT_TRUE(onBoarding->displayed.empty());
  }
}

KITCHEN_CASES(Rows, LessonGateTest,
              kitchenkit::Cases(GateCase{"Broth", Step::brazilStreetTapOnBroth, Step::brazilStreetTapOnPork},
                                GateCase{"Pork", Step::brazilStreetTapOnPork, Step::brazilStreetTapOnBeans},
                                GateCase{"Beans", Step::brazilStreetTapOnBeans, Step::brazilStreetTapOnBowl},
                                GateCase{"PrepPan", Step::brazilStreetTapOnBowl, Step::brazilStreetWaitForFry},
                                GateCase{"Fryer", Step::brazilStreetTapOnFryer, Step::brazilStreetWaitForFrying},
                                // The acaraje step shows once a feijoada is plated.
                                GateCase{"Vatapa", Step::brazilStreetTapOnVattapa, Step::defaultID},
                                GateCase{"InductionCooker", Step::brazilStreetTapOnInductionCooker,
                                         Step::brazilStreetWaitForInductionCooker},
                                GateCase{"Oranges", Step::brazilStreetDragOrangeToPlate, Step::defaultID},
                                GateCase{"CookedPot", Step::brazilStreetDragPotToPlate, Step::defaultID},
                                GateCase{"Plate", Step::brazilStreetDragPlateToCustomer, Step::defaultID},
                                GateCase{"BurntPot", Step::defaultID, Step::defaultID},
                                GateCase{"Lemonade", Step::defaultID, Step::defaultID},
                                GateCase{"Shrimp", Step::defaultID, Step::defaultID},
                                GateCase{"PapayaCream", Step::defaultID, Step::defaultID},
                                GateCase{"Chard", Step::defaultID, Step::defaultID},
                                GateCase{"Salsa", Step::defaultID, Step::defaultID},
                                GateCase{"Acaraje", Step::defaultID, Step::defaultID}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilTouchDownTest, StationRowsMoveTheirStepOnWhateverTheirStationDoes) {
  Open();
  // A fryer already frying does not start again, yet its step moves on.
  acarajeFryer->canstartDeepfryer = false;
  Lesson(Step::brazilStreetTapOnFryer);
  TapAt(At(kitchen->deepFryer.get()));
  EXPECT_EQ(onBoarding->displayed, std::vector<InGameBoardingIDs>{Step::brazilStreetWaitForFrying});
  // A vatapa bowl with no plain acaraje tops nothing but still sounds and
  // ends its step: the kitchen is the player's until a feijoada is plated.
  Lesson(Step::brazilStreetTapOnVattapa);
  TapAt(At(kitchen->vatapaChunk.at(0).get()));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_TRUE(onBoarding->WasHidden(Step::brazilStreetTapOnVattapa));
  EXPECT_FALSE(onBoarding->playing);
}

// --- The prep pans ----------------------------------------------------------------------------

TEST_F(BrazilTouchDownTest, BrothGoesIntoTheFirstFreeUnlockedPanOfThoseInUse) {
  ApplianceRow(K::kPrepTableEntry).upgradeLevel = 1;  // two pans in use, two slots open
  Open();
  TapAt(At(kitchen->brothChunk.get()));
  TapAt(At(kitchen->brothChunk.get()));
  EXPECT_EQ(PrepContents(), (std::vector<int>{K::kBrothId, K::kBrothId, K::kEmptyPanId}));
  EXPECT_EQ(SpriteNameOf(PrepPan(1)), "prepPan_1");
  EXPECT_EQ(SpriteNameOf(PrepPan(1)->transform()->GetChild(0)->gameObject()), "broth_0");
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK1), 2);

  // Every pan in use is out: nothing happens, not even the sound.
  TapAt(At(kitchen->brothChunk.get()));
  EXPECT_FALSE(Shown(PrepPan(2)));
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK1), 2);

  // A locked slot is skipped.
  PrepPan(0)->SetActive(false);
  kitchen->prepPanLock.at(0)->SetActive(true);
  TapAt(At(kitchen->brothChunk.get()));
  EXPECT_FALSE(Shown(PrepPan(0)));
}

struct PanCase {
  const char* what;
  bool pork;  // else beans
  std::vector<int> before, after;
  const char* look;  // the changed pan's picture; empty: no pan changed
  bool sounds;       // a target was found
};

class PanStepTest : public BrazilTouchDownTest, public kitchenkit::WithCase<PanCase> {};

KITCHEN_TEST_P(PanStepTest, PorkAndBeansGoIntoTheFirstPanThatTakesThem) {
  const PanCase& c = GetParam();
  ApplianceRow(K::kPrepTableEntry).upgradeLevel = 2;  // three pans in use
  Open();
  for (int i = 0; i < kPrepPans; ++i) PrepPanWith(i, c.before[static_cast<size_t>(i)]);
  TapAt(At(c.pork ? kitchen->porkChunk.get() : kitchen->beansChunk.get()));
  EXPECT_EQ(PrepContents(), c.after);
  EXPECT_EQ(sound.Heard(SoundState::SFX_PICK1), c.sounds);
  if (std::string(c.look).empty()) return;
  for (int i = 0; i < kPrepPans; ++i)
    if (c.before[static_cast<size_t>(i)] != c.after[static_cast<size_t>(i)]) {
      EXPECT_EQ(SpriteNameOf(PrepPan(i)->transform()->GetChild(0)->gameObject()), c.look);
    }
}

constexpr int B = K::kBrothId, BP = K::kBrothPorkId, BB = K::kBrothBeansId, F = K::kFejioadaId, E = K::kEmptyPanId;

KITCHEN_CASES(
    Contents, PanStepTest,
    kitchenkit::Cases(PanCase{"PorkOnBroth", true, {B, B, E}, {BP, B, E}, "brothPork_0", true},
                      PanCase{"BeansOnBroth", false, {B, B, E}, {BB, B, E}, "brothBeans_0", true},
                      PanCase{"BeansOnBrothAndPork", false, {BP, E, E}, {F, E, E}, "brothBeansPork_0", true},
                      PanCase{"PorkOnBrothAndBeans", true, {BB, E, E}, {F, E, E}, "brothBeansPork_0", true},
                      // The first pan not skipped is the target: broth before broth and pork.
                      PanCase{"BeansTakeTheFirstPanNotSkipped", false, {B, BP, E}, {BB, BP, E}, "brothBeans_0", true},
                      PanCase{"EmptyAndFinishedPansAreSkipped", true, {E, F, B}, {E, F, BP}, "brothPork_0", true},
                      PanCase{"APanHoldingItAlreadyIsSkipped", true, {BP, BP, E}, {BP, BP, E}, "", false},
                      // A target holding something else is unchanged, yet the press sounds.
                      PanCase{"OtherContentUnchanged", true, {K::kAcarajeId, E, E}, {K::kAcarajeId, E, E}, "", true}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilTouchDownTest, AFinishedPanGoesIntoTheFirstFreeStoveSlotAndStartsCooking) {
  Open();
  PanDetails(0)->isEmpty = false;  // the first slot busy
  engine::GameObject* pan = PrepPanWith(0, K::kFejioadaId);
  TapAt(At(pan));

  EXPECT_FALSE(Shown(pan)) << "put away";
  EXPECT_EQ(PrepContents()[0], K::kFejioadaId) << "keeping its content";
  EXPECT_FALSE(PanDetails(1)->isEmpty);
  EXPECT_TRUE(PanDetails(1)->enabled());
  engine::GameObject* pot = Pot(1);
  EXPECT_TRUE(Shown(pot));
  EXPECT_EQ(SpriteNameOf(pot), "prepPan_0");
  EXPECT_EQ(SortOrder(pot), 4);
  engine::GameObject* stew = pot->transform()->GetChild(3)->gameObject();
  EXPECT_TRUE(Shown(stew));
  EXPECT_EQ(SpriteNameOf(stew), "brothBeansPork_0");
  EXPECT_EQ(SortOrder(stew), 5);
  EXPECT_TRUE(SpriteOn(Pan(1)));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK3));

  // No free slot among the two in use: the next finished pan stays.
  engine::GameObject* second = PrepPanWith(1, K::kFejioadaId);
  kitchen->prepPanLock.at(1)->SetActive(false);
  sound.Clear();
  TapAt(At(second));
  EXPECT_TRUE(Shown(second));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PICK3));
}

TEST_F(BrazilTouchDownTest, APanNotFinishedOrNamedWithoutItsDigitGoesNowhere) {
  Open();
  TapAt(At(PrepPanWith(0, K::kBrothPorkId)));
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  engine::GameObject* pan = PrepPanWith(0, K::kFejioadaId);
  pan->set_name("Cooking_Ingredient_X");
  TapAt(At(pan));
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  EXPECT_TRUE(Shown(pan));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PICK3));
}

TEST_F(BrazilTouchDownTest, VatapaTopsOnlyTheFirstPlainAcarajeAndPricesBoth) {
  Open();
  FriedAcaraje(0, /*topped=*/false);
  FriedAcaraje(1, /*topped=*/false);
  TapAt(At(kitchen->vatapaChunk.at(0).get()));
  auto* first = Acaraje(0)->GetComponent<IngredientDetails>();
  EXPECT_EQ(first->ID, K::kAcarajeVatapaId);
  EXPECT_EQ(first->price, (10 + K::kAcarajeEntry) + (10 + K::kVatapaEntry)) << "acaraje and vatapa at their levels";
  EXPECT_EQ(SpriteNameOf(Acaraje(0)), "acarajeOnPlate_0");
  EXPECT_EQ(Acaraje(1)->GetComponent<IngredientDetails>()->ID, K::kAcarajeId);
  EXPECT_FALSE(Held());
}

// --- Presses that only refresh, and the input mode --------------------------------------------

TEST_F(BrazilTouchDownTest, ASecondPressWhileHoldingOnlyMovesTheWayHome) {
  Open();
  engine::GameObject* pot = CookedPot(0);
  touch.DownWorld(At(pot));
  // Dragged over the broth bin and pressed again there: the bin does not
  // answer while the pot is held; the pot's way home starts where it is.
  touch.DragToWorld(At(kitchen->brothChunk.get()));
  const engine::Vector3 there = At(pot);
  kitchen->OnMouseDownCustom();
  EXPECT_EQ(Held(), pot);
  EXPECT_NEAR(kitchen->destinationPos.x, there.x, 1e-4f);
  EXPECT_NEAR(kitchen->destinationPos.y, there.y, 1e-4f);
  EXPECT_FALSE(Shown(PrepPan(0)));
  touch.Up();
}

TEST_F(BrazilTouchDownTest, APopupsBackdropSwallowsThePress) {
  Open();
  scene.Touchable("BG Overlay", {0, 0, -1}, nullptr, kitchen, {20, 20, 1});
  kitchen->destinationPos = {1, 1};
  Global::isTapped = false;
  TapAt(At(kitchen->brothChunk.get()));
  EXPECT_FALSE(Shown(PrepPan(0)));
  EXPECT_EQ(kitchen->destinationPos.x, 1);
}

TEST_F(BrazilTouchDownTest, WithInputNoneOrTheLevelNotRunningOnlyCoinsAnswer) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  for (int mode = 0; mode < 2; ++mode) {
    SCOPED_TRACE(mode);
    if (mode == 0) kitchen->inputType = InputType::None;
    if (mode == 1) {
      kitchen->inputType = InputType::SelectAndPut;
      GameManager::canGoInside = false;
    }
    TapAt(At(kitchen->brothChunk.get()));
    TapAt(At(CookedPot(0)));
    EXPECT_FALSE(Shown(PrepPan(0)));
    EXPECT_FALSE(Held());
    engine::GameObject* coin = counter.Lay(*handler, mode);
    const int before = LevelEarnings::OfThisRun().coins();
    TapAt(counter.At(coin));
    EXPECT_EQ(LevelEarnings::OfThisRun().coins(), before + 3) << "the coin is collected";
  }
}

// --- Counter coins ----------------------------------------------------------------------------

struct RunCase {
  const char* what;
  std::vector<int> places;  // collected in this order
  bool cleared;             // the left-to-right mission flag set at the end
  int coinIndex;            // the run's last place, -1 once broken
};

class CoinRunTest : public BrazilTouchDownTest, public kitchenkit::WithCase<RunCase> {};

KITCHEN_TEST_P(CoinRunTest, CoinsCollectedLeftToRightClearTheRun) {
  const RunCase& c = GetParam();
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  for (int place : c.places) TapAt(counter.At(counter.Lay(*handler, place)));
  EXPECT_EQ(Global::isCollectMoneyOf4PeopleFromLeftToRight, c.cleared);
  EXPECT_EQ(kitchen->coinIndex, c.coinIndex);
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3 * static_cast<int>(c.places.size()));
}

KITCHEN_CASES(Orders, CoinRunTest,
              kitchenkit::Cases(RunCase{"InOrder", {0, 1, 2, 3}, true, 3}, RunCase{"Gap", {0, 2}, false, -1},
                                RunCase{"RestartAfterABreak", {0, 2, 0, 1, 2, 3}, true, 3},
                                RunCase{"OutOfOrder", {1, 0, 2, 3}, false, -1}),
              [](const auto& param) { return std::string(param.param.what); });

TEST_F(BrazilTouchDownTest, ACoinWhosePlaceNamesNoCustomerIsCreditedOnceAndCollected) {
  Open();
  kitchenkit::CounterCoinPlaces counter(scene, kCoinRow);
  engine::GameObject* coin = counter.Lay(*handler, 0);
  counter.spawn->placeDetails[0].customerID = 7;  // no such record
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);
  EXPECT_FALSE(Shown(coin));
  EXPECT_EQ(coin->GetComponent<CoinValue>()->amount, 0);
  TapAt(counter.At(coin));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3) << "a collected coin pays once";

  // During a lesson only the first-earning step lets a coin be collected.
  engine::GameObject* second = counter.Lay(*handler, 1);
  Lesson(Step::brazilStreetTapOnBroth);
  TapAt(counter.At(second));
  EXPECT_TRUE(Shown(second));
  Lesson(Step::firstEarningMsg);
  TapAt(counter.At(second));
  EXPECT_FALSE(Shown(second));
  EXPECT_FALSE(onBoarding->playing) << "collecting ends the first-earning lesson";
}

}  // namespace
}  // namespace braziltest
