#pragma once
// The store-platform achievements: one record per GPAchievementID (from the
// data "ProductData/GPAchievements"), each checked by its rule when the game
// asks, reported to the platform's game services with progress 100 once the
// player is online and signed in, and two saved flags per record.
//
// Our own guards and choices:
//  - the flags are read before anything writes them, so a save never puts
//    false over a flag that was true but not loaded yet;
//  - the flags are saved when the platform accepted a report, with the
//    accepted flags, instead of before the answer with the old ones;
//  - a report under way is not made again until it is answered;
//  - an hour of play counts every hour past the first (see the in-game
//    achievements);
//  - the cheat targets apply only in developer builds.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "contracts/Achievements.h"

namespace platform {
class GameServices;
}  // namespace platform

namespace achievements {

class CustomAchievementsManager;

struct GPAchievement {
  contracts::GPAchievementID achievementType = contracts::GPAchievementID::complete15LevelsWithoutBurningDishInARow;
  std::string achievementID;  // the game services' id
  int xp = 0;
  int targetProgress = 0;
  int cheatValue = 0;
  bool isUnlocked = false;
  bool isReported = false;
};

// How a member is checked.
enum class GPRuleKind { Counter, Flag, InGame, SharedTarget, None };

struct GPRule {
  GPRuleKind kind = GPRuleKind::None;
  int (*counter)() = nullptr;  // Counter and SharedTarget
  bool (*flag)() = nullptr;    // Flag
  // InGame: the in-game achievement of the same name; SharedTarget: whose target counts.
  std::optional<contracts::CustomAchievementsIDs> inGame;
};

class GPAchievementManager {
 public:
  static constexpr const char* kRecordsName = "ProductData/GPAchievements";

  // Builds the records from their data text; false (logged) when it is unusable.
  bool ParseRecords(const std::string& text);
  bool LoadRecordsFromData();
  void LoadGPAchievements();
  void SaveGPAchievements();
  void CheckGPAchievement(contracts::GPAchievementID id);
  void AddAchievement(const std::string& achievementID, int index);
  void AddAchivementAgain();
  void ReportAllAchievement() { SaveGPAchievements(); }
  bool ShowAchievementsUI();
  bool isUnlocked(contracts::GPAchievementID id) const;

  static GPRule RuleOf(contracts::GPAchievementID id);

  std::vector<GPAchievement> gpAchievement;
  // The in-game achievements the InGame rules read, and the pasta street's
  // once-more report.
  CustomAchievementsManager* custom = nullptr;
  // Whether the game is online; the menu system's check unless a test says.
  std::function<bool()> online;

 private:
  void EnsureLoaded();
  GPAchievement* Record(int index);
  bool loaded_ = false;
  std::vector<bool> pending_;
};

}  // namespace achievements
