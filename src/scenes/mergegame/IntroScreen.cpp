/*
 * Shows the event's intro over the map and leads from it into the event's play scene. A host
 * component lends the map's canvas to the screen switcher, which builds the intro there through
 * the registered builder. On activation the view either runs the tutorial step for this screen or
 * marks the intro as shown; with a step, that mark waits until the player goes on to the event.
 * Update keeps the countdown current, and the go button and the back key share one way out that
 * completes the step, saves and loads the play scene.
 */
#include "scenes/mergegame/IntroScreen.h"

#include <string>

#include "app/localisation/Localization.h"
#include "app/popups/PopUp.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "events/merge/game/MergeEventHudIcon.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergegame {

using namespace viewkit;
namespace mev = Corvane::Modules::MergeEvent;
namespace ui = engine::ui;
using events::merge::MergeEventPort;
using events::merge::MergeEventService;

namespace {

// Over the map's HUD and its popups, under the download popup.
constexpr int kSortingOrder = 118;

// Gives the screen switcher the map's canvas while the map is up, and takes
// it back (closing what it shows) when the map goes.
class MergeIntroHost : public engine::Behaviour {
  TRV_COMPONENT(MergeIntroHost, "Corvane.Tarvello.MergeEvent.MergeIntroHost")
 public:
  void OnEnable() override {
    // In the event's own scene the switcher's canvas is left alone.
    if (engine::SceneManager::GetActiveScene().name() != mev::MergeEventStateHandler::kSceneName)
      mev::MergeEventStateHandler::Instance().SetCanvas(transform());
  }
  void OnDestroy() override {
    mev::MergeEventStateHandler& switcher = mev::MergeEventStateHandler::Instance();
    // If another canvas has taken over since, this host must not close its screens or clear it.
    if (switcher.Canvas() != transform()) return;
    // The screens are closed while the canvas is still set; only then is it taken away.
    mev::View::Signals::FireResetAllScreens();
    switcher.SetCanvas(nullptr);
  }
};

engine::GameObject* BuildIntro(engine::Transform* canvas) {
  MergeEventPort* port = MergeEventService::RunningPort();
  // Needs a running event with progression, since the countdown and the shown mark both live
  // there; otherwise nothing is built or tracked.
  if (!port || !port->EventData().GetCurrentEventProgression()) return nullptr;
  const mev::EventMeta* meta = port->CurrentEventMeta();
  port->TrackEvent("pop_up", {}, {"merge_event_start", std::to_string(port->EventId())});
  ui::RectTransform* root = Fill("MergeEventIntro", canvas);
  auto* view = root->gameObject()->AddComponent<MergeIntroScreenView>();
  // The map's automatic popups wait while the intro shows over it (the
  // tutorial's step on the button, which held them, ends as it opens).
  root->gameObject()->AddComponent<QueueHold>();
  Dimmer("MergeIntroDimmer", T(root));
  ui::Image* plate = Panel("IntroPlate", T(root), {900, 520}, {0, 0}, palette::kPanel);
  Picture("MergeIntroIcon", T(plate), "Icon_MergeEvent", {120, 120}, {0, 175});
  Label("MergeIntroEventName", T(plate), {820, 50}, {0, 88}, Style(38, palette::kLink, true),
        meta ? meta->title : std::string());
  LocalisedLabel("MergeIntroTitle", T(plate), "MergeEvent_IntroTitle", {820, 50}, {0, 38}, Style(32, palette::kText));
  LocalisedLabel("MergeIntroText", T(plate), "MergeEvent_IntroText", {800, 80}, {0, -30}, Style(28));
  view->txtTimerText = Label("MergeIntroTimer", T(plate), {600, 40}, {0, -95}, Style(28, palette::kLink));
  view->txtFtueText = Label("MergeIntroFtueText", T(plate), {800, 40}, {0, -135}, Style(26, palette::kText, true));
  view->txtFtueText->gameObject()->SetActive(false);
  ui::Button* go =
      TextButton("MergeIntroGoButton", T(plate), "MergeEvent_IntroGo", {320, 84}, {0, -200}, palette::kGreen, 34);
  view->btnGoToEvent = go;
  go->onClick.AddListener([self = engine::Ref<MergeIntroScreenView>(view)] {
    if (self) self->OnGoToEventButtonClicked();
  });
  ui::Button* close = CloseCross(plate);
  close->gameObject()->set_name("MergeIntroCloseButton");
  close->onClick.AddListener([self = engine::Ref<MergeIntroScreenView>(view)] {
    if (self) self->OnCloseButtonClick();
  });
  view->btnClose = engine::Ref<ui::Button>(close);
  return root->gameObject();
}

}  // namespace

