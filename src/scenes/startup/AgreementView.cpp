/*
 * Lays out the agreement scene's screen and returns its parts in an AgreementView: the event
 * system, one canvas, and on it the background, the logo and a popup with a title, a text and
 * three buttons. No button gets a listener here, so the caller has to attach them through the
 * returned pointers.
 */
#include "engine/core/Engine.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/viewkit/ViewKit.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;

AgreementView BuildAgreementView() {
  engine::ConstructionScope scope;
  AgreementView v;
  v.eventSystem = GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  v.rootCanvas = RootCanvas("Canvas_Agreement", 0, &v.canvasScaler);
  engine::Transform* root = T(v.rootCanvas);

  v.background = Fill("Background", root)->gameObject()->AddComponent<engine::ui::Image>();
  v.background->set_color({0.36f, 0.55f, 0.72f, 1});
  // In the middle: the popup above which it stood never opens any more, and
  // the scene shows the logo alone before it goes on.
  v.logo = Picture("Logo", root, "Logo", {480, 180}, {0, 0});

  Popup popup = MakePopup("AgreementPopUp", root, {780, 460});
  v.agreementPopUp = popup.root;
  engine::Transform* panel = T(popup.panel);
  LabelStyle title;
  title.fontSize = 40;
  title.style = engine::ui::FontStyle::Bold;
  v.agreementTitleText = LocalisedLabel("Title", panel, "agreementTitle", {700, 60}, {0, 170}, title);
  v.agreementText = LocalisedLabel("Text", panel, "agreementText", {700, 140}, {0, 50});
  // The two link buttons sit 165 units either side of the middle and are 300 wide, so each runs
  // from 15 to 315: a gap of 30 between them, inside the panel's half width of 390.
  v.termsOfUseButton = TextButton("TermsOfUseButton", panel, "termsOfUse", {300, 64}, {-165, -70}, palette::kBlue, 24);
  v.privacyPolicyButton =
      TextButton("PrivacyPolicyButton", panel, "privacyPolicy", {300, 64}, {165, -70}, palette::kBlue, 24);
  v.acceptButton = TextButton("AcceptButton", panel, "accept", {340, 80}, {0, -170}, palette::kGreen, 32);
  return v;
}

}  // namespace startup
