/*
 * Gives each test a small game world whose inputs it can steer and whose outcomes it can read
 * back. SetUp registers most of the recorders as engine services and builds the menu, customer and
 * tutorial components. A test then makes a step current with ShowStep, advances frames, and looks
 * at what the tutorial and the recorders remembered. The fixture shares ownership of the
 * registered recorders with the engine, so a field changed by the test is what the code under test
 * sees on its next call. Global, MenuSystem and CustomerHandler keep static state, which is why
 * they are reset both before and after a test.
 */
#pragma once
// A tutorial object on a manual clock for the timed steps, the feature taps
// and the delayed display: the screen host (switched off, its state set by
// the test), the level's customer handler, a memory preference store, and
// recording stand-ins of the features the steps call. Showing and hiding a
// step is recorded by a tutorial whose show and hide only remember the call
// and make the step current with a fresh start time, as the real show does;
// what the steps themselves put on screen is not under test here.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Analytics.h"
#include "contracts/Partners.h"
#include "contracts/Quests.h"
#include "contracts/Store.h"
#include "contracts/events/Festival.h"
#include "contracts/events/RaceEvent.h"
#include "contracts/events/StreakEvent.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PreferenceStore.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "progression/tutorial/OnBoarding.h"
#include "progression/tutorial/OnBoardingTimedSteps.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace timed_test {

using S = InGameBoardingIDs;

// One showing of a step with the frame it happened in, so a test can measure a delay: hidden at
// frame 50 and shown three frames later gives frame 53.
struct Shown {
  S id;
  int frame;
};

class RecordingTutorial : public OnBoarding {
  TRV_COMPONENT(RecordingTutorial, "TimedStepsTests.RecordingTutorial")
 public:
  // Records the call first, then does the part of showing that the timing depends on: the current
  // id and the start time.
  void DisplayInGameOnBoarding(InGameBoardingIDs id) override {
    shown.push_back({id, engine::Time::frameCount()});
    currentBoardingID_ = id;
    const onboarding::TimedClock clock = onboarding::StartTimerClock(id);
    // The start is read from the step's own clock, since the elapsed time is later taken on that
    // clock; a start from another clock would make the difference meaningless. A step without a
    // clock leaves startTimer at its earlier value.
    if (clock != onboarding::TimedClock::None) startTimer = onboarding::ClockNow(clock);
  }
  // Leaves currentBoardingID_ alone, so a hidden step stays current until something else changes
  // it. That lets a test see whether a row fires again in later frames.
  void HideInGameOnBoarding(InGameBoardingIDs id) override { hidden.push_back(id); }

  // Drops the frame numbers so that a test can compare the order of steps with a plain list.
  std::vector<S> ShownIds() const {
    std::vector<S> ids;
    for (const Shown& s : shown) ids.push_back(s.id);
    return ids;
  }

  std::vector<Shown> shown;
  std::vector<S> hidden;
};

class RecordingQuests : public contracts::Quests {
 public:
  bool hasQuestsScreen() override { return true; }
  bool OnBoardingClick() override {
    // A click without a screen is refused and not counted, so clicks holds accepted clicks only.
    // hasQuestsScreen does not follow this flag.
    if (!screenExists) return false;
    ++clicks;
    return true;
  }
  bool screenExists = false;
  int clicks = 0;
};

// Knows one dustbin, that of the live kitchen. With live set to the taco kitchen, a request for
// any other kitchen gets null; until a test sets bin, every request does.
class RecordingKitchen : public contracts::StreetKitchen {
 public:
  engine::GameObject* dustbin(contracts::StreetKitchenId kitchen) override { return kitchen == live ? bin : nullptr; }
  contracts::StreetKitchenId live = contracts::StreetKitchenId::KitchenManager;
  engine::GameObject* bin = nullptr;
};

// The arguments of one TrackBoosterSourced call, kept in the order they were passed.
struct BoosterReport {
  int count;
  int levelNum;
  int phaseNum;
  bool golden;
  std::string name;
  std::string playerType;
};

