/*
 * Turns the quest JSON text into six quest lists and a reward table, noting what could not be read
 * as lines of text. Read takes the sections in a fixed order and hands each to ReadSection, which
 * passes its two lists to ReadList; the reward rows come last. The readers share one problems list
 * and write into the same QuestData, so what was read before a failure stays in the result. Parse
 * is the strict form: it gives the data only when the problems list stayed empty.
 */
#include "progression/quests/Quest.h"

#include <charconv>

#include "engine/json/JsonNode.h"

namespace {

std::string_view TrimmedView(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number written as digits (a sign allowed), white space around it
// ignored; nothing for anything else, a fraction or a number out of range.
std::optional<int> WholeNumber(std::string_view text) {
  text = TrimmedView(text);
  // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early counts as failure: "12.5" reads 12 but leaves end at the dot, so nothing is
  // returned.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> WholeNumber(const engine::JsonNode& value) {
  if (!value.IsNumber() && !value.IsString()) return std::nullopt;
  return WholeNumber(std::string_view(value.text()));
}

// Empty parts are kept and there is always at least one part: "5,,7" gives "5", "" and "7", and an
// empty text gives one empty part.
std::vector<std::string> Split(std::string_view text) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    const size_t comma = text.find(',', from);
    parts.emplace_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
    if (comma == std::string_view::npos) return parts;
    from = comma + 1;
  }
}

std::optional<std::vector<int>> NumberList(const engine::JsonNode& value) {
  if (!value.IsNumber() && !value.IsString()) return std::nullopt;
  std::vector<int> out;
  for (const std::string& part : Split(value.text())) {
    const std::optional<int> n = WholeNumber(std::string_view(part));
    // One bad part refuses the whole list, an empty part included, so "10,,30" and "10,20," both
    // fail.
    if (!n) return std::nullopt;
    out.push_back(*n);
  }
  return out;
}

// One quest list: a quest per entry that holds a known key, up to the first
// entry that cannot be read.
void ReadList(const engine::JsonNode& list, const std::string& where, std::vector<Quest>& out,
              std::vector<std::string>& problems) {
  out.clear();
  if (!list.IsArray()) {
    problems.push_back(where + " is not a list");
    return;
  }
  for (size_t i = 0; i < list.Count(); ++i) {
    const engine::JsonNode& entry = list[i];
    const std::string at = where + " entry " + std::to_string(i);
    if (!entry.IsObject()) {
      problems.push_back(at + " is not an object");
      return;
    }
    std::optional<Quest> quest;
    for (size_t k = 0; k < entry.Count(); ++k) {
      const std::string& key = entry.KeyAt(k);
      const engine::JsonNode& value = entry[k];
      std::vector<int> Quest::*field = nullptr;
      if (key == "quest_target") field = &Quest::targetProgress;
      if (key == "quest_gc") field = &Quest::gc;
      if (key == "quest_pc") field = &Quest::pc;
      if (key == "quest_pc1") field = &Quest::pc1;
      const bool number = key == "quest_id" || key == "quest_cheatValue";
      const bool text = key == "quest_name" || key == "quest_description";
      if (!field && !number && !text) continue;
      // Made before the value is checked, so an entry whose first known key has a bad value still
      // reaches the list, holding its defaults.
      if (!quest) quest.emplace();
      if (number) {
        const std::optional<int> n = WholeNumber(value);
        if (!n) {
          problems.push_back(at + ": " + key + " is not a whole number");
          // The half-read quest is kept: keys met before the bad one hold their values, the rest
          // their defaults, and the entries after this one are not read.
          out.push_back(std::move(*quest));
          return;
        }
        (key == "quest_id" ? quest->id : quest->cheatValue) = *n;
      } else if (text) {
        (key == "quest_name" ? quest->name : quest->description) = value.Value();
      } else {
        std::optional<std::vector<int>> numbers = NumberList(value);
        if (!numbers) {
          problems.push_back(at + ": " + key + " is not a list of whole numbers");
          out.push_back(std::move(*quest));
          return;
        }
        (*quest).*field = std::move(*numbers);
      }
    }
    if (quest) out.push_back(std::move(*quest));
  }
}