// Runs each frame but writes the text only when the remaining time differs from the one last
// shown. Time past the end counts as 0: an end of 1000 at clock 1007 gives -7, shown as 0.
void MergeIntroScreenView::Update() {
  MergeEventPort* port = MergeEventService::RunningPort();
  const auto* current = port ? port->EventData().GetCurrentEventProgression() : nullptr;
  if (!txtTimerText || !current) return;
  int64_t left = current->eventEndsOn - MergeEventPort::ClockNow();
  if (left < 0) left = 0;
  if (left == shownSeconds_) return;
  shownSeconds_ = left;
  txtTimerText->set_text(Localization::Get("mergeEventEndsIn") + " " +
                         events::merge::MergeEventHudIconView::CountdownText(left));
}

void MergeIntroScreenView::OnActivate() {
  UIView::OnActivate();
  // Reset because the same view can be activated again, when the earlier step may already be
  // complete.
  stepShown_ = false;
  if (TryAndRunFtue()) return;
  if (MergeEventPort* port = MergeEventService::RunningPort())
    if (auto* current = port->EventData().GetCurrentEventProgression()) current->isIntroShowed = true;
}

// Returns true when a tutorial step belongs to this screen, which makes OnActivate leave
// isIntroShowed unset. The result does not depend on the text: with txtFtueText missing the step
// still counts as running.
bool MergeIntroScreenView::TryAndRunFtue() {
  MergeEventPort* port = MergeEventService::RunningPort();
  const mev::RootFtueStep* step = port ? port->GetRootFtueStep(static_cast<int>(mev::EventScreen::Intro)) : nullptr;
  if (!step) return false;
  stepShown_ = true;
  port->EventData().isFtueRunning = true;
  port->TrackEvent("merge_ftue", {}, {std::to_string(port->EventId()), "2_popup_go"});
  if (txtFtueText) {
    txtFtueText->set_text(Localization::Get(step->dialogLocKey));
    txtFtueText->gameObject()->SetActive(true);
  }
  return true;
}

void MergeIntroScreenView::HideStep() {
  if (txtFtueText) txtFtueText->gameObject()->SetActive(false);
}

// Hides the step's text but keeps stepShown_, which the next OnActivate sets anew.
void MergeIntroScreenView::OnDeactivate() {
  UIView::OnDeactivate();
  if (stepShown_) HideStep();
}

void MergeIntroScreenView::OnGoToEventButtonClicked() {
  MergeEventPort* port = MergeEventService::RunningPort();
  // Only a step started by this view is completed here; without one, OnActivate has already marked
  // the intro as shown.
  if (port && stepShown_) {
    if (auto* current = port->EventData().GetCurrentEventProgression()) current->isIntroShowed = true;
    port->CompleteRootFtueStep();
    port->HideFtueStep();
    HideStep();
    stepShown_ = false;
  }
  // Saved after the changes above, and also without a step, so the mark set in OnActivate is
  // included.
  if (port) port->SaveProgression(false);
  mev::View::Signals::FireGoBackOnScreen();
  mev::View::Signals::FireLoadGamePlayScene();
}

// The back key enters the event like the go button, unlike the close cross, which has its own
// handler.
bool MergeIntroScreenView::HandleBackButton() {
  OnGoToEventButtonClicked();
  return true;
}

void BuildMergeIntroHost() {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas("MergeEventIntroCanvas", kSortingOrder, &scaler);
  // Read on a phone's narrow screen: drawn at the popups' floor while the plate shows whole.
  if (scaler) {
    scaler->smallestScaleFactor = kPopupSmallestScaleFactor;
    // The 900 x 520 must match the plate's size in BuildIntro. The margin is added on both sides,
    // so a margin of 10 would ask for 920 x 540.
    scaler->floorKeepsWhole = engine::Vector2{900, 520} + engine::Vector2{2 * kPopupMargin, 2 * kPopupMargin};
  }
  // The host goes on the canvas object itself, because it passes its own transform to the switcher
  // as the canvas.
  canvas->gameObject()->AddComponent<MergeIntroHost>();
}

void RegisterIntroScreen() { mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::Intro, &BuildIntro); }

}  // namespace mergegame
