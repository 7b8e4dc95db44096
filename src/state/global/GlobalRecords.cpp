// The per-street and per-level records, the challenge, bonus and notification
// records, and the quest data records: session arrays copied to and from
// families of indexed keys ("curLN0", "curLN1", ...).

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "contracts/CityMapLive.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/StreetIds.h"
#include "core/savedkeys/SavedKeyStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/global/GlobalPrefs.h"

using namespace global_detail;

namespace {

// A career street has room for this many level slots.
constexpr int kLevelSlotsPerStreet = 40;

// The streets whose art ships inside the app: never downloadable, always
// downloaded.
bool IsBuiltInStreet(int street) { return contracts::ArtOfStreet(street) == contracts::StreetArt::Shipped; }

int Count(size_t size) { return static_cast<int>(size); }

// Whole tables are written slot by slot, and only the slots a load would not
// read back as they are: the setters already skip a value the store holds,
// and a slot still at the value its loader reads for a missing key stays
// missing. So a save of a whole table writes only the slots that changed, on
// a fresh profile as on an old one.
bool ReadsBackAsMissing(std::string_view key, bool atLoadDefault) { return atLoadDefault && !SavedKey(key).Has(); }

void SaveScrambledSlot(std::string_view key, int32_t value, int32_t loadDefault) {
  if (!ReadsBackAsMissing(key, value == loadDefault)) WriteScrambled(key, value);
}

void SaveIntSlot(std::string_view key, int32_t value, int32_t loadDefault) {
  if (!ReadsBackAsMissing(key, value == loadDefault)) WriteInt(key, value);
}

void SaveFlagSlot(std::string_view key, bool value, bool loadDefault) {
  if (!ReadsBackAsMissing(key, value == loadDefault)) WriteFlag(key, value);
}

void SaveTextSlot(std::string_view key, std::string_view value, std::string_view loadDefault) {
  if (!ReadsBackAsMissing(key, value == loadDefault)) WriteText(key, value);
}

void SaveScrambled(std::string_view base, const std::vector<int>& values, int loadDefault) {
  for (int i = 0; i < Count(values.size()); ++i)
    SaveScrambledSlot(Global::IndexedName(base, i), values[i], loadDefault);
}

void LoadScrambled(std::string_view base, std::vector<int>& values, int defaultValue) {
  for (int i = 0; i < Count(values.size()); ++i)
    values[i] = Global::GetSecureInt(Global::IndexedName(base, i), defaultValue);
}

void SavePlain(std::string_view base, const std::vector<int>& values, int loadDefault) {
  for (int i = 0; i < Count(values.size()); ++i) SaveIntSlot(Global::IndexedName(base, i), values[i], loadDefault);
}

void LoadPlain(std::string_view base, std::vector<int>& values, int defaultValue) {
  for (int i = 0; i < Count(values.size()); ++i) values[i] = ReadInt(Global::IndexedName(base, i), defaultValue);
}

// Every flag table loads false for a missing key.
void SaveFlags(std::string_view base, const std::vector<bool>& values) {
  for (int i = 0; i < Count(values.size()); ++i) SaveFlagSlot(Global::IndexedName(base, i), values[i], false);
}

void LoadFlags(std::string_view base, std::vector<bool>& values, bool defaultValue) {
  for (int i = 0; i < Count(values.size()); ++i) values[i] = ReadFlag(Global::IndexedName(base, i), defaultValue);
}

void LoadFlagsWithoutDefault(std::string_view base, std::vector<bool>& values) {
  for (int i = 0; i < Count(values.size()); ++i) values[i] = ReadFlagWithoutDefault(Global::IndexedName(base, i));
}

// Two arrays saved side by side, first before second for each index.
void SaveScrambledPair(std::string_view firstBase, const std::vector<int>& first, std::string_view secondBase,
                       const std::vector<int>& second) {
  for (int i = 0; i < Count(first.size()); ++i) {
    SaveScrambledSlot(Global::IndexedName(firstBase, i), first[i], 0);
    if (i < Count(second.size())) SaveScrambledSlot(Global::IndexedName(secondBase, i), second[i], 0);
  }
}

void LoadScrambledPair(std::string_view firstBase, std::vector<int>& first, std::string_view secondBase,
                       std::vector<int>& second) {
  for (int i = 0; i < Count(first.size()); ++i) {
    first[i] = Global::GetSecureInt(Global::IndexedName(firstBase, i), 0);
    if (i < Count(second.size())) second[i] = Global::GetSecureInt(Global::IndexedName(secondBase, i), 0);
  }
}

std::string StreetListKey(int street, std::string_view family, int entry) {
  std::string key = "CITY";
  key += std::to_string(street);
  key += family;
  key += std::to_string(entry);
  return key;
}

// The keys of one street's list (StreetListKey's) built in one buffer: a
// save walks a thousand of them at a level's start and result.
class StreetListKeys {
 public:
  StreetListKeys(int street, std::string_view family) : key_("CITY") {
    key_ += std::to_string(street);
    key_ += family;
    prefix_ = key_.size();
  }
  std::string_view At(int entry) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, entry).ptr;
    key_.resize(prefix_);
    key_.append(digits, end);
    return key_;
  }

 private:
  std::string key_;
  size_t prefix_ = 0;
};

