/*
 * Takes a throw from the bin's sound to the price of the item. BeginThrow opens it, each item
 * charged through ChargeDiscard is counted before its coins are deducted, and
 * CheckDiscardAchievements closes the call. No state is held here: the discard count and the
 * pending deduction live in Global and GameManager, outside any one kitchen.
 */
#include "gameplay/kitchen/shared/DustBinCharge.h"

#include <algorithm>
#include <string>

#include "app/sound/SoundManager.h"
#include "contracts/Achievements.h"
#include "contracts/Contract.h"
#include "contracts/TutorialSteps.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/kitchen/shared/KitchenAchievements.h"
#include "gameplay/kitchen/shared/StreetLevels.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelEarnings.h"
#include "state/experience/PlayerExperienceLinks.h"
#include "state/global/Global.h"

namespace streetkitchen {

void BeginThrow(SoundState sound) {
  BeginThrow(Global::isSuperChefGameMode, contracts::Get<contracts::SuperChef>(), sound);
}

void BeginThrow(bool inMode, contracts::ChefEvent& event, SoundState sound) {
  if (inMode) {
    const int mode = event.modeType();
    event.DecreaseLikeForFoodItemsThrown(mode >= 0 && mode <= 2 ? 1 : 0);
    event.EnableMinusLikesAnim();
  }
  // Outside the mode test, so the bin is heard with or without a like at stake; without a
  // SoundManager the throw goes on silently.
  if (SoundManager* manager = SoundManager::instance()) manager->PlaySFX(sound, false);
}

void CountDiscard() {
  if (LevelEarnings::OfThisRun().coins() < 1) {
    Global::isDishDumpInDustbinWhileEarningZero = true;
    CheckGPAchievement(contracts::GPAchievementID::discardAnyDishWhileYouHave0CoinsInALevel);
  }
  Global::discardDishesIntoDustbinInALevel += 1;
}

void ShowDeduction(engine::ui::Text* scoreDeduction, engine::Animator* scoreDeductionAnimator, int value) {
  // A price of -5 becomes 0: the label reads "-0" and coinsLost stays as it is, where the raw
  // value would show "--5" and take 5 off the pending deduction.
  value = std::max(value, 0);
  // Label and animator are tested apart, so one missing does not stop the other, and the coins are
  // charged even without both.
  if (engine::IsAlive(scoreDeduction)) scoreDeduction->set_text("-" + std::to_string(value));
  if (engine::IsAlive(scoreDeductionAnimator)) scoreDeductionAnimator->SetTrigger("DeductTrigger");
  // Pending until GameManager's next frame; a second throw before it adds.
  GameManager::coinsLost += value;
}

void ChargeDiscard(engine::ui::Text* scoreDeduction, engine::Animator* scoreDeductionAnimator, int value) {
  CountDiscard();
  ShowDeduction(scoreDeduction, scoreDeductionAnimator, value);
}

void CheckDiscardAchievements() {
  contracts::Get<contracts::Achievements>().CheckAchievements(
      contracts::CustomAchievementsIDs::discard10DishesIntoTheRecycleBinInOneLevel);
  CheckGPAchievement(contracts::GPAchievementID::discard10DishesIntoTheRecycleBinInOneLevel);
}

int IngredientPrice(int street, int entry) {
  const IngredientUpgrade* record = StreetLevels(street).IngredientRow(entry);
  // With no record the price is 0, so a throw charged with it still counts as a discard.
  return record != nullptr ? ValueAtLevel(record->price, record->upgradeLevel) : 0;
}

}  // namespace streetkitchen
