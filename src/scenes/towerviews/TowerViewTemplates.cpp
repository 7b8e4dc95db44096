/*
 * Builds the tower event's popups and its HUD icon out of viewkit widgets. Each popup builder
 * makes a canvas under its screen's prefab name, adds the view component to the root, stores the
 * widgets the view needs in its fields, connects the buttons to the view's methods and returns the
 * root switched off. RegisterTowerViewTemplates pairs every builder with that same prefab name, so
 * the two uses of a name have to agree. The HUD icon takes another path: it is built straight
 * under the parents it is given, with a handler beside it that holds the icon's root.
 */
#include "scenes/towerviews/TowerViewTemplates.h"

#include <string>

#include "app/menusystem/StateID.h"
#include "engine/anim/Skeleton.h"
#include "events/tower/ui/TowerIcon.h"
#include "events/tower/ui/TowerRunViews.h"
#include "events/tower/ui/TowerViews.h"
#include "events/tower/ui/ZadudUvAruziraUiManager.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace towerviews {

using namespace viewkit;
using namespace events::tower::ui;
using K = TowerScreen;
namespace ui = engine::ui;

namespace {

// Over the map's screens and the other events' popups; the rules and the
// download over the tower's own popups.
constexpr int kRunSortingOrder = 110;
// Above the run screen at 110, for the announcement, locked and entry popups.
constexpr int kPopupSortingOrder = 115;
// Between the run's own popups and those that open over them: the burnt popup stands at 117, so
// its exit question at 120 covers it.
constexpr int kRunPopupSortingOrder = 117;
constexpr int kOverSortingOrder = 120;

// The y offset is taken from the panel's centre and grows upwards: 180 on a panel 500 high leaves
// 70 units above the title's middle. The 680 width is as wide as the narrowest panel here, the
// quit reward's.
ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {680, 64}, {0, y}, Style(34, palette::kText, true));
}

// Gives a popup its two ways out, the ok button and the corner cross, both bound to the same
// method of the view. The template parameter lets each view pass a close method of its own name
// without a common base class.
template <class V>
void CloseButtons(ui::Image* panel, V* view, void (V::*close)(), float y) {
  TextButton("CloseButton", T(panel), "ok", {240, 72}, {0, y}, palette::kGreen)
      ->onClick.AddPersistentListener(view, close);
  CloseCross(panel)->onClick.AddPersistentListener(view, close);
}

