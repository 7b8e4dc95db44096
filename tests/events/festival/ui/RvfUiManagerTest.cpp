// The festival's view service: each view made once per scene from its
// template and then only shown and hidden, the back key's order over every
// view (the piggy bank's popups and the mini store among them), the pause
// menu's question, the popup queue's self-opening views made hidden, and the
// callbacks the openings hand over.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "contracts/Offers.h"
#include "contracts/Store.h"
#include "core/registry/VessikDependencyResolver.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/SystemServices.h"
#include "events/festival/ui/FestivalView.h"
#include "events/festival/ui/RvfUiManager.h"
#include "support/EngineTest.h"

namespace {

namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
using fui::FestivalViewSlot;
using fui::RvfDependencies;
using fui::RvfUiManager;
using S = FestivalViewSlot;

// A view that counts how often its "when shown" and "when hidden" ran.
class ProbeView : public fui::FestivalView {
  TRV_COMPONENT(ProbeView, "Tests.ProbeView")

 public:
  // Both counters start at zero on every new view, so a shown count of 2 proves that one and the
  // same object was shown twice.
  int shown = 0;
  int hidden = 0;
  void OnEnable() override { ++shown; }
  void OnDisable() override { ++hidden; }
};

// The slots that get a probe template. The order here is just the order of opening in the tests;
// the back key's order is spelled out where it is tested.
constexpr S kAllSlots[] = {S::mainScreen,
                           S::keyInfoScreen,
                           S::goldenFridgeInfoScreen,
                           S::levelObjective,
                           S::boosterPurchase,
                           S::levelResult,
                           S::levelExit,
                           S::eventEnded,
                           S::announcement,
                           S::goldenKeyPurchase,
                           S::outOfEnergy,
                           S::eventComplete,
                           S::eventOver,
                           S::restartLevel,
                           S::rewardScreen,
                           S::rvfRewardScreen,
                           S::rvfUnclaimedRewardScreen,
                           S::noInternetPopUp};

// Stands in for the piggy bank's two popups: a test raises a flag, and the manager's close call
// lowers it, so a flag gone false means that popup took the key.
struct PiggyBank : contracts::Offers {
  bool infoShown = false;
  bool mainShown = false;
  bool IsPiggyBankInfoPopUpShown() override { return infoShown; }
  void ClosePiggyBankInfoPopUp() override { infoShown = false; }
  bool IsPiggyBankPopUpShown() override { return mainShown; }
  void ClosePiggyBankPopUp() override { mainShown = false; }
};

// The mini store is no festival view and has no slot, so the back key reaches it through this
// service.
struct MiniStore : contracts::Store {
  bool shown = false;
  bool MiniStoreExists() override { return true; }
  bool IsMiniStoreShown() override { return shown; }
  void DisableMiniStore(bool) override { shown = false; }
};

class RvfUiManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::InstallSystemServices(engine());
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    engine().SetService<contracts::Offers>(piggy);
    engine().SetService<contracts::Store>(store);
    // A static flag that one test sets; it is put back both here and in TearDown so that it cannot
    // disable the key elsewhere.
    MenuSystem::isBackDisabled = false;
    // Every slot gets the same probe in place of its real popup, so these tests cover the manager
    // and the common view base, not the popups' own drawing.
    for (S slot : kAllSlots) RegisterProbe(slot);
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    Vessik::Core::Dependency::DependencyResolver::ResetForTests();
    EngineTest::TearDown();
  }

  // A template as the scenes build one: the view on its root, kept hidden.
  static void RegisterProbe(S slot) {
    // The builder keeps the slot by value because it runs later, after this call has returned.
    engine::RegisterPrefab(std::string(fui::TemplateOf(slot)), [slot] {
      // The root is named after its slot, which is what CopiesOf goes by to tell the probes apart.
      engine::GameObject* root = engine::GameObject::Create(std::string(fui::NameOf(slot)));
      root->AddComponent<ProbeView>();
      root->SetActive(false);
      return root;
    });
  }
  // The slot's views in the scenes (the template itself is not one).
  static int CopiesOf(S slot) {
    // Fetched to be left out of the count, since the template carries a probe as well.
    const engine::GameObject* original = engine::LoadPrefab(fui::TemplateOf(slot));
    int copies = 0;
    // The true includes inactive objects; without it a hidden view would be missed and a second
    // copy could go unnoticed. Names are matched by their beginning, so a copy whose name carries
    // a suffix still counts.
    for (ProbeView* view : engine::FindObjectsOfType<ProbeView>(true))
      if (view->gameObject() != original && view->gameObject()->name().rfind(fui::NameOf(slot), 0) == 0) ++copies;
    return copies;
  }
  // Looks up the view without making one, so it is null for a slot that has not been opened.
  ProbeView* Probe(S slot) { return ui().ViewAs<ProbeView>(slot); }
  RvfUiManager& ui() { return RvfDependencies::RvfUiManager(); }

  std::shared_ptr<PiggyBank> piggy = std::make_shared<PiggyBank>();
  std::shared_ptr<MiniStore> store = std::make_shared<MiniStore>();
};

