/*
 * Signal handlers tear down the current level screen at once but only note that a new one is
 * wanted; Update builds it from the host's setup. The revive path works on the live screen
 * instead, limited by a flag that teardown and a continue both set again.
 */
#include "scenes/mergeviews/MergeEventManager.h"

#include "engine/core/Engine.h"

namespace mergeviews {
namespace {
namespace Merge = Corvane::Modules::MergeEvent;
using namespace Merge::Kitchen::Signals;
}  // namespace

// Assigns into the existing Host, so weak pointers held by an open screen's onLeave see the new
// callbacks.
void MergeEventManager::SetHost(Host host) { *host_ = std::move(host); }

void MergeEventManager::Awake() {
  auto& hub = Merge::Hub();
  hub.SubscribeSignal(this, &MergeEventManager::OnPlay);
  hub.SubscribeSignal(this, &MergeEventManager::OnRestart);
  hub.SubscribeSignal(this, &MergeEventManager::OnRevive);
  hub.SubscribeSignal(this, &MergeEventManager::OnContinue);
}

void MergeEventManager::OnDestroy() {
  auto& hub = Merge::Hub();
  hub.UnsubscribeSignal(this, &MergeEventManager::OnPlay);
  hub.UnsubscribeSignal(this, &MergeEventManager::OnRestart);
  hub.UnsubscribeSignal(this, &MergeEventManager::OnRevive);
  hub.UnsubscribeSignal(this, &MergeEventManager::OnContinue);
  DestroyGamePlay();
}

void MergeEventManager::DestroyGamePlay() {
  if (screen_) engine::Destroy(screen_->gameObject());
  screen_ = {};
  canShowReviveBooster_ = true;
}

void MergeEventManager::OnPlay(const MergeEventLevelPlaySignal& s) {
  DestroyGamePlay();
  pendingLevel_ = s.Level;
}

void MergeEventManager::OnRestart(const RestartSignal&) {
  DestroyGamePlay();
  // Any positive value works: Update only tests the sign, and the level played comes from the
  // host's setup.
  pendingLevel_ = 1;
}

void MergeEventManager::Update() {
  if (pendingLevel_ <= 0) return;
  // Cleared before the checks, so a setup that fails them is dropped rather than retried every
  // frame.
  pendingLevel_ = 0;
  if (!host_->makeSetup) return;
  MergeLevelSetup setup = host_->makeSetup();
  if (!setup.play.levels || !setup.play.levels->CurrentLevel() || !setup.play.score) return;
  setup.play.score->Reset();
  // Held weakly so that leaving after the manager is gone does nothing.
  std::weak_ptr<Host> host = host_;
  setup.onLeave = [host] {
    if (auto h = host.lock(); h && h->showHub) h->showHub();
  };
  screen_ = engine::Ref<MergeLevelScreen>(OpenMergeLevel(std::move(setup)));
}

void MergeEventManager::OnRevive(const DontDestroyGamePlaySignal& s) {
  // Runs even when the offer is already used up, so the score still takes the signal's tokens.
  if (screen_ && screen_->Play()) screen_->Play()->Score().tokenEarned = s.tokenEarned;
  if (!canShowReviveBooster_) return;
  canShowReviveBooster_ = false;
  if (host_->showRevive) {
    host_->showRevive();
    return;
  }
  if (screen_ && screen_->CanOfferRevive()) {
    screen_->ShowRevive();
    return;
  }
  // No offer to show: the revive counts as declined, never a frozen board.
  if (screen_ && screen_->Play()) {
    ++screen_->Play()->Levels().EventProgression().levelLostCount;
    // Zeroed before QuitSignal fires, so its subscribers find no tokens earned.
    screen_->Play()->Score().tokenEarned = 0;
  }
  Merge::Hub().Fire(QuitSignal{false});
}

void MergeEventManager::OnContinue(const ContinueLevelGamePlaySignal&) { canShowReviveBooster_ = true; }

}  // namespace mergeviews
