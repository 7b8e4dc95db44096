// What a tap on an appetizer station starts, street by street: the single
// stations of streets 0 to 14 with their record, dish, price and sound; the
// streets without a station; the barbecue, tapas, ramen and taco streets,
// where one call starts each station whose kitchen flag is set.

#include <string>
#include <vector>

#include "AppetizerFixture.h"
#include "app/sound/SoundState.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace appetizertest {
namespace {

// Taps a station by calling StartNow, runs the game clock past the batch, and reads the portions,
// records, pictures, lamps and sounds. The street and the upgrade records are set before the tap,
// since they decide the time, capacity and price. Single-station streets need no flag, whereas on
// the barbecue, tapas, ramen and taco streets the kitchen's flags choose what starts, and a
// started station clears its flag. There the call goes to the registered instance, whichever
// station that is, and reaches the others through the kitchen service.
class AppetizerStartTest : public AppetizerTest {};

struct SingleStation {
  int street;
  int applianceEntry;
  int dish;
  // Held by address, so the check compares with the value the product table has at that moment,
  // not with a copy taken when the rows were built.
  const int* xp;
  SoundState cooking;
};

// Appliance and product stand at different levels, so a mix-up shows. Appliance level 1 gives 2 s
// and 3 slots; level 0 would give 9 s and 1 slot. Product level 2 gives price 7 and is also the
// index of the tap target that goes off, while target 1 stays on.
TEST_F(AppetizerStartTest, EachSingleStationStreetCooksItsDishFromItsOwnRecords) {
  const SingleStation rows[] = {
      {0, 3, Products::Appetizer, &Products::AppetizerXP, SoundState::SFX_OVEN},
      {1, 1, Products::ChickenWings, &Products::ChickenWingsXP, SoundState::SFX_CHICKEN_WINGS_FRYING},
      {2, 7, Products::corn, &Products::cornXP, SoundState::SFX_GRILL_CORN},
      {3, 3, Products::Waffle, &Products::waffleXP, SoundState::SFX_WAFFLE_MAKER},
      {4, 3, Products::Soup, &Products::sandwichSoupXP, SoundState::SFX_BOILING},
      {5, 5, Products::Dumpling, &Products::asianDumplingXP, SoundState::SFX_ASIAN_DUMPLING_BOILING},
      {7, 6, Products::PanCake, &Products::breakfastPancakeXP, SoundState::SFX_BREAKFAST_PANCAKE},
      {14, 7, Products::Space_spaceKabab, &Products::Space_spaceKababXP, SoundState::SFX_GRILL_CORN},
  };
  // Needed for the street 0 row, where a tap does nothing while garlic bread is locked.
  Global::set_isAppetizerUnlocked(true);
  for (const SingleStation& row : rows) {
    SCOPED_TRACE("street " + std::to_string(row.street));
    Global::cityID = row.street;
    // Level 1 of the appliance: 3 slots, 2 s; product level 2: price 7.
    Appliance(row.street, row.applianceEntry, 1, {9, 2, 9, 9}, {1, 3, 3, 4});
    upgrades->SetProduct(row.street, 1, 2, {5, 6, 7, 8});
    PotatoWedgesManager* s = MakeStation("Station" + std::to_string(row.street));
    Frame();
    // Slot 0 still holds an earlier portion.
    Portion(s, 0)->SetActive(true);
    Record(s, 0)->ID = 99;
    // Counts are per row: streets 2 and 14 share the grill sound, so without clearing, the later
    // row would count 2.
    sound.Clear();

    s->StartNow();
    EXPECT_FALSE(TapTargetOn(s, 2)) << "the tap target of the product level is off while it cooks";
    EXPECT_TRUE(TapTargetOn(s, 1));
    // The record of a free slot is emptied and marked as in preparation at the tap; dish, price
    // and XP are checked once the batch is done.
    EXPECT_EQ(Record(s, 1)->ID, -1);
    EXPECT_TRUE(Record(s, 1)->isPreparedItem);
    EXPECT_EQ(Record(s, 0)->ID, 99) << "a waiting portion keeps its record";
    EXPECT_EQ(sound.Count(row.cooking), 1);

    // The longest batch in the table ends at 2.35 s: 2 s of cooking and a pause of at most 0.35 s.
    ASSERT_TRUE(RunGameSeconds(2.5f));
    EXPECT_TRUE(TapTargetOn(s, 2));
    EXPECT_EQ(Record(s, 0)->ID, 99);
    // Slot 0 was occupied and the capacity is 3, so the batch adds two portions, not three:
    // capacity limits the slot index, not the number of new portions.
    for (int i : {1, 2}) {
      ASSERT_TRUE(Shown(Portion(s, i))) << "slot " << i;
      EXPECT_EQ(Record(s, i)->ID, row.dish);
      EXPECT_EQ(Record(s, i)->price, 7);
      EXPECT_EQ(Record(s, i)->XP, *row.xp);
      EXPECT_FALSE(Portion(s, i)->transform()->parent()->GetComponent<engine::SpriteRenderer>()->enabled())
          << "the portion is drawn instead of its plate";
    }
    EXPECT_FALSE(Shown(Portion(s, 3))) << "beyond the capacity of the level";
    EXPECT_EQ(sound.Count(SoundState::SFX_ITEM_READY), 1);
    engine::DestroyImmediate(s->gameObject());
  }
}

// The first tap is made while garlic bread is locked: it reaches StartNow, as the log line shows,
// but leaves the tap target on. The second, after unlocking, closes the oven and puts out raw
// bread for the two slots of level 0.
TEST_F(AppetizerStartTest, ThePastaOvenClosesAndLightsUpAndOnlyWhileGarlicBreadIsUnlocked) {
  Appliance(0, 3, 0, {2, 2, 2, 2}, {2, 3, 3, 4});
  upgrades->SetProduct(0, 1, 0, {6, 7, 8, 10});
  PotatoWedgesManager* s = MakeStation();
  Frame();
  engine::LogCapture log;
  s->StartNow();
  EXPECT_TRUE(TapTargetOn(s, 0)) << "locked garlic bread starts nothing";
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "START NOWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"));

  Global::set_isAppetizerUnlocked(true);
  s->StartNow();
  // The parent of the tap targets has a collider of its own. It has to go off with them and come
  // back with them, or the oven would not take the next tap.
  GameObject* buttons = s->raw[0]->transform()->parent()->gameObject();
  EXPECT_FALSE(buttons->GetComponent<engine::BoxCollider>()->enabled()) << "the tap target's parent too";
  EXPECT_TRUE(Shown(s->closedDoor.get()));
  EXPECT_FALSE(Shown(s->openedDoor.get()));
  EXPECT_TRUE(Shown(s->redLight.get()));
  EXPECT_TRUE(sound.Heard(SoundState::SFX_OVEN_LID_CLOSE));
  EXPECT_TRUE(Shown(s->rawAppetizer[0].get()) && Shown(s->rawAppetizer[1].get()));
  EXPECT_FALSE(Shown(s->rawAppetizer[2].get())) << "raw bread for the capacity only";

  ASSERT_TRUE(RunGameSeconds(2.5f));
  EXPECT_TRUE(buttons->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(Shown(s->openedDoor.get()));
  // The green lamp belongs to the short pause between baking and serving; at 2.5 s that pause,
  // which ends at 2.35 s, is over.
  EXPECT_FALSE(Shown(s->redLight.get()) || Shown(s->greenLight.get())) << "the oven stands open, lamps off";
  EXPECT_TRUE(sound.Heard(SoundState::SFX_OVEN_LID_OPEN));
  EXPECT_EQ(ShownPortions(s), 2);
  EXPECT_EQ(Record(s, 0)->price, 6);
}

