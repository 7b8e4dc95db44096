/*
 * Builds the weekly league's screens in code. Each screen's builder makes a popup canvas, adds the
 * screen's component to its root, stores the parts that change later in the component's fields,
 * ties the buttons to its methods, and returns the root switched off. RegisterLeagueViewTemplates
 * files the builders under the names the league uses, and PlaceLeagueScreens calls it before
 * naming three of them as popup queue entries. The HUD icon is no template: BuildLeagueHudIcon
 * puts it straight into the given column.
 */
#include "scenes/leagueviews/LeagueViewTemplates.h"

#include <string>
#include <string_view>

#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "events/leagues/ui/LeagueBoard.h"
#include "events/leagues/ui/LeagueEntryPopup.h"
#include "events/leagues/ui/LeagueInfoScreen.h"
#include "events/leagues/ui/LeagueNameInput.h"
#include "events/leagues/ui/LeagueNoticePopup.h"
#include "events/leagues/ui/LeagueResultPanel.h"
#include "events/leagues/ui/LeagueRewardScreen.h"
#include "events/leagues/ui/LeagueStarTrail.h"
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
  // The plate itself goes into gemParent, since picture and amount hang under it and switching it
  // off hides both; a place that earns coins alone then shows no empty gem plate. The coin plate
  // works the same way.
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

// The name input's field, and the longest name it takes (the league board's
// own rule).
constexpr engine::Color kFieldColor{0.93f, 0.94f, 0.96f, 1.0f};
constexpr engine::Color kFieldTextColor{0.10f, 0.12f, 0.16f, 1.0f};
constexpr int kNameCharacterLimit = 16;

// The "i" drawn on an info button.
void InfoGlyph(ui::Button* button) { Label("Glyph", T(button), {56, 56}, {}, Style(34, palette::kText, true), "i"); }

constexpr float kRowHeight = 52;
constexpr float kRowWidth = 640;

