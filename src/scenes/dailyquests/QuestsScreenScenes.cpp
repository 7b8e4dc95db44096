#include "scenes/dailyquests/QuestsScreenScenes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "app/menusystem/MenuSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "progression/dailyquests/screen/DailyQuestUIHandler.h"
#include "progression/dailyquests/screen/QuestRows.h"
#include "progression/levelmap/LevelSelection.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/store/trails/RewardTrails.h"

namespace dailyquestsscene {

using namespace viewkit;
using dailyquests::DailyQuestUIHandler;
using dailyquests::UIForDailyQuest;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kRow{0.96f, 0.92f, 0.84f, 1};
constexpr engine::Color kRowText{0.20f, 0.16f, 0.12f, 1};
constexpr engine::Color kLock{0.10f, 0.10f, 0.12f, 0.82f};
constexpr Vector2 kPanelSize{1120, 640};
constexpr float kRowWidth = 1040.0f;
constexpr float kRowHeight = 104.0f;
constexpr float kPanelY = -20;
constexpr float kDailyPageY = -40;
constexpr float kClaimAllY = -235;
constexpr float kNoteWidth = 900;

// The icons' placeholder words, indexed as the rows pick them.
// The quests' pictures, by icon index: a dish, a drink, a dessert, won
// levels, customers (any, then the six named ones), coins, a tip jar, stars,
// a street's level, new levels, and the four kinds of upgrade.
struct QuestIconArt {
  const char* iconSprite;
};
constexpr QuestIconArt kQuestIconArt[dailyquests::kQuestIconCount] = {{.iconSprite = "Plate_QuestDish"},
                                                                      {.iconSprite = "Cup_QuestDrink"},
                                                                      {.iconSprite = "CheeseCake_QuestDessert"},
                                                                      {.iconSprite = "Icon_Level"},
                                                                      {.iconSprite = "Icon_Customer"},
                                                                      {.iconSprite = "Customer_Quest1"},
                                                                      {.iconSprite = "Customer_Quest2"},
                                                                      {.iconSprite = "Customer_Quest3"},
                                                                      {.iconSprite = "Customer_Quest4"},
                                                                      {.iconSprite = "Customer_Quest5"},
                                                                      {.iconSprite = "Customer_Quest6"},
                                                                      {.iconSprite = "Icon_Coin"},
                                                                      {.iconSprite = "Jar_QuestTips"},
                                                                      {.iconSprite = "Icon_Star"},
                                                                      {.iconSprite = "Icon_Level"},
                                                                      {.iconSprite = "Icon_Level"},
                                                                      {.iconSprite = "Icon_KitchenUpgrade"},
                                                                      {.iconSprite = "Pan_QuestAppliance"},
                                                                      {.iconSprite = "Sauce_QuestIngredient"},
                                                                      {.iconSprite = "Icon_ExteriorUpgrade"}};

LabelStyle Left(int size, engine::Color color, bool bold = false) {
  LabelStyle s = Style(size, color, bold);
  s.align = ui::TextAnchor::MiddleLeft;
  return s;
}

ui::Image* Filled(ui::Image* image) {
  image->set_type(ui::Image::Type::Filled);
  image->set_fillMethod(ui::Image::FillMethod::Horizontal);
  image->set_fillAmount(0.0f);
  return image;
}

void BuildRow(Transform* list, int i, DailyQuestUIHandler& screen) {
  UIForDailyQuest r;
  ui::Image* face = Panel("DailyQuestRow" + std::to_string(i + 1), list, {kRowWidth, kRowHeight},
                          {0, 118 - (kRowHeight + 12) * i}, kRow);
  Transform* at = T(face);
  r.row = face->gameObject();
  // The quest's picture: one of twenty, with the level number under it on
  // three of them.
  ui::Image* iconPlate = Panel("Icon", at, {84, 84}, {-466, 0}, palette::kPanelLight);
  for (int k = 0; k < dailyquests::kQuestIconCount; ++k) {
    ui::Image* picture =
        Picture("Icon_" + std::to_string(k), T(iconPlate), kQuestIconArt[k].iconSprite, {56, 56}, {0, 10});
    picture->set_preserveAspect(true);
    picture->set_raycastTarget(false);
    r.questImageType.emplace_back(Hidden(picture->gameObject()));
  }
  r.iconText = Label("IconNumber", T(iconPlate), {84, 26}, {0, -28}, Style(22, palette::kLink, true));
  r.questTitle = Label("Title", at, {470, 34}, {-170, 24}, Left(24, kRowText, true));
  r.questDescription = Label("Description", at, {470, 50}, {-170, -18}, Left(18, kRowText));
  // Progress.
  Panel("ProgressTrack", at, {200, 20}, {180, -16}, palette::kTrack);
  r.questProgressBar = Filled(Panel("ProgressBar", at, {200, 20}, {180, -16}, palette::kGreen));
  r.questProgressValue = Label("Progress", at, {200, 28}, {180, 14}, Style(20, kRowText, true));
  // Reward.
  ui::RectTransform* reward = Node("RewardBar", at, {120, 40}, {345, 0});
  r.go_RewardBar = reward->gameObject();
  r.coinIcon = Hidden(Picture("Coin", T(reward), "Icon_Coin", {32, 32}, {-36, 0})->gameObject());
  r.gemIcon = Picture("Gem", T(reward), "Icon_Gem", {32, 32}, {-36, 0})->gameObject();
  r.questRewardAmount = Label("Reward", T(reward), {80, 32}, {22, 0}, Style(20, kRowText, true));
  // The claim states.
  ui::Button* claim =
      TextButton("DailyQuestClaim" + std::to_string(i + 1), at, "claim", {110, 54}, {455, 0}, palette::kGreen, 22);
  claim->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::OnClaimQuestButtonClick, i);
  r.claimButton = Hidden(claim->gameObject());
  ui::Image* grey = Panel("ClaimGray", at, {110, 54}, {455, 0}, palette::kGrey);
  LocalisedLabel("Text", T(grey), "claim", {110, 54}, {}, Style(22));
  r.claimButton_gray = grey->gameObject();
  r.claimedButton = Hidden(Picture("Claimed", at, "Check_On", {54, 54}, {455, 0})->gameObject());
  // The cover of a quest not open yet.
  ui::Image* lock = Panel("Lock", at, {kRowWidth, kRowHeight}, {}, kLock);
  Picture("LockIcon", T(lock), "Icon_Lock", {48, 48}, {0, 0});
  r.go_LockSection = Hidden(lock->gameObject());
  screen.questUIObjects.push_back(r);
}

