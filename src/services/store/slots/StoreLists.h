#pragma once
// The store panel's pack lists and tags (IAPMenuUIElements) and the pack slot
// views that the store screen's sections pool (IAPSlotData and its combo and
// special kinds, PackSlots.h).
//
// IAPMenuUIElements is one component on the store panel: the coin and gem
// lists with their popular tags, percent-extra tags and struck-out prices,
// the price labels the store controller's price localisation writes, and
// the special-offer grid that the offer cascade fills. The switches come
// from the store's remote record ("TRV_IAPData") and the A/B variant of the
// analytics (iAP_Type).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
}

namespace store::catalogue {
struct IAPFirebaseData;
}

namespace store::slots {

// One pack tile of a list.
struct IAPElement {
  engine::Ref<engine::GameObject> element;
  engine::Ref<engine::GameObject> popularLabel;
};

// The A/B variant of the first packs shown to payers (IAP_type).
enum class IAPType { case_Only_1_D = 0, case_1_3_D = 1, case_none = 2 };

class IAPMenuUIElements : public engine::Behaviour {
  TRV_COMPONENT(IAPMenuUIElements, "Store.IAPMenuUIElements")
 public:
  // The store panel's lists; null while no panel is built.
  static IAPMenuUIElements* instance();

  // Price labels of the packs (written by the controller's price
  // localisation; the positions of its price table), struck-out prices at
  // the same positions: 0 to 6 coin packs, 7 and above gem packs.
  std::vector<engine::Ref<engine::ui::Text>> priceLabel;
  std::vector<engine::Ref<engine::ui::Text>> strikePriceLabel;
  engine::Ref<engine::ui::Text> coinOfferPrice;
  engine::Ref<engine::ui::Text> gemsOfferPrice;
  std::vector<engine::Ref<engine::ui::Text>> comboCoinValueText;
  std::vector<engine::Ref<engine::ui::Text>> comboGemValueText;

  std::vector<IAPElement> coinElements;
  std::vector<IAPElement> gemElements;
  std::vector<engine::Ref<engine::ui::Text>> coinPack25PercentTag;
  std::vector<engine::Ref<engine::ui::Text>> gemPack25PercentTag;
  engine::Ref<engine::ui::GridLayoutGroup> coinsLayoutGroup;
  engine::Ref<engine::ui::GridLayoutGroup> gemsLayoutGroup;
  bool isAscendingOrder = true;

  // The special-offer grid and its scroll view, and its tiles (the cascade's).
  engine::Ref<engine::ui::GridLayoutGroup> gridSpecialOfferPack;
  engine::Ref<engine::ui::ScrollRect> specialOfferScrollRect;
  std::vector<engine::Ref<engine::GameObject>> offerStackList;
  // The panel's row that holds the grid: shown while the grid shows a tile,
  // so an empty grid takes no room from the packs.
  engine::Ref<engine::GameObject> offerRow;

  // The Thanksgiving offer's decoration of the panel, and who shows it (the
  // seasonal offers, each time the panel shows).
  engine::Ref<engine::GameObject> thanksGivingDecoration;
  static std::function<void(IAPMenuUIElements&)>& seasonalDecorations();
  // The store screen's own special-offer grids (the server offers' module
  // works them out), each time the panel shows.
  static std::function<void(IAPMenuUIElements&)>& screenOfferGrids();

  // Resets the special-offer grid's position; it scrolls only with 4 or
  // more shown tiles.
  void SetGrid();
  // For a paying player, shows or hides the first two coin and gem packs by
  // the variant; then the percent-extra tags for everyone.
  void ReArrangeIAPStack(int iapType);
  void SetPackArrangementOrder();
  void SetPopularTag();
  void setStrikePrice();
  void SetPercentOffTag();

  // Hands the price labels to the store controller and writes the prices it
  // already knows.
  void RegisterPriceLabels();

 private:
  // The number of the grid's tiles shown; the offer row follows it.
  int ShownOfferTiles() const;
  void ShowOfferRow(int shownTiles);

 public:
  void Attached() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
};

// The store panel's special-offer tiles; empty while there is no panel.
std::vector<engine::Ref<engine::GameObject>>& offerStackList();
bool hasIAPMenuUIElements();
void SetGrid();
void ReArrangeIAPStack(int iapType);

// The remote store record the lists read (the catalogue's handler's).
const catalogue::IAPFirebaseData& ListsRecord();

// The special-offer grid of the store panel, whose children are the server
// offers' tiles; null while there is no panel.
engine::GameObject* gridSpecialOfferPack();

void InstallForRun(engine::Engine& engine);

}  // namespace store::slots
