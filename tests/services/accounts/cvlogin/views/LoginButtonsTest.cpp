// The account's login and logout buttons: when the pair is offered, which of
// the two shows, when it reacts, its refresh after a login, the logout
// (which empties the id and every token) and where the login press leads.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/cvlogin/AccountSignals.h"
#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/system/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "services/accounts/cvlogin/CVUIManager.h"
#include "services/accounts/cvlogin/views/AccountViewsFixture.h"
#include "services/accounts/cvlogin/views/CVLoginButtonHandler.h"

namespace cvlogintest {
namespace {

using Corvane::Games::CvLogin::CVLoginButtonHandler;
using Corvane::Games::CvLogin::CvLoginScreen;
using Corvane::Games::CvLogin::CVUIView;
using engine::GameObject;
namespace ui = engine::ui;

// Both arguments but the name are the same for each look: all three sprites share identical 2x2
// pixels, so the checks below can only tell them apart as objects, not by what they draw.
engine::SpritePtr Look(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, std::make_shared<engine::Image>(2, 2, engine::Rgba{1, 2, 3, 255}));
}

// MakePair builds and wires the pair without showing it, Open makes it refresh, and Shows reads
// the outcome. A test sets up the account and the game state before Open, because the refresh
// reads them at that moment.
class LoginButtonsTest : public AccountViewsFixture {
 protected:
  // The pair under a parent that starts hidden, as the settings screen holds it.
  CVLoginButtonHandler* MakePair() {
    GameObject* host = GameObject::Create("CvLoginButtons");
    // Inactive before the handler is added, so the handler never sits on an active object while
    // its buttons, images and sprites are still unset.
    host->SetActive(false);
    auto* pair = host->AddComponent<CVLoginButtonHandler>();
    // The tuples hold pointers to the handler's own fields, so one loop body fills both halves:
    // the first pass writes loginBtn and logInImg, the second logOutBtn and logOutImg.
    for (auto [button, image, name] : {std::tuple{&pair->loginBtn, &pair->logInImg, "CvLoginButton"},
                                       std::tuple{&pair->logOutBtn, &pair->logOutImg, "CvLogoutButton"}}) {
      // Each button gets its own child object, because the pair shows or hides a button through
      // that object's active flag and Shows reads it back.
      GameObject* go = GameObject::Create(name, host->transform());
      *image = go->AddComponent<ui::Image>();
      *button = go->AddComponent<ui::Button>();
    }
    // Each button has its own enabled look, but one grey look serves both.
    pair->logInEnabledState = login_;
    pair->logOutEnableState = logout_;
    pair->disabledState = grey_;
    pairHost_ = host;
    return pair;
  }
  void Open() {
    // Switching off first makes the activation a real change even if the pair is already open. The
    // table test opens the same pair once per case and needs a fresh refresh each time.
    pairHost_->SetActive(false);
    pairHost_->SetActive(true);
  }
  // activeSelf is the button's own flag and ignores the parent, so the answer still means
  // something while the host is hidden.
  static bool Shows(const engine::Ref<ui::Button>& b) { return b->gameObject()->activeSelf(); }

