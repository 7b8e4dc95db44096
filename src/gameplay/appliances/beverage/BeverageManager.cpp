// The dispensers' life cycle, lights, set-up, start and put-back.

#include "gameplay/appliances/beverage/BeverageManager.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contracts/Appliances.h"
#include "contracts/Contract.h"
#include "contracts/events/Festival.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Transform.h"
#include "gameplay/appliances/beverage/BeverageDetail.h"
#include "gameplay/customers/orders/KitchenArt.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"

using namespace beverage_detail;

namespace {

// Each street's drink: the appliance whose preparation time it waits (and
// whose capacity is the number of dispensers; -1 where no single one does),
// and the record whose bought level picks the empty and ready cup pictures
// where it is one record for the whole street, before game modes (none for
// the streets that choose it otherwise: tapas by fresca, festival by phase,
// or have no drink here).
enum class CupRecord { None, Product0, Product1, Product2, Ingredient4 };
// One row per street that has a drink of its own here. A street without a row gets appliance -1
// and no cup record from the lookups below, so tapas and festival need their own branches wherever
// a level or a capacity is chosen.
struct StreetDrink {
  int street;
  int appliance;
  CupRecord cup;
};
constexpr StreetDrink kStreetDrinks[] = {
    {kPasta, 2, CupRecord::Product0},        {kPizza, 2, CupRecord::Product0},
    {kTexMex, 2, CupRecord::Product0},       {kBakery, 4, CupRecord::Product0},
    {kSandwich, 0, CupRecord::Product0},     {kOriental, 0, CupRecord::Product0},
    {kBarbecue, 4, CupRecord::Ingredient4},  {kBreakfast, 0, CupRecord::Product2},
    {kWaffle, 0, CupRecord::Product0},       {kIceCream, -1, CupRecord::Product0},
    {kFishAndChips, 0, CupRecord::Product0}, {kSpace, 2, CupRecord::Product0},
    {kRamen, 4, CupRecord::Ingredient4},     {kTandoor, 2, CupRecord::Product1},
    {kBrazil, 0, CupRecord::Product0},       {kPopcorn, 0, CupRecord::Product0},
    {kDonut, 0, CupRecord::Product0},
};

// Linear search by street value, so the row order in the table doesn't matter. Null means the
// street has no row, and both lookups below turn that into -1.
const StreetDrink* DrinkOf(int street) {
  for (const StreetDrink& row : kStreetDrinks)
    if (row.street == street) return &row;
  return nullptr;
}

// -1 covers two cases: a street without a row, and the ice-cream row, which names no single
// appliance. DispenserCapacity answers 0 for both.
int DrinkAppliance(int street) {
  const StreetDrink* drink = DrinkOf(street);
  return drink ? drink->appliance : -1;
}

// The cup pictures' level of the street's one record; -1 for none.
int CupRecordLevel(int street) {
  const StreetDrink* drink = DrinkOf(street);
  // A missing row is folded into CupRecord::None, so both end at -1. That value must stay distinct
  // from level 0, which is a real level with its own picture; callers test for a negative result
  // before choosing a sprite.
  switch (drink ? drink->cup : CupRecord::None) {
    case CupRecord::Product0:
      return LevelOf(Product(0));
    case CupRecord::Product1:
      return LevelOf(Product(1));
    case CupRecord::Product2:
      return LevelOf(Product(2));
    case CupRecord::Ingredient4:
      return LevelOf(Ingredient(4));
    case CupRecord::None:
      break;
  }
  return -1;
}

// The phase serves as an index: Awake picks the juicer with it, and SetMainBeverageDispenser picks
// the cup picture with it in place of an upgrade level.
int FestivalPhase() {
  contracts::Festival& festival = contracts::Get<contracts::Festival>();
  return festival.CurrentSeletedPhase();
}

// The first pouring dispenser is marked as not ready (only the first: a
// kitchen starts its dispensers one after the other, each call marking the
// one it just started).
void MarkFirstPouring(std::vector<engine::Ref<engine::ParticleSystem>>& drops, std::vector<bool>& flags) {
  for (size_t j = 0; j < drops.size(); ++j) {
    if (ShownSelf(drops[j].get())) {
      SetFlag(flags, static_cast<int>(j), false);
      // With streams 1 and 2 both shown, only flag 1 is cleared here. Flag 2 keeps its value, so
      // it has to have been cleared when its own pour began.
      return;
    }
  }
}

// redWhen is the flag value that lights red; the other value lights green, so one lamp of a pair
// is on and the other off. With redWhen false, a filled cup (true) shows green. The ice-cream
// street passes true because its flag is set while a flavour pours.
void PairByFlag(std::vector<engine::Ref<engine::GameObject>>& red, std::vector<engine::Ref<engine::GameObject>>& green,
                const std::vector<bool>& flags, bool redWhen) {
  for (size_t j = 0; j < flags.size(); ++j) {
    const bool on = flags[j];
    SetShown(At(red, static_cast<int>(j)), on == redWhen);
    SetShown(At(green, static_cast<int>(j)), on != redWhen);
  }
}

void SetLifetime(engine::ParticleSystem* drop, float seconds) {
  if (drop) drop->main().startLifetime = seconds;
}

// The object is activated before Play, and that activation matters beyond the effect itself: the
// light code takes a shown stream to mean a pouring dispenser. Callers therefore run this before
// they refresh the lights.
void ShowPlaying(engine::ParticleSystem* effect) {
  if (!effect) return;
  effect->gameObject()->SetActive(true);
  effect->Play();
}

}  // namespace

