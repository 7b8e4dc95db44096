#pragma once
// The level screen's tip line over the board. A touched dish shows its merge
// tip: two of it make the next level (A + A = B); a dish at its top level
// shows its one picture. A text tip (the board's own messages) takes the line
// from it; the tips hide when the view is enabled and on ClearToolTipSignal.
// The view draws only when a signal arrives.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "events/merge/board/BoardSignals.h"
#include "events/merge/board/Dishes.h"

namespace mergeviews {

// What the merge tip shows for a dish: A twice and B, or only A when no level follows.
struct MergeTip {
  Corvane::Modules::MergeEvent::Dish a;
  std::optional<Corvane::Modules::MergeEvent::Dish> b;
};
MergeTip MergeTipFor(const Corvane::Modules::MergeEvent::DishCatalogue& catalogue, const std::string& id, int level);

class ToolTipView : public engine::Behaviour {
  TRV_COMPONENT(ToolTipView, "Corvane.Modules.MergeEvent.View.ToolTipView")
 public:
  // The merge tip: its three picture slots and the two signs between them.
  engine::Ref<engine::GameObject> tooltipHolder;
  std::vector<engine::Ref<engine::ui::RectTransform>> dishImages;
  std::vector<engine::Ref<engine::GameObject>> mathSigns;
  // The text tip's line (the screen's tip label; may be absent).
  engine::Ref<engine::GameObject> txtTooltipParent;
  // Shown while no tip is (may be absent).
  engine::Ref<engine::GameObject> placeholderTooltip;
  const Corvane::Modules::MergeEvent::DishCatalogue* catalogue = nullptr;
  float dishSize = 56;

  void OnEnable() override;
  void OnDisable() override;

  void HideToolTips();
  void ShowMergeTip(const std::string& id, int level);
  bool MergeTipShown() const { return tooltipHolder && tooltipHolder->activeSelf(); }
  // The picture slots shown (1 or 3 while the merge tip shows).
  int PicturesShown() const;

 private:
  void OnUpdateToolTip(const Corvane::Modules::MergeEvent::Kitchen::Signals::UpdateToolTipViewSignal& s);
  void OnClearToolTip(const Corvane::Modules::MergeEvent::Kitchen::Signals::ClearToolTipSignal& s);
  void OnTextToolTip(const Corvane::Modules::MergeEvent::Kitchen::Signals::TextToolTipSignal& s);
  bool listening_ = false;
};

// The tip line's merge tip under `parent`, centred at `at` (anchored at the
// bottom middle like the board).
ToolTipView* BuildMergeToolTip(engine::Transform* parent, const Corvane::Modules::MergeEvent::DishCatalogue& catalogue,
                               engine::Vector2 at);

}  // namespace mergeviews
