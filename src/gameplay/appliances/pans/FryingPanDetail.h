#pragma once
// Helpers shared by the frying-pan files (not part of the public interface):
// levels and prices of the current street's upgrade records, the screen,
// tutorial, sound, achievement and mission calls, and small scene helpers.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "progression/tutorial/InGameBoardingIDs.h"
#include "ui/sound/SoundState.h"

struct IngredientUpgrade;
struct ApplianceUpgrade;
class IngredientDetails;

namespace pans {

int Street();
bool SuperChef();

// The current street's records through KitchenUpgradeLink; null when absent.
const IngredientUpgrade* Ingredient(int entry);
const ApplianceUpgrade* Appliance(int entry);
// The bought level; 0 without a record.
int IngredientSavedLevel(int entry);
int ApplianceSavedLevel(int entry);
// The level the pans read for pictures and names: 3 in super-chef mode.
int IngredientLevel(int entry);
int ApplianceLevel(int entry);
// price[level] of an ingredient entry (clamped); 0 without a record.
int IngredientPriceAt(int entry, int level);
// price at the entry's bought level.
int IngredientPrice(int entry);

// The screen host's current screen is the level screen.
bool InGameScreen();

// The tutorial (KitchenOnBoardingLink); without it no tutorial plays.
bool TutorialPlaying();
InGameBoardingIDs CurrentStep();
bool DisableTimer();
bool OrderedPastaFirstTime();
void ShowStep(InGameBoardingIDs id);
void HideStep(InGameBoardingIDs id);

void PlaySound(SoundState state, bool useCustomFtueTime = false);
void CheckGPAchievement(int id);
void CheckCustomAchievement(int id);
void CheckMissions();
void SendAnalytics(int eventName);

// GPAchievementID and CustomAchievementsIDs members and analytics events used here.
inline constexpr int kBurn100Dishes = 9;
inline constexpr int kLeaveBurntMeal = 41;
inline constexpr int kFtueSauceCooked = 8;
inline constexpr int kFtueSauceBurntPromptShown = 54;

bool Shown(const engine::GameObject* go);
void SetShown(engine::GameObject* go, bool shown);
engine::SpriteRenderer* RendererOf(engine::GameObject* go);
engine::SpritePtr SpriteOf(engine::GameObject* go);
void SetSprite(engine::GameObject* go, engine::SpritePtr sprite);
IngredientDetails* DetailsOf(engine::GameObject* go);
// The item's record: its ingredient id (-1 once burnt) and price.
void Write(engine::GameObject* content, int id, int price);
// Child `index` of go, or null.
engine::GameObject* ChildAt(engine::GameObject* go, int index);
// The first child named `name`, or null.
engine::GameObject* ChildNamed(engine::GameObject* go, std::string_view name);
// Entry `index` of a sprite table; null outside it.
engine::SpritePtr At(const std::vector<engine::SpritePtr>& table, int index);
// Two sprites with the same name (both present).
bool SameSprite(const engine::SpritePtr& a, const engine::SpritePtr& b);

// An effect stopped and hidden, or shown and playing (children included).
void StopAndHide(const engine::Ref<engine::ParticleSystem>& effect);
void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& effect);
void SetAnimator(const engine::Ref<engine::Animator>& animator, bool on);

}  // namespace pans
