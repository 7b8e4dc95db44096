/*
 * Plays an ad mediation service: loads and shows are answered from a script, through queued
 * callbacks. All state sits in one Run reached through TheRun, whose epoch tells late answers from
 * current ones. Load takes a unit from None through Loading to Ready; Show moves the ad out of its
 * unit onto the screen, and Begin, Displayed, Ended and Hidden carry it to its end. With a back
 * end, a rewarded showing also opens an impression there in Begin, and Ended waits for the signed
 * reward callback's answer before Rewarded raises the reward.
 */
#include "platform/ads/MediationClient.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameQueue.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "platform/backend/ads/AdsProtocol.h"

namespace platform::ads {

namespace {

using engine::JsonNode;
namespace protocol = platform::backend::ads;

constexpr const char* kTag = "[AppLovin stand-in] ";

// The callbacks of one ad format.
struct FormatCallbacks {
  const char* format;  // as AdInfo::adFormat
  AdCallback Callbacks::*loaded;
  LoadFailedCallback Callbacks::*loadFailed;
  AdCallback Callbacks::*displayed;
  DisplayFailedCallback Callbacks::*displayFailed;
  AdCallback Callbacks::*clicked;
  AdCallback Callbacks::*hidden;
  AdCallback Callbacks::*revenuePaid;
};
// Queued lambdas capture these tables by reference and OnScreen keeps a pointer to one, so both
// need static storage. The pointer's identity matters too: a showing is a rewarded one when it
// equals &kRewarded.
constexpr FormatCallbacks kInterstitial{"INTER",
                                        &Callbacks::onInterstitialLoaded,
                                        &Callbacks::onInterstitialLoadFailed,
                                        &Callbacks::onInterstitialDisplayed,
                                        &Callbacks::onInterstitialDisplayFailed,
                                        &Callbacks::onInterstitialClicked,
                                        &Callbacks::onInterstitialHidden,
                                        &Callbacks::onInterstitialRevenuePaid};
constexpr FormatCallbacks kRewarded{"REWARDED",
                                    &Callbacks::onRewardedAdLoaded,
                                    &Callbacks::onRewardedAdLoadFailed,
                                    &Callbacks::onRewardedAdDisplayed,
                                    &Callbacks::onRewardedAdDisplayFailed,
                                    &Callbacks::onRewardedAdClicked,
                                    &Callbacks::onRewardedAdHidden,
                                    &Callbacks::onRewardedAdRevenuePaid};

// One ad unit of one format: at most one ad, loading or ready.
struct Unit {
  // None covers a unit never loaded, one whose load failed and one whose ad a show has taken.
  enum class State { None, Loading, Ready };
  State state = State::None;
  AdInfo ad;
};

// The ad on screen.
struct OnScreen {
  const FormatCallbacks* callbacks = nullptr;
  AdInfo ad;
  // Copied when the show starts, so a script set later does not touch a showing under way.
  UnitScript script;
  // Set in Begin from the script, then replaced by the back end's length when the showing is
  // recorded.
  double seconds = 0;
  // The back end holds an impression for it, to be told of its end.
  bool recorded = false;
};

struct Run {
  // The engine of this run of the game (its serial): a new one starts the
  // service afresh.
  unsigned long long engine = 0;
  // Answers queued before a reset are dropped when they come.
  int epoch = 0;
  std::map<int, Callbacks> subscribers;
  int nextToken = 1;
  bool initialized = false;
  bool initializing = false;
  bool consent = false;
  std::string userId;
  std::map<std::string, Unit> units;  // by format and unit id
  std::optional<OnScreen> onScreen;
  std::optional<AdsScript> script;
  AdsBackend backend;
  Presenter presenter;
  // This counter and the next restart with a new engine, so the ids built from them are unique
  // within one run only.
  int impressions = 0;
  int creatives = 0;
};
// The service's state, kept for one run of the game: under a new engine
// (a new run in the same process) the units, the ad on screen, the start
// and what the run's manager handed it (the player's consent and id, as a new
// start of the game has neither) are forgotten; the subscribers, the script,
// the back end and the presenter stay.
Run& TheRun() {
  static Run run;
  engine::Engine* current = engine::Engine::TryCurrent();
  // With no engine current the state is left as it is, so subscribers and settings given before
  // the first engine are still there when it starts.
  if (current && current->serial() != run.engine) {
    Run next;
    next.engine = current->serial();
    // Counts on from the old value instead of starting at 0: an answer queued at epoch 3 then
    // meets epoch 4 and is dropped.
    next.epoch = run.epoch + 1;
    next.subscribers = std::move(run.subscribers);
    // Goes with the kept subscribers, so a new subscription cannot be given a token still in use.
    next.nextToken = run.nextToken;
    next.script = std::move(run.script);
    next.backend = std::move(run.backend);
    next.presenter = std::move(run.presenter);
    run = std::move(next);
  }
  return run;
}

// A script from SetScript wins over the environment's. The environment text is parsed again only
// when it has changed, so a bad one is logged once and not at each load. Callers copy the
// UnitScript they need, as the referenced script can be replaced later.
const AdsScript& CurrentScript() {
  static AdsScript fromEnvironment;
  static std::string read;
  static bool readOnce = false;
  if (TheRun().script) return *TheRun().script;
  const char* text = std::getenv(kScriptVariable);
  const std::string now = text ? text : "";
  if (readOnce && now == read) return fromEnvironment;
  readOnce = true;
  read = now;
  // Emptied before parsing, so a text that cannot be read leaves the defaults and not the script
  // before it.
  fromEnvironment = {};
  if (now.empty()) return fromEnvironment;
  std::string error;
  if (std::optional<AdsScript> script = ParseScript(now, &error))
    fromEnvironment = *script;
  else
    engine::Log::Warning(std::string(kTag) + kScriptVariable + " is not understood (" + error +
                         "); every ad unit answers as by default");
  return fromEnvironment;
}

// Calls `member` of every subscriber with `args`; a subscriber removed by an
// earlier handler of the same raise is not called.
template <typename F, typename... Args>
void Raise(F Callbacks::*member, const Args&... args) {
  // The tokens are gathered first because a handler may subscribe or unsubscribe, which changes
  // the map during the loop. A subscriber added by a handler is first called at the next raise.
  std::vector<int> tokens;
  for (const auto& [token, callbacks] : TheRun().subscribers) tokens.push_back(token);
  for (int token : tokens) {
    const auto it = TheRun().subscribers.find(token);
    if (it == TheRun().subscribers.end() || !(it->second.*member)) continue;
    // Called through a copy, so the function outlives its entry if the handler unsubscribes
    // itself.
    F handler = it->second.*member;
    handler(args...);
  }
}

// The format is part of the key, so one id used for both formats makes two separate units,
// "INTER|a" and "REWARDED|a".
std::string Key(const FormatCallbacks& f, const std::string& adUnitId) {
  return std::string(f.format) + "|" + adUnitId;
}

engine::FrameQueue& Queue() {
  static engine::FrameQueue queue;
  return queue;
}

// Runs fn on a later frame unless the stand-in was reset in between; not
// before delaySeconds of real time and unscaledDelaySeconds of the game's
// unscaled clock.
void Soon(std::function<void()> fn, double delaySeconds = 0, double unscaledDelaySeconds = 0) {
  const int epoch = TheRun().epoch;
  Queue().Post(
      [epoch, fn = std::move(fn)] {
        if (TheRun().epoch == epoch) fn();
      },
      delaySeconds, unscaledDelaySeconds);
}

ErrorInfo Error(int code, std::string message) {
  ErrorInfo error;
  error.code = code;
  error.message = std::move(message);
  return error;
}

void Load(const FormatCallbacks& f, const std::string& adUnitId) {
  Unit& unit = TheRun().units[Key(f, adUnitId)];
  if (unit.state == Unit::State::Loading) return;  // its answer is on the way
  if (unit.state == Unit::State::Ready) {
    return Soon([&f, adUnitId] {
      // Looked up again on arrival: the ad may have been shown in the meantime, and a unit that is
      // not Ready raises nothing here.
      const Unit& u = TheRun().units[Key(f, adUnitId)];
      if (u.state == Unit::State::Ready) Raise(f.loaded, adUnitId, u.ad);
    });
  }
  unit.state = Unit::State::Loading;
  // Fixed at the load, so a script set while the answer waits affects later loads only.
  const UnitScript script = CurrentScript().For(adUnitId);
  // The latency reported is the scripted delay in milliseconds, not a measured time: 0.5 s gives
  // 500.
  const auto latency = static_cast<std::int64_t>(std::llround(script.delaySeconds * 1000));
  Soon(
      [&f, adUnitId, script, latency] {
        Unit& u = TheRun().units[Key(f, adUnitId)];
        // An answer applies only to a unit still Loading, so it cannot overwrite an ad that is
        // already there.
        if (u.state != Unit::State::Loading) return;
        if (!script.fill) {
          // Back to None before the raise, so a handler may start the next load at once.
          u.state = Unit::State::None;
          ErrorInfo error = Error(kNoFillCode, "No Fill");
          error.adLoadFailureInfo = "no network had an ad for " + adUnitId;
          error.latencyMillis = latency;
          return Raise(f.loadFailed, adUnitId, error);
        }
        u.state = Unit::State::Ready;
        // Built afresh for each fill; impressionId stays empty until the ad is shown, which is how
        // Showing tells a showing that has no id yet.
        u.ad = {};
        u.ad.adUnitIdentifier = adUnitId;
        u.ad.adFormat = f.format;
        u.ad.networkName = "AppLovin";
        u.ad.networkPlacement = adUnitId;
        u.ad.creativeIdentifier = "placeholder-" + std::to_string(++TheRun().creatives);
        u.ad.revenue = script.revenue;
        u.ad.revenuePrecision = "exact";
        u.ad.latencyMillis = latency;
        Raise(f.loaded, adUnitId, u.ad);
      },
      0, script.delaySeconds);
}

// ------------------------------------------------------------------ the back end's half

constexpr engine::WebRequestBounds kBounds{kAnswerTimeoutSeconds, 64u << 10};

// Sends text to the back end's path with the given headers; done gets the
// JSON reply, or nullopt (with a log line) when there is none. Once, on the
// main thread; an answer coming after a reset is dropped.
void SendToBackend(const std::string& root, std::string_view path, std::string text,
                   std::vector<std::pair<std::string, std::string>> headers,
                   std::function<void(const std::optional<JsonNode>&)> done) {
  // An owned copy, as finish runs later, when the characters behind the string_view may be gone.
  const std::string what(path);
  const int epoch = TheRun().epoch;
  auto finish = [epoch, done, what](const std::optional<JsonNode>& reply, const std::string& why) {
    if (TheRun().epoch != epoch) return;
    if (!reply) engine::Log::Warning(std::string(kTag) + what + " had no answer from the back end (" + why + ")");
    done(reply);
  };
  // Drops the path's first character because the root already ends in '/'. The path must not be
  // empty, or substr throws.
  auto request = engine::WebRequest::Post(root + std::string(path.substr(1)), text, "application/json");
  request->set_bounds(kBounds);
  for (const auto& [name, value] : headers) request->SetRequestHeader(name, value);
  std::string reason;
  auto op = request->TrySendWebRequest(reason);
  // Even a send refused at once is answered through the queue, so done does not run inside this
  // call.
  if (!op) return Soon([finish, reason] { finish(std::nullopt, reason); });
  op->OnCompleted([request, finish](engine::AsyncOperation&) {
    JsonNode reply;
    // The reason logged is the HTTP status if there was a response, else the request's error text,
    // else "not sent".
    if (request->result() != engine::WebRequestResult::Success)
      return finish(std::nullopt, request->responseCode() > 0
                                      ? std::to_string(request->responseCode())
                                      : (request->error().empty() ? "not sent" : request->error()));
    // Valid JSON that is an array or a bare value is turned down too, so done can look up fields
    // by name.
    if (!request->downloadHandler() || !JsonNode::TryParse(request->downloadHandler()->text(), reply) ||
        !reply.IsObject())
      return finish(std::nullopt, "a reply that is not a JSON object");
    finish(reply, "");
  });
}

// Posts body to the back end's path with the run's session (the network's
// SDK speaking for the player).
void PostToBackend(std::string_view path, const JsonNode& body,
                   std::function<void(const std::optional<JsonNode>&)> done) {
  // Copied, so obtainToken stays alive while it runs even if it leads to another SetBackend.
  const AdsBackend backend = TheRun().backend;
  const int epoch = TheRun().epoch;
  // The body is written out and the path copied now, since the token may come after the caller's
  // arguments are gone.
  backend.obtainToken([root = backend.root, path = std::string(path), text = body.Dump(), done, epoch](
                          const std::string& token, const std::string& error) {
    // Needed besides the check in SendToBackend, which reads the epoch only when it is called: a
    // token arriving after a reset would otherwise send the old run's request as part of the new
    // one.
    if (TheRun().epoch != epoch) return;
    if (token.empty()) {
      engine::Log::Warning(std::string(kTag) + path + " had no answer from the back end (no session: " + error + ")");
      return done(std::nullopt);
    }
    SendToBackend(root, path, text, {{"Authorization", "Bearer " + token}}, done);
  });
}

// The network's server-to-server reward callback for a showing that ran to
// its end: no player's session, only the network's signature of the body.
void SendRewardCallback(const AdInfo& ad, std::function<void(const std::optional<JsonNode>&)> done) {
  const AdsBackend& backend = TheRun().backend;
  JsonNode body = JsonNode::Object();
  body.Set("impressionId", JsonNode(ad.impressionId));
  body.Set("placement", JsonNode(ad.placement));
  body.Set("adUnitId", JsonNode(ad.adUnitIdentifier));
  std::string text = body.Dump();
  // The HMAC-SHA256 is taken over the exact bytes that are sent. Any change to text after this
  // point would make the signature wrong.
  const std::string signature = engine::crypto::ToHex(
      engine::crypto::HmacSha256(engine::crypto::AsBytes(backend.networkSecret), engine::crypto::AsBytes(text)));
  SendToBackend(backend.root, protocol::kRewardCallbackPath, std::move(text),
                {{std::string(protocol::kSignatureHeader), signature}}, std::move(done));
}

// The root alone is not enough, because opening an impression needs a session token.
bool HasBackend() { return !TheRun().backend.root.empty() && TheRun().backend.obtainToken; }

// ------------------------------------------------------------------ a showing

void Hidden() {
  if (!TheRun().onScreen) return;
  // The copy lets the screen be cleared before the handlers run, so a hidden handler can show the
  // next ad straight away.
  const OnScreen shown = *TheRun().onScreen;
  TheRun().onScreen.reset();
  Raise(shown.callbacks->hidden, shown.ad.adUnitIdentifier, shown.ad);
}

void Rewarded() {
  if (!TheRun().onScreen) return;
  const OnScreen shown = *TheRun().onScreen;
  // The ad still counts as on screen during this raise, so a show started by a reward handler
  // fails with -23; one started by a hidden handler does not.
  Raise(&Callbacks::onRewardedAdReceivedReward, shown.ad.adUnitIdentifier, Reward{"reward", 1}, shown.ad);
  Hidden();
}

// The ad has been closed, at its end or before.
void Ended(bool ranToEnd) {
  if (!TheRun().onScreen) return;
  const OnScreen& shown = *TheRun().onScreen;
  // Interstitials, and rewarded ads closed early, go straight to hidden with no reward.
  if (!ranToEnd || shown.callbacks != &kRewarded) return Hidden();
  // The back end knows nothing of a showing it did not record, so there is no answer to wait for.
  if (!shown.recorded) return Rewarded();
  const std::string id = shown.ad.impressionId;
  if (TheRun().backend.networkSecret.empty()) {
    engine::Log::Warning(std::string(kTag) + "the network has no secret to sign its reward callback for " + id + " (" +
                         protocol::kNetworkSecretVariable + "); a claim of it will be refused");
    return Rewarded();
  }
  SendRewardCallback(shown.ad, [id](const std::optional<JsonNode>& reply) {
    // A missing or non-boolean "rewarded" counts as no. A reply of nullopt was already logged by
    // SendToBackend, and in every case the reward is raised below.
    if (reply && !((*reply)["rewarded"].IsBool() && (*reply)["rewarded"].AsBool()))
      engine::Log::Warning(std::string(kTag) + "the back end holds no reward for " + id +
                           "; a claim of it will be refused");
    Rewarded();
  });
}

// A handler may reset the service, which empties onScreen, so it is tested and read afresh after
// each raise. The unit id is a copy and f refers to a static table, so both stay usable
// throughout.
void Displayed() {
  if (!TheRun().onScreen) return;
  OnScreen& shown = *TheRun().onScreen;
  const std::string unit = shown.ad.adUnitIdentifier;
  const FormatCallbacks& f = *shown.callbacks;
  if (shown.script.show == ShowOutcome::Click) Raise(f.clicked, unit, shown.ad);
  if (!TheRun().onScreen) return;
  Raise(f.displayed, unit, TheRun().onScreen->ad);
  if (!TheRun().onScreen) return;
  Raise(f.revenuePaid, unit, TheRun().onScreen->ad);
  if (!TheRun().onScreen) return;
  const OnScreen& now = *TheRun().onScreen;
  if (TheRun().presenter) {
    Presentation p{unit, now.ad.adFormat, now.ad.placement, now.ad.impressionId, now.seconds};
    const int epoch = TheRun().epoch;
    const std::string impression = now.ad.impressionId;
    auto done = [epoch, impression](PresentedOutcome outcome) {
      if (TheRun().epoch != epoch) return;
      // Queued because the presenter may call done before it returns; the ending then still comes
      // on a later frame.
      Soon([impression, outcome] {
        // Matched by impression id, so a late done from an ad already hidden cannot end the one
        // shown after it.
        if (TheRun().onScreen && TheRun().onScreen->ad.impressionId == impression)
          Ended(outcome == PresentedOutcome::RanToEnd);
      });
    };
    // Run from a copy, so it survives a SetPresenter call made while it is running.
    Presenter presenter = TheRun().presenter;
    return presenter(p, done);
  }
  // Only Skip ends at once. Click runs its whole length like Complete, and DisplayFail has already
  // left in Begin.
  const bool ranToEnd = now.script.show != ShowOutcome::Skip;
  // The length goes to Soon as real time, unlike a load's delay, which is measured on the unscaled
  // clock.
  Soon([ranToEnd] { Ended(ranToEnd); }, ranToEnd ? now.seconds : 0);
}

// Gives the back end's length kept within 0 to 120 s, or the fallback when the value is not a
// number.
double Length(const JsonNode& seconds, double fallback) {
  if (!seconds.IsNumber()) {
    engine::Log::Warning(std::string(kTag) + "the back end named no length for the ad; " + std::to_string(fallback) +
                         " s");
    return fallback;
  }
  const double s = seconds.AsDouble();
  // Written as !(s >= 0) so that NaN is caught as well, which clamp would pass through. A length
  // of -3 gives 0, 500 gives 120 and NaN gives 0.
  if (!(s >= 0) || s > kLongestAdSeconds) {
    engine::Log::Warning(std::string(kTag) + "the back end named a length of " + std::to_string(s) +
                         " s for the ad; it runs " + std::to_string(kLongestAdSeconds) + " s at most");
    return std::clamp(std::isnan(s) ? 0.0 : s, 0.0, kLongestAdSeconds);
  }
  return s;
}

// Runs a frame or more after Show and gives the showing its impression id, from the back end or a
// local count. Every path that displays the ad goes on to Displayed only once that id is set.
void Begin() {
  if (!TheRun().onScreen) return;
  OnScreen& shown = *TheRun().onScreen;
  if (shown.script.show == ShowOutcome::DisplayFail) {
    // Copied and cleared first, so the screen is free when the handlers run. The unit gave up its
    // ad in Show, so it has to load again.
    const OnScreen failed = shown;
    TheRun().onScreen.reset();
    return Raise(failed.callbacks->displayFailed, failed.ad.adUnitIdentifier,
                 Error(kDisplayFailedCode, "Ad display failed"), failed.ad);
  }
  shown.seconds = std::clamp(shown.script.seconds, 0.0, kLongestAdSeconds);
  // Serves interstitials, runs without a back end and showings the back end did not open. It
  // leaves recorded false, so Ended sends no reward callback. It reads onScreen unchecked, so the
  // caller must have tested it.
  auto local = [] {
    OnScreen& s = *TheRun().onScreen;
    s.ad.impressionId = "local-" + std::to_string(++TheRun().impressions);
    Displayed();
  };
  if (shown.callbacks != &kRewarded || !HasBackend()) return local();
  JsonNode body = JsonNode::Object();
  body.Set("adUnitId", JsonNode(shown.ad.adUnitIdentifier));
  body.Set("placement", JsonNode(shown.ad.placement));
  body.Set("adFormat", JsonNode(shown.ad.adFormat));
  PostToBackend(protocol::kImpressionsPath, body, [local](const std::optional<JsonNode>& reply) {
    if (!TheRun().onScreen) return;
    OnScreen& s = *TheRun().onScreen;
    if (!reply || !(*reply)["impressionId"].IsString() || (*reply)["impressionId"].text().empty()) {
      // A reply of nullopt has had its own log line by now; this one is for an answer that lacks a
      // usable id.
      if (reply) engine::Log::Warning(std::string(kTag) + "the back end's impression came without an id");
      engine::Log::Warning(std::string(kTag) + "the showing is not recorded; a claim of its reward will be refused");
      return local();
    }
    s.ad.impressionId = (*reply)["impressionId"].text();
    s.seconds = Length((*reply)["seconds"], s.seconds);
    // Ended relies on this flag: the signed callback is sent only for an id the back end itself
    // gave out.
    s.recorded = true;
    Displayed();
  });
}

void Show(const FormatCallbacks& f, const std::string& adUnitId, const std::string& placement) {
  Unit& unit = TheRun().units[Key(f, adUnitId)];
  // Failure callbacks carry this too: for a unit with no ad ready it holds just the id, format and
  // placement.
  AdInfo ad = unit.state == Unit::State::Ready ? unit.ad : AdInfo{};
  ad.adUnitIdentifier = adUnitId;
  ad.adFormat = f.format;
  ad.placement = placement;
  auto fail = [&f, adUnitId, ad](int code, const char* message) {
    engine::Log::Warning(std::string(kTag) + "show of " + adUnitId + " failed: " + message);
    Soon([&f, adUnitId, ad, code, message] { Raise(f.displayFailed, adUnitId, Error(code, message), ad); });
  };
  // Tested before the unit is touched, so a ready ad refused here stays ready for a later show.
  if (TheRun().onScreen) return fail(kAlreadyShowingCode, "Another ad is already showing");
  if (unit.state != Unit::State::Ready) return fail(kNotReadyCode, "Ad not ready");
  unit.state = Unit::State::None;
  unit.ad = {};
  // The screen is taken now and not in Begin, so a second show in the same frame is already
  // refused.
  TheRun().onScreen = OnScreen{&f, ad, CurrentScript().For(adUnitId), 0, false};
  Soon(Begin);
}

bool Ready(const FormatCallbacks& f, const std::string& adUnitId) {
  // Uses find and not operator[], so asking about an unknown unit does not create it.
  const auto it = TheRun().units.find(Key(f, adUnitId));
  return it != TheRun().units.end() && it->second.state == Unit::State::Ready;
}

// ------------------------------------------------------------------ reading a script

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<double> Number(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one finite number: "0.5s" is refused because reading stops at the "s",
  // and so are an empty text, "-1" and "inf".
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

// Applies one "key=value" setting; an error text when it is not one.
std::string Apply(std::string_view setting, UnitScript& unit) {
  const size_t equals = setting.find('=');
  if (equals == std::string_view::npos) return "\"" + std::string(setting) + "\" has no '='";
  const std::string_view key = Trim(setting.substr(0, equals));
  const std::string_view value = Trim(setting.substr(equals + 1));
  const std::string said = std::string(key) + "=" + std::string(value);
  if (key == "fill") {
    // Words are matched exactly, so "Yes" is refused.
    if (value != "yes" && value != "no") return said + " is not yes or no";
    unit.fill = value == "yes";
  } else if (key == "delay" || key == "revenue" || key == "seconds") {
    const std::optional<double> n = Number(value);
    if (!n) return said + " is not a number of 0 or more";
    if (key == "delay") unit.delaySeconds = *n;
    if (key == "revenue") unit.revenue = *n;
    if (key == "seconds") unit.seconds = *n;
  } else if (key == "show") {
    static constexpr std::pair<std::string_view, ShowOutcome> kWords[] = {{"complete", ShowOutcome::Complete},
                                                                          {"skip", ShowOutcome::Skip},
                                                                          {"click", ShowOutcome::Click},
                                                                          {"displayfail", ShowOutcome::DisplayFail}};
    const auto found =
        std::find_if(std::begin(kWords), std::end(kWords), [value](auto& w) { return w.first == value; });
    if (found == std::end(kWords)) return said + " is not complete, skip, click or displayfail";
    unit.show = found->second;
  } else {
    return "\"" + std::string(key) + "\" is not fill, delay, revenue, seconds or show";
  }
  // An empty text tells the caller that the setting was applied.
  return {};
}

}  // namespace

// Does no merging of its own: ParseScript has already copied the "*" settings into each entry. In
// an AdsScript built by hand, an entry has UnitScript's own defaults for whatever is not set.
const UnitScript& AdsScript::For(const std::string& adUnitId) const {
  for (const auto& [id, unit] : units)
    if (id == adUnitId) return unit;
  return all;
}

// Splits the text into entries first and applies their settings afterwards. The first bad entry or
// setting fails the whole text, so a script is never half applied; an empty text gives the
// defaults.
std::optional<AdsScript> ParseScript(std::string_view text, std::string* error) {
  auto fail = [error](const std::string& why) -> std::optional<AdsScript> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Each entry: unit id and its settings; "*" first, so every unit starts from it.
  std::vector<std::pair<std::string, std::string_view>> entries;
  size_t at = 0;
  // Running up to and including size() is fine, as substr there is just empty; the last piece then
  // sets at to size() + 1 and ends the loop. Empty pieces, as after a trailing ';', are skipped.
  while (at <= text.size()) {
    size_t end = text.find(';', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view entry = Trim(text.substr(at, end - at));
    at = end + 1;
    if (entry.empty()) continue;
    // Split at the last colon, so a unit id may contain colons: "a:b:fill=no" sets the unit "a:b".
    const size_t colon = entry.rfind(':');
    if (colon == std::string_view::npos) return fail("\"" + std::string(entry) + "\" names no ad unit before ':'");
    const std::string unit(Trim(entry.substr(0, colon)));
    if (unit.empty()) return fail("\"" + std::string(entry) + "\" names no ad unit before ':'");
    entries.emplace_back(unit, entry.substr(colon + 1));
  }
  // In "a:fill=no;*:delay=2" the "*" entry moves ahead and sets the delay to 2, which unit a then
  // copies before its fill is turned off. The partition is stable, so when a unit is listed twice
  // the later setting still wins.
  std::stable_partition(entries.begin(), entries.end(), [](const auto& e) { return e.first == "*"; });
  AdsScript script;
  for (const auto& [unit, settings] : entries) {
    UnitScript* target = &script.all;
    if (unit != "*") {
      auto found = std::find_if(script.units.begin(), script.units.end(), [&](auto& u) { return u.first == unit; });
      if (found == script.units.end()) {
        script.units.emplace_back(unit, script.all);
        found = script.units.end() - 1;
      }
      target = &found->second;
    }
    size_t from = 0;
    while (from <= settings.size()) {
      size_t end = settings.find(',', from);
      if (end == std::string_view::npos) end = settings.size();
      const std::string_view setting = Trim(settings.substr(from, end - from));
      from = end + 1;
      if (setting.empty()) continue;
      if (std::string why = Apply(setting, *target); !why.empty()) return fail(unit + ": " + why);
    }
  }
  return script;
}

void SetScript(std::optional<AdsScript> script) { TheRun().script = std::move(script); }

void SetBackend(AdsBackend backend) { TheRun().backend = std::move(backend); }

void SetPresenter(Presenter presenter) { TheRun().presenter = std::move(presenter); }

std::optional<Presentation> Showing() {
  // A show still waiting for Begin or for the back end's id is not reported, though it already
  // blocks other shows.
  if (!TheRun().onScreen || TheRun().onScreen->ad.impressionId.empty()) return std::nullopt;
  const OnScreen& s = *TheRun().onScreen;
  return Presentation{s.ad.adUnitIdentifier, s.ad.adFormat, s.ad.placement, s.ad.impressionId, s.seconds};
}

void ResetForTests() {
  // Read before the state is replaced, since a fresh Run starts at 0. Counting on drops answers
  // still awaited from the back end, which are not in the queue that is cleared below.
  const int epoch = TheRun().epoch + 1;
  TheRun() = Run{};
  TheRun().epoch = epoch;
  Queue().Clear();
}

int Subscribe(Callbacks callbacks) {
  // Tokens count up and the map is ordered by them, so handlers are called in the order they
  // subscribed.
  const int token = TheRun().nextToken++;
  TheRun().subscribers.emplace(token, std::move(callbacks));
  return token;
}

// A token that is unknown or already removed does nothing.
void Unsubscribe(int token) { TheRun().subscribers.erase(token); }

// Every callback of the stand-in comes on the main thread, whatever is asked.
void SetInvokeEventsOnMainThread(bool /*onMainThread*/) {}

void InitializeSdk() {
  // Calls made while starting or once started are ignored, so onSdkInitialized is raised once per
  // run.
  if (TheRun().initialized || TheRun().initializing) return;
  TheRun().initializing = true;
  Soon([] {
    TheRun().initializing = false;
    // Set before the raise, so a handler that asks IsInitialized gets true.
    TheRun().initialized = true;
    Raise(&Callbacks::onSdkInitialized);
  });
}

// Load and Show do not test this, so units answer before the start has finished too.
bool IsInitialized() { return TheRun().initialized; }
// Consent and the user id are only stored and handed back; no load or show reads them.
void SetHasUserConsent(bool consent) { TheRun().consent = consent; }
bool HasUserConsent() { return TheRun().consent; }
void SetUserId(const std::string& userId) { TheRun().userId = userId; }
// The reference is to the stored id itself, so it changes with the next SetUserId, a reset or a
// new engine.
const std::string& UserId() { return TheRun().userId; }
void SetVerboseLogging(bool verbose) {
  engine::Log::Info(std::string(kTag) + "verbose logging " + (verbose ? "on" : "off"));
}
void ShowMediationDebugger() { engine::Log::Info(std::string(kTag) + "the mediation debugger has nothing to show"); }

void LoadInterstitial(const std::string& adUnitId) { Load(kInterstitial, adUnitId); }
bool IsInterstitialReady(const std::string& adUnitId) { return Ready(kInterstitial, adUnitId); }
void ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  Show(kInterstitial, adUnitId, placement);
}

void LoadRewardedAd(const std::string& adUnitId) { Load(kRewarded, adUnitId); }
bool IsRewardedAdReady(const std::string& adUnitId) { return Ready(kRewarded, adUnitId); }
void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) { Show(kRewarded, adUnitId, placement); }

}  // namespace platform::ads
