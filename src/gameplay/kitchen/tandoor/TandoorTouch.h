#pragma once
// The steps the tandoor kitchen's touch files (touch down; drag and release;
// the flight home and its landing) share: the drawing order of a carried
// item and of a plate's food, the names the touches decide by, the oven slot
// an item was taken from and the lesson's steps. Internal to the kitchen's
// library.
//
// Main thread only.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/ovens/PizzaOven.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/LessonSteps.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/TouchNames.h"
#include "gameplay/kitchen/tandoor/TandoorKitchenManager.h"
#include "state/global/Global.h"

namespace tandoortouch {

using K = TandoorKitchenManager;
using namespace streetkitchen::touchnames;
using SlicerState = contracts::NanSlicerState;
using streetkitchen::SpriteNameOf;

// Anything carried is drawn at this order, over the counter.
inline constexpr int kHeldOrder = 15;

inline std::string Digit(int level) { return std::to_string(level); }

// The food of a carried plate drawn over the plate, each kind at its own
// height (`shownOnly`: the hidden ones keep theirs); a child of another name
// keeps its order.
inline void DrawPlateFood(const engine::GameObject* plate, bool shownOnly) {
  struct Layer {
    const char* name;
    int order;
  };
  static constexpr Layer kLayers[] = {{"Plate", 15},         {"Naan", 16},  {"TandoorChicken", 16},
                                      {"ButterChicken", 16}, {"Raita", 17}, {"Biryani", 19}};
  if (!engine::IsAlive(plate)) return;
  for (int i = 0; i < plate->transform()->childCount(); ++i) {
    engine::GameObject* child = plate->transform()->GetChild(i)->gameObject();
    if (shownOnly && !child->activeSelf()) continue;
    for (const Layer& layer : kLayers)
      if (child->name() == layer.name)
        if (auto* sprite = SpriteOf(child)) sprite->set_sortingOrder(layer.order);
  }
}

// The oven slot the held item was taken from (the source's holder); null
// for any other source.
inline PizzaOven* SourceOven(const K& k) {
  engine::GameObject* source = k.itemSelected.get();
  return engine::IsAlive(source) ? streetkitchen::ParentComponent<PizzaOven>(source) : nullptr;
}

// The held copy carried at the callout size `entry` of the kitchen's rest
// sizes, times `factor`; a scene without that size leaves the copy as it is.
inline void CarryAtRestSize(const K& k, engine::GameObject* copy, size_t entry, float factor = 1.0f) {
  if (copy == nullptr || entry >= k.deliveryItemOrignalScale.size()) return;
  const float size = k.deliveryItemOrignalScale[entry] * factor;
  SetScaleXY(copy->transform(), size, size);
}

// The drop targets: a plate place ("Plate", not the stack "PlateChunk") and
// an oven slot ("Slot", not its baked "SlotItem").
inline bool IsPlatePlace(const std::string& name) { return Contains(name, "Plate") && !Contains(name, "PlateChunk"); }
inline bool IsOvenSlot(const std::string& name) { return Contains(name, "Slot") && !Contains(name, "SlotItem"); }

// The refill button of the halwa tray shows once the halwa is used up.
inline void ShowRefillWhenOut(K& k) {
  if (Global::TandoorHalwaCount() < 1) streetkitchen::ShowDessertRefill(k.refillSpecialItem2.get());
}

// The lesson step `from` ends and `to` shows, when `from` is the step playing.
inline bool Advance(Step from, Step to) { return lesson::SwapAt(from, to); }

// The lesson step `from` ends and `to` shows a second later (on the kitchen),
// when `from` is the step playing.
inline bool AdvanceAfterASecond(K& k, Step from, Step to) {
  if (!lesson::At(from)) return false;
  contracts::Tutorial& tutorial = lesson::Tutorial();
  tutorial.HideInGameOnBoarding(from);
  k.StartCoroutine(tutorial.DisplayOnBoardingAfterDelay(to, 1.0f));
  return true;
}

}  // namespace tandoortouch
