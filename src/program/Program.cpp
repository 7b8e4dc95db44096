#include "program/Program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopUpManager.h"
#include "app/sound/SoundManager.h"
#include "autoplay/EndState.h"
#include "autoplay/Journey.h"
#include "autoplay/LevelList.h"
#include "autoplay/LevelRun.h"
#include "autoplay/Streets.h"
#include "content/bundles/Game.h"
#include "contracts/DefaultsLog.h"
#include "core/registry/DependencyResolver.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/storage/EncryptDecryptData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/LogOutput.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/system/LogFile.h"
#include "engine/system/Random.h"
#include "gameplay/level/session/LevelRandom.h"
#include "platform/android/AndroidPlatform.h"
#include "platform/device/DeviceId.h"
#include "program/Backends.h"
#include "progression/citymap/CitySelectionState.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "services/analytics/gamestatelabs/VIZManager.h"
#include "services/session/SessionHandler.h"
#include "state/global/Global.h"
#if defined(TARVELLO_DEV_TOOLS)
#include "core/devtools/DevTools.h"
#include "scenes/devtools/DebugPanelView.h"
#endif
#include "program/Features.h"
#include "program/Scenes.h"

namespace program {

namespace {

// A fresh data folder for one autoplay run, the run's data folder while it
// lives and removed at its end: the bot plays as a brand-new player, whatever
// this machine's player has saved, and leaves that player's progress alone.
// The player's folder is the data folder again afterwards, so a later run in
// the same process does not write into a folder that is gone.
class ThrowawayDataFolder {
 public:
  ThrowawayDataFolder() : playersFolder_(engine::Paths::persistentDataPath()) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tarvello-autoplay-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for the autoplay data");
    path_ = pattern;
    engine::Paths::set_persistentDataPath(path_);
  }
  ~ThrowawayDataFolder() {
    engine::Paths::set_persistentDataPath(playersFolder_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ThrowawayDataFolder(const ThrowawayDataFolder&) = delete;
  ThrowawayDataFolder& operator=(const ThrowawayDataFolder&) = delete;

 private:
  std::string playersFolder_;
  std::string path_;
};

// What a run leaves in the process beyond its engine, undone when the run
// ends, so that a second run in the same process (the program's tests run
// many) starts as a new process would: the saved state's session fields, the
// screens' and the popup queue's statics (whose instances and listeners
// belonged to the run's scenes), and the seeds of the random sources. Declared
// before the engine, so it runs once the engine is gone.
class RunEnd {
 public:
  RunEnd() = default;
  ~RunEnd() {
    Global::ResetForTests();
    PopUpManager::ResetForTests();
    PopUp::ResetForTests();
    MenuSystem::ResetForTests();
    MainMenuState::ResetForTests();
    CitySelectionState::ResetForTests();
    SoundManager::ResetForTests();
    LevelRandom::ResetForTests();
    engine::Random::ResetForTests();
  }
  RunEnd(const RunEnd&) = delete;
  RunEnd& operator=(const RunEnd&) = delete;
};

// The log of one run: the whole of it in the player's data folder, and on
// the terminal only warnings and errors unless --verbose asks for it all.
// Taken before a bot's run swaps the data folder for a throwaway one, so the
// log stays where the player's is; undone when the run ends.
class RunLog {
 public:
  explicit RunLog(bool verbose) : echoWas_(engine::LogEchoFilter()) {
    std::string error;
    file_ = engine::LogFile::Open(engine::Paths::persistentDataPath() + "/" + kLogFileName, error);
    if (!file_) engine::Log::Warning("tarvello: no log file (" + error + "); the whole log is printed");
    if (file_ && !verbose) engine::SetLogEchoFilter(engine::LogType::Warning);
  }
  ~RunLog() { engine::SetLogEchoFilter(echoWas_); }
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;

 private:
  engine::LogType echoWas_;
  std::unique_ptr<engine::LogFile> file_;
};

// With --verbose, the end of a run lists what answered from its contract's
// defaults (nothing serving it overrode the member). Declared after the
// engine, so it reads the engine's list before the engine goes.
class DefaultsSummary {
 public:
  explicit DefaultsSummary(bool verbose) : verbose_(verbose) {}
  ~DefaultsSummary() {
    if (!verbose_) return;
    const std::vector<std::string> defaults = contracts::DefaultsAnswered();
    std::string text = "tarvello: " + std::to_string(defaults.size()) + " contract members answered from defaults";
    for (size_t i = 0; i < defaults.size(); ++i) text += (i == 0 ? ": " : ", ") + defaults[i];
    engine::Log::Info(text);
  }
  DefaultsSummary(const DefaultsSummary&) = delete;
  DefaultsSummary& operator=(const DefaultsSummary&) = delete;

 private:
  bool verbose_;
};

// One frame of the program: the back end's time, the engine's step, the
// frame's saves committed as one transaction, the back end's paint. False
// when the back end has ended (the window closed).
#if defined(TARVELLO_DEV_TOOLS)
// Developer builds: the start-up scene makes the logging front, so the log
// console's sink joins it after a load; the panel is made once and lives on.
void OnSceneLoadedForDevTools(engine::Scene&, engine::LoadSceneMode) {
  DevTools::DevTools::AttachToLoggingFront();
  devtoolsscene::EnsureDebugPanel();
}
#endif

// The moment a journey kills itself (--kill-at): counted down over the
// lines printed and logged, then over the frames.
struct KillPoint {
  std::string text;
  int linesLeft = 0;
  int framesLater = 0;
  int framesLeft = -1;  // armed once the line came
  void Saw(std::string_view line) {
    if (text.empty() || framesLeft >= 0 || line.rfind(text, 0) != 0 || --linesLeft > 0) return;
    framesLeft = framesLater;
    if (framesLeft == 0) Die();
  }
  void FrameEnded() {
    if (framesLeft > 0 && --framesLeft == 0) Die();
  }
  static void Die() {
    std::fflush(stdout);
    std::raise(SIGKILL);
  }
};
KillPoint killPoint;

bool RunFrame(engine::Engine& engine, Backends& backends, float& delta) {
  if (!backends.BeginFrame(delta)) return false;
  engine.Step(delta);
  engine::PlayerPrefs::Commit();
  backends.EndFrame();
  killPoint.FrameEnded();
  return true;
}

// The bot plays the levels one after another in the same engine, as a player
// goes from one level to the next; a line per level on stdout, then the run's
// line with its game time, its wall time and the bot's share of that.
// Headless the frames have the back end's fixed time and follow each other
// with no waiting (but for a player's pace while the game waits on the wall
// clock); in a window they run at the window's pace, to be watched.
int PlayLevels(const std::vector<autoplay::LevelChoice>& levels, int street, autoplay::AdAnswer ads,
               engine::Engine& engine, Backends& backends, const std::string& endState) {
  autoplay::PlayOptions play;
  play.street = street;
  play.bot.ads = ads;
  play.frame = [&](float& stepped) { return RunFrame(engine, backends, stepped); };
  play.timeTheBot = true;
  // A run from the demo or level 1 is a new player's: the lessons come as
  // the levels bring them. One that opens a later level first has them done.
  play.followLessons = levels.front().demo || levels.front().level == 1;
  bool allWon = true;
  autoplay::RunTally tally;
  std::vector<autoplay::LevelOutcome> outcomes;
  const auto start = std::chrono::steady_clock::now();
  for (const autoplay::LevelChoice& level : levels) {
    const autoplay::LevelOutcome& outcome = outcomes.emplace_back(autoplay::PlayLevel(level, play));
    std::printf("%s\n", autoplay::Describe(outcome).c_str());
    std::fflush(stdout);
    tally.Add(outcome);
    allWon = allWon && outcome.won();
    if (outcome.interrupted || engine.quitRequested()) break;
  }
  tally.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s\n", autoplay::Describe(tally).c_str());
  std::fflush(stdout);
  if (!endState.empty()) {
    // Written while the run's data folder still holds what the levels saved.
    engine::PlayerPrefs::Commit();
    const std::string json =
        autoplay::EndStateJson(street, LevelRandom::runSeed(), outcomes, autoplay::DigestOfSavedValues());
    if (!engine::File::WriteAllText(endState, json)) {
      std::fprintf(stderr, "tarvello: could not write the end state to %s\n", endState.c_str());
      return kExitUsage;
    }
  }
  return allWon ? kExitOk : kExitLevelLost;
}

// The journey on the player's own profile; a line per stop and per level.
int PlayJourney(engine::Engine& engine, Backends& backends, bool goOn, int levels, bool claimAchievement, int street,
                std::optional<float> giveUpAfterSeconds, bool lessonsOnly, bool declineConsent,
                const std::string& purchase, autoplay::AdAnswer ads, bool watchBoosterAds, const std::string& noads,
                autoplay::RewardChoice daily, const ProgramOptions& offers) {
  const std::string& starterPack = offers.starterPack;
  const std::string& persistentPack = offers.persistentPack;
  const std::string& deal = offers.deal;
  autoplay::JourneyOptions journey;
  journey.daily = daily;
  journey.declineConsent = declineConsent;
  journey.purchase = purchase;
  journey.purchasePack =
      offers.purchasePack == "seasonal" ? autoplay::PurchasePack::SeasonalGrid : autoplay::PurchasePack::FirstCoinPack;
  journey.bot.ads = ads;
  journey.watchBoosterAds = ads == autoplay::AdAnswer::Watch && watchBoosterAds;
  journey.noads = noads;
  journey.starterPack = starterPack;
  journey.persistentPack = persistentPack;
  journey.deal = deal;
  journey.piggyBank = offers.piggyBank;
  journey.seasonal = offers.seasonal;
  journey.partyBus = offers.partyBus;
  journey.questTabs = offers.questTabs;
  journey.account = offers.account;
  journey.webshop = offers.webshop;
  journey.otherDevice = autoplay::ParseOtherDevice(offers.otherDevice).value_or(autoplay::OtherDevice::Yes);
  journey.syncChoice = autoplay::ParseSyncChoice(offers.syncChoice).value_or(autoplay::SyncChoice::Device);
  journey.bot.followLessonHints = lessonsOnly;
  if (giveUpAfterSeconds) journey.stopWallSeconds = *giveUpAfterSeconds;
  journey.street = street;
  journey.goOn = goOn;
  journey.levels = levels;
  journey.claimFirstAchievement = claimAchievement;
  journey.frame = [&](float& stepped) { return RunFrame(engine, backends, stepped); };
  journey.print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    killPoint.Saw(line);
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(journey);
  // A one-level journey plays the street's next open level.
  const std::string last =
      "level " +
      (levels == 1 && !outcome.levels.empty() ? autoplay::Name(outcome.levels.back().level) : std::to_string(levels));
  if (claimAchievement && outcome.won() && !outcome.claimed) {
    journey.print("journey: the first achievement was not claimed" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!noads.empty() && !outcome.noAdsAnswered) {
    journey.print("journey: the no-ads purchase was not answered" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!starterPack.empty() && !outcome.starterPackAnswered && !outcome.noStarterPack) {
    journey.print("journey: the starter pack was not answered" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!persistentPack.empty() && !outcome.persistentPack.answered && !outcome.noPersistentPack) {
    journey.print("journey: the persistent pack was not answered" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!deal.empty() && !outcome.deal.answered && !outcome.noDeal) {
    journey.print("journey: the deal was not answered" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!offers.piggyBank.empty() && !outcome.piggyBank.answered && !outcome.noPiggyBank) {
    journey.print("journey: the piggy bank was not answered" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!offers.seasonal.empty() && !outcome.seasonal.answered && !outcome.noSeasonal) {
    journey.print("journey: the seasonal offer was not answered" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!offers.account.empty() && (!outcome.account.signedIn || !outcome.account.failure.empty())) {
    journey.print("journey: the account was not " +
                  std::string(offers.account == "login" ? "logged in" : "registered") +
                  (!outcome.account.failure.empty() ? ": " + outcome.account.failure
                   : outcome.failure.empty()        ? std::string()
                                                    : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (offers.questTabs && outcome.won() && !outcome.questTabs.back) {
    journey.print("journey: the quests tabs were not visited" + (!outcome.questTabs.failure.empty()
                                                                     ? ": " + outcome.questTabs.failure
                                                                 : outcome.failure.empty() ? std::string()
                                                                                           : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (offers.partyBus && !outcome.partyBus.done && !outcome.noPartyBus) {
    journey.print("journey: the party bus was not visited" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (!purchase.empty() && !outcome.purchaseAnswered) {
    journey.print("journey: the purchase was not answered" +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  if (goOn && outcome.won() && !outcome.wentOn) {
    journey.print("journey: stopped after " + last +
                  (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  // The gestures the bot made between lessons that no lesson had shown, the
  // demo's first (with journey-lessons; none otherwise), each with the level
  // it was made in ("in level 2 on the way": the pasta street's level 2
  // before a later street).
  int untaught = 0;
  const std::vector<const autoplay::LevelOutcome*> played = outcome.played();
  for (size_t i = 0; i < played.size(); ++i) {
    const autoplay::LevelOutcome* level = played[i];
    // played() lists the demo, then the levels on the way, then the journey's own.
    const bool onTheWay = i >= 1 && i <= outcome.onTheWay.size();
    for (const std::string& gesture : level->untaught) {
      journey.print("untaught " + gesture + " in level " + autoplay::Name(level->level) +
                    (onTheWay ? " on the way" : ""));
      ++untaught;
    }
  }
  if (outcome.won() && untaught > 0) {
    journey.print("journey: " + std::to_string(untaught) + " gestures no lesson showed");
    return kExitLevelLost;
  }
  if (outcome.won()) {
    journey.print("journey: " + (levels == 1 ? last : "levels 1 to " + std::to_string(levels)) + " won with " +
                  std::to_string(outcome.levels.back().stars) + " stars");
  } else if (outcome.finished) {
    journey.print("journey: " + last + " got no star");
  } else {
    journey.print("journey: stopped" + (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
  }
  return outcome.won() ? kExitOk : kExitLevelLost;
}

// The exterior visit on the player's own profile; a line per stop.
int PlayExteriorVisit(engine::Engine& engine, Backends& backends, std::optional<float> giveUpAfterSeconds,
                      bool declineConsent) {
  autoplay::JourneyOptions visit;
  visit.declineConsent = declineConsent;
  if (giveUpAfterSeconds) visit.stopWallSeconds = *giveUpAfterSeconds;
  visit.exterior = true;
  visit.frame = [&](float& stepped) { return RunFrame(engine, backends, stepped); };
  visit.print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
    killPoint.Saw(line);
  };
  const autoplay::JourneyOutcome outcome = autoplay::PlayJourney(visit);
  if (!outcome.wentOn) {
    visit.print("exterior: stopped" + (outcome.failure.empty() ? std::string() : ": " + outcome.failure));
    return kExitLevelLost;
  }
  visit.print("exterior: the first item is installed");
  return kExitOk;
}

}  // namespace

void ForgetTheEarlierRuns() {
  ::DependencyResolver::ResetForTests();
  Vessik::Core::Dependency::DependencyResolver::ResetForTests();
  MenuSystem::ResetForTests();
  Localization::ResetForTests();
  Corvane::Tarvello::VIZ_Scripts::VIZManager::ResetForTests();
  SessionHandler::ResetForTests();
  // The streets' art of the run: the bundles held, their download routines'
  // flags (a street opened twice keeps its load flag up, which the journey
  // reads as art still on its way), their versions and counters.
  Game::ResetForTests();
  // The day's quests are held for the process: an earlier run's completed
  // and unclaimed ones would be claimed for this run's player at its first
  // day's start, and told to it over the city map.
  dailyquests::DailyQuestManager::ResetForTests();
}

int Main(const std::vector<std::string>& args, BackendsChoice choose) {
  std::string error;
  auto options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "tarvello: %s\n%s", error.c_str(), Usage().c_str());
    return kExitUsage;
  }
  if (options->help) {
    std::printf("%s", Usage().c_str());
    return kExitOk;
  }
  return Run(*options, choose);
}

void Register(engine::Engine& engine) {
  // The player's saved values before the features that read them as they
  // install: a store opened after them would leave them with a new
  // player's values and drop whatever they wrote.
  Backends::OpenPreferenceStore(engine);
  // Every feature contract's answer, before any scene wakes.
  RegisterFeatures(engine);
#if defined(TARVELLO_DEV_TOOLS)
  // The console captures from the first message on, and the panel's handler
  // takes over its stand-in before anything reads it.
  DevTools::DevTools::Install();
  engine::SceneManager::sceneLoaded().Add(&OnSceneLoadedForDevTools);
#endif
  RegisterScenes();
}

std::unique_ptr<Backends> InstallBackends(engine::Engine& engine, const ProgramOptions& options,
                                          BackendsChoice choose) {
  std::unique_ptr<Backends> backends = choose(options);
  backends->Install(engine);
  // The phone's side of the Android bridge, as the desktop stands in for it
  // (notifications become desktop notices, the referrer stays empty).
  platform::InstallDesktopAndroidPlatform(engine);
  return backends;
}

int Run(const ProgramOptions& options, BackendsChoice choose) {
  const RunEnd runEnd;
  const RunLog log(options.verbose);
  // Saved data is enciphered with DES, with the key from the cipher settings.
  // Without a cipher that round-trips or without the settings nothing could be
  // stored safely: stop here rather than ever write progress in the clear.
  try {
    EncryptDecryptData::EnsureReady();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tarvello: %s\n", e.what());
    return kExitUnavailable;
  }

  const bool claimAchievement = options.autoplay == kAutoplayJourneyAchievement;
  const bool goOn = claimAchievement || options.autoplay == kAutoplayJourneyOn;
  const bool lessonsOnly = options.autoplay == kAutoplayJourneyLessons;
  const int journeyLevels = options.autoplay == kAutoplayJourneyFive ? kJourneyFiveLevels
                            : lessonsOnly                            ? kJourneyLessonsLevels
                                                                     : 1;
  const bool journey = goOn || journeyLevels > 1 || options.autoplay == kAutoplayJourney;
  const bool report = options.autoplay == kAutoplayReport;
  const bool exterior = options.autoplay == kAutoplayExterior;
  std::vector<autoplay::LevelChoice> levels;
  std::unique_ptr<ThrowawayDataFolder> autoplayData;
  if (!options.autoplay.empty() && !journey && !report && !exterior) {
    std::string error;
    levels = autoplay::ParseLevelList(options.autoplay, error).value_or(levels);
    if (levels.empty()) {
      std::fprintf(stderr, "tarvello: %s\n", error.c_str());
      return kExitUsage;
    }
    autoplayData = std::make_unique<ThrowawayDataFolder>();
  }
  // A level opened for the player's hands plays as a fresh install would,
  // as the bot's levels do, and leaves the player's own progress alone.
  const std::optional<autoplay::LevelChoice> byHand =
      options.level > 0 ? std::optional<autoplay::LevelChoice>(autoplay::LevelChoice{false, options.level})
                        : std::nullopt;
  if (byHand) autoplayData = std::make_unique<ThrowawayDataFolder>();
  // Who saved a cloud copy: this install's id, kept in the data folder.
  platform::InstallDeviceIdentifier();

  // Declared before the engine so it outlives it: the engine's services may
  // still use the back ends while they shut down.
  std::unique_ptr<Backends> backends;
  engine::EngineOptions eo;
  // The bot's levels run on the frames' own time, real time included: the
  // frames follow each other far faster than the wall clock, and a level
  // must not depend on how fast this machine is (nor on its date).
  if (!levels.empty())
    eo.clock = std::make_shared<engine::ManualClock>();
  else
    eo.clock = std::make_shared<engine::SystemClock>();
  engine::Engine engine(eo);
  const DefaultsSummary defaultsSummary(options.verbose);
  // The one place randomness is seeded from the clock; the bot's runs keep
  // a fixed seed, so a run can be repeated. The levels' own source takes the
  // run's seed: --seed, the bot's default, or a first draw of the seeded one.
  if (options.autoplay.empty() && !options.seed) engine::Random::SeedFromClock(engine.clock());
  if (options.seed) engine::Random::InitState(static_cast<int>(*options.seed));
  LevelRandom::set_runSeed(options.seed                ? *options.seed
                           : !options.autoplay.empty() ? kDefaultSeed
                                                       : engine::Random::source().NextUInt());
  const std::string first = !levels.empty()         ? kDemoLevelScene
                            : byHand                ? autoplay::FindStreet(options.street)->scene
                            : options.scene.empty() ? kFirstScene
                                                    : options.scene;
  Register(engine);
  if (!engine::SceneManager::HasScene(first)) {
    std::fprintf(stderr, "tarvello: no scene named '%s'\n", first.c_str());
    return kExitUsage;
  }

  // The bot plays only levels the street's level data holds (counted once:
  // each count looks for all forty of the street's levels).
  std::optional<int> streetLevels;
  std::vector<autoplay::LevelChoice> checked = levels;
  if (byHand) checked.push_back(*byHand);
  for (const autoplay::LevelChoice& level : checked) {
    if (!level.demo && !streetLevels) streetLevels = autoplay::GeneratedLevels(options.street);
    const int generated = level.demo ? level.level : *streetLevels;
    if (level.level > generated) {
      std::fprintf(stderr, "tarvello: street %d has no level %d in its level data (it holds %s)\n", options.street,
                   level.level, generated > 0 ? ("levels 1 to " + std::to_string(generated)).c_str() : "none");
      return kExitUsage;
    }
  }

  backends = InstallBackends(engine, options, choose);
  if (options.screenshotEvery > 0) engine::Screenshot::InstallPeriodicCapture(options.outDir, options.screenshotEvery);
  if (!options.killAt.empty()) {
    killPoint.text = options.killAt;
    killPoint.linesLeft = options.killAtNth;
    killPoint.framesLater = options.killLater;
    engine::Log::Subscribe([](const engine::LogMessage& message) { killPoint.Saw(message.text); });
  }
  if (exterior) {
    const int code = PlayExteriorVisit(engine, *backends, options.giveUpAfterSeconds, options.declineConsent);
    engine.Quit();
    return code;
  }
  if (!levels.empty() || journey) {
    const autoplay::AdAnswer ads = autoplay::ParseAdAnswer(options.ads).value_or(autoplay::AdAnswer::Watch);
    const int code =
        journey
            ? PlayJourney(engine, *backends, goOn, journeyLevels, claimAchievement, options.street,
                          options.giveUpAfterSeconds, lessonsOnly, options.declineConsent, options.purchase, ads,
                          !options.ads.empty(), options.noads,
                          autoplay::ParseRewardChoice(options.daily).value_or(autoplay::RewardChoice::Claim), options)
            : PlayLevels(levels, options.street, ads, engine, *backends, options.endState);
    engine.Quit();
    return code;
  }
  if (report) {
    std::printf("%s\n", autoplay::DescribeSavedProgress().c_str());
    std::printf("%s\n", autoplay::DescribeSavedExterior().c_str());
    std::printf("%s\n", autoplay::DescribeSavedPurchases().c_str());
    engine.Quit();
    return kExitOk;
  }
  if (byHand) {
    // Set up as the level map sets a level up, then the street's scene.
    autoplay::PrepareLevel(*byHand, /*followLessons=*/false, options.street);
    LevelRandom::StartLevel(options.street, byHand->level);
  }
  engine::SceneManager::LoadScene(first);

  int frame = 0;
  float delta = 0;
  while (!engine.quitRequested() && (options.frames < 0 || frame < options.frames) &&
         RunFrame(engine, *backends, delta)) {
    ++frame;
  }
  engine.Quit();
  engine::Log::Info("tarvello: ran " + std::to_string(frame) + " frames (" + backends->name() + ")");
  return kExitOk;
}

}  // namespace program
