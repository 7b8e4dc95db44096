/*
 * Runs the debug panel as a single object kept across scene loads, with its controls calling into
 * the wallet, the global state and the feature contracts. Awake elects the live panel and
 * registers it with DebugToolAccess, and OnDestroy undoes both. Text typed into a field is parsed
 * strictly before it changes anything. Grants end in SyncAfterGrant so the experience and menu
 * display follow, while several resets end in Quit. The static instance_ decides which object is
 * live, so the lifecycle methods compare against it before acting.
 */
#include "app/devtools/DebugTool.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "app/devtools/DeveloperProfileReset.h"
#include "app/mainmenu/MainMenuState.h"
#include "contracts/Ads.h"
#include "contracts/Analytics.h"
#include "contracts/CloudSave.h"
#include "contracts/Contract.h"
#include "contracts/DailyChallenge.h"
#include "contracts/Leagues.h"
#include "contracts/Notifications.h"
#include "contracts/Offers.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "contracts/events/Festival.h"
#include "contracts/events/TowerEvent.h"
#include "core/devtools/DevToolKeys.h"
#include "core/savedkeys/SavedKeyStore.h"
#include "core/timing/Scheduler.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/json/JsonRecord.h"
#include "engine/storage/Resources.h"
#include "engine/system/Application.h"
#include "engine/text/Format.h"
#include "engine/text/Number.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"
#include "state/wallet/GameManagerWallet.h"

