#include "scenes/achievements/AchievementsView.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "progression/achievements/GooglePlayPCOptions.h"
#include "scenes/viewkit/ViewKit.h"

namespace achievementsscene {

using namespace viewkit;
using achievements::AchievementsState;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kRow{0.96f, 0.92f, 0.84f, 1};
constexpr engine::Color kRowText{0.20f, 0.16f, 0.12f, 1};
constexpr engine::Color kBar{0.30f, 0.69f, 0.31f, 1};
constexpr engine::Color kRed{0.86f, 0.16f, 0.16f, 1};
constexpr float kListWidth = 1040.0f;
constexpr float kListHeight = 470.0f;
constexpr float kRowWidth = 1020.0f;
constexpr float kRowHeight = AchievementsState::kRowHeight;

LabelStyle Style(int size, engine::Color color = palette::kText, bool bold = false,
                 ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  LabelStyle s;
  s.fontSize = size;
  s.color = color;
  s.align = align;
  if (bold) s.style = ui::FontStyle::Bold;
  return s;
}

GameObject* Hidden(GameObject* go) {
  go->SetActive(false);
  return go;
}

// The parts every list row shares.
struct RowParts {
  GameObject* slot = nullptr;
  ui::Text *title = nullptr, *description = nullptr, *xp = nullptr, *reward = nullptr, *progress = nullptr,
           *status = nullptr;
  GameObject *tick = nullptr, *claimInfo = nullptr;
  ui::Button* claim = nullptr;
  ui::Image* bar = nullptr;
};

RowParts MakeRow(Transform* grid, const std::string& name) {
  RowParts r;
  ui::RectTransform* slot = Node(name, grid, {kRowWidth, kRowHeight}, {0, 0}, {0.5f, 1.0f});
  r.slot = slot->gameObject();
  ui::Image* face = Panel("Row", T(slot), {kRowWidth, kRowHeight - 6}, {}, kRow);
  Transform* at = T(face);
  r.title = Label("Title", at, {430, 30}, {-280, 14}, Style(22, kRowText, true, ui::TextAnchor::MiddleLeft));
  r.description =
      Label("Description", at, {430, 26}, {-280, -14}, Style(17, kRowText, false, ui::TextAnchor::MiddleLeft));
  Panel("ProgressTrack", at, {200, 18}, {80, -14}, palette::kTrack);
  r.bar = Panel("ProgressBar", at, {200, 18}, {80, -14}, kBar);
  r.bar->set_type(ui::Image::Type::Filled);
  r.bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  r.progress = Label("Progress", at, {200, 26}, {80, 12}, Style(18, kRowText, true));
  ui::RectTransform* info = Node("ClaimInfo", at, {180, 60}, {270, 0});
  r.claimInfo = info->gameObject();
  r.status = Label("Status", at, {140, 24}, {270, 22}, Style(16, kRowText));
  Label("XPMark", T(info), {40, 26}, {-78, -10}, Style(16, palette::kBlue, true), "XP");
  r.xp = Label("XP", T(info), {60, 26}, {-35, -10}, Style(18, kRowText, true));
  Picture("Coin", T(info), "Icon_Coin", {24, 24}, {15, -10});
  r.reward = Label("Coins", T(info), {70, 26}, {60, -10}, Style(18, kRowText, true));
  r.tick = Hidden(Picture("Tick", at, "Check_On", {48, 48}, {440, 0})->gameObject());
  r.claim = TextButton("ClaimButton", at, "claim", {130, 52}, {440, 0}, palette::kGreen, 22);
  Hidden(r.claim->gameObject());
  return r;
}

// A scrolling list: the viewport with its mask, the grid as its content.
GameObject* MakeList(Transform* page, const std::string& name) {
  ui::Image* view = Panel(name + "View", page, {kListWidth, kListHeight}, {0, -30}, palette::kPanelLight);
  view->gameObject()->AddComponent<ui::RectMask2D>();
  ui::RectTransform* grid = Node(name, T(view), {kListWidth, kListHeight}, {0, 0}, {0.5f, 1.0f});
  auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
  scroll->content = grid;
  scroll->horizontal = false;
  scroll->vertical = true;
  scroll->movementType = ui::ScrollRect::MovementType::Clamped;
  scroll->scrollSensitivity = kRowHeight;
  return grid->gameObject();
}

GameObject* MakeBadge(Transform* parent, Vector2 at) {
  ui::Image* badge = Panel("ClaimIndicator", parent, {30, 30}, at, kRed);
  Label("Text", T(badge), {30, 30}, {}, Style(20, palette::kText, true), "!");
  return Hidden(badge->gameObject());
}

void BuildQuestPage(Transform* page, AchievementsState& screen) {
  screen.questTimerText = Label("QuestTimer", page, {400, 40}, {0, 190}, Style(30, palette::kText, true));
  for (int i = 0; i < kQuestRows; ++i) {
    achievements::QuestUIItems q;
    ui::Image* face = Panel("Quest_" + std::to_string(i + 1), page, {kRowWidth, 80}, {0, 110 - 92.0f * i}, kRow);
    Transform* at = T(face);
    q.questUIObject = face->gameObject();
    q.titleText = Label("Title", at, {500, 30}, {-240, 16}, Style(22, kRowText, true, ui::TextAnchor::MiddleLeft));
    q.descriptionText =
        Label("Description", at, {500, 26}, {-240, -14}, Style(17, kRowText, false, ui::TextAnchor::MiddleLeft));
    Panel("ProgressTrack", at, {200, 18}, {110, -14}, palette::kTrack);
    ui::Image* bar = Panel("ProgressBar", at, {200, 18}, {110, -14}, kBar);
    bar->set_type(ui::Image::Type::Filled);
    bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
    q.achievementProgressBar = bar;
    q.currentProgressText = Label("Progress", at, {200, 26}, {110, 14}, Style(18, kRowText, true));
    q.claimInfoObject = Node("ClaimInfo", at, {150, 60}, {300, 0})->gameObject();
    q.rewardText = Label("Reward", T(q.claimInfoObject.get()), {90, 26}, {20, -10}, Style(18, kRowText, true));
    q.statusText = Label("Status", T(q.claimInfoObject.get()), {140, 24}, {0, 18}, Style(16, kRowText));
    q.coinsObject = Picture("Coin", T(q.claimInfoObject.get()), "Icon_Coin", {26, 26}, {-40, -10})->gameObject();
    q.gemsObject = Hidden(Picture("Gem", T(q.claimInfoObject.get()), "Icon_Gem", {26, 26}, {-40, -10})->gameObject());
    q.tickObject = Hidden(Picture("Tick", at, "Check_On", {48, 48}, {440, 0})->gameObject());
    ui::Button* claim = TextButton("ClaimButton", at, "claim", {130, 52}, {440, 0}, palette::kGreen, 22);
    claim->onClick.AddPersistentListener(&screen, &AchievementsState::OnClickClaimQuest, i);
    q.claimButtonObject = Hidden(claim->gameObject());
    screen.questUI.push_back(q);
  }
  // The gift box under the rows.
  ui::Image* box = Panel("GiftBox", page, {520, 70}, {0, -200}, palette::kPanelLight);
  screen.giftBoxProgressParent = Node("GiftBoxProgress", T(box), {260, 22}, {10, 0})->gameObject();
  Panel("Track", T(screen.giftBoxProgressParent.get()), {260, 22}, {}, palette::kTrack);
  ui::Image* fill = Panel("Fill", T(screen.giftBoxProgressParent.get()), {260, 22}, {}, palette::kOrange);
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0.0f);
  screen.giftBoxFillAmount = fill;
  LocalisedLabel("GiftBoxLabel", T(box), "giftBox", {140, 30}, {-190, 0}, Style(20, palette::kText, true));
  ui::Button* open = PictureButton("GiftBoxOpenButton", T(box), "GiftBox", {60, 60}, {150, 0});
  screen.giftBoxOpenButton = Hidden(open->gameObject());
  ui::Button* help = PictureButton("GiftBoxHelpButton", T(box), "Icon_Help", {44, 44}, {225, 0});
  help->onClick.AddPersistentListener(&screen, &AchievementsState::OpenGiftboxHelpPopup);
  screen.giftBoxAnimation = Hidden(Picture("GiftBoxAnimation", T(box), "GiftBox", {90, 90}, {150, 0})->gameObject());
  screen.noInternetObject =
      Hidden(LocalisedLabel("NoInternet", page, "noInternetConnection", {500, 30}, {0, 150}, Style(22, kRed, true))
                 ->gameObject());
  screen.loadingObject = Hidden(
      LocalisedLabel("Loading", page, "loading", {300, 30}, {0, 150}, Style(22, palette::kText, true))->gameObject());
  screen.questCompletedToolTip =
      Hidden(Panel("QuestCompletedToolTip", page, {300, 40}, {300, 190}, palette::kGreen)->gameObject());
}

