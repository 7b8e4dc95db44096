// The pick of the day's three quests: the street they are meant for, the
// main-row positions drawn from a cycle without repetition across days (the
// very first day takes a fixed choice), the sub-rows of a kind used in turn,
// upgrade quests that can still be done, and each kind's reward tier.
//
// Both searches are bounded: a draw that meets a position already picked
// today takes another of the positions still new today, and when the cycle
// has none left (a pool of fewer positions than quests) a position outside
// the cycle is taken, or the day has fewer quests; the walk past finished
// upgrade groups tries each sub-row once and otherwise keeps its start.
#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/system/Random.h"
#include "progression/dailyquests/config/DailyQuestServerHandler.h"
#include "progression/dailyquests/manager/DailyQuestManager.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "state/global/Global.h"

namespace dailyquests {

namespace {

// This street's level target is capped at 30 instead of 40, and the street is passed over once its
// latest level is above 30.
constexpr int kSpaceStreet = 14;
// These positions are 1-based places in lis_dailyQuestDatas, not quest types, so reordering the
// configuration rows would attach the conditions in GetPickedDailyQuestForDay to other quests.
constexpr int kSpecialItemPosition = 3;
constexpr int kStarsPosition = 7;
constexpr int kUpgradesPosition = 10;
// Stars left to collect below which the star quest leaves the pool.
constexpr int kFewestStarsLeft = 15;

// Reads a saved "3/7" list back into positions. A piece that is empty, not wholly a number, too
// large for an int or outside 1..positions is dropped: with 10 positions "3/x/12/7" gives 3 and 7.
// Positions saved under a longer configuration therefore vanish here and cannot index past the
// rows. Repeats are kept.
std::vector<int> QpSplit(const std::string& text, int positions) {
  std::vector<int> out;
  size_t from = 0;
  // The test includes from == size, so empty text runs once, finds an empty piece and ends with an
  // empty list.
  while (from <= text.size()) {
    const size_t slash = std::min(text.find('/', from), text.size());
    int value = 0;
    const char* first = text.data() + from;
    const char* last = text.data() + slash;
    auto [end, error] = std::from_chars(first, last, value);
    if (first != last && error == std::errc() && end == last && value >= 1 && value <= positions) out.push_back(value);
    from = slash + 1;
  }
  return out;
}

// The inverse of QpSplit: {3, 7} gives "3/7", and an empty list gives an empty string, which reads
// back as an empty list.
std::string QpJoin(const std::vector<int>& list) {
  std::string out;
  for (size_t i = 0; i < list.size(); ++i) out += (i ? "/" : "") + std::to_string(list[i]);
  return out;
}

bool QpContains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// A tier past the list falls back to the first entry, so reward lists of unequal length still give
// a value: {5, 10} gives 10 for tier 1 and 5 for tier 2. An empty list gives 0.
int QpEntry(const std::vector<int>& list, int tier) {
  if (tier >= 0 && tier < static_cast<int>(list.size())) return list[static_cast<size_t>(tier)];
  return list.empty() ? 0 : list.front();
}

bool QpHasSubRows(e_QUEST_TYPE type) {
  return type == e_QUEST_TYPE::CompleteLevels || type == e_QUEST_TYPE::ServeCustomers ||
         type == e_QUEST_TYPE::StarsCollect || type == e_QUEST_TYPE::Upgrades;
}

// A street without an entry counts as level 0, so callers can pass an index taken from another
// list.
int QpLatestLevel(int street) {
  if (street < 0 || street >= static_cast<int>(Global::latestLevelUnlocked.size())) return 0;
  return Global::latestLevelUnlocked[static_cast<size_t>(street)];
}

// The upgrade sub-row to use from k on: items (0) while appliances or
// ingredients are left, appliances (1), ingredients (2) and exterior (3)
// while theirs are; every sub-row tried once at most.
int QpWalkUpgrades(int k, int n) {
  const int start = k;
  for (int tried = 0; tried < n; ++tried) {
    bool finished = false;
    switch (k) {
      case 0:
        // Items count as finished when both groups are, so this sub-row stays usable while either
        // has something left.
        finished = UpgradeManager::CalculateUpgradeStateForAppliances_DailyQuestRelated() &&
                   UpgradeManager::CalculateUpgradeStateForProductIngredients_DailyQuestRelated();
        break;
      case 1:
        finished = UpgradeManager::CalculateUpgradeStateForAppliances_DailyQuestRelated();
        break;
      case 2:
        finished = UpgradeManager::CalculateUpgradeStateForProductIngredients_DailyQuestRelated();
        break;
      case 3:
        finished = UpgradeManager::CalculateUpgradeStateForExterior_DailyQuestRelated();
        break;
      default:
        // Sub-rows from the fifth on have no completion check and are used as they are.
        return k < n ? k : 0;
    }
    if (!finished) return k;
    // Wraps to the first sub-row: with n = 4 and a start at 2 the order tried is 2, 3, 0, 1.
    k = k + 1 < n ? k + 1 : 0;
  }
  engine::Log::Warning("Daily quests: every upgrade group is complete; the upgrade quest keeps sub-row " +
                       std::to_string(start + 1));
  return start;
}

}  // namespace

bool DailyQuestManager::isSelectedCityIsSpaceStreet(int cityID) {
  return cityID == kSpaceStreet && QpLatestLevel(cityID) > 30;
}

bool DailyQuestManager::isSpecialItemUnlockedForQuest() {
  // The array is filled before the test, so each of these getters runs even when the first already
  // reports an unlock.
  const int values[] = {Global::IsSpecialItem_1_Unlocked(),
                        Global::IsSpecialItem_2_Unlocked(),
                        Global::ChocolateTruffleUnlocked(),
                        Global::ChurrosUnlocked(),
                        Global::DonutUnlocked(),
                        Global::BBQKeyLimePieUnlock(),
                        Global::AsianPuddingUnlocked(),
                        Global::BreakfastDanishPastryUnlock(),
                        Global::CookiesUnlocked(),
                        Global::CupCakeUnlocked(),
                        Global::FishAndChipsCherryTratUnlock(),
                        Global::CakePopUnlock(),
                        Global::BubbleTeaFortuneCookiesUnlock(),
                        Global::AlpineBlackForestCakeUnlocked(),
                        Global::IsTapasTresLechesCakeUnlock(),
                        Global::TessaractChurrosUnlocked(),
                        Global::RamenMochiUnlock(),
                        Global::TacoFlanUnlocked()};
  return std::any_of(std::begin(values), std::end(values), [](int v) { return v >= 1; });
}

// Chooses the unlocked street with the lowest latest level, then starts the day's assignment. The
// comparison is <=, so a tie goes to the later street: levels 40, 12, 12 choose street 2. If no
// street qualifies, for instance because each is above level 100, iLatestCityForQuest keeps its
// earlier value.
void DailyQuestManager::SetLatestUnlockedCity() {
  int best = 100;
  const int streets = static_cast<int>(Global::citiesUnlocked.size());
  for (int s = 0; s < streets && s <= Global::totalCitiesImplemented; ++s) {
    // The first street is always open.
    const bool unlocked = s == 0 || Global::citiesUnlocked[static_cast<size_t>(s)];
    const int latest = QpLatestLevel(s);
    if (unlocked && latest <= best && !isSelectedCityIsSpaceStreet(s)) {
      best = latest;
      iLatestCityForQuest = s;
    }
  }
  AssignQuestBasedOnServerData();
}

// The order matters: the pick and the milestone reward are settled and saved before
// dailyQuestsChanged fires, so its listeners see the finished day. Saving happens whether or not
// daily quests are enabled; the event depends on it.
void DailyQuestManager::AssignQuestBasedOnServerData() {
  SelectDailyQuestBasedOnPickLogic();
  SetMileStoneReward();
  SerlizeDataAndSaveInPlayerPref();
  std::string picked;
  for (int p : _currentDayDailyQuestList) picked += (picked.empty() ? "" : ", ") + std::to_string(p);
  engine::Log::Info("Daily quests: new day on street " + std::to_string(iLatestCityForQuest) + ", positions " +
                    (picked.empty() ? std::string("none") : picked));
  if (isDailyQuestEnabled() == 1) dailyQuestsChanged.Invoke();
}

// Gives a 0-based index into the positions still in the cycle, not a position. The cycle shrinks
// with each draw, so with ten positions, all allowed, the first day gets 1, then 4 from {2, 3, 4,
// ...}, then 6 from {2, 3, 5, 6, ...}.
int DailyQuestManager::getDay1RelatedQuest(int questCount) {
  switch (questCount) {
    case 1:
      return 2;
    case 2:
      return 3;
    default:
      return 0;
  }
}

// Returns a 1-based position, or -1 when the day can have no further quest. It saves the cycle but
// does not add to _currentDayDailyQuestList; the caller must do that before the next call, or the
// same position could come again today.
int DailyQuestManager::GetPickedDailyQuestForDay() {
  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  const int positions = handler ? static_cast<int>(handler->lis_dailyQuestDatas.size()) : 0;
  if (positions <= 0) return -1;

  // Applied when a cycle is filled and when a position is taken outside it. Positions already
  // saved in a running cycle are not tested again.
  auto allowed = [this](int p) {
    if (p == kSpecialItemPosition && !isSpecialItemUnlocked) return false;
    if (p == kStarsPosition && iTotalRemainingStarsToCollect < kFewestStarsLeft) return false;
    if (p == kUpgradesPosition && UpgradeManager::CheckForDailyQuestDependencies()) return false;
    return true;
  };

  std::vector<int> remaining = QpSplit(str_RemainigDailyQuestToPick(), positions);
  std::vector<int> drawn = QpSplit(str_PreviouslyPickedDailyQuestStatus(), positions);
  // A new cycle can begin in the middle of a day. It then contains today's earlier picks again,
  // which is why the list of fresh positions is built afterwards.
  if (remaining.empty()) {
    for (int p = 1; p <= positions; ++p)
      if (allowed(p)) remaining.push_back(p);
    drawn.clear();
    set_str_RemainigDailyQuestToPick(QpJoin(remaining));
    set_str_PreviouslyPickedDailyQuestStatus("");
  }

  std::vector<int> fresh;
  for (int p : remaining)
    if (!QpContains(_currentDayDailyQuestList, p)) fresh.push_back(p);
  if (fresh.empty()) {
    // The cycle holds nothing new today: any position not picked today, an
    // allowed one first, without moving the cycle.
    std::vector<int> outside, anyOther;
    for (int p = 1; p <= positions; ++p) {
      if (QpContains(_currentDayDailyQuestList, p)) continue;
      anyOther.push_back(p);
      if (allowed(p)) outside.push_back(p);
    }
    // Positions whose conditions fail are used only when no allowed one is left. With two rows and
    // three quests a day, 1 and 2 are both taken by the third call, both lists are empty and the
    // day ends with two quests.
    const std::vector<int>& from = outside.empty() ? anyOther : outside;
    if (from.empty()) {
      engine::Log::Warning("Daily quests: only " + std::to_string(positions) + " quest kinds; the day has " +
                           std::to_string(_currentDayDailyQuestList.size()) + " quests");
      return -1;
    }
    const int p = from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))];
    engine::Log::Info("Daily quests: the cycle has no new kind today; position " + std::to_string(p) +
                      " taken outside it");
    return p;
  }

  // The draw is made over the whole remaining cycle, not over fresh, because the first day's fixed
  // indexes count places in that list.
  int index = isDay1DailyQuestCompleted() == 0 ? getDay1RelatedQuest(static_cast<int>(_currentDayDailyQuestList.size()))
                                               : engine::Random::Range(0, static_cast<int>(remaining.size()));
  // A fixed index can lie past a short cycle; -1 then sends the choice to the random draw among
  // fresh positions.
  int p = index < static_cast<int>(remaining.size()) ? remaining[static_cast<size_t>(index)] : -1;
  // Meeting a position already picked today draws again among the new ones:
  // the same odds as drawing until a new one comes, in one step.
  if (p == -1 || QpContains(_currentDayDailyQuestList, p))
    p = fresh[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fresh.size())))];

  // p comes from remaining, directly or through fresh, so the search finds it; erase could not
  // take an end iterator.
  remaining.erase(std::find(remaining.begin(), remaining.end(), p));
  drawn.push_back(p);
  set_str_RemainigDailyQuestToPick(QpJoin(remaining));
  set_str_PreviouslyPickedDailyQuestStatus(QpJoin(drawn));
  return p;
}

