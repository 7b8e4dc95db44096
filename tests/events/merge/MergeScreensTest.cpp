// The merge event's screen switcher, asked through the view signals: Show
// replaces the top view, a dialog opens over it, going back closes the top
// one and wakes the one below; the back key is the top view's (a loader holds
// it), the game's with none open; leaving the event opens the map the player
// came from and tells the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "core/signals/SignalManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/SoundManager.h"
#include "events/merge/port/ViewSignals.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "ui/audiomanager/AudioManager.h"

namespace Corvane::Modules::MergeEvent {
namespace {

using S = EventScreen;

// A view that counts what reaches it.
class CountingView : public UIView {
  // A test double registered as an engine component so that AddComponent can attach it. Its
  // overrides count and do nothing else, so a count of 1 means the call arrived exactly once, and
  // 2 would reveal a double subscription.
  TRV_COMPONENT(CountingView, "Tests.MergeEvent.CountingView")
 public:
  void TryToCheckNextFtueAndRunSignalListener(const Signals::TryToCheckNextFtueAndRunSignal&) override { ++ftueTaps; }
  void OnLocalizationChangeEventListener() override { ++languageChanges; }
  void UpdateView() override { ++fills; }
  int ftueTaps = 0, languageChanges = 0, fills = 0;
};
using Hub = Vessik::Core::Singleton::Singleton<Vessik::Core::SignalSystem::SignalManager>;
namespace sig = View::Signals;

// Fixture for the switcher tests. The switcher and the signal hub are reached through static
// accessors and are shared between tests, so SetUp and TearDown both clear them. The fields below
// belong to one test's fixture object and start from their defaults each time.
class MergeScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The hub is reset before the switcher subscribes, so its listeners are registered on the hub
    // state the test will fire at.
    Hub::ResetForTests();
    switcher().RegisterListeners();
    canvas_ = engine::GameObject::Create("MergeEventCanvas");
    // The builder reads the fixture's fields when a view is built, not when it is installed. A
    // test therefore sets withCloseButton_ or the sound fields first and opens Settings
    // afterwards. SetUp installs it again for each test, so the captured this is the running
    // fixture.
    MergeEventStateHandler::SetScreenBuilder(S::Settings, [this](engine::Transform* parent) {
      engine::GameObject* view = engine::GameObject::Create("CountingScreen");
      view->transform()->SetParent(parent, false);
      auto* counting = view->AddComponent<CountingView>();
      counting->playSound = viewPlaySound_;
      // Opening and closing share one id, which lets a single expected list serve both directions
      // in the sound test.
      counting->openSoundId = counting->closeSoundId = viewSoundId_;
      // Without the cross btnClose stays unset, and the back key is then the way to close the
      // view.
      if (withCloseButton_) {
        engine::GameObject* cross = engine::GameObject::Create("Cross");
        cross->transform()->SetParent(view->transform(), false);
        counting->btnClose = engine::Ref<engine::ui::Button>(cross->AddComponent<engine::ui::Button>());
      }
      return view;
    });
    // These builders return bare objects with no UIView on them, yet Stack() reads a UIView for
    // each open screen, so the component has to come from outside the builder. Scrapbook gets no
    // builder here, which the "without a view" case depends on.
    for (S screen : {S::EventHub, S::EventInfo, S::EnergyPurchase, S::Store})
      MergeEventStateHandler::SetScreenBuilder(screen, [screen](engine::Transform* parent) {
        engine::GameObject* view = engine::GameObject::Create("Screen" + std::to_string(static_cast<int>(screen)));
        view->transform()->SetParent(parent, false);
        return view;
      });
    // Leftover screens are cleared before the new canvas is handed over, so the test starts with
    // an empty stack.
    switcher().ResetAllScreens();
    switcher().SetCanvas(canvas_->transform());
  }
  // Screens and canvas are released before the base fixture's TearDown, so the shared switcher
  // does not carry a pointer to this test's canvas into the next one.
  void TearDown() override {
    switcher().ResetAllScreens();
    switcher().SetCanvas(nullptr);
    Hub::ResetForTests();
    EngineTest::TearDown();
  }
  static MergeEventStateHandler& switcher() { return MergeEventStateHandler::Instance(); }
  // The stack, top first, and which of them is active.
  static std::vector<std::pair<S, bool>> Stack() {
    // Copies the state into plain pairs that EXPECT_EQ can compare. With the store open over a
    // sleeping hub the result is {{Store, true}, {EventHub, false}}.
    std::vector<std::pair<S, bool>> out;
    for (UIView* v : switcher().Screens()) out.emplace_back(v->screen, v->isActivated);
    return out;
  }

