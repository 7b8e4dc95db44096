/*
 * Runs the start-up screen: it gets the game data loaded, offers the login choice, picks the demo
 * level or the regular next scene, and looks after the screen's popups and the stored ad
 * configuration. Start schedules LoadData; once Global::gameData is filled, Update runs
 * SceneChangeStep, which sets isSceneLoaded, and SetFBUI shows the login choice only after that.
 * GuestLogin then reaches LoadNextScene, either directly or at the end of a cloud read. The demo
 * decision is taken in Start and again in LoadNextScene, with demoHandOverLeft carrying an
 * unfinished hand-over between the two. Delayed calls go by method name, so RegisterSplashMethods
 * has to run before the first Invoke.
 */
#include "app/splash/ServerDataHandler.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "app/agreement/AgreementChecker.h"
#include "app/agreement/MakerWebSite.h"
#include "app/localisation/Localization.h"
#include "app/localisation/UiLocalize.h"
#include "app/menusystem/MenuSystem.h"
#include "app/splash/SplashGameData.h"
#include "app/wipe/ProgressWipe.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/GenericUi.h"
#include "contracts/Leagues.h"
#include "contracts/Notifications.h"
#include "contracts/RemoteConfig.h"
#include "contracts/Session.h"
#include "contracts/Social.h"
#include "contracts/Store.h"
#include "core/app/AppDependencies.h"
#include "core/storage/BasicUtilities.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Paths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "platform/android/AndroidNative.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/global/GlobalLinks.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

// An unset reference counts as hidden, so a scene built without some popup takes the same branches
// as one whose popup is closed.
bool IsShown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

// An unset object is skipped, which lets callers switch optional scene pieces without testing each
// one.
void SetShown(const engine::Ref<engine::GameObject>& go, bool show) {
  if (go) go->SetActive(show);
}

// The localised text of key, shaped while the language is Arabic.
std::string Shown(std::string_view key) {
  std::string text = Localization::Get(key);
  if (Localization::IsArabicSelected()) text = Localization::ArabicFix(text, false);
  return text;
}

// Takes the text by value so that callers can move theirs in; an unset label drops it.
void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (label) label->set_text(std::move(text));
}

// For log lines only. The switch has no default, and a number outside the named values falls
// through to the end and is logged as its digits: 42 gives "42".
std::string StatusName(platform::NotificationPermissionStatus status) {
  using platform::NotificationPermissionStatus;
  switch (status) {
    case NotificationPermissionStatus::NotRequested:
      return "NotRequested";
    case NotificationPermissionStatus::Allowed:
      return "Allowed";
    case NotificationPermissionStatus::Denied:
      return "Denied";
    case NotificationPermissionStatus::DeniedDontAskAgain:
      return "DeniedDontAskAgain";
    case NotificationPermissionStatus::RequestPending:
      return "RequestPending";
    case NotificationPermissionStatus::NotificationsBlockedForApp:
      return "NotificationsBlockedForApp";
  }
  return std::to_string(static_cast<int>(status));
}

// Empty when no AndroidNative stands in the scene. An empty optional equals no status, so a
// comparison with RequestPending is then simply false. The bridge's answer is cast unchecked,
// which is why StatusName also copes with values it has no name for.
std::optional<platform::NotificationPermissionStatus> PermissionStatus() {
  AndroidNative* bridge = AndroidNative::instance();
  if (!bridge) return std::nullopt;
  return static_cast<platform::NotificationPermissionStatus>(bridge->AreNotificationsEnabledForAndroid());
}

// All four values have to be at their start. The level is compared with 1 while the others are
// compared with 0, so a player with nothing earned but level 2 already counts as a returning one.
bool IsBrandNewPlayer() {
  return GameManagerWallet::TC() == 0 && GameManagerWallet::TG() == 0 && PlayerExperience::PX() == 0 &&
         PlayerExperience::PL() == 1;
}

// Set by a start that found the demo's result saved without its hand-over;
// the next-scene step finishes the hand-over.
bool demoHandOverLeft = false;

// The demo opens for a brand-new player who has not played it. Both start
// steps (the scene's start and the next-scene step) ask this one rule.
bool DemoToPlay() { return !Global::IsDemoLevelCompleted() && IsBrandNewPlayer(); }

// A run that ended between the demo's result and its hand-over, before the
// two were saved together, left the demo open, not completed, with its
// result saved as level 1's stars (no level can be won before the hand-over).
bool DemoResultWithoutItsHandOver() {
  // The demo must be enabled, not completed and still marked open. Start relies on that last flag
  // and therefore asks before it writes the flag anew.
  if (!Global::isDemoLevelEnabled || Global::IsDemoLevelCompleted() || !Global::OpenDemoLevel()) return false;
  // Keeps the index 0 below within range when no level slots exist yet.
  if (Global::starsAchievedPerLevel.empty()) return false;
  // Start asks this before GuestLogin has loaded the stars of all levels, so the one entry needed
  // is fetched here first.
  Global::LoadStarsAchievedForLevel(0);
  return Global::starsAchievedPerLevel[0] > 0;
}

