// The pasta kitchen's life cycle: the single instance, the per-frame hook,
// item unlocking by level, the set-up of the stations for the bought levels,
// the main drink's start, the particle and dust-bin switches, and the links
// through which the level screen, the result hand-over, the customers and
// the trays reach the live kitchen.

#include "gameplay/kitchen/pasta/KitchenManager.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "app/menusystem/StateID.h"
#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/kitchens/PastaKitchen.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Screen.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/beverage/BeverageManager.h"
#include "gameplay/customers/handler/CustomerHandler.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/pasta/KitchenLinks.h"
#include "gameplay/kitchen/pasta/PastaStreetRecord.h"
#include "gameplay/kitchen/shared/Hand.h"
#include "gameplay/kitchen/shared/KitchenLife.h"
#include "gameplay/kitchen/shared/KitchenLifecycle.h"
#include "gameplay/kitchen/shared/StationBits.h"
#include "gameplay/kitchen/shared/StreetKitchenAnswers.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/kitchen/trays/DessertTrays.h"
#include "gameplay/level/handover/HandOverLinks.h"
#include "state/experience/PlayerExperience.h"
#include "state/global/Global.h"

namespace {

using engine::GameObject;
using engine::Ref;

using streetkitchen::At;
using streetkitchen::ChildAt;
using streetkitchen::ChildNamed;
using streetkitchen::SetSprite;
using streetkitchen::Show;
using streetkitchen::SpriteAt;
using streetkitchen::Tint;

const streetkitchen::StreetLevels& Levels() {
  static const streetkitchen::StreetLevels levels{KitchenManager::kStreet};
  return levels;
}

// The auto-cooker keeps the levels the player bought, whatever the mode.
int BoughtIngredientLevel(int entry) { return Levels().BoughtIngredient(entry); }
int BoughtApplianceLevel(int entry) { return Levels().BoughtAppliance(entry); }

// The dish layers of a plate: walks the children of its "Item" child with a
// running level that starts at 0 and is taken from the base's ingredient.
struct LayerLooks {
  int base = 0;                                        // the base's ingredient id (0 red, 4 white)
  const std::vector<engine::SpritePtr>* baseSprites;   // by the running level
  const std::vector<engine::SpritePtr>* sauceSprites;  // by the running level
  int sauce = 1;
  // Toppings drawn with element 0 of their table.
  std::vector<std::pair<int, const std::vector<engine::SpritePtr>*>> toppings;
};

void DressPlate(engine::Transform* plate, const LayerLooks& looks) {
  if (!plate) return;
  Tint(plate->gameObject(), engine::Color::white());
  GameObject* item = ChildNamed(plate->gameObject(), "Item");
  if (!item) return;
  int running = 0;
  for (int c = 0; c < item->transform()->childCount(); ++c) {
    GameObject* layer = item->transform()->GetChild(c)->gameObject();
    auto* details = layer->GetComponent<IngredientDetails>();
    if (!details) continue;
    const int id = details->ID;
    if (id == looks.base) {
      running = KitchenManager::IngredientLevel(looks.base);
      SetSprite(layer, SpriteAt(*looks.baseSprites, running));
    } else if (id == looks.sauce) {
      SetSprite(layer, SpriteAt(*looks.sauceSprites, running));
    } else {
      for (const auto& [topping, table] : looks.toppings)
        if (id == topping) SetSprite(layer, SpriteAt(*table, 0));
    }
  }
}

void DressPan(engine::Transform* pan, const std::vector<engine::SpritePtr>& bodies, int bodyLevel,
              const char* layerName, const std::vector<engine::SpritePtr>& sauces, int sauceLevel) {
  if (!pan) return;
  GameObject* go = pan->gameObject();
  go->SetActive(true);
  const engine::SpritePtr body = SpriteAt(bodies, bodyLevel);
  SetSprite(go, body);
  GameObject* content = ChildAt(go, 0);
  SetSprite(content, body);
  SetSprite(ChildNamed(content, layerName), SpriteAt(sauces, sauceLevel));
}

}  // namespace

// --- Levels ----------------------------------------------------------------------

