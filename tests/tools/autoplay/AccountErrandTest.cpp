// The bot's account errand against account screens built the way the round's
// names give them: the register form typed and sent, the back end's code
// read from its file (a code left from an earlier request is not taken), the
// complete screen, the reward offered on the city map's next entry and
// claimed once; a web-shop order's reward screen over the settings panel
// claimed before the panel closes; an error message ends the errand as
// failed; nothing personal is printed; and the code file's reading.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "autoplay/AccountErrand.h"
#include "autoplay/Journey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

using autoplay::AccountErrand;
using autoplay::Tappable;
using engine::GameObject;

// The fixture builds the account screens as bare named objects under one Canvas and stands between
// them and the errand. Run hands the errand the shown buttons look after look, and a case's
// callback plays the game by showing and hiding screens after a tap. What was typed, tapped and
// printed gathers in ended_, taps_ and printed_, which the cases check afterwards.
class AccountErrandTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Both hold static state that outlives a case when several run in one process, so it is
    // cleared before the scene is built and again in TearDown.
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    host_ = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host_->currentStateID = StateID::CitySelectionState;
    // The starting balance is the 10 the registration case expects as gemsBeforeReward; its claim
    // adds 5 to give 15.
    GameManagerWallet::set_TG(10);
    GameObject* canvas = GameObject::Create("Canvas");
    button("CvLoginButton", canvas);
    button("CvLogoutButton", canvas);
    // Login shown and logout hidden make this a signed-out map. Cases that start signed in swap
    // the two.
    Show("CvLogoutButton", false);
    for (const char* city : {"Play_City1", "StatPlayButton", "CityMapButton"}) button(city, canvas);
    // Views start hidden, so the buttons made inside them stay out of Shown() until a case shows
    // the view.
    GameObject* form = view("CvRegisterView", canvas);
    for (const char* field : {"FirstNameInput", "EmailInput", "PasswordInput"}) input(field, form);
    button("RegisterButton", form);
    GameObject* code = view("CvRegisterOtpView", canvas);
    input("OtpInput", code);
    button("SubmitButton", code);
    button("OkButton", view("RegistrationCompleteView", canvas));
    button("TapToClaimButton", view("CvRewardScreenView", canvas));
    GameObject* message = view("CvGenericMessage", canvas);
    // The errand quotes this text in its failure, as in "CvGenericMessage: Wrong code". The
    // password case replaces it with the message for a saved password.
    GameObject::Create("Text", message->transform())->AddComponent<engine::ui::Text>()->set_text("Wrong code");
    // A second button named OkButton: its path, not its name, tells it from the one on the
    // complete screen.
    button("OkButton", message);
    // Written before a case makes its errand, so the file already holds a code when the errand
    // starts. Taking whatever is there would type the wrong one.
    std::ofstream(otpFile_) << "111111\n";  // an earlier request's code
  }
  // The statics are reset before the base class takes the engine down, the reverse of SetUp's
  // order.
  void TearDown() override {
    MenuSystem::ResetForTests();
    Global::ResetForTests();
    EngineTest::TearDown();
  }

  GameObject* view(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent->transform());
    go->SetActive(false);
    views_[name] = go;
    return go;
  }
  // Buttons directly under the Canvas also go into views_, so Show can switch them. Nested ones do
  // not: names such as OkButton and SubmitButton repeat between screens and would overwrite each
  // other there.
  void button(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent->transform());
    buttons_.push_back(go);
    if (parent->name() == "Canvas") views_[name] = go;
  }
  // Texts are kept by field name alone, so the EmailInput of the register form and that of the
  // login form share one entry and the later text wins. The listener holds the name's pointer, not
  // a copy, so pass a literal or a string that outlives the field.
  void input(const char* name, GameObject* parent) {
    auto* field = GameObject::Create(name, parent->transform())->AddComponent<engine::ui::InputField>();
    field->onEndEdit.AddListener([this, name](const std::string& text) { ended_[name] = text; });
  }
  // Find reaches shown objects only: the screens are kept by name.
  void Show(const char* name, bool shown) { views_.at(name)->SetActive(shown); }
  // Builds the path from the object up to its root, as in "Canvas/CvGenericMessage/OkButton". The
  // callbacks compare taps with these exact strings, so renaming or moving an object means
  // changing them too.
  static std::string Path(GameObject* go) {
    std::string path = go->name();
    for (GameObject* up = go->parentObject(); up; up = up->parentObject()) path = up->name() + "/" + path;
    return path;
  }
  // A button counts as shown when it and all its parents are active. Input fields are not listed,
  // since only button() fills buttons_.
  std::vector<Tappable> Shown() const {
    std::vector<Tappable> shown;
    for (GameObject* b : buttons_)
      if (b->activeInHierarchy()) shown.push_back({b, Path(b), {}});
    return shown;
  }
  // Looks until the errand is over, at most `looks` times, a tenth of a
  // game second apart; `game` answers each tap as the screens would.
  void Run(AccountErrand& errand, const std::function<void(const std::string&)>& game, int looks = 400) {
    // The tap is noted before the game answers it, so taps_ keeps the order in which the errand
    // acted.
    auto tap = [&](const Tappable& t) {
      taps_.push_back(Path(t.object));
      game(Path(t.object));
    };
    auto print = [this](const std::string& line) { printed_.push_back(line); };
    // The list is built afresh for each look, so a screen opened by a tap is listed from the next
    // look on. The default 400 looks cover 40 game seconds; an errand still going then is simply
    // left, which is why cases check that it is over. The clock runs on from one errand to the
    // next.
    for (int i = 0; i < looks && !errand.over(); ++i) errand.Look(Shown(), now_ += 0.1f, tap, print);
  }
  // These options register a new account; cases for other errands change the mode on their copy.
  // No password is set here, so those the cases expect to be typed come from the errand's side.
  AccountErrand::Options Options() const {
    AccountErrand::Options o;
    o.mode = "register";
    o.email = "someone@tarvello.test";
    o.otpFile = otpFile_;
    return o;
  }
  // Matches part of a line, so a secret inside a longer line is found too. It searches what was
  // printed since printed_ was last cleared.
  bool PrintedAny(const std::string& text) const {
    for (const std::string& line : printed_)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  MenuSystem* host_ = nullptr;
  std::vector<GameObject*> buttons_;
  std::map<std::string, GameObject*> views_;
  std::map<std::string, std::string> ended_;
  std::vector<std::string> taps_;
  std::vector<std::string> printed_;
  float now_ = 0;
  testing_support::TempFolder folder_{"account-errand"};
  // Must stay below folder_: members are initialised in the order they are declared, and this one
  // reads the folder's path.
  std::string otpFile_ = folder_.path() + "/otp.txt";
};

