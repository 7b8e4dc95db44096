#pragma once
// The exterior upgrade screen (screen state 10): the decorations of the
// truck on the current street (Global::cityID), one row per exterior record
// of UpgradeManager in the records' order. A tap selects a row and shows its
// next price and buttons; the info popup shows the item's share of the
// street's four effects now and after its next level. The buy button pays
// the next level's coins and gems at once, grants its experience and starts
// the install timer (UpgradeManager), whose end raises the level; while it
// runs the player may install at once for gems or watch a rewarded ad that
// takes a share of the remaining time off. The back key and the next button
// lead to the level map.
//
// The rows and the popup are plain records whose objects the scene sets up
// (scenes/exterior builds them). The screen answers the install timers'
// display (ExteriorInstallDisplay) while it is enabled; the host's
// contracts::UpgradeScreens service reaches it through instance().
//
// Deliberate choices:
//  - a purchase takes coins and gems only when both are there, and a price
//    that is negative or missing in the data refuses the purchase (logged)
//    instead of paying the player; a started or maxed item cannot be bought
//    again from any button;
//  - the festival's instant install completes the selected row, not the
//    record whose id happens to equal another row's index;
//  - the speed-up takes time off only after an ad that played to its end;
//  - without a tutorial in the game the first-visit tour never starts and the
//    screen behaves as if its lesson were done (a level-up waiting is shown);
//  - the first-visit lesson starts only on a visit whose wallet pays the
//    first item it has the player buy (its purchase step could not be passed
//    otherwise); a visit that cannot is a plain one and the lesson waits;
//  - the tour ends with the grid where it starts, its first card under the
//    tutorial's row; a lesson whose last step ends by itself gives the row
//    back to the grid's own, selected, with its timer and its install;
//  - the interstitial is offered when the player leaves for the level map
//    (next button or back key), never on the way to the store.
//
// Left for later: the back key's step for the rate-us popup, which has no
// contract of its own yet.

#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Services.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeStreetTable.h"

// One row of the grid.
struct ExteriorUpgradeItemsUI {
  std::string name;  // the analytics name of the row
  std::vector<engine::SpritePtr> itemSprite;
  std::vector<std::string> itemSpriteName;  // their names in the street's art bundle
  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::ui::Button> itemButton;  // on itemImage: selects the row
  engine::Ref<engine::ui::Image> shadowImage;
  std::vector<engine::SpritePtr> updatedShadowImage;
  std::vector<std::string> updatedShadowImageName;
  engine::Ref<engine::ui::Image> timeProgressBar;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> coinForUpgrade;
  engine::Ref<engine::ui::Text> goldForUpgrade;
  engine::Ref<engine::ui::Text> instantInstallCost;
  engine::Ref<engine::ui::Text> installTimer;
  engine::Ref<engine::GameObject> itemInfoButtonObj;
  engine::Ref<engine::GameObject> upgradeMaxedOut;
  engine::Ref<engine::GameObject> timerObject;
  engine::Ref<engine::GameObject> upgradeButtonObj;
  engine::Ref<engine::GameObject> instantInstallButtonObj;
  engine::Ref<engine::GameObject> freeTextObj;
  std::vector<engine::Ref<engine::GameObject>> upgradeLevelIndicator;
  engine::Ref<engine::GameObject> notifyIcon;
  // Where the next level's price stands on the card, shown while the item
  // can be bought; a tap on it chooses the row. Without one the price shows
  // only with the buy button it lies on.
  engine::Ref<engine::GameObject> priceObj;
  engine::Ref<engine::ui::Button> priceButton;
};

struct ExteriorUpgradeDetails {
  std::vector<ExteriorUpgradeItemsUI> exteriorUpgradeItems;
};

// The shadows of the barbecue street's (6) decorations that lie outside the rows.
struct ExteriorShadowUI {
  std::vector<engine::Ref<engine::ui::Image>> shadowImage;  // 0 to 4
  std::vector<engine::SpritePtr> updatedShadowSprite;       // 0 to 4
};

