// The store panel's festival booster tab: the tab button on the panel's
// top-left corner and the tab over the store's list, one card per pack with
// its picture, its boosters, its price and Buy. Placeholder art.

#include <string>

#include "engine/core/GameObject.h"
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

constexpr engine::Vector2 kCardSize{200, 330};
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
  ui::RectTransform* row = Node("Cards", T(menu), {rowWidth, kCardSize.y}, {0, -20});
  tab->cardRow = row;
  tab->cardRowWidth = rowWidth;
  for (int i = 0; i < count; ++i) {
    const std::string id(events::festival::FestivalPurchases::kBoosterPackIds[i]);
    const float x = -rowWidth / 2 + kCardSize.x / 2 + i * (kCardSize.x + kCardGap);
    ui::Image* card = Panel("Pack_" + id, T(row), kCardSize, {x, 0}, kCardColor);
    Picture("Picture", T(card), "Store_BoosterPack_" + std::to_string(i + 1), {120, 120}, {0, 90})
        ->set_raycastTarget(false);
    fui::FestivalBoosterTab::Pack pack;
    pack.productId = id;
    LocalisedLabel("NoBurnName", T(card), "RVF_NoBurn", {180, 28}, {-30, 6}, Style(18));
    pack.noBurnBoosterTxt = Label("NoBurnCount", T(card), {60, 28}, {70, 6}, Style(20, palette::kText, true));
    LocalisedLabel("JukeBoxName", T(card), "RVF_Juke_Booster_Title", {180, 28}, {-30, -28}, Style(18));
    pack.jukeBoxTxt = Label("JukeBoxCount", T(card), {60, 28}, {70, -28}, Style(20, palette::kText, true));
    ui::Image* buy = Panel("BuyButton", T(card), {170, 60}, {0, -120}, palette::kGreen);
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
