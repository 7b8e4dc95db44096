#pragma once
// The account module's registration-complete and reward screens on the
// popup layer's canvas, and its login and logout buttons on the settings
// screen.

namespace engine {
class Transform;
}
namespace Corvane::Games::CvLogin {
class CVUIManager;
class CVUIView;
}  // namespace Corvane::Games::CvLogin
namespace settingscene {
struct SettingsView;
}

namespace accountsscene {

// The registration-complete screen ("RegistrationCompleteView", "OkButton")
// and the first-login reward screen ("CvRewardScreenView",
// "TapToClaimButton", its canvas raised while it shows), each built hidden
// under the popup layer's canvas.
Corvane::Games::CvLogin::CVUIView* BuildRegistrationCompleteView(engine::Transform* canvas);
Corvane::Games::CvLogin::CVUIView* BuildRewardScreenView(engine::Transform* canvas);

// Both screens built on the manager's canvas at once and registered under
// their screen types. Nothing happens without a manager.
void AddAccountViews(Corvane::Games::CvLogin::CVUIManager* manager);

// The login button ("CvLoginButton", with the first-login gems' tag) and the
// logout button ("CvLogoutButton") at the top left of the settings panel,
// beside the title; the pair refreshes each time the screen opens.
void AddAccountButtonsToSettings(const settingscene::SettingsView& view);

}  // namespace accountsscene