// The keys of the street details' per-street slots ("CUL3",
// "latestLevelUnlocked3", ...) and of the street lists' attempt counters
// ("CITY<street>LACPC<slot>") that are missing from the store, known from one
// street-details save to the next: a save at a level's start and result would
// otherwise ask the store about each of its thousand slots, nearly all of
// them still at what a load reads for a missing key, and missing. What is
// known is brought up to date from the store's record of keys that came and
// went since (by any writer: a cloud restore, the wipe, a reset, a direct
// write), and forgotten when the store cannot say.
class MissingDetailKeys {
 public:
  // The per-street families, by their place in this list.
  static constexpr std::array<std::string_view, 8> kStreetFamilies = {"CUL",
                                                                      "citiesDownloadable",
                                                                      "citiesDownloaded",
                                                                      "lastLevelPopUpShowedPerCity",
                                                                      "lastLevelPopUpShowedPerCityWithAll3StarComplete",
                                                                      "allStarLevelsCountPerCity",
                                                                      "latestLevelUnlocked",
                                                                      "latestChallangeLevelUnlocked"};
  static constexpr std::string_view kAttempts = "LACPC";
  // The attempt counters' lists, after the per-street families.
  static int AttemptsList(int street) { return Count(kStreetFamilies.size()) + street; }

  // Brings what is known up to the store's key set.
  void Refresh() {
    const uint64_t now = SavedKeyStore::KeySetVersion();
    if (now == 0) Forget();
    if (!known_ || now == version_) return;
    std::vector<engine::PreferenceStore::KeyChange> changes;
    if (!SavedKeyStore::KeyChangesSince(version_, changes)) {
      Forget();
      return;
    }
    for (const auto& change : changes)
      if (const auto slot = Parse(change.key)) Set(slot->first, slot->second, change.added ? kPresent : kMissing);
  }
  bool Missing(int list, int slot) const { return MissingIn(Find(list), slot); }
  // One list's knowledge, for a walk over its slots (null: nothing known).
  const std::vector<char>* Find(int list) const {
    const auto it = slots_.find(list);
    return it == slots_.end() ? nullptr : &it->second;
  }
  static bool MissingIn(const std::vector<char>* slots, int slot) {
    return slots && slot >= 0 && slot < Count(slots->size()) && (*slots)[static_cast<size_t>(slot)] == kMissing;
  }
  void Mark(int list, int slot, bool missing) { Set(list, slot, missing ? kMissing : kPresent); }
  // What the save found holds at the key set it leaves.
  void Seal() {
    version_ = SavedKeyStore::KeySetVersion();
    known_ = version_ != 0;
    if (!known_) slots_.clear();
  }

 private:
  enum : char { kUnknown, kMissing, kPresent };
  // No street number or list slot comes near this; a key past it is not one
  // of the save's and is not kept.
  static constexpr int kMostSlots = 4096;

