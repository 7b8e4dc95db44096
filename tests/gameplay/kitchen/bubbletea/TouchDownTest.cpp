// The bubble-tea kitchen's touch down through the router: the presses that
// stop early, the glass stack, the blenders and their lesson, the steamer
// held, what each pick-up takes into the hand and how it is drawn there,
// the fortune-cookie tray, counter coins, and a second press while holding.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "gameplay/kitchen/bubbletea/BubbleTeaKitchenFixture.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace bubbleteatest {
namespace {

using Boarding = InGameBoardingIDs;
using K = BubbleTeaKitchenManager;

// Presses at world positions go through the touch router into the bubble-tea kitchen, and the
// tests read what they leave behind: the copy in the hand, the state of the original, sounds and
// lessons. StartWithEverything builds the level, so upgrade levels are set before it and glasses,
// ready juices or boba portions after it. DownWorld keeps the finger on the screen, which matters
// where the state under test ends on release, as with the steamer. Tests that take several items
// in turn lift the finger and call RunUntilHandEmpty between them, because a press with a full
// hand takes nothing new.
class BubbleTeaTouchDownTest : public BubbleTeaKitchenTest {};

// --- Presses that stop early --------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, APressWhileTheResultsShowChangesNothingNotEvenTheTap) {
  StartWithEverything();
  kitchen->resultScreenObject->SetActive(true);
  // Put to a known false, so that a press which raised the flag would show in the check below.
  kitchen->wrongDelivery = false;
  touch.DownWorld(At(GlassStack(0)));
  // The tap stays unrecorded here, while a press on a popup backdrop records it. The results
  // screen therefore has to be checked before the tap is noted.
  EXPECT_FALSE(Global::isTapped);
  EXPECT_FALSE(kitchen->wrongDelivery);
  EXPECT_TRUE(GlassPlace(0)->GetComponent<PlateDetails>()->isEmpty);
}

TEST_F(BubbleTeaTouchDownTest, APopupBackdropSwallowsThePressEvenWithAnItemInHand) {
  StartWithEverything();
  scene.Touchable("BG Overlay", {0, -4.8f, 0}, nullptr, nullptr, {30, 0.3f, 1});
  JuiceReady(4);
  touch.DownWorld(At(Juice(4)));
  touch.Up();
  RunUntilHandEmpty();
  // Raised by hand just before the press, after the juice has left the hand, so the false read at
  // the end comes from this press and not from the earlier one.
  kitchen->playPlatePutDownSound = true;
  kitchen->wrongDelivery = false;
  touch.DownWorld({0, -4.8f, 0});
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(kitchen->wrongDelivery);
  // The sound flags are cleared before anything else.
  EXPECT_FALSE(kitchen->playPlatePutDownSound);
}

