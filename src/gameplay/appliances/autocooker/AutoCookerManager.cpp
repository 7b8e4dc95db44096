/*
 * Runs the auto-cooker from street data: a table row tells which kind of cooker a street has,
 * which flag enables it and which functions describe and move its pans. Awake claims the single
 * live instance, publishes it to the level screen and puts pans at their entry points; Start then
 * shows the raw displays. Start and restart requests look up the same row and branch on its cooker
 * kind. The alpine slots run here as timed routines that share isWorking with the roller
 * animation. The helpers at the top tolerate dead objects, so a scene with gaps in its references
 * still runs.
 */
#include "gameplay/appliances/autocooker/AutoCookerManager.h"

#include <functional>

#include "app/sound/SoundManager.h"
#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/autocooker/AutoCookerDetail.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/level/sprites/AlpineKitchenManagerSprites.h"
#include "state/global/Global.h"

// ------------------------------------------------------------------ helpers

namespace autocooker {

// The volume belongs to the source and stays until the next call, so callers set it right before
// playing their sound.
void SetVolume(float volume) {
  SoundManager* sound = SoundManager::instance();
  if (sound && sound->autoCooker) sound->autoCooker->set_volume(volume);
}

// The child count is tested first because GetChild(0) needs at least one child.
engine::GameObject* FirstChild(engine::GameObject* go) {
  if (!engine::IsAlive(go) || go->transform()->childCount() == 0) return nullptr;
  return go->transform()->GetChild(0)->gameObject();
}
// The index is compared as a signed int before the cast, since -1 turned into size_t would become
// a huge index. With three entries, 2 gives the last one and 3 gives null.
engine::GameObject* Point(const std::vector<engine::Ref<engine::GameObject>>& points, int i) {
  if (i < 0 || i >= static_cast<int>(points.size())) return nullptr;
  return points[static_cast<size_t>(i)].get();
}
// Copies the local position, so the two objects meet on screen only if their parents share the
// same space.
void PlaceAt(engine::GameObject* pan, engine::GameObject* point) {
  if (engine::IsAlive(pan) && engine::IsAlive(point))
    pan->transform()->set_localPosition(point->transform()->localPosition());
}
void SetCollider(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  if (auto* collider = go->GetComponent<engine::Collider>()) collider->set_enabled(on);
}
void SetSortingOrder(engine::GameObject* go, int order) {
  if (!engine::IsAlive(go)) return;
  if (auto* r = go->GetComponent<engine::SpriteRenderer>()) r->set_sortingOrder(order);
}
// ID -1 marks the item as no ingredient, and zero price and XP keep values from an earlier cooking
// off the new raw item.
void Neutral(engine::GameObject* item) {
  if (!engine::IsAlive(item)) return;
  if (auto* details = item->GetComponent<IngredientDetails>()) {
    details->ID = -1;
    details->price = 0;
    details->XP = 0;
  }
}
// The caller supplies the price, while XP is looked up from the ingredient id, so the two can't be
// paired with different ingredients by a caller.
void WriteCooked(engine::GameObject* item, int ingredientId, int price) {
  if (!engine::IsAlive(item)) return;
  if (auto* details = item->GetComponent<IngredientDetails>()) {
    details->ID = ingredientId;
    details->price = price;
    details->XP = Ingredients::XPFor(ingredientId);
  }
}

// The references are taken by value because the routine outlives the call that created it. The
// target's position is read again each frame, so a target that moves is followed.
engine::Routine Travel(engine::Ref<engine::GameObject> objectSource, engine::Ref<engine::GameObject> target,
                       float speed) {
  if (!objectSource || !target) co_return;
  const std::function<bool(engine::Vector3, engine::Vector3)> differ = [](engine::Vector3 a, engine::Vector3 b) {
    return a.x != b.x || a.y != b.y || a.z != b.z;
  };
  // Both references are tested again after every yield, as either object may be destroyed between
  // frames; the run then simply ends.
  while (objectSource && target &&
         differ(objectSource->transform()->localPosition(), target->transform()->localPosition())) {
    const engine::Vector3 from = objectSource->transform()->localPosition();
    const engine::Vector3 to = target->transform()->localPosition();
    const engine::Vector3 rest = to - from;
    const float distance = rest.magnitude();
    const float step = speed * engine::Time::deltaTime();
    // At speed 3.5 and a 0.02 s frame the step is 0.07: from a distance of 1.0 the object covers
    // 7% of the way, from 0.05 it lands exactly on the target. That landing is what lets the exact
    // comparison end the loop, and it keeps a zero distance out of the division. With time stopped
    // the step is 0 and the object waits in place.
    objectSource->transform()->set_localPosition(distance <= step ? to : from + rest * (step / distance));
    co_yield engine::WaitForEndOfFrame{};
  }
}

}  // namespace autocooker

