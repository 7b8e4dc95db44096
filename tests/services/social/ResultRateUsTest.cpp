// The result screen's stars popup as a player meets it: what it opens with,
// the stars a tap lights, where a submitted choice leads (the mail offer
// below five stars, the thank-you at five), which closes count as skips and
// how the offers end, and the social object's answers while it shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Session.h"
#include "engine/core/GameObject.h"
#include "services/social/SocialKeys.h"
#include "services/social/SocialTestKit.h"
#include "services/social/rating/ResultRateUs.h"
#include "state/global/Global.h"

namespace {

using social::rating::RateusManager;

// Builds the popup's object tree by hand, wires it into the manager's public slots and taps
// through it, either on the manager or through the social service, which has to reach the same
// popup. The day gate takes its time from the session contract, so this clock is moved by hand,
// apart from the engine's own. The saved opening time, the skip count and the submitted flag
// outlast a closed popup, and together they decide whether the next call opens anything.
struct ServerClock : contracts::Session {
  engine::DateTime CurrentTimeFromServerViaTimestamp() override { return now; }
  engine::DateTime now{2027, 1, 1, 10, 0, 0};
};

class ResultRateUsTest : public social_kit::SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    engine().SetService<contracts::Session>(clock_);
    engine::GameObject* root = engine::GameObject::Create("Result");
    hud = engine::GameObject::Create("MenuHud");
    // The HUD gets a parent because opening has to switch off both objects, and the first test
    // looks at each.
    hud->transform()->SetParent(engine::GameObject::Create("HudParent")->transform(), false);
    manager = root->AddComponent<RateusManager>();
    manager->menuHUD = hud;
    manager->rateUsPopup = Child(root, "Stars");
    manager->rateUsRewardPopup = Child(root, "Thanks");
    manager->rateUsEmailpopup = Child(root, "Mail");
    manager->btnSubmitDisabled = Child(manager->rateUsPopup.get(), "SubmitDisabled");
    for (int i = 0; i < 5; ++i)
      manager->selectedStarsImageList.emplace_back(Child(manager->rateUsPopup.get(), "Lit" + std::to_string(i)));
    // Showing() goes by activeSelf, so the three start switched off and "none" holds until
    // something opens.
    for (engine::GameObject* popup :
         {manager->rateUsPopup.get(), manager->rateUsRewardPopup.get(), manager->rateUsEmailpopup.get()})
      popup->SetActive(false);
  }
  static engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent->transform(), false);
    return child;
  }
  // Which popup shows: "stars", "thanks", "mail" or "none".
  std::string Showing() const {
    if (manager->rateUsPopup->activeSelf()) return "stars";
    if (manager->rateUsRewardPopup->activeSelf()) return "thanks";
    if (manager->rateUsEmailpopup->activeSelf()) return "mail";
    return "none";
  }
  // Takes a zero-based index: Choose(2) taps the third star, and StarsShown() then gives 3.
  void Choose(int star) {
    manager->SelectStars(star);
    Step(3);
  }

  std::shared_ptr<ServerClock> clock_ = std::make_shared<ServerClock>();
  RateusManager* manager = nullptr;
  engine::GameObject* hud = nullptr;
};

TEST_F(ResultRateUsTest, ItOpensWithNoStarLitAndTheSubmitGreyedAndATapLightsThatStarAndThoseBeforeIt) {
  manager->OpenRateUsPopup();
  ASSERT_EQ(Showing(), "stars");
  EXPECT_TRUE(service.IsRateUsPopupShown());
  EXPECT_EQ(manager->StarsShown(), 0);
  EXPECT_TRUE(manager->btnSubmitDisabled->activeSelf());
  EXPECT_FALSE(hud->activeSelf() || hud->transform()->parent()->gameObject()->activeSelf())
      << "the menu HUD shows over the popup";
  // Submitting before a star is lit does nothing.
  manager->OnSubmitButtonTap();
  EXPECT_EQ(Showing(), "stars");
  EXPECT_FALSE(Global::IsUpdatedRateUsSelectedStarOnce());

  Choose(2);
  EXPECT_EQ(manager->StarsShown(), 3);
  EXPECT_FALSE(manager->btnSubmitDisabled->activeSelf());
  Choose(0);
  EXPECT_EQ(manager->StarsShown(), 1) << "a lower choice did not put the later stars out";
  EXPECT_FALSE(manager->selectedStarsImageList[1]->activeSelf());
  EXPECT_EQ(social::kUpdatedRateUsPopupShownTime.GetString(), "2027-01-01 10:00:00") << "the opening was not saved";
}

