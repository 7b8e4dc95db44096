/*
 * Test doubles count the calls they get and answer from public fields, and the fixture hands them
 * to the engine as services, so a test steers the loading scene by setting fields and checks it by
 * reading counters. SetUp clears the statics, installs the services and registers the scenes;
 * nothing of the scene exists until a test calls OpenSplash, which makes the engine run Build.
 * Build creates the objects, wires them into the controller and keeps the same pointers in the
 * tree for assertions. Time moves only by Step, in frames of 0.125 s. Whatever the controller
 * reads at its start has to be set before the scene is opened.
 */
#pragma once
// A small "Splash" scene with the loading scene's controller and its objects,
// recording stand-ins for the features the scene calls, and the statics put
// back between tests.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/localisation/ScriptLocalize.h"
#include "app/menusystem/ConnectionCheck.h"
#include "app/menusystem/MenuSystem.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/GenericUi.h"
#include "contracts/Leagues.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "core/registry/DependencyResolver.h"
#include "core/storage/BasicUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Application.h"
#include "engine/ui/RectTransform.h"
#include "platform/android/AndroidNative.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace splash_test {

struct Session : contracts::Session {
  bool hasInstance = true;
  // Empty until the setter is called, so a test can tell "never set" from "set to false".
  std::optional<bool> canGetTimeFromServer;
  int serverTimeRequests = 0;
  int savedSessions = 0;
  bool HasInstance() override { return hasInstance; }
  void set_canGetTimeFromServer(bool value) override { canGetTimeFromServer = value; }
  // Not a coroutine itself: it has no co_return, so the request is counted at the call, whenever
  // the returned routine is run.
  engine::Routine GetServerTime() override {
    ++serverTimeRequests;
    return Nothing();
  }
  void SaveSessionData() override { ++savedSessions; }
  // A coroutine that ends without waiting for anything. It is static and takes no arguments, so
  // its frame refers to no object that could go away before it.
  static engine::Routine Nothing() { co_return; }
};

struct BackTaker : contracts::GenericUi {
  bool takes = false;
  bool OnBack() override { return takes; }
};

struct InAppMessage : contracts::Analytics {
  bool shown = false;
  bool IsIamEnabled() override { return shown; }
};

// The account module's popups, the game services' sign-in and the cloud copy.
struct Accounts : contracts::CloudSave {
  bool takes = false;
  bool OnBack() override { return takes; }

  bool signedIn = false;
  int logIns = 0;
  bool IsSignedIn() override { return signedIn; }
  // Reports success but leaves signedIn as it was; a test that needs a signed-in player sets that
  // field itself.
  bool LogIn() override {
    ++logIns;
    return true;
  }

  bool authenticated = false;
  int loads = 0;
  bool IsAuthenticated() override { return authenticated; }
  // Only counts. It restores nothing and loads no scene, so after this call the test stays on the
  // scene it was on.
  void LoadFromCloud() override { ++loads; }
};

struct Social : contracts::Social {
  bool loggedIn = false;
  std::string tokenUserId;
  bool launched = false;
  bool fbError = false;
  std::vector<std::string> userIds;
  bool IsLoggedIn() override { return loggedIn; }
  std::string AccessTokenUserId() override { return tokenUserId; }
  bool launchedOnce() override { return launched; }
  // Keeps every id in call order, duplicates included, so a repeated call shows up as a second
  // entry.
  void set_userId(const std::string& id) override { userIds.push_back(id); }
  bool isFBError() override { return fbError; }
};

struct Leagues : contracts::Leagues {
  bool fail = false;
  int loads = 0;
  void LoadCitiesUnlocked() override {
    // Counted before the throw, so a load that fails still counts as an attempt.
    ++loads;
    if (fail) throw std::runtime_error("league data unreadable");
  }
};

struct StoreVariables : contracts::RemoteConfig {
  // Reset this to nullopt to make the configuration answer that it has no variables for the
  // platform.
  std::optional<std::string> link = std::string("https://store.example.com/tarvello");
  std::optional<contracts::PlatformVariables> GetVariableForCurrentPlatform() override {
    if (!link) return std::nullopt;
    return contracts::PlatformVariables{0, *link};
  }
};

