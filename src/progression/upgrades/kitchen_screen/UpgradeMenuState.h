#pragma once
// The kitchen upgrade screen (screen state 7): the upgrades of the current
// street's kitchen (Global::cityID) on two tabs, the equipment tab (the
// street's appliances) and the ingredients tab (its ingredients, then its
// products). Row i of a list stands for item i of the street in the upgrade
// catalogue (UpgradeManager). Every row shows the picture of the level its
// purchase gives, the next price in coins and gems, the experience it gives,
// one mark per level, and a lock with the unlock level while the street's
// kitchen has not unlocked the item yet (the street's lock table, saved
// unlock flags of Global). The tabs and the level map's upgrade button carry
// a "!" while something can be bought.
//
// A buy pays the next level's coins and gems, grants its experience, raises
// the level in the kitchen tables and saves it, and tells the wallet, the
// achievements, the daily quests, analytics and the cloud copy once. On the
// first street a first visit runs the lesson that leads to appliance 2.
//
// The rows, tabs and badges are plain records whose objects the scene sets up
// (scenes/kitchenupgrade builds them). The screen lives on the screen host's
// object; the host's contracts::UpgradeScreens service reaches it through
// instance().
//
// Deliberate choices:
//  - creating the screen neither takes appliance 2's first cost nor gives an
//    experience point, at any load of the scene; coins go only on a purchase;
//  - a price that is negative or missing in the data refuses the purchase
//    (logged) instead of paying the player, and a purchase takes coins and
//    gems only when both are there;
//  - the wallet and the new level are written before anything else can save,
//    so the frame's one commit keeps both or neither;
//  - a lesson step that the scene's tutorial has no object for is skipped
//    with a log line instead of holding the screen's buttons.
//
// The install timers (KitchenUpgradeTimers), the auto-cooker offers
// (AutoCookerOffers) and the special items (SpecialItems) are their own
// features; the screen's object carries the first two (ConnectFeatures wires
// them to the rows) and the special rows' buttons call the third. While
// Global::isUpgradeTimerEnabled is on a buy pays and starts the item's
// install timer, and the level comes when it ends; saved timers are resumed
// whatever the flag says, and every level change ends the item's timer, so a
// flip of the flag neither strands nor doubles an upgrade.
//
// The screen stands over the street's level map: entering shows the map's
// carnival panel or its normal one behind it and starts the carnival's
// countdown, which the screen shows too; next from a carnival street moves
// the map's teleport puff onto the truck of the current carnival level. A
// purchase flies its experience stars to the menu bar's experience (the
// upgrade screens' one flight). While a street's auto-cooker works its
// stations, their equipment rows are hidden.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/menusystem/MenuState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "progression/upgrades/catalogue/UpgradeManager.h"
#include "progression/upgrades/catalogue/UpgradeStreetTable.h"
#include "progression/upgrades/kitchen_timers/KitchenUpgradeTimers.h"

class AutoCookerOffers;

