#pragma once
// The templates of the festival's views ("Prefabs/RuvaneFestival/..."), each
// the root of one popup canvas carrying its view component, kept hidden so a
// copy made by RvfUiManager shows only when the manager shows it. A view
// whose own class is not made yet gets the plain panel (a title, a line and
// a close button). A template already registered under a path (a view's own
// builder, registered first) is kept.

namespace engine {
class Transform;
}

namespace festivalviews {

// Registers every festival view template that is not registered yet.
void RegisterFestivalViewTemplates();
// The booster purchase popup's own template (BoosterPurchaseTemplate.cpp).
void RegisterBoosterPurchaseTemplate();
// The festival's booster tab on the store's panel (FestivalBoosterTabTemplate.cpp).
void AddFestivalBoosterTab(engine::Transform* panel);

}  // namespace festivalviews
