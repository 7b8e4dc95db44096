#pragma once
// The ad manager (AdManager): the game's front to advertising. Its run-wide
// state (the once-per-run start, the placement in flight, the click guards,
// the reward amounts) lives for the run; each scene's ad buttons belong to
// that scene. CheckAdStatus decides whether a placement's button is offered.
//
// One AdManager component per scene (the scene's views add it and fill its
// button sets); the first one of a scene registers itself, a second one in
// the same scene removes itself. Its run-wide state stays in Statics(), so
// the next scene's manager goes on where this one stopped:
//
//   ads::manager::AdManager* manager = ads::manager::AdManager::instance();
//   ads::manager::Statics().isAdForFreeCoinClicked = true;     // a show flow's click guard
//   ads::manager::AdStatus s = ads::manager::CheckAdStatus(contracts::AdPlacement::Free_Coins);
//
// The once-per-run start, with the first manager: the front is set up for
// the configured network and given the back end's player id (at once when
// the login has answered, else when PlayfabIDCreated comes); then the
// player's consent (true only for consent received or not required), verbose
// logging, and the network's start. The consent is given again each time the
// consent flow ends (GoogleConsentCompletedSignal). Once the network has
// started, the first rewarded ads are loaded.
//
// A scene's ad buttons are built when first shown: a button set may carry a
// builder that the manager calls before CheckAdStatus reads the set.
//
// Main thread only.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/Ads.h"
#include "engine/core/Component.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace ads::system {
class AdsSystemManager;
}

namespace ads::manager {

inline constexpr const char* TAG = "[Ads][AdManager]";
// A log line of the manager: the tag, a space, the text.
std::string Tagged(std::string_view text);

// The answer of CheckAdStatus. Default: no decision (a mode without ads, a
// placement not handled here, or an ad ready that is not to be offered now).
enum class AdStatus { available = 0, unavailable = 1, limitOver = 2, Default = 3 };
std::string_view AdStatusName(AdStatus status);

// The mediation network of the ads module; its member name is the network
// text handed to the module and written into analytics as the source name.
enum class AdNetwork { IronSource = 0, AppLovin = 1, AdMob = 2 };
std::string_view AdNetworkName(AdNetwork network);

// The scene's button sets: every reference may be absent and is then skipped.
// `build`, when set, makes the set's objects and answers whether it could
// (the screen they hang on may not be made yet); the manager calls it before
// it reads the set, until it has answered true.
struct LevelEarningBoosterObjects {
  engine::Ref<engine::GameObject> adEnabledButtton;
  engine::Ref<engine::GameObject> adDisabledButtton;
  engine::Ref<engine::GameObject> adEnabledButttonTextBg;
  engine::Ref<engine::GameObject> adDisabledButttonTextBg;
  engine::Ref<engine::ui::Text> watchAndEarnText;
  engine::Ref<engine::ui::Text> moreAdsLaterText;
  engine::Ref<engine::ui::Text> rewardAmountText;
  // The result screen's labels the reward step reads and writes.
  engine::Ref<engine::ui::Text> totalBalanceLabel;
  engine::Ref<engine::ui::Text> bonusAmountLabel;
  std::function<bool()> build;
};

struct FreeCoinObjects {
  engine::Ref<engine::GameObject> adEnabledButtton;
  engine::Ref<engine::GameObject> adDisabledButtton;
  engine::Ref<engine::GameObject> offerWallEnableButton;
  engine::Ref<engine::GameObject> offerWallDisableButton;
  std::function<bool()> build;
};

struct ExteriorUpgradeSpeedupObjects {
  engine::Ref<engine::ui::Text> rewardInfoTextForEnableButton;
  engine::Ref<engine::ui::Text> rewardInfoTextForDisableButton;
  engine::Ref<engine::GameObject> adEnabledButtonForExterior;
  engine::Ref<engine::GameObject> adDisabledButtonForExterior;
  // Where the selected item's reward button stands (its "RewardButtonPos"),
  // if the exterior screen has one for that item.
  std::function<engine::Transform*(int item)> rewardButtonPos;
  std::function<bool()> build;
};

struct CappedTVObjects {
  engine::Ref<engine::GameObject> adEnabledButtton;
  engine::Ref<engine::GameObject> adDisabledButtton;
  engine::Ref<engine::ui::Text> cappedTVTimer;
  engine::Ref<engine::GameObject> NextAdAvailablePopup;
  engine::Ref<engine::ui::Text> NextAdAvailablePopupTimerText;
  engine::Ref<engine::ui::Text> NextAdAvailableTitle;
  std::function<bool()> build;
  // The button group (the parent of adEnabledButtton) and the timer group
  // (the parent of cappedTVTimer); null when absent.
  engine::GameObject* ButtonGroup() const;
  engine::GameObject* TimerGroup() const;
};

struct FreeSpinObjects {
  engine::Ref<engine::GameObject> adEnabledButtton;
  engine::Ref<engine::GameObject> adDisabledButtton;
  engine::Ref<engine::ui::Text> freeSpinTimer;
  engine::Ref<engine::ui::Text> freeSpinFreeText;
  engine::Ref<engine::ui::Text> freeSpinText;
  std::function<bool()> build;
};

// The revenue milestones, ascending (the scene may change them).
inline constexpr std::array<float, 22> kThresholdForFacebook = {
    0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5, 10, 20, 50};
inline constexpr std::array<float, 8> kThresholdForSingular = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1, 2};

