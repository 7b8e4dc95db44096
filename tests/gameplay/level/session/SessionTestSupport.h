/*
 * Builds a level session that can be run frame by frame without the real features around it.
 * SessionTest resets the static state, creates the engine's services and scene, and then leaves it
 * to the test to adjust the level before StartLevel makes the manager and runs its first frame.
 * Input reaches the session through the fields of the two fakes, and its calls come back as
 * entries in the recorder's lists. One recorder stands behind all the feature services, so calls
 * to different features share one journal and their order can be checked. The level data and the
 * customer list have to be set before StartLevel if they are to count from the start.
 */
#pragma once
// A street scene reduced to what the level session touches: the manager with
// its labels, bar, stars, ticket, hearts and counter coins, a sound
// manager over a silent back end, and recording stand-ins for the customer
// table and every feature the session calls. Frames are driven on the
// engine's manual clock.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/mainmenu/MainMenuLinks.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Ads.h"
#include "contracts/Boosters.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/DailyChallenge.h"
#include "contracts/ExtraTimeBooster.h"
#include "contracts/KitchenHelpers.h"
#include "contracts/Leagues.h"
#include "contracts/LevelHandOver.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/PauseScreen.h"
#include "contracts/RemoteConfig.h"
#include "contracts/ScreenHost.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/Random.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/EngineTest.h"

namespace session_test {

// Tells the session that the in-game screen is showing, until a test puts another id in state.
struct FakeHost : contracts::ScreenHost {
  int state = GameManager::kInGameStateID;
  int currentStateID() override { return state; }
};

// The customer table as the session sees it. Level time follows the frame
// clock from startTime, refreshed when the session asks who comes, as the
// real handler does.
struct FakeCustomers : contracts::Customers {
  // The two flags are independent: a customer on the way has neither, one at the counter has
  // spawned, and one who has left has both.
  struct Record {
    bool spawned = false;
    bool went = false;
  };
  std::vector<Record> live;
  std::optional<int> totals;  // the totals table's length; the live one's when unset
  float startTime = 0.0f;
  float now = 0.0f;
  int clock = 0;
  int counterCoins = 0;
  // Makes GetCustomerToBeCome answer null, which stands for a counter with no place left.
  bool noFreePlace = false;
  std::vector<int> freedPlaces;
  std::vector<int> placed;  // the last answer of GetCustomerToBeCome

