/*
 * Runs the pour, overflow and melt cycle of the four cone slots on shared per-slot values: poured
 * time, standing time and ready flag. StartPouring schedules a step by name; each step lands in
 * PouringStep, which adds time, marks the ice cream ready and starts the slot's melt coroutine.
 * Overflowing and melting both end in didOverflowicecream on the cone's record, which blocks
 * StartPouring until it is cleared. The reset methods end a melt coroutine by zeroing the poured
 * time, which it checks again after each wait. Awake has to come before any pouring, because it
 * registers the step names.
 */
#include "gameplay/appliances/makers/IceCreamMaker.h"

#include "contracts/Contract.h"
#include "contracts/kitchens/IceCreamKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/MissingLookup.h"
#include "gameplay/appliances/items/ItemRecords.h"
#include "gameplay/appliances/makers/MakerDetail.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/composition/PlateComposition.h"
#include "gameplay/kitchen/plates/ProductManager.h"
#include "gameplay/level/sprites/IcecreamKitchenManagerSprites.h"
#include "state/global/Global.h"

using namespace makers;

namespace {

using appliances::ChildNamed;

// The looks of the poured ice cream ("IceCream"): place, size and drawing order.
struct Look {
  engine::Vector3 position;
  engine::Vector3 scale;
  int sortingOrder = -1;  // -1: left as it is
};
constexpr Look kPouring{{0.063f, 0.572f, 1.0f}, {0.63f, 0.3f, 1.0f}};
constexpr Look kReady{{0.0545f, 0.7f, 1.0f}, {0.583f, 0.593f, 1.0f}, 10};
constexpr Look kSpoilt{{0.081f, 0.414f, 1.0f}, {0.95f, 0.85f, 1.0f}, 14};
// Has no drawing order of its own, and neither has kPouring: after kSpoilt set 14, Dress leaves
// the renderer at 14 until kReady writes 10.
constexpr Look kEmpty{{0.0546f, 0.699f, -1.194f}, {0.583f, 0.593f, 1.0f}};

void Dress(engine::GameObject* icecream, const Look& look) {
  if (!engine::IsAlive(icecream)) return;
  icecream->transform()->set_localPosition(look.position);
  icecream->transform()->set_localScale(look.scale);
  if (look.sortingOrder >= 0)
    if (engine::SpriteRenderer* r = RendererOf(icecream)) r->set_sortingOrder(look.sortingOrder);
}

bool ShownInScene(const engine::GameObject* go) { return engine::IsAlive(go) && go->activeInHierarchy(); }

ProductManager* RecordOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<ProductManager>() : nullptr;
}

// A negative count hides every direct child, otherwise only the first count of them. Deeper
// objects keep their own active flags, and callers that want the bare cone must show it after this
// call, not before.
void HideChildren(engine::GameObject* go, int count = -1) {
  if (!engine::IsAlive(go)) return;
  const int n = go->transform()->childCount();
  for (int i = 0; i < n && (count < 0 || i < count); ++i) go->transform()->GetChild(i)->gameObject()->SetActive(false);
}

// The bare cone of a holder: child 0 of its "WaffleCone".
void ShowBareCone(engine::GameObject* holder) { SetShown(FirstChild(ChildNamed(holder, "WaffleCone")), true); }

void Play(engine::ParticleSystem* effect) {
  if (engine::IsAlive(effect)) effect->Play();
}

// The flavour named by a slot's "IceCreamMaker" child; -1 without one.
int FlavourSlotOf(engine::GameObject* slot) {
  engine::GameObject* marker = ChildNamed(slot, "IceCreamMaker");
  auto* details = engine::IsAlive(marker) ? marker->GetComponent<IcecreamMakerDetails>() : nullptr;
  // An ID outside 0 to 3 counts as no flavour, so callers may index the per-slot lists with any
  // result that is not negative.
  if (!details || details->ID < 0 || details->ID >= IceCreamMaker::kSlots) return -1;
  return details->ID;
}