// One row of a tab. The children of itemInfo are addressed by position:
// 0 the buy button, 1 the affordable mark, 2 the never-upgraded mark,
// 3 the experience reward, 4 the part a running install timer hides.
struct UpgradeDetailsRow {
  std::string name;                               // the text key of the label
  int id = 0;                                     // the row's own item id
  int priority = 0;                               // its place in the grid
  std::vector<engine::SpritePtr> itemSprite;      // by level
  std::vector<std::string> itemSpriteName;        // their names in the street's art bundle
  std::vector<std::string> itemInfoString;        // text keys, by level
  std::vector<std::string> itemDescription;       // text keys, by level (equipment rows)
  engine::Ref<engine::GameObject> itemTransform;  // the row object, a child of its grid
  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::ui::Text> nameText;
  engine::Ref<engine::ui::Text> coinForUpgrade;  // its parent is the coin badge
  engine::Ref<engine::ui::Text> goldForUpgrade;  // its parent is the gem badge
  engine::Ref<engine::ui::Text> xpText;
  engine::Ref<engine::GameObject> xpObject;
  engine::Ref<engine::ui::Text> itemInfoText;
  engine::Ref<engine::ui::Text> itemDescriptionText;
  engine::Ref<engine::GameObject> itemInfo;
  engine::Ref<engine::GameObject> highLight;
  engine::Ref<engine::GameObject> upgradeMaxedOut;
  std::vector<engine::Ref<engine::GameObject>> upgradeLevelIndicator;  // entry j: level j + 1; parent: its slot
  engine::Ref<engine::GameObject> lockImgObj;
  engine::Ref<engine::ui::Text> unlockLevelText;  // its last child is the special row's unlock mark
  engine::Ref<engine::GameObject> upgradeEffect;
  engine::Ref<UpgradeMenuTimer> upgradeMenuTimer;  // the install countdown, hidden while none runs
};
struct UpgradeDetailsForKitchen : UpgradeDetailsRow {};
struct UpgradeDetailsForIngredients : UpgradeDetailsRow {};
struct UpgradeDetailsForProduct : UpgradeDetailsRow {
  engine::Ref<engine::ui::Text> gemForUnlock;  // the special row's early-unlock price
  engine::Ref<engine::ui::Text> gemForRefill;  // its parent is the refill badge, whose last child is the refill mark
};

// The first-visit lesson's panel: appliance 2 of the first street.
struct TutorialForUpgrade {
  engine::Ref<engine::ui::Image> itemImage;
  engine::Ref<engine::ui::Text> itemDescriptionText;
  engine::Ref<engine::ui::Text> itemInfoText;
  engine::Ref<engine::ui::Text> coinText;  // its parent is the coin price box
  engine::Ref<engine::ui::Text> gemText;   // its parent is the gem price box
  engine::Ref<engine::ui::Text> xpText;
  engine::Ref<engine::GameObject> itemInfo;  // child 1: the affordable mark
  engine::Ref<engine::GameObject> highLight;
};

class UpgradeMenuState : public MenuState {
 public:
  TRV_COMPONENT(UpgradeMenuState, "UpgradeMenuState")

  // The one screen object of the loaded scenes.
  static UpgradeMenuState* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  // The buy button of the machine the screen's lesson asks the player to buy
  // (the coffee machine's row); null before the rows are made.
  engine::GameObject* LessonBuyButton();

  // --- Scene objects ---
  engine::Ref<engine::GameObject> upgradeScreen;  // shown with its parent
  engine::Ref<engine::GameObject> appliancesGrid;
  engine::Ref<engine::GameObject> ingredientsGrid;  // ingredient rows, then product rows
  std::vector<UpgradeDetailsForKitchen> kitchenUpgradeDetails;
  std::vector<UpgradeDetailsForIngredients> ingredientUpgradeDetails;
  std::vector<UpgradeDetailsForProduct> productUpgradeDetails;
  // [0] the equipment tab's "!", [1] the ingredients tab's, [2...] those
  // outside the screen (the level map's upgrade button); the text is the
  // last child's.
  std::vector<engine::Ref<engine::GameObject>> availabilityIndicators;
  // The auto-cooker's icons on the level map's upgrade button, one for each
  // street that has one: shown while its offer is open and the player has
  // the gems to take it.
  engine::Ref<engine::GameObject> pastaAutoCookerNotifyIcon;
  engine::Ref<engine::GameObject> texMexAutoCookerNotifyIcon;
  engine::Ref<engine::GameObject> asianAutoCookerNotifyIcon;
  engine::Ref<engine::GameObject> bbqAutoOvenNotifyIcon;
  engine::Ref<engine::GameObject> breakFastAutoCookerNotifyIcon;
  engine::Ref<engine::GameObject> spaceStreetAutoCookerNotifyIcon;
  engine::Ref<engine::GameObject> RamenStreetAutoCookerNotifyIcon;
  engine::Ref<engine::GameObject> TacoStreetAutoCookerNotifyIcon;
  std::vector<engine::Ref<engine::GameObject>> upgradeCategory;  // the tabs' pages
  std::vector<engine::Ref<engine::GameObject>> enableButtons;
  std::vector<engine::Ref<engine::GameObject>> disableButtons;
  engine::Ref<engine::GameObject> storeOkButton;
  engine::Ref<engine::GameObject> xpHUDTargetPos;             // where experience stars fly without the menu HUD
  engine::Ref<engine::ui::Text> upgradeStateChallangerTimer;  // the street's carnival countdown
  // Optional parts of the level map hidden while the screen is up: the
  // normal track's after the play button, the carnival's otherwise.
  engine::Ref<engine::GameObject> NormalLevelselection;
  engine::Ref<engine::GameObject> ChallengeLevelSelection;
  TutorialForUpgrade tutorialForUpgrade;
  engine::Vector3 appliancesGridPos{};
  engine::Vector3 ingredientsGridPos{};
  // Products bought at once even while the install timers are on.
  std::vector<int> instantUpgradableIds;
  // The row a delivered upgrade brings into view at the next layout.
  engine::Ref<engine::GameObject> toBeFocused;
  bool focusOnKitchen = false;
  bool focusOnIngredient = false;
  // The scene's name of a row's picture on a street: by the row's list (0
  // equipment, 1 ingredients, 2 products) and index, empty where the scene
  // names none. AssignSprites binds it, each level's own where the street's
  // art has one ("<name>" ending "_0" names "_1" and up), from the street's
  // downloaded art or the art built into the game; a row whose picture is
  // found nowhere shows defaultItemSprite.
  std::function<std::string(int street, int list, int row)> rowPictureName;
  engine::SpritePtr defaultItemSprite;

