#pragma once
// Plays one street level with the bot, start to end (the pasta street
// unless PlayOptions::street says another; Streets.h): sets what the level
// map sets when the player picks the level, loads the street's scene
// ("City1" for pasta), runs frames with the bot touching before each one until the level
// is over, lets the result sequence run on for a moment, and reads the result.
//
// The result: coins are what the level session counts at its end (collected
// plus what still lies on the counter); the stars are the saved stars of the
// level when the result screen saved new ones, else the stars the level
// session lit (GameManager::noOfGoldAchieved); customers served are the
// level's count of completed orders. On the festival truck (street 24) the
// level is the festival's, chosen through its serving object in the first
// phase; it is scored in hearts (the festival's count), and its stars are
// the level's targets the hearts reached: the first is the win. A level-end offer that is up holds the
// end: the level has ended once it is closed, or goes on once it is taken.
// The special customers (impatient or indecisive, drawn while customers are
// placed) are counted as they wait, and served when their order was completed.

#include <functional>
#include <string>
#include <vector>

#include "autoplay/Bot.h"
#include "autoplay/LevelList.h"

namespace autoplay {

struct PlayOptions {
  // Game seconds per frame of the default frame runner. The headless runs
  // step a fixed frame time; 1/60 s as on a device, up to 1/8 s in tests
  // (the level's timers and flights are written for any step).
  float frameSeconds = 1.0f / 60.0f;
  // Runs one engine frame and says how many game seconds it stepped; false
  // stops the run (a closed window). Unset: engine::Engine::Current().Step
  // of frameSeconds.
  std::function<bool(float& stepped)> frame;
  // The street played (Global::cityID; Streets.h): its scene, its lessons
  // and its station reader.
  int street = 0;
  // Load the street's scene; off when the caller has built the street in the active scene.
  bool loadScene = true;
  // Set the level up as the level map does (PrepareLevel), and put the demo
  // flag back at the end; off when the game itself opened the level (the
  // journey: the loading scene's demo, a tap on the level map).
  bool prepare = true;
  // The first street's lessons: the bot follows those the level brings, as a
  // new player meets them; off, they are marked done before a level other
  // than the demo (a run that opens a later level directly).
  bool followLessons = false;
  // Called once, on the frame play begins.
  std::function<void()> onStarted;
  // Seconds of game time for play to begin (the goal popup) before giving up.
  float startSeconds = 30.0f;
  // Seconds past the level's own time before a level that does not end is given up.
  float overtimeSeconds = 60.0f;
  // Seconds the frames go on after the end, for the result sequence (it books
  // the coins still on the counter and saves the stars); the run stops early
  // once the result screen is up.
  float afterEndSeconds = 5.0f;
  Bot::Options bot{};
  // Measure the wall time the bot's own looks and touches take
  // (LevelOutcome::botWallSeconds); off, the run reads no wall clock.
  bool timeTheBot = false;
};

struct LevelOutcome {
  LevelChoice level;
  bool started = false;      // play began (false: the level could not be read)
  bool ended = false;        // the level ended within the time allowed
  bool interrupted = false;  // the frame runner stopped the run (a closed window)
  int coins = 0;
  int stars = 0;
  bool festival = false;  // a festival truck level, scored in hearts
  int hearts = 0;
  int served = 0;
  int customers = 0;
  int specialCustomers = 0;           // customers of the level that came special
  int specialServed = 0;              // ... of them served
  int touches = 0;                    // the bot's presses
  int offersTaken = 0;                // level-end offers taken: play went on with more time
  float seconds = 0.0f;               // game seconds from the scene load to the end
  int frames = 0;                     // engine frames stepped from the scene load to the end
  double botWallSeconds = 0.0;        // wall time in the bot, with PlayOptions::timeTheBot
  std::vector<std::string> gestures;  // the bot's log, when it keeps one
  std::vector<std::string> lessons;   // the lesson steps the bot saw, in order
  // The gestures the bot made between lessons that no lesson it saw had
  // shown (Bot::untaught, with Bot::Options::followLessonHints).
  std::vector<std::string> untaught;
  bool won() const { return ended && stars >= 1; }
};

// What the level map's SelectLevel sets for the level on the street
// (Global::cityID, the level numbers, the level's counters, the play flag),
// with the street's lessons marked done unless they are followed, and the
// lessons of every earlier street marked done and saved first, as the
// player's history before the level; the demo
// level (the pasta street's) is opened as a brand-new player's
// (ServerDataHandler::OpenDemoLevel).
void PrepareLevel(const LevelChoice& level, bool followLessons = false, int street = 0);

LevelOutcome PlayLevel(const LevelChoice& level, const PlayOptions& options = {});

// The level's result screen shows.
bool ResultScreenUp();

// "level 3: coins 41, stars 2, customers 5/5" ("hearts 12" in place of the
// coins on the festival truck; with ", special 1/2" when
// special customers came, and " (did not end)" or " (no level data)" when it
// did not finish).
std::string Describe(const LevelOutcome& outcome);

// A run of several levels, summed up.
struct RunTally {
  int levels = 0;
  double gameSeconds = 0;  // the levels' game time
  double wallSeconds = 0;  // the run's wall time, set by the caller
  double botWallSeconds = 0;
  void Add(const LevelOutcome& outcome) {
    ++levels;
    gameSeconds += outcome.seconds;
    botWallSeconds += outcome.botWallSeconds;
  }
};

// "run: 5 levels, game 266.6 s, wall 0.61 s, 437x real time, bot 4.2 % of the wall time".
std::string Describe(const RunTally& tally);

}  // namespace autoplay
