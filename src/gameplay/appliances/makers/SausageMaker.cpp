/*
 * Runs a row of sausage units that cook independently, each in its own coroutine from switch tap
 * to finished sausage. Start sets up the units the bought level allows and launches an endless
 * roller animation, which moves while a unit's isWorking flag is set. switching_ holds one busy
 * flag per unit, covering the whole run, so a second tap cannot start the same unit twice. Unit
 * pointers point into sausageUnit and are fetched again after a wait.
 */
#include "gameplay/appliances/makers/SausageMaker.h"

#include <functional>

#include "app/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/MissingLookup.h"
#include "engine/physics/Collider.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace makers;

namespace {

// How long the switch takes to turn on: the sound manager keeps the tap
// sound's source alive that long. No manager or clip: at once.
float SwitchSeconds() {
  SoundManager* sound = SoundManager::instance();
  engine::AudioClipPtr clip = sound ? sound->ClipAt(SausageMaker::kSwitchClip) : nullptr;
  return clip ? clip->length() : 0.0f;
}

}  // namespace

SausageMaker::SausageMaker() { sausageMakerSprite.resize(kLevels); }

SausageMaker* SausageMaker::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<SausageMaker>();
  return engine::NoteIfMissing<SausageMaker>(_instance.get(), "SausageMaker::instance", caller);
}

void SausageMaker::Awake() {
  // The first machine to wake keeps the slot; a later one does not replace it.
  if (!_instance) _instance = this;
}

void SausageMaker::OnDestroy() {
  if (_instance.get() == this) _instance = nullptr;
}

void SausageMaker::OnApplicationQuit() { _instance = nullptr; }

void SausageMaker::Start() {
  ChangeSpriteAccordingToUpgrade();
  // Started once and never ends by itself; it idles while no unit works.
  StartCoroutine(AnimateRoller());
}

// Takes a zero-based index and returns null outside the list. The pointer is good only while
// sausageUnit is not resized, so do not hold it across a co_yield.
SausageMakerUnit* SausageMaker::Unit(int unitIndex) {
  if (unitIndex < 0 || unitIndex >= Count(sausageUnit)) return nullptr;
  return &sausageUnit[static_cast<size_t>(unitIndex)];
}

// Puts away waiting sausages in the whole list, then dresses the body and readies the units. Body
// picture and unit count follow the bought level, also in super-chef mode.
void SausageMaker::ChangeSpriteAccordingToUpgrade() {
  sausageMakerUpgradeLevel = ApplianceSavedLevel(kApplianceRow);
  for (SausageMakerUnit& unit : sausageUnit) SetShown(unit.sausage.get(), false);
  // The copy stops at the shorter of the two tables, so a holder with fewer pictures leaves the
  // remaining entries unchanged.
  if (auto* kitchen = engine::FindObjectOfType<AlpineKitchenManagerSprites>())
    for (size_t i = 0; i < sausageMakerSprite.size() && i < kitchen->sausageMakerSprite.size(); ++i)
      sausageMakerSprite[i] = kitchen->sausageMakerSprite[i];
  engine::GameObject* body = sausageMaker.get();
  // With the auto cooker on, the body gets its own picture and loses its collider, and the return
  // skips the unit setup below.
  if (Global::isAutoCookerEnabledForAlpine()) {
    SetSprite(body, autoCookerSausageMakerSprite);
    EnableBoxCollider(body, false);
    return;
  }
  SetSprite(body, SpriteAt(sausageMakerSprite, sausageMakerUpgradeLevel));
  EnableBoxCollider(body, true);
  const ApplianceUpgrade* record = Appliance(kApplianceRow);
  const int capacity = record ? ValueAtLevel(record->capacity, record->upgradeLevel) : 0;
  // Bounded by both numbers: a capacity of 2 with three units readies units 0 and 1, and a
  // capacity above the list length stops at the list's end.
  for (int k = 0; k < capacity && k < Count(sausageUnit); ++k) {
    SetShown(sausageUnit[static_cast<size_t>(k)].sausageMaker.get(), true);
    InitIdleSausageUnit(k);
  }
}

void SausageMaker::InitIdleSausageUnit(int unitIndex) {
  SausageMakerUnit* unit = Unit(unitIndex);
  if (!unit) return;
  SetShown(unit->sausageMakerSwitchOFF.get(), true);
  SetShown(unit->sausageMakerSwitchON.get(), false);
  StopAndHide(unit->sausageMakerParticle.get());
  SetShown(unit->sausageSwitchCollider.get(), true);
  SetShown(unit->greenlight.get(), true);
  SetShown(unit->redLight.get(), false);
}

void SausageMaker::StartSausageUnit(int unitIndex) {
  // Callers count units from 1: unit 1 becomes index 0, while 0 becomes -1, which Unit rejects, so
  // nothing starts.
  if (Unit(unitIndex - 1)) StartCoroutine(StartSausageUnitWorking(unitIndex - 1));
}