TEST_F(BubbleTeaTouchDownTest, OutsideARunningLevelOnlyCounterCoinsAnswer) {
  StartWithEverything();
  // Turned off only after the start, so the kitchen is set up as usual and just the presses meet a
  // level that is not running.
  GameManager::canGoInside = false;
  // The drink and the ready juice give two of the targets something to hand over. With nothing
  // there, an empty hand would prove little.
  GlassWith(0, {K::kLimeMatchaId});
  JuiceReady(4);
  for (engine::GameObject* target : {GlassStack(0), GlassPlace(0), Juice(4), Source(1), steamer->bobaSteamer.get()}) {
    SCOPED_TRACE(target->name());
    touch.DownWorld(At(target));
    EXPECT_EQ(Held(), nullptr);
    touch.Up();
  }
  // Place 0 already holds the drink set out above, so place 1 is where a working stack would have
  // put its glass.
  EXPECT_TRUE(GlassPlace(1)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_TRUE(makers->isjuiceMakersReady[1]);
  EXPECT_FALSE(K::istapOnBobaSteamer);
}

// --- The glass stack ------------------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, TheGlassStackSetsAnEmptyGlassOnTheFirstFreeBoughtPlace) {
  // Levels count from zero, so level 2 means three places. Place 0 is filled below, places 1 and 2
  // take the first two taps, and place 3 must refuse the third.
  ApplianceRow(K::kTabletopEntry).upgradeLevel = 2;  // three places bought
  StartWithEverything();
  GlassWith(0);
  TapAt(At(GlassStack(0)));
  auto* place = GlassPlace(1)->GetComponent<PlateDetails>();
  EXPECT_FALSE(place->isEmpty);
  EXPECT_TRUE(Shown(kitchen->glassShadow[1]));
  EXPECT_EQ(SpriteNameOf(Drink(1)), "glassEmpty_0");
  EXPECT_TRUE(RendererOn(Drink(1)));
  EXPECT_TRUE(DrinkRecord(1)->canPutIngredients);
  // Worth the tabletop's capacity at the level bought until its first layer prices it.
  EXPECT_EQ(DrinkRecord(1)->productPrice, 3);
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 1);

  TapAt(At(GlassStack(0)));
  EXPECT_FALSE(GlassPlace(2)->GetComponent<PlateDetails>()->isEmpty);
  // The fourth place is not bought: the stack gives nothing more, silently.
  TapAt(At(GlassStack(0)));
  EXPECT_TRUE(GlassPlace(3)->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 2);
}

TEST_F(BubbleTeaTouchDownTest, TheGlassStackLessonMovesOnEvenWhenNoPlaceIsFree) {
  StartWithEverything();
  // No upgrade is set in this test, so places 0 and 1 are the only ones bought and filling both
  // leaves the stack nowhere to put a glass.
  GlassWith(0);
  GlassWith(1);
  Lesson(Boarding::TapOnglass);
  TapAt(At(GlassStack(0)));
  EXPECT_EQ(sound.Count(SoundState::SFX_PLATE_PUT_DOWN), 0);
  // The lesson is hidden and its follower displayed although no glass was set out, so a full
  // counter cannot hold the lessons up at this step.
  EXPECT_EQ(onBoarding->hidden, std::vector<Boarding>{Boarding::TapOnglass});
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::DragLimemtchaOnGlass});
}

TEST_F(BubbleTeaTouchDownTest, AStackOfAnotherLevelIsATouchOnNothing) {
  ApplianceRow(K::kGlassEntry).upgradeLevel = 1;
  StartWithEverything();
  // The upgrade row says level 1 while only the level 0 chunk is in view, so the press lands on a
  // stack that does not match the level bought.
  streetkitchen::ShowOnlyChunkLevel(kitchen->glassChunk, 0);
  TapAt(At(GlassStack(0)));
  EXPECT_TRUE(GlassPlace(0)->GetComponent<PlateDetails>()->isEmpty);
}

// --- A glass's drink ------------------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, ADrinkIsLiftedWithItsLayersDrawnAboveTheGlass) {
  StartWithEverything();
  GlassWith(0, {K::kLimeMatchaId, K::kBobaId, K::kWhippedCreamId, K::kFruitGarnishId});
  // Switched on by hand, so that the check for a hidden shadow below sees a real change.
  kitchen->glassShadow[0]->SetActive(true);
  touch.DownWorld(At(GlassPlace(0)));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Item(Clone)");
  // Two objects are in play: the hand carries a clone, while itemSelected keeps the drink that
  // stood in the glass place. That original is hidden rather than destroyed.
  EXPECT_EQ(kitchen->itemSelected.get(), Drink(0));
  EXPECT_FALSE(Shown(Drink(0)));
  EXPECT_FALSE(RendererOn(GlassPlace(0)));
  EXPECT_FALSE(Shown(kitchen->glassShadow[0]));
  EXPECT_TRUE(kitchen->isItemSelected);
  // A drink may be offered to customers straight from the hand. A juice, in a later test, leaves
  // this flag false.
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PICK_UP));
  // The glass is drawn lowest at 19, then the juice at 20, boba and cream together at 21, and the
  // garnish on top at 22. A layer with a lower order than the glass would vanish behind it.
  EXPECT_EQ(OrderOf(held), 19);
  EXPECT_EQ(OrderOf(Part(held, "Lmch")), 20);
  EXPECT_EQ(OrderOf(Part(held, "Boba")), 21);
  EXPECT_EQ(OrderOf(Part(held, "Wcr")), 21);
  EXPECT_EQ(OrderOf(Part(held, "FGs")), 22);
  const engine::Vector3 at = At(held);
  // The flight's end is set at pick-up to the spot where the copy already is.
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, at.x);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, at.y);
}

