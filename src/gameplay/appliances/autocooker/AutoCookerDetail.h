#pragma once
// Helpers shared by the auto-cooker's files (not part of its interface).

#include <vector>

#include "app/sound/SoundState.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "gameplay/appliances/autocooker/AutoCookerManager.h"
#include "gameplay/appliances/items/ApplianceSupport.h"
#include "gameplay/level/sprites/SpriteHolders.h"

struct IngredientUpgrade;
struct ApplianceUpgrade;
class IngredientDetails;

// One travelling pan of the tex-mex, oriental, breakfast and space streets:
// its street record's references and the kitchen's looks for its item
// (AutoCookerManager::PanSetFor).
struct AutoCookerManager::PanSet {
  using Points = std::vector<engine::Ref<engine::GameObject>>;
  using Combinations = std::vector<FryingPanIngredientsCombinations>;
  engine::GameObject* pan = nullptr;
  const Points* targets = nullptr;
  engine::GameObject* idle = nullptr;
  engine::GameObject* cooking = nullptr;
  engine::ParticleSystem* fried = nullptr;
  engine::ParticleSystem* frying = nullptr;
  engine::GameObject* light = nullptr;  // oriental street only
  const Combinations* looks = nullptr;  // null while the kitchen's holder is missing
  int entry = 0;                        // ingredient record k
  int ingredientId = -1;
  const char* cookedName = "";
  const Points* raw = nullptr;  // the station's raw display, one object per ingredient level
};

namespace autocooker {

// Bought levels of the current street's records (the auto-cooker reads no
// super-chef level); 0 without a record.
using appliances::ApplianceSavedLevel;
using appliances::IngredientSavedLevel;
// price at the ingredient's bought level; 0 without a record.
using appliances::IngredientPrice;

// Sets the volume of the sound manager's auto-cooker source, then plays.
void SetVolume(float volume);
using appliances::PlaySound;

using appliances::SetShown;
using appliances::ShowAndPlay;
using appliances::ShownSelf;
using appliances::StopAndHide;
engine::GameObject* FirstChild(engine::GameObject* go);
// Entry i of a list of scene objects; null outside it.
engine::GameObject* Point(const std::vector<engine::Ref<engine::GameObject>>& points, int i);
// Puts `pan` at the local position of `point`, when both exist.
void PlaceAt(engine::GameObject* pan, engine::GameObject* point);
// The item's collider (any kind) on or off.
void SetCollider(engine::GameObject* go, bool on);
void SetSortingOrder(engine::GameObject* go, int order);
// The neutral record of an item that has not cooked yet.
void Neutral(engine::GameObject* item);
void WriteCooked(engine::GameObject* item, int ingredientId, int price);

// Moves objectSource toward target in local space at `speed` units per second
// of scaled time, one step a frame, until both positions are equal.
engine::Routine Travel(engine::Ref<engine::GameObject> objectSource, engine::Ref<engine::GameObject> target,
                       float speed);

}  // namespace autocooker