  engine::GameObject* canvas_ = nullptr;
  bool withCloseButton_ = true;
  // The sound fields of the counting view's layout.
  bool viewPlaySound_ = false;
  std::string viewSoundId_;
};

TEST_F(MergeScreensTest, ShowReplacesTheTopDialogsStackAndGoingBackWakesTheOneBelow) {
  // One signal to fire. Back ignores the screen, so the table passes {} for it.
  struct Move {
    enum { Show, Dialog, Back } what;
    S screen;
  };
  struct Case {
    const char* name;
    std::vector<Move> steps;
    std::vector<std::pair<S, bool>> stack;
  };
  // In the second case the stack is hub, then purchase over hub. Show takes away just the purchase
  // and puts the store in its place, while the hub stays below and inactive, leaving two entries
  // and two canvas children.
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
    // Cases share one switcher, so each begins by emptying what the last one left open.
    switcher().ResetAllScreens();
    for (const Move& step : c.steps) {
      if (step.what == Move::Show) sig::FireScreenChange(step.screen, ScreenOption::Show);
      if (step.what == Move::Dialog) sig::FireScreenChange(step.screen, ScreenOption::ShowAsDialog);
      if (step.what == Move::Back) sig::FireGoBackOnScreen();
    }
    // The stack changes as soon as a signal is fired, as other tests here check without a step.
    // The step is for the child count below, since a closed view's object is expected to be gone
    // from the canvas after a frame.
    Step(1);
    EXPECT_EQ(Stack(), c.stack);
    EXPECT_EQ(canvas_->transform()->childCount(), static_cast<int>(c.stack.size())) << "closed views are destroyed";
  }
}

TEST_F(MergeScreensTest, TheBackKeyIsTheTopViewsAndALoaderHoldsIt) {
  // The return value says whether the event took the key: false leaves it to the game.
  EXPECT_FALSE(switcher().OnBackButtonPress()) << "no view open: the game's key";
  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  sig::FireScreenChange(S::EventInfo, ScreenOption::ShowAsDialog);
  UIView* info = switcher().CurrentScreen();
  engine::GameObject* loader = engine::GameObject::Create("Loader");
  loader->transform()->SetParent(info->transform(), false);
  // An active loading object makes the view swallow the key: the press returns true, but the view
  // stays on top. Once the loader is inactive, the same press closes it.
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
    // Both flags start as the opposite of what is expected, so a pass proves that both are
    // written. For City5 the level flag goes from false to true and the city flag from true to
    // false.
    Global::loadLevelSelectionScreen = !c.levelMap;
    Global::loadCitySelectionState = !c.cityMap;
    // Starts true in both cases because arriving on either map has to clear it.
    Global::loadInteriorUpgradeScreen = true;
    switcher().SetBackScreenForEvent(c.from);
    switcher().SetBackScreenForEvent(MergeEventStateHandler::kSceneName);  // re-entering keeps the way back
    EXPECT_EQ(switcher().SceneToReturnTo(), c.from);
    MergeEventStateHandler::SetArrivalScreen(switcher().SceneToReturnTo());
    EXPECT_EQ(Global::loadLevelSelectionScreen, c.levelMap);
    EXPECT_EQ(Global::loadCitySelectionState, c.cityMap);
    EXPECT_FALSE(Global::loadInteriorUpgradeScreen);
  }
  // These flags are global and outlive the fixture, so they are put back to false for the tests
  // that follow.
  Global::loadLevelSelectionScreen = Global::loadCitySelectionState = false;
}

TEST_F(MergeScreensTest, ResettingAndLeavingCloseEveryScreenAndLeavingTellsTheGame) {
  int told = 0;
  // The test subscribes its own counter to the signal meant for the game, which separates the two
  // ways of closing everything: a reset leaves it at 0, leaving the event raises it to 1.
  Hub::Me().SubscribeSignal<sig::HandlerMainGameStateMachineSignal>(engine::Delegate<>([&told] { ++told; }));
  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  sig::FireScreenChange(S::EventInfo, ScreenOption::ShowAsDialog);
  sig::FireResetAllScreens();
  Step(1);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(canvas_->transform()->childCount(), 0);
  EXPECT_EQ(told, 0);

  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  // The return scene has to be set before the close signal, because leaving uses it up and the
  // check below finds it empty.
  switcher().SetBackScreenForEvent("City2");
  sig::FireCloseEvent();
  Step(1);
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(switcher().SceneToReturnTo().empty()) << "the way back is used once";
  Global::loadLevelSelectionScreen = Global::loadCitySelectionState = false;
}

