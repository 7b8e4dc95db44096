// The festival HUD icon on a scene: its handler follows the screens, the
// connection and the event, its countdown follows the time left, a tap opens
// the festival's view of its case, and the HUD switch shows and hides the
// HUD bar while it listens.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "contracts/Session.h"
#include "contracts/events/Festival.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "engine/ui/Text.h"
#include "events/festival/hud/FestivalEventIcon.h"
#include "events/festival/ui/FestivalView.h"
#include "events/festival/ui/RvfUiManager.h"
#include "support/EngineTest.h"

namespace events::festival {
namespace {

using contracts::FestivalEventState;
namespace Ui = Corvane::Tarvello::RuvaneFestival::Ui;
using Slot = Ui::FestivalViewSlot;

constexpr long long kHourMs = 3'600'000;

// The defaults describe the case in which a tap opens the main screen, so a test only states what
// differs. Assigning a fresh FakeFestival puts every answer back and empties the recorded calls.
struct FakeFestival : contracts::Festival {
  bool enabled = true;
  bool unlocked = true;
  FestivalEventState state = FestivalEventState::Running;
  long long remainingMs = 0;
  // Filled in call order by the two actions below. The plain questions leave no trace, so a test
  // can expect an empty list even though the icon asked about the event.
  std::vector<std::string> calls;
  engine::Event<bool> hud;

  bool IsRVFEnabled() override { return enabled; }
  bool IsUnlocked() override { return unlocked; }
  FestivalEventState eventState() override { return state; }
  long long EventRemainingMs() override { return remainingMs; }
  void CheckEventTimings() override { calls.push_back("CheckEventTimings"); }
  void OpenMainScreen() override { calls.push_back("OpenMainScreen"); }
  // Hands out the address of the member itself, so a listener that subscribes here hears what the
  // test invokes on festival_->hud.
  engine::Event<bool>* triggerHUD() override { return &hud; }
};

struct FakeSession : contracts::Session {
  bool fetched = true;
  bool isServerTimeFetched() override { return fetched; }
};

class FestivalEventIconTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetStandIn<contracts::Festival>(festival_);
    engine().SetStandIn<contracts::Session>(session_);
    // Reachability is global to the application rather than part of a fake, so it is set here and
    // again in TearDown; an offline test would otherwise leave the next one offline.
    Online(true);
    // The two popups the icon opens through the festival's view manager.
    for (Slot slot : {Slot::announcement, Slot::noInternetPopUp})
      engine().RegisterPrefab(std::string(Ui::TemplateOf(slot)), [] {
        engine::GameObject* go = engine::GameObject::Create("Popup");
        // Heard reaches this component through the view manager to read its close action and to
        // hide it, so a bare popup object would not do.
        go->AddComponent<Ui::FestivalPanelView>();
        return go;
      });
  }
  // The calls the festival heard, then the popups the view manager shows, closed again.
  static std::vector<std::string> Heard(FakeFestival& festival) {
    // A copy, so the popup names appended below stay out of the fake's own record. Contract calls
    // therefore come first in the result, whatever the real order between a call and a popup was.
    std::vector<std::string> heard = festival.calls;
    Ui::RvfUiManager& views = Ui::RvfDependencies::RvfUiManager();
    for (const auto& [slot, name] : {std::pair{Slot::announcement, "the unlock popup"},
                                     std::pair{Slot::noInternetPopUp, "the no-internet popup"}}) {
      if (!views.IsOpen(slot)) continue;
      heard.push_back(name);
      // An extra entry makes a row fail when its popup comes with an unexpected close action,
      // since the rows compare the whole list.
      if (views.View(slot)->onClose) heard.push_back("with a close action");
      // Without this the popup would still count as open when the next row is read.
      views.View(slot)->Hide();
    }
    return heard;
  }
  void TearDown() override {
    Online(true);
    EngineTest::TearDown();
  }
  static void Online(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }

