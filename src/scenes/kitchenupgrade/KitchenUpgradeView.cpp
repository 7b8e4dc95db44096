#include "scenes/kitchenupgrade/KitchenUpgradeView.h"

#include <string>
#include <type_traits>

#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/viewkit/ViewKit.h"

namespace kitchenupgradescene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kKitchen{0.55f, 0.40f, 0.30f, 1};
constexpr engine::Color kHolder{0.96f, 0.92f, 0.84f, 1};
constexpr engine::Color kRed{0.86f, 0.16f, 0.16f, 1};
constexpr engine::Color kCoin{1.0f, 0.84f, 0.30f, 1};
constexpr engine::Color kGem{0.55f, 0.85f, 1.0f, 1};
constexpr engine::Color kGlow{1.0f, 0.92f, 0.35f, 1};
// The generic item picture until a street's art names its own.
constexpr const char* kItemPicture = "Icon_KitchenUpgrade";
constexpr float kCardWidth = 200.0f;
constexpr float kCardHeight = 300.0f;
constexpr float kCardStep = 210.0f;
constexpr float kHolderWidth = 1240.0f;

LabelStyle Style(int size, engine::Color color = palette::kText, bool bold = false) {
  LabelStyle s;
  s.fontSize = size;
  s.color = color;
  if (bold) s.style = ui::FontStyle::Bold;
  return s;
}

GameObject* Hidden(GameObject* go) {
  go->SetActive(false);
  return go;
}

// A red "!" whose text is its last child.
GameObject* Bang(const std::string& name, Transform* parent, Vector2 at) {
  ui::Image* mark = Panel(name, parent, {36, 36}, at, kRed);
  Label("Text", T(mark), {36, 36}, {}, Style(26, palette::kText, true), "!");
  return Hidden(mark->gameObject());
}

enum class Tab { Equipment, Ingredient, Product };

