// Plate composition of the ramen, taco, tandoor, Brazil, popcorn and donut
// streets and of the festival truck.

#include "CompositionTestSupport.h"
#include "contracts/Appliances.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "engine/core/Log.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"

namespace composition_test {
namespace {

// Checks the compose functions of streets whose plates differ by slot, by plate kind or by the
// object dragged onto them. Most tests select a street, open a plate with hidden inner pieces,
// drop ids on it and compare key, price, experience and product. Ramen, taco and festival tests
// replace engine services with recorders, so calls leaving the plate can be counted or fed with
// known tables. Popcorn tests build named holders and pour one into another. The tutorial step,
// the used-up flag and the recorded sounds persist between drops, so a check belongs directly
// after the drop it is about.
struct SlotDropCase {
  const char* name;
  // Ramen and taco plates get their kind from the slot, so the same drops can give different
  // results; the other tables use slot 0 throughout.
  int slot;
  std::vector<int> drops;
  // Key, price, experience and product id, in that order; -1 stands for no dish.
  Outcome want;
};

class Streets15to20Test : public CompositionTest {
 protected:
  // Every case on a fresh plate of its slot with one piece per id in
  // [firstPiece, lastPiece] (two of `doubled`), each with an inner piece.
  void RunCases(ComposeStep compose, const std::vector<SlotDropCase>& cases, int firstPiece, int lastPiece,
                int doubled = -1) {
    for (const SlotDropCase& c : cases) {
      PlateParts parts = Pieces(firstPiece, lastPiece, c.slot, doubled);
      for (const int id : c.drops) compose(*parts.plate, id);
      ExpectOutcome(*parts.plate, c.want, c.name);
    }
  }
  PlateParts Pieces(int firstPiece, int lastPiece, int slot = 0, int doubled = -1) {
    std::vector<int> ids;
    for (int id = firstPiece; id <= lastPiece; ++id) {
      ids.push_back(id);
      // A second piece with the same id lets a test see whether one drop shows both.
      if (id == doubled) ids.push_back(id);
    }
    PlateParts parts = OpenPlate(ids, slot);
    for (engine::GameObject* piece : parts.pieces)
      engine::GameObject::Create("Inner", piece->transform())->SetActive(false);
    return parts;
  }
};

// ------------------------------------------------------------------ ramen

class RamenTest : public Streets15to20Test {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since the street and the service are put into what it
    // prepares.
    Streets15to20Test::SetUp();
    Street(15);
    // A new recorder per test, so its count starts again and the tests can compare it with
    // absolute numbers.
    flag = std::make_shared<RecordingFlag>();
    engine().SetService<contracts::RamenKitchen>(flag);
  }
  static void Drop(const PlateParts& parts, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForRamenStreet(*parts.plate, id);
  }
  std::shared_ptr<RecordingFlag> flag;
};

// The slot decides the kind: 0 to 3 are bowls, 4 and 5 side plates, 6 to 8 gyoza plates, 9 and 10
// takoyaki plates, as used in these tests. A piece pays 1 plus its distance from 114, so noodles
// (1) and eggs (4) make 520 + 5 = 525. Slot 12 has no kind: it refuses both pieces and its price
// stays 0.
TEST_F(RamenTest, EachKindOfPlateTakesItsOwnFood) {
  // Bowls start at the preparation time of appliance entry 2 (520), side
  // plates at entry 3's (530), gyoza and takoyaki plates at 0.
  RunCases(&PlateComposition::SetPlateItemsForRamenStreet,
           {
               {"noodles with boiled eggs", 0, {114, 117}, {"114,117,", 525, 7, Products::Ramen_NoBe}},
               {"eggs and nori exclude each other", 1, {114, 117, 119}, {"114,117,", 525, 7, Products::Ramen_NoBe}},
               {"a bowl takes no onigiri", 2, {115, 114, 121}, {"114,121,", 520 + 1 + 8, 7, Products::Ramen_NoKat}},
               {"onigiri and egg rolls", 4, {116, 115}, {"115,116,", 535, 4, Products::Ramen_OgEr}},
               {"a side plate takes no noodles", 5, {114, 122}, {"122,", 539, 2, -1}},
               {"gyoza with kombucha tea", 7, {120, 118}, {"118,120,", 5 + 7, 7, Products::Ramen_KtGy}},
               {"takoyaki with nori", 10, {123, 119}, {"119,123,", 6 + 10, 4, Products::Ramen_TyNr}},
               {"a slot of no kind", 12, {114, 115}, {"", 0, 0, -1}},
           },
           114, 123);
}

TEST_F(RamenTest, RefusalsReturnBeforeTheTail) {
  PlateParts bowl = Pieces(114, 123, 0);
  // Nori goes on first, the reverse of the table's case, so the exclusion of eggs and nori is
  // tested from both sides.
  Drop(bowl, {114, 119});
  const int price = bowl.plate->productPrice;
  // No real price is negative, so the value survives only if the refused drop leaves before the
  // price is worked out.
  bowl.plate->productPrice = -7;  // a tail would recompute it
  Drop(bowl, {117});
  EXPECT_EQ(bowl.plate->productPrice, -7) << "boiled eggs on a bowl with nori";
  bowl.plate->productPrice = price;

  PlateParts hiddenBowl = Pieces(114, 123, 3);
  // Noodles need a bowl that is already showing. They don't bring up a hidden holder, which is the
  // opposite of what gyoza does on its own plate below.
  hiddenBowl.holder->SetActive(false);
  Drop(hiddenBowl, {114});
  EXPECT_TRUE(hiddenBowl.plate->ingredientIDs.empty());

  PlateParts gyoza = Pieces(114, 123, 6);
  gyoza.holder->SetActive(false);
  // The tea is refused while the plate is empty and accepted further down, once the gyoza is
  // there, so the order of these drops is the point of the test.
  Drop(gyoza, {118});
  EXPECT_TRUE(gyoza.plate->ingredientIDs.empty()) << "kombucha tea before the gyoza";
  EXPECT_FALSE(ProductManager::added);
  Drop(gyoza, {120});
  EXPECT_TRUE(gyoza.holder->activeSelf());
  EXPECT_FALSE(ProductManager::added) << "the maker's gyoza is not a dragged piece";
  Drop(gyoza, {118});
  EXPECT_TRUE(ProductManager::added);
  // The first piece was built for id 114, not for the tea's 118, so this one is found by its
  // position under the holder and not by its id.
  EXPECT_TRUE(gyoza.pieces[0]->activeSelf()) << "the tea shows as the holder's first child";
}

TEST_F(RamenTest, EveryPieceShownSoundsAndTheLessonIsTold) {
  // Two pieces carry id 115, so a single drop has to show both.
  PlateParts side = Pieces(114, 123, 4, 115);
  tutorial->playing = true;
  tutorial->step = CompositionSteps::releaseOnigiri;
  Drop(side, {115});
  ExpectSounds({SoundState::SFX_ONIGIRI_ON_SIDEPLATE, SoundState::SFX_ONIGIRI_ON_SIDEPLATE}, "two onigiri pieces");
  EXPECT_EQ(side.ShownPieces(), (std::vector<int>{115, 115}));
  // Two pieces were shown and two sounds played, but the lesson is told once per drop.
  EXPECT_EQ(flag->sets, 1);

  tutorial->step = CompositionSteps::placeNori;
  PlateParts takoyaki = Pieces(114, 123, 9);
  Drop(takoyaki, {123, 119});
  // Only the nori sounds; the takoyaki before it is silent. The list starts after the previous
  // sound check, so the onigiri sounds are no longer in it.
  ExpectSounds({SoundState::SFX_TAKOYAKI_ADDING_NORI});
  // Counts run on through the whole test. Two pieces were dropped here and the count rose by one,
  // so just one of them reports to the lesson at this step.
  EXPECT_EQ(flag->sets, 2);

  tutorial->step = CompositionSteps::releaseNoodles;
  PlateParts bowl = Pieces(114, 123, 0);
  Drop(bowl, {114, 117});
  ExpectSounds({SoundState::SFX_NOODLES_POT_ADDING_KATSU, SoundState::SFX_NOODLES_POT_ADDING_EGG});
  // Both pieces sounded, yet the count again rises by one.
  EXPECT_EQ(flag->sets, 3);

  tutorial->step = CompositionSteps::placeKombuchaTea;
  PlateParts gyoza = Pieces(114, 123, 8);
  Drop(gyoza, {120, 118});
  EXPECT_EQ(flag->sets, 4);
}

// ------------------------------------------------------------------ taco

struct TestTacoKitchen : contracts::TacoKitchen {
  // Stands for the object being dragged. It stays null unless a test sets it, which only the rice
  // test does.
  engine::GameObject* selected = nullptr;
  engine::GameObject* itemSelected() override { return selected; }
};

struct RecordingMachines : contracts::AppetizerMachines {
  // Kept in call order, so a test can check both which machine was reset and that it happened
  // once.
  std::vector<engine::GameObject*> resets;
  void ResetAfterRightDelivery(engine::GameObject* machine) override { resets.push_back(machine); }
};

class TacoTest : public Streets15to20Test {
 protected:
  void SetUp() override {
    Streets15to20Test::SetUp();
    Street(16);
    kitchen = std::make_shared<TestTacoKitchen>();
    machines = std::make_shared<RecordingMachines>();
    // Registered before a test drops anything, because the compose function reaches the kitchen
    // and the machines through the engine's services.
    engine().SetService<contracts::TacoKitchen>(kitchen);
    engine().SetService<contracts::AppetizerMachines>(machines);
  }
  static void Drop(const PlateParts& parts, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForTacoStreet(*parts.plate, id);
  }
  std::shared_ptr<TestTacoKitchen> kitchen;
  std::shared_ptr<RecordingMachines> machines;
};

// Slots 0 to 5 hold tacos and 6 to 8 chips. Either shell pays 1, chips pay nothing, and the other
// pieces pay 1 plus their distance from 124: bowl, cheese (3) and rice (5) make 770 + 3 + 5 + 1 =
// 779. A taco plate that refuses its first piece still shows the starting 770, while slot 9,
// having no kind, stays at 0.
TEST_F(TacoTest, ATacoHoldsOneShellOneSauceRiceAndCheeseOnlyOnAShell) {
  // A taco plate starts at the capacity of appliance entry 4 (240) plus the
  // preparation time of entry 3 (530); a chips plate at the capacity of
  // entry 1 (210).
  RunCases(
      &PlateComposition::SetPlateItemsForTacoStreet,
      {
          {"hard shell with guacamole", 2, {132, 125}, {"125,132,", 770 + 1 + 2, 22, Products::Taco_HstG}},
          {"chips with salsa", 7, {131, 127}, {"127,131,", 210 + 4, 14, Products::Taco_ChpS}},
          {"a bowl shell on a hard shell", 0, {132, 133}, {"132,", 771, 18, Products::Taco_Hst}},
          {"salsa after guacamole", 1, {132, 125, 127}, {"125,132,", 773, 22, Products::Taco_HstG}},
          {"cheese needs a shell", 3, {126}, {"", 770, 0, -1}},
          {"bowl, cheese and rice", 4, {133, 126, 128}, {"126,128,133,", 770 + 3 + 5 + 1, 27, Products::Taco_BwltCMr}},
          {"no tortilla, empanada or chips on a taco", 5, {124, 129, 131}, {"", 770, 0, -1}},
          {"chips take refried beans, not guacamole too",
           8,
           {131, 130, 125},
           {"130,131,", 210 + 7, 14, Products::Taco_ChpRb}},
          {"a slot of no kind", 9, {131}, {"", 0, 0, -1}},
      },
      124, 133);
}

TEST_F(TacoTest, TheTacoPlatesStartingPriceReadsBothAppliancesAtEntryFoursLevel) {
  SetApplianceLevel(4, 2);
  // Set to a different level on purpose. The expected 532 is entry 3's time at level 2, which is
  // entry 4's level, so this level 1 must have no effect.
  SetApplianceLevel(3, 1);
  PlateParts parts = Pieces(124, 133, 0);
  Drop(parts, {132});
  // 242 is the capacity at level 2, 532 the preparation time at level 2 and 1 the shell, 775 in
  // all.
  EXPECT_EQ(parts.plate->productPrice, 242 + 532 + 1);
}

TEST_F(TacoTest, RiceMakesItsMachineReadyForTheNextPortion) {
  // The rice lies two levels below its machine. The reset has to name the grandparent of the
  // dragged object; stopping at the tray would record the wrong one.
  engine::GameObject* machine = engine::GameObject::Create("RiceCooker");
  engine::GameObject* tray = engine::GameObject::Create("Tray", machine->transform());
  kitchen->selected = engine::GameObject::Create("Rice", tray->transform());
  PlateParts parts = Pieces(124, 133, 0);
  Drop(parts, {128});
  // Rice is accepted on a plate without a shell, whereas cheese is not.
  EXPECT_EQ(parts.plate->spriteName, "128,");
  EXPECT_TRUE(ProductManager::added);
  EXPECT_EQ(machines->resets, (std::vector<engine::GameObject*>{machine}));
  ExpectSounds({SoundState::SFX_MEXICAN_RICE_TACO_DROP});
}

TEST_F(TacoTest, TheLessonTakesEachPieceOnlyAtItsOwnStep) {
  tutorial->playing = true;
  tutorial->step = CompositionSteps::DragGuacamoleOnPlate;
  PlateParts parts = Pieces(124, 133, 0);
  // A different step is playing, so the shell is turned away and, as the call list below shows, no
  // hint moves.
  Drop(parts, {132});
  EXPECT_TRUE(parts.plate->ingredientIDs.empty()) << "the hard shell waits for its step";
  tutorial->step = CompositionSteps::DragTacoOnPlate2;
  Drop(parts, {132});
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"hide 320", "show 321"}));
  // Salsa is accepted although the step is still the shell's. It is put here to occupy the single
  // sauce place before the guacamole comes.
  Drop(parts, {127});
  // Throws away the sounds so far, so that the later check covers only what follows.
  TakeSounds();

  tutorial->calls.clear();
  tutorial->step = CompositionSteps::DragGuacamoleOnPlate;
  Drop(parts, {125});
  EXPECT_FALSE(parts.plate->Contains(125)) << "the salsa is there";
  // The hints advance even though the piece was refused. Tying them to acceptance would leave a
  // player who chose salsa first stuck at this step.
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"hide 322", "show 323"})) << "the lesson goes on anyway";

  tutorial->calls.clear();
  tutorial->step = CompositionSteps::TapOnGuacamole;
  PlateParts other = Pieces(124, 133, 1);
  // The bowl shell is taken at this step and the guacamole is not, so the plate keeps a single id.
  Drop(other, {133, 125});
  EXPECT_EQ(other.plate->ingredientIDs, (std::vector<int>{133}));
  EXPECT_TRUE(tutorial->calls.empty());
  // Spans three drops: the guacamole refused because of the salsa, the bowl shell, and the
  // guacamole at the wrong step. Only the shell sounds.
  ExpectSounds({SoundState::SFX_BOWL_SHELL_TACO_DROP}, "guacamole at another step does nothing");

  tutorial->step = CompositionSteps::ReleaseGuacamoleOnChips;
  PlateParts chips = Pieces(124, 133, 6);
  // The chips go on without a hint of their own; the two recorded calls come from the guacamole's
  // step.
  Drop(chips, {131, 125});
  EXPECT_EQ(chips.plate->productID, Products::Taco_ChpG);
  EXPECT_EQ(tutorial->calls, (std::vector<std::string>{"hide 330", "show 331"}));
}

