// The menu HUD's side columns and the experience info popup, as the scene
// editor would lay them out (placeholder art).

#include "scenes/startup/SideHudView.h"

#include <memory>
#include <string>

#include "app/menusystem/StateID.h"
#include "contracts/Contract.h"
#include "contracts/Quests.h"
#include "contracts/Social.h"
#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/campaignviews/CampaignViews.h"
#include "scenes/chefviews/ChefViewTemplates.h"
#include "scenes/dailychallengeviews/DailyChallengeViews.h"
#include "scenes/festivalhud/FestivalHudView.h"
#include "scenes/leagueviews/LeagueViewTemplates.h"
#include "scenes/levelreplayviews/LevelReplayViewTemplates.h"
#include "scenes/mergegame/MergeGameScene.h"
#include "scenes/raceviews/RaceViewTemplates.h"
#include "scenes/seasonalviews/SeasonalViews.h"
#include "scenes/starjarviews/StarJarViews.h"
#include "scenes/startup/HudRoom.h"
#include "scenes/startup/SocialScreens.h"
#include "scenes/streakviews/StreakViewTemplates.h"
#include "scenes/towerviews/TowerViewTemplates.h"
#include "scenes/viewkit/ViewKit.h"
#include "scenes/voredviews/VoredViewTemplates.h"
#include "ui/hud/EnableDisableIcons.h"
#include "ui/sidehud/HUDOfferSlots.h"
#include "ui/sidehud/HUDScrollContent.h"
#include "ui/sidehud/HUDScrollItem.h"
#include "ui/sidehud/XpInfoHandler.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// Above the city map's popups (40), below the text popup (50): the popup
// opens from the HUD (10) and closes before anything else is asked.
constexpr int kXpInfoSortingOrder = 45;

// One icon's place in a column: the column's icon size and the room between
// two icons. An icon's time plate hangs 11 units under its foot and a corner
// badge (the level replay's lock, the delivery's waiting count) 6 over its
// top: packed tighter (they overlapped by 8), the icon below stood over the
// time left of the one above.
constexpr float kIconSize = 75.0f;
constexpr float kIconSpacing = 18.0f;
// Round the icons of a column's window: the column counts the icons its
// window holds from its height, a part of one from 0.85 up.
constexpr float kColumnMargin = 6.0f;

// The order of the icons in each column, top first.
std::shared_ptr<const HUDOrderData> OrderAsset() {
  auto data = std::make_shared<HUDOrderData>();
  for (int id = static_cast<int>(Left_HUDItems::Leaderboard); id <= static_cast<int>(Left_HUDItems::KinoaEvents); ++id)
    data->HUDLeftItems.push_back(static_cast<Left_HUDItems>(id));
  // The daily quests first: the quest lessons point at that icon.
  data->HUDRightItems.push_back(Right_HUDItems::DailyQuest);
  for (int id = static_cast<int>(Right_HUDItems::StarterPack); id <= static_cast<int>(Right_HUDItems::Community); ++id)
    if (id != static_cast<int>(Right_HUDItems::DailyQuest))
      data->HUDRightItems.push_back(static_cast<Right_HUDItems>(id));
  return data;
}

struct Column {
  HUDScrollContent* scroll = nullptr;
  Transform* content = nullptr;
};

// A column of `capacity` icons at `at` from the HUD's point `anchor`: its
// window (first child, hidden on the exterior upgrade screen) with the icons'
// content, and the two arrows stacked beside it (on its inner side).
Column BuildColumn(const std::string& name, Transform* hud, HUDContentSide side, int capacity, Vector2 at,
                   Vector2 anchor) {
  // `capacity` icons and the room between them, and a margin.
  const float height =
      kIconSize * static_cast<float>(capacity) + kIconSpacing * static_cast<float>(capacity - 1) + kColumnMargin;
  const float width = 80.0f;
  const float arrows = 44.0f;
  ui::RectTransform* root = Node(name, hud, {width + arrows, height}, at, anchor);
  GameObject* go = root->gameObject();
  // The window on the screen's edge, the arrows towards the middle.
  const float inward = side == HUDContentSide::Right ? -1.0f : 1.0f;
  const float viewX = -inward * arrows / 2;
  const float arrowX = inward * width / 2;

  ui::RectTransform* view = Node("View", T(root), {width, height}, {viewX, 0});
  view->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* content = Node("Content", T(view), {width, height}, {0, 0}, {0.5f, 1.0f});
  auto* layout = content->gameObject()->AddComponent<ui::VerticalLayoutGroup>();
  layout->set_spacing(kIconSpacing);
  layout->set_childAlignment(ui::TextAnchor::UpperCenter);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  auto* fitter = content->gameObject()->AddComponent<ui::ContentSizeFitter>();
  fitter->set_verticalFit(ui::ContentSizeFitter::FitMode::PreferredSize);

  auto* scrollRect = view->gameObject()->AddComponent<ui::ScrollRect>();
  scrollRect->content = content;
  scrollRect->viewport = view;
  scrollRect->horizontal = false;
  scrollRect->movementType = ui::ScrollRect::MovementType::Clamped;

  auto* scroll = go->AddComponent<HUDScrollContent>();
  scroll->HUDItemData = OrderAsset();
  scroll->contentSide = side;
  scroll->content = content;
  scroll->view = view;
  scroll->scrollRect = scrollRect;
  scroll->itemSize = kIconSize;
  scroll->spacing = kIconSpacing;
  scroll->maxItemCapacityLeft = side == HUDContentSide::Left ? capacity : scroll->maxItemCapacityLeft;
  scroll->maxItemCapacityRight = side == HUDContentSide::Right ? capacity : scroll->maxItemCapacityRight;

  ui::Button* up = PictureButton("UpArrow", T(root), "Icon_ArrowUp", {40, 34}, {arrowX, 18});
  ui::Button* down = PictureButton("DownArrow", T(root), "Icon_ArrowDown", {40, 34}, {arrowX, -18});
  up->onClick.AddPersistentListener(scroll, &HUDScrollContent::onClickUpArrow);
  down->onClick.AddPersistentListener(scroll, &HUDScrollContent::onClickDownArrow);
  scroll->upArrowBtn = Hidden(up->gameObject());
  scroll->downArrowBtn = Hidden(down->gameObject());
  return {scroll, T(content)};
}

