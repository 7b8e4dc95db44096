#include "scenes/level/LevelView.h"

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "events/leagues/ui/LeagueLevelGoalPopup.h"
#include "events/streak/ui/StreakEventLadder.h"
#include "gameplay/level/ingame/InGameState.h"
#include "gameplay/level/session/GameManager.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/views/ScreenFit.h"

namespace levelscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// Sorting of the root canvases: the play field, the HUD over it, then the
// goal popup with its overlay over both.
constexpr int kFieldCanvasOrder = 0;
constexpr int kHudCanvasOrder = 10;
constexpr int kGoalCanvasOrder = 40;
// The goal popup's panel, and the least scale it is drawn at on a small
// window: the demo's goal sentence (20 units at the least in its box, as the
// longest translation takes it) at 12 pixels, the caption (28) at 16. On a
// window too short for the panel at that scale it shrinks to show whole.
constexpr Vector2 kGoalPanelSize{600, 400};
constexpr float kGoalSmallestFactor = 0.8f;

constexpr Vector2 kMissionButtonSize{72, 72};

constexpr engine::Color kStreetColor{0.45f, 0.70f, 0.88f, 1.0f};
constexpr engine::Color kBarFill{0.99f, 0.78f, 0.20f, 1.0f};
constexpr engine::Color kGreyHeart{0.55f, 0.55f, 0.55f, 1.0f};

// A view under a parent of its own, both filling their parent.
GameObject* UnderParent(const std::string& name, Transform* root) {
  ui::RectTransform* parent = Fill(name + "Parent", root);
  return Fill(name, T(parent))->gameObject();
}

void Hide(GameObject* view, bool withParent) {
  view->SetActive(false);
  if (withParent && view->parentObject()) view->parentObject()->SetActive(false);
}

void BuildField(LevelView& v, Transform* root) {
  v.gamePlay = UnderParent("GamePlay", root);
  v.gamePlay->AddComponent<ui::Image>()->set_color(kFieldColor);
  Transform* field = T(v.gamePlay);
  Panel("Street", field, {1280, 300}, {0, 210}, kStreetColor);
  Picture("Customer1", field, "Customer", {140, 220}, {-330, 60});
  Picture("Customer2", field, "Customer", {140, 220}, {10, 60});
  Picture("Counter", field, "Kitchen_Counter", {1100, 200}, {0, -230});
  Picture("Stove", field, "Stove", {220, 160}, {300, -120});
}

ui::Text* CounterBox(const std::string& name, Transform* hud, const std::string& icon, Vector2 at) {
  ui::Image* box = Panel(name, hud, {190, 56}, at, palette::kTrack, {1, 1});
  Picture("Icon", T(box), icon, {52, 52}, {-64, 0});
  LabelStyle count;
  count.fontSize = 30;
  count.style = ui::FontStyle::Bold;
  return Label("Value", T(box), {120, 50}, {28, 0}, count);
}