void BuildMilestone(Transform* page, DailyQuestUIHandler& screen) {
  ui::RectTransform* header = Node("Milestone", page, {kRowWidth, 80}, {0, 205});
  screen.milestoneParent = header->gameObject();
  Transform* at = T(header);
  screen.txt_HudDescription = Label("Description", at, {420, 30}, {-300, 18}, Left(20, palette::kText));
  ui::RectTransform* bar = Node("DailyQuestMilestoneBar", at, {420, 26}, {-300, -16});
  Panel("Track", T(bar), {420, 26}, {}, palette::kTrack);
  screen.img_HUDProgressBar = Filled(Panel("Fill", T(bar), {420, 26}, {}, palette::kOrange));
  screen.txt_TopRewardProgression = Label("Progress", T(bar), {420, 26}, {}, Style(20, palette::kText, true));
  screen.anim_GiftBoxInTopBar = Hidden(Picture("GiftBox", at, "GiftBox", {70, 70}, {-30, 0})->gameObject());
  ui::Button* claim = TextButton("DailyQuestMilestoneClaim", at, "claim", {130, 54}, {80, 0}, palette::kGreen, 22);
  claim->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::OnHUDClaim);
  screen.go_HUDClaimButton_Green = Hidden(claim->gameObject());
  ui::Image* grey = Panel("MilestoneClaimGray", at, {130, 54}, {80, 0}, palette::kGrey);
  LocalisedLabel("Text", T(grey), "claim", {130, 54}, {}, Style(22));
  screen.go_HUDClaimButton_Gray = grey->gameObject();
  // The time left in the quest day.
  ui::RectTransform* timer = Node("Timer", at, {300, 60}, {360, 0});
  screen.timerParent = timer->gameObject();
  LocalisedLabel("Label", T(timer), "questRefreshIn", {300, 24}, {0, 16}, Style(18));
  screen.txt_QuestRefreshTimer =
      Label("DailyQuestRefreshTimer", T(timer), {300, 32}, {0, -12}, Style(26, palette::kLink, true), "--:--:--");
}

// A note shown in place of the list.
GameObject* Note(Transform* page, const std::string& name, const std::string& key) {
  ui::Image* plate = Panel(name, page, {kRowWidth, 300}, {0, -20}, palette::kPanelLight);
  LocalisedLabel("Text", T(plate), key, {900, 80}, {0, 40}, Style(28, palette::kText, true));
  return Hidden(plate->gameObject());
}

