/*
 * Holds the missions of every street in memory and carries them from the parsed game data through
 * progress and completion to the saved keys. ParsingJsonMissionData must run first: until then the
 * lists are empty, Find returns null, and loads, checks and resets change no mission. CheckMission
 * hands a street's incomplete slots to CheckOneMission, which measures them against the street's
 * condition rows, completes them through the Unlock methods and ends in SaveMissions. ReadSaved
 * and SaveMissions share one cached set of key names per street, so both agree on where a value
 * lives and on how an old shared key is treated.
 */
#include "progression/missions/NewMissionManager.h"

#include <cstdio>

#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "contracts/StreetIds.h"
#include "core/storage/GameDataTree.h"
#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "progression/missions/MissionConditions.h"
#include "progression/missions/MissionKeys.h"
#include "state/global/Global.h"

using missions::MissionValue;

namespace {

// The first street is open from the first start.
bool StreetUnlocked(int street) { return street == 0 || Global::Indexed::CUL(street); }

// Signed, so that a negative street or slot compares as negative instead of turning into a huge
// unsigned number.
int CountOf(size_t n) { return static_cast<int>(n); }

}  // namespace

// A key's position is its street number, and that number is also part of the saved mission keys. A
// new street therefore goes at the end: one put in the middle would give each later street its
// neighbour's saved progress.
const std::vector<std::string_view>& NewMissionManager::missionDataKey() {
  static const std::vector<std::string_view> keys = {"Missions",
                                                     "Pizza_Missions",
                                                     "Mexican_Missions",
                                                     "Bakery_Missions",
                                                     "Sandwich_Missions",
                                                     "AsianCafe_Missions",
                                                     "BBQ_Missions",
                                                     "Breakfast_Missions",
                                                     "Waffle_Missions",
                                                     "Icecream_Missions",
                                                     "BubbleTea_Missions",
                                                     "FishAndChips_Missions",
                                                     "AlpineStreet_Missions",
                                                     "TapasStreet_Missions",
                                                     "SpaceStreet_Missions",
                                                     "RamenStreet_Missions",
                                                     "TacoStreet_Missions",
                                                     "TandoorStreet_Missions",
                                                     "BrazilStreet_Missions",
                                                     "PopcornStreet_Missions",
                                                     "DonutStreet_Missions"};
  return keys;
}

// --- The catalogue ---------------------------------------------------------------------------

void NewMissionManager::ParsingJsonMissionData(std::string_view jsonText) {
  // The tree is the one the upgrade catalogue read from the same text.
  std::string error;
  const std::shared_ptr<const engine::JsonNode> tree = Utilities::ReadGameDataTree(jsonText, &error);
  // Bad text returns before anything is cleared, so the lists of an earlier parse stay in use.
  if (!tree || !tree->IsObject()) {
    engine::Log::Error("Missions: the game data could not be read" + (error.empty() ? "" : ": " + error));
    return;
  }
  const engine::JsonNode& data = *tree;
  _newMissionLIst.clear();
  counted_.clear();
  for (std::string_view key : missionDataKey()) {
    // The list is added before the key is looked up, so a street missing from the data keeps an
    // empty list and the streets after it keep their numbers.
    std::vector<MissionUI>& street = _newMissionLIst.emplace_back();
    const engine::JsonNode* list = data.Find(key);
    if (!list) continue;
    if (!list->IsArray()) {
      engine::Log::Warning("Missions: \"" + std::string(key) + "\" is not a list; the street has no missions");
      continue;
    }
    int count = CountOf(list->Count());
    if (count > missions::kMissionSlots) {
      engine::Log::Warning("Missions: \"" + std::string(key) + "\" has " + std::to_string(count) +
                           " missions; the first 24 are kept");
      // Slots must stay below 24 because counted_ is indexed by street * 24 + slot: slot 24 of
      // street 0 would share entry 24 with slot 0 of street 1.
      count = missions::kMissionSlots;
    }
    for (int k = 0; k < count; ++k) {
      const engine::JsonNode& record = (*list)[k];
      MissionUI m;
      m.MissionID = static_cast<Mission>(k);
      m.title = record["mission_title"].Value();
      m.targetProgress = record["mission_value"].AsInt();
      m.description = record["mission_description"].Value();
      m.xp = record["mission_xp"].AsInt();
      m.coins = record["mission_coins"].AsInt();
      m.cheatValue = 2;
      street.push_back(std::move(m));
    }
  }
  parsed_ = true;
  // Every street is read before any is restored, so that an old shared key
  // can be told apart by both of the missions that wrote it.
  for (int street = 0; street < CountOf(_newMissionLIst.size()); ++street) LoadMission(street);
}