// --- Life cycle -------------------------------------------------------------

namespace {

// The customers' start of a drink (the tutorial's first coffee order).
class BeverageAnswer final : public contracts::Beverages {
 public:
  explicit BeverageAnswer(BeverageManager* owner) : owner_(owner) {}
  void StartNow(int index) override {
    // The reference may have emptied since the service was installed; the request is then dropped.
    if (owner_) owner_->StartNow(index);
  }

 private:
  engine::Ref<BeverageManager> owner_;
};

}  // namespace

BeverageManager* BeverageManager::instance(const engine::SourceLocation& caller) {
  // The cached manager is used while it lasts. Otherwise the scene is searched and a hit is
  // cached, so a call made before any Awake can still find one. When nothing is found, the
  // caller's location goes to NoteIfMissing with the null result.
  if (!_instance) {
    if (auto* found = engine::FindObjectOfType<BeverageManager>()) _instance = found;
  }
  return engine::NoteIfMissing<BeverageManager>(_instance.get(), "BeverageManager::instance", caller);
}

void BeverageManager::Awake() {
  // The first manager to wake keeps the slot. The tapas street has a manager per fresca, so code
  // that needs a particular one must ask the tapas kitchen by id instead of using instance().
  if (!_instance) _instance = this;
  services_.Install<contracts::Beverages>(std::make_shared<BeverageAnswer>(this));
  SetDispenserOnOffLight();
  const int street = Street();
  if (street == kTandoor) {
    SetBusyLights(tandoorBeverageGreenLight, tandoorBeverageRedLight, LevelOf(Appliance(2)), false);
  } else if (street == kBrazil) {
    const int level = LevelOf(Appliance(0));
    engine::GameObject* juicer = At(Juicer, level);
    SetShown(juicer, true);
    // The animator is taken from the juicer of the bought level, the one just shown, and is then
    // switched off so that the machine stands still.
    if (juicer) Myanimator = juicer->GetComponent<engine::Animator>();
    SetBusyLights(JuicerBeverageGreenLight, JuicerBeverageRedLight, level, false);
    if (Myanimator) Myanimator->set_enabled(false);
  } else if (street == kFestival) {
    const int level = Festival().applianceUpgradeLevel();
    if (engine::GameObject* juicer = At(Juicer, FestivalPhase())) {
      juicer->SetActive(true);
      engine::Transform* t = juicer->transform();
      // Shows the first `level` children: level 2 activates children 0 and 1. Later children are
      // left as the scene has them, not hidden, and a level above the child count stops at the
      // last child.
      for (int c = 0; c < t->childCount() && c < level; ++c) t->GetChild(c)->gameObject()->SetActive(true);
    }
    // The jar stands still in the pose of the truck's level until a fill starts.
    Myanimator = GetComponent<engine::Animator>();
    if (Myanimator) {
      Myanimator->Play("DrinkJarAnim_" + std::to_string(level), -1, 0.0f);
      Myanimator->set_enabled(false);
    }
  }
}

