// The fish-and-chips kitchen's touch down through the router: which fryer a
// raw cod goes into and what the bowls, the cod box and the plate stack do
// for the lessons, what a press on each station takes into the hand and how
// it is carried, the cherry-tart tray's next piece, a dish lifted with its
// layers drawn in order, the counter coins' run, a held item offered to a
// customer, and the presses that take nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/sound/SoundManager.h"
#include "gameplay/customers/handler/CustomerSpawnHandler.h"
#include "gameplay/kitchen/fishandchips/FishAndChipsKitchenFixture.h"
#include "gameplay/kitchen/kit/CaseTables.h"
#include "gameplay/kitchen/kit/KitchenCounterCoins.h"
#include "gameplay/kitchen/kit/KitchenSwitches.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace fishandchipstest {
namespace {

using Boarding = InGameBoardingIDs;
using K = FishAndChipsKitchenManager;

class FishAndChipsTouchDownTest : public FishAndChipsTouchTest {
 protected:
  // The fryers now frying.
  std::vector<int> Frying() const {
    // Collected in rising index order from `isEmpty` alone, so a fryer marked busy by hand counts
    // as frying too. Tests that compare with this list have to sort their own.
    std::vector<int> pans;
    for (int i = 0; i < kFryers; ++i)
      if (!PanDetails(i)->isEmpty) pans.push_back(i);
    return pans;
  }
  // A lesson at `step`.
  void Lesson(Boarding step) {
    // Sets the lesson directly, without playing the steps before it. The recorder's `hidden` and
    // `displayed` lists then show which step the kitchen closed and which one it opened.
    onBoarding->playing = true;
    onBoarding->current = step;
  }
  int SortingOrder(const engine::GameObject* go) const {
    return go->GetComponent<engine::SpriteRenderer>()->sortingOrder();
  }
};

// --- Raw cod into the fryers ------------------------------------------------------------------

struct BowlCase {
  const char* what;
  std::vector<int> rawShown;  // bowls with a raw cod
  std::vector<int> busy;      // fryers already frying
  int fryer;                  // the fryer that starts; -1 none
  int rawTaken;               // the bowl whose cod goes; -1 none
};

class BatterBowlTest : public FishAndChipsTouchDownTest, public kitchenkit::WithCase<BowlCase> {};

// The touch only says that a bowl was tapped; which cod goes and where is worked out from the
// first bowl and the first fryer up. In the case with cod in bowls 1 and 2 the tap lands on bowl
// 2, yet bowl 1's cod goes, into fryer 0.
KITCHEN_TEST_P(BatterBowlTest, ARawCodGoesIntoTheFirstFreeFryerOnlyWhenOneIsFree) {
  const BowlCase& c = GetParam();
  ApplianceRow(K::kBeerBatterEntry).upgradeLevel = 2;  // bowls 0 to 2 in use
  ApplianceRow(K::kCodFryersEntry).upgradeLevel = 1;   // three fryers
  IngredientRow(K::kCodEntry).upgradeLevel = 2;
  Open();
  for (int b : c.rawShown) RawCod(b)->SetActive(true);
  // Marks these fryers busy without cooking anything in them, so the search for a free one has to
  // pass over them.
  for (int f : c.busy) PanDetails(f)->isEmpty = false;
  // Empty and visible, so it would be the next choice once fryers 0 to 2 are busy. Only the count
  // of fryers in use may rule it out.
  Pan(3)->SetActive(true);  // shown, but past the fryers in use
  Lesson(Boarding::TapOnbeerBatter);
  sound.Clear();
  // The last raw cod shown is the one tapped, so that taking the tapped one and taking the first
  // one give different results.
  TapAt(At(RawCod(c.rawShown.back())));

  // The expected list is the busy fryers plus the new one. It is sorted because `Frying` reports
  // them by index.
  std::vector<int> frying = c.busy;
  if (c.fryer >= 0) frying.push_back(c.fryer);
  std::sort(frying.begin(), frying.end());
  EXPECT_EQ(Frying(), frying);
  for (int b = 0; b < kBowls; ++b) {
    // A cod stays in its bowl unless it is the one taken. With -1 no bowl matches, so every raw
    // cod has to stay when no fryer is free.
    const bool stillThere = std::find(c.rawShown.begin(), c.rawShown.end(), b) != c.rawShown.end() && b != c.rawTaken;
    EXPECT_EQ(Shown(RawCod(b)), stillThere) << "bowl " << b;
  }
  // Both sounds are expected in every case, even when all fryers are busy and no cod moves.
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MEX_COSTER));
  EXPECT_EQ(SoundManager::sound_ID, K::kCodFryersEntry) << "the frying sound lasts as the fryers cook";
  if (c.fryer >= 0) {
    engine::GameObject* cod = FryerCod(c.fryer);
    EXPECT_TRUE(Shown(cod));
    EXPECT_EQ(cod->name(), "BeerBatter_CodCooking");
    // The 2 is the cod's own ingredient level set above, not the fryers' level, which is 1 here.
    EXPECT_EQ(SpriteNameOf(cod), "codInFryer2");
    EXPECT_TRUE(PanDetails(c.fryer)->enabled());
  }
  EXPECT_EQ(onBoarding->hidden, std::vector<Boarding>{Boarding::TapOnbeerBatter}) << "the lesson moves on either way";
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::WaitForFryCod});
  EXPECT_FALSE(kitchen->selectedObject);
}