TEST_F(BubbleTeaTouchDownTest, AnEmptyPlaceGivesNothing) {
  StartWithEverything();
  streetkitchen::SetSprite(Drink(0), nullptr);  // no glass, no layers
  touch.DownWorld(At(GlassPlace(0)));
  EXPECT_EQ(Held(), nullptr);
  // Lifting a drink switches the place's renderer off, so a renderer still on shows that the press
  // stopped before that step.
  EXPECT_TRUE(RendererOn(GlassPlace(0)));
}

// --- Blenders -------------------------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, EachFlavourSourceStartsItsOwnBlenderOnce) {
  StartWithEverything();
  for (int m = 0; m < JuiceMaker::kMachines; ++m) {
    SCOPED_TRACE(m);
    // Cleared in each round, so the count of one belongs to this tap alone.
    sound.Clear();
    TapAt(At(Source(m)));
    EXPECT_FALSE(makers->isjuiceMakersReady[static_cast<size_t>(m)]);
    EXPECT_EQ(sound.Count(SoundState::SFX_TOPPING_PICK), 1);
    // Only the blenders after m are checked, since earlier rounds have already started the ones
    // before it. In round 4, for example, only blender 5 is left to look at.
    for (int other = m + 1; other < JuiceMaker::kMachines; ++other)
      EXPECT_TRUE(makers->isjuiceMakersReady[static_cast<size_t>(other)]);
  }
  // A second tap sounds again but the blender is busy: its picker hop is not played again.
  RunGameSeconds(1.0f);
  // The picker's state after a second of play is the reference. The check is that the second tap
  // leaves it unchanged, whether it is shown or hidden.
  const bool pickerShown = Shown(Maker(0).paritcledrag);
  TapAt(At(Source(0)));
  EXPECT_EQ(Shown(Maker(0).paritcledrag), pickerShown);
  // The last Clear came before the tap on the final source in the loop, so the two sounds are that
  // tap and the repeated tap on source 0.
  EXPECT_EQ(sound.Count(SoundState::SFX_TOPPING_PICK), 2);
}

TEST_F(BubbleTeaTouchDownTest, BeforeTheFirstLessonIsDoneNoBlenderOrSteamerAnswers) {
  StartWithEverything();
  Global::set_Islevel_1_BubbleteaOnboardingDone(false);
  TapAt(At(Source(1)));
  // The finger stays down until the checks are done. Lifting it clears the hold flag, so a check
  // after the release would pass even if the steamer had answered.
  touch.DownWorld(At(steamer->bobaSteamer.get()));
  EXPECT_TRUE(makers->isjuiceMakersReady[1]);
  EXPECT_FALSE(K::istapOnBobaSteamer);
  EXPECT_FALSE(sound.Heard(SoundState::SFX_TOPPING_PICK));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_ICECREAM_MAKER_TAP));
  touch.Up();
}

TEST_F(BubbleTeaTouchDownTest, TheLimeLessonStartsOnlyTheLimeBlender) {
  StartWithEverything();
  Global::set_Islevel_1_BubbleteaOnboardingDone(false);
  Lesson(Boarding::TapOnLimematcha);
  // The wrong source is tapped first, while the lime lesson is still the current one. Tapping lime
  // first would already have moved the lesson on.
  TapAt(At(Source(JuiceMaker::taroLavender)));
  EXPECT_TRUE(makers->isjuiceMakersReady[JuiceMaker::taroLavender]);
  TapAt(At(Source(JuiceMaker::lime_Matcha)));
  EXPECT_FALSE(makers->isjuiceMakersReady[JuiceMaker::lime_Matcha]);
  // A single entry also shows that the refused tap on the taro source displayed no lesson.
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::WaitForLimeJuice});
}