void BuildDailyPage(Transform* panel, DailyQuestUIHandler& screen) {
  ui::RectTransform* page = Node("Page_DailyQuest", panel, {kPanelSize.x, 520}, {0, kDailyPageY});
  screen.go_DailyQuest = page->gameObject();
  Transform* at = T(page);
  BuildMilestone(at, screen);
  ui::RectTransform* list = Node("QuestList", at, {kRowWidth, 380}, {0, -40});
  screen.go_QuestUI = Hidden(list->gameObject());
  screen.go_QuestDescription =
      Hidden(LocalisedLabel("QuestDescription", T(list), "questDescription", {kRowWidth, 24}, {0, 186}, Style(18))
                 ->gameObject());
  for (int i = 0; i < kQuestRows; ++i) BuildRow(T(list), i, screen);

  screen.go_NoInternet = Note(at, "NoInternet", "noInternetConnection");
  ui::Button* retry =
      TextButton("RetryButton", T(screen.go_NoInternet.get()), "retry", {200, 64}, {0, -60}, palette::kGreen, 26);
  retry->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::OnRetryInternetConnection);
  screen.go_QuestDisabled = Note(at, "QuestDisabled", "questLocked");
  screen.go_QuestABTesting_Disabled = Note(at, "QuestUnavailable", "questUnavailable");
  screen.go_AllQuestCompleted = Note(at, "AllQuestCompleted", "allQuestCompleted");
  screen.txt_TimerAllQuestComplete = Label("Timer", T(screen.go_AllQuestCompleted.get()), {400, 40}, {0, -40},
                                           Style(30, palette::kLink, true), "--:--:--");
  Hidden(page->gameObject());
}

void BuildGrandRewardPopup(Transform* root, DailyQuestUIHandler& screen) {
  Popup popup = MakePopup("DailyQuestMilestonePopup", root, {560, 360});
  Transform* at = T(popup.panel);
  LocalisedLabel("Title", at, "milestoneReward", {500, 50}, {0, 130}, Style(32, palette::kText, true));
  Picture("GiftBox", at, "GiftBox", {110, 110}, {0, 50});
  ui::RectTransform* coins = Node("Coins", at, {200, 50}, {-110, -40});
  Picture("Coin", T(coins), "Icon_Coin", {40, 40}, {-60, 0});
  screen.txt_grandRewardCoin = Label("Amount", T(coins), {120, 44}, {20, 0}, Style(28, palette::kText, true));
  screen.grandRewardCoinBox = coins->gameObject();
  ui::RectTransform* gems = Node("Gems", at, {200, 50}, {110, -40});
  Picture("Gem", T(gems), "Icon_Gem", {40, 40}, {-60, 0});
  screen.txt_grandRewardGem = Label("Amount", T(gems), {120, 44}, {20, 0}, Style(28, palette::kText, true));
  screen.grandRewardGemBox = gems->gameObject();
  ui::Button* ok = TextButton("DailyQuestMilestoneOk", at, "ok", {200, 64}, {0, -130}, palette::kGreen);
  ok->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::OnGrandRewardOkClick);
  screen.go_GrandRewardPopUp = popup.root;
}

void BuildUnclaimedPopup(Transform* root, DailyQuestUIHandler& screen) {
  Popup popup = MakePopup("DailyQuestUnclaimedPopup", root, {600, 320});
  Transform* at = T(popup.panel);
  LocalisedLabel("Text", at, "questAutoClaimed", {540, 160}, {0, 40}, Style(26));
  ui::Button* ok = TextButton("DailyQuestUnclaimedOk", at, "ok", {200, 64}, {0, -100}, palette::kGreen);
  ok->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::CloseUnlockedQuestUI);
  screen.go_UnClaimedQuestUI = popup.root;
}

// The opener stands in the level map's row of bottom buttons but on the menu
// HUD, whose canvas a small window draws larger than the map's (so the HUD's
// texts keep readable): it takes the map's scale, at the place the map's
// scale gives its corner, so it stays the trophy's size and clear of the
// kitchen and decor buttons. Laid out again only when either canvas's factor
// changes.
class OpenerAtMapScale : public engine::Behaviour {
  TRV_COMPONENT(OpenerAtMapScale, "Tarvello.DailyQuests.OpenerAtMapScale")
 public:
  engine::Ref<ui::RectTransform> holder;
  // The map's objects are made when it is first opened: its canvas is read
  // from its kitchen button once there.
  engine::Ref<LevelSelection> levelMap;
  Vector2 at;

  void LateUpdate() override {
    ui::RectTransform* h = holder.get();
    ui::Button* mapButton = levelMap.get() ? levelMap->upgradeButton.get() : nullptr;
    ui::Canvas* m = mapButton ? mapButton->gameObject()->GetComponentInParent<ui::Canvas>() : nullptr;
    m = m ? m->rootCanvas() : nullptr;
    ui::Canvas* own = h ? h->gameObject()->GetComponentInParent<ui::Canvas>() : nullptr;
    own = own ? own->rootCanvas() : nullptr;
    if (!h || !m || !own || !(m->scaleFactor() > 0) || !(own->scaleFactor() > 0)) return;
    const float ratio = m->scaleFactor() / own->scaleFactor();
    if (ratio == applied_) return;
    applied_ = ratio;
    h->transform()->set_localScale({ratio, ratio, 1});
    h->set_anchoredPosition(at * ratio);
  }

 private:
  float applied_ = 0;
};