  void Forget() {
    known_ = false;
    slots_.clear();
  }
  void Set(int list, int slot, char state) {
    if (list < 0 || slot < 0 || slot >= kMostSlots) return;
    std::vector<char>& slots = slots_[list];
    if (Count(slots.size()) <= slot) slots.resize(static_cast<size_t>(slot) + 1, kUnknown);
    slots[static_cast<size_t>(slot)] = state;
  }
  // A whole run of decimal digits as the keys write a number (no sign, no
  // leading zero but for 0 itself).
  static std::optional<int> Number(std::string_view digits) {
    if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || value < 0) return std::nullopt;
    return value;
  }
  // The list and slot of one of the save's keys.
  static std::optional<std::pair<int, int>> Parse(std::string_view key) {
    for (int family = 0; family < Count(kStreetFamilies.size()); ++family) {
      const std::string_view prefix = kStreetFamilies[static_cast<size_t>(family)];
      if (key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) continue;
      if (const auto street = Number(key.substr(prefix.size()))) return std::pair{family, *street};
    }
    if (key.substr(0, 4) != "CITY") return std::nullopt;
    const std::string_view rest = key.substr(4);
    const size_t family = rest.find(kAttempts);
    if (family == std::string_view::npos) return std::nullopt;
    const auto street = Number(rest.substr(0, family));
    const auto slot = Number(rest.substr(family + kAttempts.size()));
    if (!street || !slot || *street >= kMostSlots) return std::nullopt;
    return std::pair{AttemptsList(*street), *slot};
  }

  bool known_ = false;
  uint64_t version_ = 0;
  std::map<int, std::vector<char>> slots_;
};

MissingDetailKeys& DetailKeysMissing() {
  static MissingDetailKeys missing;
  return missing;
}

}  // namespace

// --- Current and next level of every row --------------------------------------------

void Global::SaveCurrentLevelOfCities() { SaveScrambledPair("curLN", currentLevelNo, "nLN", nextLevelNo); }
void Global::LoadCurrentLevelOfCities() { LoadScrambledPair("curLN", currentLevelNo, "nLN", nextLevelNo); }

void Global::SaveCurrentRVFLevel() { SaveScrambledPair("curRVFLN", currentRVFLevelNo, "nRVFLN", nextRVFLevelNo); }
void Global::LoadCurrentRVFLevel() { LoadScrambledPair("curRVFLN", currentRVFLevelNo, "nRVFLN", nextRVFLevelNo); }

void Global::SaveChallangeCurrentLevelOfCities() {
  SaveScrambledPair("ccurLN", challangeCurrentLevelNo, "cnLN", challangeNextLevelNo);
}
void Global::LoadChallangeCurrentLevelOfCities() {
  LoadScrambledPair("ccurLN", challangeCurrentLevelNo, "cnLN", challangeNextLevelNo);
}

void Global::SaveEventCurrentLevelOfCities() {
  set_savedSeasonalEventCurrentLevelNo(seasonalEventCurrentLevelNo);
  set_savedSeasonalEventNextLevelNo(seasonalEventNextLevelNo);
}
void Global::LoadEventCurrentLevelOfCities() {
  seasonalEventCurrentLevelNo = savedSeasonalEventCurrentLevelNo();
  seasonalEventNextLevelNo = savedSeasonalEventNextLevelNo();
}

// --- Stars and attempts of the level slots ----------------------------------------------

void Global::SaveStarsAchievedPerLevel() {
  for (int slot = 0; slot < Count(starsAchievedPerLevel.size()); ++slot) SaveStarsAchievedForLevel(slot);
}

void Global::LoadStarsAchievedPerLevel() {
  for (int slot = 0; slot < Count(starsAchievedPerLevel.size()); ++slot) LoadStarsAchievedForLevel(slot);
}

void Global::SaveStarsAchievedForLevel(int level) {
  SaveScrambledSlot(IndexedName("starsAchievedPerLevel", level), starsAchievedPerLevel.at(level), 0);
  SaveScrambledSlot(IndexedName("attempts_before_level_win", level), attempts_before_level_win.at(level), 0);
  SaveScrambledSlot(IndexedName("attempts_after_level_win", level), attempts_after_level_win.at(level), 0);
}