KITCHEN_CASES(Bowls, BatterBowlTest,
              kitchenkit::Cases(BowlCase{"IntoTheFirstFryer", {0, 1}, {}, 0, 0},
                                BowlCase{"PastTheBusyOnes", {0}, {0, 1}, 2, 0},
                                BowlCase{"TheFirstRawCodShownGoes", {1, 2}, {}, 0, 1},
                                BowlCase{"EveryFryerInUseBusy", {0, 2}, {0, 1, 2}, -1, -1}),
              [](const testing::TestParamInfo<BowlCase>& p) { return std::string(p.param.what); });

TEST_F(FishAndChipsTouchDownTest, WithNoRawCodInTheBowlsNothingSoundsButTheLessonMovesOn) {
  Open();
  Lesson(Boarding::TapOnbeerBatter);
  // The touch lands on a bowl's cod whose bowl is past the bowls in use.
  RawCod(3)->SetActive(true);
  sound.Clear();
  TapAt(At(RawCod(3)));
  // The search for a raw cod covers only the bowls in use, so the one shown in bowl 3 is neither
  // fried nor hidden, although the touch landed on it.
  EXPECT_TRUE(Frying().empty());
  EXPECT_TRUE(Shown(RawCod(3)));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_FALSE(sound.Heard(SoundState::SFX_MEX_COSTER));
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::WaitForFryCod});
}

TEST_F(FishAndChipsTouchDownTest, TheCodBoxFillsEveryBowlInUse) {
  ApplianceRow(K::kBeerBatterEntry).upgradeLevel = 2;
  Open();
  // Bowl 1 starts out full. It must stay full and still adds its pick-up sound to the count of
  // three.
  RawCod(1)->SetActive(true);
  engine::GameObject* box = kitchen->codChunk[0].obj[0].get();
  box->SetActive(true);
  Lesson(Boarding::TapOnCod);
  sound.Clear();
  TapAt(At(box));
  EXPECT_TRUE(Shown(RawCod(0)) && Shown(RawCod(1)) && Shown(RawCod(2)));
  // Batter level 2 puts bowls 0 to 2 in use, so the refill must stop before this one.
  EXPECT_FALSE(Shown(RawCod(3))) << "bowl 3 is not in use";
  EXPECT_EQ(sound.Count(SoundState::SFX_PICK2), 3) << "one per bowl, filled before or not";
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::TapOnbeerBatter});
}

// --- A fresh plate ----------------------------------------------------------------------------

