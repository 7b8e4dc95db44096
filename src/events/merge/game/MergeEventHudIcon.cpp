/*
 * Decides when the merge event's button shows and what a tap on it does. CheckAndEnableIcon weighs
 * the port's state and the menu state whenever the handler is enabled, the menu state changes or
 * the port asks for the icon, and switches the icon object. The view redraws its texts when the
 * remaining second changes and fires the expiry check once the countdown reaches zero. A tap
 * passes the gates in order, network, unlock, bundles, before OpenEvent chooses between the intro
 * and the game scene. Both classes fetch the port from MergeEventService on each use, so they have
 * to cope with there being none.
 */
#include "events/merge/game/MergeEventHudIcon.h"

#include <algorithm>
#include <cctype>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/net/NetworkUtility.h"
#include "core/signals/SignalManager.h"
#include "core/storage/Utility.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "events/merge/data/ResourcesManager.h"
#include "events/merge/game/MergeEventDownloadPopup.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/ViewSignals.h"
#include "ui/sidehud/SideHudSignals.h"

namespace events::merge {

namespace mev = Corvane::Modules::MergeEvent;
using Vessik::Core::SignalSystem::SignalManager;

namespace {

bool Online() { return Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection(); }

// Set by the handler enabled last and not owned; null while none is enabled.
MergeEventHudIconHandler* gHandler = nullptr;

}  // namespace

// ---------------------------------------------------------------- the button

std::string MergeEventHudIconView::CountdownText(int64_t secondsLeft) {
  // A time already past is shown as zero, so -5 reads the same as 0.
  return Vessik::Core::Utilities::Utility::ToTimeFormatTwoDigit(
      engine::TimeSpan::FromSeconds(static_cast<double>(std::max<int64_t>(secondsLeft, 0))));
}

std::string MergeEventHudIconView::BadgeText(int unclaimed) {
  if (unclaimed <= 0) return std::string();
  // 9 gives "9", while 10 and 250 both give "9+".
  return unclaimed >= 10 ? std::string("9+") : std::to_string(unclaimed);
}

void MergeEventHudIconView::ShowBadge() {
  MergeEventPort* port = MergeEventService::RunningPort();
  const std::string text = port ? BadgeText(port->Schedule().GetRewardCountForStatus(
                                      Corvane::Modules::MergeEvent::Progression::Modals::RewardStatus::Unclaimed))
                                : std::string();
  if (notificationText && notificationText->text() != text) notificationText->set_text(text);
  // The two sides are equal just when the icon is in the wrong state, shown without a text or
  // hidden with one, so SetActive is called only for a real change.
  if (notificationIcon && notificationIcon->activeSelf() == text.empty()) notificationIcon->SetActive(!text.empty());
}

void MergeEventHudIconView::OnEnable() {
  // Forgetting the last drawn second lets the coming ShowTimeLeft draw the texts at once, and
  // clearing endHandled_ lets this showing report an end of its own.
  shownSeconds_ = -1;
  endHandled_ = false;
  ShowTimeLeft();
  SignalManager::Me().Fire(UpdateHudSignal{});
}

void MergeEventHudIconView::OnDisable() { SignalManager::Me().Fire(UpdateHudSignal{}); }

void MergeEventHudIconView::Update() {
  // Only a positive rest counts down. A tooltip shown with a negative time doesn't enter here and
  // stays until HideTooltip.
  if (tooltipLeft_ > 0) {
    tooltipLeft_ -= engine::Time::deltaTime();
    if (tooltipLeft_ <= 0 && tooltip) tooltip->SetActive(false);
  }
  ShowTimeLeft();
}

void MergeEventHudIconView::ShowTimeLeft() {
  MergeEventPort* port = MergeEventService::RunningPort();
  const auto* current = port ? port->EventData().GetCurrentEventProgression() : nullptr;
  if (!current) return;
  // Both values are Unix seconds: an end at 1065 with the clock at 1000 leaves 65.
  const int64_t left = current->eventEndsOn - MergeEventPort::ClockNow();
  if (left == shownSeconds_) return;  // the texts change once a second
  shownSeconds_ = left;
  // The badge is refreshed along with the countdown, so a reward earned or claimed shows on it
  // with the next second.
  ShowBadge();
  if (timerText) timerText->set_text(CountdownText(left));
  // The rest goes on changing below zero, and without this latch the expiry check would fire again
  // every second.
  if (left <= 0 && !endHandled_) {
    endHandled_ = true;
    // The countdown's end: the port checks the event's end (its end flow, and the button goes).
    SignalManager::Me().Fire<mev::View::Signals::CheckForEventExpireSignal>();
  }
}

void MergeEventHudIconView::ShowTooltip(const std::string& text, float seconds) {
  if (tooltipText) tooltipText->set_text(text);
  if (tooltip) tooltip->SetActive(true);
  tooltipLeft_ = seconds;
}

void MergeEventHudIconView::HideTooltip() {
  tooltipLeft_ = 0;
  if (tooltip) tooltip->SetActive(false);
}

void MergeEventHudIconView::OnHudIconClicked() {
  MergeEventPort* port = MergeEventService::RunningPort();
  // A missing port and a missing network end in the same tooltip.
  if (!Online() || !port) {
    ShowTooltip(Localization::Get(kKeyNoInternet));
    return;
  }
  if (!port->IsUnlocked()) {
    const auto& trigger = port->CoreLiveOpsInfo().unlockTrigger;
    std::string text = Localization::Get(kKeyUnlocksAt);
    const size_t at = text.find("{0}");
    // A translation without the placeholder is shown as it stands; replacing at npos would throw.
    // The 3 is the length of "{0}".
    if (at != std::string::npos) text.replace(at, 3, std::to_string(trigger ? trigger->triggerValue : 0));
    ShowTooltip(text);
    return;
  }
  // Read once, so that the save here and the tracking below go by the same answer. Setting
  // completedFtueId to 1 makes step 2 the next one that the port's GetRootFtueStep looks for.
  const bool ftueRunning = port->EventData().isFtueRunning;
  if (ftueRunning) {
    port->EventData().completedFtueId = 1;
    port->SaveProgression(false);
  }
  std::string scene = engine::SceneManager::GetActiveScene().name();
  // The cast to unsigned char matters, as tolower is undefined for negative char values. Lower
  // case makes the search below match "City" as well as "city".
  for (char& c : scene) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  port->TrackUiButtonClick("merge_event_hud_icon", scene.find("city") != std::string::npos ? "city" : "city_map", true);
  if (ftueRunning) port->TrackEvent("merge_ftue", {}, {std::to_string(port->EventId()), "1_icon_click"});
  if (port->IsAssetReady()) {
    OpenEvent();
    return;
  }
  // The download popup fetches the bundles and opens the event when they are in.
  const mev::EventMeta* meta = port->CurrentEventMeta();
  // The popup takes over from here; an event without a record in the data document is started with
  // an empty title.
  if (MergeEventDownloadPopupHandler::StartDownload(meta ? meta->title : std::string())) return;
  engine::Log::Warning("[Merge-Event] - no download popup in this scene for the event's bundles");
}

void MergeEventHudIconView::OpenEvent() {
  MergeEventPort* port = MergeEventService::RunningPort();
  const auto* current = port ? port->EventData().GetCurrentEventProgression() : nullptr;
  mev::MergeEventStateHandler& switcher = mev::MergeEventStateHandler::Instance();
  // The intro is tried only if it was not shown yet and could open at all, with a builder
  // registered and a canvas to hold it.
  if (current && !current->isIntroShowed && mev::MergeEventStateHandler::HasScreenBuilder(mev::EventScreen::Intro) &&
      switcher.Canvas()) {
    mev::View::Signals::FireScreenChange(mev::EventScreen::Intro, mev::ScreenOption::ShowAsDialog);
    // Only an intro that is really on top ends the tap here. Otherwise the code falls through to
    // the game scene, so the player still gets into the event.
    if (switcher.CurrentScreen() && switcher.CurrentScreen()->screen == mev::EventScreen::Intro) return;
  }
  mev::View::Signals::FireLoadGamePlayScene();
}

// ---------------------------------------------------------------- the handler

MergeEventHudIconHandler* MergeEventHudIconHandler::Instance() { return gHandler; }

void MergeEventHudIconHandler::OnEnable() {
  gHandler = this;
  MenuSystem::OnStateChanged.Add(engine::Delegate<StateID>::Bind(this, &MergeEventHudIconHandler::OnStateChanged));
  if (MergeEventService* service = MergeEventService::Current(); service && service->Port()) {
    service->Port()->CreateHudIconSignal.Add(
        engine::Delegate<>::Bind(this, &MergeEventHudIconHandler::OnCreateHudIcon));
    service->Port()->DestroyHudIconSignal.Add(
        engine::Delegate<>::Bind(this, &MergeEventHudIconHandler::OnDestroyHudIcon));
    // Remembers that there was a port to subscribe to, as OnDisable removes the two delegates only
    // in that case.
    listeningToPort_ = true;
  }
  SignalManager::Me().SubscribeSignal(this, &MergeEventHudIconHandler::OnScreenChangeSignal);
  // State changes from before the subscription were not heard, so the present state is judged at
  // once.
  if (MenuSystem* host = MenuSystem::instance()) CheckAndEnableIcon(host->currentStateID);
}

void MergeEventHudIconHandler::OnDisable() {
  // Another handler may have been enabled in the meantime, and its entry must stay.
  if (gHandler == this) gHandler = nullptr;
  SignalManager::Me().UnsubscribeSignal(this, &MergeEventHudIconHandler::OnScreenChangeSignal);
  MenuSystem::OnStateChanged.Remove(engine::Delegate<StateID>::Bind(this, &MergeEventHudIconHandler::OnStateChanged));
  if (MergeEventService* service = MergeEventService::Current(); service && service->Port() && listeningToPort_) {
    service->Port()->CreateHudIconSignal.Remove(
        engine::Delegate<>::Bind(this, &MergeEventHudIconHandler::OnCreateHudIcon));
    service->Port()->DestroyHudIconSignal.Remove(
        engine::Delegate<>::Bind(this, &MergeEventHudIconHandler::OnDestroyHudIcon));
  }
  listeningToPort_ = false;
}

void MergeEventHudIconHandler::OnStateChanged(StateID state) { CheckAndEnableIcon(state); }

void MergeEventHudIconHandler::OnScreenChangeSignal(const mev::View::Signals::ScreenChangeSignal& signal) {
  contracts::Get<contracts::Tutorial>().OnScreenChanged(static_cast<int>(signal.Screen));
}

// The port's signal is no order to show: it runs through the same checks, so the button stays
// hidden in a menu state outside allowedStates.
void MergeEventHudIconHandler::OnCreateHudIcon() {
  if (MenuSystem* host = MenuSystem::instance()) CheckAndEnableIcon(host->currentStateID);
}

void MergeEventHudIconHandler::OnDestroyHudIcon() { Show(false); }

void MergeEventHudIconHandler::Show(bool shown) {
  // Leaving early on an unchanged state also means that the tutorial's step is ended only when the
  // button really goes from shown to hidden.
  if (!mergeEventIcon || mergeEventIcon->activeSelf() == shown) return;
  mergeEventIcon->SetActive(shown);
  // The tutorial's step on the button goes with it (the event ended, another
  // screen): it would hold the back key with nothing left to tap.
  auto& tutorial = contracts::Get<contracts::Tutorial>();
  if (!shown && tutorial.onBoardingPlaying() && tutorial.currentBoardingID() == InGameBoardingIDs::mergeEventTapOnIcon)
    tutorial.HideInGameOnBoarding(InGameBoardingIDs::mergeEventTapOnIcon);
}

void MergeEventHudIconHandler::CheckAndEnableIcon(StateID state) {
  MergeEventPort* port = MergeEventService::RunningPort();
  // Everything the button needs must hold at once: the module runs, both triggers are met, and the
  // data document and the generic bundle are in.
  if (!port || !port->IsGenericDownload() || !port->IsUnlocked() || !port->IsMetaDownloaded() ||
      !port->Resources().GetGenericAssets()) {
    Show(false);
    return;
  }
  if (port->EventId() == 0) {
    Show(false);
    return;
  }
  // Expiry is judged before the menu state, so an ended event asks for its end flow even in a
  // state where the button wouldn't show.
  if (port->Schedule().CheckCurrentEventExpiry()) {
    Show(false);
    port->EndFlowRequested.Invoke();
    engine::Log::Info("[Merge-Event] - Event is expired");
    return;
  }
  const bool allowed = std::find(allowedStates.begin(), allowedStates.end(), state) != allowedStates.end();
  // The question to the tutorial follows for every allowed state, also when the button was already
  // on and Show had nothing to do.
  Show(allowed);
  // Each showing asks the game's tutorial whether the button's step is due.
  if (allowed && mergeEventIcon) contracts::Get<contracts::Tutorial>().MergeEventFtueSignalListener();
}

}  // namespace events::merge
