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
#include "engine/json/JsonNode.h"
#include "engine/storage/PreferenceStore.h"
#include "platform/social/SocialNetwork.h"
#include "progression/citymap/CitySelectionState.h"
#include "services/accounts/playfab/PlayfabClient.h"
#include "services/social/network/NetworkKeys.h"
#include "services/store/freerewards/FreeRewards.h"
#include "state/global/Global.h"

namespace social::network {
namespace sdk = platform::social;

namespace {

constexpr const char* kTag = "[Facebook] ";
const std::vector<std::string> kReadPermissions = {"public_profile", "email"};
constexpr std::string_view kNoUser = "null";
constexpr const char* kFriendsPath = "/me?fields=id,name,gender,age_range,friends.limit(100)";

// The back end answers for the network's server.
void ServeGraph(const std::string& path, const std::string& userId, sdk::GraphDone done) {
  if (path != kFriendsPath) return done(sdk::GraphResult{"The network serves no such path: " + path, false, {}});
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("networkId", engine::JsonNode(userId));
  accounts::CallPlayfab("Social/Me", body, [done](bool ok, const engine::JsonNode& data, const std::string& error) {
    done(ok ? sdk::GraphResult{{}, false, data.Dump()} : sdk::GraphResult{error, false, {}});
  });
}

void ServeAppRequest(const sdk::AppRequestArgs& args, const std::string& /*userId*/, sdk::GraphDone done) {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("message", engine::JsonNode(args.message));
  body.Set("title", engine::JsonNode(args.title));
  body.Set("data", engine::JsonNode(args.data));
  accounts::CallPlayfab("Social/AppRequests", body,
                        [done](bool ok, const engine::JsonNode& data, const std::string& error) {
                          done(ok ? sdk::GraphResult{{}, false, data.Dump()} : sdk::GraphResult{error, false, {}});
                        });
}

std::string TextOf(const engine::JsonNode& node) {
  return node.IsString() || node.IsNumber() ? node.text() : std::string();
}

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
  sdk::SetNetworkServer({&ServeGraph, &ServeAppRequest});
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
  GetFriends();
  ShowLoading(false);
  SendLoginAnalytics();
  CheckFBLoginReward();
  const int service = serviceID_;
  fbBusy_ = false;
  if (service == static_cast<int>(LoginService::AppInvite)) {
    if (MainMenuState* menu = engine::FindObjectOfType<MainMenuState>(true))
      menu->DisplayNotificationPopUp(false, "", "");
    SendAppInvite(false);
  } else if (service == static_cast<int>(LoginService::LikePage)) {
    engine::Log::Info(std::string(kTag) + "after the log-in, the page-liking service has nothing to run in this build");
  }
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

// --- Friends and invitations -------------------------------------------------------------

void FacebookManager::GetFriends() {
  if (!sdk::IsLoggedIn()) return;
  sdk::GraphRequest(kFriendsPath,
                    [this](const sdk::GraphResult& result) { GetFriendsCallback(result.rawResult, result.error); });
}

void FacebookManager::GetFriendsCallback(const std::string& rawResult, const std::string& error) {
  engine::JsonNode answer;
  if (!error.empty() || !engine::JsonNode::TryParse(rawResult, answer) || !answer.IsObject()) {
    engine::Log::Warning(std::string(kTag) + "the friend list did not come: " +
                         (error.empty() ? std::string("an unreadable answer") : error));
    return;
  }
  const engine::JsonNode* idNode = answer.Find("id");
  const std::string id = idNode ? TextOf(*idNode) : std::string();
  if (const engine::JsonNode* gender = answer.Find("gender"); gender && gender->IsString())
    Global::set_userFBGender(gender->text());
  if (const engine::JsonNode* range = answer.Find("age_range"); range && range->IsObject()) {
    std::vector<std::string> ages = Global::UserFBAgeRange();
    if (ages.size() < 2) ages.resize(2, "null");
    const char* keys[] = {"min", "max"};
    for (size_t i = 0; i < 2; ++i) {
      if (ages[i] != "null") continue;
      const engine::JsonNode* value = range->Find(keys[i]);
      ages[i] = value ? TextOf(*value) : std::string("null");
      if (ages[i].empty()) ages[i] = "null";
    }
    Global::set_UserFBAgeRange(ages);
  }
  const engine::JsonNode* friendsNode = answer.Find("friends");
  const engine::JsonNode* list =
      friendsNode && friendsNode->IsObject() && friendsNode->Count() > 0 ? friendsNode->Find("data") : nullptr;
  if (list && !list->IsArray()) list = nullptr;
  if (list) Global::set_FBFriendsCount(static_cast<int>(list->Count()));

  if (kInitialFriendsCount.GetInt() == 0) {
    if (list && list->Count() > 0) {
      kInitialFriendsCount.SetInt(static_cast<int>(list->Count()));
      Global::noOfFriendsInvited = static_cast<int>(list->Count());
    }
    engine::PlayerPrefs::Save();
    return;
  }
  if (userId() != id) {
    ResetUserFBData();
    return;
  }
  if (!list) return;
  const int count = static_cast<int>(list->Count());
  Global::noOfFriendsInvited = count;
  if (count < friendsNeeded) return;
  kInitialFriendsCount.SetInt(count);
  // Each pending id seen among the friends leaves the invitations, every
  // entry of it; the friend's joining pays nothing here.
  std::string pending = kInvitationIDs.GetString();
  int joined = 0;
  for (const std::string& invited : PendingInvitations()) {
    for (const engine::JsonNode& friendNode : list->items()) {
      bool seen = false;
      if (friendNode.IsObject())
        for (const engine::JsonNode& value : friendNode.items())
          if (TextOf(value) == invited) seen = true;
      if (!seen) continue;
      ++joined;
      const std::string entry = invited + "|";
      for (size_t at = pending.find(entry); at != std::string::npos; at = pending.find(entry))
        pending.erase(at, entry.size());
    }
  }
  kInvitationIDs.SetString(pending);
  engine::PlayerPrefs::Save();
  if (joined > 0) {
    engine::Log::Info(std::string(kTag) + std::to_string(joined) + " invited friend(s) joined the game");
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::fb_invitee_join);
  }
}

void FacebookManager::ResetUserFBData() {
  set_userId("");
  kInitialFriendsCount.SetInt(0);
  engine::PlayerPrefs::Save();
  GetFriends();
}

std::vector<std::string> FacebookManager::PendingInvitations() {
  std::vector<std::string> ids;
  const std::string text = kInvitationIDs.GetString();
  size_t start = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
    ids.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  return ids;
}

void FacebookManager::SendAppInvite(bool loginIfNot) {
  if (!MenuSystem::CheckInternetConnection()) {
    Notify("oops", "checkInternetConnection2");
    return;
  }
  if (sdk::IsLoggedIn()) {
    if (fbBusy_) return;
    sdk::AppRequestArgs args;
    args.message = "Join our game-Tarvello!!";
    args.filters = {"app_non_users"};
    args.data = "Request";
    args.title = "Invite";
    sdk::AppRequest(args, [this](const sdk::GraphResult& result) {
      AppRequestInviteCallBack(result.rawResult, result.error, result.cancelled);
    });
    return;
  }
  if (loginIfNot) {
    CallFBLogin(static_cast<int>(LoginService::AppInvite));
    return;
  }
  Notify("uhOh", "FBcantSignIn");
}

void FacebookManager::AppRequestInviteCallBack(const std::string& rawResult, const std::string& error, bool cancelled) {
  if (!error.empty()) {
    engine::Log::Warning(std::string(kTag) + "the invitation failed: " + error);
    Notify("ohNo", "cantInviteFriends");
    return;
  }
  if (cancelled) return;
  engine::JsonNode answer;
  std::string pending = kInvitationIDs.GetString();
  int recipients = 0;
  if (engine::JsonNode::TryParse(rawResult, answer) && answer.IsObject())
    if (const engine::JsonNode* to = answer.Find("to"); to && to->IsString()) {
      const std::string text = to->text();
      size_t start = 0;
      while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string piece = text.substr(start, comma - start);
        const size_t first = piece.find_first_not_of(" \t");
        const size_t last = piece.find_last_not_of(" \t");
        piece = first == std::string::npos ? std::string() : piece.substr(first, last - first + 1);
        pending += piece + "|";
        ++recipients;
        start = comma + 1;
      }
    }
  Global::noOfFriendsInvited = recipients;
  kInvitationIDs.SetString(pending);
  engine::Log::Info("Invitation IDs = " + pending);
  constexpr size_t kInvitedSegment = 19;
  if (Global::isFbInviteDoneFirstTime() && kInvitedSegment < Global::seg_container.size() &&
      !Global::seg_container[kInvitedSegment]) {
    Global::seg_container[kInvitedSegment] = true;
    if (kInvitedSegment < Global::seg_temp_container.size()) Global::seg_temp_container[kInvitedSegment] = true;
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::Seg_facebook_invited);
  }
  Global::set_noOfInvitesUsed(Global::noOfInvitesUsed() + 1);
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::fb_invite_send);
  PlayMainMusic();
}

}  // namespace social::network
