#pragma once
// Command-line options of the tarvello program. Values may follow their flag
// as the next argument or after '=' ("--frames 30", "--frames=30").

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace program {

struct ProgramOptions {
  bool headless = false;    // --headless: no window even where a display exists
  int frames = -1;          // --frames N: stop after N frames (-1: until quit)
  int screenshotEvery = 0;  // --screenshot-every N: a PNG every N frames (0: none)
  std::string outDir{};     // --out DIR: where the screenshots go
  std::string scene{};      // --scene NAME: first scene to load
  int width = 1280;         // --size WxH: window (or headless screen) size in pixels
  int height = 720;
  bool help = false;
  // --verbose: the whole log on the terminal too. Without it the log goes to
  // kLogFileName in the player's data folder and only warnings and errors are
  // printed, so a bot's result lines stand out. With it the end of the run
  // lists what answered from its contract's defaults.
  bool verbose = false;
  // --autoplay LEVELS: the bot plays these pasta-street levels ("demo,1-5"),
  // as checked by autoplay::ParseLevelList, or one of the two plans below;
  // empty: the game as usual.
  std::string autoplay{};
  // --street N: the street whose levels --autoplay LEVELS (or the journey)
  // plays, by street id (0 pasta, 1 pizza; autoplay/Streets.h).
  int street = 0;
  // --level N: level N of --street opened straight away for the player's own
  // hands, no bot, on the wall clock, in a fresh data folder (as the bot's
  // runs); 0: the game as usual. How the festival truck's levels are played
  // by hand before the festival's screens choose them.
  int level = 0;
  // --give-up-after S: a journey whose next screen has not come after its
  // game-time wait gives up once S seconds of the wall clock have passed too
  // (autoplay::JourneyOptions::stopWallSeconds). Unset: the journey's own wait.
  std::optional<float> giveUpAfterSeconds{};
  // --end-state FILE: after --autoplay LEVELS, the run's end state is
  // written there as JSON (autoplay/EndState.h); empty: none is written.
  std::string endState{};
  // --seed N (0 to 4294967295): the seed of every level's random choices.
  // Unset: kDefaultSeed for the bot's runs, the clock otherwise.
  std::optional<uint32_t> seed{};
  // --kill-at TEXT, --kill-at-nth N, --kill-later F: the journeys end
  // themselves with SIGKILL, as a killed process ends (no commit, no close),
  // at the N-th (default first) line they print or log that starts with
  // TEXT, or F frames after it (each frame with its commit). The kill tests'
  // moments; empty: no kill.
  std::string killAt{};
  int killAtNth = 1;
  int killLater = 0;
  // --consent accept|decline: the journeys' answer to the consent form
  // (autoplay::JourneyOptions::declineConsent); accept by default.
  bool declineConsent = false;
  // --purchase buy|cancel|fail: the journey buys the first coin pack with the
  // HUD's plus on the first menu screen, and answers the store's purchase
  // sheet so (autoplay::JourneyOptions::purchase); empty: no purchase.
  std::string purchase{};
  // --purchase-pack coins|seasonal: what that purchase buys: the store's
  // first coin pack (coins, the default) or the first pack of the seasonal
  // offer's day grid in the store's full view (seasonal;
  // autoplay::JourneyOptions::purchasePack). Only with --purchase.
  std::string purchasePack{};
  // --ads watch|skip: the bot's answer to the placeholder ad screen, in a
  // level and between levels (autoplay::Bot::Options::ads); empty: watch.
  // Given as watch, a journey also asks for the result screen's booster ad.
  std::string ads{};
  // --noads buy|cancel|fail: the journey opens the no-ads offer with the
  // HUD's no-ads icon and answers the store's purchase sheet so
  // (autoplay::JourneyOptions::noads); empty: no purchase.
  std::string noads{};
  // --starterpack buy|cancel|fail: the journey goes on to the city map and
  // buys the starter pack that shows there (or on the way) with its first
  // slot, answering the store's purchase sheet so
  // (autoplay::JourneyOptions::starterPack); empty: starter packs are closed.
  std::string starterPack{};
  // --persistentpack / --ltd buy|cancel|fail: the persistent starter pack's
  // and the limited-time deal's popups bought so on the way, as the starter
  // pack (autoplay::JourneyOptions::persistentPack, deal); empty: closed.
  std::string persistentPack{};
  std::string deal{};
  // --piggybank / --seasonal buy|cancel|fail: the piggy bank, opened with its
  // HUD icon once won levels filled it, and the Christmas offer's popup
  // bought so on the way (autoplay::JourneyOptions::piggyBank, seasonal);
  // empty: closed when in the way.
  std::string piggyBank{};
  std::string seasonal{};
  // --partybus: the journey goes on to the city map and visits the party
  // bus: its gems claimed when they wait, else the bus sent through its
  // rewarded ad, answered as --ads says (autoplay::JourneyOptions::partyBus).
  bool partyBus = false;
  // --questtabs: the journey goes on from the level map after the last
  // level to the quests screen's achievements and missions tabs: a claim,
  // the claim-all and the back key (autoplay::JourneyOptions::questTabs).
  bool questTabs = false;
  // --account register|login: the journey goes on to the city map and
  // registers or logs in to the e-mail account through the local sign-in,
  // then claims its first-login reward; --webshop: and then claims the web
  // shop's order the back end holds (autoplay::JourneyOptions::account,
  // webshop). Empty: the account screens are left alone.
  std::string account{};
  bool webshop = false;
  // --daily claim|double: the journeys' answer to the daily reward's popup,
  // its claim or its double button (whose ad the bot answers as --ads says;
  // autoplay::JourneyOptions::daily); empty: claim.
  std::string daily{};
  // --other-device yes|no|no-then-yes: the journeys' answer to the question
  // whether to go on on this device while another one saved moments ago;
  // --sync-choice device|cloud: the copy they keep where the two differ in
  // what the player owns (autoplay::JourneyOptions::otherDevice,
  // syncChoice). Empty: yes, and the device's.
  std::string otherDevice{};
  std::string syncChoice{};
};

// The seed a bot's run takes without --seed, so its runs repeat.
constexpr uint32_t kDefaultSeed = 20240611u;

// --autoplay journey: a new player's way from the first scene to level 1's
// result, tapped through on the player's own profile.
constexpr const char* kAutoplayJourney = "journey";
// --autoplay journey-on: the journey, then on past level 1's result to the
// level map with level 2 open.
constexpr const char* kAutoplayJourneyOn = "journey-on";
// --autoplay journey-5: the journey on through levels 2 to 5, each from the
// level map after the result before.
constexpr const char* kAutoplayJourneyFive = "journey-5";
constexpr int kJourneyFiveLevels = 5;
// --autoplay journey-lessons: the journey on through levels 2 and 3, the bot
// doing only what a lesson's hint shows while the lesson shows, and between
// lessons only what a lesson it saw showed.
constexpr const char* kAutoplayJourneyLessons = "journey-lessons";
constexpr int kJourneyLessonsLevels = 3;
// --autoplay exterior: a returning player's way to the level map and on to
// the exterior upgrade screen, where the first item is bought and installed
// at once.
constexpr const char* kAutoplayExterior = "exterior";
// --autoplay journey-achievement: the journey on to that level map, then to
// the achievements screen, where the first achievement is claimed.
constexpr const char* kAutoplayJourneyAchievement = "journey-achievement";
// --autoplay report: prints what the player's profile holds of that progress.
constexpr const char* kAutoplayReport = "report";

// The program's log, in the player's data folder (TARVELLO_DATA_DIR when set).
constexpr const char* kLogFileName = "tarvello.log";

// The largest side --size accepts, in pixels.
constexpr int kMaxScreenSide = 16384;

// Parses the arguments after the program name; on bad input returns nothing
// and fills error with a sentence naming the flag.
std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace program