void BeverageManager::OnDestroy() {
  services_.RemoveAll();
  // Only the registered manager clears the slot, so destroying another one leaves instance()
  // pointing at the manager still in use.
  if (_instance.get() == this) _instance = nullptr;
}

void BeverageManager::OnApplicationQuit() { _instance = nullptr; }

void BeverageManager::ResetForTests() { _instance = nullptr; }

// --- Lights -----------------------------------------------------------------

void BeverageManager::SetDispenserOnOffLight() {
  // Lamps and ready flags are worked out from the streams and flags as they stand now, so a caller
  // must change those first. Streets not listed change nothing here; tandoor's lamps are set in
  // Awake and the tapas ones in SwitchFrescaKnob.
  switch (Street()) {
    case kPasta:
    case kBreakfast: {
      // These streets have one lamp pair for all dispensers, so a single pouring stream is enough
      // to turn it red.
      bool pouring = false;
      for (auto& drop : colaDrop) pouring = pouring || ShownSelf(drop.get());
      SetShown(redLight.get(), pouring);
      SetShown(greenLight.get(), !pouring);
      break;
    }
    case kBakery:
      MarkFirstPouring(colaDrop, isHotChoclateFilled);
      PairByFlag(redLightBakery, greenLightBakery, isHotChoclateFilled, false);
      break;
    case kSandwich:
      MarkFirstPouring(colaDrop, isSandwichColaFilled);
      PairByFlag(redLightBakery, greenLightBakery, isSandwichColaFilled, false);
      break;
    case kWaffle:
      // No stream is scanned here: the lamps rest on the flags alone, which StartNow clears for
      // the dispenser it starts before it calls this method.
      PairByFlag(redLightWaffleStreet, greenLightWaffleStreet, isRedvelvetChocolateFilled, false);
      break;
    case kIceCream:
      PairByFlag(redLightBakery, greenLightBakery, isSmoothiFilled, true);
      // The meaning is reversed on this street: StartIcecreamSmoothiNow sets the flag to true as
      // the pour begins, so true must light red.
      break;
    case kFishAndChips:
      // Only the ready flag is updated; no lamp is switched for this street here.
      MarkFirstPouring(colaDrop, isFishandChipsCiderFilled);
      break;
    case kDonut:
      MarkFirstPouring(colaDrop, isDonutStStrawberrySmoothieFilled);
      break;
    case kBrazil:
    case kPopcorn: {
      std::vector<bool>& flags = Street() == kBrazil ? isLemonadeFilled : isColaFilled;
      // Starts as true and is disproved by the first shown cup that isn't filled. Hidden cups
      // don't count: with flags true, false, false and only cup 0 shown, the result is true. It is
      // also true when no cup is shown at all.
      bool all = true;
      for (size_t j = 0; j < flags.size(); ++j) {
        BeverageDispenser* cup = At(colaDispencer, static_cast<int>(j));
        if (ShownSelf(cup) && !flags[j]) {
          all = false;
          break;
        }
      }
      (Street() == kBrazil ? isAllLemonadeFilled : isAllColaFilled) = all;
      break;
    }
    default:
      break;
  }
}

void BeverageManager::SwitchFrescaKnob(int id) {
  if (id < 0 || id > 3) return;
  BeverageManager* m = contracts::Get<contracts::TapasKitchen>().frescaManager(id);
  if (!engine::IsAlive(m)) return;
  // A shown stream overrules the stored flag, so the knob turns red while the fresca pours.
  // Without a stream the flag stays as it was and alone decides the colour.
  if (ShownSelf(At(m->colaDrop, 0))) m->isFrescaFilled = false;
  SetShown(m->redLight.get(), !m->isFrescaFilled);
  SetShown(m->greenLight.get(), m->isFrescaFilled);
}

