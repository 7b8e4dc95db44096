#include "autoplay/EndState.h"

#include <cstdio>

#include "core/savedkeys/SavedKeys.h"
#include "engine/crypto/Crypto.h"

namespace autoplay {

namespace {

// Saved values that hold a date or a time of the clock rather than what was
// played: when the game was first and last launched, the day list of
// launches, when the cloud copy was last saved, when an offer was shown, the
// daily bonus's next time (one key per street), the time service's answer
// and a challenge's end. The bot's clock starts at a fixed date, so they repeat
// from run to run; they are left out so that the record speaks of the
// levels, not of the date the bot's clock starts at or of how the game
// writes a date. Nothing else differs between two runs: the install's id
// lives in a file of the data folder, not in the store.
constexpr std::string_view kLeftOutKeys[] = {
    "FirstLaunchTimestamp", "firstLaunchDate",  "LastLaunchDate", "LaunchDates",
    "cloudLastOwnSave",     "OfferTriggerTime", "ServerTime",     "ChallengeEndTime",
};
// ... and key families: the prefix, then a decimal index.
constexpr std::string_view kLeftOutFamilies[] = {"dailyBonusTimer"};

std::string ValueText(const engine::PreferenceValue& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*i);
  if (const float* f = std::get_if<float>(&value)) {
    char text[32];
    std::snprintf(text, sizeof text, "f:%.9g", static_cast<double>(*f));
    return text;
  }
  return "s:" + std::get<std::string>(value);
}

}  // namespace

bool KeyLeftOutOfDigest(std::string_view key) {
  for (std::string_view left : kLeftOutKeys)
    if (key == left) return true;
  for (std::string_view family : kLeftOutFamilies) {
    if (!key.starts_with(family) || key.size() == family.size()) continue;
    const std::string_view index = key.substr(family.size());
    if (index.find_first_not_of("0123456789") == std::string_view::npos) return true;
  }
  return false;
}

SavedValuesDigest DigestOf(const std::vector<std::pair<std::string, engine::PreferenceValue>>& values) {
  SavedValuesDigest digest;
  std::string text;
  for (const auto& [key, value] : values) {
    if (KeyLeftOutOfDigest(key)) {
      ++digest.leftOut;
      continue;
    }
    ++digest.kept;
    text += key + "=" + ValueText(value) + "\n";
  }
  digest.sha256 = engine::crypto::Sha256Hex(text);
  return digest;
}

SavedValuesDigest DigestOfSavedValues() { return DigestOf(SavedKeyTables::StoredValues()); }

std::string EndStateJson(int street, unsigned seed, const std::vector<LevelOutcome>& levels,
                         const SavedValuesDigest& digest) {
  std::string json =
      "{\n  \"street\": " + std::to_string(street) + ",\n  \"seed\": " + std::to_string(seed) + ",\n  \"levels\": [\n";
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelOutcome& o = levels[i];
    json += "    {\"level\": \"" + Name(o.level) + "\", \"won\": " + (o.won() ? "true" : "false") +
            ", \"coins\": " + std::to_string(o.coins) +
            (o.festival ? ", \"hearts\": " + std::to_string(o.hearts) : std::string()) +
            ", \"stars\": " + std::to_string(o.stars) + ", \"served\": " + std::to_string(o.served) +
            ", \"lost\": " + std::to_string(o.customers - o.served) + ", \"frames\": " + std::to_string(o.frames) +
            "}" + (i + 1 < levels.size() ? "," : "") + "\n";
  }
  json += "  ],\n  \"savedValues\": " + std::to_string(digest.kept) +
          ",\n  \"savedValuesLeftOut\": " + std::to_string(digest.leftOut) + ",\n  \"savedValuesDigest\": \"" +
          digest.sha256 + "\"\n}\n";
  return json;
}

}  // namespace autoplay