  engine::SpritePtr login_ = Look("login"), logout_ = Look("logout"), grey_ = Look("grey");
  // Null until MakePair runs; Open dereferences it, so MakePair comes first.
  GameObject* pairHost_ = nullptr;
};

TEST_F(LoginButtonsTest, ThePairOffersTheButtonThatFitsTheAccountAndGreysItAwayFromTheCityMap) {
  // The defaults describe a player for whom everything is allowed, and a row names only what
  // differs. Neither button is expected unless the row says so.
  struct Case {
    const char* what;
    bool active = true, oldUser = true, online = true, canEnable = true;
    std::string id = "", token = "tok", type = "Bearer";
    bool login = false, logout = false;
    // The id expected after the refresh, which may itself drop a stored id: offline keeps cv-1,
    // while cv-1 without its access token is cleared and the login button is offered.
    std::string idAfter = "";
  };
  // Three rules meet here. The switched-off login, the player without stars and being offline hide
  // both buttons; an id counts as logged in only with both its token and its type; canEnable never
  // changes which button shows, only whether it reacts.
  const Case cases[] = {
      {.what = "the account login switched off", .active = false, .id = "cv-1", .idAfter = "cv-1"},
      {.what = "a player without stars", .oldUser = false, .idAfter = ""},
      {.what = "offline", .online = false, .id = "cv-1", .idAfter = "cv-1"},
      {.what = "logged out", .login = true},
      {.what = "logged in", .id = "cv-1", .logout = true, .idAfter = "cv-1"},
      {.what = "an id without its access token", .id = "cv-1", .token = "", .login = true, .idAfter = ""},
      {.what = "an id without its token type", .id = "cv-1", .type = "", .login = true, .idAfter = ""},
      {.what = "logged in on another screen", .canEnable = false, .id = "cv-1", .logout = true, .idAfter = "cv-1"},
      {.what = "logged out on another screen", .canEnable = false, .login = true},
  };
  // One pair serves every case, so the loop sets all inputs each time and nothing carries over
  // from the row before.
  CVLoginButtonHandler* pair = MakePair();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    module->config->SetCVLoginData(LoginRecord(c.active, true, 5));
    module->game->oldUser = c.oldUser;
    module->game->canEnable = c.canEnable;
    engine::Application::set_internetReachability(c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
    module->SignIn(c.id, c.token, c.type);
    Open();
    EXPECT_EQ(Shows(pair->loginBtn), c.login);
    EXPECT_EQ(Shows(pair->logOutBtn), c.logout);
    // Read after Open, so this checks what the refresh did to the stored id and not what SignIn
    // put there.
    EXPECT_EQ(module->Login()->CvId(), c.idAfter);
    // Look and reaction are checked only when a button is offered, but then on both buttons, the
    // hidden one included.
    if (c.login || c.logout) {
      EXPECT_EQ(pair->loginBtn->interactable(), c.canEnable);
      EXPECT_EQ(pair->logOutBtn->interactable(), c.canEnable);
      EXPECT_EQ(pair->logInImg->sprite(), c.canEnable ? login_ : grey_);
      EXPECT_EQ(pair->logOutImg->sprite(), c.canEnable ? logout_ : grey_);
    }
  }
}

TEST_F(LoginButtonsTest, ACompletedLoginSwitchesThePairToLogoutAtOnce) {
  CVLoginButtonHandler* pair = MakePair();
  Open();
  ASSERT_TRUE(Shows(pair->loginBtn));
  // The account is filled before the signal fires, since the refresh it triggers reads the
  // account. There is no second Open, so the switch comes from the signal alone.
  module->SignIn("cv-7");
  Hub().Fire<Corvane::Games::Signals::CvLoginSuccessSignal>();
  EXPECT_FALSE(Shows(pair->loginBtn));
  EXPECT_TRUE(Shows(pair->logOutBtn));

  // A hidden pair no longer listens.
  pairHost_->SetActive(false);
  // With the id emptied, a pair that still listened would go back to the login button. The logout
  // button keeping its flag shows that no refresh ran.
  module->SignIn("");
  Hub().Fire<Corvane::Games::Signals::CvLoginSuccessSignal>();
  EXPECT_TRUE(Shows(pair->logOutBtn));
}

TEST_F(LoginButtonsTest, AConfirmedLogoutEmptiesTheIdAndEveryTokenAndShowsTheLoginButton) {
  CVLoginButtonHandler* pair = MakePair();
  module->SignIn("cv-7", "secret-token", "Bearer");
  Open();
  int loggedOut = 0;
  auto count = [&loggedOut] { ++loggedOut; };
  // Held in a variable because the same delegate is passed again to unsubscribe.
  engine::Delegate<> listener(count);
  Hub().SubscribeSignal<Corvane::Games::Signals::CVSLoggedOut>(listener);

  // Asked, not yet answered: nothing changes (No never runs the action).
  pair->logOutBtn->Press();
  // Fatal on failure, because the first confirmation is indexed and run below.
  ASSERT_EQ(module->game->confirmations.size(), 1u);
  EXPECT_EQ(module->Login()->CvId(), "cv-7");
  EXPECT_TRUE(Shows(pair->logOutBtn));

  // Running the stored action stands for the player answering Yes.
  module->game->confirmations[0]();
  EXPECT_EQ(module->Login()->CvId(), "");
  EXPECT_EQ(module->Login()->AccessToken(), "") << "a logged-out device kept the account's token";
  EXPECT_EQ(module->Login()->TokenType(), "");
  // The pair was not reopened, so the logout itself has to refresh it.
  EXPECT_TRUE(Shows(pair->loginBtn));
  EXPECT_FALSE(Shows(pair->logOutBtn));
  EXPECT_EQ(loggedOut, 1);
  // The listener counts into a local variable, so it must leave the hub before the test returns.
  Hub().UnsubscribeSignal<Corvane::Games::Signals::CVSLoggedOut>(listener);
}

TEST_F(LoginButtonsTest, TheLoginPressOpensTheRegisterFormOnlineAndTheNoInternetPopupOffline) {
  // Both views exist before the press, so each check can tell the view that opened from the one
  // that stayed closed.
  CVUIView* registerForm = MakeView<CVUIView>("CvRegisterView", CvLoginScreen::Register);
  CVUIView* offline = MakeView<CVUIView>("CvNoInternetPopup", CvLoginScreen::NoInternet);
  CVLoginButtonHandler* pair = MakePair();
  Open();
  ASSERT_TRUE(Shows(pair->loginBtn));

  // Offline since the pair refreshed: the press tests again.
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  pair->loginBtn->Press();
  EXPECT_TRUE(offline->IsGameobjectActive());
  EXPECT_FALSE(registerForm->IsGameobjectActive());
  // Closes the popup, so that the second press starts with nothing open and the offline check
  // after it is meaningful.
  ASSERT_TRUE(manager->OnClose());

  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // Taken after the offline press, so the difference counts the second press alone.
  const int taps = module->game->taps;
  pair->loginBtn->Press();
  EXPECT_TRUE(registerForm->IsGameobjectActive());
  EXPECT_FALSE(offline->IsGameobjectActive());
  EXPECT_EQ(module->game->taps, taps + 1);
}

TEST_F(LoginButtonsTest, AGreyedButtonDoesNotReact) {
  // The form is present, so a press that got through would have something to open and the empty
  // popup list proves the refusal.
  MakeView<CVUIView>("CvRegisterView", CvLoginScreen::Register);
  // Set before Open, because the refresh is what turns the buttons' reaction off.
  module->game->canEnable = false;
  CVLoginButtonHandler* pair = MakePair();
  Open();
  pair->loginBtn->Press();
  EXPECT_TRUE(manager->shownCVPopups.empty());
  // A refused press does not count as a tap either.
  EXPECT_EQ(module->game->taps, 0);
}

}  // namespace
}  // namespace cvlogintest