GameObject* BuildOpener(GameObject* menuHUD, DailyQuestUIHandler& screen) {
  if (!menuHUD) return nullptr;
  // Along the bottom bar, after the level map's map, settings and trophy buttons.
  ui::RectTransform* holder = Node("DailyQuestSystem", T(menuHUD), {120, 120}, {348, 12}, {0.0f, 0.0f});
  ui::Button* button = PictureButton("DailyQuestIconButton", T(holder), "Icon_Missions", {100, 100}, {});
  button->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::OnClickShowUIButton);
  ui::Image* dot = Panel("Notification", T(button), {28, 28}, {38, 38}, palette::kRed);
  Label("Text", T(dot), {28, 28}, {}, Style(20, palette::kText, true), "!");
  screen.go_NotificationOnQuestButton.emplace_back(Hidden(dot->gameObject()));
  screen.go_NotificationMain =
      Hidden(Panel("NotificationMain", T(holder), {18, 18}, {-44, 44}, palette::kRed)->gameObject());
  return Hidden(holder->gameObject());
}

// --- The achievements and missions tabs ---

constexpr float kTabRowWidth = 1000.0f;
constexpr float kTabRowHeight = 88.0f;
constexpr Vector2 kTabListSize{1040, 420};
// A tab row's parts across the desktop's row, from its middle as read left
// to right: the icon, the title over the description, the progress over its
// bar, the reward and the claim (or its tick).
constexpr float kTabIconX = -455, kTabTextX = -190, kTabProgressX = 125, kTabRewardX = 300, kTabClaimX = 445;
constexpr float kTabTextWidth = 420, kTabProgressWidth = 170;

// One row of the tabs' template (its Arabic twin reads from the right).
dailyquests::UIForAchievement* BuildTabRow(Transform* grid, bool arabic) {
  const float m = arabic ? -1.0f : 1.0f;
  auto x = [m](float at) { return m * at; };
  const ui::TextAnchor side = arabic ? ui::TextAnchor::MiddleRight : ui::TextAnchor::MiddleLeft;
  auto sided = [side](int size, bool bold) {
    LabelStyle st = Style(size, kRowText, bold);
    st.align = side;
    return st;
  };
  ui::Image* face =
      Panel(arabic ? "TabRow_Arabic" : "TabRow", grid, {kTabRowWidth, kTabRowHeight}, {}, kRow, {0.5f, 1.0f});
  Transform* at = T(face);
  auto* row = face->gameObject()->AddComponent<dailyquests::UIForAchievement>();
  dailyquests::AchievementNewUI& r = row->achievementUI;
  row->achievementAndMissionsSprite = {"Icon_Trophy", "Icon_Missions"};
  row->img_DisplayIcon = Picture("Icon", at, "Icon_Trophy", {64, 64}, {x(kTabIconX), 0});
  r.titleText = Label("Title", at, {kTabTextWidth, 30}, {x(kTabTextX), 16}, sided(22, true));
  r.descriptionText = Label("Description", at, {kTabTextWidth, 26}, {x(kTabTextX), -14}, sided(17, false));
  Panel("ProgressTrack", at, {kTabProgressWidth, 18}, {x(kTabProgressX), -14}, palette::kTrack);
  r.achievementProgressBar =
      Filled(Panel("ProgressBar", at, {kTabProgressWidth, 18}, {x(kTabProgressX), -14}, palette::kGreen));
  r.currentProgressText =
      Label("Progress", at, {kTabProgressWidth, 24}, {x(kTabProgressX), 12}, Style(18, kRowText, true));
  ui::RectTransform* info = Node("ClaimInfo", at, {150, 70}, {x(kTabRewardX), 0});
  r.claimInfoObject = info->gameObject();
  r.statusText = Label("Status", T(info), {150, 24}, {0, 18}, Style(16, kRowText));
  Label("XPMark", T(info), {36, 26}, {x(-52), -12}, Style(16, palette::kBlue, true), "XP");
  r.xpText = Label("XP", T(info), {44, 26}, {x(-17), -12}, Style(18, kRowText, true));
  r.xp = T(Node("XPFrom", T(info), {1, 1}, {x(-17), -12})->gameObject());
  Picture("Coin", T(info), "Icon_Coin", {24, 24}, {x(18), -12});
  r.rewardText = Label("Coins", T(info), {56, 26}, {x(50), -12}, Style(18, kRowText, true));
  r.coin = T(info)->Find("Coin");
  r.tickObject = Hidden(Picture("Tick", at, "Check_On", {48, 48}, {x(kTabClaimX), 0})->gameObject());
  ui::Button* claim = TextButton("ClaimButton", at, "claim", {110, 52}, {x(kTabClaimX), 0}, palette::kGreen, 22);
  claim->onClick.AddPersistentListener(row, &dailyquests::UIForAchievement::ClaimAchievements);
  r.claimButtonObject = Hidden(claim->gameObject());
  ui::Image* grey = Panel("ClaimGray", at, {110, 52}, {x(kTabClaimX), 0}, palette::kGrey);
  LocalisedLabel("Text", T(grey), "claim", {110, 52}, {}, Style(22));
  r.claimButtonGray = Hidden(grey->gameObject());
  return row;
}