// Fills the quest from its row, or from the sub-row chosen by the caller. The tier belongs to the
// type and sub-type pair, so type 2 with sub-type 4 uses "DailyQuest_new_2_4", and that key is
// kept in the quest for RaiseRewardTier.
void DailyQuestManager::SetDailyQuestPickedDetails(DailyQuest& quest, const DailyQuestDataFromServer& row) {
  quest.mDailyQuestSubType = row.mDailyQuestSubType;
  quest.m_sPlayerPrefToChange = "DailyQuest_new_" + std::to_string(static_cast<int>(row.mDailyQuestType)) + "_" +
                                std::to_string(static_cast<int>(row.mDailyQuestSubType));
  int tier = RewardTier(quest.m_sPlayerPrefToChange, 0);
  // The gem list sets the number of tiers. With three entries a tier raised to 3 goes back to 0,
  // so the rewards start over.
  if (tier < 0 || tier >= static_cast<int>(row.arr_iGemReward.size())) tier = 0;
  // Stored even when unchanged, because RaiseRewardTier reads a missing value as 1: from a stored
  // 0 it goes to 1, while from nothing it would go to 2 and pass over the second entry.
  set_RewardTier(quest.m_sPlayerPrefToChange, tier);

  quest.m_iGemRewards = QpEntry(row.arr_iGemReward, tier);
  quest.m_iCoinRewards = QpEntry(row.arr_iCoinReward, tier);
  quest.m_iTarget = QpEntry(row.arr_iTargetCount, tier);
  quest.m_strTitleKey = row.str_Title;
  quest.m_strEnglishTitleForAnalytics = row.str_AnalyticsTitle;
  quest.m_strDescriptionKey = row.str_Description;
  quest.m_bIsGemReward = quest.m_iGemRewards > 0;
  quest.m_bIsCoinReward = quest.m_iCoinRewards > 0;
  quest.m_iRepeatCount = tier;
  quest.m_bIsCitySpecific = row.m_bIsCitySpecific;
  // Here the target becomes a level number instead of an amount, replacing the tier's target. On
  // an ordinary street a latest level of 0 gives 1, 25 gives 25 and 57 gives 40.
  if (quest.m_bIsCitySpecific) {
    const int cap = iLatestCityForQuest == kSpaceStreet ? 30 : 40;
    quest.m_iTarget = std::clamp(QpLatestLevel(iLatestCityForQuest), 1, cap);
  }
}

