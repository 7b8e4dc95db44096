// The pasta street's two pans, red sauce (pan 0) and white sauce (pan 1).
// The pan's own sprite travels while the item is hidden; at the cooked step
// the item takes the pan's body and its sauce part ("RedSauce" or
// "WhiteSauce") the cooked sauce, from the pasta kitchen's sprite tables
// (contracts::PastaKitchen).

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/kitchens/PastaKitchen.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/autocooker/AutoCookerDetail.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "state/global/Global.h"

using namespace autocooker;

namespace autocooker {

// Not file-local: StartMoving holds a PastaPan across its waits, and g++
// wants what a routine holds to have a name outside the file.
struct PastaPan {
  // The pointers are raw, so a PastaPan is only good until the next wait; StartMoving builds a new
  // one after the trip and again after the fill.
  engine::GameObject* pan;
  // Points into the manager's own list of spots: 0 is where the pan starts, 1 where it cooks, 2
  // where it is served.
  const std::vector<engine::Ref<engine::GameObject>>* targets;
  engine::ParticleSystem* fried;
  engine::ParticleSystem* frying;
  const char* saucePart;
  int ingredientEntry;  // also the ingredient id
  int applianceEntry;
};

}  // namespace autocooker

namespace {

// Id 0 gives the red pan and every other id the white one, so there is no failing case for a
// caller to handle.
PastaPan PanFor(AutoCookerPan& r, int id) {
  if (id == 0)
    return {r.redSaucePan.get(),
            &r.redSaucePanTarget,
            r.friedParticleRedSauce.get(),
            r.fryingParticleRedSauce.get(),
            "RedSauce",
            Ingredients::Ingredient_1,
            1};
  return {r.whiteSaucePan.get(),
          &r.whiteSaucePanTarget,
          r.friedParticleWhiteSauce.get(),
          r.fryingParticleWhiteSauce.get(),
          "WhiteSauce",
          Ingredients::Ingredient_5,
          5};
}

// Looks only at direct children and returns the first with that name. A dead item or a missing
// part gives null, which Renderer also accepts, so the two calls can be chained.
engine::GameObject* Part(engine::GameObject* item, std::string_view name) {
  if (!engine::IsAlive(item)) return nullptr;
  for (int i = 0; i < item->transform()->childCount(); ++i) {
    engine::GameObject* child = item->transform()->GetChild(i)->gameObject();
    if (child->name() == name) return child;
  }
  return nullptr;
}

engine::SpriteRenderer* Renderer(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// A level outside the table gives a null sprite instead of reading past the end; with 4 entries,
// levels 0 to 3 are valid.
engine::SpritePtr At(const std::vector<engine::SpritePtr>& table, int level) {
  return level >= 0 && level < static_cast<int>(table.size()) ? table[static_cast<size_t>(level)] : nullptr;
}

void StartPastaPan(AutoCookerManager& manager, int id) {
  if (!Global::isAutoCookerEnabledForPasta()) return;
  const PastaPan p = PanFor(manager.autoCookerPan, id);
  if (!engine::IsAlive(p.pan)) return;
  PlaceAt(p.pan, Point(*p.targets, 0));
  if (auto* body = Renderer(p.pan)) body->set_enabled(true);
  // Pan and item stay without colliders during the trip and the cooking; the item's is switched on
  // again when the serving trip arrives.
  SetCollider(p.pan, false);
  if (engine::GameObject* item = FirstChild(p.pan)) {
    item->transform()->set_localPosition({0, 0, 0});
    item->SetActive(false);
    item->set_name("Cooking Ingredient");
    SetSortingOrder(item, 4);
    // One step above the item's 4, so the sauce draws over the pan body.
    SetSortingOrder(Part(item, p.saucePart), 5);
    SetCollider(item, false);
    Neutral(item);
  }
  StopAndHide(p.fried);
  // Slot 1 is the trip to the cooking spot; StartMoving starts the slot 2 trip itself.
  manager.StartCoroutine(manager.StartMoving(p.pan, Point(*p.targets, 1), id, 1));
}

}  // namespace

void AutoCookerManager::StartRedSauce() { StartPastaPan(*this, 0); }
void AutoCookerManager::StartWhiteSauce() { StartPastaPan(*this, 1); }

// Runs once per trip. Slot 1 travels, cooks, dresses the item and then starts a second run with
// slot 2, which travels to the serving spot and ends there. Both objects are held as Refs because
// the routine outlives many frames.
engine::Routine AutoCookerManager::StartMoving(engine::Ref<engine::GameObject> objectSource,
                                               engine::Ref<engine::GameObject> target, int id, int slot) {
  // Begin.
  if (slot == 2) {
    // With the shared wait below, the serving trip sets off 0.7 s after its run starts, the entry
    // trip after 0.5 s.
    co_yield engine::WaitForSeconds(0.2f);
    SetVolume(0.5f);
    PlaySound(SoundState::SFX_AUTOCOOKER_FOOD_SERVE);
  } else {
    SetVolume(0.5f);
    PlaySound(SoundState::SFX_AUTOCOOKER_FOOD_ENTRY);
  }
  co_yield engine::WaitForSeconds(0.5f);

  co_yield Travel(objectSource, target, moveSpeed);

  // Arrival: the looks are taken at the levels of this moment.
  PastaPan p = PanFor(autoCookerPan, id);
  if (slot == 1) ShowAndPlay(p.frying);
  const int bodyLevel = ApplianceSavedLevel(p.applianceEntry);
  const int sauceLevel = IngredientSavedLevel(p.ingredientEntry);
  SetVolume(0.7f);
  engine::GameObject* item = FirstChild(objectSource.get());
  if (slot == 2) {
    SetCollider(item, true);
    co_return;
  }
  co_yield engine::WaitForSeconds(fillTime);

  // Cooked.
  p = PanFor(autoCookerPan, id);
  // Fetched again because the child found before the fill wait may be gone by now.
  item = FirstChild(objectSource.get());
  StopAndHide(p.frying);
  PlaySound(SoundState::SFX_AUTOCOOKER_FOOD_DROP);
  // The item takes over the pan's body sprite, so the pan's own renderer goes off; StartPastaPan
  // turns it on for the next round.
  if (auto* body = Renderer(objectSource.get())) body->set_enabled(false);
  using Art = contracts::PastaSauceArt;
  contracts::PastaKitchen& kitchen = contracts::Get<contracts::PastaKitchen>();
  const bool red = id == 0;
  const std::vector<engine::SpritePtr>* bodies = kitchen.sauceArt(red ? Art::RedPan : Art::WhitePan);
  const std::vector<engine::SpritePtr>* sauces = kitchen.sauceArt(red ? Art::RedCooked : Art::WhiteCooked);
  // Both tables are needed: if either is missing, the item keeps the sprites it had, but is still
  // priced, named and shown.
  if (bodies && sauces) {
    if (auto* r = Renderer(item)) r->set_sprite(At(*bodies, bodyLevel));
    if (auto* r = Renderer(Part(item, p.saucePart))) r->set_sprite(At(*sauces, sauceLevel));
  }
  WriteCooked(item, p.ingredientEntry, IngredientPrice(p.ingredientEntry));
  if (item) {
    // Levels are read anew here, so an upgrade during the fill changes the name but not the
    // sprites chosen at arrival. Ingredient level 2 and appliance level 1 give
    // "Ingredient1_Cooked2" for red and "Ingredient5_Cooked2_1" for white.
    const std::string level = std::to_string(IngredientSavedLevel(p.ingredientEntry));
    item->set_name(red ? "Ingredient1_Cooked" + level
                       : "Ingredient5_Cooked" + level + "_" + std::to_string(ApplianceSavedLevel(p.applianceEntry)));
    item->SetActive(true);
  }
  ShowAndPlay(p.fried);
  StartCoroutine(StartMoving(objectSource, Point(*p.targets, 2), id, 2));
}