void ReadSection(const engine::JsonNode& section, const std::string& name, std::vector<Quest>& common,
                 std::vector<Quest>& specific, std::vector<std::string>& problems) {
  if (!section.IsObject()) {
    problems.push_back("\"" + name + "\" is not an object");
    return;
  }
  const engine::JsonNode* c = section.Find("Common");
  const engine::JsonNode* s = section.Find("Specific");
  // Both keys are checked before either list is read, so a missing "Specific" leaves "Common"
  // unread too. A key holding null counts as present and leaves its list untouched.
  if (!c || !s) {
    problems.push_back("\"" + name + "\" lacks \"" + (c ? "Specific" : "Common") + "\"");
    return;
  }
  if (!c->IsNull()) ReadList(*c, name + " Common", common, problems);
  if (!s->IsNull()) ReadList(*s, name + " Specific", specific, problems);
}

void ReadRewards(const engine::JsonNode& rewards, QuestData& data, std::vector<std::string>& problems) {
  std::vector<std::pair<std::string, std::string>> rows;
  if (rewards.IsArray())
    for (const engine::JsonNode& entry : rewards.items())
      for (size_t k = 0; entry.IsObject() && k < entry.Count(); ++k)
        if (entry.KeyAt(k).find("gc") != std::string::npos) rows.emplace_back(entry.KeyAt(k), entry[k].Value());
  if (rows.empty()) {
    problems.push_back("\"SpecificQuestReward\" holds no \"gc\" row");
    return;
  }
  // The first row sets the width. After "200,250,300,350" it is 4: a row "100,150" is padded to
  // "100", "150", "", "", while a row of five parts ends the read.
  const size_t columns = Split(rows.front().second).size();
  std::vector<std::vector<std::string>> table;
  for (const auto& [key, value] : rows) {
    std::vector<std::string> parts = Split(value);
    if (parts.size() > columns) {
      problems.push_back("\"SpecificQuestReward\" row " + key + " has more parts than the first row");
      return;
    }
    parts.resize(columns);
    table.push_back(std::move(parts));
  }
  // Stored only once every row has passed, so a refused row leaves both the table and the map
  // untouched. When a key repeats, the map keeps the last value and the table keeps both rows.
  data.cityQuestGC = std::move(table);
  for (const auto& [key, value] : rows) data.SpecificQuestReward[key] = value;
}

}  // namespace

int Quest::Entry(const std::vector<int>& list, int choice) {
  if (list.empty()) return 0;
  // With {10, 20, 30, 40}, choice 2 gives 30, while 4 or -1 falls back to 10. The empty check has
  // to come first, since index 0 must exist here.
  if (choice < 0 || choice >= static_cast<int>(list.size())) choice = 0;
  return list[static_cast<size_t>(choice)];
}

std::vector<Quest>* QuestData::OfType(int type) {
  switch (type) {
    case 0:
      return &ClearCommon;
    case 1:
      return &ClearSpeciific;
    case 2:
      return &CollectCommon;
    case 3:
      return &CollectSpecific;
    case 4:
      return &ServeCommon;
    case 5:
      return &ServeSpecific;
    default:
      return nullptr;
  }
}

QuestData::Reading QuestData::Read(std::string_view text) {
  Reading r;
  engine::JsonNode root;
  std::string error;
  text = TrimmedView(text);
  // The three bytes are the UTF-8 byte order mark, which the trimming above does not count as
  // white space.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!engine::JsonNode::TryParse(text, root, &error) || !root.IsObject()) {
    r.problems.push_back("not a JSON object" + (error.empty() ? std::string() : " (" + error + ")"));
    return r;
  }
  QuestData& data = r.data;
  const std::pair<const char*, std::pair<std::vector<Quest>*, std::vector<Quest>*>> sections[] = {
      {"Clear", {&data.ClearCommon, &data.ClearSpeciific}},
      {"Collect", {&data.CollectCommon, &data.CollectSpecific}},
      {"Serve", {&data.ServeCommon, &data.ServeSpecific}}};
  for (const auto& [name, lists] : sections) {
    const engine::JsonNode* section = root.Find(name);
    // A missing section ends the whole read, so the sections after it and the rewards stay empty.
    // A malformed one only adds a problem, and the loop goes on.
    if (!section) {
      r.problems.push_back(std::string("no \"") + name + "\"");
      return r;
    }
    if (!section->IsNull()) ReadSection(*section, name, *lists.first, *lists.second, r.problems);
  }
  const engine::JsonNode* rewards = root.Find("SpecificQuestReward");
  if (!rewards) {
    r.problems.push_back("no \"SpecificQuestReward\"");
    return r;
  }
  if (!rewards->IsNull()) ReadRewards(*rewards, data, r.problems);
  return r;
}

std::optional<QuestData> QuestData::Parse(std::string_view text, std::string* error) {
  Reading r = Read(text);
  if (!r.ok()) {
    if (error) *error = r.problems.front();
    return std::nullopt;
  }
  return std::move(r.data);
}
