// The web shop's screens on the program's templates against a scripted
// content server: the art bundle's three states (fetched once, a raised
// version replacing the file, a current file opened without a fetch, nothing
// while the feature is off), the reward screen's two containers and its one
// claim, the store slot's link (https only, no token, nothing copied) and its
// login-required screen, the onboarding order, and screenshots of the
// screens at 1280x720 and 600x800 (kept in $TARVELLO_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "content/paths/AwsConstants.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/registry/DependencyResolver.h"
#include "core/signals/SignalManager.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "scenes/store/StoreScreenView.h"
#include "scenes/viewkit/ViewKit.h"
#include "scenes/webshop/WebShopScenes.h"
#include "services/store/StoreService.h"
#include "services/store/screen/IAPMenuUIHandler.h"
#include "services/store/screen/StoreUIHandler.h"
#include "services/store/webshopui/WebShopGame.h"
#include "services/store/webshopui/XsollaBundleHandler.h"
#include "services/store/webshopui/XsollaOnboarding.h"
#include "services/store/webshopui/XsollaStoreSlot.h"
#include "services/store/webshopui/XsollaUIManager.h"
#include "state/global/Global.h"
#include "support/HttpEngineTest.h"

#if defined(TARVELLO_HAVE_SDL_FONTS)
#include "engine/backends/sdl/SdlFontRasterizer.h"
#endif

namespace {

namespace ws = store::webshopui;
using contracts::RewardDataType;
using contracts::RewardsData;
using engine::GameObject;

constexpr const char* kRoot = "https://cdn.example/";
// At this length the default 600 frames of Until cover 20 seconds of game time, and the 90 frames
// stepped in the onboarding test cover three.
constexpr float kFrame = 1.0f / 30.0f;
// Relative to the test's data folder, and handed to DataFile before it is written. The place on
// the device has no version in its path, unlike the server's address, so the saved version is what
// tells an old file from a current one.
constexpr const char* kDeviceFile = "Xsolla/EventAssets/xsollabundle";
constexpr const char* kVersionKey = "XsollaAssetBundleVersion";

// The version is a folder of its own in the address, so V_1.0 and V_2.0 are two different
// requests, and a test can tell from the address alone which one was asked for.
std::string BundleUrl(const std::string& version) {
  return std::string(kRoot) + "EventAssets/Xsolla/Android/" + version + "/xsollabundle";
}

// The orders' side as the screens read it.
class FakeGame : public ws::IWebShopGame {
 public:
  // Tests change the record in place while the screens are alive. With the bundle version left at
  // its default the handler asks for V_1.0, which is why a device file saved as V_1.0 counts as
  // current.
  ws::XsollaScreenRecord record;
  // A second switch beside the record's enableFeature: both must be true for the feature to be
  // active. The tests here turn off just the record's one.
  bool active = true;
  std::vector<RewardsData> toShow;
  bool hudDone = false, packDone = false;
  bool loggedIn = false;
  int saves = 0, enables = 0, loads = 0;

  ws::XsollaScreenRecord Record() override { return record; }
  bool IsFeatureActive() override { return record.enableFeature && active; }
  // A list is handed out once. The exchange leaves toShow empty, so a test must fill it again
  // before the next opening of the reward screen.
  std::vector<RewardsData> GetRewardsToDisplay() override { return std::exchange(toShow, {}); }
  void SaveProgress(bool) override { ++saves; }
  void LoadProgress() override { ++loads; }
  bool isHudIntroDone() override { return hudDone; }
  bool isPackIntroDone() override { return packDone; }
  void CheckAndEnableXsollaPopup() override { ++enables; }
  bool IsLoggedIn() override { return loggedIn; }
};

// The tutorial as far as the onboarding asks it: which steps were shown.
class Lessons : public contracts::Tutorial {
 public:
  // Kept in the order of display, so a test can check both that a step was shown and that it came
  // after another one.
  std::vector<InGameBoardingIDs> shown;
  // DisplayInGameOnBoarding leaves this false, so a step that was shown does not count as still
  // running and cannot hold back the step after it.
  bool playing = false;
  InGameBoardingIDs current = InGameBoardingIDs::defaultID;
  bool onBoardingPlaying() override { return playing; }
  InGameBoardingIDs currentBoardingID() override { return current; }
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override { shown.push_back(id); }
  void HideInGameOnBoarding(InGameBoardingIDs) override { playing = false; }
};

RewardsData Reward(RewardDataType type, int value) {
  RewardsData r;
  r.rewardType = type;
  r.rewardValue = value;
  return r;
}

class WebShopScreensTest : public testing_support::HttpEngineTest {
 protected:
  WebShopScreensTest() : HttpEngineTest("webshop") {}

