/*
 * Turns a support message into a list of checked steps, or into one refusal text and no steps.
 * SplitMessage cuts the text into key and value pairs, and ReadMessage hands each value to the
 * reading function for its key, which fills the step's record and returns a reason; an empty
 * reason means the value is accepted. Reader notes values of the wrong kind, the Check functions
 * find values out of range, and FirstProblem picks the one reason to report. Nothing is applied
 * here.
 */
#include "services/social/support/SupportMessage.h"

#include <cmath>
#include <initializer_list>

#include "engine/json/JsonNode.h"

namespace social::support {
namespace {

// The result is a view into the caller's text and must not outlive it. Text made only of blanks
// comes back empty.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Reads the members of one record; the first member of the wrong kind is
// kept as the reason.
class Reader {
 public:
  // Only a reference is kept, so the parsed object has to outlive the Reader; the functions below
  // hold it in a local declared first.
  explicit Reader(const engine::JsonNode& object) : object_(object) {}

  // A missing or null member leaves out as it was, so the record's default stands. A member of the
  // wrong kind also leaves it unchanged, and reading goes on with the next member.
  void Whole(std::string_view name, std::int64_t& out) {
    const engine::JsonNode* member = object_.Find(name);
    if (!member || member->IsNull()) return;
    if (!IsWhole(*member)) return Wrong(name, "a whole number");
    out = static_cast<std::int64_t>(member->AsDouble());
  }
  void Whole(std::string_view name, int& out) {
    // Starting from the present value lets a missing or wrong member pass the range check
    // unchanged. Reading through 64 bits lets 3000000000 be seen as too large before it is
    // narrowed to int.
    std::int64_t value = out;
    Whole(name, value);
    if (value < INT32_MIN || value > INT32_MAX) return Wrong(name, "a whole number");
    out = static_cast<int>(value);
  }
  void Wholes(std::string_view name, std::vector<int>& out) {
    const engine::JsonNode* member = object_.Find(name);
    if (!member || member->IsNull()) return;
    if (!member->IsArray()) return Wrong(name, "a list of whole numbers");
    for (const engine::JsonNode& item : member->items()) {
      // The size is tested on the double, because casting one that does not fit an int is
      // undefined. Items read before a wrong one stay in out, so problem() has to be looked at
      // before the list is used.
      if (!IsWhole(item) || std::fabs(item.AsDouble()) > INT32_MAX) return Wrong(name, "a list of whole numbers");
      out.push_back(static_cast<int>(item.AsDouble()));
    }
  }
  const std::string& problem() const { return problem_; }

 private:
  static bool IsWhole(const engine::JsonNode& node) {
    if (!node.IsNumber()) return false;
    const double value = node.AsDouble();
    // Below 9.0e15 a double holds every whole number exactly (that ends at 2^53, about 9.007e15),
    // so the cast to int64 loses nothing. 5.0 passes and 5.5 does not.
    return std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 9.0e15;
  }
  void Wrong(std::string_view name, std::string_view kind) {
    if (problem_.empty()) problem_ = std::string(name) + " is not " + std::string(kind);
  }

