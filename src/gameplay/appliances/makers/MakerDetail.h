#pragma once
// Shared steps of the makers (not part of the folder's interface): the
// street's upgrade records with the game-mode rules, the run's timing, the
// screen and tutorial reads, sounds and scene-object helpers.
//
// Index rules, which the makers rely on: a picture table is read with its
// index clamped into the table (a level or capacity one past its end shows the
// last picture instead of none), a scene-object list is read only inside its
// length (an index outside it addresses nothing).

#include <string>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/items/ApplianceSupport.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

namespace makers {

// Seconds between the ready sound and the items appearing.
inline constexpr float kReadyPauseSeconds = 0.35f;

// The upgrade levels a maker has pictures for.
inline constexpr size_t kLevels = 4;

// The street's records and bought levels (whatever the game mode), the
// screen, tutorial and sound (items/ApplianceSupport.h).
using appliances::Appliance;
using appliances::ApplianceSavedLevel;
using appliances::CurrentStep;
using appliances::HideStep;
using appliances::InGameScreen;
using appliances::Ingredient;
using appliances::IngredientSavedLevel;
using appliances::PlaySound;
using appliances::Product;
using appliances::ProductSavedLevel;
using appliances::ShowStep;
using appliances::StepIn;
using appliances::Street;
using appliances::SuperChef;
using appliances::TutorialPlaying;

// The level the pictures and capacities are read at: 3 in super-chef mode,
// else the bought level.
int InPlay(int savedLevel);
int Capacity(int applianceRow);            // at the level in play
int PreparationSeconds(int applianceRow);  // at the bought level
using appliances::IngredientPrice;         // at the bought level
using appliances::ProductPrice;            // at the bought level

// The wait of a run: the super-chef time in that mode, else the bought
// level's preparation time; outside super-chef mode, the tutorial time while
// a lesson plays one of `steps` (tutorialTime then tells the cooking sound).
struct RunWait {
  float seconds = 0;
  bool tutorialTime = false;
};
RunWait WaitFor(int applianceRow, const std::vector<InGameBoardingIDs>& steps);

void PlayOnScreen(SoundState state, bool useCustomFtueTime = false);

// --- scene objects
using appliances::RendererOf;
using appliances::SetShown;
using appliances::SetSprite;
using appliances::ShowAndPlay;
using appliances::ShownSelf;
using appliances::StopAndHide;
bool RendererEnabled(engine::GameObject* go);
// Enables the object's sprite renderer (when it has one).
void EnableRenderer(engine::GameObject* go);
void EnableBoxCollider(engine::GameObject* go, bool on = true);
engine::GameObject* FirstChild(engine::GameObject* go);
void MoveTo(engine::GameObject* go, const engine::Transform* place);
// A stack machine's batch (its capacity at the level in play) kept within
// the `slots` the scene gives it, with a warning
// "<tag> a batch of <n> <items> but <slots> <places>: <fills>" when it is larger.
int BatchWithin(int applianceRow, int slots, const char* tag, const char* items, const char* places, const char* fills);
// Gives the lamp the local position and rotation of `place` (both alive).
void PlaceLamp(engine::GameObject* lamp, const engine::Transform* place);
// The box collider of a stack machine (waffle maker, popcorn maker) for its
// level: the level-1 machine is wider than the others.
void SizeStackMachineCollider(engine::GameObject* machine, int upgradelevel);
// The stack slot a taken item's name points at: the first of "0", "1", "2",
// "3" the name holds (a batch is up to four); slot 0 when it holds none.
int StackSlotFromName(const std::string& name);

// Entry `index` of a picture table, the index clamped into the table; null
// for an empty table.
using appliances::SpriteAt;
// Entry `index` of a scene list; null outside the list.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}
template <class T>
int Count(const std::vector<T>& list) {
  return static_cast<int>(list.size());
}

// Fills a built-in name table the first time a maker wakes.
void FillNames(std::vector<std::string>& table, std::vector<std::string> names);
// The names of a picture's levels: "<base>0" to "<base>3".
std::vector<std::string> Levels(const std::string& base);
// The piece's ingredient record; null for a dead piece or one without.
IngredientDetails* DetailsOf(engine::GameObject* go);

}  // namespace makers