void BeverageManager::SetLassiMachineStart() {
  if (!Myanimator) return;
  Myanimator->set_enabled(true);
  // The trigger is named after the bought level of appliance 2, so level 1 fires "1". The end
  // trigger in SetLassiMachineEnd is the same for every level.
  Myanimator->SetTrigger(std::to_string(LevelOf(Appliance(2))));
}

void BeverageManager::SetLassiMachineEnd() {
  if (!Myanimator) return;
  Myanimator->set_enabled(true);
  Myanimator->SetTrigger("6");
}

// --- Set-up -----------------------------------------------------------------

void BeverageManager::SetMainBeverageDispenser(int i) {
  engine::SpriteRenderer* renderer = At(spriteRanderer, i);
  // The renderer is switched on before the street is looked at, so the cup is visible even where
  // the method returns early and leaves its picture alone.
  if (renderer) renderer->set_enabled(true);
  const int street = Street();
  if (street > kFestival) return;
  int level = 0;
  if (street == kBakery) {
    level = BakeryShownLevel(LevelOf(Product(0)));
  } else if (street == kTapas) {
    if (i < 0 || i > 3) return;
    level = ShownLevel(LevelOf(Product(i)));
    // Each fresca manager keeps its own cup at entry 0; i only picks the fresca's product.
    renderer = At(spriteRanderer, 0);
  } else if (street == kFestival) {
    level = ShownLevel(FestivalPhase());
  } else {
    const int recordLevel = CupRecordLevel(street);
    // A street without a cup record keeps the picture it already has.
    if (recordLevel < 0) return;
    level = ShownLevel(recordLevel);
  }
  SetSprite(renderer, colaSprites, level, 0);
}

int BeverageManager::DispenserCapacity() {
  const int street = Street();
  if (street == kFestival) {
    const ApplianceUpgrade* a = Festival().festivalApplianceUpgrade(4);
    return CapacityAt(a, ShownLevel(LevelOf(a)));
  }
  const int appliance = DrinkAppliance(street);
  if (appliance < 0) return 0;
  const ApplianceUpgrade* a = Appliance(appliance);
  // The bakery reads its capacity at the highest upgrade level during this event mode and at the
  // bought level otherwise. The null test guards the read of maxUpgradeLevel.
  if (street == kBakery) return CapacityAt(a, Global::isPelbinEventGameMode && a ? a->maxUpgradeLevel : LevelOf(a));
  return CapacityAt(a, ShownLevel(LevelOf(a)));
}

void BeverageManager::ShowDispenser(int i) {
  if (BeverageDispenser* cup = At(colaDispencer, i)) {
    // The cup sits under its machine, so activating the parent brings the whole dispenser into
    // view. This only shows it and sets its picture; filling begins with StartNow.
    if (engine::Transform* machine = cup->transform()->parent()) machine->gameObject()->SetActive(true);
  }
  SetMainBeverageDispenser(i);
}

// --- Start ------------------------------------------------------------------

