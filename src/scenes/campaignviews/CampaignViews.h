#pragma once
// The campaign popups of the menu scene: the one-offer popup (header, text,
// one badge per reward, the watch-an-ad button, the close cross), hidden
// until the popup queue opens it for a delivered campaign, and the holder
// that the queue and the back keys reach it through.

namespace campaignviews {

void AddCampaignPopupsToMenuScene();

}  // namespace campaignviews
