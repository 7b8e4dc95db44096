// The delivery event's own screens on a day that runs, on a clock the test
// moves: the main screen keeps the saved step's panel on and, by showing it,
// accepts, delivers or closes an order; the outcome plays once with the back
// key blocked until Vored's animation ends; the order views write the order's
// number, foods, countdown and smileys; the announcement and the info screen
// lead to the main screen the same way however they close; and the HUD icon
// shows where and how it should and opens the event in the right order.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "engine/bundle/BundlePacker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/streak/ui/StreakEventUi.h"
#include "events/vored/VoredProgress.h"
#include "events/vored/VoredService.h"
#include "events/vored/VoredViewsPort.h"
#include "events/vored/ui/VoredEventIcon.h"
#include "events/vored/ui/VoredEventRewards.h"
#include "events/vored/ui/VoredEventScreens.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "scenes/voredviews/VoredViewTemplates.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace events::vored::ui::screens {
namespace {

using K = contracts::VoredEventPopup;
using State = VoredGamePlayState;
using VoredProgress::Progress;

struct QuietCloud : contracts::CloudSave {
  void SaveAllDataToCloud() override {}
};

engine::AssetBundlePtr SomeBundle(const std::string& folder) {
  std::ofstream(std::filesystem::path(folder) / "note.txt") << "vored";
  engine::BundlePackResult packed = engine::PackFolder(folder);
  EXPECT_TRUE(packed.ok()) << packed.error;
  return engine::AssetBundle::LoadFromMemory(std::move(packed.bytes));
}

// 2024-01-01 10:00 UTC, a Monday.
constexpr int64_t kMorning = 1'704'103'200;

class VoredEventScreensTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine().SetService<engine::PreferenceStore>(std::make_shared<engine::MemoryPreferenceStore>());
    engine().SetService<contracts::CloudSave>(std::make_shared<QuietCloud>());
    VoredWorld w;
    w.now = [this] { return now_; };
    w.online = [this] { return online_; };
    w.playerLevel = [] { return 9; };
    config_.enableFeature = true;
    config_.voredEventSmileyReductionData = {{80, 5}, {50, 4}, {0, 3}};
    w.config = [this] { return config_; };
    w.random = [](int lo, int) { return lo; };
    w.enableAnnouncement = [] {};
    service_ = std::make_shared<VoredService>(std::move(w));
    engine().SetService<contracts::VoredEvent>(service_);
    voredviews::RegisterVoredViewTemplates();
    VoredEventUiManager::InstallForRun();
    MenuSystem::isBackDisabled = false;
  }
  void TearDown() override {
    MenuSystem::isBackDisabled = false;
    VoredViewsPort::Install(nullptr);
    service_.reset();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // The day opened on the map with its first order in, the bundle there.
  void TheDayRuns() {
    service_->bundle().bundleData = SomeBundle(folder_.path());
    service_->StartProcess();
    ASSERT_TRUE(Manager().IsEventActive());
    ASSERT_EQ(Progress().currentState, State::OrderReceivedState);
  }
  // The saved flags of a player who has seen the announcement and the info.
  static void SeenTheIntroduction() {
    VoredEventProgressionData p = Progress();
    p.isAnnouncementPopupShown = true;
    p.isInfoPopupShown = true;
    VoredProgress::SetProgress(p);
  }
  VoredManager& Manager() { return service_->manager(); }
  static VoredEventUiManager& Ui() { return VoredEventUiManager::Instance(); }
  static bool Open(K kind) {
    VoredEventUIView* view = Ui().GetPopUp(kind);
    return view != nullptr && view->IsGameobjectActive();
  }
  static VoredEventMainScreenView* Main() { return Ui().GetPopUpAs<VoredEventMainScreenView>(K::mainScreen); }
  template <class P>
  static P* PanelOf() {
    for (const auto& panel : Main()->voredEventGameplayStates)
      if (auto* p = dynamic_cast<P*>(panel.get())) return p;
    return nullptr;
  }
  // The panels of the main screen that are on.
  static std::vector<State> PanelsOn() {
    std::vector<State> on;
    for (const auto& panel : Main()->voredEventGameplayStates)
      if (panel.get()->gameObject()->activeSelf()) on.push_back(panel.get()->voredGamePlayState);
    return on;
  }
  template <class V>
  static bool On(const engine::Ref<V>& view) {
    return view.get() != nullptr && view.get()->gameObject()->activeInHierarchy();
  }
  static bool On(const engine::Ref<engine::GameObject>& go) {
    return go.get() != nullptr && go.get()->activeInHierarchy();
  }
  void Minutes(double m) { now_ += static_cast<int64_t>(m * 60); }
  // A screen's exit clip played out.
  void Exited() { Step(30); }

  static VoredEventAnimationEventHandler* Moments() {
    return engine::GameObject::Create("Vored")->AddComponent<VoredEventAnimationEventHandler>();
  }

  int64_t now_ = kMorning;
  VoredEventFirebaseData config_;
  bool online_ = true;
  testing_support::TempFolder folder_{"vored-screens"};
  std::shared_ptr<VoredService> service_;
};

