#pragma once
// The in-game achievements: the catalogue of 59 records built once per run
// from the "Achievements" array of the game data, their saved state (three
// keys per achievement), the unlock report, the three-star count per street,
// the claims, and the one check that the whole game calls after a counter
// changed (CheckAchievements), one case per id, plus the three-second serve
// check of serve4CustomerIn3Secs.
//
// One manager serves the run (AchievementsService installs it); tests make
// their own over fixture data.
//
// Our own guards and choices:
//  - a claim pays the catalogue's coins and experience first and then saves
//    the claim, and an achievement that is claimed already is refused, so a
//    claim pays once and a kill between the two never loses the reward (the
//    reward flights only show it);
//  - a quest claim pays its reward once and marks the quest claimed;
//  - an hour of play counts every hour past the first, not the hours of the
//    day (24 h 30 min of play is still more than an hour);
//  - "fully upgrade N Ruvanes" needs N streets fully upgraded in all four
//    kinds, not four counts that may come from different streets, and a
//    street without a single upgrade record is never fully upgraded;
//  - data with fewer entries than ids leaves the missing ids locked and
//    unchecked (logged once) instead of reading past the table.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"
#include "core/savedkeys/SavedKeys.h"

namespace achievements {

using contracts::CustomAchievementsIDs;
using contracts::GPAchievementID;

// One achievement in memory.
struct CustomAchievements {
  CustomAchievementsIDs achievementsIDs = CustomAchievementsIDs::serveACustomers;
  std::string title;
  std::string description;
  int xp = 0;
  int coins = 0;
  int targetProgress = 0;
  int cheatValue = 0;
  bool isUnlocked = false;
  bool isClaimed = false;
  int currentProgress = 0;
};

// How a locked record's progress follows its value after the unlock step.
enum class ProgressRule {
  Follow,             // copy the value unless the saved progress is above the target
  FollowBelowTarget,  // copy the value while it is below the target
  Reset,              // 0 while the progress is not above the target
  ResetWhenFalse,     // 0 while the case's flag is clear
  StreetStars,        // the three-star count while the street's list is below the target
  UpgradedStreets,    // the streets fully upgraded while that is below the target
  Count,              // the value itself
  None,
};

// One case of the dispatch, for the data check and the tests.
struct AchievementCase {
  CustomAchievementsIDs id;
  std::optional<GPAchievementID> storePlatform;
  ProgressRule progress;
};

class CustomAchievementsManager {
 public:
  static constexpr int kLevelsPerStreet = 40;
  // Rewards above this are taken for broken data and not paid.
  static constexpr int kMostCoinsPerClaim = 1000000;

  // What the manager asks of the store-platform achievements.
  std::function<void(GPAchievementID)> checkStorePlatform;
  // Told of every claim once it is paid and saved (the achievement's id).
  std::function<void(int)> claimed;

  // --- The catalogue -----------------------------------------------------------
  // Builds the catalogue once from the game-data text, then loads the saved
  // state. False, with the reason logged, when the text has no usable
  // "Achievements" array (the catalogue then stays unbuilt).
  bool ParseAchievementData(const std::string& jsonString);
  bool built() const { return !customAchievements.empty(); }
  void LoadCustomAchievements();
  void FailsafeForAchievementLoad();
  void SaveCustomAchievements(int id);
  void SaveCustomAchievements();
  // A count restored from another device's copy: the record's progress, and
  // the game's counter the achievement follows raised to it (never lowered).
  void KeepRestoredProgress(CustomAchievementsIDs id, int count);
  void ReportAchievementCleared(int index, const std::optional<std::string>& name);
  int CalculateStarsPerCity(int cityID) const;
  // Every record locked, unclaimed and at 0 (the reset of all saved data).
  void ClearAchievementProgress();

  CustomAchievements* record(CustomAchievementsIDs id);
  const CustomAchievements* record(CustomAchievementsIDs id) const;
  bool isUnlocked(CustomAchievementsIDs id) const;

  // --- The checks --------------------------------------------------------------
  void CheckAchievements(CustomAchievementsIDs id);
  // Every locked achievement, in id order, then all saved.
  void CheckLockedAchievements();
  // The three-second burst of serve4CustomerIn3Secs; always judged.
  void CheckCustomerServedIn3Sec();
  // Every case of the dispatch (id 30 is the three-second check's).
  static const std::vector<AchievementCase>& Cases();
  // A street fully upgraded in all four kinds (records it has at their maximum).
  static bool StreetFullyUpgraded(int street);

  // --- Claims ------------------------------------------------------------------
  // Pays the achievement's coins and experience, then saves it claimed.
  // False, with the refused-tap sound, when a level-up is pending or the
  // achievement is locked or claimed already.
  bool ClaimAchievements(int id);
  // Pays running quest id's reward once (below 10 gems, else coins).
  bool ClaimQuests(int id);

  // --- State ---------------------------------------------------------------------
  std::vector<CustomAchievements> customAchievements;
  std::vector<CustomAchievementsIDs> achIDs;
  int noOfAchievements = contracts::kCustomAchievementCount;
  float achievementCompletedProgress = 0.0f;
  bool reportPastaLevel40AchievementOnce = true;
  bool isAchievementsLoaded = false;
  bool claimAchievementClicked = false;
  bool claimQuestClicked = false;

 private:
  void Unlock(CustomAchievements& r, std::optional<GPAchievementID> storePlatform);
  void ApplyProgress(CustomAchievements& r, ProgressRule rule, int value, bool flag);
  bool CheckComputed(CustomAchievements& r);
  // A record's three saved keys, named and checked against the saved state
  // the first time the record is loaded or saved: a whole-table save, at
  // every refresh of the screen, would otherwise build 3 keys per record.
  struct SavedSlots {
    SavedKeyName unlocked, claimed, progress;
  };
  const SavedSlots& Slots(int id);
  void SaveFlags(const CustomAchievements& r);
  // The progress of every achievement is one saved text (achievementsProgress),
  // an entry per id; ProgressList reads it (an entry that is no number reads
  // as none), SavedProgress takes an id's entry or else its old own key, and
  // SaveProgress writes the text: every record's progress once loaded, else
  // only onlyId's over what is saved (entries past the catalogue kept).
  std::vector<std::optional<int32_t>> ProgressList(bool reportDamage) const;
  int32_t SavedProgress(const std::vector<std::optional<int32_t>>& list, int id);
  void SaveProgress(std::optional<int> onlyId);
  std::vector<std::optional<SavedSlots>> slots_;
  bool oldProgressKeysChecked_ = false;
  bool warnedShortTable_ = false;
};

}  // namespace achievements