TEST_F(FishAndChipsTouchDownTest, AFreshPlateGoesOnTheFirstFreePlaceAtTheNewPlatesPrice) {
  Open();
  PlateStock()->SetActive(true);
  Drawn(PlateStock(), "plateStock");
  // Marks place 0 as taken without putting a plate there, which sends the new plate to place 1.
  Place(0)->GetComponent<PlateDetails>()->isEmpty = false;
  sound.Clear();
  TapAt(At(PlateStock()));
  EXPECT_FALSE(Place(1)->GetComponent<PlateDetails>()->isEmpty);
  // The plate on the place takes its picture from the stack, which is why the stack was given a
  // picture of its own above.
  EXPECT_EQ(SpriteNameOf(PlateItem(1)), "plateStock");
  EXPECT_TRUE(PlateRecord(1)->canPutIngredients);
  EXPECT_EQ(PlateRecord(1)->productPrice, 2) << "the plates' capacity is a new plate's price";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
}

TEST_F(FishAndChipsTouchDownTest, WithEveryPlaceInUseTakenNoPlateIsSetOutButTheLessonMovesOn) {
  Open();  // two places in use
  PlateStock()->SetActive(true);
  SetOut(0);
  SetOut(1);
  Lesson(Boarding::TapOnPlateFishAndChips);
  sound.Clear();
  TapAt(At(PlateStock()));
  // Place 2 is empty, so only the count of places in use keeps the plate off it.
  EXPECT_TRUE(Place(2)->GetComponent<PlateDetails>()->isEmpty) << "a locked place takes no plate";
  EXPECT_FALSE(sound.Heard(SoundState::SFX_PLATE_PUT_DOWN));
  EXPECT_EQ(onBoarding->displayed, std::vector<Boarding>{Boarding::DragCodToPlateAndServeItToCustomer});
}

// --- What a press takes into the hand ---------------------------------------------------------

struct SauceCase {
  const char* what;
  int entry;
  // Negative values turn clockwise. The engine reports angles from 0 to 360, so the check below
  // adds 360.
  float tilt;  // degrees about z
};

class SaucePickUpTest : public FishAndChipsTouchDownTest, public kitchenkit::WithCase<SauceCase> {};

// Follows a sauce out and back. The press makes a tipped copy and hides the mark at its station,
// and letting go over nothing sends the copy home, after which the mark shows again. If the mark
// came back at the release instead, the sauce would be seen twice while the copy travels.
KITCHEN_TEST_P(SaucePickUpTest, ASauceIsTakenAsATippedCopyAndItsStationShowsWithoutItUntilItIsBack) {
  const SauceCase& c = GetParam();
  // Level 2 makes entry 2 of the stock and child 2 of the shadows the ones in use, which is where
  // the indices below come from.
  IngredientRow(c.entry).upgradeLevel = 2;
  Open();
  const bool beans = c.entry == K::kMushyBeansEntry;
  const std::vector<IngredientChunk>& chunks = c.entry == K::kKetchupEntry   ? kitchen->ketchupChunk
                                               : c.entry == K::kMustardEntry ? kitchen->mustardChunk
                                                                             : kitchen->mushyBeansChunk;
  engine::GameObject* shadows =
      c.entry == K::kKetchupEntry ? kitchen->kechupChunkShadow.get() : kitchen->mustardChunkShadow.get();
  // The bottle's shadow of the level, or the spoon in the beans.
  engine::GameObject* mark =
      beans ? kitchen->mushybeansOnBowlSpoon.get() : shadows->transform()->GetChild(2)->gameObject();
  engine::GameObject* piece = chunks[2].obj[1].get();
  ASSERT_TRUE(Shown(piece)) << "the station shows its level";
  ASSERT_TRUE(Shown(mark));
  sound.Clear();
  touch.DownWorld(At(piece));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_NE(held, piece);
  EXPECT_EQ(held->name(), piece->name() + "(Clone)");
  // Worked through, ketchup and mustard at -150 read as 210 degrees, and the beans at -54 read as
  // 306.
  EXPECT_NEAR(held->transform()->localEulerAngles().z, 360.0f + c.tilt, 0.01f);
  // The copy must keep the ingredient's ID, since its name now ends in `(Clone)` and differs from
  // the station's piece.
  EXPECT_EQ(held->GetComponent<IngredientDetails>()->ID, piece->GetComponent<IngredientDetails>()->ID);
  EXPECT_FALSE(Shown(mark));
  EXPECT_FALSE(kitchen->isItemSelected) << "a sauce has no source to hide";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_EQ(SortingOrder(held), 14);
  touch.Up();
  // The copy takes some frames to travel home, so the mark can be checked only once the hand is
  // empty.
  ASSERT_TRUE(RunUntilHandEmpty());
  EXPECT_TRUE(Shown(mark)) << "back with the copy's return";
}