// A tab's page: the scrolling list of its rows and its claim-all button.
GameObject* BuildTabPage(Transform* panel, const std::string& name, const std::string& claimAllName,
                         engine::Ref<GameObject>& grid, engine::Ref<ui::Button>& claimAll,
                         DailyQuestUIHandler& screen) {
  ui::RectTransform* page = Node(name, panel, {kPanelSize.x, 540}, {0, -40});
  ui::Image* view = Panel(name + "_List", T(page), kTabListSize, {0, 10}, palette::kPanelLight);
  view->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* content = Node(name + "_Grid", T(view), {kTabRowWidth, kTabListSize.y}, {0, 0}, {0.5f, 1.0f});
  auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = kTabRowHeight;
  grid = content->gameObject();
  ui::Button* all = TextButton(claimAllName, T(page), "claimAll", {240, 60}, {0, kClaimAllY}, palette::kGreen, 24);
  all->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::ClaimAll);
  claimAll = all;
  return Hidden(page->gameObject());
}

// The screen's least scale: its smallest texts (a row's status and XP mark,
// 16 units) at 12 pixels. The desktop's panel and rows take that much room
// and more; a smaller window (a phone's short landscape, a portrait) gets a
// panel as large as the window, its tab lists as wide and as tall as the
// panel holds with their rows narrowed to the list, and the lists scroll,
// where the desktop's whole panel was drawn at 45 % with its rows' texts at
// 7 pixels. The daily page, which does not scroll, is drawn smaller to fit.
constexpr float kQuestsSmallestFactor = 0.75f;
constexpr Vector2 kQuestsDesktopRoom{kPanelSize.x + 40, kPanelSize.y + 40};
constexpr float kTabsBand = 100;  // the tabs over the pages
constexpr float kWindowMargin = 8;
// The tabs as built: 240 units wide, 20 apart, the first at -280 (mirrored
// in Arabic); that row and the close cross need a panel 900 units wide.
constexpr float kTabWidth = 240, kTabGap = 20, kFirstTabX = -280, kTabsRoom = 900, kCloseRoom = 90;
// The daily page's parts from its milestone's top (245 units over the page's
// middle) to its list's foot (230 under it).
constexpr float kDailyContentHeight = 475;
constexpr float kDailyContentMiddle = 7.5f;

// A tab row laid out `width` wide, and taller on a small window, where its
// description takes two lines at a readable size (at one line it shrank to
// half). The icon and the reward and claim keep their distance from the
// row's ends; the progress gives up to 70 units of its width and the title
// and description take what is left between them.
constexpr float kTallTabRowHeight = 112;
void FitTabRow(ui::RectTransform* row, float width, bool tall) {
  if (!row) return;
  const float m = row->gameObject()->name() == "TabRow_Arabic" ? -1.0f : 1.0f;
  const float d = std::max(0.0f, (kTabRowWidth - width) / 2);
  const float p = std::min(0.8f * d, 70.0f);
  row->set_sizeDelta({kTabRowWidth - 2 * d, tall ? kTallTabRowHeight : kTabRowHeight});
  engine::Transform* t = row->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    ui::RectTransform* part = ui::RectTransform::Of(t->GetChild(i)->gameObject());
    if (!part) continue;
    const std::string& name = part->gameObject()->name();
    const Vector2 at = part->anchoredPosition();
    auto place = [&](float x, float y) { part->set_anchoredPosition({m * x, y}); };
    auto wide = [&](float w, float h) { part->set_sizeDelta({w, h}); };
    if (name == "Icon") {
      place(kTabIconX + d, at.y);
    } else if (name == "Title") {
      place(kTabTextX + p / 2, tall ? 30.0f : 16.0f);
      wide(kTabTextWidth - 2 * d + p, part->sizeDelta().y);
    } else if (name == "Description") {
      place(kTabTextX + p / 2, tall ? -16.0f : -14.0f);
      wide(kTabTextWidth - 2 * d + p, tall ? 46.0f : 26.0f);
    } else if (name == "ProgressTrack" || name == "ProgressBar" || name == "Progress") {
      place(kTabProgressX - d + p / 2, at.y);
      wide(kTabProgressWidth - p, part->sizeDelta().y);
    } else if (name == "ClaimInfo") {
      place(kTabRewardX - d, at.y);
    } else if (name == "Tick" || name == "ClaimButton" || name == "ClaimGray") {
      place(kTabClaimX - d, at.y);
    }
  }
}

// One tab's page: the page, its scrolling list and the list's rows, its
// claim-all button.
struct TabPage {
  engine::Ref<ui::RectTransform> page, list, grid, claimAll;
};

