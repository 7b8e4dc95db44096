// The ramen kitchen's touch down through the router: the presses that stop
// early, noodles into the pans and broth into the bowls, what each pick-up
// takes into the hand (stocks, merchandise, tea, gyoza and takoyaki plates,
// mochi, noodles, a bowl's and a tray's contents), the hand-over to a
// customer, and the lesson steps and super-chef levels that open each row.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/ramen/RamenTouchFixture.h"
#include "gameplay/level/session/GameManager.h"

namespace ramentest {
namespace {

using kitchenkit::Guest;
using Step = InGameBoardingIDs;

// Drives the opened ramen kitchen with world-space touches and checks its state while the finger
// is still down. Each test opens the kitchen before it touches anything, then presses with
// DownWorld and looks at Held, the copy in the hand, and at itemSelected, the source it came from.
// Up lets go and RunUntilHandEmpty waits out the flight home; a further pick-up in the same test
// needs that wait, because a full hand refuses a new item. TapAt serves where only the station's
// state after the touch matters.
class RamenTouchDownTest : public RamenTouchTest {
 protected:
  // Reads the renderer on the object itself, so pass the piece that is drawn and not its parent.
  static int OrderOf(const engine::GameObject* go) {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
  // Separate from activeSelf: a pick-up can switch off an object's picture while the object stays
  // active, and the tests tell the two apart.
  static bool SpriteOn(const engine::GameObject* go) { return go->GetComponent<engine::SpriteRenderer>()->enabled(); }
};

// --- Presses that stop early --------------------------------------------------------------------

TEST_F(RamenTouchDownTest, AResultScreenABackdropOrAnEndedLevelStopThePress) {
  Open();
  kitchen->resultScreenObject->SetActive(true);
  // The same onigiri is picked up in the table test below, so an empty hand here comes from the
  // result screen and not from a poor target.
  touch.DownWorld(At(StockPiece(kitchen->onigiriChunk)));
  EXPECT_FALSE(Global::isTapped) << "not even the tap is noted under the result screen";
  EXPECT_EQ(Held(), nullptr);
  touch.Up();
  kitchen->resultScreenObject->SetActive(false);

  scene.Touchable("BG Overlay", {-8, 4.5f, 0}, nullptr, nullptr, {1, 0.5f, 1});
  // An ordinary press sets wrongDelivery to true, so it is cleared first; if it is still false
  // afterwards, the press returned before that step.
  kitchen->wrongDelivery = false;
  touch.DownWorld({-8, 4.5f, 0});
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(kitchen->wrongDelivery) << "the backdrop stops before the closing steps";
  touch.Up();

  GameManager::canGoInside = false;
  touch.DownWorld(At(StockPiece(kitchen->onigiriChunk)));
  EXPECT_EQ(Held(), nullptr) << "only counter coins are touched once the level is over";
  touch.Up();
  // Stations are closed as well as stocks: noodles that would otherwise drop into pan 0 leave it
  // empty.
  TapAt(At(kitchen->ramenChunk[0].obj[0].get()));
  EXPECT_TRUE(PanDetails(0)->isEmpty);
}

// --- The stations -------------------------------------------------------------------------------

TEST_F(RamenTouchDownTest, RawNoodlesGoIntoTheFirstFreePanInUseAndOnlyAtTheNoodlesLevel) {
  // With the noodles at level 1, ramenChunk[1] holds the stock that counts and ramenChunk[0]
  // becomes the wrong one.
  Open([this](K&) { IngredientRow(K::kNoodlesEntry).upgradeLevel = 1; });
  // A stock named with another level is a touch on nothing.
  kitchen->ramenChunk[0].obj[0]->SetActive(true);
  // Both level 1 pieces are switched off so that the tap can only find the level 0 piece.
  kitchen->ramenChunk[1].obj[0]->SetActive(false);
  kitchen->ramenChunk[1].obj[1]->SetActive(false);
  TapAt(At(kitchen->ramenChunk[0].obj[0].get()));
  EXPECT_TRUE(PanDetails(0)->isEmpty);
  // A wrong-level touch is silent, unlike the tap on the right stock with full pans further down,
  // which still sounds.
  EXPECT_EQ(sound.Count(SoundState::SFX_NOODLES_TAP), 0);
  kitchen->ramenChunk[0].obj[0]->SetActive(false);
  kitchen->ramenChunk[1].obj[0]->SetActive(true);

  // The same piece is tapped three times: the first tap fills pan 0, the second pan 1, and the
  // third finds no pan.
  engine::GameObject* raw = kitchen->ramenChunk[1].obj[0].get();
  TapAt(At(raw));
  EXPECT_FALSE(PanDetails(0)->isEmpty);
  EXPECT_TRUE(PanDetails(0)->enabled());
  EXPECT_TRUE(PanNoodles(0)->activeSelf());
  // The noodles' name carries their cooking state; the pick-up table expects Noodles_Cooked and
  // Noodles_Burnt from the later states.
  EXPECT_EQ(PanNoodles(0)->name(), "Noodles_Cooking");
  EXPECT_EQ(sound.Count(SoundState::SFX_NOODLES_TAP), 1);

  TapAt(At(raw));
  EXPECT_FALSE(PanDetails(1)->isEmpty);
  // Two pans are in use at level 0; both busy, the tap still sounds.
  sound.Clear();
  TapAt(At(raw));
  EXPECT_TRUE(PanDetails(2)->isEmpty);
  EXPECT_EQ(sound.Count(SoundState::SFX_NOODLES_TAP), 1);
  // Raw noodles go straight from the stock to a pan and never pass through the hand.
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(RamenTouchDownTest, TheBrothPotFillsTheFirstEmptyBowlInUseAtItsBoughtLevel) {
  // Level 2 is chosen to differ from the level 3 that super-chef mode plays, so the price below
  // shows which of the two was used.
  Open([this](K&) { ApplianceRow(K::kBrothPotEntry).upgradeLevel = 2; });
  Global::isSuperChefGameMode = true;  // the broth keeps the level bought
  ProductManager* record = PlateRecord(0);
  // Starting from 0 makes the 4 expected below the broth's share alone.
  record->productPrice = 0;
  TapAt(At(brothPot));
  EXPECT_FALSE(Place(0)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(PlateItem(0)->activeSelf());
  EXPECT_TRUE(SpriteOn(PlateItem(0)));
  EXPECT_TRUE(record->canPutIngredients);
  EXPECT_EQ(record->productPrice, 4) << "the broth's price at the pot's bought level";
  EXPECT_EQ(sound.Count(SoundState::SFX_BROTHPOT_TAP), 1);

  // Bowl 0 is no longer empty, so the second tap has to move on to bowl 1.
  TapAt(At(brothPot));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  // Cleared after two successful pours, so the count of 0 below belongs to the third tap alone.
  sound.Clear();
  Global::isSuperChefGameMode = false;
  // Two bowls are in use at level 0: none is left, and no sound plays.
  TapAt(At(brothPot));
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(sound.Count(SoundState::SFX_BROTHPOT_TAP), 0);
}

// --- What a touch takes into the hand -----------------------------------------------------------

struct PickCase {
  // Names the row in the failure trace, since all rows run in one test body.
  const char* what;
  // The object touched, once the kitchen is open.
  std::function<engine::GameObject*()> touched;
  // Stocks and merchandise are expected under a name ending in (Clone); tea, mochi and noodles
  // under a name without it.
  const char* heldName;
  // True for what can go directly to a customer: merchandise, tea and mochi. Toppings and noodles
  // are carried with both flags off.
  bool servable;  // isItemSelected and canMatchWithCustomers
  SoundState sound;
};

TEST_F(RamenTouchDownTest, EachPickTakesItsItemIntoTheHandWithItsSound) {
  const PickCase cases[] = {
      {"onigiri", [this] { return StockPiece(kitchen->onigiriChunk); }, "Onigiri_0(Clone)", false,
       SoundState::SFX_PICK1},
      {"egg rolls", [this] { return StockPiece(kitchen->eggRollsChunk); }, "EggRolls_0(Clone)", false,
       SoundState::SFX_PICK1},
      {"soy sauce", [this] { return StockPiece(kitchen->soySauceChunk); }, "SoySauce_0(Clone)", false,
       SoundState::SFX_PICK1},
      {"katsu", [this] { return StockPiece(kitchen->katsuChunk); }, "Katsu_0(Clone)", false, SoundState::SFX_PICK1},
      {"boiled egg", [this] { return StockPiece(kitchen->boiledEggChunk); }, "BoiledEgg_0(Clone)", false,
       SoundState::SFX_PICK1},
      {"nori", [this] { return StockPiece(kitchen->noriChunk); }, "Nori_0(Clone)", false, SoundState::SFX_PICK1},
      {"kawaii plushies", [this] { return kitchen->kawaiiPlushiesChunk[0].obj[0].get(); },
       "KawaiiPlushies_0_Picker(Clone)", true, SoundState::SFX_ASIAN_ADD_ON},
      {"japanese fan", [this] { return kitchen->japaneseFanChunk[0].obj[0].get(); }, "JapaneseFan_0_Picker(Clone)",
       true, SoundState::SFX_ASIAN_ADD_ON},
      {"tea", [this] { return Cup(0); }, "Main Beverage", true, SoundState::SFX_BEVERAGE_PICK_DROP},
      {"mochi", [this] { return mochi->gameObject(); }, "SpecialItem2", true, SoundState::SFX_SELECT_APPETIZER},
      {"cooked noodles", [this] { return CookNoodles(0); }, "Noodles_Cooked", false, SoundState::SFX_ASIAN_ADD_ON},
      {"burnt noodles", [this] { return CookNoodles(1, "Noodles_Burnt"); }, "Noodles_Burnt", false,
       SoundState::SFX_ASIAN_ADD_ON},
  };
  // The table above is built before the kitchen opens, so its rows hold lambdas instead of
  // pointers; the objects are looked up only when the loop calls them.
  Open();
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Several rows share a sound, so without this the count of 1 would include earlier picks.
    sound.Clear();
    // Resolved before the press because some rows also prepare their object here, such as the
    // noodles cooked in a pan.
    engine::GameObject* target = c.touched();
    touch.DownWorld(At(target));
    engine::GameObject* held = Held();
    // Ends the test here, since the next line dereferences the held object.
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name(), c.heldName);
    EXPECT_EQ(kitchen->isItemSelected, c.servable);
    EXPECT_EQ(kitchen->canMatchWithCustomers, c.servable);
    EXPECT_EQ(sound.Count(c.sound), 1);
    EXPECT_EQ(OrderOf(held), 22) << "carried over the counter";
    EXPECT_TRUE(kitchen->wrongDelivery);
    // The finger has not moved yet, so the copy is still where the touch down put it.
    const engine::Vector3 at = At(held);
    EXPECT_FLOAT_EQ(kitchen->destinationPos.x, at.x) << "the flight home ends where the touch down left it";
    EXPECT_FLOAT_EQ(kitchen->destinationPos.y, at.y);
    // A tap lets go at once: the item flies home and the next case starts empty-handed.
    touch.Up();
    // One kitchen serves all rows; an item still in flight would make the next pick fail for the
    // wrong reason.
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

TEST_F(RamenTouchDownTest, ATeaGlassIsCarriedWithItsDeliveryPictureWhileItsCupAndShadowHide) {
  // The level picks the picture: level 2 gives teaCup_2.
  Open([this](K&) { IngredientRow(K::kKombuchaTeaEntry).upgradeLevel = 2; });
  engine::GameObject* shadow = Machine(0)->transform()->Find("Shadow")->gameObject();
  // Switched on by hand, so that finding it off after the press proves the pick-up hid it.
  shadow->SetActive(true);
  touch.DownWorld(At(Cup(0)));
  EXPECT_EQ(SpriteNameOf(Held()), "teaCup_2");
  // The hand holds a copy with the delivery picture, while itemSelected keeps pointing at the real
  // cup on the machine.
  EXPECT_EQ(kitchen->itemSelected.get(), Cup(0));
  EXPECT_FALSE(SpriteOn(Cup(0)));
  EXPECT_FALSE(shadow->activeSelf());
}

TEST_F(RamenTouchDownTest, AGyozaOrTakoyakiPlateIsCarriedAsACopyWithItsToppingOverIt) {
  Open();
  FillPlate(GyozaPlate(0), K::kGyozaIngredientId);
  // A half-transparent source shows that the copy is given full alpha and does not just inherit
  // it.
  GyozaPlate(0)->GetComponent<engine::SpriteRenderer>()->set_color({1, 1, 1, 0.5f});
  touch.DownWorld(At(GyozaPlate(0)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "Gyoza_Plate");
  EXPECT_FLOAT_EQ(Held()->GetComponent<engine::SpriteRenderer>()->color().a, 1.0f) << "carried opaque";
  // One above the 22 that a carried item is drawn at, so the topping is not hidden by its plate.
  EXPECT_EQ(OrderOf(Held()->transform()->GetChild(0)->gameObject()), 23);
  EXPECT_EQ(kitchen->itemSelected.get(), GyozaPlate(0));
  EXPECT_FALSE(SpriteOn(GyozaPlate(0)));
  EXPECT_EQ(sound.Count(SoundState::SFX_GYOZA_PICK_DROP), 1);
  // With the plate still in the hand on its way home, a touch on another
  // plate takes nothing but still sounds.
  FillPlate(TakoyakiPlate(1), K::kTakoyakiIngredientId);
  engine::GameObject* gyozaCopy = Held();
  // Dragging away first gives the plate a distance to fly, so the copy is still in the hand at the
  // next press.
  touch.DragToWorld({0, 4.5f, 0});
  touch.Up();
  // The refusal below means something only while this very copy is still held.
  ASSERT_EQ(Held(), gyozaCopy);
  touch.DownWorld(At(TakoyakiPlate(1)));
  EXPECT_TRUE(SpriteOn(TakoyakiPlate(1))) << "the takoyaki plate stays where it is";
  EXPECT_NE(kitchen->itemSelected.get(), TakoyakiPlate(1));
  // The log was not cleared, so 2 is the gyoza pick plus the refused touch.
  EXPECT_EQ(sound.Count(SoundState::SFX_GYOZA_PICK_DROP), 2);
}

TEST_F(RamenTouchDownTest, ABowlsContentsAreLiftedOnlyWithBrothAndATraysWhileInUse) {
  Open();
  // An inactive plate item is how a bowl without broth looks to the pick-up.
  PlateItem(0)->SetActive(false);
  touch.DownWorld(At(Place(0)));
  EXPECT_EQ(Held(), nullptr) << "a bowl without broth has nothing to lift";
  touch.Up();

  PourBroth(0);
  // Both pieces are shown before the lift so that the copy has something to compare draw orders
  // on.
  Piece(PlateItem(0), "Noodles")->SetActive(true);
  Piece(PlateItem(0), "BowlImage")->SetActive(true);
  touch.DownWorld(At(Place(0)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "Item(Clone)");
  // The source is the item inside the bowl, not the place that was touched.
  EXPECT_EQ(kitchen->itemSelected.get(), PlateItem(0));
  EXPECT_FALSE(PlateItem(0)->activeSelf());
  EXPECT_FALSE(SpriteOn(Place(0))) << "the bowl's place drawn without its picture";
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  // 24 for the noodles against 21 for the bowl's picture keeps the contents drawn over the bowl.
  EXPECT_EQ(OrderOf(Held()->transform()->Find("Noodles")->gameObject()), 24);
  EXPECT_EQ(OrderOf(Held()->transform()->Find("BowlImage")->gameObject()), 21);
  EXPECT_FLOAT_EQ(kitchen->scaleX, PlateItem(0)->transform()->localScale().x);
  touch.Up();
  RunUntilHandEmpty();

  // A tray counts as in use while its item is active, so this is what allows the lift; no broth is
  // needed.
  TrayItem(0)->SetActive(true);
  Piece(TrayItem(0), "Katsu")->SetActive(true);
  touch.DownWorld(At(Tray(0)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(OrderOf(Held()->transform()->Find("Katsu")->gameObject()), 25) << "a tray's order for its pieces";
}

TEST_F(RamenTouchDownTest, AMochiIsTakenFromTheTraysRemainingOnesByItsChildCount) {
  Open();
  for (int left : {3, 1}) {
    SCOPED_TRACE(left);
    // The count alone decides which child is taken, at index kMochiPieces - left. With 1 left that
    // is the last child, kMochiPieces - 1.
    Global::set_RamenMochiCount(left);
    touch.DownWorld(At(mochi->gameObject()));
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(kitchen->itemSelected.get(), MochiPiece(kMochiPieces - left));
    EXPECT_FALSE(SpriteOn(MochiPiece(kMochiPieces - left)));
    EXPECT_EQ(mochi->selectedPeace.get(), MochiPiece(kMochiPieces - left));
    EXPECT_FLOAT_EQ(Held()->transform()->localScale().x, 1.0f);
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
  }
  // At 0 the same formula would point one past the last child, so the touch has to be refused
  // before it is used.
  Global::set_RamenMochiCount(0);
  touch.DownWorld(At(mochi->gameObject()));
  EXPECT_EQ(Held(), nullptr) << "an empty tray gives nothing";
}

// --- Handing over to a customer -----------------------------------------------------------------

TEST_F(RamenTouchDownTest, ACustomerTouchWithAnUnservedSourceGivesItBackOrDoesNothing) {
  Open();
  // The guest wants gyoza, so the tea used below can never match the order.
  Guest g = Order(0, {K::kGyozaId});
  touch.DownWorld(At(g.figure));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr) << "nothing to hand over";
  touch.Up();

  // The tea's source is still marked held with its copy let go of.
  kitchen->itemSelected = Cup(0);
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  // A real pick hides the cup's picture; doing the same here makes its return visible.
  Cup(0)->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  touch.DownWorld(At(g.figure));
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(SpriteOn(Cup(0))) << "the unmatched tea shows on its dispenser again";
  // The guest still waits for the gyoza: the failed hand-over did not touch the order.
  EXPECT_EQ(CalloutsFor(g, K::kGyozaId), 1);
}

// --- Lesson steps and super-chef levels ---------------------------------------------------------

struct GateCase {
  // The lesson step in force when the press comes, which may or may not belong to the object
  // touched.
  Step step;
  const char* what;
  std::function<engine::GameObject*()> touched;
  // Whether the press puts something in the hand.
  bool takes;
  Step next;  // the step shown after, defaultID for none
  // Whether the step is kept in previous; if not, previous must stay at defaultID.
  bool remembered;
};

TEST_F(RamenTouchDownTest, DuringTheLessonEachStockOpensOnlyAtItsOwnStepAndMovesTheLessonOn) {
  const GateCase cases[] = {
      {Step::dragOnigiri, "onigiri at its step", [this] { return StockPiece(kitchen->onigiriChunk); }, true,
       Step::releaseOnigiri, true},
      {Step::grabNori, "nori at its step", [this] { return StockPiece(kitchen->noriChunk); }, true, Step::placeNori,
       true},
      {Step::grabKombuchaTea, "tea at its step", [this] { return Cup(0); }, true, Step::placeKombuchaTea, true},
      {Step::dragNoodles, "noodles at their step", [this] { return CookNoodles(0); }, true, Step::releaseNoodles, true},
      {Step::dragOnigiri, "egg rolls never during the lesson", [this] { return StockPiece(kitchen->eggRollsChunk); },
       false, Step::defaultID, false},
      {Step::grabNori, "onigiri off its step", [this] { return StockPiece(kitchen->onigiriChunk); }, false,
       Step::defaultID, false},
      {Step::dragOnigiri, "merchandise never during the lesson",
       [this] { return kitchen->japaneseFanChunk[0].obj[0].get(); }, false, Step::defaultID, false},
  };
  Open();
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.what);
    // One lesson recorder serves all rows, so its lists and previous are emptied before each
    // press; otherwise an earlier row's step could satisfy or spoil this one.
    onBoarding->displayed.clear();
    onBoarding->hidden.clear();
    onBoarding->previous = Step::defaultID;
    Lesson(c.step);
    touch.DownWorld(At(c.touched()));
    EXPECT_EQ(Held() != nullptr, c.takes);
    if (c.next != Step::defaultID) {
      // Calling back() on an empty list is undefined, so the test stops here if nothing was shown.
      ASSERT_FALSE(onBoarding->displayed.empty());
      EXPECT_EQ(onBoarding->displayed.back(), c.next);
      EXPECT_EQ(onBoarding->hidden.back(), c.step);
    } else {
      // A refused touch must leave the lesson where it is, with no new step shown.
      EXPECT_TRUE(onBoarding->displayed.empty());
    }
    EXPECT_EQ(onBoarding->previous, c.remembered ? c.step : Step::defaultID);
    onBoarding->playing = false;  // the flight home lands outside the lesson
    touch.Up();
    ASSERT_TRUE(RunUntilHandEmpty());
  }
}

TEST_F(RamenTouchDownTest, SuperChefOpensTheStationsAndBowlsDuringTheLessonButNotTheStocks) {
  Global::isSuperChefGameMode = true;
  Global::referenceLevelForSuperChef = 99;
  Open();
  Lesson(Step::dragOnigiri);
  // The step in force belongs to the onigiri, so only super-chef mode can open the pot here.
  TapAt(At(brothPot));
  EXPECT_FALSE(Place(0)->GetComponent<PlateDetails>()->isEmpty) << "the broth pot opens";
  // Super-chef levels play every station at level 3.
  TapAt(At(kitchen->ramenChunk[3].obj[0].get()));
  EXPECT_FALSE(PanDetails(0)->isEmpty) << "the noodles open";
  // The level 3 piece is used so that the refusal comes from the lesson and not from a wrong
  // level.
  touch.DownWorld(At(StockPiece(kitchen->eggRollsChunk, 3)));
  EXPECT_EQ(Held(), nullptr) << "a stock still follows the lesson";
  touch.Up();

  // Off super-chef, the broth pot waits for its own step.
  Global::isSuperChefGameMode = false;
  // Bowl 0 was filled above, so bowl 1 is the one that would take the broth if the pot opened.
  TapAt(At(brothPot));
  EXPECT_TRUE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  Lesson(Step::tapOnBrothPot);
  // The finger stays down, unlike in the taps above, because previous has to be read before the
  // release.
  touch.DownWorld(At(brothPot));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(onBoarding->displayed.back(), Step::dragNoodles);
  EXPECT_EQ(onBoarding->previous, Step::tapOnBrothPot) << "remembered until the release";
}

}  // namespace
}  // namespace ramentest
