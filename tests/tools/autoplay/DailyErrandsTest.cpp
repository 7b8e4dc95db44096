// The bot's daily errands on a menu screen: the daily reward's popup claimed
// (or doubled) once and its line printed once the wallet moved; a completed
// daily quest claimed through the quests' icon, tab and its row's claim, and
// nothing done for a quest already claimed (after a restart).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "autoplay/DailyErrands.h"
#include "autoplay/Journey.h"
#include "contracts/DailyReward.h"
#include "engine/core/GameObject.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"

namespace {

using autoplay::DailyErrands;
using autoplay::RewardChoice;
using autoplay::Tappable;
using dailyquests::DailyQuestManager;
using engine::GameObject;

// Pins the day to 3, the number that every expected "daily reward: day 3" line carries.
struct DayThree : contracts::DailyReward {
  int userCurrentDayInGame() override { return 3; }
};

// Drives the errand with a fake clock and fake buttons. Taps are only recorded, so nothing a tap
// would cause happens on its own: each test moves the wallet, the quest flags and the screens by
// hand to stand for the game's answer.
class DailyErrandsTest : public testing_support::EngineTest {
 protected:
  // Each test starts with 500 coins, the reward popup up, the quests screen hidden and three
  // quests neither completed nor claimed. The 500 is the "before" amount in every printed line.
  void SetUp() override {
    EngineTest::SetUp();
    Global::ResetForTests();
    engine().SetService<contracts::DailyReward>(std::make_shared<DayThree>());
    GameManagerWallet::set_TC(500);
    DailyQuestManager::list_DailyQuest.assign(3, {});
    // Ids run one ahead of the index: list_DailyQuest[1] is quest 2, whose claim button is
    // DailyQuestClaim2.
    for (int i = 0; i < 3; ++i) DailyQuestManager::list_DailyQuest[static_cast<size_t>(i)].m_iQuestID = i + 1;
    popup_ = GameObject::Create("DailyRewardPopup");
    screen_ = GameObject::Create("DailyQuestScreen");
    screen_->SetActive(false);
  }
  void TearDown() override {
    // The quest list is static and would carry completed or claimed flags into the next test.
    DailyQuestManager::list_DailyQuest.clear();
    Global::ResetForTests();
    EngineTest::TearDown();
  }
  // One look with these buttons on the screen; the taps and lines it made.
  bool Look(DailyErrands& errands, std::vector<std::string> buttons, float now) {
    // The buttons carry a null object, so these tests tell them apart by path alone. The returned
    // flag is true while the errand keeps the screen for itself and false when the journey may
    // act. Taps and lines pile up over the looks until a test clears them.
    std::vector<Tappable> shown;
    for (const std::string& b : buttons) shown.push_back({nullptr, "Canvas/" + b, {}});
    // Seven is the length of "Canvas/", so a recorded tap reads exactly as the name the test
    // passed in.
    return errands.Look(
        shown, now, [&](const Tappable& t) { taps.push_back(t.path.substr(7)); },
        [&](const std::string& line) { lines.push_back(line); });
  }