TEST_F(TacoTest, ShellsAreNotUsedUpButSaucesAreAndAResetPlateStartsAgain) {
  PlateParts parts = Pieces(124, 133, 0);
  Drop(parts, {133});
  EXPECT_FALSE(ProductManager::added);
  // Refried beans take the sauce place here, so the salsa that follows is refused for the same
  // reason as in the guacamole case.
  Drop(parts, {130});
  EXPECT_TRUE(ProductManager::added);
  Drop(parts, {127});
  EXPECT_FALSE(ProductManager::added) << "the refused salsa goes back";
  parts.plate->Reset();
  // The first taco had a bowl shell and beans. A hard shell with cheese is accepted only if both
  // the shell and the sauce are forgotten, and its price is 770 + 3 + 1 = 774.
  Drop(parts, {132, 126});
  ExpectOutcome(*parts.plate, {"126,132,", 770 + 3 + 1, 22, Products::Taco_HstC}, "the next taco");
}

// ------------------------------------------------------------------ tandoor

class TestTandoorKitchen : public TandoorKitchenManagerSprites {
  // Adds nothing to the manager; it exists so that SetUp can create it as a component.
  TRV_COMPONENT(TestTandoorKitchen, "TestTandoorKitchen")
};

class TandoorTest : public Streets15to20Test {
 protected:
  void SetUp() override {
    Streets15to20Test::SetUp();
    Street(17);
    auto* kitchen = engine::GameObject::Create("TandoorKitchen")->AddComponent<TestTandoorKitchen>();
    // The five picture lists match ids 134 to 138. Each picture's name ends in its level, which
    // lets a test read off which list and which level were used.
    kitchen->tandoorNanOnPlateSprite = Pictures("naan");
    kitchen->tandoorChickenOnPlateSprite = Pictures("chicken");
    kitchen->tandoorButterChickenOnPlateSprite = Pictures("butterChicken");
    kitchen->tandoorRaitaOnPlateSprite = Pictures("raita");
    kitchen->tandoorBiriyaniOnPlateSprite = Pictures("biriyani");
  }
  static void Drop(const PlateParts& parts, const std::vector<int>& ids) {
    for (const int id : ids) PlateComposition::SetPlateItemsForTandoorStreet(*parts.plate, id);
  }
};