template <class Row>
Row MakeRow(Transform* grid, int i, Tab tab, UpgradeMenuState& screen) {
  Row row;
  const char* prefix = tab == Tab::Equipment ? "Equipment_" : tab == Tab::Ingredient ? "Ingredient_" : "Product_";
  row.id = i;
  row.priority = tab == Tab::Product ? kRowCount + i : i;
  ui::Image* card = Panel(prefix + std::to_string(i + 1), grid, {kCardWidth, kCardHeight}, {}, palette::kPanel);
  row.itemTransform = card->gameObject();
  Transform* at = T(card);

  row.highLight = Hidden(Panel("HighLight", at, {kCardWidth, 6}, {0, 147}, kGlow)->gameObject());
  row.nameText = Label("NameText", at, {190, 34}, {0, 125}, Style(20, palette::kText, true));
  ui::Image* frame = Panel("PictureFrame", at, {110, 110}, {0, 55}, palette::kPanelLight);
  row.itemImage = Picture("ItemImage", T(frame), kItemPicture, {100, 100});
  row.lockImgObj = Hidden(Picture("Lock", at, "Icon_Lock", {70, 70}, {0, 55})->gameObject());
  ui::Text* unlock = Label("UnlockLevelText", at, {190, 50}, {0, -30}, Style(18));
  row.unlockLevelText = unlock;
  Hidden(unlock->gameObject());

  for (int k = 0; k < kLevelMarks; ++k) {
    ui::Image* slot = Panel("LevelSlot" + std::to_string(k + 1), at, {26, 12}, {(k - 2) * 32.0f, -2}, palette::kTrack);
    row.upgradeLevelIndicator.emplace_back(Hidden(Panel("Level", T(slot), {22, 8}, {}, palette::kGreen)->gameObject()));
    slot->gameObject()->SetActive(false);
  }

  // The info panel: its children by position are the buy button, the
  // affordable mark, the never-upgraded mark, the reward and the part a
  // running install timer hides.
  ui::RectTransform* info = Node("ItemInfo", at, {kCardWidth, 150}, {0, -70});
  row.itemInfo = info->gameObject();
  ui::Button* buy = TextButton("BuyButton", T(info), "", {170, 48}, {0, -40}, palette::kGreen, 22);
  if constexpr (std::is_same_v<Row, UpgradeDetailsForKitchen>)
    buy->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnApplianceBuyClick, i);
  else if constexpr (std::is_same_v<Row, UpgradeDetailsForIngredients>)
    buy->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnIngredientsBuyClick, i);
  else
    buy->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnProductsBuyClick, i);
  ui::Image* coinBadge = Panel("CoinBadge", T(buy), {80, 40}, {-35, 0}, palette::kClear);
  row.coinForUpgrade = Label("Coins", T(coinBadge), {80, 40}, {}, Style(22, kCoin, true));
  ui::Image* gemBadge = Panel("GemBadge", T(buy), {60, 40}, {43.2f, 0}, palette::kClear);
  row.goldForUpgrade = Label("Gems", T(gemBadge), {60, 40}, {}, Style(22, kGem, true));
  Bang("AffordableMark", T(info), {85, -20});
  Hidden(Label("NewMark", T(info), {60, 24}, {-70, 62}, Style(16, kGlow, true), "NEW")->gameObject());
  ui::RectTransform* reward = Node("Reward", T(info), {100, 26}, {0, -2});
  row.xpObject = reward->gameObject();
  row.xpText = Label("XP", T(reward), {100, 26}, {}, Style(18, palette::kLink, true));
  ui::RectTransform* timerPart = Node("TimerPart", T(info), {kCardWidth, 30}, {0, 50});
  Hidden(Label("Faster Text", T(timerPart), {kCardWidth, 24}, {}, Style(16, kGlow))->gameObject());
  ui::RectTransform* texts = Node("Texts", T(info), {190, 46}, {-42, 30}, {0.5f, 0.5f});
  row.itemInfoText = Label("ItemInfoText", T(texts), {190, 22}, {42, 10}, Style(16));
  ui::RectTransform* descriptionParent = Node("Description", T(info), {190, 22}, {0, 8});
  row.itemDescriptionText = Label("ItemDescriptionText", T(descriptionParent), {190, 22}, {}, Style(16));

  row.upgradeMaxedOut =
      Hidden(Label("MaxedOut", at, {180, 40}, {0, -95}, Style(26, palette::kLink, true), "MAX")->gameObject());
  ui::RectTransform* effect = Node("UpgradeEffect", at, {150, 150}, {0, 55});
  Picture("Poof", T(effect), "LevelMap_Poof", {150, 150})->set_raycastTarget(false);
  row.upgradeEffect = Hidden(effect->gameObject());

  if constexpr (std::is_same_v<Row, UpgradeDetailsForProduct>) {
    // The special item's prices: the early unlock beside the lock caption,
    // the refill in its badge (whose last child is the refill mark).
    ui::Image* unlockPrice = Panel("UnlockPrice", T(unlock), {80, 30}, {0, -36}, palette::kBlue);
    row.gemForUnlock = Label("Gems", T(unlockPrice), {80, 30}, {}, Style(20, kGem, true));
    Bang("UnlockMark", T(unlock), {80, 0});
    ui::Image* refill = Panel("RefillBadge", at, {90, 30}, {55, 100}, palette::kBlue);
    row.gemForRefill = Label("Gems", T(refill), {90, 30}, {}, Style(20, kGem, true));
    Bang("RefillMark", T(refill), {50, 14});
    Hidden(refill->gameObject());
  } else {
    Hidden(Panel("UnlockMark", T(unlock), {1, 1}, {}, palette::kClear)->gameObject());
  }
  return row;
}