// The scene's ad manager.
class AdManager : public engine::Behaviour {
  TRV_COMPONENT(AdManager, "AdManager")

 public:
  // The registered manager; none when the scene has none.
  static AdManager* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());

  // The network to use (copied into the run's state at the first start).
  AdNetwork currentAdNetwork = AdNetwork::AppLovin;

  LevelEarningBoosterObjects levelEarningBoosterObjects;
  FreeCoinObjects freeCoinObjects;
  ExteriorUpgradeSpeedupObjects exteriorUpgradeSpeedupObjects;
  CappedTVObjects cappedTVObjects;
  FreeSpinObjects freeSpinObjects;
  // The result screen's earning percentage label.
  engine::Ref<engine::ui::Text> levelResultStateBonusTextRef;
  // Only its presence is asked.
  engine::Ref<engine::GameObject> capTVPos1;
  engine::Ref<engine::GameObject> coinParticle;
  engine::Ref<engine::GameObject> timerParticleForExterior;

  std::array<float, 22> thresholdForFacebook = kThresholdForFacebook;
  std::array<float, 8> thresholdForSingular = kThresholdForSingular;

  bool isVerboseLogging = false;
  // Set by the result screen when it offers the earnings ad; cleared when
  // the player leaves or retries.
  bool isAdShownOnResultScreen = false;

  // Per-scene state.
  bool isTimerRunningForFreeSpin = false;
  bool isTimerRunningForSpin = false;
  bool isTimerRunningForCappedTV = false;
  bool isAdForFreeSpinClicked = false;
  bool isAdForPartyBusClicked = false;
  bool isAdForCappedTVClicked = false;
  bool isLevelEarningBoosterReceived = false;
  bool isPartyBusBoosterReceived = false;
  bool isCasinoBoosterReceived = false;
  float unscaledTime = 0;
  std::string timeRemainingForCappedTV = "-h:-m:-s";
  int cappTVAdState = -1;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Calls the placement's set's builder until it has built the set.
  void EnsureBuilt(contracts::AdPlacement placement);

 private:
  static inline engine::Ref<AdManager> instance_;
  bool builtLevelEarning_ = false, builtFreeCoin_ = false, builtExterior_ = false, builtCappedTv_ = false,
       builtFreeSpin_ = false;
};

// The class-level state, one per run.
struct AdManagerStatics {
  bool isInit = false;        // the network set up this run
  bool isConsentSet = false;  // consent given and the module started this run
  // The placement of the rewarded ad in flight; set by each show flow just
  // before it asks for an ad.
  contracts::AdPlacement adPlacement = contracts::AdPlacement::Default;
  AdNetwork CurrentAdNetwork = AdNetwork::IronSource;
  // Click guards: while one is set its button is ignored.
  bool isAdForLevelEarningClicked = false;
  bool isAdForFreeCoinClicked = false;
  bool isAdForLTDOTDRewardsClicked = false;
  bool isAdForExteriorUpgradeClicked = false;
  bool isAdForInteriorUpgradeClicked = false;
  // The reward amounts, read again at every manager's start.
  int rewardCoinAmountForFreeCoin = 20;
  int rewardPercentForLevelEarningBooster = 30;
  int reducePercentForExteriorUpgradeSpeedup = 50;
  int rewardAmountForLevelEarningBooster = 0;
  // The level's coins the doubling's percent is taken of (the result
  // screen's basic amount).
  int levelEarningBasicAmount = 0;
  int coolDownTimerForFreeSpinInMin = 120;
  int tick = 0;
  int itemSelectedForExterior = -1;
  int upgradeLevelForExterior = 0;
  std::string analyticsNameForExterior;
  double _lastLTDOTDAdRevenue = 0;
  std::string _lastLTDOTDAdRevenueCurrency;
};
AdManagerStatics& Statics();

// The network name the run set up (CurrentAdNetwork's member name).
std::string CurrentNetworkName();

// The reward amounts "AdsData" gives, with their defaults: free coins 20
// (the authored amount when the data names none), the earnings booster's
// and the exterior speed-up's percentages 50. Each is truncated toward zero;
// a value that is no number, negative or out of range keeps the default,
// with a log line.
struct RewardAmounts {
  int freeCoins = 20;
  int levelEarningPercent = 50;
  int exteriorSpeedupPercent = 50;
};
RewardAmounts ReadRewardAmounts();

// CheckAdStatus with its answer (the contract's member drops it).
AdStatus CheckAdStatus(contracts::AdPlacement placement);
// Consent received or not required: ads may be personalised.
bool GetUserConsentStatus();
// Hands the consent flag to the front.
void SetUserConsent(bool consent);

// The contract's ad-manager members (contracts::Ads), in its order.
bool HasAdManager();
bool isAdShownOnResultScreen();
void set_isAdShownOnResultScreen(bool value);
void RefreshCappedTVAdState();
int itemSelectedForExterior();
void set_itemSelectedForExterior(int item);
bool IsAdOrOfferWallInFlight();
engine::GameObject* coinParticle();
int TotalAdsViewedCount();
void set_TotalAdsViewedCount(int count);

// The front the manager talks to: the run's (ads::system::Front()) unless a
// test put its own.
system::AdsSystemManager* ManagerFront();
void UseFrontForTests(system::AdsSystemManager* front);
// Forgets the run's state (Statics, the start, the subscriptions).
void ResetForTests();

void InstallForRun(engine::Engine& engine);

}  // namespace ads::manager