class QuestsRoomFitter : public viewkit::RoomFitter<Vector2> {
  TRV_COMPONENT(QuestsRoomFitter, "Tarvello.DailyQuests.QuestsRoomFitter")
 public:
  engine::Ref<ui::RectTransform> panel, close, missionsNote;
  std::vector<engine::Ref<ui::RectTransform>> tabs;
  std::vector<TabPage> pages;

  engine::Ref<DailyQuestUIHandler> screen;
  bool arabic = false;

  // A row made now, laid out for the room the screen was laid out for.
  void FitNewRow(ui::RectTransform* row) { FitTabRow(row, rowWidth_, !desktop_); }
  // The daily page, made when the screen first opens: on a small window
  // drawn as large as the panel under the tabs holds it.
  void FitDailyPage(ui::RectTransform* daily) {
    if (!daily || !panel) return;
    daily_ = daily;
    float scale = 1;
    Vector2 at{0, kDailyPageY};
    if (!desktop_) {
      const Vector2 size = panel->sizeDelta();
      scale = std::min({1.0f, size.x / kPanelSize.x, (size.y - kTabsBand - kWindowMargin) / kDailyContentHeight});
      at = {0, -(kTabsBand - kWindowMargin) / 2 - kDailyContentMiddle * scale};
    }
    daily->transform()->set_localScale({scale, scale, 1});
    daily->set_anchoredPosition(at);
  }

 protected:
  std::optional<Vector2> Measure(ui::CanvasScaler& s) override {
    if (!panel) return std::nullopt;
    return viewkit::RoomInUnits(s);
  }
  void LayOut(const Vector2& room) override {
    desktop_ = room.x >= kQuestsDesktopRoom.x && room.y >= kQuestsDesktopRoom.y;
    const Vector2 size = desktop_ ? kPanelSize
                                  : Vector2{std::min(kPanelSize.x, room.x - 2 * kWindowMargin),
                                            std::min(kPanelSize.y, room.y - 2 * kWindowMargin)};
    ui::RectTransform* p = panel.get();
    p->set_sizeDelta(size);
    p->set_anchoredPosition({0, desktop_ ? kPanelY : 0.0f});
    // The desktop's cross stands over the panel's corner; a panel as large as
    // the window keeps it inside, where it stood past the window's edge.
    const float corner = desktop_ ? 18 : 36;
    if (ui::RectTransform* c = close.get()) c->set_anchoredPosition({size.x / 2 - corner, size.y / 2 - corner});
    LayOutTabs(size);
    // A page is the panel less the tabs' band (it stands 40 units under the
    // panel's middle); on the desktop its list is 80 units narrower and 120
    // shorter, the claim-all button under it; on a small window the list
    // takes all but the button's row and the rows are as wide as the list.
    const Vector2 pageSize{size.x, size.y - kTabsBand};
    const Vector2 listSize = desktop_ ? kTabListSize : Vector2{pageSize.x - 24, pageSize.y - 84};
    rowWidth_ = desktop_ ? kTabRowWidth : listSize.x - 16;
    for (TabPage& tab : pages) {
      if (ui::RectTransform* page = tab.page.get()) page->set_sizeDelta(pageSize);
      if (ui::RectTransform* list = tab.list.get()) {
        list->set_sizeDelta(listSize);
        list->set_anchoredPosition({0, desktop_ ? 10.0f : 34.0f});
      }
      if (ui::RectTransform* grid = tab.grid.get()) {
        grid->set_sizeDelta({rowWidth_, grid->sizeDelta().y});
        engine::Transform* g = grid->transform();
        for (int i = 0; i < g->childCount(); ++i)
          if (ui::RectTransform* row = ui::RectTransform::Of(g->GetChild(i)->gameObject()))
            FitTabRow(row, rowWidth_, !desktop_);
        if (DailyQuestUIHandler* handler = screen.get()) handler->LayOutGrid(grid->gameObject());
      }
      if (ui::RectTransform* all = tab.claimAll.get())
        all->set_anchoredPosition({0, desktop_ ? kClaimAllY : -pageSize.y / 2 + 34});
    }
    if (ui::RectTransform* note = missionsNote.get())
      note->set_sizeDelta({std::min(kNoteWidth, listSize.x - 20), note->sizeDelta().y});
    if (ui::RectTransform* daily = daily_.get()) FitDailyPage(daily);
  }