// The info popup.
struct ExteriorUpgradeItemInfo {
  std::vector<engine::Ref<engine::ui::Image>> extraCustomerBar;  // [0] now, [1] after the next level
  std::vector<engine::Ref<engine::ui::Image>> extraWaitTimeBar;
  std::vector<engine::Ref<engine::ui::Image>> extraTipTimeBar;
  std::vector<engine::Ref<engine::ui::Image>> extraTipAmountBar;
  engine::Ref<engine::ui::Image> itemImageInPopUp;
  engine::Ref<engine::ui::Image> timeProgress;
  engine::Ref<engine::ui::Text> itemName;
  engine::Ref<engine::ui::Text> coinCostInPopUp;
  engine::Ref<engine::ui::Text> goldCostInPopUp;
  engine::Ref<engine::ui::Text> xpTextInPopUp;
  engine::Ref<engine::ui::Text> instantInstallCostInPopUp;
  engine::Ref<engine::ui::Text> installTimer;
  engine::Ref<engine::GameObject> timeBarObj;
  engine::Ref<engine::GameObject> upgradeButtonObj;
  engine::Ref<engine::GameObject> upgradeMaxedOut;
  std::vector<engine::Ref<engine::GameObject>> upgradeLevelIndicator;
};

class ExteriorUpgradeState : public MenuState {
 public:
  TRV_COMPONENT(ExteriorUpgradeState, "ExteriorUpgradeState")

  static constexpr const char* kSpeakerNames[] = {"speakers", "beatBox", "boomBox"};

  // The one screen object; when none is set, the first in the loaded scenes.
  static ExteriorUpgradeState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // --- Scene objects ---
  engine::Ref<engine::GameObject> exteriorUpgradeScreen;  // shown with its parent
  engine::Ref<engine::GameObject> infoPopUp;
  engine::Ref<engine::GameObject> infoContent;
  engine::Ref<engine::GameObject> exteriorUpgradePerCity;
  engine::Ref<engine::GameObject> gridPos;           // moved by the tour
  engine::Ref<engine::ui::ScrollRect> screenScroll;  // off during the tour
  engine::Ref<engine::GameObject> storeOkButton;
  std::vector<ExteriorUpgradeDetails> exteriorUpgradeDetails;  // only the first is used
  ExteriorShadowUI exteriorShadowUI;
  ExteriorUpgradeItemInfo itemInfo;
  // The row the first-visit tutorial offers: the street's first item at level 1.
  ExteriorUpgradeItemsUI tutorialItem;
  // The tour's two moves and two waits last tourTime * 0.5 seconds each.
  float tourTime = 2.0f;
  // Where the experience stars of a purchase fly when the menu HUD has no
  // experience bar to fly to: an object placed where the bar shows.
  engine::Ref<engine::Transform> xpBarPosition;
  // [0] an unbought item that is not selected, [1] a selected item and a lit
  // shadow, [2] a street-6 shadow whose item is not selected.
  std::vector<float> alphaValue = {0.5f, 1.0f, 0.6f};
  engine::Ref<engine::ParticleSystem> upgradeParticleEffect;
  engine::Ref<engine::ui::Button> nextButton;
  // The rewarded-ad speed-up buttons the ad module shows beside the selected
  // row's instant-install button while the item installs: the first while an
  // ad is ready, the second (greyed) while none is. Each holds an "Info"
  // label the ad module writes the offer's text into.
  engine::Ref<engine::GameObject> speedUpAdButton;
  engine::Ref<engine::GameObject> speedUpAdDisabledButton;

  // The rows are one generic grid shared by every street (the scene built
  // no pictures of its own): each entry names the pictures after the
  // street's records and shows as many rows and level marks as they have.
  bool generatedRows = false;
  engine::SpritePtr defaultItemSprite;  // their picture where no named one exists

