/*
 * SetUp clears the statics, registers the doubles as engine services and then builds the scene,
 * whose widgets are handed to the recorder. A test adds customers or counter coins, calls
 * ShowResultSreen on the session and steps frames; the hand-over finds the recorder through the
 * services and writes to the same widgets the test reads. Calls to other features end up in the
 * recorder's events, achievements and journal, while payments show in the statics. Because those
 * statics outlive a test, they are cleared before and after each one.
 */
#pragma once
// A street scene reduced to what the result hand-over touches: the screen host
// (switched off, with recording screens for the in-game and result states),
// the main menu's coin label, the level session with its stars, ticket, earned
// label and counter coins, the customer handler with its characters, a sound
// manager over a silent back end, the result screen's widgets, and one
// recorder standing in for every later feature. Frames are driven on the
// engine's manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/MenuSystemLinks.h"
#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/CityMapStatics.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/LevelReplay.h"
#include "contracts/LevelResult.h"
#include "contracts/LevelScreen.h"
#include "contracts/Missions.h"
#include "contracts/Social.h"
#include "contracts/Tutorial.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "core/registry/DependencyResolver.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/customers/StillCustomer.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "gameplay/level/handover/LevelResultHandOver.h"
#include "gameplay/level/session/GameManager.h"
#include "state/experience/PlayerExperience.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"
#include "support/DailyChallengeViews.h"
#include "support/EngineTest.h"

