// The level map's countdowns: the location discount it offers once on the
// first street (its guards, its countdown text at fixed clocks, its end with
// the popup left as it is, its close), and the carnival countdown it starts,
// also when the kitchen screen over the map asks for it.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "contracts/LevelMapLive.h"
#include "contracts/events/Carnival.h"
#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "support/CaseTables.h"

namespace levelmap_test {
namespace {

struct FakeCarnival : contracts::Carnival {
  std::vector<int> countdowns;
  void StartChallangeTimer(int cityID) override { countdowns.push_back(cityID); }
};

class LevelMapCountdownsTest : public LevelMapTest {
 protected:
  void SetUp() override {
    LevelMapTest::SetUp();
    carnival = Provide<contracts::Carnival>(std::make_shared<FakeCarnival>());
  }
  // The map with its discount popup under a parent, both hidden as built.
  void BuildWithPopup() {
    Build();
    parent = Child("LocationDiscountPopUpParent", nullptr);
    map->locationDiscountPopUp = Child("LocationDiscountPopUp", parent);
    timer = Child("Timer", map->locationDiscountPopUp.get())->AddComponent<engine::ui::Text>();
    map->locationDiscountPopUpTimer = timer;
    map->locationDiscountPopUp->SetActive(false);
    parent->SetActive(false);
  }
  // A player who may be offered street 6's discount on the first street.
  static void Eligible() {
    Global::isDiscountAvailableForCity = true;
    Global::unlockCityExperienceLevel[6] = 5;
    PlayerExperience::set_PL(5);
  }

  std::shared_ptr<FakeCarnival> carnival;
  GameObject* parent = nullptr;
  engine::ui::Text* timer = nullptr;
};

struct OfferCase {
  const char* name;
  void (*change)();
  int street;
  bool offered;
};

void PrintTo(const OfferCase& c, std::ostream* os) { *os << c.name; }

class DiscountOfferTest : public LevelMapCountdownsTest, public kitchenkit::WithCase<OfferCase> {};

KITCHEN_TEST_P(DiscountOfferTest, TheDiscountIsOfferedOnceOnTheFirstStreetToAPlayerOfItsLevel) {
  const OfferCase& c = GetParam();
  BuildWithPopup();
  Eligible();
  c.change();
  Enter(c.street);
  EXPECT_EQ(ShownSelf(map->locationDiscountPopUp.get()), c.offered);
  EXPECT_EQ(ShownSelf(parent), c.offered);
  EXPECT_EQ(!Global::LocationDiscountStartTime().empty(), c.offered) << "the countdown starts with the offer";
  if (!c.offered) return;
  EXPECT_TRUE(Global::IsLocationDiscountShown());
  // Offered once: closed, the next entry shows no popup again.
  map->DisableLocationDiscountPopUp();
  host->changeState(StateID::MainMenuState, false);
  Enter(0);
  EXPECT_FALSE(ShownSelf(map->locationDiscountPopUp.get()));
}

KITCHEN_CASES(Guards, DiscountOfferTest,
              kitchenkit::Cases(OfferCase{"EveryConditionHolds", [] {}, 0, true},
                                OfferCase{"TheStreetIsUnlocked", [] { Global::citiesUnlocked[6] = true; }, 0, false},
                                OfferCase{"ThePlayerIsBelowItsLevel", [] { PlayerExperience::set_PL(4); }, 0, false},
                                OfferCase{"OfferedBefore", [] { Global::set_IsLocationDiscountShown(true); }, 0, false},
                                OfferCase{"AnotherStreetsMap", [] {}, 3, false},
                                OfferCase{"DiscountsAreOff", [] { Global::isDiscountAvailableForCity = false; }, 0,
                                          false}),
              [](const ::testing::TestParamInfo<OfferCase>& p) { return std::string(p.param.name); });

TEST_F(LevelMapCountdownsTest, TheCountdownShowsTheTimeLeftAndEndsTheDiscountLeavingThePopupShown) {
  BuildWithPopup();
  Eligible();
  Enter(0);
  ASSERT_TRUE(ShownSelf(map->locationDiscountPopUp.get()));
  // Started 1 h 59 min 30 s ago: 6 h 0 min 30 s of the 8 h are left.
  const engine::DateTime started =
      engine::DateTime::Now() - engine::TimeSpan::FromHours(2) + engine::TimeSpan::FromSeconds(30);
  Global::set_LocationDiscountStartTime(started.ToString());
  Step(2, 0.125f);
  EXPECT_EQ(timer->text(), "0d:6h:0m");
  // Started 8 h and a minute ago: over.
  Global::set_LocationDiscountStartTime(
      (engine::DateTime::Now() - engine::TimeSpan::FromHours(8) - engine::TimeSpan::FromMinutes(1)).ToString());
  Step(2, 0.125f);
  EXPECT_TRUE(Global::LocationDiscountStartTime().empty()) << "the discount has ended";
  EXPECT_TRUE(ShownSelf(map->locationDiscountPopUp.get())) << "the level map leaves its popup as it is";
  EXPECT_FALSE(Global::IsLocationDiscountTimerExpired()) << "the city map tells of the end";
  map->DisableLocationDiscountPopUp();
  EXPECT_FALSE(ShownSelf(map->locationDiscountPopUp.get()));
  EXPECT_FALSE(ShownSelf(parent));
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
}

TEST_F(LevelMapCountdownsTest, TheCarnivalCountdownOfTheStreetStartsWhenAStreetsChallengeHasItsStart) {
  Build();
  Enter(2);
  EXPECT_TRUE(carnival->countdowns.empty()) << "no challenge bought in";
  host->changeState(StateID::MainMenuState, false);
  Global::isChallangeUnlocked[5] = true;
  Enter(2);
  EXPECT_TRUE(carnival->countdowns.empty()) << "bought in without a stored start";
  host->changeState(StateID::MainMenuState, false);
  Global::challangeTimer[5] = 1749983400;
  Global::SaveChallangeTimer(5);
  Enter(2);
  EXPECT_EQ(carnival->countdowns, std::vector<int>{2}) << "the current street's, once";
  // The kitchen screen over the map reaches the live map's own start.
  carnival->countdowns.clear();
  contracts::Get<contracts::LevelMapLive>().StartChallengeCountdowns();
  EXPECT_EQ(carnival->countdowns, std::vector<int>{2});
}

}  // namespace
}  // namespace levelmap_test