// --- Taking items ---------------------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, AReadyJuiceLeavesItsMakerAsACopyCarriedAsItStandsOrMirrored) {
  StartWithEverything();
  // Juices 0 to 2 are carried as they stand, and 3 to 5 are mirrored by a scale of -1 on x.
  const float expectedX[JuiceMaker::kMachines] = {1, 1, 1, -1, -1, -1};
  for (int m = 0; m < JuiceMaker::kMachines; ++m) {
    SCOPED_TRACE(m);
    JuiceReady(m);
    touch.DownWorld(At(Juice(m)));
    engine::GameObject* held = Held();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->name(), std::string(K::kJuices[static_cast<size_t>(m)].juiceName) + "(Clone)");
    // An ingredient's original is kept in ingredientobject, whereas drinks and merchandise use
    // itemSelected.
    EXPECT_EQ(kitchen->ingredientobject.get(), Juice(m));
    EXPECT_FALSE(RendererOn(Juice(m)));
    EXPECT_FALSE(ColliderOn(Juice(m)));
    // The content is a child with its own visibility, so switching off the juice's renderer would
    // not hide it.
    EXPECT_FALSE(Shown(Part(Juice(m), "Content")));
    EXPECT_FLOAT_EQ(held->transform()->localScale().x, expectedX[m]);
    EXPECT_FLOAT_EQ(kitchen->scaleX, expectedX[m]);
    EXPECT_EQ(OrderOf(held), 20);
    EXPECT_EQ(OrderOf(held->transform()->GetChild(0)->gameObject()), 19);
    EXPECT_FALSE(kitchen->canMatchWithCustomers);
    touch.Up();
    // The next juice can be taken only once this one has left the hand.
    RunUntilHandEmpty();
  }
}

TEST_F(BubbleTeaTouchDownTest, AJuiceStillBlendingCannotBeTaken) {
  StartWithEverything();
  Juice(2)->SetActive(true);  // shown while blending, not ready yet
  touch.DownWorld(At(Juice(2)));
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(ColliderOn(Juice(2)));
}

TEST_F(BubbleTeaTouchDownTest, ToppingsAreTakenAtTheirCurrentLevelOnly) {
  IngredientRow(K::kFruitGarnishEntry).upgradeLevel = 2;
  StartWithEverything();
  // A station of another level is a touch on nothing.
  streetkitchen::ShowOnlyChunkLevel(kitchen->fruit_GarnishChunk, 0);
  touch.DownWorld(At(Piece(kitchen->fruit_GarnishChunk, 0)));
  EXPECT_EQ(Held(), nullptr);
  touch.Up();
  // The level bought is 2, so its chunk has to be brought back into view before the same kind of
  // press can succeed.
  streetkitchen::ShowOnlyChunkLevel(kitchen->fruit_GarnishChunk, 2);

  touch.DownWorld(At(Piece(kitchen->fruit_GarnishChunk, 2)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "Fruit_Garnish_2(Clone)");
  EXPECT_TRUE(RendererOn(Held()));
  // A topping is not something to serve, so nothing is recorded as a selected item.
  EXPECT_EQ(kitchen->itemSelected.get(), nullptr);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_TOPPING_PICK));
}

TEST_F(BubbleTeaTouchDownTest, WhippedCreamHidesTheSpoonAndMovesItsLessonOn) {
  StartWithEverything();
  Lesson(Boarding::DragWhippedcream);
  touch.DownWorld(At(Piece(kitchen->whippedCreameChunk)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_FALSE(Shown(kitchen->whipperedcreamSpoonOnIcecream));
  // The lesson moves on at the pick-up itself, as the finger is still down here.
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::PlaceWhippedCream});
}

