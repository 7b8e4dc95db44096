/*
 * Turns the reward table's JSON text into one amount row per array entry, all or nothing. The
 * parser checks the outer shape first, then passes each value present through a strict
 * whole-number reader. The first failure drops the rows gathered so far and leaves its reason in
 * the caller's string, if one was given.
 */
#include "progression/dailyreward/DailyRewardTable.h"

#include <charconv>
#include <limits>

#include "engine/json/JsonNode.h"

namespace dailyreward {

namespace {

// The value's JSON text with its quotes blanked and trimmed, as a whole
// number of 0 or more; nothing for anything else.
std::optional<int32_t> ReadAmount(const engine::JsonNode& value) {
  if (value.IsNull()) return 0;
  if (!value.IsNumber() && !value.IsString()) return std::nullopt;
  std::string text = value.IsString() ? value.text() : value.Value();
  // A quote inside the digits becomes a space the trim can't remove, so 1"5 turns into "1 5" and
  // is refused below.
  for (char& c : text)
    if (c == '"') c = ' ';
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Blank text is refused, unlike null, which counts as 0.
  if (first == std::string::npos) return std::nullopt;
  const size_t last = text.find_last_not_of(" \t\r\n");
  const std::string_view digits(text.data() + first, last - first + 1);
  if (digits == "null") return 0;
  int64_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Parsing must use up the whole text: "12.5" stops at the dot and is refused, not cut to 12.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Reading into 64 bits lets 2147483648 parse and be refused here, before the cast could change
  // it.
  if (number < 0 || number > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(number);
}

}  // namespace

std::optional<std::vector<DailyRewardAmount>> ParseDailyRewardDataLite(std::string_view text, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::vector<DailyRewardAmount>> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  engine::JsonNode root;
  std::string error;
  if (!engine::JsonNode::TryParse(text, root, &error) || !root.IsObject())
    return fail("not a JSON object" + (error.empty() ? std::string() : ": " + error));
  const engine::JsonNode* rows = root.Find("Daily reward");
  if (!rows || !rows->IsArray()) return fail("no \"Daily reward\" array");
  if (rows->Count() == 0) return fail("\"Daily reward\" has no rows");
  std::vector<DailyRewardAmount> table;
  table.reserve(rows->Count());
  for (size_t i = 0; i < rows->Count(); ++i) {
    const engine::JsonNode& row = (*rows)[i];
    if (!row.IsObject()) return fail("row " + std::to_string(i + 1) + " is not an object");
    DailyRewardAmount amount;
    // The pointers aim into this pass's row, so it is filled before being copied into the table;
    // "Gems" lands in golds.
    const std::pair<const char*, int32_t*> fields[] = {
        {"Coins", &amount.coins}, {"Gems", &amount.golds}, {"KCash", &amount.kCash}};
    for (const auto& [key, field] : fields) {
      const engine::JsonNode* value = row.Find(key);
      if (!value) continue;
      std::optional<int32_t> read = ReadAmount(*value);
      if (!read)
        return fail("row " + std::to_string(i + 1) + " \"" + key + "\" is not a whole number: " + value->Dump());
      *field = *read;
    }
    table.push_back(amount);
  }
  return table;
}

}  // namespace dailyreward
