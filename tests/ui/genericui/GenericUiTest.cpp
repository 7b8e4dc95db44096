#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/GenericUi.h"
#include "contracts/MainMenu.h"
#include "contracts/PopUps.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/system/MainThreadQueue.h"
#include "engine/system/SystemServices.h"
#include "support/EngineTest.h"
#include "ui/genericui/GenericUi.h"
#include "ui/genericui/GenericUiService.h"

namespace {

using Corvane::Tarvello::Generi::Ui::GenericRewardPopup;
using Corvane::Tarvello::Generi::Ui::GenericUi;
using Corvane::Tarvello::Generi::Ui::GenericUiDependencies;
using Corvane::Tarvello::Generi::Ui::GenericUiPopup;
using engine::GameObject;

// The queue as the reward popup sees it: it records the calls, and Turn() is
// the moment the queue reaches the raised reward kind (its show step calls
// DisplayRewardPopup and clears the flag; DisplayPopup then opens the view).
struct RecordingQueue : contracts::PopUps {
  // Must be set before Turn or a reward DisplayPopup is called, since both go through it without
  // checking the pointer. SetUp does this.
  std::shared_ptr<GenericUi> ui;
  bool rewardFlag = false;
  int reads = 0;
  // Kinds in the order they were requested. An empty list proves that no view was asked for, even
  // if the flag was raised.
  std::vector<int> displayed;

  void ReadDetailsForcefully() override { ++reads; }
  // The kind is recorded before the view is looked up, so a request still counts when no reward
  // view has been preloaded. Other kinds are recorded and open nothing.
  void DisplayPopup(int kind) override {
    displayed.push_back(kind);
    if (kind == GenericRewardPopup && ui->rewardPopup) ui->rewardPopup->gameObject()->SetActive(true);
  }
  void set_IsGenericRewardPopupEnableForUser(bool value) override { rewardFlag = value; }

  // Returns false without touching the popups when the flag is down, so ASSERT_TRUE(queue->Turn())
  // also proves that a reward had asked for its turn. The flag drops after DisplayRewardPopup
  // returns, so the next reward has to raise it again in a later frame.
  bool Turn() {
    if (!rewardFlag) return false;
    ui->DisplayRewardPopup();
    rewardFlag = false;
    return true;
  }
};

// Counts balance refreshes and keeps the HUD flags in call order, so that a test can match them
// against the number of back presses that closed something.
struct RecordingMainMenu : contracts::MainMenu {
  int treasuryUpdates = 0;
  std::vector<bool> hudFlags;
  void UpdateTreasury() override { ++treasuryUpdates; }
  void set_dontUpdateHUD(bool value) override { hudFlags.push_back(value); }
};

engine::ui::Button* AddButton(const char* name, engine::Transform* parent) {
  return GameObject::Create(name, parent)->AddComponent<engine::ui::Button>();
}

// The two templates as a scene would lay them out: every button closes its
// popup through OnCloseButtonTap, bound in the template.
void RegisterTemplates() {
  engine::RegisterPrefab(std::string(GenericUi::UiPrefabName), [] {
    GameObject* root = GameObject::Create("Canvas_GenericPopup");
    auto* view = root->AddComponent<GenericUiPopup>();
    view->txtDescription = GameObject::Create("Description", root->transform())->AddComponent<engine::ui::Text>();
    view->btnOk = AddButton("Ok", root->transform());
    view->btnClose = AddButton("Close", root->transform());
    GameObject* yesNo = GameObject::Create("YesNo", root->transform());
    // Yes and No hang under this one object, so switching it off hides both without changing their
    // own active flags.
    view->confirmationButtonParent = yesNo;
    view->btnYes = AddButton("Yes", yesNo->transform());
    view->btnNo = AddButton("No", yesNo->transform());
    // The view's own close handler is bound here, so a press closes the popup even when the caller
    // passed no action. The caller's action is a separate matter, bound when the popup is shown.
    for (engine::ui::Button* b : {view->btnOk.get(), view->btnClose.get(), view->btnYes.get(), view->btnNo.get()}) {
      b->onClick.AddPersistentListener(view, &GenericUiPopup::OnCloseButtonTap);
    }
    return root;
  });
  engine::RegisterPrefab(std::string(GenericUi::RewardPrefabName), [] {
    GameObject* root = GameObject::Create("Canvas_GenericRewardPopup");
    auto* view = root->AddComponent<GenericRewardPopup>();
    view->txtDescription = GameObject::Create("Description", root->transform())->AddComponent<engine::ui::Text>();
    view->btnOk = AddButton("Ok", root->transform());
    view->btnOk->onClick.AddPersistentListener(view, &GenericRewardPopup::OnCloseButtonTap);
    return root;
  });
}

class GenericUiTest : public testing_support::EngineTest {
 protected:
  // The order matters: the resolver is emptied before Initialize fills it, and the ui pointer is
  // fetched after that, because GenericUi() gives null on an empty resolver. The queue gets its ui
  // before it is installed as the PopUps service, and the templates are registered before any test
  // preloads them.
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallSystemServices(engine());
    engine::MainThreadQueue::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    SoundManager::ResetForTests();
    GenericUiDependencies::Initialize();
    ui = GenericUiDependencies::GenericUi();
    queue = std::make_shared<RecordingQueue>();
    queue->ui = ui;
    engine().SetService<contracts::PopUps>(queue);
    RegisterTemplates();
  }
  // The engine goes first, so its objects are destroyed before the static state is reset.
  void TearDown() override {
    engine_.reset();
    engine::MainThreadQueue::ResetForTests();
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    Localization::ResetForTests();
    EngineTest::TearDown();
  }
  // Needs the templates from SetUp. Tests that look at a view call this first, because the helpers
  // below dereference popup and rewardPopup directly.
  void Preload() {
    ui->PreloadUiPopup();
    ui->PreloadRewardPopup();
    ASSERT_TRUE(ui->popup);
    ASSERT_TRUE(ui->rewardPopup);
  }
  // Asks for the state in the hierarchy, not the button's own flag: Yes and No keep their own flag
  // while their YesNo parent is off. It also gives false for a button in a closed popup.
  static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->gameObject()->activeInHierarchy(); }
  bool MessageShown() const { return ui->popup->gameObject()->activeSelf(); }
  bool RewardShown() const { return ui->rewardPopup->gameObject()->activeSelf(); }
  std::string RewardText() const { return ui->rewardPopup->txtDescription->text(); }

  std::shared_ptr<GenericUi> ui;
  std::shared_ptr<RecordingQueue> queue;
  // Words pushed by the popup actions, oldest first. Comparing the whole list catches an action
  // that ran twice or one that should have been replaced.
  std::vector<std::string> ran;
};

