#pragma once
// The key -> text table: one row per key, one column per language, loaded from
// the packaged resource "Localization" (a CSV whose header row is "KEY" then
// the saved language names, English first).
//
// Lookup: the cell of the selected language; an empty cell, or a row shorter
// than the selected column, gives the first column (English); a key that is
// not in the table comes back as it is, so a caller may pass plain text.
//
// The selected language and the preference "Language" are one value:
// selecting a language stores it there, and the first use of the table selects
// whatever is stored (default "English"). A name that is no column of the
// table ("Français" from the test widget) changes nothing, so the next
// selection of a real name works as usual.
//
// While the saved language is "Hindi" every text returned is passed through
// the Devanagari fix; Arabic shaping is the caller's (or GetWithArabicFix's).

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

class Localization {
 public:
  static constexpr std::string_view kResourceName = "Localization";
  static constexpr std::string_view kLanguageKey = "Language";
  static constexpr std::string_view kDefaultLanguage = "English";

  // Empty for an empty key.
  static std::string Get(std::string_view key);
  static bool Exists(std::string_view key);

  // The selected column's name.
  static std::string language();
  static void set_language(std::string_view name);
  // The table's language columns, in order.
  static std::vector<std::string> knownLanguages();

  // Raised after the selected language changed.
  static inline engine::Event<> onLocalize;

  // The game's additions.
  // Get, shaped with Eastern Arabic digits while the saved language is Arabic.
  static std::string GetWithArabicFix(std::string_view key);
  // Get with every occurrence of oldValue replaced (exact, case-sensitive).
  // An empty oldValue replaces nothing.
  static std::string ReplaceLocalize(std::string_view key, std::string_view oldValue, std::string_view newValue);
  // GetWithArabicFix, then the replacement; the inserted value is not shaped.
  static std::string ReplaceLocalizeWithArabicFix(std::string_view key, std::string_view oldValue,
                                                  std::string_view newValue);
  // A composite "P,S" where P is lead + separator + key and S starts with the
  // separator: gives lead + S + " " + Get(key). A value that is not of that
  // form comes back unchanged.
  static std::string LocalizeAndReplaceVal(std::string_view value);

  // Shared helpers of the label components.
  static bool IsArabicSelected();  // saved language is "Arabic"
  static std::string ArabicFix(std::string_view text, bool easternDigits);
  // Arabic for a label: left in logical order, which the label shapes and
  // reorders line by line once it has wrapped it (fixing first would wrap
  // the reordered text and stack its lines bottom first); digits made
  // Eastern when asked.
  static std::string ArabicForLabel(std::string_view text, bool easternDigits);

  // Replaces the table with this CSV text (header row first); false, and the
  // table left empty, when it has no header. Keeps the saved language choice.
  static bool LoadCsv(std::string_view csv);
  // Forgets the table and the selection; the next use loads again.
  static void ResetForTests();

 private:
  static void EnsureLoaded();
  static bool Select(std::string_view name);
};

// Replaces every occurrence of from in text; nothing when from is empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
