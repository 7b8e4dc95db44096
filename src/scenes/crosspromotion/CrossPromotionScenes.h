#pragma once
// Puts the cross-promotion's cards on the daily quests' screen of the main
// menu's scene. The cards' handler joins the daily tab's page when that page
// is first made; each card is made when it is first shown:
// "CrossPromotionCard_<type>" (type "DazorerUzizodu" or "SWK") with its claim
// button "CrossPromotionClaim_<type>", its reward text "Reward" and its
// claimed mark "Claimed", at the top of the quest list "QuestList", which
// drops to make room for them. Layout: 1280 x 720 reference, placeholder art.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class MenuSystem;

namespace offers::crosspromotion {
class CrossPromotionHandler;
}

namespace crosspromotionscene {

// The height the quest list drops by while cards show.
inline constexpr float kCardBandDrop = 66.0f;

// Gives `handler` the card builders of both promotion types (Latin and Arabic
// layouts), the quest list `grid` and the cards' layout.
void SetUpCrossPromotionCards(offers::crosspromotion::CrossPromotionHandler& handler, engine::Transform* grid);

void AddCrossPromotionToMenuScene(engine::GameObject* hostObject, MenuSystem* host, engine::GameObject* menuHUD);

}  // namespace crosspromotionscene