void Global::LoadStarsAchievedForLevel(int level) {
  starsAchievedPerLevel.at(level) = GetSecureInt(IndexedName("starsAchievedPerLevel", level), 0);
  attempts_before_level_win.at(level) = GetSecureInt(IndexedName("attempts_before_level_win", level), 0);
  attempts_after_level_win.at(level) = GetSecureInt(IndexedName("attempts_after_level_win", level), 0);
}

void Global::SaveChallangeStarsAchievedPerLevel() {
  SaveScrambled("starsChallangeAchievedPerLevel", starsAchievedPerChallangeLevel, 0);
}
void Global::LoadChallangeStarsAchievedPerLevel() {
  LoadScrambled("starsChallangeAchievedPerLevel", starsAchievedPerChallangeLevel, 0);
}

void Global::SaveEventStarsAchievedPerLevel() {
  SaveScrambled("starsAchievedPerSeasonalEventLevel", starsAchievedPerSeasonalEvent, 0);
}
void Global::LoadEventStarsAchievedPerLevel() {
  LoadScrambled("starsAchievedPerSeasonalEventLevel", starsAchievedPerSeasonalEvent, 0);
}

void Global::SaveIsCityDataLoadedFromCloud() { SaveFlags("isCityDataLoadedFromCloud", isCityDataLoadedFromCloud); }
void Global::LoadIsCityDataLoadedFromCloud() {
  LoadFlags("isCityDataLoadedFromCloud", isCityDataLoadedFromCloud, false);
}

// --- Street details ---------------------------------------------------------------------

void Global::SaveCityDetails() {
  // Each slot as the Save*Slot calls save it, without asking the store about
  // a slot at its missing-key value whose key is known to be missing.
  MissingDetailKeys& missing = DetailKeysMissing();
  missing.Refresh();
  auto slot = [&missing](int family, int street, int value, int loadDefault, auto write) {
    if (value == loadDefault && missing.Missing(family, street)) return;
    const std::string key = IndexedKey(MissingDetailKeys::kStreetFamilies[static_cast<size_t>(family)], street);
    const bool stays = ReadsBackAsMissing(key, value == loadDefault);
    if (!stays) write(key, value);
    missing.Mark(family, street, stays);
  };
  auto flag = [](std::string_view key, int value) { WriteFlag(key, value != 0); };
  auto scrambled = [](std::string_view key, int value) { WriteScrambled(key, value); };
  for (int i = 0; i < Count(citiesUnlocked.size()); ++i) {
    // The flags the load fixes whatever is stored (the first street open, the
    // built-in streets downloaded) are not written: no load reads them.
    if (i != 0) slot(0, i, citiesUnlocked[i], false, flag);
    if (!IsBuiltInStreet(i)) {
      slot(1, i, citiesDownloadable.at(i), true, flag);
      slot(2, i, citiesDownloaded.at(i), false, flag);
    }
    slot(3, i, lastLevelPopUpShowedPerCity.at(i), false, flag);
    slot(4, i, lastLevelPopUpShowedPerCityWithAll3StarComplete.at(i), false, flag);
    slot(5, i, allStarLevelsCountPerCity.at(i), 0, scrambled);
    slot(6, i, latestLevelUnlocked.at(i), 1, scrambled);
    slot(7, i, latestChallangeLevelUnlocked.at(i), 1, scrambled);
  }
  // Every street that has a list is written. (Walking the street numbers
  // 0..count-1 and looking each up would fail on the first street without one.)
  for (const auto& [street, levels] : levelAllStars) {
    StreetListKeys keys(street, "LAS");
    for (int k = 0; k < Count(levels.size()); ++k) SaveTextSlot(keys.At(k), levels[k], "");
  }
  for (const auto& [street, attempts] : levelAttemptCountPerCity) {
    StreetListKeys keys(street, MissingDetailKeys::kAttempts);
    const int list = MissingDetailKeys::AttemptsList(street);
    // Looked up once: the marks below change its states where the map keeps it.
    const std::vector<char>* known = missing.Find(list);
    for (int n = 0; n < Count(attempts.size()); ++n) {
      if (attempts[n] == 0 && MissingDetailKeys::MissingIn(known, n)) continue;
      const std::string_view key = keys.At(n);
      const bool stays = ReadsBackAsMissing(key, attempts[n] == 0);
      if (!stays) WriteInt(key, attempts[n]);
      missing.Mark(list, n, stays);
    }
  }
  missing.Seal();
  SaveFlags("seg_container", seg_container);
}

