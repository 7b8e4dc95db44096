#include "scenes/achievements/AchievementsView.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "progression/achievements/GooglePlayPCOptions.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDOfferSlots.h"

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
constexpr Vector2 kPanelSize{1120, 640};

// The least scale the screen is drawn at: its rows' smallest texts (16
// units) at 12 pixels. On a window with less room than the desktop's at that
// scale the panel is laid out again for the room there is, its rows this
// tall.
constexpr float kSmallestFactor = 0.75f;
constexpr float kCompactRowHeight = 120.0f;
// The room the menu HUD's bar takes along the top of the desktop's screen,
// in canvas units; on a smaller window the bar shrinks with the window.
constexpr float kHudRoom = 134.0f;
// On a phone's short landscape the HUD takes its low shape, whose band ends
// 62 units down.
constexpr float kLowHudRoom = 66.0f;
constexpr float kTallestPanel = 940.0f;

LabelStyle Style(int size, engine::Color color = palette::kText, bool bold = false,
                 ui::TextAnchor align = ui::TextAnchor::MiddleCenter) {
  LabelStyle s;
  s.fontSize = size;
  s.color = color;
  s.align = align;
  if (bold) s.style = ui::FontStyle::Bold;
  return s;
}

// A claim button's word, in from its left edge and clear of its lower right
// corner, where the lesson's tap hand rests its finger tip: the hand hangs
// 28 units to the left of the tip, and a word that filled the button (the
// German "Abholen") lay under it wherever the tip stood inside the button.
constexpr float kClaimWordRoom = 86.0f;
constexpr float kClaimWordAt = -14.0f;
ui::Button* ClaimButton(Transform* row) {
  ui::Button* claim = TextButton("ClaimButton", row, "claim", {130, 52}, {440, 0}, palette::kGreen, 22);
  if (Transform* label = T(claim)->Find("Label"))
    if (ui::RectTransform* rect = ui::RectTransform::Of(label->gameObject())) {
      rect->set_sizeDelta({kClaimWordRoom, rect->sizeDelta().y});
      rect->set_anchoredPosition({kClaimWordAt, rect->anchoredPosition().y});
    }
  return claim;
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
  r.claim = ClaimButton(at);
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
    ui::Button* claim = ClaimButton(at);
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

// Lays the screen out for its canvas's room each time it shows and each
// time the window's size changes it. Where the canvas has the desktop's room
// the screen stands as it was made; where it has less (a portrait window, a
// 4:3 one, a phone's short landscape, drawn at the readable scale), the
// panel takes the window's width and the height under the HUD, the header
// shares that width among the game services' button, the tabs and the
// close cross, the lists fill the page from under the tabs, and each row
// keeps its parts within its narrower width.
// The panel's size and whether the screen is compact, with the window's
// room and the HUD's band in this canvas's units that the compact layout
// follows: the screen is laid out again when the first two change.
struct AchievementsRoom {
  Vector2 size;
  bool compact = false;
  Vector2 units;
  float hud = 0;
  bool operator==(const AchievementsRoom& o) const { return size == o.size && compact == o.compact; }
};

class AchievementsRoomFitter : public viewkit::RoomFitter<AchievementsRoom> {
  TRV_COMPONENT(AchievementsRoomFitter, "Tarvello.Achievements.AchievementsRoomFitter")
 public:
  engine::Ref<AchievementsState> screen;
  engine::Ref<ui::RectTransform> panel, services, close, hide;
  std::vector<engine::Ref<ui::RectTransform>> tabs, pages, lists, quests;
  engine::Ref<ui::RectTransform> questTimer, giftBox;

 protected:
  std::optional<AchievementsRoom> Measure(ui::CanvasScaler& s) override {
    const std::optional<Vector2> units = viewkit::RoomInUnits(s);
    if (!units) return std::nullopt;
    const bool compact = units->x < 1280 - 0.5f || units->y < 720 - 0.5f;
    // The HUD's bar as the window draws it (at its readable scale on a small
    // window, where its counters stand over the panel's tabs otherwise), in
    // this canvas's units.
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    const float hudFactor = HUDScaleFor(std::min(screenW / 1280, screenH / 720));
    const bool lowHud = HUDShapeFor({screenW / hudFactor, screenH / hudFactor}) == HUDShape::Low;
    const float hud = (lowHud ? kLowHudRoom : kHudRoom) * hudFactor / (screenW / units->x);
    // A portrait window's panel grows down the window: more rows show.
    const Vector2 size =
        compact ? Vector2{std::min(kPanelSize.x, units->x - 16), std::min(kTallestPanel, units->y - hud - 8)}
                : kPanelSize;
    return AchievementsRoom{size, compact, *units, hud};
  }

  void LayOut(const AchievementsRoom& room) override {
    const Vector2 size = room.size, units = room.units;
    const bool compact = room.compact;
    const float hud = room.hud;
    if (compact)
      LayOutCompact(size, units, hud);
    else
      LayOutDesktop();
    // The rows one under the other at their height, and the lists back at
    // their top, which moved with their views.
    if (AchievementsState* state = screen.get()) {
      state->rowHeight = compact ? kCompactRowHeight : kRowHeight;
      for (GameObject* grid : {state->achievementGrid.get(), state->missionGrid.get()}) {
        state->LayOut(grid);
        if (ui::RectTransform* g = ui::RectTransform::Of(grid)) g->set_anchoredPosition({0, 0});
      }
      if (ui::RectTransform* view = ui::RectTransform::Of(engine::ParentOf(state->missionGrid.get())))
        state->missionGridYPosition = view->sizeDelta().y / 2;
      state->TakeGridPlaces();
    }
  }

 private:
  // The layout the screen was made with.
  void LayOutDesktop() {
    if (ui::RectTransform* p = panel.get()) {
      PlaceRect(p, kPanelSize, kPanelAt);
      p->transform()->set_localScale({kPanelScale, kPanelScale, 1});
    }
    for (size_t t = 0; t < tabs.size(); ++t)
      PlaceTab(tabs[t].get(), 220, {kFirstTabX + kTabStep * static_cast<float>(t), kTabY});
    PlaceRect(services.get(), {120, 60}, {-470, 275});
    PlaceRect(close.get(), {64, 64}, {kPanelSize.x / 2 - 18, kPanelSize.y / 2 - 18});
    for (auto& page : pages) PlaceRect(page.get(), {1120, 560}, {0, -40});
    for (auto& list : lists) PlaceList(list.get(), {kListWidth, kListHeight}, {0, -30});
    PlaceRect(hide.get(), {kListWidth, kListHeight}, {0, -30});
    for (size_t i = 0; i < quests.size(); ++i)
      if (ui::RectTransform* q = quests[i].get()) {
        PlaceRect(q, {kRowWidth, 80}, {0, 110 - 92.0f * static_cast<float>(i)});
        PlaceRowParts(q, kRowWidth, false);
      }
    PlaceRect(questTimer.get(), {400, 40}, {0, 190});
    PlaceRect(giftBox.get(), {520, 70}, {0, -200});
  }

  void LayOutCompact(Vector2 size, Vector2 units, float hud) {
    // The panel in the middle of the room under the HUD's bar.
    const float top = units.y / 2 - hud - 4, bottom = -units.y / 2 + 4;
    if (ui::RectTransform* p = panel.get()) {
      PlaceRect(p, size, {0, (top + bottom) / 2});
      p->transform()->set_localScale({1, 1, 1});
    }
    const float half = size.x / 2, tabY = size.y / 2 - 42;
    PlaceRect(services.get(), {120, 60}, {-half + 76, tabY});
    // Within the window, clear of the missions tab: the panel takes the
    // window's width there.
    PlaceRect(close.get(), {64, 64}, {half - 26, size.y / 2 - 18});
    const float first = -half + 146, step = (size.x - 146 - 56) / 3;
    for (size_t t = 0; t < tabs.size(); ++t)
      PlaceTab(tabs[t].get(), std::min(220.0f, step - 10), {first + step * (static_cast<float>(t) + 0.5f), tabY});
    // The pages under the tab row; the lists fill them.
    const float pageHeight = size.y - 80;
    for (auto& page : pages) PlaceRect(page.get(), {size.x, pageHeight}, {0, -40});
    const Vector2 list{size.x - 24, pageHeight - 16};
    for (auto& l : lists) PlaceList(l.get(), list, {0, 0});
    PlaceRect(hide.get(), list, {0, 0});
    const float row = list.x - 20;
    // The quest rows, their countdown above them and the gift box under
    // them, spread over the page's height.
    const float pageTop = pageHeight / 2;
    PlaceRect(questTimer.get(), {std::min(400.0f, row), 36}, {0, pageTop - 22});
    const float rowsTop = pageTop - 44, rowsBottom = -pageTop + 80;
    const float rowStep = std::min(kCompactRowHeight + 12,
                                   (rowsTop - rowsBottom) / static_cast<float>(std::max<size_t>(quests.size(), 1)));
    for (size_t i = 0; i < quests.size(); ++i)
      if (ui::RectTransform* q = quests[i].get()) {
        PlaceRect(q, {row, std::min(kCompactRowHeight, rowStep - 4)},
                  {0, rowsTop - rowStep * (static_cast<float>(i) + 0.5f)});
        PlaceRowParts(q, row, true);
      }
    PlaceRect(giftBox.get(), {std::min(520.0f, row), 70}, {0, -pageTop + 42});
  }

  // A tab's holder, its two looks and its "!" badges at its top corners.
  static void PlaceTab(ui::RectTransform* holder, float width, Vector2 at) {
    if (!holder) return;
    PlaceRect(holder, {width, 60}, at);
    for (const auto& child : holder->transform()->childObjects()) {
      ui::RectTransform* rect = ui::RectTransform::Of(child.get());
      if (!rect) continue;
      if (child->name() == "ClaimIndicator") {
        const float x = rect->anchoredPosition().x < 0 ? -(width / 2 - 10) : width / 2 - 10;
        rect->set_anchoredPosition({x, rect->anchoredPosition().y});
        continue;
      }
      rect->set_sizeDelta({width, 60});
      if (ui::Text* label = child->GetComponentInChildren<ui::Text>(true))
        label->rectTransform()->set_sizeDelta({width - 8, 60});
    }
  }

  // A list's view, its grid as wide as the view, and every row of the grid.
  void PlaceList(ui::RectTransform* view, Vector2 size, Vector2 at) {
    if (!view) return;
    PlaceRect(view, size, at);
    const bool desktop = !laidOut()->compact;
    const float row = desktop ? kRowWidth : size.x - 20, height = desktop ? kRowHeight : kCompactRowHeight;
    for (const auto& grid : view->transform()->childObjects()) {
      ui::RectTransform* g = ui::RectTransform::Of(grid.get());
      if (!g) continue;
      g->set_sizeDelta({size.x, g->sizeDelta().y});
      for (const auto& slot : grid->transform()->childObjects()) {
        ui::RectTransform* r = ui::RectTransform::Of(slot.get());
        if (!r) continue;
        r->set_sizeDelta({row, height});
        if (engine::Transform* face = slot->transform()->Find("Row")) {
          ui::RectTransform::Of(face->gameObject())->set_sizeDelta({row, height - 6});
          PlaceRowParts(ui::RectTransform::Of(face->gameObject()), row, !desktop);
        }
      }
    }
  }

  // A row's parts: on the desktop's row as made; on a narrower, taller row
  // the title, the description (on two lines where one is too short for it)
  // and the progress stacked at the left, the reward and the claim at the
  // right.
  static void PlaceRowParts(ui::RectTransform* face, float width, bool compact) {
    engine::Transform* t = face->transform();
    auto part = [t](const char* name) -> ui::RectTransform* {
      engine::Transform* p = t->Find(name);
      return p ? ui::RectTransform::Of(p->gameObject()) : nullptr;
    };
    const bool quest = part("ClaimInfo/Status") != nullptr;
    const float half = width / 2;
    if (!compact) {
      const float textX = quest ? -240 : -280, textW = quest ? 500 : 430, barX = quest ? 110 : 80;
      PlaceRect(part("Title"), {textW, 30}, {textX, quest ? 16.0f : 14.0f});
      PlaceRect(part("Description"), {textW, 26}, {textX, -14});
      for (const char* bar : {"ProgressTrack", "ProgressBar"}) PlaceRect(part(bar), {200, 18}, {barX, -14});
      PlaceRect(part("Progress"), {200, 26}, {barX, quest ? 14.0f : 12.0f});
      PlaceRect(part("ClaimInfo"), {quest ? 150.0f : 180.0f, 60}, {quest ? 300.0f : 270.0f, 0});
      if (!quest) PlaceRect(part("Status"), {140, 24}, {270, 22});
      PlaceRect(part("Tick"), {48, 48}, {440, 0});
      PlaceRect(part("ClaimButton"), {130, 52}, {440, 0});
      return;
    }
    const float left = -half + 12, textW = width - 352;
    const float claimX = half - 75, infoX = half - 240;
    PlaceRect(part("Title"), {textW, 30}, {left + textW / 2, 40});
    PlaceRect(part("Description"), {textW, 52}, {left + textW / 2, 0});
    for (const char* bar : {"ProgressTrack", "ProgressBar"}) PlaceRect(part(bar), {150, 12}, {left + 75, -42});
    PlaceRect(part("Progress"), {std::max(60.0f, textW - 160), 26}, {left + 160 + (textW - 160) / 2, -42});
    PlaceRect(part("ClaimInfo"), {quest ? 150.0f : 180.0f, 60}, {infoX, 0});
    if (!quest) PlaceRect(part("Status"), {140, 24}, {infoX, 22});
    PlaceRect(part("Tick"), {48, 48}, {claimX, 0});
    PlaceRect(part("ClaimButton"), {130, 52}, {claimX, 0});
  }
};

}  // namespace

