// The tandoor street's naan slicer: a tap on the slicer the kitchen chose
// (left 1, right 2) moves the naan lying on it through the blade, cuts it on
// the way and lays the sliced naan out as portions on that slicer's two
// plates (the left slicer: portions 0 and 1, the right one: 2 and 3).
//
// Levels: the slicer's scene objects (the naan the kitchen lays on it, its
// path, lamps, blade and plates) are taken at the slicer's bought level, as
// the kitchen shows the naan at the bought level, so the naan that moves is
// the one on show also in super-chef mode; super-chef mode changes only the
// run's time. The naan's pictures are taken at the naan's bought level.
//
// The naan spends one third of the run reaching the blade and two thirds
// reaching the end of the slicer.

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/appetizer/AppetizerDetail.h"
#include "gameplay/appliances/appetizer/PotatoWedgesManager.h"
#include "gameplay/level/sprites/TandoorKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace appetizer;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using Step = InGameBoardingIDs;

namespace {

int SlicerNumber() { return Tandoor().nanSlicertoStart(); }

int NaanLevel() { return IngredientSavedLevel(entry::tandoorNaan); }

engine::Transform* First(const std::vector<Ref<engine::Transform>>& list) { return At(list, 0); }

void PlaceAt(GameObject* go, engine::Transform* at) {
  if (engine::IsAlive(go) && engine::IsAlive(at)) go->transform()->set_position(at->position());
}

engine::SpritePtr NaanArt(std::vector<engine::SpritePtr> TandoorKitchenManagerSprites::*table, int level) {
  auto* art = engine::FindObjectOfType<TandoorKitchenManagerSprites>();
  return art ? SpriteAt(art->*table, level) : nullptr;
}

}  // namespace

int PotatoWedgesManager::NaanSlicerObjectLevel() { return ApplianceSavedLevel(entry::tandoorNaanSlicer); }

void PotatoWedgesManager::SetUpNaanSlicer() {
  const int level = NaanSlicerObjectLevel();
  if (const ItemPosSlicer* path = At(itemPosSlicer, level))
    PlaceAt(Tandoor().nanSlicerPrepObject(level), First(path->initialPos));
  PlaceAt(ParentOf(At(potatoWedges, 0)), At(slicedNanPlate1Pos, level));
  PlaceAt(ParentOf(At(potatoWedges, 1)), At(slicedNanPlate2Pos, level));
  if (level >= 2) {
    PlaceAt(ParentOf(At(potatoWedges, 2)), At(slicedNanPlate3Pos, level));
    PlaceAt(ParentOf(At(potatoWedges, 3)), At(slicedNanPlate4Pos, level));
  }
  // Before any tap the kitchen has chosen no slicer: the right one stands ready.
  if (SlicerNumber() == 1) {
    SetShown(At(greenlightForTandoorNanSlicer, level), true);
    SetShown(At(redlightForTandoorNanSlicer, level), false);
  } else {
    SetShown(At(greenlightForTandoorNanSlicerRight, level), true);
    SetShown(At(redlightForTandoorNanSlicerRight, level), false);
  }
}

void PotatoWedgesManager::SetStartSliceranimation() {
  const int level = NaanSlicerObjectLevel();
  const int slicer = SlicerNumber();
  if (slicer != 1 && slicer != 2) return;
  engine::Log::Info("_______setTriggerNO" + std::to_string(level));
  if (engine::Animator* blade = At(slicer == 1 ? slicerAnimatorLeft : slicerAnimatorRight, level))
    blade->set_enabled(true);
}

engine::Routine PotatoWedgesManager::TandoorNanSlicerFunction() {
  engine::Log::Error("Start Tandoor Nan Slicing Function");
  SetStartSliceranimation();
  const int level = NaanSlicerObjectLevel();
  const int slicer = SlicerNumber();
  const bool left = slicer == 1;
  SetShown(At(left ? redlightForTandoorNanSlicer : redlightForTandoorNanSlicerRight, level), true);
  SetShown(At(left ? greenlightForTandoorNanSlicer : greenlightForTandoorNanSlicerRight, level), false);
  engine::Log::Error("Returned  CheckNaanSlicerAvailability " + std::to_string(slicer));

  const RunTimes run = ReadRun(entry::tandoorNaanSlicer, true, ftueIdForCustomTime);
  PlayInGame(SoundState::SFX_NANSLICER_TANDOOR, run.ftue);

  contracts::TandoorKitchen& k = Tandoor();
  if (slicer == 1 || slicer == 2) {
    std::vector<Ref<engine::Transform>> from, mid, to;
    if (slicer == 2) {
      if (const ItemPos2Slicer* path = At(itemPos2Slicer, level)) {
        from = path->initialPos;
        mid = path->MidPos;
        to = path->FinalPos;
      }
    } else if (const ItemPosSlicer* path = At(itemPosSlicer, level)) {
      from = path->initialPos;
      mid = path->MidPos;
      to = path->FinalPos;
    }
    if (First(from) && First(mid) && First(to)) {
      initialPos = First(from)->position();
      midPos = First(mid)->position();
      finalPos = First(to)->position();
      if (slicer == 2)
        StartCoroutine(MoveNaan2(run.T, 2, initialPos, midPos, finalPos, k.nanSlicerPrepObject2(level)));
      else
        StartCoroutine(MoveNaan(run.T, 1, initialPos, midPos, finalPos, k.nanSlicerPrepObject(level)));
    }
  }
  co_yield engine::WaitForEndOfFrame{};
}

