#pragma once
// Helpers shared by the frying-pan files (not part of the public interface):
// levels and prices of the current street's upgrade records, the screen,
// tutorial, sound, achievement and mission calls, and small scene helpers.

#include <string>
#include <string_view>
#include <vector>

#include "app/sound/SoundState.h"
#include "contracts/Achievements.h"
#include "contracts/Analytics.h"
#include "contracts/Missions.h"
#include "contracts/TutorialSteps.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/appliances/items/ApplianceSupport.h"

struct IngredientUpgrade;
struct ApplianceUpgrade;
class IngredientDetails;

namespace pans {

// The street's records, the screen, tutorial and sound (items/ApplianceSupport.h).
using appliances::Appliance;
using appliances::ApplianceSavedLevel;
using appliances::CurrentStep;
using appliances::DisableTimer;
using appliances::HideStep;
using appliances::InGameScreen;
using appliances::Ingredient;
using appliances::IngredientPrice;
using appliances::IngredientPriceAt;
using appliances::IngredientSavedLevel;
using appliances::OrderedPastaFirstTime;
using appliances::PlaySound;
using appliances::ShowStep;
using appliances::Street;
using appliances::SuperChef;
using appliances::TutorialPlaying;

// The level the pans read for pictures and names: 3 in super-chef mode.
int IngredientLevel(int entry);
int ApplianceLevel(int entry);

void CheckGPAchievement(contracts::GPAchievementID id);
void CheckCustomAchievement(contracts::CustomAchievementsIDs id);
void CheckMissions();
void SendAnalytics(contracts::AnalyticsEventName eventName);

// Analytics events used here.
inline constexpr contracts::AnalyticsEventName kFtueSauceCooked = contracts::AnalyticsEventName::ftue_l1_sauce_cooked;
inline constexpr contracts::AnalyticsEventName kFtueSauceBurntPromptShown =
    contracts::AnalyticsEventName::ftue_l1_nonLinear_sauce_burnt_prompt_shown;

using appliances::ChildAt;
using appliances::ChildNamed;
using appliances::RendererOf;
using appliances::SetShown;
using appliances::SetSprite;
using appliances::ShownSelf;
engine::SpritePtr SpriteOf(engine::GameObject* go);
IngredientDetails* DetailsOf(engine::GameObject* go);
// The item's record: its ingredient id (-1 once burnt) and price.
void Write(engine::GameObject* content, int id, int price);
// Entry `index` of a sprite table; null outside it.
engine::SpritePtr At(const std::vector<engine::SpritePtr>& table, int index);
// Two sprites with the same name (both present).
bool SameSprite(const engine::SpritePtr& a, const engine::SpritePtr& b);

// An effect stopped and hidden, or shown and playing (children included).
void StopAndHide(const engine::Ref<engine::ParticleSystem>& effect);
void ShowAndPlay(const engine::Ref<engine::ParticleSystem>& effect);
void SetAnimator(const engine::Ref<engine::Animator>& animator, bool on);

}  // namespace pans