using namespace autocooker;

// ------------------------------------------------------------------ what the level screen asks

namespace {

// Forwards the level screen's requests to the manager. It holds an engine reference rather than a
// raw pointer, so a request that arrives after the manager is gone does nothing.
class AutoCookerAnswer : public contracts::AutoCookers {
 public:
  explicit AutoCookerAnswer(AutoCookerManager* manager) : manager_(manager) {}
  void StartBoth() override {
    if (manager_) manager_->StartBoth();
  }
  void StartAnimForRoller() override {
    if (manager_) manager_->StartAnimForRoller();
  }
  void StartAlpineSausage(int slot) override {
    if (manager_) manager_->StartAlpineSausage(slot);
  }

 private:
  engine::Ref<AutoCookerManager> manager_;
};

// The pan is shown even when the entry point is missing; it then stays where the scene put it.
void ShowAt(engine::GameObject* pan, engine::GameObject* entry) {
  SetShown(pan, true);
  PlaceAt(pan, entry);
}

// Level 0 picks the first object. The displays of other levels are not hidden here, so the scene
// has to start with them hidden.
void ShowLevel(const std::vector<engine::Ref<engine::GameObject>>& displays, int level) {
  SetShown(Point(displays, level), true);
}

}  // namespace

// ------------------------------------------------------------------ life cycle

void AutoCookerManager::Awake() {
  // A duplicate leaves before it installs the service, so requests keep going to the first
  // manager.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  // Installed before the street is looked at, so the contract is answered on every street; on one
  // without a row StartBoth finds nothing to start.
  services_.Install<contracts::AutoCookers>(std::make_shared<AutoCookerAnswer>(this));
  const StreetCooker* cooker = CookerOf(Global::cityID);
  if (!cooker) return;
  if (cooker->cooker == Cooker::SaucePans) {
    if (!cooker->enabled()) return;
    ShowAt(autoCookerPan.redSaucePan.get(), Point(autoCookerPan.redSaucePanTarget, 0));
    ShowAt(autoCookerPan.whiteSaucePan.get(), Point(autoCookerPan.whiteSaucePanTarget, 0));
  } else if (cooker->pansAtWake) {
    for (int id = 0; id < 3; ++id) {
      // A row with pansAtWake must also name a pans function: without one PanSetFor returns an
      // empty set, whose targets pointer is null.
      const PanSet s = PanSetFor(Global::cityID, id);
      ShowAt(s.pan, Point(*s.targets, 0));
    }
  }
}

// The enabled flag is not consulted, so the raw displays appear on a three-pan street whether or
// not its auto-cooker is bought.
void AutoCookerManager::Start() {
  const StreetCooker* cooker = CookerOf(Global::cityID);
  if (!cooker || cooker->cooker != Cooker::ThreePans) return;
  for (int id = 0; id < 3; ++id) {
    const PanSet s = PanSetFor(Global::cityID, id);
    ShowLevel(*s.raw, IngredientSavedLevel(s.entry));
  }
}

void AutoCookerManager::OnDestroy() {
  // A duplicate being destroyed also gets here and must not clear the reference to the live
  // manager.
  if (_instance.get() == this) _instance = nullptr;
  services_.RemoveAll();
}

void AutoCookerManager::OnApplicationQuit() { _instance = nullptr; }

void AutoCookerManager::ResetForTests() {
  _instance = nullptr;
  // fillTime is static and would carry a changed value from one test into the next.
  fillTime = 1.5f;
}