// The popup has two faces on the same spot: the progress panel, shown at first, and the
// no-internet panel, hidden at first. The view gets both objects so that it can swap them.
engine::GameObject* BuildDownload() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::downloadPopup), kOverSortingOrder, {720, 400});
  auto* view = c.root->AddComponent<TOFCommonPopup>();
  view->headerText = Title(c.panel, "TOF_Title", 130);
  engine::GameObject* downloading = Node("DownloadPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  Panel("ProgressTrack", T(downloading), {520, 28}, {0, -30}, palette::kTrack);
  // Same size and place as the track and made after it, so the green covers the grey as it grows.
  ui::Image* bar = Panel("ProgressBar", T(downloading), {520, 28}, {0, -30}, palette::kGreen);
  // With a horizontal fill the bar keeps its rectangle and draws only a share of its width: a
  // fillAmount of 0.25 shows 130 of the 520 units. It starts at zero so that no progress shows
  // before the view sets some.
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0.0f);
  view->progressBar = bar;
  view->progressText = Label("Progress", T(downloading), {640, 60}, {0, 40}, Style(26));
  view->downloadPopup = downloading;
  engine::GameObject* offline = Node("NoInternetPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  LocalisedLabel("Description", T(offline), "downloadNeedsInternet", {640, 120}, {0, 30}, Style(26));
  view->noInternetPopup = offline;
  // Both panels are centred at (0, -20) with the same size, so their contents would overlap if the
  // two were active together.
  offline->SetActive(false);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &TOFCommonPopup::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

// The fixed texts take a localisation key here; the description and the timer are made without one
// and handed to the view.
engine::GameObject* BuildAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::announcement), kPopupSortingOrder, {760, 500});
  auto* view = c.root->AddComponent<AnnouncementPopupScreen>();
  Title(c.panel, "TOF_ComingSoon_Title", 180);
  Picture("Tower", T(c.panel), "Icon_Trophy", {150, 150}, {-250, 20});
  // Left-aligned beside the picture: the text box runs from x -130 to 310, and the picture ends at
  // -175.
  view->comingsoonDescText =
      Label("Description", T(c.panel), {440, 180}, {90, 40}, {26, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  LocalisedLabel("StartsIn", T(c.panel), "TOF_StartsIn", {300, 40}, {0, -90}, Style(24));
  view->timerText = Label("Timer", T(c.panel), {300, 44}, {0, -130}, Style(28, palette::kText, true));
  CloseButtons(c.panel, view, &AnnouncementPopupScreen::CloseAnnouncementPopupScreen, -200);
  c.root->SetActive(false);
  return c.root;
}

// Same pattern as the announcement, without a timer: only the description is left to the view.
engine::GameObject* BuildLocked() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::locked), kPopupSortingOrder, {720, 440});
  auto* view = c.root->AddComponent<EventLockedPopupScreen>();
  Title(c.panel, "TOF_EventLocked_Title", 150);
  Picture("Lock", T(c.panel), "Icon_Lock", {120, 120}, {-240, 10});
  view->lockedText =
      Label("Description", T(c.panel), {440, 160}, {80, 10}, {26, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  CloseButtons(c.panel, view, &EventLockedPopupScreen::CloseEventLockedPopup, -160);
  c.root->SetActive(false);
  return c.root;
}

// One page of the rules, a picture on the left and its text on the right. Every page takes the
// same place on the panel, so the caller must leave only one active.
engine::GameObject* Page(ui::Image* panel, const std::string& name, const std::string& sprite,
                         const std::string& textKey) {
  engine::GameObject* page = Node(name, T(panel), {700, 300}, {0, 20})->gameObject();
  Picture("Picture", T(page), sprite, {150, 150}, {-195, 0});
  LocalisedLabel("Text", T(page), textKey, {400, 260}, {100, 0}, {24, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  return page;
}

// The arrows do not step through the pages: the left one asks for the first page and the right one
// for the second. That equals back and forward only while there are two pages; a third would need
// other handlers.
engine::GameObject* BuildInfo() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::info), kOverSortingOrder, {780, 540});
  auto* view = c.root->AddComponent<InfoPopupScreen>();
  Title(c.panel, "TOF_Info_Title", 210);
  view->infoScreen1 = Page(c.panel, "InfoScreen1", "Cheese_OnPlate", "TOF_Info_Text_1");
  view->infoScreen2 = Page(c.panel, "InfoScreen2", "Pan", "TOF_Info_Text_2");
  view->infoScreen2->SetActive(false);
  engine::Transform* row = T(Node("Dots", T(c.panel), {120, 24}, {0, -150}));
  for (int i = 0; i < 2; ++i) {
    // The grey dot lies under the coloured one at the same place, so hiding the coloured dot
    // uncovers the grey. The centres come out at x -20 and 20, and the index in circleIndicator
    // follows the page order.
    Panel("DotBack" + std::to_string(i), row, {18, 18}, {-20.0f + 40.0f * i, 0}, palette::kGrey);
    ui::Image* dot = Panel("Dot" + std::to_string(i), row, {18, 18}, {-20.0f + 40.0f * i, 0}, palette::kLink);
    view->circleIndicator.emplace_back(dot->gameObject());
  }
  // Switching the row off hides both dots whatever their own state; they show only once the row
  // itself is active.
  row->gameObject()->SetActive(false);
  PictureButton("PreviousPage", T(c.panel), "Icon_ArrowLeft", {64, 64}, {-330, 20})
      ->onClick.AddPersistentListener(view, &InfoPopupScreen::OnFirstPageTap);
  PictureButton("NextPage", T(c.panel), "Icon_ArrowRight", {64, 64}, {330, 20})
      ->onClick.AddPersistentListener(view, &InfoPopupScreen::OnSecondPageTap);
  CloseButtons(c.panel, view, &InfoPopupScreen::CloseInfoPopupScreen, -210);
  c.root->SetActive(false);
  return c.root;
}

