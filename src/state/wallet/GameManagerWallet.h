#pragma once
// The wallet: the player's coins (TC), gems (TG) and boosters (TB).
//
// In the game these are static properties of the level session's GameManager.
// The level session is built on top of the player state, so the properties live
// here and GameManager takes them over by deriving from this class:
//
//   class GameManager : public engine::Behaviour, public GameManagerWallet { ... };
//
// after which GameManager::TC() and GameManager::set_TC(v) are the names every
// feature uses. Code below the level session calls GameManagerWallet:: directly.
//
// Nothing is held in memory: every read goes to the preference store and every
// write is stored at once, scrambled (Global::ScrambledText). The wallet checks no
// bounds, raises no event and refreshes no display; callers read, add or
// subtract, write back and refresh the HUD themselves. Main thread only.

#include <cstdint>
#include <string_view>

class GameManagerWallet {
 public:
  // Preference keys. Saved files and the cloud restore use them as they are.
  static constexpr std::string_view kCoinsKey = "TC";
  static constexpr std::string_view kGemsKey = "TG";
  static constexpr std::string_view kBoostersKey = "TB";

  // Balances read 0 while their key is absent and also when a balance below 0
  // was stored: features that take one booster without checking the count
  // (the level's booster popup) rely on that.
  static int32_t TC();
  static int32_t TG();
  static int32_t TB();

  // A write of coins or gems that changes the balance first marks the global
  // data (-1) and the current street (Global::cityID) in the cloud dirty list
  // and saves that list; the value is stored either way.
  static void set_TC(int32_t value);
  static void set_TG(int32_t value);
  // Boosters are not in the cloud copy: stored, nothing else.
  static void set_TB(int32_t value);

 protected:
  GameManagerWallet() = default;
};
