// The portion records of the slots after a delivery (ResetAfterRightDelivery),
// the links through which the kitchens start a station and reach its
// portions, and which station the scene registers.

#include <optional>
#include <string>
#include <vector>

#include "AppetizerFixture.h"
#include "contracts/Appliances.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"

namespace appetizertest {
namespace {

// Fills a station's slots with served records, reports a delivery, and reads back which records
// were emptied. A record goes back to -1 when its portion is hidden and its slot lies below the
// capacity read for the street, so the tests pick the cleared slots through portion visibility and
// the capacity tables. Plate-side stations keep this state on their plates, and the nacho case
// goes through the chips plates. The last tests reach the station through the contract service and
// check which one is registered; that depends on the order in which stations are made and
// destroyed.
class AppetizerPortionTest : public AppetizerTest {
 protected:
  // Every slot holds a served portion of `dish`; slot 1 is still shown.
  void FillAll(PotatoWedgesManager* s, int dish = 42) {
    // Leaving a middle slot shown makes the clearing step over it: a loop that stopped at the
    // first full slot would leave slot 2 untouched.
    for (int i = 0; i < static_cast<int>(s->potatoWedges.size()); ++i) {
      Portion(s, i)->SetActive(i == 1);
      if (ProductDetails* r = Record(s, i)) {
        r->ID = dish;
        r->price = 5;
        r->XP = 3;
      }
    }
  }
};

// The appliance is at level 1, so the capacity is the second number, 3: hidden slots 0 and 2 are
// cleared, slot 1 is still shown, and slot 3 is out of range. Reading level 0 would give 2 and
// leave slot 2 at 42.
TEST_F(AppetizerPortionTest, ADeliveryClearsTheEmptySlotsUpToTheCapacityOfTheStreetsEntry) {
  struct Row {
    int street;
    int entry;
  };
  const Row rows[] = {{0, 3}, {3, 3}, {4, 3}, {1, 1}, {17, 1}, {2, 7}, {14, 7}, {5, 5}, {7, 6}, {13, 11}};
  for (const Row& row : rows) {
    SCOPED_TRACE("street " + std::to_string(row.street));
    Global::cityID = row.street;
    // Only the street's own entry: a wrong entry would clear nothing.
    Appliance(row.street, row.entry, 1, {1, 1, 1, 1}, {2, 3, 3, 3});
    PotatoWedgesManager* s = MakeStation("Station" + std::to_string(row.street));
    FillAll(s);
    s->ResetAfterRightDelivery();
    for (int i : {0, 2}) {
      EXPECT_EQ(Record(s, i)->ID, -1) << "slot " << i;
      EXPECT_EQ(Record(s, i)->price, 0);
      EXPECT_EQ(Record(s, i)->XP, 0);
    }
    EXPECT_EQ(Record(s, 1)->ID, 42) << "a portion still on its slot keeps its record";
    EXPECT_EQ(Record(s, 3)->ID, 42) << "beyond the capacity of the level";
    // The registered station has to be gone before the next row makes its own, and the immediate
    // form needs no frame for that.
    engine::DestroyImmediate(s->gameObject());
  }
}

TEST_F(AppetizerPortionTest, ADeliveryOnAStreetOutsideTheTableOrWithoutTheRecordClearsNothing) {
  // Street 0 is in the table but gets no appliance record here. The other streets get all twelve
  // entries with room for 4, so a lookup of whichever entry would clear slots 0, 2 and 3 and show
  // up below.
  for (int street : {6, 8, 15, 18, 24, 0}) {
    SCOPED_TRACE("street " + std::to_string(street));
    Global::cityID = street;
    if (street != 0)
      for (int entry = 0; entry < 12; ++entry) Appliance(street, entry, 0, {1, 1, 1, 1}, {4, 4, 4, 4});
    PotatoWedgesManager* s = MakeStation("Station" + std::to_string(street));
    FillAll(s);
    s->ResetAfterRightDelivery();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Record(s, i)->ID, 42) << "slot " << i;
    engine::DestroyImmediate(s->gameObject());
  }
}

TEST_F(AppetizerPortionTest, EventModesReadLevelThreeAndTheBoughtTapasFryerItsOwnCapacity) {
  Global::cityID = 4;
  // Only level 3 has room for 4. At the stored level 0 the capacity is 1 and slot 3 would keep its
  // record.
  Appliance(4, 3, 0, {1, 1, 1, 1}, {1, 1, 1, 4});
  PotatoWedgesManager* s = MakeStation();
  FillAll(s);
  Global::isPelbinEventGameMode = true;
  s->ResetAfterRightDelivery();
  EXPECT_EQ(Record(s, 3)->ID, -1) << "capacity of level 3";
  Global::isPelbinEventGameMode = false;

  // Tapas plates: the plate record is emptied, ids and key included.
  Global::cityID = 13;
  // The manual capacity is 1 at each level and the automatic one is set to 3, so emptied plates 1
  // and 2 can only come from the automatic fryer's number.
  Appliance(13, 11, 3, {1, 1, 1, 1}, {1, 1, 1, 1});
  Options o;
  o.plateSide = true;
  PotatoWedgesManager* tapas = MakeStation("Croquettes", o);
  for (int i = 0; i < 4; ++i) {
    ProductManager* plate = Plate(tapas, i);
    plate->productID = 600;
    plate->productPrice = 9;
    plate->XP = 2;
    plate->ingredientIDs = {107};
    plate->spriteName = "107,";
    Portion(tapas, i)->transform()->GetChild(0)->gameObject()->SetActive(true);
  }
  tapas->autoFryerCroquetteCapacityTapasTapas = 3;
  Global::set_isAutoCookerEnabledForTapas(true);
  tapas->ResetAfterRightDelivery();
  for (int i = 0; i < 3; ++i) {
    ProductManager* plate = Plate(tapas, i);
    EXPECT_EQ(plate->productID, -1) << "plate " << i;
    EXPECT_TRUE(plate->ingredientIDs.empty());
    EXPECT_EQ(plate->spriteName, "");
    EXPECT_FALSE(Shown(Portion(tapas, i)->transform()->GetChild(0)->gameObject())) << "its first child hidden";
  }
  EXPECT_EQ(Plate(tapas, 3)->productID, 600) << "the automatic fryer's capacity, not the manual one's";
}

// The serving plate is found as the parent of the selected item, and its id picks the chips slot:
// 8 gives slot 2, 7 gives slot 1 and 6 gives slot 0. Id 3, below that range, also ends at slot 0.
TEST_F(AppetizerPortionTest, ANachoPlateFreesTheChipsSlotOfItsPlate) {
  Global::cityID = 16;
  Appliance(16, 1, 0, {1, 1, 1, 1}, {3, 3, 3, 3});
  auto taco = std::make_shared<TacoKitchen>();
  engine().SetService<contracts::TacoKitchen>(taco);
  Options o;
  o.slots = 3;
  taco->chips = MakeStation("Chips", o);
  std::vector<GameObject*> chipsPlates;
  for (int i = 0; i < 3; ++i) {
    GameObject* slot = Portion(taco->chips, i);
    slot->SetActive(true);
    GameObject* plate = stations.Sprite("NachoPlate" + std::to_string(i), slot);
    stations.Sprite("Chips", plate);
    chipsPlates.push_back(plate);
  }
  GameObject* servingPlate = stations.Sprite("ServingPlate", nullptr);
  auto* details = servingPlate->AddComponent<PlateDetails>();
  taco->selected = stations.Sprite("NachoItem", servingPlate);

  struct Row {
    int plateID;
    int slot;
  };
  for (const Row row : {Row{8, 2}, Row{7, 1}, Row{6, 0}, Row{3, 0}}) {
    SCOPED_TRACE("plate " + std::to_string(row.plateID));
    details->ID = row.plateID;
    // The previous row hid one plate and its chips, so all three are restored before the next
    // picture is switched off.
    for (GameObject* plate : chipsPlates) {
      plate->SetActive(true);
      plate->GetComponent<engine::SpriteRenderer>()->set_enabled(true);
      plate->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
    // The chips plate that was carried away has its picture off.
    chipsPlates[row.slot]->GetComponent<engine::SpriteRenderer>()->set_enabled(false);
    taco->chips->ResetAfterRightDelivery();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(chipsPlates[i]), i != row.slot) << "chips slot " << i;
    GameObject* chips = chipsPlates[row.slot]->transform()->GetChild(0)->gameObject();
    EXPECT_FALSE(Shown(chips));
    EXPECT_TRUE(chips->GetComponent<engine::SpriteRenderer>()->enabled()) << "ready to be shown again";
  }
}

TEST_F(AppetizerPortionTest, TheKitchensReachTheStationsThroughTheirContract) {
  Global::set_isAppetizerUnlocked(true);
  Appliance(0, 3, 0, {1, 1, 1, 1}, {2, 2, 2, 2});
  PotatoWedgesManager* s = MakeStation("GarlicBreadMachine");
  GameObject* other = stations.Sprite("NotAMachine", nullptr);
  auto* start = engine::FindCurrentService<contracts::AppetizerMachines>();
  contracts::AppetizerMachines* reset = start;
  ASSERT_NE(start, nullptr);

  // The optional separates an object that is no station, which has no value, from a station, which
  // returns its portions in slot order.
  const std::optional<std::vector<GameObject*>> portions = start->potatoWedges(s->gameObject());
  ASSERT_TRUE(portions.has_value());
  EXPECT_EQ(portions->size(), 4u);
  EXPECT_EQ((*portions)[2], Portion(s, 2));
  EXPECT_FALSE(start->potatoWedges(other).has_value());

  start->StartNow();
  EXPECT_FALSE(TapTargetOn(s, 0)) << "the registered station starts";
  // One second of baking and the 0.35 s pause end at 1.35 s.
  ASSERT_TRUE(RunGameSeconds(1.5f));
  Portion(s, 0)->SetActive(false);
  // An object without a station is ignored: slot 0 is already hidden, yet its record survives
  // until the station itself is passed.
  reset->ResetAfterRightDelivery(other);
  EXPECT_EQ(Record(s, 0)->ID, Products::Appetizer);
  reset->ResetAfterRightDelivery(s->gameObject());
  EXPECT_EQ(Record(s, 0)->ID, -1);
  EXPECT_EQ(Record(s, 1)->ID, Products::Appetizer);

  // The answer goes with the last station.
  engine::Destroy(s->gameObject());
  Frame();
  EXPECT_EQ(engine::FindCurrentService<contracts::AppetizerMachines>(), nullptr);
}

TEST_F(AppetizerPortionTest, TheFirstStationStaysRegisteredWhenAnotherGoes) {
  PotatoWedgesManager* first = MakeStation("First");
  PotatoWedgesManager* second = MakeStation("Second");
  EXPECT_EQ(PotatoWedgesManager::instance(), first);
  // Destroying a station that is not the registered one must leave the registration alone; the
  // frame afterwards lets the destruction take effect.
  engine::Destroy(second->gameObject());
  Frame();
  EXPECT_EQ(PotatoWedgesManager::instance(), first);
  EXPECT_NE(engine::FindCurrentService<contracts::AppetizerMachines>(), nullptr) << "a station is still there";

  engine::Destroy(first->gameObject());
  Frame();
  PotatoWedgesManager* third = MakeStation("Third");
  EXPECT_EQ(PotatoWedgesManager::instance(), third) << "the next station registers";
}

}  // namespace
}  // namespace appetizertest
