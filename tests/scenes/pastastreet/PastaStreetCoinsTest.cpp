// The coins a customer leaves on the counter: a tap books them and they fly
// to the level's coin counter (they no longer vanish in one frame); the tip
// marker beside the stack is collected with it, by a tap on either, and goes
// with it.

#include <ostream>
#include <string>

#include "PastaStreetTestSupport.h"
#include "gameplay/level/session/CoinPieces.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "ui/rewards/GenerateCollectableCoins.h"

namespace pastastreettest {
namespace {

struct TapCase {
  const char* name;
  bool onTip;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class PastaStreetCoinsTest : public PastaStreetTest, public testing::WithParamInterface<TapCase> {};

TEST_P(PastaStreetCoinsTest, CollectedCoinsFlyToTheCounterAndTakeTheirTipAlong) {
  WriteLevel(25, 150, 100, {"0,1,90,0,0"});
  Build();
  PlayUntilStarted();
  ASSERT_NE(street.coinFlights, nullptr);

  // What a tipping customer leaves at place 0 as it goes.
  CustomerSpawnDetail& place = street.spawnHandler->placeDetails.at(0);
  place.isBusy = true;
  place.customerID = 0;
  GameObject* coins = street.coins[0];
  GameObject* tip = street.spawnHandler->tipObj.at(0).get();
  coins->SetActive(true);
  auto* value = coins->GetComponent<CoinValue>();
  value->amount = 14;
  value->placeID = 0;
  tip->SetActive(true);
  Step(1, kFrame);
  const int before = LevelEarnings::OfThisRun().coins();

  touch.DownWorld(GetParam().onTip ? tip->transform()->position() : coins->transform()->position());
  touch.Up();
  EXPECT_EQ(LevelEarnings::OfThisRun().coins(), before + 14) << "booked at once";
  EXPECT_FALSE(coins->activeSelf());
  EXPECT_FALSE(tip->activeSelf()) << "the tip marker went with its coins";
  EXPECT_FALSE(place.isBusy);

  // The coins are in the air, then at the counter.
  engine::Transform* air = street.coinFlights->parentObj.get();
  ASSERT_NE(air, nullptr);
  ASSERT_TRUE(PlayUntil([&] { return air->childCount() > 0; }, 8)) << "no coin flies";
  const engine::Vector3 counter = street.kitchen->targetPosForCollectable->position();
  const float startDistance = (air->GetChild(0)->position() - counter).magnitude();
  Step(2, kFrame);
  if (air->childCount() > 0) {
    EXPECT_LT((air->GetChild(0)->position() - counter).magnitude(), startDistance) << "heading for the counter";
  }
  EXPECT_TRUE(PlayUntil([&] { return air->childCount() == 0; }, 120)) << "the coins arrive";
}

const TapCase kTaps[] = {{"OnTheStack", false}, {"OnTheTipMarker", true}};

INSTANTIATE_TEST_SUITE_P(Tap, PastaStreetCoinsTest, testing::ValuesIn(kTaps),
                         [](const testing::TestParamInfo<TapCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace pastastreettest