KITCHEN_CASES(Sauces, SaucePickUpTest,
              kitchenkit::Cases(SauceCase{"Ketchup", K::kKetchupEntry, -150},
                                SauceCase{"Mustard", K::kMustardEntry, -150},
                                SauceCase{"MushyBeans", K::kMushyBeansEntry, -54}),
              [](const testing::TestParamInfo<SauceCase>& p) { return std::string(p.param.what); });

TEST_F(FishAndChipsTouchDownTest, ASauceStationOfAnotherLevelIsATouchOnNothing) {
  IngredientRow(K::kKetchupEntry).upgradeLevel = 2;
  Open();
  engine::GameObject* old = kitchen->ketchupChunk[1].obj[1].get();
  // Shown by hand, since level 2 is the one in use and level 1's bottle would be hidden. The
  // kitchen has to refuse it by its level and not because it cannot be touched.
  old->SetActive(true);
  old->transform()->set_position({0.5f, -0.6f, 0});  // beside the shown level's pieces
  TapAt(At(old));
  EXPECT_FALSE(kitchen->selectedObject);
}

// Unlike a sauce, a fried cod leaves its fryer as the very same object. The fryer is told that its
// cod is in the hand, and the place it came from is kept in `itemPos`, which must hold the old
// position and not the finger's.
TEST_F(FishAndChipsTouchDownTest, AFriedCodIsTakenItselfToTheFingerAndItsFryerKnows) {
  Open();
  engine::GameObject* cod = CodInFryer(0);
  const engine::Vector3 home = At(cod);
  sound.Clear();
  // Pressed off centre on purpose: at the cod's exact middle, moving it to the finger and leaving
  // it in place would look the same.
  touch.DownWorld(home + engine::Vector3{0.2f, 0.1f, 0});
  EXPECT_EQ(kitchen->selectedObject.get(), cod) << "no copy";
  EXPECT_TRUE(PanDetails(0)->isIngredientInHand);
  EXPECT_EQ(kitchen->itemPos, home);
  EXPECT_NEAR(At(cod).x, home.x + 0.2f, 0.02f) << "moved to the finger";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
  EXPECT_EQ(SortingOrder(cod), 14);
}

// The counterpart of the fried cod, with the same press off centre. A burnt one is also taken as
// itself and marked in hand, but does not jump to the finger on the press.
TEST_F(FishAndChipsTouchDownTest, ABurntCodIsTakenWhereItLies) {
  Open();
  engine::GameObject* cod = CodInFryer(1, "Cod_Burnt");
  const engine::Vector3 home = At(cod);
  touch.DownWorld(home + engine::Vector3{0.2f, 0.1f, 0});
  EXPECT_EQ(kitchen->selectedObject.get(), cod);
  EXPECT_TRUE(PanDetails(1)->isIngredientInHand);
  EXPECT_EQ(At(cod), home) << "it stays until the drag moves it";
}

TEST_F(FishAndChipsTouchDownTest, AFriedCodTakenFromTheWarmerHidesItsPlacesMarker) {
  Open();
  engine::GameObject* cod = CodOnWarmer(0);
  touch.DownWorld(At(cod));
  EXPECT_EQ(kitchen->selectedObject.get(), cod);
  EXPECT_FALSE(Shown(marker));
}

// Three objects play a part. The copy is carried, the fryer's slot around the portion stops being
// drawn, and the portion itself stays active. `itemSelected` stays empty, so unlike a cider this
// item has no source recorded there.
TEST_F(FishAndChipsTouchDownTest, AChipsPortionIsCopiedWhereItLiesAndItsPaperHides) {
  Open();
  engine::GameObject* portion = ChipsPortion(2);
  engine::GameObject* slot = portion->transform()->parent()->gameObject();
  sound.Clear();
  touch.DownWorld(At(portion));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "HandCutChips_2(Clone)");
  EXPECT_EQ(At(held), At(portion)) << "not moved to the finger";
  EXPECT_FALSE(Shown(kitchen->handCutChipsTissue[2]));
  EXPECT_FALSE(RendererOn(slot)) << "the fryer's portion is drawn off meanwhile";
  EXPECT_TRUE(Shown(portion)) << "the portion itself stays";
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PICK2));
}