// A reward row: the kind's picture and its figure.
RewardTextUnit* Row(engine::Transform* parent, const std::string& name, const std::string& sprite, engine::Vector2 at) {
  // The root starts switched off, so a row appears only after it has been activated, which lets a
  // reward of one kind show a single row. Inside, the picture ends at x -42 and the amount runs
  // from -30 to 110, the row's right edge.
  engine::GameObject* root = Node(name, parent, {220, 64}, at)->gameObject();
  auto* row = root->AddComponent<RewardTextUnit>();
  ui::Image* icon = Picture("Icon", T(root), sprite, {56, 56}, {-70, 0});
  row->rewardImg = icon;
  // The same object as the picture above, kept apart so that the icon can be switched without
  // touching the amount.
  row->rewardImageObj = icon->gameObject();
  row->rewardTxt = Label("Amount", T(root), {140, 56}, {40, 0}, {30, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  root->SetActive(false);
  return row;
}

// Coins come first and gems second, so index 0 is the coin row in every list made here. A start of
// -120 with a step of 240 centres the pair: the rows are 220 wide and leave a gap of 20. The stem
// keeps the object names apart where one popup holds two pairs.
std::vector<engine::Ref<RewardTextUnit>> Rows(engine::Transform* parent, const std::string& stem, float x, float y,
                                              float step) {
  return {Row(parent, stem + "Coins", "Icon_Coin", {x, y}), Row(parent, stem + "Gems", "Icon_Gem", {x + step, y})};
}

// The run's main screen. Its lists are filled in an order that carries meaning: stages and cloches
// from left to right, reward rows and flying pictures with the coin before the gem.
engine::GameObject* BuildMainGameplay() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::mainGameplay), kRunSortingOrder, {1200, 680});
  auto* view = c.root->AddComponent<MainGameplayScreen>();
  Title(c.panel, "TOF_Title", 300);

  // The track: five tiles and the marker under the current one.
  engine::Transform* track = T(Node("Track", T(c.panel), {920, 100}, {0, 215}));
  for (int i = 0; i < 5; ++i) {
    // Tile centres run -360, -180, 0, 180, 360; at 150 wide they leave gaps of 30 and fit the 920
    // track. The names count from 1, the list from 0.
    ui::Image* tile =
        Panel("Stage" + std::to_string(i + 1), track, {150, 80}, {-360.0f + 180.0f * i, 0}, palette::kGrey);
    auto* stage = tile->gameObject()->AddComponent<RewardStage>();
    stage->imgSelf = tile;
    stage->sheen = Hidden(Panel("Sheen", T(tile), {150, 10}, {0, -35}, palette::kLink)->gameObject());
    stage->text = Label("Number", T(tile), {140, 70}, {0, 0}, Style(34, palette::kText, true));
    view->stageTransform.emplace_back(stage);
  }
  // A child of the track, so it shares the tiles' coordinates: it starts at x -360 under the first
  // tile, and x 0 would put it under the third. The arrow hangs on this empty node and moves with
  // it.
  view->levelIndicator = Node("LevelIndicator", track, {50, 50}, {-360, -75});
  Picture("Marker", T(view->levelIndicator.get()), "Icon_ArrowUp", {46, 46}, {0, 0});

  // The grand reward at the top.
  engine::Transform* grand = T(Node("GrandReward", T(c.panel), {260, 150}, {480, 60}));
  Picture("Trophy", grand, "Icon_Trophy", {70, 70}, {0, 40});
  LocalisedLabel("Caption", grand, "TOF_GrandReward", {260, 36}, {0, -10}, Style(22));
  view->grandRewardGoldText =
      AmountLabel("Gold", grand, {120, 40}, {-60, -50}, Style(26, palette::kCoin, true), "Icon_Coin");
  view->grandRewardGemText =
      AmountLabel("Gems", grand, {120, 40}, {60, -50}, Style(26, palette::kGem, true), "Icon_Gem");

  // What the run has won so far.
  ui::Image* won = Panel("RewardScreen", T(c.panel), {240, 120}, {-470, 45}, palette::kTrack);
  view->rewardScreenObj = won->gameObject();
  engine::Transform* content = T(Node("MainRewardContent", T(won), {220, 120}, {0, 0}));
  // Coin before gem, as in Rows, but stacked: pictures 56 high at y 28 and -28 just meet. Each row
  // is switched off and so is the panel around them, so both levels must be activated before a
  // figure shows.
  view->rewardObjList = {Row(content, "CoinRow", "Icon_Coin", {0, 28}), Row(content, "GemRow", "Icon_Gem", {0, -28})};
  won->gameObject()->SetActive(false);

  // The chef who serves the cloches, idling on her skeleton.
  ui::Image* chef = Picture("PizzaGirl", T(c.panel), "TOF_PizzaGirl", {140, 140}, {0, 45});
  // Sits on the picture's own object, so moving or hiding that object takes the skeleton along.
  auto* skeleton = chef->gameObject()->AddComponent<engine::SkeletonGraphic>();
  skeleton->skeletonDataAsset = engine::SkeletonDataAssets::Get("TOFPizzaGirl");
  skeleton->startingAnimation = "Idle";
  skeleton->startingLoop = true;
  view->pizzaGirlSkelGraphic = skeleton;

  // The four cloches.
  for (int i = 0; i < 4; ++i) {
    // Centres at x -330, -110, 110 and 330; 180 wide, so 40 units stay free between neighbours.
    ui::Button* button = PictureButton("Cloche" + std::to_string(i + 1), T(c.panel), "Cheese_OnPlate", {180, 180},
                                       {-330.0f + 220.0f * i, -120});
    auto* cloche = button->gameObject()->AddComponent<ClocheUnit>();
    // Counts from 0 and equals the cloche's index in clochesObjList, while the object names count
    // from 1. Keep the two in step if the order changes.
    cloche->clocheId = i;
    cloche->button = button;
    ui::Image* reward = Picture("Reward", T(button), "Icon_Coin", {120, 120}, {0, 10});
    reward->gameObject()->SetActive(false);
    cloche->clocheRewardImg = reward;
    // Hidden separately because the lid would not cover it: the badge spans y -90 to -50, and the
    // lid reaches down only to -70.
    ui::Image* badge = Badge("AmountBadge", T(button), {110, 40}, {0, -70});
    cloche->clocheRewardAmountTxt = Label("Amount", T(badge), {110, 40}, {0, 0}, Style(26, palette::kText, true));
    cloche->amountBadge = Hidden(badge->gameObject());
    // Made after the reward picture and larger than it, with the same centre, so a closed cloche
    // conceals what is under it.
    cloche->lid = Picture("Lid", T(button), "TOF_Cloche", {180, 160}, {0, 10})->gameObject();
    // The tap goes to the cloche rather than to the screen, so the receiver already knows its own
    // clocheId.
    button->onClick.AddPersistentListener(cloche, &ClocheUnit::OnClocheTap);
    view->clochesObjList.emplace_back(cloche);
  }

  // The coin and the gem flying to their rows.
  for (const char* sprite : {"Icon_Coin", "Icon_Gem"}) {
    // Starts hidden at the panel's centre. The view gets the rect transform, the part needed to
    // move it, in the same coin and gem order as the rows.
    ui::Image* flyer = Picture(std::string("Fly_") + sprite, T(c.panel), sprite, {64, 64}, {0, 0});
    flyer->gameObject()->SetActive(false);
    view->rewardEffectList.emplace_back(flyer->rectTransform());
  }

  PictureButton("InfoButton", T(c.panel), "Icon_Help", {72, 72}, {-540, -290})
      ->onClick.AddPersistentListener(view, &MainGameplayScreen::OnInfoTap);
  ui::Button* collect = TextButton("CollectButton", T(c.panel), "collect", {260, 76}, {0, -290}, palette::kGreen);
  collect->onClick.AddPersistentListener(view, &MainGameplayScreen::OnCollectTap);
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(view, &MainGameplayScreen::OnCloseTapped);
  // A translucent cover of the button's own size, parented to the button so that it follows it. It
  // starts hidden, and the view holds it to grey the button out; the close cross gets one as well.
  view->greyCollectButton =
      Hidden(Panel("GreyCollect", T(collect), {260, 76}, {0, 0}, {0.3f, 0.3f, 0.3f, 0.7f})->gameObject());
  view->greyCloseBtn = Hidden(Panel("GreyClose", T(close), {64, 64}, {0, 0}, {0.3f, 0.3f, 0.3f, 0.7f})->gameObject());
  c.root->SetActive(false);
  return c.root;
}

