/*
 * Answers the game's offer-wall calls from one process-wide state that TheRun hands out. Connect,
 * RequestContent and GetCurrencyBalance post their answers through Soon, which drops an answer
 * whose run has ended. A successful Connect turns later requests from errors into empty successes,
 * and CurrentScript decides whether it succeeds.
 */
#include "platform/ads/OfferWallClient.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/FrameQueue.h"
#include "engine/core/Log.h"

namespace platform::offerwall {

namespace {

constexpr const char* kTag = "[Tapjoy stand-in] ";

struct Run {
  unsigned long long engine = 0;  // the serial of the run's engine
  int epoch = 0;
  bool connected = false;
  ConnectSettings settings;
  std::optional<OfferWallScript> script;
  std::function<void(const std::string&, int)> onEarned;
};
// Kept for one run of the game: under a new engine (a new run in the same
// process) the connection is forgotten; the script and the handler stay.
Run& TheRun() {
  static Run run;
  engine::Engine* current = engine::Engine::TryCurrent();
  // Checked on each access, so a new engine is noticed by the next call. Raising the epoch disowns
  // answers still queued: at epoch 2 a new engine makes it 3. Without a current engine the state
  // stays as it is.
  if (current && current->serial() != run.engine) {
    Run next;
    next.engine = current->serial();
    next.epoch = run.epoch + 1;
    next.script = run.script;
    next.onEarned = std::move(run.onEarned);
    run = std::move(next);
  }
  return run;
}

engine::FrameQueue& Queue() {
  static engine::FrameQueue queue;
  return queue;
}

// The epoch is taken when posting and compared when running: an answer posted at epoch 2 that runs
// at 3 is dropped, and its callback is never called.
void Soon(std::function<void()> fn) {
  const int epoch = TheRun().epoch;
  Queue().Post([epoch, fn = std::move(fn)] {
    if (TheRun().epoch == epoch) fn();
  });
}

// A script from SetScript wins over the environment variable, which is read anew on each call;
// unset or empty means the default, without a warning.
OfferWallScript CurrentScript() {
  if (TheRun().script) return *TheRun().script;
  const char* text = std::getenv(kScriptVariable);
  if (!text || !*text) return {};
  std::string error;
  if (std::optional<OfferWallScript> script = ParseScript(text, &error)) return *script;
  engine::Log::Warning(std::string(kTag) + kScriptVariable + " is not understood (" + error + "); it connects");
  return {};
}

}  // namespace

void Connect(const std::string& /*sdkKey*/, const ConnectSettings& settings,
             std::function<void(bool connected)> onDone) {
  TheRun().settings = settings;
  // Read at the call, so a SetScript before the answer affects only later connects.
  const bool connects = CurrentScript().connects;
  Soon([connects, onDone = std::move(onDone)] {
    if (connects) {
      // Set before onDone, so the callback already sees IsConnected true.
      TheRun().connected = true;
    } else {
      engine::Log::Info(std::string(kTag) + "the connection failed, as its script says");
    }
    if (onDone) onDone(connects);
  });
}

bool IsConnected() { return TheRun().connected; }

ConnectSettings LastConnectSettings() { return TheRun().settings; }

void RequestContent(const std::string& placement, std::function<void(bool success, const std::string& error)> onDone) {
  Soon([placement, onDone = std::move(onDone)] {
    if (!onDone) return;
    // Tested when the answer runs, so a connection completed after the call still counts.
    if (!TheRun().connected) return onDone(false, "not connected");
    engine::Log::Info(std::string(kTag) + "no content for " + placement);
    onDone(true, "");
  });
}

bool IsContentReady(const std::string& /*placement*/) { return false; }

bool ShowContent(const std::string& placement) {
  engine::Log::Info(std::string(kTag) + "nothing to show for " + placement);
  return false;
}

void GetCurrencyBalance(
    std::function<void(const std::string& currencyName, int balance, const std::string& error)> onDone) {
  Soon([onDone = std::move(onDone)] {
    if (!onDone) return;
    if (!TheRun().connected) return onDone(kCurrencyName, 0, "not connected");
    onDone(kCurrencyName, 0, "");
  });
}

void SetEarnedCurrencyHandler(std::function<void(const std::string& currencyName, int amount)> onEarned) {
  TheRun().onEarned = std::move(onEarned);
}

std::optional<OfferWallScript> ParseScript(std::string_view text, std::string* error) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Only spaces are trimmed and the match is exact: " connect=fail " gives connects false, while a
  // tab or a capital letter ends in the error.
  if (text == "connect=ok") return OfferWallScript{true};
  if (text == "connect=fail") return OfferWallScript{false};
  if (error) *error = "\"" + std::string(text) + "\" is not connect=ok or connect=fail";
  return std::nullopt;
}

void SetScript(std::optional<OfferWallScript> script) { TheRun().script = script; }

void ResetForTests() {
  // The epoch has to grow across the reset, because Run{} starts again at 0. It is written last,
  // since TheRun may see the cleared engine serial and start a run with epoch 1 first.
  const int epoch = TheRun().epoch + 1;
  TheRun() = Run{};
  TheRun().epoch = epoch;
  Queue().Clear();
}

}  // namespace platform::offerwall