// Holds both the answers a test prepares (state, rewards, phase, completedLevels, eventId, golden)
// and the calls it checks afterwards. The eventOnboarding flag is both, as it is read back through
// its getter.
class RecordingFestival : public contracts::Festival {
 public:
  contracts::FestivalEventState eventState() override { return state; }
  std::optional<std::vector<contracts::RewardData>> GetOnboardingRewardData() override { return rewards; }
  void AddBoosterCount(contracts::BoosterType type, int count) override { boosters.emplace_back(type, count); }
  void OpenRVFRewardScreen(const std::vector<contracts::RewardData>& shownRewards,
                           std::function<void()> onCollect) override {
    // Keeps only the number of rewards on the screen and never calls onCollect, so nothing that
    // depends on collecting happens here.
    rewardScreens.push_back(shownRewards.size());
  }
  void OpenGoldenKeyPurchaseScreenPopup() override { ++goldenKeyPopups; }
  // The parameter hides the member of the same name, hence this->phase. With phase 2 and
  // completedLevels 5, asking for phase 2 gives 5 and asking for phase 1 gives 0.
  int GetCompletedLevels(int phase) override { return phase == this->phase ? completedLevels : 0; }
  int CurrentEventPhase() override { return phase; }
  int EventId() override { return eventId; }
  bool IsGoldenKeyPurchased() override { return golden; }
  std::string PlayerTypeForAnalytics() override { return golden ? "golden" : "free"; }
  bool CompletedRVFEventOnboarding() override { return eventOnboarding; }
  void set_CompletedRVFEventOnboarding(bool value) override { eventOnboarding = value; }
  void set_CompletedRVFLevelFailedOnboarding(bool value) override { levelFailedOnboarding = value; }
  void set_CompletedKitchenOnboarding(int value) override { kitchenOnboarding = value; }
  void set_CompletedRVFImpatientCustomerOnboarding(bool value) override { impatientOnboarding = value; }
  void set_CompletedRVFIndecisiveCusomerOnboarding(bool value) override { indecisiveOnboarding = value; }
  void TrackFtueComplete(contracts::AnalyticsEventName name) override { ftues.push_back(name); }
  void TrackBoosterSourced(int count, int levelNum, int phaseNum, bool isGolden, const std::string& name,
                           const std::string& playerType) override {
    boosterReports.push_back({count, levelNum, phaseNum, isGolden, name, playerType});
  }

  contracts::FestivalEventState state = contracts::FestivalEventState::Running;
  // Starts as no value, which is distinct from an empty list of rewards.
  std::optional<std::vector<contracts::RewardData>> rewards;
  int phase = 0;
  int completedLevels = 0;
  int eventId = 0;
  bool golden = false;
  std::vector<std::pair<contracts::BoosterType, int>> boosters;
  // One entry per opened screen: its size counts the openings, and each entry the rewards shown.
  std::vector<size_t> rewardScreens;
  int goldenKeyPopups = 0;
  bool eventOnboarding = false;
  bool levelFailedOnboarding = false;
  int kitchenOnboarding = 0;
  bool impatientOnboarding = false;
  bool indecisiveOnboarding = false;
  std::vector<contracts::AnalyticsEventName> ftues;
  std::vector<BoosterReport> boosterReports;
};

class RecordingAnalytics : public contracts::Analytics {
 public:
  void SendAnalyticsEventForAmazon(contracts::AnalyticsEventName name) override { amazon.push_back(name); }
  std::vector<contracts::AnalyticsEventName> amazon;
  // The currency_sourced reports, each also among the events above.
  void SendCurrencySourcedForAmazon(const contracts::CurrencySourcedReport& report) override {
    sourced.push_back(report);
    SendAnalyticsEventForAmazon(contracts::AnalyticsEventName::currency_sourced);
  }
  std::vector<contracts::CurrencySourcedReport> sourced;
};

class RecordingStreak : public contracts::StreakEvent {
 public:
  void set_isTopOnFTUECompleted(bool value) override { tutorialDone = value; }
  bool tutorialDone = false;
};

class RecordingRace : public contracts::RaceEvent {
 public:
  void set_isTapOnFTUECompleted(bool value) override { tutorialDone = value; }
  bool tutorialDone = false;
};