// All twelve appliance entries exist with 1 s and room for 4, so a start from whichever entry
// would show portions by 1.35 s, well within the 2 s run.
TEST_F(AppetizerStartTest, StreetsWithoutAStationStartNothing) {
  for (int street : {8, 9, 10, 11, 12, 18, 19, 20, 24}) {
    SCOPED_TRACE("street " + std::to_string(street));
    Global::cityID = street;
    for (int entry = 0; entry < 12; ++entry) Appliance(street, entry, 0, {1, 1, 1, 1}, {4, 4, 4, 4});
    PotatoWedgesManager* s = MakeStation("Station" + std::to_string(street));
    s->StartNow();
    ASSERT_TRUE(RunGameSeconds(2.0f));
    EXPECT_EQ(ShownPortions(s), 0);
    for (int l = 0; l < 4; ++l) EXPECT_TRUE(TapTargetOn(s, l));
    engine::DestroyImmediate(s->gameObject());
  }
}

class AppetizerMultiStationTest : public AppetizerTest {
 protected:
  // Makes a station that serves onto plates. Where two share a street, their plate bases are 6 and
  // 9, three slots apart, so with three slots each the ranges do not overlap.
  PotatoWedgesManager* PlateStation(const std::string& name, int plateBase, int slots = 3) {
    Options o;
    o.slots = slots;
    o.plateSide = true;
    o.plateBase = plateBase;
    return MakeStation(name, o);
  }
  static std::vector<int> Ids(PotatoWedgesManager* s, int i) { return Plate(s, i)->ingredientIDs; }
};

