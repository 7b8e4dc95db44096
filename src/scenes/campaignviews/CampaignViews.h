#pragma once
// The campaign popups of the menu scene: the one-offer popup (header, text,
// one badge per reward, the watch-an-ad button, the close cross), hidden
// until the popup queue opens it for a delivered campaign; the two-offer
// popup; the milestone popup with the milestone reward popup over it; and the
// holder that the queue and the back keys reach them through; and the partner
// reward programme's final-reward notice.

namespace engine {
class Transform;
}

namespace campaignviews {

void AddCampaignPopupsToMenuScene();
// The campaign's icon (HUD id 114) in the menu HUD's right column, with its
// countdown under it, and its handler under the HUD.
void BuildCampaignHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);
// The partner reward programme's badges on the menu HUD's level star, one per
// placement (the city map, the level map, the exterior screen), each shown
// by its handler.
void AddProgrammeBadges(engine::Transform* star);
// The milestone campaigns' icon (HUD id 10) in the events column, the same way.
void BuildCampaignEventsHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize);

}  // namespace campaignviews
