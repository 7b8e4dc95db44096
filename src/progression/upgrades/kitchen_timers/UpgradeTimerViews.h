#pragma once
// The two views of the kitchen install timers: the countdown widget on every
// row of the kitchen upgrade screen (UpgradeMenuTimer) and the popup that
// lists the upgrades delivered while a street's level map was shown
// (UpgradeItemDeliveryPopUp, the popup queue's item-delivery turn). Times
// are the server clock's (LLUtilities::ServerDateTime).
//
// Deliberate choices: the popup's "collecting" flag (IsPopupEnabled, which
// makes the level map ignore the back key) is cleared when the popup's scene
// goes, instead of staying set for the rest of the run; and the delivered
// cells are centred by the grid's layout instead of moving the grid 60 world
// units per cell (a camera canvas's units, which would put the cells off an
// overlay canvas).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class UpgradeMenuTimer : public engine::Behaviour {
  TRV_COMPONENT(UpgradeMenuTimer, "UpgradeMenuTimer")
 public:
  static constexpr const char* postPurchase_WatchAdButton = "PostPurchase_WatchAdButton";
  static constexpr const char* postPurchase_min_replace = "$";

  engine::Ref<engine::ui::Text> capacityText;
  engine::Ref<engine::ui::Text> fasterText;
  engine::Ref<engine::GameObject> fasterTextParent;
  engine::Ref<engine::GameObject> capacityTextParent;
  engine::Ref<engine::ui::Text> gemCount;
  engine::Ref<engine::ui::Text> timerText;
  engine::Ref<engine::ui::Image> timerImage;
  engine::Ref<engine::ui::Text> adWatchText;
  engine::Ref<engine::GameObject> watchAdParent;
  engine::Ref<engine::GameObject> playQuizParent;
  engine::Ref<engine::ui::Button> adButton;
  engine::Ref<engine::ui::Button> instantUpgradeButton;
  int gemCost = 0;
  int currentId = -1;
  bool isQuizEnabled = false;

  // Set up for item `id` and shown; `timer` (the install minutes) is not used.
  void SetUpgradeTimerUI(const std::string& capacity, const std::string& faster, int timer, int id);
  // One refresh of item `id`'s countdown; nothing for another item.
  void UpdateTimer(engine::DateTime startTime, int totalTime, int reduceMins, int id);
  void DisableTimer();

  // The time-left text: "{mm}m:{ss}s" under an hour, else "{hh}h:{mm}m:{ss}s"
  // (hours of the day: whole days are not shown).
  static std::string TimeLeftText(double secondsLeft);
  // Gems of finishing now: whole minutes left plus one.
  static int GemCostFor(double secondsLeft);
};

// One delivered item waiting for its cell.
struct KitchenUpgradeItemDelivery {
  engine::SpritePtr itemSprite;
  int64_t upgradeEndTimer = 0;  // ticks of the timer's end; 0 without a recorded alarm
  engine::Ref<engine::GameObject> itemUpgradeEffect;
};

class UpgradeTimerItem : public engine::Behaviour {
  TRV_COMPONENT(UpgradeTimerItem, "UpgradeTimerItem")
 public:
  engine::Ref<engine::ui::Image> image;
  void ConfigureCell(const engine::SpritePtr& sprite) {
    if (image && sprite) image->set_sprite(sprite);
  }
};

class UpgradeItemDeliveryPopUp : public engine::Behaviour {
  TRV_COMPONENT(UpgradeItemDeliveryPopUp, "UpgradeItemDeliveryPopUp")
 public:
  static constexpr const char* ItemDeliveredKey = "ItemRecieved_header";
  static constexpr const char* ItemsDeliveredKey = "ItemsRecieved_header";

  // The live popup; null when no loaded scene has one. A popup that has
  // never been shown yet (so never woken) is found too.
  static UpgradeItemDeliveryPopUp* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // The popup queue's item-delivery turn: the live popup's OpenPopup. False
  // when there is no popup (the turn stays unmarked).
  static bool OpenItemDeliveryPopup();

  std::vector<KitchenUpgradeItemDelivery> images;
  engine::Ref<UpgradeTimerItem> upgradeTimerItem;  // the cell template
  engine::Ref<engine::Transform> gridParent;
  std::vector<engine::Ref<UpgradeTimerItem>> delieveredItems;
  engine::Ref<engine::ui::Text> itemDeliveredText;
  // From a hand-over until the popup closes; the level map ignores the back key meanwhile.
  static inline bool IsPopupEnabled = false;
  // The effect object of the item that ended last (UpgradeMenuState.lastUpgradedItemEffect).
  static inline engine::Ref<engine::GameObject> lastUpgradedItemEffect;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // After adding to `images`: builds the cells one second later.
  void DelivaryItems();
  // The queue's turn: shows the popup one second later, or hands it back.
  void OpenPopup();
  // The close button and the back key: clears the popup and opens the kitchen upgrade screen.
  void ClosePopup();

  static void ResetForTests();

 private:
  void BuildCells();
  static inline engine::Ref<UpgradeItemDeliveryPopUp> _instance;
};
