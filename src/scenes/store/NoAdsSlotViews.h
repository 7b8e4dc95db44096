#pragma once
// The no-ads offer's two store slots in the store panel's full view: a row of
// their own at the top of its list, the slots made when the offer first
// shows in the store; and the parts the no-ads popups share with them.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace store::screen {
class StoreUIHandler;
}

namespace storescene {

void AddNoAdsStoreSlots(store::screen::StoreUIHandler& view, engine::Transform* list);

// A reward row (hidden until the bundle has that kind) and its number.
engine::GameObject* NoAdsRewardRow(const std::string& name, engine::Transform* parent, const std::string& sprite,
                                   engine::Vector2 at, engine::Color color, engine::Ref<engine::ui::Text>& value);
// A buy button with its price label.
engine::ui::Button* NoAdsBuyButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                   engine::Ref<engine::ui::Text>& price);

}  // namespace storescene