// Offers to continue the run after a burnt cloche, either free or for gems. What was gathered so
// far sits in a holder that starts hidden, as do the rows inside it, so showing a figure takes
// both.
engine::GameObject* BuildBurnt() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::burnt), kRunPopupSortingOrder, {720, 480});
  auto* view = c.root->AddComponent<BurntPopupScreen>();
  Title(c.panel, "TOF_Burnt_Title", 180);
  Picture("Burnt", T(c.panel), "RedBurnt_0", {130, 130}, {-240, 50});
  LocalisedLabel("Description", T(c.panel), "TOF_Burnt_Text", {420, 120}, {90, 70}, Style(24));
  engine::GameObject* gathered = Node("RewardScreen", T(c.panel), {480, 64}, {0, -40})->gameObject();
  view->rewardScreenObj = gathered;
  view->rewardText = Rows(T(gathered), "Burnt", -120, 0, 240);
  gathered->SetActive(false);
  ui::Button* go = TextButton("ContinueButton", T(c.panel), "TOF_Continue", {300, 80}, {0, -160}, palette::kGreen);
  go->onClick.AddPersistentListener(view, &BurntPopupScreen::OnContinueTap);
  // The free label and the gem price share one spot at the button's lower edge, so only one of
  // them can be read at a time; the view gets a handle on each.
  view->freeCostText =
      LocalisedLabel("Free", T(go), "free", {120, 30}, {0, -52}, Style(22, palette::kLink, true))->gameObject();
  view->continueGemCostText =
      AmountLabel("Price", T(go), {80, 30}, {0, -52}, Style(22, palette::kGem, true), "Icon_Gem");
  // Despite the field's name this is the price text's object, so switching it off removes the
  // figure too.
  view->gemImage = view->continueGemCostText->gameObject();
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &BurntPopupScreen::OnCloseTapped);
  c.root->SetActive(false);
  return c.root;
}