// A tab page: the holder that masks and scrolls its grid.
GameObject* MakeGrid(Transform* page, const std::string& name, int rows, Vector2 pivot) {
  ui::Image* holder = Panel(name + "Holder", page, {kHolderWidth, kCardHeight + 20}, {0, -10}, kHolder);
  holder->gameObject()->AddComponent<ui::RectMask2D>();
  const float width = rows * kCardStep;
  // Pivoted as the screen lays it out: the equipment grid about its middle,
  // its left edge on the holder's; the ingredients grid on its left edge.
  ui::RectTransform* grid =
      Node(name, T(holder), {width, kCardHeight}, {pivot.x == 0.0f ? 10.0f : 10.0f + width / 2.0f, 0}, {0, 0.5f});
  grid->set_pivot(pivot);
  auto* layout = grid->gameObject()->AddComponent<ui::GridLayoutGroup>();
  layout->set_cellSize({kCardWidth, kCardHeight});
  layout->set_spacing({kCardStep - kCardWidth, 0});
  layout->set_constraint(ui::GridLayoutGroup::Constraint::FixedRowCount);
  layout->set_constraintCount(1);
  auto* scroll = holder->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = grid;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = kCardStep;
  return grid->gameObject();
}

void BuildTutorialPanel(Transform* root, UpgradeMenuState& screen) {
  ui::Image* panel = Panel("TutorialForUpgrade", root, {kCardWidth, kCardHeight}, {0, -10}, palette::kPanel);
  TutorialForUpgrade& t = screen.tutorialForUpgrade;
  t.itemImage = Picture("ItemImage", T(panel), kItemPicture, {100, 100}, {0, 55});
  ui::RectTransform* description = Node("Description", T(panel), {190, 22}, {0, 125});
  t.itemDescriptionText = Label("ItemDescriptionText", T(description), {190, 22}, {}, Style(16));
  t.itemInfoText = Label("ItemInfoText", T(panel), {190, 22}, {0, -10}, Style(16));
  ui::RectTransform* info = Node("ItemInfo", T(panel), {kCardWidth, 150}, {0, -70});
  t.itemInfo = info->gameObject();
  ui::Image* coinBox = Panel("CoinBox", T(info), {80, 40}, {-27.3f, -90}, palette::kClear);
  Bang("AffordableMark", T(info), {85, -20});
  t.coinText = Label("Coins", T(coinBox), {80, 40}, {}, Style(22, kCoin, true));
  ui::Image* gemBox = Panel("GemBox", T(info), {60, 40}, {43.2f, -90}, palette::kClear);
  t.gemText = Label("Gems", T(gemBox), {60, 40}, {}, Style(22, kGem, true));
  t.xpText = Label("XP", T(info), {100, 26}, {0, -40}, Style(18, palette::kLink, true));
  t.highLight = Hidden(Panel("HighLight", T(panel), {kCardWidth, 6}, {0, 147}, kGlow)->gameObject());
  Hidden(panel->gameObject());
}

}  // namespace