void Global::LoadCityDetails() {
  for (int i = 0; i < Count(citiesUnlocked.size()); ++i) {
    // The first street is always open, whatever is stored for it.
    citiesUnlocked[i] = i == 0 ? true : ReadFlag(IndexedName("CUL", i), false);
    if (IsBuiltInStreet(i)) {
      citiesDownloadable.at(i) = false;
      citiesDownloaded.at(i) = true;
    } else {
      citiesDownloadable.at(i) = ReadFlag(IndexedName("citiesDownloadable", i), true);
      citiesDownloaded.at(i) = ReadFlag(IndexedName("citiesDownloaded", i), false);
    }
    lastLevelPopUpShowedPerCity.at(i) = ReadFlag(IndexedName("lastLevelPopUpShowedPerCity", i), false);
    lastLevelPopUpShowedPerCityWithAll3StarComplete.at(i) =
        ReadFlag(IndexedName("lastLevelPopUpShowedPerCityWithAll3StarComplete", i), false);
    allStarLevelsCountPerCity.at(i) = GetSecureInt(IndexedName("allStarLevelsCountPerCity", i), 0);
    latestLevelUnlocked.at(i) = GetSecureInt(IndexedName("latestLevelUnlocked", i), 1);
  }
  // A list already in memory is kept: the lists are filled once per run and
  // then grown by the result screen.
  const int streets = Count(citiesUnlocked.size());
  for (int s = 0; s < streets; ++s) {
    std::vector<std::string> levels;
    const int count = s < Count(allStarLevelsCountPerCity.size()) ? allStarLevelsCountPerCity[s] : 0;
    for (int k = 0; k < count; ++k) {
      std::string level = ReadText(StreetListKey(s, "LAS", k), "");
      if (std::find(levels.begin(), levels.end(), level) == levels.end()) levels.push_back(std::move(level));
    }
    levelAllStars.try_emplace(s, std::move(levels));
  }
  for (int s = 0; s < streets; ++s) {
    std::vector<int> attempts(kLevelSlotsPerStreet);
    for (int n = 0; n < kLevelSlotsPerStreet; ++n) attempts[n] = ReadInt(StreetListKey(s, "LACPC", n), 0);
    levelAttemptCountPerCity.try_emplace(s, std::move(attempts));
  }
  LoadFlags("seg_container", seg_container, false);
}

// --- Challenge details --------------------------------------------------------------------

void Global::SaveChallengeCityDetails() {
  // "latestChallangeLevelUnlocked" belongs to SaveCityDetails.
  SaveFlags("isChallengeEnabled", isChallengeEnabled);
  SaveFlags("isChallangeUnlocked", isChallangeUnlocked);
  SaveFlags("isChallangeCompleted", isChallangeCompleted);
  SaveFlags("isChallangeRewardClaimed", isChallangeRewardClaimed);
  SaveFlags("isChallengeShownForNewCity", isChallengeShownForNewCity);
  SavePlain("randomCitiesChallengeArray", randomCitiesChallengeArray, -1);
}

void Global::LoadChallengeCityDetails() {
  LoadScrambled("latestChallangeLevelUnlocked", latestChallangeLevelUnlocked, 1);
  LoadFlags("isChallengeEnabled", isChallengeEnabled, false);
  LoadFlags("isChallangeUnlocked", isChallangeUnlocked, false);
  LoadFlags("isChallangeCompleted", isChallangeCompleted, false);
  LoadFlags("isChallangeRewardClaimed", isChallangeRewardClaimed, false);
  LoadFlags("isChallengeShownForNewCity", isChallengeShownForNewCity, false);
  LoadPlain("randomCitiesChallengeArray", randomCitiesChallengeArray, -1);
}

// --- The cloud waiting list ----------------------------------------------------------------