namespace handover_test {

using engine::GameObject;

// Does nothing but count its entries, so a test can tell that a screen was opened and that it was
// not opened twice.
struct RecordingScreen : MenuState {
  TRV_COMPONENT(RecordingScreen, "RecordingScreen")
  int entered = 0;
  void OnEnter() override { ++entered; }
};

// A customer character: the fields the hand-over reads, and how often the
// hand-over asked the customers (DessertRemovals) to remove its dessert.
struct FakeCustomer : StillCustomer {
  TRV_COMPONENT(FakeCustomer, "FakeCustomer")
  int dessertsRemoved = 0;
};

// The customers' dessert removal, counted on the character it is asked for.
struct DessertRemovals : contracts::Customers {
  void DestroySpecialItem(GameObject& character) override {
    // An object without a FakeCustomer is passed over, so the count rises only on characters made
    // by the fixture.
    if (auto* customer = character.GetComponent<FakeCustomer>()) ++customer->dessertsRemoved;
  }
};

// The answers are plain fields that a test sets before the hand-over asks. All the flags start as
// false, so tests that do not touch them run the ordinary result sequence.
struct FakeDailyChallenge : contracts::DailyChallenge {
  bool unlocked = false;
  bool withdrawing = false;
  bool retryExhausted = false;
  int saves = 0;
  std::string status = "LOST";
  bool IsUnlockConditionMet() override { return unlocked; }
  bool IsBonusKcashWithdrawn() override { return withdrawing; }
  bool isRetryExhausted() override { return retryExhausted; }
  void set_isRetryExhausted(bool value) override { retryExhausted = value; }
  // Counts only the saves that ask for a cloud sync; a local save leaves the number unchanged.
  void SaveData(bool synToCloud) override { saves += synToCloud ? 1 : 0; }
  std::string levelWinStatus() override { return status; }
};

// Every later feature the hand-over calls, noting what it is asked.
struct Recorder : contracts::Analytics,
                  contracts::CityMapStatics,
                  contracts::Achievements,
                  contracts::LevelResult,
                  contracts::StreetKitchen,
                  contracts::Missions,
                  contracts::Festival,
                  contracts::Social,
                  testing_support::DailyChallengeViews,
                  contracts::Tutorial,
                  contracts::LevelReplay {
  bool Exists() override { return true; }
  // Each analytics event with the source type and amount it was sent with.
  struct Event {
    int name;
    std::string source;
    std::string amount;
    // Copied from the global when the event arrives, like the amount, so later changes to the
    // global do not alter an event already noted.
    std::string pitchID;
    // The VIZ flag as it stood at the moment of sending. The hand-over switches it between events,
    // so reading it afterwards would give the same answer for each of them.
    bool vizTracked;
    std::optional<std::string> sourceName = std::nullopt;
  };
  std::vector<Event> events;
  // One list for several features, in order of arrival, which lets a test check the order of calls
  // between features and not just that they were made.
  std::vector<std::string> journal;
  std::vector<int> achievements;
  std::vector<int> gpAchievements;
  bool viz = true;
  bool tutorialPlaying = false;
  int hearts = 0;
  bool replayOn = false;
  std::set<int> starLevels;  // level numbers within the street
  std::map<int, int> starLevelStars;
  int normalLevels = 40;

  // Borrowed pointers to scene objects, null until BuildScene fills them in. The recorder does not
  // own them, and they must not be used once the scene is gone.
  engine::ui::Text* balance = nullptr;
  engine::ui::Text* bonusAmount = nullptr;
  GameObject* bonusLock = nullptr;
  engine::ui::Text* bonusStatus = nullptr;
  engine::ui::Text* bonusInfo = nullptr;
  engine::ParticleSystem* particle = nullptr;
  engine::ui::Selectable* pause = nullptr;
  GameObject* mission = nullptr;

  void SendAnalyticsEvent(contracts::AnalyticsEventName name_) override {
    // This call brings only a name, so the source stays empty and the amount is taken from the
    // global that the sender has set beforehand.
    const int name = static_cast<int>(name_);
    events.push_back({name, "", Global::gcSourced, Global::pitchID, viz});
  }
  void SendCurrencySourced(const contracts::CurrencySourcedReport& report) override {
    // Unlike the plain event, the report brings its own type and name; the amount still comes from
    // the global.
    events.push_back({static_cast<int>(contracts::AnalyticsEventName::currency_sourced), report.type, Global::gcSourced,
                      Global::pitchID, viz, report.name});
  }
  void set_canTrackCurrencySource_VIZ(bool value) override { viz = value; }
  void CheckSunktypeforItemPurchase() override { journal.push_back("sunk type"); }
  std::string GetCityNameBasedOnID(int cityID) override { return "City_" + std::to_string(cityID); }
  std::optional<std::string> cityNamesForAnalytics(int street) override {
    // Only street 0 has a name here; other streets answer with nothing, as an optional allows.
    return street == 0 ? std::optional<std::string>("Pasta Street") : std::nullopt;
  }
  void LoadCustomAchievements() override {}
  void CheckAchievements(contracts::CustomAchievementsIDs id_) override {
    const int id = static_cast<int>(id_);
    achievements.push_back(id);
  }
  void CheckGPAchievement(contracts::GPAchievementID id_) override {
    const int id = static_cast<int>(id_);
    gpAchievements.push_back(id);
  }
  engine::ui::Text* totalBalanceLabel() override { return balance; }
  engine::ui::Text* bonusAmountLabel() override { return bonusAmount; }
  GameObject* bonusLockImage() override { return bonusLock; }
  engine::ui::Text* bonusStatusLabel() override { return bonusStatus; }
  engine::ui::Text* bonusInfoPopupLabel() override { return bonusInfo; }
  engine::ParticleSystem* levelSuccessParticle() override { return particle; }
  void DisableAllParticles() override { journal.push_back("kitchen particles off"); }
  void ResetProgress() override { journal.push_back("kitchen reset"); }
  void CheckMissions() override { journal.push_back("missions"); }
  void CheckMissionForEmptyGrill() override { journal.push_back("grill mission"); }
  void IncrementLevelsPlayed(int count) override { journal.push_back("rate-us " + std::to_string(count)); }
  void IncrementNativeLevelsPlayed(int count) override { journal.push_back("review " + std::to_string(count)); }
  void OpenResultScreenPopup(int coins) override { journal.push_back("festival result " + std::to_string(coins)); }
  void OpenLevelExitScreenPopup(bool fromETBooster) override { journal.push_back("festival exit"); }
  void ShowConnectingScreen() override { journal.push_back("connecting"); }
  using contracts::Social::ShowPopup;  // the profile's popups, not recorded here
  void ShowPopup(contracts::DailyChallengePopup popup, std::function<void()>) override {
    // Other popups leave no entry, and the callback is dropped without being called, so nothing
    // that waits for a popup's answer goes on.
    if (popup == contracts::DailyChallengePopup::ConfirmationScreen) journal.push_back("confirmation");
  }
  void CompleteChallenge(const std::string& status) override { journal.push_back("complete " + status); }
  bool onBoardingPlaying() override { return tutorialPlaying; }
  void set_onBoardingPlaying(bool value) override { tutorialPlaying = value; }
  int currentLevelNumber() override { return 1; }
  int heartsCollected() override { return hearts; }
  // A level is a star level only while the replay is on and a test has listed its number. The
  // street is ignored, so the list holds for whichever street is asked about.
  bool IsStarLevel(int, int levelNum) override { return replayOn && starLevels.count(levelNum) > 0; }
  // Star levels are numbered after the normal ones: with 40 of those, level 45 is star level 5.
  int GetStarLevelNumber(int, int levelNum) override { return levelNum - normalLevels; }
  bool IsEventEnabled() override { return replayOn; }
  bool IsCityHasStarLevelData(int) override { return replayOn; }
  int GetStarsEarned(int, int levelNo) override {
    auto it = starLevelStars.find(levelNo);
    // A level without an entry counts as never won and answers 0, and looking it up adds no entry.
    return it == starLevelStars.end() ? 0 : it->second;
  }

  std::vector<int> EventNames() const {
    std::vector<int> out;
    for (const auto& e : events) out.push_back(e.name);
    return out;
  }
};

// The level screen's buttons, which the hand-over switches off; they are the recorder's.
struct FakeLevelScreen : contracts::LevelScreen {
  Recorder* recorder = nullptr;
  // Read from the recorder at each call and not copied, because this service is registered before
  // BuildScene has created the buttons.
  engine::ui::Selectable* pauseButton() override { return recorder->pause; }
  GameObject* missionButton() override { return recorder->mission; }
};

class HandOverTest : public testing_support::EngineTest {
 public:
  // A quarter of a second is exact in binary, so four frames add up to one second without rounding
  // and the steps can be counted against the waits.
  static constexpr float kFrame = 0.25f;

