#pragma once
// The developer panel's page check: every button placed on a page lies inside
// the page's area on screen, and the page tabs (with tabs set) lie within the
// page's width. Answers the number of buttons on the page, so a test also
// sees that none went missing.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScreenRect.h"
#include "scenes/devtools/DebugPanelView.h"

namespace devtoolstest {

inline int ExpectButtonsInside(const devtoolsscene::DebugPanelView& v, engine::GameObject* page,
                               bool withTabs = false) {
  const engine::Rect area = *engine::ui::ScreenRectOf(page);
  int onPage = 0;
  for (const auto& [name, button] : v.buttons) {
    const bool tab = name.size() > 3 && name.compare(name.size() - 3, 3, "Tab") == 0;
    const bool placed = button->transform()->parent() == page->transform();
    if (!placed && !(withTabs && tab)) continue;
    if (placed) ++onPage;
    const engine::Rect r = *engine::ui::ScreenRectOf(button->gameObject());
    EXPECT_GE(r.x, area.x) << name;
    EXPECT_LE(r.x + r.width, area.x + area.width) << name;
    if (!placed) continue;
    EXPECT_GE(r.y, area.y) << name;
    EXPECT_LE(r.y + r.height, area.y + area.height) << name;
  }
  return onPage;
}

}  // namespace devtoolstest