TEST_F(GenericUiTest, TheServiceIsOneObjectForTheRun) {
  EXPECT_EQ(GenericUiDependencies::GenericUi(), ui);
  Vessik::Core::Dependency::DependencyResolver::ResetForTests();
  EXPECT_EQ(GenericUiDependencies::GenericUi(), nullptr) << "nothing before Initialize";
}

// The run's answer (the registration list's generic-popups module) reaches the
// popups the session registered at each call; before they are registered the
// back key is not taken and nothing is preloaded.
TEST_F(GenericUiTest, TheRunsAnswerReachesTheRegisteredPopups) {
  // Installs the GenericUi contract on the engine. The calls below go through that contract, while
  // the expectations read the session's own object to show that both lead to the same popups.
  InstallGenericUiForRun(engine());
  contracts::GenericUi& run = contracts::Get<contracts::GenericUi>();
  run.PreloadUiPopup();
  run.PreloadRewardPopup();
  ASSERT_TRUE(ui->popup);
  ASSERT_TRUE(ui->rewardPopup);

  ui->SetRewardPopup("50 gems", [this] { ran.push_back("gems"); });
  // Called directly, without Turn: the recording queue still receives DisplayPopup from inside
  // this call and opens the view.
  run.DisplayRewardPopup();
  EXPECT_TRUE(RewardShown());
  EXPECT_EQ(RewardText(), "50 gems");
  EXPECT_TRUE(run.OnBack());
  EXPECT_EQ(ran, std::vector<std::string>{"gems"});
  EXPECT_FALSE(run.OnBack()) << "nothing open: the screen handles the key";

  ui->ShowPopup("message", false, nullptr);
  // Drops the registration while the message is open. The fixture's shared pointer keeps the old
  // object alive, which is why its view can still be inspected below.
  Vessik::Core::Dependency::DependencyResolver::ResetForTests();
  EXPECT_FALSE(run.OnBack()) << "no popups registered: the key is not taken";
  EXPECT_NO_THROW(run.PreloadUiPopup());
  EXPECT_NO_THROW(run.DisplayRewardPopup());
  EXPECT_TRUE(MessageShown()) << "the earlier popups are not reached";
}

