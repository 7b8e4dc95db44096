/*
 * Steams boba portions into slots through a repeating half-second step, either while the steamer
 * is held or by itself under the auto-cooker. Both ways add to one static timer, light the green
 * lamps from it and, once the timer reaches the target time, activate the first free slot and
 * start counting again. The target has to be set before the first step: PrepareForLevel does it
 * for hand steaming, StartAutomaticallyBobaSteamer for the automatic one. Under the auto-cooker,
 * using a portion frees its slot and restarts the steamer.
 */
#include "gameplay/appliances/makers/BobaSteamer.h"

#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Contract.h"
#include "contracts/Missions.h"
#include "engine/core/Log.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "state/global/Global.h"

using namespace makers;

namespace {

constexpr const char* kHandStep = "StartBobaSteamer";
constexpr const char* kAutomaticStep = "StartBobaSteamerAutocooker";

void RegisterBobaSteamerMethods() {
  engine::MethodRegistry::Register<BobaSteamer>(kHandStep, &BobaSteamer::StartBobaSteamer);
  engine::MethodRegistry::Register<BobaSteamer>(kAutomaticStep, &BobaSteamer::StartBobaSteamerAutocooker);
}

bool AutoCookerOn() { return Global::isAutoCookerEnabledForBubbleTea(); }

void SteamerSound(bool on) {
  if (SoundManager* sound = SoundManager::instance()) sound->BobaSteamerSFX(on);
}

void ActivateParent(engine::GameObject* go) {
  if (!engine::IsAlive(go)) return;
  if (engine::Transform* parent = go->transform()->parent()) parent->gameObject()->SetActive(true);
}

}  // namespace

BobaSteamer* BobaSteamer::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<BobaSteamer>();
  return engine::NoteIfMissing<BobaSteamer>(_instance.get(), "BobaSteamer::instance", caller);
}

void BobaSteamer::ResetForTests() {
  _instance = nullptr;
  bobaSteamerTimer = 0;
  targetBobaSteamer = 0;
  bobatimerForLight = 0;
  istapOnBobaSteamer = false;
}

void BobaSteamer::Awake() {
  RegisterBobaSteamerMethods();
  if (!_instance) _instance = this;
}

void BobaSteamer::Start() { ChangeSpriteAccordingToUpgrade(); }

void BobaSteamer::OnDestroy() {
  if (_instance) _instance = nullptr;
}

void BobaSteamer::OnApplicationQuit() { _instance = nullptr; }

void BobaSteamer::ChangeSpriteAccordingToUpgrade() {
  if (!redLight.empty()) ActivateParent(redLight[0].get());
  if (!greenlight.empty()) ActivateParent(greenlight[0].get());
  for (size_t i = 0; i < redLight.size(); ++i) {
    SetShown(redLight[i].get(), true);
    SetShown(At(greenlight, static_cast<int>(i)), false);
  }
  HidePortions();
  // The looks follow the bought level, also in super-chef mode.
  const int level = ApplianceSavedLevel(kApplianceRow);
  if (AutoCookerOn()) {
    SetSprite(bobaSteamer.get(), autoCookerbobaSteamerSprite);
    EnableBoxCollider(bobaSteamer.get(), false);
    SetShown(bobaSteamerSwitchOFF.get(), false);
    return;
  }
  SetSprite(bobaSteamer.get(), SpriteAt(bobaSteamerSprite, level));
  EnableBoxCollider(bobaSteamer.get(), true);
  if (bobasteamparticle) SetShown(bobasteamparticle->gameObject(), false);
  SetShown(bobaSteamerSwitchOFF.get(), true);
  SetSprite(bobaSteamerSwitchOFF.get(), SpriteAt(bobaSteamerSwitchOFFSprite, level));
}

