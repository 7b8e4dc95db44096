/*
 * Runs the game's dealings with the social network: log-in, friends, their progress on the city
 * map, and invitations. InstallForRun makes the functions at the top the network's server, and
 * they pass requests on to the back end. A successful log-in saves the user id and asks for the
 * friends, whose answer asks for the scores; these fill the leaderboard list, then the street
 * lists, then the map's pictures. Both log-in paths share one attempt counter, by which late
 * answers and outdated waits are recognised and dropped.
 */
#include "services/social/network/FacebookManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/mainmenu/MainMenuState.h"
#include "app/menusystem/MenuSystem.h"
#include "app/sound/SoundManager.h"
#include "app/splash/ServerDataHandler.h"
#include "contracts/Analytics.h"
#include "contracts/Contract.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/JsonNode.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/system/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
// Stored in place of an empty user id; userId() turns it back into an empty string.
constexpr std::string_view kNoUser = "null";
// ServeGraph compares the whole path with this text, so the request and its server have to use the
// same constant.
constexpr const char* kFriendsPath = "/me?fields=id,name,gender,age_range,friends.limit(100)";

constexpr const char* kFriendScoresPath = "me/friends?fields=scores.fields(score),first_name,last_name,picture";
constexpr const char* kScoresPath = "me/scores";
// Valid street indexes run from 0 to 23.
constexpr int kStreets = 24;

// The back end answers for the network's server.
void ServeGraph(const std::string& path, sdk::HttpMethod method, const sdk::GraphForm& form, const std::string& userId,
                sdk::GraphDone done) {
  // Turns a back end answer into the network's result form: on success the error is empty and the
  // JSON text is the raw result, on failure only the error is filled.
  const auto answer = [done](bool ok, const engine::JsonNode& data, const std::string& error) {
    done(ok ? sdk::GraphResult{{}, false, data.Dump()} : sdk::GraphResult{error, false, {}});
  };
  engine::JsonNode body = engine::JsonNode::Object();
  if (method == sdk::HttpMethod::Get && path == kFriendsPath) {
    body.Set("networkId", engine::JsonNode(userId));
    return accounts::CallPlayfab("Social/Me", body, answer);
  }
  if (method == sdk::HttpMethod::Get && path == kFriendScoresPath)
    return accounts::CallPlayfab("Social/FriendScores", body, answer);
  if (method == sdk::HttpMethod::Post && path == kScoresPath) {
    // Only the score field is passed on; other form fields are left out.
    for (const auto& [name, value] : form)
      if (name == "score") body.Set("score", engine::JsonNode(value));
    return accounts::CallPlayfab("Social/Scores", body, answer);
  }
  // An unknown path is answered with an error, so the caller's callback still runs.
  done(sdk::GraphResult{"The network serves no such path: " + path, false, {}});
}

// Empty text is not a number here, so text that passes can be given to std::stoi as far as its
// length allows.
bool AllDigits(const std::string& text) {
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return !text.empty();
}

// The answer goes back as JSON text, in which AppRequestInviteCallBack looks for the recipients
// under "to".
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

// The network's record of a web payment is the back end's.
void ServePayment(const sdk::PaymentArgs& args, const std::string& /*userId*/, sdk::GraphDone done) {
  engine::JsonNode body = engine::JsonNode::Object();
  body.Set("product", engine::JsonNode(args.product));
  body.Set("quantity", engine::JsonNode(args.quantity));
  accounts::CallPlayfab("Social/Payments", body,
                        [done](bool ok, const engine::JsonNode& data, const std::string& error) {
                          done(ok ? sdk::GraphResult{{}, false, data.Dump()} : sdk::GraphResult{error, false, {}});
                        });
}

// Ids and scores are accepted as strings or as numbers. Any other kind gives the empty string,
// which callers treat as missing.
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

FacebookManager::FacebookManager() : picks_([](int count) { return engine::Random::Range(0, count); }) {}

// From here on the network's graph requests, app requests and payments are answered by the three
// functions above.
void FacebookManager::InstallForRun() {
  sdk::SetNetworkServer({&ServeGraph, &ServeAppRequest, &ServePayment});
  // The token is the run's alone; one an earlier build wrote is not kept.
  if (kStaleAccessToken.Has()) {
    kStaleAccessToken.Delete();
    engine::PlayerPrefs::Save();
    engine::Log::Info(std::string(kTag) + "a saved access token from an earlier build was removed");
  }
}

