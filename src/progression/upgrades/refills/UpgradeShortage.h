#pragma once
// A purchase of the upgrade screens refused for lack of gems, and the level
// it may pause.
//
// GemShortage::Refuse sets the store's pack and shortfall, shows the
// localised "notEnoughGems" text (the main menu's popup, which opens the mini
// store or the store where the game is set up so; in a street's level, which
// has no main menu, the mini store or else the level's store screen headed
// "notEnoughGems"), records the store page and the source tag and plays the
// refused tap. Nothing is charged.
//
// Bought during a level, the shortage pauses the level and mutes its sound
// effects until the player is back. LevelPauseGuard makes sure that "back"
// always comes: once no text popup, mini store or store screen holds the
// level any more (or none ever came, as in a street scene without the main
// menu), it sets the time scale to 1 and unmutes the effects, whichever way
// the player left the store.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// What a purchase of the upgrade screens asked, for the store's hand-over
// when the wallet cannot pay it.
struct UpgradePrice {
  int coins = 0;
  int gems = 0;
  // With both short: the combo pack, opened in the mini store (or the store
  // screen on its gem page) with this page for the screen's store button.
  // Without the combo case the coins are looked at first.
  bool comboWhenBothShort = true;
  int comboStorePage = 0;
  // The store's source tag (an item name followed by "_"); empty leaves the
  // tag as it is.
  std::string ctaSource;
};

// The one hand-over to the store of the kitchen screen, its install timers
// and the exterior screen.
class StoreHandOver {
 public:
  StoreHandOver() = delete;

  // Whether the wallet falls short of `price`. When it does, the store is
  // told the pack and the shortfall (the combo pack, or the coin or gem pack
  // with the localised "notEnoughCoins" or "notEnoughGems" popup), the page
  // the store button opens is recorded, `storeOkButton` (when given) shows,
  // the source tag is set and the refused tap plays. Nothing is charged.
  static bool Refused(const UpgradePrice& price, engine::GameObject* storeOkButton);
};

class GemShortage {
 public:
  GemShortage() = delete;

  // `price` gems were asked; `ctaSource` is the store's source tag (an item
  // name followed by "_"). In a level (screen state 4) the level pauses.
  static void Refuse(int price, const std::string& ctaSource);
  // The level pause of a shortage alone: time scale 0, effects muted, the
  // guard armed.
  static void PauseLevel();
};

class LevelPauseGuard : public engine::Behaviour {
  TRV_COMPONENT(LevelPauseGuard, "LevelPauseGuard")
 public:
  // Creates the guard in the active scene (one at a time) and arms it.
  static void Arm();
  // Whether a guard is waiting to give a level back.
  static bool Armed();

  void Update() override;
  void OnDestroy() override;

  static void ResetForTests();

 private:
  static inline engine::Ref<LevelPauseGuard> _instance;
};