TEST_F(RvfUiManagerTest, TheManagerIsOneObjectForTheRun) {
  RvfUiManager* first = &ui();
  // Initialising again must keep the existing manager, because the manager holds the views made so
  // far.
  RvfDependencies::Initialize();
  EXPECT_EQ(&ui(), first) << "a second registration replaced the run's manager and its views";
}

TEST_F(RvfUiManagerTest, AViewIsMadeOnceAndShownAgainOnEachOpening) {
  ProbeView* first = dynamic_cast<ProbeView*>(ui().Open(S::levelResult));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsOpen());
  EXPECT_EQ(first->shown, 1);
  first->Hide();
  // The first opening went through the general Open and this one through the result's own method;
  // both have to end at the same slot and the same view.
  ui().OpenResultScreenPopup(120);
  EXPECT_EQ(Probe(S::levelResult), first) << "the second opening made another view";
  EXPECT_EQ(CopiesOf(S::levelResult), 1);
  EXPECT_EQ(first->shown, 2) << "the view redraws itself each time it is shown";
  EXPECT_TRUE(ui().IsOpen(S::levelResult));
}

// A scene change destroys the scene's views; the next opening makes a new one.
TEST_F(RvfUiManagerTest, AViewDestroyedWithItsSceneIsMadeAgainOnItsNextOpening) {
  ui().OpenRestartLevelScreenPopup();
  fui::FestivalView* old = ui().View(S::restartLevel);
  ASSERT_NE(old, nullptr);
  // Destroying the object directly stands in for the scene change. From here on the old pointer is
  // dead and must not be used.
  engine::DestroyImmediate(old->gameObject());
  EXPECT_EQ(ui().View(S::restartLevel), nullptr) << "a destroyed view counts as an empty slot";
  // The question is asked while the slot's view is destroyed, so it must cope with that and answer
  // no.
  EXPECT_FALSE(ui().IsPauseMenuRVFPopUpActive());
  ui().OpenRestartLevelScreenPopup();
  ASSERT_NE(Probe(S::restartLevel), nullptr);
  EXPECT_TRUE(Probe(S::restartLevel)->IsOpen());
  // One copy, the new one: the destroyed view is not counted and the reopening made no extra.
  EXPECT_EQ(CopiesOf(S::restartLevel), 1);
}

// The back key closes the open views one per press, in its fixed order, the
// mini store between the no-internet popup and the out-of-energy popup.
TEST_F(RvfUiManagerTest, TheBackKeyClosesTheTopOpenViewInItsOrder) {
  // All the views are open at once, so each press has to choose among those left, and the order of
  // closing is the manager's own and not the order of opening.
  for (S slot : kAllSlots) ui().Open(slot);
  store->shown = true;
  // Eighteen views and the mini store make nineteen entries, one for each press below.
  const std::vector<std::string> expected = {"noInternetPopUp", "mini store",
                                             "outOfEnergy",     "goldenKeyPurchase",
                                             "boosterPurchase", "levelObjective",
                                             "keyInfoScreen",   "goldenFridgeInfoScreen",
                                             "levelResult",     "levelExit",
                                             "eventEnded",      "announcement",
                                             "eventComplete",   "eventOver",
                                             "restartLevel",    "rewardScreen",
                                             "rvfRewardScreen", "rvfUnclaimedRewardScreen",
                                             "mainScreen"};
  std::vector<std::string> closed;
  for (size_t press = 0; press < expected.size(); ++press) {
    const bool storeWasShown = store->shown;
    // What was open is noted before the press and compared after it. A press that closed two views
    // would add two names, and one that closed none would add nothing; either way the list would
    // differ from the expected one.
    std::vector<S> openBefore;
    for (S slot : kAllSlots)
      if (ui().IsOpen(slot)) openBefore.push_back(slot);
    ASSERT_TRUE(ui().OnBack()) << "press " << press;
    if (storeWasShown && !store->shown) closed.push_back("mini store");
    for (S slot : openBefore)
      if (!ui().IsOpen(slot)) closed.push_back(std::string(fui::NameOf(slot)));
  }
  EXPECT_EQ(closed, expected);
  // Reading the counter needs the view to be there still, so this also shows that closing keeps it
  // for the next opening.
  for (S slot : kAllSlots) EXPECT_EQ(Probe(slot)->hidden, 1) << fui::NameOf(slot) << " was hidden, not destroyed";
}

