#pragma once
// Keeps an offer's icon, or a part that rides on it (a tag, a strip), in its
// slot of the menu HUD's offer row for the HUD's shape: placed when it is
// made, and again each time the window turns the HUD to its other shape (the
// HUD's room fitter asks every keeper under it).
//
// The achievements and missions screen is drawn under the menu HUD (so its
// bar and counters stay in sight) and dims the whole window: while it is the
// screen shown, the offers' row is faded out and takes no taps, so no offer
// stands over the dim and the screen's own buttons. The part's own feature
// still decides whether it is shown; the fade only covers it.

#include "app/menusystem/StateID.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/sidehud/HUDOfferSlots.h"

class HUDOfferSlotKeeper : public engine::Behaviour {
  TRV_COMPONENT(HUDOfferSlotKeeper, "Tarvello.SideHud.HUDOfferSlotKeeper")
 public:
  HUDOfferSlot slot = HUDOfferSlot::StarterPack;
  // The part's top-left corner from the slot's top-left corner.
  engine::Vector2 fromCorner{0, 0};

  // Anchors and places the part at the slot's corner the shape anchors it to.
  void Place(HUDShape shape);

  void OnEnable() override;
  void OnDisable() override;
  // Faded out and closed to taps over a screen that dims the window under
  // the HUD, back to itself elsewhere.
  void OnScreenChanged(StateID screen);
  // Whether the screen dims the whole window under the menu HUD.
  static bool DimsUnderTheHud(StateID screen);
};

// The shape of the HUD the object stands on, from the room its canvas has
// (wide where no scaler above it says otherwise).
HUDShape HUDShapeOf(const engine::GameObject* onHud);

// Adds the keeper to the part (a rect under the menu HUD) and places it for
// the HUD's shape now; null for no part.
HUDOfferSlotKeeper* KeepInHUDOfferSlot(engine::GameObject* part, HUDOfferSlot slot, engine::Vector2 fromCorner = {});