// Later calls return at once, so the app is activated from here only when initialisation
// completes.
void FacebookManager::InitSdk() {
  if (sdk::IsInitialized()) return;
  sdk::Init([] { sdk::ActivateApp(); }, [](bool) {});
}

bool FacebookManager::IsSdkInitialized() const { return sdk::IsInitialized(); }
void FacebookManager::ActivateApp() { sdk::ActivateApp(); }
bool FacebookManager::IsLoggedIn() const { return sdk::IsLoggedIn(); }

// Reads the running session's token and is empty without one, unlike userId(), which reads the
// saved id that LogoutAfterDelay leaves in place.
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
  // A second call while a log-in runs is dropped, and so is the service it asked for.
  if (sdk::IsLoggedIn() || fbBusy_) return;
  accessToken_.clear();
  // Kept for LoginCallback, which carries the service out once the log-in has succeeded.
  serviceID_ = service;
  fbBusy_ = true;
  // The number marks this attempt in both the wait and the answer. If attempt 3 runs out, the
  // counter goes to 4, and an answer that still carries 3 is dropped.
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

// Ends an unanswered log-in as a failed one; otherwise fbBusy_ and the loading screen would stay
// on. If the answer came first, fbBusy_ is clear or the counter has moved on, and the routine ends
// without effect.
engine::Routine FacebookManager::WaitForLoginAnswer(int attempt) {
  co_yield engine::WaitForSecondsRealtime(kLoginWaitSeconds);
  if (attempt != loginAttempt_ || !fbBusy_) co_return;
  engine::Log::Warning(std::string(kTag) + "the network did not answer the log-in in time");
  // The counter moves before the callback, so a late answer no longer matches even if the player
  // starts another log-in at once.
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
    // Clearing the flag lets the player try again.
    fbBusy_ = false;
    ShowLoading(false);
    return;
  }
  // The id is saved before the friends are asked for, because GetFriendsCallback compares the
  // saved id with the one in the answer and starts over when they differ.
  set_userId(AccessTokenUserId());
  if (!rawToken.empty()) accessToken_ = rawToken;
  GetFriends();
  ShowLoading(false);
  SendLoginAnalytics();
  CheckFBLoginReward();
  // SendAppInvite returns at once while fbBusy_ is set, so the flag is cleared before the service
  // is looked at.
  const int service = serviceID_;
  fbBusy_ = false;
  if (service == static_cast<int>(LoginService::AppInvite)) {
    if (MainMenuState* menu = engine::FindObjectOfType<MainMenuState>(true))
      menu->DisplayNotificationPopUp(false, "", "");
    // With false, a session that is no longer there ends in a notice instead of another log-in, so
    // the two methods cannot call each other in a circle.
    SendAppInvite(false);
  } else if (service == static_cast<int>(LoginService::LikePage)) {
    engine::Log::Info(std::string(kTag) + "after the log-in, the page-liking service has nothing to run in this build");
  }
}

void FacebookManager::SendLoginAnalytics() {
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::fb_login);
}