leagues::ui::LeagueBoardRow* BuildBoardRow(engine::Transform* parent, int index) {
  // The first row's centre is at 180 and each next one is 58 lower, 52 of plate and 6 of gap: 122,
  // 64 and so on. The eighth lands at -226, just clear of the board's buttons at -290; a ninth at
  // -284 would lie on them.
  const float y = 180 - index * (kRowHeight + 6);
  ui::Image* plate = Panel(Numbered("Row_", index + 1), parent, {kRowWidth, kRowHeight}, {0, y}, palette::kBlue);
  auto* row = plate->gameObject()->AddComponent<leagues::ui::LeagueBoardRow>();
  row->background = plate;
  const LabelStyle left{24, ui::TextAnchor::MiddleLeft, palette::kText, {}};
  // The columns are placed by hand from the plate's centre, which leaves 320 units to each side.
  // The name, 200 wide at -80, ends at 20 and the gem amount starts at 30, so a wider name has to
  // move its neighbours.
  row->rankText = Label("Rank", T(plate), {70, 44}, {-275, 0}, Style(26, palette::kText, true));
  // The player's thumbnail; a chef until the player's own picture comes.
  row->picture = Picture("PlayerPicture", T(plate), "Avatar_chef0001", {44, 44}, {-207, 0});
  row->playerName = Label("PlayerName", T(plate), {200, 44}, {-80, 0}, left);
  // The place's reward.
  row->gemCount = AmountLabel("GemReward", T(plate), {56, 40}, {58, 0}, Style(22, palette::kGem, true), "Icon_Gem");
  row->coinCount =
      AmountLabel("CoinReward", T(plate), {64, 40}, {140, 0}, Style(22, palette::kCoin, true), "Icon_Coin");
  row->starCount = AmountLabel("StarCount", T(plate), {70, 44}, {226, 0}, Style(24, palette::kText, true), "Icon_Star");
  // Both arrows stand at 295 and are built switched on. Showing a row therefore means choosing
  // between them, or switching both off for a place that neither rises nor falls.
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
  PopupCanvas c = MakePopupCanvas(leagues::ui::kBoardName, kPopupSortingOrder, {720, 660});
  auto* board = c.root->AddComponent<leagues::ui::LeagueBoard>();
  Picture("LeagueIcon", T(c.panel), "Icon_Trophy", {80, 80}, {-290, 262});
  board->leagueName = Label("LeagueName", T(c.panel), {420, 50}, {-20, 275}, Style(34, palette::kText, true));
  board->leagueTimer = Label("LeagueTimer", T(c.panel), {420, 36}, {-20, 236}, Style(24));
  // Rows are added from the top down, so rows[0] is the highest plate on the panel. Their number
  // is fixed here; a longer list has to be shown through these same plates.
  for (int i = 0; i < leagues::ui::kBoardVisibleRows; ++i) board->rows.emplace_back(BuildBoardRow(T(c.panel), i));
  board->emptyNote =
      LocalisedLabel("EmptyNote", T(c.panel), "LL_BoardEmpty", {600, 80}, {0, 40}, Style(26))->gameObject();
  board->emptyNote->SetActive(false);
  ui::Button* play = TextButton("LeaguePlayButton", T(c.panel), "play", {240, 64}, {130, -290}, palette::kGreen);
  play->onClick.AddPersistentListener(board, &leagues::ui::LeagueBoard::Play);
  ui::Button* rewards =
      TextButton("LeagueRewardsButton", T(c.panel), "rewards", {200, 64}, {-130, -290}, palette::kBlue, 24);
  rewards->onClick.AddPersistentListener(board, &leagues::ui::LeagueBoard::Rewards);
  ui::Button* info = PictureButton("LeagueInfoButton", T(c.panel), "Icon_Info", {56, 56}, {290, 262});
  info->onClick.AddPersistentListener(board, &leagues::ui::LeagueBoard::Info);
  InfoGlyph(info);
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(board, &leagues::ui::LeagueBoard::Close);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildEntryPopup() {
  PopupCanvas c = MakePopupCanvas(leagues::ui::kEntryPopupName, kPopupSortingOrder, {720, 620});
  auto* popup = c.root->AddComponent<leagues::ui::LeagueEntryPopup>();
  Picture("LeagueIcon", T(c.panel), "Icon_Trophy", {110, 110}, {0, 222});
  popup->leagueName = Label("LeagueName", T(c.panel), {520, 50}, {0, 140}, Style(34, palette::kText, true));
  popup->leagueTimer = Label("LeagueTimer", T(c.panel), {420, 34}, {0, 102}, Style(24));
  popup->starCountText =
      Label("QuestText", T(c.panel), {640, 70}, {0, 50}, {28, ui::TextAnchor::MiddleCenter, palette::kText, {}});
  // The entry quest's bar, its stars written over it.
  Panel("ProgressTrack", T(c.panel), {520, 40}, {0, -14}, palette::kTrack);
  ui::Image* bar = Panel("ProgressBar", T(c.panel), {520, 40}, {0, -14}, palette::kGreen);
  // The fill amount counts only for a Filled image. Horizontal filling shows that share of the
  // width, so 0.25 uncovers 130 of the 520 units; the bar starts empty at 0.
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0.0f);
  popup->progressbar = bar;
  popup->progressText =
      AmountLabel("ProgressText", T(c.panel), {200, 36}, {0, -14}, Style(26, palette::kText, true), "Icon_Star");
  // The entry reward.
  ui::Image* reward = Panel("EntryReward", T(c.panel), {220, 70}, {0, -90}, palette::kPanelLight);
  popup->gemCount = AmountLabel("GemCount", T(reward), {120, 56}, {0, 0}, Style(30, palette::kText, true), "Icon_Gem");
  popup->gemParticle = Picture("GemParticle", T(reward), "Icon_Gem", {64, 64}, {96, 24})->gameObject();
  popup->gemParticle->SetActive(false);
  popup->rewardText =
      Label("RewardText", T(c.panel), {640, 60}, {0, -160}, {24, ui::TextAnchor::MiddleCenter, palette::kLink, {}});
  ui::Button* play = TextButton("LeaguePlayButton", T(c.panel), "play", {240, 72}, {130, -240}, palette::kGreen);
  play->onClick.AddPersistentListener(popup, &leagues::ui::LeagueEntryPopup::Play);
  ui::Button* rewards =
      TextButton("LeagueRewardsButton", T(c.panel), "rewards", {200, 72}, {-130, -240}, palette::kBlue, 24);
  rewards->onClick.AddPersistentListener(popup, &leagues::ui::LeagueEntryPopup::Rewards);
  ui::Button* info = PictureButton("LeagueInfoButton", T(c.panel), "Icon_Info", {56, 56}, {-300, 250});
  info->onClick.AddPersistentListener(popup, &leagues::ui::LeagueEntryPopup::Info);
  // A tap outside the panel.
  if (engine::Transform* dim = T(c.root)->Find("Dimmer")) {
    // The dimmer is found by name among the canvas's children. If there is none the block is
    // skipped, and the popup still has its cross.
    auto* outside = dim->gameObject()->AddComponent<ui::Button>();
    outside->set_targetGraphic(dim->gameObject()->GetComponent<ui::Image>());
    outside->onClick.AddPersistentListener(popup, &leagues::ui::LeagueEntryPopup::TouchtoclosePopup);
  }
  InfoGlyph(info);
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(popup, &leagues::ui::LeagueEntryPopup::Close);
  c.root->SetActive(false);
  return c.root;
}

