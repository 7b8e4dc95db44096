#pragma once
// The game's one point of contact with the social network's SDK: it starts
// the SDK, logs the player in and out, keeps the player's network user id,
// grants the one-time reward of the first log-in and sends the log-in's
// analytics. It lives for the run, held by the social serving object.
//
// The access token is only ever held in memory: it is emptied when a log-in
// starts, on log-out and when the profile is deleted, and never written to
// the preference store.
//
// Friends and invitations: the friend list is asked after every log-in; the
// store's invite tile opens the network's app-request dialog. The network's
// server is the local back end (InstallForRun puts it in): "/me" is its
// POST Social/Me, an app request its POST Social/AppRequests. A friend who
// joined is taken off the pending invitations; the game pays nothing for it
// on the device's word.

#include <string>
#include <vector>

#include "contracts/Social.h"
#include "core/storage/MainThreadRoutines.h"
#include "engine/core/Routine.h"
#include "services/images/RemoteImages.h"
#include "services/social/network/FriendPictures.h"

namespace social::network {

// What the game does after a log-in succeeds.
enum class LoginService {
  None = 0,       // the settings, the store's free pack, the career screen
  AppInvite = 1,  // the invitation dialog opens
  LikePage = 2,   // the store's page-liking action runs
};

// How long a log-in may wait for the network before it counts as failed.
inline constexpr float kLoginWaitSeconds = 30.0f;

class FacebookManager {
 public:
  // At the run's start: a token an earlier build saved is removed.
  static void InstallForRun();

  void InitSdk();
  bool IsSdkInitialized() const;
  void ActivateApp();
  bool IsLoggedIn() const;
  std::string AccessTokenUserId() const;

  std::string userId() const;
  void set_userId(const std::string& id);
  bool launchedOnce() const;
  void set_launchedOnce(bool value);
  void set_isPBFBLoginDone(bool value) { isPBFBLoginDone_ = value; }
  bool isFBError() const { return isFBError_; }
  bool fbBusy() const { return fbBusy_; }
  // The token the last log-in gave, for this run only.
  const std::string& accessToken() const { return accessToken_; }

  // A log-in from the game; `service` says what follows its success.
  void CallFBLogin(int service);
  // The log-in on the loading scene: its success keeps the network's user
  // id and goes on as a guest would (the first log-in's reward waits for the
  // city map); a failure or a cancel says so on the scene's notification,
  // whose button offers the log-in again. Its wait is bounded as the game's.
  void CallFBLoginForPB();
  // Confirms the log-out popup (Logout does the same).
  void OnClickConfirmFBLogout();
  void OnClickCancelFBLogout();
  // The settings' log-out and the profile's deletion: the token held for the
  // run is dropped first, then the log-out runs as confirmed.
  void Logout();
  void CheckFacebookLikedPopup();
  void set_fetchDataCalledFromFBLogout(bool value) { fetchDataCalledFromFBLogout_ = value; }

  // --- Friends and invitations ---
  // The player's profile and friend list (when logged in): the gender, the
  // age range and the friend count are kept, and invited friends seen in
  // the list leave the pending invitations.
  void GetFriends();
  void GetFriendsCallback(const std::string& rawResult, const std::string& error);
  // Forgets the stored identity and asks again.
  void ResetUserFBData();
  // The invitation dialog; a player not logged in is logged in first when
  // loginIfNot (the invitation then opens after the log-in).
  void SendAppInvite(bool loginIfNot);
  void AppRequestInviteCallBack(const std::string& rawResult, const std::string& error, bool cancelled);
  // The pending invitations' ids, in order (an id invited twice is there twice).
  static std::vector<std::string> PendingInvitations();
  // --- Friends' progress scores and street lists ---
  // The friends who play and their scores (asked after each friend list).
  void GetFriendScore();
  void GetFriendScoreCallback(const std::string& rawResult, const std::string& error);
  // Each street's list, rebuilt from the friends read, not appended to.
  void SortFriendsAccordingToCity();
  // Publishes this player's progress as its score (after each level).
  void PostScore();
  // This player's score: street id + 10, the level reached there (2
  // digits), the player level (3) and the total stars (3), each held to
  // its digits.
  static std::string ScoreText(int street, int levelReached, int playerLevel, int totalStars);
  bool HasFriends() const { return !playerLeaderBoardList_.empty(); }
  // --- Friends' pictures on the city map ---
  // Fills every street's places on the city map: up to
  // maxFriendsToBeShownPerCity of the street's friends, drawn at random
  // when it has more, each picture fetched through the run's cache. The
  // first street's places stay empty while its challenge is unlocked.
  void SetCityFriendsUI();
  // A fanned group of pictures goes back together, with its background layer.
  static void GatherSpreadFriendPictures();
  int maxFriendsToBeShownPerCity = kFriendPlacesPerStreet;
  images::RemoteImages& friendPictures() { return pictures_; }
  std::vector<contracts::PlayerFbData> CityFriends(int street) const;
  const std::vector<contracts::PlayerFbData>& playerLeaderBoardList() const { return playerLeaderBoardList_; }

  // The game data's invite record: the friend list's size before joined
  // friends are looked for, and the per-friend amounts (read, not paid: a
  // joined friend's reward would need the back end's record of it).
  static inline int friendsNeeded = 0;
  static inline int coinRewardedForInvite = 0;
  static inline int gemRewardedForInvite = 0;

 private:
  void LoginCallback(bool succeeded, bool cancelled, const std::string& rawToken);
  void CheckFBLoginReward();
  void SendLoginAnalytics();
  engine::Routine WaitForLoginAnswer(int attempt);
  void FbloginForPBCallback(bool succeeded, bool cancelled, const std::string& rawToken);
  engine::Routine WaitForSplashLoginAnswer(int attempt);
  engine::Routine LogoutAfterDelay();
  // Fetches one friend's picture and fills its place.
  void ConverUrlToTexture(const std::string& url, int index, int cityIndex, int randomIndex);

  Tarvello::Storage::SceneObjectRoutines routines_{"FacebookManager"};
  engine::Coroutine logoutRoutine_;
  std::string accessToken_;
  int serviceID_ = 0;
  // Each log-in's number: an answer for an older one (after its wait ran out) is dropped.
  int loginAttempt_ = 0;
  bool fbBusy_ = false;
  bool isFBError_ = false;
  bool isPBFBLoginDone_ = false;
  bool isPBLoginCalled_ = false;
  bool fetchDataCalledFromFBLogout_ = false;
  // The friends read this run, and each street's (0 to 23) among them.
  std::vector<contracts::PlayerFbData> playerLeaderBoardList_;
  std::vector<std::vector<contracts::PlayerFbData>> cityFriends_ =
      std::vector<std::vector<contracts::PlayerFbData>>(24);
  FriendPicks picks_;
  images::RemoteImages pictures_{"FriendPictures"};
  // Each filling's number: a picture that comes for an earlier one is dropped.
  int picturesFilling_ = 0;

 public:
  FacebookManager();
};

}  // namespace social::network