// The two stations differ in time and capacity: the mac and cheese takes 2 s for 2 plates, the
// corn dogs 3 s for 3. Each must therefore read its own entry, 5 or 6, although one call starts
// both.
TEST_F(AppetizerMultiStationTest, OneTapOnTheBarbecueStreetStartsEveryStationWhoseFlagIsSet) {
  Global::cityID = 6;
  Appliance(6, 5, 0, {2, 2, 2, 2}, {2, 2, 2, 2});  // mac and cheese oven
  Appliance(6, 6, 0, {3, 3, 3, 3}, {3, 3, 3, 3});  // corn-dog fryer
  auto bbq = Kitchen<contracts::BBQKitchen>(std::make_shared<BBQKitchen>());
  bbq->macNCheese = PlateStation("MacNCheese", 6);
  bbq->cornDog = PlateStation("CornDogPlate", 9);
  for (int i = 0; i < 3; ++i) bbq->idle.push_back(stations.Sprite("Idle" + std::to_string(i), nullptr));
  bbq->macFlag = bbq->cornDogFlag = true;
  Frame();

  // The instance is the mac and cheese station, made first; the corn dogs start through the
  // kitchen's link and flag.
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_FALSE(bbq->macFlag);
  EXPECT_FALSE(bbq->cornDogFlag);
  EXPECT_FALSE(TapTargetOn(bbq->macNCheese, 0));
  EXPECT_FALSE(TapTargetOn(bbq->cornDog, 0));
  EXPECT_FALSE(Shown(bbq->idle[2])) << "the corn-dog slots show their raw corn dogs";
  EXPECT_TRUE(Plate(bbq->macNCheese, 0)->isItemPrepared);
  EXPECT_EQ(Plate(bbq->macNCheese, 0)->productID, -1);

  // Long enough for the slower corn dogs, which end at 3.35 s.
  ASSERT_TRUE(RunGameSeconds(3.5f));
  EXPECT_EQ(Ids(bbq->macNCheese, 0), std::vector<int>{Ingredients::Ingredient_BBQ_MacCheese});
  EXPECT_EQ(Ids(bbq->macNCheese, 1), std::vector<int>{Ingredients::Ingredient_BBQ_MacCheese});
  EXPECT_FALSE(Shown(Portion(bbq->macNCheese, 2))) << "two plates at this capacity";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ids(bbq->cornDog, i), std::vector<int>{Ingredients::Ingredient_BBQ_CornDog});
  EXPECT_TRUE(Shown(bbq->idle[2]));
  EXPECT_TRUE(TapTargetOn(bbq->macNCheese, 0));
  EXPECT_TRUE(TapTargetOn(bbq->cornDog, 0));

  // With the automatic oven bought, a tap on the manual oven leaves its flag
  // set; the corn dogs still start.
  Global::set_isAutoOvenEnabledForBBQ(true);
  // The corn dogs of the first batch are taken off, so the second tap finds free slots to fill.
  for (int i = 0; i < 3; ++i) Portion(bbq->cornDog, i)->SetActive(false);
  bbq->macFlag = bbq->cornDogFlag = true;
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_TRUE(bbq->macFlag);
  EXPECT_TRUE(TapTargetOn(bbq->macNCheese, 0));
  EXPECT_FALSE(bbq->cornDogFlag);
  EXPECT_FALSE(TapTargetOn(bbq->cornDog, 0));
}

