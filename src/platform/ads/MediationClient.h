#pragma once
// The ad-mediation service's client, as the game's AppLovin adapter
// (services/ads/adapters) sees it: start the service, tell it the player's
// consent and user id, and per ad unit load an interstitial or a rewarded ad,
// ask whether one is ready and show it. The service answers through the
// callbacks below, on the main thread, on a later frame than the call.
//
//   platform::ads::Callbacks callbacks;
//   callbacks.onRewardedAdReceivedReward = [](const std::string& unit, const Reward& r, const AdInfo& ad) {...};
//   int token = platform::ads::Subscribe(std::move(callbacks));
//   platform::ads::InitializeSdk();                    // -> onSdkInitialized
//   platform::ads::LoadRewardedAd("rv-unit-1");          // -> onRewardedAdLoaded / onRewardedAdLoadFailed
//   platform::ads::ShowRewardedAd("rv-unit-1", "Free_Coins");
//
// The stand-in on this machine: every ad unit is filled or not, after a
// delay, with a revenue per impression, as its script says (tests set one
// per unit). Each unit holds at most one ad: loading, filled (ready), or
// none once its ad has been shown. A shown ad is a placeholder screen
// presented by the game's ad sheet (app/adsheet) when one is installed
// (SetPresenter); a rewarded ad reports its reward only when it ran to its
// end. Each showing has its own impressionId.
//
// With a back end (SetBackend), a rewarded showing is opened at the back
// end's ads module as an impression, under the player's session: its id is
// the showing's impressionId and its answer gives the ad's length. When the
// ad has run to its end, the network's server half sends the back end its
// server-to-server reward callback, signed with the network's secret (the
// setting both share, AdsBackend::networkSecret; never the player's
// session), and only after that answer (or its bounded timeout) the stand-in
// raises the reward, then the hidden callback. An unreachable back end, or a
// network without its secret, changes only the game's claim later (the back
// end holds no reward for the showing, so nothing is paid): the reward
// callback still comes, under a local impressionId ("local-<n>") when the
// showing could not even be opened.
//
// The script, TARVELLO_ADS_SCRIPT (or SetScript), one entry per ad unit,
// "*" for every unit, entries split by ';', settings by ',':
//
//   TARVELLO_ADS_SCRIPT="*:fill=yes,delay=0.5,revenue=0.01;rv-unit-1:fill=no;int-unit-1:show=click"
//
//   fill=yes|no        no: the load fails with code 204 "No Fill"
//   delay=<seconds>    seconds of the game's unscaled clock from the load to its answer
//                      (real time in a window; as many game seconds in a
//                      headless run that steps faster than real time)
//   revenue=<usd>      the revenue of each impression (in every AdInfo of
//                      the showing; the revenue callback follows displayed)
//   seconds=<seconds>  the ad's length when no back end gives one
//   show=complete|skip|click|displayfail, the outcome of a show when no
//                      presenter is installed (headless runs):
//     complete     displayed, revenue, (the ad's length) reward (rewarded
//                  ads only: label "reward", amount 1), hidden
//     skip         displayed, revenue, hidden: no reward
//     click        clicked BEFORE displayed, then as complete
//     displayfail  display failed (code -4205), the ad is used up
//   With a presenter, it decides complete or skip (ran to its end or
//   closed early); click and displayfail still apply.
//
// A load while the unit's ad is loading gets that one answer; while an ad
// is ready, loaded again. A unit may load its next ad while its last one is
// on screen.
//
// A unit's entry starts from the "*" entry, whatever their order; a setting
// it leaves out keeps the "*" one. Without a script every unit fills after
// 0.5 s with revenue 0.01 (a test device), 0 s long, show=complete. A script
// that cannot be read is logged and the defaults serve.
//
// Callbacks of one showing, rewarded (interstitials the same without the
// reward): [clicked], displayed, revenue paid, ... [reward], hidden. A show
// of a unit with no ad ready fails its display with code -24; a show while
// another ad is on screen with code -23. Every callback comes on the main
// thread, on a later frame than the call that caused it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ads {

// The service's description of one ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "INTER", "REWARDED"
  std::string networkName;
  std::string networkPlacement;
  std::string placement;  // the placement passed to the show
  std::string creativeIdentifier;
  double revenue = 0;
  std::string revenuePrecision;
  std::int64_t latencyMillis = 0;
  std::string dspName;
  // This one showing of the ad; empty before it is shown.
  std::string impressionId;
};

struct ErrorInfo {
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
  std::string mediatedNetworkErrorMessage;
  std::string adLoadFailureInfo;
  std::int64_t latencyMillis = 0;
};

struct Reward {
  std::string label;
  int amount = 0;
};