TEST_F(RvfUiManagerTest, ThePiggyBanksPopupsTakeTheBackKeyBeforeTheFestivalsViews) {
  // Three things are up and three presses follow: the information popup, then the piggy bank
  // itself, then the festival's view. After each press the ones behind it are checked to be
  // untouched.
  ui().OpenLevelObjectivePopup();
  piggy->infoShown = true;
  piggy->mainShown = true;
  EXPECT_TRUE(ui().OnBack());
  EXPECT_FALSE(piggy->infoShown);
  EXPECT_TRUE(piggy->mainShown);
  EXPECT_TRUE(ui().IsOpen(S::levelObjective));
  EXPECT_TRUE(ui().OnBack());
  EXPECT_FALSE(piggy->mainShown);
  EXPECT_TRUE(ui().IsOpen(S::levelObjective));
  EXPECT_TRUE(ui().OnBack());
  EXPECT_FALSE(ui().IsOpen(S::levelObjective));
}

TEST_F(RvfUiManagerTest, WithBackDisabledTheKeyClosesNothing) {
  ui().OpenLevelExitScreenPopup(false);
  piggy->infoShown = true;
  // Set after the level exit view and the piggy bank's popup are up, so that the key would have
  // something to close if it were not disabled.
  MenuSystem::isBackDisabled = true;
  int raised = 0;
  ui().onBackPressed.Add([&raised] { ++raised; });
  EXPECT_FALSE(ui().OnBack());
  EXPECT_TRUE(ui().IsOpen(S::levelExit));
  EXPECT_TRUE(piggy->infoShown);
  // A disabled key is not passed on either, unlike a key that finds nothing open.
  EXPECT_EQ(raised, 0);
}

TEST_F(RvfUiManagerTest, WithNothingOpenTheKeyIsPassedOnOnce) {
  ui().OpenMainScreen();
  // The main screen has been made but is hidden, so the key has to go by whether a view is open
  // and not by whether it exists.
  Probe(S::mainScreen)->Hide();
  int raised = 0;
  ui().onBackPressed.Add([&raised] { ++raised; });
  // False tells the caller that the key was not used; the listeners have been told by then, once.
  EXPECT_FALSE(ui().OnBack());
  EXPECT_EQ(raised, 1);
}

TEST_F(RvfUiManagerTest, ThePauseMenuAsksWhetherOneOfItsThreePopupsIsUp) {
  EXPECT_FALSE(ui().IsPauseMenuRVFPopUpActive()) << "nothing made in this scene";
  // Asking the question must not make a view: the slot is still empty afterwards.
  EXPECT_EQ(ui().View(S::restartLevel), nullptr);
  for (S slot : {S::outOfEnergy, S::levelExit, S::restartLevel}) {
    ui().Open(slot);
    EXPECT_TRUE(ui().IsPauseMenuRVFPopUpActive()) << fui::NameOf(slot);
    // Hidden but still there, the view must no longer count, so the answer follows the showing and
    // not the existence.
    ui().View(slot)->Hide();
    EXPECT_FALSE(ui().IsPauseMenuRVFPopUpActive()) << fui::NameOf(slot);
  }
  ui().OpenLevelObjectivePopup();
  EXPECT_FALSE(ui().IsPauseMenuRVFPopUpActive()) << "the objective popup is not one of the pause menu's";
}