  // These statics outlive a test, so they are put back here. The base address must be the same
  // root that BundleUrl uses, or the handler's request would match no scripted reply.
  void ResetStatics() override {
    ::DependencyResolver::ResetForTests();
    MenuSystem::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::SetBaseUrlForTests(kRoot);
  }
  // The order matters: the fakes are set before the bundle handler and the scene's parts are made,
  // so that whatever these look up while being built finds the fakes. The HUD and its store button
  // come before the web shop is added to them.
  void SetUp() override {
    HttpEngineTest::SetUp();
    // The menu's scene: the onboarding steps are offered there only.
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    engine::SceneManager::LoadScene("MainMenu");
    Step();
    engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Links end up in the recorder's list, where the slot tests count and compare them.
    opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Application::SetUrlOpener(opener);
    // The real packaged bundle serves as the server's reply and as the file on the device, so the
    // prefabs loaded in these tests are the ones the game ships. An empty read would make the
    // later failures misleading, hence the check right away.
    shipped = ReadFile(engine::Paths::assetsPath() + "/content/EventAssets/Xsolla/Android/V_1.0/xsollabundle");
    ASSERT_FALSE(shipped.empty()) << "the web shop's bundle is missing from assets/content";
    game = std::make_shared<FakeGame>();
    game->record.enableFeature = true;
    game->record.siteUrl = "https://shop.example/tarvello";
    ws::SetWebShopGame(game);
    lessons = std::make_shared<Lessons>();
    engine().SetService<contracts::Tutorial>(lessons);
    storeService = std::make_shared<store::StoreService>();
    // ResetStatics empties the resolver, so the handler has to be registered again before Resolve
    // can return it.
    ws::XsollaBundleHandler::Register();
    bundles = ws::XsollaBundleHandler::Resolve();
    GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    host = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    // The tests set currentStateID by hand to say where the player is. The component is disabled
    // so that its own per-frame work does not take part.
    host->set_enabled(false);
    host->currentStateID = StateID::CitySelectionState;
    hud = viewkit::RootCanvas("MenuHUD", 9)->gameObject();
    // Must exist before the next call, which receives the HUD: the onboarding test expects this
    // button to carry the first step.
    viewkit::TextButton("GemPlusButton", viewkit::T(hud), "store", {80, 80}, {500, 300}, viewkit::palette::kGreen, 24);
    webshopscene::AddWebShopToMenuScene(nullptr, host, hud);
    screens = ws::XsollaUIManager::Instance();
  }
  // Lets go of the handler while the engine is still running, both the fixture's reference and the
  // resolver's. Clearing one of them alone would leave the shared object alive.
  void BeforeEngineStops() override {
    bundles = nullptr;
    ::DependencyResolver::ResetForTests();
    CoroutineScheduler::ResetForTests();
  }
  // Clearing the preferences also removes the saved bundle version. If it stayed, a later test
  // that expects a first run would start with a version already saved.
  void AfterEngineStops() override {
    ws::SetWebShopGame(nullptr);
    MenuSystem::ResetForTests();
    PopUpManager::ResetForTests();
    Corvane::Tarvello::AWS::AwsConstants::ResetForTests();
    engine::Application::ResetForTests();
    engine::GUIUtility::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
  }