// The glass is carried as a copy while the original stays at its dispenser with its renderer off.
// `itemSelected` keeps the original, so that it can be drawn again if the glass is not served.
TEST_F(FishAndChipsTouchDownTest, ACiderIsCarriedAsANamedCopyAtTheCidersLevel) {
  ProductRow(K::kCiderProductEntry).upgradeLevel = 2;
  Open();
  engine::GameObject* glass = Cider(0);
  engine::GameObject* shadow = Machine(0)->transform()->Find("Shadow")->gameObject();
  sound.Clear();
  touch.DownWorld(At(glass));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  // The exact name matters, without a `(Clone)` ending: the resize on the first frame in the hand
  // goes by the name and gives `Main Beverage` full size.
  EXPECT_EQ(held->name(), "Main Beverage");
  EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, K::kCiderId);
  EXPECT_EQ(held->transform()->localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(SpriteNameOf(held), "ciderGlass_2");
  EXPECT_EQ(kitchen->itemSelected.get(), glass);
  EXPECT_FALSE(RendererOn(glass));
  EXPECT_FALSE(Shown(shadow));
  EXPECT_TRUE(kitchen->isItemSelected && kitchen->canMatchWithCustomers);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_MAIN_BEVERAGE_SELECT));
}

TEST_F(FishAndChipsTouchDownTest, ACrumpetIsCarriedSmallerAndLettingGoKeepsThatSize) {
  Open();
  engine::GameObject* crumpet = ReadyCrumpet(1);
  sound.Clear();
  touch.DownWorld(At(crumpet));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Crumpet");
  EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, K::kCrumpetId);
  // The scale to go back to is recorded at 0.8 on the press. It is kept apart from the size in the
  // hand, which the first frame sets to 0.5 for a crumpet.
  EXPECT_FLOAT_EQ(kitchen->scaleX, 0.8f);
  EXPECT_FLOAT_EQ(kitchen->scaleY, 0.8f);
  EXPECT_EQ(kitchen->itemSelected.get(), crumpet);
  EXPECT_FALSE(RendererOn(crumpet));
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PICK_UP));
}

struct TartCase {
  const char* what;
  int left;   // tarts in stock
  // The tray holds three pieces and empties from the front, so the piece is three less the stock:
  // 3 left gives piece 0, and 1 left gives piece 2. A stock of 8 is more than the tray shows and
  // still gives piece 0.
  int taken;  // the tray's piece that goes
};

class TartPickUpTest : public FishAndChipsTouchDownTest, public kitchenkit::WithCase<TartCase> {};

KITCHEN_TEST_P(TartPickUpTest, TheTartIsTakenFromTheFrontOfTheTrayAsTheStockGoesDown) {
  const TartCase& c = GetParam();
  ProductRow(K::kCherryTartProductEntry).upgradeLevel = 1;
  Open();
  // Set after the kitchen has opened, so the press has to read the stock as it is now.
  Global::set_FishAndChipsCherryTratCount(c.left);
  // Only the shadow of the piece about to go is shown. After the press it must be hidden and the
  // next piece's shown, which proves that the shadow moves along the tray.
  TartShadow(c.taken)->SetActive(true);
  sound.Clear();
  touch.DownWorld(TrayEdge());
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "SpecialItem2");
  EXPECT_EQ(held->GetComponent<ProductDetails>()->ID, K::kCherryTartId);
  EXPECT_EQ(kitchen->itemSelected.get(), Tart(c.taken));
  EXPECT_EQ(SpriteNameOf(held), "cherryTart_1");
  EXPECT_FALSE(Shown(TartShadow(c.taken)));
  // The last piece has no next one, so with one tart left there is no further shadow to check.
  if (c.taken + 1 < kTarts) {
    EXPECT_TRUE(Shown(TartShadow(c.taken + 1)));
  }
  EXPECT_TRUE(sound.Heard(SoundState::SFX_SELECT_APPETIZER));
}

