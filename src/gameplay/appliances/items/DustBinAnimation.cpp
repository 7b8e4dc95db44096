/*
 * Swaps an open and a closed bin picture as items enter and leave the trigger. 2D and 3D trigger
 * events share the same two handlers, which act only while Reacts allows it. Entering also
 * schedules a delayed close, so the bin shuts even if no exit event arrives.
 */
#include "gameplay/appliances/items/DustBinAnimation.h"

#include "app/menusystem/MenuSystem.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "core/extensions/EngineExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "gameplay/appliances/items/StationEffects.h"

void DustBinAnimation::Awake() {
  RegisterItemMethods();
  // The first live bin keeps the instance; a later one destroys itself.
  if (_instance && _instance.get() != this) {
    Vessik::Engine::Extensions::SceneObjectExtensions::Destroy(this);
    return;
  }
  _instance = this;
}

void DustBinAnimation::Start() {
  engine::SetShown(openBin.get(), false);
  engine::SetShown(closeBin.get(), true);
}

void DustBinAnimation::OnDestroy() {
  // The check keeps a destroyed duplicate from clearing the reference to the surviving bin.
  if (_instance.get() == this) _instance = nullptr;
}

void DustBinAnimation::OnApplicationQuit() { _instance = nullptr; }

bool DustBinAnimation::Reacts() const {
  MenuSystem* host = MenuSystem::instance();
  if (!host || host->currentStateID != StateID::InGameState) return false;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  // During the tutorial the bin stays still unless burnedPastaFirstTime is set.
  return !tutorial.onBoardingPlaying() || tutorial.burnedPastaFirstTime();
}

void DustBinAnimation::ItemEntered() {
  // An item entering while the bin is open returns here, so it neither schedules another close nor
  // extends the first.
  if (!Reacts() || engine::ShownSelf(openBin.get())) return;
  engine::SetShown(openBin.get(), true);
  engine::SetShown(closeBin.get(), false);
  Invoke("CloseDustBin", kCloseDelaySeconds);
}

void DustBinAnimation::ItemLeft() {
  if (!Reacts() || engine::ShownSelf(closeBin.get())) return;
  CloseDustBin();
}

void DustBinAnimation::OnTriggerEnter(engine::Collider*) { ItemEntered(); }
void DustBinAnimation::OnTriggerExit(engine::Collider*) { ItemLeft(); }
void DustBinAnimation::OnTriggerEnter2D(engine::Collider2D*) { ItemEntered(); }
void DustBinAnimation::OnTriggerExit2D(engine::Collider2D*) { ItemLeft(); }

void DustBinAnimation::CloseDustBin() {
  // The delayed close can arrive after ItemLeft has already shut the bin; it then ends here.
  if (!engine::ShownSelf(openBin.get())) return;
  engine::SetShown(openBin.get(), false);
  engine::SetShown(closeBin.get(), true);
}

void RegisterItemMethods() {
  // This name must stay the same as the string ItemEntered passes to Invoke.
  engine::MethodRegistry::Register<DustBinAnimation>("CloseDustBin", &DustBinAnimation::CloseDustBin);
  engine::MethodRegistry::Register<HardShellTacoCookerAnimator>(
      "StartTacoInGoingAnimation", &HardShellTacoCookerAnimator::StartTacoInGoingAnimation);
  engine::MethodRegistry::Register<HardShellTacoCookerAnimator>(
      "StartTacoOutGoingAnimation", &HardShellTacoCookerAnimator::StartTacoOutGoingAnimation);
  engine::MethodRegistry::Register<EditorSandwichArranger>("OnArrange", &EditorSandwichArranger::OnArrange);
}