void BeverageManager::StartNow(int i) {
  const int street = Street();
  if (street > kFestival) return;
  // The range test relies on the order of the street values: whatever lies between kDonut and
  // kFestival has no drink to start.
  if (street == kTaco || (street > kDonut && street < kFestival)) return;

  if (street == kTapas) {
    BeverageManager* m = (i >= 0 && i <= 3) ? contracts::Get<contracts::TapasKitchen>().frescaManager(i) : nullptr;
    if (engine::IsAlive(m)) {
      // The flag is cleared and the stream shown before SwitchFrescaKnob runs, because the knob's
      // colour is read from both.
      m->isFrescaFilled = false;
      if (ProductDetails* record = At(m->productDetails, 0)) record->ID = -1;
      if (engine::SpriteRenderer* r = At(m->spriteRanderer, 0)) r->set_enabled(true);
      if (i == 0) {
        if (engine::GameObject* cup = At(m->colaTransform, 0)) {
          if (!m->pos.empty()) m->pos[0] = cup->transform()->position();
        }
      }
      ShowPlaying(At(m->colaDrop, 0));
      SetShown(At(m->shadow, 0), true);
      SwitchFrescaKnob(i);
      SetColliderOn(At(m->colaTransform, i), false);
    }
    PlayInGame(SoundState::SFX_BREAKFAST_JUICE_ON);
    StartCoroutine(FillFresca(i));
    return;
  }

  // 1. The cup is emptied and its home stored.
  if (ProductDetails* record = At(productDetails, i)) record->ID = -1;
  if (engine::SpriteRenderer* r = At(spriteRanderer, i)) r->set_enabled(true);
  engine::GameObject* cup = At(colaTransform, i);
  // The home is taken from where the cup stands at this moment, in world space. The cup must
  // therefore be back in its place before StartNow is called, or a later put-back would return it
  // to the wrong spot.
  if (cup && i < static_cast<int>(pos.size())) pos[static_cast<size_t>(i)] = cup->transform()->position();
  // 2. The stream pours (the kombucha pours through its own effect instead).
  engine::ParticleSystem* drop = At(colaDrop, i);
  if (street != kRamen) ShowPlaying(drop);
  // 3. Not ready.
  SetFlag(isHotChoclateFilled, i, false);
  SetFlag(isSandwichColaFilled, i, false);
  SetFlag(isRedvelvetChocolateFilled, i, false);
  SetFlag(isColaFilled, i, false);
  // 4, 5.
  SetDispenserOnOffLight();
  SetColliderOn(cup, false);
  // 6. Sounds, only on the level screen.
  if (InGameScreen()) {
    if (street == kWaffle || street == kFishAndChips || street == kPopcorn) {
      PlaySound(SoundState::SFX_CUP_FILLING);
    } else if (street == kBrazil) {
      PlaySound(SoundState::SFX_BREAKFAST_JUICE_ON);
    } else {
      // The two tests below overlap. Pasta, for example, plays both the start and the filling
      // sound, oriental only the start, barbecue and space only the filling, and breakfast only
      // the juice sound.
      if (street != kBarbecue && street != kBreakfast && street != kSpace) PlaySound(SoundState::SFX_EXPRESSO_START);
      // The tutorial's coffee pours in the tutorial's short time, and its sound with it.
      if (street != kOriental && street != kBreakfast) PlaySound(SoundState::SFX_CUP_FILLING, CoffeeLessonShowing());
      if (street == kBreakfast) PlaySound(SoundState::SFX_BREAKFAST_JUICE_ON);
    }
  }
  // 7. How long the drops fall (seconds), by street and level.
  switch (street) {
    case kPasta:
      SetLifetime(drop, 0.4f);
      break;
    case kBakery:
      // The longer 0.62 applies only at level 0 outside the event mode; a bought level or the
      // event mode gives 0.42.
      SetLifetime(drop, Global::isPelbinEventGameMode || LevelOf(Product(0)) != 0 ? 0.42f : 0.62f);
      break;
    case kSandwich:
    case kFishAndChips:
      // Level 3 or SuperChef gives 0.36, and levels 0 to 2 give 1.08, three times as long.
      SetLifetime(drop, SuperChef() || LevelOf(Product(0)) == 3 ? 0.36f : 1.08f);
      break;
    case kOriental: {
      // The pot pours later; the stream waits for it.
      if (drop) drop->Stop();
      // This value stands when the level falls outside the table. For levels 0 to 3 it is replaced
      // at once, for example by 0.3 at level 0 and 0.285 at level 3.
      SetLifetime(drop, 0.275f);
      const int level = ShownLevel(LevelOf(Appliance(0)));
      static constexpr float kLifetimes[4] = {0.3f, 0.275f, 0.275f, 0.285f};
      if (level >= 0 && level < 4) SetLifetime(drop, kLifetimes[level]);
      if (level >= 0 && static_cast<size_t>(level) < colaDropPos.size()) {
        // The pouring point depends on the level's pot, and the steam is moved to the same local
        // position so that both leave the same spout.
        const engine::Vector3 at = colaDropPos[static_cast<size_t>(level)];
        if (drop) drop->transform()->set_localPosition(at);
        if (engine::ParticleSystem* steam = At(teaPotSteamParticle, i)) steam->transform()->set_localPosition(at);
      }
      break;
    }
    case kWaffle:
      // Only level 0 sets a value; at other levels, or with SuperChef, the stream keeps the
      // lifetime it already has.
      if (!SuperChef() && LevelOf(Product(0)) == 0) SetLifetime(drop, 0.67f);
      break;
    case kTandoor:
      SetLassiMachineStart();
      break;
    default:
      break;
  }
  // 8.
  StartFill(street, i);
}