// Widens the first child by 10 and keeps its height. The new size comes from the current one, so
// every further call widens it again: with its anchors together, a child 120 wide becomes 130,
// then 140.
void SizeFirstChild(const engine::Ref<engine::ui::RectTransform>& rect) {
  if (!rect || rect->transform()->childCount() == 0) return;
  auto* child = engine::ui::RectTransform::Of(rect->transform()->GetChild(0)->gameObject());
  if (!child) return;
  const engine::Rect r = child->rect();
  child->set_sizeDelta(engine::Vector2(r.width + 10.0f, r.height));
}

}  // namespace

// ------------------------------------------------------------------ saved values

// The level asks this several times a frame: the decoded flag is kept while
// the preferences stay as they were (any write, delete or other store moves
// their change count on, so a write from anywhere is seen at the next ask).
bool ServerDataHandler::OpenDemoLevel() {
  // These statics belong to the function and outlive any one handler, so a reloaded scene goes on
  // with the same kept value.
  static uint64_t readAt = 0;
  static bool known = false;
  static bool value = false;
  const uint64_t changes = engine::PlayerPrefs::ChangeCount();
  // `known` covers the very first ask: a change count of 0 would otherwise match the initial
  // readAt and return false without reading anything.
  if (!known || changes != readAt) {
    value = Global::OpenDemoLevel();
    // Stores the count taken before the read. Should the read itself move the count on, the next
    // ask sees a difference and reads again instead of keeping a value that may be out of date.
    readAt = changes;
    known = true;
  }
  return value;
}
void ServerDataHandler::set_OpenDemoLevel(bool value) { Global::set_OpenDemoLevel(value); }
// A cache flag of this device (listed among the device-only keys).
bool ServerDataHandler::IsAdDataLoaded() { return Global::CatalogueKey("IsAdDataLoaded").GetFlag(); }
void ServerDataHandler::set_IsAdDataLoaded(bool value) { Global::CatalogueKey("IsAdDataLoaded").SetFlag(value); }
int ServerDataHandler::gameSession() { return Global::gameSession(); }
void ServerDataHandler::set_gameSession(int value) { Global::set_gameSession(value); }

void ServerDataHandler::LoadDay() {
  // With no saved day the current time stands in, written in the same format that ConvertDate
  // reads, so a first run goes through the same parsing as a later one.
  const std::string text = Global::savedDay().value_or(engine::DateTime::Now().ToString(Global::dateTimeFormat));
  // ConvertDate answers a text it cannot read with the zero date (and logs it).
  const engine::DateTime parsed = Global::ConvertDate(text);
  // The zero date marks a failed parse. Returning here leaves savedDate as it was, so an
  // unreadable text never replaces it.
  if (parsed == engine::DateTime()) {
    engine::Log::Info("EXCEPTION tempSTR:   " + text);
    return;
  }
  savedDate = parsed;
}

void ServerDataHandler::SaveDay() { Global::set_savedDay(savedDate.ToString()); }

bool ServerDataHandler::IsFileExists(std::string_view fileName) {
  // Names come from other features' data; one that climbs out of the data
  // folder is never probed.
  if (!engine::Resources::IsValidName(fileName)) return false;
  // The extension is added here, so callers pass the bare name: "abc" looks for abc.txt in the
  // persistent data folder.
  return engine::File::Exists(
      engine::Path::Combine(engine::Paths::persistentDataPath(), std::string(fileName) + ".txt"));
}

bool ServerDataHandler::IsFileExistsInDataPath(std::string_view fileName) {
  if (!engine::Resources::IsValidName(fileName)) return false;
  return engine::File::Exists("jar:file://" + engine::Paths::assetsPath() + "!/assets" + "/Resources/" +
                              std::string(fileName) + ".txt");
}

void ServerDataHandler::ResetForTests() {
  _instance = nullptr;
  savedDate = engine::DateTime();
  isLoadAdFromServer = false;
  isDemoLevelPlaying = false;
  // Lives at namespace scope, so a new handler would otherwise inherit it from the test before.
  demoHandOverLeft = false;
}

// ------------------------------------------------------------------ life cycle

void ServerDataHandler::Awake() {
  // The first handler stays the registered one. A second one destroys its own object and returns
  // before it touches the canvas or _instance.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // Reached only by the handler that stays.
  if (canvas) MenuSystem::ChangeCanvasScale(canvas.get());
}

void ServerDataHandler::OnEnable() {
  // Taken again each time the object is enabled, so Global holds the area of the latest enable.
  Global::safeAreaValue = engine::Screen::safeArea();
  engine::Log::Info("[Notification] OnEnable - ShowNotification called");
  ShowNotification();
  engine::Log::Info("[Notification] OnEnable - ShowNotification called 1");
}

void ServerDataHandler::ShowNotification() {
  using platform::NotificationPermissionStatus;
  engine::Log::Info("[Notification] ShowNotification");
  const auto status = PermissionStatus();
  if (!status) return;  // no Android bridge in the scene
  engine::Log::Info("[Notification] AndroidNative - AreNotificationsEnabled - Permission Status " +
                    StatusName(*status));
  // Only these two states lead to a request. A player who is already allowed, has a request
  // pending, chose not to be asked again or has notifications blocked for the app gets no new one.
  if (*status == NotificationPermissionStatus::NotRequested || *status == NotificationPermissionStatus::Denied)
    StartCoroutine(RequestNotificationPermission());
}