struct Offers : contracts::Store {
  bool exists = false;
  int created = 0;
  bool HandlerExists() override { return exists; }
  // Also flips exists, so a caller that asks HandlerExists first creates one handler and no
  // second: created stays at 1.
  void CreateHandler() override {
    ++created;
    exists = true;
  }
  void RestartFromLocal() override {}
};

// Remote configuration answers the store variables too, so the source keeps them.
struct GameDataSource : StoreVariables {
  int reads = 0;
  // Fills the global text in the call itself, so a test sees both the count and the data as soon
  // as the read has run.
  bool ReadDataFromText() override {
    ++reads;
    Global::gameData = "{\"game\":1}";
    return true;
  }
};

// The scene's objects, as the scene builder wires them.
struct SplashTree {
  // None of these pointers own anything: the objects belong to the scene and dangle once it
  // unloads. Build and TearDown replace the whole struct for that reason.
  ServerDataHandler* handler = nullptr;
  engine::GameObject* loadingAnimator = nullptr;
  engine::GameObject* loadingTips = nullptr;
  engine::ui::Text* loadingText = nullptr;
  engine::ui::Text* tipText = nullptr;
  engine::GameObject* loginChoice = nullptr;
  engine::GameObject* socialButton = nullptr;
  engine::GameObject* giftBox = nullptr;
  engine::ui::Text* coinText = nullptr;
  engine::ui::Text* gemText = nullptr;
  engine::GameObject* terms = nullptr;
  engine::GameObject* termsEnglish = nullptr;
  engine::GameObject* termsArabic = nullptr;
  engine::ui::RectTransform* termsOfUseRect = nullptr;
  engine::ui::RectTransform* andTextRect = nullptr;
  engine::ui::RectTransform* privacyPolicyRect = nullptr;
  engine::GameObject* messagePopup = nullptr;
  engine::ui::Text* messageTitle = nullptr;
  engine::ui::Text* messageText = nullptr;
  engine::GameObject* noConnectionPopup = nullptr;
  engine::GameObject* pressAgain = nullptr;
  std::vector<engine::GameObject*> curtain;
};

class SplashTest : public testing_support::EngineTest {
 protected:
  // The order matters: ResetStatics also clears the data path, the method registry and the
  // application's settings, so all three are set up after it.
  void SetUp() override {
    EngineTest::SetUp();
    ResetStatics();
    engine::Paths::set_persistentDataPath(dataFolder.path());
    RegisterSplashMethods();
    opener = std::make_shared<engine::RecordingUrlOpener>();
    engine::Application::SetUrlOpener(opener);
    // The engine and the fixture share each double, so a test can change its fields at any time,
    // even while the scene runs.
    engine().SetService<contracts::Session>(session);
    engine().SetService<contracts::CloudSave>(account);
    engine().SetService<contracts::GenericUi>(generic);
    engine().SetService<contracts::Analytics>(inAppMessage);
    engine().SetService<contracts::Social>(social);
    engine().SetService<contracts::Leagues>(leagues);
    engine().SetService<contracts::RemoteConfig>(storeVariables);
    engine().SetService<contracts::Store>(offers);
    // Build runs when the scene is loaded, not here, so fixture fields such as tipCount can still
    // be changed before OpenSplash.
    engine::SceneManager::RegisterScene(ServerDataHandler::kSceneName, [this] { Build(); });
    // Empty scenes: a load of one of these names succeeds and changes the active scene's name,
    // which is all that SceneAfter looks at.
    for (const char* other : {"MainMenu", "ParserScene", "AppQuit"}) engine::SceneManager::RegisterScene(other, [] {});
  }
  void TearDown() override {
    tree = SplashTree();
    ResetStatics();
    EngineTest::TearDown();
  }
  // A test may call this between the rows of a table. It must then register the methods and set
  // the data path again, since both are cleared here. The doubles are not touched: their counters
  // and flags carry over from row to row.
  void ResetStatics() {
    engine::PlayerPrefs::DeleteAll();
    Global::ResetForTests();
    Localization::ResetForTests();
    ScriptLocalize::ResetForTests();
    ServerDataHandler::ResetForTests();
    ConnectionCheck::ResetForTests();
    MenuSystem::isOnlinePlayer = true;
    AndroidNative::ResetForTests();
    ::DependencyResolver::ResetForTests();
    Utilities::BasicUtilities::ResetForTests();
    engine::MethodRegistry::ResetForTests();
    engine::Application::ResetForTests();
    engine::InputFeed::ResetForTests();
    engine::Paths::ResetForTests();
    MenuSystem::isBackDisabled = false;
  }