  const engine::JsonNode& object_;
  std::string problem_;
};

// The value as a JSON object; nullopt when it is not one.
std::optional<engine::JsonNode> ObjectOf(const std::string& value) {
  engine::JsonNode node;
  if (!engine::JsonNode::TryParse(value, node) || !node.IsObject()) return std::nullopt;
  return node;
}

std::string CheckStreets(std::string_view name, const std::vector<int>& streets) {
  // The test uses the constants but the text spells out 0 to 23, so a change of range has to be
  // made in both.
  for (int street : streets)
    if (street < kFirstStreet || street > kLastStreet)
      return std::string(name) + " names street " + std::to_string(street) + ", outside 0 to 23";
  return {};
}

std::string CheckCounts(std::string_view name, const std::vector<int>& counts, int most) {
  for (int count : counts)
    if (count < 0 || count > most)
      return std::string(name) + " holds " + std::to_string(count) + ", outside 0 to " + std::to_string(most);
  return {};
}

std::string CheckAmount(std::string_view name, std::int64_t amount, std::int64_t most) {
  if (amount < 0 || amount > most)
    return std::string(name) + " is " + std::to_string(amount) + ", outside 0 to " + std::to_string(most);
  return {};
}

// What stops a read record: the reader's complaint, else the first of the
// range checks' on what it read; none when it is sound.
std::string FirstProblem(const Reader& r, std::initializer_list<std::string> checks) {
  // The reader's complaint goes first: a member of the wrong kind may have kept its default, which
  // the range checks would pass.
  if (!r.problem().empty()) return r.problem();
  for (const std::string& why : checks)
    if (!why.empty()) return why;
  return {};
}

std::string ReadPush(const std::string& value, Push1& push) {
  const std::optional<engine::JsonNode> object = ObjectOf(value);
  if (!object) return {};  // read as an empty record
  Reader r(*object);
  r.Whole("gc", push.gc);
  r.Whole("pc", push.pc);
  r.Wholes("progressLocation", push.progressLocation);
  r.Wholes("progressLevel", push.progressLevel);
  r.Whole("playerLevel", push.playerLevel);
  r.Whole("xp", push.xp);
  r.Wholes("lrProgressLocation", push.lrProgressLocation);
  r.Wholes("lrProgressLevel", push.lrProgressLevel);
  // The checks run on what the lines above have read, so they must stay after them. Their order
  // decides the reason given: with gc and xp both too large, only gc is named.
  const std::string why = FirstProblem(
      r, {CheckAmount("gc", push.gc, kMostCurrency), CheckAmount("pc", push.pc, kMostCurrency),
          CheckAmount("xp", push.xp, kMostExperience), CheckAmount("playerLevel", push.playerLevel, kMostPlayerLevel),
          CheckStreets("progressLocation", push.progressLocation),
          CheckCounts("progressLevel", push.progressLevel, kMostLevelCount),
          CheckStreets("lrProgressLocation", push.lrProgressLocation),
          CheckCounts("lrProgressLevel", push.lrProgressLevel, kMostLevelsPerStreet)});
  if (!why.empty()) return why;
  // An absent list has length 0, so sending entries in just one of the two is refused.
  if (push.lrProgressLocation.size() != push.lrProgressLevel.size())
    return "lrProgressLocation and lrProgressLevel have different lengths";
  return {};
}

std::string ReadEnable(const std::string& value, Enable& enable, bool& unreadable) {
  const std::optional<engine::JsonNode> object = ObjectOf(value);
  if (!object) {
    // Without the flag this would look the same as a readable record with no members, since both
    // return no reason.
    unreadable = true;
    return {};
  }
  Reader r(*object);
  r.Wholes("AutoCooker", enable.AutoCooker);
  r.Whole("Offer", enable.Offer);
  r.Whole("Challenge", enable.Challenge);
  r.Whole("challengeProgress", enable.challengeProgress);
  r.Whole("SeasonalEventLevelProgress", enable.SeasonalEventLevelProgress);
  return FirstProblem(
      r, {CheckAmount("challengeProgress", enable.challengeProgress, kMostLevelsPerStreet),
          CheckAmount("SeasonalEventLevelProgress", enable.SeasonalEventLevelProgress, kMostLevelsPerStreet)});
}

std::string ReadClear(const std::string& value, const SupportLimits& limits, std::vector<int>& ids) {
  const std::optional<engine::JsonNode> object = ObjectOf(value);
  if (!object) return "the CLEAR value is not a JSON object";
  const engine::JsonNode* list = object->Find("Achievement");
  if (!list || !list->IsString()) return "the CLEAR value has no Achievement text";
  const std::string& text = list->text();
  std::size_t begin = 0;
  // The <= also reads the piece after the last comma: "3, 7" gives 3 and 7, while "3," and an
  // empty text each yield an empty piece and are refused.
  while (begin <= text.size()) {
    const std::size_t comma = std::min(text.find(',', begin), text.size());
    const std::string_view piece = Trimmed(std::string_view(text).substr(begin, comma - begin));
    int id = 0;
    // At most nine digits keeps id within 999999999, which fits an int. A minus sign is not a
    // digit, so id cannot be negative and only the upper bound is tested below.
    bool number = !piece.empty() && piece.size() <= 9;
    for (char c : piece) {
      if (c < '0' || c > '9') number = false;
      if (number) id = id * 10 + (c - '0');
    }
    if (!number) return "achievement \"" + std::string(piece) + "\" is not a number";
    if (id >= limits.achievementCount)
      return "achievement " + std::to_string(id) + " is not in the list of " + std::to_string(limits.achievementCount);
    ids.push_back(id);
    begin = comma + 1;
  }
  return {};
}

}  // namespace

std::vector<CustomerLostData> SplitMessage(std::string_view message) {
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  // "PUSH|{}|" gives three fields: "PUSH", "{}" and an empty one after the last bar, which the
  // pairing below skips as an empty key.
  while (begin <= message.size()) {
    const std::size_t bar = std::min(message.find('|', begin), message.size());
    fields.push_back(message.substr(begin, bar - begin));
    begin = bar + 1;
  }
  std::vector<CustomerLostData> pairs;
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    const std::string_view key = Trimmed(fields[i]);
    if (key.empty()) continue;
    pairs.push_back({std::string(key), i + 1 < fields.size() ? std::string(fields[i + 1]) : std::string()});
  }
  return pairs;
}

SupportMessage ReadMessage(std::string_view message, const SupportLimits& limits) {
  SupportMessage read;
  for (CustomerLostData& pair : SplitMessage(message)) {
    SupportStep step;
    // Set before the key is matched, so an unknown key still gives a step, of kind Other, and does
    // not refuse the message.
    step.key = pair.Key;
    std::string why;
    if (pair.Key == "PUSH") {
      step.kind = SupportStep::Kind::Push;
      why = ReadPush(pair.Value, step.push);
    } else if (pair.Key == "ENABLE") {
      step.kind = SupportStep::Kind::Enable;
      bool unreadable = false;
      why = ReadEnable(pair.Value, step.enable, unreadable);
      if (unreadable) step.key = "ENABLE (unreadable)";
    } else if (pair.Key == "CLEAR") {
      step.kind = SupportStep::Kind::Clear;
      why = ReadClear(pair.Value, limits, step.achievements);
    }
    if (!why.empty()) {
      // Steps from earlier pairs are dropped too, so a refused message leaves nothing to apply. A
      // refusal reads like "CLEAR: achievement 12 is not in the list of 10".
      read.refusal = pair.Key + ": " + why;
      read.steps.clear();
      return read;
    }
    read.steps.push_back(std::move(step));
  }
  return read;
}

}  // namespace social::support