// --- Saved state -----------------------------------------------------------------------------

void NewMissionManager::ReadSaved(int street, int slot, MissionUI& m) {
  auto read = [&](MissionValue value) -> int {
    // The keys the save writes (made once a street, none looked up).
    const SaveKeys& keys = SaveKeysOf(value, street, slot);
    const SavedKey& saved = keys.saved;
    // Most missions keep the game's key: nothing else to look at.
    if (!keys.legacy) return saved.GetInt(0);
    const SavedKey& old = *keys.legacy;
    // The mission's own key wins once it exists. The old key is consulted just while the own key
    // is absent and the old one is present.
    if (saved.Has() || !old.Has()) return saved.GetInt(0);
    // An old save: the shared key is this mission's only when the other
    // mission under it cannot have written it.
    const auto partner = missions::SharedLegacyKeyPartner(street, slot);
    const bool partnerExists = partner && Find(partner->first, partner->second) != nullptr;
    // The old value is taken when the partner mission is not in the catalogue, or when this street
    // is open and the partner's is still locked. With both streets open, or both locked, the
    // writer can't be told and the value is refused.
    const bool mine = !partnerExists || (StreetUnlocked(street) && !StreetUnlocked(partner->first));
    if (!mine) {
      engine::Log::Info("Missions: " + std::string(old.name) + " may belong to street " +
                        std::to_string(partner->first) + "; street " + std::to_string(street) + " mission " +
                        std::to_string(slot + 1) + " starts afresh");
      // Nothing is written here, so the question is asked again at the next read, until
      // SaveMissions has given the mission its own key.
      return 0;
    }
    const int v = old.GetInt(0);
    // Copying the value to the mission's own key settles the matter: a later read stops there,
    // even after the partner's street has opened and the old key alone would no longer prove whose
    // it was.
    saved.SetInt(v);
    return v;
  };
  m.isUnlocked = read(MissionValue::Unlocked) == 1;
  m.isClaimed = read(MissionValue::Claimed) == 1;
  m.currentProgress = read(MissionValue::Progress);
}

// The shared completed count and the ratio describe the current street, so they come out as 0 when
// id is another street. Call it with Global::cityID last when those two values are needed.
void NewMissionManager::LoadMission(int id) {
  Global::missionCompletedCount = 0;
  if (id < 0 || id >= CountOf(_newMissionLIst.size())) return;
  std::vector<MissionUI>& street = _newMissionLIst[static_cast<size_t>(id)];
  for (int k = 0; k < CountOf(street.size()); ++k) {
    MissionUI& m = street[static_cast<size_t>(k)];
    // With isMissionLoaded set the state in memory is kept, and the call just recounts and applies
    // the cheat target.
    if (!isMissionLoaded) ReadSaved(id, k, m);
    if (id == Global::cityID && m.isUnlocked) ++Global::missionCompletedCount;
    // This overwrites the catalogue's target in memory; ParsingJsonMissionData is what reads it
    // from the data again.
    if (Global::isCheatEnabled) m.targetProgress = m.cheatValue;
  }
  // The missions tab leaves one mission out on some streets.
  int shown = CountOf(street.size());
  if (contracts::RowlessMission(Global::cityID) >= 0) --shown;
  // With 24 missions, one of them left out of the tab and 6 complete, this gives 6 / 23, about
  // 0.26. An empty street gives 0 instead of dividing by zero.
  missionCompletedProgress =
      shown > 0 ? static_cast<float>(Global::missionCompletedCount) / static_cast<float>(shown) : 0.0f;
}

// Rereads all streets whatever isMissionLoaded says, so unsaved changes in memory are lost. The
// completed count and the ratio are left as they were.
void NewMissionManager::LoadAllmission() {
  for (int street = 0; street < CountOf(_newMissionLIst.size()); ++street)
    for (int k = 0; k < CountOf(_newMissionLIst[static_cast<size_t>(street)].size()); ++k)
      ReadSaved(street, k, _newMissionLIst[static_cast<size_t>(street)][static_cast<size_t>(k)]);
}

