/*
 * Shows a merge hint as a small picture sum, dish + dish = next dish, driven by signals from the
 * event's hub. The builder lays out a holder with three dish slots and two signs and hands them to
 * the view. While enabled, the view listens for update, clear and text signals: an update redraws
 * the slots, a clear hides the hint, and a text tip takes its place. Hiding works on the holder,
 * so the slots keep their pictures until the next update replaces them.
 */
#include "scenes/mergeviews/MergeToolTip.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/mergeviews/MergeLevelScreen.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergeviews {

namespace Merge = Corvane::Modules::MergeEvent;
namespace KS = Merge::Kitchen::Signals;

using viewkit::T;

// The catalogue's sprites decide whether a next level exists: for level 0 with a level 1 picture,
// `a` is level 0 and `b` level 1; at the last pictured level `b` stays empty.
MergeTip MergeTipFor(const Merge::DishCatalogue& catalogue, const std::string& id, int level) {
  MergeTip tip{Merge::Dish{id, level}, std::nullopt};
  if (catalogue.GetSpriteForDishLevel(id, level + 1)) tip.b = Merge::Dish{id, level + 1};
  return tip;
}

// `listening_` keeps a repeated enable from subscribing the handlers twice. The hide runs on every
// enable, so a tip from before does not reappear.
void ToolTipView::OnEnable() {
  if (!listening_) {
    auto& hub = Merge::Hub();
    hub.SubscribeSignal(this, &ToolTipView::OnUpdateToolTip);
    hub.SubscribeSignal(this, &ToolTipView::OnClearToolTip);
    hub.SubscribeSignal(this, &ToolTipView::OnTextToolTip);
    listening_ = true;
  }
  HideToolTips();
}

void ToolTipView::OnDisable() {
  if (!listening_) return;
  auto& hub = Merge::Hub();
  hub.UnsubscribeSignal(this, &ToolTipView::OnUpdateToolTip);
  hub.UnsubscribeSignal(this, &ToolTipView::OnClearToolTip);
  hub.UnsubscribeSignal(this, &ToolTipView::OnTextToolTip);
  listening_ = false;
}

// The placeholder stands in whenever no tip is up. Each object is optional, as this can run before
// the builder has assigned them.
void ToolTipView::HideToolTips() {
  if (tooltipHolder) tooltipHolder->SetActive(false);
  if (txtTooltipParent) txtTooltipParent->SetActive(false);
  if (placeholderTooltip) placeholderTooltip->SetActive(true);
}

void ToolTipView::ShowMergeTip(const std::string& id, int level) {
  HideToolTips();
  if (placeholderTooltip) placeholderTooltip->SetActive(false);
  // The drawing below indexes slots 0 to 2 and needs the catalogue for the faces, so it stops here
  // without them.
  if (!catalogue || dishImages.size() < 3) return;
  const MergeTip tip = MergeTipFor(*catalogue, id, level);
  for (const engine::Ref<engine::GameObject>& sign : mathSigns)
    if (sign) sign->SetActive(false);
  // All slots are switched off first, so a dish without a next level does not keep the second and
  // third pictures of the previous tip. Children are removed from the last to the first, which
  // keeps the remaining indexes valid even if one leaves the list at once.
  for (const engine::Ref<engine::ui::RectTransform>& slot : dishImages) {
    if (!slot) continue;
    slot->gameObject()->SetActive(false);
    // The slot's earlier picture goes: a new one is drawn for this dish.
    for (int i = T(slot.get())->childCount() - 1; i >= 0; --i)
      engine::Destroy(T(slot.get())->GetChild(i)->gameObject());
  }
  const auto draw = [this](size_t slot, const Merge::Dish& dish) {
    if (!dishImages[slot]) return;
    DishFace("Dish", T(dishImages[slot].get()), *catalogue, dish, {dishSize, dishSize})->set_raycastTarget(false);
    dishImages[slot]->gameObject()->SetActive(true);
  };
  draw(0, tip.a);
  // With a next level the row reads level 0 + level 0 = level 1, for example. Without one, the
  // dish stands alone in the first slot and the signs stay off.
  if (tip.b) {
    draw(1, tip.a);
    draw(2, *tip.b);
    for (const engine::Ref<engine::GameObject>& sign : mathSigns)
      if (sign) sign->SetActive(true);
  }
  if (tooltipHolder) tooltipHolder->SetActive(true);
}

// The holder is checked first because hiding a tip leaves the slots' own active flags on. With all
// slots present the result is 0, 1 or 3.
int ToolTipView::PicturesShown() const {
  if (!MergeTipShown()) return 0;
  int shown = 0;
  for (const engine::Ref<engine::ui::RectTransform>& slot : dishImages)
    if (slot && slot->gameObject()->activeSelf()) ++shown;
  return shown;
}

void ToolTipView::OnUpdateToolTip(const KS::UpdateToolTipViewSignal& s) { ShowMergeTip(s.DishId, s.DishLevel); }

void ToolTipView::OnClearToolTip(const KS::ClearToolTipSignal&) { HideToolTips(); }

// The text itself is the screen's tip label; the merge tip makes way for it.
void ToolTipView::OnTextToolTip(const KS::TextToolTipSignal&) {
  // Unlike HideToolTips, this does not bring the placeholder back.
  if (tooltipHolder) tooltipHolder->SetActive(false);
}

// `at` is an offset from the middle of the parent's bottom edge. The view keeps the catalogue's
// address, so the catalogue must outlive it.
ToolTipView* BuildMergeToolTip(engine::Transform* parent, const Merge::DishCatalogue& catalogue, engine::Vector2 at) {
  engine::ui::RectTransform* line = viewkit::Fill("MergeToolTip", parent);
  line->set_anchorMin({0.5f, 0});
  line->set_anchorMax({0.5f, 0});
  line->set_sizeDelta({320, 70});
  line->set_anchoredPosition(at);
  auto* view = line->gameObject()->AddComponent<ToolTipView>();
  view->catalogue = &catalogue;
  auto* holder = viewkit::Panel("MergeTip", T(line), {320, 70}, {}, viewkit::palette::kPanelLight);
  holder->set_raycastTarget(false);
  view->tooltipHolder = engine::Ref<engine::GameObject>(holder->gameObject());
  // Slots sit at x = -100, 0 and 100, and the signs halfway between them at -50 and 50.
  const float step = 100;
  for (int i = 0; i < 3; ++i) {
    engine::ui::RectTransform* slot = viewkit::Fill("MergeTipDish" + std::to_string(i + 1), T(holder));
    slot->set_anchorMin({0.5f, 0.5f});
    slot->set_anchorMax({0.5f, 0.5f});
    slot->set_sizeDelta({view->dishSize, view->dishSize});
    slot->set_anchoredPosition({(static_cast<float>(i) - 1) * step, 0});
    view->dishImages.emplace_back(slot);
  }
  const char* signs[] = {"+", "="};
  for (int i = 0; i < 2; ++i) {
    auto* sign = viewkit::Label(i == 0 ? "MergeTipPlus" : "MergeTipEquals", T(holder), {40, 60},
                                {(static_cast<float>(i) - 0.5f) * step, 0},
                                viewkit::Style(40, viewkit::palette::kText, true), signs[i]);
    sign->set_raycastTarget(false);
    view->mathSigns.emplace_back(sign->gameObject());
  }
  // The holder was not yet assigned when the component was added, so a hide at that point could
  // not reach it; it is switched off here to start hidden.
  holder->gameObject()->SetActive(false);
  return view;
}

}  // namespace mergeviews