// Tandoor plates have no starting price, so the sum is that of the pieces alone, 1 for id 134 up
// to 5 for 138: the full chicken plate costs 2 + 3 + 4 + 5 = 14. Its drops begin with two extras,
// so those may lie on the plate before the chicken does.
TEST_F(TandoorTest, NaanAndTandooriChickenAreTwoDishes) {
  RunCases(&PlateComposition::SetPlateItemsForTandoorStreet,
           {
               {"naan with raita", 0, {134, 137}, {"134,137,", 1 + 4, 22, Products::Tandoor_NRa}},
               {"chicken refuses naan", 0, {135, 134, 138}, {"135,138,", 2 + 5, 22, Products::Tandoor_TcBi}},
               {"everything on the chicken",
                0,
                {138, 136, 135, 137},
                {"135,136,137,138,", 2 + 3 + 4 + 5, 30, Products::Tandoor_TcBcBiRa}},
           },
           134, 138);
}

TEST_F(TandoorTest, APieceShowsAtItsLevelAndThePlateIsPrepared) {
  // Entry 3 is id 137, the raita (137 - 134). Only that entry is raised, so the naan must still
  // show its level 0 picture.
  SetIngredientLevel(3, 2);
  // Has to exist before the drops, since it can only hold what is logged while it is alive.
  engine::LogCapture log;
  PlateParts parts = Pieces(134, 138, 0);
  Drop(parts, {134, 137});
  EXPECT_TRUE(parts.plate->isItemPrepared);
  EXPECT_EQ(PictureOf(parts.Piece(137)), "raita_2");
  EXPECT_EQ(PictureOf(parts.Piece(134)), "naan_0");
  EXPECT_TRUE(log.Contains("Add Ingredient:\t137"));
  EXPECT_TRUE(log.Contains("3\tid = 137"));
  ExpectSounds({});

  Drop(parts, {135});
  EXPECT_FALSE(ProductManager::added) << "the refused chicken goes back";
  EXPECT_EQ(parts.ShownPieces(), (std::vector<int>{134, 137}));
  // Dropping a piece that is already on the plate takes the branch that logs this line.
  Drop(parts, {137});
  EXPECT_TRUE(log.Contains("else Return"));
}