  bool HasCustomers() override { return true; }
  float time() override { return now; }
  int timeCount() override { return clock; }
  void set_timeCount(int value) override { clock = value; }
  const std::vector<int>* GetCustomerToBeCome() override {
    // Refreshed before the early return, so that level time goes on even while no place is free.
    now = engine::Time::time() - startTime;
    if (noFreePlace) return nullptr;
    // The caller gets a pointer into this member, so an answer holds until the next call rebuilds
    // it. With the customers set in SetUp, of whom the first alone has spawned, it is {0}.
    placed.clear();
    for (int i = 0; i < static_cast<int>(live.size()); ++i)
      if (live[static_cast<size_t>(i)].spawned) placed.push_back(i);
    return &placed;
  }
  int customerDetailsCount() override { return static_cast<int>(live.size()); }
  // Follows the live list unless a test sets totals, which allows the two tables to differ in
  // length.
  int customerDetailsForTotalCount() override { return totals.value_or(static_cast<int>(live.size())); }
  bool isSpawned(int i) override {
    // An index outside the list, negative or past the end, counts as not spawned and does not read
    // beyond the vector.
    return i >= 0 && i < static_cast<int>(live.size()) && live[static_cast<size_t>(i)].spawned;
  }
  bool CountsAsCustomerWent(int i) override {
    return i >= 0 && i < static_cast<int>(live.size()) && live[static_cast<size_t>(i)].went;
  }
  int CoinAmountForServedCustomerWhoDidNotPaid() override { return counterCoins; }
  void FreePlaceAfterCoinsCollected(int place) override { freedPlaces.push_back(place); }
};

// Every other feature the session calls, recording what it is asked.
struct Recorder : contracts::LevelHandOver,
                  contracts::LevelResult,
                  contracts::PauseScreen,
                  contracts::Boosters,
                  contracts::ExtraTimeBooster,
                  contracts::Leagues,
                  contracts::DailyChallenge,
                  contracts::RemoteConfig,
                  contracts::LevelScreen,
                  contracts::SuperChef,
                  contracts::KitchenHelpers,
                  contracts::Festival,
                  contracts::Ads,
                  contracts::Tutorial {
  // A single override serves each base that declares this function with the same signature.
  bool Exists() override { return true; }
  // Popups and icons from several features go into this one list, so a test can check their order
  // as well as their presence.
  std::vector<std::string> journal;
  std::vector<std::string> winStatus;
  std::vector<int> results;  // customersWent of each hand-over
  std::string scoreLabel;
  std::vector<int> adRewards;
  std::vector<std::string> chefHud;
  int notices = 0;
  std::vector<InGameBoardingIDs> tutorialSteps;
  bool tutorialPlaying = false;
  bool menuButtonClicked = false;
  bool etbEnabled = false;
  bool leagueLevel = false;
  contracts::ForcedWinData forcedWin;
  int hearts = 0;
  engine::GameObject* inGameTicket = nullptr;

  void ShowResultSreen(int customersWent) override { results.push_back(customersWent); }
  void set_scoreLabel(const std::string& text) override { scoreLabel = text; }
  bool isMenuButtonClicked() override { return menuButtonClicked; }
  bool HasHandler() override { return true; }
  // Opens nothing: the entry in the journal is the whole effect, and the session stays as it was
  // when it asked.
  void EnableBoostPopUp() override { journal.push_back("booster popup"); }
  bool enableFeature() override { return etbEnabled; }
  void OpenExtraTimeBoosterPopUp() override { journal.push_back("extra-time offer"); }
  bool IsPlayingLeaderboardLevel() override { return leagueLevel; }
  // Fixed, so leagueLevel alone decides whether the session takes the level for a league one.
  bool IsPlayingRandomLeaderboardLevel() override { return false; }
  void EnableIcon() override { journal.push_back("league icon"); }
  bool HasExtraTimeBooster() override { return true; }
  // The star count becomes part of the entry, so two stars read "league offer 2".
  void EnableExtratimeBooster(int stars) override { journal.push_back("league offer " + std::to_string(stars)); }

  void SetLevelWinStatus(const std::string& status) override { winStatus.push_back(status); }
  contracts::ForcedWinData ForcedWinLiveOpsData() override { return forcedWin; }
  engine::GameObject* goldTicketEnable() override { return inGameTicket; }
  void UpdateTimeInHUD(const std::string& text) override { chefHud.push_back(text); }
  void ShowNotification() override { ++notices; }
  // Hands the amount back unchanged, so the ad booster does not alter the figures under test, and
  // notes what was asked, negative amounts included.
  int GetRewardAmountForLevelEarningBooster(int basicAmount) override {
    adRewards.push_back(basicAmount);
    return basicAmount;
  }
  int currentLevelNumber() override { return 1; }
  int heartsCollected() override { return hearts; }
  bool onBoardingPlaying() override { return tutorialPlaying; }
  void set_onBoardingPlaying(bool value) override { tutorialPlaying = value; }
  // The step shown last counts as the current one, even after it has been hidden, because hiding
  // is noted in a list of its own.
  InGameBoardingIDs currentBoardingID() override {
    return tutorialSteps.empty() ? InGameBoardingIDs::defaultID : tutorialSteps.back();
  }
  void DisplayInGameOnBoarding(InGameBoardingIDs step) override { tutorialSteps.push_back(step); }
  std::vector<InGameBoardingIDs> tutorialHidden;
  void HideInGameOnBoarding(InGameBoardingIDs step) override { tutorialHidden.push_back(step); }
  // Ends at once without waiting or noting the step, so a delayed tutorial step leaves no trace in
  // tutorialSteps.
  engine::Routine DisplayOnBoardingAfterDelay(InGameBoardingIDs, float) override { co_return; }
};

// The members are public because the tables of cases change the scene from lambdas that are handed
// the test object.
class SessionTest : public testing_support::EngineTest {
 public:
  static constexpr float kFrame = 0.25f;  // a quarter second per frame keeps the clock exact

