/*
 * Turns the program's arguments into a ProgramOptions, or into one error sentence, and holds the
 * help text. ParseOptions works in two stages: a loop reads the arguments from left to right and
 * checks each value by itself, then a row of checks refuses options that don't go together, so the
 * order on the command line doesn't matter to those checks. The first problem found ends the
 * parse, and the half-filled options are dropped with it. Run relies on what was checked here, the
 * street's id for one. Usage builds its street paragraph from the bot's own street list, folded to
 * the width of the option column.
 */
#include "program/ProgramOptions.h"

#include <algorithm>
#include <charconv>

#include "autoplay/LevelList.h"
#include "autoplay/Streets.h"

namespace program {

namespace {

// The whole text must be one decimal number: from_chars stops at the first character it can't use,
// so "12x" is refused because p isn't at the end. A minus sign is read, a plus sign or a leading
// space is not, and a number too big for an int fails through ec. On "12x" `out` has already
// become 12, so callers must not use it after a false.
bool ParseInt(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// "1280x720" (or "1280X720"), both sides 1..kMaxScreenSide.
bool ParseSize(const std::string& s, int& w, int& h) {
  // Splits at the first x, so "10x20x30" leaves "20x30" as the height, which ParseInt refuses. A
  // missing side, as in "x720", arrives as an empty text and fails as well.
  size_t x = s.find_first_of("xX");
  if (x == std::string::npos) return false;
  // The sides are compared with their limits last, once both have been parsed. A false may leave
  // one or both of them overwritten; ParseOptions gives up its whole result then.
  return ParseInt(s.substr(0, x), w) && ParseInt(s.substr(x + 1), h) && w >= 1 && h >= 1 && w <= kMaxScreenSide &&
         h <= kMaxScreenSide;
}

// Digits only, 0 to 4294967295.
bool ParseSeed(const std::string& s, uint32_t& out) {
  // A sign is turned away before the number is read, so that a negative seed can't be taken for a
  // large unsigned one.
  if (s.empty() || s.front() == '-' || s.front() == '+') return false;
  // 4294967296 is one too many for 32 bits and comes back with ec set, not wrapped round to 0.
  // Zeros in front are harmless: "007" gives 7.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// `text` folded at its spaces into lines of at most kUsageWidth characters,
// each after the option column's indent and ending in a newline; a kNoBreak
// holds two words together and prints as a space.
constexpr char kNoBreak = '\x01';
// Fills each line with as many words as fit and starts a new one when the next word doesn't. The
// first line gets no indent here, because the caller has already printed the option's name padded
// to the column. A text without words gives just the newline.
std::string UsageColumn(const std::string& text) {
  // Must equal the column at which the hand-aligned texts in Usage start, or the folded paragraph
  // stands out of line with its neighbours. With the width below it leaves 66 characters for the
  // text.
  constexpr size_t kIndent = 26;
  constexpr size_t kUsageWidth = 92;
  std::string out;
  std::string line;
  size_t at = 0;
  // `at` is the start of the next word. After the last word it ends up one past the text's size,
  // which ends the loop.
  while (at < text.size()) {
    size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(at, end - at);
    // The 1 is the space that would join the word to the line. With 60 characters on the line a
    // word of 5 makes 26 + 60 + 1 + 5 = 92 and still fits, while one of 6 makes 93 and moves down.
    // The test for an empty line lets a word longer than a whole line stand uncut on its own, with
    // no blank line before it.
    if (!line.empty() && kIndent + line.size() + 1 + word.size() > kUsageWidth) {
      out += line + "\n" + std::string(kIndent, ' ');
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    at = end + 1;
  }
  // The loop writes a line out when the next word overflows it, so the last line is still waiting
  // here.
  out += line + "\n";
  // Done after the folding, because a real space would have been a place to break. The mark is one
  // character wide, as the space is, so the widths counted above stay right.
  std::replace(out.begin(), out.end(), kNoBreak, ' ');
  return out;
}

// The streets the bot plays, each id held together with its name.
std::string StreetList() {
  std::string list = autoplay::PlayableStreets();
  // Changes just the space before each opening parenthesis. The search can go on from the same
  // place, since what stands there no longer matches; a space inside a name stays a place where
  // the line may break.
  for (size_t at = list.find(" ("); at != std::string::npos; at = list.find(" (", at)) list[at] = kNoBreak;
  return list;
}

// The option a flag answering the store's sheet (buy, cancel or fail) sets;
// null for any other flag.
std::string* StoreSheetAnswer(ProgramOptions& o, const std::string& flag) {
  // The pointer leads into the caller's `o`, so one branch of ParseOptions can check and store the
  // answer for these seven flags. A flag added here gets its values checked, but the rule about
  // which runs it goes with needs its own check after the loop.
  if (flag == "--purchase") return &o.purchase;
  if (flag == "--noads") return &o.noads;
  if (flag == "--starterpack") return &o.starterPack;
  if (flag == "--persistentpack") return &o.persistentPack;
  if (flag == "--ltd") return &o.deal;
  if (flag == "--piggybank") return &o.piggyBank;
  if (flag == "--seasonal") return &o.seasonal;
  return nullptr;
}

}  // namespace

// Returns nothing and fills `error` at the first problem. An option given twice keeps its last
// value: --frames 10 --frames 20 stops after 20. --help doesn't cut the parse short, so a wrong
// option next to it is still reported in place of the help text.
std::optional<ProgramOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  ProgramOptions o;
  // These remember that an option was written at all, which its stored value can't always tell:
  // --street with the default street's id leaves the same number as no --street, and --consent
  // accept stores the same false as a consent that wasn't declined.
  bool outGiven = false;
  bool streetGiven = false;
  bool consentGiven = false;
  bool adsGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    // Kept apart from an empty text: "--out=" has a value, the empty one, and gets the message for
    // an empty folder, while a bare --out takes the argument after it.
    std::optional<std::string> inlineValue;
    if (flag.rfind("--", 0) == 0) {
      // Cuts at the first equals sign, so "--out=a=b" gives the value "a=b". The value must be
      // copied before the flag is shortened, as the resize throws it away. An argument with a
      // single dash is left whole.
      if (size_t eq = flag.find('='); eq != std::string::npos) {
        inlineValue = flag.substr(eq + 1);
        flag.resize(eq);
      }
    }
    // Fetches the value of the current flag, from behind its equals sign or else from the next
    // argument. It must be called at most once per flag, since it may move the loop on.
    auto value = [&](std::string& out) {
      if (inlineValue) {
        out = *inlineValue;
      } else if (i + 1 < args.size()) {
        // Steps `i` past the value, so the loop doesn't read it as an option. The next argument is
        // taken whatever it looks like: "--frames -5" reaches the frame check with "-5", and
        // "--scene --verbose" asks for a scene named "--verbose".
        out = args[++i];
      } else {
        error = flag + " needs a value";
        return false;
      }
      return true;
    };
    // Refuses "--headless=1". In "--headless 1" the 1 isn't looked at here; it comes up in the
    // next turn of the loop as an unknown option.
    auto noValue = [&] {
      if (!inlineValue) return true;
      error = flag + " takes no value";
      return false;
    };
    std::string v;
    if (flag == "--headless") {
      if (!noValue()) return std::nullopt;
      o.headless = true;
    } else if (flag == "--frames") {
      if (!value(v)) return std::nullopt;
      // A negative count is refused because Run takes one to mean no limit. 0 is a real budget:
      // the back ends are installed and the first scene is asked for, but the frame loop doesn't
      // turn.
      if (!ParseInt(v, o.frames) || o.frames < 0) {
        error = "--frames takes a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
    } else if (flag == "--screenshot-every") {
      if (!value(v)) return std::nullopt;
      // 0 is kept to mean that no pictures were asked for; the checks after the loop and Run both
      // read it so.
      if (!ParseInt(v, o.screenshotEvery) || o.screenshotEvery < 1) {
        error = "--screenshot-every takes a number of frames of at least 1, not '" + v + "'";
        return std::nullopt;
      }
    } else if (flag == "--out") {
      if (!value(o.outDir)) return std::nullopt;
      // Reached with "--out=" or an empty argument; value() itself accepts both.
      if (o.outDir.empty()) {
        error = "--out needs a folder";
        return std::nullopt;
      }
      outGiven = true;
    } else if (flag == "--scene") {
      if (!value(o.scene)) return std::nullopt;
      // An empty name would pass for no --scene at all, and Run would quietly start in its first
      // scene.
      if (o.scene.empty()) {
        error = "--scene needs a scene name";
        return std::nullopt;
      }
    } else if (flag == "--size") {
      if (!value(v)) return std::nullopt;
      // Both sides go straight into the options, so without --size the width and height they were
      // made with stay.
      if (!ParseSize(v, o.width, o.height)) {
        error =
            "--size takes WIDTHxHEIGHT in pixels (each 1 to " + std::to_string(kMaxScreenSide) + "), not '" + v + "'";
        return std::nullopt;
      }
    } else if (flag == "--autoplay") {
      if (!value(o.autoplay)) return std::nullopt;
      // The named runs are compared first, and whatever is left must be a list of levels, with
      // ParseLevelList writing the error. The list is parsed here just to check it: the options
      // keep the text, and Run parses it again. A new named run has to be added here and to the
      // checks below that tell the runs apart.
      if (o.autoplay != kAutoplayJourney && o.autoplay != kAutoplayJourneyOn && o.autoplay != kAutoplayJourneyFive &&
          o.autoplay != kAutoplayJourneyLessons && o.autoplay != kAutoplayJourneyAchievement &&
          o.autoplay != kAutoplayReport && o.autoplay != kAutoplayExterior &&
          !autoplay::ParseLevelList(o.autoplay, error))
        return std::nullopt;
    } else if (flag == "--street") {
      if (!value(v)) return std::nullopt;
      // The number must be whole before the street is looked up. Run uses the street it finds for
      // --level without testing for null, and this check is what allows that for an id from the
      // command line.
      if (!ParseInt(v, o.street) || !autoplay::FindStreet(o.street)) {
        error =
            "--street takes the id of a street the bot plays (" + autoplay::PlayableStreets() + "), not '" + v + "'";
        return std::nullopt;
      }
      streetGiven = true;
    } else if (flag == "--level") {
      if (!value(v)) return std::nullopt;
      // 0 means that no level was asked for, both in the checks below and in Run, so it can't be a
      // level number.
      if (!ParseInt(v, o.level) || o.level < 1 || o.level > autoplay::kLevelsPerStreet) {
        error = "--level takes a level of the street from 1 to " + std::to_string(autoplay::kLevelsPerStreet) +
                ", not '" + v + "'";
        o.level = 0;
        return std::nullopt;
      }
    } else if (flag == "--give-up-after") {
      if (!value(v)) return std::nullopt;
      int seconds = 0;
      // Read as a whole number and stored as a float, so "1.5" is refused. When the option is
      // missing, giveUpAfterSeconds stays empty and the journey keeps its own limit.
      if (!ParseInt(v, seconds) || seconds < 1 || seconds > 3600) {
        error = "--give-up-after takes a number of seconds from 1 to 3600, not '" + v + "'";
        return std::nullopt;
      }
      o.giveUpAfterSeconds = static_cast<float>(seconds);
    } else if (flag == "--end-state") {
      if (!value(o.endState)) return std::nullopt;
      if (o.endState.empty()) {
        error = "--end-state takes the name of a file, not an empty text";
        return std::nullopt;
      }
    } else if (flag == "--kill-at") {
      if (!value(o.killAt)) return std::nullopt;
      if (o.killAt.empty()) {
        error = "--kill-at takes the start of a line, not an empty text";
        return std::nullopt;
      }
    } else if (flag == "--kill-at-nth" || flag == "--kill-later") {
      if (!value(v)) return std::nullopt;
      int n = 0;
      // The N-th line counts from 1, while 0 frames later is allowed and means at the line itself.
      // With --kill-at-nth 3 the kill point counts 3, 2, 1 and acts when the third matching line
      // brings it to 0.
      const int least = flag == "--kill-at-nth" ? 1 : 0;
      if (!ParseInt(v, n) || n < least || n > 1000000) {
        error = flag + " takes a whole number from " + std::to_string(least) + " to 1000000, not '" + v + "'";
        return std::nullopt;
      }
      (flag == "--kill-at-nth" ? o.killAtNth : o.killLater) = n;
    } else if (flag == "--consent") {
      if (!value(v)) return std::nullopt;
      if (v != "accept" && v != "decline") {
        error = "--consent takes accept or decline, not '" + v + "'";
        return std::nullopt;
      }
      // Stored as a yes or no because the journey asks just whether to decline; the line after it
      // records that an answer was given.
      o.declineConsent = v == "decline";
      consentGiven = true;
    } else if (std::string* answer = StoreSheetAnswer(o, flag)) {
      if (!value(v)) return std::nullopt;
      // Checked before anything is written through `answer`, so an option holds either one of
      // these three words or nothing. The later checks read an empty text as the flag not being
      // given.
      if (v != "buy" && v != "cancel" && v != "fail") {
        error = flag + " takes buy, cancel or fail, not '" + v + "'";
        return std::nullopt;
      }
      *answer = v;
    } else if (flag == "--ads") {
      if (!value(v)) return std::nullopt;
      if (v != "watch" && v != "skip") {
        error = "--ads takes watch or skip, not '" + v + "'";
        return std::nullopt;
      }
      // An explicit "watch" does more than the default: Run also treats a text here as leave to
      // take the booster ads, so a journey without --ads watches the ads it meets but doesn't go
      // for those.
      o.ads = v;
      adsGiven = true;
    } else if (flag == "--account") {
      if (!value(v)) return std::nullopt;
      if (v != "register" && v != "login" && v != "password" && v != "change-password" && v != "set-password") {
        error = "--account takes register, login, password, change-password or set-password, not '" + v + "'";
        return std::nullopt;
      }
      o.account = v;
    } else if (flag == "--webshop") {
      if (!noValue()) return std::nullopt;
      o.webshop = true;
    } else if (flag == "--partybus") {
      if (!noValue()) return std::nullopt;
      o.partyBus = true;
    } else if (flag == "--questtabs") {
      if (!noValue()) return std::nullopt;
      o.questTabs = true;
    } else if (flag == "--purchase-pack") {
      if (!value(v)) return std::nullopt;
      if (v != "coins" && v != "seasonal") {
        error = "--purchase-pack takes coins or seasonal, not '" + v + "'";
        return std::nullopt;
      }
      // Empty stands for the first coin pack when the journey is set up, so "coins" and no option
      // buy the same thing.
      o.purchasePack = v;
    } else if (flag == "--daily") {
      if (!value(v)) return std::nullopt;
      if (v != "claim" && v != "double") {
        error = "--daily takes claim or double, not '" + v + "'";
        return std::nullopt;
      }
      // Kept as text and turned into the bot's choice by Run, where a text its parser doesn't know
      // becomes a plain claim without a message. A word added here must be known to that parser
      // too; --other-device and --sync-choice work the same way, with "yes" and "device" to fall
      // back on.
      o.daily = v;
    } else if (flag == "--other-device") {
      if (!value(v)) return std::nullopt;
      if (v != "yes" && v != "no" && v != "no-then-yes") {
        error = "--other-device takes yes, no or no-then-yes, not '" + v + "'";
        return std::nullopt;
      }
      o.otherDevice = v;
    } else if (flag == "--sync-choice") {
      if (!value(v)) return std::nullopt;
      if (v != "device" && v != "cloud") {
        error = "--sync-choice takes device or cloud, not '" + v + "'";
        return std::nullopt;
      }
      o.syncChoice = v;
    } else if (flag == "--verbose") {
      if (!noValue()) return std::nullopt;
      o.verbose = true;
    } else if (flag == "--seed") {
      if (!value(v)) return std::nullopt;
      uint32_t seed = 0;
      if (!ParseSeed(v, seed)) {
        error = "--seed takes a whole number from 0 to 4294967295, not '" + v + "'";
        return std::nullopt;
      }
      // The seed is optional in the options, so --seed 0 is a seed like the others and not the
      // same as leaving it out.
      o.seed = seed;
    } else if (flag == "--help" || flag == "-h") {
      if (!noValue()) return std::nullopt;
      o.help = true;
    } else {
      // Quotes the argument as it was typed, with its "=value" part, which `flag` has lost by now.
      // `i` still points at it, since no branch has fetched a value.
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
  }
  // From here on the options are checked against each other. This has to wait for the end of the
  // loop, because --out may come before or after --screenshot-every.
  if (o.screenshotEvery > 0 && !outGiven) {
    error = "--screenshot-every needs --out DIR to say where the pictures go";
    return std::nullopt;
  }
  if (outGiven && o.screenshotEvery == 0) {
    error = "--out is only used with --screenshot-every N";
    return std::nullopt;
  }
  if (!o.autoplay.empty() && !o.scene.empty()) {
    error = "--autoplay plays a street's levels in its own scene; it takes no --scene";
    return std::nullopt;
  }
  // Run gives a level by hand a scene and a data folder of its own, which the bot's runs and
  // --scene would each settle differently.
  if (o.level > 0 && (!o.autoplay.empty() || !o.scene.empty())) {
    error = "--level opens a street's level for the player's own hands: it takes no --autoplay or --scene";
    return std::nullopt;
  }
  // The street matters to a list of levels, to journey, to journey-lessons and to --level. So
  // --street with --autoplay 1-5 passes, and with journey-5 it is refused. It goes by streetGiven,
  // so even naming the default street needs one of these partners.
  if (streetGiven && o.level == 0 && o.autoplay != kAutoplayJourney && o.autoplay != kAutoplayJourneyLessons &&
      (o.autoplay.empty() || !autoplay::ParseLevelList(o.autoplay, error))) {
    error =
        "--street goes with --autoplay LEVELS, journey or journey-lessons, or --level: it names the street whose "
        "levels the bot (or the player) plays";
    return std::nullopt;
  }
  // Looks for the word in the list's text, so "demo,1-5" is refused on another street while "1-5"
  // passes. The two journeys that take a street are left out, as they bring a new player through
  // the demo by themselves.
  if (o.street != autoplay::kDefaultStreet && o.autoplay != kAutoplayJourney && o.autoplay != kAutoplayJourneyLessons &&
      o.autoplay.find("demo") != std::string::npos) {
    error = "--autoplay demo is the pasta street's first-run level; street " + std::to_string(o.street) + " has none";
    return std::nullopt;
  }
  // These are the same six runs that `journey` below stands for; a new one belongs in both places.
  if (o.giveUpAfterSeconds && o.autoplay != kAutoplayJourney && o.autoplay != kAutoplayJourneyOn &&
      o.autoplay != kAutoplayJourneyFive && o.autoplay != kAutoplayJourneyLessons &&
      o.autoplay != kAutoplayJourneyAchievement && o.autoplay != kAutoplayExterior) {
    error =
        "--give-up-after goes with the journeys of --autoplay (journey, journey-on, journey-5, "
        "journey-lessons, journey-achievement, exterior)";
    return std::nullopt;
  }
  if (!o.endState.empty()) {
    std::string notLevels;
    // Parsing the text again tells a list of levels from a named run. The parser's own message
    // goes into a string that is dropped, because the message below says what the option needs.
    if (o.autoplay.empty() || !autoplay::ParseLevelList(o.autoplay, notLevels)) {
      error = "--end-state goes with --autoplay LEVELS: it records the end of the levels the bot plays";
      return std::nullopt;
    }
  }
  // Counts the exterior visit as a journey, which the `journey` in Run does not. That is why the
  // checks below for options that need played levels rule out kAutoplayExterior once more. The
  // report isn't among them, as it plays nothing.
  const bool journey = o.autoplay == kAutoplayJourney || o.autoplay == kAutoplayJourneyOn ||
                       o.autoplay == kAutoplayJourneyFive || o.autoplay == kAutoplayJourneyLessons ||
                       o.autoplay == kAutoplayJourneyAchievement || o.autoplay == kAutoplayExterior;
  // A count other than 1 or a delay other than 0 shows that --kill-at-nth or --kill-later was
  // used; each needs a --kill-at text to count from. --kill-at-nth 2 alone is refused, and so is
  // --kill-at with a list of levels.
  if ((!o.killAt.empty() || o.killAtNth != 1 || o.killLater != 0) && (!journey || o.killAt.empty())) {
    error = "--kill-at TEXT (with --kill-at-nth and --kill-later) goes with the journeys of --autoplay";
    return std::nullopt;
  }
  if (consentGiven && !journey) {
    error = "--consent goes with the journeys of --autoplay: it is the bot's answer to the consent form";
    return std::nullopt;
  }
  // Wider than the checks around it: a bot that plays a list of levels is handed this answer too,
  // so it is enough that --autoplay is there.
  if (adsGiven && o.autoplay.empty()) {
    error = "--ads goes with --autoplay: it is the bot's answer to the ad screen";
    return std::nullopt;
  }
  if (!o.daily.empty() && !journey) {
    error = "--daily goes with the journeys of --autoplay: it is the bot's answer to the daily reward";
    return std::nullopt;
  }
  if ((!o.otherDevice.empty() || !o.syncChoice.empty()) && !journey) {
    error =
        "--other-device and --sync-choice go with the journeys of --autoplay: they are the bot's answers to the "
        "cloud save's questions";
    return std::nullopt;
  }
  if (!o.noads.empty() && (!journey || o.autoplay == kAutoplayExterior)) {
    error = "--noads goes with the journeys of --autoplay that play levels: the bot buys no-ads on the way";
    return std::nullopt;
  }
  if (!o.starterPack.empty() && (!journey || o.autoplay == kAutoplayExterior)) {
    error =
        "--starterpack goes with the journeys of --autoplay that play levels: the bot meets the starter pack "
        "on the city map";
    return std::nullopt;
  }
  if ((!o.persistentPack.empty() || !o.deal.empty()) && (!journey || o.autoplay == kAutoplayExterior)) {
    // One check serves both options, so the message has to pick a name; when both were given it
    // names --ltd.
    error = std::string(o.deal.empty() ? "--persistentpack" : "--ltd") +
            " goes with the journeys of --autoplay that play levels: the bot meets the offer on the menus";
    return std::nullopt;
  }
  if ((!o.piggyBank.empty() || !o.seasonal.empty() || o.partyBus) && (!journey || o.autoplay == kAutoplayExterior)) {
    // Names the first of the three that was given, in this order, though more than one may be at
    // fault.
    error = std::string(!o.piggyBank.empty()  ? "--piggybank"
                        : !o.seasonal.empty() ? "--seasonal"
                                              : "--partybus") +
            " goes with the journeys of --autoplay that play levels: the bot meets the offer on the menus";
    return std::nullopt;
  }
  // Leaves out journey-achievement besides the exterior visit, since that run goes to the
  // achievements screen and claims there itself.
  if (o.questTabs && (!journey || o.autoplay == kAutoplayExterior || o.autoplay == kAutoplayJourneyAchievement)) {
    error =
        "--questtabs goes with the journeys of --autoplay that play levels (not journey-achievement): the bot "
        "visits the quests screen's tabs on the level map after the last level";
    return std::nullopt;
  }
  if (!o.account.empty() && (!journey || o.autoplay == kAutoplayExterior)) {
    error = "--account goes with the journeys of --autoplay that play levels: the bot signs in on the city map";
    return std::nullopt;
  }
  // Needs no test of the run: the check before it has made sure that an account comes with a
  // journey that plays levels. --purchase-pack leans on --purchase in the same way, so each pair
  // has to stay in this order.
  if (o.webshop && o.account.empty()) {
    error = "--webshop goes with --account: the web shop's orders are the signed-in account's";
    return std::nullopt;
  }
  if (!o.purchase.empty() && (!journey || o.autoplay == kAutoplayExterior)) {
    error = "--purchase goes with the journeys of --autoplay that play levels: the bot buys on the way";
    return std::nullopt;
  }
  if (!o.purchasePack.empty() && o.purchase.empty()) {
    error = "--purchase-pack goes with --purchase: it says what that purchase buys";
    return std::nullopt;
  }
  // A count of 0 or more means that --frames was given, so --frames 0 is refused here as well.
  if (!o.autoplay.empty() && o.frames >= 0) {
    error = "--autoplay runs each level to its end; it takes no --frames";
    return std::nullopt;
  }
  return o;
}

// Main prints this on stdout for --help and on stderr after an error. Just the --street paragraph
// is put together at run time; the other lines are broken and aligned by hand, with their text
// starting at the column UsageColumn indents to. The defaults written out in them, such as the 40
// seconds of --give-up-after, are plain text and must be changed along with the values they
// describe.
std::string Usage() {
  return "usage: tarvello [--headless] [--frames N] [--screenshot-every N --out DIR] [--scene NAME] [--size WxH]\n"
         "                [--verbose]\n"
         "       tarvello [--headless] --autoplay LEVELS [--street N] [--seed N] [--screenshot-every N --out DIR]\n"
         "                [--size WxH] [--end-state FILE] [--verbose]\n"
         "       tarvello --level N [--street N] [--seed N] [--size WxH] [--verbose]\n"
         "  --headless              run without a window (also when no display is found)\n"
         "  --frames N              stop after N frames\n"
         "  --screenshot-every N    write every N-th frame as a PNG file ...\n"
         "  --out DIR               ... into this folder (made if missing)\n"
         "  --scene NAME            start in the named scene instead of AgreementScene\n"
         "  --size WxH              window or screen size in pixels (default 1280x720)\n"
         "  --autoplay LEVELS       a bot plays these levels of a street (--street), each to its end,\n"
         "                          and prints a line per level (coins, stars, customers served);\n"
         "                          LEVELS is a list like demo,1-5 or 1,2,3 (demo: the first-run\n"
         "                          demo level). Every run starts as a fresh install in a\n"
         "                          temporary data folder. Headless, the frames are stepped at a\n"
         "                          fixed time with no waiting (a player's pace only while the\n"
         "                          game waits on the wall clock). Exit code 0 when every level\n"
         "                          got at least one star, 1 when one did not. After the levels\n"
         "                          a line gives the whole run's game time and wall time\n"
         "  --autoplay journey      a new player's first minutes, tapped through from the first\n"
         "                          scene: agreement, guest login, the demo level and its result,\n"
         "                          main menu, city map, the pasta street's stat screen, level map,\n"
         "                          level 1 and its result; a line per screen reached and per\n"
         "                          level. It plays on the player's own profile (TARVELLO_DATA_DIR\n"
         "                          when set), so a later start sees the progress; a returning\n"
         "                          player plays the street's next open level in place of level 1.\n"
         "                          Exit code 0 when that level got at least one star\n"
         "  --autoplay journey-on   the journey, then on past level 1's result to the level map\n"
         "                          with level 2 open, collecting a level-up on the way; exit\n"
         "                          code 0 when it gets there\n"
         "  --autoplay journey-5    the journey on through levels 2 to 5 of the pasta street,\n"
         "                          each from the level map after the result before, with the\n"
         "                          lessons they bring; exit code 0 when each got a star\n"
         "  --autoplay journey-lessons\n"
         "                          the journey on through levels 2 and 3, played as a player who\n"
         "                          knows only what the lessons show: while a lesson shows, the\n"
         "                          bot taps where its hand points, drags along its drag hint or\n"
         "                          waits, with a mouse's touches; between lessons it serves with\n"
         "                          what a lesson showed before, and a gesture it makes that no\n"
         "                          lesson showed (after waiting for one) is printed as\n"
         "                          \"untaught <gesture> in level <n>\"; exit code 0 when each\n"
         "                          level got a star and none was untaught. With --street N,\n"
         "                          the street's levels 1 to 3 (a new player wins the pasta\n"
         "                          street's levels 1 and 2 first, then buys the street)\n"
         "  --autoplay exterior     the player's way to the pasta street's level map (a new\n"
         "                          player's demo on the way), its levels played on until the\n"
         "                          first decoration's price is earned, then the exterior\n"
         "                          upgrade screen: its first visit's lesson followed, or the\n"
         "                          first item picked, bought and installed at once, on the\n"
         "                          player's own profile; exit code 0 when the item offers its\n"
         "                          next level\n"
         "  --autoplay journey-achievement\n"
         "                          the journey on to that level map, then to the achievements\n"
         "                          screen, where the first achievement is claimed; exit code 0\n"
         "                          when the menu HUD shows its coins\n"
         "  --autoplay report       print what the profile holds: level 1's stars, the coins and\n"
         "                          gems, the first street's highest unlocked level, the player\n"
         "                          level and experience, the street's first exterior item,\n"
         "                          whether the first achievement was claimed, and the purchases\n"
         "                          made with the dollars they spent\n"
         "  --street N              " +
         UsageColumn(
             "the street whose levels --autoplay LEVELS plays, by street id, one of the streets the bot "
             "plays: " +
             StreetList() + "; " + std::to_string(autoplay::kDefaultStreet) +
             " is the default. The levels must be in the street's level data (no demo but on " +
             std::to_string(autoplay::kDefaultStreet) +
             "); with --autoplay journey, the journey takes that street's play button on the city map "
             "and plays its next open level (a new player first wins the pasta street's levels 1 and 2, "
             "where its level map holds a new player)") +
         "  --level N               open level N of the street (--street) for your own hands, no\n"
         "                          bot: the level starts at once, on the wall clock, in a fresh\n"
         "                          temporary data folder (nothing of your profile is read or\n"
         "                          changed); the only way to play the festival truck (24) by hand\n"
         "                          before the festival's screens exist\n"
         "  --give-up-after S       a journey whose next screen has not come gives up once S\n"
         "                          seconds of the wall clock have passed as well (default 40:\n"
         "                          a screen that waits for the network comes at its pace)\n"
         "  --kill-at TEXT          a journey kills itself (SIGKILL: nothing more is saved) at the\n"
         "                          first line it prints or logs that starts with TEXT\n"
         "  --kill-at-nth N         ... at the N-th such line instead\n"
         "  --kill-later F          ... F frames after that line, each frame ended and saved\n"
         "  --consent accept|decline\n"
         "                          a journey's answer to the consent form a new player meets\n"
         "                          (default accept); the journey goes on with either answer\n"
         "  --purchase buy|cancel|fail\n"
         "                          on the first menu screen the journey taps the coin counter's\n"
         "                          plus and answers the store's purchase sheet so; then it plays on\n"
         "                          (a store that cannot sell says so in place of the sheet: its\n"
         "                          notice is closed, \"purchase unavailable\")\n"
         "  --purchase-pack coins|seasonal\n"
         "                          what that purchase buys: the store's first coin pack (default),\n"
         "                          or the first pack of the seasonal offer's day grid in the\n"
         "                          store's full view while that offer runs\n"
         "  --ads watch|skip        the bot's answer to an ad screen: watched to the end of its\n"
         "                          countdown, then closed (what it does without the flag), or\n"
         "                          closed at once; with watch a journey also taps the result\n"
         "                          screen's earnings booster ad\n"
         "  --noads buy|cancel|fail\n"
         "                          on the first menu screen the journey opens the no-ads offer\n"
         "                          with the HUD's icon and answers the store's purchase sheet so\n"
         "  --starterpack buy|cancel|fail\n"
         "                          the journey goes on to the city map, buys the starter pack\n"
         "                          that shows with its first slot and answers the store's\n"
         "                          purchase sheet so (\"starter pack: none on the city map\" when\n"
         "                          none shows)\n"
         "  --persistentpack buy|cancel|fail\n"
         "  --ltd buy|cancel|fail   the same for the persistent starter pack's popup (its combo\n"
         "                          pack) and the limited-time deal's popup, wherever they show\n"
         "                          on the menus\n"
         "  --piggybank buy|cancel|fail\n"
         "                          the same for the piggy bank, opened with its icon once won\n"
         "                          levels filled it\n"
         "  --seasonal buy|cancel|fail\n"
         "                          the same for the Christmas offer's popup, opened with its\n"
         "                          button while its days run\n"
         "  --partybus              the journey goes on to the city map and opens the party bus:\n"
         "                          claims its gems when they wait, else sends the bus through its\n"
         "                          ad (answered as --ads says)\n"
         "  --questtabs             the journey goes on from the level map after the last level to\n"
         "                          the quests screen: its achievements tab (the first claimable\n"
         "                          achievement claimed, then its claim-all), its missions tab\n"
         "                          (their claim-all when something waits) and the back key out\n"
         "  --account register|login|password|change-password|set-password\n"
         "                          the journey goes on to the city map and registers or logs in\n"
         "                          to the e-mail account against the local back end, the\n"
         "                          back end's one-time code read from TARVELLO_OTP_FILE (the\n"
         "                          address from TARVELLO_ACCOUNT_EMAIL), then claims the\n"
         "                          first-login reward; password logs in with the password\n"
         "                          (TARVELLO_ACCOUNT_PASSWORD), change-password then changes it\n"
         "                          to TARVELLO_ACCOUNT_NEW_PASSWORD on the settings screen and\n"
         "                          set-password logs in by code and sets that one without the\n"
         "                          old one\n"
         "  --webshop               with --account: then claims the web shop's order the back end\n"
         "                          holds for the account (placed with tarvello_backend\n"
         "                          --place-order)\n"
         "  --daily claim|double    a journey's answer to the daily reward's popup: its claim, or\n"
         "                          its double button and the ad that doubles (default claim)\n"
         "  --other-device yes|no|no-then-yes\n"
         "                          a journey's answer when another device saved moments ago:\n"
         "                          go on here, or start the loading over (default yes)\n"
         "  --sync-choice device|cloud\n"
         "                          the copy a journey keeps where the device's and the cloud's\n"
         "                          differ in coins or gems (default device)\n"
         "  --verbose               print the whole log on the terminal; without it the log goes\n"
         "                          to tarvello.log in the player's data folder (TARVELLO_DATA_DIR\n"
         "                          when set; the run before is kept as tarvello.log.previous)\n"
         "                          and only warnings and errors are printed; with it the run's\n"
         "                          end lists the contract members that answered from defaults\n"
         "  --end-state FILE        with --autoplay LEVELS: write the run's end state to FILE as\n"
         "                          JSON (per level its coins, stars, customers served and lost\n"
         "                          and frames; a digest of the values saved at the end)\n"
         "  --seed N                the seed of every random choice of a level (customers,\n"
         "                          orders, moods, places): the same seed plays the same\n"
         "                          levels the same way. Default: fixed for --autoplay, else\n"
         "                          a new one at every start\n"
         "  --help                  show this text\n";
}

}  // namespace program