int KitchenManager::IngredientLevel(int entry) { return Levels().Ingredient(entry); }
int KitchenManager::ApplianceLevel(int entry) { return Levels().Appliance(entry); }
int KitchenManager::ProductLevel(int entry) { return Levels().Product(entry); }
int KitchenManager::ApplianceCapacity(int entry) { return Levels().Capacity(entry); }

// --- Life cycle --------------------------------------------------------------------

streetkitchen::KitchenLife<KitchenManager> KitchenManager::Life() {
  return {*this, _instance, kStreet, &KitchenManager::KitchenManagerUpdate};
}

void KitchenManager::Awake() {
  if (!Life().Claim()) return;  // a second kitchen in the scene: the first one stays

  if (Global::isAutoCookerEnabledForPasta()) {
    if (fryingPanParentObj) fryingPanParentObj->gameObject()->SetActive(false);
    for (auto& sauce : ingredientSauce) Show(sauce.get(), false);
    Show(autoCooker.get(), true);
  } else if (fryingPanParentObj) {
    fryingPanParentObj->gameObject()->SetActive(true);
  }
  Life().TakeTouches();
  InstallServices();
}

void KitchenManager::OnDestroy() {
  if (Life().Release()) RemoveServices();
}

void KitchenManager::OnApplicationQuit() { _instance = nullptr; }

void KitchenManager::OnEnable() { Life().HookFrames(); }

void KitchenManager::OnDisable() { Life().UnhookFrames(); }

void KitchenManager::Start() {
  if (!Life().IsLive()) return;
  PlayerExperience::SetHUDValue();
  if (!Life().OnLevelScreen()) return;  // the street shown behind a menu
  CheckForItemUnlocking(Global::levelNumber);
  StartGameplay();
}

namespace {

// The pasta kitchen as the current street's kitchen, and its sauce art, food
// warmer and white-sauce lesson as the pans and the auto-cooker ask them. It
// does not tell what food is left on its stations at a level's end: the
// result screen keeps its flags as they are. Held weakly: once the kitchen is
// gone every call is skipped.
class PastaKitchenServices final : public streetkitchen::StreetKitchenAnswers<KitchenManager>,
                                   public contracts::PastaKitchen {
 public:
  explicit PastaKitchenServices(KitchenManager* kitchen)
      : StreetKitchenAnswers(kitchen, contracts::StreetKitchenId::KitchenManager), kitchen_(kitchen) {}

  // --- contracts::StreetKitchen, beyond every kitchen's answers
  std::optional<bool> CheckForDishRemainAtLevelEnd() override { return std::nullopt; }

  // --- contracts::PastaKitchen
  const std::vector<engine::SpritePtr>* sauceArt(contracts::PastaSauceArt art) override {
    KitchenManager* k = kitchen_.get();
    if (!k) return nullptr;
    switch (art) {
      case contracts::PastaSauceArt::RedPan:
        return &k->redSaucePan;
      case contracts::PastaSauceArt::WhitePan:
        return &k->whiteSaucePan;
      case contracts::PastaSauceArt::RedCooked:
        return &k->redSauceCooked;
      case contracts::PastaSauceArt::WhiteCooked:
        return &k->whiteSauceCooked;
      case contracts::PastaSauceArt::RedBurnt:
        return &k->redSauceBurnt;
      case contracts::PastaSauceArt::WhiteBurnt:
        return &k->whiteSauceBurnt;
    }
    return nullptr;
  }
  void SetFoodWarmerColliders(bool on) override {
    KitchenManager* k = kitchen_.get();
    if (!k) return;
    for (const auto& slot : k->storage)
      if (slot)
        if (auto* box = slot->GetComponent<engine::BoxCollider>()) box->set_enabled(on);
  }
  bool isWhiteSauceOnBoardingPart1Done() override {
    KitchenManager* k = kitchen_.get();
    return k && k->isWhiteSauceOnBoardingPart1Done;
  }

 private:
  Ref<KitchenManager> kitchen_;
};

}  // namespace

void KitchenManager::InstallServices() {
  services_.Install<contracts::StreetKitchen, contracts::PastaKitchen>(std::make_shared<PastaKitchenServices>(this));
}

