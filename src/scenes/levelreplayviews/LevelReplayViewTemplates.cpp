#include "scenes/levelreplayviews/LevelReplayViewTemplates.h"

#include <string>
#include <utility>

#include "app/menusystem/StateID.h"
#include "engine/ui/Layout.h"
#include "events/levelreplay/ui/LevelReplayIcon.h"
#include "events/levelreplay/ui/LevelReplayViews.h"
#include "scenes/festivalscreens/FestivalScreenTemplates.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace levelreplayviews {

using namespace viewkit;
using namespace events::levelreplay::ui;
using K = LRScreen;
namespace ui = engine::ui;

namespace {

// Over the maps' screens, beside the other events' popups.
constexpr int kPopupSortingOrder = 115;

ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {640, 64}, {0, y}, Style(34, palette::kText, true));
}

ui::Text* Description(ui::Image* panel, engine::Vector2 size, engine::Vector2 at) {
  return Label("Description", T(panel), size, at, {26, ui::TextAnchor::MiddleLeft, palette::kText, {}});
}

engine::GameObject* BuildComingSoon() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::comingSoon), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<ComingSoonAnnouncementScreen>();
  Title(c.panel, "LR_ComingSoon_Title", 165);
  Picture("StarLevels", T(c.panel), "Star_Gold", {140, 140}, {-240, 20});
  view->completeText = Description(c.panel, {420, 220}, {90, 20});
  TextButton("CloseButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &ComingSoonAnnouncementScreen::OnCloseButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &ComingSoonAnnouncementScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildStarLevelAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelAnnouncement), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<StarLevelAnnouncementScreen>();
  Title(c.panel, "LR_Active_Title", 165);
  Picture("StarLevels", T(c.panel), "Star_Big", {140, 140}, {-240, 20});
  view->completeText = Description(c.panel, {420, 220}, {90, 20});
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelAnnouncementScreen::OnContinueButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StarLevelAnnouncementScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildPostCardEarn() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardEarn), kPopupSortingOrder, {640, 480});
  auto* view = c.root->AddComponent<PostCardEarnScreen>();
  Title(c.panel, "LR_PieceEarned_Title", 175);
  // The piece's picture is the street's, set as the screen opens.
  view->postCardPiceseImg = Picture("Piece", T(c.panel), "Star_Gold", {160, 160}, {0, 40});
  LocalisedLabel("Description", T(c.panel), "LR_PieceEarned_Descr_1", {560, 80}, {0, -90}, Style(24));
  TextButton("ContinueButton", T(c.panel), "collect", {260, 72}, {0, -180}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &PostCardEarnScreen::OnContinueButtonTap);
  c.root->SetActive(false);
  return c.root;
}