TEST_F(VoredEventScreensTest, OpeningOnANewOrderStartsItsPreparationWithVoredsEntryOnceAndTheOrderShown) {
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  SeenTheIntroduction();
  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_EQ(Progress().currentState, State::PreparationState) << "showing the new order accepted it";
  EXPECT_EQ(PanelsOn(), (std::vector<State>{State::PreparationState}));

  auto* prepared = PanelOf<VoredEventOrderPreparedUIState>();
  ASSERT_NE(prepared, nullptr);
  EXPECT_TRUE(On(prepared->animeEntryState));
  EXPECT_FALSE(On(prepared->idleEntryState));
  EXPECT_EQ(prepared->titleTxt.get()->text(), "Order #1 received");
  EXPECT_EQ(prepared->timerTxt.get()->text(), "00h:10m:00s");
  int foodsShown = 0;
  for (const auto& food : prepared->voredEventReceivedOrderViews) foodsShown += On(food) ? 1 : 0;
  EXPECT_EQ(foodsShown, static_cast<int>(Progress().orderIds.size()));
  EXPECT_FALSE(Progress().canTriggerStateAnim) << "the entry is spent";

  // Vored reaches for the order: the idle form; four minutes on the bar has
  // filled by as much.
  VoredEventSignals::ReachedForOrder().Invoke();
  EXPECT_FALSE(On(prepared->animeEntryState));
  EXPECT_TRUE(On(prepared->idleEntryState));
  Minutes(4);
  prepared->OnStateTimerDifference(Manager().GetStateTimeLeft());
  EXPECT_EQ(prepared->timerTxt.get()->text(), "00h:06m:00s");
  EXPECT_NEAR(prepared->progressImg.get()->fillAmount(), 0.4f, 0.01f);

  // Reopened during the same preparation: the idle form at once.
  ASSERT_TRUE(service_->OnBack());
  Exited();
  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_TRUE(On(prepared->idleEntryState));
  EXPECT_FALSE(On(prepared->animeEntryState));
  EXPECT_EQ(Progress().currentState, State::PreparationState);
}