  // The file and its saved version are written together, as a finished download would leave them.
  // Passing a version other than the record's gives an outdated file.
  void PutBundleOnDevice(const std::string& savedVersion = "V_1.0") {
    WriteFile(DataFile(kDeviceFile), shipped);
    engine::PlayerPrefs::SetString(kVersionKey, savedVersion);
  }
  // Every version gets the same bytes, so a test tells a replaced bundle by the saved version and
  // the requests, not by the content. A delay holds the reply back, which leaves time to look at
  // the state while the fetch is still under way.
  void Serve(const std::string& version, int delayFrames = 0) {
    fake->AddReply(BundleUrl(version), {.status = 200, .body = shipped, .delayFrames = delayFrames});
  }
  int RequestsTo(const std::string& url) const {
    int n = 0;
    for (const auto& r : fake->requests()) n += r.url == url ? 1 : 0;
    return n;
  }
  // Returns false when the frames run out, so callers assert on the result instead of hanging.
  bool Until(const std::function<bool()>& done, int maxFrames = 600) {
    return StepUntil(done, maxFrames, kFrame, std::chrono::microseconds(500));
  }
  // Used where a test waits for something that must not happen, or for a screen to finish closing.
  // The short real sleep gives other threads time to run, which stepping game time alone would
  // not.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Step(1, kFrame);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
  // The quick way to loaded screens for tests that are not about fetching: file and version match
  // the record, so no reply has to be scripted.
  bool LoadFromDevice() {
    PutBundleOnDevice();
    bundles->LoadEventBundle(true);
    return Until([&] { return bundles->IsBundleLoaded(); });
  }
  // The cast is unchecked and relies on the RewardScreen popup being this view type. A null popup
  // stays null through the cast, so callers test the pointer before using it.
  ws::XsollaRewardDistributionView* RewardScreen() const {
    return static_cast<ws::XsollaRewardDistributionView*>(screens->GetPopUp(ws::XsollaPopup::RewardScreen));
  }
  // Inactive entries are left out of the search, so entries waiting for reuse do not raise the
  // count.
  int ActiveEntriesIn(GameObject* container) const {
    int n = 0;
    for (auto* entry : container->GetComponentsInChildren<ws::XsollaRewardView>(false)) n += entry ? 1 : 0;
    return n;
  }