float BobaSteamer::PreparationTime() {
  const int index = SuperChef() ? Global::superChefModeCookingTime : ApplianceSavedLevel(kApplianceRow);
  const int seconds = appliances::PreparationTimeAt(kApplianceRow, index);
  // With a time of zero or less every step would finish a portion, so such a row entry is replaced
  // by one second and logged.
  if (seconds > 0) return static_cast<float>(seconds);
  engine::Log::Warning("[BobaSteamer] no steaming time at index " + std::to_string(index) +
                       " of the steamer's upgrade row; steaming takes " + std::to_string(kAutomaticSeconds) + " s");
  return kAutomaticSeconds;
}

void BobaSteamer::PrepareForLevel() {
  bobaSteamerTimer = 0;
  if (!AutoCookerOn()) targetBobaSteamer = PreparationTime();
}

// ------------------------------------------------------------------ by hand

void BobaSteamer::StartHolding() {
  istapOnBobaSteamer = true;
  SetShown(bobaSteamerSwitchOFF.get(), false);
  ShowAndPlay(bobasteamparticle.get());
  // One hand step at a time, whatever the touches did before.
  CancelInvoke(kHandStep);
  InvokeRepeating(kHandStep, 0, kStepSeconds);
  SteamerSound(true);
}

void BobaSteamer::StopHolding() {
  // The flag is read before it is cleared, so a release without a touch-down stops nothing. When
  // the lesson's portion is already done, the step has moved on to DragBobaToGlass and is not set
  // back.
  if (istapOnBobaSteamer && !AutoCookerOn()) {
    if (TutorialPlaying() && CurrentStep() == InGameBoardingIDs::WhileHolding) {
      HideStep(InGameBoardingIDs::WhileHolding);
      ShowStep(InGameBoardingIDs::TapAndHoldOnBoba);
    }
    StopAndresetSteamer();
  }
  istapOnBobaSteamer = false;
}

void BobaSteamer::StartBobaSteamer() {
  // With T = 3 the sixth step reaches the target. The first step comes at once and already counts
  // 0.5 s, so the first portion lands about 2.5 s after the touch, later ones 3 s apart.
  bobaSteamerTimer += kStepSeconds;
  if (bobaSteamerTimer > 0 && bobaSteamerTimer < targetBobaSteamer) {
    bobatimerForLight = bobaSteamerTimer / (targetBobaSteamer / kLights);
    Checktimerlight(bobatimerForLight);
  }
  if (bobaSteamerTimer < targetBobaSteamer) return;

  // With all slots full there is no free slot and no portion is counted, but the timer still
  // starts over below and the hold goes on.
  if (engine::GameObject* slot = At(boba, FirstFreeSlot())) {
    PlaySound(SoundState::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE);
    slot->SetActive(true);
    bobaTimerCounter += 1;
    if (bobaTimerCounter >= kPortionsInOneHold) {
      contracts::Get<contracts::Missions>().BobaWithoutTakingFinger();
      bobaTimerCounter = 0;
    }
  }
  ResetLights();
  if (TutorialPlaying() && CurrentStep() == InGameBoardingIDs::WhileHolding) {
    HideStep(InGameBoardingIDs::WhileHolding);
    ShowStep(InGameBoardingIDs::DragBobaToGlass);
    StopAndresetSteamer();
  }
}

void BobaSteamer::StopAndresetSteamer() {
  SteamerSound(false);
  bobaTimerCounter = 0;
  StopAndHide(bobasteamparticle.get());
  SetShown(bobaSteamerSwitchOFF.get(), true);
  CancelInvoke(kHandStep);
  ResetLights();
}

// ------------------------------------------------------------------ automatic

void BobaSteamer::StartAutomaticallyBobaSteamer() {
  targetBobaSteamer = kAutomaticSeconds;
  ShowAndPlay(bobasteamparticle.get());
  SteamerSound(true);
  CancelInvoke(kAutomaticStep);
  InvokeRepeating(kAutomaticStep, 0, kStepSeconds);
}