namespace {

// The elected panel. Awake sets it, and OnDestroy clears it only when called on that same panel.
DebugTool* instance_ = nullptr;

// Accepts a whole decimal number and nothing else: "-25" gives -25, while "", "12a", " 5", "+5"
// and a value beyond 32 bits give nullopt. The check of ptr against end is what turns down
// trailing text, since from_chars stops quietly at the first character it cannot use.
std::optional<int32_t> ParseInt(const std::string& text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Same strictness as ParseInt: the entire text has to be consumed, so "1.5" is read and "1.5x" is
// not. from_chars ignores the locale, so the decimal separator is a point on every device.
std::optional<float> ParseFloat(const std::string& text) {
  if (text.empty()) return std::nullopt;
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The cloud copy's record as the conflict check logs it.
struct LoggedDataInfo {
  // The field list is what ToJson writes out, so a new member has to be named here as well to show
  // up in the log.
  TRV_JSON_FIELDS(LoggedDataInfo, deviceID, timeWhenSaved, lastTimeSaved)
  std::string deviceID;
  std::string timeWhenSaved;
  int64_t lastTimeSaved = 0;
};

// The tool's amount moves the balance either way: a negative one takes
// coins or gems away, down to none.
void Grant(contracts::Currency currency, int32_t amount) {
  constexpr contracts::CurrencySource kTool{"Developer Tool"};
  if (amount >= 0) {
    GameManagerWallet::Add(currency, amount, kTool);
  } else {
    // Capped at the balance so that Spend is not asked for more than there is: -500 with 200 coins
    // left takes 200. The amount is widened to 64 bits before the sign flips, because the lowest
    // 32-bit value has no positive counterpart.
    const int64_t taken = std::min<int64_t>(-static_cast<int64_t>(amount), GameManagerWallet::Balance(currency));
    GameManagerWallet::Spend(currency, taken, kTool);
  }
}

}  // namespace

// The caller's location travels along so that a missing panel is noted against the code that
// asked, not against this function. Callers still have to handle null.
DebugTool* DebugTool::instance(const engine::SourceLocation& caller) {
  return engine::NoteIfMissing<DebugTool>(instance_, "DebugTool::instance", caller);
}

void DebugTool::Awake() {
  // A scene that holds another copy of the panel loses that copy here; the first one stays. The
  // early return keeps the newcomer from taking over instance_ or the access registration.
  if (instance_ && instance_ != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance_ = this;
  DevTools::DebugToolAccess::set_livePanel(this);
  engine::DontDestroyOnLoad(gameObject());
}

void DebugTool::OnEnable() {
  // A duplicate lives on until the end of the frame after Awake asks for its destruction, so it
  // must not subscribe to the event in the meantime.
  if (instance_ != this) return;
  TimeScale();
  // The tick may have been left on when the panel was disabled, so it starts hidden each time.
  if (engine::GameObject* tick = csTick.get()) tick->SetActive(false);
  if (engine::Event<>* applied = contracts::Get<contracts::Social>().csApplied())
    applied->Add(engine::Delegate<>::Bind(this, &DebugTool::CsApplied));
}

void DebugTool::OnDisable() {
  // Mirrors the Add in OnEnable with an equal delegate. Without it the event would keep a binding
  // to a disabled or destroyed panel.
  if (engine::Event<>* applied = contracts::Get<contracts::Social>().csApplied())
    applied->Remove(engine::Delegate<>::Bind(this, &DebugTool::CsApplied));
}

void DebugTool::CsApplied() {
  engine::GameObject* tick = csTick.get();
  if (!tick) return;
  tick->SetActive(true);
  // The delayed call holds a Ref, not the raw pointer, and resolves it when it runs, so a tick
  // destroyed within that second is skipped.
  engine::Ref<engine::GameObject> shown = tick;
  Utilities::Scheduler::Schedule(
      kCsTickSeconds, {},
      [shown] {
        if (engine::GameObject* t = shown.get()) t->SetActive(false);
      },
      /*canPause=*/false, /*deleteOnSceneChange=*/true);
}

void DebugTool::OnDestroy() {
  // A duplicate being destroyed must leave the live panel's registration alone. The same test
  // makes a second call harmless, because instance_ is null by then.
  if (instance_ != this) return;
  instance_ = nullptr;
  if (DevTools::DebugToolAccess::livePanel() == this) DevTools::DebugToolAccess::set_livePanel(nullptr);
}

// Unregisters already at quit; the destruction that follows then returns at the first check.
void DebugTool::OnApplicationQuit() { OnDestroy(); }

bool DebugTool::IsDebugEnabledForCurrentUser() { return DevTools::DebugToolAccess::IsDebugEnabledForCurrentUser(); }

void DebugTool::OpenDebug() {
  // Access is asked again at each opening, so a change of player or record takes effect without
  // recreating the panel.
  if (!IsDebugEnabledForCurrentUser()) return;
  if (engine::GameObject* root = debugParent.get()) root->SetActive(true);
}

void DebugTool::CloseDebug() {
  if (engine::GameObject* root = debugParent.get()) root->SetActive(false);
}

void DebugTool::CheckAndUpdateDebugTool() {
  if (IsDebugEnabledForCurrentUser()) return;
  // No longer the live panel from here on, though the object goes at the end
  // of the frame: a record applied in between finds none.
  OnDestroy();
  // The engine's own OnDestroy call comes later and finds instance_ already cleared.
  engine::Destroy(gameObject());
}

void DebugTool::TimeScale() {
  if (engine::ui::InputField* field = _timeScale.get()) field->set_text(engine::ToString(engine::Time::timeScale()));
}

void DebugTool::UpdateTimeScale() {
  engine::ui::InputField* field = _timeScale.get();
  if (!field) return;
  const std::optional<float> scale = ParseFloat(field->text());
  // A negative or absurd scale would stall or race the game's clock.
  if (!scale || *scale < 0.0f || *scale > 100.0f) return;
  engine::Time::set_timeScale(*scale);
}

void DebugTool::SyncAfterGrant() {
  PlayerExperience::IncreaseXPForSourceAndSync();
  // The flag is lowered before the menu is refreshed, so that a hold on the display left by other
  // code does not outlast the grant. Outside the menu there is no instance and only the flag
  // changes.
  MainMenuState::dontUpdateHUD = false;
  if (MainMenuState* menu = MainMenuState::instance()) menu->UpdateTreasury();
}

void DebugTool::AddRewards() {
  engine::ui::InputField* amountField = _rewardVal.get();
  if (!amountField) return;
  const std::optional<int32_t> amount = ParseInt(amountField->text());
  if (!amount) return;
  // The dropdown's index is used directly as the enum value, so its options must keep the order of
  // RewardDataType. With no dropdown set the index is 0.
  const auto kind = static_cast<contracts::RewardDataType>(_rewardType ? _rewardType->value() : 0);
  switch (kind) {
    case contracts::RewardDataType::Coins:
      Grant(contracts::Currency::Coins, *amount);
      break;
    case contracts::RewardDataType::Gems:
      Grant(contracts::Currency::Gems, *amount);
      break;
    case contracts::RewardDataType::NoBurn:
    case contracts::RewardDataType::JukeBox:
      // The boosters are not wallet currencies; the festival contract takes the kind as its plain
      // number.
      contracts::Get<contracts::Festival>().GiveRewards(static_cast<int>(kind), *amount, false);
      break;
    default:
      // Any other kind leaves before SyncAfterGrant, since nothing was granted.
      return;
  }
  SyncAfterGrant();
}

// Sets both balances directly instead of spending them down, with a reason text handed to the
// wallet for each.
void DebugTool::ResetCoinsNGems() {
  GameManagerWallet::SetOutright(contracts::Currency::Coins, 0, "the developer tool's reset");
  GameManagerWallet::SetOutright(contracts::Currency::Gems, 0, "the developer tool's reset");
  SyncAfterGrant();
}

bool DebugTool::IsOnGameScene() {
  const std::string& scene = engine::SceneManager::GetActiveScene().name();
  return scene.find("City") != std::string::npos || scene.find("RVF") != std::string::npos;
}

void DebugTool::OnLevelWinButtonTap() {
  // Both conditions are needed: endLevel may be unset, and calling an empty std::function throws.
  if (IsOnGameScene() && endLevel) endLevel(true);
}

void DebugTool::OnLevelLoseButtonTap() {
  if (IsOnGameScene() && endLevel) endLevel(false);
}

void DebugTool::OnStarCountValueChanged() {
  // The dropdown counts from 0 and stars from 1, so its third option, index 2, gives 3. Without a
  // dropdown the count is 1.
  _starCount = (_starCountDropDown ? _starCountDropDown->value() : 0) + 1;
  engine::Log::Warning(engine::Format("Star count value updated to  : {0}", _starCount));
}

void DebugTool::GetSkillet() {
  contracts::TowerEvent& tower = contracts::Get<contracts::TowerEvent>();
  // Sets the collected number to the required one outright, so repeated taps do not add up.
  tower.SetSkilletCollected(tower.GetRequiredSkillet(), false);
}

void DebugTool::PostScoreToLb() { contracts::Get<contracts::Leagues>().PostScoreToLeaderboard(3); }

void DebugTool::GetLeaderboard() {
  contracts::Get<contracts::Leagues>().InitiateApiCall(
      contracts::LLAPI::LLAPI_GetLeaderboard, [](bool success, const std::string& result) {
        engine::Log::Info(engine::Format("LlApi:: status  : {0}\tresult  : {1}", success ? "True" : "False", result));
      });
}

void DebugTool::UploadDataToCloud() { contracts::Get<contracts::CloudSave>().SaveAllDataToCloud(); }

void DebugTool::ForceCheckConflict() {
  contracts::Get<contracts::CloudSave>().GetServerDataDeviceId([](const contracts::DataInfo& info) {
    // The contract's DataInfo is copied into LoggedDataInfo, which carries the JSON field list
    // that ToJson needs.
    engine::Log::Info("Force Download:\n" +
                      engine::ToJson(LoggedDataInfo{info.deviceID, info.timeWhenSaved, info.lastTimeSaved}));
  });
}

void DebugTool::RefreshQuest() { contracts::Get<contracts::Quests>().ResetQuestData(); }

void DebugTool::UnloadUnusedAssets() { engine::Resources::UnloadUnusedAssets(); }

void DebugTool::LaunchIronSourceTestSuit() { contracts::Get<contracts::Ads>().LaunchTestSuit(); }

const std::string& DebugTool::DefaultCsMessage() {
  // A function-local static is built on first use and lives until exit, so the returned reference
  // stays valid.
  static const std::string message =
      "PUSH|{\"gc\":1000000,\"pc\":1000000,\"progressLocation\":[0,1,2,3,4,5,6,7,8,9,10],"
      "\"progressLevel\":[40,40,40,40,40,40,40,40,40,40,40],\"playerLevel\":45,\"xp\":9999}|";
  return message;
}

void DebugTool::GetDefaultCsData() {
  // The message has to be stored before the social contract is called, so that it is in place when
  // the restore runs.
  Global::set_FirebaseMessage(DefaultCsMessage());
  contracts::Get<contracts::Social>().SavePlayerLostData();
}

void DebugTool::ResetStreetAnnouncementPopup() {
  contracts::Get<contracts::Notifications>().ResetAnnouncementProgressData();
}

void DebugTool::ResetPlayerProfileData() {
  contracts::Get<contracts::Social>().ResetPlayerProfileProgressionData();
  Quit();
}

void DebugTool::ResetRollingOffersData() {
  contracts::Get<contracts::Offers>().ResetRollingOffersProgressionData();
  Quit();
}

void DebugTool::ResetDailyChallengeData() {
  contracts::Get<contracts::DailyChallenge>().ResetProgressionData();
  Quit();
}

void DebugTool::ResetConsentInfo() {
  engine::Log::Info("[DebugTool] Consent reset: the consent form asks again");
  contracts::Get<contracts::Analytics>().ResetConsentInfo();
}

void DebugTool::ResetNoAdsData() {
  contracts::Get<contracts::Offers>().ResetNoAdsProgressionData();
  Quit();
}

void DebugTool::ResetPiggyBank() {
  contracts::Offers& offers = contracts::Get<contracts::Offers>();
  // The active flag goes down before the reset, and the data and UI update comes last so that it
  // shows the final state. This reset does not quit the game.
  offers.set_IsPayerPiggyBankActive(false);
  offers.ResetPiggyBank();
  offers.UpdateDataAndUI();
}

void DebugTool::AddGemsToPiggyBank() { contracts::Get<contracts::Offers>().OnTapCheat(); }

void DebugTool::CopyIdToClipboard() {
  engine::GUIUtility::set_systemCopyBuffer(engine::Format("PlayFabID: {0}\nFCM Token: {1}\nAB test token: {2}",
                                                          contracts::Get<contracts::CloudSave>().PlayfabID(),
                                                          contracts::Get<contracts::Analytics>().pushMessageToken(),
                                                          DevTools::kDevToolKeys["TrvTokenForAbTest"].GetString()));
}

void DebugTool::Quit() {
  // Only requests the quit, so the caller's remaining lines still run. With no current engine it
  // does nothing.
  if (engine::Engine* e = engine::Engine::TryCurrent()) e->RequestQuit();
}

void DebugTool::ResetPayerToNonPayer() {
  // Count and spend are cleared together; clearing one alone would leave a record of spend without
  // purchases or the reverse.
  Global::set_noOfPurchasesDone(0);
  Global::set_totalUsdSpentOnIap(0);
  Quit();
}

void DebugTool::ClearLocalData() {
  SavedKeyStore::DeleteEverything();
  engine::Log::Error("Deleted Local Data!");
  Quit();
}

void DebugTool::StopGamePlay() { Quit(); }

void DebugTool::OnClickConfirmDeleteProfile() { DeveloperProfileReset::Run(this); }

void DebugTool::ResetForTests() {
  // Puts the statics back to their starting values, since they outlive any single panel and would
  // carry over from one test to the next.
  instance_ = nullptr;
  _starCount = 1;
}