void BuildKitchenUpgradeView(UpgradeMenuState& screen, int sortingOrder) {
  ui::Canvas* canvas = RootCanvas(kKitchenUpgradeCanvasName, sortingOrder);
  Transform* root = T(canvas);
  GameObject* parent = Fill("UpgradeScreenParent", root)->gameObject();
  ui::RectTransform* page = Fill("UpgradeScreen", T(parent));
  screen.upgradeScreen = page->gameObject();
  page->gameObject()->AddComponent<ui::Image>()->set_color(kKitchen);
  LocalisedLabel("Heading", T(page), "kitchenUpgrades", {600, 60}, {0, 310}, Style(40, palette::kText, true));

  // The two tabs: a button each with its lit and dim looks and its "!".
  const char* keys[] = {"equipmentsTab", "ingredientsTab"};
  for (int i = 0; i < 2; ++i) {
    ui::Button* tab = TextButton(std::string(i == 0 ? "Equipment" : "Ingredients") + "TabButton", T(page), "",
                                 {240, 60}, {-130.0f + i * 260.0f, 240}, palette::kClear, 26);
    tab->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnClickUpgradeType, i);
    ui::Image* lit = Panel("Enabled", T(tab), {240, 60}, {}, palette::kGreen);
    LocalisedLabel("Text", T(lit), keys[i], {230, 50}, {}, Style(26, palette::kText, true));
    ui::Image* dim = Panel("Disabled", T(tab), {240, 60}, {}, palette::kGrey);
    LocalisedLabel("Text", T(dim), keys[i], {230, 50}, {}, Style(26, palette::kText, true));
    screen.enableButtons.emplace_back(lit->gameObject());
    screen.disableButtons.emplace_back(Hidden(dim->gameObject()));
    screen.availabilityIndicators.emplace_back(Bang("Indicator", T(tab), {110, 24}));
  }

  ui::RectTransform* equipment = Node("EquipmentTab", T(page), {1280, kCardHeight + 20}, {0, 10});
  ui::RectTransform* ingredients = Node("IngredientsTab", T(page), {1280, kCardHeight + 20}, {0, 10});
  screen.upgradeCategory = {equipment->gameObject(), Hidden(ingredients->gameObject())};
  GameObject* appliances = MakeGrid(T(equipment), "AppliancesGrid", kRowCount, {0.5f, 0.5f});
  GameObject* ingredientsGrid = MakeGrid(T(ingredients), "IngredientsGrid", 2 * kRowCount, {0.0f, 0.5f});
  screen.appliancesGrid = appliances;
  screen.ingredientsGrid = ingredientsGrid;
  for (int i = 0; i < kRowCount; ++i)
    screen.kitchenUpgradeDetails.push_back(MakeRow<UpgradeDetailsForKitchen>(T(appliances), i, Tab::Equipment, screen));
  for (int i = 0; i < kRowCount; ++i)
    screen.ingredientUpgradeDetails.push_back(
        MakeRow<UpgradeDetailsForIngredients>(T(ingredientsGrid), i, Tab::Ingredient, screen));
  for (int i = 0; i < kRowCount; ++i)
    screen.productUpgradeDetails.push_back(
        MakeRow<UpgradeDetailsForProduct>(T(ingredientsGrid), i, Tab::Product, screen));
  screen.appliancesGridPos = appliances->transform()->localPosition();
  screen.ingredientsGridPos = ingredientsGrid->transform()->localPosition();

  ui::Button* back = TextButton("BackButton", T(page), "quitToMap", {220, 70}, {140, -60}, palette::kBlue, 28);
  auto* backRect = ui::RectTransform::Of(back->gameObject());
  backRect->set_anchorMin({0, 1});
  backRect->set_anchorMax({0, 1});
  back->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnClickBackButton);

  ui::Button* next = TextButton("NextButton", T(page), "resultNext", {200, 70}, {-130, 60}, palette::kGreen, 30);
  auto* nextRect = ui::RectTransform::Of(next->gameObject());
  nextRect->set_anchorMin({1, 0});
  nextRect->set_anchorMax({1, 0});
  next->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnClickNextButton);

  ui::Button* store = TextButton("StoreOkButton", T(page), "store", {200, 70}, {130, 60}, palette::kOrange, 30);
  auto* storeRect = ui::RectTransform::Of(store->gameObject());
  storeRect->set_anchorMin({0, 0});
  storeRect->set_anchorMax({0, 0});
  store->onClick.AddPersistentListener(&screen, &UpgradeMenuState::OnStoreClick);
  screen.storeOkButton = Hidden(store->gameObject());

  BuildTutorialPanel(T(page), screen);
  parent->SetActive(false);
}

UpgradeMenuState* AddKitchenUpgradeScreen(GameObject* hostObject, int sortingOrder) {
  auto* screen = hostObject->AddComponent<UpgradeMenuState>();
  BuildKitchenUpgradeView(*screen, sortingOrder);
  return screen;
}

void AddOutsideBadge(UpgradeMenuState& screen, ui::Button* button) {
  if (!button) return;
  while (screen.availabilityIndicators.size() < 2) screen.availabilityIndicators.emplace_back();
  screen.availabilityIndicators.emplace_back(Bang("UpgradeIndicator", T(button), {60, 30}));
}

}  // namespace kitchenupgradescene