  std::string shipped;
  std::shared_ptr<FakeGame> game;
  std::shared_ptr<Lessons> lessons;
  std::shared_ptr<engine::RecordingUrlOpener> opener;
  std::shared_ptr<store::StoreService> storeService;
  std::shared_ptr<ws::XsollaBundleHandler> bundles;
  // The plain pointers refer to objects that live in the engine's scene. The fixture does not
  // delete them, and they must not be used once the engine has stopped.
  MenuSystem* host = nullptr;
  GameObject* hud = nullptr;
  ws::XsollaUIManager* screens = nullptr;
};

// ------------------------------------------------------------------ the bundle

TEST_F(WebShopScreensTest, FirstRunFetchesTheBundleThenPreloadsTheRewardScreenAndTellsTheOthers) {
  int signals = 0;
  struct Counter {
    int* n;
    void On(const ws::XsollaBundleLoadedSignal&) { ++*n; }
  } counter{&signals};
  auto& hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>::Me();
  hub.SubscribeSignal(&counter, &Counter::On);
  // The reply is scripted before the check, because the request goes out within
  // CheckForXsollaBundle itself: the count below is already 1 with no frame stepped.
  Serve("V_1.0", 4);

  storeService->CheckForXsollaBundle();
  ASSERT_EQ(RequestsTo(BundleUrl("V_1.0")), 1);
  // Relies on the delayed reply. The request has been sent but nothing has come back, so a version
  // saved at this point would describe a file that is not there.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(kVersionKey)) << "the version is saved once the file is in place";
  ASSERT_TRUE(Until([&] { return bundles->IsBundleLoaded(); }));
  EXPECT_TRUE(DataFileExists(kDeviceFile));
  EXPECT_EQ(engine::PlayerPrefs::GetString(kVersionKey), "V_1.0");
  // The names are those of the prefabs inside the bundle, so this shows that the file was opened
  // and its contents can be reached, not merely that it was stored.
  for (const char* name : {"Canvas_XsollaRewards", "Canvas_CVPopup", "XsollaIAPPack"})
    EXPECT_TRUE(bundles->GetPrefab(name)) << name;
  EXPECT_TRUE(screens->HasPopupLoaded(ws::XsollaPopup::RewardScreen)) << "the automatic popup is preloaded";
  EXPECT_EQ(storeService->GetXsollaPopUpForAutoPopup().size(), 1u);
  EXPECT_EQ(game->enables, 1) << "the orders' side may raise the reward screen";
  EXPECT_EQ(signals, 1);
  // The hub was given the address of a local object, so the subscription has to end before the
  // test returns.
  hub.UnsubscribeSignal(&counter, &Counter::On);

  // Loaded and current: the next city-map entry fetches nothing.
  storeService->CheckForXsollaBundle();
  // A wrongly repeated fetch would show up as a second request, so a few frames pass before the
  // count is compared.
  Frames(5);
  EXPECT_EQ(RequestsTo(BundleUrl("V_1.0")), 1);
}

TEST_F(WebShopScreensTest, AVersionRaisedByALaterConfigurationReplacesTheFileAndIsSavedAfterTheFetch) {
  PutBundleOnDevice("V_1.0");
  // The saved V_1.0 no longer equals the record's V_2.0, and that difference is what makes the
  // check fetch although a file is present.
  game->record.bundleVersion = "V_2.0";  // arrives after the first load of the run
  Serve("V_2.0", 4);
  storeService->CheckForXsollaBundle();
  EXPECT_TRUE(DataFileExists(kDeviceFile)) << "the outdated file stays until the new one is in place";
  EXPECT_EQ(RequestsTo(BundleUrl("V_2.0")), 1) << "the address follows the record in use";
  // File and version change together, after the reply. If the version were raised first and the
  // download then failed, the old file would pass for the new one and would not be fetched again.
  EXPECT_EQ(engine::PlayerPrefs::GetString(kVersionKey), "V_1.0");
  ASSERT_TRUE(Until([&] { return bundles->IsBundleLoaded(); }));
  EXPECT_EQ(engine::PlayerPrefs::GetString(kVersionKey), "V_2.0");
  EXPECT_FALSE(bundles->IsVersionMismatch());
}

TEST_F(WebShopScreensTest, ACurrentFileLoadsWithoutAFetchAndTheFeatureOffLoadsNothing) {
  game->record.enableFeature = false;
  PutBundleOnDevice("V_1.0");
  // The file on the device is present and current, so the switch is the one thing that can keep it
  // from loading.
  storeService->CheckForXsollaBundle();
  Frames(5);
  EXPECT_FALSE(bundles->IsBundleLoaded()) << "nothing is loaded with the feature off";

  game->record.enableFeature = true;
  storeService->CheckForXsollaBundle();
  ASSERT_TRUE(Until([&] { return bundles->IsBundleLoaded(); }));
  // Looks at all requests, not just those for one address, so a fetch of any version would fail
  // here.
  EXPECT_TRUE(fake->requests().empty());
}

// ------------------------------------------------------------------ the reward screen

TEST_F(WebShopScreensTest, TwoRewardsUseTheStaticContainerAndThreeTheDynamicOne) {
  ASSERT_TRUE(LoadFromDevice());
  struct Case {
    std::vector<RewardsData> rewards;
    bool dynamic;
  };
  // The two lists lie on either side of the limit: two rewards still fit the static container, a
  // third one moves the screen to the dynamic one.
  const Case cases[] = {
      {{Reward(RewardDataType::Gems, 500), Reward(RewardDataType::Coins, 20000)}, false},
      {{Reward(RewardDataType::Gems, 500), Reward(RewardDataType::Coins, 20000), Reward(RewardDataType::Gems, 50)},
       true},
  };
  // Both cases run on the same loaded bundle, so the second opening also shows that the first one
  // left no entries or state behind.
  for (const Case& c : cases) {
    game->toShow = c.rewards;
    // The counter runs on through both cases, so the check below compares with the value just
    // before this opening.
    const int savesBefore = game->saves;
    storeService->ShowXsollaPopup(ws::XsollaPopup::RewardScreen);
    ws::XsollaRewardDistributionView* view = RewardScreen();
    ASSERT_TRUE(view && view->IsPopupActive());
    EXPECT_EQ(view->gameObject()->name(), "XsollaRewardScreen");
    GameObject* used = c.dynamic ? view->dynamicContainer.get() : view->staticContainer.get();
    // For the container not in use it is the parent that gets switched off, so the parent is the
    // object to look at.
    GameObject* other = c.dynamic ? view->staticContainerParent.get() : view->dynamicContainerParent.get();
    EXPECT_EQ(view->UsedContainer(), used);
    EXPECT_EQ(ActiveEntriesIn(used), static_cast<int>(c.rewards.size()));
    EXPECT_FALSE(other->activeSelf());
    // Both lists begin with 500 gems, so this checks that the entries keep the order of the list.
    EXPECT_EQ(view->activeRewards.front()->rewardValue->text(), "500");
    EXPECT_EQ(game->saves, savesBefore + 1) << "the shown marks are saved when the screen takes its list";
    // The back key claims; without the HUD's counters the screen closes at once.
    EXPECT_TRUE(storeService->WebShopOnBack());
    // The claim closes the screen over the following frames, so the state is read after a few
    // steps and not straight after the key.
    Frames(3);
    EXPECT_FALSE(view->IsPopupActive());
    EXPECT_FALSE(MenuSystem::isBackDisabled) << "the back key is free again";
    EXPECT_TRUE(view->activeRewards.empty()) << "the entries go back to the pool";
  }
}

TEST_F(WebShopScreensTest, TheClaimRunsOncePerOpeningAndClearsTheQueuesSwitch) {
  ASSERT_TRUE(LoadFromDevice());
  // Turned on first, so that finding it off after the opening proves that the screen cleared it.
  PopUpManager::set_IsXsollaPopupEnableForUser(true);
  game->toShow = {Reward(RewardDataType::Gems, 5)};
  storeService->ShowXsollaPopup(ws::XsollaPopup::RewardScreen);
  ws::XsollaRewardDistributionView* view = RewardScreen();
  ASSERT_TRUE(view);
  EXPECT_FALSE(PopUpManager::IsXsollaPopupEnableForUser()) << "the screen clears the queue's switch when it opens";
  // Set by hand so that the first press reaches the claim whatever the opening did to this flag.
  MenuSystem::isBackDisabled = false;
  EXPECT_TRUE(view->OnBack());
  EXPECT_TRUE(view->isClaimPressed);
  // No frame is stepped between the presses, so the screen is still open for the second one. It
  // answers true, meaning the key was used, and isClaimPressed is already set from the first
  // press.
  EXPECT_TRUE(view->OnBack()) << "a second press is taken and does nothing more";
  Frames(3);
  EXPECT_FALSE(view->IsPopupActive());
  // False means no web shop screen took the key, which leaves it to whoever else handles it.
  EXPECT_FALSE(storeService->WebShopOnBack()) << "nothing is left for the back key";
}

// ------------------------------------------------------------------ the store slot

class WebShopSlotTest : public WebShopScreensTest {
 protected:
  // The city and the game mode are globals that a test may change, as the festival truck case does
  // with 24, so they are set afresh for each test.
  void SetUp() override {
    WebShopScreensTest::SetUp();
    storeList = viewkit::RootCanvas("Store", 58)->gameObject();
    slots = storeList->AddComponent<ws::XsollaIapSlotPackHandler>();
    row = viewkit::Node("StoreWebShopRow", viewkit::T(storeList), {1160, 320}, {})->gameObject();
    // The slot is made inside this row, so the row has to be assigned before InitXsollaPack runs.
    slots->iapStoreContainer = row;
    Global::cityID = 0;
    Global::isSuperChefGameMode = false;
  }
  // The store opened from `from`.
  void OpenStoreFrom(StateID from) {
    // The slot decides by the previous state whether it may show, so this is set before
    // InitXsollaPack. Disabling the slots first hides the one left from an earlier opening, as
    // happens when a test opens the store twice.
    MenuSystem::set_PreviousStateID(from);
    slots->DisableAllSlots();
    slots->InitXsollaPack();
  }
  // Fires the button's own handlers without a pointer event. A slot must have been made by
  // OpenStoreFrom before, since the pack is dereferenced here.
  void TapBuy() { slots->xsollaIAPPack()->claimBtn->onClick.Invoke(); }

