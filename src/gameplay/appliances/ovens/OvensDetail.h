#pragma once
// Helpers shared by the oven files (not part of the public interface): the
// current street's upgrade records, the screen, tutorial, sound, achievement,
// mission and analytics calls, dish keys, and small scene helpers.

#include <optional>
#include <string_view>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Missions.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/items/ApplianceSupport.h"

struct IngredientUpgrade;
struct ApplianceUpgrade;
struct ProductUpgrade;
class IngredientDetails;
class ProductManager;

namespace ovens {

// The street's records, the screen, tutorial and sound (items/ApplianceSupport.h).
using appliances::Appliance;
using appliances::ApplianceSavedLevel;
using appliances::CapacityAt;
using appliances::CurrentStep;
using appliances::DisableTimer;
using appliances::HideStep;
using appliances::InGameScreen;
using appliances::Ingredient;
using appliances::IngredientSavedLevel;
using appliances::OrderedPastaFirstTime;
using appliances::PlaySound;
using appliances::PreparationTimeAt;
using appliances::Product;
using appliances::ProductSavedLevel;
using appliances::ShowStep;
using appliances::StepIn;
using appliances::Street;
using appliances::Tutorial;
using appliances::TutorialPlaying;

void CheckGPAchievement(contracts::GPAchievementID id);
void CheckMissions();
void SendAnalytics(contracts::AnalyticsEventName eventName);

// A dish key's pieces: the text between commas, the piece after the last
// comma included ("7,10," gives "7", "10" and "").
std::vector<std::string_view> KeyPieces(std::string_view key);
// A piece as a whole decimal number; nothing for anything else.
std::optional<int> PieceNumber(std::string_view piece);
// Adds each ingredient id of a baked dish's key to its record, once each; a
// piece that is no id is logged with the slot and the kind of key ("pizza",
// "cake") and skipped.
void AddKeyIngredients(ProductManager& record, std::string_view key, int slot, std::string_view dish);

// Scene helpers; every one accepts null.
using appliances::ChildAt;
using appliances::RendererOf;
using appliances::SetShown;
using appliances::ShowAndPlay;
using appliances::ShownSelf;
using appliances::StopAndHide;
bool ActiveInHierarchy(const engine::GameObject* go);
IngredientDetails* DetailsOf(engine::GameObject* go);
int IdOf(engine::GameObject* go);  // IngredientDetails.ID, -1 without one
std::vector<engine::GameObject*> Children(engine::GameObject* go);
// The first child whose IngredientDetails.ID is `id`; null when none.
engine::GameObject* FirstChildWithId(engine::GameObject* go, int id);
void SetColliderEnabled(engine::GameObject* go, bool on);

// Entry `index` of a picture table, clamped (appliances::SpriteAt).
using appliances::SpriteAt;
// Gives go's renderer SpriteAt(table, index); leaves the picture as it is when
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
