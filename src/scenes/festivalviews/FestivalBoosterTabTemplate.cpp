// The store panel's festival booster tab: the tab button on the panel's
// top-left corner and the tab over the store's list, one card per pack with
// its picture, its boosters, its price and Buy. Placeholder art.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "events/festival/FestivalPurchases.h"
#include "events/festival/ui/FestivalBoosterTab.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;
namespace fui = Corvane::Tarvello::RuvaneFestival::Ui;
namespace ui = engine::ui;

namespace {

// Low enough for the tab under its title on a phone's short landscape, where
// the store is drawn at about 0.6.
constexpr engine::Vector2 kCardSize{200, 270};
constexpr float kCardGap = 16.0f;
constexpr engine::Color kCardColor{0.30f, 0.22f, 0.42f, 1.0f};

}  // namespace

void AddFestivalBoosterTab(engine::Transform* panel) {
  if (!panel) return;
  // The tab follows the store's panel, which a tall window draws narrower.
  ui::RectTransform* holder = Fill("FestivalBoosterTab", panel);
  auto* tab = holder->gameObject()->AddComponent<fui::FestivalBoosterTab>();

  // On the panel's foot by its left corner, clear of the balances and the
  // heading along its top and of the short view's More Offers in the middle.
  ui::Button* open = TextButton("BoosterTabButton", T(holder), "storeFestivalBoosterTab", {160, 46}, {10, 12},
                                palette::kOrange, 17, {0, 0});
  open->onClick.AddPersistentListener(tab, &fui::FestivalBoosterTab::OpenTab);
  tab->boosterTabButton = Hidden(open->gameObject());

  // The tab covers the panel's list below its heading, its close inside the
  // panel, clear of the store's own.
  ui::Image* menu = Panel("BoosterPackMenu", T(holder), {}, {}, palette::kPanel);
  ui::RectTransform* menuRect = menu->rectTransform();
  menuRect->set_anchorMin({0, 0});
  menuRect->set_anchorMax({1, 1});
  menuRect->set_offsetMin({15, 70});
  menuRect->set_offsetMax({-45, -80});
  tab->boosterMenuObj = menu->gameObject();
  ui::Text* title =
      LocalisedLabel("Title", T(menu), "storeFestivalBoosterTab", {500, 44}, {0, -34}, Style(30, palette::kText, true));
  title->rectTransform()->set_anchorMin({0.5f, 1});
  title->rectTransform()->set_anchorMax({0.5f, 1});
  ui::Button* close = CloseCross(menu);
  close->onClick.AddPersistentListener(tab, &fui::FestivalBoosterTab::CloseTab);
  // In the stretched tab's top right corner, over the cards.
  ui::RectTransform* cross = ui::RectTransform::Of(close->gameObject());
  cross->set_anchorMin({1, 1});
  cross->set_anchorMax({1, 1});
  cross->set_pivot({1, 1});
  cross->set_anchoredPosition({-6, -6});

  const int count = static_cast<int>(std::size(events::festival::FestivalPurchases::kBoosterPackIds));
  const float rowWidth = count * kCardSize.x + (count - 1) * kCardGap;
  // The cards keep their size on a narrow panel, where the row scrolls
  // (FestivalBoosterTab::FitToPanel): shrunk to the panel's width, a
  // portrait window drew their words at 9 pixels.
  ui::RectTransform* view = Node("CardView", T(menu), {-20, kCardSize.y}, {0, -30});
  view->set_anchorMin({0, 0.5f});
  view->set_anchorMax({1, 0.5f});
  view->gameObject()->AddComponent<ui::RectMask2D>();
  // A clear image takes the drags that scroll the row.
  view->gameObject()->AddComponent<ui::Image>()->set_color(palette::kClear);
  ui::RectTransform* row = Node("Cards", T(view), {rowWidth, kCardSize.y}, {0, 0});
  auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = row;
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = 160;
  tab->cardRow = row;
  tab->cardRowWidth = rowWidth;
  for (int i = 0; i < count; ++i) {
    const std::string id(events::festival::FestivalPurchases::kBoosterPackIds[i]);
    const float x = -rowWidth / 2 + kCardSize.x / 2 + i * (kCardSize.x + kCardGap);
    ui::Image* card = Panel("Pack_" + id, T(row), kCardSize, {x, 0}, kCardColor);
    Picture("Picture", T(card), "Store_BoosterPack_" + std::to_string(i + 1), {96, 96}, {0, 78})
        ->set_raycastTarget(false);
    fui::FestivalBoosterTab::Pack pack;
    pack.productId = id;
    LocalisedLabel("NoBurnName", T(card), "RVF_NoBurn", {180, 32}, {-30, 4}, Style(22));
    pack.noBurnBoosterTxt = Label("NoBurnCount", T(card), {60, 32}, {70, 4}, Style(22, palette::kText, true));
    LocalisedLabel("JukeBoxName", T(card), "RVF_Juke_Booster_Title", {180, 32}, {-30, -30}, Style(22));
    pack.jukeBoxTxt = Label("JukeBoxCount", T(card), {60, 32}, {70, -30}, Style(22, palette::kText, true));
    ui::Image* buy = Panel("BuyButton", T(card), {170, 56}, {0, -100}, palette::kGreen);
    auto* button = buy->gameObject()->AddComponent<ui::Button>();
    button->onClick.AddListener([ref = engine::Ref<fui::FestivalBoosterTab>(tab), i] {
      if (fui::FestivalBoosterTab* t = ref.get()) t->PurchaseBoosterItem(i);
    });
    pack.priceTxt = Label("Price", T(buy), {160, 50}, {}, Style(24, palette::kText, true));
    tab->packs.push_back(pack);
  }
  cross->transform()->SetAsLastSibling();
  menu->gameObject()->SetActive(false);
}

}  // namespace festivalviews