// One street's stamp: five to a row, sized so its texts still read when the
// collection shrinks to a narrow window.
PostCardUnit* BuildStamp(engine::Transform* content, int index) {
  constexpr int kColumns = 5;
  constexpr engine::Vector2 kCell = {194, 168};
  const engine::Vector2 at = {(static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f) * kCell.x,
                              -static_cast<float>(index / kColumns) * kCell.y};
  ui::Image* card = Panel("Stamp", content, {kCell.x - 8, kCell.y - 8}, at, palette::kPanelLight);
  auto* stamp = card->gameObject()->AddComponent<PostCardUnit>();
  ui::Button* open = card->gameObject()->AddComponent<ui::Button>();
  open->set_targetGraphic(card);
  open->onClick.AddPersistentListener(stamp, &PostCardUnit::OnPostCardTap);
  // The street's name takes the card's width and two lines, and never
  // shrinks below its size: on a narrow window it still reads.
  stamp->titleTxt = Label("Title", T(card), {kCell.x - 10, 66}, {0, 46}, Style(22, palette::kText, true));
  stamp->titleTxt->set_resizeTextMinSize(22);
  Panel("ProgressTrack", T(card), {166, 34}, {0, -4}, palette::kTrack);
  ui::Image* bar = Panel("ProgressBar", T(card), {166, 34}, {0, -4}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  stamp->progressBar = bar;
  stamp->progressBarTxt = Label("Progress", T(card), {166, 34}, {0, -4}, Style(24, palette::kText, true));
  ui::Button* claim = TextButton("ClaimButton", T(card), "claim", {150, 44}, {0, -54}, palette::kGreen, 24);
  claim->onClick.AddPersistentListener(stamp, &PostCardUnit::OnClaimButtonTap);
  stamp->claimBtn = claim;
  claim->gameObject()->SetActive(false);
  stamp->postCardCompletionStamp =
      Hidden(Picture("CompletionStamp", T(card), "Star_Gold", {44, 44}, {0, -54})->gameObject());
  stamp->notificationIcon = Hidden(Panel("NewDot", T(card), {18, 18}, {80, 66}, palette::kRed)->gameObject());
  // The cover of a street without a piece yet: its name still reads.
  ui::Image* cover = Panel("Locked", T(card), {kCell.x - 8, 92}, {0, -30}, palette::kDim);
  Picture("Lock", T(cover), "Icon_Lock", {40, 40}, {0, -20});
  stamp->postCardLocked = cover->gameObject();
  cover->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(stamp,
                                                                                 &PostCardUnit::OnLockedPostCardTap);
  return stamp;
}

engine::GameObject* BuildPostCardCollection() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardCollection), kPopupSortingOrder, {1000, 640});
  auto* view = c.root->AddComponent<PostCardCollectionScreen>();
  Title(c.panel, "LR_Collection_Title", 285);
  view->content = T(Node("Stamps", T(c.panel), {970, 504}, {0, 170}));
  view->postCardObj = &BuildStamp;
  view->postCardFeaturelocked = Hidden(
      LocalisedLabel("NoPieceYet", T(c.panel), "LR_Collection_Locked", {900, 40}, {0, -290}, Style(24))->gameObject());
  ui::Button* info = TextButton("InfoButton", T(c.panel), "LR_Info_Button", {200, 56}, {-380, 285}, palette::kBlue, 24);
  info->onClick.AddPersistentListener(view, &PostCardCollectionScreen::OnInfoButtonTap);
  view->infoIcon = Hidden(info->gameObject());
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &PostCardCollectionScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

// Four reward slots in a row, `step` apart about x 0 at height `y`.
void RewardRow(PostCardRewardUI& row, ui::Image* panel, engine::Vector2 slotSize, float step, float y, float icon,
               int fontSize) {
  for (int i = 0; i < 4; ++i) {
    ui::Image* slot =
        Panel(Numbered("Reward_", i + 1), T(panel), slotSize, {step * (i - 1.5f), y}, palette::kPanelLight);
    row.rewardIcons.push_back(Picture("Icon", T(slot), "Icon_Coin", {icon, icon}, {0, slotSize.y / 2 - icon / 2 - 8}));
    row.rewardTxts.push_back(Label("Amount", T(slot), {slotSize.x - 10, 36}, {0, -slotSize.y / 2 + 24},
                                   Style(fontSize, palette::kText, true)));
    row.rewardObjs.push_back(Hidden(slot->gameObject()));
  }
}