// Puts the log-in on the cloud save list each time, but goes on to the reward only while
// launchedOnce is unset. This method only reads that flag.
void FacebookManager::CheckFBLoginReward() {
  Global::AddToCloudSaveList(-1);
  ShowLoading(false);
  if (launchedOnce()) return;
  // The segment event belongs to a log-in made for its own sake, not to one started by an
  // invitation or another service.
  if (serviceID_ == static_cast<int>(LoginService::None)) {
    constexpr size_t kLoggedInSegment = 18;
    // The length is tested before the entry is read, and the entry is set before sending, so the
    // event is not sent again while it stays set.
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

// --- Log-in on the loading scene ---------------------------------------------------------------

namespace {

// Does for the loading scene what Notify does for the main menu. Without a ServerDataHandler the
// message is dropped.
void SplashNotice(const char* title, const char* text) {
  if (ServerDataHandler* splash = ServerDataHandler::instance())
    splash->DisplayNotificationPopUp(true, Localization::Get(title), Localization::Get(text));
}

}  // namespace

void FacebookManager::CallFBLoginForPB() {
  ServerDataHandler* splash = ServerDataHandler::instance();
  if (splash) {
    // The loading display replaces the log-in button before the running log-in is checked, so a
    // repeated call sets the same state again and then stops below.
    for (engine::GameObject* shown : {splash->loadingAnimatorObject.get(), splash->loadingTipsObject.get()})
      if (shown) shown->SetActive(true);
    for (engine::GameObject* hidden : {splash->facebookButtonParent.get(), splash->_TermsOfuse.get()})
      if (hidden) hidden->SetActive(false);
  }
  // This flag does here what fbBusy_ does in CallFBLogin: it marks a log-in as running until its
  // answer or the end of the wait.
  if (isPBLoginCalled_) return;
  isPBLoginCalled_ = true;
  if (splash && splash->soundManagerForSplash) splash->soundManagerForSplash->PlayTapSound();
  if (!MenuSystem::CheckInternetConnection()) {
    isPBLoginCalled_ = false;
    isFBError_ = true;
    SplashNotice("oops", "checkInternetConnection2");
    return;
  }
  // The counter is shared with CallFBLogin, so starting a log-in on either path outdates the
  // earlier waits and answers of both.
  const int attempt = ++loginAttempt_;
  routines_.Schedule(WaitForSplashLoginAnswer(attempt));
  sdk::LogInWithReadPermissions(kReadPermissions, [this, attempt](const sdk::LoginResult& result) {
    if (attempt != loginAttempt_ || !isPBLoginCalled_) {
      engine::Log::Warning(std::string(kTag) + "a log-in answer came after its wait ended; it is dropped");
      return;
    }
    FbloginForPBCallback(result.Succeeded(), result.cancelled, result.rawToken);
  });
}

// Works as WaitForLoginAnswer does, but tests the loading scene's own flag and ends in its own
// callback.
engine::Routine FacebookManager::WaitForSplashLoginAnswer(int attempt) {
  co_yield engine::WaitForSecondsRealtime(kLoginWaitSeconds);
  if (attempt != loginAttempt_ || !isPBLoginCalled_) co_return;
  engine::Log::Warning(std::string(kTag) + "the network did not answer the loading scene's log-in in time");
  ++loginAttempt_;
  FbloginForPBCallback(false, false, {});
}

void FacebookManager::FbloginForPBCallback(bool succeeded, bool cancelled, const std::string& rawToken) {
  // Cleared on success and failure alike, so a failed log-in can be tried again.
  isPBLoginCalled_ = false;
  if (!succeeded) {
    isFBError_ = true;
    if (cancelled)
      SplashNotice("yikes", "FBloginCancelled");
    else
      SplashNotice("sorry", "cantConnectToFB");
    return;
  }
  isFBError_ = false;
  // While this is set, a further success does no more, so GuestLogin is not started a second time
  // from here.
  if (isPBFBLoginDone_) return;
  isPBFBLoginDone_ = true;
  // As in LoginCallback, the id has to be saved before GetFriends, whose answer is checked against
  // it.
  set_userId(AccessTokenUserId());
  if (!rawToken.empty()) accessToken_ = rawToken;
  // The friends are read after this log-in as after the game's.
  GetFriends();
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->GuestLogin();
}

// --- Log-out ---------------------------------------------------------------------------------

void FacebookManager::OnClickConfirmFBLogout() {
  if (!MenuSystem::CheckInternetConnection()) {
    Notify("oops", "checkInternetConnection2");
    return;
  }
  ShowLoading(true);
  // A second confirmation replaces the routine still running, so only one log-out is carried out.
  if (logoutRoutine_.IsRunning()) routines_.Stop(logoutRoutine_);
  logoutRoutine_ = routines_.Schedule(LogoutAfterDelay());
}

// Waiting for the end of the frame lets the loading screen appear before the session is closed.
// The saved user id and the friend lists are not touched.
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

// Frees the flag that CallFBLogin and SendAppInvite test before they start.
void FacebookManager::CheckFacebookLikedPopup() { fbBusy_ = false; }

// --- Friends and invitations -------------------------------------------------------------

void FacebookManager::GetFriends() {
  // Without a session no request is made, and the lists keep what they had.
  if (!sdk::IsLoggedIn()) return;
  sdk::GraphRequest(kFriendsPath,
                    [this](const sdk::GraphResult& result) { GetFriendsCallback(result.rawResult, result.error); });
}

// Stores what the profile tells, then takes one of three ways: it records the first friend count,
// starts over for another user, or strikes friends who have joined from the pending invitations.
void FacebookManager::GetFriendsCallback(const std::string& rawResult, const std::string& error) {
  engine::JsonNode answer;
  if (!error.empty() || !engine::JsonNode::TryParse(rawResult, answer) || !answer.IsObject()) {
    engine::Log::Warning(std::string(kTag) + "the friend list did not come: " +
                         (error.empty() ? std::string("an unreadable answer") : error));
    return;
  }
  // The friends who play, with their progress.
  GetFriendScore();
  const engine::JsonNode* idNode = answer.Find("id");
  const std::string id = idNode ? TextOf(*idNode) : std::string();
  if (const engine::JsonNode* gender = answer.Find("gender"); gender && gender->IsString())
    Global::set_userFBGender(gender->text());
  if (const engine::JsonNode* range = answer.Find("age_range"); range && range->IsObject()) {
    // Only places that still read "null" are filled, so a known age is kept. With "18" and "null"
    // saved, an answer of 21 to 30 gives "18" and "30".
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
  // A null list means that no usable friend data came, which differs from an empty list: only a
  // list that came changes the saved count, even to 0.
  const engine::JsonNode* list =
      friendsNode && friendsNode->IsObject() && friendsNode->Count() > 0 ? friendsNode->Find("data") : nullptr;
  if (list && !list->IsArray()) list = nullptr;
  if (list) Global::set_FBFriendsCount(static_cast<int>(list->Count()));

  // A stored count of 0 means that no first count has been taken. This answer then supplies it and
  // stops, without looking at invitations. With no friends the count stays 0, and the next answer
  // comes here again.
  if (kInitialFriendsCount.GetInt() == 0) {
    if (list && list->Count() > 0) {
      kInitialFriendsCount.SetInt(static_cast<int>(list->Count()));
      Global::noOfFriendsInvited = static_cast<int>(list->Count());
    }
    engine::PlayerPrefs::Save();
    return;
  }
  // The answer belongs to another user than the saved one. The reset sets the stored count to 0
  // before asking again, so the new answer ends in the branch above and does not reset again.
  if (userId() != id) {
    ResetUserFBData();
    return;
  }
  if (!list) return;
  const int count = static_cast<int>(list->Count());
  Global::noOfFriendsInvited = count;
  // Below friendsNeeded the stored first count and the pending invitations stay as they are.
  if (count < friendsNeeded) return;
  kInitialFriendsCount.SetInt(count);
  // Each pending id seen among the friends leaves the invitations, every
  // entry of it; the friend's joining pays nothing here.
  std::string pending = kInvitationIDs.GetString();
  int joined = 0;
  // The loop walks a split copy while matches are cut from the joined text, so erasing does not
  // disturb it. With "34|12|" saved and friend 34 in the list, "12|" remains.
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
    // One event is sent per answer, however many friends were found.
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::fb_invitee_join);
  }
}

// --- Friends' progress scores and street lists ----------------------------------------------

void FacebookManager::GetFriendScore() {
  if (!sdk::IsLoggedIn()) return;
  sdk::GraphRequest(kFriendScoresPath,
                    [this](const sdk::GraphResult& result) { GetFriendScoreCallback(result.rawResult, result.error); });
}

// Merges the answer into playerLeaderBoardList_ by friend id: a known friend gets new progress, an
// unknown one is added. Friends missing from the answer keep their record.
void FacebookManager::GetFriendScoreCallback(const std::string& rawResult, const std::string& error) {
  engine::JsonNode answer;
  if (!error.empty() || !engine::JsonNode::TryParse(rawResult, answer) || !answer.IsObject()) {
    engine::Log::Warning(std::string(kTag) + "the friends' scores did not come: " +
                         (error.empty() ? std::string("an unreadable answer") : error));
    return;
  }
  const engine::JsonNode* list = answer.Find("data");
  if (!list || !list->IsArray()) return;
  for (const engine::JsonNode& friendNode : list->items()) {
    if (!friendNode.IsObject()) continue;
    const engine::JsonNode* scores = friendNode.Find("scores");
    const engine::JsonNode* scoreList = scores && scores->IsObject() ? scores->Find("data") : nullptr;
    // A friend who has no score yet is passed over. Of several scores only the first is read.
    if (!scoreList || !scoreList->IsArray() || scoreList->Count() == 0) continue;
    const engine::JsonNode& first = scoreList->items().front();
    const engine::JsonNode* scoreNode = first.IsObject() ? first.Find("score") : nullptr;
    const std::string score = scoreNode ? TextOf(*scoreNode) : std::string();
    // Ten decimal digits, or the friend is skipped.
    if (score.size() != 10 || !AllDigits(score)) continue;
    // The score holds the street plus 10 in two digits, the level reached in two, the player level
    // in three and the stars in three. "1307042118" reads as street 3, level 7, player level 42
    // and 118 stars.
    const int stars = std::stoi(score.substr(7, 3));
    const int playerLevel = std::stoi(score.substr(4, 3));
    const int levelReached = std::stoi(score.substr(2, 2));
    const int street = std::stoi(score.substr(0, 2)) - 10;
    const engine::JsonNode* idNode = friendNode.Find("id");
    const std::string id = idNode ? TextOf(*idNode) : std::string();
    if (id.empty()) continue;
    const auto known = std::find_if(playerLeaderBoardList_.begin(), playerLeaderBoardList_.end(),
                                    [&](const contracts::PlayerFbData& f) { return f.id == id; });
    // Only the progress is renewed; the name and the picture's address stay as first received.
    if (known != playerLeaderBoardList_.end()) {
      known->cityID = std::to_string(street);
      known->playerLevel = playerLevel;
      known->levelReached = levelReached;
      known->totalStarsEarned = stars;
      continue;
    }
    contracts::PlayerFbData record;
    record.id = id;
    if (const engine::JsonNode* name = friendNode.Find("first_name")) record.firstName = TextOf(*name);
    if (const engine::JsonNode* name = friendNode.Find("last_name")) record.lastName = TextOf(*name);
    const engine::JsonNode* picture = friendNode.Find("picture");
    const engine::JsonNode* pictureData = picture && picture->IsObject() ? picture->Find("data") : nullptr;
    if (const engine::JsonNode* url = pictureData && pictureData->IsObject() ? pictureData->Find("url") : nullptr)
      record.profilePicUrl = TextOf(*url);
    record.levelReached = levelReached;
    record.playerLevel = playerLevel;
    record.totalStarsEarned = stars;
    record.cityID = std::to_string(street);
    playerLeaderBoardList_.push_back(std::move(record));
  }
  SortFriendsAccordingToCity();
}

// Rebuilds all street lists from the leaderboard list, so a friend who has moved on leaves the old
// street.
void FacebookManager::SortFriendsAccordingToCity() {
  for (auto& street : cityFriends_) street.clear();
  for (const contracts::PlayerFbData& record : playerLeaderBoardList_) {
    // A score starting with "05" gives the street text "-5", which is not all digits, so that
    // friend is on no street. The length limit keeps std::stoi within range.
    const int street = AllDigits(record.cityID) && record.cityID.size() <= 2 ? std::stoi(record.cityID) : -1;
    if (street >= 0 && street < kStreets) cityFriends_[static_cast<size_t>(street)].push_back(record);
  }
  // The lists came while the city map or the career screen shows: the map's pictures follow them.
  if (const MenuSystem* menu = MenuSystem::instance();
      menu && (menu->currentStateID == StateID::CitySelectionState || menu->currentStateID == StateID::CareerState))
    SetCityFriendsUI();
}

// --- Friends' pictures on the city map -----------------------------------------------------

void FacebookManager::SetCityFriendsUI() {
  CitySelectionState* map = engine::FindObjectOfType<CitySelectionState>(true);
  if (!map) return;
  FbFriendUI& ui = map->fbFriendUI;
  ui.MakeIfStillToMake();
  // The places are filled anew: a friend who left a street leaves its place.
  ++picturesFilling_;
  // Everything is hidden first, and each place is shown again only when its picture request is
  // answered.
  for (const engine::Ref<engine::GameObject>& picture : ui.profilePics)
    if (engine::GameObject* go = picture.get()) go->SetActive(false);
  const int m = maxFriendsToBeShownPerCity;
  for (int k = 0; k < kStreets; ++k) {
    if (k == 0 && !Global::isChallangeUnlocked.empty() && Global::isChallangeUnlocked[0]) continue;
    const std::vector<contracts::PlayerFbData>& list = cityFriends_[static_cast<size_t>(k)];
    const int count = static_cast<int>(list.size());
    if (count == 0) continue;
    // Here i is the place on the street and record the friend's index in the street's list; they
    // differ when friends are picked at random.
    const auto place = [&](int i, int record) {
      if (engine::GameObject* parent = ui.picParent.get()) parent->SetActive(true);
      ConverUrlToTexture(list[static_cast<size_t>(record)].profilePicUrl, i, k, record);
    };
    // With m at 3, two friends take places 0 and 1 in order, while seven friends leave three
    // places, each filled by a pick from the seven.
    if (count <= m) {
      for (int i = 0; i < count; ++i) place(i, i);
    } else if (m >= 1) {
      for (int i = 0; i < m; ++i) place(i, picks_.GetMyrandomNum(count, i, kFriendPlacesPerStreet));
    }
  }
}

void FacebookManager::ConverUrlToTexture(const std::string& url, int index, int cityIndex, int randomIndex) {
  const int element = FriendPictureElement(cityIndex, index);
  if (element < 0 || cityIndex >= kStreets) return;
  const std::vector<contracts::PlayerFbData>& list = cityFriends_[static_cast<size_t>(cityIndex)];
  if (randomIndex < 0 || randomIndex >= static_cast<int>(list.size())) return;
  // The record is copied because the street lists can be rebuilt before the picture arrives.
  const contracts::PlayerFbData record = list[static_cast<size_t>(randomIndex)];
  // The number of this filling goes with the request. If SetCityFriendsUI has run again by the
  // time the answer comes, the numbers differ and the answer is dropped.
  const int filling = picturesFilling_;
  engine::Ref<CitySelectionState> map(engine::FindObjectOfType<CitySelectionState>(true));
  // One key per friend and place: the same friend twice on a street is answered twice.
  pictures_.Load(record.id + "#" + std::to_string(element), url,
                 [this, map, element, filling, record](const engine::SpritePtr& picture) {
                   CitySelectionState* screen = map.get();
                   // The map may also be gone by now, so the reference is asked again instead of
                   // keeping a plain pointer.
                   if (!screen || filling != picturesFilling_) return;
                   FbFriendUI& ui = screen->fbFriendUI;
                   if (element >= static_cast<int>(ui.profilePics.size())) return;
                   // The name list may be shorter than the picture list; such a place still gets
                   // its picture.
                   if (element < static_cast<int>(ui.name.size()))
                     if (engine::ui::Text* name = ui.name[static_cast<size_t>(element)].get())
                       name->set_text(FriendPictureName(record.firstName, record.lastName));
                   engine::GameObject* go = ui.profilePics[static_cast<size_t>(element)].get();
                   if (!go) return;
                   // An object under an inactive parent does not show, so the parent is switched
                   // on as well.
                   if (engine::Transform* parent = go->transform()->parent()) parent->gameObject()->SetActive(true);
                   go->SetActive(true);
                   // A picture that did not come shows the place's own.
                   if (engine::ui::Image* image = go->GetComponent<engine::ui::Image>())
                     image->set_sprite(picture ? picture : engine::Sprites::Get(kFriendPictureDefault));
                 });
}

void FacebookManager::GatherSpreadFriendPictures() {
  // Its background layer goes too: left over the map, it took the first tap
  // the player made on coming back.
  if (FacebookFriendDisplaySorter* sorter = FacebookFriendDisplaySorter::Instance(); sorter && sorter->isSort)
    sorter->Close();
}

// Returns a copy, so the caller's list stays the same when the streets are rebuilt. A street
// outside 0 to 23 gives an empty list.
std::vector<contracts::PlayerFbData> FacebookManager::CityFriends(int street) const {
  if (street < 0 || street >= kStreets) return {};
  return cityFriends_[static_cast<size_t>(street)];
}

// Writes the form that GetFriendScoreCallback reads, so the two have to change together. Street 3,
// level 7, player level 42 and 118 stars give "1307042118". Adding 10 to the street keeps the
// first digit from being 0, so the score has ten digits even when handled as a number.
std::string FacebookManager::ScoreText(int street, int levelReached, int playerLevel, int totalStars) {
  // Values are held to what the width can carry and padded with zeros: in three digits 42 becomes
  // "042", 1200 becomes "999" and a negative value "000". The length therefore stays at ten.
  const auto digits = [](int value, int width) {
    int top = 1;
    for (int i = 0; i < width; ++i) top *= 10;
    std::string text = std::to_string(std::clamp(value, 0, top - 1));
    return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
  };
  return digits(std::clamp(street, 0, kStreets - 1) + 10, 2) + digits(levelReached, 2) + digits(playerLevel, 3) +
         digits(totalStars, 3);
}

void FacebookManager::PostScore() {
  if (!sdk::IsLoggedIn()) return;
  const int street = std::clamp(Global::cityID, 0, kStreets - 1);
  // A street without an entry counts as level 0.
  const int levelReached =
      static_cast<size_t>(street) < Global::latestLevelUnlocked.size() ? Global::latestLevelUnlocked[street] : 0;
  int stars = 0;
  // Each level adds at most 3 stars, and a negative entry adds none.
  for (const int s : Global::starsAchievedPerLevel) stars += std::clamp(s, 0, 3);
  const std::string score = ScoreText(street, levelReached, Global::PL(), stars);
  // Nothing waits for the answer; a failure is only logged.
  sdk::GraphRequest(kScoresPath, sdk::HttpMethod::Post, {{"score", score}}, [](const sdk::GraphResult& result) {
    if (!result.error.empty()) engine::Log::Warning(std::string(kTag) + "the score was not published: " + result.error);
  });
}

// The count has to be 0 before the friends are asked for, as that makes GetFriendsCallback treat
// the next answer as a first one.
void FacebookManager::ResetUserFBData() {
  set_userId("");
  kInitialFriendsCount.SetInt(0);
  engine::PlayerPrefs::Save();
  GetFriends();
}

// Every entry ends with a bar, as AppRequestInviteCallBack writes it: "12|34|" gives 12 and 34.
// Text after the last bar is not returned.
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
    // After a successful log-in LoginCallback comes back to SendAppInvite, so the invitation goes
    // on without another tap.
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
  // A cancelled invitation changes no count, sends no event and shows no message.
  if (cancelled) return;
  engine::JsonNode answer;
  // Starting from the saved text adds the new recipients to those still pending.
  std::string pending = kInvitationIDs.GetString();
  int recipients = 0;
  if (engine::JsonNode::TryParse(rawResult, answer) && answer.IsObject())
    if (const engine::JsonNode* to = answer.Find("to"); to && to->IsString()) {
      const std::string text = to->text();
      size_t start = 0;
      // A "to" of "12, 34" adds "12|34|" and counts two recipients. For the last piece comma is
      // set to the text's length, so start then passes the end and the loop stops.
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
  // Holds the recipients of this invitation alone; the earlier number is replaced, not added to.
  Global::noOfFriendsInvited = recipients;
  kInvitationIDs.SetString(pending);
  engine::Log::Info("Invitation IDs = " + pending);
  constexpr size_t kInvitedSegment = 19;
  // As with the log-in segment, the entry is set before the event is sent, which keeps later
  // invitations from sending it while the entry stays set.
  if (Global::isFbInviteDoneFirstTime() && kInvitedSegment < Global::seg_container.size() &&
      !Global::seg_container[kInvitedSegment]) {
    Global::seg_container[kInvitedSegment] = true;
    if (kInvitedSegment < Global::seg_temp_container.size()) Global::seg_temp_container[kInvitedSegment] = true;
    contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::Seg_facebook_invited);
  }
  // Counts invitations sent, not people: one request to five friends adds 1.
  Global::set_noOfInvitesUsed(Global::noOfInvitesUsed() + 1);
  engine::PlayerPrefs::Save();
  contracts::Get<contracts::Analytics>().SendAnalyticsEvent(contracts::AnalyticsEventName::fb_invite_send);
  PlayMainMusic();
}

}  // namespace social::network