void DailyQuestManager::SelectDailyQuestBasedOnPickLogic() {
  // The star count and the special item flag must be set before the first pick, since the pool
  // conditions read them.
  int stars = 0;
  for (int s : Global::starsAchievedPerLevel) stars += s;
  iTotalRemainingStarsToCollect = iTotalStarsInGame - stars;

  list_DailyQuest.clear();
  _currentDayDailyQuestList.clear();
  isSpecialItemUnlocked = isSpecialItemUnlockedForQuest();

  DailyQuestServerHandler* handler = DailyQuestServerHandler::Instance();
  if (!handler || handler->lis_dailyQuestDatas.empty()) {
    engine::Log::Error("Daily quests: the configuration has no quest rows; no quests today");
    // Leaving here keeps the day 1 flag unset, so the fixed choice still waits for the first day
    // that has rows.
    return;
  }
  const std::vector<DailyQuestDataFromServer>& rows = handler->lis_dailyQuestDatas;
  for (int i = 0; i < iTotalQuestPerDay; ++i) {
    const int p = GetPickedDailyQuestForDay();
    if (p < 1) break;
    list_DailyQuest.emplace_back();
    DailyQuest& quest = list_DailyQuest.back();
    const DailyQuestDataFromServer* row = &rows[static_cast<size_t>(p - 1)];
    quest.m_iDailyQuestArrayID = p;
    quest.mDailyQuestType = row->mDailyQuestType;

    if (QpHasSubRows(row->mDailyQuestType)) {
      // Holds pointers into the handler's list, which must not change while the day is being
      // picked.
      std::vector<const DailyQuestDataFromServer*> subRows;
      for (const DailyQuestDataFromServer& sub : handler->lis_dailyQuestSubDatas)
        if (sub.mDailyQuestType == row->mDailyQuestType) subRows.push_back(&sub);
      const int n = static_cast<int>(subRows.size());
      if (n > 0) {
        // The saved number is the 0-based sub-row to use next, which equals the 1-based number of
        // the last one used. With three sub-rows a saved 3 wraps to 0, uses the first and saves 1.
        int k = SubQuestPickCount(p);
        if (k < 0 || k >= n) k = 0;
        if (row->mDailyQuestType == e_QUEST_TYPE::Upgrades) k = QpWalkUpgrades(k, n);
        row = subRows[static_cast<size_t>(k)];
        quest.m_iDailyQuestSubArrayID = k + 1;
        set_SubQuestPickCount(p, k + 1);
      }
    }

    // By now row may be the sub-row, so the texts, the tiers and the slot multipliers below come
    // from it and not from the main row.
    SetDailyQuestPickedDetails(quest, *row);
    // Must follow SetDailyQuestPickedDetails, which fills in the row's coins; the day's quests pay
    // none.
    quest.m_bIsCoinReward = false;
    quest.m_iCoinRewards = 0;
    // The slot number is 1-based, and UnlockNextQuest relies on it matching the place in the list.
    quest.m_iQuestID = i + 1;
    // Only the first slot starts open; the others open as the one before them completes.
    quest.m_bIsLocked = i != 0;
    quest.m_cityID = iLatestCityForQuest;
    // A slot without a multiplier of its own pays the row's gems as they are.
    quest.m_iGemRewards *= i < static_cast<int>(row->arr_iABVariantMultiplier.size())
                               ? row->arr_iABVariantMultiplier[static_cast<size_t>(i)]
                               : 1;
    // Feeds both the check against repeats today and the count that selects the first day's fixed
    // index.
    _currentDayDailyQuestList.push_back(p);
  }
  set_isDay1DailyQuestCompleted(1);
}

}  // namespace dailyquests