  GameObject* storeList = nullptr;
  GameObject* row = nullptr;
  ws::XsollaIapSlotPackHandler* slots = nullptr;
};

TEST_F(WebShopSlotTest, TheSlotShowsOnlyWhenTheStoreIsOpenedFromTheCityMapOrAfterAPlayTap) {
  ASSERT_TRUE(LoadFromDevice());
  // Has to come first: once a slot has been made its object stays and is merely switched off, so a
  // null check would say nothing after the next opening.
  OpenStoreFrom(StateID::LevelSelectionState);
  EXPECT_FALSE(slots->GetSlotObj()) << "from a level map without the play tap there is no slot";
  OpenStoreFrom(StateID::CitySelectionState);
  ASSERT_TRUE(slots->GetSlotObj());
  EXPECT_TRUE(slots->GetSlotObj()->activeInHierarchy());
  EXPECT_EQ(slots->GetSlotObj()->name(), "XsollaStoreSlot");
  Global::cityID = 24;
  OpenStoreFrom(StateID::CitySelectionState);
  // The object made by the opening before is still there, so this opening is judged by whether it
  // is active.
  EXPECT_FALSE(slots->GetSlotObj()->activeInHierarchy()) << "not for the festival truck";
}

TEST_F(WebShopSlotTest, TheBuyButtonOpensTheHttpsPageWithoutATokenAndCopiesNothing) {
  ASSERT_TRUE(LoadFromDevice());
  // A known text in the clipboard makes any copy visible, even a copy of an empty string.
  engine::GUIUtility::set_systemCopyBuffer("before");
  // Without an account the tap would lead to the login-required screen and open no page.
  game->loggedIn = true;
  OpenStoreFrom(StateID::CitySelectionState);
  ASSERT_TRUE(slots->xsollaIAPPack());
  TapBuy();
  ASSERT_EQ(opener->opened.size(), 1u);
  EXPECT_EQ(opener->opened[0], "https://shop.example/tarvello") << "the address carries no token";
  EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "before") << "nothing is copied to the clipboard";

