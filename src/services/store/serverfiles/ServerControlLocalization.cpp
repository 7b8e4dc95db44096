/*
 * Keeps the store texts in one static table and answers lookups from it. LoadCSV swaps in a new
 * set of languages and texts, while the selected language and the overrides live beside them and
 * survive the swap. Get and Exists call LoadDictionary first, so a lookup made before the store
 * files arrive falls back on the built-in table. Get then tries the override, the selected column
 * and the first column in that order.
 */
#include "services/store/serverfiles/ServerControlLocalization.h"

#include <algorithm>
#include <optional>

#include "app/localisation/Localization.h"
#include "engine/core/Log.h"
#include "engine/json/Csv.h"
#include "engine/storage/Resources.h"

namespace store::serverfiles {
namespace {

// The position of a language in languages is also the position of its text in each vector of
// texts. The transparent std::less<> lets the maps be searched with a string_view without building
// a string.
struct Table {
  std::vector<std::string> languages;
  std::map<std::string, std::vector<std::string>, std::less<>> texts;
  std::map<std::string, std::string, std::less<>> replacements;
  std::string language;
  bool loaded = false;
};

Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

bool ServerControlLocalization::LoadCSV(std::string_view csv) {
  std::vector<engine::CsvRecord> records = engine::ParseCsv(csv);
  // Checked before the table is touched, so a refused text leaves it whole. The header needs a
  // label and at least one language.
  if (records.size() < 2 || records.front().size() < 2) {
    engine::Log::Warning("[LiveOps] The store files' text table has no header and key rows; the table in use stays");
    return false;
  }
  Table& table = TheTable();
  table.languages.assign(records.front().begin() + 1, records.front().end());
  table.texts.clear();
  for (std::size_t i = 1; i < records.size(); ++i) {
    engine::CsvRecord& row = records[i];
    if (row.size() < 2 || row.front().empty()) continue;
    // Sized by the languages, not by the row. Under "KEY,English,French,Arabic" the row
    // "HI,Hello,Bonjour" gives "Hello", "Bonjour" and "", and Get answers Arabic with "Hello".
    std::vector<std::string> texts(table.languages.size());
    // Field 0 is the key, so language c sits in field c + 1. The key itself is not moved and is
    // still readable below.
    for (std::size_t c = 0; c < texts.size() && c + 1 < row.size(); ++c) texts[c] = std::move(row[c + 1]);
    table.texts[row.front()] = std::move(texts);
  }
  table.loaded = true;
  return true;
}

bool ServerControlLocalization::localizationHasBeenSet() { return TheTable().loaded; }

std::string ServerControlLocalization::language() { return TheTable().language; }

void ServerControlLocalization::set_language(std::string_view name) { TheTable().language = std::string(name); }

std::vector<std::string> ServerControlLocalization::knownLanguages() {
  LoadDictionary();
  return TheTable().languages;
}

bool ServerControlLocalization::HasLanguage(std::string_view name) {
  const std::vector<std::string>& languages = TheTable().languages;
  return std::find(languages.begin(), languages.end(), name) != languages.end();
}

bool ServerControlLocalization::LoadDictionary() {
  Table& table = TheTable();
  // A table set earlier by LoadCSV is kept; the built-in one does not replace it.
  if (table.loaded) return !table.languages.empty();
  if (std::optional<std::string> text = engine::Resources::LoadText(kBuiltInTable)) LoadCSV(*text);
  if (!table.loaded)
    engine::Log::Warning("[LiveOps] The built-in store text table does not read; store texts show their keys");
  table.loaded = true;
  return !table.languages.empty();
}

int ServerControlLocalization::Column() {
  Table& table = TheTable();
  // The first lookup without a selected language adopts the game's and stores it; later lookups
  // keep it until set_language is called.
  if (table.language.empty()) table.language = Localization::language();
  const auto it = std::find(table.languages.begin(), table.languages.end(), table.language);
  return it == table.languages.end() ? 0 : static_cast<int>(it - table.languages.begin());
}

std::string ServerControlLocalization::Get(std::string_view key) {
  if (key.empty()) return "";
  LoadDictionary();
  Table& table = TheTable();
  // Overrides come before the table, so they also answer keys that the table lacks.
  if (const auto r = table.replacements.find(key); r != table.replacements.end()) return r->second;
  const auto it = table.texts.find(key);
  if (it == table.texts.end() || it->second.empty()) return std::string(key);
  const std::vector<std::string>& texts = it->second;
  const std::size_t column = static_cast<std::size_t>(Column());
  if (column >= texts.size() || texts[column].empty()) return texts.front();
  return texts[column];
}

// Looks at the table alone: a key that has just an override does not exist here.
bool ServerControlLocalization::Exists(std::string_view key) {
  LoadDictionary();
  return TheTable().texts.contains(key);
}

void ServerControlLocalization::ReplaceKey(std::string_view key, std::string_view value) {
  if (value.empty())
    TheTable().replacements.erase(std::string(key));
  else
    TheTable().replacements[std::string(key)] = std::string(value);
}

void ServerControlLocalization::ClearReplacements() { TheTable().replacements.clear(); }

void ServerControlLocalization::ResetForTests() { TheTable() = Table{}; }

}  // namespace store::serverfiles
