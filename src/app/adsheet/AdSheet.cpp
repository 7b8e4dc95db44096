#include "app/adsheet/AdSheet.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "app/sheetkit/SheetKit.h"
#include "core/rest/BackendSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ads/MediationClient.h"
#include "platform/backend/ads/AdsProtocol.h"

namespace adsheet {
namespace {

using sheetkit::Box;
using sheetkit::Label;
using sheetkit::TextButton;

namespace ui = engine::ui;
namespace ads = platform::ads;
using engine::Vector2;

// Above every screen and popup of the game, and above the store's sheet.
constexpr int kSortingOrder = 32100;
constexpr Vector2 kPanelSize{900, 560};

struct Sheet {
  engine::Engine* engine = nullptr;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> timer;
  int system = -1;
  // The frame the sheet opened in: the back key that frame belongs to the
  // screen beneath.
  int openedFrame = -1;
  std::optional<ads::Presentation> ad;
  std::function<void(ads::PresentedOutcome)> done;
  double endsAt = 0;  // real time
  int shownSeconds = -1;
};
Sheet& TheSheet() {
  static Sheet sheet;
  return sheet;
}

bool Rewarded(const ads::Presentation& ad) { return ad.adFormat == "REWARDED"; }

// The placement is the game's own name for where the ad shows: it goes to
// the log, never onto the screen.
std::string Title(const ads::Presentation& ad) { return Rewarded(ad) ? "Rewarded ad" : "Ad"; }

int Left() {
  const double left = TheSheet().endsAt - engine::Time::realtimeSinceStartupAsDouble();
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

std::string TimerText(const ads::Presentation& ad, int seconds) {
  if (seconds <= 0) return "Ad finished";
  return (Rewarded(ad) ? "Reward in " : "Ad ends in ") + std::to_string(seconds) + " s";
}

// Writes the countdown when the second it shows has changed.
void ShowSecondsLeft() {
  Sheet& sheet = TheSheet();
  const int seconds = Left();
  if (seconds == sheet.shownSeconds || !sheet.timer) return;
  sheet.shownSeconds = seconds;
  if (auto* text = sheet.timer->GetComponent<ui::Text>()) text->set_text(TimerText(*sheet.ad, seconds));
}

void Close();

void Build(const ads::Presentation& ad) {
  // The ad covers the whole screen and takes every touch: the sheet is modal.
  engine::Transform* backdrop = nullptr;
  engine::GameObject* root =
      sheetkit::ModalRoot("AdSheet", kSortingOrder, "AdSheetBackdrop", {0.04f, 0.05f, 0.08f, 0.96f}, backdrop);

  engine::Transform* panel = Box("AdSheetPanel", backdrop, kPanelSize, {}, {0.16f, 0.2f, 0.3f, 1})->transform();
  Label("AdSheetTitle", panel, {560, 80}, {-80, 200}, 40, Title(ad));
  Box("AdSheetArt", panel, {760, 220}, {0, 10}, {0.26f, 0.32f, 0.46f, 1});
  TheSheet().timer = Label("AdSheetTimer", panel, {700, 90}, {0, -190}, 48, "")->gameObject();

  TextButton("AdSheetClose", panel, {160, 72}, {340, 222}, {0.42f, 0.44f, 0.5f, 1}, "Close", [] { Close(); });

  TheSheet().root = root;
  TheSheet().shownSeconds = -1;
  ShowSecondsLeft();
}

// While an ad is up: the countdown, the back key (it closes the ad as the
// close button does), and a scene change that took the sheet away opens it
// again on the new scene.
void WhileUp() {
  Sheet& sheet = TheSheet();
  if (!sheet.ad) return Close();
  if (!sheet.root) {
    Build(*sheet.ad);
    sheet.openedFrame = engine::Time::frameCount();
    return;
  }
  ShowSecondsLeft();
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && engine::Time::frameCount() != sheet.openedFrame) Close();
}

void StopRunning() {
  Sheet& sheet = TheSheet();
  if (sheet.root) engine::Destroy(sheet.root.get());
  sheet.root = {};
  sheet.timer = {};
  if (sheet.system >= 0 && sheet.engine == engine::Engine::TryCurrent()) sheet.engine->RemoveSystem(sheet.system);
  sheet.system = -1;
}

// Closes the ad: before its end it was closed early, after it ran to its end.
void Close() {
  Sheet& sheet = TheSheet();
  const bool ranToEnd = sheet.ad && engine::Time::realtimeSinceStartupAsDouble() >= sheet.endsAt;
  std::function<void(ads::PresentedOutcome)> done = std::move(sheet.done);
  sheet.done = {};
  const bool wasUp = sheet.ad.has_value();
  sheet.ad.reset();
  StopRunning();
  if (wasUp) engine::Log::Info(std::string("[AdSheet] the ad was closed ") + (ranToEnd ? "at its end" : "early"));
  if (done) done(ranToEnd ? ads::PresentedOutcome::RanToEnd : ads::PresentedOutcome::ClosedEarly);
}

void Present(const ads::Presentation& ad, std::function<void(ads::PresentedOutcome)> done) {
  Sheet& sheet = TheSheet();
  // One ad at a time: one still up has been closed early by the next.
  if (sheet.ad) Close();
  sheet.engine = engine::Engine::TryCurrent();
  if (!sheet.engine) {
    if (done) done(ads::PresentedOutcome::ClosedEarly);
    return;
  }
  sheet.ad = ad;
  sheet.done = std::move(done);
  sheet.endsAt = engine::Time::realtimeSinceStartupAsDouble() + ad.seconds;
  if (!ad.placement.empty()) engine::Log::Info("[AdSheet] showing the ad of the placement " + ad.placement);
  Build(ad);
  sheet.openedFrame = engine::Time::frameCount();
  if (sheet.system < 0) sheet.system = sheet.engine->AddSystem(engine::FramePhase::PreLateUpdate, WhileUp);
}

}  // namespace

void InstallForRun(engine::Engine& engine) {
  TheSheet() = Sheet{};
  TheSheet().engine = &engine;
  const std::string root = BackendSession::AddressFromEnvironment();
  if (root.empty()) engine::Log::Info("[AdSheet] no back end to record the rewarded ads' showings");
  // The network's own setting, which the back end checks its reward
  // callbacks with: the game's code never reads it.
  const char* secret = std::getenv(platform::backend::ads::kNetworkSecretVariable);
  ads::SetBackend({root, [root](ads::AdsBackend::TokenDone done) { BackendSession::Obtain(root, done); },
                   secret ? std::string(secret) : std::string()});
  ads::SetPresenter(Present);
}

engine::GameObject* Shown() { return TheSheet().root.get(); }

int SecondsLeft() { return TheSheet().ad ? Left() : 0; }

}  // namespace adsheet
