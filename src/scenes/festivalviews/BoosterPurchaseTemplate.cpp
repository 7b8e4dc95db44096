// The booster purchase popup's template: a title, one panel per booster (its
// picture, description and the uses held), the gem price on the buy button
// and the close cross; placeholder art.

#include <string>

#include "engine/ui/Selectable.h"
#include "events/festival/ui/BoosterPurchaseView.h"
#include "events/festival/ui/RvfUiManager.h"
#include "scenes/festivalviews/FestivalViewParts.h"
#include "scenes/festivalviews/FestivalViewTemplates.h"
#include "scenes/viewkit/ViewKit.h"

namespace festivalviews {

using namespace viewkit;
using Corvane::Tarvello::RuvaneFestival::Ui::BoosterPurchase;
using Corvane::Tarvello::RuvaneFestival::Ui::FestivalViewSlot;

namespace {

// Builds the popup's objects, stores the ones the view works with in its fields, binds both
// buttons to the view's handlers and returns the root inactive.
engine::GameObject* BuildBoosterPurchase() {
  PopupCanvas popup = MakePopupCanvas("BoosterPurchase", {760, 520});
  auto* view = popup.root->AddComponent<BoosterPurchase>();
  view->txtTitle = Label("Title", T(popup.panel), {680, 70}, {0, 200}, Style(34, palette::kText, true));
  struct Kind {
    contracts::BoosterType type;
    const char* name;
    const char* sprite;
    const char* description;
  };
  // Both panels take the same place, so they cover each other when both are active; the type
  // stored with each tells them apart. Measured from the popup's centre, a panel spans y -100 to
  // 160, which clears the title's lower edge at 165 and the buy button's top at -138.
  for (const Kind& k :
       {Kind{contracts::BoosterType::NoBurn, "NoBurn", "RVF_NoBurn", "RVF_NB_Booster_Description"},
        Kind{contracts::BoosterType::Jukebox, "Jukebox", "RVF_JukeBox", "RVF_Juke_Booster_Description"}}) {
    engine::ui::RectTransform* parent = Node(std::string(k.name) + "Panel", T(popup.panel), {680, 260}, {0, 30});
    Picture("Icon", T(parent), k.sprite, {150, 150}, {-220, 20});
    LocalisedLabel("Description", T(parent), k.description, {420, 160}, {90, 20}, Style(24));
    engine::ui::Text* count = Label("Count", T(parent), {150, 44}, {-220, -90}, Style(28, palette::kText, true));
    // Keeps type, panel and count label together, so a further booster needs just another Kind in
    // the list above.
    view->boosters.push_back({k.type, parent->gameObject(), count});
  }
  engine::ui::Image* face = Panel("BuyButton", T(popup.panel), {300, 84}, {0, -180}, palette::kGreen);
  auto* buy = face->gameObject()->AddComponent<engine::ui::Button>();
  buy->set_targetGraphic(face);
  // A child of the button, so the price moves and hides with it.
  view->txtBuyPrice = AmountLabel("Price", T(buy), {200, 60}, {0, 0}, Style(32, palette::kText, true), "Icon_Gem");
  buy->onClick.AddPersistentListener(view, &BoosterPurchase::OnPurchaseButtonTap);
  CloseCross(popup.panel)->onClick.AddPersistentListener(view, &BoosterPurchase::OnCloseButtonTap);
  popup.root->SetActive(false);
  return popup.root;
}

}  // namespace

// Hands over the builder function itself, not a finished popup.
void RegisterBoosterPurchaseTemplate() { RegisterTemplate(FestivalViewSlot::boosterPurchase, BuildBoosterPurchase); }

}  // namespace festivalviews