  void SetUp() override {
    EngineTest::SetUp();
    // Comes before anything is built: statics outlive a single test, and the level values set
    // further down would be lost if the reset came later.
    ResetStatics();
    // Installed ahead of the SoundManager, so the audio service is in place when that component is
    // created and set up.
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    sound = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SetUpDefaults();

    engine().SetService<contracts::ScreenHost>(host);
    engine().SetService<contracts::Customers>(customers);
    // Boosters, ExtraTimeBooster, Leagues, RemoteConfig and SuperChef are left out on purpose of
    // this default set; a test that needs one installs it, and the others see a level without that
    // feature.
    Install<contracts::LevelHandOver>();
    Install<contracts::LevelResult>();
    Install<contracts::PauseScreen>();
    Install<contracts::DailyChallenge>();
    Install<contracts::LevelScreen>();
    Install<contracts::KitchenHelpers>();
    Install<contracts::Ads>();
    Install<contracts::Festival>();
    Install<contracts::Tutorial>();

    LevelData::levelTimer = 90.0f;
    LevelData::levelTarget = {120, 147, 184};
    LevelData::MarkLevelReady(true);
    // Three customers, the first at the counter and two still to come, none of them gone, so the
    // level does not start out finished.
    customers->live = {{true, false}, {false, false}, {false, false}};
    inGameTicket = engine::GameObject::Create("InGameTicket");
    recorder->inGameTicket = inGameTicket;
  }
  void TearDown() override {
    // The scene is torn down before the statics are reset, so that components which reach for them
    // while being destroyed do not fill them again afterwards.
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    Global::ResetForTests();
    LevelData::ResetForTests();
    GameManager::ResetForTests();
    GamePlayTimer::ResetForTests();
    MenuSystem::ResetForTests();
    SoundManager::ResetForTests();
    LevelRandom::ResetForTests();
  }

  template <class Link>
  void Install() {
    // Shares ownership with the recorder but points at its Link base, so each service leads to the
    // same object and keeps it alive. The cast is needed because each base sits at its own offset.
    engine().SetService<Link>(std::shared_ptr<Link>(recorder, static_cast<Link*>(recorder.get())));
  }
  template <class Link>
  void Uninstall() {
    engine().RemoveService<Link>();
  }