TEST_F(MergeScreensTest, RegisteringTwiceHearsEachSignalOnce) {
  // SetUp has already registered once, so this is the second call. If both registrations were
  // live, the single back below would be handled twice, closing the info dialog and then the hub,
  // and the stack would be empty.
  switcher().RegisterListeners();
  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  sig::FireScreenChange(S::EventInfo, ScreenOption::ShowAsDialog);
  sig::FireGoBackOnScreen();
  EXPECT_EQ(Stack(), (std::vector<std::pair<S, bool>>{{S::EventHub, true}})) << "one back, one screen closed";
  switcher().UnregisterListeners();
  sig::FireGoBackOnScreen();
  EXPECT_EQ(Stack().size(), 1u) << "not heard once unregistered";
  // Registers again so that the shared switcher leaves this test in the state SetUp gave it.
  switcher().RegisterListeners();
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent

namespace Corvane::Modules::MergeEvent {
namespace {

TEST_F(MergeScreensTest, AViewHearsTheTutorialAndTheLanguageUntilItIsClosed) {
  struct Case {
    const char* name;
    bool closeButton;
    bool closeByButton;  // else by the back key
  };
  for (const Case& c : {Case{"its cross", true, true}, Case{"the back key with a cross", true, false},
                        Case{"the back key without a cross", false, false}}) {
    SCOPED_TRACE(c.name);
    // Has to be set before Settings opens, since the builder looks at it at that moment.
    withCloseButton_ = c.closeButton;
    sig::FireScreenChange(S::EventHub, ScreenOption::Show);
    sig::FireScreenChange(S::Settings, ScreenOption::ShowAsDialog);
    // The cast gives null if anything but the counting view is on top, and the assertion then
    // stops the test before the pointer is used.
    auto* view = dynamic_cast<CountingView*>(switcher().CurrentScreen());
    ASSERT_NE(view, nullptr);
    // Taken while the view is open, so it includes the view's own subscription. After closing, the
    // count must be exactly one lower.
    const size_t listening = Hub::Me().SubscriberCount<Signals::TryToCheckNextFtueAndRunSignal>();
    EXPECT_TRUE(view->IsCreated()) << "created as it is stacked";
    EXPECT_EQ(view->fills, 1) << "filled when enabled";
    Hub::Me().Fire(Signals::TryToCheckNextFtueAndRunSignal{});
    Localization::onLocalize.Invoke();
    EXPECT_EQ(view->ftueTaps, 1);
    EXPECT_EQ(view->languageChanges, 1);
    if (c.closeByButton)
      view->btnClose->Press();
    else
      EXPECT_TRUE(switcher().OnBackButtonPress());
    Step(1);
    EXPECT_EQ(Stack(), (std::vector<std::pair<S, bool>>{{S::EventHub, true}})) << "closed, the hub awake again";
    // Gone: its listener left with it (the hub's stays), before any publication could drop it.
    EXPECT_EQ(Hub::Me().SubscriberCount<Signals::TryToCheckNextFtueAndRunSignal>(), listening - 1);
    // The view is closed by now and its pointer is not read again. These two publications have no
    // expectation of their own; they just have to run through with the listener gone.
    Hub::Me().Fire(Signals::TryToCheckNextFtueAndRunSignal{});
    Localization::onLocalize.Invoke();
    switcher().ResetAllScreens();
    Step(1);
  }
  withCloseButton_ = true;
}

TEST_F(MergeScreensTest, WiringAButtonAgainLeavesOneListener) {
  engine::GameObject* object = engine::GameObject::Create("Button");
  auto* button = object->AddComponent<engine::ui::Button>();
  int first = 0, second = 0;
  button->onClick.AddListener([&first] { ++first; });
  // The last argument, true, replaces what was wired before. If listeners were added instead, one
  // press would leave first at 1 and second at 2.
  UIView::RegisterOnClick(
      button, [&second] { ++second; }, true);
  UIView::RegisterOnClick(
      button, [&second] { ++second; }, true);
  button->Press();
  EXPECT_EQ(first, 0) << "the earlier listener went";
  EXPECT_EQ(second, 1) << "one listener after two wirings";
  UIView::RegisterOnClick(
      nullptr, [&second] { ++second; }, true);  // no button: nothing, no fault
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent

namespace Corvane::Modules::MergeEvent {
namespace {

// The ids of the sounds the run's audio manager was asked to play.
std::vector<std::string> Played(const Vessik::Engine::Sounds::AudioManager& audio) {
  // Lists ids in the order the players were created, skipping empty slots and players without
  // sound info.
  std::vector<std::string> ids;
  for (const auto& player : audio.audiosCreated)
    if (player && player->info) ids.push_back(player->info->id);
  return ids;
}

TEST_F(MergeScreensTest, AViewsOwnSoundPlaysInPlaceOfTheSwitchersAsItOpensAndCloses) {
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<Vessik::Engine::Sounds::AudioManager>();
  const std::string click(SoundManager::kButtonClick);
  struct Case {
    const char* name;
    bool playSound;
    std::string ownId;
    std::string switcherId;
    std::vector<std::string> played;  // on opening, and again on closing
  };
  // Own and switcher sounds use the same id, so the number of entries tells them apart: if both
  // played in the first case, the list would hold two clicks instead of one. The blank id is two
  // spaces, so an id of nothing but whitespace also falls back to the switcher's.
  const std::vector<Case> cases = {
      {"its own sound only", true, click, click, {click}},
      {"its own sound, the switcher has none", true, click, "", {click}},
      {"not its own: the switcher's", false, click, click, {click}},
      {"a blank id is none: the switcher's", true, "  ", click, {click}},
      {"neither has one", false, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    switcher().showSoundId = switcher().hideSoundId = c.switcherId;
    withCloseButton_ = false;
    viewPlaySound_ = c.playSound;
    viewSoundId_ = c.ownId;
    // Cleared before opening and again before closing, so each comparison sees the sounds of one
    // direction.
    audio->audiosCreated.clear();
    sig::FireScreenChange(S::Settings, ScreenOption::Show);
    ASSERT_NE(switcher().CurrentScreen(), nullptr);
    EXPECT_EQ(Played(*audio), c.played) << "opening";
    audio->audiosCreated.clear();
    sig::FireGoBackOnScreen();
    EXPECT_EQ(Played(*audio), c.played) << "closing";
    audio->audiosCreated.clear();
    Step(1);
  }
  // The switcher's ids would carry over into later tests, so they are blanked here.
  switcher().showSoundId = switcher().hideSoundId = "";
  withCloseButton_ = true;
  viewPlaySound_ = false;
  viewSoundId_.clear();
}

TEST_F(MergeScreensTest, AViewsButtonsClickWithTheModulesSound) {
  auto* audio = engine::GameObject::Create("AudioManager")->AddComponent<Vessik::Engine::Sounds::AudioManager>();
  sig::FireScreenChange(S::EventHub, ScreenOption::Show);
  sig::FireScreenChange(S::Settings, ScreenOption::ShowAsDialog);
  auto* view = switcher().CurrentScreen();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->btnClose);
  // The builder adds a plain button without this component, so finding it shows that creating the
  // view equips the button.
  EXPECT_NE(view->btnClose->GetComponent<ButtonInteraction>(), nullptr) << "given as the view is created";
  // Drops whatever opening the two screens may have played, so the list below holds the press
  // alone.
  audio->audiosCreated.clear();
  view->btnClose->Press();
  EXPECT_EQ(Played(*audio), std::vector<std::string>{std::string(SoundManager::kButtonClick)});
  Step(1);
  EXPECT_EQ(Stack().size(), 1u) << "and the click still closes the view";
  // Unknown and empty ids are answered with a null pointer and kNoSound, so a caller has a value
  // to test for.
  EXPECT_EQ(SoundManager::Me().GetSoundInfo("no such sound"), nullptr);
  EXPECT_EQ(SoundManager::Me().PlaySfx(""), Vessik::Engine::Sounds::AudioManager::kNoSound);
}

}  // namespace
}  // namespace Corvane::Modules::MergeEvent