  // --- State ---
  bool isUpgradeProductOrIngredient = false;
  bool isUpgradeAppliance = false;
  bool isSpriteAssigned = false;
  static inline int availableKitchenItems = 0;
  static inline int availableIngredients = 0;
  static inline int categoryID = 0;

  // --- Life cycle ---
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  // --- Tabs and rows ---
  void SetSequence();
  void SelectCategory(int buttonIndex);
  void OnClickUpgradeType(int buttonIndex);
  void AssignSprites();
  void ResetScrollArea();
  void ResetGrid();
  void UpdateUpgradeItems();
  void UpdateApplianceUI();
  void UpdateIngredientsUI();
  void UpdateProductsUI();

  // --- Locked items ---
  void CheckLockedItems();
  void SetKitchenApplianceAvailabilty(int applianceID, bool availability);
  void SetIngredientsAvailabilty(int ingredientID, bool availability);
  void SetProductAvailabilty(int productID, bool availability);

  // --- Navigation and the first-visit lesson ---
  void OnClickBackButton();
  void OnClickNextButton();
  void OnStoreClick();
  void InvokeOnBoarding();
  void FillTutorialUpgradeDetails();
  void UpgradeOnBoarding();
  void HandleRateUsPopUpByLevelFrequency();

  // --- The features on the screen's object ---
  // Hands the rows, the level change and the grid to the install timers and
  // the auto-cooker offers of this object (none: nothing to wire).
  void ConnectFeatures();
  KitchenUpgradeTimers* timers() const;
  AutoCookerOffers* autoCookers() const;
  // The tab of the last delivered item, chosen when the screen is entered.
  void UpdateCategoryId();

  // --- Special items ---
  void UnlockSpecialItems(int itemIndex);
  void RefillSpecialItem();

  // --- Buying ---
  void OnIngredientsBuyClick(int id);
  void OnProductsBuyClick(int id);
  void OnApplianceBuyClick(int id);
  void UpgradeIngrediant(int id, int gemCountForInstantUpgrade, bool upgradeTimerEnded);
  void UpgradeProduct(int id, int gemCountForInstantUpgrade, bool upgradeTimerEnded);
  void UpgradeAppliance(int id, int gemCountForInstantUpgrade, bool upgradeTimerEnded);
  void CalculateTotalUpgradesNumber();
  void CheckAchievement();
  void ShowUpgradeEffect(engine::GameObject* upgradeEffect);
  // A delivered item's effect: the row's picture goes back to the old level's
  // and turns into the new level's, under the effect and its sound.
  void ShowUpgradeEffect(const UpdatedItem& updatedItem);
  static constexpr float kPictureSwapSeconds = 0.5f;
  static constexpr float kEffectDelaySeconds = 0.3f;
  static constexpr float kEffectSeconds = 3.0f;

