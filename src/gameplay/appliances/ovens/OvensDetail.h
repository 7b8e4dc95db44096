#pragma once
// Helpers shared by the oven files (not part of the public interface): the
// current street's upgrade records, the screen, tutorial, sound, achievement,
// mission and analytics calls, dish keys, and small scene helpers.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "progression/tutorial/InGameBoardingIDs.h"
#include "ui/sound/SoundState.h"

struct IngredientUpgrade;
struct ApplianceUpgrade;
struct ProductUpgrade;
class IngredientDetails;
class KitchenOnBoardingLink;

namespace ovens {

int Street();

// The current street's records through KitchenUpgradeLink; null when absent.
const IngredientUpgrade* Ingredient(int entry);
const ApplianceUpgrade* Appliance(int entry);
const ProductUpgrade* Product(int entry);
// The bought level; 0 without a record.
int IngredientSavedLevel(int entry);
int ApplianceSavedLevel(int entry);
int ProductSavedLevel(int entry);
// preprationTime and capacity of an appliance entry at `level` (clamped to
// the record's lists); 0 without a record.
int PreparationTimeAt(int entry, int level);
int CapacityAt(int entry, int level);

// The screen host's current screen is the level screen.
bool InGameScreen();

// The tutorial (KitchenOnBoardingLink); without it no tutorial plays.
KitchenOnBoardingLink* Tutorial();
bool TutorialPlaying();
InGameBoardingIDs CurrentStep();
bool DisableTimer();
bool OrderedPastaFirstTime();
void ShowStep(InGameBoardingIDs id);
void HideStep(InGameBoardingIDs id);
bool StepIn(const std::vector<InGameBoardingIDs>& steps);

void PlaySound(SoundState state, bool useCustomFtueTime = false);
void CheckGPAchievement(int id);
void CheckMissions();
void SendAnalytics(int eventName);

// A dish key's pieces: the text between commas, the piece after the last
// comma included ("7,10," gives "7", "10" and "").
std::vector<std::string_view> KeyPieces(std::string_view key);
// A piece as a whole decimal number; nothing for anything else.
std::optional<int> PieceNumber(std::string_view piece);

// Scene helpers; every one accepts null.
bool Shown(const engine::GameObject* go);
bool ActiveInHierarchy(const engine::GameObject* go);
void SetShown(engine::GameObject* go, bool shown);
engine::SpriteRenderer* RendererOf(engine::GameObject* go);
IngredientDetails* DetailsOf(engine::GameObject* go);
int IdOf(engine::GameObject* go);  // IngredientDetails.ID, -1 without one
engine::GameObject* ChildAt(engine::GameObject* go, int index);
std::vector<engine::GameObject*> Children(engine::GameObject* go);
// The first child whose IngredientDetails.ID is `id`; null when none.
engine::GameObject* FirstChildWithId(engine::GameObject* go, int id);
void SetColliderEnabled(engine::GameObject* go, bool on);
void ShowAndPlay(engine::ParticleSystem* effect);
void StopAndHide(engine::ParticleSystem* effect);

// Entry `index` of a picture table; a table shorter than that gives its last
// entry (the best art there is), an empty table nothing.
engine::SpritePtr Pick(const std::vector<engine::SpritePtr>& table, int index);
// Gives go's renderer Pick(table, index); leaves the picture as it is when
// the table is empty.
void SetPicture(engine::GameObject* go, const std::vector<engine::SpritePtr>& table, int index);

// The ovens' glow: shows `glow`, then every 0.1 s while *running holds
// swings its colour (white) up to `peak` and down to `trough` in steps of 0.1,
// comparing the renderer's alpha and stepping the routine's own value (from
// 0.2); *fadeOut is set while it rises, *fadeIn while it falls. The first tick
// that finds *running false clears both and hides the glow. The flags belong
// to the routine's host, which the routine never outlives.
engine::Routine PulseGlow(engine::Ref<engine::GameObject> glow, const bool* running, bool* fadeIn, bool* fadeOut,
                          float peak, float trough);
// The glow's colour with alpha `alpha`, its red, green and blue kept.
void SetGlowAlpha(engine::GameObject* glow, float alpha);

}  // namespace ovens