  // The manager with its scene parts; its level start runs on the next frame.
  GameManager* MakeManager() {
    auto* go = engine::GameObject::Create("GameManager");
    // Overwrites the pointer to any earlier manager. A test that starts several levels has to
    // destroy the old one first, or the new one will remove itself.
    manager = go->AddComponent<GameManager>();
    for (int i = 0; i < 3; ++i) {
      auto* parent = engine::GameObject::Create("Star" + std::to_string(i) + "Parent");
      auto* star = engine::GameObject::Create("GoldStar" + std::to_string(i));
      // Each star hangs under a parent of its own, because a festival level hides the parents and
      // not just the stars.
      star->transform()->SetParent(parent->transform());
      manager->goldStar.emplace_back(star);
      Burstable(star);
    }
    auto* ticket = engine::GameObject::Create("GoldTicket");
    Burstable(ticket);
    manager->goldTicketEnable = ticket;
    manager->progressBar = engine::GameObject::Create("Bar")->AddComponent<engine::ui::Image>();
    manager->currentEarnLabel = engine::GameObject::Create("Earned")->AddComponent<engine::ui::Text>();
    manager->remainingTimeLabel = engine::GameObject::Create("Time")->AddComponent<engine::ui::Text>();
    manager->totalCustomerRemainingLabel = engine::GameObject::Create("ToCome")->AddComponent<engine::ui::Text>();
    manager->greyHeart = engine::GameObject::Create("GreyHeart");
    manager->redHeart = engine::GameObject::Create("RedHeart");
    return manager;
  }
  // Makes the manager and runs its level start.
  GameManager* StartLevel() {
    MakeManager();
    // The first frame runs the level start, so whatever the level should begin with must be set
    // before this call.
    Step(1, kFrame);
    return manager;
  }
  // Steps frames until the session's time left is negative; the frames stepped.
  int RunOutTheClock(int limit = 2000) {
    int frames = 0;
    // A time of exactly zero still gets another frame. If the time does not run out, the loop
    // gives up after limit frames, which by default is 2000 quarter seconds or 500 seconds, and
    // returns that limit.
    while (manager->timeRemaining >= 0.0f && frames < limit) {
      Step(1, kFrame);
      ++frames;
    }
    return frames;
  }
  // A coin stack on the counter at place `place`, shown, worth amount and xp.
  CoinValue* CounterCoins(int place, int amount, int xp) {
    auto* go = engine::GameObject::Create("Coin_Gold" + std::to_string(place));
    auto* value = go->AddComponent<CoinValue>();
    value->amount = amount;
    value->XP = xp;
    value->placeID = place;
    // Grows the list up to the place and leaves the gaps empty: place 2 in an empty list makes
    // three entries, of which the last is filled.
    if (static_cast<int>(manager->coins.size()) <= place) manager->coins.resize(static_cast<size_t>(place) + 1);
    manager->coins[static_cast<size_t>(place)] = go;
    return value;
  }
  bool Shown(int star) const { return manager->goldStar[static_cast<size_t>(star)]->activeSelf(); }
  bool Bursting(engine::GameObject* mark) const {
    // Relies on the effect being the mark's first child, as Burstable arranges; on a mark without
    // children it must not be called.
    return mark->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>()->isEmitting();
  }
  // Steps frames, noting the clip of every effect the sound manager started
  // (its effect sources go again once their clip is over).
  void Step(int n = 1, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      // Runs one frame at a time even for a large n, so that the sources are looked at after each
      // frame, before a short clip's source is gone again.
      EngineTest::Step(1, dt);
      const auto sources = sound->GetSFXAudioSources();
      // The manager's first seven sources are permanent ones and not effects, so they are passed
      // over.
      for (size_t s = kDedicatedSources; s < sources.size(); ++s) {
        // A source stays in the list for as long as its clip plays; the insert succeeds on first
        // sight alone, so each started effect is noted once. The instance id is used as the key
        // because a pointer could be reused after a source is gone.
        if (seenSources_.insert(sources[s]->GetInstanceID()).second) played_.push_back(sources[s]->clip());
      }
    }
  }
  const std::vector<engine::AudioClipPtr>& PlayedClips() const { return played_; }
  // The three star sounds lie next to each other in the sound manager's clips, at 32, 33 and 34
  // for stars 0 to 2.
  engine::AudioClipPtr StarClip(int star) const { return sound->ClipAt(32 + star); }
  // Kept in the player prefs and not in a static, so a test that loops over levels has to switch
  // it off again itself.
  void Demo(bool on) { engine::PlayerPrefs::SetInt("OpenDemoLevel", on ? 1 : 0); }

  static constexpr size_t kDedicatedSources = 7;

  std::set<int> seenSources_;
  std::vector<engine::AudioClipPtr> played_;
  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::shared_ptr<FakeCustomers> customers = std::make_shared<FakeCustomers>();
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  SoundManager* sound = nullptr;
  GameManager* manager = nullptr;
  engine::GameObject* inGameTicket = nullptr;

 private:
  // A mark whose first child holds a particle effect that does not start by itself.
  static void Burstable(engine::GameObject* mark) {
    auto* burst = engine::GameObject::Create(mark->name() + "Burst");
    burst->transform()->SetParent(mark->transform());
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->main().playOnAwake = false;
    // Stops the effect right after it is made, so that Bursting answers false until the session
    // sets it off.
    particles->Stop(true);
  }
};

}  // namespace session_test