// InvokeRepeating is given a name and no argument, so each flavour has its own parameterless
// method that passes its slot number on. These strings must match those of PreparationOf letter
// for letter, odd spellings included.
void RegisterIceCreamMakerMethods() {
  using engine::MethodRegistry;
  MethodRegistry::Register<IceCreamMaker>("Preparelavender", &IceCreamMaker::Preparelavender);
  MethodRegistry::Register<IceCreamMaker>("PrepareRaspberry", &IceCreamMaker::PrepareRaspberry);
  MethodRegistry::Register<IceCreamMaker>("PreparerCaramel", &IceCreamMaker::PreparerCaramel);
  MethodRegistry::Register<IceCreamMaker>("PrepareMatcha", &IceCreamMaker::PrepareMatcha);
}

}  // namespace

// ------------------------------------------------------------------ flavours

const char* IceCreamMaker::PreparationOf(int k) {
  switch (k) {
    case 0:
      return "Preparelavender";
    case 1:
      return "PrepareRaspberry";
    case 2:
      return "PreparerCaramel";
    case 3:
      return "PrepareMatcha";
    default:
      return "";
  }
}

int IceCreamMaker::FlavourIdOf(int k) {
  switch (k) {
    case 0:
      return Ingredients::Ingredient_LavenderIcecream;
    case 1:
      return Ingredients::Ingredient_RaspberryIcecream;
    case 2:
      return Ingredients::Ingredient_CaramelIcecream;
    case 3:
      return Ingredients::Ingredient_MatchaIcecream;
    default:
      return -1;
  }
}

// The street's ingredient list is not in id order: these are the flavours' entries.
int IceCreamMaker::FlavourEntryOf(int k) { return k >= 0 && k < kSlots ? 2 * k + 1 : -1; }

// Points at the shared static flag itself, so callers write through it. It is null outside 0 to 3;
// PouringStep and StartPouring check k before they dereference it.
bool* IceCreamMaker::ReadyFlagOf(int k) {
  switch (k) {
    case 0:
      return &Lavenderready;
    case 1:
      return &raspberry;
    case 2:
      return &caramelready;
    case 3:
      return &matchaReady;
    default:
      return nullptr;
  }
}

engine::SpritePtr IceCreamMaker::FlavourSprite(int k) {
  auto* art = engine::FindObjectOfType<IcecreamKitchenManagerSprites>();
  if (!art || k < 0 || k >= kSlots) return nullptr;
  // The order of this table is the slot order, the same as in FlavourIdOf and ReadyFlagOf; a new
  // order here would put one flavour's picture on another's cone.
  const std::vector<engine::SpritePtr>* tables[kSlots] = {&art->lavenderIcecreamSprite, &art->raspberryIcecreamSprite,
                                                          &art->caramelIcecreamSprite, &art->matchaIcecreamSprite};
  // The saved level comes from the flavour's entry in the street's list, not from k: caramel, k =
  // 2, reads entry 2 * 2 + 1 = 5.
  return SpriteAt(*tables[k], InPlay(IngredientSavedLevel(FlavourEntryOf(k))));
}

engine::SpritePtr IceCreamMaker::MeltSprite(int k) {
  auto* art = engine::FindObjectOfType<IcecreamKitchenManagerSprites>();
  if (!art || k < 0 || k >= Count(art->overflowIcecreamSprites)) return nullptr;
  return art->overflowIcecreamSprites[static_cast<size_t>(k)];
}

// ------------------------------------------------------------------ life

IceCreamMaker* IceCreamMaker::instance(const engine::SourceLocation& caller) {
  // Covers callers that come before Awake; Awake then keeps the instance already found.
  if (!_instance) _instance = engine::FindObjectOfType<IceCreamMaker>();
  return engine::NoteIfMissing<IceCreamMaker>(_instance.get(), "IceCreamMaker::instance", caller);
}

void IceCreamMaker::Awake() {
  RegisterIceCreamMakerMethods();
  if (!_instance) _instance = this;
}

void IceCreamMaker::OnDestroy() {
  // Only the registered maker clears the reference, so destroying a second one leaves the first
  // reachable.
  if (_instance.get() == this) _instance = nullptr;
}

void IceCreamMaker::OnApplicationQuit() { _instance = nullptr; }

