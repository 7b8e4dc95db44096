// The level map's back key by its order: which popup each press closes when
// several are open, the rows that belong to the first street only, the
// running tutorial step, and the quests panel before the way to the city map.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LevelMapTestSupport.h"
#include "contracts/Store.h"
#include "contracts/events/Carnival.h"
#include "contracts/events/SeasonalEvent.h"
#include "engine/core/GameObject.h"
#include "support/CaseTables.h"

namespace levelmap_test {
namespace {

struct FakeStore : contracts::Store {
  bool exists = true;
  bool open = false;
  int closedSilently = 0;
  bool MiniStoreExists() override { return exists; }
  bool IsMiniStoreShown() override { return open; }
  void DisableMiniStore(bool playSound) override {
    if (!playSound) ++closedSilently;
    open = false;
  }
};

struct FakeRewards : contracts::Carnival {
  bool carnivalPopup = false;
  int carnivalClaims = 0;
  bool IsChallengeRewardPopupShown() override { return carnivalPopup; }
  void ClaimChallangeReward() override {
    ++carnivalClaims;
    carnivalPopup = false;
  }
  // The run-over popup: the carnival closes it (its dimmed parent too).
  engine::GameObject* runOver = nullptr;
  int runOverCloses = 0;
  engine::GameObject* ChallangeModeFineshPopup() override { return runOver; }
  void closeChallengeOverPopUp() override {
    ++runOverCloses;
    if (runOver) runOver->SetActive(false);
  }
};

struct FakeSeasonalReward : FakeSeasonal {
  bool popup = false;
  int claims = 0;
  bool IsSeasonalEventRewardPopupShown() override { return popup; }
  void ClaimSeasonalReward() override {
    ++claims;
    popup = false;
  }
};

class LevelMapBackKeyTest : public LevelMapTest {
 public:
  void SetUp() override {
    LevelMapTest::SetUp();
    offers = Provide<contracts::Offers>(std::make_shared<FakeOffers>());
    quests = Provide<contracts::Quests>(std::make_shared<FakeQuests>());
    store = Provide<contracts::Store>(std::make_shared<FakeStore>());
    carnival = Provide<contracts::Carnival>(std::make_shared<FakeRewards>());
    seasonalReward = Provide<contracts::SeasonalEvent>(std::make_shared<FakeSeasonalReward>());
  }
  void BuildAndEnter(int street) {
    Build();
    Enter(street);
    MenuSystem::isBackDisabled = false;  // the opening curtain is gone
    audio->ClearCalls();
  }
  bool LeftTheMap() const { return MenuSystem::isBackDisabled; }

