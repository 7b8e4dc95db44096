// The dust bin of the demo level, played as a brand-new player meets it (none
// of the street's lessons done, and none on screen to follow): a burnt sauce
// and a plate's dish dropped on the bin are thrown away as on level 1, so a
// demo whose pans have burnt can still be finished.

#include "app/splash/ServerDataHandler.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "scenes/pastastreet/PastaStreetTestSupport.h"
#include "state/global/Global.h"

namespace pastastreettest {
namespace {

struct BinLevel {
  const char* name;
  bool demo;
};

class PastaStreetDemoBinTest : public PastaStreetTest, public testing::WithParamInterface<BinLevel> {
 protected:
  void Start() {
    const bool demo = GetParam().demo;
    ServerDataHandler::set_OpenDemoLevel(demo);
    if (demo) {
      // What the host does before the demo level opens.
      Global::set_isPastaOnBoardingDone(false);
      Global::set_isCoffeeOnBoardingDone(false);
      Global::set_isBurnedPastaOnBoardingDone(false);
    }
    // The demo level is the level file's "Level0".
    WriteLevel(demo ? 0 : 1, 150, 60, {"0,1,120,0,0"});
    pastastreet::Options options;
    options.withTutorial = false;
    Build(options);
    PlayUntilStarted();
    // The first pasta order is the one the lesson of the demo holds on to.
    ASSERT_NE(UntilCustomerWaits(0), nullptr);
  }

  GameObject* CookedSauce() {
    touch.Tap("Ingredient1_Raw0");
    GameObject* sauce = street.kitchen->fryingPan[0]->GetChild(0)->gameObject();
    EXPECT_TRUE(PlayUntil([&] { return sauce->name() == "Ingredient1_Cooked0"; }, 200)) << sauce->name();
    return sauce;
  }
  void DropOnBin(const std::string& item) {
    touch.Down(item);
    ASSERT_TRUE(street.kitchen->selectedObject) << item << " was not picked up";
    touch.DragToWorld(FingerFor(street.dustBin->transform()->position()));
    touch.Up();
    Step(2, kFrame);
  }
};

TEST_P(PastaStreetDemoBinTest, ABurntSauceGoesIntoTheBin) {
  Start();
  GameObject* sauce = CookedSauce();
  ASSERT_TRUE(PlayUntil([&] { return sauce->name() == "Ingredient1_Burn0"; }, 200)) << "the sauce burns";
  const int before = LevelEarnings::OfThisRun().coins();
  DropOnBin("Ingredient1_Burn0");
  EXPECT_FALSE(street.kitchen->selectedObject);
  EXPECT_TRUE(street.panDetails[0]->isEmpty) << "the pan is free for a new sauce";
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), before) << "nothing earned yet, nothing to take";
}

TEST_P(PastaStreetDemoBinTest, APlatesDishGoesIntoTheBin) {
  Start();
  touch.Tap("Ingredient0_0");
  CookedSauce();
  touch.Down("Ingredient1_Cooked0");
  touch.DragToWorld(FingerFor(street.kitchen->slab[0]->position()));
  touch.Up();
  ASSERT_EQ(street.plateRecords[0]->productID, Products::ITEM_1);
  Step(2, kFrame);
  DropOnBin("Plate0");
  EXPECT_FALSE(street.kitchen->selectedObject);
  EXPECT_EQ(street.plateRecords[0]->productID, -1) << "the plate is free again";
}

const BinLevel kLevels[] = {{"Demo", true}, {"LevelOne", false}};

INSTANTIATE_TEST_SUITE_P(Bin, PastaStreetDemoBinTest, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<BinLevel>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pastastreettest