// Asks again before the gathered rewards are given up. It stands over the burnt popup and has no
// corner cross, so the answer has to be yes or no.
engine::GameObject* BuildBurntExit() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::burntExit), kOverSortingOrder, {700, 420});
  auto* view = c.root->AddComponent<BurntExitPopupScreen>();
  Title(c.panel, "TOF_BurntExit_Title", 150);
  LocalisedLabel("Description", T(c.panel), "TOF_BurntExit_Text", {600, 90}, {0, 70}, Style(24));
  view->rewardText = Rows(T(c.panel), "Lose", -120, -20, 240);
  TextButton("YesButton", T(c.panel), "yes", {220, 76}, {-140, -140}, palette::kRed)
      ->onClick.AddPersistentListener(view, &BurntExitPopupScreen::OnTapYes);
  TextButton("NoButton", T(c.panel), "no", {220, 76}, {140, -140}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &BurntExitPopupScreen::OnTapNo);
  c.root->SetActive(false);
  return c.root;
}

// One popup with two faces, quitting and collecting. Header, text and left button exist once for
// each face at identical places, and the view gets all six objects so that it can show one set and
// hide the other. The stay button serves both.
engine::GameObject* BuildExit() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::exit), kRunPopupSortingOrder, {700, 400});
  auto* view = c.root->AddComponent<ExitPopupScreen>();
  view->exitHeaderText = Title(c.panel, "TOF_Exit_Title", 140)->gameObject();
  view->collectHeaderText = Title(c.panel, "TOF_CollectExit_Title", 140)->gameObject();
  view->exitInfoText =
      LocalisedLabel("ExitInfo", T(c.panel), "TOF_Exit_Text", {600, 120}, {0, 30}, Style(24))->gameObject();
  view->collectInfoText =
      LocalisedLabel("CollectInfo", T(c.panel), "TOF_CollectExit_Text", {600, 120}, {0, 30}, Style(24))->gameObject();
  ui::Button* quit = TextButton("QuitButton", T(c.panel), "quit", {220, 76}, {-140, -130}, palette::kRed);
  quit->onClick.AddPersistentListener(view, &ExitPopupScreen::OnQuitTap);
  view->quitButton = quit->gameObject();
  ui::Button* collect = TextButton("CollectButton", T(c.panel), "collect", {220, 76}, {-140, -130}, palette::kGreen);
  // The same handler as the quit button: the two differ in label and colour, and the view decides
  // what leaving means.
  collect->onClick.AddPersistentListener(view, &ExitPopupScreen::OnQuitTap);
  view->collectButton = collect->gameObject();
  TextButton("StayButton", T(c.panel), "TOF_Stay", {220, 76}, {140, -130}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &ExitPopupScreen::OnStayTap);
  c.root->SetActive(false);
  return c.root;
}