// One icon of a column, hidden until its feature shows it.
ui::Button* BuildIcon(const std::string& name, Transform* content, HUDItems id, const std::string& sprite) {
  ui::Button* icon = PictureButton(name, content, sprite, {kIconSize, kIconSize}, {0, 0}, {0.5f, 1.0f});
  icon->gameObject()->AddComponent<HUDScrollItem>()->HUDId = id;
  Hidden(icon->gameObject());
  return icon;
}

GameObject* BuildXpInfoPopup() {
  ui::Canvas* canvas = RootCanvas("Canvas_XpInfo", kXpInfoSortingOrder);
  GameObject* root = canvas->gameObject();
  auto* popup = root->AddComponent<XpInfoPopup>();
  Dimmer("Dimmer", T(canvas));
  ui::Image* panel = Panel("Panel", T(canvas), {720, 420}, {0, 0}, palette::kPanel);
  Picture("XpIcon", T(panel), "Icon_XP", {96, 96}, {0, 130});
  LocalisedLabel("Title", T(panel), "xpInfoTitle", {640, 56}, {0, 50}, Style(36, palette::kText, true));
  LocalisedLabel("Text", T(panel), "xpInfoText", {640, 130}, {0, -50}, Style(24));
  ui::Button* ok = TextButton("OkButton", T(panel), "ok", {240, 70}, {0, -160}, palette::kGreen);
  ui::Button* close = CloseCross(panel);
  for (ui::Button* button : {ok, close}) button->onClick.AddPersistentListener(popup, &XpInfoPopup::HidePopup);
  return root;
}

}  // namespace

