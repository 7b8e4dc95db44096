// Plate composition of the bubble-tea, fish-and-chips, alpine, tapas and
// space streets.

#include "CompositionTestSupport.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/level/sprites/TapasKitchenManagerSprites.h"

namespace composition_test {
namespace {

// Drops literal ingredient ids on plates through one compose function per street, then checks the
// resulting key, price, experience and product. Table tests hand their cases to a runner that
// opens a plate for each one, while the lesson, sauce and reset tests drop pieces one by one and
// look at the state in between. Expected prices are the street's starting price plus a term per
// paying piece; at base level that term is 1 plus the id's distance from the street's first id.
// The tutorial step, sound list and used-up flag are shared with the compose functions, so drops
// and checks must keep their order.
struct DropCase {
  const char* name;
  // Dropped in this order, while the expected key is ascending: drops 91, 90, 93 must give the key
  // 90,91,93 with a comma after each id.
  std::vector<int> drops;
  // Holds the key, the price, the experience and the product id, in that order; the id is -1 when
  // the pieces form no dish.
  Outcome want;
};

class Streets10to14Test : public CompositionTest {
 protected:
  // Runs every case on a fresh plate of `slot` with one piece per id in
  // [firstPiece, lastPiece], each piece with an inner piece of its own.
  void RunCases(ComposeStep compose, const std::vector<DropCase>& cases, int firstPiece, int lastPiece, int slot = 0) {
    for (const DropCase& c : cases) {
      PlateParts parts = Pieces(firstPiece, lastPiece, slot);
      for (const int id : c.drops) compose(*parts.plate, id);
      ExpectOutcome(*parts.plate, c.want, c.name);
    }
  }
  PlateParts Pieces(int firstPiece, int lastPiece, int slot = 0) {
    std::vector<int> ids;
    for (int id = firstPiece; id <= lastPiece; ++id) ids.push_back(id);
    PlateParts parts = OpenPlate(ids, slot);
    // Inner pieces start hidden, so finding one shown proves that the compose function switched it
    // on.
    for (engine::GameObject* piece : parts.pieces)
      engine::GameObject::Create("Inner", piece->transform())->SetActive(false);
    return parts;
  }
  static engine::GameObject* Inner(const engine::GameObject* piece) {
    // Relies on Pieces having added the inner piece as the first child.
    return piece->transform()->GetChild(0)->gameObject();
  }
};

// ------------------------------------------------------------------ bubble tea, fish and chips

TEST_F(Streets10to14Test, ABubbleTeaIsItsJuiceWithAnyToppings) {
  Street(10);
  // A cup starts at the capacity of appliance entry 1 (210); the boba earns
  // nothing by itself.
  RunCases(&PlateComposition::SetPlateItemsForBubbleTea,
           {
               {"lime matcha with boba", {77, 84}, {"77,84,", 212, 6, Products::LmchBoba}},
               {"coconut with cream and fruit", {79, 76, 81}, {"76,79,81,", 210 + 1 + 4 + 6, 31, Products::CvlWcrFGs}},
               {"boba alone is no tea", {84}, {"84,", 210, 0, -1}},
           },
           76, 84);
  // Covers all six drops of the table, since nothing has read the sounds before this point.
  ExpectSounds({});
  EXPECT_FALSE(ProductManager::added);
}

// Reading the experience entry one below every id would make a cod earn the
// ketchup's experience.
TEST_F(Streets10to14Test, FishAndChipsEarnEachIngredientsOwnExperience) {
  Street(11);
  // 86 is the street's second id and pays 2, so a cod costs 210 + 2 = 212; the five pieces
  // together pay 1 + 2 + 3 + 4 + 5 = 15.
  RunCases(&PlateComposition::SetPlateItemsForFishAndChips,
           {
               {"a cod", {86}, {"86,", 212, 16, Products::Cod}},
               {"cod and ketchup", {86, 85}, {"85,86,", 213, 20, Products::CodKp}},
               {"the full plate", {89, 88, 87, 86, 85}, {"85,86,87,88,89,", 210 + 15, 37, Products::CodKpHcpMdMbns}},
           },
           85, 89);
}

TEST_F(Streets10to14Test, FishAndChipsShowTheirPieceWithItsInnerPieceAndAResetPlateStartsAgain) {
  Street(11);
  PlateParts parts = Pieces(85, 89);
  PlateComposition::SetPlateItemsForFishAndChips(*parts.plate, 86);
  EXPECT_TRUE(parts.Piece(86)->activeSelf());
  EXPECT_TRUE(Inner(parts.Piece(86))->activeSelf());
  parts.plate->Reset();
  EXPECT_FALSE(parts.Piece(86)->activeSelf());
  // The order is reversed on purpose to show that the key is still ascending. The price is 210 + 2
  // + 3 = 215, so nothing of the first plate's 212 is carried over.
  PlateComposition::SetPlateItemsForFishAndChips(*parts.plate, 87);
  PlateComposition::SetPlateItemsForFishAndChips(*parts.plate, 86);
  ExpectOutcome(*parts.plate, {"86,87,", 210 + 2 + 3, 23, Products::CodHcp}, "the next plate");
}

// ------------------------------------------------------------------ alpine

TEST_F(Streets10to14Test, AlpineDishesEarnEachIngredientsOwnExperience) {
  Street(12);
  // The plate starts at the capacity of appliance entry 3 (230).
  RunCases(&PlateComposition::SetPlateItemsForAlpineStreet,
           {
               {"a bratwurst with ketchup", {91, 90, 93}, {"90,91,93,", 230 + 1 + 2 + 4, 27, Products::PreKet}},
               {"a rosti", {96}, {"96,", 237, 20, Products::Ros}},
               {"potato skins with curry", {92, 98}, {"92,98,", 230 + 3 + 9, 29, Products::PotSCurS}},
           },
           90, 98);
}

TEST_F(Streets10to14Test, TheBratwurstLessonLetsOnlyItsOwnStepsFillAPlate) {
  Street(12);
  Global::set_TeachBratwurstDone(true);
  tutorial->playing = true;
  tutorial->step = InGameBoardingIDs::YouHaveUnlockedRosti;
  PlateParts refused = Pieces(90, 98);
  // The refusal still prices the plate at its starting 230, unlike the early return of a croquette
  // plate, which leaves 0.
  PlateComposition::SetPlateItemsForAlpineStreet(*refused.plate, 96);
  EXPECT_TRUE(refused.plate->ingredientIDs.empty());
  EXPECT_EQ(refused.plate->productPrice, 230) << "the plate is matched again as it is";

  // The same plate is used again, which shows that a refused drop leaves it open to later pieces.
  tutorial->playing = false;
  PlateComposition::SetPlateItemsForAlpineStreet(*refused.plate, 96);
  EXPECT_EQ(refused.plate->productID, Products::Ros) << "with no lesson playing every id is taken";

  Global::set_TeachBratwurstDone(false);
  tutorial->playing = true;
  // The test moves the lesson on by hand, because the recording tutorial only notes the calls.
  // Each step has to be set before the drop it permits.
  tutorial->step = CompositionSteps::PlacePretzelBunHere;
  PlateParts lesson = Pieces(90, 98);
  PlateComposition::SetPlateItemsForAlpineStreet(*lesson.plate, 91);
  tutorial->step = CompositionSteps::PlaceSausageHere;
  PlateComposition::SetPlateItemsForAlpineStreet(*lesson.plate, 90);
  tutorial->step = CompositionSteps::PlaceKetchupHere;
  PlateComposition::SetPlateItemsForAlpineStreet(*lesson.plate, 93);
  // Every accepted lesson drop hides its own hint and shows the next. The list was never cleared,
  // so these six entries also prove that the two drops on the first plate called nothing.
  EXPECT_EQ(tutorial->calls,
            (std::vector<std::string>{"hide 246", "show 247", "hide 248", "show 249", "hide 250", "show 251"}));
  EXPECT_EQ(lesson.plate->productID, Products::PreKet);
  EXPECT_EQ(lesson.ShownPieces(), (std::vector<int>{90, 91, 93}));
}

// ------------------------------------------------------------------ tapas

class TestTapasKitchen : public TapasKitchenManagerSprites {
  // A bare subclass that the test can create with AddComponent and fill with pictures.
  TRV_COMPONENT(TestTapasKitchen, "TestTapasKitchen")
};

TEST_F(Streets10to14Test, ATapasPlateHoldsOneMainAndOneFriedSide) {
  // Refused pieces add nothing: calamari pays 1, so the plate stays at 231 after the chorizo.
  // Bechamel alone leaves no ids but still gets the starting price of 230.
  Street(13);
  // Every plate starts at the capacity of appliance entry 3 (230).
  RunCases(&PlateComposition::SetPlateItemsForTapasStreet,
           {
               {"calamari refuses chorizo", {99, 103}, {"99,", 231, 12, Products::Tapas_C}},
               {"patatas bravas refuse padron peppers", {100, 104}, {"100,", 232, 3, -1}},
               {"an olive may come first", {101, 99, 102}, {"99,101,102,", 230 + 1 + 3 + 4, 24, Products::Tapas_CMoLs}},
               {"bechamel goes only on croquettes", {103, 106}, {"103,", 235, 12, Products::Tapas_Ch}},
               {"bechamel on an empty tapas plate", {106}, {"", 230, 0, -1}},
           },
           99, 107);
}

TEST_F(Streets10to14Test, ACroquettePlateTakesACroquetteAndItsSauce) {
  Street(13);
  // Entry 7 is id 106, the bechamel (106 - 99). Level 2 raises its price from 8 to 208 and selects
  // the picture with suffix 2.
  SetIngredientLevel(7, 2);
  auto* kitchen = engine::GameObject::Create("TapasKitchen")->AddComponent<TestTapasKitchen>();
  kitchen->bechamelSauceSprites = Pictures("bechamel");

  PlateParts waiting = Pieces(106, 107, 6);
  // Hidden first, so that the check on the other plate can tell whether the croquette makes its
  // holder appear.
  waiting.holder->SetActive(false);
  PlateComposition::SetPlateItemsForTapasStreet(*waiting.plate, 106);
  EXPECT_TRUE(waiting.plate->ingredientIDs.empty());
  EXPECT_EQ(waiting.plate->productPrice, 0) << "sauce before the croquette returns at once";
  PlateComposition::SetPlateItemsForTapasStreet(*waiting.plate, 99);
  EXPECT_TRUE(waiting.plate->ingredientIDs.empty()) << "a croquette plate takes no tapas";

  // Slot 7 is the second croquette slot tried; a new plate also keeps the refusals above out of
  // the result.
  PlateParts parts = Pieces(106, 107, 7);
  parts.holder->SetActive(false);
  PlateComposition::SetPlateItemsForTapasStreet(*parts.plate, 107);
  EXPECT_TRUE(parts.holder->activeSelf());
  EXPECT_TRUE(ProductManager::added);
  PlateComposition::SetPlateItemsForTapasStreet(*parts.plate, 106);
  EXPECT_TRUE(parts.pieces[0]->activeSelf());
  EXPECT_EQ(PictureOf(parts.pieces[0]), "bechamel_2");
  // The croquette at base level pays 9 and the bechamel 208, giving 230 + 208 + 9 = 447.
  ExpectOutcome(*parts.plate, {"106,107,", 230 + 208 + 9, 13, Products::Tapas_CrBs}, "croquette with bechamel");
}

TEST_F(Streets10to14Test, TapasSoundEveryDropAndUseUpAllButTheMains) {
  Street(13);
  PlateParts parts = Pieces(99, 107);
  PlateComposition::SetPlateItemsForTapasStreet(*parts.plate, 99);
  EXPECT_FALSE(ProductManager::added) << "calamari first";
  PlateComposition::SetPlateItemsForTapasStreet(*parts.plate, 104);
  EXPECT_TRUE(ProductManager::added);
  // Refused because the fried side 104 is already there. The flag goes back from true to false, so
  // a refusal writes it rather than leaving the last value.
  PlateComposition::SetPlateItemsForTapasStreet(*parts.plate, 100);
  EXPECT_FALSE(ProductManager::added) << "the refused patatas bravas go back";
  // A main leaves the flag false even when accepted, so the refusal of 103 is proved by the shown
  // pieces below, not by this flag.
  PlateComposition::SetPlateItemsForTapasStreet(*parts.plate, 103);
  EXPECT_FALSE(ProductManager::added);
  // Four drops give four sounds, although two of the pieces were refused.
  ExpectSounds(std::vector<SoundState>(4, SoundState::SFX_PLATE_ON_PLATE));
  EXPECT_EQ(parts.ShownPieces(), (std::vector<int>{99, 104}));
}

// ------------------------------------------------------------------ space street

TEST_F(Streets10to14Test, ASpacePlateHoldsOneMainDishAndAnySides) {
  // As with tapas, the refused main pays nothing: 108 pays 1 and the plate stays at 231. In the
  // last case the side 111 is dropped before the main 109, and the price is 230 + 2 + 4 + 6 = 242.
  Street(14);
  RunCases(
      &PlateComposition::SetPlateItemsForSpaceStreet,
      {
          {"star steak refuses the astro burrito", {108, 110}, {"108,", 231, 5, Products::Space_Ss}},
          {"star steak with space salad", {108, 112}, {"108,112,", 230 + 1 + 5, 7, Products::Space_SsSal}},
          {"a side may come first", {111, 109, 113}, {"109,111,113,", 230 + 2 + 4 + 6, 9, Products::Space_GscRsWr}},
      },
      108, 113);
  // The cases hold 2 + 2 + 3 = 7 drops, so the refused burrito sounds as well.
  ExpectSounds(std::vector<SoundState>(7, SoundState::SFX_PLATE_ON_PLATE));
}

}  // namespace
}  // namespace composition_test
