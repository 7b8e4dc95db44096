/*
 * Turns an offer slot and a HUD shape into anchors and a position on the part's rect, and fades
 * the part through a CanvasGroup as screens change. KeepInHUDOfferSlot adds the component, fills
 * in slot and fromCorner, then calls Place with the shape that HUDShapeOf finds by climbing to a
 * canvas scaler. OnEnable and OnDisable handle only the fade, so a new shape or part size takes
 * effect only when Place is called again.
 */
#include "ui/sidehud/HUDOfferSlotKeeper.h"

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void HUDOfferSlotKeeper::Place(HUDShape shape) {
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(gameObject());
  if (!rect) return;
  const HUDOfferPlace place = HUDOfferPlaceOf(slot, shape);
  const engine::Vector2 a = place.anchor;
  // The slot's top-left corner, whichever corner anchors it; the part's
  // top-left corner from there, its pivot at that same corner of its own.
  const float slotLeft = place.at.x - a.x * kHUDOfferSlotSize.x;
  // Wide PartnerWallet: its anchor is at the bottom (a.y 0) and at.y is 162, so the slot's top is
  // 162 + 58 = 220. A part 58 high with no offset then gets y = 220 - 58 = 162, its own bottom
  // edge.
  const float slotTop = place.at.y + (1 - a.y) * kHUDOfferSlotSize.y;
  const engine::Vector2 size = rect->sizeDelta();
  rect->set_anchorMin(a);
  rect->set_anchorMax(a);
  rect->set_pivot(a);
  rect->set_anchoredPosition({slotLeft + fromCorner.x + a.x * size.x, slotTop + fromCorner.y - (1 - a.y) * size.y});
}

bool HUDOfferSlotKeeper::DimsUnderTheHud(StateID screen) { return screen == StateID::AchievementState; }

void HUDOfferSlotKeeper::OnEnable() {
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &HUDOfferSlotKeeper::OnScreenChanged));
  // Shown while the screen is open already: the host of the scene, if any,
  // found without asking the registry (the level's scene has none).
  const MenuSystem* host = engine::FindObjectOfType<MenuSystem>();
  OnScreenChanged(host ? host->currentStateID : StateID::NullStateID);
}

void HUDOfferSlotKeeper::OnDisable() {
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &HUDOfferSlotKeeper::OnScreenChanged));
}

void HUDOfferSlotKeeper::OnScreenChanged(StateID screen) {
  const bool covered = DimsUnderTheHud(screen);
  auto* group = GetComponent<engine::ui::CanvasGroup>();
  if (!group) {
    // A part with no group already looks normal, so one is added only the first time a covering
    // screen opens.
    if (!covered) return;
    group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  }
  group->set_alpha(covered ? 0.0f : 1.0f);
  group->set_interactable(!covered);
  group->set_blocksRaycasts(!covered);
}

HUDShape HUDShapeOf(const engine::GameObject* onHud) {
  for (const engine::Transform* t = onHud ? onHud->transform() : nullptr; t; t = t->parent())
    if (const auto* scaler = t->gameObject()->GetComponent<engine::ui::CanvasScaler>())
      return HUDShapeFor(scaler->ScreenInCanvasUnits());
  return HUDShape::Wide;
}

HUDOfferSlotKeeper* KeepInHUDOfferSlot(engine::GameObject* part, HUDOfferSlot slot, engine::Vector2 fromCorner) {
  if (!part) return nullptr;
  auto* keeper = part->AddComponent<HUDOfferSlotKeeper>();
  keeper->slot = slot;
  keeper->fromCorner = fromCorner;
  keeper->Place(HUDShapeOf(part));
  return keeper;
}