namespace {

// Each street's drink and the name of its fill routine.
struct StreetFill {
  int street;
  // A pointer to the member coroutine, kept beside its name so that StartFill and FillRoutineName
  // read the same row and can't disagree.
  engine::Routine (BeverageManager::*fill)(int dispenserID);
  const char* name;
};
// Ice cream and tapas have rows although StartFill skips them: FillRoutineName still has to answer
// for both, and their routines are started directly elsewhere.
constexpr StreetFill kStreetFills[] = {
    {kPasta, &BeverageManager::FillCoke, "FillCoke"},
    {kPizza, &BeverageManager::FillLemonIcedTea, "FillLemonIcedTea"},
    {kTexMex, &BeverageManager::FillChocolateSmoothie, "FillChocolateSmoothie"},
    {kBakery, &BeverageManager::FillHotChocolate, "FillHotChocolate"},
    {kSandwich, &BeverageManager::FillSandwitchCola, "FillSandwitchCola"},
    {kOriental, &BeverageManager::FillAsianGreenTea, "FillAsianGreenTea"},
    {kBarbecue, &BeverageManager::FillRootBeer, "FillRootBeer"},
    {kBreakfast, &BeverageManager::FillOrangejuice, "FillOrangejuice"},
    {kWaffle, &BeverageManager::FillRedvelvetChocolate, "FillRedvelvetChocolate"},
    {kIceCream, &BeverageManager::FillSmoothiInIcecream, "FillSmoothiInIcecream"},
    {kFishAndChips, &BeverageManager::FillCider, "FillCider"},
    {kTapas, &BeverageManager::FillFresca, "FillFresca"},
    {kSpace, &BeverageManager::FillNeutronZing, "FillNeutronZing"},
    {kRamen, &BeverageManager::FillKombuchaTea, "FillKombuchaTea"},
    {kTandoor, &BeverageManager::FillLassi, "FillLassi"},
    {kBrazil, &BeverageManager::FillLemonade, "FillLemonade"},
    {kPopcorn, &BeverageManager::FillCola, "FillCola"},
    {kDonut, &BeverageManager::FillStrawberrySmoothie, "FillStrawberrySmoothie"},
    {kFestival, &BeverageManager::FillSorrel, "FillSorrel"},
};

const StreetFill* FillOf(int street) {
  for (const StreetFill& f : kStreetFills)
    if (f.street == street) return &f;
  return nullptr;
}

}  // namespace

bool BeverageManager::StartFill(int street, int i) {
  // The ice-cream street fills on a tap, the tapas street through StartNow's
  // own branch; bubble tea and alpine have no drink here.
  const StreetFill* f = street == kIceCream || street == kTapas ? nullptr : FillOf(street);
  if (!f) return false;
  // Calls the member through the row's pointer, which yields the routine for dispenser i, and
  // hands it to the scheduler. True tells the caller that a fill was started.
  StartCoroutine((this->*f->fill)(i));
  return true;
}

std::string BeverageManager::FillRoutineName(int street) {
  const StreetFill* f = FillOf(street);
  // A street without a fill gives an empty string rather than a null name.
  return f ? f->name : std::string();
}