  // The icon (hidden, as built) with its timer under a holder that carries the handler.
  void Build() {
    engine::GameObject* holder = engine::GameObject::Create("Column");
    engine::GameObject* iconObject = engine::GameObject::Create("RvfEventIcon", holder->transform());
    engine::GameObject* timer = engine::GameObject::Create("Timer", iconObject->transform());
    icon_ = iconObject->AddComponent<EventIcon>();
    icon_->timerObj = engine::Ref<engine::GameObject>(timer);
    icon_->txtTimer = engine::Ref<engine::ui::Text>(timer->AddComponent<engine::ui::Text>());
    // Hidden before the handler exists, so an icon found showing after Build was shown by the
    // handler.
    iconObject->SetActive(false);
    // The handler sits on the holder because the icon's own object is switched off and on, while
    // the holder stays active and can bring the icon back.
    handler_ = holder->AddComponent<RvfEventIconHandler>();
    handler_->rvfIcon = engine::Ref<EventIcon>(icon_);
    handler_->allowedStates = {StateID::CitySelectionState};
    handler_->aciveStates = {FestivalEventState::Locked, FestivalEventState::Running};
    // Announced last, once the icon and both lists are in place. No frame has run yet, so the
    // first test's check right after Build proves that the announcement alone shows the icon.
    MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  }
  bool IconShown() const { return icon_->gameObject()->activeSelf(); }
  bool TimerShown() const { return icon_->timerObj->activeSelf(); }
  std::string TimerText() const { return icon_->txtTimer->text(); }

  std::shared_ptr<FakeFestival> festival_ = std::make_shared<FakeFestival>();
  std::shared_ptr<FakeSession> session_ = std::make_shared<FakeSession>();
  // Both pointers stay null until Build runs, so a test that skips Build must not use the helpers
  // above. The objects belong to the scene, not to the fixture.
  EventIcon* icon_ = nullptr;
  RvfEventIconHandler* handler_ = nullptr;
};

TEST_F(FestivalEventIconTest, LosingTheConnectionHidesTheIconOnTheNextFrameAndRegainingItShowsItAgain) {
  Build();
  ASSERT_TRUE(IconShown());
  Online(false);
  Step();
  EXPECT_FALSE(IconShown()) << "offline";
  Online(true);
  Step();
  EXPECT_TRUE(IconShown()) << "online again";
  session_->fetched = false;
  Step();
  EXPECT_FALSE(IconShown()) << "no server time";
  // The server time is restored in the same step that ends the event, so only the event's state
  // can keep the icon hidden on the next frame.
  session_->fetched = true;
  festival_->state = FestivalEventState::Ended;
  Step();
  EXPECT_FALSE(IconShown()) << "the event ended";
  festival_->state = FestivalEventState::Running;
  Step();
  EXPECT_TRUE(IconShown());
}

TEST_F(FestivalEventIconTest, AScreenOutsideTheAllowedOnesHidesTheIconWhileTheEventRuns) {
  Build();
  MenuSystem::OnStateChanged.Invoke(StateID::LevelSelectionState);
  EXPECT_FALSE(IconShown());
  // The frames matter: each check has to work from the last announced screen, or the running event
  // would bring the icon back.
  Step(5);
  EXPECT_FALSE(IconShown()) << "a frame's check keeps the announced screen";
  MenuSystem::OnStateChanged.Invoke(StateID::CitySelectionState);
  EXPECT_TRUE(IconShown());
  // The remote switch is read again within a second.
  festival_->enabled = false;
  // The connection test needs a single frame, but the switch may take up to a second to be
  // noticed, hence the longer run.
  Step(65);
  EXPECT_FALSE(IconShown()) << "switched off by a new remote record";
}