  void SetUp() override {
    EngineTest::SetUp();
    // Comes first so that objects created below start from clean statics, even when an earlier
    // test ended halfway.
    ResetStatics();
    engine::AudioService::Install(engine(), std::make_shared<engine::NullAudioBackend>());
    sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    sound->SetUpDefaults();
    InstallRecorder();
    // The partner fake is not registered as a service itself; it is reached through the recorder,
    // which takes the place of the daily challenge.
    recorder->manager = partner.get();
    BuildScene();
    // The level start runs in this frame. The timer, targets and level numbers are set after it,
    // so that nothing it does can replace them.
    Step(1);  // the session's level start
    LevelData::levelTimer = 120.0f;
    LevelData::levelTarget = {100, 150, 200};
    Global::cityID = 0;
    Global::levelNumber = 5;
    // The slot counts from 0, so level 5 of street 0 is slot 4. Tests that change one of the two
    // numbers have to change the other with it.
    GameManager::levelNumber = 4;
  }
  void TearDown() override {
    // The engine goes before the statics are cleared: a level destroyed in mid-sequence still pays
    // its coins, and that payment must land before the reset, not after it, where it would leak
    // into the next test.
    engine_.reset();
    ResetStatics();
    EngineTest::TearDown();
  }
  static void ResetStatics() {
    engine::PlayerPrefs::ResetForTests();
    Global::ResetForTests();
    PlayerExperience::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    SoundManager::ResetForTests();
    GameManager::ResetForTests();
    CustomerHandler::ResetForTests();
    LevelData::ResetForTests();
    LevelResultHandOver::ResetForTests();
    ::DependencyResolver::ResetForTests();
    // Needed because a test may stop the time scale at zero, which would hold up the waits of the
    // tests after it.
    engine::Time::set_timeScale(1.0f);
  }

  void InstallRecorder();
  void BuildScene();