void BobaSteamer::StartBobaSteamerAutocooker() {
  bobaSteamerTimer += kStepSeconds;
  if (bobaSteamerTimer > 0 && bobaSteamerTimer <= targetBobaSteamer) {
    bobatimerForLight = bobaSteamerTimer / (targetBobaSteamer / kLights);
    Checktimerlight(bobatimerForLight);
  }
  if (bobaSteamerTimer < targetBobaSteamer) return;

  if (engine::GameObject* slot = At(boba, FirstFreeSlot())) slot->SetActive(true);
  // The slots are searched again after the new portion is placed, so the steamer stops on the same
  // step that fills the last one; PortionUsed starts it again.
  if (FirstFreeSlot() < 0) StopAndresetSteamerAutocooker();
  ResetLights();
}

void BobaSteamer::StopAndresetSteamerAutocooker() {
  SteamerSound(false);
  StopAndHide(bobasteamparticle.get());
  CancelInvoke(kAutomaticStep);
  ResetLights();
}

// ------------------------------------------------------------------ lights

void BobaSteamer::Checktimerlight(float LightTime) {
  const float T = targetBobaSteamer;
  // The light value runs up to 5 while the thresholds are fractions of T, tested from the largest
  // down so that the first match gives the highest count. With T = 3, 0.5 s of steaming gives 0.5
  // / 0.6 = 0.83, which passes 0.75 and lights two lamps; 1 s gives 1.67, which passes 1.5 and
  // lights four.
  int lit = 0;
  if (LightTime >= T)
    lit = 5;
  else if (LightTime >= T * 0.5f)
    lit = 4;
  else if (LightTime >= T / 3.0f)
    lit = 3;
  else if (LightTime >= T * 0.25f)
    lit = 2;
  else if (LightTime >= T / 4.5f)
    lit = 1;
  for (int i = 0; i < lit; ++i) SetShown(At(greenlight, i), true);
}

void BobaSteamer::ResetLights() {
  for (const auto& light : greenlight) SetShown(light.get(), false);
  bobaSteamerTimer = 0;
  bobatimerForLight = 0;
}

// ------------------------------------------------------------------ portions

int BobaSteamer::SlotOf(std::string_view portionName) {
  // The digits are tried in the order 1, 2, 3, not by their place in the name: "Boba_2" gives slot
  // 1, while a name holding both 3 and 1 gives slot 0.
  for (int i = 0; i < kSlots; ++i)
    if (portionName.find(static_cast<char>('1' + i)) != std::string_view::npos) return i;
  return -1;
}

engine::GameObject* BobaSteamer::Slot(int slot) const { return At(boba, slot); }

void BobaSteamer::ReturnPortion(int slot) {
  engine::GameObject* go = Slot(slot);
  EnableRenderer(go);
  EnableBoxCollider(go, true);
}

void BobaSteamer::PortionUsed(int slot) {
  if (engine::GameObject* go = Slot(slot)) {
    // The object is hidden first, which is what makes the slot count as free; the restart below
    // would otherwise find it still taken. Renderer and collider were off while the portion was
    // carried.
    go->SetActive(false);
    EnableRenderer(go);
    EnableBoxCollider(go, true);
  }
  if (AutoCookerOn()) StartAutomaticallyBobaSteamer();
}

void BobaSteamer::HidePortions() {
  for (const auto& slot : boba) SetShown(slot.get(), false);
}

int BobaSteamer::PortionCount() const {
  int n = 0;
  for (const auto& slot : boba)
    if (slot && slot->activeSelf()) ++n;
  return n;
}

int BobaSteamer::FirstFreeSlot() const {
  // A carried portion keeps its object active, so its slot is not refilled before the portion is
  // used or returned. Null entries are passed over.
  for (int i = 0; i < Count(boba); ++i)
    if (engine::GameObject* slot = At(boba, i); slot && !slot->activeSelf()) return i;
  return -1;
}
