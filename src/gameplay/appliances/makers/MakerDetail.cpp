#include "gameplay/appliances/makers/MakerDetail.h"

#include <algorithm>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "state/global/Global.h"
#include "ui/sound/SoundManager.h"

namespace makers {

namespace {
KitchenUpgradeLink* Upgrades() { return engine::FindCurrentService<KitchenUpgradeLink>(); }
KitchenOnBoardingLink* Tutorial() { return engine::FindCurrentService<KitchenOnBoardingLink>(); }
}  // namespace

int Street() { return Global::cityID; }
bool SuperChef() { return Global::isSuperChefGameMode; }

const ApplianceUpgrade* Appliance(int row) {
  KitchenUpgradeLink* link = Upgrades();
  return link ? link->applianceUpgrade(Street(), row) : nullptr;
}
const IngredientUpgrade* Ingredient(int row) {
  KitchenUpgradeLink* link = Upgrades();
  return link ? link->ingredientUpgrade(Street(), row) : nullptr;
}
const ProductUpgrade* Product(int row) {
  KitchenUpgradeLink* link = Upgrades();
  return link ? link->productUpgrade(Street(), row) : nullptr;
}

int ApplianceSavedLevel(int row) {
  const ApplianceUpgrade* r = Appliance(row);
  return r ? r->upgradeLevel : 0;
}
int IngredientSavedLevel(int row) {
  const IngredientUpgrade* r = Ingredient(row);
  return r ? r->upgradeLevel : 0;
}
int ProductSavedLevel(int row) {
  const ProductUpgrade* r = Product(row);
  return r ? r->upgradeLevel : 0;
}
int InPlay(int savedLevel) { return SuperChef() ? 3 : savedLevel; }

int Capacity(int applianceRow) {
  const ApplianceUpgrade* r = Appliance(applianceRow);
  return r ? ValueAtLevel(r->capacity, InPlay(r->upgradeLevel)) : 0;
}
int PreparationSeconds(int applianceRow) {
  const ApplianceUpgrade* r = Appliance(applianceRow);
  return r ? ValueAtLevel(r->preprationTime, r->upgradeLevel) : 0;
}
int IngredientPrice(int row) {
  const IngredientUpgrade* r = Ingredient(row);
  return r ? ValueAtLevel(r->price, r->upgradeLevel) : 0;
}
int ProductPrice(int row) {
  const ProductUpgrade* r = Product(row);
  return r ? ValueAtLevel(r->price, r->upgradeLevel) : 0;
}

bool InGameScreen() {
  MenuSystem* host = MenuSystem::instance();
  return host && host->currentStateID == StateID::InGameState;
}
bool TutorialPlaying() {
  KitchenOnBoardingLink* t = Tutorial();
  return t && t->onBoardingPlaying();
}
InGameBoardingIDs CurrentStep() {
  KitchenOnBoardingLink* t = Tutorial();
  return t ? t->currentBoardingID() : InGameBoardingIDs::defaultID;
}
bool StepIn(const std::vector<InGameBoardingIDs>& steps) {
  return std::find(steps.begin(), steps.end(), CurrentStep()) != steps.end();
}
void ShowStep(InGameBoardingIDs id) {
  if (KitchenOnBoardingLink* t = Tutorial()) t->DisplayInGameOnBoarding(id);
}
void HideStep(InGameBoardingIDs id) {
  if (KitchenOnBoardingLink* t = Tutorial()) t->HideInGameOnBoarding(id);
}

RunWait WaitFor(int applianceRow, const std::vector<InGameBoardingIDs>& steps) {
  RunWait w;
  w.seconds = SuperChef() ? static_cast<float>(Global::superChefModeCookingTime)
                          : static_cast<float>(PreparationSeconds(applianceRow));
  if (!SuperChef() && TutorialPlaying() && StepIn(steps)) {
    w.seconds = Global::ftueCookingTime;
    w.tutorialTime = true;
  }
  return w;
}

void PlaySound(SoundState state, bool useCustomFtueTime) {
  if (SoundManager* sound = SoundManager::instance()) sound->PlaySFX(state, useCustomFtueTime);
}
void PlayOnScreen(SoundState state, bool useCustomFtueTime) {
  if (InGameScreen()) PlaySound(state, useCustomFtueTime);
}

bool Shown(const engine::GameObject* go) { return engine::IsAlive(go) && go->activeSelf(); }
void SetShown(engine::GameObject* go, bool shown) {
  if (engine::IsAlive(go)) go->SetActive(shown);
}
engine::SpriteRenderer* RendererOf(engine::GameObject* go) {
  return engine::IsAlive(go) ? go->GetComponent<engine::SpriteRenderer>() : nullptr;
}
bool RendererEnabled(engine::GameObject* go) {
  engine::SpriteRenderer* r = RendererOf(go);
  return r && r->enabled();
}
void SetSprite(engine::GameObject* go, engine::SpritePtr sprite) {
  if (engine::SpriteRenderer* r = RendererOf(go)) r->set_sprite(std::move(sprite));
}
void EnableRenderer(engine::GameObject* go) {
  if (engine::SpriteRenderer* r = RendererOf(go)) r->set_enabled(true);
}
void EnableBoxCollider(engine::GameObject* go, bool on) {
  if (!engine::IsAlive(go)) return;
  if (auto* c = go->GetComponent<engine::BoxCollider>()) c->set_enabled(on);
}
engine::GameObject* FirstChild(engine::GameObject* go) {
  if (!engine::IsAlive(go) || go->transform()->childCount() == 0) return nullptr;
  return go->transform()->GetChild(0)->gameObject();
}
void ShowAndPlay(engine::ParticleSystem* effect) {
  if (!engine::IsAlive(effect)) return;
  effect->gameObject()->SetActive(true);
  effect->Play(true);
}
void StopAndHide(engine::ParticleSystem* effect) {
  if (!engine::IsAlive(effect)) return;
  effect->Stop(true);
  effect->gameObject()->SetActive(false);
}
void MoveTo(engine::GameObject* go, const engine::Transform* place) {
  if (engine::IsAlive(go) && engine::IsAlive(place)) go->transform()->set_localPosition(place->localPosition());
}

engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& table, int index) {
  if (table.empty()) return nullptr;
  index = std::clamp(index, 0, static_cast<int>(table.size()) - 1);
  return table[static_cast<size_t>(index)];
}

void FillNames(std::vector<std::string>& table, std::vector<std::string> names) {
  if (table.empty()) table = std::move(names);
}

}  // namespace makers
