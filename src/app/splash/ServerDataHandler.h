#pragma once
// The controller of "Splash", the loading scene of every launch. It counts the
// session, rotates the loading tips, records the day, hands the install
// referrer to the Android bridge, sets the payer type, decides whether a
// brand-new player goes straight into the demo level, loads the built-in game
// and level data, starts the server-time request and the game-services
// sign-in, asks for the notification permission, shows the update or message
// popup and then the login choice. The guest login restores the cloud copy of
// a signed-in player or goes on: "MainMenu" for a returning player, the cloud
// curtain into the demo level for a new one. The back key quits on its second
// press within 2.5 s.
//
// Features built later are reached through their contracts; the session code
// calls SetFBUI, ShowUpdatePopUp and LoadNextScene on instance().

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/SoundManager.h"
#include "app/tips/LoadingTips.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ServerDataHandler : public engine::Behaviour {
  TRV_COMPONENT(ServerDataHandler, "ServerDataHandler")

 public:
  static constexpr const char* kSceneName = "Splash";
  static constexpr const char* kAdConfigFileName = "ServerDataForAd";
  static constexpr const char* kOfflineSceneName = "ParserScene";
  static constexpr const char* kCurrentDayKey = "currentDay";
  static constexpr float kGameLoadDelaySeconds = 1.0f;
  static constexpr float kGameLoadRepeatSeconds = 2.0f;
  static constexpr float kTipSeconds = 3.0f;
  static constexpr float kExitResetSeconds = 2.5f;
  static constexpr float kExitDelaySeconds = 1.0f;

  // --- Saved values --------------------------------------------------------
  // "OpenDemoLevel": the next street scene is the demo level, played in demo mode.
  static bool OpenDemoLevel();
  static void set_OpenDemoLevel(bool value);
  // "IsAdDataLoaded": the ad configuration text is in the persistent data folder.
  static bool IsAdDataLoaded();
  static void set_IsAdDataLoaded(bool value);
  // "gameSession": app sessions, one more at every start of this scene.
  static int gameSession();
  static void set_gameSession(int value);
  // savedDate from "currentDay" (now when absent); a text that does not parse
  // is logged and leaves savedDate as it was.
  static void LoadDay();
  // savedDate under "currentDay", "MM/dd/yyyy HH:mm:ss".
  static void SaveDay();

  // --- Values of the run ---------------------------------------------------
  // The registered controller: the first one created, until it is destroyed
  // or the app quits.
  static ServerDataHandler* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<ServerDataHandler>(_instance.get(), "ServerDataHandler::instance", caller);
  }
  static inline engine::DateTime savedDate;
  static inline bool isLoadAdFromServer = false;
  // A brand-new player was sent into the demo level; its result clears it.
  static inline bool isDemoLevelPlaying = false;

  // "QuestData" -> whether "QuestData.txt" is in the persistent data folder.
  // Only plain relative names are looked up; anything else is not there.
  static bool IsFileExists(std::string_view fileName);
  // The packaged copy inside an Android package; never a file elsewhere.
  static bool IsFileExistsInDataPath(std::string_view fileName);

  static void ResetForTests();

  // --- Scene objects -------------------------------------------------------
  engine::Ref<engine::ui::CanvasScaler> canvas;
  engine::Ref<SoundManagerForSplash> soundManagerForSplash;
  engine::Ref<engine::GameObject> loadingAnimatorObject;
  engine::Ref<engine::GameObject> loadingTipsObject;
  engine::Ref<engine::ui::Text> loadingText;
  engine::Ref<engine::ui::Text> tiptxt;
  LoadingTextData loadingTextData;
  std::string noInternetConnectionText;
  bool isShowLoadingText = false;
  int loadingTextCount = 0;

  engine::Ref<engine::GameObject> facebookButtonParent;
  engine::Ref<engine::GameObject> facebookButton;
  engine::Ref<engine::GameObject> giftBox;
  engine::Ref<engine::ui::Text> fbLoginCoinText;
  engine::Ref<engine::ui::Text> fbLoginGemText;
  std::string fbLoginCoinReward;
  std::string fbLoginGemReward;

  engine::Ref<engine::GameObject> _TermsOfuse;
  engine::Ref<engine::GameObject> _TermsOfuse_English;
  engine::Ref<engine::GameObject> _TermsOfuse_Arabic;
  engine::Ref<engine::ui::RectTransform> termsOfUseRect;
  engine::Ref<engine::ui::RectTransform> andTextRect;
  engine::Ref<engine::ui::RectTransform> privacyPolicyRect;

  engine::Ref<engine::GameObject> notificationPopUp;
  engine::Ref<engine::ui::Text> notificationTitleText;
  engine::Ref<engine::ui::Text> notificationText;
  engine::Ref<engine::GameObject> internetConnectionPopup;
  engine::Ref<engine::GameObject> permissionPopup;
  engine::Ref<engine::GameObject> errorPopUp;
  engine::Ref<engine::ui::Text> errorPopUpText;
  engine::Ref<engine::GameObject> multipleDeviceOnlinePopUp;  // shown by the cloud save
  engine::Ref<engine::GameObject> pressAgainToExit;
  // The pieces of the cloud curtain shown before the demo level.
  std::vector<engine::Ref<engine::GameObject>> cloudObj;

  std::string sceneName = "MainMenu";
  int exitValue = 0;
  bool isSceneLoaded = false;
  bool isPermissionPopUpCloseClicked = false;
  // Keeps textID, the tip numbers shown in the current round.
  TipPicker tipPicker;
  engine::Coroutine SpeedCheckCoroutine;
  engine::Coroutine OnlineCheckCoroutine;
  // The open multiple-device question's answers.
  std::function<void()> multipleDeviceYes;
  std::function<void()> multipleDeviceNo;

  // --- Life cycle ----------------------------------------------------------
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // --- Called by other features --------------------------------------------
  void LoadNextScene();
  void GuestLogin();
  void SetFBUI();
  void ShowUpdatePopUp();
  void DisplayNotificationPopUp(bool show, const std::string& notifyTitle, const std::string& notifyText);
  void CallLoadOfflineGameData();
  void CallLoadOfflineAdConfig();
  // Cancels the scheduled game load and loads now; also the scheduled run.
  void LoadData();
  // The multiple-device popup asks whether to go on on this device; its Yes
  // and No run these once. False when the scene has no popup.
  bool AskMultipleDevice(std::function<void()> yes, std::function<void()> no);
  // The loading starts over, its login choice shown again once the server
  // time has answered (the multiple-device check's No and this popup's).
  static void RestartLoading();

  // --- Buttons ---------------------------------------------------------------
  void DisableNotificationPopUp();
  void DisableUpdatePopUp();
  void NavigateToPlayStore();
  void OnClickRefresh();
  void OnClickNoInternetPopup();
  void OnClickPermissionPopupClose();
  void OnClickMultipleDeviceYes();
  void OnClickMultipleDeviceNo();
  void GoToPrivacyPolicy();
  void GoToTermsOfUse();

  // --- Without callers in the game -------------------------------------------
  void ShowInternetConnectionPopup();
  void ShowErrorPopUp(const std::string& errorCode);
  void checkToDownloadAdConfig();
  void CheckForAdLoadFromServer();

  // --- Reached by name (scheduled) -------------------------------------------
  // The back press count goes back to 0 and the hint hides.
  void ResetExitValue();
  void ExitGame();

 private:
  // Closes the multiple-device popup and runs the chosen answer once.
  void AnswerMultipleDevice(std::function<void()>& chosen);
  void ShowNotification();
  void SceneChangeStep();
  void PlayTapSound();
  void StartServerTime();
  engine::Routine RequestNotificationPermission();
  engine::Routine LoadOfflineData();
  engine::Routine LoadOfflineAdConfig();
  engine::Routine ShowTips();
  engine::Routine SetTermsOfUseLayout();
  engine::Routine OnlineCheck();
  engine::Routine LoadParserScene();
  engine::Routine OpenPageAfterTap(std::string path);

  static inline engine::Ref<ServerDataHandler> _instance;
};

// The terms line's link row (terms, "and", privacy, placed left to right from
// the terms box's left edge, boxes anchored at the line's centre) centred in
// `line` and, when wider than the line less a margin at each end, scaled down
// about each box's left edge until it fits.
inline constexpr float kTermsRowMargin = 12.0f;
void FitTermsRow(engine::ui::RectTransform* line, engine::ui::RectTransform* terms, engine::ui::RectTransform* andText,
                 engine::ui::RectTransform* privacy);

// Registers the methods reached by name (the scheduled game load and exit
// steps, the scene's buttons). Called once by the program's start-up and by tests.
void RegisterSplashMethods();