TEST_F(AccountErrandTest, ARegistrationIsTypedSentConfirmedWithTheNewCodeAndItsRewardClaimedOnceOnTheNextStart) {
  AccountErrand errand(Options());
  std::string typedCode;
  Run(errand, [&](const std::string& tapped) {
    if (tapped == "Canvas/CvLoginButton") Show("CvRegisterView", true);
    if (tapped == "Canvas/CvRegisterView/RegisterButton") {
      Show("CvRegisterView", false);
      Show("CvRegisterOtpView", true);
      // The new code appears only once the form is sent. Opening the stream replaces the old code,
      // and the temporary closes at the end of the statement, so the file is complete before the
      // next look.
      std::ofstream(otpFile_) << "424242\n";
    }
    if (tapped == "Canvas/CvRegisterOtpView/SubmitButton") {
      // Taken at the moment of the tap, so it is the code that stood in the field when it was
      // submitted.
      typedCode = ended_["OtpInput"];
      Show("CvRegisterOtpView", false);
      Show("RegistrationCompleteView", true);
    }
    if (tapped == "Canvas/RegistrationCompleteView/OkButton") Show("RegistrationCompleteView", false);
  });
  const AccountErrand::Outcome& out = errand.outcome();
  ASSERT_TRUE(out.over);
  EXPECT_EQ(out.failure, "");
  EXPECT_TRUE(out.signedIn);
  EXPECT_EQ(ended_["FirstNameInput"], "Tarvello");
  EXPECT_EQ(ended_["EmailInput"], "someone@tarvello.test");
  EXPECT_EQ(ended_["PasswordInput"], "Tarvello#2024");
  EXPECT_EQ(typedCode, "424242") << "the code sent for this registration, not the earlier one";
  EXPECT_FALSE(out.rewardClaimed) << "the reward comes with the city map's next entry";
  EXPECT_TRUE(PrintedAny("account: registered"));

  // The next start: signed in (the logout button shows), and the popup queue
  // offers the reward on the city map a moment later.
  Show("CvLoginButton", false);
  Show("CvLogoutButton", true);
  // Claiming pays 5 gems and takes the screen away, so its button is gone from the next look's
  // list.
  auto claim = [&](const std::string& tapped) {
    if (tapped == "Canvas/CvRewardScreenView/TapToClaimButton") {
      GameManagerWallet::set_TG(GameManagerWallet::TG() + 5);
      Show("CvRewardScreenView", false);
    }
  };
  {
    // Nothing offered: the map is watched a moment, then the errand is over.
    AccountErrand again(Options());
    Run(again, claim);
    EXPECT_TRUE(again.outcome().over);
    EXPECT_FALSE(again.outcome().rewardClaimed);
    EXPECT_TRUE(PrintedAny("account: no reward offered"));
  }
  // Shown before the errand is made, so the offer is already up at its first look.
  Show("CvRewardScreenView", true);
  AccountErrand offered(Options());
  Run(offered, claim);
  EXPECT_TRUE(offered.outcome().rewardClaimed);
  EXPECT_EQ(offered.outcome().gemsBeforeReward, 10);
  EXPECT_EQ(offered.outcome().gemsAfterReward, 15);
  int claims = 0;
  // taps_ is not cleared within this case, so the count covers all three errands: one claim in
  // total.
  for (const std::string& t : taps_) claims += t == "Canvas/CvRewardScreenView/TapToClaimButton" ? 1 : 0;
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(PrintedAny("account: reward claimed: gems 10 -> 15"));
  // printed_ also runs through the whole case, so the registration's lines are searched as well as
  // the later ones.
  for (const char* secret : {"someone@tarvello.test", "424242", "Tarvello#2024"})
    EXPECT_FALSE(PrintedAny(secret)) << secret << " was printed";
}