// Only our own entries: a later kitchen may have replaced them already.
void KitchenManager::RemoveServices() { services_.RemoveAll(); }

void KitchenManager::ResetForTests() {
  _instance = nullptr;
  streetkitchen::StreetLevels::ResetForTests();
}

// --- Unlocking ---------------------------------------------------------------------

void KitchenManager::CheckForItemUnlocking(int levelNo) {
  streetkitchen::UnlockFirstReached(Levels(), pastastreet::kUnlocks, levelNo);

  Show(At(ingredients0, IngredientLevel(0)), true);
  Show(At(ingredients1_Raw, IngredientLevel(1)), true);
  if (Global::WhiteSaucePastaUnlocked() != 0) {
    Show(At(ingredients4, IngredientLevel(4)), true);
    Show(At(ingredients5_Raw, IngredientLevel(5)), true);
  }

  if (Global::isFoodWarmerUnlocked()) {
    const int slots = ApplianceCapacity(6);
    for (int i = 0; i < slots && i < static_cast<int>(storage.size()); ++i)
      if (storage[static_cast<size_t>(i)]) storage[static_cast<size_t>(i)]->gameObject()->SetActive(true);
    if (foodWarmerSpriteRendrer && slots > 0)
      foodWarmerSpriteRendrer->set_sprite(SpriteAt(foodWarmerSprites, slots - 1));
  }

  if (Global::isAppetizerUnlocked()) {
    Show(At(appetizerRaw, ProductLevel(1)), true);
    streetkitchen::ShowUsablePlates(appetizerPlates, ApplianceCapacity(3));
  }
}

// --- Start of play --------------------------------------------------------------------

void KitchenManager::StartGameplay() {
  PlayerExperience::CalculatePlayerExperience();

  // Red-pasta plates.
  const LayerLooks red{0, &redSauceBoiledPasta, &redSauce, 1, {{2, &cheese}, {3, &olive}}};
  const int redPlates = ApplianceCapacity(0);
  for (int i = 0; i < redPlates && i < static_cast<int>(slab.size()); ++i) {
    Show(At(slabLock, i), false);
    DressPlate(slab[static_cast<size_t>(i)].get(), red);
  }
  // White-pasta plates: the capacity is one past the last white plate's index.
  if (Global::WhiteSaucePastaUnlocked() != 0) {
    const LayerLooks white{4, &whiteSauceBoiledPasta, &whiteSauce, 5, {{6, &tomato}}};
    const int end = ApplianceCapacity(4);
    for (int i = 3; i < end && i < static_cast<int>(slab.size()); ++i) {
      Show(At(slabLock, i), false);
      DressPlate(slab[static_cast<size_t>(i)].get(), white);
    }
  }

  // Pans.
  if (Global::isAutoCookerEnabledForPasta()) {
    if (AutoCookerManager* cooker = AutoCookerManager::instance()) {
      GameObject* redPan = cooker->autoCookerPan.redSaucePan.get();
      GameObject* whitePan = cooker->autoCookerPan.whiteSaucePan.get();
      SetSprite(redPan, SpriteAt(redSaucePan, BoughtApplianceLevel(1)));
      SetSprite(whitePan, SpriteAt(whiteSaucePan, BoughtApplianceLevel(5)));
      SetSprite(ChildNamed(ChildAt(redPan, 0), "RedSauce"), SpriteAt(redSauceCooked, BoughtIngredientLevel(1)));
      SetSprite(ChildNamed(ChildAt(whitePan, 0), "WhiteSauce"), SpriteAt(whiteSauceCooked, BoughtIngredientLevel(5)));
    }
  } else {
    const int redPans = ApplianceCapacity(1);
    for (int i = 0; i < redPans && i < static_cast<int>(fryingPan.size()); ++i)
      DressPan(fryingPan[static_cast<size_t>(i)].get(), redSaucePan, ApplianceLevel(1), "RedSauce", redSauceRaw,
               IngredientLevel(1));
    if (Global::WhiteSaucePastaUnlocked() != 0) {
      const int end = ApplianceCapacity(5);
      for (int i = 4; i < end && i < static_cast<int>(fryingPan.size()); ++i)
        DressPan(fryingPan[static_cast<size_t>(i)].get(), whiteSaucePan, ApplianceLevel(5), "WhiteSauce", whiteSauceRaw,
                 IngredientLevel(5));
    }
  }

  // Main-drink dispensers.
  if (BeverageManager* drinks = BeverageManager::instance()) {
    const int dispensers = ApplianceCapacity(2);
    for (int i = 0; i < dispensers && i < static_cast<int>(drinks->colaDispencer.size()); ++i) drinks->ShowDispenser(i);
  }

  // Toppings.
  using streetkitchen::ShowChunk;
  if (Global::Ingredient2Unlocked() != 0) ShowChunk(sandwichCheeseChunk, IngredientLevel(2));
  if (Global::Ingredient3Unlocked() != 0) ShowChunk(sandwichLettuceChunk, IngredientLevel(3));
  if (Global::isBasilUnlocked()) ShowChunk(pastaBasilChunk, IngredientLevel(6));

  // The cheesecake is not sold in super-chef levels.
  if (Global::isSuperChefGameMode) {
    if (SpecialItem2* tray = SpecialItem2::instance())
      if (engine::Transform* parent = tray->transform()->parent()) parent->gameObject()->SetActive(false);
  }

  offsetY = streetkitchen::CarriedItemLift();
}