// The locked notice, the next week's announcement and the counting notice.
engine::GameObject* BuildNoticePopup() {
  // Over every league screen: the message of why one cannot open stands
  // over the screen whose button asked.
  PopupCanvas c = MakePopupCanvas(leagues::ui::kNoticePopupName, kPopupSortingOrder + 2, {640, 440});
  auto* popup = c.root->AddComponent<leagues::ui::LeagueNoticePopup>();
  Picture("LeagueIcon", T(c.panel), "Icon_Trophy", {100, 100}, {0, 150});
  popup->header = Label("Header", T(c.panel), {560, 50}, {0, 72}, Style(34, palette::kText, true));
  popup->infoText =
      Label("InfoText", T(c.panel), {560, 100}, {0, -2}, {26, ui::TextAnchor::MiddleCenter, palette::kText, {}});
  const engine::Vector2 plate{200, 44};
  // Plate and text hang under this node, so switching the node off removes the whole countdown
  // from a notice that has no time to show. The timer field holds the text alone; the node is its
  // parent.
  engine::GameObject* timer = Node("Timer", T(c.panel), plate, {0, -80})->gameObject();
  Badge("TimerPlate", T(timer), plate);
  popup->timer = Label("TimerText", T(timer), plate, {}, Style(26, palette::kText, true));
  ui::Button* ok = TextButton("NoticeOkButton", T(c.panel), "ok", {220, 68}, {0, -160}, palette::kGreen);
  ok->onClick.AddPersistentListener(popup, &leagues::ui::LeagueNoticePopup::Close);
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(popup, &leagues::ui::LeagueNoticePopup::Close);
  c.root->SetActive(false);
  return c.root;
}

// The league's information: how a week works, then the list of leagues.
engine::GameObject* BuildInfoScreen() {
  // Over the main screen and the entry popup it opens from.
  PopupCanvas c = MakePopupCanvas(leagues::ui::kInfoScreenName, kPopupSortingOrder + 1, {680, 600});
  // Both pages fill the same panel; the first starts on and the second off. The next button and
  // the cross belong to the panel, not to a page, so they stay put when the page changes.
  auto* info = c.root->AddComponent<leagues::ui::LeagueInfoScreen>();
  engine::GameObject* first = Fill("Page1", T(c.panel))->gameObject();
  Picture("LeagueIcon", T(first), "Icon_Trophy", {110, 110}, {0, 200});
  LocalisedLabel("Header", T(first), "LL_InfoHeader1", {600, 50}, {0, 112}, Style(34, palette::kText, true));
  LocalisedLabel("InfoText", T(first), "LL_InfoText1", {600, 200}, {0, -20},
                 {26, ui::TextAnchor::MiddleCenter, palette::kText, {}});
  info->page1 = first;
  engine::GameObject* second = Fill("Page2", T(c.panel))->gameObject();
  LocalisedLabel("Header", T(second), "LL_InfoHeader2", {600, 50}, {0, 240}, Style(34, palette::kText, true));
  for (int i = 0; i < leagues::ui::kInfoLeagueRows; ++i) {
    // Lines go down from 170 in steps of 64: 170, 106, 42. A sixth stands at -150, still above the
    // next button at -225, but a seventh at -214 would run into it.
    const float y = 170 - i * 64.0f;
    ui::Text* name = Label(Numbered("League_", i + 1), T(second), {360, 54}, {30, y},
                           {28, ui::TextAnchor::MiddleLeft, palette::kText, {}});
    // Icon and marker are children of the name, so their places count from its centre at 30: the
    // icon lands at -185 on the page and the marker at -240. Moving the name moves the whole line.
    Picture("Icon", T(name), "Icon_Trophy", {48, 48}, {-215, 0});
    // The player's own league.
    engine::GameObject* marker = Picture("Marker", T(name), "Icon_Star", {40, 40}, {-270, 0})->gameObject();
    marker->SetActive(false);
    // The two lists grow together, so one index means the same league in both.
    info->leagueNames.emplace_back(name);
    info->markers.emplace_back(marker);
  }
  second->SetActive(false);
  info->page2 = second;
  ui::Button* next = TextButton("InfoNextButton", T(c.panel), "LL_Next", {220, 68}, {0, -225}, palette::kGreen);
  next->onClick.AddPersistentListener(info, &leagues::ui::LeagueInfoScreen::Next);
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(info, &leagues::ui::LeagueInfoScreen::Close);
  c.root->SetActive(false);
  return c.root;
}