TEST_F(GenericUiTest, PreloadedPopupsStartHidden) {
  Preload();
  EXPECT_FALSE(MessageShown());
  EXPECT_FALSE(RewardShown());
}

TEST_F(GenericUiTest, AMessageShowsOkAndOnlyTheLatestCallersAction) {
  Preload();
  ui->ShowPopup("first", false, [this] { ran.push_back("first"); });
  EXPECT_TRUE(MessageShown());
  EXPECT_FALSE(Shown(ui->popup->btnClose)) << "no close button was asked for";
  EXPECT_TRUE(Shown(ui->popup->btnOk));
  EXPECT_FALSE(ui->popup->confirmationButtonParent->activeSelf());
  EXPECT_EQ(ui->popup->txtDescription->text(), "first");

  // Asking again while the first message is open replaces its text, its close button setting and
  // its action. The first action is dropped without running, so the press leaves just "second" in
  // the list.
  ui->ShowPopup("second", true, [this] { ran.push_back("second"); });
  EXPECT_TRUE(Shown(ui->popup->btnClose));
  ui->popup->btnOk->Press();
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
  EXPECT_FALSE(MessageShown()) << "the template's Ok closes the popup";
}

TEST_F(GenericUiTest, AQuestionAfterAMessageHidesOkAndBindsYesAndNo) {
  Preload();
  ui->ShowPopup("message", false, [this] { ran.push_back("ok"); });
  // The popup is shared by messages and questions, so this call has to undo what the message set
  // up: Ok is hidden and its "ok" action must not run when Yes is pressed.
  ui->ShowConfirmationPopup(
      "question", false, [this] { ran.push_back("yes"); }, [this] { ran.push_back("no"); });
  EXPECT_FALSE(Shown(ui->popup->btnOk));
  EXPECT_TRUE(Shown(ui->popup->btnYes));
  ui->popup->btnYes->Press();
  EXPECT_EQ(ran, std::vector<std::string>{"yes"});

  // A message after the question shows Ok again and hides the question's buttons.
  ui->ShowPopup("again", false, nullptr);
  EXPECT_TRUE(Shown(ui->popup->btnOk));
  EXPECT_FALSE(Shown(ui->popup->btnYes));
  ui->popup->btnOk->Press();  // an empty action is fine
  EXPECT_FALSE(MessageShown());
}

TEST_F(GenericUiTest, ALocalisedMessageMovesUnderTheAlwaysOnCanvas) {
  // The first row names the columns. The key "saved" is looked up in the English column, and the
  // text found there is what the popup must show.
  ASSERT_TRUE(Localization::LoadCsv("KEY,English\nsaved,Your progress is saved.\n"));
  // Created before the message is shown, so that the popup has this canvas to move under.
  GameObject* alwaysOn = GameObject::Create("Canvas_AlwaysOn");
  Preload();
  ui->ShowPopupWithLocalisation("saved", false, nullptr);
  EXPECT_EQ(ui->popup->txtDescription->text(), "Your progress is saved.");
  EXPECT_EQ(ui->popup->transform()->parent(), alwaysOn->transform());
  EXPECT_TRUE(MessageShown());
}

TEST_F(GenericUiTest, BackClosesWhatIsOpenAndOtherwiseLeavesTheKey) {
  auto mainMenu = std::make_shared<RecordingMainMenu>();
  engine().SetService<contracts::MainMenu>(mainMenu);
  Preload();

  EXPECT_FALSE(ui->OnBack()) << "nothing open: the screen handles the key";
  EXPECT_EQ(mainMenu->treasuryUpdates, 0);

  ui->ShowConfirmationPopup(
      "question", false, [this] { ran.push_back("yes"); }, [this] { ran.push_back("no"); });
  // Back on a question counts as No, while back on a message below counts as Ok. In both cases the
  // action runs and the popup closes.
  EXPECT_TRUE(ui->OnBack());
  EXPECT_EQ(ran, std::vector<std::string>{"no"});
  EXPECT_FALSE(MessageShown());

  ui->ShowPopup("message", false, [this] { ran.push_back("ok"); });
  EXPECT_TRUE(ui->OnBack());
  EXPECT_EQ(ran, (std::vector<std::string>{"no", "ok"}));
  EXPECT_FALSE(ui->OnBack()) << "the message closed on the first press";

  ui->SetRewardPopup("reward", [this] { ran.push_back("reward"); });
  ASSERT_TRUE(queue->Turn());
  EXPECT_TRUE(ui->OnBack());
  EXPECT_EQ(ran.back(), "reward");
  EXPECT_FALSE(RewardShown());

  // The closing presses are the question, the message and the reward. The two presses that
  // returned false, before the question and after the message, must add nothing.
  EXPECT_EQ(mainMenu->treasuryUpdates, 3) << "each closing press refreshes the balances";
  EXPECT_EQ(mainMenu->hudFlags, (std::vector<bool>{false, false, false}));
}