  // A null parent makes a root object. The flag sets only the object's own state, so an active
  // child of an inactive parent still reports activeSelf() as true.
  engine::GameObject* Child(const char* name, engine::GameObject* parent, bool active = true) {
    auto* go = engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    go->SetActive(active);
    return go;
  }
  engine::ui::Text* Label(const char* name, engine::GameObject* parent) {
    return Child(name, parent)->AddComponent<engine::ui::Text>();
  }
  // Makes a label-sized rectangle whose first child is an underline of the same width and 2 high:
  // a box of 100 x 20 gets an underline of 100 x 2.
  engine::ui::RectTransform* Box(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                 engine::Vector2 size) {
    auto* rect = engine::ui::RectTransform::Ensure(Child(name, parent));
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    auto* first = engine::ui::RectTransform::Ensure(Child("Underline", rect->gameObject()));
    first->set_sizeDelta(engine::Vector2(size.x, 2));
    return rect;
  }

  void Build() {
    // Build runs again at each load of the scene. Without this, the curtain list would grow from 3
    // to 6 entries on a second load, the first 3 pointing at destroyed objects.
    tree = SplashTree();
    auto* root = engine::GameObject::Create("Canvas");
    engine::ui::RectTransform::Ensure(root);
    // The references below are filled in after AddComponent returns, so anything the component ran
    // during that call would find them empty. Its start comes in a later frame, when the wiring is
    // complete.
    ServerDataHandler* h = tree.handler = Child("ServerDataHandler", root)->AddComponent<ServerDataHandler>();
    h->loadingAnimatorObject = tree.loadingAnimator = Child("LoadingAnimator", root);
    h->loadingTipsObject = tree.loadingTips = Child("LoadingTips", root);
    h->loadingText = tree.loadingText = Label("LoadingText", root);
    h->tiptxt = tree.tipText = Label("TipText", tree.loadingTips);
    // All tips have the same text, so a test can check that a tip is shown but not which one.
    h->loadingTextData.Tips = std::vector<std::string>(tipCount, "tip");
    // Inactive like the panels and popups below, so a test that finds one active knows the
    // controller showed it. The gift box has its own inactive flag on top of its parent's.
    h->facebookButtonParent = tree.loginChoice = Child("LoginChoice", root, false);
    h->facebookButton = tree.socialButton = Child("SocialLogin", tree.loginChoice);
    h->giftBox = tree.giftBox = Child("GiftBox", tree.loginChoice, false);
    h->fbLoginCoinText = tree.coinText = Label("Coins", tree.loginChoice);
    h->fbLoginGemText = tree.gemText = Label("Gems", tree.loginChoice);
    h->fbLoginCoinReward = "500";
    h->fbLoginGemReward = "20";
    h->_TermsOfuse = tree.terms = Child("TermsOfUse", root, false);
    tree.terms->transform()->set_localPosition(engine::Vector3(7, -300, 0));
    h->_TermsOfuse_English = tree.termsEnglish = Child("English", tree.terms);
    h->_TermsOfuse_Arabic = tree.termsArabic = Child("Arabic", tree.terms);
    // The widths differ (100, 30 and 120, 250 together) and so do the heights above the anchor (5,
    // 6 and 7), so a test can tell from the numbers which label was moved and along which axis.
    h->termsOfUseRect = tree.termsOfUseRect = Box("TermsLabel", tree.termsEnglish, {10, 5}, {100, 20});
    h->andTextRect = tree.andTextRect = Box("AndLabel", tree.termsEnglish, {0, 6}, {30, 20});
    h->privacyPolicyRect = tree.privacyPolicyRect = Box("PrivacyLabel", tree.termsEnglish, {0, 7}, {120, 20});
    h->notificationPopUp = tree.messagePopup = Child("MessagePopup", root, false);
    h->notificationTitleText = tree.messageTitle = Label("Title", tree.messagePopup);
    h->notificationText = tree.messageText = Label("Text", tree.messagePopup);
    h->internetConnectionPopup = tree.noConnectionPopup = Child("NoConnection", root, false);
    h->pressAgainToExit = tree.pressAgain = Child("PressAgain", root, false);
    // The three objects share one name, so a lookup by name can't tell them apart; tests go
    // through tree.curtain, which has the same order as the controller's list.
    for (int i = 0; i < 3; ++i) {
      tree.curtain.push_back(Child("Cloud", root, false));
      h->cloudObj.push_back(tree.curtain.back());
    }
  }

