/*
 * Fills two pages of debug labels from the global state and the feature contracts as each page is
 * enabled. The values are a snapshot: nothing refreshes them while a page stays open, so it has to
 * be hidden and shown again.
 */
#include "app/devtools/DebugPages.h"

#include <optional>
#include <string>
#include <vector>

#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "contracts/DefaultsLog.h"
#include "contracts/RemoteConfig.h"
#include "engine/text/Number.h"
#include "state/global/Global.h"

namespace {

void ShowText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (engine::ui::Text* t = label.get()) t->set_text(text);
}

}  // namespace

void DisplayValuesDebugHandler::OnEnable() {
  ShowText(ltvText, engine::ToString(Global::totalUsdSpentOnIap()));
  ShowText(canShowInterstitialAds, contracts::Get<contracts::Ads>().ShallDisplayInterstitial() ? "True" : "False");
  ShowText(inGameXpForCurrentLevel, engine::ToString(Global::totalXpEarnedPerLevel));
  const std::vector<std::string> defaults = contracts::DefaultsAnswered();
  std::string listed = std::to_string(defaults.size());
  // The count comes first, then the names: two members A and B read "2: A, B", and an empty list
  // reads just "0".
  for (size_t i = 0; i < defaults.size(); ++i) listed += (i == 0 ? ": " : ", ") + defaults[i];
  ShowText(defaultsAnswered, listed);
}

void EnvironmentDebugHandler::SetGameEnvironmentDetail() {
  ShowText(awsEnvironment, "LIVE");
  ShowText(linkEnvironment, "LIVE");
  // Only once Firebase is set up; before that the label keeps its text.
  if (const std::optional<std::string> project = contracts::Get<contracts::Analytics>().FirebaseProjectId())
    ShowText(txtFirebaseEnv, *project);
  // Unlike the Firebase label above, a missing title id empties this one.
  ShowText(playfabId, contracts::Get<contracts::RemoteConfig>().PlayFabTitleId().value_or(""));
}