TEST_F(GenericUiTest, WithoutPopupsInTheSceneNothingIsShownAndBackIsNotTaken) {
  // Preload is deliberately not called, so there is no view. The requests are dropped, their
  // actions included, and back has nothing to close.
  ui->ShowPopup("message", true, [this] { ran.push_back("ok"); });
  ui->ShowConfirmationPopup("question", true, nullptr, nullptr);
  EXPECT_FALSE(ui->OnBack());
  EXPECT_TRUE(ran.empty());
}

TEST_F(GenericUiTest, ARewardWaitsForTheQueue) {
  Preload();
  ui->SetRewardPopup("50 gems", [this] { ran.push_back("gems"); });
  EXPECT_FALSE(RewardShown()) << "asking shows nothing by itself";
  EXPECT_TRUE(queue->rewardFlag);
  // Asking for a reward also makes the queue re-read its details, once for the one request.
  EXPECT_EQ(queue->reads, 1);
  EXPECT_TRUE(queue->displayed.empty());

  ASSERT_TRUE(queue->Turn());
  EXPECT_TRUE(RewardShown());
  EXPECT_EQ(RewardText(), "50 gems");
  EXPECT_EQ(queue->displayed, std::vector<int>{contracts::PopUps::GenericRewardPopup});
}

TEST_F(GenericUiTest, RewardsAskedForTogetherAreShownOneAfterAnother) {
  Preload();
  ui->SetRewardPopup("daily reward", [this] { ran.push_back("daily"); });
  ui->SetRewardPopup("streak reward", [this] { ran.push_back("streak"); });
  // Both rewards are held in order; the second does not overwrite the first, unlike two messages
  // in a row.
  EXPECT_EQ(ui->pendingRewardCount(), 2u);

  ASSERT_TRUE(queue->Turn());
  EXPECT_EQ(RewardText(), "daily reward");
  // A frame passes with the first reward still open. The flag was cleared by Turn and must stay
  // down, or the queue would show the second reward over the first.
  Step();
  EXPECT_FALSE(queue->rewardFlag) << "the second waits while the first is open";

  ui->rewardPopup->btnOk->Press();
  EXPECT_EQ(ran, std::vector<std::string>{"daily"}) << "the first Ok runs the first reward's action only";
  EXPECT_FALSE(RewardShown());
  // The next request is made in a frame update, not inside the press, so a step is needed before
  // the flag is checked.
  Step();
  EXPECT_TRUE(queue->rewardFlag) << "closing the first asks the queue for the next turn";

  ASSERT_TRUE(queue->Turn());
  EXPECT_TRUE(RewardShown());
  EXPECT_EQ(RewardText(), "streak reward");
  ui->rewardPopup->btnOk->Press();
  EXPECT_EQ(ran, (std::vector<std::string>{"daily", "streak"}));
  Step();
  EXPECT_FALSE(queue->rewardFlag) << "nothing is left to ask for";
  EXPECT_EQ(ui->pendingRewardCount(), 0u);
}

TEST_F(GenericUiTest, AFlagLeftFromAnEarlierRunShowsNoEmptyReward) {
  Preload();
  // Raises the flag with no reward pending. Turn still returns true because the flag was up, but
  // DisplayRewardPopup must not ask the queue for a view.
  queue->rewardFlag = true;
  ASSERT_TRUE(queue->Turn());
  EXPECT_FALSE(RewardShown());
  EXPECT_TRUE(queue->displayed.empty());
}

}  // namespace
