#pragma once
// The starter-pack popups' call-to-action variants and their purchase slots,
// built with the view kit and placeholder art. A popup's builder makes its
// root and panel, then asks for the variants of its template's layout:
//
//   auto* container = starterpackscene::BuildCallToActionVariants(root, T(panel), layouts, {0, -60});
//
// Each slot is "StarterPackSlot1", "StarterPackSlot2", ... (numbered within
// its variant, so the shown variant's slots are always 1, 2, 3), with its "BuyButton" (the
// price, the gem cost or the watch-ad label by the offer's buttonBehavior),
// "Price" and the "Rewards" row. Variants are built hidden; configuring the
// popup for its offer shows one.

#include <vector>

#include "engine/core/Math.h"
#include "services/offers/starterpack/slots/StarterPackSlots.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace starterpackscene {

enum class SlotKind { Coins, Gems, Combo };

// The size of one slot, for the popups' layouts.
inline constexpr engine::Vector2 kStarterPackSlotSize{250, 300};

// One slot named "StarterPackSlot<number>" at `at` of the parent, built
// shown; a coin or gem slot is a StarterPackSlotHandler, a combo slot a
// StarterPackComboSlotHandler.
engine::Behaviour* BuildSlot(engine::Transform* parent, int number, SlotKind kind, engine::Vector2 at = {});

// One variant: a row "CTAVariant<index + 1>" of slots of the layout's kinds,
// hidden. The record points at the row and its first slot of each kind.
offers::starterpack::StarterPack_CTA_Data BuildCallToActionVariant(
    engine::Transform* parent, const offers::starterpack::StarterPackCTAVariantLayout& layout, int variantIndex,
    engine::Vector2 at = {});

// The container on the popup root with a variant for each layout, in order,
// their rows at `at` of slotArea. A root that has a container keeps it and
// gets the variants added after its own.
offers::starterpack::StarterPack_CTA_Container* BuildCallToActionVariants(
    engine::GameObject* popupRoot, engine::Transform* slotArea,
    const std::vector<offers::starterpack::StarterPackCTAVariantLayout>& layouts, engine::Vector2 at = {});

// Configures an offer popup for its offer. The first call builds the
// popup's variants, laid out as the art bundle describes the popup's
// template (found by the popup's name, its prefabName), into the popup's
// "StarterPackSlots" row, or under the root when it has none; every call
// then shows and fills the variant CTA_count picks. Null does nothing.
void ConfigureStarterPackPopup(engine::GameObject* popup, int offerId);

// Hands the menu scene's starter-pack popups the slots: their configuration
// and the variants' close button.
void AddStarterPackSlotsToMenuScene();

}  // namespace starterpackscene
