#include "events/profile/ProfileService.h"

#include "core/registry/DependencyResolver.h"
#include "engine/core/Log.h"
#include "engine/json/JsonRecord.h"
#include "events/profile/ProfileAnalytics.h"
#include "events/profile/ui/ProfileViews.h"
#include "services/social/SocialService.h"

namespace events::profile {

void ProfileService::InstallForRun(social::SocialService* serving) {
  RegisterProfileHandlers();
  ::DependencyResolver::Register<PlayerProfileManager>();
  if (serving)
    serving->SetProfilePart(std::make_shared<ProfileService>());
  else
    engine::Log::Error("[Player Profile] No social serving object to extend; the profile is not part of this run");
}

PlayerProfileManager& ProfileService::Manager() {
  std::shared_ptr<PlayerProfileManager> manager = ::DependencyResolver::Resolve<PlayerProfileManager>();
  if (!manager) {
    // Outside the module's registration (a tool or a test that did not install it).
    ::DependencyResolver::Register<PlayerProfileManager>();
    manager = ::DependencyResolver::Resolve<PlayerProfileManager>();
  }
  return *manager;
}

std::vector<PopUp*> ProfileService::GetPopUpForAutoPopup() {
  ui::PlayerProfileUIManager* manager = ui::PlayerProfileUIManager::Instance();
  return manager ? manager->GetPopUpForAutoPopup() : std::vector<PopUp*>{};
}
void ProfileService::ProfileEntryTapped() {
  if (!killSwitch()) ProfileAnalytics::TrackProfileEntryTapped();
}
void ProfileService::ShowPopup(contracts::PlayerProfilePopup popup) {
  if (killSwitch()) return;
  if (ui::PlayerProfileUIManager* manager = ui::PlayerProfileUIManager::Instance()) manager->ShowPopup(popup);
}

void ProfileService::SetAutoPopupShown(bool value) { Manager().ProgressionHandler().SetAutoPopupShown(value); }

bool ProfileService::killSwitch() { return Manager().LiveOpsData().killSwitch; }

// The settings screen's name entry, while the profile is on, is the
// profile's: its screens opened over the settings take the back key first.
bool ProfileService::IsNameInputPopupShown() {
  ui::PlayerProfileUIManager* manager = ui::PlayerProfileUIManager::Instance();
  if (!manager) return false;
  for (const auto& [kind, view] : manager->popupList)
    if (view && view->IsPopupActive()) return true;
  return false;
}
void ProfileService::DisableNameboardPopup() { PlayerProfileOnBack(); }

void ProfileService::ResetPlayerProfileProgressionData() {
  PlayerProfileProgressionHandler& progression = Manager().ProgressionHandler();
  progression.SetData({});
  progression.SaveData(true);
}

std::string ProfileService::currentPlayerName() {
  return Manager().ProgressionHandler().ProgressionData().currentPlayerName;
}
std::string ProfileService::currentAvatarSelected() {
  return Manager().ProgressionHandler().ProgressionData().currentAvatarSelected;
}
bool ProfileService::isNameSyncedToLB() { return Manager().ProgressionHandler().ProgressionData().isNameSyncedToLB; }
// Saved at once: a synced mark kept only in memory would send the name to
// the league again at every start.
void ProfileService::SetNameSyncedToLB(bool value) {
  PlayerProfileProgressionHandler& progression = Manager().ProgressionHandler();
  if (progression.ProgressionData().isNameSyncedToLB == value) return;
  progression.SetNameSyncedToLB(value);
  progression.SaveData(true);
}

// Each session's start reads the saved profile again: a wipe restarts the
// game from the splash screen in the same run, and the record held from
// before it must not be saved back over the wiped one.
void ProfileService::InitializePlayerProfileDependencies() { Manager().ProgressionHandler().LoadData(); }
void ProfileService::LoadPlayerProfileData() { Manager().LoadCatalogue(); }

PlayerProfileBundleHandler& ProfileService::Bundle() {
  if (!bundle_) {
    bundle_ = std::make_unique<PlayerProfileBundleHandler>([] { return Manager().LiveOpsData().assetBundleVersion; });
    bundle_->afterPicturesRegistered = [] { Manager().CheckAndEnablePlayerProfilePopup(); };
  }
  return *bundle_;
}

// The city map asks on entering: never while the profile is switched off.
bool ProfileService::IsPlayerProfileBundleDue() { return !killSwitch() && Bundle().IsDue(); }
// The profile's loading is the same in the background and in the foreground.
void ProfileService::LoadPlayerProfileBundle(bool /*fromAutoPopup*/) {
  if (killSwitch()) return;
  Bundle().LoadEventBundle(true);
}
bool ProfileService::PlayerProfileOnBack() {
  ui::PlayerProfileUIManager* manager = ui::PlayerProfileUIManager::Instance();
  return manager && manager->OnBack();
}

std::optional<std::string> ProfileService::PlayerProfileProgressData() {
  return engine::ToJson(Manager().ProgressionHandler().ProgressionData());
}
void ProfileService::set_PlayerProfileProgressData(const std::string& json) { Manager().RestoreFromCloud(json); }

}  // namespace events::profile