// --- Per frame ---------------------------------------------------------------------------

namespace {

// The pasta street's pick-up rule: a lifted garlic bread takes a fixed size,
// a name with "Ingredient1" and the red sauce's level keeps its own, and
// everything else grows by half.
streetkitchen::PickUpScale PastaPickUpScale(const std::string& name) {
  if (name == "Appetizer") return streetkitchen::PickUpScale::Set({1.2f, 1.2f, 1.0f});
  if (name.find("Ingredient1" + std::to_string(KitchenManager::IngredientLevel(1))) != std::string::npos)
    return streetkitchen::PickUpScale::Keep();
  return streetkitchen::PickUpScale::Grow(1.5f);
}

}  // namespace

void KitchenManager::KitchenManagerUpdate() { streetkitchen::Hand::Of(*this).EnlargeOnFirstFrame(&PastaPickUpScale); }

// --- Drinks, particles, dust bin ------------------------------------------------------------

void KitchenManager::StartPreparingMainBeverage() { streetkitchen::StartMainBeverages(); }

engine::Routine KitchenManager::StopParticle(int id) {
  return streetkitchen::StopParticleLater(At(pastaReadyParticleObject, id));
}

void KitchenManager::DisableAllParticles() {
  for (auto& glow : plateParticleObject) Show(glow.get(), false);
  for (auto& glow : storageParticle) Show(glow.get(), false);
  if (BeverageManager* drinks = BeverageManager::instance())
    for (auto& steam : drinks->steamParticle)
      if (steam) steam->gameObject()->SetActive(false);
}

void KitchenManager::EnableDustBinCollider() { streetkitchen::SetBoxCollider(dustbin.get(), true); }

void KitchenManager::DisableDustBinCollider() { streetkitchen::SetBoxCollider(dustbin.get(), false); }

void KitchenManager::OnFinishWhitePastaOnBoarding() {
  contracts::Tutorial& lesson = contracts::Get<contracts::Tutorial>();
  constexpr size_t kWhitePastaStepObject = 73;
  std::vector<GameObject*> objects = lesson.inGameOnBoardingObjs();
  if (objects.size() > kWhitePastaStepObject && engine::IsAlive(objects[kWhitePastaStepObject]))
    if (engine::Transform* parent = objects[kWhitePastaStepObject]->transform()->parent())
      parent->gameObject()->SetActive(false);
  lesson.set_onBoardingPlaying(false);
  Global::set_isWhitePastaOnBoardingDone(true);
  lesson.set_disableTimer(false);
  // The time the lesson held the game does not count against the level clock.
  // Without the tutorial there is no held time to give back.
  CustomerHandler* customers = CustomerHandler::instance();
  if (customers && lesson.Exists()) customers->startTime = engine::Time::time() - lesson.timeBeforeOnBoarding() - 2.0f;
  EnableDustBinCollider();
}
