/*
 * Converts between a table language and its names, device language and flag index, all but the
 * last through one constant table. Conversions from a language index that table by enum value;
 * conversions to a language scan it and give nullopt when nothing matches. The returned views
 * point at string literals, so they stay valid for the whole run.
 */
#include "app/localisation/Languages.h"

namespace {

struct LanguageRow {
  Languages language;
  std::string_view member;
  std::string_view saved;
  std::string_view pickerKey;
  engine::SystemLanguage device;
};

// Rows stand in enum order, since Row() uses the enum value as the index: GERMAN is 2, so its row
// must be the third.
constexpr LanguageRow kRows[] = {
    {Languages::ENGLISH, "ENGLISH", "English", "english", engine::SystemLanguage::English},
    {Languages::CHINESE, "CHINESE", "Chinese", "chinese", engine::SystemLanguage::Chinese},
    {Languages::GERMAN, "GERMAN", "German", "german", engine::SystemLanguage::German},
    {Languages::SPANISH, "SPANISH", "Spanish", "spanish", engine::SystemLanguage::Spanish},
    {Languages::FRENCH, "FRENCH", "French", "french", engine::SystemLanguage::French},
    {Languages::INDONESIAN, "INDONESIAN", "Indonesian", "indonesian", engine::SystemLanguage::Indonesian},
    {Languages::ITALIAN, "ITALIAN", "Italian", "italian", engine::SystemLanguage::Italian},
    {Languages::JAPANESE, "JAPANESE", "Japanese", "japanese", engine::SystemLanguage::Japanese},
    {Languages::KOREAN, "KOREAN", "Korean", "korean", engine::SystemLanguage::Korean},
    {Languages::PORTUGUESE, "PORTUGUESE", "Portuguese", "portuguese", engine::SystemLanguage::Portuguese},
    {Languages::RUSSIAN, "RUSSIAN", "Russian", "russian", engine::SystemLanguage::Russian},
    {Languages::ARABIC, "ARABIC", "Arabic", "arabic", engine::SystemLanguage::Arabic},
    {Languages::HINDI, "HINDI", "Hindi", "hindi", engine::SystemLanguage::Hindi},
};

// No range check: language must be a named member, 0 to 12.
const LanguageRow& Row(Languages language) { return kRows[static_cast<int>(language)]; }

}  // namespace

std::string_view ToString(Languages language) { return Row(language).member; }

// The match is exact and case-sensitive: "ENGLISH" gives ENGLISH, "English" gives none.
std::optional<Languages> ParseLanguages(std::string_view memberName) {
  for (const auto& r : kRows)
    if (r.member == memberName) return r.language;
  return std::nullopt;
}

std::string_view SavedName(Languages language) { return Row(language).saved; }

std::optional<Languages> LanguageFromSavedName(std::string_view savedName) {
  for (const auto& r : kRows)
    if (r.saved == savedName) return r.language;
  return std::nullopt;
}

std::string_view PickerLabelKey(Languages language) { return Row(language).pickerKey; }

std::optional<int> FlagPictureIndex(Languages language) {
  // HINDI is the last value, so leaving it out shifts no other index: ARABIC still gives 11.
  if (language == Languages::HINDI) return std::nullopt;
  return static_cast<int>(language);
}

std::optional<Languages> TableLanguageForDevice(engine::SystemLanguage device) {
  // The rows hold only plain Chinese, so without this test both variants would end at nullopt.
  if (device == engine::SystemLanguage::ChineseSimplified || device == engine::SystemLanguage::ChineseTraditional)
    return Languages::CHINESE;
  for (const auto& r : kRows)
    if (r.device == device) return r.language;
  return std::nullopt;
}