  // Steps frames, noting the clip of every effect the sound manager started.
  void Step(int n = 1, float dt = kFrame) {
    for (int i = 0; i < n; ++i) {
      // Qualified because this Step hides the base one; without the qualifier it would call
      // itself. Frames go one at a time so that the audio sources are looked at after each of
      // them, not only at the end.
      EngineTest::Step(1, dt);
      if (!sound) continue;  // the scene was left
      for (engine::AudioSource* s : sound->GetSFXAudioSources())
        if (seen_.insert(s->GetInstanceID()).second && s->clip()) played_.push_back(s->clip());
    }
  }
  bool Played(SoundState state) const {
    // Looks the clip up by the state's slot and compares clips, so two states that share a clip
    // cannot be told apart. The list is not cleared during a test: the answer covers everything
    // noted since SetUp.
    const auto clip = sound->ClipAt(SoundStateInfoOf(state).slot);
    return clip && std::find(played_.begin(), played_.end(), clip) != played_.end();
  }
  // The seconds of game time until the result screen, in steps of kFrame; -1 when it never came.
  float SecondsUntilResultScreen(float limit = 10.0f) {
    for (float t = 0.0f; t <= limit; t += kFrame) {
      // Asked before stepping, so the result is the time stepped by this call and 0 when the
      // screen was already open. The count of entries is not reset, so after a first result the
      // helper returns at once.
      if (resultScreen->entered > 0) return t;
      Step(1);
    }
    return -1.0f;
  }