engine::Routine ServerDataHandler::RequestNotificationPermission() {
  // Lets one frame pass before the request goes out.
  co_yield nullptr;
  contracts::Get<contracts::Notifications>().RequestNotificationPermission();
  // Polled until the status is no longer RequestPending. If the bridge is gone the status is
  // empty, which also ends the wait, and the log line below then says "None".
  const std::function<bool()> requestPending = [] {
    return PermissionStatus() == platform::NotificationPermissionStatus::RequestPending;
  };
  co_yield engine::WaitWhile(requestPending);
  const auto status = PermissionStatus();
  engine::Log::Info("[Notification] Push Permission Status: " + (status ? StatusName(*status) : std::string("None")));
}

void ServerDataHandler::Start() {
  StartCoroutine(SetTermsOfUseLayout());
  // With the demo switched off it is stored as completed, which makes DemoToPlay false both at the
  // end of this method and later in LoadNextScene.
  if (!Global::isDemoLevelEnabled) {
    set_OpenDemoLevel(false);
    Global::set_IsDemoLevelCompleted(true);
  }
  // Has to come before the timed work below: a time scale of 0 left behind by a paused scene would
  // hold back waits that run on scaled time, such as the pause between tips.
  engine::Time::set_timeScale(1.0f);
  StartCoroutine(ShowTips());
  // Counts starts of this scene, so a return through RestartLoading counts as well as a fresh
  // launch.
  set_gameSession(gameSession() + 1);
  LoadDay();
  // Scheduled as repeating, but the first run cancels it: the load runs once.
  if (Global::gameData.empty()) InvokeRepeating("LoadData", kGameLoadDelaySeconds, kGameLoadRepeatSeconds);
  if (AndroidNative* bridge = AndroidNative::instance()) bridge->SendReferrerData();
  contracts::Get<contracts::Store>().SetTypeOfPayer();

  // Read before the demo is decided again: a demo left open with its result
  // stays open until the next-scene step finishes its hand-over.
  demoHandOverLeft = DemoResultWithoutItsHandOver();
  // Open for an unfinished hand-over or for a new player, closed for everyone else. An unfinished
  // hand-over must keep the flag true, because LoadNextScene checks it again through
  // DemoResultWithoutItsHandOver.
  set_OpenDemoLevel(demoHandOverLeft || DemoToPlay());
}

void ServerDataHandler::Update() {
  // The back key goes to one taker at a time, from the outermost layer inwards: cloud save, the
  // generic popups, the multiple-device question, the notification popup, then the login choice.
  // Each taker that returns also skips the rest of the frame, so SceneChangeStep waits for a later
  // one.
  const bool back = engine::Input::GetKeyDown(engine::KeyCode::Escape);
  if (back) {
    if (MenuSystem::isBackDisabled) return;
    if (contracts::Get<contracts::CloudSave>().OnBack()) return;
    if (contracts::Get<contracts::GenericUi>().OnBack()) return;
    // The multiple-device question: the back key answers No.
    if (IsShown(multipleDeviceOnlinePopUp)) {
      OnClickMultipleDeviceNo();
      return;
    }

    // While an in-app message is up, the checks below do not act on the key: no popup is answered
    // and no exit is counted.
    const bool inAppMessage = contracts::Get<contracts::Analytics>().IsIamEnabled();
    // Back does the same as the popup's own button. The return stands outside the inner test, so
    // the key goes no further even when an in-app message blocks the action.
    if (IsShown(notificationPopUp)) {
      if (!inAppMessage) NavigateToPlayStore();
      return;
    }
    if (IsShown(facebookButtonParent) && !inAppMessage) {
      // First press: the session is saved, the hint appears and a timer is set that forgets the
      // press after kExitResetSeconds. A second press before that time runs the other branch.
      if (exitValue == 0) {
        exitValue = 1;
        contracts::Get<contracts::Session>().SaveSessionData();
        Invoke("ResetExitValue", kExitResetSeconds);
        SetShown(pressAgainToExit, true);
      } else {
        // The pending reset is cancelled first; otherwise it could set exitValue back to 0 during
        // the short delay before ExitGame.
        CancelInvoke("ResetExitValue");
        SetShown(pressAgainToExit, false);
        Invoke("ExitGame", kExitDelaySeconds);
      }
    }
    if (IsShown(internetConnectionPopup) && !inAppMessage)
      if (AndroidNative* bridge = AndroidNative::instance()) bridge->QuitApp();
  }

  // An open notification popup holds up both the scene step and the loading text until it is
  // closed.
  if (IsShown(notificationPopUp)) return;
  // Data can arrive at any time from LoadOfflineData, so it is polled here; isSceneLoaded keeps
  // the step from running on every frame after that.
  if (!Global::gameData.empty() && !isSceneLoaded) SceneChangeStep();
  // The number of tips serves only as a limit on how many frames write the label: counting from 0
  // with 5 tips, "loading" is written in 5 frames and then left alone, so later texts stay.
  // ShowInternetConnectionPopup clears isShowLoadingText for the same reason.
  if (isShowLoadingText && loadingTextCount < static_cast<int>(loadingTextData.Tips.size())) {
    SetText(loadingText, Shown("loading"));
    ++loadingTextCount;
  }
}

void ServerDataHandler::ResetExitValue() {
  exitValue = 0;
  SetShown(pressAgainToExit, false);
}