void IceCreamMaker::ResetForTests() {
  _instance = nullptr;
  // The times and flags are static and outlive the component, so without this one test's poured
  // times would carry over into the next.
  icecreemMakerPreparationtime = 0;
  currentPreparationsTimeIcecreams.assign(kSlots, 0.0f);
  timerForIcecreaMmelt.assign(kSlots, 0.0f);
  Lavenderready = raspberry = caramelready = matchaReady = false;
}

engine::GameObject* IceCreamMaker::IceCreamIn(int k) const {
  engine::Transform* slot = At(slab, k);
  return slot ? FirstChild(slot->gameObject()) : nullptr;
}

// ------------------------------------------------------------------ pouring

void IceCreamMaker::Preparelavender() { PouringStep(0); }
void IceCreamMaker::PrepareRaspberry() { PouringStep(1); }
void IceCreamMaker::PreparerCaramel() { PouringStep(2); }
void IceCreamMaker::PrepareMatcha() { PouringStep(3); }

// The pouring look is chosen from T before this step's 0.3 s is added, ready and overflow from T
// after it. With P = 4, step 14 brings T to 4.2 and makes the ice cream ready; step 46 gives 13.8,
// still below P + 10, and step 47 gives 14.1 and overflows.
void IceCreamMaker::PouringStep(int k) {
  if (k < 0 || k >= kSlots) return;
  engine::GameObject* cone = IceCreamIn(k);
  // Nothing to pour into: the steps go on until the nozzle is switched off.
  if (!gameObject()->activeInHierarchy() || !ShownInScene(cone) || !ShownInScene(At(icecreamWaffleCone, k))) return;
  float& poured = currentPreparationsTimeIcecreams[static_cast<size_t>(k)];
  const float full = icecreemMakerPreparationtime;
  engine::GameObject* icecream = ChildNamed(cone, "IceCream");
  ProductManager* record = RecordOf(cone);
  const bool lavender = k == 0;

  // T is 0.9 when the fourth step begins, the first value above 0.7, so that step shows the
  // stream. The upper bound keeps this look from replacing the ready one.
  if (poured > kPouringLookAfter && poured < full) {
    SetShown(icecream, true);
    Dress(icecream, kPouring);
  }
  // The first lesson's lavender holds still once ready, so it cannot overflow.
  if (!lavender || !isIceCreamPrepared) poured += kStepSeconds;

  bool& ready = *ReadyFlagOf(k);
  // The 0.5 s window is wider than a 0.3 s step, so T cannot jump over it. The flag keeps a second
  // step inside the window from repeating the sound; after StartPouring cleared it, the ready step
  // can come again: with P = 5, once at 5.1 and once more at 5.4.
  if (poured >= full && poured <= full + kReadyWindow && !ready) {
    ready = true;
    if (record) {
      record->canPutIngredients = true;
      PlateComposition::SetPlateItemsForIcecreamStreet(*record, FlavourIdOf(k), 0, nullptr);
    }
    PlaySound(SoundState::SFX_ITEM_READY);
    Dress(icecream, kReady);
    SetShown(At(greenIndicator, k), true);
    if (lavender && !Global::IsLevel1_IceCreamStreetOnboardinDone()) {
      isIceCreamPrepared = true;
      ShowStep(InGameBoardingIDs::TapOnTheIceCreamMakerButtonStop);
    }
    if (k == 1 && record) record->didOverflowicecream = false;
    // While the tutorial plays, lavender gets no melt timer and, below, no spoilt look; the other
    // flavours get both.
    if (!lavender || !TutorialPlaying()) StartMeltTimer(k);
    return;
  }
  if (poured >= full + kOverflowAfter) {
    if (!lavender || !TutorialPlaying()) {
      engine::ParticleSystem* drips = At(meltParticle, k);
      ShowAndPlay(drips);
      SetSprite(icecream, MeltSprite(k));
      Dress(icecream, kSpoilt);
      if (record) record->didOverflowicecream = true;
      PlaySound(SoundState::SFX_ICECREAM_OVERFLOW);
    }
    // Runs for the tutorial's lavender too. T stays past the limit, so further steps would play
    // the overflow sound again every 0.3 s.
    CancelInvoke(PreparationOf(k));
  }
}