const AutoCookerManager::StreetCooker* AutoCookerManager::CookerOf(int street) {
  // The three tex-mex, oriental and breakfast pans take their places at the
  // wake whatever the flag, the space street's not, as the game does.
  static const StreetCooker kStreetCookers[] = {
      {kPastaStreet, Cooker::SaucePans, &Global::isAutoCookerEnabledForPasta, false, nullptr, nullptr},
      {kTexMexStreet, Cooker::ThreePans, &Global::isAutoCookerEnabledForMaxicon, true, &AutoCookerManager::TexMexPans,
       &AutoCookerManager::StartMovingInTexMex},
      {kOrientalStreet, Cooker::ThreePans, &Global::isAutoCookerEnabledForAsian, true, &AutoCookerManager::OrientalPans,
       &AutoCookerManager::StartMovingInAsian},
      {kBreakfastStreet, Cooker::ThreePans, &Global::isAutoCookerEnabledForBreakfast, true,
       &AutoCookerManager::BreakfastPans, &AutoCookerManager::StartMovingInBreakFast},
      {kAlpineStreet, Cooker::SausageSlots, &Global::isAutoCookerEnabledForAlpine, false, nullptr, nullptr},
      {kSpaceStreet, Cooker::ThreePans, &Global::isAutoCookerEnabledForSpaceStreet, false,
       &AutoCookerManager::SpacePans, &AutoCookerManager::StartMovingInSpaceStreet},
  };
  // Street 5 finds the oriental row, street 3 finds none. The rows are static, so the returned
  // pointer stays valid, and each holds its flag as a function, so the flag is read afresh on
  // every check.
  for (const StreetCooker& row : kStreetCookers)
    if (row.street == street) return &row;
  return nullptr;
}

// Calls the row's pans function on this manager. The pasta and alpine rows have none and yield an
// empty set with null pointers, so callers check the street kind before they dereference.
AutoCookerManager::PanSet AutoCookerManager::PanSetFor(int street, int id) {
  const StreetCooker* cooker = CookerOf(street);
  return cooker && cooker->pans ? (this->*cooker->pans)(id) : PanSet{};
}

bool AutoCookerManager::IsEnabledForStreet(int street) {
  const StreetCooker* cooker = CookerOf(street);
  return cooker && cooker->enabled();
}

// ------------------------------------------------------------------ starting and restarting

void AutoCookerManager::StartBoth() {
  const StreetCooker* cooker = CookerOf(Global::cityID);
  if (!cooker) return;
  // The alpine street matches neither branch; its slots and roller are started by their own calls.
  if (cooker->cooker == Cooker::SaucePans) {
    StartRedSauce();
    StartWhiteSauce();
  } else if (cooker->cooker == Cooker::ThreePans) {
    for (int id = 0; id < 3; ++id) StartPan(Global::cityID, id);
  }
}

// These starts fix the street by name instead of reading Global::cityID. Their pan numbers must
// agree with the street's pans function and with the ids the kitchens pass on a restart.
void AutoCookerManager::StartQuesadilla() { StartPan(kTexMexStreet, 0); }
void AutoCookerManager::StartChickenSteak() { StartPan(kTexMexStreet, 1); }
void AutoCookerManager::StartChimichanga() { StartPan(kTexMexStreet, 2); }
void AutoCookerManager::StartTofu() { StartPan(kOrientalStreet, 0); }
void AutoCookerManager::StartFish() { StartPan(kOrientalStreet, 1); }
void AutoCookerManager::StartSteak() { StartPan(kOrientalStreet, 2); }
void AutoCookerManager::StartEgg() { StartPan(kBreakfastStreet, 0); }
void AutoCookerManager::StartBacon() { StartPan(kBreakfastStreet, 1); }
void AutoCookerManager::StartSausage() { StartPan(kBreakfastStreet, 2); }
void AutoCookerManager::StartStarSteak() { StartPan(kSpaceStreet, 0); }
void AutoCookerManager::StartGrilledSpaceCrab() { StartPan(kSpaceStreet, 1); }
void AutoCookerManager::StartAstroBurrito() { StartPan(kSpaceStreet, 2); }