  // A page the slot will not open: the player is told instead of the tap
  // going unanswered.
  MainMenuState* menu = nullptr;
  {
    engine::ConstructionScope scope;
    menu = GameObject::Create("MainMenu")->AddComponent<MainMenuState>();
    menu->notificationPopUp = GameObject::Create("NotificationPopUp");
    menu->notificationTitleText =
        GameObject::Create("Title", menu->notificationPopUp->transform())->AddComponent<engine::ui::Text>();
    menu->notificationText =
        GameObject::Create("Text", menu->notificationPopUp->transform())->AddComponent<engine::ui::Text>();
  }
  for (const char* unsafe : {"http://shop.example/tarvello", "javascript:alert(1)", ""}) {
    SCOPED_TRACE(unsafe);
    // The popup and its text are cleared in each round. Otherwise the message from the round
    // before would satisfy the checks for this address.
    menu->notificationPopUp->SetActive(false);
    menu->notificationText->set_text("");
    // The slot is not opened again after this change, so the tap must read the address at that
    // moment and not keep the one from when the slot was made.
    game->record.siteUrl = unsafe;
    TapBuy();
    // The one entry is the https page from the first tap. A refused address must leave the list at
    // that length.
    EXPECT_EQ(opener->opened.size(), 1u) << "opened " << unsafe;
    EXPECT_TRUE(menu->notificationPopUp->activeSelf()) << "the player is not told the web shop did not open";
    EXPECT_EQ(menu->notificationText->text(), Localization::Get("webShopUnavailable"));
    // A key missing from the table comes back as the key itself, and the comparison above would
    // then still hold. This check catches that case.
    EXPECT_NE(menu->notificationText->text(), "webShopUnavailable") << "the message shows its key";
  }
  EXPECT_TRUE(ws::IsWebShopPage("https://shop.example/"));
  // The right scheme is not enough: an address with nothing after it is refused too.
  EXPECT_FALSE(ws::IsWebShopPage("https://"));
}

TEST_F(WebShopSlotTest, APlayerWithoutAnAccountGetsTheLoginRequiredScreen) {
  ASSERT_TRUE(LoadFromDevice());
  OpenStoreFrom(StateID::CitySelectionState);
  TapBuy();
  EXPECT_TRUE(opener->opened.empty());
  ws::XsollaUIView* login = screens->GetPopUp(ws::XsollaPopup::LoginRequiredScreen);
  ASSERT_TRUE(login && login->IsPopupActive());
  EXPECT_EQ(login->gameObject()->name(), "XsollaLoginRequired");
  // This screen closes within the call, so the next check needs no frame in between, unlike the
  // reward screen's.
  EXPECT_TRUE(storeService->WebShopOnBack());
  EXPECT_FALSE(login->IsPopupActive());
}

// ------------------------------------------------------------------ the onboarding order