// One card of the reward screen: its places, the reward (both amounts or
// the single one) and the marker of the player's place.
leagues::ui::LeagueRewardCard* BuildRewardCard(engine::Transform* parent, int slot) {
  constexpr float kCardWidth = 150;
  // Centres the row of cards on the panel whatever their number. The steps are 168 wide; four
  // cards, for example, stand at -252, -84, 84 and 252. Dividing by 2.0f keeps the half step that
  // an even number needs, which whole-number division would drop.
  const float x = (slot - (leagues::ui::kRewardCardSlots - 1) / 2.0f) * (kCardWidth + 18);
  ui::Image* face = Panel(Numbered("Card_", slot + 1), parent, {kCardWidth, 210}, {x, -72}, palette::kPanelLight);
  auto* card = face->gameObject()->AddComponent<leagues::ui::LeagueRewardCard>();
  card->header = Label("Header", T(face), {140, 44}, {0, 74}, Style(28, palette::kText, true));
  // Both forms of the reward take the same place on the card. The double one starts on and the
  // single one off, so a card that shows the single form must switch both.
  engine::GameObject* both = Node("MultipleReward", T(face), {140, 110}, {0, -14})->gameObject();
  card->gemCount = AmountLabel("GemCount", T(both), {110, 44}, {0, 24}, Style(26, palette::kGem, true), "Icon_Gem");
  card->coinCount =
      AmountLabel("CoinCount", T(both), {110, 44}, {0, -26}, Style(26, palette::kCoin, true), "Icon_Coin");
  card->multipleParent = both;
  engine::GameObject* single = Hidden(Node("SingleReward", T(face), {140, 110}, {0, -14})->gameObject());
  card->singleRewardImage = Picture("Icon", T(single), "Icon_Gem", {56, 56}, {0, 20});
  card->gemSingleCount = Label("Count", T(single), {130, 40}, {0, -30}, Style(26, palette::kText, true));
  card->singleReward = single;
  engine::GameObject* marker = Hidden(Badge("PlayerRewardIndicator", T(face), {120, 30}, {0, -88})->gameObject());
  LocalisedLabel("Text", T(marker), "LL_You", {116, 28}, {}, Style(20, palette::kText, true));
  card->playerRewardIndicator = marker;
  return card;
}

// The reward screen: a tab a league over its table's cards.
engine::GameObject* BuildRewardScreen() {
  // Over the main screen and the entry popup it opens from.
  PopupCanvas c = MakePopupCanvas(leagues::ui::kRewardScreenName, kPopupSortingOrder + 1, {720, 470});
  auto* screen = c.root->AddComponent<leagues::ui::LeagueRewardScreen>();
  LocalisedLabel("Title", T(c.panel), "LL_RewardsHeader", {560, 50}, {0, 192}, Style(34, palette::kText, true));
  constexpr float kTabWidth = 124;
  for (int i = 0; i < leagues::ui::kRewardTabs; ++i) {
    // Tabs are centred by the same rule as the cards, here in steps of 132: five tabs run from
    // -264 to 264. With a sixth the outer ones would pass the panel's edge at 360.
    const float x = (i - (leagues::ui::kRewardTabs - 1) / 2.0f) * (kTabWidth + 8);
    ui::Image* tab = Panel(Numbered("Tab_", i + 1), T(c.panel), {kTabWidth, 60}, {x, 115}, palette::kBlue);
    auto* button = tab->gameObject()->AddComponent<ui::Button>();
    button->set_targetGraphic(tab);
    // Tabs pass their number counted from 1, while headers, buttons and banners are filled from 0:
    // the third tab calls SelectTab with 3 and its parts are at index 2.
    button->onClick.AddPersistentListener(screen, &leagues::ui::LeagueRewardScreen::SelectTab, i + 1);
    screen->headers.emplace_back(Label("Header", T(tab), {kTabWidth - 8, 52}, {}, Style(22, palette::kText, true)));
    // The player's own league.
    engine::GameObject* banner =
        Hidden(Picture("Banner", T(tab), "Icon_Star", {30, 30}, {kTabWidth / 2 - 10, 26})->gameObject());
    // The list called buttons takes the tab's image, not its Button component; the click is
    // already tied above.
    screen->buttons.emplace_back(tab);
    screen->banners.emplace_back(banner);
  }
  // The cards are made once, outside the tabs, so all tabs share them and choosing another league
  // means refilling this one set.
  for (int k = 0; k < leagues::ui::kRewardCardSlots; ++k)
    screen->rewardCards.emplace_back(BuildRewardCard(T(c.panel), k));
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(screen, &leagues::ui::LeagueRewardScreen::Close);
  c.root->SetActive(false);
  return c.root;
}

