// The lists of streets 11 to 24.

#include <string>
#include <vector>

#include "SpriteBindingTestSupport.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "gameplay/level/sprites/DonutStreetKitchenManagerSprites.h"

namespace sprites_test {
namespace {

// Checks the binding rules that are particular to single streets, above all how the tray pieces
// get their names from a stored upgrade level. Pieces may all take one name for the level, as on
// streets 11 and 17, or a name of their own built from the level and a piece number or suffix, as
// on streets 12, 13 and 16. The remaining tests cover a fixed slot count, drinks that belong to
// the kitchen, missing names and a street that reads another street's map. Each test fills names,
// map and levels first, then calls Bind and reads the slots.
TEST_F(SpriteBindingTest, CherryTartOfTheStoredLevelFillsTheTrayAndEveryDeliveryElement) {
  auto* kitchen = Add<FakeFishAndChips>("FishAndChips");
  kitchen->cherryTratDeliverySprite = SceneSlots(3);
  Tray(2, 0);
  Map(11, {"CherryTart_0", "CherryTart_1", "CherryTart_2", "Empty_Plate", "GlassShadow", "CODOnPlate_Shadow",
           "CallOutGlassShadow", "Tart_Shadow"});
  upgrades->products[{11, 2}] = 1;
  Bind(11);
  EXPECT_EQ(PieceNames(), std::vector<std::string>(2, "CherryTart_1"));
  // All three delivery slots take the name of level 1; a binding by slot number would give
  // CherryTart_0, CherryTart_1 and CherryTart_2.
  EXPECT_EQ(Names(kitchen->cherryTratDeliverySprite), std::vector<std::string>(3, "CherryTart_1"));
  EXPECT_EQ(kitchen->CodOnPlateShadow, Sprite(11, "CODOnPlate_Shadow"));
}

// A piece's key is the level's base name followed by the piece number: level 1 and piece 2 give
// Black forest cake_1_2.
TEST_F(SpriteBindingTest, AlpineTrayPiecesTakeTheLevelsBaseNameAndTheirNumber) {
  auto* alpine = Add<FakeAlpine>("Alpine");
  // The plates are needed for the tray as well: without plate slots the pieces are not touched, as
  // the next test shows.
  alpine->plateSprites = SceneSlots(4);
  AlpineKitchenManagerSprites::plateSpritesName = Levels("Plate");
  alpine->blackForestDeliverySprite = SceneSlots(3);
  Tray(3, 0);
  Map(12, Levels("Plate"));
  Map(12, {"Black forest cake_1_0", "Black forest cake_1_1", "Black forest cake_1_2", "Black forest cake_Oncallout_0",
           "Black forest cake_Oncallout_1", "Black forest cake_Oncallout_2"});
  upgrades->products[{12, 2}] = 1;
  Bind(12);
  EXPECT_EQ(PieceNames(),
            (std::vector<std::string>{"Black forest cake_1_0", "Black forest cake_1_1", "Black forest cake_1_2"}));
  // The delivery picture is chosen by slot number, so slot 2 shows number 2 although the stored
  // level is 1.
  EXPECT_EQ(alpine->blackForestDeliverySprite[2], Sprite(12, "Black forest cake_Oncallout_2"));
}

TEST_F(SpriteBindingTest, AlpineTrayIsLeftAsItIsWhenTheKitchenHasNoPlates) {
  Add<FakeAlpine>("Alpine");
  Tray(2, 0);
  // No level is stored, which the fake catalogue reports as 0, so these are the keys the pieces
  // would take if the tray were bound.
  Map(12, {"Black forest cake_0_0", "Black forest cake_0_1"});
  Bind(12);
  EXPECT_EQ(PieceNames(), std::vector<std::string>(2, "scene"));
}

// The main dispenser and the frescas have the same component type; only the kitchen's four
// references tell them apart.
TEST_F(SpriteBindingTest, TapasFrescasAreBoundAsDispensersOfTheirOwn) {
  // The frescas come first in the scene: the main dispenser must still be told apart.
  std::vector<FakeDrinks*> frescas;
  for (const char* name : {"Cucumber", "Pineapple", "Tamarind", "Watermelon"}) {
    auto* fresca = Add<FakeDrinks>(name);
    // One record with one slot and a key of its own, so a swapped or skipped dispenser shows as a
    // wrong glass.
    fresca->colaSprites.push_back({SceneSlots(1), {std::string(name) + "Glass"}});
    Map(13, {std::string(name) + "Glass"});
    frescas.push_back(fresca);
  }
  auto* tapas = Add<FakeTapas>("Tapas");
  // The indexes follow the order of the names in the loop above, with Cucumber at 0 and Watermelon
  // at 3.
  tapas->cucumberFrescaManager = frescas[0];
  tapas->pineappleFrescaManager = frescas[1];
  tapas->tamarindFrescaManager = frescas[2];
  tapas->watermelonFrescaManager = frescas[3];
  tapas->tresLechesCakeDeliverySprite = SceneSlots(3);
  auto* main = Add<FakeDrinks>("Sangria");
  main->colaSprites.push_back({SceneSlots(1), {"SangriaGlass"}});
  Tray(2, 0);
  Map(13, {"SangriaGlass", "Cake_2_0", "Cake_2_1", "CakeToServe_0", "CakeToServe_1", "CakeToServe_2"});
  // Product 4 at level 2 gives the two pieces Cake_2_0 and Cake_2_1.
  upgrades->products[{13, 4}] = 2;
  Bind(13);
  EXPECT_EQ(main->colaSprites[0].sprites[0], Sprite(13, "SangriaGlass"));
  EXPECT_EQ(frescas[3]->colaSprites[0].sprites[0], Sprite(13, "WatermelonGlass"));
  EXPECT_EQ(frescas[0]->colaSprites[0].sprites[0], Sprite(13, "CucumberGlass"));
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"Cake_2_0", "Cake_2_1"}));
  // The delivery pictures do not follow the level.
  EXPECT_EQ(Names(tapas->tresLechesCakeDeliverySprite), Levels("CakeToServe", 3));
}