TEST_F(VoredEventScreensTest, OpeningOnAReadyOrderDeliversItOnceAndPlaysTheDeliveryWithTheBackKeyBlocked) {
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  SeenTheIntroduction();
  Manager().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
  Minutes(10.5);
  service_->StartProcess();
  ASSERT_EQ(Progress().currentState, State::OrderReadyState);

  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_EQ(Progress().currentState, State::AwaitNextOrderState) << "delivered, then the wait";
  EXPECT_EQ(PanelsOn(), (std::vector<State>{State::AwaitNextOrderState}));
  ASSERT_EQ(Progress().pendingRewards.size(), 1u) << "the delivery's reward, booked once";
  EXPECT_EQ(Progress().currentMileStoneNum, 5) << "delivered with nearly all its window left";

  auto* await = PanelOf<VoredEventOrderAwaitUIState>();
  ASSERT_NE(await, nullptr);
  EXPECT_TRUE(On(await->successView));
  EXPECT_FALSE(On(await->idleView));
  EXPECT_EQ(await->successView.get()->orderStatus.get()->text(), "Order is ready!");
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(service_->OnBack()) << "the delivery plays out first";

  // The info button refuses while it plays; the same step signalled again
  // changes nothing.
  Main()->OnPressedInfoBtn();
  EXPECT_FALSE(Open(K::infoScreen));
  Manager().stateChanged.Invoke(State::AwaitNextOrderState);
  EXPECT_TRUE(On(await->successView));
  EXPECT_TRUE(MenuSystem::isBackDisabled);

  // Vored's animation: packed, delivered, then the reward screen and the
  // countdown to the next order with the back key working again.
  VoredEventAnimationEventHandler* moments = Moments();
  moments->OnVoredPackedOrder();
  EXPECT_EQ(await->successView.get()->orderStatus.get()->text(), "Order packed!");
  moments->OnVoredOrderDelivered();
  EXPECT_EQ(await->successView.get()->orderStatus.get()->text(), "Order delivered!");
  moments->OnVoredOrderCompleted();
  EXPECT_TRUE(Open(K::rewardScreen));
  EXPECT_TRUE(On(await->idleView));
  EXPECT_FALSE(On(await->successView));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_EQ(await->idleView.get()->timerTxt.get()->text(), "01h:00m:00s");
  EXPECT_EQ(Progress().pendingRewards.size(), 1u) << "nothing booked twice";

  // The back key on the reward screen claims, and it closes by itself;
  // reopened, the main screen shows the countdown, not the delivery again.
  EXPECT_FALSE(service_->OnBack()) << "the key claimed and counts as not used";
  Step(180);
  EXPECT_FALSE(Open(K::rewardScreen));
  ASSERT_TRUE(service_->OnBack());
  Exited();
  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_TRUE(On(await->idleView));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(VoredEventScreensTest, AMissedDeliveryShowsTheFailureOnceWithTheOrdersNumberAndClosesAnOpenInfoScreen) {
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  SeenTheIntroduction();
  Manager().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
  Ui().ShowPopup(K::mainScreen, nullptr);
  Ui().ShowPopup(K::infoScreen, nullptr);
  // The preparation's and the delivery's windows both pass; the next
  // evaluation fails the order under the open screens: the info screen is
  // closed so the failure plays in view, with the back key blocked.
  Minutes(75);
  service_->StartProcess();
  EXPECT_EQ(Progress().currentState, State::AwaitNextOrderState);
  EXPECT_TRUE(Progress().isLastOrderFailed);
  EXPECT_FALSE(Open(K::infoScreen));
  auto* await = PanelOf<VoredEventOrderAwaitUIState>();
  ASSERT_NE(await, nullptr);
  EXPECT_TRUE(On(await->failView));
  EXPECT_EQ(await->failView.get()->titleTxt.get()->text(), "Order #1 failed");
  EXPECT_TRUE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(service_->OnBack());

  Moments()->OnVoredOrderFailed();
  EXPECT_TRUE(On(await->idleView));
  EXPECT_FALSE(MenuSystem::isBackDisabled);
  EXPECT_FALSE(Open(K::rewardScreen)) << "a failure pays nothing";
  EXPECT_EQ(await->idleView.get()->timerTxt.get()->text(), "01h:00m:00s") << "the failed order's wait";

  // Reopened after the animation: the countdown, not the failure again.
  ASSERT_TRUE(service_->OnBack());
  Exited();
  Ui().ShowPopup(K::mainScreen, nullptr);
  EXPECT_TRUE(On(await->idleView));
  EXPECT_FALSE(On(await->failView));
}

TEST_F(VoredEventScreensTest, ClosingTheMainScreenWhileAnOutcomePlaysDoesNotLeaveTheBackKeyBlocked) {
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  SeenTheIntroduction();
  VoredEventProgressionData p = Progress();
  p.currentState = State::AwaitNextOrderState;
  p.currentStateStartTime = now_;
  p.canTriggerStateAnim = true;
  p.isOrderDelivered = true;
  VoredProgress::SetProgress(p);
  Ui().ShowPopup(K::mainScreen, nullptr);
  ASSERT_TRUE(MenuSystem::isBackDisabled);
  Main()->DisablePopup();
  EXPECT_FALSE(MenuSystem::isBackDisabled);
}

TEST_F(VoredEventScreensTest, TheOrderViewsWriteTheNumberTheFoodsAndTheSmileysLeft) {
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  VoredEventProgressionData p = Progress();
  p.orderId = 12;
  VoredProgress::SetProgress(p);

  engine::GameObject* holder = engine::GameObject::Create("Views");
  holder->SetActive(false);
  auto* number = holder->AddComponent<VoredEventOrderNumView>();
  number->milestoneNum = engine::GameObject::Create("Number")->AddComponent<engine::ui::Text>();
  auto* food = holder->AddComponent<VoredEventReceivedOrderView>();
  food->foodIcon = engine::GameObject::Create("Food")->AddComponent<engine::ui::Image>();
  auto* smileys = holder->AddComponent<VoredEventSmilyLeftView>();
  smileys->smilyTxt = engine::GameObject::Create("Smileys")->AddComponent<engine::ui::Text>();

  holder->SetActive(true);
  EXPECT_EQ(number->milestoneNum.get()->text(), "Order #12");

  food->SetFood(19);
  EXPECT_NE(food->foodIcon.get()->sprite(), nullptr) << "the last food of the catalogue";
  for (int outside : {20, -1}) {
    food->SetFood(outside);
    EXPECT_EQ(food->foodIcon.get()->sprite(), nullptr) << outside;
  }

  // A delivery window of 60 minutes opened 25 minutes ago: 4 smileys, then 3
  // once 45 minutes have gone, refreshed each second while the view is on.
  p = Progress();
  p.currentState = State::OrderReadyState;
  p.currentStateStartTime = now_ - 25 * 60;
  VoredProgress::SetProgress(p);
  smileys->StartSmilyStatus();
  EXPECT_EQ(smileys->smilyTxt.get()->text(), "4");
  Minutes(20);
  Step(70);
  EXPECT_EQ(smileys->smilyTxt.get()->text(), "3");

  p.currentState = State::DeliveryFailedState;
  VoredProgress::SetProgress(p);
  smileys->StartSmilyStatus();
  EXPECT_EQ(smileys->smilyTxt.get()->text(), "0");
}

// A picture without its file is drawn as its name in a flat box: the
// player read "VoredEvent" where Vored should stand, and the foods' names
// in their plates.
TEST_F(VoredEventScreensTest, EveryPictureTheScreensAndTheFoodCatalogueNameIsAPackagedFile) {
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  std::vector<std::string> missing;
  auto note = [&](const engine::SpritePtr& sprite, const std::string& where) {
    if (sprite && sprite->isPlaceholder()) missing.push_back(sprite->name() + " (" + where + ")");
  };
  for (K kind : {K::mainScreen, K::announcementScreen, K::infoScreen, K::rewardScreen, K::milestoneRewardScreen,
                 K::downloadPopup}) {
    VoredEventUIView* view = Ui().LoadPopup(kind);
    ASSERT_NE(view, nullptr) << KindName(kind);
    for (engine::ui::Image* image : view->gameObject()->GetComponentsInChildren<engine::ui::Image>(true))
      note(image->sprite(), std::string(KindName(kind)) + "/" + image->gameObject()->name());
  }
  for (const std::string& food : VoredEventLocalResourceHandler::FoodItems())
    note(engine::Sprites::Get(food), "food " + food);
  std::string list;
  for (const std::string& m : missing) list += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << missing.size() << " pictures have no file:" << list;
}

TEST_F(VoredEventScreensTest, TheAnnouncementLeadsToTheInfoOnceThenTheMainScreenHoweverItCloses) {
  const struct {
    const char* how;
    void (*close)(VoredEventAnnouncementView*);
  } ways[] = {
      {"back key", [](VoredEventAnnouncementView*) { EXPECT_TRUE(Ui().OnBack()); }},
      {"close button", [](VoredEventAnnouncementView* a) { a->OnPressedCloseBtn(); }},
      {"go button", [](VoredEventAnnouncementView* a) { a->goBtn.get()->onClick.Invoke(); }},
  };
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    VoredEventProgressionData p = Progress();
    p.isAnnouncementPopupShown = false;
    p.isInfoPopupShown = false;
    VoredProgress::SetProgress(p);

    // Opened by the popup queue, without a close action.
    Ui().ShowPopup(K::announcementScreen, nullptr);
    auto* announcement = Ui().GetPopUpAs<VoredEventAnnouncementView>(K::announcementScreen);
    ASSERT_NE(announcement, nullptr);
    EXPECT_TRUE(Progress().isAnnouncementPopupShown);
    EXPECT_EQ(announcement->timerTxt.get()->text(), "14h:00m") << "the day's time left";
    way.close(announcement);
    Exited();
    EXPECT_FALSE(Open(K::announcementScreen));
    ASSERT_TRUE(Open(K::infoScreen)) << "the first time the info screen";
    EXPECT_FALSE(Open(K::mainScreen));
    EXPECT_TRUE(Progress().isInfoPopupShown);
    EXPECT_TRUE(Ui().OnBack());
    Exited();
    EXPECT_TRUE(Open(K::mainScreen)) << "and the main screen after it";
    EXPECT_TRUE(Ui().OnBack());
    Exited();

    // Seen once: the announcement leads straight to the main screen.
    Ui().ShowPopup(K::announcementScreen, nullptr);
    way.close(announcement);
    Exited();
    EXPECT_FALSE(Open(K::infoScreen));
    EXPECT_TRUE(Open(K::mainScreen));
    while (Ui().OnBack()) Exited();
  }
}

