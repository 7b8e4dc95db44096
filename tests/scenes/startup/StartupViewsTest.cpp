// The start-up views as the components will find them: every object a
// component holds is there under its name, opened later means built hidden,
// "shown under a parent" has that parent, and every static label has a text.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/localisation/Localization.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiDriver.h"
#include "scenes/startup/StartupViews.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "support/ViewTestSupport.h"

namespace viewtest {
namespace {

using engine::GameObject;
using Field = std::pair<const char*, const void*>;

// Takes the pointers as const void*, so objects, components and sprites can share one list. A null
// is reported as "view.field" and the loop goes on, so one run names all the missing fields. A
// field added to a view struct is not covered until it is added to the test's list too.
void ExpectAllSet(const std::vector<Field>& fields, const char* view) {
  for (const auto& [name, ptr] : fields) EXPECT_NE(ptr, nullptr) << view << "." << name;
}

// Compares the object's own flag, activeSelf, and not whether it can be seen: an object with its
// flag on under a hidden parent counts as shown here. A null pointer ends this helper at that
// entry, because ASSERT returns from the function it stands in; the entries after it go unchecked,
// while the calling test carries on.
void ExpectShown(const std::vector<std::pair<const char*, GameObject*>>& objects, bool shown) {
  for (const auto& [name, go] : objects) {
    ASSERT_NE(go, nullptr) << name;
    EXPECT_EQ(go->activeSelf(), shown) << name << (shown ? " should be built shown" : " should be built hidden");
  }
}

// Gives the direct parent, not the top of the hierarchy. The object must have a parent, since the
// result of parent() is used without a null check; for a root object use transform()->root().
GameObject* ParentOf(GameObject* go) { return go->transform()->parent()->gameObject(); }

// The label a button shows.
std::string LabelOf(const engine::ui::Button* button) {
  // A button without a text gives an empty string, so a comparison with the expected label fails
  // with a readable message instead of following a null pointer.
  const auto* label = button->GetComponentInChildren<engine::ui::Text>();
  return label ? label->text() : std::string{};
}

// Fixture for the views on their own: a test builds one view with its builder function and looks
// at the pointers in the returned struct, with no start-up flow running. BuildQuietly comes first
// in most tests, and ExpectKnownKeys follows once the labels exist.
class StartupViewsTest : public ViewTest {
 protected:
  // Builds without a warning or an error in the log (a controller or sprite
  // that cannot be found would say so).
  template <class F>
  auto BuildQuietly(F build) {
    // Capturing starts before the build and lasts through the first step, so trouble logged while
    // the objects are made and trouble logged on their first frame both count.
    engine::LogCapture log;
    auto view = build();
    Step();
    // Plain log lines are allowed; these three types are not. The failure text shows the first
    // message captured of whatever type, which need not be the one that was counted.
    for (engine::LogType type : {engine::LogType::Error, engine::LogType::Exception, engine::LogType::Warning})
      EXPECT_EQ(log.Count(type), 0u) << (log.messages().empty() ? "" : log.messages().front().text);
    // The view comes back after one step has already run, so callers see the state after the first
    // frame and not the bare result of the builder.
    return view;
  }
  // Every label's key is in the text table.
  void ExpectKnownKeys() {
    // An empty list of keys passes, so this means something only after a view with labels has been
    // built. It checks that the key exists, not what the text says.
    for (const std::string& key : LocalisedKeys()) EXPECT_TRUE(Localization::Exists(key)) << key;
  }
};

TEST_F(StartupViewsTest, AgreementSceneHasItsPopupHidden) {
  startup::AgreementView v = BuildQuietly(startup::BuildAgreementView);
  ExpectAllSet({{"eventSystem", v.eventSystem},
                {"rootCanvas", v.rootCanvas},
                {"canvasScaler", v.canvasScaler},
                {"background", v.background},
                {"logo", v.logo},
                {"agreementPopUp", v.agreementPopUp},
                {"agreementTitleText", v.agreementTitleText},
                {"agreementText", v.agreementText},
                {"acceptButton", v.acceptButton},
                {"termsOfUseButton", v.termsOfUseButton},
                {"privacyPolicyButton", v.privacyPolicyButton}},
               "AgreementView");
  // The popup's own flag has to be off, since the scene opens it later by switching on this one
  // object, as the second half of this test does.
  ExpectShown({{"agreementPopUp", v.agreementPopUp}}, false);
  ExpectKnownKeys();
  EXPECT_EQ(v.canvasScaler->referenceResolution, engine::Vector2(1280, 720));
  // The logo is all the scene shows: in the middle of the screen, not high up
  // where it stood above the popup.
  Step();
  // The rectangle is read after a further step and in screen units, so it can be compared with
  // Screen::width() and Screen::height() directly.
  const engine::Rect logo = viewtest::ImageRect(v.logo->rectTransform());
  // Compares centres, so the logo may change size without breaking the test. On a screen 1280 wide
  // the middle is 640: a logo 400 wide passes at x = 440, as 440 + 200 = 640, and fails at x =
  // 442, which is more than one unit off.
  EXPECT_NEAR(logo.x + logo.width / 2, engine::Screen::width() / 2.0f, 1.0f);
  EXPECT_NEAR(logo.y + logo.height / 2, engine::Screen::height() / 2.0f, 1.0f);

  // Opened by hand, as no component drives the scene here. The step that follows lets the popup
  // settle before its label is read and its button is tapped.
  v.agreementPopUp->SetActive(true);
  Step();
  EXPECT_EQ(LabelOf(v.acceptButton), "Accept");
  int clicks = 0;
  v.acceptButton->onClick.AddListener([&] { ++clicks; });
  // Tap looks the object up by name while the listener sits on the view's pointer, so a click that
  // arrives also proves that "AcceptButton" and v.acceptButton are the same button. The count of
  // exactly one rules out a tap that is delivered twice.
  EXPECT_TRUE(engine::ui::UiDriver::Tap("AcceptButton")) << "nothing covers the accept button";
  EXPECT_EQ(clicks, 1);
}

// The account progress the splash's gift reads.
struct GiftProgress : Corvane::Games::CvLogin::ICVProgressionManager {
  // Public, so the test can change the progress directly between checks. The getter hands out a
  // copy; a reader that keeps its copy does not see a later change and has to ask again.
  Corvane::Games::LoginFlow::Modals::CVProgressionData record;
  Corvane::Games::LoginFlow::Modals::CVProgressionData CVProgressionData() override { return record; }
  void set_CVProgressionData(const Corvane::Games::LoginFlow::Modals::CVProgressionData& data) override {
    record = data;
  }
  // These do nothing, so the record survives a delete or a reset, and a call to them leaves no
  // trace a test could check.
  void DeletePlayerPrefsData() override {}
  void ResetGameData() override {}
  void SaveAllProgressionData() override {}
};

// The gift beside "Play as Guest" was a gift box with amounts that a tap did
// nothing with: it is a picture under its caption of what signing in to an
// account gives, the account login's gems, and it goes while there is no
// such gift to earn.
TEST_F(StartupViewsTest, TheSplashGiftPicturesTheAccountSignInsGemsAndGoesWhileThereIsNone) {
  using Vessik::Core::Dependency::DependencyResolver;
  // The test keeps its own shared pointers to both objects after registering them, so it can
  // change the answers later while the view goes on reading the same instances.
  auto config = std::make_shared<CVLoginFirebaseDataHandler>();
  auto progress = std::make_shared<GiftProgress>();
  // Both are registered before the view is built, so a lookup during the build or its first step
  // already finds them.
  DependencyResolver::Register<CVLoginFirebaseDataHandler>(config);
  // Registered under the interface, the type the lookup goes by. The cast pointer shares ownership
  // with progress, so a write to progress->record is what the registered object returns.
  DependencyResolver::Register<Corvane::Games::CvLogin::ICVProgressionManager>(
      std::static_pointer_cast<Corvane::Games::CvLogin::ICVProgressionManager>(progress));
  startup::SplashView v = BuildQuietly(startup::BuildSplashView);
  v.facebookButtonParent->SetActive(true);
  // Switching the gift off first makes the next call a real change from hidden to shown; after a
  // check that left it visible, SetActive(true) alone would change nothing. The flag is read one
  // step later, so the result is the gift's own decision: true if it stayed on, false if it
  // switched itself off again.
  auto show = [&] {
    v.giftBox->SetActive(false);
    v.giftBox->SetActive(true);
    Step();
    return v.giftBox->activeSelf();
  };

  // The starting case in which all conditions hold: login active, reward enabled, nothing claimed
  // yet. The gift stays, and the 7 from gemsAmount must turn up as the text "7". Each case below
  // spoils one condition.
  config->SetCVLoginData(R"({"isActive":true,"isRewardEnabled":true,"gemsAmount":7})");
  ASSERT_TRUE(show()) << "the sign-in's gift is there to earn";
  EXPECT_EQ(v.fbLoginGemText->text(), "7");
  // The argument true takes in inactive children as well, so a button that is merely hidden inside
  // the gift would fail this too.
  EXPECT_TRUE(v.giftBox->GetComponentsInChildren<engine::ui::Selectable>(true).empty()) << "the gift is no button";
  // The caption may be any text under the gift, so the loop accepts a match at any place and
  // ignores the others, such as the gem amount. Comparing with the table's own entry keeps the
  // check independent of the wording.
  bool captioned = false;
  for (engine::ui::Text* text : v.giftBox->GetComponentsInChildren<engine::ui::Text>(true))
    captioned = captioned || text->text() == Localization::Get("splashLoginGift");
  EXPECT_TRUE(captioned) << "the gift says what it is for";

  // The login settings stay as they were, so the claim flag alone must be what hides the gift.
  progress->record.canClaimReward = true;
  EXPECT_FALSE(show()) << "the gift was earned";
  // The record is cleared before the settings change. With the claim flag still set the gift would
  // stay hidden whatever the settings said, and the next two checks would prove nothing.
  progress->record = {};
  config->SetCVLoginData(R"({"isActive":true,"isRewardEnabled":false,"gemsAmount":7})");
  EXPECT_FALSE(show()) << "signing in gives no gift";
  // The reward is enabled again here, so this case depends on isActive alone.
  config->SetCVLoginData(R"({"isActive":false,"isRewardEnabled":true,"gemsAmount":7})");
  EXPECT_FALSE(show()) << "no account login";
  // The resolver is static and outlives the test, so these two registrations are dropped here;
  // otherwise a later test could find them.
  DependencyResolver::ResetForTests();
}

// Covers the wiring of the loading scene in three stages: the pointers and flags as built, the
// taps once the login choice and the terms are opened by hand, and the demo curtain with its links
// to the loading objects.
TEST_F(StartupViewsTest, SplashSceneHoldsEveryObjectTheLoadingControllerNames) {
  startup::SplashView v = BuildQuietly(startup::BuildSplashView);
  ExpectAllSet({{"eventSystem", v.eventSystem},
                {"rootCanvas", v.rootCanvas},
                {"canvas", v.canvas},
                {"soundManagerForSplash", v.soundManagerForSplash},
                {"loadingAnimatorObject", v.loadingAnimatorObject},
                {"loadingTipsObject", v.loadingTipsObject},
                {"loadingText", v.loadingText},
                {"tiptxt", v.tiptxt},
                {"facebookButtonParent", v.facebookButtonParent},
                {"facebookButton", v.facebookButton},
                {"facebookLoginButton", v.facebookLoginButton},
                {"guestButton", v.guestButton},
                {"giftBox", v.giftBox},
                {"fbLoginGemText", v.fbLoginGemText},
                {"_TermsOfuse", v._TermsOfuse},
                {"_TermsOfuse_English", v._TermsOfuse_English},
                {"_TermsOfuse_Arabic", v._TermsOfuse_Arabic},
                {"termsOfUseRect", v.termsOfUseRect},
                {"andTextRect", v.andTextRect},
                {"privacyPolicyRect", v.privacyPolicyRect},
                {"termsOfUseButton", v.termsOfUseButton},
                {"privacyPolicyButton", v.privacyPolicyButton},
                {"termsOfUseButtonArabic", v.termsOfUseButtonArabic},
                {"privacyPolicyButtonArabic", v.privacyPolicyButtonArabic},
                {"notificationPopUp", v.notificationPopUp},
                {"notificationTitleText", v.notificationTitleText},
                {"notificationText", v.notificationText},
                {"notificationPopUpOkButton", v.notificationPopUpOkButton},
                {"notificationPopUpCloseButton", v.notificationPopUpCloseButton},
                {"internetConnectionPopup", v.internetConnectionPopup},
                {"internetConnectionRetryButton", v.internetConnectionRetryButton},
                {"refreshButton", v.refreshButton},
                {"permissionPopup", v.permissionPopup},
                {"permissionPopupCloseButton", v.permissionPopupCloseButton},
                {"errorPopUp", v.errorPopUp},
                {"errorPopUpText", v.errorPopUpText},
                {"errorPopUpButton", v.errorPopUpButton},
                {"multipleDeviceOnlinePopUp", v.multipleDeviceOnlinePopUp},
                {"multipleDeviceOnlineYesButton", v.multipleDeviceOnlineYesButton},
                {"multipleDeviceOnlineNoButton", v.multipleDeviceOnlineNoButton},
                {"pressAgainToExit", v.pressAgainToExit},
                {"cloudAnimator", v.cloudAnimator},
                {"cloudAnimationEvents", v.cloudAnimationEvents}},
               "SplashView");
  ExpectShown({{"loadingAnimatorObject", v.loadingAnimatorObject}, {"loadingTipsObject", v.loadingTipsObject}}, true);
  // _TermsOfuse_Arabic is hidden by its own flag, while _TermsOfuse_English is not in this list.
  // Opening _TermsOfuse therefore must not bring up the Arabic links, and the taps further down go
  // to the English ones.
  ExpectShown({{"facebookButtonParent", v.facebookButtonParent},
               {"giftBox", v.giftBox},
               {"_TermsOfuse", v._TermsOfuse},
               {"_TermsOfuse_Arabic", v._TermsOfuse_Arabic},
               {"notificationPopUp", v.notificationPopUp},
               {"internetConnectionPopup", v.internetConnectionPopup},
               {"permissionPopup", v.permissionPopup},
               {"errorPopUp", v.errorPopUp},
               {"multipleDeviceOnlinePopUp", v.multipleDeviceOnlinePopUp},
               {"pressAgainToExit", v.pressAgainToExit}},
              false);
  ExpectKnownKeys();
  // The two fields name one thing in two ways, the object and the button component on it, so
  // hiding the first also takes away the second.
  EXPECT_EQ(v.facebookButton, v.facebookLoginButton->gameObject());
  EXPECT_EQ(v.canvasScalers.size(), 3u);

  // The terms layout places boxes by their left edge and widens their first child.
  for (engine::ui::RectTransform* box : {v.termsOfUseRect, v.andTextRect, v.privacyPolicyRect}) {
    // With pivot x = 0 a box grows to the right only. One placed at 20 and widened from 100 to 150
    // then covers 20 to 170; with a centred pivot the left edge would move 25 to the left and run
    // into the box before it.
    EXPECT_EQ(box->pivot(), engine::Vector2(0, 0.5f)) << box->gameObject()->name();
    // All three boxes share one parent, so their positions are measured from the same origin and
    // can be lined up one after the other.
    EXPECT_EQ(ParentOf(box->gameObject()), v._TermsOfuse_English) << box->gameObject()->name();
  }
  // An ASSERT, because the layout reaches for the first child of these boxes. The "and" text
  // between the links is left out, as it need not have a child.
  for (engine::ui::RectTransform* link : {v.termsOfUseRect, v.privacyPolicyRect})
    ASSERT_GT(link->transform()->childCount(), 0) << link->gameObject()->name();

  // Once shown, the links and the guest button take taps (the links through
  // their tap areas: the labels themselves let taps pass).
  v.facebookButtonParent->SetActive(true);
  // Two switches are needed: the login buttons and the terms row are each hidden by a flag of
  // their own.
  v._TermsOfuse->SetActive(true);
  Step();
  // One counter per button, checked after all three taps. If the privacy tap landed on the terms
  // link, the counts would read 2 and 0 instead of 1 and 1, even though Tap itself had succeeded.
  int terms = 0, privacy = 0, guest = 0;
  v.termsOfUseButton->onClick.AddListener([&] { ++terms; });
  v.privacyPolicyButton->onClick.AddListener([&] { ++privacy; });
  v.guestButton->onClick.AddListener([&] { ++guest; });
  EXPECT_TRUE(engine::ui::UiDriver::Tap("TermsOfUseText"));
  EXPECT_TRUE(engine::ui::UiDriver::Tap("PrivacyPolicyText"));
  EXPECT_TRUE(engine::ui::UiDriver::Tap("GuestButton"));
  EXPECT_EQ(terms, 1);
  EXPECT_EQ(privacy, 1);
  EXPECT_EQ(guest, 1);

  // The demo curtain: its root plays the splash controller and gets its events.
  ASSERT_FALSE(v.cloudObj.empty());
  // The order of cloudObj matters: the first entry must be the curtain's root, the object that
  // carries the animator. The start-up flow test also takes front() as the curtain.
  EXPECT_EQ(v.cloudObj.front(), v.cloudAnimator->gameObject());
  EXPECT_EQ(v.cloudAnimationEvents->gameObject(), v.cloudAnimator->gameObject());
  ASSERT_NE(v.cloudAnimator->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(v.cloudAnimator->runtimeAnimatorController()->name, startup::kSplashCloudController);
  // Uses activeInHierarchy, unlike the lists above: a part of the curtain may have its own flag on
  // as long as a parent hides it.
  for (GameObject* go : v.cloudObj) EXPECT_FALSE(go->activeInHierarchy()) << go->name();
  // The curtain's event component holds links of its own to the sound manager, the loading
  // animation and the tips. They must point at this scene's objects, or its events would act on
  // nothing or on the wrong ones.
  EXPECT_EQ(v.cloudAnimationEvents->soundManagerForSplashObj.get(), v.soundManagerForSplash);
  EXPECT_NE(v.cloudAnimationEvents->cloudWoosh, nullptr);
  EXPECT_EQ(v.cloudAnimationEvents->loadingObject.get(), v.loadingAnimatorObject);
  EXPECT_EQ(v.cloudAnimationEvents->tipsObject.get(), v.loadingTipsObject);
}

TEST_F(StartupViewsTest, HostCarriesTheCurtainClosedAndItsWidgetsHidden) {
  startup::HostView v = BuildQuietly(startup::BuildHostView);
  // Both copies in the sync popup have the same set of widgets, so one check serves both. The name
  // passed in starts the failure text, which then reads for example "mobileData.coins".
  auto side = [](const startup::ResetDataView& s, const char* which) {
    ExpectAllSet({{"xp", s.xp},
                  {"coins", s.coins},
                  {"gems", s.gems},
                  {"time", s.time},
                  {"xpProgressBar", s.xpProgressBar},
                  {"coinsProgressBar", s.coinsProgressBar},
                  {"gemsProgressBar", s.gemsProgressBar},
                  {"parentBg", s.parentBg},
                  {"xpImage", s.xpImage},
                  {"coinsImage", s.coinsImage},
                  {"gemsImage", s.gemsImage},
                  {"selectButton", s.selectButton}},
                 which);
    // A bar shows its progress through the fill amount, which has an effect only on an image of
    // the Filled type; with another type the bar would look full at any value.
    for (engine::ui::Image* bar : {s.xpProgressBar, s.coinsProgressBar, s.gemsProgressBar})
      EXPECT_EQ(bar->type(), engine::ui::Image::Type::Filled) << which;
  };
  side(v.cloudData, "cloudData");
  side(v.mobileData, "mobileData");
  ExpectAllSet({{"cloudParent", v.cloudParent},
                {"cloudObject", v.cloudObject},
                {"cloudAnimator", v.cloudAnimator},
                {"cloudAnimationEvents", v.cloudAnimationEvents},
                {"closedCloudObject", v.closedCloudObject},
                {"loadingTruckImage", v.loadingTruckImage},
                {"truckImages", v.truckImages.get()},
                {"SeasonaltruckImages", v.SeasonaltruckImages.get()},
                {"cloudLoadingText", v.cloudLoadingText},
                {"starterPackParent", v.starterPackParent},
                {"starterPack", v.starterPack},
                {"starterPackButton", v.starterPackButton},
                {"starterPackTimer", v.starterPackTimer},
                {"starterPackTimerText", v.starterPackTimerText},
                {"connectionLostPopUp", v.connectionLostPopUp},
                {"connectionLostRetryText", v.connectionLostRetryText},
                {"obj_RetryGray", v.obj_RetryGray},
                {"obj_RetryGreen", v.obj_RetryGreen},
                {"retryButton", v.retryButton},
                {"connectionLostCloseButton", v.connectionLostCloseButton},
                {"loadingScreen", v.loadingScreen},
                {"resetSyncPopUpParent", v.resetSyncPopUpParent},
                {"resetSyncPopUp", v.resetSyncPopUp},
                {"cloudConfirmationPopUp", v.cloudConfirmationPopUp},
                {"cloudConfirmationPopUpText", v.cloudConfirmationPopUpText},
                {"cloudConfirmationYesButton", v.cloudConfirmationYesButton},
                {"cloudConfirmationNoButton", v.cloudConfirmationNoButton},
                {"greenProgressBar", v.greenProgressBar.get()},
                {"greyProgressBar", v.greyProgressBar.get()}},
               "HostView");
  // The lists are filled by position and the code below indexes into two of them, so their lengths
  // belong to the view's contract just as the pointers do.
  EXPECT_EQ(v.canvasScalerArray.size(), 3u);
  EXPECT_EQ(v.resetSyncRadioButton.size(), 2u);
  EXPECT_EQ(v.resetSyncConfirmButton.size(), 2u);
  EXPECT_EQ(v.cloudPopUpGreyImages.size(), 4u);
  EXPECT_EQ(v.cloudPopUpBlueImages.size(), 4u);
  ExpectKnownKeys();

  // A scene starts under the closed curtain, which the host then opens.
  ExpectShown({{"cloudParent", v.cloudParent},
               {"cloudObject", v.cloudObject},
               {"closedCloudObject", v.closedCloudObject},
               {"obj_RetryGray", v.obj_RetryGray}},
              true);
  // Neither radio mark is on, so the sync popup starts with nothing selected. Of the retry pair
  // the grey one is on and the green one off: exactly one of the two shows when the popup opens.
  ExpectShown({{"starterPackParent", v.starterPackParent},
               {"connectionLostPopUp", v.connectionLostPopUp},
               {"obj_RetryGreen", v.obj_RetryGreen},
               {"loadingScreen", v.loadingScreen},
               {"resetSyncPopUpParent", v.resetSyncPopUpParent},
               {"cloudConfirmationPopUp", v.cloudConfirmationPopUp},
               {"resetSyncRadioButton[0]", v.resetSyncRadioButton[0]},
               {"resetSyncRadioButton[1]", v.resetSyncRadioButton[1]},
               {"resetSyncConfirmButton[1]", v.resetSyncConfirmButton[1]}},
              false);
  // These three are opened through their parents. A widget moved elsewhere in the hierarchy would
  // no longer appear or vanish with the parent object that is switched.
  EXPECT_EQ(ParentOf(v.cloudObject), v.cloudParent);
  EXPECT_EQ(ParentOf(v.starterPack), v.starterPackParent);
  EXPECT_EQ(ParentOf(v.resetSyncPopUp), v.resetSyncPopUpParent);
  EXPECT_EQ(v.cloudAnimator->gameObject(), v.cloudObject);
  EXPECT_EQ(v.cloudAnimationEvents->gameObject(), v.cloudObject);
  ASSERT_NE(v.cloudAnimator->runtimeAnimatorController(), nullptr);
  EXPECT_EQ(v.cloudAnimator->runtimeAnimatorController()->name, startup::kCloudController);
  // The countdown and its label start at the left-to-right places.
  EXPECT_FLOAT_EQ(v.starterPackTimer->transform()->localPosition().x, 54.3f);
  EXPECT_FLOAT_EQ(v.starterPackTimerText->transform()->localPosition().x, -42.7f);
}

TEST_F(StartupViewsTest, MainMenuHoldsTheHudPopupsAndLevelUpScreens) {
  startup::MainMenuView v = BuildQuietly(startup::BuildMainMenuView);
  ExpectAllSet({{"eventSystem", v.eventSystem},
                {"mainMenuScreenParent", v.mainMenuScreenParent},
                {"mainMenuScreen", v.mainMenuScreen},
                {"logo", v.logo},
                {"playButton", v.playButton},
                {"tipsPanel", v.tipsPanel},
                {"tiptxt", v.tiptxt},
                {"menuHUD", v.menuHUD},
                {"menuHudTotalCoins", v.menuHudTotalCoins},
                {"menuHudTotalGolds", v.menuHudTotalGolds},
                {"menuHudPlayerXpProgressBar", v.menuHudPlayerXpProgressBar},
                {"menuHudPlayerXpLevel", v.menuHudPlayerXpLevel},
                {"menuHudPlayerXpCurrentProgress", v.menuHudPlayerXpCurrentProgress},
                {"nextRewardText", v.nextRewardText},
                {"nextLevelRewardCoinAmount", v.nextLevelRewardCoinAmount},
                {"nextLevelRewardGemAmount", v.nextLevelRewardGemAmount},
                {"nextRewardTextPosition", v.nextRewardTextPosition},
                {"nextRewardCoinTextPosition", v.nextRewardCoinTextPosition},
                {"nextRewardGemTextPosition", v.nextRewardGemTextPosition},
                {"nextRewardGemPosition", v.nextRewardGemPosition},
                {"nextRewardCoinPosition", v.nextRewardCoinPosition},
                {"textPopUp", v.textPopUp},
                {"popupText", v.popupText},
                {"textPopUpCloseButton", v.textPopUpCloseButton},
                {"notificationPopUp", v.notificationPopUp},
                {"notificationTitleText", v.notificationTitleText},
                {"notificationText", v.notificationText},
                {"notificationPopUpCanvas", v.notificationPopUpCanvas},
                {"notificationPopUpOkButton", v.notificationPopUpOkButton},
                {"notificationPopUpCloseButton", v.notificationPopUpCloseButton},
                {"assetDownloadingScreenParent", v.assetDownloadingScreenParent},
                {"assetDownloadingScreen", v.assetDownloadingScreen},
                {"assetDownloadingScreenWithInternet", v.assetDownloadingScreenWithInternet},
                {"assetDownloadingScreenNoInternet", v.assetDownloadingScreenNoInternet},
                {"levelUpCanvas", v.levelUpCanvas},
                {"playerLevelUpScreenParent", v.playerLevelUpScreenParent},
                {"playerLevelUpScreen", v.playerLevelUpScreen},
                {"playerLevelText", v.playerLevelText},
                {"levelUpCoinRewardText", v.levelUpCoinRewardText},
                {"levelUpGoldRewardText", v.levelUpGoldRewardText},
                {"playerLevelUpCloseButton", v.playerLevelUpCloseButton},
                {"onBoardingPlayerXpProgressBar", v.onBoardingPlayerXpProgressBar},
                {"onBoardingPlayerXpLevel", v.onBoardingPlayerXpLevel},
                {"onBoardingPlayerXpCurrentProgress", v.onBoardingPlayerXpCurrentProgress},
                {"newCityUnlockLevelUpScreenParent", v.newCityUnlockLevelUpScreenParent},
                {"newCityUnlockLevelUpScreen", v.newCityUnlockLevelUpScreen},
                {"playerLevelTextCityUnlock", v.playerLevelTextCityUnlock},
                {"levelUpCoinRewardTextCityUnlock", v.levelUpCoinRewardTextCityUnlock},
                {"levelUpGoldRewardTextCityUnlock", v.levelUpGoldRewardTextCityUnlock},
                {"newCityUnlockCloseButton", v.newCityUnlockCloseButton},
                {"unlockScreenImage", v.unlockScreenImage},
                {"unlockScreenImage2", v.unlockScreenImage2},
                {"unlockScreenImage3", v.unlockScreenImage3},
                {"unlockScreenDonutStreet", v.unlockScreenDonutStreet},
                {"unlockPartyBusImage", v.unlockPartyBusImage.get()},
                {"unlockCasinoImage", v.unlockCasinoImage.get()},
                {"cruiseRoyalObject", v.cruiseRoyalObject},
                {"cruiseRoyalTextText", v.cruiseRoyalTextText},
                {"enablecityBanner", v.enablecityBanner},
                {"rateUspopupRoot", v.rateUspopupRoot},
                {"rateUspopup", v.rateUspopup},
                {"rateUsRateButton", v.rateUsRateButton},
                {"rateUsLaterButton", v.rateUsLaterButton},
                {"rateUsCloseButton", v.rateUsCloseButton}},
               "MainMenuView");
  ExpectKnownKeys();

  // The sizes come first and as ASSERTs, because the loops over the buttons and banners below
  // would pass without checking anything if a list were empty. The casts avoid comparing a signed
  // constant with an unsigned size.
  ASSERT_EQ(v.textPopUpOkButtons.size(), static_cast<size_t>(startup::MainMenuView::kTextPopUpOkButtonCount));
  ASSERT_EQ(v.unlockScreenSprite.size(), static_cast<size_t>(startup::MainMenuView::kStreetCount));
  ASSERT_EQ(v.cityBanner.size(), static_cast<size_t>(startup::MainMenuView::kBannerCount));
  for (const startup::CityBannerView& b : v.cityBanner) {
    ExpectAllSet({{"bannerObject", b.bannerObject}, {"foodImage", b.foodImage}, {"nameObject", b.nameObject}},
                 "cityBanner");
    EXPECT_EQ(ParentOf(b.bannerObject), v.enablecityBanner);
  }
  ExpectShown(
      {{"mainMenuScreenParent", v.mainMenuScreenParent}, {"mainMenuScreen", v.mainMenuScreen}, {"menuHUD", v.menuHUD}},
      true);
  // A vector instead of a braced list, since the entries for the buttons and banners are appended
  // in loops. Those share one fixed name, so a failure tells the list but not the index.
  std::vector<std::pair<const char*, GameObject*>> hidden = {
      {"textPopUp", v.textPopUp},
      {"notificationPopUp", v.notificationPopUp},
      {"assetDownloadingScreenParent", v.assetDownloadingScreenParent},
      {"assetDownloadingScreenWithInternet", v.assetDownloadingScreenWithInternet},
      {"assetDownloadingScreenNoInternet", v.assetDownloadingScreenNoInternet},
      {"playerLevelUpScreenParent", v.playerLevelUpScreenParent},
      {"newCityUnlockLevelUpScreenParent", v.newCityUnlockLevelUpScreenParent},
      {"unlockScreenImage2", v.unlockScreenImage2},
      {"unlockScreenImage3", v.unlockScreenImage3},
      {"unlockScreenDonutStreet", v.unlockScreenDonutStreet},
      {"cruiseRoyalObject", v.cruiseRoyalObject},
      {"rateUspopupRoot", v.rateUspopupRoot},
      {"rateUspopup", v.rateUspopup}};
  for (GameObject* ok : v.textPopUpOkButtons) hidden.push_back({"textPopUpOkButtons[i]", ok});
  for (const startup::CityBannerView& b : v.cityBanner)
    hidden.push_back({"cityBanner[i].bannerObject", b.bannerObject});
  ExpectShown(hidden, false);

  // What the screens find through the hierarchy.
  EXPECT_EQ(ParentOf(v.mainMenuScreen), v.mainMenuScreenParent);
  EXPECT_EQ(ParentOf(v.assetDownloadingScreen), v.assetDownloadingScreenParent);
  EXPECT_EQ(ParentOf(v.playerLevelUpScreen), v.playerLevelUpScreenParent);
  EXPECT_EQ(ParentOf(v.newCityUnlockLevelUpScreen), v.newCityUnlockLevelUpScreenParent);
  // The canvas must sit on the direct parent of the popup; one further up the hierarchy would not
  // satisfy this.
  EXPECT_EQ(ParentOf(v.notificationPopUp)->GetComponent<engine::ui::Canvas>(), v.notificationPopUpCanvas);
  // Checks the topmost object, so there may be levels between the popup and its root. Both were
  // expected hidden above, so opening the popup means switching on each of them.
  EXPECT_EQ(v.rateUspopup->transform()->root()->gameObject(), v.rateUspopupRoot);
  // The level-up canvas is also found by name. This breaks if the constant and the built name
  // drift apart, or if another object of the same name is found first.
  EXPECT_EQ(GameObject::Find(startup::kLevelUpCanvasName), v.levelUpCanvas->gameObject());
  // The text sits on the very object that is hidden and shown, not on a child of it, so a single
  // switch controls both.
  EXPECT_EQ(v.cruiseRoyalObject->GetComponent<engine::ui::Text>(), v.cruiseRoyalTextText);
  for (GameObject* second : {v.unlockScreenImage2, v.unlockScreenImage3, v.unlockScreenDonutStreet})
    EXPECT_GT(second->transform()->childCount(), 0) << second->name() << " is shown with its first child";
  // The reward preview starts where the host puts it for left-to-right languages.
  const std::pair<GameObject*, float> places[] = {{v.nextRewardTextPosition, -11.4f},
                                                  {v.nextRewardCoinTextPosition, 51.0f},
                                                  {v.nextRewardGemTextPosition, 81.7f},
                                                  {v.nextRewardGemPosition, 69.0f},
                                                  {v.nextRewardCoinPosition, 32.2f}};
  for (const auto& [go, x] : places) EXPECT_FLOAT_EQ(go->transform()->localPosition().x, x) << go->name();
}

// Labels read their keys in the saved language and follow a change of it
// (the settings screen selects the table's language, which saves it).
TEST_F(StartupViewsTest, LabelsFollowTheSavedLanguage) {
  // Built without BuildQuietly, so messages in the log do not fail this test; it is about the
  // label texts alone.
  startup::MainMenuView v = startup::BuildMainMenuView();
  Step();
  EXPECT_EQ(LabelOf(v.playButton), "Play");
  Localization::set_language("German");
  // Checks that the choice reached the saved setting before any label is read, so a failure to
  // save is not mistaken for a label that does not follow.
  ASSERT_EQ(Global::oldLanguageSelected(), "German");
  Step(2);
  EXPECT_EQ(LabelOf(v.playButton), "Spielen");
  Localization::set_language("Arabic");
  Step(2);
  // The two loose checks, not empty and not the English word, catch a missing translation before
  // the exact comparison. That one takes its expected text from the same table and could not
  // notice it.
  const std::string arabic = LabelOf(v.playButton);
  EXPECT_FALSE(arabic.empty());
  EXPECT_NE(arabic, "Play");
  // In reading order, with Eastern digits; the label shapes it for right-to-left display line by line.
  EXPECT_EQ(arabic, Localization::ArabicForLabel(Localization::Get("play"), true));
  const engine::ui::TextLayout layout = v.playButton->GetComponentInChildren<engine::ui::Text>()->ComputeLayout();
  // One line is required because only lines[0] is read below; a label that wrapped would be
  // compared with just part of its text.
  ASSERT_EQ(layout.lines.size(), 1u);
  // A line can be split into several segments, so they are joined in order to get back the whole
  // text as it is drawn.
  std::string shown;
  for (const auto& segment : layout.lines[0].segments) shown += segment.text;
  // The stored text matches ArabicForLabel and the drawn one ArabicFix. The two comparisons
  // together pin down that shaping happens in the label's layout and not in the text handed to it.
  EXPECT_EQ(shown, Localization::ArabicFix(Localization::Get("play"), true)) << "shaped for right-to-left display";
}

}  // namespace
}  // namespace viewtest