void Global::SaveCloudSaveList() { SavePlain("listOfKeysToBePushedtoCloud", listOfKeysToBePushedtoCloud, 0); }

void Global::LoadCloudSaveList() { LoadPlain("listOfKeysToBePushedtoCloud", listOfKeysToBePushedtoCloud, 0); }

void Global::AddToCloudSaveList(int entry) {
  auto& list = listOfKeysToBePushedtoCloud;
  if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
}

// --- Challenge, bonus and notification records ---------------------------------------------

void Global::SavechalRemTimeForNotiInSec() {
  SaveScrambled("challangeRemaingTimeForNotifiInSec", challangeRemaingTimeForNotifiInSec, 0);
}
void Global::SavechalRemTimeForNotiInSec(int i) {
  WriteScrambled(IndexedName("challangeRemaingTimeForNotifiInSec", i), challangeRemaingTimeForNotifiInSec.at(i));
}
void Global::LoadchalRemTimeForNotiInSec() {
  LoadScrambled("challangeRemaingTimeForNotifiInSec", challangeRemaingTimeForNotifiInSec, 0);
}

void Global::SavenotificationDateForChallenge() {
  for (int i = 0; i < Count(notificationDateForChallenge.size()); ++i) SavenotificationDateForChallenge(i);
}
void Global::SavenotificationDateForChallenge(int i) {
  WriteText(IndexedName("notificationDateForChallenge", i), notificationDateForChallenge.at(i));
}
void Global::LoadnotificationDateForChallenge() {
  for (int i = 0; i < Count(notificationDateForChallenge.size()); ++i) {
    notificationDateForChallenge[i] = ReadText(IndexedName("notificationDateForChallenge", i), "");
  }
}

void Global::SaveChallangedtimerEnd() { SaveFlags("isChallangedtimerEnd", isChallangedtimerEnd); }
void Global::SaveChallangedtimerEnd(int i) {
  WriteFlag(IndexedName("isChallangedtimerEnd", i), isChallangedtimerEnd.at(i));
}
void Global::LoadChallangedtimerEnd() { LoadFlags("isChallangedtimerEnd", isChallangedtimerEnd, false); }

void Global::SaveLFiredUnlock() { SaveFlags("Lfirebase_Unlocked", Lfirebase_Unlocked); }
void Global::SaveLFiredUnlock(int i) { WriteFlag(IndexedName("Lfirebase_Unlocked", i), Lfirebase_Unlocked.at(i)); }
void Global::LoadLFiredUnlock() { LoadFlagsWithoutDefault("Lfirebase_Unlocked", Lfirebase_Unlocked); }

void Global::SaveLFiredEnable() { SaveFlags("Lfirebase_Enabled", Lfirebase_Enabled); }
void Global::SaveLFiredEnable(int i) { WriteFlag(IndexedName("Lfirebase_Enabled", i), Lfirebase_Enabled.at(i)); }
void Global::LoadLFiredEnable() { LoadFlagsWithoutDefault("Lfirebase_Enabled", Lfirebase_Enabled); }

void Global::SaveLFiredCompleted() { SaveFlags("Lfirebase_Completed", Lfirebase_Completed); }
void Global::SaveLFiredCompleted(int i) { WriteFlag(IndexedName("Lfirebase_Completed", i), Lfirebase_Completed.at(i)); }
void Global::LoadLFiredCompleted() { LoadFlagsWithoutDefault("Lfirebase_Completed", Lfirebase_Completed); }

void Global::SaveChallTotCoins() {
  SaveScrambled("totalCoinsEarnedPerChallengeLocation", totalCoinsEarnedPerChallengeLocation, 0);
}
void Global::SaveChallTotCoins(int i) {
  WriteScrambled(IndexedName("totalCoinsEarnedPerChallengeLocation", i), totalCoinsEarnedPerChallengeLocation.at(i));
}
void Global::LoadChallTotCoins() {
  LoadScrambled("totalCoinsEarnedPerChallengeLocation", totalCoinsEarnedPerChallengeLocation, 0);
}

