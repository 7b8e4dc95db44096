// What a carried item does to what it passes over, as a player carries the
// cooked red sauce about the kitchen: the dust bin's lid opens over the bin
// and shuts as the sauce leaves it, wherever it goes; a red pasta plate
// grows under the sauce and is back to its size once the sauce has left.

#include <algorithm>

#include "PastaStreetTestSupport.h"
#include "gameplay/appliances/items/DustBinAnimation.h"
#include "gameplay/kitchen/helpers/KitchenHelpers.h"
#include "scenes/pastastreet/PastaStreetLayout.h"

namespace pastastreettest {
namespace {

using pastastreet::PastaStreetLayout;

class PastaStreetDragOverTest : public PastaStreetTest {
 protected:
  void ResetStatics() override {
    PastaStreetTest::ResetStatics();
    DustBinAnimation::ResetForTests();
  }

  // Play started and a red sauce cooked in pan 0, nothing on the plates yet.
  void CookSauce() {
    WriteLevel(25, 150, 100, {"0,1,90,0,0"});
    Build();
    PlayUntilStarted();
    touch.Tap("Ingredient1_Raw0");
    GameObject* sauce = street.kitchen->fryingPan[0]->GetChild(0)->gameObject();
    ASSERT_TRUE(PlayUntil([&] { return sauce->name() == "Ingredient1_Cooked0"; }, 160)) << sauce->name();
  }

  // Where the carried sauce hangs over nothing at all.
  static engine::Vector3 OverNothing() { return PastaStreetLayout::ToWorld({355, 110}); }

  bool BinOpen() const {
    return street.dustBin->transform()->Find("open")->gameObject()->activeSelf() &&
           !street.dustBin->transform()->Find("close")->gameObject()->activeSelf();
  }
  float PlateScale(int plate) const { return street.plates[static_cast<size_t>(plate)]->transform()->localScale().x; }
};

TEST_F(PastaStreetDragOverTest, TheBinOpensUnderTheCarriedSauceAndShutsAsItLeavesForEmptySpace) {
  CookSauce();
  auto* lid = street.dustBin->GetComponent<DustBinAnimation>();
  ASSERT_NE(lid, nullptr);
  EXPECT_EQ(DustBinAnimation::instance(), lid) << "the scene's one bin";
  EXPECT_FALSE(BinOpen()) << "closed while nothing is carried";

  touch.Down("Ingredient1_Cooked0");
  ASSERT_TRUE(street.kitchen->selectedObject);
  touch.DragToWorld(FingerFor(street.dustBin->transform()->position()));
  touch.Hold(1);
  EXPECT_TRUE(BinOpen()) << "open under the sauce";

  // Over empty space the kitchen's own look down finds nothing to go by: the
  // bin notices the sauce leaving it.
  touch.DragToWorld(FingerFor(OverNothing()));
  touch.Hold(1);
  EXPECT_FALSE(BinOpen()) << "shut once the sauce has left it";
  touch.Up();
}

TEST_F(PastaStreetDragOverTest, ARedPastaPlateGrowsUnderTheCarriedSauceAndShrinksBackWhenItLeaves) {
  CookSauce();
  struct Case {
    const char* what;
    int plate;
    float over;  // the plate's scale with the sauce over it
  };
  // A red plate grows by a fifth, up to 1.5: the first and the last of the row.
  const float grown = std::min(street.kitchen->platesOrignalScale * 1.2f, 1.5f);
  const Case cases[] = {
      {"red plate 0", 0, grown},
      {"red plate 2", 2, grown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    touch.Down("Ingredient1_Cooked0");
    ASSERT_TRUE(street.kitchen->selectedObject);
    touch.DragToWorld(FingerFor(street.plates[static_cast<size_t>(c.plate)]->transform()->position()));
    touch.Hold(1);
    EXPECT_NEAR(PlateScale(c.plate), c.over, 1e-4f);

    touch.DragToWorld(FingerFor(OverNothing()));
    touch.Hold(1);
    EXPECT_NEAR(PlateScale(c.plate), street.kitchen->platesOrignalScale, 1e-4f) << "back to its size";
    touch.Up();
    ASSERT_TRUE(PlayUntil([&] { return !street.kitchen->selectedObject; }, 80)) << "the sauce flies home";
    Step(2, kFrame);
  }
}

}  // namespace
}  // namespace pastastreettest