KITCHEN_CASES(Stock, TartPickUpTest,
              kitchenkit::Cases(TartCase{"FullTray", 3, 0}, TartCase{"OneLeft", 1, 2},
                                TartCase{"MoreInStockThanTheTrayHolds", 8, 0}),
              [](const testing::TestParamInfo<TartCase>& p) { return std::string(p.param.what); });

TEST_F(FishAndChipsTouchDownTest, AnEmptyTartTrayGivesNothing) {
  Open();
  Global::set_FishAndChipsCherryTratCount(0);
  touch.DownWorld(TrayEdge());
  EXPECT_FALSE(kitchen->selectedObject);
}

// The drawing order goes by the names of the dish's children. A child with an ingredient layer's
// name is drawn above the dish, and any other counts as part of the plate and goes beneath: 16 for
// the piece, 18 for the dish, 19 for cod and chips.
TEST_F(FishAndChipsTouchDownTest, ALiftedDishDrawsThePlatesPiecesUnderItsIngredients) {
  Open();
  SetOut(0, {K::kCodId});
  engine::GameObject* item = PlateItem(0);
  // The dish's shown children in order: a piece of the plate, then cod and chips.
  engine::GameObject* piece = Layer(0, "Kp");
  // Renaming the ketchup layer gives a child that matches no ingredient name, without building a
  // new object.
  piece->set_name("Garnish");
  piece->SetActive(true);
  Layer(0, "Cod")->SetActive(true);
  Layer(0, "Hcp")->SetActive(true);
  sound.Clear();
  // Called directly and not through a touch, so the order of 18 set by the lift can be seen. A
  // full touch afterwards sets the copy itself to 14, as the next test shows.
  kitchen->SelectItemFromSlab(item->transform());
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(SortingOrder(held), 18);
  EXPECT_EQ(SortingOrder(held->transform()->Find("Garnish")->gameObject()), 16);
  EXPECT_EQ(SortingOrder(held->transform()->Find("Cod")->gameObject()), 19);
  EXPECT_EQ(SortingOrder(held->transform()->Find("Hcp")->gameObject()), 19);
  EXPECT_FALSE(Shown(item));
  EXPECT_TRUE(kitchen->playPlatePutDownSound);
  EXPECT_TRUE(sound.Heard(SoundState::SFX_PLATE_PICK_UP));
}

TEST_F(FishAndChipsTouchDownTest, ATouchOnAPlateWithADishLiftsItAndAnEmptyPlaceLiftsNothing) {
  Open();
  SetOut(0, {K::kCodId});
  Layer(0, "Cod")->SetActive(true);
  touch.DownWorld(At(Place(0)));
  engine::GameObject* held = kitchen->selectedObject.get();
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->name(), "Item(Clone)");
  EXPECT_FALSE(RendererOn(Place(0))) << "the place is drawn without its plate meanwhile";
  EXPECT_EQ(SortingOrder(held), 14) << "the touch's end draws the copy under the finger";
  EXPECT_EQ(SortingOrder(held->transform()->Find("Cod")->gameObject()), 19);
  EXPECT_EQ(kitchen->destinationPos, (engine::Vector2{At(held).x, At(held).y}));
  touch.Up();
  // The second half needs a free hand. While the first dish is still travelling back, a press on
  // place 1 could lift nothing for that reason alone.
  ASSERT_TRUE(RunUntilHandEmpty());

  // Without a picture the item counts as no dish, so the press must neither lift it nor stop the
  // place from being drawn.
  PlateItem(1)->GetComponent<engine::SpriteRenderer>()->set_sprite(nullptr);
  TapAt(At(Place(1)));
  EXPECT_FALSE(kitchen->selectedObject);
  EXPECT_TRUE(RendererOn(Place(1)));
}

// --- Stations started by a touch --------------------------------------------------------------

