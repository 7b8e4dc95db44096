#include "app/devtools/DebugPages.h"

#include <optional>
#include <string>

#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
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
}

void EnvironmentDebugHandler::SetGameEnvironmentDetail() {
  ShowText(awsEnvironment, "LIVE");
  ShowText(linkEnvironment, "LIVE");
  // Only once Firebase is set up; before that the label keeps its text.
  if (const std::optional<std::string> project = contracts::Get<contracts::Analytics>().FirebaseProjectId())
    ShowText(txtFirebaseEnv, *project);
  ShowText(playfabId, contracts::Get<contracts::RemoteConfig>().PlayFabTitleId().value_or(""));
}