TEST_F(TandoorTest, AnIngredientMissingFromTheExperienceTableEarnsFour) {
  // The name is set because the error text quotes it; the key is street 17, entry 0, which is id
  // 134.
  upgrades->ingredients[{17, 0}].ingredientName = "Naan";
  // Cuts the table down to indexes 0 to 99, so the lookup for id 134 runs past its end. The plate
  // must then earn the fallback of 4 and log an error instead of failing.
  Ingredients::IngredientXP.resize(100);
  engine::LogCapture log;
  PlateParts parts = Pieces(134, 138, 0);
  Drop(parts, {134});
  EXPECT_EQ(parts.plate->XP, 4);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "EX:: Exception adding xp for Naan\nDetail  : "));
}

// ------------------------------------------------------------------ Brazil, donut

TEST_F(Streets15to20Test, BrazilPlatesPayForTheFeijoadasPartsAndEarnNoExperience) {
  // Id 147 is charged as three entries, 2 + 3 + 4 = 9, so a feijoada costs 219 and oranges bring
  // it to 220. With acaraje and salsa, another 5 + 6 + 7 = 18 makes 237. Experience is 0 in all
  // four cases, even where a dish is matched.
  Street(18);
  // A plate starts at the capacity of appliance entry 1 (210); the feijoada
  // is its broth, pork and beans (entries 1 to 3).
  RunCases(
      &PlateComposition::SetPlateItemsForBrazilStreet,
      {
          {"feijoada", 0, {147}, {"147,", 210 + 2 + 3 + 4, 0, Products::Brazil_Pb}},
          {"feijoada with oranges", 0, {139, 147}, {"139,147,", 220, 0, Products::Brazil_PbOs}},
          {"with acaraje, salsa", 0, {148, 147, 145}, {"145,147,148,", 219 + 5 + 6 + 7, 0, Products::Brazil_PBVtSl}},
          {"a plain acaraje is priced by its fryer", 0, {143}, {"143,", 210, 0, -1}},
      },
      139, 150);
}

