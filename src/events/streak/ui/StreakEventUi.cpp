/*
 * Gives the streak popups a back key that respects the menu system's block, and runs the tooltip's
 * text and its one auto-close wait.
 */
#include "events/streak/ui/StreakEventUi.h"

#include <utility>

#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "engine/core/GameObject.h"

namespace events::streak::ui {

bool StreakEventUi::OnBack() { return !MenuSystem::isBackDisabled && EventView::OnBack(); }

// --- The tooltip bubble ---

void StreakEventTooltip::SetTooltipText(const std::string& key) {
  shownKey_ = key;
  if (engine::ui::Text* label = txtTooltip.get()) {
    // The label's own localiser shapes the text for the saved language.
    if (auto* localise = label->gameObject()->GetComponent<UiLocalize>()) {
      localise->key = key;
      localise->Display();
    } else {
      label->set_text(key);
    }
  }
  // The earlier wait has to end first, or it would hide the new text too soon. An inactive bubble
  // gets its text but starts no wait.
  StopToolTipCoroutine();
  if (isActiveAndEnabled()) autoCloseCoroutine_ = StartCoroutine(AutoClose());
}

engine::Routine StreakEventTooltip::AutoClose() {
  co_yield engine::WaitForSeconds(displayTime);
  gameObject()->SetActive(false);
}

void StreakEventTooltip::StopToolTipCoroutine() {
  if (autoCloseCoroutine_) StopCoroutine(autoCloseCoroutine_);
  autoCloseCoroutine_ = {};
}

// Drops the pending wait, so a bubble reopened later is not closed by it.
void StreakEventTooltip::OnDisable() { StopToolTipCoroutine(); }

}  // namespace events::streak::ui
