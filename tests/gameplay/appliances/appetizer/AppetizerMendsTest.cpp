// Faults the stations must never show: reading picture tables shorter than
// the slots of the highest capacity past their end; indexing slots that do not
// exist for a capacity larger than the station's slots; and keeping the tap
// target of a station started off the level screen off for the rest of the
// level.

#include <string>
#include <vector>

#include "AppetizerFixture.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"

namespace appetizertest {
namespace {

class AppetizerMendsTest : public AppetizerTest {};

TEST_F(AppetizerMendsTest, PictureTablesShorterThanTheTopCapacityLeaveTheMissingPicturesAlone) {
  Global::cityID = 0;
  Global::set_isAppetizerUnlocked(true);
  Appliance(0, 3, 3, {1, 1, 1, 1}, {2, 3, 3, 4});
  upgrades->SetProduct(0, 1, 3, {6, 7, 8, 10});
  Options o;
  o.pictures = 3;  // the art of three trays at every level
  PotatoWedgesManager* s = MakeStation("GarlicBread", o);
  s->rawAppetizer.pop_back();  // and three raw breads
  engine::LogCapture log;
  Frame();
  EXPECT_EQ(SpriteName(Portion(s, 2)), "Piece3_2");
  EXPECT_EQ(SpriteName(Portion(s, 3)), "-");
  s->StartNow();
  ASSERT_TRUE(RunGameSeconds(1.5f));
  EXPECT_EQ(ShownPortions(s), 4) << "the fourth tray still gets its bread";
  EXPECT_EQ(Record(s, 3)->ID, Products::Appetizer);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);

  // A fryer with pictures and lamp places for two levels, read at level 3.
  Global::cityID = 1;
  Global::isSuperChefGameMode = true;
  Appliance(1, 1, 0, {1, 1, 1, 1}, {4, 4, 4, 4});
  PotatoWedgesManager* fryer = MakeStation("Wings");
  fryer->fryerSprite.resize(2);
  fryer->appetizerUpgrade.resize(2);
  Frame();
  fryer->StartNow();
  ASSERT_TRUE(RunGameSeconds(2.5f));
  EXPECT_EQ(ShownPortions(fryer), 4);
  EXPECT_EQ(SpriteName(fryer->fryer->gameObject()), "-");
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(AppetizerMendsTest, ACapacityAboveTheStationsSlotsFillsTheSlotsThereAre) {
  // A served-dish station, a plate-side one and a delivery, each at 6.
  Global::cityID = 0;
  Global::set_isAppetizerUnlocked(true);
  Appliance(0, 3, 0, {1, 1, 1, 1}, {6, 6, 6, 6});
  PotatoWedgesManager* s = MakeStation();
  engine::LogCapture log;
  s->StartNow();
  ASSERT_TRUE(RunGameSeconds(1.5f));
  EXPECT_EQ(ShownPortions(s), 4);
  for (auto& p : s->potatoWedges) p->SetActive(false);
  s->ResetAfterRightDelivery();
  EXPECT_EQ(Record(s, 3)->ID, -1);

  Global::cityID = 6;
  Appliance(6, 6, 0, {1, 1, 1, 1}, {6, 6, 6, 6});
  auto bbq = Kitchen<contracts::BBQKitchen>(std::make_shared<BBQKitchen>());
  Options o;
  o.slots = 3;
  o.plateSide = true;
  o.plateBase = 9;
  bbq->cornDog = MakeStation("CornDogPlate", o);
  bbq->cornDogFlag = true;
  s->StartNow();
  ASSERT_TRUE(RunGameSeconds(1.5f));
  EXPECT_EQ(ShownPortions(bbq->cornDog), 3);
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

TEST_F(AppetizerMendsTest, AStationStartedOffTheLevelScreenCanBeStartedAgain) {
  struct Row {
    const char* name;
    int street;
    int entry;
  };
  for (const Row row : {Row{"MacNCheese", 6, 5}, Row{"Gyoza", 15, 5}}) {
    SCOPED_TRACE(row.name);
    Global::cityID = row.street;
    Appliance(row.street, row.entry, 0, {1, 1, 1, 1}, {2, 2, 2, 2});
    Options o;
    o.slots = 2;
    o.plateSide = true;
    o.plateBase = 6;
    PotatoWedgesManager* s = MakeStation(row.name, o);
    auto bbq = Kitchen<contracts::BBQKitchen>(std::make_shared<BBQKitchen>());
    auto ramen = Kitchen<contracts::RamenKitchen>(std::make_shared<RamenKitchen>());
    bbq->macNCheese = s;
    ramen->gyoza = s;
    Frame();
    auto tap = [&] {
      bbq->macFlag = true;
      ramen->gyozaFlag = true;
      s->StartNow();
    };

    SetScreen(StateID::LevelSelectionState);
    tap();
    EXPECT_TRUE(TapTargetOn(s, 0)) << "the station is free again at once";
    EXPECT_TRUE(Shown(s->greenLight.get()));
    EXPECT_FALSE(Shown(s->redLight.get()));
    EXPECT_FALSE(Shown(s->rawAppetizer[0].get()));
    EXPECT_FALSE(Shown(s->fryerParticle->gameObject()));
    ASSERT_TRUE(RunGameSeconds(1.5f));
    EXPECT_EQ(ShownPortions(s), 0) << "nothing cooked off the level screen";

    SetScreen(StateID::InGameState);
    tap();
    EXPECT_FALSE(TapTargetOn(s, 0));
    ASSERT_TRUE(RunGameSeconds(1.5f));
    EXPECT_EQ(ShownPortions(s), 2);
    EXPECT_TRUE(TapTargetOn(s, 0));
    engine::DestroyImmediate(s->gameObject());
    PotatoWedgesManager::ResetForTests();
  }
}

}  // namespace
}  // namespace appetizertest