void BuildHud(LevelView& v, Transform* root) {
  v.inGameHUD = UnderParent("InGameHUD", root);
  // The pause and mission buttons and the bars sit at the screen's edges: on
  // a tall phone the HUD keeps inside the display's safe area.
  v.inGameHUD->AddComponent<SafeAreaHandler>();
  Transform* hud = T(v.inGameHUD);

  v.pauseButton = PictureButton("PauseButton", hud, "Pause_Button", {84, 84}, {24, -18}, {0, 1});
  // The mission button keeps to the bottom-left corner, where a player looks
  // for it on every street, close in and small enough to leave whole the
  // stations a kitchen lays nearest that corner (a pan, a maker on the
  // bottom row at a 16:9 screen lies some 95 pixels up from the bottom).
  ui::RectTransform* mission = Node("MissionButton", hud, kMissionButtonSize, {12, 12}, {0, 0});
  v.missionButton = mission->gameObject();
  v.missionButtonButton = PictureButton("Button", T(mission), "Mission_Button", kMissionButtonSize, {});
  v.refillSpecialItem2 = PictureButton("RefillPlus", hud, "Refill_Plus", {64, 64}, {-260, 150})->gameObject();
  v.refillSpecialItem2->SetActive(false);

  // The normal modes: the coin progress with its stars (or the ticket), the
  // coins earned, the customers still to come and the time left.
  v.inGameGameplayHUD = UnderParent("InGameGameplayHUD", hud);
  Transform* normal = T(v.inGameGameplayHUD);
  ui::Image* bar = Panel("LevelProgress", normal, {480, 64}, {-60, -20}, palette::kTrack, {0.5f, 1});
  ui::Image* fill = Panel("Fill", T(bar), {400, 26}, {-30, 0}, kBarFill);
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0.0f);
  v.progressBar = fill;
  ui::RectTransform* stars = Node("StarHUD", T(bar), {400, 64}, {-30, 0});
  v.StarHUD = stars->gameObject();
  for (int i = 0; i < 3; ++i) {
    const float x = -200.0f + 400.0f * static_cast<float>(i + 1) / 3.0f;
    ui::Image* slot = Picture("Star" + std::to_string(i + 1), T(stars), "Star_Grey", {48, 48}, {x, 0});
    GameObject* lit = Picture("Gold", T(slot), "Star_Gold", {48, 48}, {})->gameObject();
    lit->SetActive(false);
    v.goldStar.push_back(lit);
  }
  ui::RectTransform* tickets = Node("TicketHUD", T(bar), {70, 64}, {200, 0});
  v.TicketHUD = tickets->gameObject();
  ui::RectTransform* ticket = Node("Ticket", T(tickets), {80, 64}, {});
  v.goldTicketDisable = Picture("GreyTicket", T(ticket), "Ticket_Grey", {70, 52}, {})->gameObject();
  v.goldTicketEnable = Picture("GoldTicket", T(ticket), "Ticket_Gold", {70, 52}, {})->gameObject();
  v.goldTicketEnable->SetActive(false);
  ticket->gameObject()->SetActive(false);

  LabelStyle earned;
  earned.fontSize = 30;
  earned.style = ui::FontStyle::Bold;
  ui::Image* coins = Panel("EarnedCoins", normal, {170, 56}, {-410, -24}, palette::kTrack, {0.5f, 1});
  v.earnedCoinIcon = Picture("Icon", T(coins), "Icon_Coin", {48, 48}, {-56, 0})->gameObject();
  // The festival truck plays for hearts: its level shows them in the coins'
  // place, grey until the first target, red from it.
  ui::Image* grey = Picture("GreyHeart", T(coins), "LikeHeart", {48, 48}, {-56, 0});
  grey->set_color(kGreyHeart);
  v.greyHeart = grey->gameObject();
  v.redHeart = Picture("RedHeart", T(coins), "LikeHeart", {48, 48}, {-56, 0})->gameObject();
  v.greyHeart->SetActive(false);
  v.redHeart->SetActive(false);
  v.currentEarnLabel = Label("Value", T(coins), {110, 50}, {24, 0}, earned, "0");
  v.totalCustomerRemainingLabel = CounterBox("CustomersLeft", normal, "Icon_Customer", {-240, -20});
  v.remainingTimeLabel = CounterBox("TimeLeft", normal, "Icon_Clock", {-24, -20});

  // The chef modes: their own level HUD, with the no-burn indicator (the
  // event's strip of clock, lives, likes and tickets comes with its screens).
  v.superChefInGameHUD = UnderParent("SuperChefInGameHUD", hud);
  Transform* chef = T(v.superChefInGameHUD);
  v.SuperChefNoBurnIndicatorIMG = Picture("NoBurnIndicator", chef, "NoBurn_Off", {64, 64}, {-30, -100}, {1, 1});
  Hide(v.superChefInGameHUD, true);
}

// Anchored to its parent's edges, `min` in from the bottom-left and `max` from the top-right.
void Stretch(ui::RectTransform* rect, Vector2 min, Vector2 max) {
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_offsetMin(min);
  rect->set_offsetMax(max);
}

