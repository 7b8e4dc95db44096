// The loading scene's back key, its two-press exit, the login choice and the
// message popup.

#include <gtest/gtest.h>

#include "SplashTestSupport.h"
#include "core/app/AppDependencies.h"

namespace splash_test {
namespace {

// Adds the step from the opened scene to the visible login choice, where the back key counts
// presses towards an exit.
class SplashLoginChoiceTest : public SplashTest {
 protected:
  // Game data has to be there first, since SetFBUI doesn't show the choice without it. A failed
  // ASSERT here leaves only this helper; the calling test runs on.
  void OpenLoginChoice() {
    OpenSplashWithGameData();
    tree.handler->SetFBUI();
    ASSERT_TRUE(tree.loginChoice->activeSelf());
  }
};

TEST_F(SplashLoginChoiceTest, TwoPressExit) {
  Corvane::Tarvello::Utilities::AppDependencies::Initialize();
  OpenLoginChoice();

  // One press: the hint shows for 2.5 s and the session data is saved.
  PressBack();  // pressed in the first of the two frames
  // PressBack has run two frames and the key counted in the first, so the press lies one frame
  // back. Frames are 1/8 s here: the loop below stops 2.375 s after the press with the hint still
  // up, and one more frame reaches 2.5 s.
  const float firstPress = engine::Time::time() - kFrame;
  EXPECT_TRUE(tree.pressAgain->activeSelf());
  EXPECT_EQ(tree.handler->exitValue, 1);
  EXPECT_EQ(session->savedSessions, 1);
  while (engine::Time::time() < firstPress + 2.5f - kFrame) Step(1, kFrame);
  EXPECT_TRUE(tree.pressAgain->activeSelf());
  Step(1, kFrame);
  EXPECT_FALSE(tree.pressAgain->activeSelf());
  // The count starts over, so the next press is a first press again and not the second of a pair.
  EXPECT_EQ(tree.handler->exitValue, 0);

  // Two presses within 2.5 s: the hint goes and the app quits 1 s after the second.
  PressBack();
  // Half a second, well inside the 2.5 s window.
  Step(4, kFrame);
  PressBack();
  const float secondPress = engine::Time::time() - kFrame;
  EXPECT_FALSE(tree.pressAgain->activeSelf());
  while (engine::Time::time() < secondPress + 1.0f - kFrame) Step(1, kFrame);
  // 0.875 s after the second press the splash scene must still be active.
  EXPECT_EQ(ActiveScene(), ServerDataHandler::kSceneName);
  Step(2, kFrame);  // the exit is due; the quit scene arrives at the end of the next frame
  EXPECT_EQ(ActiveScene(), "AppQuit");
  EXPECT_TRUE(engine().quitRequested());
  // Three presses were made but only two saves: one for the lone press and one for the pair.
  EXPECT_EQ(session->savedSessions, 2);
}

TEST_F(SplashTest, BackKeyRules) {
  struct Case {
    const char* what;
    // The rows below are positional: these five conditions in this order, then whether the store
    // opens, then whether the message popup is still up.
    bool busy, accountTakes, genericTakes, inAppMessage, fbError;
    bool expectStoreOpened;
    bool expectPopupShown;
  } cases[] = {
      {"message popup: the store page", false, false, false, false, false, true, true},
      {"in-app message over the popup: nothing", false, false, false, true, false, false, true},
      {"screens busy: nothing", true, false, false, false, false, false, true},
      {"account popup takes the key", false, true, false, false, false, false, true},
      {"generic popup takes the key", false, false, true, false, false, false, true},
      {"failed social login: retry, login choice", false, false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so static state is reset and the set-up laid again before each
    // scene opens, or one case would leak into the next.
    ResetStatics();
    RegisterSplashMethods();
    engine::Paths::set_persistentDataPath(dataFolder.path());
    engine::Application::SetUrlOpener(opener);
    opener->opened.clear();
    session->serverTimeRequests = 0;
    account->takes = c.accountTakes;
    generic->takes = c.genericTakes;
    inAppMessage->shown = c.inAppMessage;
    social->fbError = c.fbError;
    OpenSplashWithGameData();
    tree.handler->ShowUpdatePopUp();
    // Set just before the press, because earlier steps may clear it; SetFBUI does.
    MenuSystem::isBackDisabled = c.busy;
    // Read after the scene has opened, so that requests made while loading don't count as the
    // retry.
    const int requestsBefore = session->serverTimeRequests;

    PressBack();

    EXPECT_EQ(!opener->opened.empty(), c.expectStoreOpened);
    if (c.expectStoreOpened) {
      EXPECT_EQ(opener->opened.front(), "https://store.example.com/tarvello");
    }
    // Opening the store leaves the popup up; of these cases only the failed login closes it.
    EXPECT_EQ(tree.messagePopup->activeSelf(), c.expectPopupShown);
    if (c.fbError) {
      EXPECT_EQ(session->serverTimeRequests, requestsBefore + 1);
      EXPECT_TRUE(tree.loginChoice->activeSelf());
    }
    EXPECT_FALSE(tree.pressAgain->activeSelf()) << "the popup keeps the exit count untouched";
  }
}

TEST_F(SplashTest, BackKeyOnTheNoConnectionPopupQuits) {
  engine::Application::SetPlatformForTests(engine::RuntimePlatform::Android);
  OpenSplashWithGameData();
  engine::GameObject::Create("AndroidNative")->AddComponent<AndroidNative>();
  tree.noConnectionPopup->SetActive(true);
  // One press is enough here, unlike at the login choice. The 8 frames after it give the quit a
  // second to happen.
  PressBack();
  Step(8, kFrame);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(SplashLoginChoiceTest, SetFBUIShowsTheChoiceOnce) {
  OpenLoginChoice();
  EXPECT_FALSE(tree.loadingAnimator->activeSelf());
  EXPECT_FALSE(tree.loadingTips->activeSelf());
  EXPECT_TRUE(tree.terms->activeSelf());
  EXPECT_TRUE(tree.socialButton->activeSelf()) << "a player not logged in to the network is offered its log-in";
  EXPECT_TRUE(tree.giftBox->activeSelf()) << "the social flow never ran";
  EXPECT_EQ(tree.coinText->text(), "500");
  EXPECT_EQ(tree.loadingText->text(), Localization::Get("loading"));

  // The second call, while the choice shows, changes nothing.
  tree.loadingText->set_text("still here");
  // The gift box and the tips are put in the opposite state to what the first call left, so a
  // second run of the set-up would undo them and be noticed.
  tree.giftBox->SetActive(false);
  tree.loadingTips->SetActive(true);
  // Raised so that its clearing can be seen even though the choice is already showing.
  MenuSystem::isBackDisabled = true;
  tree.handler->SetFBUI();
  EXPECT_EQ(tree.loadingText->text(), "still here");
  EXPECT_FALSE(tree.giftBox->activeSelf());
  EXPECT_TRUE(tree.loadingTips->activeSelf());
  EXPECT_FALSE(MenuSystem::isBackDisabled) << "the busy flag is cleared in any case";
}

// Without game data the call leaves the loading animation running and doesn't bring up the choice.
TEST_F(SplashTest, SetFBUIWaitsForTheSceneChangeStep) {
  OpenSplash();  // no game data yet
  tree.handler->SetFBUI();
  EXPECT_FALSE(tree.loginChoice->activeSelf());
  EXPECT_TRUE(tree.loadingAnimator->activeSelf());
}

TEST_F(SplashTest, SetFBUIForALoggedInSocialPlayer) {
  social->loggedIn = true;
  social->tokenUserId = "10042";
  OpenSplashWithGameData();
  tree.handler->SetFBUI();
  // Comparing the whole list also demands that the id from the token was passed on exactly once.
  EXPECT_EQ(social->userIds, std::vector<std::string>{"10042"});
  EXPECT_FALSE(tree.giftBox->activeSelf());
  EXPECT_FALSE(tree.socialButton->activeSelf());
}

TEST_F(SplashTest, MessagePopupInArabic) {
  Localization::set_language("Arabic");
  OpenSplashWithGameData();
  // Two different starting alignments: Arabic turns the left-aligned title to the right, while
  // centred text has no side to swap and must stay.
  tree.messageTitle->set_alignment(engine::ui::TextAnchor::MiddleLeft);
  tree.messageText->set_alignment(engine::ui::TextAnchor::UpperCenter);

  tree.handler->DisplayNotificationPopUp(true, "خطأ", "حاول مرة أخرى");
  EXPECT_TRUE(tree.messagePopup->activeSelf());
  // Compared with the fixer's own result, since the text shown is the shaped form and not the raw
  // input.
  EXPECT_EQ(tree.messageTitle->text(), Localization::ArabicFix("خطأ", false));
  EXPECT_EQ(tree.messageTitle->alignment(), engine::ui::TextAnchor::MiddleRight);
  EXPECT_EQ(tree.messageText->alignment(), engine::ui::TextAnchor::UpperCenter);

  tree.handler->DisableNotificationPopUp();
  EXPECT_FALSE(tree.messagePopup->activeSelf());
  EXPECT_TRUE(tree.loginChoice->activeSelf()) << "closing the message leads to the login choice";
}

}  // namespace
}  // namespace splash_test
