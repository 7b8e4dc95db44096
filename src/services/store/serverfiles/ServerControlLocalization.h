#pragma once
// The server-controlled store files' own text table: a CSV text with a
// header row (a label, then one language name a column, e.g.
// "KEY,English,French,Arabic") and one row a key, loaded anew with each
// version of the store files. One table for the run.
//
// Get(key) answers in the selected language: a per-key override first, then
// the key's text in that column; a column the row lacks, or an empty cell,
// gives the first language's text; a key the table does not have comes back
// as it is; an empty key gives "". Rows with an empty key or fewer than two
// fields are skipped, fields past the last language ignored, and a key given
// twice keeps its later row. A text with fewer than two rows is no table:
// loading it fails and the table in use stays.
//
// The selected language is the game's text language (Localization), set by
// the store files' localisation pass. A language the table has no column for
// reads the first column, so a player whose language the server's table
// lacks sees its first language's texts rather than keys.
//
// Before any table is loaded, the first lookup loads the built-in table
// "ServerControlLocalizedData" (LoadDictionary). Main thread only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace store::serverfiles {

class ServerControlLocalization {
 public:
  static constexpr std::string_view kBuiltInTable = "ServerControlLocalizedData";

  // Replaces the table; false, and the table in use kept, when the text has
  // fewer than two rows.
  static bool LoadCSV(std::string_view csv);
  static bool localizationHasBeenSet();

  // The selected language's name; "" before one is selected.
  static std::string language();
  static void set_language(std::string_view name);
  // The table's languages in column order.
  static std::vector<std::string> knownLanguages();
  static bool HasLanguage(std::string_view name);

  static std::string Get(std::string_view key);
  static bool Exists(std::string_view key);
  // An empty value removes the key's override.
  static void ReplaceKey(std::string_view key, std::string_view value);
  static void ClearReplacements();

  // Loads the built-in table when no table is loaded yet, once: a built-in
  // table that does not read leaves the lookups answering their keys, and is
  // not read again at every lookup. Whether a table with languages is
  // loaded. The lookups call it first.
  static bool LoadDictionary();

  static void ResetForTests();

 private:
  static int Column();
};

}  // namespace store::serverfiles