bool IceCreamMaker::StartPouring(int k) {
  if (k < 0 || k >= kSlots || !ShownInScene(At(icecreamWaffleCone, k))) return false;
  const ProductManager* record = RecordOf(IceCreamIn(k));
  // A cone without a record is not refused; only a recorded overflow blocks the nozzle.
  if (record && record->didOverflowicecream) return false;
  *ReadyFlagOf(k) = false;
  // Cancelling first keeps one schedule per slot; two would add 0.6 s of pouring every 0.3 s. T is
  // not zeroed, so a cone stopped at 2.1 goes on to 2.4.
  CancelInvoke(PreparationOf(k));
  InvokeRepeating(PreparationOf(k), 0.0f, kStepSeconds);
  return true;
}

void IceCreamMaker::StopPouring(int k) {
  if (k >= 0 && k < kSlots) CancelInvoke(PreparationOf(k));
}

void IceCreamMaker::StopAllPouring() {
  for (int k = 0; k < kSlots; ++k) StopPouring(k);
}

// Only reads the state: the stream object and the switch must both be set before the call. A
// negative index finds no stream, so the switch list is not read with it.
void IceCreamMaker::IcecreamMakerOnOffLight(int index) {
  engine::ParticleSystem* stream = At(icecreamMakerparticle, index);
  const bool on = stream && stream->gameObject()->activeSelf() && index < Count(isicecreamOnOff) &&
                  isicecreamOnOff[static_cast<size_t>(index)];
  if (engine::SpriteRenderer* lamp = At(iccreammakerOn, index)) lamp->set_enabled(on);
  if (engine::SpriteRenderer* lamp = At(iccreammakerOff, index)) lamp->set_enabled(!on);
}

engine::Routine IceCreamMaker::StartParticleIceDrop(int index1) {
  co_yield engine::WaitForSeconds(kIceDropDelay);
  // Looked up after the wait, so the stream is taken as it stands then; without an "ice drop"
  // child nothing happens.
  engine::ParticleSystem* stream = At(icecreamMakerparticle, index1);
  engine::GameObject* drop = stream ? ChildNamed(stream->gameObject(), "ice drop") : nullptr;
  if (!drop) co_return;
  drop->SetActive(true);
  Play(drop->GetComponent<engine::ParticleSystem>());
}

engine::Routine IceCreamMaker::StopParticle(int) { co_yield engine::WaitForSeconds(1.0f); }

// ------------------------------------------------------------------ melting

void IceCreamMaker::StartMeltTimer(int k) {
  // One timer per slot: a ready step that comes again (the nozzle switched
  // off and on inside the ready window) must not make the ice cream melt
  // twice as fast.
  engine::Coroutine& timer = meltTimers_[static_cast<size_t>(k)];
  if (timer && timer.IsRunning()) return;
  timer = StartCoroutine(ClaculateTimeAfterIcecreammade(k));
}

// Counts standing time in 0.3 s steps for as long as T stays at or above P. With the nozzle left
// on, overflow comes first, 10 s past P against 20 s of standing, and the next pass then ends the
// timer.
engine::Routine IceCreamMaker::ClaculateTimeAfterIcecreammade(int index) {
  if (index < 0 || index >= kSlots) co_return;
  const auto k = static_cast<size_t>(index);
  while (currentPreparationsTimeIcecreams[k] >= icecreemMakerPreparationtime) {
    co_yield engine::WaitForSeconds(kStepSeconds);
    // Served, thrown away or emptied meanwhile: the standing time is over.
    if (currentPreparationsTimeIcecreams[k] < icecreemMakerPreparationtime) break;
    engine::GameObject* cone = IceCreamIn(index);
    ProductManager* record = RecordOf(cone);
    float& standing = timerForIcecreaMmelt[k];
    // Also ends the timer one pass after the melting below, which sets the same flag; so the melt
    // picture and sound come once.
    if (record && record->didOverflowicecream) {
      standing = 0;
      co_return;
    }
    // Carried away from the slot, it does not melt.
    if (!ShownInScene(cone)) continue;
    // Pauses while the cone is away and goes on from the same value. Uninterrupted from zero, the
    // drips start at count 54 (16.2 s) and the ice cream melts at count 67 (20.1 s).
    standing += kStepSeconds;
    engine::ParticleSystem* drips = At(meltParticle, index);
    if (standing >= kMeltAfter) {
      engine::GameObject* icecream = ChildNamed(cone, "IceCream");
      SetSprite(icecream, MeltSprite(index));
      Dress(icecream, kSpoilt);
      Play(drips);
      if (record) record->didOverflowicecream = true;
      PlaySound(SoundState::SFX_ICECREAM_OVERFLOW);
    } else if (standing >= kMeltDripsAfter && drips) {
      drips->gameObject()->SetActive(true);
      // Checked again on each pass, so the drips stop when the cone's first child is hidden and
      // return when it shows again.
      if (ShownSelf(FirstChild(cone)))
        drips->Play();
      else if (drips->isPlaying())
        drips->Stop();
    }
  }
}

