#pragma once
// The player's experience (XP) and level, and the level-up that turns enough XP
// into the next level with its coin and gem reward.
//
// PX and PL are saved scrambled and read on every call, like the wallet. Most
// features add the XP they award to PX and to Global::totalXPEarned, then call
// CalculatePlayerExperience() (and usually SetHUDValue()); the reward claims of
// the newer features call IncreaseXPForSourceAndSync(). One call raises the
// level at most once: a surplus that still reaches the next target waits for
// the next call (the screen state machine calls it at every scene start).
//
// The numbers come from the upgrade catalogue's XP table (contracts::UpgradeCatalogue).
// A level-up credits the wallet, reports the reward to analytics, sets the
// saved flag Global::isPlayerLevelUp (the main menu shows the level-up screen
// and clears it) and fills the texts and pictures of that screen, which live on
// the main-menu state (contracts::MainMenu). Everything outside the player state
// is reached through contracts.
//
// Static class, main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "contracts/Analytics.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class PlayerExperience {
 public:
  PlayerExperience() = delete;

  // Preference keys, as saved files and the cloud restore hold them.
  static constexpr std::string_view kXpKey = "PX";
  static constexpr std::string_view kLevelKey = "PL";
  static constexpr std::string_view kLastTargetKey = "lastTarget";

  // StateID numbers of the screens the experience looks at.
  static constexpr int kMainMenuState = 1;
  static constexpr int kCitySelectionState = 2;
  static constexpr int kInGameState = 4;
  // AnalyticsManager.AnalyticsEventName numbers of the events sent here.
  static constexpr contracts::AnalyticsEventName kCurrencySourcedEvent =
      contracts::AnalyticsEventName::currency_sourced;
  static constexpr contracts::AnalyticsEventName kSegPartyBusUnlockedEvent =
      contracts::AnalyticsEventName::Seg_party_bus_unlocked;

  // XP collected toward the next level (0 when absent).
  static int32_t PX();
  static void set_PX(int32_t value);
  // The player level, from 1 (1 when absent).
  static int32_t PL();
  static void set_PL(int32_t value);
  // The XP target of the level last reached; absent, the XP table's
  // initialTarget (0 while the catalogue is not loaded).
  static int32_t lastTarget();
  static void set_lastTarget(int32_t value);

  // XP needed for the next level: 0 until the first CalculatePlayerExperience
  // of the run (or a cloud restore) sets it.
  static int Target() { return target; }
  static void set_Target(int value) { target = value; }
  static inline int target = 0;
  // The HUD's XP bar is to be animated; the main loop clears it and starts
  // PlayerXPProgressBar.
  static inline bool doUpdate = false;
  // Raised once after each level-up.
  static inline engine::Event<> playerLeveledUp;

  // At most one level-up, then the HUD labels and the level-up screen. Every
  // step but the last (the next level's reward labels) runs guarded: an
  // exception is logged as an error, "PLayer experience Issue: " and its
  // message, and what was already changed stands.
  static void CalculatePlayerExperience();
  // One XP (PX and Global::totalXPEarned), CalculatePlayerExperience, then a
  // save of the cloud copy when a cloud-save manager exists.
  static void IncreaseXPForSourceAndSync();
  // The XP bars' fill to PX / target (the in-level bar only in the level
  // screen); nothing without the main-menu state.
  static void SetHUDValue();
  // The animated fill of the XP bar, run by the main loop: after 0.5 s the
  // menu bar (and in the level screen the in-level bar) grows by 0.005 at the
  // end of every frame until it reaches PX / target, is set to that exactly,
  // the coin and gem display is refreshed and the game-services level
  // achievements are checked.
  static engine::Routine PlayerXPProgressBar();
  // The level-up screen's picture shows street cityId's picture, and the city
  // banner's index becomes cityId.
  static void SetCityUnlockSprite(int cityId);
  // The announcement of street cityId ("you reached level" with the street's
  // unlock level, a line break and the text of locaKey) into the level-up
  // screen's label; shaped right to left when isArabicLanguage.
  static void UpdateStreetUnlockLoca(int cityId, const std::string& locaKey, bool isArabicLanguage);
  // A label aligned middle-left is aligned middle-right; any other stays.
  static void AdjustArabicAlignment();

  // Puts target, doUpdate and playerLeveledUp back to their start state.
  static void ResetForTests();
};
