#pragma once
// One street's mission slots and the live state of one mission.

#include <string>

// The slots of a street, Mission1 to Mission24 (0 to 23). Saved keys,
// analytics and localisation keys number them from 1.
enum class Mission {
  Mission1 = 0,
  Mission2,
  Mission3,
  Mission4,
  Mission5,
  Mission6,
  Mission7,
  Mission8,
  Mission9,
  Mission10,
  Mission11,
  Mission12,
  Mission13,
  Mission14,
  Mission15,
  Mission16,
  Mission17,
  Mission18,
  Mission19,
  Mission20,
  Mission21,
  Mission22,
  Mission23,
  Mission24,
};

namespace missions {

inline constexpr int kMissionSlots = 24;
// Streets 0 to 20 have missions.
inline constexpr int kMissionStreets = 21;

// Mission n (1 to 24) as its slot.
constexpr Mission M(int n) { return static_cast<Mission>(n - 1); }
constexpr int Slot(Mission m) { return static_cast<int>(m); }

}  // namespace missions

// NewMissionManager.MissionUI: one mission of one street.
struct MissionUI {
  Mission MissionID = Mission::Mission1;
  bool isUnlocked = false;  // complete; saved
  bool isClaimed = false;   // reward collected; saved
  int currentProgress = 0;  // saved
  // The target while the developer cheat is on.
  int cheatValue = 2;
  int targetProgress = 0;
  std::string title;
  std::string description;
  int xp = 0;
  int coins = 0;
};