TEST_F(VoredEventScreensTest, TheInfoScreenSeenBeforeChangesNoSavedDataAndClosesBackToTheMainScreen) {
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  SeenTheIntroduction();
  Ui().ShowPopup(K::mainScreen, nullptr);
  const std::optional<std::string> before = VoredProgress::ProgressJson();
  Main()->OnPressedInfoBtn();
  ASSERT_TRUE(Open(K::infoScreen));
  EXPECT_EQ(VoredProgress::ProgressJson(), before);
  EXPECT_TRUE(Ui().OnBack());
  Exited();
  EXPECT_FALSE(Open(K::infoScreen));
  EXPECT_TRUE(Open(K::mainScreen)) << "it stayed open below";
}

// --- The HUD icon ---

struct HudIcon {
  VoredEventIcon* icon = nullptr;
  VoredEventIconHandler* handler = nullptr;
};

HudIcon BuildTheHudIcon() {
  engine::GameObject* column = engine::GameObject::Create("Column");
  engine::GameObject* hud = engine::GameObject::Create("Hud");
  voredviews::BuildVoredHudIcon(column->transform(), hud->transform(), 75.0f);
  HudIcon made;
  made.handler = VoredEventIconHandler::Instance();
  made.icon = made.handler ? made.handler->voredEventIcon.get() : nullptr;
  return made;
}