void BuildGoalPopup(LevelView& v, Transform* root) {
  ui::Image* overlay = Dimmer("BgOverlay", root);
  overlay->gameObject()->AddComponent<ui::Button>()->set_targetGraphic(overlay);
  v.bgOverlay = overlay->gameObject();
  v.bgOverlay->SetActive(false);

  ui::Image* panel = Panel("LevelGoalDisplay", root, kGoalPanelSize, {0, 0}, kGoalPanelColor);
  panel->gameObject()->AddComponent<ui::Button>()->set_targetGraphic(panel);
  v.levelGoalDisplay = panel->gameObject();
  v.levelGoalAnimator = v.levelGoalDisplay->AddComponent<engine::Animator>();
  v.levelGoalAnimator->set_runtimeAnimatorController(
      viewkit::TriggerController("LevelGoalDisplay", "Shown", {"disable"}));
  Transform* p = T(panel);

  LabelStyle title;
  title.fontSize = 44;
  title.style = ui::FontStyle::Bold;
  v.title = LocalisedLabel("Title", p, "levelGoal", {540, 64}, {0, 150}, title);
  LabelStyle level;
  level.fontSize = 34;
  level.color = palette::kLink;
  // Left-aligned beside the character; the level screen turns it right for Arabic.
  level.align = ui::TextAnchor::MiddleLeft;
  v.levelNoText = Label("LevelNo", p, {340, 50}, {100, 85}, level);

  ui::Image* girl = Picture("PizzaGirl", p, "Goal_Character", {170, 230}, {-200, -50});
  v.levelGoalPizzaGirl = girl->gameObject()->AddComponent<engine::Animator>();
  v.levelGoalPizzaGirl->set_runtimeAnimatorController(
      viewkit::TriggerController("LevelGoalGirl", "Idle", {"IsCelebrate"}));

  ui::RectTransform* goal = Node("NormalGoal", p, {360, 180}, {90, -60});
  v.normalGoalCoinObj = goal->gameObject();
  LabelStyle caption;
  caption.fontSize = 28;
  v.goalCaption = LocalisedLabel("Caption", T(goal), "levelGoalTarget", {340, 44}, {0, 55}, caption);
  ui::Image* target = Panel("Target", T(goal), {240, 70}, {20, -20}, palette::kPanelLight);
  v.targetObjFromLevelGoal = target->gameObject();
  v.coinImgFromLevelGoal = Picture("Coin", T(target), "Icon_Coin", {56, 56}, {-80, 0})->gameObject();
  LabelStyle number;
  number.fontSize = 38;
  number.style = ui::FontStyle::Bold;
  v.levelGoalText = Label("Value", T(target), {150, 60}, {30, 0}, number);
  // The amount and the demo's sentence stretch with the target box, which
  // the level screen shrinks in the demo level.
  Stretch(v.levelGoalText->rectTransform(), {75, 5}, {-15, -5});
  LabelStyle demo;
  demo.fontSize = 24;
  // The demo level's goal in place of the amount, over the whole box (the
  // demo has no coin icon beside it).
  ui::Text* demoGoal = LocalisedLabel("DemoGoal", T(v.levelGoalText), "serveYourCustomers", {0, 0}, {}, demo);
  Stretch(demoGoal->rectTransform(), {-71, -1}, {11, 1});
  // The demo's box is about 326 x 50: the longest translations fit on one line at about 20.
  demoGoal->set_resizeTextMinSize(10);
  demoGoal->gameObject()->SetActive(false);

  // The streak's ladder under the goals, while a level counts for it.
  ui::RectTransform* streak = Node("StreakMilestone", p, {900, 230}, {0, -265});
  T(streak)->set_localScale({0.6f, 0.6f, 1.0f});
  streak->gameObject()->AddComponent<events::streak::ui::StreakEventMilestoneUIHandler>();

  ui::RectTransform* chefGoal = Node("SuperChefGoal", p, {360, 180}, {90, -60});
  v.superChefGoalObj = chefGoal->gameObject();
  Label("Text", T(chefGoal), {340, 160}, {}, caption);
  v.superChefGoalObj->SetActive(false);
  v.levelGoalDisplay->SetActive(false);

  // A league level's goal, in the same place: the level, its first target
  // and the league's name.
  ui::Image* league = Panel("LeagueGoalDisplay", root, kGoalPanelSize, {0, 0}, kGoalPanelColor);
  auto* leagueGoal = root->gameObject()->AddComponent<leagues::ui::LeagueLevelGoalPopup>();
  leagueGoal->PopupScreen = league->gameObject();
  engine::Animator* exit = league->gameObject()->AddComponent<engine::Animator>();
  exit->set_runtimeAnimatorController(viewkit::TriggerController("LeagueGoalDisplay", "Shown", {"disable"}));
  Transform* lp = T(league);
  LocalisedLabel("Title", lp, "levelGoal", {540, 64}, {0, 150}, title);
  Picture("LeagueIcon", lp, "Icon_Trophy", {96, 96}, {-200, 40});
  leagueGoal->LBleageName = Label("LeagueName", lp, {300, 44}, {-200, -40}, Style(26, palette::kText, true));
  leagueGoal->LBlevelNoTxt = Label("LevelNo", lp, {340, 50}, {100, 85}, level);
  LocalisedLabel("Caption", lp, "levelGoalTarget", {340, 44}, {90, -5}, caption);
  ui::Image* leagueTarget = Panel("Target", lp, {240, 70}, {110, -80}, palette::kPanelLight);
  Picture("Coin", T(leagueTarget), "Icon_Coin", {56, 56}, {-80, 0});
  leagueGoal->LBlevelGoalTxt = Label("Value", T(leagueTarget), {150, 60}, {30, 0}, number);
  league->gameObject()->SetActive(false);

  ui::Image* pelbin = Panel("PelbinGoalDisplay", root, kGoalPanelSize, {0, 0}, kGoalPanelColor);
  v.levelGoalPelbinObj = pelbin->gameObject();
  v.pelbinLevelNoText = Label("LevelNo", T(pelbin), {500, 56}, {0, 120}, title);
  v.pelbinLevelGoalText = Label("Goal", T(pelbin), {500, 160}, {0, -40}, caption);
  v.levelGoalPelbinObj->SetActive(false);
}

}  // namespace

