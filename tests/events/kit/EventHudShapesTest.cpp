// What the timed events' HUD and serving objects share, once: the port an
// event's popups are installed on for the run, one per event; and the HUD
// button's handler that decides on the next frame whether the button shows,
// hides it at once when the event may not show it or ends, checks once a
// second on its own clock and walks the event's phases again once a lost
// connection is back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "core/timing/CoroutineScheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/system/Application.h"
#include "events/kit/EventIconHandler.h"
#include "events/kit/EventViewsPort.h"
#include "support/EngineTest.h"

namespace {

using engine::GameObject;

// --- The views port ---

struct FirstPort : events::kit::EventViewsPort<FirstPort> {
  int id = 1;
};
// Each port passes itself as the template argument, so FirstPort and SecondPort get separate
// bases, and with them separate installed sources.
struct SecondPort : events::kit::EventViewsPort<SecondPort> {
  int id = 2;
};

TEST(EventViewsPort, EachEventsPortHoldsItsOwnManagerUntilUninstalled) {
  EXPECT_EQ(FirstPort::Current(), nullptr) << "nothing is installed before the run's manager";
  FirstPort first;
  SecondPort second;
  int asked = 0;
  // The source captures locals of this test, while Install is static and keeps it, so both ports
  // are emptied again before the test returns.
  FirstPort::Install([&]() -> FirstPort* {
    ++asked;
    return &first;
  });
  EXPECT_EQ(FirstPort::Current(), &first);
  EXPECT_EQ(SecondPort::Current(), nullptr) << "one event's manager is not another's";
  SecondPort::Install([&] { return &second; });
  EXPECT_EQ(SecondPort::Current(), &second);
  EXPECT_EQ(FirstPort::Current(), &first);
  // FirstPort::Current() ran twice since its install, once before and once after SecondPort's
  // install. SecondPort's calls ask its own source and do not count here.
  EXPECT_EQ(asked, 2) << "the source is asked on every reach, so a manager made again is found";

  FirstPort::Install(nullptr);
  EXPECT_EQ(FirstPort::Current(), nullptr);
  EXPECT_EQ(SecondPort::Current(), &second);
  SecondPort::Install({});
  EXPECT_EQ(SecondPort::Current(), nullptr);
}

// --- The HUD button's handler ---

// Answers as each event would, and counts what the shape asks of it.
class ProbeHandler : public events::kit::EventIconHandler {
 public:
  explicit ProbeHandler(Clock clock) : EventIconHandler(clock) {}

  engine::Ref<GameObject> icon;
  engine::Event<> ended;
  bool checks = true;
  bool mayShow = true;
  // Three answers: true and false decide the button, while nullopt leaves it as it is and nothing
  // is reported through Decided().
  std::optional<bool> shows = true;
  int checksAsked = 0;
  int walks = 0;
  std::vector<bool> decided;

 private:
  GameObject* IconObject() const override { return icon.get(); }
  // The accessor is const but hands out an event to subscribe to, hence the cast. The probes are
  // made as non-const objects, so changing the event through it is allowed.
  engine::Event<>* EndedEvent() const override { return const_cast<engine::Event<>*>(&ended); }
  bool ChecksNow() override {
    // Counted before the answer is given, so a declined check shows up too.
    ++checksAsked;
    return checks;
  }
  void WalkPhasesAgain() override { ++walks; }
  bool MayShow() const override { return mayShow; }
  std::optional<bool> EventShows(StateID) const override { return shows; }
  void Decided(bool shown) override { decided.push_back(shown); }
};

// AddComponent is given no constructor arguments, so each clock has its own component type.
class GameSecondHandler final : public ProbeHandler {
  TRV_COMPONENT(GameSecondHandler, "Tests.EventKit.GameSecondHandler")
 public:
  GameSecondHandler() : ProbeHandler(Clock::game) {}
};

class RealSecondHandler final : public ProbeHandler {
  TRV_COMPONENT(RealSecondHandler, "Tests.EventKit.RealSecondHandler")
 public:
  RealSecondHandler() : ProbeHandler(Clock::real) {}
};

class EventIconHandlerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Screen state and the scheduler are reached through statics, so they are reset both before
    // and after each test to keep one test's leftovers out of the next.
    MenuSystem::ResetForTests();
    CoroutineScheduler::ResetForTests();
    host_ = GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host_->set_enabled(false);  // its own start-up would change screens itself
    // The screen that RefreshIconState() and the check of a second decide for, as neither is told
    // one.
    host_->currentStateID = StateID::CitySelectionState;
    Online(true);
  }
  void TearDown() override {
    // One test stops game time; a scale left at 0 would freeze it for later tests.
    engine::Time::set_timeScale(1.0f);
    MenuSystem::ResetForTests();
    CoroutineScheduler::ResetForTests();
    EngineTest::TearDown();
  }

  static void Online(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }

  // A handler made as a scene makes it, the button hidden; enabled last, so
  // its subscriptions are made with everything in place.
  template <class Handler>
  Handler* Make(const char* name) {
    GameObject* holder = GameObject::Create(name);
    holder->SetActive(false);
    auto* handler = holder->AddComponent<Handler>();
    GameObject* button = GameObject::Create(std::string(name) + "Button");
    button->SetActive(false);
    handler->icon = button;
    handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
    holder->SetActive(true);
    return handler;
  }

  MenuSystem* host_ = nullptr;
};