// The league name input: the entry (the field and its OK) and the error
// panel in its place.
engine::GameObject* BuildNameInput() {
  // Over the entry popup it follows.
  PopupCanvas c = MakePopupCanvas(leagues::ui::kNameInputName, kPopupSortingOrder + 1, {640, 420});
  // The entry and the error panel fill the same space, the entry on and the error off. The cross
  // hangs on the panel and is there over either.
  auto* input = c.root->AddComponent<leagues::ui::LeagueNameInput>();
  Picture("LeagueIcon", T(c.panel), "Icon_Trophy", {90, 90}, {0, 150});
  engine::GameObject* entry = Fill("NameEnterPopUp", T(c.panel))->gameObject();
  LocalisedLabel("Title", T(entry), "enterName", {560, 50}, {0, 78}, Style(34, palette::kText, true));
  LocalisedLabel("InfoText", T(entry), "LL_NameInputText", {560, 44}, {0, 32}, Style(22));
  ui::Image* face = Panel("PlayerNameField", T(entry), {480, 72}, {0, -34}, kFieldColor);
  auto* field = face->gameObject()->AddComponent<ui::InputField>();
  field->set_targetGraphic(face);
  // The text label must be in place before the rich text setting below, which goes through this
  // pointer.
  field->textComponent = Label("Text", T(face), {456, 64}, {}, {28, ui::TextAnchor::MiddleLeft, kFieldTextColor, {}});
  field->placeholder = LocalisedLabel("Placeholder", T(face), "enterNameHint", {456, 64}, {},
                                      {24, ui::TextAnchor::MiddleLeft, palette::kGrey, {}});
  field->set_characterLimit(kNameCharacterLimit);
  field->textComponent->set_supportRichText(false);  // a name shows as typed
  input->nameField = field;
  ui::Button* ok = TextButton("NameOkButton", T(entry), "ok", {220, 64}, {0, -140}, palette::kGreen);
  ok->onClick.AddPersistentListener(input, &leagues::ui::LeagueNameInput::Submit);
  input->nameEnterPopUp = entry;
  // The loading line hangs on the panel, not on the entry, so it can stay visible while the entry
  // is hidden. It lies between the field and the OK button.
  input->loader = Hidden(LocalisedLabel("Loader", T(c.panel), "loading", {400, 36}, {0, -92}, Style(22))->gameObject());
  engine::GameObject* error = Hidden(Fill("ErrorPopUp", T(c.panel))->gameObject());
  LocalisedLabel("ErrorText", T(error), "nameNotAllowed", {560, 120}, {0, 20},
                 {28, ui::TextAnchor::MiddleCenter, palette::kText, {}});
  ui::Button* again = TextButton("NameErrorOkButton", T(error), "ok", {220, 64}, {0, -140}, palette::kGreen);
  again->onClick.AddPersistentListener(input, &leagues::ui::LeagueNameInput::CloseErrorPopup);
  input->errorPopUp = error;
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(input, &leagues::ui::LeagueNameInput::Close);
  c.root->SetActive(false);
  return c.root;
}

// One star of the level map's trail to the league icon.
engine::GameObject* BuildTrailStar() {
  // The star has no parent and no canvas of its own; whoever copies it must put the copy under a
  // canvas for it to be drawn.
  ui::Image* star = Picture("LeagueTrailStar", nullptr, "Icon_Star", {56, 56});
  // Stars in flight pass over the map's buttons, and a star that caught touches would block them.
  star->set_raycastTarget(false);
  star->gameObject()->SetActive(false);
  return star->gameObject();
}

}  // namespace