// There is no corner cross, so the continue button, labelled collect, is the one way out built
// here.
engine::GameObject* BuildQuitReward() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::quitReward), kOverSortingOrder, {680, 400});
  auto* view = c.root->AddComponent<QuitRewardPopupScreen>();
  Title(c.panel, "TOF_Reward_Title", 140);
  view->rewardText = Rows(T(c.panel), "Won", -120, 10, 240);
  TextButton("ContinueButton", T(c.panel), "collect", {260, 80}, {0, -130}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &QuitRewardPopupScreen::OnContinueTap);
  c.root->SetActive(false);
  return c.root;
}

// Shows two separate sums: what the run won in rewardText and the grand reward in grandRewardList,
// each with its caption above its rows. The stems differ so that the four rows have distinct
// names.
engine::GameObject* BuildGrandReward() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::reward), kOverSortingOrder, {760, 520});
  auto* view = c.root->AddComponent<RewardPopupScreen>();
  Title(c.panel, "TOF_GrandReward_Title", 200);
  Picture("Trophy", T(c.panel), "Icon_Trophy", {110, 110}, {0, 110});
  LocalisedLabel("RunCaption", T(c.panel), "TOF_Reward_Title", {600, 36}, {0, 30}, Style(22));
  view->rewardText = Rows(T(c.panel), "Won", -120, -15, 240);
  LocalisedLabel("GrandCaption", T(c.panel), "TOF_GrandReward", {600, 36}, {0, -65}, Style(22));
  view->grandRewardList = Rows(T(c.panel), "Grand", -120, -110, 240);
  TextButton("CollectButton", T(c.panel), "collect", {260, 80}, {0, -200}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &RewardPopupScreen::OnCollectTap);
  c.root->SetActive(false);
  return c.root;
}

// The caption above the timer is a fixed localised text and the timer a label of its own, so a
// tick changes only the figures. The skillet count stands under its picture, at the same x of
// -250.
engine::GameObject* BuildEntry() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::entry), kPopupSortingOrder, {760, 520});
  auto* view = c.root->AddComponent<EntryPopupScreen>();
  Title(c.panel, "TOF_Title", 200);
  Picture("Skillet", T(c.panel), "Pan", {140, 140}, {-250, 60});
  view->skilletCostText = Label("Skillets", T(c.panel), {160, 44}, {-250, -30}, Style(30, palette::kLink, true));
  view->entryPopupDescText =
      Label("Description", T(c.panel), {440, 180}, {90, 60}, {24, ui::TextAnchor::MiddleLeft, palette::kText, {}});
  LocalisedLabel("EndsIn", T(c.panel), "TOF_EndsIn", {300, 36}, {0, -90}, Style(22));
  view->timerText = Label("Timer", T(c.panel), {300, 44}, {0, -125}, Style(28, palette::kText, true));
  ui::Button* play = TextButton("PlayButton", T(c.panel), "play", {260, 80}, {0, -200}, palette::kGreen);
  play->onClick.AddPersistentListener(view, &EntryPopupScreen::OnPlayTap);
  // The price picture is a child of the play button, near its left edge, and goes into the list as
  // an object the view can switch.
  view->playBtnObjects.emplace_back(Picture("Price", T(play), "Pan", {44, 44}, {-100, 0})->gameObject());
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &EntryPopupScreen::OnCloseBtnTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

