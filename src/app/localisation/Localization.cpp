#include "app/localisation/Localization.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/i18n/DevanagariText.h"
#include "engine/i18n/RtlText.h"
#include "engine/json/Csv.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "state/global/Global.h"

namespace {

// The table keeps the text as read and an index of where each key's row is;
// a row's cells are read the first time the row is asked for. Reading every
// cell of the whole table up front cost more than the rest of the start-up's
// text work together, for the few dozen rows a run shows.
struct Table {
  bool loaded = false;
  std::string text;
  std::vector<std::string> languages;                                   // column headers after "KEY"
  std::deque<std::string> quotedKeys;                                   // keys written in quotes, unquoted
  std::unordered_map<std::string_view, std::string_view> rowText;       // key -> its record's text
  std::unordered_map<std::string_view, std::vector<std::string>> rows;  // key -> cells per language, once read
  int selected = 0;
};

Table& table() {
  static Table t;
  return t;
}

void Fill(Table& t, std::string text) {
  t.text = std::move(text);
  t.languages.clear();
  t.quotedKeys.clear();
  t.rowText.clear();
  t.rows.clear();
  t.selected = 0;
  const std::vector<std::string_view> records = engine::SplitCsvRecords(t.text);
  if (records.empty()) return;
  std::vector<engine::CsvRecord> header = engine::ParseCsv(records.front());
  if (header.empty() || header.front().size() < 2) return;
  t.languages.assign(header.front().begin() + 1, header.front().end());
  t.rowText.reserve(records.size());
  for (size_t i = 1; i < records.size(); ++i) {
    const std::string_view record = records[i];
    std::string_view key = record.substr(0, std::min(record.find(','), record.size()));
    if (!key.empty() && key.front() == '"') {
      // Only a quoted key needs the quoting rules; it is kept apart, as the
      // index holds views.
      std::vector<engine::CsvRecord> parsed = engine::ParseCsv(record);
      t.quotedKeys.push_back(parsed.empty() || parsed.front().empty() ? std::string() : parsed.front().front());
      key = t.quotedKeys.back();
    }
    if (key.empty()) continue;
    // The first row of a key wins, as a later duplicate is most likely a slip.
    t.rowText.emplace(key, record);
  }
}

// The cells of a key's row, read from the text the first time; null when the
// table has no such key.
const std::vector<std::string>* CellsOf(Table& t, std::string_view key) {
  if (auto found = t.rows.find(key); found != t.rows.end()) return &found->second;
  auto at = t.rowText.find(key);
  if (at == t.rowText.end()) return nullptr;
  std::vector<engine::CsvRecord> parsed = engine::ParseCsv(at->second);
  std::vector<std::string> cells;
  if (!parsed.empty() && !parsed.front().empty())
    cells.assign(std::make_move_iterator(parsed.front().begin() + 1), std::make_move_iterator(parsed.front().end()));
  return &t.rows.emplace(at->first, std::move(cells)).first->second;
}

int ColumnOf(const Table& t, std::string_view name) {
  for (size_t i = 0; i < t.languages.size(); ++i)
    if (t.languages[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  size_t pos = 0;
  while ((pos = text.find(from, pos)) != std::string::npos) {
    text.replace(pos, from.size(), to);
    pos += to.size();
  }
  return text;
}

void Localization::EnsureLoaded() {
  Table& t = table();
  if (t.loaded) return;
  t.loaded = true;
  auto text = engine::Resources::LoadText(kResourceName);
  if (!text) {
    engine::Log::Error("Localization: the text table \"Localization\" is missing; keys show as they are");
  } else {
    Fill(t, std::move(*text));
    if (t.languages.empty()) engine::Log::Error("Localization: the text table has no header row");
  }
  int col = ColumnOf(t, Global::oldLanguageSelected());
  t.selected = col < 0 ? 0 : col;
}

bool Localization::LoadCsv(std::string_view csv) {
  Table& t = table();
  t.loaded = true;
  Fill(t, std::string(csv));
  int col = ColumnOf(t, Global::oldLanguageSelected());
  t.selected = col < 0 ? 0 : col;
  return !t.languages.empty();
}

void Localization::ResetForTests() {
  table() = Table{};
  onLocalize.Clear();
}

std::string Localization::Get(std::string_view key) {
  if (key.empty()) return {};
  EnsureLoaded();
  Table& t = table();
  std::string result;
  const std::vector<std::string>* row = CellsOf(t, key);
  if (!row) {
    result = std::string(key);
  } else {
    const auto& cells = *row;
    size_t col = static_cast<size_t>(t.selected);
    if (col < cells.size() && !cells[col].empty())
      result = cells[col];
    else if (!cells.empty())
      result = cells[0];
  }
  if (Global::oldLanguageSelected() == "Hindi") result = engine::DevanagariText::Fix(result);
  return result;
}

bool Localization::Exists(std::string_view key) {
  EnsureLoaded();
  return table().rowText.count(key) != 0;
}

std::string Localization::language() {
  EnsureLoaded();
  const Table& t = table();
  if (t.languages.empty()) return std::string(kDefaultLanguage);
  return t.languages[static_cast<size_t>(t.selected)];
}

std::vector<std::string> Localization::knownLanguages() {
  EnsureLoaded();
  return table().languages;
}

bool Localization::Select(std::string_view name) {
  Table& t = table();
  int col = ColumnOf(t, name);
  if (col < 0) return false;
  t.selected = col;
  return true;
}

void Localization::set_language(std::string_view name) {
  EnsureLoaded();
  if (name == language()) return;
  if (!Select(name)) {
    engine::Log::Warning("Localization: no column \"" + std::string(name) + "\"; the language stays \"" + language() +
                         "\"");
    return;
  }
  Global::set_oldLanguageSelected(std::string(name));
  onLocalize.Invoke();
}

bool Localization::IsArabicSelected() { return Global::oldLanguageSelected() == "Arabic"; }

std::string Localization::ArabicFix(std::string_view text, bool easternDigits) {
  return engine::ArabicFixer::Fix(text, false, easternDigits);
}

std::string Localization::ArabicForLabel(std::string_view text, bool easternDigits) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (easternDigits && c >= '0' && c <= '9') {
      // U+0660 + d in UTF-8: D9 A0..A9.
      out += '\xD9';
      out += static_cast<char>(0xA0 + (c - '0'));
    } else {
      out += c;
    }
  }
  return out;
}

std::string Localization::GetWithArabicFix(std::string_view key) {
  std::string text = Get(key);
  if (IsArabicSelected()) text = ArabicFix(text, true);
  return text;
}

std::string Localization::ReplaceLocalize(std::string_view key, std::string_view oldValue, std::string_view newValue) {
  return ReplaceAll(Get(key), oldValue, newValue);
}

std::string Localization::ReplaceLocalizeWithArabicFix(std::string_view key, std::string_view oldValue,
                                                       std::string_view newValue) {
  return ReplaceAll(GetWithArabicFix(key), oldValue, newValue);
}

namespace {

// Pieces of text split at sep, at most the first two (a missing one is none).
std::pair<std::string_view, std::optional<std::string_view>> FirstTwo(std::string_view text, std::string_view sep) {
  size_t at = text.find(sep);
  if (at == std::string_view::npos) return {text, std::nullopt};
  std::string_view rest = text.substr(at + sep.size());
  size_t next = rest.find(sep);
  return {text.substr(0, at), rest.substr(0, next)};
}

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

std::string Localization::LocalizeAndReplaceVal(std::string_view value) {
  auto [first, second] = FirstTwo(value, ",");
  if (first.empty()) return std::string(value);
  // Not a composite: without a second piece there is no separator, and without
  // the separator in the first piece there is no key. Shown as written.
  if (!second || second->empty()) return std::string(value);
  std::string_view sep =
      second->substr(0, std::min(second->size(), Utf8Length(static_cast<unsigned char>((*second)[0]))));
  auto [lead, key] = FirstTwo(first, sep);
  if (!key) return std::string(value);
  return std::string(lead) + std::string(*second) + " " + Get(*key);
}
