#include "scenes/dailyquests/QuestsScreenScenes.h"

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

// The icons' placeholder words, indexed as the rows pick them.
constexpr const char* kIconWords[dailyquests::kQuestIconCount] = {
    "Dish",   "Drink", "Special", "Levels", "Serve", "Cust 1", "Cust 2", "Cust 3",     "Cust 4",      "Cust 5",
    "Cust 6", "Coins", "Tips",    "Stars",  "Level", "Unique", "Items",  "Appliances", "Ingredients", "Exterior"};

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
  // The quest's icon: one of twenty, with the level number on three of them.
  ui::Image* iconPlate = Panel("Icon", at, {84, 84}, {-466, 0}, palette::kPanelLight);
  for (int k = 0; k < dailyquests::kQuestIconCount; ++k) {
    ui::Text* word = Label("Icon_" + std::to_string(k), T(iconPlate), {84, 30}, {0, 18},
                           Style(15, palette::kText, true), kIconWords[k]);
    r.questImageType.emplace_back(Hidden(word->gameObject()));
  }
  r.iconText = Label("IconNumber", T(iconPlate), {84, 36}, {0, -16}, Style(26, palette::kLink, true));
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
  ui::RectTransform* page = Node("Page_DailyQuest", panel, {kPanelSize.x, 520}, {0, -40});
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
  row->img_DisplayIcon = Picture("Icon", at, "Icon_Trophy", {64, 64}, {x(-455), 0});
  r.titleText = Label("Title", at, {420, 30}, {x(-190), 16}, sided(22, true));
  r.descriptionText = Label("Description", at, {420, 26}, {x(-190), -14}, sided(17, false));
  Panel("ProgressTrack", at, {170, 18}, {x(125), -14}, palette::kTrack);
  r.achievementProgressBar = Filled(Panel("ProgressBar", at, {170, 18}, {x(125), -14}, palette::kGreen));
  r.currentProgressText = Label("Progress", at, {170, 24}, {x(125), 12}, Style(18, kRowText, true));
  ui::RectTransform* info = Node("ClaimInfo", at, {150, 70}, {x(300), 0});
  r.claimInfoObject = info->gameObject();
  r.statusText = Label("Status", T(info), {150, 24}, {0, 18}, Style(16, kRowText));
  Label("XPMark", T(info), {36, 26}, {x(-52), -12}, Style(16, palette::kBlue, true), "XP");
  r.xpText = Label("XP", T(info), {44, 26}, {x(-17), -12}, Style(18, kRowText, true));
  r.xp = T(Node("XPFrom", T(info), {1, 1}, {x(-17), -12})->gameObject());
  Picture("Coin", T(info), "Icon_Coin", {24, 24}, {x(18), -12});
  r.rewardText = Label("Coins", T(info), {56, 26}, {x(50), -12}, Style(18, kRowText, true));
  r.coin = T(info)->Find("Coin");
  r.tickObject = Hidden(Picture("Tick", at, "Check_On", {48, 48}, {x(445), 0})->gameObject());
  ui::Button* claim = TextButton("ClaimButton", at, "claim", {110, 52}, {x(445), 0}, palette::kGreen, 22);
  claim->onClick.AddPersistentListener(row, &dailyquests::UIForAchievement::ClaimAchievements);
  r.claimButtonObject = Hidden(claim->gameObject());
  ui::Image* grey = Panel("ClaimGray", at, {110, 52}, {x(445), 0}, palette::kGrey);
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
  ui::Button* all = TextButton(claimAllName, T(page), "claimAll", {240, 60}, {0, -235}, palette::kGreen, 24);
  all->onClick.AddPersistentListener(&screen, &DailyQuestUIHandler::ClaimAll);
  claimAll = all;
  return Hidden(page->gameObject());
}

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
  ui::Canvas* canvas = RootCanvas("Canvas_DailyQuests", kQuestsScreenSortingOrder);
  Transform* root = T(canvas);

  ui::Image* dim = Dimmer("DailyQuestScreen", root);
  screen->questBGScreen = dim->gameObject();
  v.root = dim->gameObject();
  ui::Image* panel = Panel("Panel", T(dim), kPanelSize, {0, -20}, palette::kPanel);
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
    const float x = -280.0f + 260.0f * static_cast<float>(t);
    ui::Button* tab = TextButton(names[t], at, keys[t], {240, 60}, {arabic ? -x : x, 270}, palette::kGrey, 24);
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
      Hidden(LocalisedLabel("MissionsUnlockText", T(screen->go_Missions.get()), "missionsUnlockText", {900, 60},
                            {0, 40}, Style(28, palette::kText, true))
                 ->gameObject());
  screen->go_AchievementsNotification.emplace_back(TabDot(tabs[1], arabic));
  screen->go_MissionsNotification.emplace_back(TabDot(tabs[2], arabic));
  screen->makeTabRow = [](Transform* grid, bool arabicRow) { return BuildTabRow(grid, arabicRow); };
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
  screen->buildDailyPage = [panel = engine::Ref<ui::Image>(panel)](DailyQuestUIHandler& s) {
    if (ui::Image* shown = panel.get()) {
      BuildDailyPage(T(shown), s);
      if (engine::Transform* close = T(shown)->Find("DailyQuestCloseButton")) close->SetAsLastSibling();
    }
  };
  ui::Button* close = CloseCross(panel);
  close->gameObject()->set_name("DailyQuestCloseButton");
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
  if (auto* levelMap = hostObject->GetComponent<LevelSelection>()) levelMap->dailyQuestSystemScreen = v.opener;
  return v;
}

}  // namespace dailyquestsscene
