/*
 * Opens and closes the store screen's state by hand: Open builds it if needed and enters it, Close
 * exits it, and whether it is shown is read from the state's own enabled flag. AddMergeStoreDialog
 * wires the state back to the dialog, so the store's own close ends in Close. A timer that Update
 * watches asks for the counters later, and Close cancels it.
 */
#include "scenes/mergegame/MergeStoreDialog.h"

#include "app/menusystem/StateID.h"
#include "core/net/NetworkUtility.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "events/merge/port/MergeEventStateHandler.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/store/StoreScreenView.h"
#include "services/store/screen/StoreMenuState.h"
#include "services/store/screen/StoreScreen.h"

namespace mergegame {

namespace mev = Corvane::Modules::MergeEvent;
using store::screen::StoreMenuState;

namespace {

// The game's counters come a second after the store opened.
constexpr float kCountersAfterSeconds = 1.0f;

void ShowInternetPopup() {
  mev::View::Signals::FireScreenChange(mev::EventScreen::InternetPopup, mev::ScreenOption::ShowAsDialog);
}

}  // namespace

void MergeStoreDialog::Open() {
  StoreMenuState* state = store.get();
  if (!state || Shown()) return;
  if (!Vessik::Engine::Utilities::NetworkUtility::IsInternetConnection()) {
    engine::Log::Info("[Merge-Event] - The store needs the internet: the internet popup instead");
    ShowInternetPopup();
    return;
  }
  // Back to the event's own screens, which no screen host knows of.
  state->backID = StateID::NullStateID;
  state->BuildIfStillToBuild();
  state->OnEnter();
  store::screen::OnClickChooseInApp(0);
  // Unscaled time, so the wait for the counters also runs while the game's time scale is zero.
  openedAt_ = engine::Time::unscaledTime();
  countersDue_ = true;
}

void MergeStoreDialog::Close() {
  StoreMenuState* state = store.get();
  if (!state || !Shown()) return;
  state->OnExit();
  // Kept for ClosedThisFrame, which lets other readers of the back key see that this frame's press
  // is used up. The initial -1 matches no frame.
  closedFrame_ = engine::Time::frameCount();
  countersDue_ = false;
  mev::View::Signals::FireDisableHud();
}

bool MergeStoreDialog::Shown() const {
  const StoreMenuState* state = store.get();
  return state && state->enabled();
}

bool MergeStoreDialog::ClosedThisFrame() const { return closedFrame_ == engine::Time::frameCount(); }

void MergeStoreDialog::Update() {
  if (!countersDue_) return;
  // The store was disabled without Close: the pending request is dropped, so no counters appear
  // over the other screens.
  if (!Shown()) {
    countersDue_ = false;
    return;
  }
  if (engine::Time::unscaledTime() - openedAt_ < kCountersAfterSeconds) return;
  countersDue_ = false;
  mev::View::Signals::FireEnableHud();
}

MergeStoreDialog* AddMergeStoreDialog(engine::GameObject* host) {
  if (!host) return nullptr;
  auto* state =
      dynamic_cast<StoreMenuState*>(storescene::AddStoreScreen(host, nullptr, storescene::StoreSceneKind::Street));
  auto* dialog = host->AddComponent<MergeStoreDialog>();
  // Without a store state the ref stays empty: Open and Close then do nothing and Shown is false.
  if (!state) return dialog;
  dialog->store = engine::Ref<StoreMenuState>(state);
  state->closeDialog = [self = engine::Ref<MergeStoreDialog>(dialog)] {
    if (self) self->Close();
  };
  // A pack tapped offline: the event's internet popup, over the store.
  state->noInternetDialog = &ShowInternetPopup;
  // True only when the internet popup is on top and the switcher took the key; otherwise the store
  // handles the key itself.
  state->dialogBackFirst = [] {
    mev::MergeEventStateHandler& switcher = mev::MergeEventStateHandler::Instance();
    const mev::UIView* top = switcher.CurrentScreen();
    return top && top->screen == mev::EventScreen::InternetPopup && switcher.OnBackButtonPress();
  };
  return dialog;
}

}  // namespace mergegame
