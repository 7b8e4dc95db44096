#include "gameplay/appliances/items/DustBinAnimation.h"

#include "app/menusystem/MenuSystem.h"
#include "core/extensions/EngineExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "gameplay/appliances/items/StationEffects.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void DustBinAnimation::Awake() {
  RegisterItemMethods();
  if (_instance && _instance.get() != this) {
    Vessik::Engine::Extensions::SceneObjectExtensions::Destroy(this);
    return;
  }
  _instance = this;
}

void DustBinAnimation::Start() {
  SetShown(openBin, false);
  SetShown(closeBin, true);
}

void DustBinAnimation::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void DustBinAnimation::OnApplicationQuit() { _instance = nullptr; }

bool DustBinAnimation::Reacts() const {
  MenuSystem* host = MenuSystem::instance();
  if (!host || host->currentStateID != StateID::InGameState) return false;
  auto* tutorial = engine::FindCurrentService<KitchenOnBoardingLink>();
  return !tutorial || !tutorial->onBoardingPlaying() || tutorial->burnedPastaFirstTime();
}

void DustBinAnimation::ItemEntered() {
  if (!Reacts() || Shown(openBin)) return;
  SetShown(openBin, true);
  SetShown(closeBin, false);
  Invoke("CloseDustBin", kCloseDelaySeconds);
}

void DustBinAnimation::ItemLeft() {
  if (!Reacts() || Shown(closeBin)) return;
  CloseDustBin();
}

void DustBinAnimation::OnTriggerEnter(engine::Collider*) { ItemEntered(); }
void DustBinAnimation::OnTriggerExit(engine::Collider*) { ItemLeft(); }
void DustBinAnimation::OnTriggerEnter2D(engine::Collider2D*) { ItemEntered(); }
void DustBinAnimation::OnTriggerExit2D(engine::Collider2D*) { ItemLeft(); }

void DustBinAnimation::CloseDustBin() {
  if (!Shown(openBin)) return;
  SetShown(openBin, false);
  SetShown(closeBin, true);
}

void RegisterItemMethods() {
  engine::MethodRegistry::Register<DustBinAnimation>("CloseDustBin", &DustBinAnimation::CloseDustBin);
  engine::MethodRegistry::Register<HardShellTacoCookerAnimator>(
      "StartTacoInGoingAnimation", &HardShellTacoCookerAnimator::StartTacoInGoingAnimation);
  engine::MethodRegistry::Register<HardShellTacoCookerAnimator>(
      "StartTacoOutGoingAnimation", &HardShellTacoCookerAnimator::StartTacoOutGoingAnimation);
  engine::MethodRegistry::Register<EditorSandwichArranger>("OnArrange", &EditorSandwichArranger::OnArrange);
}