  // The pizza street's mission of an upgrade worth 4000 coins (the street's
  // upgrade table names its appliance); the mission's index (Mission9).
  static constexpr int kPizzaMissionUpgradeCost = upgradestreets::kPriceMissionCost;
  static constexpr int kPizzaUpgradeMission = upgradestreets::kPriceMission;

  // --- Analytics ---
  std::string GetIngredientNameForAnalytics(const IngredientUpgrade& iu) const;
  std::string GetProductNameForAnalytics(const ProductUpgrade& pu) const;
  std::string GetApplianceNameForAnalytics(const ApplianceUpgrade& au) const;

  // The top level of a row: the level at which it shows its maxed-out panel.
  static int TopLevel(UpgradeManager::KitchenKind kind, int street, int row);
  // The equipment rows of the stations a street's auto-cooker works, hidden
  // while it is bought and switched on; empty without an auto-cooker.
  static std::vector<int> AutoCookerStationRows(int street);
  // Gems from which an offered, unbought auto-cooker counts as something to
  // buy; nothing for a street without one.
  static std::optional<int> AutoCookerReminderGems(int street);
  // The street's auto-cooker icon field; null for a street without one.
  engine::Ref<engine::GameObject>* AutoCookerNotifyIcon(int street);
  // The streets that have an auto-cooker icon, in the order of the fields.
  static const std::vector<int>& AutoCookerNotifyIconStreets();
  // The street's special-item product row; -1 where the street has none.
  static int SpecialRow(int street);
  // The refill price of the street's special item at its level (the special
  // items' own table); nothing where it has none.
  static std::optional<int> RefillPrice(int street, int level);

  static void ResetForTests();

 private:
  void LevelChange(UpgradeManager::KitchenKind kind, int id, int gemCountForInstantUpgrade, bool upgradeTimerEnded);
  bool StartsTimer(UpgradeManager::KitchenKind kind, int id) const;
  UpgradeDetailsRow* RowOf(UpgradeManager::KitchenKind kind, int id);
  void RefreshRows(UpgradeManager::KitchenKind kind);
  // The per-street marks and pictures of one list, after its rows.
  void StreetTouches(UpgradeManager::KitchenKind kind);
  void RefreshSpecialRow(UpgradeDetailsForProduct& row, const ProductUpgrade& record, int rowIndex);
  void SetAvailability(UpgradeManager::KitchenKind kind, int id, bool availability);
  void LayOutGrid(engine::GameObject* grid, bool keepX, const engine::Vector3& home);
  void GoToLevelMap();
  // The level map's panel behind the screen and the carnival countdown.
  void ShowLevelMapBehind();
  void SetLevelMapParts(bool entering);
  void MoveTeleportToCarnivalTruck();
  // The current street's manual-station rows handed to its auto-cooker row,
  // then the row shown by the machine's state.
  void ShowAutoCookerRow();
  void ShowAutoCookerNotifyIcons(int street, bool affordable);
  void FlyExperienceStars(const UpgradeDetailsRow& row, int stars);
  void CakePopRefillButton();
  void MarkBadge(size_t index);
  // Scrolls a grid to toBeFocused (when its tab asked) and plays the effects
  // of the tab's delivered items.
  void FocusOnItem(engine::GameObject* grid, bool kitchenTab, const engine::Vector3& home, float width);
  // Scrolls the equipment strip to the lesson's row where the strip shows it
  // in part or not at all.
  void ShowLessonRow();
  KitchenTimerRow* TimerRowOf(KitchenTimerKind kind, int id);
  KitchenTimerRow timerRows_[3][UpgradeManager::kNewCitiesItems];
  engine::Ref<engine::GameObject> levelMapPanel_;  // the map's panel this entry showed

  static inline engine::Ref<UpgradeMenuState> _instance;
};