// A tapas scene whose only drinks are its four Frescas binds them and
// reports nothing missing: it has no main dispenser to look for.
TEST_F(SpriteBindingTest, TapasFrescasWithoutAMainDispenserAreNoMissingComponent) {
  std::vector<FakeDrinks*> frescas;
  for (const char* name : {"Cucumber", "Pineapple", "Tamarind", "Watermelon"}) {
    auto* fresca = Add<FakeDrinks>(name);
    fresca->colaSprites.push_back({SceneSlots(1), {std::string(name) + "Glass"}});
    Map(13, {std::string(name) + "Glass"});
    frescas.push_back(fresca);
  }
  auto* tapas = Add<FakeTapas>("Tapas");
  tapas->cucumberFrescaManager = frescas[0];
  tapas->pineappleFrescaManager = frescas[1];
  tapas->tamarindFrescaManager = frescas[2];
  tapas->watermelonFrescaManager = frescas[3];
  Bind(13);
  EXPECT_EQ(frescas[1]->colaSprites[0].sprites[0], Sprite(13, "PineappleGlass"));
  // Looks only for the dispenser message and not at the error count, because this scene has no
  // tray either.
  EXPECT_FALSE(log->Contains(engine::LogType::Error, "drink dispenser"));
}

// Thirteen slots, names and map entries exist, so Pan_12 could be bound; index 11 is the last that
// is, and index 12 keeps the scene's art.
TEST_F(SpriteBindingTest, SpaceStreetBindsExactlyTwelvePansWhateverItsTableHolds) {
  auto* space = Add<FakeSpace>("Space");
  space->fryingPanSprites = SceneSlots(13);
  space->fryingPanSpritesNames = Levels("Pan", 13);
  Map(14, Levels("Pan", 13));
  Bind(14);
  EXPECT_EQ(space->fryingPanSprites[11], Sprite(14, "Pan_11"));
  EXPECT_EQ(space->fryingPanSprites[12], scene);
}