  std::shared_ptr<FakeOffers> offers;
  std::shared_ptr<FakeQuests> quests;
  std::shared_ptr<FakeStore> store;
  std::shared_ptr<FakeRewards> carnival;
  std::shared_ptr<FakeSeasonalReward> seasonalReward;
};

TEST_F(LevelMapBackKeyTest, WithThePiggyBanksInfoAndTheMiniStoreOpenEachPressClosesOneInOrder) {
  BuildAndEnter(0);
  offers->piggyInfoShown = true;
  store->open = true;
  map->OnBack();
  EXPECT_TRUE(offers->Called("ClosePiggyBankInfoPopUp"));
  EXPECT_TRUE(store->open);
  map->OnBack();
  EXPECT_FALSE(store->open);
  EXPECT_EQ(store->closedSilently, 1) << "the map plays the tap sound itself";
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
  EXPECT_FALSE(LeftTheMap());
  map->OnBack();
  EXPECT_TRUE(LeftTheMap()) << "with nothing open the third press leaves";
}

TEST_F(LevelMapBackKeyTest, ARunningStepTakesTheKeyBeforeTheHolidayOfferButAfterTheCarnivalReward) {
  BuildAndEnter(0);
  tutorial->playing = true;
  offers->thanksgivingShown = true;
  carnival->carnivalPopup = true;
  map->OnBack();
  EXPECT_EQ(carnival->carnivalClaims, 1) << "the carnival reward is claimed first";
  EXPECT_FALSE(Global::isTapped);
  map->OnBack();
  EXPECT_TRUE(Global::isTapped) << "the key counts as a tap for the step";
  EXPECT_TRUE(offers->thanksgivingShown);
  EXPECT_FALSE(LeftTheMap());
  tutorial->playing = false;
  map->OnBack();
  EXPECT_TRUE(offers->Called("DisableThanksGivingPopUp"));
  EXPECT_FALSE(LeftTheMap());
}

// A step that waits for a tap on its target is not passed by the key: the
// press goes on to the popups after it, and with none left the map stays.
TEST_F(LevelMapBackKeyTest, AStepThatWaitsForItsTargetLeavesTheKeyToThePopupsAndKeepsTheMap) {
  BuildAndEnter(0);
  tutorial->playing = true;
  tutorial->endsOnAnyTap = false;
  offers->thanksgivingShown = true;
  map->OnBack();
  EXPECT_FALSE(Global::isTapped) << "the key is no tap for this step";
  EXPECT_TRUE(offers->Called("DisableThanksGivingPopUp"));
  EXPECT_FALSE(LeftTheMap());
  map->OnBack();
  EXPECT_FALSE(Global::isTapped);
  EXPECT_FALSE(LeftTheMap()) << "the map is not left under the step";
  tutorial->playing = false;
  map->OnBack();
  EXPECT_TRUE(LeftTheMap());
}

TEST_F(LevelMapBackKeyTest, TheRunOverPopupIsClosedByTheCarnivalThenTheKeyLeaves) {
  BuildAndEnter(0);
  carnival->runOver = engine::GameObject::Create("ChallangeModeFineshPopup");
  map->OnBack();
  EXPECT_EQ(carnival->runOverCloses, 1);
  EXPECT_FALSE(LeftTheMap());
  map->OnBack();
  EXPECT_EQ(carnival->runOverCloses, 1) << "closed: the key goes on";
  EXPECT_TRUE(LeftTheMap());
}

// The seasonal reward popup takes the key on the first street only; elsewhere
// the key goes past it and leaves the map.
struct StreetRowCase {
  const char* name;
  int street;
  bool claimed;
};

void PrintTo(const StreetRowCase& c, std::ostream* os) { *os << c.name; }

class SeasonalRewardRowTest : public LevelMapBackKeyTest, public kitchenkit::WithCase<StreetRowCase> {};

KITCHEN_TEST_P(SeasonalRewardRowTest, TheSeasonalRewardTakesTheKeyOnTheFirstStreetOnly) {
  const StreetRowCase& c = GetParam();
  BuildAndEnter(c.street);
  seasonalReward->popup = true;
  map->OnBack();
  EXPECT_EQ(seasonalReward->claims, c.claimed ? 1 : 0);
  EXPECT_EQ(LeftTheMap(), !c.claimed);
}

KITCHEN_CASES(Streets, SeasonalRewardRowTest,
              kitchenkit::Cases(StreetRowCase{"FirstStreet", 0, true}, StreetRowCase{"AnotherStreet", 4, false}),
              [](const ::testing::TestParamInfo<StreetRowCase>& p) { return std::string(p.param.name); });

// The location-discount popup takes the key on the first street only, and
// before the piggy bank's popups further down the order.
class LocationDiscountRowTest : public LevelMapBackKeyTest, public kitchenkit::WithCase<StreetRowCase> {};

KITCHEN_TEST_P(LocationDiscountRowTest, TheLocationDiscountPopupTakesTheKeyOnTheFirstStreetOnly) {
  const StreetRowCase& c = GetParam();
  BuildAndEnter(c.street);
  GameObject* parent = Child("LocationDiscountPopUpParent", nullptr);
  map->locationDiscountPopUp = Child("LocationDiscountPopUp", parent);
  offers->piggyInfoShown = true;
  map->OnBack();
  EXPECT_EQ(ShownSelf(map->locationDiscountPopUp.get()), !c.claimed);
  EXPECT_EQ(ShownSelf(parent), !c.claimed) << "its parent goes with it";
  EXPECT_EQ(offers->Called("ClosePiggyBankInfoPopUp"), !c.claimed);
  if (c.claimed) {
    EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
  }
  EXPECT_FALSE(LeftTheMap());
}

KITCHEN_CASES(Streets, LocationDiscountRowTest,
              kitchenkit::Cases(StreetRowCase{"FirstStreet", 0, true}, StreetRowCase{"AnotherStreet", 4, false}),
              [](const ::testing::TestParamInfo<StreetRowCase>& p) { return std::string(p.param.name); });

// The prompts to the kitchen and decor screens wait for a tap on their
// button, but they are hints over the map: the key ends either and leaves.
// The prompt had shown its button, which the map hides before the kitchen
// lesson: with the prompt gone the button follows that rule again.
class PromptBackKeyTest : public LevelMapBackKeyTest, public testing::WithParamInterface<InGameBoardingIDs> {
 protected:
  // The map, its prompt up with the button it showed.
  GameObject* PromptUp() {
    BuildAndEnter(0);
    map->upgradeButton = GameObject::Create("Upgrade")->AddComponent<ui::Button>();
    map->exteriorUpgradeButton = GameObject::Create("Exterior")->AddComponent<ui::Button>();
    Global::set_isUpgradeScreenOnBoardingDone(false);
    GameObject* button = (GetParam() == InGameBoardingIDs::tapHereForUpgrade ? map->upgradeButton.get()
                                                                             : map->exteriorUpgradeButton.get())
                             ->gameObject();
    button->SetActive(true);
    tutorial->set_currentBoardingID(GetParam());
    tutorial->playing = true;
    tutorial->endsOnAnyTap = false;
    return button;
  }
};

TEST_P(PromptBackKeyTest, ThePromptEndsAtTheKeyWhichLeavesTheMap) {
  GameObject* button = PromptUp();
  map->OnBack();
  EXPECT_FALSE(tutorial->playing) << "the prompt ends";
  EXPECT_TRUE(LeftTheMap()) << "the map is left";
  EXPECT_FALSE(ShownSelf(button)) << "the button the prompt showed stays shown";
}

INSTANTIATE_TEST_SUITE_P(KitchenAndDecor, PromptBackKeyTest,
                         testing::Values(InGameBoardingIDs::tapHereForUpgrade,
                                         InGameBoardingIDs::tapHereForExteriorUpgrade));

// The level-2 prompt ("Tap level 2") holds the back key while it shows: the
// key did nothing, and a player who did not want level 2 could not leave the
// map. The key ends it as it ends the kitchen and decor prompts and leaves;
// a popup over the map still closes first.
TEST_F(LevelMapBackKeyTest, TheLevel2PromptEndsAtTheKeyWhichLeavesTheMap) {
  BuildAndEnter(0);
  tutorial->set_currentBoardingID(InGameBoardingIDs::LevelSelectionTapLevel2);
  tutorial->playing = true;
  tutorial->endsOnAnyTap = false;
  MenuSystem::isBackDisabled = true;  // the prompt holds the key
  store->open = true;
  map->OnBack();
  EXPECT_FALSE(store->open) << "the popup over the map closes first";
  ASSERT_EQ(tutorial->hidden, std::vector<int>{static_cast<int>(InGameBoardingIDs::LevelSelectionTapLevel2)});
  EXPECT_FALSE(tutorial->playing) << "the prompt ends";
  EXPECT_FALSE(LeftTheMap()) << "the press that closed the popup stays on the map";
  map->OnBack();
  EXPECT_TRUE(LeftTheMap()) << "the next press leaves the map";
}

TEST_F(LevelMapBackKeyTest, AnOpenQuestsPanelGetsTheKeyAfterTheTapSoundInsteadOfTheCityMap) {
  BuildAndEnter(0);
  quests->panelOpen = true;
  map->OnBack();
  EXPECT_TRUE(quests->Called("OnBack"));
  EXPECT_EQ(Played(SoundState::SFX_BUTTON_TAP), 1);
  EXPECT_FALSE(LeftTheMap());
}

TEST_F(LevelMapBackKeyTest, AStarterPackThatTakesTheKeyKeepsTheMapAndLaterRowsUnasked) {
  BuildAndEnter(0);
  offers->starterPackTakesBack = true;
  offers->thanksgivingShown = true;
  map->OnBack();
  EXPECT_TRUE(offers->Called("StarterPackOnBack"));
  EXPECT_FALSE(offers->Called("DisableThanksGivingPopUp"));
  EXPECT_FALSE(LeftTheMap());
}

}  // namespace
}  // namespace levelmap_test