TEST_F(VoredEventScreensTest, TheIconShowsOnItsScreensWhileUnlockedWithItsOnlineOrOfflineFaceAndTheStepsPicture) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.icon, nullptr);
  ASSERT_NO_FATAL_FAILURE(TheDayRuns());
  engine::GameObject* button = hud.handler->voredEventIconObj.get();
  const struct {
    StateID screen;
    bool online;
    bool shown;
  } rows[] = {
      {StateID::CitySelectionState, true, true},
      {StateID::LevelSelectionState, true, true},
      {StateID::CitySelectionState, false, true},
      {StateID::MainMenuState, true, false},
  };
  for (const auto& row : rows) {
    online_ = row.online;
    hud.handler->ApplyIconState(row.screen);
    EXPECT_EQ(button->activeSelf(), row.shown) << static_cast<int>(row.screen) << " online " << row.online;
    if (!row.shown) continue;
    EXPECT_EQ(hud.icon->activeState.get()->activeSelf(), row.online);
    EXPECT_EQ(hud.icon->inActiveState.get()->activeSelf(), !row.online);
  }

  // Each step shows its own picture; a step without a row none.
  auto picturesOn = [&] {
    int on = 0;
    for (const auto& go : hud.icon->allStateObj) on += go.get()->activeSelf() ? 1 : 0;
    return on;
  };
  hud.icon->UpdateIcon(State::PreparationState);
  EXPECT_EQ(picturesOn(), 1);
  hud.handler->ApplyIconState(StateID::CitySelectionState);
  EXPECT_EQ(hud.icon->txtTimer.get()->text(), "") << "a new order has no timer to show";
  Manager().CheckAndMoveToNextGameplayState(State::OrderReceivedState);
  EXPECT_EQ(hud.icon->txtTimer.get()->text(), "10m:00s") << "the preparation's, as the step changes";
  hud.icon->UpdateIcon(State::DeliveryFailedState);
  EXPECT_EQ(picturesOn(), 0);

  // Switched off by the record: hidden at once, on an allowed screen too.
  config_.enableFeature = false;
  hud.handler->OnStateChanged(StateID::CitySelectionState);
  EXPECT_FALSE(button->activeSelf());
  hud.handler->CheckAndHandleIcon();
  EXPECT_FALSE(button->activeSelf());
}