SideHudView BuildSideHud(Transform* hud) {
  SideHudView v;
  // Along the left edge under the offers' row (slots 0-3 under the level
  // bar): the events' column, three icons high, for the event icons; its first icon stands
  // above the first street's title, clear of the level bar's star (its foot
  // 89 units below the top). Right under the star, at the row's own top, the
  // first event icon stood over the starter pack's slot.
  Column left =
      BuildColumn("LeftHUD", hud, HUDContentSide::Left, 3, {16, kHUDOfferSlotTop - kHUDOfferSlotSize.y - 2}, {0, 1});
  // At the right edge between the counters (their bottom 76 units below the
  // top of a wide screen) and the streets' top row (its cards' tops 152 below
  // it, where at 246 the icon's foot reached 2 units over the card there):
  // one icon shows, the arrows scroll to the others. The window's middle
  // stands so that its top, where the icon hangs, meets the counters' foot.
  Column right = BuildColumn("RightHUD", hud, HUDContentSide::Right, 1, {-24, 243.5f}, {1, 0.5f});
  v.left = left.scroll;
  v.right = right.scroll;
  // On the tall HUD the quests' column stands under the stacked counters
  // (clear of the city map's street names), the events' under the offers'
  // rows; on the short one the quests' beside the offers under the counters,
  // at the right edge, the events' under the offers at the left. On the low
  // one the quests' icon stands right under the counters: lower, it stood
  // 10 pixels over the corner of the street card beside it.
  if (HudRoomFitter* fitter = HudRoomFitterOf(hud->gameObject())) {
    fitter->Keep(ui::RectTransform::Of(right.scroll->gameObject()), {{1, 1}, {-24, -136}}, {{1, 1}, {-1, -62}},
                 HudSpot{{1, 1}, {-1, -45}});
    fitter->Keep(ui::RectTransform::Of(left.scroll->gameObject()),
                 {{0, 1}, {16, kHUDTallSlotTop - kHUDOfferSlotSize.y - 2}}, {{0, 1}, {16, -124}});
  }

  // The festival's icon in the events' column, shown by its own handler.
  festivalhudscene::AddFestivalHudIcon(left.content, left.scroll->gameObject());

  // --- The streak's icon (HUD id 6) and its handler ---
  streakviews::BuildStreakHudIcon(left.content, hud, kIconSize);
  // --- The race's icon (HUD id 7) and its handler ---
  raceviews::BuildRaceHudIcon(left.content, hud, kIconSize);
  // --- The merge event's icon (HUD id 8) and its handler ---
  mergegame::BuildMergeHudIcon(left.content, hud, kIconSize);
  // --- The delivery event's icon (HUD id 9) and its handler ---
  voredviews::BuildVoredHudIcon(left.content, hud, kIconSize);
  // --- The reward tower's icon (HUD id 5) and its handler ---
  towerviews::BuildTowerHudIcon(left.content, hud, kIconSize);
  // --- The seasonal event's button (HUD id 2, the carnival's place), shown by its popups ---
  seasonalviews::BuildSeasonalHudIcon(left.content, kIconSize);
  // --- The star jar's button (HUD id 4) and its handler ---
  starjarviews::BuildStarJarHudIcon(left.content, hud, kIconSize);
  // --- Level replay's icon (HUD id 107) and its handler ---
  levelreplayviews::BuildLevelReplayHudIcon(left.content, hud, kIconSize);
  // --- The weekly league's icon (HUD id 0), shown by the league ---
  leagueviews::BuildLeagueHudIcon(left.content, kIconSize);
  // --- The weekly league's screens the popup queue opens (hidden) ---
  leagueviews::PlaceLeagueScreens();
  // --- The weekly chef challenge's icon (HUD id 3), shown by its screens ---
  chefviews::BuildSuperChefHudIcon(left.content, kIconSize);
  // --- Its bakery twin's icon, shown by its screens ---
  chefviews::BuildPelbinHudIcon(left.content, kIconSize);
  // --- The milestone campaigns' icon (HUD id 10), shown by its handler ---
  campaignviews::BuildCampaignEventsHudIcon(left.content, hud, kIconSize);

  ui::Button* quest = BuildIcon("DailyQuestIcon", right.content, HUDItems::DailyQuest, "Icon_Missions");
  quest->onClick.AddListener([] { contracts::Get<contracts::Quests>().OnClickShowUIButton(); });
  v.dailyQuestIcon = quest->gameObject();
  // The friend referral's icon (shown with the quests' icon below) opens its share popup.
  ui::Button* refer = BuildIcon("FriendReferIcon", right.content, HUDItems::FriendRefer, "Icon_FreeInvite");
  refer->onClick.AddListener([] { contracts::Get<contracts::Social>().OpenPopUp(); });
  // Under them, the community popup's icon, shown by its own holder.
  AddCommunityHudIcon(right.content, hud, kIconSize);
  // The campaign's icon, shown by its handler while a campaign's offer is open.
  campaignviews::BuildCampaignHudIcon(right.content, hud, kIconSize);
  // The daily challenge's icon, shown by its handler while today's challenge runs.
  dailychallengeviews::BuildDailyChallengeHudIcon(right.content, hud, kIconSize);

  // The icons whose features show them on the city map; the daily-quest
  // icon only while its flag holds, the referral's while the referral is on
  // and the player has come far enough for it.
  auto* icons = right.scroll->gameObject()->AddComponent<EnableDisableIcons>();
  icons->iconsList = std::vector<engine::Ref<GameObject>>{engine::Ref<GameObject>(v.dailyQuestIcon),
                                                          engine::Ref<GameObject>(refer->gameObject())};
  icons->allowedStates = {StateID::CitySelectionState};
  return v;
}

void RegisterXpInfoTemplate() {
  engine::Engine& engine = engine::Engine::Current();
  const std::string name(XpInfoHandler::XP_INFO_POPUP_NAME);
  if (!engine.PrefabTemplate(name)) engine.RegisterPrefab(name, BuildXpInfoPopup);
}

XpInfoHandler* AddXpInfo(GameObject* xpBar) {
  auto* handler = GameObject::Create("XpInfoHandler")->AddComponent<XpInfoHandler>();
  if (!xpBar) return handler;
  // The bar's whole group takes the tap.
  auto* target = xpBar->AddComponent<ui::Image>();
  target->set_color(palette::kClear);
  auto* button = xpBar->AddComponent<ui::Button>();
  button->onClick.AddPersistentListener(handler, &XpInfoHandler::DisplayInfoPopup);
  return handler;
}

}  // namespace startup