TEST_F(Streets15to20Test, DonutToppingsEarnTheDonutStreetsOwnExperience) {
  Street(20);
  // Pieces pay 1 for id 160 up to 5 for 164. The donut earns 18 and a topping such as sprinkles 5,
  // which gives 23; the three-piece plate earns 18 + 15 + 5 = 38.
  RunCases(&PlateComposition::SetPlateItemsForDonutStreet,
           {
               {"donut with sprinkles", 0, {161, 160}, {"160,161,", 210 + 1 + 2, 23, Products::Donut_DbS}},
               {"donut with a macaron", 0, {164, 161}, {"161,164,", 210 + 2 + 5, 23, Products::Donut_DbMn}},
               {"hot chocolate and marshmallow",
                0,
                {161, 163, 162},
                {"161,162,163,", 210 + 2 + 3 + 4, 18 + 15 + 5, Products::Donut_DbHcM}},
           },
           160, 164);
}

TEST_F(Streets15to20Test, PlainPlatesShowThePieceWithItsInnerPieceAndUseNothingUp) {
  Street(20);
  PlateParts parts = Pieces(160, 164, 0);
  PlateComposition::SetPlateItemsForDonutStreet(*parts.plate, 161);
  EXPECT_TRUE(parts.Piece(161)->transform()->GetChild(0)->gameObject()->activeSelf());
  // The donut is accepted and shown, yet the flag stays false, so an accepted piece is not used up
  // on this kind of plate.
  EXPECT_FALSE(ProductManager::added);
  ExpectSounds({});
}