// The phases are sibling objects under the button, each with its field in the icon component: the
// running week, the lock and the announcement, the last holding two forms of its own. As built,
// the week is on and the other two are off.
void BuildLeagueHudIcon(engine::Transform* column, float iconSize) {
  ui::Button* button =
      PictureButton("LeaderboardIcon", column, "Icon_Trophy", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::Leaderboard;
  auto* icon = root->AddComponent<leagues::ui::LeagueIcon>();
  button->onClick.AddPersistentListener(icon, &leagues::ui::LeagueIcon::OnTapIcon);
  // Back from a won league level, its stars fly here.
  root->AddComponent<leagues::ui::LeagueStarTrail>();
  // The plate under the trophy carries the phase: the week's time left, the
  // time to the next week or "coming soon"; a lock below the unlock level.
  const engine::Vector2 plate{iconSize + 20, 30};
  // With an icon of 100 the plate is 120 by 30 and its centre lies at -46, so it straddles the
  // trophy's lower edge at -50. The three plates below all use these two values and cover one
  // another, so just one should be on at a time.
  const engine::Vector2 plateAt{0, -iconSize / 2 + 4};
  engine::GameObject* active = Fill("Active", T(root))->gameObject();
  Badge("TimerPlate", T(active), plate, plateAt);
  icon->activeTimer = Label("Timer", T(active), plate, plateAt, Style(18));
  icon->active = active;
  icon->locked = Hidden(
      Picture("Locked", T(root), "Icon_Lock", {iconSize * 0.5f, iconSize * 0.5f}, {iconSize * 0.3f, -iconSize * 0.2f})
          ->gameObject());
  engine::GameObject* announcement = Hidden(Fill("Announcement", T(root))->gameObject());
  icon->announcement = announcement;
  engine::GameObject* soon = Node("ComingSoon", T(announcement), plate, plateAt)->gameObject();
  Badge("SoonPlate", T(soon), plate);
  LocalisedLabel("SoonText", T(soon), "LL_ComingSoon", plate, {}, Style(16));
  icon->comingSoon = soon;
  // Inside the announcement the coming soon plate starts on and this one off, so an announcement
  // switched on as built says coming soon. The field holds the label, but its parent is what is
  // hidden: showing the time needs the parent on.
  engine::GameObject* startsIn = Hidden(Node("AnnouncementTimer", T(announcement), plate, plateAt)->gameObject());
  Badge("StartPlate", T(startsIn), plate);
  icon->announcementTimer = Label("StartTimer", T(startsIn), plate, {}, Style(18));
  root->SetActive(false);
}

void PlaceLeagueScreens() {
  // Registration comes first because the entries below refer to their templates by name alone.
  RegisterLeagueViewTemplates();
  // Each with its popup queue entry, made when the queue or the league first
  // needs it: a week's screens cost the menu nothing while no week runs.
  PopUpWhenDue::Place("LeagueScreens",
                      {
                          {PopupItemList::LeaderboardRewardPopup, std::string(leagues::ui::kResultPanelName)},
                          {PopupItemList::LeaderboardStartPopup, std::string(leagues::ui::kBoardName)},
                          {PopupItemList::LeaderboardEntryPopup, std::string(leagues::ui::kEntryPopupName)},
                      });
}

// The names are the link between the league's code and these builders, so each must be the
// constant its screen is looked up by. A new builder needs its own line here to become a template.
void RegisterLeagueViewTemplates() {
  RegisterTemplateOnce(leagues::ui::kResultPanelName, &BuildResultPanel);
  RegisterTemplateOnce(leagues::ui::kBoardName, &BuildBoard);
  RegisterTemplateOnce(leagues::ui::kEntryPopupName, &BuildEntryPopup);
  RegisterTemplateOnce(leagues::ui::kNoticePopupName, &BuildNoticePopup);
  RegisterTemplateOnce(leagues::ui::kInfoScreenName, &BuildInfoScreen);
  RegisterTemplateOnce(leagues::ui::kNameInputName, &BuildNameInput);
  RegisterTemplateOnce(leagues::ui::kRewardScreenName, &BuildRewardScreen);
  // The trail component that BuildLeagueHudIcon adds to the icon owns this name, so the stars that
  // fly to the icon depend on this line having run.
  RegisterTemplateOnce(leagues::ui::LeagueStarTrail::kStarTemplate, &BuildTrailStar);
}

}  // namespace leagueviews