// Passes the builders themselves, not finished popups. A new screen needs a builder and a line
// here, with the same K value in both, or a lookup by prefab name would not match the canvas.
void RegisterTowerViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::downloadPopup), &BuildDownload);
  RegisterTemplateOnce(GetPrefabName(K::announcement), &BuildAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::locked), &BuildLocked);
  RegisterTemplateOnce(GetPrefabName(K::info), &BuildInfo);
  RegisterTemplateOnce(GetPrefabName(K::entry), &BuildEntry);
  RegisterTemplateOnce(GetPrefabName(K::mainGameplay), &BuildMainGameplay);
  RegisterTemplateOnce(GetPrefabName(K::burnt), &BuildBurnt);
  RegisterTemplateOnce(GetPrefabName(K::burntExit), &BuildBurntExit);
  RegisterTemplateOnce(GetPrefabName(K::exit), &BuildExit);
  RegisterTemplateOnce(GetPrefabName(K::quitReward), &BuildQuitReward);
  RegisterTemplateOnce(GetPrefabName(K::reward), &BuildGrandReward);
}

// Builds the icon under column and its handler under hud. All marks are placed from iconSize, so
// they keep to their corners at other sizes: with 100, the lock is centred at (38, 38) and the red
// dot at (-40, 40).
void BuildTowerHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("ZadudUvAruziraIcon", column, "Icon_ZadudUvAruzira", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::ZadudUvAruzira;
  auto* icon = root->AddComponent<ZadudUvAruziraIcon>();
  button->onClick.AddPersistentListener(icon, &ZadudUvAruziraIcon::OnIconTap);
  // The idle look greys the picture over; the running look rings it.
  icon->disableObj = Panel("IdleLook", T(root), {iconSize, iconSize}, {0, 0}, {0.2f, 0.2f, 0.2f, 0.35f})->gameObject();
  icon->activeObj =
      Hidden(Panel("RunningLook", T(root), {iconSize + 8, 6}, {0, iconSize / 2}, palette::kLink)->gameObject());
  icon->lockedObj =
      Hidden(Picture("Lock", T(root), "Icon_Lock", {36, 36}, {iconSize / 2 - 12, iconSize / 2 - 12})->gameObject());
  icon->notificationIndicator =
      Hidden(Panel("Dot", T(root), {18, 18}, {-iconSize / 2 + 10, iconSize / 2 - 10}, palette::kRed)->gameObject());
  // The time left under the icon, on its plate while the tower is open to
  // the player, bare beside the lock while it is not.
  ui::Image* plate = Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->timerObj = plate->gameObject();
  // Parented to the icon's root rather than to the plate, at the same size and offset. Switching
  // timerObj off therefore removes the plate and leaves the time readable; as a child of the plate
  // it would vanish too.
  icon->txtTimer = Label("Timer", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  // The golden-skillet mark, which the game only ever hides.
  engine::GameObject* mark =
      Hidden(Picture("GoldenSkillet", T(root), "Pan", {30, 30}, {iconSize / 2 - 12, -iconSize / 2 + 26})->gameObject());
  root->AddComponent<GoldenSkilletUnit>()->mainObj = mark;
  // The icon stays off until something outside it activates it, which is why the handler below
  // lives on an object of its own.
  root->SetActive(false);

  auto* handler = engine::GameObject::Create("ZadudUvAruziraIconHandler")->AddComponent<ZadudUvAruziraIconHandler>();
  // Passing false keeps the handler's local placement and reads it relative to the new parent.
  handler->transform()->SetParent(hud, false);
  handler->tofIconObj = root;
  // The two map states in which the handler may show the icon.
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

}  // namespace towerviews