TEST_F(WebShopSlotTest, TheHudStepComesFirstOnTheCityMapAndTheSlotStepOnlyAfterIt) {
  ASSERT_TRUE(LoadFromDevice());
  auto* hudStep = ws::XsollaHudIconFtueHandler::Instance();
  ASSERT_TRUE(hudStep) << "the HUD's store button carries the first step";
  // The first step's handler came with the menu scene. The slot's handler is added here and linked
  // by hand, because this fixture builds a bare list in place of the real store.
  auto* packStep = storeList->AddComponent<ws::XsollaPackIconFtueHandler>();
  packStep->xsollaIapSlotPackHandler = slots;
  OpenStoreFrom(StateID::CitySelectionState);

  // In the store first: the slot step waits for the HUD step.
  host->currentStateID = StateID::StoreMenuState;
  packStep->CheckForOnBoardings();
  hudStep->CheckForOnBoardings();
  // Three seconds of game time, so that a step shown after a delay would have appeared before the
  // list is checked for being empty.
  Frames(90);
  EXPECT_TRUE(lessons->shown.empty()) << "no step before the HUD one, and the HUD one not in the store";

  // On the city map with a popup up: the HUD step waits, then shows once it is gone.
  host->currentStateID = StateID::CitySelectionState;
  PopUpManager* queue = GameObject::Create("PopUpManager")->AddComponent<PopUpManager>();
  // Set by hand on an otherwise empty queue: the flag is all the HUD step needs to see to hold
  // back.
  queue->isAnyPopupActive = true;
  hudStep->CheckForOnBoardings();
  Frames(90);
  EXPECT_TRUE(lessons->shown.empty()) << "no step while a popup is up";
  // CheckForOnBoardings is not called again. The call made while the popup was up has to go on
  // waiting and show the step by itself.
  queue->isAnyPopupActive = false;
  ASSERT_TRUE(Until([&] { return !lessons->shown.empty(); }, 200));
  EXPECT_EQ(lessons->shown, std::vector<InGameBoardingIDs>{InGameBoardingIDs::xsollaTapOnHud});

  // The tutorial lifts the HUD button; the slot is not on screen for its icon.
  EXPECT_TRUE(ws::AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon::xsollaHud));
  EXPECT_TRUE(hudStep->ftueHandIcon->activeSelf());
  ws::RemoveCanvasObjToHudIcon(contracts::OnBoardingHudIcon::xsollaHud);
  EXPECT_FALSE(hudStep->ftueHandIcon->activeSelf());
  // The result tells whether one of the web shop's icons took the request. An icon that belongs to
  // another feature gives false.
  EXPECT_FALSE(ws::AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon::ridoveHud));

  // HUD step done: in the store the slot step follows, and the HUD step is not offered again.
  game->hudDone = true;
  // Marking the HUD step done is not enough on its own: the slot step also needs the store to be
  // the current state.
  host->currentStateID = StateID::StoreMenuState;
  packStep->CheckForOnBoardings();
  ASSERT_TRUE(Until([&] { return lessons->shown.size() == 2; }, 200));
  EXPECT_EQ(lessons->shown.back(), InGameBoardingIDs::xsollaTapOnPack);
  EXPECT_TRUE(ws::AddCanvasObjToHudIcon(contracts::OnBoardingHudIcon::xsollaPack));
  ws::RemoveCanvasObjToHudIcon(contracts::OnBoardingHudIcon::xsollaPack);

  // Its mark set, the slot step is not offered again.
  game->packDone = true;
  packStep->CheckForOnBoardings();
  Frames(60);
  // Still the two steps from before, so neither the finished HUD step nor the finished slot step
  // was added again.
  EXPECT_EQ(lessons->shown.size(), 2u);
}

// ------------------------------------------------------------------ screenshots

struct Shape {
  // Goes into both the screenshot's file name and the test's name, so it has to be unique among
  // the shapes.
  const char* name;
  int width, height;
};

class WebShopShots : public WebShopSlotTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    WebShopSlotTest::SetUp();
    // Set before the store or any popup is opened, so these are laid out for the shape under test.
    engine::Screen::SetSize(GetParam().width, GetParam().height);
    Global::set_oldLanguageSelected("English");
    Localization::set_language("English");
#if defined(TARVELLO_HAVE_SDL_FONTS)
    auto sdl = std::make_shared<engine::SdlFontRasterizer>();
    // The rasterizer is replaced only when SDL found at least one font face. With none, the
    // painter keeps the one it has.
    if (!sdl->faces().empty()) engine::Painter::SetFontRasterizer(sdl);
#endif
    const char* keep = std::getenv("TARVELLO_SCREENSHOT_DIR");
    // An unset and an empty variable are treated alike: the pictures then go to the test's own
    // data folder.
    folder = keep && *keep ? keep : DataFile("shots");
    std::filesystem::create_directories(folder);
  }
  void Shoot(const std::string& name) {
    // A few frames let the layout settle before the picture is taken, and before the Inside checks
    // that follow a shot.
    Frames(3);
    const std::string path = folder + "/webshop_" + name + "_" + GetParam().name + ".png";
    EXPECT_TRUE(engine::Screenshot::Capture(path)) << path;
  }
  // Entirely on the screen.
  static bool Inside(const GameObject* go) {
    // An object without a screen rectangle counts as not inside. Half a pixel is allowed on each
    // side for rounding: on a 600 wide screen a right edge at 600.4 passes and one at 600.6 does
    // not.
    std::optional<engine::Rect> r = engine::ui::ScreenRectOf(go);
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    return r && r->x >= -0.5f && r->y >= -0.5f && r->x + r->width <= w + 0.5f && r->y + r->height <= h + 0.5f;
  }
  void TearDown() override {
    // The painter's rasterizer is shared by the whole process, so it is taken out here and not
    // left for the tests that follow.
    engine::Painter::SetFontRasterizer(nullptr);
    WebShopSlotTest::TearDown();
  }
  std::string folder;
};