AchievementsView BuildAchievementsView(AchievementsState& screen, int sortingOrder) {
  AchievementsView v;
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas(kAchievementsCanvasName, sortingOrder, &scaler);
  scaler->smallestScaleFactor = kSmallestFactor;
  Transform* root = T(canvas);
  GameObject* parent = Fill("AchievementScreenParent", root)->gameObject();
  v.root = parent;
  ui::Image* dim = Dimmer("Dimmer", T(parent));
  ui::Image* panel = Panel("AchievementScreen", T(dim), kPanelSize, kPanelAt, palette::kPanel);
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

  auto* fitter = dim->gameObject()->AddComponent<AchievementsRoomFitter>();
  fitter->scaler = scaler;
  fitter->screen = &screen;
  fitter->panel = panel->rectTransform();
  fitter->services = services;
  fitter->close = ui::RectTransform::Of(v.closeButton->gameObject());
  fitter->hide = ui::RectTransform::Of(screen.missionHideObject.get());
  for (const auto& on : screen.enableButtons)
    fitter->tabs.emplace_back(ui::RectTransform::Of(engine::ParentOf(on.get())));
  for (const auto& page : screen.categories) fitter->pages.emplace_back(ui::RectTransform::Of(page.get()));
  for (GameObject* grid : {screen.achievementGrid.get(), screen.missionGrid.get()})
    fitter->lists.emplace_back(ui::RectTransform::Of(engine::ParentOf(grid)));
  for (const achievements::QuestUIItems& q : screen.questUI)
    fitter->quests.emplace_back(ui::RectTransform::Of(q.questUIObject.get()));
  fitter->questTimer = screen.questTimerText->rectTransform();
  fitter->giftBox = ui::RectTransform::Of(engine::ParentOf(screen.giftBoxProgressParent.get()));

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
