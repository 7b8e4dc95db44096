/*
 * Follows the one-time popup from the start-up registration to its closing. `Start` builds the
 * manager from whatever the preferences hold; the manager then decides whether to raise the
 * queue's flag, while the holder opens and closes the view, saves the progress record and switches
 * the HUD. Recording services take the place of the queue, the cloud save and the screen host, so
 * each effect can be counted. Preferences must be written before `Start`, and the static
 * registries are cleared around each test because they outlive the engine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/announcement/ZuzePopupManager.h"
#include "app/announcement/ZuzePopupUi.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/PopUps.h"
#include "contracts/ScreenHost.h"
#include "contracts/ZuzePopup.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/DataDependencies.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "support/EngineTest.h"

namespace {

using Corvane::Tarvello::Dependepncy::DataDependencies;
using Corvane::Tarvello::ZuzePopup::ZuzePopupDependencies;
using Corvane::Tarvello::ZuzePopup::ZuzePopupManager;
using engine::GameObject;
using engine::PlayerPrefs;

// An offer leaves two traces here, the raised flag and one forced read. The manager has to produce
// both or neither.
struct RecordingQueue : contracts::PopUps {
  bool zuzeFlag = false;
  int reads = 0;
  void ReadDetailsForcefully() override { ++reads; }
  void set_IsZuzePopupEnableForUser(bool value) override { zuzeFlag = value; }
};

struct RecordingCloud : contracts::CloudSave {
  int saves = 0;
  void SaveAllDataToCloud() override { ++saves; }
};

// Keeps the order of the calls, not just the last state: a complete open and close reads {false,
// true}, and a doubled call would show as an extra entry.
struct RecordingHud : contracts::ScreenHost {
  std::vector<bool> calls;
  void EnableMainMenuHud(bool enable) override { calls.push_back(enable); }
};

constexpr float kDt = 0.125f;

// Idle until the exit trigger, then a half-second exit animation.
constexpr const char* kPopupController = R"json({
  "parameters": [{"name": "ZuzeState2_1", "type": "Trigger"}],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Exit", "length": 0.5}],
    "transitions": [{"from": "Idle", "to": "Exit", "conditions": [{"parameter": "ZuzeState2_1", "mode": "If"}]}]
  }]
})json";

class ZuzePopupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallAnimation(engine());
    PlayerPrefs::ResetForTests();
    ResetStatics();
    queue = std::make_shared<RecordingQueue>();
    cloud = std::make_shared<RecordingCloud>();
    hud = std::make_shared<RecordingHud>();
    engine().SetService<contracts::PopUps>(queue);
    engine().SetService<contracts::CloudSave>(cloud);
    engine().SetService<contracts::ScreenHost>(hud);
  }
  // The engine goes first, so whatever its objects change in the statics while being destroyed is
  // wiped by the resets that follow.
  void TearDown() override {
    engine_.reset();
    ResetStatics();
    PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  // Two separate resolvers share a class name, one global and one in `Vessik::Core::Dependency`;
  // both are cleared. Preferences are not touched here, so tests that need them empty clear them
  // separately.
  static void ResetStatics() {
    ::DependencyResolver::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    ZuzePopupUiManager::ResetForTests();
    MenuSystem::isBackDisabled = false;
  }
  // The start-up registration, after whatever the device has cached.
  std::shared_ptr<ZuzePopupManager> Start() {
    DataDependencies::Initialize();
    ZuzePopupDependencies::Initialize();
    return ZuzePopupDependencies::ZuzePopupManager();
  }
  // "(none)" cannot be mistaken for a saved record, so it proves that nothing was written.
  static std::string Saved() { return PlayerPrefs::GetString("ZuzePopupProgress", "(none)"); }

  // A scene with the screen host, the holder and the view (hidden until opened).
  ZuzePopupView* Scene(bool withAnimator) {
    GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    // The recording HUD answers over the host's own, installed after it.
    engine().SetService<contracts::ScreenHost>(hud);
    auto* holder = GameObject::Create("ZuzePopupUiManager")->AddComponent<ZuzePopupUiManager>();
    GameObject* popup = GameObject::Create("ZuzePopup");
    auto* view = popup->AddComponent<ZuzePopupView>();
    if (withAnimator) {
      auto* animator = popup->AddComponent<engine::Animator>();
      animator->set_runtimeAnimatorController(engine::AnimatorController::FromJson(kPopupController, "Zuze"));
      view->animator = animator;
    }
    popup->SetActive(false);
    // The holder reaches the view only through this field; left unset, opening does nothing.
    holder->SarapopupObj = view;
    return view;
  }

  std::shared_ptr<RecordingQueue> queue;
  std::shared_ptr<RecordingCloud> cloud;
  std::shared_ptr<RecordingHud> hud;
};

// Three conditions must hold together: the feature is on, the player is not new and the popup was
// not shown before. A null column writes no preference, so the first row shows that the defaults
// alone allow the popup.
TEST_F(ZuzePopupTest, ThePopupIsQueuedOnlyForAnOldPlayerWhoNeverSawIt) {
  struct Row {
    const char* remote;
    const char* progress;
    bool queued;
  };
  const Row rows[] = {
      {nullptr, nullptr, true},
      {R"({"enableFeature":false})", nullptr, false},
      {R"({"enableFeature":true})", R"({"isNewUser":true,"hasShownPopup":false})", false},
      {R"({"enableFeature":true})", R"({"isNewUser":false,"hasShownPopup":true})", false},
      // Remote text that gives no record falls back to the default, which allows it.
      {"not json", nullptr, true},
      // A damaged progress text reads as a fresh record.
      {nullptr, "{broken", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.remote ? row.remote : "-") + " / " + (row.progress ? row.progress : "-"));
    ResetStatics();
    // Needed besides `ResetStatics`, which leaves preferences alone: a row with null columns would
    // otherwise read the texts of the row before.
    PlayerPrefs::DeleteAll();
    *queue = RecordingQueue{};
    if (row.remote) PlayerPrefs::SetString("ZuzePopupFirebaseData", row.remote);
    if (row.progress) PlayerPrefs::SetString("ZuzePopupProgress", row.progress);
    auto manager = Start();
    ASSERT_TRUE(manager);
    manager->CheckAndEnableZuzePopup();
    EXPECT_EQ(queue->zuzeFlag, row.queued);
    EXPECT_EQ(queue->reads, row.queued ? 1 : 0);
  }
}

TEST_F(ZuzePopupTest, ThePlayerWhoReachedTheCoffeeDropStepNeverGetsIt) {
  auto manager = Start();
  manager->SetNewUser();
  // Compared as exact text, so key order and spacing count, and so does the untouched second
  // field.
  EXPECT_EQ(Saved(), R"({"isNewUser":true,"hasShownPopup":false})");
  EXPECT_EQ(cloud->saves, 1) << "every change of the record asks for a cloud save";
  manager->CheckAndEnableZuzePopup();
  EXPECT_FALSE(queue->zuzeFlag);
}

TEST_F(ZuzePopupTest, SwitchingTheFeatureBackOnQueuesItAtTheNextCityMapEntry) {
  PlayerPrefs::SetString("ZuzePopupFirebaseData", R"({"enableFeature":false})");
  auto manager = Start();
  manager->CheckAndEnableZuzePopup();
  EXPECT_FALSE(queue->zuzeFlag);

  auto handler = ZuzePopupDependencies::ZuzePopupFirebaseDataHandler();
  ASSERT_TRUE(handler);
  EXPECT_EQ(DataDependencies::ZuzePopupFirebaseDataHandler(), handler) << "the registry's property serves this handler";
  // The new value acts on the manager that already exists: no second `Start` is needed, because
  // the decision is made afresh at each call.
  handler->ReceiveRemoteData(R"({"enableFeature":true})");
  manager->CheckAndEnableZuzePopup();
  EXPECT_TRUE(queue->zuzeFlag);
  EXPECT_EQ(PlayerPrefs::GetString("ZuzePopupFirebaseData"), R"({"enableFeature":true})")
      << "cached for an offline start";
}

TEST_F(ZuzePopupTest, OpeningMarksItShownAtOnceAndHidesTheHud) {
  Start();
  ZuzePopupView* view = Scene(false);
  ZuzePopupUiManager::Me()->EnableZuzePopup();
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(Saved(), R"({"isNewUser":false,"hasShownPopup":true})") << "saved as it opens, not as it closes";
  EXPECT_EQ(hud->calls, std::vector<bool>{false});

  // Asks the registered manager itself, which shows that it sees the record changed by the opening
  // and not a copy from start-up.
  ZuzePopupDependencies::ZuzePopupManager()->CheckAndEnableZuzePopup();
  EXPECT_FALSE(queue->zuzeFlag) << "never offered a second time";
}

TEST_F(ZuzePopupTest, WithoutAnAnimationBackClosesAtOnce) {
  Start();
  ZuzePopupView* view = Scene(false);
  EXPECT_FALSE(ZuzePopupUiManager::Me()->OnBack()) << "a hidden view leaves the key";
  ZuzePopupUiManager::Me()->EnableZuzePopup();
  // True means the key was used up here; false, as above, leaves it for others.
  EXPECT_TRUE(ZuzePopupUiManager::Me()->OnBack());
  EXPECT_FALSE(view->gameObject()->activeSelf());
  EXPECT_EQ(hud->calls, (std::vector<bool>{false, true}));
}

TEST_F(ZuzePopupTest, TheHolderAnswersItsContractWhileItLives) {
  Start();
  ZuzePopupView* view = Scene(false);
  contracts::ZuzePopup& zuze = contracts::Get<contracts::ZuzePopup>();
  EXPECT_FALSE(zuze.OnBack()) << "a hidden view leaves the key";
  zuze.EnableZuzePopup();
  EXPECT_TRUE(view->gameObject()->activeSelf()) << "the popup queue's call opens the view";
  EXPECT_TRUE(contracts::Get<contracts::ZuzePopup>().OnBack()) << "the city map's back key closes it";
  EXPECT_FALSE(view->gameObject()->activeSelf());

  // The view is shown by hand so that the refused back key below comes from the destroyed holder
  // and not from a hidden view.
  view->gameObject()->SetActive(true);
  // Destroyed at once rather than at the end of a frame, so the contract can be read without a
  // step.
  engine::DestroyImmediate(ZuzePopupUiManager::Me()->gameObject());
  EXPECT_FALSE(contracts::Served<contracts::ZuzePopup>()) << "a destroyed holder answers nothing";
  // `Get` still gives an object to call when nobody serves the contract; its answer is false.
  EXPECT_FALSE(contracts::Get<contracts::ZuzePopup>().OnBack());
}

TEST_F(ZuzePopupTest, BackDuringTheExitAnimationIsNotTaken) {
  Start();
  ZuzePopupView* view = Scene(true);
  ZuzePopupUiManager::Me()->EnableZuzePopup();
  Step(2, kDt);

  view->ClosePopup();
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  // Two frames are 0.25 s, halfway through the 0.5 s exit state, so the checks below fall inside
  // the animation.
  Step(2, kDt);
  EXPECT_EQ(view->animator->GetCurrentAnimatorStateInfo(0).name, "Exit");
  EXPECT_FALSE(ZuzePopupUiManager::Me()->OnBack());
  view->ClosePopup();  // a second tap while it plays does nothing
  EXPECT_TRUE(view->gameObject()->activeSelf());

  // Eight frames are 1 s, enough for the rest of the exit. The HUD list afterwards holds a single
  // `true`, so the second tap added no second closing.
  Step(8, kDt);
  EXPECT_FALSE(view->gameObject()->activeSelf()) << "hidden once the exit animation ended";
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(hud->calls, (std::vector<bool>{false, true}));
}

TEST_F(ZuzePopupTest, AViewHiddenDuringItsExitDoesNotLeaveTheBackKeyOff) {
  Start();
  ZuzePopupView* view = Scene(true);
  ZuzePopupUiManager::Me()->EnableZuzePopup();
  // The back key starts the same exit as `ClosePopup` and is taken; the key is then disabled while
  // the animation plays.
  EXPECT_TRUE(view->OnBack());
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  view->gameObject()->SetActive(false);  // e.g. the scene's own clean-up
  // Hiding the object cuts the exit short, so its normal end cannot give the key back. One frame
  // later the key must be free all the same.
  Step(1, kDt);
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(ZuzePopupTest, WithoutAHolderOrViewOpeningDoesNothing) {
  // The manager is registered even here, so the absent record and the silent HUD come from the
  // unlinked view alone.
  Start();
  auto* holder = GameObject::Create("ZuzePopupUiManager")->AddComponent<ZuzePopupUiManager>();
  holder->EnableZuzePopup();
  EXPECT_FALSE(holder->OnBack());
  EXPECT_EQ(Saved(), "(none)");
  EXPECT_TRUE(hud->calls.empty());
}

}  // namespace