TEST_F(ResultRateUsTest, ASubmittedChoiceLeadsToTheMailBelowFiveStarsAndToTheThanksAtFiveAndEndsTheOffers) {
  struct Case {
    int star;  // index tapped
    const char* then;
  };
  for (const Case& c : std::vector<Case>{{0, "mail"}, {3, "mail"}, {4, "thanks"}}) {
    SCOPED_TRACE(c.star + 1);
    // The row before leaves a submitted flag, a skip and an opening time, which would hold this
    // row's opening back. An empty time stands for no earlier opening.
    Global::set_IsUpdatedRateUsSelectedStarOnce(false);
    Global::set_RateUsSkipButtonClicked(0);
    social::kUpdatedRateUsPopupShownTime.SetString("");
    manager->OpenRateUsPopup();
    Choose(c.star);
    manager->OnSubmitButtonTap();
    EXPECT_EQ(Showing(), c.then);
    EXPECT_TRUE(service.IsRateUsPopupShown()) << "the result's back key would leave the popup up";
    EXPECT_EQ(Global::starsGiven, c.star + 1);
    EXPECT_TRUE(Global::IsUpdatedRateUsSelectedStarOnce());
    EXPECT_EQ(Global::RateUsSkipButtonClicked(), 1) << "a submit counts as a skip";
    // The back key (the result screen's skip) closes the next popup without counting.
    service.OnSkipButtonTap();
    EXPECT_EQ(Showing(), "none");
    EXPECT_FALSE(service.IsRateUsPopupShown());
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_EQ(Global::RateUsSkipButtonClicked(), 1);
    // Days later it never opens again.
    clock_->now = clock_->now.AddDays(3);
    service.OpenRateUsPopup();
    EXPECT_EQ(Showing(), "none");
  }
}

TEST_F(ResultRateUsTest, TwoSkipsOnDifferentDaysEndTheOffersAndASecondOpeningTheSameDayIsHeldBack) {
  manager->OpenRateUsPopup();
  manager->OnCloseButtonTap();
  EXPECT_EQ(Global::RateUsSkipButtonClicked(), 1);
  clock_->now = clock_->now.AddHours(23);
  // An opening that is held back must not save its time. If this one did, the next, an hour later
  // and exactly 24 hours after the first, would be refused as well.
  manager->OpenRateUsPopup();
  EXPECT_EQ(Showing(), "none") << "it opened twice within a day";
  clock_->now = clock_->now.AddHours(1);
  manager->OpenRateUsPopup();
  ASSERT_EQ(Showing(), "stars");
  // The back key counts as a skip here because the stars are showing; over the mail or the thanks
  // it closes without counting.
  service.OnSkipButtonTap();
  EXPECT_EQ(Global::RateUsSkipButtonClicked(), 2);
  clock_->now = clock_->now.AddDays(5);
  manager->OpenRateUsPopup();
  EXPECT_EQ(Showing(), "none") << "it opened after two skips";
}

TEST_F(ResultRateUsTest, TheThanksNamesNoRewardAndPaysNothingWhileNoAmountIsAssigned) {
  manager->txtRewardDesc = Child(manager->rateUsRewardPopup.get(), "Desc")->AddComponent<engine::ui::Text>();
  // Text put in beforehand shows that the popup clears the line, and does not just leave it
  // unwritten.
  manager->txtRewardDesc->set_text("left over");
  manager->OpenRateUsPopup();
  Choose(4);
  manager->OnSubmitButtonTap();
  ASSERT_EQ(Showing(), "thanks");
  EXPECT_EQ(manager->txtRewardDesc->text(), "");
  EXPECT_EQ(rewards->paid, 0);
}

}  // namespace