void NewMissionManager::SaveMissions(int cityID, int missionId) {
  const MissionUI* m = Find(cityID, missionId);
  if (!m) return;
  // Saved as the load reads them: a mission not begun stays unwritten, unless
  // an old save's key would be read in its place.
  auto save = [&](MissionValue value, int v) {
    const SaveKeys& keys = SaveKeysOf(value, cityID, missionId);
    // Suppose the old key holds 1 and the mission is reset to 0. SaveInt with default 0 would
    // leave the own key absent, and the next ReadSaved could copy the 1 back; SetInt writes the 0
    // and shuts the old key out.
    if (keys.legacy && keys.legacy->Has())
      keys.saved.SetInt(v);
    else
      keys.saved.SaveInt(v, 0);
  };
  save(MissionValue::Unlocked, m->isUnlocked ? 1 : 0);
  save(MissionValue::Claimed, m->isClaimed ? 1 : 0);
  save(MissionValue::Progress, m->currentProgress);
}

// Builds a street's keys at first use and hands out a reference into them. Growing saveKeys_ moves
// just the pointers, so references to other streets' keys survive; a rebuild of the same street
// ends the old ones.
const NewMissionManager::SaveKeys& NewMissionManager::SaveKeysOf(MissionValue value, int street, int slot) {
  // Find has found the mission, so street and slot are within the lists.
  const size_t s = static_cast<size_t>(street);
  if (saveKeys_.size() < _newMissionLIst.size()) saveKeys_.resize(_newMissionLIst.size());
  std::unique_ptr<StreetSaveKeys>& keys = saveKeys_[s];
  // A later parse may have given the street more missions than the keys cover. A shorter list
  // needs no rebuild, since a name depends on street, slot and value alone.
  if (!keys || keys->slots.size() < _newMissionLIst[s].size())
    keys = MakeStreetSaveKeys(street, _newMissionLIst[s].size());
  return keys->slots[static_cast<size_t>(slot)][static_cast<size_t>(value)];
}

// Every mission key is an element of the saved state's mission families (a
// prefix, then the street's and the mission's numbers), so the keys are
// written out without a look-up in the catalogue each.
std::unique_ptr<NewMissionManager::StreetSaveKeys> NewMissionManager::MakeStreetSaveKeys(int street, size_t slots) {
  // SaveKeysOf indexes the inner array with the number of the MissionValue, so this order must
  // match the enum's.
  constexpr MissionValue kValues[] = {MissionValue::Unlocked, MissionValue::Claimed, MissionValue::Progress};
  // Offsets are kept while the text is written, because an append that outgrows the reserve moves
  // the text and would leave earlier views dangling.
  struct Span {
    size_t at = 0, size = 0;
  };
  struct Spans {
    Span saved;
    std::optional<Span> legacy;
  };
  auto keys = std::make_unique<StreetSaveKeys>();
  // The reserve for 24 slots is 24 * 3 * 2 * 32 = 4608 bytes. It is an estimate: longer names make
  // the text grow without harm.
  std::string& names = keys->names;
  // Two keys of at most some thirty characters for each value of each slot.
  names.reserve(slots * 3 * 2 * 32);
  std::vector<std::array<Spans, 3>> spans(slots);
  for (size_t slot = 0; slot < slots; ++slot) {
    const int n = static_cast<int>(slot);
    // Only a mission that shares its old key with another is saved under a
    // key of its own.
    const bool shared = missions::SharedLegacyKeyPartner(street, n).has_value();
    for (size_t v = 0; v < 3; ++v) {
      Spans& at = spans[slot][v];
      at.saved.at = names.size();
      missions::AppendMissionKey(names, kValues[v], street, n);
      at.saved.size = names.size() - at.saved.at;
      if (!shared) continue;
      const size_t from = names.size();
      missions::AppendLegacyMissionKey(names, kValues[v], street, n);
      const size_t size = names.size() - from;
      // An old name equal to the mission's own is no second place to look, so legacy stays empty
      // and reads and saves take the short path.
      if (names.compare(from, size, names, at.saved.at, at.saved.size) != 0) at.legacy = Span{from, size};
    }
  }
  // The names are all written: views into them stay put.
  auto view = [&names](Span s) { return SavedKey(std::string_view(names).substr(s.at, s.size)); };
  keys->slots.resize(slots);
  for (size_t slot = 0; slot < slots; ++slot)
    for (size_t v = 0; v < 3; ++v) {
      SaveKeys& k = keys->slots[slot][v];
      k.saved = view(spans[slot][v].saved);
      if (spans[slot][v].legacy) k.legacy = view(*spans[slot][v].legacy);
    }
  // Returning moves the pointer and not the StreetSaveKeys behind it, so the views into names stay
  // valid. Copying that struct would leave the copy's views pointing into the original's text.
  return keys;
}

