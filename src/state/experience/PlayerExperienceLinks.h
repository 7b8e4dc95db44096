#pragma once
// What the player experience asks of the screens and services built on top of
// it. Each is installed as an engine service by the feature that owns it
// (Engine::Current().SetService<...>(...)) and skipped while it is absent, as the
// game skips a manager or screen that does not exist.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The widgets of the main-menu state that the experience writes: the HUD's
// level, progress text and bar (on the menu HUD and on the in-level HUD), and
// the level-up screen. MainMenuState holds them under these names (it may keep
// this record as a base or a member) and hands them over as
// contracts::MainMenu::xpWidgets. A widget that is not set is skipped.
struct MainMenuStateXpWidgets {
  engine::Ref<engine::ui::Text> playerLevelText;
  engine::Ref<engine::ui::Text> menuHudPlayerXpLevel;
  engine::Ref<engine::ui::Text> inGameHudPlayerXpLevel;
  engine::Ref<engine::ui::Text> menuHudPlayerXpCurrentProgress;
  engine::Ref<engine::ui::Text> inGameHudPlayerXpCurrentProgress;
  engine::Ref<engine::ui::Image> menuHudPlayerXpProgressBar;
  engine::Ref<engine::ui::Image> inGameHudPlayerXpProgressBar;
  engine::Ref<engine::ui::Text> levelUpCoinRewardText;
  engine::Ref<engine::ui::Text> levelUpGoldRewardText;
  engine::Ref<engine::ui::Text> levelUpCoinRewardTextCityUnlock;
  engine::Ref<engine::ui::Text> levelUpGoldRewardTextCityUnlock;
  engine::Ref<engine::ui::Text> playerLevelTextCityUnlock;
  engine::Ref<engine::ui::Image> unlockScreenImage;
  // One picture per street id.
  std::vector<engine::SpritePtr> unlockScreenSprite;
  // Second pictures for two streets announced together: streets 1 and 7,
  // 2 and 14, 19 and 20.
  engine::Ref<engine::GameObject> unlockScreenImage2;
  engine::Ref<engine::GameObject> unlockScreenImage3;
  engine::Ref<engine::GameObject> unlockScreenDonutStreet;
  engine::SpritePtr unlockPartyBusImage;
  engine::SpritePtr unlockCasinoImage;
  engine::Ref<engine::GameObject> cruiseRoyalObject;
  engine::Ref<engine::ui::Text> cruiseRoyalTextText;
  engine::Ref<engine::ui::Text> nextLevelRewardCoinAmount;
  engine::Ref<engine::ui::Text> nextLevelRewardGemAmount;
};
