#pragma once
// The HUD's side icons under a popup over the city map: every icon of the
// side columns and the offers' row shown at once, then each one that shows
// on the screen read against the popup's dim: drawn under it, and a tap at
// its middle reaching the popup, not the icon.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScreenRect.h"
#include "program/ReadableScreens.h"
#include "ui/sidehud/HUDOfferSlotKeeper.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace programtest {

// Every icon of the side columns and the offers' row, shown.
inline std::vector<engine::GameObject*> ShowEverySideIcon() {
  std::vector<engine::GameObject*> icons;
  for (const char* name : {"LeftHUD", "RightHUD"})
    if (engine::GameObject* column = engine::GameObject::Find(name))
      for (HUDScrollItem* item : column->GetComponentsInChildren<HUDScrollItem>(true))
        icons.push_back(item->gameObject());
  if (engine::GameObject* hud = engine::GameObject::Find("Canvas_MenuHUD/MenuHUD"))
    for (HUDOfferSlotKeeper* offer : hud->GetComponentsInChildren<HUDOfferSlotKeeper>(true))
      icons.push_back(offer->gameObject());
  for (engine::GameObject* icon : icons) icon->SetActive(true);
  return icons;
}

// The batch an object is drawn in, as the overlays sort: its nearest canvas
// that sorts on its own, by order, then by its place in the hierarchy.
inline std::pair<int, int> DrawnAt(const engine::GameObject* go) {
  for (; go; go = go->parentObject())
    if (auto* canvas = go->GetComponent<engine::ui::Canvas>();
        canvas && canvas->enabled() && (canvas->overrideSorting() || canvas->isRootCanvas()))
      return {canvas->effectiveSortingOrder(), canvas->renderOrder()};
  return {0, 0};
}

struct SideIconsUnderAPopup {
  int read = 0;                     // the icons on the screen
  std::vector<std::string> faults;  // one line each
};

// The icons on a `width` x `height` screen read against the popup's `dim`.
inline SideIconsUnderAPopup ReadSideIconsUnder(const std::vector<engine::GameObject*>& icons,
                                               const engine::GameObject* dim, int width, int height) {
  SideIconsUnderAPopup out;
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events || !dim) {
    out.faults.push_back("no event system or no dim");
    return out;
  }
  for (engine::GameObject* icon : icons) {
    const std::optional<engine::Rect> at = engine::ui::ScreenRectOf(icon);
    if (!icon->activeInHierarchy() || !at || at->x < 0 || at->y < 0 || at->x + at->width > width ||
        at->y + at->height > height)
      continue;
    ++out.read;
    const std::string path = readable::PathOf(icon);
    if (!(DrawnAt(icon) < DrawnAt(dim))) out.faults.push_back(path + " is drawn over the dim");
    const auto hits = events->RaycastAll({at->x + at->width / 2, at->y + at->height / 2});
    if (hits.empty()) {
      out.faults.push_back("a tap on " + path + " reaches nothing");
      continue;
    }
    for (const engine::GameObject* g = hits.front().gameObject.get(); g; g = g->parentObject())
      if (g == icon) out.faults.push_back("a tap through the popup reaches " + path);
  }
  return out;
}

}  // namespace programtest