// The festival scene's queue finds its seven views made and hidden; their
// "when shown" (analytics, subscriptions) has not run. A template that fails
// to build is logged and the rest are still made.
TEST_F(RvfUiManagerTest, TheSelfOpeningViewsAreMadeHiddenAndABrokenOneIsSkipped) {
  // Replaces the probe registered in SetUp with a builder that throws. The exception has to be
  // caught inside the load, or the call below would end the test.
  engine::RegisterPrefab(std::string(fui::TemplateOf(S::rewardScreen)),
                         []() -> engine::GameObject* { throw std::runtime_error("missing art"); });
  engine::LogCapture log;
  ui().LoadRVFAutoPopPrefabsToScene();
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "rewardScreen"));
  // The six left of the seven. They have to be present although one of the builds failed.
  for (S slot : {S::rvfRewardScreen, S::eventComplete, S::eventEnded, S::mainScreen, S::rvfUnclaimedRewardScreen,
                 S::eventOver}) {
    ASSERT_NE(Probe(slot), nullptr) << fui::NameOf(slot);
    EXPECT_FALSE(Probe(slot)->IsOpen()) << fui::NameOf(slot);
    // Closed is not enough: a view shown for a moment and hidden again would also be closed, but
    // its counter would be 1.
    EXPECT_EQ(Probe(slot)->shown, 0) << fui::NameOf(slot);
  }
  EXPECT_EQ(ui().View(S::rewardScreen), nullptr);
  EXPECT_EQ(ui().View(S::levelResult), nullptr) << "only the self-opening views are made";
  // Loading a second time must find the views already made and not add copies.
  ui().LoadRVFAutoPopPrefabsToScene();
  EXPECT_EQ(CopiesOf(S::mainScreen), 1);
}

TEST_F(RvfUiManagerTest, AMissingTemplateOpensNothingAndSaysWhich) {
  // A registration without a builder stands for a template that cannot be found.
  engine::Engine::Current().RegisterPrefab(std::string(fui::TemplateOf(S::announcement)), nullptr);
  engine::LogCapture log;
  EXPECT_EQ(ui().Open(S::announcement), nullptr);
  // The log names the template and not the slot, so that is the text looked for.
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "RuvaneFestival_PopUp"));
  // The failed opening leaves nothing behind that the back key could close.
  EXPECT_FALSE(ui().OnBack());
}

// The callbacks the openings hand over run once, when the view is closed, and
// a later opening's callback replaces an earlier one.
TEST_F(RvfUiManagerTest, AnOpeningsCloseCallbackRunsWhenItsViewIsClosed) {
  std::vector<std::string> ran;
  struct Case {
    S slot;
    // The openings differ in name and arguments, so small functions bring them to one shape; the 0
    // given to the phase-over screen is its phase.
    void (*open)(RvfUiManager&, std::function<void()>);
  };
  const Case cases[] = {
      {S::noInternetPopUp, [](RvfUiManager& m, std::function<void()> f) { m.OpenNoInternetPopup(std::move(f)); }},
      {S::eventEnded, [](RvfUiManager& m, std::function<void()> f) { m.OpenEventEndScreenPopup(std::move(f)); }},
      {S::eventComplete, [](RvfUiManager& m, std::function<void()> f) { m.OpenEventCompletedScreen(std::move(f)); }},
      {S::eventOver, [](RvfUiManager& m, std::function<void()> f) { m.OpenEventOverScreen(0, std::move(f)); }},
      {S::rewardScreen, [](RvfUiManager& m, std::function<void()> f) { m.OpenGoldenFridgeRewardScreen(std::move(f)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fui::NameOf(c.slot));
    ran.clear();
    // Opened twice without a close in between: the second callback takes the first one's place,
    // and the first is dropped without being run. The views are probes, so the callback is kept by
    // the manager or the common view base, not by the real popups.
    c.open(ui(), [&ran] { ran.push_back("first"); });
    c.open(ui(), [&ran] { ran.push_back("second"); });
    EXPECT_TRUE(ran.empty());
    EXPECT_TRUE(ui().OnBack());
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    // A null callback has to clear what the slot held. The list is not emptied before this press,
    // so one "second" and no more shows that nothing ran again.
    c.open(ui(), nullptr);
    EXPECT_TRUE(ui().OnBack());
    EXPECT_EQ(ran, std::vector<std::string>{"second"}) << "an opening without a callback keeps no earlier one";
  }
}

TEST_F(RvfUiManagerTest, ThePhaseOverViewClearsItsQueueFlag) {
  // Raised first, so that finding it lowered afterwards proves that the opening did it. The queue
  // would otherwise still have the phase-over popup marked as due.
  PopUpManager::SetEnabledForUser(PopupItemList::RVFPhaseOver, true);
  ui().OpenEventOverScreen(0, nullptr);
  EXPECT_TRUE(ui().IsOpen(S::eventOver));
  EXPECT_FALSE(PopUpManager::IsEnabledForUser(PopupItemList::RVFPhaseOver));
}

}  // namespace