// The gyoza flag is set once and has to survive the refused tap, because the super-chef tap that
// follows relies on it. Super-chef mode reads level 3, so the last of the four pans shows its
// cooking child although the appliance record is at level 0.
TEST_F(AppetizerMultiStationTest, TheRamenGyozaStationRunsByHandInSuperChefModeDespiteTheAutomaticOven) {
  Global::cityID = 15;
  Appliance(15, 5, 0, {2, 2, 2, 2}, {3, 3, 3, 3});
  auto ramen = Kitchen<contracts::RamenKitchen>(std::make_shared<RamenKitchen>());
  ramen->gyoza = PlateStation("Gyoza", 6);
  for (int l = 0; l < 4; ++l) {
    GameObject* pan = stations.Sprite("GyozaPan" + std::to_string(l), nullptr);
    // The cooking picture must be the pan's first child and start hidden, or the later check of
    // child 0 would prove nothing.
    stations.Sprite("Cooking", pan)->SetActive(false);
    ramen->gyozaPans.push_back(pan);
  }
  Frame();
  Global::set_isAutoOvenEnabledForRamen(true);
  ramen->gyozaFlag = true;
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_TRUE(ramen->gyozaFlag) << "the automatic oven makes the gyoza";
  EXPECT_TRUE(TapTargetOn(ramen->gyoza, 0));

  Global::isSuperChefGameMode = true;
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_FALSE(ramen->gyozaFlag);
  EXPECT_TRUE(Shown(ramen->gyozaPans[3]->transform()->GetChild(0)->gameObject())) << "the pan of level 3 cooks";
  ASSERT_TRUE(RunGameSeconds(2.5f));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Ids(ramen->gyoza, i), std::vector<int>{Ingredients::Ingredient_Ramen_Gyoza});
}