  // Loads "Splash": the switch, then the frame in which the controller starts.
  void OpenSplash() {
    engine::SceneManager::LoadScene(ServerDataHandler::kSceneName);
    Step(1, kFrame);
    Step(1, kFrame);
  }
  // The game data already in memory lets the scene-change step run at once.
  void OpenSplashWithGameData() {
    Global::gameData = "{\"game\":1}";
    OpenSplash();
  }
  // Press and release get a frame each, so code that polls once a frame sees both. The call moves
  // the clock on by 0.25 s.
  void PressBack() {
    engine::InputFeed::KeyDown(engine::KeyCode::Escape);
    Step(1, kFrame);
    engine::InputFeed::KeyUp(engine::KeyCode::Escape);
    Step(1, kFrame);
  }
  std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
  // Steps until the active scene changes (at most `frames` frames).
  std::string SceneAfter(int frames) {
    // Takes no step if the scene has already changed. If it never does, the loop ends after the
    // given frames and the loading scene's name is returned, so SceneAfter(4) also serves to show
    // that nothing happened for 0.5 s.
    for (int i = 0; i < frames && ActiveScene() == ServerDataHandler::kSceneName; ++i) Step(1, kFrame);
    return ActiveScene();
  }

  // An eighth of a second is exact in binary, so 8 frames add up to exactly 1 s and the tests can
  // check the frame just before a deadline and the one on it.
  static constexpr float kFrame = 0.125f;
  int tipCount = 4;
  testing_support::TempFolder dataFolder{"splash"};
  SplashTree tree;
  std::shared_ptr<engine::RecordingUrlOpener> opener;
  std::shared_ptr<Session> session = std::make_shared<Session>();
  std::shared_ptr<Accounts> account = std::make_shared<Accounts>();
  std::shared_ptr<BackTaker> generic = std::make_shared<BackTaker>();
  std::shared_ptr<InAppMessage> inAppMessage = std::make_shared<InAppMessage>();
  // Two more names for the account object, not objects of their own: logIns counted through one is
  // seen through all three. They must stay declared after account, because members are initialised
  // in declaration order.
  std::shared_ptr<Accounts> gameServices = account;
  std::shared_ptr<Accounts> cloud = account;

  std::shared_ptr<Social> social = std::make_shared<Social>();
  std::shared_ptr<Leagues> leagues = std::make_shared<Leagues>();
  // A test that installs a GameDataSource replaces this as the remote configuration; changes made
  // here then no longer reach the scene.
  std::shared_ptr<StoreVariables> storeVariables = std::make_shared<StoreVariables>();
  std::shared_ptr<Offers> offers = std::make_shared<Offers>();
};

}  // namespace splash_test
