/*
 * Builds the two screens that close a merge event and opens the right one when its end flow
 * starts. RegisterMergeEndScreens hands the builders to the state handler, and ShowEndFlow names
 * the screen in a screen-change signal. Each builder reads what it needs from the running port,
 * closes the event through that port, then puts its view together; the order matters, since
 * closing leaves no active event to read from. After that the views only count down and send the
 * close signal.
 */
#include "scenes/mergegame/MergeEndScreens.h"

#include <string>

#include "engine/core/Log.h"
#include "events/merge/game/MergeEventHudIcon.h"
#include "events/merge/game/MergeEventPort.h"
#include "events/merge/game/MergeEventService.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/mergegame/ExtensionDealScreens.h"
#include "scenes/mergegame/IntroScreen.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergegame {

using namespace viewkit;
namespace mev = Corvane::Modules::MergeEvent;
namespace ui = engine::ui;
using events::merge::MergeEventPort;

namespace {

void LeaveTheEvent() { mev::View::Signals::FireCloseEvent(); }

// The two screens' shared plate: the event's name, a title and a sentence,
// OK at the bottom. Sized for the screen host under the frame's top bar.
ui::Image* EndPlate(engine::Transform* root, const std::string& eventName, const char* titleKey, const char* textKey,
                    mev::UIView* view) {
  ui::Image* plate = Panel("EndPlate", root, {900, 440}, {0, 0}, palette::kPanel);
  Label("MergeEndEventName", T(plate), {820, 44}, {0, 175}, Style(30, palette::kLink), eventName);
  LocalisedLabel("MergeEndTitle", T(plate), titleKey, {820, 64}, {0, 118}, Style(46, palette::kText, true));
  LocalisedLabel("MergeEndText", T(plate), textKey, {820, 90}, {0, 35}, Style(30));
  ui::Button* ok = TextButton("MergeEndOkButton", T(plate), "ok", {300, 90}, {0, -160}, palette::kGreen, 36);
  // The view is held by reference and tested on each tap. The call is virtual, so this one plate
  // serves both views and each leaves through its own override.
  ok->onClick.AddListener([self = engine::Ref<mev::UIView>(view)] {
    if (self) self->OnCloseButtonClick();
  });
  view->btnClose = engine::Ref<ui::Button>(ok);
  return plate;
}

// Returns a copy, so the name can still be shown after the event is closed. It is empty when the
// port has no current event.
std::string EventNameOf(MergeEventPort& port) {
  const mev::EventMeta* meta = port.CurrentEventMeta();
  return meta ? meta->title : std::string();
}

// Returns null when no port is running. The name, id, cool-down and end time are all gathered
// before ExpireCurrentEvent.
engine::GameObject* BuildExpire(engine::Transform* canvas) {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (!port) return nullptr;
  const std::string eventName = EventNameOf(*port);
  port->TrackEvent("pop_up", {}, {"merge_event_expire", std::to_string(port->EventId())});
  int64_t coolDownMinutes = 0;
  const bool nextCanFollow = port->CoolDownCheckForNextEvent(coolDownMinutes);
  const auto* current = port->EventData().GetCurrentEventProgression();
  // Without a progression the cool-down is counted from the moment the screen opens.
  const int64_t endedOn = current ? current->eventEndsOn : MergeEventPort::ClockNow();
  // The screen ends the event as it opens.
  port->ExpireCurrentEvent();
  port->SaveProgression(false);

  ui::RectTransform* root = Fill("MergeEventExpire", canvas);
  auto* view = root->gameObject()->AddComponent<MergeExpireScreenView>();
  ui::Image* plate = EndPlate(T(root), eventName, "MergeEvent_ExpiredTitle", "MergeEvent_ExpiredText", view);
  // The row at -55 fits between the sentence at 35 and the OK button at -160.
  ui::RectTransform* timer = Node("MergeNextEventTimer", T(plate), {820, 50}, {0, -55});
  LocalisedLabel("MergeNextEventIn", T(timer), "MergeEvent_NextEventIn", {500, 50}, {-110, 0},
                 Style(30, palette::kText));
  view->txtTimerText = Label("MergeNextEventTime", T(timer), {240, 50}, {250, 0}, Style(32, palette::kLink, true));
  view->goTimerParent = timer->gameObject();
  // Minutes become seconds here: an event that ended at 1,000,000 with a 30 minute cool-down gives
  // 1,001,800. The 0 also tells Update to leave the label alone.
  view->nextEventAt = nextCanFollow ? endedOn + coolDownMinutes * 60 : 0;
  timer->gameObject()->SetActive(nextCanFollow);
  return root->gameObject();
}

// Works in the same order as BuildExpire but has no countdown, so its view needs no Update.
engine::GameObject* BuildComplete(engine::Transform* canvas) {
  MergeEventPort* port = events::merge::MergeEventService::RunningPort();
  if (!port) return nullptr;
  const std::string eventName = EventNameOf(*port);
  // Reported with the event's id before the completion leaves none active.
  port->TrackEvent("pop_up", {}, {"merge_event_complete", std::to_string(port->EventId())});
  port->CompleteCurrentEvent();
  ui::RectTransform* root = Fill("MergeEventComplete", canvas);
  auto* view = root->gameObject()->AddComponent<MergeEventCompleteView>();
  EndPlate(T(root), eventName, "MergeEvent_CompleteTitle", "MergeEvent_CompleteText", view);
  return root->gameObject();
}

}  // namespace

// Writes the label only when the whole second changes. shownSeconds_ starts at -1, which the
// clamped value can't equal, so the first pass always writes.
void MergeExpireScreenView::Update() {
  if (!txtTimerText || nextEventAt == 0) return;
  int64_t left = nextEventAt - MergeEventPort::ClockNow();
  if (left < 0) left = 0;
  if (left == shownSeconds_) return;
  shownSeconds_ = left;
  txtTimerText->set_text(events::merge::MergeEventHudIconView::CountdownText(left));
}

void MergeExpireScreenView::OnCloseButtonClick() { LeaveTheEvent(); }

// Goes straight to the close without asking the base view, and reports the key as handled.
bool MergeExpireScreenView::HandleBackButton() {
  OnCloseButtonClick();
  return true;
}

void MergeEventCompleteView::OnCloseButtonClick() { LeaveTheEvent(); }

void RegisterMergeEndScreens() {
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::EventExpire, &BuildExpire);
  mev::MergeEventStateHandler::SetScreenBuilder(mev::EventScreen::EventComplete, &BuildComplete);
  RegisterExtensionDealScreens();
  RegisterIntroScreen();
}

// The port's value is cast by number, so its enum and EventScreen must agree. Builders have to be
// registered first, or the fallback is taken; opening the expiry screen also ends the event.
void ShowEndFlow(MergeEventPort& port) {
  auto next = static_cast<mev::EventScreen>(static_cast<int>(port.EndFlowScreen()));
  if (!mev::MergeEventStateHandler::HasScreenBuilder(next)) {
    engine::Log::Info("[Merge-Event] - no screen for the end flow's " + std::to_string(static_cast<int>(next)) +
                      ": the expiry screen instead");
    next = mev::EventScreen::EventExpire;
  }
  mev::View::Signals::FireScreenChange(next, mev::ScreenOption::Show);
}

}  // namespace mergegame