TEST_F(SpriteBindingTest, TacoFlanPiecesAreNamedByLevelAndSequence) {
  auto* taco = Add<FakeTaco>("Taco");
  // One suffix for each piece, appended to the level's base name: Dessert_1 and _Left give
  // Dessert_1_Left for piece 0.
  taco->flanCakeUpgradeSpriteSequence = {"_Left", "_Right"};
  taco->customer_Cheese_SpriteDetails = std::vector<SpriteDetails>(4);
  // The name in the picker is never mapped, so its sprite can only come from the customer's cheese
  // at the same index.
  taco->cheesePicker = std::vector<SpriteDetails>(4, SpriteDetails{scene, "unused"});
  for (int i = 0; i < 4; ++i)
    taco->customer_Cheese_SpriteDetails[static_cast<size_t>(i)].spriteName = "Cheese_" + std::to_string(i);
  Map(16, Levels("Cheese"));
  Tray(2, 3);
  for (int k = 0; k < 3; ++k)
    Map(16, {"Dessert_" + std::to_string(k) + "_Left", "Dessert_" + std::to_string(k) + "_Right"});
  upgrades->products[{16, 0}] = 1;
  Bind(16);
  EXPECT_EQ(PieceNames(), (std::vector<std::string>{"Dessert_1_Left", "Dessert_1_Right"}));
  // The record of level 2 is filled with its own two names although the stored level is 1: the
  // level only selects what the pieces show.
  EXPECT_EQ(Names(tray->specialItem2UpgradeSprites.specialItem2Upgrade[2].sprites),
            (std::vector<std::string>{"Dessert_2_Left", "Dessert_2_Right"}));
  // The cheese picker shows the customer's cheese.
  EXPECT_EQ(taco->cheesePicker[3].sprite, Sprite(16, "Cheese_3"));
}

// Ingredient 0 and product 0 share the key of street and index but have different levels, 2 and 1,
// so mixing up the two lists changes both results.
TEST_F(SpriteBindingTest, TandoorNaanTakesTheFirstIngredientsLevelAndTheTrayCopiesTheHalwaLevel) {
  auto* tandoor = Add<FakeTandoor>("Tandoor");
  tandoor->halwaDeliverySprite = SceneSlots(3);
  tandoor->halwaDeliverySpriteName = Levels("HalwaDelivery", 3);
  Map(17, Levels("HalwaDelivery", 3));
  auto* naan = Add<FakeFryer>("NaanFryer");
  // Prefixes that end in an underscore; the ingredient level is appended, so level 2 gives NaanA_2
  // and NaanB_2.
  naan->tandoorNaanAppatizerSpriteName = {"NaanA_", "NaanB_"};
  // All four records receive the same two sprites, since the level comes from the ingredient and
  // not from the record's index.
  for (int h = 0; h < 4; ++h) naan->appetizerUpgrade.push_back({SceneSlots(2), "unused", {}});
  Map(17, {"NaanA_2", "NaanB_2"});
  Tray(2, 3);
  Map(17, {"Dessert_0", "Dessert_1", "Dessert_2"});
  upgrades->ingredients[{17, 0}] = 2;
  upgrades->products[{17, 0}] = 1;
  Bind(17);
  for (int h = 0; h < 4; ++h)
    EXPECT_EQ(Names(naan->appetizerUpgrade[static_cast<size_t>(h)].sprite),
              (std::vector<std::string>{"NaanA_2", "NaanB_2"}));
  // Taken from level record 1, so the pieces can only be right if the records are bound before
  // they are copied.
  EXPECT_EQ(PieceNames(), std::vector<std::string>(2, "Dessert_1"));
  EXPECT_EQ(tandoor->halwaDeliverySprite[2], Sprite(17, "HalwaDelivery_2"));
  int keyLines = 0;
  // Searching backwards from position 0 can match only at the start of the text, so this counts
  // messages with that prefix.
  for (const auto& m : log->messages()) keyLines += m.text.rfind("Keysssssssssss", 0) == 0 ? 1 : 0;
  EXPECT_EQ(keyLines, 3);
}