using AdCallback = std::function<void(const std::string& adUnitId, const AdInfo& ad)>;
using LoadFailedCallback = std::function<void(const std::string& adUnitId, const ErrorInfo& error)>;
using DisplayFailedCallback =
    std::function<void(const std::string& adUnitId, const ErrorInfo& error, const AdInfo& ad)>;
using RewardCallback = std::function<void(const std::string& adUnitId, const Reward& reward, const AdInfo& ad)>;

// Every callback may be left empty.
struct Callbacks {
  std::function<void()> onSdkInitialized;
  AdCallback onInterstitialLoaded;
  LoadFailedCallback onInterstitialLoadFailed;
  AdCallback onInterstitialDisplayed;
  DisplayFailedCallback onInterstitialDisplayFailed;
  AdCallback onInterstitialClicked;
  AdCallback onInterstitialHidden;
  AdCallback onInterstitialRevenuePaid;
  AdCallback onRewardedAdLoaded;
  LoadFailedCallback onRewardedAdLoadFailed;
  AdCallback onRewardedAdDisplayed;
  DisplayFailedCallback onRewardedAdDisplayFailed;
  AdCallback onRewardedAdClicked;
  AdCallback onRewardedAdHidden;
  AdCallback onRewardedAdRevenuePaid;
  RewardCallback onRewardedAdReceivedReward;
};

// Adds a set of callbacks; the token removes it.
int Subscribe(Callbacks callbacks);
void Unsubscribe(int token);

void SetInvokeEventsOnMainThread(bool onMainThread);
// Starts the service (its app key is the service's own setting).
void InitializeSdk();
bool IsInitialized();
void SetHasUserConsent(bool consent);
bool HasUserConsent();
void SetUserId(const std::string& userId);
const std::string& UserId();
void SetVerboseLogging(bool verbose);
void ShowMediationDebugger();

void LoadInterstitial(const std::string& adUnitId);
bool IsInterstitialReady(const std::string& adUnitId);
void ShowInterstitial(const std::string& adUnitId, const std::string& placement);

void LoadRewardedAd(const std::string& adUnitId);
bool IsRewardedAdReady(const std::string& adUnitId);
void ShowRewardedAd(const std::string& adUnitId, const std::string& placement);

// ------------------------------------------------------------------ the stand-in

// Every wait on the back end is bounded by this many seconds.
constexpr double kAnswerTimeoutSeconds = 10.0;
// The longest ad length taken from a back end's answer or a script.
constexpr double kLongestAdSeconds = 120.0;
// The error codes the stand-in answers with.
constexpr int kNoFillCode = 204;
constexpr int kAlreadyShowingCode = -23;
constexpr int kNotReadyCode = -24;
constexpr int kDisplayFailedCode = -4205;

constexpr const char* kScriptVariable = "TARVELLO_ADS_SCRIPT";

enum class ShowOutcome { Complete, Skip, Click, DisplayFail };

// How one ad unit answers.
struct UnitScript {
  bool fill = true;
  double delaySeconds = 0.5;
  double revenue = 0.01;
  double seconds = 0;
  ShowOutcome show = ShowOutcome::Complete;
};

struct AdsScript {
  UnitScript all;  // "*"
  std::vector<std::pair<std::string, UnitScript>> units;
  // The script of one unit: its own entry, else "*".
  const UnitScript& For(const std::string& adUnitId) const;
};

// The script a text spells; nullopt (with what is wrong in `error`) when it
// spells none.
std::optional<AdsScript> ParseScript(std::string_view text, std::string* error = nullptr);
// Scripts the next loads and shows; nullopt goes back to the environment's.
void SetScript(std::optional<AdsScript> script);

// The back end that keeps the record of each rewarded showing (its ads
// module): its root ("http://127.0.0.1:<port>/") and how to get the run's
// session token (done(token, error)). Empty root: none.
struct AdsBackend {
  using TokenDone = std::function<void(const std::string& token, const std::string& error)>;
  std::string root;
  std::function<void(TokenDone)> obtainToken;
  // The network's own secret its reward callbacks are signed with (the
  // setting the back end checks them with); empty: it sends none.
  std::string networkSecret;
};
void SetBackend(AdsBackend backend);

// One showing handed to the presenter.
struct Presentation {
  std::string adUnitId;
  std::string adFormat;  // "INTER", "REWARDED"
  std::string placement;
  std::string impressionId;
  double seconds = 0;  // the ad's length
};
enum class PresentedOutcome { RanToEnd, ClosedEarly };
// Shows the ad and calls done once, when the player has closed it.
using Presenter = std::function<void(const Presentation& ad, std::function<void(PresentedOutcome)> done)>;
// Installs the presenter (empty: none, the script's show outcome decides).
void SetPresenter(Presenter presenter);

// The showing on screen now, if one is.
std::optional<Presentation> Showing();

// Forgets the callbacks, the script, the back end, the presenter, every
// unit's ad and queued answers.
void ResetForTests();

}  // namespace platform::ads