void Global::SaveChallTotGems() {
  SaveScrambled("totalGemsEarnedPerChallengeLocation", totalGemsEarnedPerChallengeLocation, 0);
}
void Global::SaveChallTotGems(int i) {
  WriteScrambled(IndexedName("totalGemsEarnedPerChallengeLocation", i), totalGemsEarnedPerChallengeLocation.at(i));
}
void Global::LoadChallTotGems() {
  LoadScrambled("totalGemsEarnedPerChallengeLocation", totalGemsEarnedPerChallengeLocation, 0);
}

// The daily-bonus table's length bounds the daily-bonus dates; a date array
// shorter than that table is not read or written past its end.
void Global::SaveDailyBonus() {
  const int count = Count(std::min(dailyBonusAmount.size(), dailyBonusTimer.size()));
  for (int i = 0; i < count; ++i) SaveDailyBonus(i);
}
void Global::SaveDailyBonus(int i) { WriteText(IndexedName("dailyBonusTimer", i), dailyBonusTimer.at(i)); }
void Global::LoadDailyBonus() {
  const int count = Count(std::min(dailyBonusAmount.size(), dailyBonusTimer.size()));
  for (int i = 0; i < count; ++i) dailyBonusTimer[i] = ReadText(IndexedName("dailyBonusTimer", i), "");
}

// The key is spelt "challangerTimer".
void Global::SaveChallangeTimer() { SavePlain("challangerTimer", challangeTimer, 0); }
void Global::SaveChallangeTimer(int i) { WriteInt(IndexedName("challangerTimer", i), challangeTimer.at(i)); }
void Global::LoadChallangeTimer() { LoadPlain("challangerTimer", challangeTimer, 0); }

void Global::SaveDate() { set_savedChallangeStartDate(challangeStartDate); }
void Global::LoadDate() { challangeStartDate = savedChallangeStartDate(); }
void Global::SaveMonth() { set_savedChallangeStartMonth(challangeStartMonth); }
void Global::LoadMonth() { challangeStartMonth = savedChallangeStartMonth(); }
void Global::SaveYear() { set_savedChallangeStartYear(challangeStartYear); }
void Global::LoadYear() { challangeStartYear = savedChallangeStartYear(); }
void Global::SaveTime() { set_savedChallangeStartTime(challangeStartTime); }
void Global::LoadTime() { challangeStartTime = savedChallangeStartTime(); }

void Global::LoadLevelBonusIndex() {}
void Global::SaveLevelBonusIndex() {}

// --- Quest data records ---------------------------------------------------------------------

namespace {

// The quest manager, when quests are switched on for this player; null
// while they are off.
contracts::Quests* ActiveQuestManager() {
  if (!Global::shouldActivateQuestForPlayer()) return nullptr;
  contracts::Quests& quests = contracts::Get<contracts::Quests>();
  return quests.isEligibleForQuest() ? &quests : nullptr;
}

int StreetsWithQuests() { return Global::totalCitiesImplemented + 1; }

}  // namespace

void Global::SaveQuestData() {
  contracts::Quests* quests = ActiveQuestManager();
  if (!quests) return;
  SaveScrambled("currentRunningQuests", quests->currentRunningQuests(), -1);
  SaveScrambled("currentRunningQuestType", quests->currentRunningQuestType(), -1);
  SavePlain("levelUnlocked", quests->levelUnlocked(), -1);
  SaveFlags("locationUnlockedForQuest", quests->locationUnlockedForQuest());
  SavePlain("specificQuestLocation", quests->specificQuestLocation(), -1);
  SaveScrambled("completedClearCommonQuestID", quests->completedClearCommonQuestID(), -1);
  SaveScrambled("completedClearSpecificQuestID", quests->completedClearSpecificQuestID(), -1);
  SaveScrambled("completedCollectCommonQuestID", quests->completedCollectCommonQuestID(), -1);
  SaveScrambled("completedCollectSpecificQuestID", quests->completedCollectSpecificQuestID(), -1);
  SaveScrambled("completedServeCommonQuestID", quests->completedServeCommonQuestID(), -1);
  SaveScrambled("completedServeSpecificQuestID", quests->completedServeSpecificQuestID(), -1);
  engine::PlayerPrefs::Save();
}

