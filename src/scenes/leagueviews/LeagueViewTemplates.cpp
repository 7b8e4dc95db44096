#include "scenes/leagueviews/LeagueViewTemplates.h"

#include <string>

#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Engine.h"
#include "events/leagues/ui/LeagueResultPanel.h"
#include "scenes/viewkit/ViewKit.h"

namespace leagueviews {

using namespace viewkit;
namespace ui = engine::ui;

namespace {

// Over the maps' screens, beside the other events' popups.
constexpr int kPopupSortingOrder = 115;

engine::GameObject* BuildResultPanel() {
  PopupCanvas c = MakePopupCanvas(leagues::ui::kResultPanelName, kPopupSortingOrder, {720, 500});
  auto* panel = c.root->AddComponent<leagues::ui::LeagueResultPanel>();
  Picture("LeagueIcon", T(c.panel), "Icon_Trophy", {150, 150}, {0, 140});
  panel->InformationText =
      Label("InformationText", T(c.panel), {640, 110}, {0, 10}, {28, ui::TextAnchor::MiddleCenter, palette::kText, {}});
  ui::Image* gems = Panel("GemReward", T(c.panel), {200, 70}, {-120, -100}, palette::kPanelLight);
  panel->gemCount = AmountLabel("GemCount", T(gems), {120, 56}, {0, 0}, Style(30, palette::kText, true), "Icon_Gem");
  panel->gemParent = gems->gameObject();
  ui::Image* coins = Panel("CoinReward", T(c.panel), {200, 70}, {120, -100}, palette::kPanelLight);
  panel->coinCount =
      AmountLabel("CoinCount", T(coins), {120, 56}, {0, 0}, Style(30, palette::kText, true), "Icon_Coin");
  panel->coinParent = coins->gameObject();
  ui::Button* claim = TextButton("ClaimButton", T(c.panel), "claim", {260, 76}, {0, -195}, palette::kGreen);
  claim->onClick.AddPersistentListener(panel, &leagues::ui::LeagueResultPanel::ClaimLeagueReward);
  panel->claimButton = claim;
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void PlaceLeagueScreens() {
  RegisterTemplateOnce(leagues::ui::kResultPanelName, &BuildResultPanel);
  engine::GameObject* panel = engine::Instantiate(leagues::ui::kResultPanelName);
  if (!panel) return;
  panel->SetActive(false);
  PopUp::AddTo(panel, PopupItemList::LeaderboardRewardPopup);
}

void RegisterLeagueViewTemplates() { RegisterTemplateOnce(leagues::ui::kResultPanelName, &BuildResultPanel); }

}  // namespace leagueviews