void ServerDataHandler::ExitGame() {
  // Hides the hint and clears the count before quitting, so neither lingers if the application
  // takes a while to end.
  ResetExitValue();
  if (auto handler = Corvane::Tarvello::Utilities::AppDependencies::ApplicationHandler()) {
    handler->QuitApplication();
    return;
  }
  // Before the application services are registered the app still has to end.
  engine::Log::Warning("ServerDataHandler: no ApplicationHandler is registered; quitting directly.");
  // Written out explicitly, since this path goes round the handler and ends the engine directly.
  engine::PlayerPrefs::Save();
  engine::Engine::Current().RequestQuit();
}

void ServerDataHandler::SceneChangeStep() {
  // A stored file from an earlier run is enough to set the flag; its content is not looked at
  // here.
  if (IsFileExists(kAdConfigFileName)) set_IsAdDataLoaded(true);
  // Set before anything below can return early, so an offline start does not repeat the step on
  // each frame. It also opens the way for SetFBUI.
  isSceneLoaded = true;
  isLoadAdFromServer = false;
  contracts::Session& session = contracts::Get<contracts::Session>();
  session.set_canGetTimeFromServer(true);
  if (session.HasInstance()) StartCoroutine(session.GetServerTime());
  // Without a connection the automatic log-in is skipped and its flag stays set for a later start.
  if (!MenuSystem::CheckInternetConnection()) return;
  contracts::CloudSave& services = contracts::Get<contracts::CloudSave>();
  // LogIn is called only if an automatic log-in is due or the player is signed in already. The
  // flag is cleared only when LogIn answers true, so a refused attempt leaves it standing.
  if ((Global::googleAutoLogin() || services.IsSignedIn()) && services.LogIn()) Global::set_googleAutoLogin(false);
}

void ServerDataHandler::OnApplicationFocus(bool focused) {
  if (!focused) return;
  // Focus can come back before the previous checks have ended. Stopping the old coroutine first
  // leaves one speed check and one online check running, however often the player switches away.
  if (SpeedCheckCoroutine) StopCoroutine(SpeedCheckCoroutine);
  SpeedCheckCoroutine = StartCoroutine(MenuSystem::CheckInternetSpeed());
  if (OnlineCheckCoroutine) StopCoroutine(OnlineCheckCoroutine);
  OnlineCheckCoroutine = StartCoroutine(OnlineCheck());
}

engine::Routine ServerDataHandler::OnlineCheck() {
  // Waits in real time, so a changed time scale does not stretch the second.
  co_yield engine::WaitForSecondsRealtime(1.0f);
  // The server time is asked for only after the connection check has reported, whatever its
  // result; if it never reports, this coroutine goes on waiting.
  co_yield engine::WaitUntil(&AgreementChecker::isInternetConnectionChecked);
  StartServerTime();
}

void ServerDataHandler::StartServerTime() {
  if (contracts::Session& session = contracts::Get<contracts::Session>(); session.HasInstance())
    StartCoroutine(session.GetServerTime());
}

void ServerDataHandler::OnApplicationQuit() { _instance = nullptr; }

void ServerDataHandler::OnDestroy() {
  // The test matters for a duplicate destroyed in Awake: its end must not unregister the handler
  // that stays.
  if (_instance.get() == this) _instance = nullptr;
}

// ------------------------------------------------------------------ game load

void ServerDataHandler::LoadData() {
  // OnClickPermissionPopupClose calls this directly as well. Cancelling there drops a timer still
  // pending from Start, which would otherwise load the data a second time.
  CancelInvoke("LoadData");
  StartCoroutine(LoadOfflineData());
}

void ServerDataHandler::CallLoadOfflineGameData() { StartCoroutine(LoadOfflineData()); }

engine::Routine ServerDataHandler::LoadOfflineData() {
  // The built-in data is read only when the remote configuration's text could not be.
  if (!contracts::Get<contracts::RemoteConfig>().ReadDataFromText()) ReadBuiltInGameData();
  // Puts the level data read off to the next resume, so the two reads do not fall into the same
  // frame.
  co_yield nullptr;
  // A downloaded copy in the persistent data folder wins over the packaged one.
  Global::levelDataFromServer = Utilities::BasicUtilities::ReadTextFile(kLevelDataName, true);
}

// ------------------------------------------------------------------ login choice and next scene

void ServerDataHandler::PlayTapSound() {
  if (soundManagerForSplash) soundManagerForSplash->PlayTapSound();
}

void ServerDataHandler::SetFBUI() {
  // Done before the checks below, so the back key works again even when the rest of the method has
  // nothing to do.
  if (MenuSystem::isBackDisabled) MenuSystem::isBackDisabled = false;
  // Does nothing outside the start-up scene, before SceneChangeStep has run, or with the choice
  // already on screen. Popups can therefore call it on closing without knowing the state.
  if (engine::SceneManager::GetActiveScene().name() != kSceneName || !isSceneLoaded || IsShown(facebookButtonParent))
    return;

  // The loading label is taken from the registered handler when there is one; the objects switched
  // below are this handler's own.
  ServerDataHandler* registered = instance() ? instance() : this;
  SetText(registered->loadingText, Shown("loading"));
  if (soundManagerForSplash) soundManagerForSplash->PlayBGSound();
  SetShown(loadingAnimatorObject, false);
  SetShown(loadingTipsObject, false);

  Global::isPBServerTimedOut = false;
  SetShown(facebookButtonParent, true);
  SetShown(_TermsOfuse, true);
  Global::isDataFetchedFromCloud = false;

  contracts::Social& social = contracts::Get<contracts::Social>();
  // An empty id stands for both "not logged in" and "logged in without an id", and both get the
  // log-in button and the reward texts.
  const std::string userId = social.IsLoggedIn() ? social.AccessTokenUserId() : std::string();
  if (userId.empty()) {
    // The gift box appears only while launchedOnce is false; the reward amounts are filled in on
    // every pass.
    if (!social.launchedOnce()) SetShown(giftBox, true);
    SetText(fbLoginCoinText, fbLoginCoinReward);
    SetText(fbLoginGemText, fbLoginGemReward);
  } else {
    social.set_userId(userId);
  }
  // The social network's log-in, for a player not logged in to it.
  SetShown(facebookButton, userId.empty());
}