engine::Routine PotatoWedgesManager::MoveNaan(float fryTime, int slicerNumber, Vector3 initalPosition,
                                              Vector3 midPosition, Vector3 finalPosition, GameObject* movingObject) {
  return MoveNaanOn(false, fryTime, slicerNumber, initalPosition, midPosition, finalPosition, movingObject);
}

engine::Routine PotatoWedgesManager::MoveNaan2(float fryTime, int slicerNumber, Vector3 initalPosition,
                                               Vector3 midPosition, Vector3 finalPosition, GameObject* movingObject) {
  return MoveNaanOn(true, fryTime, slicerNumber, initalPosition, midPosition, finalPosition, movingObject);
}

engine::Routine PotatoWedgesManager::MoveNaanOn(bool right, float fryTime, int slicerNumber, Vector3 from, Vector3 mid,
                                                Vector3 to, Ref<GameObject> moving) {
  const int level = NaanSlicerObjectLevel();
  auto& red = right ? redlightForTandoorNanSlicerRight : redlightForTandoorNanSlicer;
  auto& green = right ? greenlightForTandoorNanSlicerRight : greenlightForTandoorNanSlicer;
  SetShown(At(red, level), true);
  SetShown(At(green, level), false);

  // The path point is kept here rather than read back from the transform, so
  // a parent's rounding can never keep the naan from arriving.
  Vector3 at = from;
  if (moving) moving->transform()->set_position(at);
  // A run of no time, or a naan that is gone, arrives at once.
  const bool instant = fryTime <= 0 || !moving;
  float speed = instant ? 0 : Vector3::Distance(from, mid) / (fryTime / 3.0f);
  while (!instant && at != mid) {
    at = Vector3::MoveTowards(at, mid, speed * engine::Time::deltaTime());
    if (!moving) break;
    moving->transform()->set_position(at);
    co_yield engine::WaitForEndOfFrame{};
  }

  const int naanLevel = NaanLevel();
  if (moving) SetSprite(moving.get(), NaanArt(&TandoorKitchenManagerSprites::tandoorSlicerCutNaanSprite, naanLevel));
  if (right) engine::Log::Error("Reached at Mid Pos Moov naan2");
  speed = instant ? 0 : Vector3::Distance(mid, to) / (fryTime * 2.0f / 3.0f);
  while (!instant && moving && at != to) {
    at = Vector3::MoveTowards(at, to, speed * engine::Time::deltaTime());
    if (!moving) break;
    moving->transform()->set_position(at);
    co_yield engine::WaitForEndOfFrame{};
    if (right) engine::Log::Error("finalPos moov naan 1" + to.ToString());
  }

  SetShown(At(red, level), false);
  SetShown(At(green, level), true);
  if (moving) {
    moving->SetActive(false);
    moving->transform()->set_position(from);
    SetSprite(moving.get(), NaanArt(&TandoorKitchenManagerSprites::nanSlicerPrepSprite, naanLevel));
  }
  if (engine::Animator* blade = At(right ? slicerAnimatorRight : slicerAnimatorLeft, level)) blade->set_enabled(false);
  NaanReady(slicerNumber);
}

void PotatoWedgesManager::NaanReady(int slicerNum) {
  Global::set_NoOfNanSliced(Global::NoOfNanSliced() + 1);
  PlayInGame(SoundState::SFX_ITEM_READY);
  if (slicerNum == 1 || slicerNum == 2) {
    const int first = slicerNum == 1 ? 0 : 2;
    for (int i = first; i < first + 2; ++i) {
      GameObject* portion = At(potatoWedges, i);
      if (engine::IsAlive(portion) && !portion->activeSelf()) portion->SetActive(true);
    }
    if (slicerNum == 1)
      Tandoor().set_nanSlicer1State(contracts::NanSlicerState::NotStartable);
    else
      Tandoor().set_nanSlicer2State(contracts::NanSlicerState::NotStartable);
  }
  if (TutorialPlaying() && !Global::TandoorStreetNaanOnboardingDone()) {
    SetTutorialTimer(true, engine::Time::time());
    ShowStep(Step::DragNanToPlate);
  }
}
