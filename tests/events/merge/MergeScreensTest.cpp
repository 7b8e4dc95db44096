// The merge event's screen switcher, asked through the view signals: Show
// replaces the top view, a dialog opens over it, going back closes the top
// one and wakes the one below; the back key is the top view's (a loader holds
// it), the game's with none open; leaving the event opens the map the player
// came from and tells the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/ViewSignals.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace Corvane::Modules::MergeEvent {
namespace {

using S = EventScreen;
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
namespace sig = View::Signals;

class MergeScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Hub::ResetForTests();
    switcher().RegisterListeners();
    canvas_ = engine::GameObject::Create("MergeEventCanvas");
    for (S screen : {S::EventHub, S::EventInfo, S::EnergyPurchase, S::Store})
      MergeEventStateHandler::SetScreenBuilder(screen, [screen](engine::Transform* parent) {
        engine::GameObject* view = engine::GameObject::Create("Screen" + std::to_string(static_cast<int>(screen)));
        view->transform()->SetParent(parent, false);
        return view;
      });
    switcher().ResetAllScreens();
    switcher().SetCanvas(canvas_->transform());
  }
  void TearDown() override {
    switcher().ResetAllScreens();
    switcher().SetCanvas(nullptr);
    Hub::ResetForTests();
    EngineTest::TearDown();
  }
  static MergeEventStateHandler& switcher() { return MergeEventStateHandler::Instance(); }
  // The stack, top first, and which of them is active.
  static std::vector<std::pair<S, bool>> Stack() {
    std::vector<std::pair<S, bool>> out;
    for (UIView* v : switcher().Screens()) out.emplace_back(v->screen, v->isActivated);
    return out;
  }

  engine::GameObject* canvas_ = nullptr;
};

TEST_F(MergeScreensTest, ShowReplacesTheTopDialogsStackAndGoingBackWakesTheOneBelow) {
  struct Move {
    enum { Show, Dialog, Back } what;
    S screen;
  };
  struct Case {
    const char* name;
    std::vector<Move> steps;
    std::vector<std::pair<S, bool>> stack;
  };
  const std::vector<Case> cases = {
      {"info over the hub, then back",
       {{Move::Show, S::EventHub}, {Move::Dialog, S::EventInfo}, {Move::Back, {}}},
       {{S::EventHub, true}}},
      {"the purchase replaced by the store",
       {{Move::Show, S::EventHub}, {Move::Dialog, S::EnergyPurchase}, {Move::Show, S::Store}},
       {{S::Store, true}, {S::EventHub, false}}},
      {"a screen without a view is ignored",
       {{Move::Show, S::EventHub}, {Move::Dialog, S::Scrapbook}},
       {{S::EventHub, true}}},
      {"back with nothing open", {{Move::Back, {}}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    switcher().ResetAllScreens();
    for (const Move& step : c.steps) {
      if (step.what == Move::Show) sig::FireScreenChange(step.screen, ScreenOption::Show);
      if (step.what == Move::Dialog) sig::FireScreenChange(step.screen, ScreenOption::ShowAsDialog);
      if (step.what == Move::Back) sig::FireGoBackOnScreen();
    }
    Step(1);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(canvas_->transform()->childCount(), static_cast<int>(c.stack.size())) << "closed views are destroyed";
  }
}

TEST_F(MergeScreensTest, TheBackKeyIsTheTopViewsAndALoaderHoldsIt) {
  EXPECT_FALSE(switcher().OnBackButtonPress()) << "no view open: the game's key";
  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  sig::FireScreenChange(S::EventInfo, ScreenOption::ShowAsDialog);
  UIView* info = switcher().CurrentScreen();
  engine::GameObject* loader = engine::GameObject::Create("Loader");
  loader->transform()->SetParent(info->transform(), false);
  info->loading = loader;
  EXPECT_TRUE(switcher().OnBackButtonPress()) << "taken while the loader shows";
  EXPECT_EQ(switcher().CurrentScreen(), info);
  loader->SetActive(false);
  EXPECT_TRUE(switcher().OnBackButtonPress());
  EXPECT_EQ(Stack(), (std::vector<std::pair<S, bool>>{{S::EventHub, true}}));
}

TEST_F(MergeScreensTest, LeavingOpensTheMapThePlayerCameFrom) {
  struct Case {
    const char* from;
    bool levelMap, cityMap;
  };
  for (const Case& c : {Case{"City5", true, false}, Case{"MainMenu", false, true}}) {
    SCOPED_TRACE(c.from);
    Global::loadLevelSelectionScreen = !c.levelMap;
    Global::loadCitySelectionState = !c.cityMap;
    Global::loadInteriorUpgradeScreen = true;
    switcher().SetBackScreenForEvent(c.from);
    switcher().SetBackScreenForEvent(MergeEventStateHandler::kSceneName);  // re-entering keeps the way back
    EXPECT_EQ(switcher().SceneToReturnTo(), c.from);
    MergeEventStateHandler::SetArrivalScreen(switcher().SceneToReturnTo());
    EXPECT_EQ(Global::loadLevelSelectionScreen, c.levelMap);
    EXPECT_EQ(Global::loadCitySelectionState, c.cityMap);
    EXPECT_FALSE(Global::loadInteriorUpgradeScreen);
  }
  Global::loadLevelSelectionScreen = Global::loadCitySelectionState = false;
}

TEST_F(MergeScreensTest, ResettingAndLeavingCloseEveryScreenAndLeavingTellsTheGame) {
  int told = 0;
  Hub::Me().SubscribeSignal<sig::HandlerMainGameStateMachineSignal>(engine::Delegate<>([&told] { ++told; }));
  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  sig::FireScreenChange(S::EventInfo, ScreenOption::ShowAsDialog);
  sig::FireResetAllScreens();
  Step(1);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(canvas_->transform()->childCount(), 0);
  EXPECT_EQ(told, 0);

  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  switcher().SetBackScreenForEvent("City2");
  sig::FireCloseEvent();
  Step(1);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(switcher().SceneToReturnTo().empty()) << "the way back is used once";
  Global::loadLevelSelectionScreen = Global::loadCitySelectionState = false;
}

TEST_F(MergeScreensTest, RegisteringTwiceHearsEachSignalOnce) {
  switcher().RegisterListeners();
  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  sig::FireScreenChange(S::EventInfo, ScreenOption::ShowAsDialog);
  sig::FireGoBackOnScreen();
  EXPECT_EQ(Stack(), (std::vector<std::pair<S, bool>>{{S::EventHub, true}})) << "one back, one screen closed";
  switcher().UnregisterListeners();
  sig::FireGoBackOnScreen();
  EXPECT_EQ(Stack().size(), 1u) << "not heard once unregistered";
  switcher().RegisterListeners();
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent
