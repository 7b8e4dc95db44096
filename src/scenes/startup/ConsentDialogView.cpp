#include "scenes/startup/ConsentDialogView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/analytics/consent/ConsentDialog.h"
#include "services/analytics/consent/ConsentFormHelper.h"
#include "services/analytics/consent/EngineServicesInitialization.h"
#include "services/analytics/singular/SingularWrapper.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
namespace ui = engine::ui;

ConsentDialogView BuildConsentDialog() {
  ConsentDialogView v;
  ui::CanvasScaler* scaler = nullptr;
  v.canvas = RootCanvas("Canvas_Consent", kConsentSortingOrder, &scaler);
  // Drawn at 0.75 at the least, as large as the panel still shows whole: on
  // a portrait window its text (26 units) stood at 12 pixels with no room
  // for a longer translation to shrink.
  scaler->smallestScaleFactor = 0.75f;
  scaler->floorKeepsWhole = {860, 510};
  engine::DontDestroyOnLoad(v.canvas->gameObject());
  v.dialog = v.canvas->gameObject()->AddComponent<ConsentDialog>();

  Popup popup = MakePopup("ConsentPopUp", T(v.canvas), {820, 470});
  v.dialogRoot = popup.root;
  engine::Transform* panel = T(popup.panel);
  v.title = LocalisedLabel("Title", panel, "consentTitle", {740, 60}, {0, 170}, Style(38, palette::kText, true));
  v.text = LocalisedLabel("Text", panel, "consentText", {740, 190}, {0, 30}, Style(26));
  v.declineButton = TextButton("ConsentDeclineButton", panel, "decline", {300, 80}, {-170, -160}, palette::kGrey, 30);
  v.acceptButton = TextButton("ConsentAcceptButton", panel, "accept", {300, 80}, {170, -160}, palette::kGreen, 30);

  v.dialog->dialogRoot = popup.root;
  v.acceptButton->onClick.AddPersistentListener(v.dialog, &ConsentDialog::OnAcceptButtonTap);
  v.declineButton->onClick.AddPersistentListener(v.dialog, &ConsentDialog::OnDeclineButtonTap);
  return v;
}

void AddConsentAndAttribution() {
  // A later visit: the run's helper (with its dialog) and wrapper are there.
  if (ConsentFormHelper::HasInstance()) return;
  auto* helper = GameObject::Create("ConsentFormHelper")->AddComponent<ConsentFormHelper>();
  helper->dialog = BuildConsentDialog().dialog;
  GameObject::Create("SingularWrapper")->AddComponent<SingularWrapper>();
  // The engine's online services start once a run as well, for the store.
  GameObject* services = GameObject::Create("EngineServicesInitialization");
  services->AddComponent<EngineServicesInitialization>();
  engine::DontDestroyOnLoad(services);
}

}  // namespace startup