TEST_F(FishAndChipsTouchDownTest, TheChipsFryerAndTheCrumpetPanStartWhenTouched) {
  Open();
  ASSERT_TRUE(Shown(kitchen->deepFryer));
  TapAt(At(kitchen->deepFryer.get()));
  // The flag says whether the fryer may be started, so false means that it is busy now. The
  // crumpet pan's flag below reads the same way.
  EXPECT_FALSE(chipsFryer->canstartDeepfryer) << "frying";
  TapAt(At(kitchen->crumpetPan.get()));
  EXPECT_FALSE(crumpetMaker->canStartCrumpetPan) << "baking";
}

// --- A held item offered by a touch on a customer ---------------------------------------------

TEST_F(FishAndChipsTouchDownTest, ATouchOnACustomerWithAHeldItemTheyDidNotOrderPutsItBack) {
  Open();
  kitchenkit::Guest g = Order(3, {K::kCrumpetId});
  // A glass still marked as held, its copy let go of on its way home.
  engine::GameObject* glass = Cider(0);
  glass->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  kitchen->itemSelected = glass;
  kitchen->isItemSelected = true;
  kitchen->canMatchWithCustomers = true;
  TapAt(At(g.figure));
  EXPECT_FALSE(kitchen->isItemSelected);
  EXPECT_FALSE(kitchen->itemSelected);
  EXPECT_FALSE(kitchen->canMatchWithCustomers);
  EXPECT_TRUE(RendererOn(glass)) << "the glass shows again";
  EXPECT_FALSE(kitchen->matched);
  EXPECT_FALSE(g.live->isServed);
}

// --- The counter coins ------------------------------------------------------------------------

class CounterCoinTest : public FishAndChipsTouchDownTest {
 protected:
  // The kitchen is opened first, and the coin places are then laid into its scene. Tests call this
  // in place of `Open`.
  void Counter() {
    Open();
    counter = std::make_unique<kitchenkit::CounterCoinPlaces>(scene, -0.2f);
  }
  // A coin stack of 3 on place `index`, as a served customer leaves it.
  engine::GameObject* Coin(int index) { return counter->Lay(*handler, index); }
  std::unique_ptr<kitchenkit::CounterCoinPlaces> counter;
};

// Taps place 0 and then 2, which breaks the run and puts the index back to -1, then 0 to 3 in
// order, which completes it. The index ends at 3, the last place taken.
TEST_F(CounterCoinTest, CoinsTakenFromTheLeftInARowClearTheRunAndAnyOtherStartsItAgain) {
  Counter();
  for (int place : {0, 2}) TapAt(At(Coin(place)));
  EXPECT_EQ(kitchen->coinIndex, -1) << "out of order";
  for (int place : {0, 1, 2, 3}) TapAt(At(Coin(place)));
  EXPECT_EQ(kitchen->coinIndex, 3);
  EXPECT_TRUE(Global::isCollectMoneyOf4PeopleFromLeftToRight);
  // Six stacks of 3 were tapped, two in the broken run and four in the full one. The order affects
  // only the left-to-right goal and never the money.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 18) << "every coin is booked";
}

TEST_F(CounterCoinTest, CoinsAreCollectedInEveryInputModeAndBeforeTheLevelRunsButNotWithAnItemInHand) {
  Counter();
  // Together with the next line this closes the two gates that stop other stations, and the coin
  // must still be booked.
  kitchen->inputType = InputType::None;
  GameManager::canGoInside = false;
  TapAt(At(Coin(0)));
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3);
  kitchen->inputType = InputType::SelectAndPut;
  GameManager::canGoInside = true;
  engine::GameObject* coin = Coin(1);
  // Puts a fried cod in the hand, then drags it over the coin without letting go, so that the next
  // press finds the hand full.
  touch.DownWorld(At(CodInFryer(0)));
  touch.DragToWorld(At(coin));
  // A second press while the cod is held, over the coin.
  kitchen->OnMouseDownCustom();
  // The 3 come from the first coin. The second is neither booked nor hidden, because a press with
  // a full hand does not reach the counter.
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), 3) << "only the touch's end runs";
  EXPECT_TRUE(Shown(coin));
  touch.Up();
  RunUntilHandEmpty();
}

// --- Presses that take nothing ----------------------------------------------------------------