// The cumulative counts are dropped together with the progress, so counting starts again from
// nothing.
void NewMissionManager::ResetMissions() {
  counted_.clear();
  for (int street = 0; street < CountOf(_newMissionLIst.size()); ++street) ResetStreet(street);
}

// A request for any street but the current one is ignored.
void NewMissionManager::ResetMissionsOfCity(int id) {
  if (id == Global::cityID) ResetStreet(id);
}

// Clears the state and saves it slot by slot; titles, targets and rewards stay as they are.
void NewMissionManager::ResetStreet(int street) {
  if (street < 0 || street >= CountOf(_newMissionLIst.size())) return;
  std::vector<MissionUI>& list = _newMissionLIst[static_cast<size_t>(street)];
  for (int k = 0; k < CountOf(list.size()); ++k) {
    MissionUI& m = list[static_cast<size_t>(k)];
    m.isUnlocked = false;
    m.isClaimed = false;
    m.currentProgress = 0;
    SaveMissions(street, k);
  }
}

// Refreshes the two flags of the current street from their own keys. Progress keeps its value in
// memory, and old shared keys are not consulted here.
void NewMissionManager::SetDataForMissionsOnSelectingDeviceData() {
  const int street = Global::cityID;
  if (street < 0 || street >= CountOf(_newMissionLIst.size())) return;
  std::vector<MissionUI>& list = _newMissionLIst[static_cast<size_t>(street)];
  for (int k = 0; k < CountOf(list.size()); ++k) {
    MissionUI& m = list[static_cast<size_t>(k)];
    m.isUnlocked = Global::CatalogueKey(missions::MissionKey(MissionValue::Unlocked, street, k)).GetFlag();
    m.isClaimed = Global::CatalogueKey(missions::MissionKey(MissionValue::Claimed, street, k)).GetFlag();
  }
}

// The pointer is good until the next ParsingJsonMissionData, which rebuilds the lists.
MissionUI* NewMissionManager::Find(int cityId, int missionId) {
  if (cityId < 0 || cityId >= CountOf(_newMissionLIst.size())) return nullptr;
  auto& list = _newMissionLIst[static_cast<size_t>(cityId)];
  if (missionId < 0 || missionId >= CountOf(list.size())) return nullptr;
  return &list[static_cast<size_t>(missionId)];
}

const MissionUI* NewMissionManager::Find(int cityId, int missionId) const {
  // The cast is harmless because the other overload changes nothing, and the result goes back out
  // as const.
  return const_cast<NewMissionManager*>(this)->Find(cityId, missionId);
}

const std::vector<MissionUI>* NewMissionManager::Street(int cityId) const {
  if (cityId < 0 || cityId >= CountOf(_newMissionLIst.size())) return nullptr;
  // A street whose key was missing from the data gives an empty list here, not null.
  return &_newMissionLIst[static_cast<size_t>(cityId)];
}

// --- Checks ----------------------------------------------------------------------------------

void NewMissionManager::CheckMission(int mCityID) {
  if (Global::cityID >= contracts::kFestivalStreet) return;
  const std::vector<MissionUI>* list = Street(mCityID);
  engine::Log::Info("mCityID" + std::to_string(mCityID));
  engine::Log::Info("_newMissionLIst[mCityID].Length" + std::to_string(list ? list->size() : 0));
  if (!list) return;
  for (int k = 0; k < CountOf(list->size()); ++k) {
    // Completed missions are passed over, so a repeated check of the street does not report them
    // again.
    if ((*list)[static_cast<size_t>(k)].isUnlocked) continue;
    CheckOneMission(mCityID, k);
  }
}