void BeverageManager::StartIcecreamSmoothiNow(int index) {
  SetColliderOn(At(colaTransform, 0), false);
  // No other flavour can be started while this one pours or waits to be served.
  engine::Transform* self = transform();
  for (int c = 0; c < self->childCount(); ++c) {
    // The child position is compared with the flavour index, so the flavour buttons must stand
    // among the children in flavour order. Children without DispenserDetails are passed over.
    if (c == index) continue;
    if (auto* button = self->GetChild(c)->gameObject()->GetComponent<DispenserDetails>()) button->isready = false;
  }
  // True marks this flavour as busy, the opposite of the other streets' flags, and it must be set
  // before the lamps are refreshed on the next line.
  SetFlag(isSmoothiFilled, index, true);
  SetDispenserOnOffLight();
  if (ProductDetails* record = At(productDetails, index)) record->ID = -1;
  if (engine::SpriteRenderer* r = At(spriteRanderer, index)) r->set_enabled(true);
  engine::GameObject* cup = At(colaTransform, index);
  // The home is stored in local space, unlike in StartNow, and ResetAfterRightDelivery puts the
  // cup back in local space on this street to match.
  if (cup && index < static_cast<int>(pos.size())) pos[static_cast<size_t>(index)] = cup->transform()->localPosition();
  ShowPlaying(At(colaDrop, index));
  SetColliderOn(cup, false);
  PlaySound(SoundState::SFX_SMOOTHI_FILLING);
  StartCoroutine(FillSmoothiInIcecream(index));
}

// --- Put-back ---------------------------------------------------------------

namespace {

// The cup takes its picture's name, so it loses "Main Beverage" and can no
// longer be picked up.
void NameAfterSprite(engine::GameObject* cup, engine::SpriteRenderer* renderer) {
  // Both callers run this before they set the empty picture, so the cup is named after the sprite
  // it was still showing. Without a sprite the old name stays.
  if (cup && renderer && renderer->sprite()) cup->set_name(renderer->sprite()->name());
}

}  // namespace

void BeverageManager::ResetAfterRightDelivery(int id) {
  // After a right delivery the cup goes home, is emptied and is shown again, and the next fill
  // starts at once, except on the ice-cream street, which waits for a tap.
  const int street = Street();
  if (street == kTapas) {
    BeverageManager* m = (id >= 0 && id <= 3) ? contracts::Get<contracts::TapasKitchen>().frescaManager(id) : nullptr;
    if (engine::IsAlive(m)) {
      engine::GameObject* cup = At(m->colaTransform, 0);
      engine::SpriteRenderer* renderer = At(m->spriteRanderer, 0);
      SetShown(cup, true);
      if (ProductDetails* record = At(m->productDetails, 0)) record->ID = -1;
      if (renderer) renderer->set_enabled(true);
      if (cup && !m->pos.empty()) {
        // Only the cucumber fresca stores its home when it starts; the others keep the scene's local place.
        if (id == 0) {
          // World space here matches what StartNow stores for fresca 0; the local call below
          // matches the scene's values of the others. Swapping them would move the cup whenever
          // its parent isn't at the origin.
          cup->transform()->set_position(m->pos[0]);
        } else {
          cup->transform()->set_localPosition(m->pos[0]);
        }
      }
      if (!m->shadow.empty()) SetShown(At(m->shadow, 0), true);
      NameAfterSprite(cup, renderer);
      SetSprite(renderer, m->colaSprites, ShownLevel(LevelOf(Product(id))), 0);
    }
  } else {
    engine::GameObject* cup = At(colaTransform, id);
    engine::SpriteRenderer* renderer = At(spriteRanderer, id);
    SetShown(cup, true);
    if (ProductDetails* record = At(productDetails, id)) record->ID = -1;
    if (renderer) renderer->set_enabled(true);
    if (cup && id >= 0 && id < static_cast<int>(pos.size())) {
      // The stored home is in local space on the ice-cream street and in world space elsewhere, so
      // each is written back through the matching setter.
      const engine::Vector3 home = pos[static_cast<size_t>(id)];
      if (street == kIceCream) {
        cup->transform()->set_localPosition(home);
      } else {
        cup->transform()->set_position(home);
      }
    }
    if (!shadow.empty() && street != kPasta && street != kBrazil && street != kFestival) SetShown(At(shadow, id), true);
    NameAfterSprite(cup, renderer);
    // The juicers and the festival jar set the empty cup when their next fill starts.
    if (street != kBrazil && street != kPopcorn && street != kFestival) {
      const int recordLevel = CupRecordLevel(street);
      if (recordLevel >= 0) {
        // A negative record level leaves the picture alone. The bakery maps its level through its
        // own function, the same one SetMainBeverageDispenser uses, so the cup looks the same
        // after set-up and after a delivery.
        const int level = street == kBakery ? BakeryShownLevel(recordLevel) : ShownLevel(recordLevel);
        SetSprite(renderer, colaSprites, level, 0);
      }
    }
  }

  if (street == kIceCream) {
    // Every flavour may be tapped again; nothing fills until one is.
    SetColliderOn(At(colaTransform, 0), false);
    engine::Transform* self = transform();
    for (int c = 0; c < self->childCount(); ++c) {
      // Undoes the lock that StartIcecreamSmoothiNow put on the other flavours.
      if (auto* button = self->GetChild(c)->gameObject()->GetComponent<DispenserDetails>()) button->isready = true;
    }
    return;
  }
  // Must come last: StartNow records the cup's current position as its home, so the cup has to be
  // back in place by now. The tapas street passes through here too and takes its own branch there.
  StartNow(id);
}