void Global::LoadQuestData() {
  contracts::Quests* quests = ActiveQuestManager();
  if (!quests) return;
  LoadScrambled("currentRunningQuests", quests->currentRunningQuests(), -1);
  LoadScrambled("currentRunningQuestType", quests->currentRunningQuestType(), -1);
  const int streets = StreetsWithQuests();
  quests->levelUnlocked() = GlobalFilled(streets, 0);
  LoadPlain("levelUnlocked", quests->levelUnlocked(), -1);
  quests->locationUnlockedForQuest() = GlobalFilled(streets, false);
  LoadFlags("locationUnlockedForQuest", quests->locationUnlockedForQuest(), false);
  quests->specificQuestLocation() = GlobalFilled(streets, 0);
  LoadPlain("specificQuestLocation", quests->specificQuestLocation(), -1);
  const int running =
      std::min({quests->currentQuestCount(), Count(isQuestClaimed.size()), Count(isQuestUnlocked.size())});
  for (int i = 0; i < running; ++i) {
    isQuestClaimed[i] = ReadFlag(IndexedName("isQuestClaimed", i), false);
    isQuestUnlocked[i] = ReadFlag(IndexedName("isQuestUnlocked", i), false);
  }
  specificQuestLocationIndex = savedSpecificQuestLocationIndex();
  LoadScrambled("completedClearCommonQuestID", quests->completedClearCommonQuestID(), -1);
  LoadScrambled("completedClearSpecificQuestID", quests->completedClearSpecificQuestID(), -1);
  LoadScrambled("completedCollectCommonQuestID", quests->completedCollectCommonQuestID(), -1);
  LoadScrambled("completedCollectSpecificQuestID", quests->completedCollectSpecificQuestID(), -1);
  LoadScrambled("completedServeCommonQuestID", quests->completedServeCommonQuestID(), -1);
  LoadScrambled("completedServeSpecificQuestID", quests->completedServeSpecificQuestID(), -1);
  contracts::Get<contracts::Achievements>().set_waitForInitialization(true);
}

// A fresh quest cycle. The new running quests live in memory only until the
// next SaveQuestData; the location flags and the claimed and unlocked flags are
// cleared in the store at once.
void Global::ResetQuestData() {
  contracts::Quests* quests = ActiveQuestManager();
  if (!quests) return;
  contracts::Get<contracts::CityMapLive>().ShowQuestCallout();

  constexpr int kRunningQuests = 3;
  constexpr int kCompletedIds = 10;
  quests->ResetCurrentQuest(kRunningQuests);
  quests->currentRunningQuests() = GlobalFilled(kRunningQuests, 0);
  quests->currentRunningQuestType() = GlobalFilled(kRunningQuests, 0);
  quests->levelUnlocked() = GlobalFilled(StreetsWithQuests(), 0);
  quests->completedClearCommonQuestID() = GlobalFilled(kCompletedIds, 0);
  quests->completedClearSpecificQuestID() = GlobalFilled(kCompletedIds, 0);
  quests->completedCollectCommonQuestID() = GlobalFilled(kCompletedIds, 0);
  quests->completedCollectSpecificQuestID() = GlobalFilled(kCompletedIds, 0);
  quests->completedServeCommonQuestID() = GlobalFilled(kCompletedIds, 0);
  quests->completedServeSpecificQuestID() = GlobalFilled(kCompletedIds, 0);

  std::vector<bool>& locations = quests->locationUnlockedForQuest();
  for (int i = 0; i < Count(locations.size()); ++i) {
    WriteFlag(IndexedName("locationUnlockedForQuest", i), false);
    locations[i] = false;
  }
  quests->ResetSavedCounters();
  set_isGiftBoxClaimed(false);
  for (int i = 0; i < kRunningQuests; ++i) {
    if (i < Count(isQuestClaimed.size())) isQuestClaimed[i] = false;
    WriteFlag(IndexedName("isQuestClaimed", i), false);
    if (i < Count(isQuestUnlocked.size())) isQuestUnlocked[i] = false;
    WriteFlag(IndexedName("isQuestUnlocked", i), false);
  }
}