TEST_F(FestivalEventIconTest, TheCountdownShowsTheTimeLeftWhileRunningAndZeroWhenTheEventEnds) {
  // 29 hours are one day and 5 hours, which reads "1d:05h". Set before Build, so the first frame
  // already has it to show.
  festival_->remainingMs = 29 * kHourMs;
  Build();
  Step();
  EXPECT_EQ(TimerText(), "1d:05h");
  EXPECT_TRUE(TimerShown());
  // Below one day the days drop out and minutes come in: 2 hours read "02h:00m".
  festival_->remainingMs = 2 * kHourMs;
  Step(65);
  EXPECT_EQ(TimerText(), "02h:00m");
  // remainingMs still holds 2 hours, so the zero read below comes from the state and not from the
  // time left.
  festival_->state = FestivalEventState::Ended;
  handler_->aciveStates.push_back(FestivalEventState::Ended);  // kept on screen to read its timer
  Step(65);
  EXPECT_EQ(TimerText(), "00m:00s");
  EXPECT_FALSE(TimerShown());
}

TEST_F(FestivalEventIconTest, ATapOpensTheFestivalsViewOfItsCase) {
  const struct {
    const char* what;
    // A plain function pointer takes only lambdas without captures, which is why Online is static:
    // the offline row calls it without a fixture.
    void (*change)(FakeFestival&, FakeSession&);
    std::vector<std::string> calls;
  } rows[] = {
      {"running", [](FakeFestival&, FakeSession&) {}, {"OpenMainScreen"}},
      {"offline", [](FakeFestival&, FakeSession&) { Online(false); }, {"CheckEventTimings", "the no-internet popup"}},
      {"no server time",
       [](FakeFestival&, FakeSession& s) { s.fetched = false; },
       {"CheckEventTimings", "the no-internet popup"}},
      {"below the unlock level", [](FakeFestival& f, FakeSession&) { f.unlocked = false; }, {"the unlock popup"}},
      {"switched off", [](FakeFestival& f, FakeSession&) { f.enabled = false; }, {}},
      {"unlocked, no event yet", [](FakeFestival& f, FakeSession&) { f.state = FestivalEventState::Locked; }, {}},
      {"ended", [](FakeFestival& f, FakeSession&) { f.state = FestivalEventState::Ended; }, {}},
  };
  Build();
  for (const auto& row : rows) {
    *festival_ = FakeFestival();
    *session_ = FakeSession();
    Online(true);
    row.change(*festival_, *session_);
    // No frame runs between the change and the tap, so the icon has to read the facts at the tap
    // itself. The call also bypasses the handler, which would hide the icon in some of these
    // cases.
    icon_->OnEventIconTap();
    EXPECT_EQ(Heard(*festival_), row.calls) << row.what;
  }
}

TEST_F(FestivalEventIconTest, AnUnlockedPlayersTapWithNoEventStartedSaysSoInTheLog) {
  Build();
  festival_->state = FestivalEventState::Locked;
  // In the table above this case leaves the same empty list as a switched-off or ended event; the
  // log line is what tells it apart.
  engine::LogCapture log;
  icon_->OnEventIconTap();
  EXPECT_TRUE(log.Contains("RVF:: Event is not unlocked!"));
}

TEST_F(FestivalEventIconTest, TheHudSwitchShowsAndHidesTheBarOnlyWhileItListens) {
  // The festival scene's layout: the bar is the controller's first child's first child.
  engine::GameObject* root = engine::GameObject::Create("EventHUD");
  engine::GameObject* frame = engine::GameObject::Create("Frame", root->transform());
  engine::GameObject* bar = engine::GameObject::Create("Bar", frame->transform());
  // Starts hidden so that the first switch-on is a visible change.
  bar->SetActive(false);
  auto* controller = root->AddComponent<EventHUDController>();
  festival_->hud.Invoke(true);
  EXPECT_TRUE(bar->activeSelf());
  festival_->hud.Invoke(false);
  EXPECT_FALSE(bar->activeSelf());
  controller->set_enabled(false);
  // The bar is hidden at this point, so a listener left behind would show it. The empty event
  // below proves the subscription itself is gone, not merely ignored.
  festival_->hud.Invoke(true);
  EXPECT_FALSE(bar->activeSelf()) << "a disabled switch no longer listens";
  EXPECT_TRUE(festival_->hud.empty());
}

}  // namespace
}  // namespace events::festival