TEST_F(VoredEventScreensTest, TheIconsTimerReadsInTheTwoUnitForm) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.icon, nullptr);
  const struct {
    int64_t seconds;
    const char* text;
  } rows[] = {{59 * 60 + 5, "59m:05s"}, {3 * 3600 + 7 * 60, "03h:07m"}, {2 * 86400 + 4 * 3600, "2d:04h"}};
  for (const auto& row : rows) {
    hud.icon->StateTimerDifference(row.seconds);
    EXPECT_EQ(hud.icon->txtTimer.get()->text(), row.text);
  }
}

TEST_F(VoredEventScreensTest, ATapOpensTheDownloadThenTheAnnouncementThenTheInfoOnceThenTheMainScreen) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.icon, nullptr);
  service_->StartProcess();
  ASSERT_TRUE(Manager().IsEventActive());

  // Offline: the tooltip says why, nothing opens and nothing is reported.
  online_ = false;
  Global::CustomAttrib1 = "";
  hud.icon->OnTapIcon();
  EXPECT_EQ(hud.icon->tooltip.get()->shownKey(), "streakTooltip3");
  EXPECT_FALSE(Ui().IsAnyPopupActive());
  EXPECT_EQ(Global::CustomAttrib1, "");
  online_ = true;

  // No bundle yet: the download popup, reported; when it closes with the
  // bundle in, the announcement, then the info screen once and the main
  // screen after it.
  hud.icon->OnTapIcon();
  EXPECT_TRUE(Open(K::downloadPopup));
  EXPECT_EQ(Global::CustomAttrib1, "vored");
  service_->bundle().bundleData = SomeBundle(folder_.path());
  ASSERT_TRUE(Ui().OnBack());
  Exited();
  EXPECT_TRUE(Open(K::announcementScreen));
  ASSERT_TRUE(Ui().OnBack());
  Exited();
  EXPECT_TRUE(Open(K::infoScreen));
  ASSERT_TRUE(Ui().OnBack());
  Exited();
  EXPECT_TRUE(Open(K::mainScreen));
  ASSERT_TRUE(Ui().OnBack());
  Exited();

  // Later taps: the main screen alone.
  hud.icon->OnTapIcon();
  EXPECT_TRUE(Open(K::mainScreen));
  EXPECT_FALSE(Open(K::infoScreen));
  EXPECT_FALSE(Open(K::announcementScreen));
  ASSERT_TRUE(Ui().OnBack());
  Exited();

  // A player who saw the announcement elsewhere (the popup queue) meets
  // the info screen once on the way.
  VoredEventProgressionData p = Progress();
  p.isInfoPopupShown = false;
  VoredProgress::SetProgress(p);
  hud.icon->OnTapIcon();
  EXPECT_TRUE(Open(K::infoScreen));
  EXPECT_FALSE(Open(K::announcementScreen));
}