// ------------------------------------------------------------------ popcorn

class PopcornTest : public Streets15to20Test {
 protected:
  void SetUp() override {
    Streets15to20Test::SetUp();
    Street(19);
  }
  // A slab, a bag or a storage slot with one named piece per ingredient.
  PlateParts Holder(const std::string& name) {
    // Opened without pieces, because the pieces here need particular names instead of the ones
    // made from ids.
    PlateParts parts = Plate({}, 0, name);
    // The position in this list gives the id: Popcorn is 151, LimeSugar 152 and BlueberrySugar
    // 159. Reordering it would attach the names to the wrong ids.
    const char* pieces[] = {"Popcorn",  "LimeSugar",      "Pretzel",   "Oreo",          "StrawberrySugar",
                            "Umbrella", "PineappleSugar", "Chocolate", "BlueberrySugar"};
    for (int k = 0; k < 9; ++k) parts.pieces.push_back(Piece(parts.holder->transform(), pieces[k], 151 + k));
    parts.plate->canPutIngredients = true;
    return parts;
  }
  static void OnSlab(const PlateParts& slab, const std::vector<int>& ids) {
    // The last argument is the kind of target: 1 is a slab, 0 a bag, 2 a storage slot. The null
    // says that a single ingredient is dropped and no holder is poured.
    for (const int id : ids) PlateComposition::SetPlateItemsForPopcornStreet(*slab.plate, id, nullptr, 1);
  }
};

TEST_F(PopcornTest, ASlabStartsWithPopcornAndIsPricedWithoutExperience) {
  PlateParts slab = Holder("PopcornSlab");
  // Every sugar needs popcorn under it. The refusal is silent, unlike a refused tapas piece.
  OnSlab(slab, {152});
  EXPECT_TRUE(slab.plate->ingredientIDs.empty()) << "a sugar on an empty slab";
  ExpectSounds({});
  OnSlab(slab, {151});
  EXPECT_TRUE(slab.plate->matched);
  EXPECT_TRUE(ProductManager::added);
  ExpectSounds({SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE});
  // Blueberry goes on before chocolate to show that the key is put in ascending order.
  OnSlab(slab, {159, 158});
  // The slab's entries: popcorn 0, chocolate 7, blueberry 8.
  EXPECT_EQ(slab.plate->spriteName, "151,158,159,");
  // The slab has no starting price, so this is just the three pieces, 18.
  EXPECT_EQ(slab.plate->productPrice, 1 + 8 + 9);
  EXPECT_EQ(slab.plate->XP, 0);
  EXPECT_EQ(slab.plate->productID, -1) << "a slab is no dish";
  EXPECT_EQ(slab.plate->ingredientContains, (std::vector<int>{151, 158, 159}));
}

TEST_F(PopcornTest, ABagTakesToppingsAndAMixedSlab) {
  PlateParts slab = Holder("PopcornSlab");
  // The slab is filled first but poured only after the bag has its pretzel, which is the mixed
  // case the test is after.
  OnSlab(slab, {151, 152});
  PlateParts bag = Holder("Bag");
  PlateComposition::SetPlateItemsForPopcornStreet(*bag.plate, 151, nullptr, 0);
  EXPECT_TRUE(bag.plate->ingredientIDs.empty()) << "popcorn goes on a slab, not in a bag";
  PlateComposition::SetPlateItemsForPopcornStreet(*bag.plate, 153, nullptr, 0);
  // The first of these sounds comes from the popcorn dropped on the slab, as the sounds were not
  // read in between.
  ExpectSounds({SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE, SoundState::SFX_TOPPING_ON_PLATE});
  EXPECT_TRUE(ProductManager::added);
  // A bag starts at the preparation time of appliance entry 2 (520).
  EXPECT_EQ(bag.plate->productPrice, 520 + 3);
  EXPECT_EQ(bag.plate->XP, 2);

  // An id of -1 with a holder means that the contents of the holder are poured, not a single
  // piece.
  PlateComposition::SetPlateItemsForPopcornStreet(*bag.plate, -1, slab.holder, 0);
  EXPECT_TRUE(ProductManager::added);
  // The price stays at 523, so the popcorn and sugar (1 + 2 on the slab) add nothing to a bag.
  // They do add experience, which goes from 2 to 6.
  ExpectOutcome(*bag.plate, {"151,152,153,", 520 + 3, 6, Products::Popcorn_RAS}, "lime popcorn with pretzel");
  EXPECT_EQ(bag.ShownPieces(), (std::vector<int>{151, 152, 153}));
}