void AutoCookerManager::ResetAfterPuttingOnRightPlace(int id) {
  const int street = Global::cityID;
  // Passing this check also proves that the street has a row, which the switch dereferences
  // without another test.
  if (!IsEnabledForStreet(street)) return;
  switch (CookerOf(street)->cooker) {
    case Cooker::SaucePans:
      if (id == 0) StartRedSauce();
      if (id == 1) StartWhiteSauce();
      break;
    case Cooker::ThreePans:
      if (id >= 0 && id <= 2) StartPan(street, id);
      break;
    case Cooker::SausageSlots:
      StartAlpineSausage(id);
      break;
  }
}

// ------------------------------------------------------------------ alpine street

void AutoCookerManager::StartAlpineSausage(int i) {
  // The range check protects isWorking, which has exactly three entries and is indexed unchecked
  // in the routine.
  if (!Global::isAutoCookerEnabledForAlpine() || i < 0 || i > 2) return;
  // A finished sausage that is still on display blocks the slot until it has been taken.
  if (ShownSelf(Point(autoCookerPanAlpine.sausageReadyRaw, i))) return;
  SetVolume(0.5f);
  PlaySound(SoundState::SFX_AUTOCOOKER_FOOD_ENTRY);
  StartCoroutine(AutoCookerAlpine(i));
}

engine::Routine AutoCookerManager::AutoCookerAlpine(int i) {
  AutoCookerPanAlpine& slots = autoCookerPanAlpine;
  const size_t at = static_cast<size_t>(i);
  // Looked up anew on each call, since the effect used before the wait may no longer exist after
  // it. A list shorter than the slot number gives null.
  const std::function<engine::ParticleSystem*()> particle = [&slots, at]() -> engine::ParticleSystem* {
    return at < slots.sausageParticle.size() ? slots.sausageParticle[at].get() : nullptr;
  };
  SetShown(Point(slots.redLight, i), true);
  SetShown(Point(slots.greenLight, i), false);
  // Keeps the roller turning: AnimateRoller advances while at least one slot has this set.
  slots.isWorking[at] = true;
  ShowAndPlay(particle());
  SetVolume(0.5f);
  PlaySound(SoundState::SFX_AUTOCOOKER_FOOD_ENTRY);
  PlaySound(SoundState::SFX_ICECREAM_POURING);
  co_yield engine::WaitForSeconds(kAlpineSausageSeconds);

  if (!gameObject()->activeSelf()) co_return;
  StopAndHide(particle());
  SetShown(Point(slots.redLight, i), false);
  SetShown(Point(slots.greenLight, i), true);
  slots.isWorking[at] = false;
  SetVolume(0.5f);
  PlaySound(SoundState::SFX_ITEM_READY);
  engine::GameObject* ready = Point(slots.sausageReadyRaw, i);
  SetShown(ready, true);
  if (auto* kitchen = engine::FindObjectOfType<AlpineKitchenManagerSprites>()) {
    // The bought level of ingredient record 0 selects the sprite for all slots. With three
    // sprites, level 2 takes the last; a level outside the list leaves the sprite the object
    // already has.
    const int level = IngredientSavedLevel(0);
    if (engine::IsAlive(ready) && level >= 0 && level < static_cast<int>(kitchen->sausageSprite.size()))
      if (auto* r = ready->GetComponent<engine::SpriteRenderer>()) r->set_sprite(kitchen->sausageSprite[level]);
  }
}

// The routine has no end of its own, so each call adds another loop with its own frame counter;
// one call per level is enough.
void AutoCookerManager::StartAnimForRoller() { StartCoroutine(AnimateRoller()); }

engine::Routine AutoCookerManager::AnimateRoller() {
  int frame = 0;
  while (true) {
    co_yield engine::WaitForSeconds(kRollerFrameSeconds);
    // Tested after the wait, so an idle roller still yields on each pass and rests on the frame
    // last shown.
    if (!CheckForStartAnim()) continue;
    engine::GameObject* first = Point(autoCookerPanAlpine.roller, 0);
    // Frame 0 hides the first object and shows the second, frame 1 swaps them, giving a full cycle
    // every 0.2 s. The second is set from the first's resulting state, so it must come after it.
    SetShown(first, frame % 2 == 1);
    SetShown(Point(autoCookerPanAlpine.roller, 1), !ShownSelf(first));
    ++frame;
  }
}

bool AutoCookerManager::CheckForStartAnim() const {
  for (bool working : autoCookerPanAlpine.isWorking)
    if (working) return true;
  return false;
}
