/*
 * Looks the text element up on first need and keeps it in desc; if none is found, nothing is
 * written and the next call searches again.
 */
#include "progression/citymap/WelcomeBackRewardDescription.h"

#include <optional>

#include "app/localisation/Localization.h"
#include "contracts/Contract.h"
#include "contracts/RemoteConfig.h"
#include "engine/core/GameObject.h"

void WelcomeBackRewardDescription::SetDescription() {
  if (!desc) desc = gameObject()->GetComponent<engine::ui::Text>();
  if (!desc) return;
  // Read afresh on each call, so a changed gem count shows at the next enable.
  const std::optional<contracts::RemoteConfig::WelcomeBackData> record =
      contracts::Get<contracts::RemoteConfig>().WelcomeBackFirebaseData();
  desc->set_text(record ? Localization::ReplaceLocalize(descKey, "#", std::to_string(record->gemsToGive))
                        : Localization::Get(descKey));
}
