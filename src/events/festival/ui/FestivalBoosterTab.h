#pragma once
// The store's festival booster tab: a tab button on the store's panel,
// shown while the running festival sells its five booster packs, and the
// tab itself over the store's list, one card per pack with the boosters the
// festival's reward table lists in it and the store's price. A card's Buy
// starts the pack's purchase on the store's purchase road
// (FestivalPurchases::PurchaseBoosterItem), which pays it once validated.
// The tab's close, the store's back key and the store's closing shut it.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Corvane::Tarvello::RuvaneFestival::Ui {

class FestivalBoosterTab : public engine::Behaviour {
  TRV_COMPONENT(FestivalBoosterTab, "Corvane.Tarvello.RuvaneFestival.Ui.FestivalBoosterTab")

 public:
  // One pack's card (BoosterData).
  struct Pack {
    std::string productId;
    engine::Ref<engine::ui::Text> priceTxt;
    engine::Ref<engine::ui::Text> jukeBoxTxt;
    engine::Ref<engine::ui::Text> noBurnBoosterTxt;
  };
  engine::Ref<engine::GameObject> boosterTabButton;
  engine::Ref<engine::GameObject> boosterMenuObj;
  std::vector<Pack> packs;
  // The row of cards, drawn smaller where the store's panel is narrower than
  // the row (a tall window's panel), at most at its own size.
  engine::Ref<engine::ui::RectTransform> cardRow;
  float cardRowWidth = 0.0f;
  // The card view's and the cards' parts as built, which a short panel (a
  // phone's short landscape) draws lower, under the tab's title and cross.
  struct PartLayout {
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Vector2 position, size;
  };
  std::vector<PartLayout> builtLayout;

  void OnEnable() override;
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { FitToPanel(); }
  void FitToPanel();
  void FitToPanelHeight(engine::ui::RectTransform& view, engine::ui::RectTransform& row);

  void OpenTab();
  void CloseTab();
  bool IsTabOpen() const;
  void SetLocalizedPrices();
  // A card's Buy.
  void PurchaseBoosterItem(int pack);

  // The open tab of the run closed; true when one was open.
  static bool CloseOpenTab();

 private:
  bool Sells() const;
};

}  // namespace Corvane::Tarvello::RuvaneFestival::Ui
