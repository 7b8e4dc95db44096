#pragma once
// The PocketsFull offer wall's button "OfferWallButton", under the store's
// free reward tiles, with the handler that opens the wall
// (services/ads/pocketsfull). Built with the store's full view, when the
// store is first shown.

namespace engine {
class Transform;
}

namespace storescene {

// The button at the bottom of the store's free section; the handler sits on
// the section, so the button shows or hides with the kill switch each time
// the store opens.
void BuildOfferWallButton(engine::Transform* freeSection);

}  // namespace storescene