engine::GameObject* BuildPostCardView() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardView), kPopupSortingOrder, {900, 640});
  auto* view = c.root->AddComponent<PostCardScreen>();
  view->txtTittle = Label("Title", T(c.panel), {800, 60}, {0, 280}, Style(34, palette::kText, true));
  // The card: ten pieces, five to a row.
  ui::RectTransform* card = Node("PostCard", T(c.panel), {600, 300}, {0, 90});
  for (int i = 0; i < 10; ++i)
    view->postCardPiecesList.push_back(Picture(Numbered("Piece_", i + 1), T(card), "Star_Gold", {118, 148},
                                               {120.0f * (i % 5 - 2), i < 5 ? 75.0f : -75.0f}));
  engine::GameObject* whole = Hidden(Node("Complete", T(card), {600, 300}, {0, 0})->gameObject());
  view->postCardCompletedImg = Picture("Card", T(whole), "Star_Gold", {600, 300}, {0, 0});
  view->postCardComplete = whole;
  view->progressText = Label("Progress", T(c.panel), {600, 40}, {0, -85}, Style(26));
  view->rewardText = Label("RewardInfo", T(c.panel), {800, 40}, {0, -135}, Style(24));
  RewardRow(view->postCardRewardUI, c.panel, {110, 110}, 125, -225, 56, 22);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &PostCardScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildInfo() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelInfo), kPopupSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<StarLevelInfoScreen>();
  engine::GameObject* stars = Hidden(Node("StarLevelsPage", T(c.panel), {700, 320}, {0, 50})->gameObject());
  LocalisedLabel("Title", T(stars), "LR_Active_Title", {640, 64}, {0, 115}, Style(34, palette::kText, true));
  Picture("Star", T(stars), "Star_Big", {110, 110}, {-250, -20});
  LocalisedLabel("Description", T(stars), "LR_StarLevels_Info_1", {440, 220}, {80, -20}, Style(24));
  engine::GameObject* cards = Hidden(Node("PostCardsPage", T(c.panel), {700, 320}, {0, 50})->gameObject());
  LocalisedLabel("Title", T(cards), "LR_Collection_Title", {640, 64}, {0, 115}, Style(34, palette::kText, true));
  Picture("Star", T(cards), "Star_Gold", {110, 110}, {-250, -20});
  view->infoText3 = Label("Description", T(cards), {440, 220}, {80, -20}, Style(24));
  view->infoScreenList = {stars, cards};
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -170}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelInfoScreen::OnContinueButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildMissingPostCard() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::postCardLocked), kPopupSortingOrder, {640, 420});
  auto* view = c.root->AddComponent<PostCardLockedScreen>();
  Title(c.panel, "LR_Missing_Title", 150);
  Picture("Lock", T(c.panel), "Icon_Lock", {90, 90}, {0, 60});
  view->completeLevelTxt = Label("Description", T(c.panel), {560, 120}, {0, -50}, Style(24));
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -155}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &PostCardLockedScreen::OnContinueButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildStarLevelLocked() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelLocked), kPopupSortingOrder, {640, 420});
  auto* view = c.root->AddComponent<StarLevelLockedScreen>();
  Title(c.panel, "LR_StarCollect_info_1", 150);
  Picture("Star", T(c.panel), "Star_Big", {90, 90}, {0, 70});
  view->getStartxt = Label("Required", T(c.panel), {560, 70}, {0, -10}, Style(24));
  view->totalStartxt = Label("Collected", T(c.panel), {560, 50}, {0, -75}, Style(24, palette::kText, true));
  TextButton("ContinueButton", T(c.panel), "ok", {240, 72}, {0, -155}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelLockedScreen::OnContinueButtonTap);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &StarLevelLockedScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildDownloadPopup() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::downloadPopup), kPopupSortingOrder, {640, 380});
  auto* view = c.root->AddComponent<LRCommonPopup>();
  view->headerText = Label("Header", T(c.panel), {560, 64}, {0, 130}, Style(34, palette::kText, true));
  engine::GameObject* downloading = Node("DownloadPanel", T(c.panel), {600, 220}, {0, -30})->gameObject();
  LocalisedLabel("Description", T(downloading), "downloadingContent", {560, 60}, {0, 60}, Style(24));
  Panel("ProgressTrack", T(downloading), {480, 32}, {0, -10}, palette::kTrack);
  ui::Image* bar = Panel("ProgressBar", T(downloading), {480, 32}, {0, -10}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0);
  view->progressBar = bar;
  view->progressText = Label("Progress", T(downloading), {480, 40}, {0, -60}, Style(24, palette::kText, true));
  view->downloadPopup = downloading;
  engine::GameObject* offline = Node("NoInternetPanel", T(c.panel), {600, 220}, {0, -30})->gameObject();
  LocalisedLabel("Description", T(offline), "downloadNeedsInternet", {560, 140}, {0, 20}, Style(24));
  view->noInternetPopup = offline;
  offline->SetActive(false);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &LRCommonPopup::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildReward() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::starLevelReward), kPopupSortingOrder, {640, 440});
  auto* view = c.root->AddComponent<StarLevelRewardScreen>();
  Title(c.panel, "LR_Reward_Earned_1", 165);
  // Each reward type's effect behind the cards: a golden glow for the coins,
  // a green one for the gems (together they blend).
  const std::pair<contracts::RewardDataType, engine::Color> effects[] = {
      {contracts::RewardDataType::Coins, {1.0f, 0.82f, 0.25f, 0.9f}},
      {contracts::RewardDataType::Gems, {0.35f, 0.95f, 0.65f, 0.6f}}};
  for (const auto& [type, tint] : effects) {
    ui::Image* glow = Picture(type == contracts::RewardDataType::Coins ? "CoinsEffect" : "GemsEffect", T(c.panel),
                              "LevelMap_Glow", {560, 240}, {0, 20});
    glow->set_color(tint);
    view->lstRewardEffects.push_back({type, Hidden(glow->gameObject())});
  }
  // The cards, side by side about the middle, from the festival's reward tile.
  ui::RectTransform* holder = Node("Rewards", T(c.panel), {600, 150}, {0, 20});
  auto* row = holder->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
  row->set_spacing(24);
  row->set_childAlignment(ui::TextAnchor::MiddleCenter);
  row->set_childControlWidth(false);
  row->set_childControlHeight(false);
  row->set_childForceExpandWidth(false);
  row->set_childForceExpandHeight(false);
  view->holder = holder->transform();
  engine::GameObject* tile = festivalscreens::BuildRewardTile();
  tile->transform()->SetParent(T(c.panel), false);
  view->rewardCardTemplate = Hidden(tile)->GetComponent<StarLevelRewardScreen::RewardCard>();
  TextButton("CollectButton", T(c.panel), "collect", {260, 72}, {0, -160}, palette::kGreen)
      ->onClick.AddPersistentListener(view, &StarLevelRewardScreen::OnCollectButtonTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

void RegisterLevelReplayViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::postCardCollection), &BuildPostCardCollection);
  RegisterTemplateOnce(GetPrefabName(K::starLevelReward), &BuildReward);
  RegisterTemplateOnce(GetPrefabName(K::postCardLocked), &BuildMissingPostCard);
  RegisterTemplateOnce(GetPrefabName(K::starLevelLocked), &BuildStarLevelLocked);
  RegisterTemplateOnce(GetPrefabName(K::downloadPopup), &BuildDownloadPopup);
  RegisterTemplateOnce(GetPrefabName(K::postCardView), &BuildPostCardView);
  RegisterTemplateOnce(GetPrefabName(K::starLevelInfo), &BuildInfo);
  RegisterTemplateOnce(GetPrefabName(K::comingSoon), &BuildComingSoon);
  RegisterTemplateOnce(GetPrefabName(K::starLevelAnnouncement), &BuildStarLevelAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::postCardEarn), &BuildPostCardEarn);
}

}  // namespace levelreplayviews

namespace levelreplayviews {

void BuildLevelReplayHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button = PictureButton("PostCardIcon", column, "Icon_Star", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::PostCardCollection;
  auto* icon = root->AddComponent<PostCardIcon>();
  button->onClick.AddPersistentListener(icon, &PostCardIcon::OnTapIcon);
  // The open look rings the picture; before it, a lock and the countdown.
  icon->postCardBgObj =
      Hidden(Panel("OpenLook", T(root), {iconSize + 8, 6}, {0, iconSize / 2}, palette::kLink)->gameObject());
  icon->postCardLocked =
      Hidden(Picture("Lock", T(root), "Icon_Lock", {36, 36}, {iconSize / 2 - 12, iconSize / 2 - 12})->gameObject());
  ui::Image* plate = Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->postCardTimerObj = plate->gameObject();
  icon->txtTimer = Label("Timer", T(plate), {iconSize + 20, 30}, {0, 0}, Style(18));
  root->SetActive(false);

  auto* handler = engine::GameObject::Create("PostCardIconHandler")->AddComponent<PostCardIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->postCardIcon = root;
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

}  // namespace levelreplayviews