void BuildHelpPopup(Transform* root, AchievementsState& screen) {
  Popup popup = MakePopup("GiftBoxHelpPopup", root, {560, 260});
  screen.giftBoxTimerText = Label("Text", T(popup.panel), {500, 120}, {0, 10}, Style(24));
  CloseCross(popup.panel)->onClick.AddPersistentListener(&screen, &AchievementsState::CloseGiftboxHelpPopup);
  screen.giftBoxHelpPopup = popup.root;
}

}  // namespace

AchievementsView BuildAchievementsView(AchievementsState& screen, int sortingOrder) {
  AchievementsView v;
  ui::Canvas* canvas = RootCanvas(kAchievementsCanvasName, sortingOrder);
  Transform* root = T(canvas);
  GameObject* parent = Fill("AchievementScreenParent", root)->gameObject();
  v.root = parent;
  ui::Image* dim = Dimmer("Dimmer", T(parent));
  ui::Image* panel = Panel("AchievementScreen", T(dim), {1120, 640}, kPanelAt, palette::kPanel);
  panel->transform()->set_localScale({kPanelScale, kPanelScale, 1});
  screen.achievementScreen = dim->gameObject();
  Transform* at = T(panel);

  // The tabs: each with its selected and unselected look.
  const char* keys[] = {"quests", "achievements", "missions"};
  const char* names[] = {"Quests", "Achievements", "Missions"};
  for (int t = 0; t < 3; ++t) {
    ui::RectTransform* holder = Node(std::string("Tab_") + names[t], at, {220, 60}, {kFirstTabX + kTabStep * t, kTabY});
    auto make = [&](const char* name, engine::Color color) {
      return TextButton(name, T(holder), keys[t], {220, 60}, {}, color, 26);
    };
    ui::Button* off = make("Unselected", palette::kGrey);
    ui::Button* on = make("Selected", palette::kOrange);
    off->onClick.AddPersistentListener(&screen, &AchievementsState::OnClickAchievementCategoryType, t);
    on->onClick.AddPersistentListener(&screen, &AchievementsState::OnClickAchievementCategoryType, t);
    screen.enableButtons.emplace_back(Hidden(on->gameObject()));
    screen.disableButtons.emplace_back(off->gameObject());
    v.tabButtons.push_back(off);
  }
  for (int t = 0; t < 3; ++t)
    screen.categories.emplace_back(
        Hidden(Node(std::string("Page_") + names[t], at, {1120, 560}, {0, -40})->gameObject()));

  // The badges: 0 achievements, 1 and 2 missions, 9 quests; the others belong to the hosts' buttons.
  screen.claimIndicators.resize(10);
  screen.claimIndicators[0] = MakeBadge(T(screen.enableButtons[1]->transform()->parent()), {100, 24});
  screen.claimIndicators[1] = MakeBadge(T(screen.enableButtons[2]->transform()->parent()), {100, 24});
  screen.claimIndicators[2] = MakeBadge(T(screen.enableButtons[2]->transform()->parent()), {-100, 24});
  screen.claimIndicators[9] = MakeBadge(T(screen.enableButtons[0]->transform()->parent()), {100, 24});

  BuildQuestPage(T(screen.categories[0].get()), screen);

  screen.achievementGrid = MakeList(T(screen.categories[1].get()), "AchievementGrid");
  for (int i = 0; i < contracts::kCustomAchievementCount; ++i) {
    RowParts r = MakeRow(T(screen.achievementGrid.get()), "Achievement_" + std::to_string(i + 1));
    r.claim->onClick.AddPersistentListener(&screen, &AchievementsState::OnClickClaimAchievement, i);
    screen.achievementUI.push_back({r.title, r.description, r.xp, r.reward, r.progress, r.status, r.tick,
                                    r.claim->gameObject(), r.claimInfo, r.slot, r.bar});
    v.achievementClaimButtons.push_back(r.claim);
  }

  screen.missionGrid = MakeList(T(screen.categories[2].get()), "MissionGrid");
  screen.missionGridYPosition = kListHeight / 2;
  screen.missionUI.assign(1, achievements::MissionsUI{});
  for (int i = 0; i < kMissionSlots; ++i) {
    RowParts r = MakeRow(T(screen.missionGrid.get()), "Mission_" + std::to_string(i + 1));
    r.claim->onClick.AddPersistentListener(&screen, &AchievementsState::OnClickClaimMission, i);
    Hidden(r.slot);
    screen.missionUI[0].missionUIItems.push_back({r.title, r.description, r.xp, r.reward, r.progress, r.status, r.tick,
                                                  r.claim->gameObject(), r.claimInfo, r.slot, r.bar});
    v.missionClaimButtons.push_back(r.claim);
  }
  screen.missionHideObject = Hidden(
      Panel("MissionHideObject", T(screen.categories[2].get()), {1040, 470}, {0, -30}, palette::kPanel)->gameObject());
  LocalisedLabel("Text", T(screen.missionHideObject.get()), "missions", {600, 60}, {}, Style(30));

  v.closeButton = CloseCross(panel);
  v.closeButton->onClick.AddPersistentListener(&screen, &AchievementsState::OnClickCloseButton);

  // The game services' buttons beside the tabs.
  ui::RectTransform* services = Node("GameServices", at, {120, 60}, {-470, 275});
  auto* handler = services->gameObject()->AddComponent<achievements::GooglePlayAchievementButtonHandler>();
  services->gameObject()->AddComponent<achievements::GooglePlayPCOptions>();
  ui::Button* login = TextButton("GpsLoginButton", T(services), "signIn", {120, 52}, {}, palette::kBlue, 20);
  login->onClick.AddPersistentListener(handler, &achievements::GooglePlayAchievementButtonHandler::OnClickLogin);
  ui::Button* list = PictureButton("AchievementButton", T(services), "Icon_Trophy", {56, 56}, {});
  list->onClick.AddPersistentListener(handler, &achievements::GooglePlayAchievementButtonHandler::OnClickAchievements);
  handler->gpsLoginBtn = login->gameObject();
  handler->achievementBtn = Hidden(list->gameObject());
  v.gameServices = handler;

  BuildHelpPopup(root, screen);
  parent->SetActive(false);
  return v;
}

AchievementsState* AddAchievementsScreen(GameObject* hostObject, int sortingOrder, ScreenObjects made) {
  auto* screen = hostObject->AddComponent<AchievementsState>();
  if (made == ScreenObjects::MadeWithScene) {
    BuildAchievementsView(*screen, sortingOrder);
    return screen;
  }
  screen->BuildWhenFirstOpened([screen = engine::Ref<AchievementsState>(screen), sortingOrder] {
    AchievementsState* s = screen.get();
    if (!s) return;
    // Made as the scene's own objects are: each wakes when it is first shown.
    engine::ConstructionScope scope;
    BuildAchievementsView(*s, sortingOrder);
    s->TakeGridPlaces();
  });
  return screen;
}

}  // namespace achievementsscene