TEST_F(BubbleTeaTouchDownTest, ABobaIsCarriedWithTheSteamersPickerWhileItsSlotStaysFull) {
  StartWithEverything();
  // The sprite is given a name of its own, so it can be recognised on the carried copy.
  steamer->bobaPicker = Sprite("bobaPicker");
  PortionReady(1);
  touch.DownWorld(At(Portion(1)));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(SpriteNameOf(Held()), "bobaPicker");
  // The portion object stays active, which keeps the slot full, while its renderer and collider go
  // off so that it can be neither seen nor taken twice.
  EXPECT_TRUE(Shown(Portion(1)));
  EXPECT_FALSE(RendererOn(Portion(1)));
  EXPECT_FALSE(ColliderOn(Portion(1)));
}

TEST_F(BubbleTeaTouchDownTest, MerchandiseIsOfferedAsACopyWhileItsPieceStaysInView) {
  StartWithEverything();
  // A pointer to the chunk member lets the same steps run over four separate fields of the
  // kitchen.
  struct Row {
    std::vector<IngredientChunk> K::*chunks;
    int id;
  };
  for (const Row& row : {Row{&K::cupChunk, K::kCupsId}, Row{&K::lolipopChunk, K::kLollipopId},
                         Row{&K::popcornChunk, K::kPopcornId}, Row{&K::baloonChunk, K::kBalloonId}}) {
    SCOPED_TRACE(row.id);
    sound.Clear();
    engine::GameObject* piece = Piece((*kitchen).*row.chunks);
    touch.DownWorld(At(piece));
    ASSERT_NE(Held(), nullptr);
    EXPECT_EQ(Held()->GetComponent<ProductDetails>()->ID, row.id);
    EXPECT_EQ(kitchen->itemSelected.get(), piece);
    // Unlike a lifted drink, the piece on the counter is not hidden when its copy is taken.
    EXPECT_TRUE(Shown(piece));
    EXPECT_TRUE(kitchen->canMatchWithCustomers);
    EXPECT_TRUE(sound.Heard(SoundState::SFX_MILKSHAKE_PICK));
    touch.Up();
    RunUntilHandEmpty();
  }
  // Never during a lesson.
  Lesson(Boarding::DragWhippedcream);
  // The cup was taken in the first round above, so the lesson is what refuses it now.
  touch.DownWorld(At(Piece(kitchen->cupChunk)));
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(BubbleTeaTouchDownTest, APretzelIsTakenAsACopyOfItsSlotDrawnInvisibleMeanwhile) {
  StartWithEverything();
  engine::GameObject* slot = PretzelSlot();
  // The press is aimed at the slot's first child, yet the whole slot is copied and recorded as the
  // selected item.
  touch.DownWorld(At(slot->transform()->GetChild(0)->gameObject()));
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Held()->name(), "PretzelSlot(Clone)");
  EXPECT_EQ(kitchen->itemSelected.get(), slot);
  EXPECT_FALSE(RendererOn(slot));
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
}

// --- The steamer ----------------------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, HoldingTheSteamerStartsItsStepsAndTheHoldLesson) {
  StartWithEverything();
  Lesson(Boarding::TapAndHoldOnBoba);
  touch.DownWorld(At(steamer->bobaSteamer.get()));
  EXPECT_TRUE(K::istapOnBobaSteamer);
  // The press only schedules the steamer's first step, so it is still pending here.
  EXPECT_TRUE(InvokePending(steamer, "StartBobaSteamer"));
  EXPECT_FALSE(Shown(steamer->bobaSteamerSwitchOFF));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_ICECREAM_MAKER_TAP));
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::WhileHolding});
  touch.Up();
  // Releasing ends the hold and also cancels the scheduled step. A step left pending would start
  // the steamer with no finger on it.
  EXPECT_FALSE(K::istapOnBobaSteamer);
  EXPECT_FALSE(InvokePending(steamer, "StartBobaSteamer"));
}