 private:
  // The tabs along the panel's top; a panel narrower than the desktop's
  // three tabs and the close cross takes narrower tabs from its left edge
  // (from its right in Arabic), where the first tab stood past the window.
  void LayOutTabs(Vector2 size) {
    const bool asBuilt = size.x >= kTabsRoom;
    const float width = asBuilt ? kTabWidth : std::min(kTabWidth, (size.x - kCloseRoom - 2 * kTabGap) / 3);
    for (size_t i = 0; i < tabs.size(); ++i) {
      ui::RectTransform* t = tabs[i].get();
      if (!t) continue;
      const float n = static_cast<float>(i);
      const float x = asBuilt ? kFirstTabX + (kTabWidth + kTabGap) * n
                              : -size.x / 2 + kTabGap / 2 + width / 2 + (width + kTabGap) * n;
      t->set_anchoredPosition({arabic ? -x : x, size.y / 2 - 50});
      t->set_sizeDelta({width, t->sizeDelta().y});
      engine::Transform* tt = t->transform();
      for (int c = 0; c < tt->childCount(); ++c) {
        ui::RectTransform* part = ui::RectTransform::Of(tt->GetChild(c)->gameObject());
        if (!part) continue;
        const std::string& name = part->gameObject()->name();
        if (name == "Label") part->set_sizeDelta({width - 16, part->sizeDelta().y});
        if (name == "Selected") {
          part->set_sizeDelta({width, part->sizeDelta().y});
          if (engine::Transform* text = tt->GetChild(c)->Find("Text"))
            if (ui::RectTransform* r = ui::RectTransform::Of(text->gameObject()))
              r->set_sizeDelta({width, r->sizeDelta().y});
        }
        if (name == "Notification")
          part->set_anchoredPosition({(arabic ? -1.0f : 1.0f) * (width / 2 - 12), part->anchoredPosition().y});
      }
    }
  }

  bool desktop_ = true;
  float rowWidth_ = kTabRowWidth;
  engine::Ref<ui::RectTransform> daily_;
};

GameObject* TabDot(ui::Button* tab, bool arabic) {
  ui::Image* dot = Panel("Notification", T(tab), {28, 28}, {arabic ? -108.0f : 108.0f, 22}, palette::kRed);
  dot->set_raycastTarget(false);
  Label("Text", T(dot), {28, 28}, {}, Style(20, palette::kText, true), "!");
  return Hidden(dot->gameObject());
}

}  // namespace