  // Stars lit as the session left them.
  void LightStars(int stars) {
    // Sets the star objects and the number together, so that the two agree whichever the hand-over
    // reads. With 2, the first two stars are lit and the third is dark.
    for (int i = 0; i < 3; ++i) manager->goldStar[static_cast<size_t>(i)]->SetActive(i < stars);
    manager->noOfGoldAchieved = stars;
  }
  CoinValue* CounterCoins(int place, int amount, int xp) {
    // Each stack gets a parent of its own, because booking it switches the parent off and must not
    // hide another stack. Neither hangs under the manager, so both outlive it.
    auto* parent = GameObject::Create("Place" + std::to_string(place));
    auto* go = GameObject::Create("Coin_Gold", parent->transform());
    auto* value = go->AddComponent<CoinValue>();
    value->amount = amount;
    value->XP = xp;
    value->placeID = place;
    manager->coins.emplace_back(go);
    return value;
  }
  // A customer character serving a live record (and its separate totals record).
  FakeCustomer* Customer(int number, CustomerDetailPtr live, CustomerDetailPtr totals) {
    auto* go = GameObject::Create("Customer" + std::to_string(number));
    auto* move = go->AddComponent<FakeCustomer>();
    move->customerNumber = number;
    // The character and the handler hold the same live record, so a change made through one is
    // seen through the other. The totals record is a separate object and keeps the figures from
    // the start.
    move->customerDetail = {live};
    // Two exits, so that a test can tell which one the character was sent to.
    for (int t = 0; t < 2; ++t) move->customerGoingTarget.emplace_back(GameObject::Create("Exit")->transform());
    // The three lists grow together and belong together by index. Add customers in the order of
    // their numbers, from 0, or a number will no longer match its position.
    customers->Customers.emplace_back(go);
    customers->customerDetails.push_back(live);
    customers->customerDetailsForTotal.push_back(totals);
    return move;
  }
  static CustomerDetailPtr Record(int id, int items, float waiting, bool served) {
    // The item count is used twice, as the number and as the length of the item list, so the two
    // cannot disagree. The remaining values are the same for each record, and a test changes them
    // afterwards if it needs to.
    return std::make_shared<CustomerDetail>(id, items, std::vector<int>(static_cast<size_t>(items), 1), true, true,
                                            served, false, waiting, 0.0f, 0, 0, false, 0, 0, false, false, 0, false);
  }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<FakeDailyChallenge> partner = std::make_shared<FakeDailyChallenge>();
  // A reference that Step can test after the scene was left. The plain pointers below give no such
  // sign and must not be followed once their objects are destroyed.
  engine::Ref<SoundManager> sound;
  MenuSystem* host = nullptr;
  RecordingScreen* resultScreen = nullptr;
  MainMenuState* menu = nullptr;
  GameManager* manager = nullptr;
  LevelResultHandOver* handOver = nullptr;
  CustomerHandler* customers = nullptr;
  // Each audio source is looked at once, in the first frame it appears in the list, so a long
  // effect is not noted again frame after frame.
  std::set<int> seen_;
  std::vector<engine::AudioClipPtr> played_;
};

inline void HandOverTest::InstallRecorder() {
  auto install = [this](auto* link) {
    using Link = std::remove_pointer_t<decltype(link)>;
    // Shares ownership with the recorder while pointing at one of its bases. The service type is
    // taken from the argument's static type, so the casts below decide under which interface the
    // recorder is found.
    engine().SetService<Link>(std::shared_ptr<Link>(recorder, link));
  };
  Recorder* r = recorder.get();
  install(static_cast<contracts::Analytics*>(r));
  install(static_cast<contracts::CityMapStatics*>(r));
  install(static_cast<contracts::Achievements*>(r));
  install(static_cast<contracts::Achievements*>(r));
  install(static_cast<contracts::LevelResult*>(r));
  auto screen = std::make_shared<FakeLevelScreen>();
  screen->recorder = r;
  engine().SetService<contracts::LevelScreen>(screen);
  install(static_cast<contracts::StreetKitchen*>(r));
  install(static_cast<contracts::Missions*>(r));
  install(static_cast<contracts::Social*>(r));
  install(static_cast<contracts::Festival*>(r));
  install(static_cast<contracts::DailyChallenge*>(r));
  install(static_cast<contracts::Tutorial*>(r));
  // The recorder does not take this role, because the removals are counted on each character and
  // not in one list.
  engine().SetService<contracts::Customers>(std::make_shared<DessertRemovals>());
  install(static_cast<contracts::Festival*>(r));
  install(static_cast<contracts::LevelReplay*>(r));
}

inline void HandOverTest::BuildScene() {
  engine::ConstructionScope scope;
  auto* hostObject = GameObject::Create("MenuSystem");
  host = hostObject->AddComponent<MenuSystem>();
  host->set_enabled(false);  // the host's own start-up is not under test
  for (StateID id : {StateID::InGameState, StateID::LevelResultState}) {
    auto* screen = hostObject->AddComponent<RecordingScreen>();
    screen->stateID = id;
    host->states.push_back(screen);
    if (id == StateID::LevelResultState) resultScreen = screen;
  }
  // Starts in the level, so finding the result state later proves that the hand-over changed it.
  host->currentStateID = StateID::InGameState;

  auto* menuObject = GameObject::Create("MainMenu");
  menu = menuObject->AddComponent<MainMenuState>();
  menu->menuHudTotalCoins = GameObject::Create("Coins", menuObject->transform())->AddComponent<engine::ui::Text>();

  auto* managerObject = GameObject::Create("GameManager");
  manager = managerObject->AddComponent<GameManager>();
  for (int i = 0; i < 3; ++i) manager->goldStar.emplace_back(GameObject::Create("GoldStar" + std::to_string(i)));
  manager->goldTicketEnable = GameObject::Create("GoldTicket");
  manager->currentEarnLabel = GameObject::Create("Earned")->AddComponent<engine::ui::Text>();
  // On the same object as the session, as the tests rely on: destroying the manager's object takes
  // the running sequence along, as leaving the level does.
  handOver = managerObject->AddComponent<LevelResultHandOver>();

  customers = GameObject::Create("CustomerHandler")->AddComponent<CustomerHandler>();

  auto* screen = GameObject::Create("ResultScreen");
  auto text = [screen](const char* name) {
    return GameObject::Create(name, screen->transform())->AddComponent<engine::ui::Text>();
  };
  recorder->balance = text("TotalBalance");
  recorder->bonusAmount = text("BonusAmount");
  recorder->bonusStatus = text("BonusStatus");
  recorder->bonusInfo = text("BonusInfo");
  recorder->bonusLock = GameObject::Create("BonusLock", screen->transform());
  auto* particleParent = GameObject::Create("SuccessParent", screen->transform());
  recorder->particle =
      GameObject::Create("Success", particleParent->transform())->AddComponent<engine::ParticleSystem>();
  // Without this the effect could start by itself when its parent is switched on, and a playing
  // effect would no longer show that the hand-over had started it.
  recorder->particle->main().playOnAwake = false;
  particleParent->SetActive(false);
  recorder->pause = GameObject::Create("Pause")->AddComponent<engine::ui::Button>();
  recorder->mission = GameObject::Create("Mission");
  // The button is the first child and not on the mission object itself, since that is where the
  // tests look for it, through GetChild(0).
  GameObject::Create("MissionButton", recorder->mission->transform())->AddComponent<engine::ui::Button>();
}

}  // namespace handover_test