  // --- State ---
  int itemSelected = -1;
  std::vector<std::string> itemNameForAnalytics;
  bool isExteriorScreenShownFired = false;
  int currentIndex = 0;

  // --- Life cycle ---
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // --- Navigation ---
  void OnClickNextButton();
  void OnClickBackground();
  // The first-visit tour of street 0: the grid slides to show the items,
  // then the tutorial asks the player to pick one.
  engine::Routine ScreenTour();
  // The tutorial row offered to the player (and, after its purchase, its timer).
  void SetAndShowTutorialItem();
  void HandleRateUsPopUpByLevelFrequency();
  // An interstitial on leaving, when the ad feature has one ready.
  void TryShowInterstitalAds();
  // The tour slides the grid away and back to where it starts, the first
  // card under the tutorial's row.
  static constexpr float kTourFarX = -400.0f;
  static constexpr float kTourBackX = 0.0f;
  static constexpr const char* kInterstitialPlacement = "Level_Earning_Booster";
  static constexpr int kExperienceStars = 10;
  // The pizza street's mission of an upgrade worth 4000 coins (the street's
  // upgrade table names its row); the mission's index (Mission9).
  static constexpr int kPizzaMissionUpgradeCost = upgradestreets::kPriceMissionCost;
  static constexpr int kPizzaUpgradeMission = upgradestreets::kPriceMission;

  // --- Rows, selection and the info popup ---
  void SetExteriorItemUpgradeValues();
  void UpdateExteriorItem(int i);
  void UpdateExteriorItemForAllCities(int cityID, int i);
  void DeselectAllItems();
  void OnClickItemSelect(int itemIndex);
  void ShowSelectedItem();
  void OnClickInfoButton();
  void UpdateItemInfo();
  void UpdateInfoPopUpTimerBar();
  void OnClickItemInfoClose();
  // The rows' analytics names, equal names numbered (A, B, A, A: A1, B, A2, A3).
  static std::vector<std::string> NumberedNames(const std::vector<std::string>& names);

  // --- Buying and installing ---
  void OnClickBuyItem();
  void OnClickInstantInstall();
  void OnStoreClick();
  // The rewarded-ad speed-up of the selected row's install.
  void OnClickSpeedUpAd();
  // Global::totalNooFSpeakersOwned from the speaker items of every street.
  static void CheckForSpeakersUnlocked();

  // --- Pictures, highlight and shadows ---
  void AssignSprites();
  void ToggleHighlightItem(int itemIndex, bool isHighlight);
  void SetShadowForExterior();

  // --- What the install timers show (ExteriorInstallDisplay) ---
  void ShowInstallTick(int cityID, int id, const std::string& timerText, float progress);
  void ShowInstallDone(int cityID, int id);

  static void ResetForTests();

 private:
  std::vector<ExteriorUpgradeItemsUI>& Rows();
  void PrepareRows();
  ExteriorUpgradeItemsUI* Row(int i);
  void RefreshRow(int cityID, int i);
  // Shows the card's install timer with its time already written.
  void ShowInstallTimer(ExteriorUpgradeItemsUI& row, int cityID, int id);
  void RefreshNotifyIcons();
  void RefreshSpeedUpButton();
  void HideSpeedUpButtons();
  void LeaveForLevelMap();
  void FlyExperienceStars();
  void CopyRowToTutorialItem();
  void ShowTutorialRow(bool shown);
  // The tutorial's last step ends with the install.
  void EndTutorialDelivery();
  void Purchase(InteriorUpgrade& record, int level, int coins, int gems);
  void SendPurchaseAnalytics(const InteriorUpgrade& record, int level, int coins, int gems);
  std::string AnalyticsName(int row) const;

  static inline engine::Ref<ExteriorUpgradeState> _instance;
  engine::ComponentServices services_;
};