engine::Routine SausageMaker::StartSausageUnitWorking(int unitIndex) {
  SausageMakerUnit* unit = Unit(unitIndex);
  if (!unit) co_return;
  // A sausage still waits in the unit: the tap does nothing.
  if (unit->sausage && unit->sausage->activeInHierarchy()) co_return;
  const auto at = static_cast<size_t>(unitIndex);
  // The flags grow to match the unit list and never shrink, so flags of running units survive.
  // Unit has already checked the index, which makes the access below valid.
  if (switching_.size() < sausageUnit.size()) switching_.resize(sausageUnit.size(), false);
  if (switching_[at]) co_return;
  // Set before the first wait, because isWorking turns true only after the switch has clicked;
  // without this flag a second tap in that gap would start another run.
  switching_[at] = true;
  // However the run ends (the scene stops it, the unit list shrinks), the unit takes taps again.
  engine::Ref<SausageMaker> self(this);
  // Runs when the coroutine's frame is destroyed, also on an early co_return. It goes through a
  // Ref and checks the size because the maker may be gone by then.
  engine::Finally<std::function<void()>> release([self, at] {
    if (SausageMaker* maker = self.get(); maker && at < maker->switching_.size()) maker->switching_[at] = false;
  });
  PlaySound(SoundState::SFX_ICECREAM_MAKER_TAP);
  SetShown(unit->sausageMakerSwitchOFF.get(), false);
  SetShown(unit->sausageMakerSwitchON.get(), true);
  co_yield engine::WaitForSeconds(SwitchSeconds());

  unit = Unit(unitIndex);  // the list is scene data; look again after each wait
  if (!unit) co_return;
  unit->isWorking = true;
  ShowAndPlay(unit->sausageMakerParticle.get());
  SetShown(unit->sausageSwitchCollider.get(), false);
  SetShown(unit->redLight.get(), true);
  SetShown(unit->greenlight.get(), false);
  const bool tutorialTime = !SuperChef() && TutorialPlaying() && StepIn(ftueIdForCustomTime);
  // Super-chef mode only rules out the tutorial time here; the wait is then still the bought
  // level's preparation time.
  const float seconds = tutorialTime ? Global::ftueCookingTime : static_cast<float>(PreparationSeconds(kApplianceRow));
  PlaySound(SoundState::SFX_ICECREAM_POURING, tutorialTime);
  PlayOnScreen(SoundState::SFX_OVEN, tutorialTime);
  co_yield engine::WaitForSeconds(seconds);

  unit = Unit(unitIndex);
  if (!unit) co_return;
  SetShown(unit->redLight.get(), false);
  SetShown(unit->greenlight.get(), true);
  // The level is read when the sausage is done, so an upgrade bought during cooking shows on this
  // one.
  if (auto* kitchen = engine::FindObjectOfType<AlpineKitchenManagerSprites>())
    SetSprite(unit->sausage.get(), SpriteAt(kitchen->sausageSprite, IngredientSavedLevel(kSausageIngredientRow)));
  // From here the visible sausage blocks the unit: a new tap returns early until it has been taken
  // away or hidden.
  SetShown(unit->sausage.get(), true);
  SetShown(unit->sausageSwitchCollider.get(), true);
  SetShown(unit->sausageMakerSwitchOFF.get(), true);
  SetShown(unit->sausageMakerSwitchON.get(), false);
  unit->isWorking = false;
  StopAndHide(unit->sausageMakerParticle.get());
  PlaySound(SoundState::SFX_ITEM_READY);
  // The lesson moves on only if it is still at the waiting step, so a later sausage does not pull
  // the tutorial back.
  if (TutorialPlaying() && !Global::TeachBratwurstDone() && CurrentStep() == InGameBoardingIDs::ItWillTakeAMoment) {
    HideStep(InGameBoardingIDs::ItWillTakeAMoment);
    ShowStep(InGameBoardingIDs::SausageIsNowReadyTapToCook);
  }
}

bool SausageMaker::CheckForStartAnim() const {
  // Only the first kRollerUnits units drive the rollers, fewer if the list is shorter.
  for (int k = 0; k < kRollerUnits && k < Count(sausageUnit); ++k)
    if (sausageUnit[static_cast<size_t>(k)].isWorking) return true;
  return false;
}

engine::Routine SausageMaker::AnimateRoller() {
  int n = 0;
  while (true) {
    // The wait comes before the check so that every pass yields; an idle machine would otherwise
    // spin here without end.
    co_yield engine::WaitForSeconds(kRollerFrameSeconds);
    if (!CheckForStartAnim()) continue;
    // The two pictures alternate: n = 0 shows roller 1, n = 1 shows roller 0. n advances only
    // while a unit works, so the animation pauses on its last picture and resumes with the other.
    SetShown(At(roller, 0), n % 2 == 1);
    SetShown(At(roller, 1), n % 2 == 0);
    ++n;
  }
}
