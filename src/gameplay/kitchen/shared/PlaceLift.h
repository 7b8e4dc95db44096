#pragma once
// Lifting a dish off a street's plate and tray places, for the streets whose
// places come in the two kinds by their PlateDetails.ID: a plate's dish is
// there to take only while it is shown drawing its picture, a tray's
// contents while they are shown. The place is drawn without its plate while
// the dish is in the hand.
//
//   engine::GameObject* copy = streetkitchen::LiftFromPlace(*this, item, kPlateIds, kTrayIds, std::nullopt);
//
// Main thread only.

#include <optional>

#include "app/sound/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "gameplay/kitchen/plates/PlateDetails.h"
#include "gameplay/kitchen/shared/HeldCopy.h"
#include "gameplay/kitchen/shared/StationBits.h"

namespace streetkitchen {

// A range of PlateDetails.ID, first to last.
struct PlaceIds {
  int first;
  int last;
  bool Has(int id) const { return id >= first && id <= last; }
};

// Whether the dish `item` stands on a place of `plates` shown and drawing
// its picture, or on a place of `trays` shown; false on any other place.
inline bool CanLiftFromPlace(const engine::GameObject* item, PlaceIds plates, PlaceIds trays) {
  if (!engine::IsAlive(item)) return false;
  const auto* place = ParentComponent<PlateDetails>(item);
  const int id = place != nullptr ? place->ID : -1;
  if (plates.Has(id)) {
    const auto* picture = SpriteOf(item);
    return item->activeSelf() && picture != nullptr && picture->enabled();
  }
  return trays.Has(id) && item->activeSelf();
}

// The dish `item` lifted off its place (CanLiftFromPlace) as LiftPlateDish
// lifts it, its place drawn without its plate when the dish draws a picture.
// The copy when it draws a picture, for the street to draw; null otherwise,
// and with nothing lifted when a copy is already held or the dish is not
// there to take.
template <class Kitchen>
engine::GameObject* LiftFromPlace(Kitchen& k, engine::Transform* item, PlaceIds plates, PlaceIds trays,
                                  std::optional<SoundState> pickSound) {
  if (item == nullptr || k.selectedObject) return nullptr;
  engine::GameObject* dish = item->gameObject();
  if (!CanLiftFromPlace(dish, plates, trays)) return nullptr;
  if (HasSprite(dish)) SetSpriteOn(engine::ParentOf(dish), false);
  return LiftPlateDish(k, item, pickSound);
}

}  // namespace streetkitchen