TEST_F(EventIconHandlerTest, AScreenChangeDecidesTheButtonOnTheNextFrameOnlineOnAnAllowedScreenAsTheEventSays) {
  auto* handler = Make<GameSecondHandler>("Probe");
  GameObject* button = handler->icon.get();
  const struct {
    const char* what;
    bool online;
    StateID screen;
    std::optional<bool> eventShows;
    bool before;
    bool after;
  } rows[] = {
      {"online on the city map, the event showing it", true, StateID::CitySelectionState, true, false, true},
      {"on the level map", true, StateID::LevelSelectionState, true, false, true},
      {"offline", false, StateID::CitySelectionState, true, true, false},
      {"in a level, not an allowed screen", true, StateID::InGameState, true, true, false},
      {"the event not showing it", true, StateID::CitySelectionState, false, true, false},
      {"the event undecided leaves it shown", true, StateID::CitySelectionState, std::nullopt, true, true},
      {"the event undecided leaves it hidden", true, StateID::CitySelectionState, std::nullopt, false, false},
  };
  for (const auto& row : rows) {
    // Where a change is due, the starting state is set by hand to the opposite of the expected
    // one, so a handler that did nothing would fail those rows.
    button->SetActive(row.before);
    handler->decided.clear();
    Online(row.online);
    handler->shows = row.eventShows;
    MenuSystem::OnStateChanged.Invoke(row.screen);
    EXPECT_EQ(button->activeSelf(), row.before) << row.what << ": nothing changes in the frame of the change";
    Step(1);
    EXPECT_EQ(button->activeSelf(), row.after) << row.what;
    // Decided() carries the outcome, not the event's own answer: in the offline row the event says
    // true, yet false is expected because the connection is missing. With nullopt nothing is
    // expected.
    const std::vector<bool> decided = row.eventShows ? std::vector<bool>{row.after} : std::vector<bool>{};
    EXPECT_EQ(handler->decided, decided) << row.what;
  }
}

TEST_F(EventIconHandlerTest, AnEventThatMayNotShowItsButtonOrEndsHidesItAtOnceAndADisabledHandlerHearsNothing) {
  auto* handler = Make<GameSecondHandler>("Probe");
  GameObject* button = handler->icon.get();
  button->SetActive(true);
  handler->mayShow = false;
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  EXPECT_FALSE(button->activeSelf()) << "hidden in the frame of the change";
  Step(1);
  EXPECT_FALSE(button->activeSelf());
  EXPECT_TRUE(handler->decided.empty()) << "nothing is left to decide on the next frame";

  handler->mayShow = true;
  // Setting mayShow is a plain field write that the handler does not notice; it has to be asked.
  // RefreshIconState() names no screen, so the one in currentStateID counts, and the decision
  // again takes a frame.
  handler->RefreshIconState();
  Step(1);
  ASSERT_TRUE(button->activeSelf()) << "asked again, it decides for the screen on show";
  handler->ended.Invoke();
  EXPECT_FALSE(button->activeSelf()) << "the event's end hides it";

  // Shown by hand before the holder is switched off. The event's end, or a screen change with
  // shows set to false, would hide the button again if the handler still heard it.
  button->SetActive(true);
  handler->decided.clear();
  handler->gameObject()->SetActive(false);
  handler->ended.Invoke();
  handler->shows = false;
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  // 90 frames cover the next-frame decision and more than a second for the check.
  Step(90);
  EXPECT_TRUE(button->activeSelf()) << "a disabled handler leaves the button alone";
  EXPECT_TRUE(handler->decided.empty());
}

TEST_F(EventIconHandlerTest, TheCheckOfASecondWaitsItsOwnClockAndDecidesForTheScreenOnShow) {
  auto* game = Make<GameSecondHandler>("GameProbe");
  auto* real = Make<RealSecondHandler>("RealProbe");
  engine::Time::set_timeScale(0.0f);
  // 75 frames pass one second but not two, so exactly one check on the wall clock is due.
  Step(75);
  EXPECT_EQ(game->checksAsked, 0) << "a second of game time stands still while the game is paused";
  EXPECT_EQ(real->checksAsked, 1) << "a second of the wall clock goes on";
  Step(1);
  EXPECT_EQ(real->decided, std::vector<bool>{true}) << "the check decides for the screen on show";

  engine::Time::set_timeScale(1.0f);
  // Game time stood still until here, so its second starts only now: 61 frames bring the first
  // check, and one more leaves room for the decision.
  Step(61);
  EXPECT_EQ(game->checksAsked, 1);
  Step(1);
  EXPECT_EQ(game->decided, std::vector<bool>{true});
  EXPECT_TRUE(game->icon->activeSelf());
}

TEST_F(EventIconHandlerTest, AConnectionBackAfterACheckWithoutItWalksTheEventsPhasesAgainOnce) {
  auto* handler = Make<RealSecondHandler>("Probe");
  // Long enough for one check of the handler and too short for two, so each call below stands for
  // a single check.
  const auto second = [&] { Step(61); };
  Online(false);
  second();
  // A check without a connection only leaves this mark. The phases are walked by a later check
  // that finds both the mark and a connection, and that check clears the mark, so the next one
  // online walks nothing.
  EXPECT_TRUE(handler->checkAfterConnection);
  EXPECT_EQ(handler->walks, 0);
  second();
  Online(true);
  second();
  EXPECT_EQ(handler->walks, 1);
  EXPECT_FALSE(handler->checkAfterConnection);
  second();
  EXPECT_EQ(handler->walks, 1) << "once for each connection coming back";

  // A check the event declines asks nothing more of it.
  handler->checks = false;
  handler->decided.clear();
  Online(false);
  second();
  Online(true);
  second();
  EXPECT_EQ(handler->walks, 1);
  // A declined check does not note the lost connection, so there is no mark left to act on when
  // the connection is back.
  EXPECT_FALSE(handler->checkAfterConnection);
  EXPECT_TRUE(handler->decided.empty());
}

}  // namespace