TEST_F(FishAndChipsTouchDownTest, WithTheResultScreenUpATouchOnlyClearsItsSoundFlags) {
  Open();
  kitchen->resultScreenObject->SetActive(true);
  // Both flags start out true so that clearing them can be seen.
  kitchen->shouldPlaySFX = true;
  kitchen->playPlatePutDownSound = true;
  Global::isTapped = false;
  engine::GameObject* glass = Cider(0);
  // The router hands no touch while the result screen shows: the kitchen is called directly.
  touch.DownWorld(At(glass));
  kitchen->OnMouseDownCustom();
  EXPECT_FALSE(kitchen->shouldPlaySFX);
  EXPECT_FALSE(kitchen->playPlatePutDownSound);
  // Still false, so the press ended before it was noted as a tap. A popup's backdrop differs here:
  // it does mark the tap.
  EXPECT_FALSE(Global::isTapped);
  EXPECT_FALSE(kitchen->selectedObject);
}

TEST_F(FishAndChipsTouchDownTest, APopupsBackdropSwallowsTheTouch) {
  Open();
  auto* overlay = scene.Touchable("BG Overlay", {0, -0.2f, 0}, nullptr, nullptr, {0.5f, 0.5f, 1.0f});
  // Set to false because the end part of a normal touch changes it. If it is still false
  // afterwards, the touch was left early.
  kitchen->wrongDelivery = false;
  Global::isTapped = false;
  touch.DownWorld(At(overlay));
  EXPECT_TRUE(Global::isTapped);
  EXPECT_FALSE(kitchen->wrongDelivery) << "not even the tail ran";
}

TEST_F(FishAndChipsTouchDownTest, BeforeTheLevelRunsNoStationReacts) {
  Open();
  // Closed after opening, so the stations are laid out and can be touched, and only this flag
  // keeps them still. Two kinds are tried: a bowl that acts on the press and a glass that would go
  // into the hand.
  GameManager::canGoInside = false;
  RawCod(0)->SetActive(true);
  TapAt(At(RawCod(0)));
  touch.DownWorld(At(Cider(0)));
  EXPECT_TRUE(Frying().empty());
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();
}

// The input mode guards what goes into the hand and not the press as a whole. With no mode set the
// raw cod still goes into fryer 0, while the cider stays on its dispenser.
TEST_F(FishAndChipsTouchDownTest, WithoutSelectAndPutOnlyTheBowlsReact) {
  Open();
  kitchen->inputType = InputType::None;
  RawCod(0)->SetActive(true);
  TapAt(At(RawCod(0)));
  EXPECT_EQ(Frying(), std::vector<int>{0});
  touch.DownWorld(At(Cider(0)));
  EXPECT_FALSE(kitchen->selectedObject);
  touch.Up();
}

struct LessonGateCase {
  const char* what;
  Boarding step;
  // Whether the crumpet may be taken at this step. The cider is refused in both cases, so it needs
  // no field.
  bool takes;
};

class PickUpLessonGateTest : public FishAndChipsTouchDownTest, public kitchenkit::WithCase<LessonGateCase> {};

KITCHEN_TEST_P(PickUpLessonGateTest, DuringALessonACrumpetIsTakenOnlyAtItsOwnStep) {
  const LessonGateCase& c = GetParam();
  Open();
  Lesson(c.step);
  touch.DownWorld(At(ReadyCrumpet(0)));
  EXPECT_EQ(static_cast<bool>(kitchen->selectedObject), c.takes);
  touch.Up();
  // When the crumpet was taken it has to be home before the second press. Otherwise the check for
  // the cider would find the crumpet still in the hand.
  RunUntilHandEmpty();
  touch.DownWorld(At(Cider(0)));
  EXPECT_FALSE(kitchen->selectedObject) << "no cider during a lesson";
  touch.Up();
}

KITCHEN_CASES(Steps, PickUpLessonGateTest,
              kitchenkit::Cases(LessonGateCase{"TheCrumpetsStep", Boarding::garlicBreadReadyMsg, true},
                                LessonGateCase{"AnotherStep", Boarding::TapOnCod, false}),
              [](const testing::TestParamInfo<LessonGateCase>& p) { return std::string(p.param.what); });

}  // namespace
}  // namespace fishandchipstest
