#pragma once
// Helpers shared by the appetizer station's files (not part of the public
// interface): the street's upgrade records and the level rule, the screen,
// tutorial and sound calls, the kitchen links, and bounded scene helpers.

#include <string>
#include <string_view>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/TutorialSteps.h"
#include "contracts/kitchens/BBQKitchen.h"
#include "contracts/kitchens/FestivalKitchen.h"
#include "contracts/kitchens/RamenKitchen.h"
#include "contracts/kitchens/TacoKitchen.h"
#include "contracts/kitchens/TandoorKitchen.h"
#include "contracts/kitchens/TapasKitchen.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/items/ApplianceSupport.h"

struct IngredientUpgrade;
struct ApplianceUpgrade;
struct ProductUpgrade;
class ProductDetails;
class ProductManager;
class PotatoWedgesManager;

namespace appetizer {

// Appliance, product and ingredient entries of the stations (UMApplianceID,
// UMProductID, UMIngredientsID, RVFApplianceID, RVFProductID).
namespace entry {
inline constexpr int BreadOven = 3;
inline constexpr int chickenFryer = 1;
inline constexpr int cornGrill = 7;
inline constexpr int waffleMaker = 3;
inline constexpr int sandwichSoupPot = 3;
inline constexpr int asianDumplingOven = 5;
inline constexpr int macNCheeseOven = 5;
inline constexpr int cornDogFryer = 6;
inline constexpr int breakfastPancakeMaker = 6;
inline constexpr int tapasCroquetteFryer = 11;
inline constexpr int spaceKababGrill = 7;
inline constexpr int ramenGyozaOven = 5;
inline constexpr int ramenTakoyakiFryer = 6;
inline constexpr int tacoTortillaChipMaker = 1;
inline constexpr int tacoMexicanRiceMaker = 6;
inline constexpr int tacoEmpanadaOven = 7;
inline constexpr int tandoorNaanSlicer = 1;
// Products: every single-station street's side dish is product 1.
inline constexpr int sideDishProduct = 1;
// Ingredients.
inline constexpr int bbqMacCheese = 6;
inline constexpr int bbqCornDog = 9;
inline constexpr int tapasCroquette = 8;
inline constexpr int ramenGyoza = 6;
inline constexpr int ramenTakoyaki = 9;
inline constexpr int tacoMexicanRice = 4;
inline constexpr int tacoEmpanada = 5;
inline constexpr int tandoorNaan = 0;
// The festival truck.
inline constexpr int JerkFishOven = 5;
inline constexpr int BarbieFryer = 6;
inline constexpr int JerkFishRoast = 1;
inline constexpr int BarbieFry = 2;
}  // namespace entry

// Item ids of the festival truck's portions (RVFProducts).
inline constexpr int kFestivalBarbieFry = 3;
inline constexpr int kFestivalJerkFishRoast = 5;

// The street's records, bought levels and values at a level, the screen,
// tutorial and sound (items/ApplianceSupport.h).
using appliances::Appliance;
using appliances::ApplianceSavedLevel;
using appliances::CapacityAt;
using appliances::CurrentStep;
using appliances::HideStep;
using appliances::InGameScreen;
using appliances::Ingredient;
using appliances::IngredientPriceAt;
using appliances::IngredientSavedLevel;
using appliances::PlaySound;
using appliances::PreparationTimeAt;
using appliances::Product;
using appliances::ProductPriceAt;
using appliances::ShowStep;
using appliances::Street;
using appliances::SuperChef;
using appliances::TutorialPlaying;

// The mode that reads every level as 3: the chef-event mode on the bakery
// street when `bakeryRule` is asked for, super-chef mode otherwise.
bool TopLevelMode(bool bakeryRule = false);
// The level rule: 3 in the top-level mode, else the bought level.
int ApplianceLevel(int entry, bool bakeryRule = false);
int ProductLevel(int entry, bool bakeryRule = false);
int IngredientLevel(int entry);
bool OrderedGarlicBreadFirstTime();
// Outside super-chef mode, while the tutorial plays on `from`: from ends, to shows.
void AdvanceStep(InGameBoardingIDs from, InGameBoardingIDs to);
void SetTutorialTimer(bool disableTimer, float lessonStart);

// Only while the level screen is shown.
void PlayInGame(SoundState state, bool useCustomFtueTime = false);

// One run's level, capacity and time (the preparation-time rule).
struct RunTimes {
  int L = 0;
  int C = 0;
  float T = 0;
  bool ftue = false;  // the tutorial time applies; the cooking sound says so
};
// The record's level, capacity and time; with tutorialTime, the tutorial
// time while a listed step shows outside super-chef mode.
RunTimes ReadRun(int applianceEntry, bool tutorialTime, const std::vector<InGameBoardingIDs>& ftueSteps,
                 bool bakeryRule = false);

// The street kitchens that hold the stations, as served now; asked again
// after every wait, since a kitchen may have gone meanwhile.
contracts::BBQKitchen& BBQ();
contracts::TapasKitchen& Tapas();
contracts::RamenKitchen& Ramen();
contracts::TacoKitchen& Taco();
contracts::TandoorKitchen& Tandoor();
contracts::FestivalKitchen& Festival();
engine::GameObject* TacoItemSelected();

// --- Scene helpers, all null-safe
using appliances::ChildAt;
using appliances::ChildNamed;
using appliances::RendererOf;
using appliances::SetShown;
using appliances::SetSprite;
using appliances::ShowAndPlay;
using appliances::ShownSelf;
using appliances::StopAndHide;
using engine::ParentOf;
void SetRendererOn(engine::GameObject* go, bool on);
bool RendererOn(engine::GameObject* go);
// Every collider on the object enabled or disabled.
void SetCollidersOn(engine::GameObject* go, bool on);
// The object of a station's tap target raw[level]; null outside the list.
engine::GameObject* TapTarget(const PotatoWedgesManager& station, int level);
// Slot i of `station` shows appetizerUpgrade[level].sprite[i]; a table
// without that level or entry leaves the picture as it is.
void PortionPicture(PotatoWedgesManager& station, int level, int i);
// Every free slot below `capacity` (and below the station's slot count)
// becomes a ready served dish: shown, drawn instead of its plate, its record
// holding the dish.
void FillServedSlots(PotatoWedgesManager& station, int capacity, int dishID, int price, int xp);
engine::GameObject* ObjectOf(const engine::Component* c);
ProductDetails* DetailsOf(engine::GameObject* go);
ProductManager* PlateOf(engine::GameObject* go);

// Entry `index` of a list; null outside it.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}
template <class T>
const T* At(const std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<size_t>(index)];
}
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& table, int index);

// A served-dish slot record: the portion is empty (id -1, no price or
// experience) and counts as made by a station.
void ClearServedRecord(ProductDetails* record);
// A plate-side slot record: the plate is empty and counts as cooked.
void ClearPlateRecord(ProductManager* record);

}  // namespace appetizer
