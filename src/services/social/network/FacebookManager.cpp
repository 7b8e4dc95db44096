#include "services/social/network/FacebookManager.h"

#include <optional>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/social/SocialNetwork.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/social/network/NetworkKeys.h"
#include "services/store/freerewards/FreeRewards.h"
#include "state/global/Global.h"

namespace social::network {
namespace sdk = platform::social;

namespace {

constexpr const char* kTag = "[Facebook] ";
const std::vector<std::string> kReadPermissions = {"public_profile", "email"};
constexpr std::string_view kNoUser = "null";

void ShowLoading(bool show) {
  MenuSystem* menu = engine::FindObjectOfType<MenuSystem>(true);
  if (menu && menu->loadingScreen) menu->loadingScreen->SetActive(show);
}

void Notify(const char* title, const char* text) {
  if (MainMenuState* menu = engine::FindObjectOfType<MainMenuState>(true))
    menu->DisplayNotificationPopUp(true, Localization::Get(title), Localization::Get(text));
}

void PlayMainMusic() {
  if (SoundManager* sound = engine::FindObjectOfType<SoundManager>(true)) sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
}

}  // namespace

void FacebookManager::InstallForRun() {
  // The token is the run's alone; one an earlier build wrote is not kept.
  if (kStaleAccessToken.Has()) {
    kStaleAccessToken.Delete();
    engine::PlayerPrefs::Save();
    engine::Log::Info(std::string(kTag) + "a saved access token from an earlier build was removed");
  }
}

void FacebookManager::InitSdk() {
  if (sdk::IsInitialized()) return;
  sdk::Init([] { sdk::ActivateApp(); }, [](bool) {});
}

bool FacebookManager::IsSdkInitialized() const { return sdk::IsInitialized(); }
void FacebookManager::ActivateApp() { sdk::ActivateApp(); }
bool FacebookManager::IsLoggedIn() const { return sdk::IsLoggedIn(); }

std::string FacebookManager::AccessTokenUserId() const {
  const std::optional<sdk::AccessToken> token = sdk::CurrentAccessToken();
  return token ? token->userId : std::string();
}

std::string FacebookManager::userId() const {
  const std::string id = kUserId.GetString(kNoUser);
  return id == kNoUser ? std::string() : id;
}

void FacebookManager::set_userId(const std::string& id) {
  kUserId.SetString(id.empty() ? std::string(kNoUser) : id);
  engine::PlayerPrefs::Save();
}

bool FacebookManager::launchedOnce() const { return kLaunchedOnce.GetFlag(); }

void FacebookManager::set_launchedOnce(bool value) {
  kLaunchedOnce.SetFlag(value);
  engine::PlayerPrefs::Save();
}

// --- Log-in ----------------------------------------------------------------------------------

void FacebookManager::CallFBLogin(int service) {
  if (!MenuSystem::CheckInternetConnection()) {
    Notify("oops", "checkInternetConnection2");
    return;
  }
  if (sdk::IsLoggedIn() || fbBusy_) return;
  accessToken_.clear();
  serviceID_ = service;
  fbBusy_ = true;
  const int attempt = ++loginAttempt_;
  ShowLoading(true);
  routines_.Schedule(WaitForLoginAnswer(attempt));
  sdk::LogInWithReadPermissions(kReadPermissions, [this, attempt](const sdk::LoginResult& result) {
    // The wait for this log-in ran out, or a later one started: its answer is too late.
    if (attempt != loginAttempt_ || !fbBusy_) {
      engine::Log::Warning(std::string(kTag) + "a log-in answer came after its wait ended; it is dropped");
      return;
    }
    LoginCallback(result.Succeeded(), result.cancelled, result.rawToken);
  });
}

engine::Routine FacebookManager::WaitForLoginAnswer(int attempt) {
  co_yield engine::WaitForSecondsRealtime(kLoginWaitSeconds);
  if (attempt != loginAttempt_ || !fbBusy_) co_return;
  engine::Log::Warning(std::string(kTag) + "the network did not answer the log-in in time");
  ++loginAttempt_;
  LoginCallback(false, false, {});
}

void FacebookManager::LoginCallback(bool succeeded, bool cancelled, const std::string& rawToken) {
  PlayMainMusic();
  if (!succeeded) {
    if (cancelled)
      Notify("yikes", "FBloginCancelled");
    else
      Notify("sorry", "cantConnectToFB");
    fbBusy_ = false;
    ShowLoading(false);
    return;
  }
  set_userId(AccessTokenUserId());
  if (!rawToken.empty()) accessToken_ = rawToken;
  ShowLoading(false);
  SendLoginAnalytics();
  CheckFBLoginReward();
  if (serviceID_ == static_cast<int>(LoginService::AppInvite) || serviceID_ == static_cast<int>(LoginService::LikePage))
    engine::Log::Info(std::string(kTag) + "after the log-in, service " + std::to_string(serviceID_) +
                      " has nothing to run in this build");
  fbBusy_ = false;
}

void FacebookManager::SendLoginAnalytics() {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::fb_login);
}

void FacebookManager::CheckFBLoginReward() {
  Global::AddToCloudSaveList(-1);
  ShowLoading(false);
  if (launchedOnce()) return;
  if (serviceID_ == static_cast<int>(LoginService::None)) {
    constexpr size_t kLoggedInSegment = 18;
    if (kLoggedInSegment < Global::seg_container.size() && !Global::seg_container[kLoggedInSegment]) {
      Global::seg_container[kLoggedInSegment] = true;
      if (kLoggedInSegment < Global::seg_temp_container.size()) Global::seg_temp_container[kLoggedInSegment] = true;
      contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::Seg_facebook_loggedIn);
    }
  }
  // The city map grants the first log-in's reward: at once while its scene is
  // there, else on its next entry.
  if (CitySelectionState* map = engine::FindObjectOfType<CitySelectionState>(true)) map->GrantFacebookLoginReward();
  // The store's log-in tile shows itself done.
  store::freerewards::CheckFreePacksAvailibility();
}

// --- Log-out ---------------------------------------------------------------------------------

void FacebookManager::OnClickConfirmFBLogout() {
  if (!MenuSystem::CheckInternetConnection()) {
    Notify("oops", "checkInternetConnection2");
    return;
  }
  ShowLoading(true);
  if (logoutRoutine_.IsRunning()) routines_.Stop(logoutRoutine_);
  logoutRoutine_ = routines_.Schedule(LogoutAfterDelay());
}

engine::Routine FacebookManager::LogoutAfterDelay() {
  ShowLoading(true);
  co_yield engine::WaitForEndOfFrame{};
  sdk::LogOut();
  accessToken_.clear();
  ShowLoading(false);
}

void FacebookManager::OnClickCancelFBLogout() {}

void FacebookManager::Logout() {
  // The token the game holds goes at once, even when the network's session
  // cannot be closed now (no connection).
  accessToken_.clear();
  OnClickConfirmFBLogout();
}

void FacebookManager::CheckFacebookLikedPopup() { fbBusy_ = false; }

}  // namespace social::network