TEST_F(AccountErrandTest, APasswordSignInGoesFromTheLoginFormToTheCompleteScreenAndThePasswordViewSavesTheNewOne) {
  GameObject* canvas = GameObject::Find("Canvas");
  GameObject* login = view("CvLoginView", canvas);
  for (const char* field : {"EmailInput", "PasswordInput"}) input(field, login);
  button("LoginWithPasswordButton", login);
  button("LoginButton", login);
  GameObject* code = view("CvLoginOtpView", canvas);
  input("OtpInput", code);
  button("SubmitButton", code);
  // The login form is reached through the register form, which the map's login button opens.
  button("GoToLoginButton", views_["CvRegisterView"]);
  button("CvPasswordButton", canvas);
  Show("CvPasswordButton", false);
  GameObject* password = view("CvChangePasswordView", canvas);
  for (const char* field : {"CurrentPasswordInput", "NewPasswordInput", "ConfirmPasswordInput"}) input(field, password);
  button("ChangePasswordButton", password);
  struct Case {
    const char* mode;
    const char* current;  // what the password view's current entry is given
    const char* line;
  };
  // Both rounds share one callback that answers either way of signing in, by password or by an
  // emailed code. The checks below require the password way of the change-password round alone.
  for (const Case& c : {Case{"change-password", "Tarvello#2024", "account: password changed"},
                        Case{"set-password", "", "account: password set"}}) {
    SCOPED_TRACE(c.mode);
    // Without this the second round's checks could be met by texts and lines left from the first.
    ended_.clear();
    printed_.clear();
    // The first round ends signed in with the password button showing, so the signed-out map is
    // put back.
    Show("CvLoginButton", true);
    Show("CvLogoutButton", false);
    Show("CvPasswordButton", false);
    AccountErrand::Options o = Options();
    o.mode = c.mode;
    AccountErrand errand(o);
    Run(errand, [&](const std::string& tapped) {
      if (tapped == "Canvas/CvLoginButton") Show("CvRegisterView", true);
      if (tapped == "Canvas/CvRegisterView/GoToLoginButton") {
        Show("CvRegisterView", false);
        Show("CvLoginView", true);
      }
      if (tapped == "Canvas/CvLoginView/LoginWithPasswordButton") {
        Show("CvLoginView", false);
        Show("RegistrationCompleteView", true);
      }
      if (tapped == "Canvas/CvLoginView/LoginButton") {
        Show("CvLoginView", false);
        Show("CvLoginOtpView", true);
        std::ofstream(otpFile_) << "737373\n";
      }
      if (tapped == "Canvas/CvLoginOtpView/SubmitButton") {
        Show("CvLoginOtpView", false);
        Show("RegistrationCompleteView", true);
      }
      if (tapped == "Canvas/RegistrationCompleteView/OkButton") {
        Show("RegistrationCompleteView", false);
        // The password button comes up after the complete screen is closed, so the errand has to
        // confirm that screen before it can go on.
        Show("CvPasswordButton", true);
      }
      if (tapped == "Canvas/CvPasswordButton") Show("CvChangePasswordView", true);
      if (tapped == "Canvas/CvChangePasswordView/ChangePasswordButton") {
        Show("CvChangePasswordView", false);
        Show("CvGenericMessage", true);
        // The view that reports errors also reports success here. Its text changes within the same
        // tap that shows it, so the errand never looks at it with SetUp's error text.
        views_["CvGenericMessage"]->GetComponentInChildren<engine::ui::Text>()->set_text(
            "Your password has been saved.\n");
      }
      if (tapped == "Canvas/CvGenericMessage/OkButton") Show("CvGenericMessage", false);
    });
    const AccountErrand::Outcome& out = errand.outcome();
    ASSERT_TRUE(out.over);
    EXPECT_EQ(out.failure, "");
    EXPECT_TRUE(out.signedIn);
    EXPECT_TRUE(out.passwordSaved);
    EXPECT_EQ(ended_["CurrentPasswordInput"], c.current);
    EXPECT_EQ(ended_["NewPasswordInput"], "Tarvello#2025");
    EXPECT_EQ(ended_["ConfirmPasswordInput"], "Tarvello#2025");
    EXPECT_TRUE(PrintedAny(c.line));
    if (std::string(c.mode) == "change-password") {
      EXPECT_EQ(ended_["PasswordInput"], "Tarvello#2024") << "signed in with the password";
      EXPECT_TRUE(PrintedAny("account: logged in with the password"));
    }
    for (const char* secret : {"someone@tarvello.test", "Tarvello#2024", "Tarvello#2025", "737373"})
      EXPECT_FALSE(PrintedAny(secret)) << secret << " was printed";
  }
}