TEST_F(AppetizerMultiStationTest, OneTapOnTheTacoStreetStartsEachMakerWhoseFlagIsSet) {
  Global::cityID = 16;
  // The oven is at level 1, which gives 2 slots where level 0 gives 1, and the empanada itself is
  // at ingredient level 2, which gives price 12 where the oven's level would give 11.
  Appliance(16, 7, 1, {2, 2, 2, 2}, {1, 2, 2, 2});      // empanada oven
  Appliance(16, 1, 0, {2, 2, 2, 2}, {2, 2, 2, 2});      // chips maker
  Appliance(16, 6, 0, {2, 2, 2, 2}, {2, 2, 2, 2});      // rice maker
  upgrades->SetIngredient(16, 5, 2, {10, 11, 12, 13});  // the empanada
  auto taco = std::make_shared<TacoKitchen>();
  engine().SetService<contracts::TacoKitchen>(taco);
  taco->empanada = MakeStation("Empanadas");
  Options chipsSlots;
  chipsSlots.slots = 2;
  taco->chips = MakeStation("Chips", chipsSlots);
  // The chips plate is the first child of each chips slot, which is the
  // taco kitchen's chips plate slot 6 on.
  for (int i = 0; i < 2; ++i) {
    // Chips are drawn one step deeper than other dishes: the slot stays active throughout, and the
    // plate below it is shown or hidden. The plate therefore starts hidden, which leaves the slot
    // free for the batch.
    GameObject* slot = Portion(taco->chips, i);
    slot->SetActive(true);
    slot->AddComponent<PlateDetails>()->ID = 6 + i;
    GameObject* plate = stations.Sprite("NachoPlate", slot);
    plate->AddComponent<ProductManager>()->item = plate;
    stations.Sprite("Chips", plate);
    plate->SetActive(false);
  }
  taco->rice = MakeStation("Rice");
  // One picture per level for each maker, indexed by its own appliance level: oven 1, but chips
  // and rice maker 0. The order of the oven's children matters, since child 0 is read as the open
  // picture and child 1 as the closed one. The chips maker takes taps on a capsule collider, the
  // other two on a box.
  for (int l = 0; l < 4; ++l) {
    GameObject* oven = stations.Sprite("EmpanadaOven" + std::to_string(l), nullptr);
    oven->AddComponent<engine::BoxCollider>();
    stations.Sprite("EmpanadaOven_Open", oven);
    stations.Sprite("EmpanadaOven_Close", oven)->SetActive(false);
    taco->ovens.push_back(oven);
    taco->chipsMakers.push_back(stations.Sprite("ChipsMaker" + std::to_string(l), nullptr));
    taco->chipsMakers.back()->AddComponent<engine::CapsuleCollider>();
    taco->riceMakers.push_back(stations.Sprite("RiceMaker" + std::to_string(l), nullptr));
    taco->riceMakers.back()->AddComponent<engine::BoxCollider>();
  }

  Frame();
  // The rice flag is clear: the empanada and chips parts still run.
  taco->empanadaFlag = taco->chipsFlag = true;
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_FALSE(taco->empanadaFlag || taco->chipsFlag);
  EXPECT_FALSE(taco->ovens[1]->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(Shown(taco->ovens[1]->transform()->GetChild(1)->gameObject())) << "the oven closed";
  EXPECT_FALSE(taco->chipsMakers[0]->GetComponent<engine::CapsuleCollider>()->enabled());
  // Its flag is clear, so the rice maker must still take a tap while the other two are busy.
  EXPECT_TRUE(taco->riceMakers[0]->GetComponent<engine::BoxCollider>()->enabled());

  ASSERT_TRUE(RunGameSeconds(2.0f)) << "the makers have no ready pause";
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Shown(Portion(taco->empanada, i)));
    EXPECT_EQ(Record(taco->empanada, i)->ID, Products::Taco_Empanada);
    EXPECT_EQ(Record(taco->empanada, i)->price, 12) << "the empanada's own level, not the oven's";
    EXPECT_EQ(Record(taco->empanada, i)->XP, 15);
    GameObject* nachos = Portion(taco->chips, i)->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(Shown(nachos));
    EXPECT_EQ(nachos->GetComponent<ProductManager>()->ingredientIDs,
              std::vector<int>{Ingredients::Ingredient_Taco_Chips});
  }
  EXPECT_TRUE(taco->ovens[1]->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(Shown(taco->ovens[1]->transform()->GetChild(0)->gameObject())) << "the oven open again";
  EXPECT_TRUE(taco->chipsMakers[0]->GetComponent<engine::CapsuleCollider>()->enabled());
  EXPECT_EQ(ShownPortions(taco->rice), 0);

  // The first tap cleared the other two flags, so this one starts the rice alone.
  taco->riceFlag = true;
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_FALSE(taco->riceMakers[0]->GetComponent<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(Shown(taco->rice->redLight.get()) && Shown(taco->rice->greenLight.get()))
      << "both plain lamps light while the rice cooks";
  ASSERT_TRUE(RunGameSeconds(2.0f));
  EXPECT_EQ(ShownPortions(taco->rice), 2);
  EXPECT_TRUE(taco->riceMakers[0]->GetComponent<engine::BoxCollider>()->enabled());
}

// The tap refused because of the automatic fryer leaves the flag set, and the second tap uses it
// without setting it again. The fryer picture carries the appliance level, 0, in its name and goes
// from frying back to idle.
TEST_F(AppetizerMultiStationTest, TheTapasFryerStartsOnItsFlagUnlessTheAutomaticFryerIsBought) {
  Global::cityID = 13;
  Appliance(13, 11, 0, {2, 2, 2, 2}, {2, 2, 2, 2});
  auto tapas = Kitchen<contracts::TapasKitchen>(std::make_shared<TapasKitchen>());
  tapas->fryer = PlateStation("Croquettes", 6);
  tapas->fryerPicture = stations.Sprite("CroquetteFryer", nullptr);
  Frame();

  tapas->flag = true;
  Global::set_isAutoCookerEnabledForTapas(true);
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_TRUE(tapas->flag);
  EXPECT_TRUE(TapTargetOn(tapas->fryer, 0));

  Global::set_isAutoCookerEnabledForTapas(false);
  PotatoWedgesManager::instance()->StartNow();
  EXPECT_FALSE(tapas->flag);
  EXPECT_EQ(SpriteName(tapas->fryerPicture), "Frying0");
  ASSERT_TRUE(RunGameSeconds(2.5f));
  EXPECT_EQ(SpriteName(tapas->fryerPicture), "Idle0");
  for (int i = 0; i < 2; ++i) {
    // A finished plate must accept further ingredients, besides holding the croquette itself.
    EXPECT_TRUE(Plate(tapas->fryer, i)->canPutIngredients);
    EXPECT_EQ(Ids(tapas->fryer, i), std::vector<int>{Ingredients::Ingredient_Tapas_Croquette});
  }
  EXPECT_FALSE(Shown(Portion(tapas->fryer, 2)));
}

}  // namespace
}  // namespace appetizertest