void ServerDataHandler::GuestLogin() {
  // An exception from any step below is logged and goes no further, so it does not leave the
  // button's handler.
  try {
    engine::Log::Info("CLD:: GuestLogin");
    Global::previousSceneName = kSceneName;
    Global::loadTime = engine::Time::realtimeSinceStartup();
    SetShown(loadingAnimatorObject, true);
    SetShown(loadingTipsObject, true);
    SetShown(facebookButtonParent, false);
    SetShown(_TermsOfuse, false);

    Global::LoadCityDetails();
    Global::LoadChallengeCityDetails();
    Global::LoadStarsAchievedPerLevel();
    Global::LoadChallangeStarsAchievedPerLevel();
    contracts::Get<contracts::Leagues>().LoadCitiesUnlocked();

    contracts::CloudSave& cloud = contracts::Get<contracts::CloudSave>();
    // Both conditions are needed for the cloud path. An online player who is not authenticated
    // goes on with the progress stored on the device, just like an offline one.
    if (MenuSystem::CheckInternetConnection() && cloud.IsAuthenticated()) {
      PlayTapSound();
      // Ends in LoadNextScene; the cloud-loading watchdog it starts goes on
      // should the read never end.
      cloud.LoadFromCloud();
      return;
    }
    contracts::Store& store = contracts::Get<contracts::Store>();
    // A handler is created only if none exists, and not while an update of the game is waiting.
    if (!store.HandlerExists() && !Global::IsUpdateAvailable()) store.CreateHandler();
    PlayTapSound();
    LoadNextScene();
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

void ServerDataHandler::LoadNextScene() {
  // Our number and date texts are always invariant: nothing to switch.
  Global::set_noOfPurchasesDone(Global::noOfPurchasesDone());  // refreshes the payer reference
  // The finding from Start is checked again because a cloud read may have replaced the saved
  // progress since. Only if it still holds is the progress wiped.
  if (demoHandOverLeft && DemoResultWithoutItsHandOver()) {
    // Cleared before the wipe, so a further call does not start a second one.
    demoHandOverLeft = false;
    engine::Log::Warning(
        "The demo level's result was saved without its hand-over (a run ended in between); finishing the "
        "hand-over now: the demo's progress is wiped and the first street's level map opens");
    // The demo's own end: this device alone, the cloud save stays.
    ProgressWipe wipe;
    wipe.keepCloudSave = true;
    wipe.OnClickReset();
    return;
  }
  demoHandOverLeft = false;
  // Asked anew for the same reason: a player who looked new in Start but whose cloud save brought
  // experience now fails IsBrandNewPlayer and goes to the regular scene.
  if (!DemoToPlay()) {
    set_OpenDemoLevel(false);
    engine::AsyncOperationPtr load = engine::SceneManager::LoadSceneAsync(sceneName);
    // Tested first, as the load may hand back nothing to wait on.
    if (load) load->allowSceneActivation = true;
    return;
  }
  // The demo starts from a fixed state: the special item and the pasta auto cooker are switched
  // off before the curtain closes.
  set_OpenDemoLevel(true);
  Global::set_IsSpecialItem_2_Unlocked(0);
  Global::set_isAutoCookerEnabledForPasta(false);
  isDemoLevelPlaying = true;
  // The curtain's animation ends in the receiver that loads "City1".
  for (const auto& piece : cloudObj) SetShown(piece, true);
}

// ------------------------------------------------------------------ tips and terms line

engine::Routine ServerDataHandler::ShowTips() {
  // Has no end of its own; it runs for as long as its coroutine is kept.
  for (;;) {
    const int n = tipPicker.Next(static_cast<int>(loadingTextData.Tips.size()));
    // A negative pick means there is no tip to show, and the label keeps its text.
    if (n >= 0) SetText(tiptxt, TipPicker::TipText(n));
    co_yield engine::WaitForSeconds(kTipSeconds);
  }
}

void FitTermsRow(engine::ui::RectTransform* line, engine::ui::RectTransform* terms, engine::ui::RectTransform* andText,
                 engine::ui::RectTransform* privacy) {
  // All four pieces are needed: the width is measured from the first word's left edge to the last
  // word's right edge, and the row moves as a whole.
  if (!line || !terms || !andText || !privacy) return;
  // Example with a room of 400: terms at x 10, privacy at 310 and 200 wide give a width of 310 +
  // 200 - 10 = 500, a scale of 0.8 and a start of -200. Terms lands at -200 and privacy at -200 +
  // 300 * 0.8 = 40; shrunk to 160 wide, it ends at 200. The row is thus centred on 0, which
  // presumes that each x is a left edge counted from the strip's centre.
  const float room = line->rect().width - 2.0f * kTermsRowMargin;
  const float left = terms->anchoredPosition().x;
  const float width = privacy->anchoredPosition().x + privacy->rect().width - left;
  // Leaves the row alone when the margins use up the strip or the words have no measured width
  // yet; a width of 0 would also break the division below.
  if (room <= 0.0f || width <= 0.0f) return;
  // Capped at 1, so a short row is centred but never enlarged.
  const float scale = std::min(1.0f, room / width);
  const float start = -width * scale / 2.0f;
  for (engine::ui::RectTransform* piece : {terms, andText, privacy}) {
    // Distances shrink by the same factor as the words, which keeps the gaps in proportion. The
    // row must come in at full size: on a row already shrunk, the positions would be scaled ones
    // while the measured widths would not.
    const engine::Vector2 at = piece->anchoredPosition();
    piece->set_anchoredPosition(engine::Vector2(start + (at.x - left) * scale, at.y));
    piece->transform()->set_localScale(engine::Vector3(scale, scale, 1.0f));
  }
}

engine::Routine ServerDataHandler::SetTermsOfUseLayout() {
  const std::string language = Global::oldLanguageSelected();
  const bool arabic = language == "Arabic";
  SetShown(_TermsOfuse_English, !arabic);
  SetShown(_TermsOfuse_Arabic, arabic);
  // Waits for SetFBUI to show the line. A missing object ends the wait too, and the check after it
  // then leaves the coroutine.
  const std::function<bool()> termsShown = [this] { return !_TermsOfuse || _TermsOfuse->activeSelf(); };
  co_yield engine::WaitUntil(termsShown);
  if (!_TermsOfuse) co_return;
  // The links size themselves to their words in a layout pass first.
  if (!arabic) co_yield engine::WaitForSecondsRealtime(0.1f);

  // The pieces are placed from left to right, each from the one before it, so this must come
  // before the privacy link. Example: terms at 0 and 120 wide puts the joining word at 135; if
  // that is 40 wide, the privacy link goes to 175.
  if (termsOfUseRect && andTextRect) {
    const engine::Vector2 terms = termsOfUseRect->anchoredPosition();
    andTextRect->set_anchoredPosition(
        engine::Vector2(terms.x + termsOfUseRect->rect().width + 15.0f, andTextRect->anchoredPosition().y));
  }
  // The joining word's width is read next, so its layout gets a moment to settle first.
  co_yield engine::WaitForSecondsRealtime(0.05f);
  if (andTextRect && privacyPolicyRect) {
    const engine::Vector2 andText = andTextRect->anchoredPosition();
    privacyPolicyRect->set_anchoredPosition(
        engine::Vector2(andText.x + andTextRect->rect().width, privacyPolicyRect->anchoredPosition().y));
  }
  // Every language's words make a row of their own length: it is centred in
  // the strip and shrunk to the strip's width when longer, so the line stays
  // where it was built.
  if (!arabic && _TermsOfuse_English)
    FitTermsRow(engine::ui::RectTransform::Of(_TermsOfuse_English.get()), termsOfUseRect.get(), andTextRect.get(),
                privacyPolicyRect.get());
  co_yield engine::WaitForSecondsRealtime(0.05f);
  // Comes after the row has been fitted and is done once per link, because each call adds to the
  // width.
  SizeFirstChild(termsOfUseRect);
  co_yield engine::WaitForSecondsRealtime(0.05f);
  SizeFirstChild(privacyPolicyRect);
}

// ------------------------------------------------------------------ popups

void ServerDataHandler::DisplayNotificationPopUp(bool show, const std::string& notifyTitle,
                                                 const std::string& notifyText) {
  // Hiding leaves the texts as they are; only showing writes them.
  if (show) {
    std::string title = notifyTitle;
    std::string text = notifyText;
    // Shaping for Arabic happens here, so callers hand in unshaped text. The labels are also
    // realigned, but only in that language.
    if (Localization::IsArabicSelected()) {
      title = Localization::ArabicFix(title, false);
      text = Localization::ArabicFix(text, false);
      if (notificationTitleText) AlignForArabic(*notificationTitleText);
      if (notificationText) AlignForArabic(*notificationText);
    }
    SetText(notificationTitleText, std::move(title));
    SetText(notificationText, std::move(text));
  }
  SetShown(notificationPopUp, show);
}

void ServerDataHandler::ShowUpdatePopUp() {
  if (!notificationPopUp) return;
  // Uses Localization::Get and not Shown: the popup shapes the text itself, and text from Shown
  // would be shaped twice.
  DisplayNotificationPopUp(true, Localization::Get("updateAvailable"), Localization::Get("updateGame"));
}

void ServerDataHandler::DisableNotificationPopUp() {
  // Closing this popup leads on to the login choice, whereas DisableUpdatePopUp only hides the
  // same object.
  PlayTapSound();
  SetShown(notificationPopUp, false);
  SetFBUI();
}

void ServerDataHandler::DisableUpdatePopUp() { SetShown(notificationPopUp, false); }

void ServerDataHandler::NavigateToPlayStore() {
  PlayTapSound();
  // The same button also answers a social network error. In that case it asks for the server time
  // again and returns to the login choice instead of opening a page.
  if (contracts::Get<contracts::Social>().isFBError()) {
    StartServerTime();
    SetShown(notificationPopUp, false);
    SetFBUI();
    return;
  }
  const std::optional<contracts::PlatformVariables> variables =
      contracts::Get<contracts::RemoteConfig>().GetVariableForCurrentPlatform();
  // Without a link for this platform nothing opens, and the popup stays up.
  if (variables && !variables->appLink.empty()) engine::Application::OpenURL(variables->appLink);
}

void ServerDataHandler::ShowInternetConnectionPopup() {
  isShowLoadingText = false;
  SetShown(internetConnectionPopup, true);
  // Set back one day in memory, without SaveDay, so the next CheckForAdLoadFromServer sees a new
  // day: shown on the 10th, it leaves the 9th, and an online player then gets a fresh
  // configuration.
  savedDate = engine::DateTime::Now().AddDays(-1);
  SetText(loadingText, noInternetConnectionText);
}

void ServerDataHandler::OnClickNoInternetPopup() {
  // Played from this object's own audio source, not through the splash sound manager; an object
  // without one stays silent.
  if (auto* own = GetComponent<engine::AudioSource>()) own->Play();
  StartCoroutine(LoadParserScene());
}

engine::Routine ServerDataHandler::LoadParserScene() {
  // Half a second passes between the tap and the scene change, during which the click can still be
  // heard.
  co_yield engine::WaitForSeconds(0.5f);
  isLoadAdFromServer = false;
  Global::previousSceneName.clear();
  engine::SceneManager::LoadScene(kOfflineSceneName);
}

void ServerDataHandler::OnClickRefresh() {
  PlayTapSound();
  engine::Engine::Current().RequestQuit();
}

void ServerDataHandler::OnClickPermissionPopupClose() {
  // The latch lets only the first tap through, so repeated taps do not start LoadData again.
  if (isPermissionPopUpCloseClicked) return;
  isPermissionPopUpCloseClicked = true;
  SetShown(permissionPopup, false);
  LoadData();
}

bool ServerDataHandler::AskMultipleDevice(std::function<void()> yes, std::function<void()> no) {
  // False means that the question was not shown and neither callback was kept, so the caller has
  // to go on by itself.
  if (!multipleDeviceOnlinePopUp) return false;
  // A new question replaces both callbacks of one still open; those are then never called.
  multipleDeviceYes = std::move(yes);
  multipleDeviceNo = std::move(no);
  // The question stands over the loading animation; the login choice stays hidden.
  SetShown(multipleDeviceOnlinePopUp, true);
  return true;
}

void ServerDataHandler::OnClickMultipleDeviceYes() { AnswerMultipleDevice(multipleDeviceYes); }

void ServerDataHandler::OnClickMultipleDeviceNo() { AnswerMultipleDevice(multipleDeviceNo); }

void ServerDataHandler::AnswerMultipleDevice(std::function<void()>& chosen) {
  PlayTapSound();
  SetShown(multipleDeviceOnlinePopUp, false);
  // `chosen` refers to one of the two members cleared next, so the callback has to be moved out
  // first. Clearing both before the call also lets the answer ask a new question through
  // AskMultipleDevice without losing its callbacks afterwards.
  std::function<void()> answer = std::move(chosen);
  multipleDeviceYes = nullptr;
  multipleDeviceNo = nullptr;
  // Without a question asked there is nothing to go on with here: the loading starts over.
  if (answer) {
    answer();
  } else {
    RestartLoading();
  }
}

void ServerDataHandler::RestartLoading() {
  // The session shows the login choice again after its next server-time answer.
  Global::m_bIsRefreshFromSettings = true;
  Global::previousSceneName = "";
  engine::SceneManager::LoadScene(kSceneName);
}

void ServerDataHandler::ShowErrorPopUp(const std::string& errorCode) {
  SetShown(errorPopUp, true);
  Global::set_NumberOfTimesErrorPopUpShown(Global::NumberOfTimesErrorPopUpShown() + 1);
  SetText(errorPopUpText, Shown("trvNeedToLoadResources"));
}

void ServerDataHandler::GoToPrivacyPolicy() { StartCoroutine(OpenPageAfterTap(std::string(kPrivacyPolicyPath))); }

void ServerDataHandler::GoToTermsOfUse() { StartCoroutine(OpenPageAfterTap(std::string(kTermsOfUsePath))); }

// The path is a string by value, since the coroutine goes on after its caller has returned and a
// reference to the caller's temporary would dangle.
engine::Routine ServerDataHandler::OpenPageAfterTap(std::string path) {
  PlayTapSound();
  // A missing sound manager or source counts as not playing, so the page then opens without a
  // wait.
  const std::function<bool()> tapPlaying = [this] {
    return soundManagerForSplash && soundManagerForSplash->sfxSource && soundManagerForSplash->sfxSource->isPlaying();
  };
  co_yield engine::WaitWhile(tapPlaying);
  OpenMakerWebPage(path);
}

// ------------------------------------------------------------------ ad configuration cache

void ServerDataHandler::CheckForAdLoadFromServer() {
  // A later calendar day than the recorded one; comparing only the day of the
  // month would take the first of a month for the same day as the last.
  const bool newDay = engine::DateTime::Now().Date() > savedDate.Date();
  // Both are needed: a connection on the device and a player marked online.
  const bool online = MenuSystem::CheckInternetConnection() && MenuSystem::isOnlinePlayer;
  const bool stored = IsFileExists(kAdConfigFileName);
  // On a new day a fresh copy comes first and the stored one is the fallback; on the same day it
  // is the other way round. With the 9th recorded, an online player with a stored file downloads
  // on the 10th, but not a second time once the 10th is recorded. When neither source is there,
  // the offline load starts and the flag keeps its earlier value.
  if (newDay) {
    if (online)
      isLoadAdFromServer = true;
    else if (stored && IsAdDataLoaded())
      isLoadAdFromServer = false;
    else
      StartCoroutine(LoadOfflineAdConfig());
  } else {
    if (stored)
      isLoadAdFromServer = false;
    else if (online)
      isLoadAdFromServer = true;
    else
      StartCoroutine(LoadOfflineAdConfig());
  }
}

void ServerDataHandler::checkToDownloadAdConfig() {
  CheckForAdLoadFromServer();
  contracts::Ads& ads = contracts::Get<contracts::Ads>();
  // With the flag set, the download is not started here. The text is read locally only if the
  // connection is missing by now, as the flag may come from an earlier check.
  if (isLoadAdFromServer) {
    if (!MenuSystem::CheckInternetConnection()) ads.ReadDataFromText();
    return;
  }
  if (IsFileExists(kAdConfigFileName)) {
    ads.ReadDataFromText();
  } else {
    StartCoroutine(LoadOfflineAdConfig());
  }
}

void ServerDataHandler::CallLoadOfflineAdConfig() { StartCoroutine(LoadOfflineAdConfig()); }

engine::Routine ServerDataHandler::LoadOfflineAdConfig() {
  // The packaged copy is written only when there is neither a file nor the loaded flag. With
  // either of them, the stored data is read instead and the recorded day stays.
  if (!IsFileExists(kAdConfigFileName) && !IsAdDataLoaded()) {
    const std::string text = engine::Resources::LoadText(kAdConfigFileName).value_or(std::string());
    // Records today for the packaged copy as well, so a later check on the same day counts the
    // file as current.
    savedDate = engine::DateTime::Now();
    SaveDay();
    co_yield engine::WaitForSeconds(2.0f);
    contracts::Get<contracts::Ads>().WriteAdDataIntoText(text);
    // The flag follows the file, not the attempt: if the write left nothing behind, it stays false
    // and a later call tries the packaged copy again.
    if (IsFileExists(kAdConfigFileName)) set_IsAdDataLoaded(true);
  } else {
    contracts::Get<contracts::Ads>().ReadDataFromText();
  }
}

// ------------------------------------------------------------------ registration

void RegisterSplashMethods() {
  using engine::MethodRegistry;
  // The first three names are used as strings by Invoke, InvokeRepeating and CancelInvoke above.
  // The compiler does not check them, so a renamed method needs its string changed in both places.
  MethodRegistry::Register<ServerDataHandler>("LoadData", &ServerDataHandler::LoadData);
  MethodRegistry::Register<ServerDataHandler>("ResetExitValue", &ServerDataHandler::ResetExitValue);
  MethodRegistry::Register<ServerDataHandler>("ExitGame", &ServerDataHandler::ExitGame);
  MethodRegistry::Register<ServerDataHandler>("DisableNotificationPopUp", &ServerDataHandler::DisableNotificationPopUp);
  MethodRegistry::Register<ServerDataHandler>("DisableUpdatePopUp", &ServerDataHandler::DisableUpdatePopUp);
  MethodRegistry::Register<ServerDataHandler>("NavigateToPlayStore", &ServerDataHandler::NavigateToPlayStore);
  MethodRegistry::Register<ServerDataHandler>("OnClickRefresh", &ServerDataHandler::OnClickRefresh);
  MethodRegistry::Register<ServerDataHandler>("OnClickNoInternetPopup", &ServerDataHandler::OnClickNoInternetPopup);
  MethodRegistry::Register<ServerDataHandler>("OnClickPermissionPopupClose",
                                              &ServerDataHandler::OnClickPermissionPopupClose);
  MethodRegistry::Register<ServerDataHandler>("OnClickMultipleDeviceYes", &ServerDataHandler::OnClickMultipleDeviceYes);
  MethodRegistry::Register<ServerDataHandler>("OnClickMultipleDeviceNo", &ServerDataHandler::OnClickMultipleDeviceNo);
  MethodRegistry::Register<ServerDataHandler>("GoToPrivacyPolicy", &ServerDataHandler::GoToPrivacyPolicy);
  MethodRegistry::Register<ServerDataHandler>("GoToTermsOfUse", &ServerDataHandler::GoToTermsOfUse);
  MethodRegistry::Register<ServerDataHandler>("GuestLogin", &ServerDataHandler::GuestLogin);
  MethodRegistry::Register<ServerDataHandler>("ShowInternetConnectionPopup",
                                              &ServerDataHandler::ShowInternetConnectionPopup);
  MethodRegistry::Register<ServerDataHandler>("checkToDownloadAdConfig", &ServerDataHandler::checkToDownloadAdConfig);
  MethodRegistry::Register<ServerDataHandler>("CheckForAdLoadFromServer", &ServerDataHandler::CheckForAdLoadFromServer);
}