QuestsScreenView BuildQuestsScreen(GameObject* hostObject, GameObject* menuHUD) {
  QuestsScreenView v;
  auto* screen = hostObject->AddComponent<DailyQuestUIHandler>();
  v.screen = screen;
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas("Canvas_DailyQuests", kQuestsScreenSortingOrder, &scaler);
  scaler->smallestScaleFactor = kQuestsSmallestFactor;
  Transform* root = T(canvas);

  ui::Image* dim = Dimmer("DailyQuestScreen", root);
  screen->questBGScreen = dim->gameObject();
  v.root = dim->gameObject();
  ui::Image* panel = Panel("Panel", T(dim), kPanelSize, {0, kPanelY}, palette::kPanel);
  Transform* at = T(panel);

  // The tabs: a grey button with the selected look over it; read from the
  // right in Arabic, as the tabs' rows are (the daily tab on the right).
  const bool arabic = Localization::IsArabicSelected();
  const char* names[] = {"QuestTabDaily", "QuestTabAchievements", "QuestTabMissions"};
  const char* keys[] = {"dailyQuests", "achievements", "missions"};
  void (DailyQuestUIHandler::*handlers[])() = {&DailyQuestUIHandler::OnClickQuest,
                                               &DailyQuestUIHandler::OnClickAchievements,
                                               &DailyQuestUIHandler::OnClickMissions};
  std::vector<ui::Button*> tabs;
  for (int t = 0; t < 3; ++t) {
    const float x = kFirstTabX + (kTabWidth + kTabGap) * static_cast<float>(t);
    ui::Button* tab = TextButton(names[t], at, keys[t], {kTabWidth, 60}, {arabic ? -x : x, 270}, palette::kGrey, 24);
    tab->onClick.AddPersistentListener(screen, handlers[t]);
    ui::Image* selected = Panel("Selected", T(tab), {240, 60}, {}, palette::kOrange);
    selected->set_raycastTarget(false);
    LocalisedLabel("Text", T(selected), keys[t], {240, 60}, {}, Style(24, palette::kText, true));
    screen->selectedTabs.emplace_back(Hidden(selected->gameObject()));
    tabs.push_back(tab);
  }
  // The achievements and the current street's missions, their rows made when
  // the screen first opens; on the city map a note stands in for the missions.
  screen->go_Achievements = BuildTabPage(at, "Page_Achievements", "ClaimAllAchievements", screen->go_AchievementsGrid,
                                         screen->claimAllAchievementBtn, *screen);
  screen->go_Missions = BuildTabPage(at, "Page_Missions", "ClaimAllMissions", screen->go_MissionsGrid,
                                     screen->claimAllMissionBtn, *screen);
  screen->go_MissionsUnlockText =
      Hidden(LocalisedLabel("MissionsUnlockText", T(screen->go_Missions.get()), "missionsUnlockText", {kNoteWidth, 60},
                            {0, 40}, Style(28, palette::kText, true))
                 ->gameObject());
  screen->go_AchievementsNotification.emplace_back(TabDot(tabs[1], arabic));
  screen->go_MissionsNotification.emplace_back(TabDot(tabs[2], arabic));
  auto* fitter = canvas->gameObject()->AddComponent<QuestsRoomFitter>();
  fitter->panel = panel->rectTransform();
  fitter->screen = screen;
  fitter->arabic = arabic;
  for (ui::Button* tab : tabs) fitter->tabs.emplace_back(ui::RectTransform::Of(tab->gameObject()));
  for (GameObject* page : {screen->go_Achievements.get(), screen->go_Missions.get()}) {
    TabPage parts;
    parts.page = ui::RectTransform::Of(page);
    if (engine::Transform* list = page->transform()->Find(page->name() + "_List")) {
      parts.list = ui::RectTransform::Of(list->gameObject());
      if (engine::Transform* grid = list->Find(page->name() + "_Grid"))
        parts.grid = ui::RectTransform::Of(grid->gameObject());
    }
    fitter->pages.push_back(parts);
  }
  fitter->pages[0].claimAll = ui::RectTransform::Of(screen->claimAllAchievementBtn->gameObject());
  fitter->pages[1].claimAll = ui::RectTransform::Of(screen->claimAllMissionBtn->gameObject());
  fitter->missionsNote = ui::RectTransform::Of(screen->go_MissionsUnlockText.get());
  // Rows are made when a tab first shows, as wide as the list is then.
  screen->makeTabRow = [fitter = engine::Ref<QuestsRoomFitter>(fitter)](Transform* grid, bool arabicRow) {
    dailyquests::UIForAchievement* row = BuildTabRow(grid, arabicRow);
    if (QuestsRoomFitter* f = fitter.get(); f && row) f->FitNewRow(ui::RectTransform::Of(row->gameObject()));
    return row;
  };
  // A claim's coins fly along the menus' reward trail to the HUD's counters.
  screen->flyToHud = [](const GameObject* from, int coins, int gems) {
    const std::optional<engine::Rect> start = engine::ui::ScreenRectOf(from);
    if (!start) return;
    std::vector<store::trails::RewardDataType> pieces;
    if (coins > 0) pieces.push_back(store::trails::RewardDataType::Coins);
    if (gems > 0) pieces.push_back(store::trails::RewardDataType::Gems);
    store::trails::PlayTrailEffect(pieces, *start, nullptr);
  };

  // The daily page is made when the screen first opens, behind the close button.
  screen->buildDailyPage = [panel = engine::Ref<ui::Image>(panel),
                            fitter = engine::Ref<QuestsRoomFitter>(fitter)](DailyQuestUIHandler& s) {
    if (ui::Image* shown = panel.get()) {
      BuildDailyPage(T(shown), s);
      if (engine::Transform* close = T(shown)->Find("DailyQuestCloseButton")) close->SetAsLastSibling();
      if (QuestsRoomFitter* f = fitter.get()) f->FitDailyPage(ui::RectTransform::Of(s.go_DailyQuest.get()));
    }
  };
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("DailyQuestCloseButton");
  fitter->close = ui::RectTransform::Of(close->gameObject());
  fitter->scaler = scaler;
  fitter->Fit();
  close->onClick.AddPersistentListener(screen, &DailyQuestUIHandler::OnClickShowUIButton);

  // The toast over everything, along the top.
  ui::Image* toast = Panel("DailyQuestToast", root, {440, 64}, {0, -60}, palette::kGreen, {0.5f, 1.0f});
  LocalisedLabel("Text", T(toast), "questCompleted", {420, 56}, {}, Style(24, palette::kText, true));
  screen->toast = Hidden(toast->gameObject());

  BuildGrandRewardPopup(root, *screen);
  BuildUnclaimedPopup(root, *screen);
  Hidden(dim->gameObject());

  screen->showOnBoardingInCitySelection = true;
  v.opener = BuildOpener(menuHUD, *screen);
  screen->go_DailyQuestSystem = v.opener;
  return v;
}

QuestsScreenView AddQuestsScreenToMenuScene(GameObject* hostObject, MenuSystem* host, GameObject* menuHUD) {
  (void)host;
  QuestsScreenView v = BuildQuestsScreen(hostObject, menuHUD);
  // The level map shows its quest system on entry and hides it on leaving.
  if (auto* levelMap = hostObject->GetComponent<LevelSelection>()) {
    levelMap->dailyQuestSystemScreen = v.opener;
    if (v.opener) {
      auto* keeper = v.opener->AddComponent<OpenerAtMapScale>();
      keeper->holder = ui::RectTransform::Of(v.opener);
      keeper->levelMap = levelMap;
      keeper->at = keeper->holder->anchoredPosition();
    }
  }
  return v;
}

}  // namespace dailyquestsscene
