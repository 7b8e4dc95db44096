// The bakery's dust bin: what each thrown item costs and what becomes of its
// station, the counters and achievements every throw feeds, a touch on the
// bin with nothing held, and the chef event's lost like.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contracts/events/PelbinEvent.h"
#include "gameplay/kitchen/bakery/BakeryTouchFixture.h"
#include "gameplay/level/session/LevelEarnings.h"

namespace bakerytest {
namespace {

// Drags items from their stations into the bin by simulated touches, then reads back the coins
// lost, the score text, the counters and the recorded calls. The kitchen must be opened before the
// first touch, and a throw is over at the release, with no flight to wait for. The achievement
// calls and this recording event write into one shared log, so the two table tests clear it before
// each throw and one row's calls do not count in the next.
class RecordingPelbin : public contracts::PelbinEvent {
 public:
  explicit RecordingPelbin(kitchenkit::CallLog* log) : log_(log) {}
  int mode = 0;
  int modeType() override { return mode; }
  void DecreaseLikeForFoodItemsThrown(int count) override {
    log_->Add("Pelbin.DecreaseLikeForFoodItemsThrown:" + std::to_string(count));
  }
  void EnableMinusLikesAnim() override { log_->Add("Pelbin.EnableMinusLikesAnim"); }

 private:
  // Not owned: it points at the fixture's log, which must outlive this object.
  kitchenkit::CallLog* log_;
};

class BakeryDustBinTest : public BakeryTouchTest {
 public:
  engine::Vector3 Bin() const { return At(kitchen->dustbin.get()); }
  int Throws(const std::string& achievement) const {
    return calls.Count("Achievements.CheckGPAchievement:" + achievement);
  }
};

TEST_F(BakeryDustBinTest, EachThrownItemCostsItsPriceAndEmptiesOrRefillsItsStation) {
  struct Case {
    const char* what;
    std::function<void(BakeryDustBinTest&)> pick;  // presses on the item and drags it to the bin
    int lost;
    std::function<void(BakeryDustBinTest&)> check;
  };
  // The name is looked up when the row runs, not when the table is built. The table is built
  // before Open, so an early lookup would search a kitchen that is not open yet.
  auto station = [](const char* name) {
    return [name](BakeryDustBinTest& t) { t.DragDrop(t.At(engine::GameObject::Find(name)), t.Bin()); };
  };
  auto none = [](BakeryDustBinTest&) {};
  const std::vector<Case> cases = {
      // A topping costs its entry's price at the level bought: 1 + entry in the fixture.
      {"butter cream", station("ButterCream_0"), 3, none},
      {"glaze", station("Glaze_0"), 4, none},
      {"raspberry", station("Raspberry_0"), 5, none},
      {"orange", station("Orange_0"), 6, none},
      {"cherry", station("Cherry_0"), 7, none},
      {"gems", station("Gems_0"), 8, none},
      {"cup", [](BakeryDustBinTest& t) { t.DragDrop(t.At(t.cup), t.Bin()); }, 7,
       [](BakeryDustBinTest& t) {
         // A thrown cup is replaced at once: the same object is active and drawn again.
         EXPECT_TRUE(t.cup->activeSelf());
         EXPECT_TRUE(t.SpriteOn(t.cup));
       }},
      {"waffle", [](BakeryDustBinTest& t) { t.DragDrop(t.At(t.waffle), t.Bin()); }, 6,
       [](BakeryDustBinTest& t) {
         // The waffle goes, but its parent must be drawn again, ready for the next one.
         EXPECT_FALSE(t.waffle->activeSelf());
         EXPECT_TRUE(t.SpriteOn(engine::ParentOf(t.waffle)));
       }},
      {"donut", [](BakeryDustBinTest& t) { t.DragDrop(t.At(t.donutTray), t.Bin()); }, 9,
       [](BakeryDustBinTest& t) { EXPECT_FALSE(t.donutTray->transform()->GetChild(0)->gameObject()->activeSelf()); }},
      {"cake from a worktop",
       [](BakeryDustBinTest& t) {
         t.ButterCreamCake(0);
         // Set after the cake is made, so the 11 expected as the loss can only come from this
         // worktop's record; no other row costs 11.
         t.WorktopRecord(0)->productPrice = 11;
         t.DragDrop(t.At(t.Worktop(0)), t.Bin());
       },
       11,
       [](BakeryDustBinTest& t) {
         EXPECT_TRUE(t.Details(0)->isEmpty);
         EXPECT_TRUE(t.WorktopRecord(0)->ingredientIDs.empty());
         // Only the record is emptied; the item object stays active for the next cake.
         EXPECT_TRUE(t.WorktopItem(0)->activeSelf());
       }},
      {"cake from an oven",
       [](BakeryDustBinTest& t) {
         t.BakedCakeInOven(2, 70, kSquareBaseId);
         t.DragDrop(t.At(t.OvenSlot(2)), t.Bin());
       },
       12,
       [](BakeryDustBinTest& t) {
         EXPECT_TRUE(t.Oven(2)->isEmpty);
         EXPECT_EQ(t.OvenItem(2)->GetComponent<ProductManager>()->productID, -1);
       }},
  };
  Open();
  Global::set_DonutCount(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These values are static and outlive a row, so each throw starts from zero and reads as one
    // discard at its own price.
    GameManager::coinsLost = 0;
    // Any earnings above zero keep the flag for a throw at zero earnings down, which is checked
    // below.
    LevelEarnings::OfThisRun().SetOutright(5);
    Global::discardDishesIntoDustbinInALevel = 0;
    calls.Clear();
    sound.Clear();
    c.pick(*this);
    EXPECT_FALSE(kitchen->selectedObject);
    EXPECT_FALSE(kitchen->itemSelected);
    EXPECT_FALSE(kitchen->isItemSelected);
    EXPECT_FALSE(kitchen->wrongDelivery);
    EXPECT_EQ(GameManager::coinsLost, c.lost);
    EXPECT_EQ(kitchen->scoreDeduction->text(), "-" + std::to_string(c.lost));
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
    EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
    EXPECT_TRUE(sound.Heard(SoundState::SFX_DUST_BIN_DUMP));
    EXPECT_EQ(Throws("29"), 1);
    c.check(*this);
  }
}

TEST_F(BakeryDustBinTest, AThrowWhileTheLevelHasEarnedNothingIsAnAchievement) {
  Open();
  LevelEarnings::OfThisRun().SetOutright(0);
  DragDrop(At(ButterCream()), Bin());
  EXPECT_TRUE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_EQ(Throws("7"), 1);
}

TEST_F(BakeryDustBinTest, TouchingTheBinWithNothingHeldThrowsNothing) {
  Open();
  GameManager::coinsLost = 0;
  TapAt(Bin());
  EXPECT_EQ(GameManager::coinsLost, 0);
  // Not reset in this test, so it also relies on the count starting at zero.
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
  // The touch alone still asks for this achievement check, although no coins are lost and no
  // discard is counted.
  EXPECT_EQ(Throws("29"), 1);
  EXPECT_EQ(calls.Count("Achievements.CheckAchievements:29"), 1);
}

TEST_F(BakeryDustBinTest, InTheChefEventsModeAThrowLosesALikeAndCostsThePriceBought) {
  struct Case {
    int mode;
    int likes;
  };
  // Mode 4 still reports the throw, but with 0 likes, and the animation call follows as in the
  // other modes.
  const Case cases[] = {{0, 1}, {2, 1}, {4, 0}};
  auto pelbin = kitchenkit::Install<contracts::PelbinEvent>(engine(), std::make_shared<RecordingPelbin>(&calls));
  // Raised before Open, so that the kitchen opens in the event's mode.
  Global::isPelbinEventGameMode = true;
  Open();
  // The event's mode plays every station at level 3.
  kitchen->strawberry[0]->SetActive(false);
  kitchen->strawberry[3]->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    pelbin->mode = c.mode;
    calls.Clear();
    GameManager::coinsLost = 0;
    DragDrop(At(kitchen->strawberry[3].get()), Bin());
    EXPECT_EQ(calls.WithPrefix("Pelbin."),
              (std::vector<std::string>{"Pelbin.DecreaseLikeForFoodItemsThrown:" + std::to_string(c.likes),
                                        "Pelbin.EnableMinusLikesAnim"}));
    // The raspberry's price at level 0, as bought.
    EXPECT_EQ(GameManager::coinsLost, 5);
  }
}

}  // namespace
}  // namespace bakerytest
