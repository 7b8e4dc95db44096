#pragma once
// The cross-promotion's cards at the top of the daily quests' list.
//
// CrossPromotionHandler sits on the quests screen: 0.2 seconds after the
// screen shows it makes one card per promotion the player may see and has
// not claimed (at most one per type), and removes them when the screen
// hides. A card (CrossPromotionUI) pays its gems once on its claim, after
// the claim sound: the claim is saved before the gems are paid, then the
// gems fly to the HUD, the card shows its claimed mark and the promotion's
// link opens. A claimed type never gets a card again.
//
// The card templates are the scene's: PromotionUIData holds the builders of
// one type's card, the Latin and the Arabic layout.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "services/offers/crosspromotion/CrossPromotionData.h"

namespace offers::crosspromotion {

class CrossPromotionUI : public engine::Behaviour {
 public:
  TRV_COMPONENT(CrossPromotionUI, "CrossPromotionUI")

  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::GameObject> claimButton, claimed;
  // Runs with where the gems start their flight.
  std::function<void(engine::Vector3)> triggerEffect;
  bool isRewarded = false;
  CrossPromotionData crossPromotionData;

  void InitUI(const CrossPromotionData& data, std::function<void(engine::Vector3)> effect);
  // The claim button.
  void OnButtonClick();

 private:
  engine::Routine DistributeReward();
  void Pay();
};

// One type's card builders; a builder makes the card under the parent given.
struct PromotionUIData {
  CrossPromotionType crossPromotionType = CrossPromotionType::None;
  std::function<engine::GameObject*(engine::Transform*)> promoUI, promoUI_Arabic;
};

struct PromotionUICollection {
  std::vector<PromotionUIData> promotionUIData;
  const PromotionUIData* GetPromotionUI(CrossPromotionType type) const;
};

struct PromotionPopulatedData {
  CrossPromotionType crossPromotionType = CrossPromotionType::None;
  engine::Ref<CrossPromotionUI> promoUI;
  engine::Ref<engine::GameObject> card;
};

class CrossPromotionHandler : public engine::Behaviour {
 public:
  TRV_COMPONENT(CrossPromotionHandler, "CrossPromotionHandler")

  static constexpr float kBuildDelaySeconds = 0.2f;

  PromotionUICollection promotionUICollection;
  // The quests' list; the cards become its first children. While cards show
  // the list drops by gridDrop so its rows stay clear of them.
  engine::Ref<engine::Transform> grid;
  float gridDrop = 0.0f;
  // Places the cards made (the scene's layout).
  std::function<void(const std::vector<engine::GameObject*>&)> arrangeCards;
  std::vector<PromotionPopulatedData> promotionPopulatedData;

  void OnEnable() override;
  void OnDisable() override;
  void InitPromo();
  using engine::Behaviour::StopCoroutine;
  void StopCoroutine();
  // The gems' flight from the claim button to the HUD's gem counter.
  void TriggerEffect(engine::Vector3 initialPos);

 private:
  engine::Routine BuildAfterDelay();
  engine::Coroutine promoCoroutine;
  std::optional<float> restingGridY;
};

}  // namespace offers::crosspromotion
