/*
 * Checks the program's command line and then whole runs of the program inside the test process.
 * Two tables feed argument lists straight to ParseOptions: accepted lists are compared field by
 * field with the expected options, refused lists by a piece of the error text. The later tests
 * call program::Main and judge a run from outside, by its exit code, the captured stdout and
 * stderr, the engine's log and the files it leaves. A capture has to begin before Main and be
 * collected before its text is examined. Runs share the process's statics, so one test also checks
 * that Main puts them back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/popups/PopUpManager.h"
#include "autoplay/Streets.h"
#include "engine/core/Log.h"
#include "engine/core/LogOutput.h"
#include "engine/render/Image.h"
#include "engine/storage/Paths.h"
#include "engine/system/Random.h"
#include "gameplay/level/session/LevelRandom.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "program/ThrowawayProfile.h"
#include "state/global/Global.h"

namespace programrun {
namespace {

using program::ParseOptions;
using program::ProgramOptions;
using Args = std::vector<std::string>;

// Each row pairs an argument list with the options it must produce. A row names just the fields
// its flags change, so the comparison also shows that a flag leaves the other compared fields at
// their defaults.
TEST(ProgramOptions, GoodFlags) {
  struct Case {
    Args args;
    // Unnamed fields take the defaults of ProgramOptions itself, so a changed default moves the
    // expectation along with it. Designated initializers must follow the declaration order of the
    // struct, not the order of the flags: the row with --ltd before --starterpack still writes
    // starterPack before deal.
    ProgramOptions expect;
  };
  // The rows cover both spellings, "--frames 30" and "--frames=0", and the ends of the ranges: 1
  // and 16384 for a side of --size, 0 and 4294967295 for --seed. A repeated flag takes its last
  // value, so "--frames 5 --frames 7" gives 7, and "--consent decline --consent accept" ends as if
  // no consent had been named.
  for (const Case& c : std::vector<Case>{
           {{}, {}},
           {{"--headless", "--frames", "30"}, {.headless = true, .frames = 30}},
           {{"--frames=0"}, {.frames = 0}},
           {{"--frames", "5", "--frames", "7"}, {.frames = 7}},
           {{"--screenshot-every", "5", "--out", "/tmp/shots"}, {.screenshotEvery = 5, .outDir = "/tmp/shots"}},
           {{"--out=shots", "--screenshot-every=1"}, {.screenshotEvery = 1, .outDir = "shots"}},
           {{"--scene", "Kitchen"}, {.scene = "Kitchen"}},
           {{"--size", "800x600"}, {.width = 800, .height = 600}},
           {{"--size=1X1"}, {.width = 1, .height = 1}},
           {{"--size", "16384x16384"}, {.width = 16384, .height = 16384}},
           {{"-h"}, {.help = true}},
           {{"--headless", "--autoplay", "demo,1-5"}, {.headless = true, .autoplay = "demo,1-5"}},
           {{"--autoplay=3"}, {.autoplay = "3"}},
           {{"--headless", "--autoplay", "journey"}, {.headless = true, .autoplay = "journey"}},
           {{"--autoplay", "journey-on"}, {.autoplay = "journey-on"}},
           {{"--autoplay=report"}, {.autoplay = "report"}},
           {{"--verbose", "--headless"}, {.headless = true, .verbose = true}},
           {{"--autoplay", "1-3", "--seed", "42"}, {.autoplay = "1-3", .seed = 42u}},
           {{"--seed=0"}, {.seed = 0u}},
           {{"--seed", "4294967295"}, {.seed = 4294967295u}},
           {{"--autoplay", "1-5", "--street", "1"}, {.autoplay = "1-5", .street = 1}},
           {{"--autoplay", "1-5", "--street", "2", "--end-state", "/tmp/street2.json"},
            {.autoplay = "1-5", .street = 2, .endState = "/tmp/street2.json"}},
           {{"--street=0", "--autoplay", "3"}, {.autoplay = "3"}},
           {{"--autoplay", "journey", "--street", "1"}, {.autoplay = "journey", .street = 1}},
           {{"--autoplay", "journey", "--give-up-after", "8"}, {.autoplay = "journey", .giveUpAfterSeconds = 8.0f}},
           {{"--autoplay", "journey-lessons", "--give-up-after", "8"},
            {.autoplay = "journey-lessons", .giveUpAfterSeconds = 8.0f}},
           {{"--autoplay", "journey-lessons", "--street", "5"}, {.autoplay = "journey-lessons", .street = 5}},
           {{"--give-up-after=1", "--autoplay=exterior"}, {.autoplay = "exterior", .giveUpAfterSeconds = 1.0f}},
           {{"--autoplay", "journey-5", "--kill-at", "level 1: coins", "--kill-at-nth=2", "--kill-later", "30"},
            {.autoplay = "journey-5", .killAt = "level 1: coins", .killAtNth = 2, .killLater = 30}},
           {{"--autoplay", "journey", "--consent", "decline"}, {.autoplay = "journey", .declineConsent = true}},
           {{"--consent=accept", "--autoplay=exterior"}, {.autoplay = "exterior"}},
           {{"--autoplay", "journey-on", "--consent", "decline", "--consent", "accept"}, {.autoplay = "journey-on"}},
           {{"--autoplay", "journey", "--purchase", "buy"}, {.autoplay = "journey", .purchase = "buy"}},
           {{"--purchase=fail", "--autoplay=journey-5"}, {.autoplay = "journey-5", .purchase = "fail"}},
           {{"--autoplay", "journey", "--purchase", "buy", "--purchase-pack", "seasonal"},
            {.autoplay = "journey", .purchase = "buy", .purchasePack = "seasonal"}},
           {{"--autoplay", "1-2"}, {.autoplay = "1-2"}},
           {{"--autoplay", "journey", "--ads", "watch"}, {.autoplay = "journey", .ads = "watch"}},
           {{"--autoplay", "1-2", "--ads", "skip"}, {.autoplay = "1-2", .ads = "skip"}},
           {{"--autoplay", "journey", "--noads", "cancel"}, {.autoplay = "journey", .noads = "cancel"}},
           {{"--autoplay", "journey", "--starterpack", "buy"}, {.autoplay = "journey", .starterPack = "buy"}},
           {{"--autoplay", "journey-5", "--persistentpack", "cancel"},
            {.autoplay = "journey-5", .persistentPack = "cancel"}},
           {{"--autoplay", "journey", "--ltd", "fail", "--starterpack", "buy"},
            {.autoplay = "journey", .starterPack = "buy", .deal = "fail"}},
           {{"--autoplay", "journey-5", "--piggybank", "buy"}, {.autoplay = "journey-5", .piggyBank = "buy"}},
           {{"--seasonal=cancel", "--autoplay=journey", "--piggybank=fail"},
            {.autoplay = "journey", .piggyBank = "fail", .seasonal = "cancel"}},
           {{"--autoplay", "journey", "--partybus", "--ads", "skip"},
            {.autoplay = "journey", .ads = "skip", .partyBus = true}},
           {{"--autoplay", "journey", "--account", "register"}, {.autoplay = "journey", .account = "register"}},
           {{"--account=login", "--webshop", "--autoplay=journey-5"},
            {.autoplay = "journey-5", .account = "login", .webshop = true}},
           {{"--autoplay", "journey-on", "--daily", "double"}, {.autoplay = "journey-on", .daily = "double"}},
           {{"--daily=claim", "--autoplay=journey"}, {.autoplay = "journey", .daily = "claim"}},
           {{"--level", "3", "--street", "24"}, {.street = 24, .level = 3}},
           {{"--level=40"}, {.level = 40}},
       }) {
    // All rows fail at the same source lines, so the joined arguments are put in the trace to tell
    // which row it was.
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    std::string error;
    std::optional<ProgramOptions> o = ParseOptions(c.args, error);
    // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty. A refused row therefore ends the test, and the rows after it are not tried.
    ASSERT_TRUE(o.has_value()) << error;
    // The fields are compared one by one, so a field is checked only if it has a line here. A new
    // option needs its own line as well as its row; with the row alone, a wrong value would pass
    // unnoticed. These are EXPECTs so that one row reports all its mismatches together.
    EXPECT_EQ(o->headless, c.expect.headless);
    EXPECT_EQ(o->frames, c.expect.frames);
    EXPECT_EQ(o->screenshotEvery, c.expect.screenshotEvery);
    EXPECT_EQ(o->outDir, c.expect.outDir);
    EXPECT_EQ(o->scene, c.expect.scene);
    EXPECT_EQ(o->width, c.expect.width);
    EXPECT_EQ(o->height, c.expect.height);
    EXPECT_EQ(o->help, c.expect.help);
    EXPECT_EQ(o->autoplay, c.expect.autoplay);
    EXPECT_EQ(o->verbose, c.expect.verbose);
    EXPECT_EQ(o->seed, c.expect.seed);
    EXPECT_EQ(o->street, c.expect.street);
    EXPECT_EQ(o->level, c.expect.level);
    // Compared exactly as floating point, which works because the rows use whole seconds such as 8
    // and 1, values a float holds without rounding.
    EXPECT_EQ(o->giveUpAfterSeconds, c.expect.giveUpAfterSeconds);
    EXPECT_EQ(o->endState, c.expect.endState);
    EXPECT_EQ(o->killAt, c.expect.killAt);
    EXPECT_EQ(o->killAtNth, c.expect.killAtNth);
    EXPECT_EQ(o->killLater, c.expect.killLater);
    // Two words of --consent end in one flag: decline sets it, while accept must give the same
    // options as leaving --consent out.
    EXPECT_EQ(o->declineConsent, c.expect.declineConsent);
    EXPECT_EQ(o->purchase, c.expect.purchase);
    EXPECT_EQ(o->purchasePack, c.expect.purchasePack);
    EXPECT_EQ(o->ads, c.expect.ads);
    EXPECT_EQ(o->noads, c.expect.noads);
    EXPECT_EQ(o->daily, c.expect.daily);
    EXPECT_EQ(o->starterPack, c.expect.starterPack);
    EXPECT_EQ(o->persistentPack, c.expect.persistentPack);
    // Filled by --ltd. The row "--ltd fail --starterpack buy" expects fail here and buy in
    // starterPack, so a mix-up of the two offers would show.
    EXPECT_EQ(o->deal, c.expect.deal);
    EXPECT_EQ(o->piggyBank, c.expect.piggyBank);
    EXPECT_EQ(o->seasonal, c.expect.seasonal);
    EXPECT_EQ(o->partyBus, c.expect.partyBus);
    EXPECT_EQ(o->account, c.expect.account);
    EXPECT_EQ(o->webshop, c.expect.webshop);
  }
}

// Each row gives a list that must be refused and a piece of the message it must produce. Where one
// row has checked the sentence, others for the same flag often check just the quoted value; the
// list with --street 21 appears twice to check both parts of its message.
TEST(ProgramOptions, BadFlagsNameTheProblem) {
  struct Case {
    Args args;
    std::string error;
  };
  // Many rows sit one step past a limit accepted above: 16385 for a side of --size, 4294967296 for
  // --seed, and 41 for --level. An empty value differs from a missing one: "--frames=" complains
  // about '', while a bare "--frames" needs a value. A word after a flag that takes a value is
  // read as that value even with a leading dash, so "--frames -1" reports '-1' rather than an
  // unknown option. Other rows cover flags that need or exclude another flag.
  for (const Case& c : std::vector<Case>{
           {{"--bogus"}, "unknown option '--bogus'"},
           {{"headless"}, "unknown option 'headless'"},
           {{"--frames"}, "--frames needs a value"},
           {{"--frames", "-1"}, "--frames takes a whole number of frames, not '-1'"},
           {{"--frames", "3x"}, "not '3x'"},
           {{"--frames="}, "not ''"},
           {{"--frames", "99999999999"}, "not '99999999999'"},
           {{"--headless=yes"}, "--headless takes no value"},
           {{"--verbose=1"}, "--verbose takes no value"},
           {{"--size", "800"}, "--size takes WIDTHxHEIGHT"},
           {{"--size", "0x600"}, "not '0x600'"},
           {{"--size", "800x"}, "not '800x'"},
           {{"--size", "-5x5"}, "not '-5x5'"},
           {{"--size", "16385x100"}, "not '16385x100'"},
           {{"--screenshot-every", "0", "--out", "d"}, "--screenshot-every takes a number of frames of at least 1"},
           {{"--screenshot-every", "5"}, "--screenshot-every needs --out DIR"},
           {{"--out", "d"}, "--out is only used with --screenshot-every"},
           {{"--out="}, "--out needs a folder"},
           {{"--scene", ""}, "--scene needs a scene name"},
           {{"--autoplay"}, "--autoplay needs a value"},
           {{"--autoplay", "0"}, "--autoplay: '0' is not a level"},
           {{"--autoplay", "1", "--scene", "City1"}, "it takes no --scene"},
           {{"--autoplay", "1", "--frames", "9"}, "it takes no --frames"},
           {{"--autoplay", "journey,1"}, "'journey' is not a level"},
           {{"--autoplay", "journey", "--frames", "9"}, "it takes no --frames"},
           {{"--autoplay", "journey", "--give-up-after", "0"},
            "--give-up-after takes a number of seconds from 1 to 3600, not '0'"},
           {{"--autoplay", "journey", "--give-up-after", "3601"}, "not '3601'"},
           {{"--autoplay", "journey", "--give-up-after", "5s"}, "not '5s'"},
           {{"--autoplay", "1-3", "--give-up-after", "5"}, "--give-up-after goes with the journeys of --autoplay"},
           {{"--give-up-after", "5"}, "--give-up-after goes with the journeys"},
           {{"--autoplay", "journey", "--end-state", "s.json"}, "--end-state goes with --autoplay LEVELS"},
           {{"--end-state", "s.json"}, "--end-state goes with --autoplay LEVELS"},
           {{"--autoplay", "1-5", "--end-state="}, "--end-state takes the name of a file, not an empty text"},
           {{"--autoplay", "1-3", "--kill-at", "level 1"}, "--kill-at TEXT (with --kill-at-nth and --kill-later) goes"},
           {{"--autoplay", "journey", "--kill-later", "3"}, "goes with the journeys of --autoplay"},
           {{"--autoplay", "journey", "--kill-at", ""}, "--kill-at takes the start of a line, not an empty text"},
           {{"--autoplay", "journey", "--kill-at", "x", "--kill-at-nth", "0"},
            "--kill-at-nth takes a whole number from 1 to 1000000, not '0'"},
           {{"--autoplay", "journey", "--kill-at", "x", "--kill-later", "-1"},
            "--kill-later takes a whole number from 0 to 1000000, not '-1'"},
           {{"--autoplay", "journey", "--consent", "no"}, "--consent takes accept or decline, not 'no'"},
           {{"--autoplay", "journey", "--consent"}, "--consent needs a value"},
           {{"--autoplay", "1-3", "--consent", "decline"}, "--consent goes with the journeys of --autoplay"},
           {{"--consent", "accept"}, "--consent goes with the journeys of --autoplay"},
           {{"--autoplay", "journey", "--purchase", "refund"}, "--purchase takes buy, cancel or fail, not 'refund'"},
           {{"--autoplay", "exterior", "--purchase", "buy"},
            "--purchase goes with the journeys of --autoplay that play"},
           {{"--autoplay", "1-3", "--purchase", "cancel"}, "--purchase goes with the journeys"},
           {{"--autoplay", "journey", "--purchase", "buy", "--purchase-pack", "gems"},
            "--purchase-pack takes coins or seasonal, not 'gems'"},
           {{"--autoplay", "journey", "--purchase-pack", "seasonal"}, "--purchase-pack goes with --purchase"},
           {{"--autoplay", "1-3", "--ads", "later"}, "--ads takes watch or skip, not 'later'"},
           {{"--ads", "skip"}, "--ads goes with --autoplay"},
           {{"--autoplay", "journey", "--noads", "refund"}, "--noads takes buy, cancel or fail, not 'refund'"},
           {{"--autoplay", "1-3", "--noads", "buy"}, "--noads goes with the journeys of --autoplay that play"},
           {{"--autoplay", "exterior", "--noads", "buy"}, "--noads goes with the journeys"},
           {{"--autoplay", "journey", "--starterpack", "later"},
            "--starterpack takes buy, cancel or fail, not 'later'"},
           {{"--autoplay", "1-3", "--starterpack", "buy"}, "--starterpack goes with the journeys of --autoplay"},
           {{"--autoplay", "journey", "--persistentpack", "later"},
            "--persistentpack takes buy, cancel or fail, not 'later'"},
           {{"--autoplay", "journey", "--ltd", ""}, "--ltd takes buy, cancel or fail, not ''"},
           {{"--autoplay", "exterior", "--persistentpack", "buy"},
            "--persistentpack goes with the journeys of --autoplay"},
           {{"--autoplay", "1-3", "--ltd", "buy"}, "--ltd goes with the journeys of --autoplay"},
           {{"--autoplay", "journey", "--piggybank", "smash"}, "--piggybank takes buy, cancel or fail, not 'smash'"},
           {{"--autoplay", "journey", "--seasonal"}, "--seasonal needs a value"},
           {{"--autoplay", "exterior", "--piggybank", "buy"}, "--piggybank goes with the journeys of --autoplay"},
           {{"--autoplay", "1-3", "--seasonal", "buy"}, "--seasonal goes with the journeys of --autoplay"},
           {{"--autoplay", "journey", "--partybus=claim"}, "--partybus takes no value"},
           {{"--partybus"}, "--partybus goes with the journeys of --autoplay"},
           {{"--autoplay", "journey", "--account", "guest"},
            "--account takes register, login, password, change-password or set-password, not 'guest'"},
           {{"--autoplay", "1-3", "--account", "login"}, "--account goes with the journeys of --autoplay"},
           {{"--autoplay", "exterior", "--account", "register"}, "--account goes with the journeys"},
           {{"--autoplay", "journey", "--webshop"}, "--webshop goes with --account"},
           {{"--autoplay", "journey", "--account", "login", "--webshop=yes"}, "--webshop takes no value"},
           {{"--autoplay", "journey", "--daily", "triple"}, "--daily takes claim or double, not 'triple'"},
           {{"--autoplay", "1-3", "--daily", "double"}, "--daily goes with the journeys of --autoplay"},
           {{"--seed"}, "--seed needs a value"},
           {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not '-1'"},
           {{"--seed", "4294967296"}, "not '4294967296'"},
           {{"--seed", "12x"}, "not '12x'"},
           {{"--street", "21", "--autoplay", "1"},
            "--street takes the id of a street the bot plays (0 (pasta), 1 (pizza)"},
           {{"--street", "21", "--autoplay", "1"}, "not '21'"},
           {{"--autoplay", "1", "--street", "-1"}, "not '-1'"},
           {{"--autoplay", "1", "--street", "pizza"}, "not 'pizza'"},
           {{"--street", "1"}, "--street goes with --autoplay LEVELS, journey or journey-lessons"},
           {{"--autoplay", "journey-5", "--street", "1"},
            "--street goes with --autoplay LEVELS, journey or journey-lessons"},
           {{"--autoplay", "demo,1", "--street", "1"}, "street 1 has none"},
           {{"--level", "0"}, "--level takes a level of the street from 1 to 40, not '0'"},
           {{"--level", "41", "--street", "24"}, "not '41'"},
           {{"--level", "one"}, "not 'one'"},
           {{"--level", "1", "--autoplay", "1"}, "--level opens a street's level for the player's own hands"},
           {{"--scene", "City1", "--level", "1"}, "it takes no --autoplay or --scene"},
       }) {
    SCOPED_TRACE(c.error);
    // Fresh for every row, so the message of an earlier row cannot satisfy a later one.
    std::string error;
    EXPECT_FALSE(ParseOptions(c.args, error).has_value());
    // A search for a part, not an equality, so the wording around the expected piece may change
    // without touching the table.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// Checks what Main makes of a parse failure: the exit code, a line with the program's name in
// front, and the usage text, all on stderr.
TEST(ProgramMain, UsageErrorsExitWithTwoAndSayWhy) {
  // One example for each kind of refusal: an unknown option, a value that cannot be read, and a
  // flag whose partner (--out) is absent.
  for (const Args& args : std::vector<Args>{{"--bogus"}, {"--frames", "x"}, {"--screenshot-every", "2"}}) {
    // Started anew in each pass, because googletest allows one stderr capture at a time and
    // GetCapturedStderr ends it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(program::Main(args), program::kExitUsage);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("tarvello: "), std::string::npos);
    EXPECT_NE(err.find("usage: tarvello"), std::string::npos);
  }
  // Help that was asked for is a success and goes to stdout, unlike the usage text after an error,
  // which is looked for on stderr.
  testing::internal::CaptureStdout();
  EXPECT_EQ(program::Main({"--help"}), program::kExitOk);
  const std::string help = testing::internal::GetCapturedStdout();
  EXPECT_NE(help.find("--screenshot-every"), std::string::npos);
  EXPECT_NE(help.find("--verbose"), std::string::npos);
  // The name comes from the constant the program uses, so a renamed log file must be renamed in
  // the help as well, and not here.
  EXPECT_NE(help.find(program::kLogFileName), std::string::npos);
}

// The help names every street --street takes, as the bot's street table has
// them (it used to name only the first two), within the width of the rest.
TEST(ProgramMain, HelpNamesEveryStreetTheBotPlays) {
  const std::string help = program::Usage();
  // Searched with its two leading spaces and the N, to land on the option's own entry and not on a
  // mention of --street in another option's text.
  const size_t street = help.find("  --street N");
  ASSERT_NE(street, std::string::npos) << help;
  // Cuts out the text from --street up to --verbose, so the help must list --verbose after
  // --street. If it did not, find would return npos, the length would become huge and substr would
  // take everything to the end of the help, bringing other options into the checks below.
  const std::string entry = help.substr(street, help.find("  --verbose", street) - street);
  // The list may fold between an id and its name; read it unfolded.
  std::string flat;
  // Turns each line break and the indentation after it into one space. "1", a break, ten spaces
  // and "(pizza)" become "1 (pizza)", the form searched for below. The inner loop stops on the
  // last space of the indentation, and the outer step then moves past it.
  for (size_t i = 0; i < entry.size(); ++i) {
    if (entry[i] != '\n') {
      flat += entry[i];
      continue;
    }
    while (i + 1 < entry.size() && entry[i + 1] == ' ') ++i;
    flat += ' ';
  }
  int played = 0;
  // Tries ids 0 to 20 and passes over those FindStreet does not know, so gaps in the numbering are
  // fine. The table of bad flags expects 21 to be refused; a street the bot plays with an id above
  // 20 would need this bound raised.
  for (int id = 0; id <= 20; ++id) {
    const autoplay::StreetPlay* s = autoplay::FindStreet(id);
    if (!s) continue;
    ++played;
    // Builds the form the help must use, id first and name in brackets: id 1 named pizza gives "1
    // (pizza)".
    const std::string named = std::to_string(id) + " (" + s->name + ")";
    EXPECT_NE(flat.find(named), std::string::npos) << named << " in:\n" << entry;
  }
  // Keeps the loop from passing for nothing: if FindStreet knew no street, no name would have been
  // compared at all.
  EXPECT_GT(played, 2) << "the bot plays more than the first two streets";
  // Each line as wide as the other options' text at the most.
  size_t from = 0;
  // Walks the entry as it is printed, not the unfolded copy. The step moves from past the break
  // before searching again, so end - from is a line's length without its newline. Text after the
  // last newline is not measured.
  for (size_t end = entry.find('\n'); end != std::string::npos; from = end + 1, end = entry.find('\n', from))
    EXPECT_LE(end - from, 92u) << entry.substr(from, end - from);
}

// Fixture of the tests that call Main for a whole run. The tests build the paths they read and
// write from the base's dir_, and look for the log in its data folder.
class ProgramRun : public programtest::ThrowawayProfileTest {
 protected:
  ProgramRun() : ThrowawayProfileTest("program") {}
};

// A scene that does not exist has the same exit code as a malformed flag. The single frame keeps
// the run short should the name ever be accepted.
TEST_F(ProgramRun, UnknownSceneExitsWithTwo) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(program::Main({"--headless", "--frames", "1", "--scene", "NoSuchScene"}), program::kExitUsage);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no scene named 'NoSuchScene'"), std::string::npos);
}

TEST_F(ProgramRun, HeadlessScreenshotsAreTheRequestedSize) {
  const std::string out = (dir_ / "shots").string();
  // Width and height differ, so swapping them would show in the picture's size. This is an ASSERT
  // because listing the folder below throws if the run never made it.
  ASSERT_EQ(program::Main({"--headless", "--frames", "4", "--screenshot-every", "2", "--out", out, "--size", "96x64"}),
            program::kExitOk);
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(out)) files.push_back(e.path().filename().string());
  // directory_iterator gives names in no fixed order, so they are sorted before the comparison.
  std::sort(files.begin(), files.end());
  // Frames are counted from 1 and padded to six digits: with 4 frames and a picture every 2,
  // frames 2 and 4 are saved. Comparing the whole list also catches an extra picture or a stray
  // file.
  EXPECT_EQ(files, (std::vector<std::string>{"frame_000002.png", "frame_000004.png"}));
  engine::Image shot;
  // LoadPng fills shot, so the sizes mean something only after it succeeded.
  ASSERT_TRUE(engine::Image::LoadPng(out + "/frame_000004.png", shot));
  EXPECT_EQ(shot.width(), 96);
  EXPECT_EQ(shot.height(), 64);
}

// A headless run used to print some 300 log lines around the bot's results.
TEST_F(ProgramRun, TheLogGoesToTheDataFolderAndTheTerminalShowsOnlyWarningsUnlessVerbose) {
  const std::string file = (dir_ / "data" / program::kLogFileName).string();
  // Both halves judge what reaches stderr. With the echo off, the quiet half would pass without
  // proving anything and the verbose half would find no line.
  engine::Log::SetEcho(true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(program::Main({"--headless", "--frames", "3"}), program::kExitOk);
  const std::string quiet = testing::internal::GetCapturedStderr();
  EXPECT_EQ(quiet.find("[info]"), std::string::npos) << quiet;
  // Read before the second run, which starts a log of its own under this name and moves this one
  // aside. If the file is absent the text is empty, and the check below fails.
  std::ifstream in(file);
  const std::string logged((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(logged.find("[info] tarvello: ran 3 frames"), std::string::npos) << logged;

  testing::internal::CaptureStderr();
  // The same run with only --verbose added, so the info line on the terminal can be put down to
  // that flag.
  EXPECT_EQ(program::Main({"--headless", "--frames", "3", "--verbose"}), program::kExitOk);
  const std::string verbose = testing::internal::GetCapturedStderr();
  // Switched off ahead of the checks, so the echo does not carry over into later tests.
  engine::Log::SetEcho(false);
  EXPECT_NE(verbose.find("[info] tarvello: ran 3 frames"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(file + ".previous")) << "the run before is kept";
  // The filter belongs to the process, not to a run, so it is read after both runs: what is logged
  // later in the process must not be held back by an earlier run's choice.
  EXPECT_EQ(engine::LogEchoFilter(), engine::LogType::Log) << "the terminal filter is the run's only";
}

// Traces of the screens and of the analytics used to be written as warnings
// and stood between the bot's result lines on the terminal.
TEST_F(ProgramRun, ABotsRunPrintsItsResultLinesAndNoTraceAsAWarning) {
  // The echo has to be on for the empty stderr demanded at the end to mean that nothing was logged
  // there.
  engine::Log::SetEcho(true);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // The exit code is kept and checked after both captures have ended, because googletest prints
  // its failures to stdout, where they would be caught in the captured text. "demo,1-2" means the
  // demo and levels 1 and 2, hence the "3 levels" in the closing line.
  const int exit = program::Main({"--headless", "--autoplay", "demo,1-2"});
  const std::string printed = testing::internal::GetCapturedStdout();
  const std::string terminal = testing::internal::GetCapturedStderr();
  engine::Log::SetEcho(false);
  EXPECT_EQ(exit, program::kExitOk) << printed << terminal;
  for (const char* line : {"level demo: coins", "level 1: coins", "level 2: coins", "run: 3 levels"})
    EXPECT_NE(printed.find(line), std::string::npos) << line << "\n" << printed;
  // The comparison is with an empty text, so a single line on stderr from anywhere in the run
  // fails the test and is shown in the failure.
  EXPECT_EQ(terminal, "") << "the terminal shows only real warnings and errors, and a bot's run has none";
}

// The pasta street is a scene of the program (the level map loads it); built
// on its own it must come up and run without an error.
TEST_F(ProgramRun, ThePastaStreetSceneBuildsAndRuns) {
  // Declared before Main so that it is listening while the scene is built as well as during the
  // frames.
  engine::LogCapture log;
  EXPECT_EQ(program::Main({"--headless", "--frames", "30", "--scene", "City1"}), program::kExitOk);
  // Checked apart from the exit code, so an exception that was logged while the run went on to its
  // end still fails the test.
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// The pizza street is a scene of the program as well; built on its own it
// comes up with its kitchen, its stations and its host and runs without an error.
TEST_F(ProgramRun, ThePizzaStreetSceneBuildsAndRuns) {
  engine::LogCapture log;
  EXPECT_EQ(program::Main({"--headless", "--frames", "30", "--scene", "City2"}), program::kExitOk);
  // As for the pasta street, a normal exit is not enough; the log must hold no exception either.
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
}

// A run of the program leaves the process as a new one would start: a later
// run (or a test of the program in the same process) used to find the last
// run's player, its screens' instances and listeners, the bot's level seed
// and how many levels it had dealt, and, after a bot's run, a data folder
// that had been removed.
TEST_F(ProgramRun, ARunLeavesTheProcessAsANewProcessFindsIt) {
  // Taken before the run, because the bot plays in another data folder and Main has to restore
  // this one when it ends.
  const std::string folder = engine::Paths::persistentDataPath();
  testing::internal::CaptureStdout();
  ASSERT_EQ(program::Main({"--headless", "--autoplay", "demo,1"}), program::kExitOk);
  const std::string printed = testing::internal::GetCapturedStdout();
  // Shows that a level really was played. Without it the checks below could pass simply because
  // the run had touched nothing.
  ASSERT_NE(printed.find("level 1: coins"), std::string::npos) << printed;

  struct Case {
    const char* what;
    bool fresh;
  };
  // The conditions are all evaluated here, right after the run and before the first check, and
  // each carries a name for the failure message. The random source is compared by state with a
  // generator newly made from the default seed, so even one leftover draw would be seen.
  const Case cases[] = {
      {"the player's data folder", engine::Paths::persistentDataPath() == folder},
      {"the saved state's session fields", Global::levelNumber == 0 && Global::starsAchievedPerLevel[0] == 0},
      {"the screen host", MenuSystem::PreviousStateID() == StateID::NullStateID && !MenuSystem::isBackDisabled},
      {"the popup queue", PopUpManager::CurrentState() == PopupState::Splash},
      {"the level's seed", LevelRandom::runSeed() == LevelRandom::kDefaultRunSeed && LevelRandom::levelsStarted() == 0},
      {"the main random source",
       engine::Random::state() == engine::RandomGenerator(engine::Random::kDefaultSeed).state()},
  };
  // EXPECT, so one failing run lists every piece of state that was left behind.
  for (const Case& c : cases) EXPECT_TRUE(c.fresh) << c.what;
}

// The festival truck has no level map nor festival screens to open its
// levels from: --level opens one for the player's own hands, its level data
// read and play started with no bot, in a data folder of its own.
TEST_F(ProgramRun, ALevelOpenedForThePlayersHandsStartsPlayOnTheTruck) {
  const std::string folder = engine::Paths::persistentDataPath();
  engine::LogCapture log;
  // With no bot to finish the level, the frame count is what ends this run.
  EXPECT_EQ(program::Main({"--headless", "--level", "2", "--street", "24", "--frames", "120"}), program::kExitOk);
  // The exit code alone would not show that play began, so the log is searched for two traces: the
  // level data being read, and the level's start event.
  EXPECT_TRUE(log.Contains("File Name RVFCityLevelData")) << "the truck's level data was not read";
  EXPECT_TRUE(log.Contains("swrve_Level_Start")) << "the level did not start";
  EXPECT_FALSE(log.Contains(engine::LogType::Error, "no level data"));
  EXPECT_EQ(log.Count(engine::LogType::Exception), 0u);
  // The run used a data folder of its own, and the path must point to the earlier one again
  // afterwards.
  EXPECT_EQ(engine::Paths::persistentDataPath(), folder);

  testing::internal::CaptureStderr();
  // Level 16 is within the 1 to 40 that the parser accepts, so this refusal comes from comparing
  // it with the street's own data, which ends at 15. It still counts as a usage error.
  EXPECT_EQ(program::Main({"--headless", "--level", "16", "--street", "24"}), program::kExitUsage);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("street 24 has no level 16 in its level data (it holds levels 1 to 15)"), std::string::npos)
      << err;
}

// A bot's run of a level the street's level data does not hold stops before
// anything is played, naming the street, the level and what the data holds;
// with every level of the street in its data, the first level past them is
// refused as no level of a street at all.
TEST_F(ProgramRun, ABotsRunOfALevelTheStreetsDataLacksSaysSoAndExitsWithTwo) {
  // The level asked for is worked out from the data, one past the last it holds, so the test keeps
  // its meaning when levels are added to the street.
  const int held = autoplay::GeneratedLevels(1);
  const std::string level = std::to_string(held + 1);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(program::Main({"--headless", "--autoplay", level, "--street", "1"}), program::kExitUsage);
  const std::string printed = testing::internal::GetCapturedStdout();
  const std::string err = testing::internal::GetCapturedStderr();
  // Which message is right depends on how full the data is. If it held 15 levels of 40, level 16
  // would be missing from the street's data; if it held all 40, level 41 would be refused by the
  // parser as no level at all.
  const std::string said = held < autoplay::kLevelsPerStreet ? "street 1 has no level " + level + " in its level data"
                                                             : "--autoplay: '" + level + "' is not a level";
  EXPECT_NE(err.find(said), std::string::npos) << err;
  // A played level prints a line beginning with its number and a colon, so the absence of that
  // text shows the run stopped before playing it.
  EXPECT_EQ(printed.find("level " + level + ":"), std::string::npos) << "nothing was played: " << printed;
}

}  // namespace
}  // namespace programrun