// In the window the first tap on the icon left the download popup open over
// a bundle copy already on the device (its folder refused, the copy opened
// before the popup listened); a second tap opened the event.
TEST_F(VoredEventScreensTest, TheFirstTapOpensTheEventFromTheBundlesCopyOnTheDevice) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.icon, nullptr);
  service_->StartProcess();
  ASSERT_TRUE(Manager().IsEventActive());
  std::ofstream(std::filesystem::path(folder_.path()) / "note.txt") << "vored";
  const engine::BundlePackResult packed = engine::PackFolder(folder_.path());
  ASSERT_TRUE(packed.ok()) << packed.error;
  const std::filesystem::path copy = service_->bundle().LocalBundlePath();
  std::filesystem::create_directories(copy.parent_path());
  std::ofstream(copy, std::ios::binary)
      .write(reinterpret_cast<const char*>(packed.bytes.data()), static_cast<std::streamsize>(packed.bytes.size()));
  service_->bundle().set_LocalBundleVersion(VoredEventFirebaseDataHandler::Current().bundleVersion);
  ASSERT_FALSE(service_->IsBundleLoaded());

  const engine::LogCapture log;
  hud.icon->OnTapIcon();
  Step(3);
  EXPECT_TRUE(service_->IsBundleLoaded());
  EXPECT_FALSE(Open(K::downloadPopup)) << "the popup closed by itself";
  EXPECT_TRUE(Open(K::announcementScreen)) << "and its close opened the event";
  EXPECT_FALSE(log.Contains("refused name"));
  EXPECT_FALSE(log.Contains("Cannot create folder"));

  // Offline with no bundle yet, the popup says so and stays until closed by hand.
  ASSERT_TRUE(Ui().OnBack());
  Exited();
  while (Ui().OnBack()) Exited();
  service_->bundle().bundleData = nullptr;
  Ui().ShowPopup(K::downloadPopup, [] { ADD_FAILURE() << "closed by hand, nothing opens after it"; });
  auto* popup = Ui().GetPopUpAs<VoredEventDownloadPopup>(K::downloadPopup);
  ASSERT_NE(popup, nullptr);
  service_->bundle().showNoInternetPanel();
  EXPECT_TRUE(popup->noInternetPanel.get()->activeSelf());
  EXPECT_FALSE(popup->downloadPanel.get()->activeSelf());
  popup->OnCloseButtonTap();
  EXPECT_FALSE(Open(K::downloadPopup));
}

TEST_F(VoredEventScreensTest, TheConnectionsReturnHasTheEventEvaluatedExactlyOnce) {
  HudIcon hud = BuildTheHudIcon();
  ASSERT_NE(hud.icon, nullptr);
  service_->StartProcess();
  int evaluations = 0;
  struct Counter {
    int* n;
    void Count() { ++*n; }
  } counter{&evaluations};
  Manager().eventStateUpdated.Add(engine::Delegate<>::Bind(&counter, &Counter::Count));
  online_ = false;
  hud.handler->CheckAndHandleIcon();
  EXPECT_TRUE(hud.handler->checkAfterConnection);
  EXPECT_EQ(evaluations, 0);
  online_ = true;
  hud.handler->CheckAndHandleIcon();
  hud.handler->CheckAndHandleIcon();
  EXPECT_EQ(evaluations, 1);
  EXPECT_FALSE(hud.handler->checkAfterConnection);
  Manager().eventStateUpdated.Remove(engine::Delegate<>::Bind(&counter, &Counter::Count));
}

}  // namespace
}  // namespace events::vored::ui::screens