// Applies the table's rows for this slot in table order. A row may first replace the target, then
// tests its measure against its bound, then updates the shown progress. Later rows see what
// earlier ones changed, so their order in the table matters.
void NewMissionManager::CheckOneMission(int street, int slot) {
  const missions::StreetMissionTable* table = missions::MissionTableOf(street);
  MissionUI* m = Find(street, slot);
  if (!table || !m) return;
  using missions::Compare;
  using missions::ProgressRule;
  for (const missions::MissionCondition& row : table->rows) {
    if (missions::Slot(row.mission) != slot) continue;
    // Street 20, slot 5 uses entry 20 * 24 + 5 = 485. The lookup creates an empty set when the
    // mission has none yet.
    missions::CheckContext c{street, *m, counted_[street * missions::kMissionSlots + slot]};
    if (row.target) {
      const std::optional<int> t = row.target(c);
      // A target that can't be worked out skips the whole row, so the mission is not judged
      // against an outdated one.
      if (!t) continue;
      m->targetProgress = *t;
    }
    const std::optional<int> v = row.measure(c);
    // Without a bound of its own the row uses targetProgress, including the value it may just have
    // set above.
    const std::optional<int> bound = row.bound ? row.bound(c) : std::optional<int>(m->targetProgress);
    if (!v || !bound) continue;
    // For a bound of 5, a measure of 5 passes AtLeast and the equality test but not Greater, while
    // 6 passes AtLeast and Greater but not equality.
    const bool reached = row.compare == Compare::AtLeast   ? *v >= *bound
                         : row.compare == Compare::Greater ? *v > *bound
                                                           : *v == *bound;
    // Several rows may name one mission; this test keeps a second match from completing and
    // reporting it again.
    if (reached && !m->isUnlocked) {
      if (table->completionAsksTutorial)
        UnlockCity1Mission(street, slot, 1);
      else
        UnlockCity2Mission(street, slot);
      if (row.then == missions::OnCompletion::AskMissionsTutorial) Global::set_showOnBoardingForMissions(true);
      if (row.then == missions::OnCompletion::BrazilTipMissionCleared) Global::set_BrazilStreetTipMissionCleared(true);
    }
    // Completion has already set the progress to the target, and a later row must not overwrite
    // it.
    if (m->isUnlocked || row.rule == ProgressRule::None) continue;
    const std::optional<int> shown = row.progress ? row.progress(c) : v;
    if (!shown) continue;
    const std::optional<int> pb = row.progressBound ? row.progressBound(c) : std::optional<int>(m->targetProgress);
    bool write = false;
    // A and B look at the stored progress and C at the new value. With bound and target 10, a
    // stored 10 is still replaced under A but not under B, and C refuses a new value of 10. Under
    // B a stored 9 may jump to 12, since the new value is not capped.
    switch (row.rule) {
      case ProgressRule::A:
        write = pb && m->currentProgress <= *pb;
        break;
      case ProgressRule::B:
        write = pb && m->currentProgress < *pb;
        break;
      case ProgressRule::C:
        write = *shown < m->targetProgress;
        break;
      case ProgressRule::D:
        write = true;
        break;
      case ProgressRule::None:
        break;
    }
    if (write) m->currentProgress = *shown;
  }
  // Saves even when no row matched or applied. A street without a table has returned before this.
  SaveMissions(street, slot);
}

// Completes the mission and then sets the onboarding flag both ways: an mbStatus of 0 switches it
// off.
void NewMissionManager::UnlockCity1Mission(int CityID, int MissionID, int mbStatus) {
  UnlockCity2Mission(CityID, MissionID);
  Global::set_showOnBoardingForMissions(mbStatus != 0);
}

// Changes memory alone, so a caller other than CheckOneMission must call SaveMissions afterwards.
// It does not test for an earlier completion: a second call reports the mission again.
void NewMissionManager::UnlockCity2Mission(int CityID, int MissionID) {
  MissionUI* m = Find(CityID, MissionID);
  if (!m) return;
  m->isUnlocked = true;
  m->currentProgress = m->targetProgress;
  ReportMissionCleared(MissionID + 1, m->title);
}

// Index 7 with the name Soup gives L1_M007_Soup. That text is stored even when the name is
// missing, empty or the word null, or the index is negative; in those cases no event is sent.
void NewMissionManager::ReportMissionCleared(int index, const std::optional<std::string>& name) {
  char id[32];
  std::snprintf(id, sizeof id, "L1_M%03d_", index);
  strSaveData = id + name.value_or("");
  if (index < 0 || !name || name->empty() || *name == "null") return;
  // The event call passes just the event's name, so the index and the name are put in Global
  // before it.
  Global::missionID = index;
  Global::missionName = name;
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::mission_cleared);
}