TEST_P(WebShopShots, TheScreensAndTheSlotFitTheScreen) {
  ASSERT_TRUE(LoadFromDevice());
  // Two and three rewards, so that both containers of the reward screen are drawn and measured.
  for (int n : {2, 3}) {
    game->toShow.clear();
    // Gems and coins take turns with rising amounts: three rewards are 500 gems, 1000 coins and
    // 1500 gems.
    for (int i = 0; i < n; ++i)
      game->toShow.push_back(Reward(i % 2 ? RewardDataType::Coins : RewardDataType::Gems, 500 * (i + 1)));
    storeService->ShowXsollaPopup(ws::XsollaPopup::RewardScreen);
    ws::XsollaRewardDistributionView* view = RewardScreen();
    ASSERT_TRUE(view);
    Shoot("reward" + std::to_string(n));
    EXPECT_TRUE(Inside(view->closeButton->gameObject()));
    for (const auto& entry : view->activeRewards) EXPECT_TRUE(Inside(entry->gameObject()));
    // The screen must be closed before the next round, which opens the same popup with a longer
    // list. After the last round it must be gone so that it does not cover the store slot.
    ASSERT_TRUE(storeService->WebShopOnBack());
    Frames(3);
  }
  OpenStoreFrom(StateID::CitySelectionState);
  TapBuy();
  ws::XsollaLoginRequiredView* login =
      static_cast<ws::XsollaLoginRequiredView*>(screens->GetPopUp(ws::XsollaPopup::LoginRequiredScreen));
  ASSERT_TRUE(login);
  Shoot("loginrequired");
  EXPECT_TRUE(Inside(login->loginButton->gameObject()));
  EXPECT_TRUE(Inside(login->closeButton->gameObject()));
  ASSERT_TRUE(storeService->WebShopOnBack());
}

TEST_P(WebShopShots, TheSlotStandsFirstInTheStoresFullListCoveringNothing) {
  ASSERT_TRUE(LoadFromDevice());
  storescene::AddStoreScreen(host->gameObject(), hud, storescene::StoreSceneKind::Menu)->BuildIfStillToBuild();
  // The search includes inactive objects, since the menu may still be switched off after being
  // built. It is activated by hand just below.
  auto* menu = engine::FindObjectOfType<store::screen::IAPMenuUIHandler>(true);
  ASSERT_TRUE(menu);
  menu->gameObject()->SetActive(true);
  store::screen::StoreUIHandler* full = menu->mainStoreObj.get();
  ASSERT_TRUE(full);
  full->gameObject()->SetActive(true);
  // FillStore makes the slot as part of the list, so the previous state must already say city map,
  // or no slot would appear.
  MenuSystem::set_PreviousStateID(StateID::CitySelectionState);
  full->FillStore({}, {}, false);
  // This search skips inactive objects, so a slot that was made but hidden fails the assertion.
  auto* slot = engine::FindObjectOfType<ws::XsollaIAPPack>(false);
  ASSERT_TRUE(slot) << "the slot is made in the store's list";
  Shoot("storeslot");
  EXPECT_TRUE(Inside(slot->claimBtn->gameObject()));
  engine::GameObject* row = slot->transform()->parent()->gameObject();
  EXPECT_EQ(row->name(), "StoreWebShopRow");
  EXPECT_EQ(row->transform()->GetSiblingIndex(), 0) << "first in the list";
  // Nothing else of the list lies over the slot's button.
  const std::optional<engine::Rect> button = engine::ui::ScreenRectOf(slot->claimBtn->gameObject());
  ASSERT_TRUE(button);
  engine::Transform* list = row->transform()->parent();
  for (int i = 0; i < list->childCount(); ++i) {
    engine::GameObject* other = list->GetChild(i)->gameObject();
    // The row holds the button and would overlap it by nature. Inactive neighbours are not drawn,
    // so they can cover nothing.
    if (other == row || !other->activeInHierarchy()) continue;
    const std::optional<engine::Rect> r = engine::ui::ScreenRectOf(other);
    if (r) {
      EXPECT_FALSE(r->Overlaps(*button)) << other->name() << " covers the slot's button";
    }
  }
}

// Google Test builds each case's full name from this text, giving s1280x720 and s600x800. It
// accepts only letters, digits and underscores there, so a shape's name must keep to those.
INSTANTIATE_TEST_SUITE_P(Shapes, WebShopShots,
                         ::testing::Values(Shape{"1280x720", 1280, 720}, Shape{"600x800", 600, 800}),
                         [](const ::testing::TestParamInfo<Shape>& p) { return std::string("s") + p.param.name; });

}  // namespace