class RecordingStore : public contracts::Store {
 public:
  void set_isHudIntroDone(bool value) override { hudIntroDone = value; }
  void set_isPackIntroDone(bool value) override { packIntroDone = value; }
  bool hudIntroDone = false;
  bool packIntroDone = false;
};

// SetUp neither creates nor registers this recorder; a test that needs it does both. Each entry in
// saves is the flag of one SaveData call, in order.
class RecordingWallet : public contracts::Partners {
 public:
  void set_isIntroDone(bool done) override { introDone = done; }
  void SaveData(bool now) override { saves.push_back(now); }
  bool introDone = false;
  std::vector<bool> saves;
};

class Fixture : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Comes first because the lines below already use the engine.
    EngineTest::SetUp();
    // A new store for each test, so preferences written to it by one test do not reach the next.
    store = std::make_shared<engine::MemoryPreferenceStore>();
    engine().SetService<engine::PreferenceStore>(store);
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    CustomerHandler::ResetForTests();
    // Services are registered before the components are created, so they are already in place for
    // a lookup made during creation.
    engine().SetService<contracts::Quests>(quests);
    engine().SetService<contracts::StreetKitchen>(kitchen);
    engine().SetService<contracts::Festival>(festival);
    engine().SetService<contracts::Analytics>(analytics);
    engine().SetService<contracts::StreakEvent>(streak);
    engine().SetService<contracts::RaceEvent>(race);
    engine().SetService<contracts::Store>(shop);

    engine::ConstructionScope scope;
    menu = engine::GameObject::Create("MenuSystem")->AddComponent<MenuSystem>();
    menu->set_enabled(false);  // the host's own start-up is not under test
    menu->currentStateID = StateID::InGameState;
    customers = engine::GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();
    customers->set_enabled(false);
    tutorial = engine::GameObject::Create("OnBoarding")->AddComponent<RecordingTutorial>();
    // The waits must be passed, not just reached. In quarter-second frames a tapped step with
    // these values ends at 1.25 s and an untapped one at 5.25 s.
    tutorial->onBoardingWaitTime = 1.0f;
    tutorial->maxWaitTime = 5.0f;
  }

  void TearDown() override {
    // Several tests stop the game with a scale of 0, which must not carry over into the next test.
    engine::Time::set_timeScale(1);
    Global::ResetForTests();
    MenuSystem::ResetForTests();
    CustomerHandler::ResetForTests();
    engine::PlayerPrefs::ResetForTests();
    EngineTest::TearDown();
  }

  // Makes a step current as its caller does.
  void ShowStep(S id) {
    tutorial->DisplayInGameOnBoarding(id);
    // Forgets this showing, so shown holds only the steps the tutorial brings up by itself. The
    // hidden list and Global::isTapped are kept; a test that shows several steps clears them
    // itself where it matters.
    tutorial->shown.clear();
  }

  // Frames of a quarter second: exact in binary, so sums of them compare
  // exactly with the waits.
  void StepSeconds(float seconds, float dt = 0.25f) {
    // Adding a half rounds to the nearest whole frame: 5 s at 0.25 s is 20 frames, while 0.1 s
    // gives 0.4 + 0.5 = 0.9 and so no frame at all.
    const int frames = static_cast<int>(seconds / dt + 0.5f);
    Step(frames, dt);
  }
  using EngineTest::Step;

  std::shared_ptr<engine::MemoryPreferenceStore> store;
  // GoogleTest constructs a new fixture for each test, so these recorders start with their default
  // values and empty lists.
  std::shared_ptr<RecordingQuests> quests = std::make_shared<RecordingQuests>();
  std::shared_ptr<RecordingKitchen> kitchen = std::make_shared<RecordingKitchen>();
  std::shared_ptr<RecordingFestival> festival = std::make_shared<RecordingFestival>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<RecordingStreak> streak = std::make_shared<RecordingStreak>();
  std::shared_ptr<RecordingRace> race = std::make_shared<RecordingRace>();
  std::shared_ptr<RecordingStore> shop = std::make_shared<RecordingStore>();
  // Null until SetUp has run. These pointers do not own their components, so a test must not
  // delete them.
  MenuSystem* menu = nullptr;
  CustomerHandler* customers = nullptr;
  RecordingTutorial* tutorial = nullptr;
};

}  // namespace timed_test
