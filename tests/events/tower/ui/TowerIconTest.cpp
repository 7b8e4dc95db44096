// The reward tower's HUD icon as the side HUD builds it: its look follows the
// phase and the player's level, a tap opens the popup that fits (or nothing
// once the week is over), the dot of a new golden skillet clears on the
// next tap, and the golden-skillet mark hides on a screen change, when the
// tower's records reset for a new week and a second after focus returns.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/CloudSave.h"
#include "core/timing/ServerDateTimeSource.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Application.h"
#include "engine/ui/RectTransform.h"
#include "events/tower/TowerKeys.h"
#include "events/tower/TowerService.h"
#include "events/tower/TowerViewsPort.h"
#include "events/tower/ui/TowerIcon.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "scenes/towerviews/TowerViewTemplates.h"
#include "support/EngineTest.h"

namespace events::tower::ui {
namespace {

using K = TowerScreen;

constexpr int64_t kIconHour = 3600;
// Monday 1 January 2024 18:00 UTC, in the default window's announcement; a
// day later in its running phase, two days later past it.
constexpr int64_t kAnnounced = 1'704'132'000;
// This is 1,704,132,000 + 86,400 = 1,704,218,400, Tuesday 18:00 UTC.
constexpr int64_t kRunning = kAnnounced + 24 * kIconHour;

// Holds a pointer to the time, not a copy, so a later write to the pointed-to number changes what
// Now() returns. The number must outlive the installed clock.
struct ClockAt : Utilities::IServerDateTime {
  const int64_t* now;
  explicit ClockAt(const int64_t* n) : now(n) {}
  engine::DateTime Now() override { return engine::DateTime::FromUnixTimeSeconds(*now); }
};

struct NoCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

// Two members steer these tests: now_ feeds both the installed server clock and the tower's own
// world, and level_ is read through the world. A test writes level_ first and then calls At(),
// which sets the time and lets the icon take on its new look.
class TowerIconTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<NoCloud>());
    Utilities::ServerDateTimeSource::Install(std::make_shared<ClockAt>(&now_));
    TowerWorld w;
    // The lambdas capture this instead of values, so the service keeps seeing later changes to
    // now_ and level_ even though the world itself is moved into it.
    w.now = [this] { return now_; };
    w.playerLevel = [this] { return level_; };
    w.config = [] {
      ZadudUvAruziraFirebaseData config;
      config.enableFeature = true;
      config.stageRewards.resize(15);
      config.stageProbabilities.resize(15);
      return config;
    };
    w.knownReward = [](const std::string&) { return true; };
    w.starsBefore = [] { return std::optional<int>(0); };
    w.levelCoins = [] { return 0; };
    w.setPopupFlag = [](TowerPopupFlag, bool) {};
    w.rebuildPopups = [] {};
    // The fixture keeps the concrete type beside the registered contract, because the tests reach
    // through manager() to walk the phases and to reset the records.
    service_ = std::make_shared<TowerService>(std::move(w));
    engine().SetService<contracts::TowerEvent>(service_);
    towerviews::RegisterTowerViewTemplates();
    ZadudUvAruziraUiManager::InstallForRun();
    MenuSystem::isBackDisabled = false;
    host_ = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    host_->set_enabled(false);  // its own start-up would change screens
    host_->currentStateID = StateID::CitySelectionState;
    Online(true);
    engine::GameObject* hud = engine::GameObject::Create("Hud");
    hud->AddComponent<engine::ui::RectTransform>();
    towerviews::BuildTowerHudIcon(hud->transform(), hud->transform(), 100);
    icon_ = engine::FindObjectOfType<ZadudUvAruziraIcon>(true);
    // A fatal failure here makes gtest skip the test body, so the tests can use icon_ without
    // checking it again. TearDown still runs.
    ASSERT_NE(icon_, nullptr);
  }
  // The views port, the clock and the preferences are reached through statics, so they are put
  // back by hand before the base class tears the engine down. The clock also points into this
  // fixture and must not stay installed once now_ is gone.
  void TearDown() override {
    TowerViewsPort::Install(nullptr);
    service_.reset();
    Utilities::ServerDateTimeSource::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }
  static void Online(bool online) {
    engine::Application::set_internetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
  }
  // The clock at `when`, the phases walked, the icon shown by its handler.
  void At(int64_t when) {
    // The time has to change before OnStateChanged(), or the phases would be walked for the old
    // moment. The frames stepped afterwards give the icon time to react.
    now_ = when;
    service_->manager().OnStateChanged();
    Step(70);
  }
  static ZadudUvAruziraUiManager& Ui() { return ZadudUvAruziraUiManager::Instance(); }

  int64_t now_ = kAnnounced;
  int level_ = 20;
  std::shared_ptr<TowerService> service_;
  MenuSystem* host_ = nullptr;
  ZadudUvAruziraIcon* icon_ = nullptr;
};