// ------------------------------------------------------------------ emptying

void IceCreamMaker::ResetIcecreamInIcecreamMaker(int index) {
  engine::Transform* slot = At(slab, index);
  if (!slot) return;
  engine::GameObject* cone = FirstChild(slot->gameObject());
  HideChildren(cone);
  ShowBareCone(cone);
  // The flavour comes from the slot's marker, not from index; without a marker the poured time and
  // the picture stay as they are.
  const int flavour = FlavourSlotOf(slot->gameObject());
  engine::GameObject* icecream = ChildNamed(cone, "IceCream");
  if (flavour >= 0) {
    // Dropping T below P also ends a running melt timer at its next wake, at most about 0.3 s
    // later, when P is above zero.
    currentPreparationsTimeIcecreams[static_cast<size_t>(flavour)] = 0;
    SetSprite(icecream, FlavourSprite(flavour));
  }
  Dress(icecream, kEmpty);
  if (ProductManager* record = RecordOf(cone)) record->didOverflowicecream = false;
}

void IceCreamMaker::ResetIcecreamInStorage(int index) {
  engine::GameObject* holder = FirstChild(contracts::Get<contracts::IceCreamKitchen>().storageSlot(index));
  if (!holder) return;
  // Only the first seven children are hidden; later ones keep their state.
  HideChildren(holder, 7);
  ShowBareCone(holder);
}

// Works on the holder left behind, while the item in hand may be another object with its own
// record; both are handled. The selection is released even when item is no longer alive.
void IceCreamMaker::ResetIceCremCone(engine::Transform* item) {
  contracts::IceCreamKitchen& kitchen = contracts::Get<contracts::IceCreamKitchen>();
  if (engine::IsAlive(item)) {
    engine::GameObject* holder = item->gameObject();
    holder->SetActive(true);
    HideChildren(holder);
    engine::GameObject* parent = holder->parentObject();
    // The parent's name decides whether this is treated as a maker slot. Renaming the scene object
    // so that it lacks "Slot" would leave both timers and the flavour picture untouched.
    if (engine::IsAlive(parent) && parent->name().find("Slot") != std::string::npos) {
      const int k = FlavourSlotOf(parent);
      engine::GameObject* icecream = ChildNamed(holder, "IceCream");
      if (k >= 0) {
        // Unlike the end-of-level reset, this one clears the standing time, so the next ice cream
        // in the slot gets its full 20 s.
        timerForIcecreaMmelt[static_cast<size_t>(k)] = 0;
        SetSprite(icecream, FlavourSprite(k));
        currentPreparationsTimeIcecreams[static_cast<size_t>(k)] = 0;
      }
      Dress(icecream, kEmpty);
      // Has to come before ReleaseSelection below, while the kitchen still knows the item in hand.
      if (ProductManager* inHand = RecordOf(kitchen.itemSelected())) inHand->didOverflowicecream = false;
    }
    if (ProductManager* record = RecordOf(holder)) record->Reset();
    ShowBareCone(holder);
  }
  kitchen.ReleaseSelection();
}