TEST_F(BubbleTeaTouchDownTest, WithTheAutoCookerTheSteamerTakesNoHold) {
  // Set before the start, so the steamer is already built with the auto cooker on.
  Global::set_isAutoCookerEnabledForBubbleTea(true);
  StartWithEverything();
  // The steamer's own idle look takes its collider; a touch that still lands does nothing.
  streetkitchen::SetBoxCollider(steamer->bobaSteamer.get(), true);
  touch.DownWorld(At(steamer->bobaSteamer.get()));
  EXPECT_FALSE(K::istapOnBobaSteamer);
  EXPECT_FALSE(InvokePending(steamer, "StartBobaSteamer"));
  touch.Up();
}

// --- The fortune-cookie tray ----------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, CookiesAreTakenFromTheFrontAsTheStockGoesDown) {
  struct Case {
    int stock;
    int piece;  // -1: nothing taken
  };
  StartWithEverything();
  // The front piece is index 0 and goes first. A stock of 3 or more takes piece 0, a stock of 2
  // takes piece 1, a stock of 1 takes piece 2, and an empty stock gives nothing.
  for (const Case& c : {Case{2, 1}, Case{3, 0}, Case{9, 0}, Case{1, 2}, Case{0, -1}}) {
    SCOPED_TRACE(c.stock);
    Global::set_BubbleTeaFortuneCookiesCount(c.stock);
    // Switched on in every round, so the press reaches the tray whatever state the round before
    // left it in.
    streetkitchen::SetBoxCollider(tray->gameObject(), true);
    touch.DownWorld(At(tray->gameObject()));
    if (c.piece < 0) {
      EXPECT_EQ(Held(), nullptr);
    } else {
      ASSERT_NE(Held(), nullptr);
      // This held object carries the plain item name, without the "(Clone)" suffix seen on drinks,
      // juices and pretzels.
      EXPECT_EQ(Held()->name(), "SpecialItem2");
      EXPECT_EQ(kitchen->itemSelected.get(), Cookie(c.piece));
      EXPECT_FALSE(RendererOn(Cookie(c.piece)));
      EXPECT_EQ(SpriteNameOf(Held()), "fortuneCookie_0");
      // The next shadow shows, except behind the last piece.
      EXPECT_EQ(Shown(c.piece + 1 < kCookies ? CookieShadow(c.piece + 1) : nullptr), c.piece + 1 < kCookies);
    }
    touch.Up();
    RunUntilHandEmpty();
  }
}

// --- Coins and a second press ---------------------------------------------------------------------

TEST_F(BubbleTeaTouchDownTest, ACoinOffEveryCustomerPlaceIsNotBooked) {
  StartWithEverything();
  auto* coin = scene.Touchable("Coin_Gold", {0, 4, 0}, scene.Object("C1", {0, 4, 0}), nullptr, {0.5f, 0.5f, 1});
  // Any amount but zero would do: a coin booked by mistake must show in the total below.
  coin->AddComponent<CoinValue>()->amount = 7;
  TapAt({0, 4, 0});
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 0);
  // The coin also stays in view, so it is left on the counter rather than collected without pay.
  EXPECT_TRUE(Shown(coin));
}

TEST_F(BubbleTeaTouchDownTest, ASecondPressWhileHoldingOnlyMovesTheFlightsEndToTheItem) {
  StartWithEverything();
  JuiceReady(4);
  touch.DownWorld(At(Juice(4)));
  engine::GameObject* held = Held();
  ASSERT_NE(held, nullptr);
  // The item is moved away from where it was picked up, so the flight's end can match it only if
  // the second press writes it again.
  held->transform()->set_position({1.5f, 0.5f, 0});
  kitchen->OnMouseDownCustom();  // a second finger on the glass stack does not set out a glass
  EXPECT_FLOAT_EQ(kitchen->destinationPos.x, 1.5f);
  EXPECT_FLOAT_EQ(kitchen->destinationPos.y, 0.5f);
  // The very same object is still held, so the second press made no new copy.
  EXPECT_EQ(Held(), held);
}

}  // namespace
}  // namespace bubbleteatest
