#pragma once
// The thirteen languages of the text table, in column order. The member names
// are the saved names in capitals; the saved name ("English") is what the
// table's column header and the preference "Language" hold.

#include <array>
#include <optional>
#include <string_view>

#include "engine/system/Application.h"

enum class Languages {
  ENGLISH = 0,
  CHINESE = 1,
  GERMAN = 2,
  SPANISH = 3,
  FRENCH = 4,
  INDONESIAN = 5,
  ITALIAN = 6,
  JAPANESE = 7,
  KOREAN = 8,
  PORTUGUESE = 9,
  RUSSIAN = 10,
  ARABIC = 11,
  HINDI = 12,
};

inline constexpr std::array<Languages, 13> kAllLanguages = {
    Languages::ENGLISH,    Languages::CHINESE, Languages::GERMAN,   Languages::SPANISH, Languages::FRENCH,
    Languages::INDONESIAN, Languages::ITALIAN, Languages::JAPANESE, Languages::KOREAN,  Languages::PORTUGUESE,
    Languages::RUSSIAN,    Languages::ARABIC,  Languages::HINDI};

// "ENGLISH".
std::string_view ToString(Languages language);
std::optional<Languages> ParseLanguages(std::string_view memberName);

// "English": the column header and the value saved under "Language".
std::string_view SavedName(Languages language);
std::optional<Languages> LanguageFromSavedName(std::string_view savedName);

// The key of the language's name in the settings' language list ("english").
std::string_view PickerLabelKey(Languages language);

// Index into the language panel's flag pictures; Hindi has no flag of its own.
std::optional<int> FlagPictureIndex(Languages language);

// The table language a device language stands for: both Chinese variants (and
// plain Chinese) are CHINESE; a device language the table lacks gives none.
std::optional<Languages> TableLanguageForDevice(engine::SystemLanguage device);