TEST_F(PopcornTest, ASlabGoesOnlyIntoAnEmptyBagOrOneWithItsTopping) {
  PlateParts slab = Holder("PopcornSlab");
  OnSlab(slab, {151, 157});
  PlateParts bag = Holder("Bag");
  PlateComposition::SetPlateItemsForPopcornStreet(*bag.plate, -1, slab.holder, 0);
  ASSERT_EQ(bag.plate->spriteName, "151,157,");
  // The bag now holds popcorn and a sugar but none of the toppings, so a second pour is refused
  // and the key must not change.
  PlateComposition::SetPlateItemsForPopcornStreet(*bag.plate, -1, slab.holder, 0);
  EXPECT_FALSE(ProductManager::added) << "a bag that holds popcorn but no topping sends the slab back";
  EXPECT_EQ(bag.plate->spriteName, "151,157,");

  // Tests the other side of the rule: the bag would accept a slab, but there is nothing on this
  // one.
  PlateParts empty = Holder("PopcornSlab");
  PlateParts other = Holder("Bag");
  PlateComposition::SetPlateItemsForPopcornStreet(*other.plate, -1, empty.holder, 0);
  EXPECT_FALSE(ProductManager::added) << "an empty slab";
  EXPECT_TRUE(other.plate->ingredientIDs.empty());
}

TEST_F(PopcornTest, AStorageSlotKeepsABagAsItIs) {
  PlateParts bag = Holder("Item");
  PlateComposition::SetPlateItemsForPopcornStreet(*bag.plate, 154, nullptr, 0);
  // A bag refuses id 151 as a drop, so the popcorn is marked by showing its piece. The storage key
  // must contain 151 all the same, which means that shown pieces count when a bag is stored.
  bag.pieces[0]->SetActive(true);  // the bag's popcorn layer
  PlateParts storage = Holder("Storage");
  PlateComposition::SetPlateItemsForPopcornStreet(*storage.plate, -1, bag.holder, 2);
  EXPECT_TRUE(ProductManager::added);
  EXPECT_TRUE(storage.plate->matched);
  EXPECT_EQ(storage.plate->spriteName, "151,154,");
  // Popcorn pays 1 and id 154 pays 4. The bag's starting price of 520 is left out while it is in
  // storage.
  EXPECT_EQ(storage.plate->productPrice, 1 + 4);
  EXPECT_EQ(storage.plate->XP, 4);
  EXPECT_EQ(storage.ShownPieces(), (std::vector<int>{151, 154}));
}

TEST_F(PopcornTest, CheckPopcornSlabOnlyReadsTheKey) {
  PlateParts slab = Holder("PopcornSlab");
  // Only the key is written and no ids are dropped, so the list checked below can have come from
  // nowhere else.
  slab.plate->spriteName = "151,152,";
  // This and the product id are set to recognisable values to show that the check leaves both
  // alone.
  slab.plate->matched = true;
  slab.plate->productID = 12;
  PlateComposition::CheckPopcornSlab(*slab.plate);
  EXPECT_EQ(slab.plate->ingredientContains, (std::vector<int>{151, 152}));
  EXPECT_TRUE(slab.plate->matched);
  EXPECT_EQ(slab.plate->productID, 12);
}

TEST_F(PopcornTest, AResetSlabStartsWithPopcornAgain) {
  PlateParts slab = Holder("PopcornSlab");
  OnSlab(slab, {151, 155});
  slab.plate->Reset();
  // The same sugar was accepted before the reset. Its refusal now shows that the popcorn
  // underneath was really forgotten.
  OnSlab(slab, {155});
  EXPECT_TRUE(slab.plate->ingredientIDs.empty());
  OnSlab(slab, {151, 152});
  EXPECT_EQ(slab.plate->spriteName, "151,152,");
  // Only the new popcorn and lime sugar count, 3 in total; the first filling is not added.
  EXPECT_EQ(slab.plate->productPrice, 1 + 2);
}

// ------------------------------------------------------------------ festival truck

