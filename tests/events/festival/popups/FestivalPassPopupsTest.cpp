// The festival pass popups: the tutorial steps the purchase popup leads on
// to after a buy or a close, the cancel report only for a close, the fridge
// information's cards and the benefits panel's switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contracts/StreetIds.h"
#include "events/festival/popups/FestivalPassPopups.h"

namespace events::festival {
namespace {

using contracts::RewardDataType;
using Steps = std::vector<std::string>;

// Wires the purchase popup to a list of steps instead of the real game. The links capture this
// rig, so it has to stay where it was built. The facts and steps are declared before the popup, so
// they exist before it and are destroyed after it.
struct PurchaseRig {
  FestivalTutorialFacts facts;
  Steps steps;
  GoldenKeyPurchase popup{GoldenKeyPurchase::Links{
      .view = {[this] { steps.push_back("tap"); }, [this] { steps.push_back("hide"); }},
      .facts = [this] { return facts; },
      .buyBattlePass = [this] { steps.push_back("buy"); },
      .showTutorialStep = [this](InGameBoardingIDs id) { steps.push_back("step " + std::to_string(int(id))); },
      .trackPopupOpened = [this](const std::string& type) { steps.push_back("opened " + type); },
      .trackPurchaseCancelled = [this] { steps.push_back("cancelled"); },
  }};
};

// Both texts are built from the enum the same way the rig builds its own, so the expectations do
// not depend on the ids' numbers.
const std::string kTapOnPlay = "step " + std::to_string(int(InGameBoardingIDs::caribbeanTapOnPlay));
const std::string kRewardToGetStart = "step " + std::to_string(int(InGameBoardingIDs::caribbeanRewardToGetStart));

TEST(FestivalGoldenKeyPurchaseTest, OpenedInTheWelcomeTutorialBuyOrCloseLeadsOnToTapOnPlayAndOnlyACloseCancels) {
  for (const bool buy : {true, false}) {
    PurchaseRig rig;
    // A step is playing and the welcome is not marked done, which together make the popup take
    // this opening as part of the welcome tutorial.
    rig.facts = {.stepPlaying = true, .screen = StateID::CitySelectionState, .cityID = 3};
    // The opening has to come before the facts change: it reports itself and remembers whether the
    // welcome tutorial was running.
    rig.popup.OnShown();
    EXPECT_TRUE(rig.popup.isWelcomeOnboardingRunning());
    // With the step over, the facts alone no longer show the tutorial, so the next step can come
    // only from what OnShown remembered.
    rig.facts.stepPlaying = false;  // the step that opened it is over
    buy ? rig.popup.OnBuyButtonClick() : rig.popup.OnCloseButtonClick();
    // In both cases the next step follows the hide. The purchase sits between the tap and the
    // hide, while the cancel report comes last and belongs to a close.
    const Steps expected = buy ? Steps{"opened golden_key", "tap", "buy", "hide", kTapOnPlay}
                               : Steps{"opened golden_key", "tap", "hide", kTapOnPlay, "cancelled"};
    EXPECT_EQ(rig.steps, expected) << (buy ? "bought" : "closed");
    EXPECT_FALSE(rig.popup.isWelcomeOnboardingRunning()) << "the step shown clears it";
  }
}

TEST(FestivalGoldenKeyPurchaseTest, ClosedOutsideTheWelcomeTutorialItShowsTheRewardStepOnceOnTheFestivalStreetOnly) {
  // The first row meets all the conditions and the later ones break one each: the screen, the
  // street, the step not yet done, and no other step showing. The last row also marks the welcome
  // done, so its playing step is not taken for the welcome tutorial.
  const struct {
    const char* what;
    FestivalTutorialFacts facts;
    bool rewardStep;
  } rows[] = {
      {"the festival's level map",
       {.screen = StateID::LevelSelectionState, .cityID = contracts::kFestivalStreet},
       true},
      {"the city map", {.screen = StateID::CitySelectionState, .cityID = contracts::kFestivalStreet}, false},
      {"a city street's level map", {.screen = StateID::LevelSelectionState, .cityID = 5}, false},
      {"the step already done",
       {.rewardToGetStartDone = true, .screen = StateID::LevelSelectionState, .cityID = contracts::kFestivalStreet},
       false},
      {"another step showing",
       {.stepPlaying = true,
        .welcomeDone = true,
        .screen = StateID::LevelSelectionState,
        .cityID = contracts::kFestivalStreet},
       false},
  };
  for (const auto& row : rows) {
    PurchaseRig rig;
    rig.facts = row.facts;
    rig.popup.OnShown();
    rig.popup.OnCloseButtonClick();
    // The step is searched for, not compared with a full list, because the opening report, the
    // tap, the hide and the cancel are not in question here.
    const bool shown = std::find(rig.steps.begin(), rig.steps.end(), kRewardToGetStart) != rig.steps.end();
    EXPECT_EQ(shown, row.rewardStep) << row.what;
    EXPECT_EQ(std::count(rig.steps.begin(), rig.steps.end(), kTapOnPlay), 0) << row.what;
  }
}

TEST(FestivalPassInfoPopupsTest, TheFridgeShowsOneCardPerRewardInTableOrderAndDropsWhatTheCardsCannotHold) {
  const std::vector<contracts::RewardData> rewards = {{RewardDataType::Gems, "fridge", 50},
                                                      {RewardDataType::NoBurn, "fridge", 2},
                                                      {RewardDataType::Coins, "fridge", 900}};
  // The second argument is how many cards there is room for: three rewards with room for five give
  // three cards, and with room for two they give the first two, Gems and NoBurn.
  const auto cards = FridgeCards(rewards, 5);
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].type, RewardDataType::Gems);
  // A card carries the reward's amount as plain text, with no sign or unit.
  EXPECT_EQ(cards[0].value, "50");
  EXPECT_EQ(cards[1].type, RewardDataType::NoBurn);
  EXPECT_EQ(cards[2].value, "900");
  const auto two = FridgeCards(rewards, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].value, "2");
  EXPECT_TRUE(FridgeCards({}, 5).empty());

  Steps steps;
  FestivalInfoPopup info({[&] { steps.push_back("tap"); }, [&] { steps.push_back("hide"); }});
  info.OnTapToContinueButtonTap();
  EXPECT_EQ(steps, (Steps{"tap", "hide"}));
}

TEST(FestivalPassInfoPopupsTest, TheBenefitsPanelFollowsTheInstantExteriorUpgradeSwitch) {
  // The first argument is the upgrade switch, the second whether the panel has the bonus label at
  // all. The switch decides both the exterior upgrade information and which text key is used.
  const FestivalKeyBenefits on = FestivalKeyBenefits::Of(true, true);
  EXPECT_TRUE(on.showExteriorUpgradeInfo);
  EXPECT_EQ(on.bonusTextKey, "RVF_BuyKey_Text2");
  const FestivalKeyBenefits off = FestivalKeyBenefits::Of(false, true);
  EXPECT_FALSE(off.showExteriorUpgradeInfo);
  EXPECT_EQ(off.bonusTextKey, "RVF_BuyKey_Text2another");
  // The missing label wins over the switch: the key stays empty even with the upgrade on.
  EXPECT_TRUE(FestivalKeyBenefits::Of(true, false).bonusTextKey.empty()) << "a panel without the label";
}

}  // namespace
}  // namespace events::festival