void BeverageManager::ResetAfterWrongDelivery(int id) {
  // The drink was not accepted, so the cup only returns to its place. Its product ID, picture and
  // name are left alone and no new fill starts, which keeps it as full as it was.
  if (Street() == kTapas) {
    BeverageManager* m = (id >= 0 && id <= 3) ? contracts::Get<contracts::TapasKitchen>().frescaManager(id) : nullptr;
    if (!engine::IsAlive(m)) return;
    engine::GameObject* cup = At(m->colaTransform, 0);
    SetShown(cup, true);
    if (engine::SpriteRenderer* r = At(m->spriteRanderer, 0)) r->set_enabled(true);
    // The put-back reads the home of the manager the kitchen called.
    if (cup && !pos.empty()) cup->transform()->set_localPosition(pos[0]);
    if (!m->shadow.empty()) SetShown(At(m->shadow, 0), true);
    return;
  }
  engine::GameObject* cup = At(colaTransform, id);
  SetShown(cup, true);
  if (engine::SpriteRenderer* r = At(spriteRanderer, id)) r->set_enabled(true);
  if (cup && id >= 0 && id < static_cast<int>(pos.size())) cup->transform()->set_position(pos[static_cast<size_t>(id)]);
  if (!shadow.empty() && Street() != kPasta) SetShown(At(shadow, id), true);
}

// --- Art ----------------------------------------------------------------------

int BeverageManager::ReadCupArt(int street, int fresca) {
  std::vector<std::string> fields;
  if (street == kTapas) {
    static const char* const kFrescas[4] = {"cucumberFrescaManager", "pineappleFrescaManager", "tamarindFrescaManager",
                                            "watermelonFrescaManager"};
    if (fresca < 0 || fresca > 3) return 0;
    // Each fresca has its own art field, built from its manager's name: fresca 1 reads
    // "pineappleFrescaManager.colaSprites".
    fields.push_back(std::string(kFrescas[fresca]) + ".colaSprites");
  } else if (street == kIceCream) {
    // The three lists are joined in this order into one. With two records in each, the second
    // forest berry record ends up at index 5.
    fields = {"BeverageManager.colaSprites", "BeverageManager.roseColaSprites",
              "BeverageManager.forestBerryColaSprites"};
  } else {
    fields = {"BeverageManager.colaSprites"};
  }
  const KitchenArt& art = KitchenArt::ForStreet(street);
  std::vector<ColaSprites> records;
  for (const std::string& field : fields) {
    for (int i = 0; i < art.Count(field); ++i) {
      ColaSprites record;
      for (int part = 0; part < 2; ++part) {
        const std::optional<std::string> name = art.Name(field, i, part);
        // Reading stops at the first missing part, so a second picture can never slip into the
        // first slot, and names and sprites stay parallel.
        if (!name) break;
        record.spriteName.push_back(*name);
        record.sprites.push_back(engine::Sprites::Get(*name));
      }
      // A record is added even when it has no pictures, so that later records keep the index they
      // have in the art.
      records.push_back(std::move(record));
    }
  }
  // The old sprites are replaced only when something was read; a result of 0 means colaSprites is
  // unchanged.
  if (records.empty()) return 0;
  colaSprites = std::move(records);
  return static_cast<int>(colaSprites.size());
}