LevelView BuildLevelView() {
  engine::ConstructionScope scope;
  LevelView v;
  ui::CanvasScaler* scaler = nullptr;

  BuildField(v, T(RootCanvas("Canvas_GamePlay", kFieldCanvasOrder, &scaler)));
  v.canvasScalers.push_back(scaler);
  BuildHud(v, T(RootCanvas("Canvas_InGameHUD", kHudCanvasOrder, &scaler)));
  v.canvasScalers.push_back(scaler);
  BuildGoalPopup(v, T(RootCanvas("Canvas_LevelGoal", kGoalCanvasOrder, &scaler)));
  scaler->smallestScaleFactor = kGoalSmallestFactor;
  scaler->floorKeepsWhole = kGoalPanelSize;
  v.canvasScalers.push_back(scaler);
  return v;
}

void WireInGameState(const LevelView& v, InGameState& s) {
  s.gamePlay = v.gamePlay;
  s.inGameHUD = v.inGameHUD;
  s.inGameGameplayHUD = v.inGameGameplayHUD;
  s.superChefInGameHUD = v.superChefInGameHUD;
  s.SuperChefNoBurnIndicatorIMG = v.SuperChefNoBurnIndicatorIMG;
  // The chef modes' no-burn indicator, lit while the booster was bought for the level.
  s.SuperChefNoBurnOnIndicator = engine::Sprites::Get("NoBurnIndicator");
  s.SuperChefNoBurnOffIndicator = engine::Sprites::Get("NoBurn_Off");
  s.pauseBtn = v.pauseButton->gameObject();
  s.missionButton = v.missionButton;
  s.refillSpecialItem2 = v.refillSpecialItem2;
  s.StarHUD = v.StarHUD;
  s.TicketHUD = v.TicketHUD;
  s.goldTicketDisable = v.goldTicketDisable;
  s.goldTicketEnable = v.goldTicketEnable;
  // In seasonal mode the tickets are the event's candies, from its art bundle.
  s.SeasonalEventTicketGreyName = "Seasonal_CandyGrey";
  s.SeasonalEventTicketName = "Seasonal_CandyCol";
  s.totalCustomerRemainingLabel = v.totalCustomerRemainingLabel;
  s.remainingTimeLabel = v.remainingTimeLabel;
  s.bgOverlay = v.bgOverlay;
  s.levelGoalDisplay = v.levelGoalDisplay;
  s.levelNoText = v.levelNoText;
  s.levelGoalText = v.levelGoalText;
  s.normalGoalCoinObj = v.normalGoalCoinObj;
  s.superChefGoalObj = v.superChefGoalObj;
  s.coinImgFromLevelGoal = v.coinImgFromLevelGoal;
  s.targetObjFromLevelGoal = v.targetObjFromLevelGoal;
  s.goalCaptionObj = v.goalCaption->gameObject();
  s.levelGoalPizzaGirl = v.levelGoalPizzaGirl;
  s.levelGoalPelbinObj = v.levelGoalPelbinObj;
  s.pelbinLevelNoText = v.pelbinLevelNoText;
  s.pelbinLevelGoalText = v.pelbinLevelGoalText;

  v.pauseButton->onClick.AddPersistentListener(&s, &InGameState::OnClickPauseButton);
  v.missionButtonButton->onClick.AddPersistentListener(&s, &InGameState::OnClickMissionButton);
  v.levelGoalDisplay->GetComponent<ui::Button>()->onClick.AddPersistentListener(&s, &InGameState::OnClickStartLevel,
                                                                                true);
  v.bgOverlay->GetComponent<ui::Button>()->onClick.AddPersistentListener(&s, &InGameState::OnClickStartLevel, false);
}

void WireGameManager(const LevelView& v, GameManager& m) {
  m.progressBar = v.progressBar;
  m.goldStar.clear();
  for (GameObject* star : v.goldStar) m.goldStar.emplace_back(star);
  m.goldTicketDisable = v.goldTicketDisable;
  m.goldTicketEnable = v.goldTicketEnable;
  m.totalCustomerRemainingLabel = v.totalCustomerRemainingLabel;
  m.remainingTimeLabel = v.remainingTimeLabel;
  m.currentEarnLabel = v.currentEarnLabel;
  m.earnedCoinIcon = v.earnedCoinIcon;
  m.greyHeart = v.greyHeart;
  m.redHeart = v.redHeart;
}

}  // namespace levelscene
