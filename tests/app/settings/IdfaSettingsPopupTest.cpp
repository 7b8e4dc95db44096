// The settings screen's tracking-permission and Facebook buttons: the first
// hidden and the second shown whenever the screen opens and whenever the app
// regains focus, that step in RefreshUi only while the screen is open, and
// where the platform's tracking answer goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/popups/IdfaManager.h"
#include "app/settings/IdfaSettingsPopup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

class IdfaSettingsPopupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    IdfaManager::ResetForTests();
    IdfaSettingsPopup::ResetForTests();
    screen = GameObject::Create("SettingScreen");
    screen->SetActive(false);
    facebook = GameObject::Create("FBButton_parent", screen->transform());
    tracking = GameObject::Create("IdfaButtonParent", screen->transform());
    popup = screen->AddComponent<IdfaSettingsPopup>();
    popup->FBButton_parent = facebook;
    popup->idfaButtonParent = engine::ui::RectTransform::Ensure(tracking);
  }
  void TearDown() override {
    IdfaSettingsPopup::ResetForTests();
    IdfaManager::ResetForTests();
    EngineTest::TearDown();
  }
  // Both the other way round from what the screen sets.
  void UnsetButtons() {
    facebook->SetActive(false);
    tracking->SetActive(true);
  }
  bool ButtonsSet() const { return facebook->activeSelf() && !tracking->activeSelf(); }

  GameObject* screen = nullptr;
  GameObject* facebook = nullptr;
  GameObject* tracking = nullptr;
  IdfaSettingsPopup* popup = nullptr;
};

TEST_F(IdfaSettingsPopupTest, OpeningTheScreenHidesTheTrackingButtonAndShowsTheFacebookOneEveryTime) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE("opening " + std::to_string(opening));
    UnsetButtons();
    screen->SetActive(true);
    EXPECT_TRUE(facebook->activeSelf()) << "no log-in or log-out on the settings screen";
    EXPECT_FALSE(tracking->activeSelf());
    EXPECT_EQ(IdfaSettingsPopup::RefreshUi.size(), 1u) << "one step per open screen";
    screen->SetActive(false);
    EXPECT_TRUE(IdfaSettingsPopup::RefreshUi.empty()) << "the closed screen left its step behind";
  }
}

TEST_F(IdfaSettingsPopupTest, RegainingFocusSetsThemAgainWhileLosingItChangesNothing) {
  screen->SetActive(true);
  Step();
  UnsetButtons();  // as a platform dialog or a later feature might
  engine().SetFocus(false);
  EXPECT_FALSE(facebook->activeSelf());
  EXPECT_TRUE(tracking->activeSelf());
  engine().SetFocus(true);
  EXPECT_TRUE(ButtonsSet());
}

// Where the platform's tracking answer goes: to the continuation kept by
// ShowIdfaPopup when that asked, else to the open screens' RefreshUi.
struct AnswerCase {
  const char* name;
  bool calledFromShowIdfa;
  bool screenOpen;
  bool continuationRuns;
  bool buttonsSet;
};

TEST_F(IdfaSettingsPopupTest, TheTrackingAnswerGoesToTheContinuationOrToTheScreen) {
  const AnswerCase cases[] = {
      {"asked by ShowIdfaPopup, screen open", true, true, true, false},
      {"asked by ShowIdfaPopup, screen closed", true, false, true, false},
      {"asked by the screen, screen open", false, true, false, true},
      {"asked by the screen, screen closed", false, false, false, false},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    int runs = 0;
    IdfaManager::ShowIdfaPopup([&runs] { ++runs; });
    runs = 0;
    screen->SetActive(c.screenOpen);
    UnsetButtons();
    IdfaManager::CalledFromShowIdfa = c.calledFromShowIdfa;
    IdfaSettingsPopup::OnTrackingAnswer();
    EXPECT_EQ(runs, c.continuationRuns ? 1 : 0);
    EXPECT_EQ(ButtonsSet(), c.buttonsSet);
    screen->SetActive(false);
  }
}

TEST_F(IdfaSettingsPopupTest, AnAnswerWithNothingKeptAndNoScreenDoesNothing) {
  IdfaManager::CalledFromShowIdfa = true;
  IdfaSettingsPopup::OnTrackingAnswer();
  IdfaManager::CalledFromShowIdfa = false;
  IdfaSettingsPopup::OnTrackingAnswer();
  EXPECT_TRUE(IdfaSettingsPopup::RefreshUi.empty());
}

TEST_F(IdfaSettingsPopupTest, TheTrackingButtonMarksTheNextAnswerAsTheScreens) {
  IdfaManager::CalledFromShowIdfa = true;
  popup->OnTrackingButtonTap();
  EXPECT_FALSE(IdfaManager::CalledFromShowIdfa);
}

TEST_F(IdfaSettingsPopupTest, ADestroyedScreenLeavesNoStepBehind) {
  screen->SetActive(true);
  engine::DestroyImmediate(screen);
  EXPECT_TRUE(IdfaSettingsPopup::RefreshUi.empty());
  IdfaSettingsPopup::RunRefreshUi();
}

}  // namespace