// Differs from street 3, where a missing name keeps the scene's art: here the slot becomes null
// and the name goes into the missing list.
TEST_F(SpriteBindingTest, DonutStreetRecordsAMissingNameEmptiesThatFieldAndBindsTheRest) {
  using DK = DonutStreetKitchenManagerSprites;
  auto* donut = Add<FakeDonut>("Donut");
  donut->fryingPanSprites = SceneSlots(4);
  donut->plateSprites = SceneSlots(4);
  DK::fryingPanSpritesName = Levels("DonutPan");
  DK::plateSpritesName = Levels("DonutPlate");
  Map(20, Levels("DonutPan"));
  Map(20, Levels("DonutPlate"));
  Unmap(20, "DonutPan_1");
  Bind(20);
  EXPECT_EQ(donut->fryingPanSprites[1], nullptr);
  EXPECT_EQ(donut->fryingPanSprites[2], Sprite(20, "DonutPan_2"));
  EXPECT_EQ(donut->plateSprites[3], Sprite(20, "DonutPlate_3"));
  // Counts one exact text instead of comparing the whole list, so other names recorded for this
  // street do not disturb the test.
  EXPECT_EQ(std::count(missingSprites.begin(), missingSprites.end(), "Key <b>DonutPan_1</b> is not found"), 1);

  std::vector<std::string> lines;
  EXPECT_EQ(StreetSpriteBinder::GetSpriteFromBundle(20, "DonutPlate_0", lines), Sprite(20, "DonutPlate_0"));
  EXPECT_EQ(StreetSpriteBinder::GetSpriteFromBundle(20, "Nothing", lines), nullptr);
  // The list holds only the second lookup, which shows that a found name adds no line.
  EXPECT_EQ(lines, std::vector<std::string>{"Key <b>Nothing</b> is not found"});
}

// The map is filled at index 23 and the binding runs for street 24; reading map 24 would find none
// of these names.
TEST_F(SpriteBindingTest, FestivalTruckReadsMapTwentyThreeAndOnlyItsFryingPictures) {
  auto* truck = Add<FakeRvf>("Truck");
  truck->juicerTapSprite = SceneSlots(4);
  truck->juicerTapSpriteName = Levels("Tap");
  Map(23, Levels("Tap"));
  FakeFryer* fryers[2];
  for (int a = 0; a < 2; ++a) {
    fryers[a] = Add<FakeFryer>("Appliance_" + std::to_string(a + 1));
    for (int i = 0; i < 4; ++i) {
      // The first digit is the appliance and the second the level, so 03 is level 3 of the first
      // fryer.
      const std::string n = std::to_string(a) + std::to_string(i);
      fryers[a]->fryerSprite.push_back({scene, "Idle" + n, scene, "Frying" + n});
      Map(23, {"Idle" + n, "Frying" + n});
    }
  }
  Bind(24);
  EXPECT_EQ(truck->juicerTapSprite[3], Sprite(23, "Tap_3"));
  EXPECT_EQ(fryers[0]->fryerSprite[3].fryerFrying, Sprite(23, "Frying03"));
  EXPECT_EQ(fryers[1]->fryerSprite[0].fryerFrying, Sprite(23, "Frying10"));
  // Idle10 is mapped too, so the unchanged slot shows that idle pictures are not read on this
  // street.
  EXPECT_EQ(fryers[1]->fryerSprite[0].fryerIdle, scene);
}

}  // namespace
}  // namespace sprites_test