TEST_F(AccountErrandTest, AnErrorMessageOrAMissingButtonEndsTheErrandAsFailed) {
  {
    AccountErrand errand(Options());
    Run(errand, [&](const std::string& tapped) {
      if (tapped == "Canvas/CvLoginButton") Show("CvRegisterView", true);
      // The message comes up while the register form is still shown, and the errand must stop at
      // it instead of going on with the form.
      if (tapped == "Canvas/CvRegisterView/RegisterButton") Show("CvGenericMessage", true);
    });
    EXPECT_TRUE(errand.outcome().over);
    EXPECT_FALSE(errand.outcome().signedIn);
    EXPECT_EQ(errand.outcome().failure, "CvGenericMessage: Wrong code");
  }
  Show("CvGenericMessage", false);
  Show("CvRegisterView", false);
  // With the logout button hidden since SetUp, the map now shows neither, so the second errand
  // finds no way to start and has to give up by itself.
  Show("CvLoginButton", false);
  AccountErrand none(Options());
  Run(none, [](const std::string&) {});
  EXPECT_TRUE(none.outcome().over);
  EXPECT_EQ(none.outcome().failure, "no login button on the city map");
}

TEST_F(AccountErrandTest, AWebShopOrdersRewardScreenOverTheSettingsPanelIsClaimedBeforeThePanelCloses) {
  // Signed in on an earlier start; the settings panel is open and the city
  // map's entry puts the order's reward screen over it, so the panel's close
  // cannot be reached until the screen is claimed.
  Show("CvLoginButton", false);
  Show("CvLogoutButton", true);
  GameObject* canvas = GameObject::Find("Canvas");
  GameObject* settings = view("SettingScreen", canvas);
  button("CloseButton", settings);
  // The button sits under the panel, not the Canvas, so views_ does not have it; it is picked up
  // as the last one added.
  GameObject* close = buttons_.back();
  // The scene knows nothing of one screen covering another. Switching the button off stands for
  // that, as it drops out of Shown() until the claim.
  close->SetActive(false);
  Show("SettingScreen", true);
  button("ClaimButton", view("XsollaRewardScreen", canvas));
  Show("XsollaRewardScreen", true);
  AccountErrand::Options o = Options();
  o.mode = "login";
  o.webshop = true;
  AccountErrand errand(o);
  Run(errand, [&](const std::string& tapped) {
    if (tapped == "Canvas/XsollaRewardScreen/ClaimButton") {
      Show("XsollaRewardScreen", false);
      close->SetActive(true);
    }
    if (tapped == "Canvas/SettingScreen/CloseButton") Show("SettingScreen", false);
  });
  const AccountErrand::Outcome& out = errand.outcome();
  ASSERT_TRUE(out.over);
  EXPECT_EQ(out.failure, "");
  EXPECT_TRUE(out.orderClaimed) << "the errand waited behind the reward screen";
  EXPECT_TRUE(PrintedAny("webshop: reward screen"));
  // Calling front() on an empty vector is undefined, so the case stops here if nothing was tapped.
  ASSERT_FALSE(taps_.empty());
  EXPECT_EQ(taps_.front(), "Canvas/XsollaRewardScreen/ClaimButton");
}

TEST_F(AccountErrandTest, TheCodeIsTheFilesLastLineTrimmed) {
  struct Case {
    const char* what;
    std::optional<const char*> text;  // none: no file
    std::optional<std::string> code;
  };
  // In the last row the blank line at the end is passed over and 222222 is taken, not the older
  // 111111. The row before it loses its spaces and the carriage return.
  const Case cases[] = {
      {"no file", std::nullopt, std::nullopt},
      {"an empty file", "", std::nullopt},
      {"one line", "123456\n", "123456"},
      {"no end of line, spaces", "  654321 \r", "654321"},
      {"the latest of several", "111111\n222222\n\n", "222222"},
  };
  const std::string path = folder_.path() + "/codes.txt";
  for (const Case& c : cases) {
    // Clears the file of the row before, so that a row without text really meets no file.
    std::remove(path.c_str());
    if (c.text) std::ofstream(path) << *c.text;
    EXPECT_EQ(AccountErrand::ReadCode(path), c.code) << c.what;
  }
  EXPECT_EQ(AccountErrand::ReadCode(""), std::nullopt);
}

}  // namespace
