#include "scenes/leagueviews/LeagueViewTemplates.h"

#include <string>

#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Engine.h"
#include "events/leagues/ui/LeagueBoard.h"
#include "events/leagues/ui/LeagueResultPanel.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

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

constexpr float kRowHeight = 52;
constexpr float kRowWidth = 640;

leagues::ui::LeagueBoardRow* BuildBoardRow(engine::Transform* parent, int index) {
  const float y = 150 - index * (kRowHeight + 6);
  ui::Image* plate = Panel(Numbered("Row_", index + 1), parent, {kRowWidth, kRowHeight}, {0, y}, palette::kBlue);
  auto* row = plate->gameObject()->AddComponent<leagues::ui::LeagueBoardRow>();
  row->background = plate;
  const LabelStyle left{24, ui::TextAnchor::MiddleLeft, palette::kText, {}};
  row->rankText = Label("Rank", T(plate), {70, 44}, {-275, 0}, Style(26, palette::kText, true));
  row->playerName = Label("PlayerName", T(plate), {360, 44}, {-50, 0}, left);
  row->starCount = AmountLabel("StarCount", T(plate), {90, 44}, {200, 0}, Style(24, palette::kText, true), "Icon_Star");
  row->promotionArrow =
      Label("PromotionArrow", T(plate), {40, 44}, {295, 0}, Style(28, palette::kGreen, true), "\xE2\x96\xB2")
          ->gameObject();
  row->demotionArrow =
      Label("DemotionArrow", T(plate), {40, 44}, {295, 0}, Style(28, palette::kRed, true), "\xE2\x96\xBC")
          ->gameObject();
  plate->gameObject()->SetActive(false);
  return row;
}

engine::GameObject* BuildBoard() {
  PopupCanvas c = MakePopupCanvas(leagues::ui::kBoardName, kPopupSortingOrder, {720, 640});
  auto* board = c.root->AddComponent<leagues::ui::LeagueBoard>();
  Picture("LeagueIcon", T(c.panel), "Icon_Trophy", {80, 80}, {-290, 262});
  board->leagueName = Label("LeagueName", T(c.panel), {420, 50}, {-20, 275}, Style(34, palette::kText, true));
  board->leagueTimer = Label("LeagueTimer", T(c.panel), {420, 36}, {-20, 236}, Style(24));
  for (int i = 0; i < leagues::ui::kBoardVisibleRows; ++i) board->rows.emplace_back(BuildBoardRow(T(c.panel), i));
  board->emptyNote =
      LocalisedLabel("EmptyNote", T(c.panel), "LL_BoardEmpty", {600, 80}, {0, 40}, Style(26))->gameObject();
  board->emptyNote->SetActive(false);
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(board, &leagues::ui::LeagueBoard::Close);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void BuildLeagueHudIcon(engine::Transform* column, float iconSize) {
  ui::Button* button =
      PictureButton("LeaderboardIcon", column, "Icon_Trophy", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::Leaderboard;
  auto* icon = root->AddComponent<leagues::ui::LeagueIcon>();
  button->onClick.AddPersistentListener(icon, &leagues::ui::LeagueIcon::OnTapIcon);
  Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->activeTimer = Label("Timer", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  root->SetActive(false);
}

void PlaceLeagueScreens() {
  RegisterTemplateOnce(leagues::ui::kResultPanelName, &BuildResultPanel);
  RegisterTemplateOnce(leagues::ui::kBoardName, &BuildBoard);
  engine::GameObject* panel = engine::Instantiate(leagues::ui::kResultPanelName);
  if (!panel) return;
  panel->SetActive(false);
  PopUp::AddTo(panel, PopupItemList::LeaderboardRewardPopup);
  // The main screen, opened by the league's icon.
  if (engine::GameObject* board = engine::Instantiate(leagues::ui::kBoardName)) board->SetActive(false);
}

void RegisterLeagueViewTemplates() {
  RegisterTemplateOnce(leagues::ui::kResultPanelName, &BuildResultPanel);
  RegisterTemplateOnce(leagues::ui::kBoardName, &BuildBoard);
}

}  // namespace leagueviews
