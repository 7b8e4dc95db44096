/*
 * Parses a variant's JSON text into twelve pack lists, chooses the list for the current day of a
 * window, builds the countdown texts and writes store prices back into the JSON. Parsing, key
 * lookup and the choice of a list all rest on one rule: a list's index equals its
 * PersistentPackCycle value. ParsePersistentStarterPack and LocalizePrices each parse the text on
 * their own, so localized text has to be parsed again before its prices reach a record. The
 * functions keep no state between calls.
 */
#include "services/offers/persistentpack/PersistentPackData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/json/JsonNode.h"
#include "engine/text/Format.h"

namespace offers::persistentpack {

namespace {

// An index here must equal the PersistentPackCycle value, as ListKey and CycleOfListKey cast
// between the two and the parser fills lists[i] from key i. "Large_Cycle1_Day1" at index 3 is
// LargeCycle1Day1 = 3. A changed order would put packs under another day or family without any
// error.
constexpr std::array<std::string_view, 12> kListKeysByCycle = {
    "Escalate_Cycle1_Day1", "Escalate_Cycle1_Day2", "Escalate_Cycle1_Day3", "Large_Cycle1_Day1",
    "Large_Cycle1_Day2",    "Large_Cycle1_Day3",    "Escalate_Cycle2_Day1", "Escalate_Cycle2_Day2",
    "Escalate_Cycle2_Day3", "Large_Cycle2_Day1",    "Large_Cycle2_Day2",    "Large_Cycle2_Day3"};

// Both escalating cycles come before the large ones here, so an index into this table is not a
// PersistentPackCycle. LocalizePrices needs the first three keys to be the escalating cycle-1
// lists.
constexpr std::array<std::string_view, 12> kListKeysInFileOrder = {
    "Escalate_Cycle1_Day1", "Escalate_Cycle1_Day2", "Escalate_Cycle1_Day3", "Escalate_Cycle2_Day1",
    "Escalate_Cycle2_Day2", "Escalate_Cycle2_Day3", "Large_Cycle1_Day1",    "Large_Cycle1_Day2",
    "Large_Cycle1_Day3",    "Large_Cycle2_Day1",    "Large_Cycle2_Day2",    "Large_Cycle2_Day3"};

constexpr std::array<std::string_view, 10> kSkus = {
    "starter_v3_gem_pack3",      "starter_v3_coin_pack2",    "starter_v3_coin_pack1",    "starter_v3_gem_pack5",
    "starter_v3_coin_pack3",     "starter_v3_combo_pack_20", "starter_v3_combo_pack_10", "starter_v3_combo_pack_5",
    "starter_v3_combo_pack_100", "starter_v3_gem_pack2"};

// The record's fields by their file names.
using Field = std::string PersistentPackCycleData::*;
// A JSON key is read only if it matches a name here letter for letter. A field added to the record
// needs a row too, or it stays empty after parsing.
constexpr std::pair<std::string_view, Field> kFields[] = {
    {"id", &PersistentPackCycleData::id},
    {"type", &PersistentPackCycleData::type},
    {"skuName", &PersistentPackCycleData::skuName},
    {"coinRewarded", &PersistentPackCycleData::coinRewarded},
    {"gemRewarded", &PersistentPackCycleData::gemRewarded},
    {"offerCoinMultipier", &PersistentPackCycleData::offerCoinMultipier},
    {"offerGemMultipier", &PersistentPackCycleData::offerGemMultipier},
    {"coinDisplay", &PersistentPackCycleData::coinDisplay},
    {"gemDisplay", &PersistentPackCycleData::gemDisplay},
    {"price", &PersistentPackCycleData::price},
    {"usdPrice", &PersistentPackCycleData::usdPrice},
    {"primaryTag", &PersistentPackCycleData::primaryTag},
    {"secondaryTag", &PersistentPackCycleData::secondaryTag},
    {"popUpId", &PersistentPackCycleData::popUpId},
    {"isEnabled", &PersistentPackCycleData::isEnabled},
    {"offerEndPopup", &PersistentPackCycleData::offerEndPopup},
    {"showTimer", &PersistentPackCycleData::showTimer},
    {"priority", &PersistentPackCycleData::priority},
    {"startDate", &PersistentPackCycleData::startDate},
    {"validDays", &PersistentPackCycleData::validDays},
    {"endDate", &PersistentPackCycleData::endDate},
    {"minLevel", &PersistentPackCycleData::minLevel},
    {"maxCount", &PersistentPackCycleData::maxCount},
    {"frequency", &PersistentPackCycleData::frequency},
    {"showPopUp", &PersistentPackCycleData::showPopUp},
    {"showCount", &PersistentPackCycleData::showCount},
    {"offerPercent", &PersistentPackCycleData::offerPercent},
    {"increaseCoinMultiplierAfter", &PersistentPackCycleData::increaseCoinMultiplierAfter},
    {"increaseGemMultiplierAfter", &PersistentPackCycleData::increaseGemMultiplierAfter},
    {"offerCoinRewarded", &PersistentPackCycleData::offerCoinRewarded},
    {"offerGemRewarded", &PersistentPackCycleData::offerGemRewarded},
};

// The search goes on behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, since find would then match at every position.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

PersistentStarterPackType VariantOfAbValue(std::string_view value) {
  if (value == "1") return PersistentStarterPackType::Var2;
  if (value == "2") return PersistentStarterPackType::Var3;
  return PersistentStarterPackType::Var1;
}

std::string FileNameAccordingToVariant(PersistentStarterPackType type) {
  switch (type) {
    case PersistentStarterPackType::Var2:
      return "PersistentStarterPack/PersistentStarterPackData-Var2";
    case PersistentStarterPackType::Var3:
      return "PersistentStarterPack/PersistentStarterPackData-Var3";
    case PersistentStarterPackType::Var1:
      break;
  }
  return "PersistentStarterPack/PersistentStarterPackData-Var1";
}

// The index is not checked, so the value has to be one of the twelve enumerators.
std::string_view ListKey(PersistentPackCycle cycle) { return kListKeysByCycle[static_cast<size_t>(cycle)]; }

std::optional<PersistentPackCycle> CycleOfListKey(std::string_view key) {
  for (size_t i = 0; i < kListKeysByCycle.size(); ++i)
    if (kListKeysByCycle[i] == key) return static_cast<PersistentPackCycle>(i);
  return std::nullopt;
}

const std::array<std::string_view, 12>& ListKeysInFileOrder() { return kListKeysInFileOrder; }

// Reads the leading digits and ignores what follows them: " 250 coins" gives 250 and "1.5" gives
// 1. A minus sign is accepted, a plus sign is not. Empty text and a value too large for int64_t
// both give 0.
int64_t Number(const std::string& field) {
  int64_t value = 0;
  const char* begin = field.data();
  const char* end = begin + field.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() ? value : 0;
}

// The text is not trimmed and "1" does not count: "True" gives true, while "true " with a trailing
// space gives false.
bool Flag(const std::string& field) {
  std::string lower = field;
  // The character is taken as unsigned because tolower is undefined for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

std::optional<PersistentStarterPack> ParsePersistentStarterPack(std::string_view text, std::string* why) {
  engine::JsonNode root;
  std::string error;
  // Tested before parsing, so that a file that isn't there, which LoadData passes on as empty
  // text, gets a reason of its own.
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    if (why) *why = "the data text is empty";
    return std::nullopt;
  }
  if (!engine::JsonNode::TryParse(text, root, &error) || !root.IsObject()) {
    if (why) *why = error.empty() ? "the data text is not a JSON object" : error;
    return std::nullopt;
  }
  PersistentStarterPack pack;
  for (size_t i = 0; i < kListKeysByCycle.size(); ++i) {
    // An object with none of the twelve keys still yields a record, so success does not mean there
    // is a pack to sell. Users of a list have to allow for an empty one.
    const engine::JsonNode* list = root.Find(kListKeysByCycle[i]);
    if (!list || !list->IsArray()) continue;
    for (const engine::JsonNode& entry : list->items()) {
      if (!entry.IsObject()) continue;
      PersistentPackCycleData data;
      // An absent or null field stays an empty string, which Number later reads as 0 and Flag as
      // false.
      for (const auto& [name, field] : kFields)
        if (const engine::JsonNode* value = entry.Find(name); value && !value->IsNull()) data.*field = value->Value();
      pack.lists[i].push_back(std::move(data));
    }
  }
  return pack;
}

const std::array<std::string_view, 10>& PersistentStarterPackSkus() { return kSkus; }

bool IsPersistentStarterPackSku(std::string_view sku) {
  return std::find(kSkus.begin(), kSkus.end(), sku) != kSkus.end();
}

// 23h 59m is still day 1, 24h is day 2 and 48h is day 3. A negative span gives day 1 and a span
// past the window's end stays at day 3, which keeps the index in ChooseCycle within its family's
// three lists.
int WindowDay(engine::TimeSpan elapsed) {
  const int days = elapsed.Days();
  if (days < 1) return 1;
  if (days == 1) return 2;
  return 3;
}

PersistentPackCycle ChooseCycle(PersistentStarterPackType type, contracts::StarterPackSkuSet skuSet, int cycleNumber,
                                engine::TimeSpan elapsed) {
  const int day = WindowDay(elapsed);
  if (type != PersistentStarterPackType::Var1) return static_cast<PersistentPackCycle>(day - 1);
  const bool large = skuSet == contracts::StarterPackSkuSet::var_large_combo_pack;
  // Var1 with the large set, in its second window and 30 hours in: base is 6 + 3 = 9, the day is
  // 2, and 9 + 2 - 1 = 10 is LargeCycle2Day2.
  const int base = (cycleNumber > 1 ? 6 : 0) + (large ? 3 : 0);
  return static_cast<PersistentPackCycle>(base + day - 1);
}

// Hours and minutes are the parts left over after the whole days, not totals, so 29 hours and 3
// minutes read "1d:5h:3m".
std::string TileCountdownText(engine::TimeSpan remaining) {
  return std::to_string(remaining.Days()) + "d:" + std::to_string(remaining.Hours()) +
         "h:" + std::to_string(remaining.Minutes()) + "m";
}

std::string PopupCountdownText(std::string templateText, engine::TimeSpan remaining, bool arabic) {
  const int d = remaining.Days();
  // Only hours, minutes and seconds have marks to fill, so whole days go into the hours: 2 days
  // and 23 hours give 48 + 23 = 71.
  const int hours = remaining.Hours() + (d >= 1 && d <= 4 ? 24 * d : 0);
  // A clock's two digits each ("71:47:05"), where the plain number dropped
  // the zero of a seconds' or minutes' figure below ten ("71:47:5").
  const std::string hh = engine::Format("{0:00}", hours);
  const std::string mm = engine::Format("{0:00}", remaining.Minutes());
  const std::string ss = engine::Format("{0:00}", remaining.Seconds());
  // Right-to-left shaping turns "[HH]" into "[]HH"; either form is filled.
  for (bool shaped : {true, false}) {
    // The shaped marks are tried for Arabic alone; the plain ones are tried in every language, so
    // an unshaped Arabic template is filled as well.
    if (shaped && !arabic) continue;
    ReplaceAll(templateText, shaped ? "[]HH" : "[HH]", hh);
    ReplaceAll(templateText, shaped ? "[]MM" : "[MM]", mm);
    ReplaceAll(templateText, shaped ? "[]SS" : "[SS]", ss);
  }
  return templateText;
}

std::optional<std::string> LocalizePrices(std::string_view text, PersistentStarterPackType type,
                                          const std::function<std::string(const std::string& sku)>& localizedPrice) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root) || !root.IsObject()) return std::nullopt;
  const size_t lists = type == PersistentStarterPackType::Var1 ? kListKeysInFileOrder.size() : 3;
  bool changed = false;
  for (size_t i = 0; i < lists; ++i) {
    engine::JsonNode* list = root.Find(kListKeysInFileOrder[i]);
    if (!list || !list->IsArray()) continue;
    for (size_t e = 0; e < list->Count(); ++e) {
      engine::JsonNode& entry = (*list)[e];
      if (!entry.IsObject()) continue;
      const engine::JsonNode* sku = entry.Find("skuName");
      if (!sku) continue;
      const std::string price = localizedPrice ? localizedPrice(sku->Value()) : std::string();
      // With no callback or no store price, the entry keeps the price from the data text.
      if (price.empty()) continue;
      entry.Set("price", engine::JsonNode(price));
      changed = true;
    }
  }
  if (!changed) return std::nullopt;
  return root.Dump();
}

}  // namespace offers::persistentpack
