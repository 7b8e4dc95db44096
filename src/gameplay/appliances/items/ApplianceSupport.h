#pragma once
// Small reads and calls every appliance folder makes the same way: the current
// street's upgrade records, the screen host, the kitchen tutorial, the sound
// manager, and null-safe scene-object helpers. Each appliance folder adds its
// own game-mode rules on top (super-chef levels, the bakery's event flag).

#include <string_view>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

struct IngredientUpgrade;
struct ApplianceUpgrade;
struct ProductUpgrade;

namespace appliances {

int Street();
bool SuperChef();

// The current street's records through contracts::UpgradeCatalogue; null when absent.
const IngredientUpgrade* Ingredient(int entry);
const ApplianceUpgrade* Appliance(int entry);
const ProductUpgrade* Product(int entry);
// The bought level; 0 without a record.
int IngredientSavedLevel(int entry);
int ApplianceSavedLevel(int entry);
int ProductSavedLevel(int entry);
// capacity, preprationTime and price at `level` (clamped to the record's
// list); 0 without a record.
int CapacityAt(int entry, int level);
int PreparationTimeAt(int entry, int level);
int IngredientPriceAt(int entry, int level);
int ProductPriceAt(int entry, int level);
// price at the entry's bought level; 0 without a record.
int IngredientPrice(int entry);
int ProductPrice(int entry);

// The screen host's current screen is the level screen.
bool InGameScreen();

// The tutorial; without it no tutorial plays.
contracts::Tutorial& Tutorial();
bool TutorialPlaying();
InGameBoardingIDs CurrentStep();
bool DisableTimer();
bool OrderedPastaFirstTime();
void ShowStep(InGameBoardingIDs id);
void HideStep(InGameBoardingIDs id);
// The tutorial's current step is one of `steps` (defaultID without a tutorial).
bool StepIn(const std::vector<InGameBoardingIDs>& steps);

void PlaySound(SoundState state, bool useCustomFtueTime = false);

// Scene helpers; every one accepts null.
using engine::SetShown;
using engine::ShownSelf;
engine::SpriteRenderer* RendererOf(engine::GameObject* go);
void SetSprite(engine::GameObject* go, engine::SpritePtr sprite);
// Child `index` of go, or null.
engine::GameObject* ChildAt(engine::GameObject* go, int index);
// The first child named `name`, or null.
engine::GameObject* ChildNamed(engine::GameObject* go, std::string_view name);
// An effect shown and playing, or stopped and hidden (children included).
void ShowAndPlay(engine::ParticleSystem* effect);
void StopAndHide(engine::ParticleSystem* effect);

// Entry `index` of a picture table, the index clamped into the table (a level
// past the end shows the last picture, the best art there is); null for an
// empty table.
engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& table, int index);

}  // namespace appliances
