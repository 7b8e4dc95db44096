/*
 * Turns JSON text into a street's list of timed checks, resolving judge and counter names to
 * pointers while the text is read, so that a running window looks up neither by name. Load builds
 * the shipped record first and then lays the packaged text over it through Over. Both passes share
 * ParseChecks for the text as a whole and ReadCheck for a single entry, whose answer is a sentence
 * fragment the caller fits into its log line. The set of check names comes from the shipped text
 * alone: packaged data can change a check but neither add nor remove one.
 */
#include "gameplay/kitchen/shared/TimedCheckRecord.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/Resources.h"
#include "state/global/Global.h"

namespace streetkitchen {

namespace {

// The operation is a template argument, so each judge becomes a plain function of its own whose
// address fits WindowJudge and can stand in a constexpr table.
template <class Judge, bool (Judge::*Operation)()>
bool AskJudge() {
  // The contract is looked up at each call, not when the table is built, so naming a judge in a
  // record needs no feature to be present yet.
  return (contracts::Get<Judge>().*Operation)();
}

struct NamedJudge {
  std::string_view name;
  WindowJudge judge;
};

// The text and the member address come from the same token, so a row's name cannot drift from its
// operation, and a misspelt one does not compile.
#define TARVELLO_MISSION_JUDGE(name) \
  { "Missions." #name, &AskJudge<contracts::Missions, &contracts::Missions::name> }
#define TARVELLO_ACHIEVEMENT_JUDGE(name) \
  { "Achievements." #name, &AskJudge<contracts::Achievements, &contracts::Achievements::name> }

// Every judge a street's record may name.
constexpr NamedJudge kJudges[] = {
    TARVELLO_ACHIEVEMENT_JUDGE(CheckCustomerServedIn3Sec),
    TARVELLO_MISSION_JUDGE(CheckNoOfAstroBurritoServedIn6Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBBQCornDogsServe3In6Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBBQMac_N_CheeseServe3In6Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBBQRootBeersServe3In6Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBreakfastCustomerServeIn1Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBreakfastServe2EggIn3Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBreakfastServe2JuiceIn2Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBreakfastServe2PancakeIn7Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfBreakfastServe4SausageIn6Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfChimichangaServedIn6Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfGreenTeaServedIn8Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfNeutronZingServedIn7Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfPizzaServedIn10Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfPuddingServedIn2Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfSmoothiesServedIn7Seconds),
    TARVELLO_MISSION_JUDGE(CheckNoOfTofuServedIn7Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfChickenWingsServedIn8Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfCoffeeServedIn3Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfCoffeeServedIn5Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfLemonIcedTeaServedIn7Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfMangoLassiServedIn3Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfPizzaServedIn5Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfQuesadillaServedIn10Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfQuesadillaServedIn4Seconds),
    TARVELLO_MISSION_JUDGE(ChecknoOfStarSteakServedIn4Seconds),
    TARVELLO_MISSION_JUDGE(Serve2CakesIn5Seconds),
    TARVELLO_MISSION_JUDGE(Serve2CustomerIn2SecsPopcorn),
    TARVELLO_MISSION_JUDGE(Serve2GlassesOfHotChocolateIn5seconds),
    TARVELLO_MISSION_JUDGE(Serve3BubbleTeasOfAnyFlavourIn5Seconds),
    TARVELLO_MISSION_JUDGE(Serve3RedVelvetHotChocolateIn3Seconds),
    TARVELLO_MISSION_JUDGE(Serve3SmoothiesIn15Sec),
    TARVELLO_MISSION_JUDGE(Serve3WafflesIn3Seconds),
    TARVELLO_MISSION_JUDGE(Serve3dishesWithGlucamolein5secondsinTaco),
    TARVELLO_MISSION_JUDGE(Serve4ClientsIn3SecondsInSandwich),
    TARVELLO_MISSION_JUDGE(Serve4ClientsIn7SecondsInAlpine),
    TARVELLO_MISSION_JUDGE(Serve4CustomerIn7SecondsTaco),
    TARVELLO_MISSION_JUDGE(Serve4CustomerIn8SecondsRamenStreet),
    TARVELLO_MISSION_JUDGE(Serve4CustomerIn8SecondsTapas),
    TARVELLO_MISSION_JUDGE(Serve4SandwichIn3Seconds),
    TARVELLO_MISSION_JUDGE(Serve4cakesin8seconds),
    TARVELLO_MISSION_JUDGE(ServeAny4OrdersIn5SecondsInPopcorn),
    TARVELLO_MISSION_JUDGE(Server2CustomerIn2SecsBrazil),
    TARVELLO_MISSION_JUDGE(Server4CroquetteWithBechamelSauceIn5Secs),
};

#undef TARVELLO_MISSION_JUDGE
#undef TARVELLO_ACHIEVEMENT_JUDGE

// The upper bound is inclusive: 60 is accepted, while 0 and 60.5 are refused.
constexpr float kLongestWindow = 60.0f;

// Reads one entry; an empty text when it is sound, else what is wrong with it.
std::string ReadCheck(const engine::JsonNode& entry, TimedCheck& out) {
  if (!entry.IsObject()) return "is not an object";
  const engine::JsonNode* seconds = entry.Find("seconds");
  if (!seconds || !seconds->IsNumber()) return "has no \"seconds\" number";
  const float s = seconds->AsFloat();
  // NaN compares false with both bounds and would pass the range tests alone, so finiteness is
  // tested first.
  if (!std::isfinite(s) || s <= 0.0f || s > kLongestWindow) return "has a length out of (0, 60] seconds";
  out.seconds = s;
  out.judge = nullptr;
  out.counter = {};
  const engine::JsonNode* judge = entry.Find("judge");
  const engine::JsonNode* counter = entry.Find("counter");
  // The judge is assigned inside the condition, after the string test has ruled out other kinds of
  // value. A missing key skips the whole test and leaves the null set above, which marks the
  // kitchen's own check.
  if (judge && (!judge->IsString() || !(out.judge = JudgeNamed(judge->text())))) return "names no known \"judge\"";
  if (counter && (!counter->IsString() || !(out.counter = CounterNamed(counter->text()))))
    return "names no known \"counter\"";
  // CountTimedServe returns at once for a check without a counter, so such a judge would never be
  // scheduled through it. A counter without a judge is accepted.
  if (out.judge && !out.counter) return "has a \"judge\" but no \"counter\"";
  return {};
}

// A Global value a window can count in: a whole number.
template <class T>
TimedCounter SessionCounter(T* field) {
  if constexpr (std::is_same_v<T, int>)
    return {field};
  else
    return {};
}

template <class Get, class Set>
TimedCounter SavedCounter(Get get, Set set) {
  // Only the exact int getter and setter pair matches. The other branch keeps the macro expansion
  // in CounterNamed compiling for properties of other types, whose empty counter ReadCheck treats
  // as an unknown name.
  if constexpr (std::is_same_v<Get, int (*)()> && std::is_same_v<Set, void (*)(const int&)>)
    return {nullptr, get, set};
  else
    return {};
}

// Both ways of failing fill `error`, which the callers put in their log line.
bool ParseChecks(std::string_view text, engine::JsonNode& root, std::string& error) {
  if (!engine::JsonNode::ParseStrict(text, root, &error)) return false;
  if (root.IsObject() && root["timedChecks"].IsObject()) return true;
  error = "no \"timedChecks\" object";
  return false;
}

}  // namespace

WindowJudge JudgeNamed(std::string_view name) {
  for (const NamedJudge& j : kJudges)
    if (j.name == name) return j.judge;
  return nullptr;
}

// The two .def lists expand into one long chain of name tests, each returning on a match. Session
// fields are tested first, so one hides a saved property of the same name, even when the field is
// no int and yields an empty counter.
TimedCounter CounterNamed(std::string_view name) {
#define GLOBAL_FIELD(type, field, ...)
#define GLOBAL_LEVEL_FIELD(type, field, ...) \
  if (name == #field) return SessionCounter(&Global::field);
#include "state/global/GlobalSession.def"
#undef GLOBAL_LEVEL_FIELD
#undef GLOBAL_FIELD
#define GLOBAL_PROPERTY(group, property, key, encoding, access, def) \
  if (name == #property) return SavedCounter(&Global::property, &Global::set_##property);
#include "state/global/GlobalCatalogue.def"
#undef GLOBAL_PROPERTY
  return {};
}

void JudgeRecordedWindow(const TimedCheck& check) {
  // CountTimedServe opens a window only when the counter is 0. With two serves counted and a judge
  // answering false, the reset from 2 to 0 lets the next serve schedule a new check; after true
  // the counter is left alone here.
  if (check.judge && !check.judge()) check.counter.Set(0);
}

// A bad entry costs only itself, but Get then throws for its name, hence errors here where Over
// only warns. Nothing is added to refused(), which is about packaged data.
TimedCheckRecord TimedCheckRecord::Shipped(std::string_view shipped, std::string_view tag) {
  TimedCheckRecord record;
  engine::JsonNode root;
  std::string error;
  if (!ParseChecks(shipped, root, error)) {
    engine::Log::Error(std::string(tag) + "the shipped timed checks cannot be read (" + error + "); none is kept.");
    return record;
  }
  const engine::JsonNode& checks = root["timedChecks"];
  for (size_t i = 0; i < checks.Count(); ++i) {
    TimedCheck check;
    check.method = checks.KeyAt(i);
    const std::string problem = ReadCheck(checks[i], check);
    if (!problem.empty()) {
      engine::Log::Error(std::string(tag) + "shipped timed check \"" + check.method + "\" " + problem +
                         "; it is left out.");
      continue;
    }
    record.checks_.push_back(std::move(check));
  }
  return record;
}

TimedCheckRecord TimedCheckRecord::Over(const TimedCheckRecord& base, std::string_view text, std::string_view source,
                                        std::string_view tag) {
  // Works on a copy, so `base` stays as it was and each early return or skipped entry falls back
  // to its values.
  TimedCheckRecord record = base;
  const std::string where = "timed checks of \"" + std::string(source) + "\"";
  engine::JsonNode root;
  std::string error;
  if (!ParseChecks(text, root, error)) {
    engine::Log::Warning(std::string(tag) + where + " cannot be read (" + error + "); the shipped checks are used.");
    record.refused_.push_back("*");
    return record;
  }
  const engine::JsonNode& checks = root["timedChecks"];
  for (size_t i = 0; i < checks.Count(); ++i) {
    const std::string& name = checks.KeyAt(i);
    // Points into checks_, which stays valid because this loop replaces elements and never adds
    // any.
    TimedCheck* known = nullptr;
    for (TimedCheck& c : record.checks_)
      if (c.method == name) known = &c;
    if (!known) {
      engine::Log::Warning(std::string(tag) + where + ": unknown check \"" + name + "\" is ignored.");
      record.refused_.push_back(name);
      continue;
    }
    // ReadCheck may already have written the seconds when it refuses a judge, so the entry is read
    // into a separate check and moved over the shipped one only when sound. The replacement is
    // whole, not merged: a packaged entry holding just "seconds": 8 leaves the check with no judge
    // and no counter.
    TimedCheck read;
    read.method = name;
    const std::string problem = ReadCheck(checks[i], read);
    if (!problem.empty()) {
      engine::Log::Warning(std::string(tag) + where + ": check \"" + name + "\" " + problem +
                           "; its shipped entry is used.");
      record.refused_.push_back(name);
      continue;
    }
    *known = std::move(read);
  }
  return record;
}

TimedCheckRecord TimedCheckRecord::Load(std::string_view resource, std::string_view shipped, std::string_view tag) {
  // Built before the file is looked for, so there is a record to fall back on whatever happens to
  // the resource.
  const TimedCheckRecord base = Shipped(shipped, tag);
  std::optional<std::string> text = engine::Resources::LoadText(resource);
  if (!text) {
    engine::Log::Warning(std::string(tag) + "timed checks \"" + std::string(resource) +
                         "\" not found; the shipped checks are used.");
    TimedCheckRecord record = base;
    record.refused_.push_back("*");
    return record;
  }
  return Over(base, *text, resource, tag);
}

// The reference points into this record's own list, so it must not outlive the record.
const TimedCheck& TimedCheckRecord::Get(std::string_view method) const {
  for (const TimedCheck& c : checks_)
    if (c.method == method) return c;
  throw std::out_of_range("[TimedCheckRecord] no timed check \"" + std::string(method) + "\"");
}

}  // namespace streetkitchen
