#include "app/localisation/Localization.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/i18n/DevanagariText.h"
#include "engine/i18n/RtlText.h"
#include "engine/json/Csv.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "state/global/Global.h"

namespace {

// The table keeps, for each key, only the text a lookup gives in the
// selected language (the first language's where that cell is empty), keys
// and texts in one block; a change of language reads the table again. The
// whole table's text (every language, about a megabyte) is let go once read.
struct Table {
  bool loaded = false;
  // The CSV a caller handed in (LoadCsv), read again on a change of language;
  // without it the packaged resource is.
  std::optional<std::string> given;
  std::vector<std::string> languages;  // column headers after "KEY"
  std::string texts;                   // every key and its text, one after the other
  std::unordered_map<std::string_view, std::string_view> byKey;
  int selected = 0;
};

Table& table() {
  static Table t;
  return t;
}

// The first `count` fields of one record, read as engine::ParseCsv reads
// them (quoted fields, doubled quotes, text after a closing quote kept),
// into fields[0] onwards, whose room is used again from record to record;
// gives how many were read (fewer when the record has fewer).
size_t LeadingFields(std::string_view record, size_t count, std::vector<std::string>& fields) {
  size_t read = 0;
  const auto slot = [&fields](size_t k) -> std::string& {
    if (fields.size() <= k) fields.resize(k + 1);
    fields[k].clear();
    return fields[k];
  };
  std::string* field = &slot(0);
  size_t i = 0;
  const size_t n = record.size();
  while (i < n) {
    const char c = record[i];
    if (c == '"' && field->empty()) {
      ++i;
      while (i < n) {
        const size_t quote = std::min(record.find('"', i), n);
        field->append(record.substr(i, quote - i));
        i = quote;
        if (i == n) break;
        if (i + 1 < n && record[i + 1] == '"') {
          *field += '"';
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      continue;
    }
    if (c == ',') {
      if (++read == count) return read;
      field = &slot(read);
      ++i;
      continue;
    }
    const size_t end = std::min(record.find(',', i), n);
    field->append(record.substr(i, end - i));
    i = end;
  }
  return read + 1;
}

int ColumnOf(const std::vector<std::string>& languages, std::string_view name) {
  for (size_t i = 0; i < languages.size(); ++i)
    if (languages[i] == name) return static_cast<int>(i);
  return -1;
}

// Fills the table from the CSV text in the language named, or the first
// when the table has no such column.
void Fill(Table& t, std::string_view text, std::string_view language) {
  t.languages.clear();
  t.texts.clear();
  t.byKey.clear();
  t.selected = 0;
  const std::vector<std::string_view> records = engine::SplitCsvRecords(text);
  if (records.empty()) return;
  std::vector<engine::CsvRecord> header = engine::ParseCsv(records.front());
  if (header.empty() || header.front().size() < 2) return;
  t.languages.assign(header.front().begin() + 1, header.front().end());
  const int column = ColumnOf(t.languages, language);
  t.selected = column < 0 ? 0 : column;
  const size_t wanted = static_cast<size_t>(t.selected) + 2;  // the key, then the languages up to the selected one

  struct Entry {
    size_t key, keyLength, text, textLength;
  };
  std::vector<Entry> entries;
  entries.reserve(records.size());
  std::vector<std::string> fields;
  for (size_t i = 1; i < records.size(); ++i) {
    const size_t read = LeadingFields(records[i], wanted, fields);
    if (fields.front().empty()) continue;
    // The selected language's cell; the first language's where it is empty
    // or the row ends before it.
    std::string_view shown;
    if (read == wanted && !fields[wanted - 1].empty())
      shown = fields[wanted - 1];
    else if (read >= 2)
      shown = fields[1];
    Entry e{t.texts.size(), fields.front().size(), 0, shown.size()};
    t.texts += fields.front();
    e.text = t.texts.size();
    t.texts += shown;
    entries.push_back(e);
  }
  t.texts.shrink_to_fit();
  t.byKey.reserve(entries.size());
  const std::string_view all = t.texts;
  // The first row of a key wins, as a later duplicate is most likely a slip.
  for (const Entry& e : entries) t.byKey.emplace(all.substr(e.key, e.keyLength), all.substr(e.text, e.textLength));
}

// Reads the table's text again, for the language named; false when there
// is none to read.
bool Refill(Table& t, std::string_view language) {
  if (t.given) {
    Fill(t, *t.given, language);
    return true;
  }
  const std::optional<std::string> text = engine::Resources::LoadText(Localization::kResourceName);
  if (!text) {
    engine::Log::Error("Localization: the text table \"Localization\" is missing; keys show as they are");
    return false;
  }
  Fill(t, *text, language);
  return true;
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
  if (Refill(t, Global::oldLanguageSelected()) && t.languages.empty())
    engine::Log::Error("Localization: the text table has no header row");
}

bool Localization::LoadCsv(std::string_view csv) {
  Table& t = table();
  t.loaded = true;
  t.given = std::string(csv);
  Fill(t, *t.given, Global::oldLanguageSelected());
  return !t.languages.empty();
}

void Localization::ResetForTests() {
  table() = Table{};
  onLocalize.Clear();
}

std::string Localization::Get(std::string_view key) {
  if (key.empty()) return {};
  EnsureLoaded();
  const Table& t = table();
  const auto found = t.byKey.find(key);
  std::string result(found == t.byKey.end() ? key : found->second);
  if (Global::oldLanguageSelected() == "Hindi") result = engine::DevanagariText::Fix(result);
  return result;
}

bool Localization::Exists(std::string_view key) {
  EnsureLoaded();
  return table().byKey.count(key) != 0;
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
  const int col = ColumnOf(t.languages, name);
  if (col < 0) return false;
  if (col != t.selected) Refill(t, name);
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