  // Tests show and hide these two objects with SetActive, which is how the errand is told what is
  // open, apart from the buttons listed in a look.
  GameObject* popup_ = nullptr;
  GameObject* screen_ = nullptr;
  std::vector<std::string> taps, lines;
};

TEST_F(DailyErrandsTest, TheRewardPopupIsClaimedOnceAndItsPaymentPrinted) {
  DailyErrands errands(RewardChoice::Claim);
  const std::vector<std::string> buttons{"DailyRewardDoubleButton", "DailyRewardClaimButton", "DailyRewardCloseButton"};
  EXPECT_TRUE(Look(errands, {}, 0)) << "the popup holds the screen while its buttons come";
  EXPECT_TRUE(Look(errands, buttons, 0.2f));
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyRewardClaimButton"}));
  EXPECT_TRUE(Look(errands, buttons, 1.0f));
  EXPECT_TRUE(lines.empty()) << "nothing is printed before the wallet moves";
  EXPECT_TRUE(Look(errands, buttons, 5.0f));
  EXPECT_EQ(taps.back(), "DailyRewardClaimButton") << "a claim that did not take is tapped again";
  // The payment arrives between two looks; the next look sees 500 turned into 650 and prints both.
  GameManagerWallet::set_TC(650);
  EXPECT_TRUE(Look(errands, buttons, 5.2f));
  EXPECT_EQ(lines, (std::vector<std::string>{"daily reward: day 3 coins 500 -> 650"}));
  EXPECT_EQ(errands.rewardsClaimed(), 1);
  taps.clear();
  EXPECT_TRUE(Look(errands, buttons, 5.4f));
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyRewardCloseButton"})) << "a popup that stays is closed";
  // Hiding and showing the popup again must not make the same errand object claim twice: it
  // remembers the payment and only closes.
  popup_->SetActive(false);
  EXPECT_FALSE(Look(errands, buttons, 5.6f));
  popup_->SetActive(true);
  taps.clear();
  Look(errands, buttons, 20.0f);
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyRewardCloseButton"})) << "one claim a run";
  EXPECT_EQ(lines.size(), 1u);
}

// Coins stay at 500 while gems go from 4 to 9, so a check on coins alone would wait forever. The
// line still prints coins, hence 500 -> 500.
TEST_F(DailyErrandsTest, ADayThatPaysGemsOnlyCountsAsPaid) {
  DailyErrands errands(RewardChoice::Claim);
  GameManagerWallet::set_TG(4);
  Look(errands, {"DailyRewardClaimButton"}, 0);
  GameManagerWallet::set_TG(9);
  Look(errands, {"DailyRewardClaimButton"}, 0.2f);
  EXPECT_EQ(lines, (std::vector<std::string>{"daily reward: day 3 coins 500 -> 500"}));
  EXPECT_EQ(errands.rewardsClaimed(), 1);
}

TEST_F(DailyErrandsTest, AnAnnouncedPopupIsWaitedForAMomentOnly) {
  popup_->SetActive(false);
  DailyErrands errands(RewardChoice::Claim);
  EXPECT_FALSE(Look(errands, {}, 0)) << "no popup and none announced";
  // The wait counts from the first look that sees the announcement, at 1.0: 4.5 seconds later it
  // still holds, 5.1 seconds later it lets go although the flag is still set.
  Global::isShowingDailyReward = true;
  EXPECT_TRUE(Look(errands, {}, 1.0f));
  EXPECT_TRUE(Look(errands, {}, 5.5f));
  EXPECT_FALSE(Look(errands, {}, 6.1f)) << "a popup that never comes does not hold the journey";
  popup_->SetActive(true);
  Look(errands, {"DailyRewardClaimButton"}, 7.0f);
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyRewardClaimButton"})) << "a late popup is still claimed";
}

TEST_F(DailyErrandsTest, TheDoubleIsTappedOnceAndWaitsForTheAdsPayment) {
  DailyErrands errands(RewardChoice::Double);
  const std::vector<std::string> buttons{"DailyRewardDoubleButton", "DailyRewardClaimButton"};
  Look(errands, buttons, 0);
  // Unlike a claim, the double is not repeated however long the wallet stands still, and the claim
  // button beside it is not taken as a way out.
  Look(errands, buttons, 6.0f);
  Look(errands, buttons, 12.0f);
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyRewardDoubleButton"})) << "a second tap would start a second ad";
  popup_->SetActive(false);
  EXPECT_TRUE(Look(errands, {}, 13.0f)) << "the payment may come after the popup closed";
  GameManagerWallet::set_TC(800);
  Look(errands, {}, 14.0f);
  EXPECT_EQ(lines, (std::vector<std::string>{"daily reward: day 3 coins 500 -> 800"}));
}

// Each look makes at most one tap, so the way to a claim takes three looks: icon, daily tab, then
// the claim of the quest's row.
TEST_F(DailyErrandsTest, ACompletedQuestIsClaimedOnTheQuestsScreenAndAClaimedOneIsLeftAlone) {
  popup_->SetActive(false);
  DailyErrands errands(RewardChoice::Claim);
  EXPECT_FALSE(Look(errands, {"DailyQuestIconButton"}, 0)) << "nothing completed yet";
  DailyQuestManager::list_DailyQuest[1].m_bIsCompleted = true;
  EXPECT_TRUE(DailyErrands::QuestToClaim());
  EXPECT_FALSE(Look(errands, {"LevelButton"}, 0.2f)) << "no quests icon here: the errand waits";
  EXPECT_TRUE(Look(errands, {"DailyQuestIconButton"}, 0.4f));
  // The recorded tap opens nothing, so the test shows the screen itself.
  screen_->SetActive(true);
  const std::vector<std::string> screen{"QuestTabDaily", "DailyQuestClaim2", "DailyQuestCloseButton"};
  EXPECT_TRUE(Look(errands, screen, 0.6f));
  EXPECT_TRUE(Look(errands, screen, 0.8f));
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyQuestIconButton", "QuestTabDaily", "DailyQuestClaim2"}));
  GameManagerWallet::set_TC(740);
  // Coins and the claimed flag change together before the next look, which then prints the line
  // for quest 2.
  DailyQuestManager::list_DailyQuest[1].m_bIsClaimed = true;
  EXPECT_TRUE(Look(errands, screen, 1.0f));
  EXPECT_EQ(lines, (std::vector<std::string>{"daily quest: quest 2 claimed coins 500 -> 740"}));
  EXPECT_TRUE(Look(errands, screen, 1.2f));
  EXPECT_EQ(taps.back(), "DailyQuestCloseButton") << "nothing left to claim: the screen is closed";
  screen_->SetActive(false);
  EXPECT_FALSE(Look(errands, {"DailyQuestIconButton"}, 10.0f));

  // A restart with the claim saved: the icon is not even opened.
  DailyErrands restarted(RewardChoice::Claim);
  // The new object has no memory of the claim; only the saved m_bIsClaimed flag keeps it from
  // opening the icon.
  taps.clear();
  EXPECT_FALSE(Look(restarted, {"DailyQuestIconButton"}, 0));
  EXPECT_TRUE(taps.empty());
}

// Another popup in front of the errand's (the starter pack over the daily
// reward at a day's first start): the errand lets the journey answer that
// one, and claims its own once its button can be reached again.
TEST_F(DailyErrandsTest, APopupCoveredByAnotherHoldsTheScreenAMomentOnly) {
  // The starter pack's button is the only one in reach, and the errand never taps it. The limit
  // falls between 2.9 and 3.1 seconds after the first covered look.
  DailyErrands errands(RewardChoice::Claim);
  const std::vector<std::string> covering{"StarterPackCloseButton"};
  EXPECT_TRUE(Look(errands, covering, 0));
  EXPECT_TRUE(Look(errands, covering, 2.9f));
  EXPECT_FALSE(Look(errands, covering, 3.1f)) << "a covered popup held the journey";
  // Once given up, the wait does not start over while the cover stays.
  EXPECT_FALSE(Look(errands, covering, 60.0f));
  EXPECT_TRUE(taps.empty());
  EXPECT_TRUE(Look(errands, {"DailyRewardClaimButton"}, 61.0f));
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyRewardClaimButton"}));
  GameManagerWallet::set_TC(650);
  Look(errands, {"DailyRewardClaimButton"}, 61.2f);
  // The looks below need the paid state, so the test stops here if the claim was not counted.
  ASSERT_EQ(errands.rewardsClaimed(), 1);

  // Paid, still up, covered again: its close waits as briefly.
  taps.clear();
  // A look that reached the button ended the earlier wait, so this cover gets a new one, counted
  // from 70.
  EXPECT_TRUE(Look(errands, covering, 70.0f));
  EXPECT_FALSE(Look(errands, covering, 73.5f));
  EXPECT_TRUE(taps.empty());

  // The quests screen covered before its close: the same bound.
  popup_->SetActive(false);
  // No quest is completed in this test, so closing is all that is left to do on the screen.
  screen_->SetActive(true);
  EXPECT_TRUE(Look(errands, covering, 80.0f));
  EXPECT_FALSE(Look(errands, covering, 83.5f));
  EXPECT_TRUE(Look(errands, {"DailyQuestCloseButton"}, 84.0f));
  EXPECT_EQ(taps, (std::vector<std::string>{"DailyQuestCloseButton"}));
}

// On the city map the quests open from the side column's icon.
TEST_F(DailyErrandsTest, OnTheCityMapTheSideColumnsIconOpensTheQuests) {
  popup_->SetActive(false);
  DailyErrands errands(RewardChoice::Claim);
  DailyQuestManager::list_DailyQuest[0].m_bIsCompleted = true;
  // The icon has another name and a deeper path here than on the menu screen, and the play button
  // next to it is left alone.
  EXPECT_TRUE(Look(errands, {"SideHud/Right/DailyQuestIcon", "PlayButton"}, 0));
  EXPECT_EQ(taps, (std::vector<std::string>{"SideHud/Right/DailyQuestIcon"}));
  screen_->SetActive(true);
  const std::vector<std::string> screen{"QuestTabDaily", "DailyQuestClaim1", "DailyQuestCloseButton"};
  // The first look goes to the tab and the second to the claim, as from the menu's icon.
  EXPECT_TRUE(Look(errands, screen, 0.2f));
  EXPECT_TRUE(Look(errands, screen, 0.4f));
  EXPECT_EQ(taps.back(), "DailyQuestClaim1");
}

}  // namespace