TEST_F(TowerIconTest, TheIconsLookFollowsThePhaseAndThePlayersLevel) {
  struct Case {
    const char* what;
    int64_t when;
    int level;
    // These are the expected states of timerObj, disableObj, activeObj and lockedObj, in that
    // order. The lock outranks the phase: level 3 gives the same four values whether the week is
    // running or announced, while level 20 swaps the idle look for the active one.
    bool timer, idle, running, lock;
  };
  const Case cases[] = {
      {"running, unlocked: the active look", kRunning, 20, true, false, true, false},
      {"running, below the unlock level", kRunning, 3, false, true, false, true},
      {"announced, unlocked", kAnnounced, 20, true, true, false, false},
      {"announced, below the unlock level", kAnnounced, 3, false, true, false, true},
  };
  for (const Case& c : cases) {
    level_ = c.level;
    At(c.when);
    ASSERT_TRUE(icon_->gameObject()->activeSelf()) << c.what;
    icon_->SetTimer(3 * kIconHour);
    EXPECT_EQ(icon_->timerObj->activeSelf(), c.timer) << c.what;
    EXPECT_EQ(icon_->disableObj->activeSelf(), c.idle) << c.what;
    EXPECT_EQ(icon_->activeObj->activeSelf(), c.running) << c.what;
    EXPECT_EQ(icon_->lockedObj->activeSelf(), c.lock) << c.what;
    EXPECT_FALSE(icon_->txtTimer->text().empty()) << c.what;
    // In the locked rows timerObj is off, yet the text must be active along with all its parents.
    // So the countdown text cannot depend on timerObj being shown.
    EXPECT_TRUE(icon_->txtTimer->gameObject()->activeInHierarchy())
        << c.what << ": the countdown shows with the lock too";
  }
  // 48 hours after kRunning is Thursday 18:00 UTC. level_ is still 3 from the last row, so the
  // icon goes away even for a locked player.
  At(kRunning + 2 * 24 * kIconHour);
  EXPECT_FALSE(icon_->gameObject()->activeSelf()) << "hidden outside the week's window";
}

TEST_F(TowerIconTest, ATapOpensThePopupThatFitsAndNothingOnceTheWeekIsOver) {
  struct Case {
    const char* what;
    int64_t when;
    int level;
    bool online;
    K opens;
  };
  const Case cases[] = {
      {"running: the entry popup", kRunning, 20, true, K::entry},
      {"running below the unlock level: the locked popup", kRunning, 3, true, K::locked},
      {"running offline: the no-internet notice", kRunning, 20, false, K::downloadPopup},
      {"announced: the announcement", kAnnounced, 20, true, K::announcement},
      {"announced below the unlock level: the locked popup", kAnnounced, 3, true, K::locked},
  };
  for (const Case& c : cases) {
    level_ = c.level;
    At(c.when);
    // The connection drops only after At() has shown the icon, so the offline row tests the tap
    // alone. It comes back before the popups are closed.
    Online(c.online);
    icon_->OnIconTap();
    EXPECT_TRUE(Ui().IsOpen(c.opens)) << c.what;
    Online(true);
    // OnBack() returns false once nothing is left to close, so the next row starts with no popup
    // open and cannot pass on an earlier one.
    while (Ui().OnBack()) {
    }
  }

  // The clock is back in the running phase and level_ is still 3, which in the second row opened
  // the locked popup. With isEventEnded set the same tap opens nothing, so the flag decides and
  // not the clock.
  At(kRunning);
  ZadudUvAruziraTimerData ended = TowerManager::TimerData();
  ended.isEventEnded = true;
  TowerManager::SetTimerData(ended);
  icon_->OnIconTap();
  EXPECT_FALSE(Ui().IsAnyPopupActive()) << "a tap after the end does nothing";
}

TEST_F(TowerIconTest, TheNewSkilletsDotClearsOnTheNextTapAndTheSkilletMarkHidesOnAScreenChange) {
  // The flag is stored before At() shows the icon, so the dot is expected as soon as the icon
  // appears. The tap must clear both the visible dot and the stored flag, or the dot could return
  // the next time the icon is shown.
  kShowNotificationOnIconKey.SetFlag(true);
  At(kRunning);
  ASSERT_TRUE(icon_->gameObject()->activeSelf());
  EXPECT_TRUE(icon_->notificationIndicator->activeSelf());
  icon_->OnIconTap();
  EXPECT_FALSE(icon_->notificationIndicator->activeSelf());
  EXPECT_FALSE(kShowNotificationOnIconKey.GetFlag()) << "cleared for good";

  auto* mark = icon_->gameObject()->GetComponent<GoldenSkilletUnit>();
  ASSERT_NE(mark, nullptr);
  const struct {
    const char* what;
    std::function<void()> happen;
  } hides[] = {
      {"a screen change", [] { MenuSystem::OnStateChanged(StateID::LevelSelectionState); }},
      {"the tower's records reset for a new week", [this] { service_->manager().ResetAllEventData(); }},
  };
  for (const auto& hide : hides) {
    SCOPED_TRACE(hide.what);
    // The mark is switched on by hand in each pass, because the previous pass left it off and the
    // check below would then hold without anything having happened.
    mark->mainObj->SetActive(true);
    hide.happen();
    EXPECT_FALSE(mark->mainObj->activeSelf());
  }
  mark->mainObj->SetActive(true);
  // Unlike the two causes above, focus hides the mark after a delay: it is still on after 2 frames
  // and off after 70 more.
  mark->OnApplicationFocus(true);
  Step(2);
  EXPECT_TRUE(mark->mainObj->activeSelf()) << "a second after the focus returns";
  Step(70);
  EXPECT_FALSE(mark->mainObj->activeSelf());
}

}  // namespace
}  // namespace events::tower::ui