struct RecordingFestival : contracts::Festival {
  // Filled on request. The recorder hands out pointers into this map, and a std::map keeps its
  // elements in place when others are added, so earlier pointers stay valid.
  std::map<int, IngredientUpgrade> rows;
  // The truck's appliances (rvfApplianceUpgradePerCity[0]) by entry.
  std::map<int, ApplianceUpgrade> appliances;
  const ApplianceUpgrade* festivalApplianceUpgrade(int entry) override {
    auto it = appliances.find(entry);
    // Null tells the caller that the truck has no such appliance; only entry 2 is set up here.
    return it == appliances.end() ? nullptr : &it->second;
  }
  const IngredientUpgrade* festivalIngredientUpgrade(int street, int entry) override {
    // The truck's table belongs to street 24, and a lookup under another street finds nothing.
    if (street != 24) return nullptr;
    IngredientUpgrade& row = rows[entry];
    // One price per level, entry + 1 at level 0, so ids 0 and 3 pay 1 and 4. Writing them again on
    // each call changes nothing.
    row.price = {entry + 1, entry + 101, entry + 201, entry + 301};
    return &row;
  }
  // Always has a value, and id + 10 can't be confused with the prices: id 3 earns 13 and pays 4.
  std::optional<int> RVFIngredientXP(int id) override { return id + 10; }
};

class FestivalTest : public Streets15to20Test {
 protected:
  void SetUp() override {
    Streets15to20Test::SetUp();
    BuildStreet(24);
    ApplianceUpgrade& mainDish = festival->appliances[2];
    // Level 1 selects 310. The capacities are far from the ingredient prices, so a start from the
    // wrong level or appliance shows in the sum.
    mainDish.capacity = {300, 310, 320, 330};
    mainDish.upgradeLevel = 1;
  }
  // Created with the fixture, so SetUp can already fill it. It isn't registered as a service
  // there: each test decides whether the truck has its tables.
  std::shared_ptr<RecordingFestival> festival = std::make_shared<RecordingFestival>();
  PlateParts TruckPlate() { return Pieces(0, 8, 0); }
  static void Drop(const PlateParts& parts, const std::vector<int>& ids, int plateType) {
    // The kind comes from the argument and not from the slot: 0 is a main dish, 1 a side and 2 an
    // appetizer.
    for (const int id : ids) PlateComposition::SetPlateItemForRVFCaribbeanStreet(*parts.plate, id, plateType);
  }
};

TEST_F(FestivalTest, TheTrucksPlatesArePricedByTheirKindAndTheFestivalsTables) {
  engine().SetService<contracts::Festival>(festival);
  PlateParts appetizer = TruckPlate();
  // An appetizer plate starts at 10, so ids 0 and 3 give 10 + 1 + 4 = 15. The 10 in the experience
  // is id 0's own, 10 + 13 = 23.
  Drop(appetizer, {3, 0}, 2);
  EXPECT_EQ(appetizer.plate->spriteName, "0,3,");
  EXPECT_EQ(appetizer.plate->productPrice, 10 + 1 + 4);
  EXPECT_EQ(appetizer.plate->XP, 10 + 13);

  PlateParts main = TruckPlate();
  Drop(main, {2}, 0);
  EXPECT_EQ(main.plate->productPrice, 310 + 3) << "the main-dish plate starts at appliance 2's capacity";

  PlateParts side = TruckPlate();
  // A side plate starts at 0, and id 1 pays 2 and earns 11. Id 7 is on the key and shown but
  // counts for nothing.
  Drop(side, {7, 1}, 1);
  EXPECT_EQ(side.plate->spriteName, "1,7,");
  EXPECT_EQ(side.plate->productPrice, 2) << "an id of 7 or more adds no price";
  EXPECT_EQ(side.plate->XP, 11) << "and no experience";
  EXPECT_TRUE(side.Piece(7)->activeSelf());

  PlateParts unknown = TruckPlate();
  // A value that no kind of plate starts with. It survives as the base, so the result is 40 + 2 =
  // 42.
  unknown.plate->productPrice = 40;
  Drop(unknown, {1}, 5);
  EXPECT_EQ(unknown.plate->productPrice, 40 + 2) << "another kind of plate keeps its price";
}

TEST_F(FestivalTest, WithoutTheFestivalsTablesThePlateEarnsTheCataloguesFestivalExperience) {
  PlateParts parts = TruckPlate();
  // The festival is not registered in this test, so neither prices nor experience can come from
  // its tables. Both pieces are still accepted: the plate costs 0, and the 2 experience comes from
  // the catalogue.
  Drop(parts, {0, 4}, 1);
  EXPECT_EQ(parts.plate->productPrice, 0);
  EXPECT_EQ(parts.plate->XP, 2);
  EXPECT_FALSE(parts.plate->matched);
}

}  // namespace
}  // namespace composition_test
