// The pasta street's pans: red sauce on slots 0 to 3, white sauce on slots 4
// to 7. The sauce is drawn by the item's child "RedSauce" or "WhiteSauce";
// the pictures are the pasta kitchen's sprite tables (contracts::PastaKitchen).

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/Tutorial.h"
#include "contracts/TutorialSteps.h"
#include "contracts/kitchens/PastaKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "gameplay/appliances/pans/FryingPanDetail.h"
#include "gameplay/appliances/pans/FryingPanDetails.h"
#include "gameplay/kitchen/catalogue/IngredientDetails.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "state/global/Global.h"

using namespace pans;
using Step = InGameBoardingIDs;
using Art = contracts::PastaSauceArt;

namespace {

// Index of the burnt-sauce lesson's own message among the tutorial's step objects.
constexpr int kBurntSauceMessageObject = 15;

contracts::PastaKitchen& Kitchen() { return contracts::Get<contracts::PastaKitchen>(); }

engine::SpritePtr Table(Art art, int level) {
  const std::vector<engine::SpritePtr>* table = Kitchen().sauceArt(art);
  return table ? At(*table, level) : nullptr;
}

}  // namespace

void FryingPanDetails::CookingIng() {
  if (!Updating()) return;
  engine::GameObject* content = ItemObject();
  if (!content) return;
  // The sauces' levels, read at the tick that may change the pan (the
  // levels do not change in between).
  int redLevel = 0;
  int whiteLevel = 0;
  std::string L1, L5, A5;
  auto readLevels = [&] {
    redLevel = IngredientLevel(1);
    whiteLevel = IngredientLevel(5);
    L1 = std::to_string(redLevel);
    L5 = std::to_string(whiteLevel);
    A5 = std::to_string(ApplianceLevel(5));
  };

  if (init) {
    if (!CookingTickReached()) return;
    readLevels();
    if (content->name() == "Ingredient1_Raw" + L1 + "Cooking") {
      SetSprite(ChildNamed(content, "RedSauce"), Table(Art::RedCooked, redLevel));
      Write(content, Ingredients::Ingredient_1, IngredientPriceAt(1, redLevel));
      content->set_name("Ingredient1_Cooked" + L1);
      CommonCookedEffects();
      if (!Global::IsFTUECustomer01SauceWaitCompletedEventRegistered())
        Global::set_IsFTUECustomer01SauceWaitCompletedEventRegistered(true);
      if (!SuperChef() && TutorialPlaying() && OrderedPastaFirstTime()) {
        SendAnalytics(kFtueSauceCooked);
        HideStep(Step::sauceWillNeedSomeTimeMsg);
        ShowStep(Step::tapNPourRedSauceMsg);
      }
    }
    if (content->name() == "Ingredient5_Raw" + L5 + "_0Cooking") {
      SetSprite(ChildNamed(content, "WhiteSauce"), Table(Art::WhiteCooked, whiteLevel));
      // The game priced the white sauce from the red sauce's record; it is
      // priced from its own record here.
      Write(content, Ingredients::Ingredient_5, IngredientPriceAt(5, whiteLevel));
      content->set_name("Ingredient5_Cooked" + L5 + "_" + A5);
      CommonCookedEffects();
      const Step step = CurrentStep();
      if (!SuperChef() && TutorialPlaying() && (step == Step::whiteSauceIsCooking || step == Step::extraWhiteSauce)) {
        if (Kitchen().isWhiteSauceOnBoardingPart1Done()) {
          HideStep(Step::extraWhiteSauce);
          ShowStep(Step::savedByFoodWarmer);
          Kitchen().SetFoodWarmerColliders(true);
        } else {
          HideStep(Step::whiteSauceIsCooking);
          ShowStep(Step::whiteSauceIsReady);
          Kitchen().SetFoodWarmerColliders(false);
        }
      }
    }
    return;
  }

  // The white-sauce lesson and the first pasta order hold every sauce back.
  const Step step = CurrentStep();
  const bool gateOpen = step != Step::whiteSauceIsReady && step != Step::pourWhiteSauceHere &&
                        step != Step::extraWhiteSauce && step != Step::savedByFoodWarmer && !OrderedPastaFirstTime();
  if (!WaitingTickReached(gateOpen, true)) return;
  readLevels();
  if (SpriteOf(content) && content->name() == "Ingredient1_Cooked" + L1) {
    SetSprite(ChildNamed(content, "RedSauce"), Table(Art::RedBurnt, redLevel));
    Write(content, -1, IngredientPriceAt(1, redLevel));
    content->set_name("Ingredient1_Burn" + L1);
    CommonBurntEffects(BurnKind::RedSauce);
    PastaBurntSauceTutorial();
  }
  if (SpriteOf(content) && content->name() == "Ingredient5_Cooked" + L5 + "_" + A5) {
    SetSprite(ChildNamed(content, "WhiteSauce"), Table(Art::WhiteBurnt, whiteLevel));
    Write(content, -1, IngredientPriceAt(5, whiteLevel));
    content->set_name("Ingredient5_Burn" + L5 + "_" + A5);
    CommonBurntEffects();
    PastaBurntSauceTutorial();
  }
}

void FryingPanDetails::PastaBurntSauceTutorial() {
  if (SuperChef() || TutorialPlaying() || Global::isBurnedPastaOnBoardingDone()) return;
  contracts::Tutorial& tutorial = contracts::Get<contracts::Tutorial>();
  const std::vector<engine::GameObject*> objects = tutorial.inGameOnBoardingObjs();
  if (static_cast<int>(objects.size()) > kBurntSauceMessageObject && ShownSelf(objects[kBurntSauceMessageObject]))
    return;
  if (!Global::IsFTUENonLinear_SauceBurntPromptShown()) {
    Global::set_IsFTUENonLinear_SauceBurntPromptShown(true);
    SendAnalytics(kFtueSauceBurntPromptShown);
  }
  tutorial.set_onBoardingPlaying(true);
  tutorial.set_disableTimer(true);
  tutorial.set_burnedPastaFirstTime(true);
  tutorial.DisplayBurntSauceTutorial(ID);
  tutorial.set_timeBeforeOnBoarding(engine::Time::time());
}
