/*
 * Scene helpers shared by the street kitchens: lookups that give null for a bad index or missing
 * child, setters that skip null, and larger steps built from the two for plates, trays and drinks.
 * Because a failed lookup can be handed straight to a setter, the larger steps nest them without
 * checks of their own. The drinks steps share the BeverageManager instance and match its
 * dispensers, drops and steam by index.
 */
#include "gameplay/kitchen/shared/StationBits.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/ingame/InGameState.h"

namespace streetkitchen {

// The negative test has to come before the cast to size_t, which would turn -1 into a huge index.
// With four entries, 0 to 3 give a sprite, while -1 and 4 give null.
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& table, int i) {
  if (i < 0 || i >= static_cast<int>(table.size())) return nullptr;
  return table[static_cast<size_t>(i)];
}

void Show(engine::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

engine::GameObject* ChildAt(engine::GameObject* go, int i) {
  if (!go || i < 0 || i >= go->transform()->childCount()) return nullptr;
  return go->transform()->GetChild(i)->gameObject();
}

engine::GameObject* ChildNamed(engine::GameObject* go, const char* name) {
  if (!go) return nullptr;
  engine::Transform* t = go->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

void Tint(engine::GameObject* go, engine::Color color) {
  if (!go) return;
  if (auto* r = go->GetComponent<engine::SpriteRenderer>()) r->set_color(color);
}

void SetSprite(engine::GameObject* go, const engine::SpritePtr& sprite) {
  if (!go) return;
  if (auto* r = go->GetComponent<engine::SpriteRenderer>()) r->set_sprite(sprite);
}

void HideChildren(engine::GameObject* go) {
  if (!engine::IsAlive(go)) return;
  for (int i = 0; i < go->transform()->childCount(); ++i) go->transform()->GetChild(i)->gameObject()->SetActive(false);
}

void DestroyChildren(engine::GameObject* go) {
  if (!engine::IsAlive(go)) return;
  // Counts down from the last child, so the indexes still to visit stay right even if a destroyed
  // child leaves the list at once.
  for (int i = go->transform()->childCount() - 1; i >= 0; --i)
    engine::Destroy(go->transform()->GetChild(i)->gameObject());
}

void SetBoxCollider(engine::GameObject* go, bool on) {
  if (!go) return;
  if (auto* box = go->GetComponent<engine::BoxCollider>()) box->set_enabled(on);
}

// Works in two passes: every plate is first put in the locked look, then the leading ones are
// opened. A later call with a smaller `usable` therefore locks plates again. With five plates and
// `usable` 2, plates 0 and 1 end opaque with child 0 hidden, and 2 to 4 stay faded with it shown.
void ShowUsablePlates(const std::vector<engine::Ref<engine::GameObject>>& plates, int usable) {
  for (const auto& plate : plates) {
    if (!plate) continue;
    plate->SetActive(true);
    if (auto* r = plate->GetComponent<engine::SpriteRenderer>()) {
      r->set_enabled(true);
      // White at alpha 100 of 255, about 0.39, so the picture keeps its own colours and only
      // fades.
      r->set_color(engine::Color(1, 1, 1, 100.0f / 255.0f));
    }
    Show(ChildAt(plate.get(), 0), true);
  }
  // The list size caps `usable`, and zero or a negative count opens none.
  for (int i = 0; i < usable && i < static_cast<int>(plates.size()); ++i) {
    engine::GameObject* plate = At(plates, i);
    Tint(plate, engine::Color::white());
    Show(ChildAt(plate, 0), false);
  }
}

// Only opens, in a single pass: unlike ShowUsablePlates, a later call with a smaller `usable`
// locks nothing again. `locks` may be shorter than `slab`, since At gives null past its end and
// Show skips it.
void ShowUsableSlabs(const std::vector<engine::Ref<engine::Transform>>& slab,
                     const std::vector<engine::Ref<engine::GameObject>>& locks, int usable) {
  for (int i = 0; i < usable && i < static_cast<int>(slab.size()); ++i) {
    engine::Transform* plate = At(slab, i);
    if (!plate) continue;
    plate->gameObject()->SetActive(true);
    Tint(plate->gameObject(), engine::Color::white());
    Show(At(locks, i), false);
  }
}

void ClearPortionPictures(const std::vector<engine::Ref<engine::GameObject>>& plates, int usable) {
  const int n = std::min(usable, static_cast<int>(plates.size()));
  // Only the sprite is taken away; the child and its renderer keep their state, so setting a new
  // sprite is enough to fill the portion again.
  for (int i = 0; i < n; ++i) SetSprite(ChildAt(At(plates, i), 1), nullptr);
}

void HideSpecialItemTray() {
  // The tray's parent is switched off, not the tray, whose own active flag stays as it was.
  if (SpecialItem2* tray = SpecialItem2::instance())
    if (engine::Transform* parent = tray->transform()->parent()) parent->gameObject()->SetActive(false);
}

void ShowDessertRefill(engine::GameObject* refillIcon) {
  if (!engine::ShownSelf(refillIcon)) engine::SetShown(refillIcon, true);
  if (InGameState* screen = InGameState::instance()) screen->ComputeSize();
  if (SpecialItem2* tray = SpecialItem2::instance()) Show(At(tray->shadowObj, 0), false);
}

std::vector<std::string> LevelNames(const std::string& stem, const std::string& after) {
  std::vector<std::string> names;
  // Levels count from 0: stem "cup" with after "_a" gives cup0_a, cup1_a, cup2_a and cup3_a.
  for (int level = 0; level < 4; ++level) names.push_back(stem + std::to_string(level) + after);
  return names;
}

std::vector<std::string> SameNames(const std::string& name) { return {name, name, name, name}; }

void SetUpMainBeverages(int dispensers) {
  BeverageManager* drinks = BeverageManager::instance();
  if (!drinks) return;
  for (int i = 0; i < dispensers && i < static_cast<int>(drinks->colaDispencer.size()); ++i) {
    BeverageDispenser* cup = drinks->colaDispencer[static_cast<size_t>(i)].get();
    // The machine is the cup's parent. Without a cup or a parent only the showing is skipped; the
    // dispenser is still set up by its index.
    if (engine::Transform* machine = cup ? cup->transform()->parent() : nullptr) machine->gameObject()->SetActive(true);
    drinks->SetMainBeverageDispenser(i);
  }
}

void StartMainBeverages(bool showDrops) {
  BeverageManager* drinks = BeverageManager::instance();
  if (!drinks) return;
  for (int i = 0; i < static_cast<int>(drinks->colaDispencer.size()); ++i) {
    BeverageDispenser* cup = drinks->colaDispencer[static_cast<size_t>(i)].get();
    engine::Transform* machine = cup ? cup->transform()->parent() : nullptr;
    // The machine's own active flag decides, so one that starts hidden must be opened by
    // SetUpMainBeverages before this runs.
    if (!machine || !machine->gameObject()->activeSelf()) continue;
    if (engine::ParticleSystem* drop = showDrops ? At(drinks->colaDrop, i) : nullptr)
      drop->gameObject()->SetActive(true);
    drinks->StartNow(i);
  }
}

namespace {
// The main beverage's product id on a dispenser's cup.
constexpr int kMainBeverageId = 4;
}  // namespace

void ShowMainBeverageSteam() {
  BeverageManager* drinks = BeverageManager::instance();
  if (!drinks) return;
  // Cup i belongs to steam i, so the loop ends with the shorter list.
  for (size_t i = 0; i < drinks->colaDispencer.size() && i < drinks->steamParticle.size(); ++i) {
    BeverageDispenser* cup = drinks->colaDispencer[i].get();
    if (!cup) continue;
    auto* record = cup->GetComponent<ProductDetails>();
    auto* sprite = cup->GetComponent<engine::SpriteRenderer>();
    // A cup that fails this test is passed over, its steam not switched off; clearing old steam is
    // left to HideMainBeverageSteam.
    if (!record || record->ID != kMainBeverageId || !sprite || !sprite->enabled()) continue;
    if (engine::ParticleSystem* steam = drinks->steamParticle[i].get()) steam->gameObject()->SetActive(true);
  }
}

void HideMainBeverageSteam() {
  BeverageManager* drinks = BeverageManager::instance();
  if (!drinks) return;
  for (const auto& steam : drinks->steamParticle)
    if (steam) steam->gameObject()->SetActive(false);
}

engine::Routine StopParticleLater(engine::Ref<engine::ParticleSystem> effect) {
  co_yield engine::WaitForSeconds(1.0f);
  // The effect may be destroyed during the second's wait, so the Ref, held by value in the
  // routine, is read only now.
  if (engine::ParticleSystem* e = effect.get()) {
    e->Stop(true);
    e->gameObject()->SetActive(false);
  }
}

}  // namespace streetkitchen
