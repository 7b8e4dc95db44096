/*
 * Builds the race's popups, its two small level views and its HUD icon in code. A popup builder
 * makes a canvas named by its prefab path, adds the view component to the root, fills the view's
 * fields with the widgets it creates, binds the buttons to the view's methods and hides the root
 * last. Registration pairs each path with its builder, so a popup is reached by path and not by
 * calling the builder. The HUD icon is no template: it is built straight into the given column,
 * with a separate handler object that holds it.
 */
#include "scenes/raceviews/RaceViewTemplates.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/localisation/UiLocalize.h"
#include "app/menusystem/StateID.h"
#include "engine/anim/Animator.h"
#include "events/race/ui/RaceEventDownloadPopupScreen.h"
#include "events/race/ui/RaceEventIcon.h"
#include "events/race/ui/RaceEventLevelIndicators.h"
#include "events/race/ui/RaceEventMainScreen.h"
#include "events/race/ui/RaceEventRewardScreen.h"
#include "events/race/ui/RaceEventRoundPopups.h"
#include "events/race/ui/RaceEventUIManager.h"
#include "events/race/ui/RaceEventView.h"
#include "events/streak/ui/StreakEventUi.h"
#include "scenes/streakviews/StreakViewTemplates.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace raceviews {

using namespace viewkit;
using namespace events::race::ui;
using K = contracts::RaceEventPopup;
namespace ui = engine::ui;

namespace {

// Over the screens; the round's outcome and the event's end over the main screen.
constexpr int kMainSortingOrder = 100;
constexpr int kOverSortingOrder = 110;

// The text box is 680 wide, so the narrowest panels that use it, at 720, keep 20 free at either
// side.
ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {680, 70}, {0, y}, Style(36, palette::kText, true));
}

// V is deduced from the view passed in, so the button is bound to that popup's
// OnClickContinueButton; a view class without such a member does not compile.
template <class V>
ui::Button* Continue(ui::Image* panel, V* view, float y) {
  ui::Button* button = TextButton("RaceContinueButton", T(panel), "raceContinue", {280, 76}, {0, y}, palette::kGreen);
  button->onClick.AddPersistentListener(view, &V::OnClickContinueButton);
  return button;
}

using engine::AnimatedProperty;

// The round popups leave through a short shrink ("Out").
void LeavesThroughOut(RaceEventView* view) { view->popupAnimator = ExitShrinkAnimator(view->gameObject()); }

// Round name, description and timer are made without text and handed to the view, while the title
// and the button take their wording from localisation keys. The view has to be on the root before
// the button and the exit animator are set up, as both are given it.
engine::GameObject* BuildAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::announcementScreen), kOverSortingOrder, {760, 520});
  auto* view = c.root->AddComponent<RaceEventAnnouncementScreen>();
  Title(c.panel, "raceEventTitle", 190);
  view->roundNameTxt = Label("RoundName", T(c.panel), {680, 56}, {0, 120}, Style(30, palette::kText, true));
  view->descTxt = Label("Description", T(c.panel), {680, 130}, {0, 20}, Style(26));
  view->timerTxt = Label("Timer", T(c.panel), {300, 44}, {0, -80}, Style(26, palette::kText, true));
  view->continueBtn = Continue(c.panel, view, -180);
  LeavesThroughOut(view);
  c.root->SetActive(false);
  return c.root;
}

// Differs from the announcement in its description, which is a fixed localised text and so is not
// handed to the view; the round name and the timer are.
engine::GameObject* BuildLost() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::lostScreen), kOverSortingOrder, {760, 500});
  auto* view = c.root->AddComponent<RaceEventLostScreen>();
  Title(c.panel, "raceLostTitle", 180);
  view->roundNameTxt = Label("RoundName", T(c.panel), {680, 56}, {0, 110}, Style(30, palette::kText, true));
  LocalisedLabel("Description", T(c.panel), "raceLostText", {680, 120}, {0, 15}, Style(26));
  view->timerTxt = Label("Timer", T(c.panel), {300, 44}, {0, -80}, Style(26, palette::kText, true));
  view->continueBtn = Continue(c.panel, view, -170);
  LeavesThroughOut(view);
  c.root->SetActive(false);
  return c.root;
}

// The event's end belongs to no single round, so there is no round name here, and the timer line
// is the one text the view receives.
engine::GameObject* BuildEventOver() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::eventOverScreen), kOverSortingOrder, {720, 460});
  auto* view = c.root->AddComponent<RaceEventEndScreen>();
  Title(c.panel, "raceEventOverTitle", 160);
  LocalisedLabel("Description", T(c.panel), "raceEventOverText", {640, 100}, {0, 60}, Style(26));
  view->timerTxt = Label("Timer", T(c.panel), {640, 50}, {0, -40}, Style(28, palette::kText, true));
  view->continueBtn = Continue(c.panel, view, -150);
  LeavesThroughOut(view);
  c.root->SetActive(false);
  return c.root;
}

// --- The main screen and its track ---

// The lanes' room inside the main screen's panel.
constexpr float kLaneWidth = 1000;
// A lane and its gap take 76, so the five lanes need a track 380 high; the main screen derives
// both the track's size and the lanes' places from these two values.
constexpr float kLaneHeight = 66;
constexpr float kLaneGap = 10;
constexpr float kStartX = -270;
// The truck is 84 wide and placed by its centre, so at the finish it reaches x 360, just short of
// the fuel count, which begins at 365. Moving the finish to the right makes them overlap.
constexpr float kFinishX = 318;
// Indexed by place counted from zero, gold first. The lanes and the reward screen both loop over
// exactly three entries, so the order and the length matter to both.
const char* const kTrophies[] = {"Icon_RaceTrophy_Gold", "Icon_RaceTrophy_Silver", "Icon_RaceTrophy_Bronze"};

// Builds one lane's strip with its RaceEventTrack and returns that component for the handler's
// list. Lane 0 is the player's, and the lane number is also the track id, so the order in which
// lanes are built carries meaning. Positions are measured from the strip's centre, with its edges
// at -500 and 500.
RaceEventTrack* BuildLane(engine::Transform* track, int lane, float y) {
  // The player's lane stands out.
  ui::Image* strip = Panel("Lane" + std::to_string(lane), track, {kLaneWidth, kLaneHeight}, {0, y},
                           lane == 0 ? palette::kBlue : palette::kTrack);
  auto* view = strip->gameObject()->AddComponent<RaceEventTrack>();
  view->trackId = lane;
  engine::Transform* t = T(strip);
  // The plate's centre is at -466, so it covers -490 to -442; the name box beside it starts at
  // -435.
  ui::Image* initialPlate = Panel("InitialPlate", t, {48, 48}, {-kLaneWidth / 2 + 34, 0}, palette::kPanelLight);
  view->playerInitialTxt = Label("Initial", T(initialPlate), {48, 48}, {0, 0}, Style(26, palette::kText, true));
  view->playerTxt =
      Label("Name", t, {170, 50}, {-kLaneWidth / 2 + 150, 0}, {.fontSize = 22, .align = ui::TextAnchor::MiddleLeft});
  // The start and finish marks the truck is placed between.
  view->startPos = Panel("Start", t, {4, kLaneHeight}, {kStartX - 40, 0}, palette::kText)->rectTransform();
  view->finalPos = Panel("Finish", t, {6, kLaneHeight}, {kFinishX + 40, 0}, palette::kLink)->rectTransform();
  // The marks and the truck share the strip's coordinates: the start is at -270, where the truck
  // is also set down, and the finish at 318, a run of 588. A truck halfway along stands at x 24.
  view->startPos->set_anchoredPosition({kStartX, 0});
  view->finalPos->set_anchoredPosition({kFinishX, 0});
  ui::Image* truck = Picture("Truck", t, "RaceTruck_Red", {84, 52}, {kStartX, 0});
  view->truckObj = truck->rectTransform();
  view->truckIcon = truck;
  // The truck rocks while it drives.
  auto* rocking = truck->gameObject()->AddComponent<engine::Animator>();
  // Accelerate loops and begins and ends at angle 0, so its rounds join without a jump. Idle plays
  // once, puts the angle back to 0 and goes on to Parked, so a truck stopped in mid-rock does not
  // stay tilted.
  rocking->set_runtimeAnimatorController(
      ClipController("RaceTruck", "Parked",
                     {{"Accelerate",
                       0.4f,
                       true,
                       {Track("", AnimatedProperty::LocalEulerZ, {{0, 0}, {0.1f, 4}, {0.3f, -4}, {0.4f, 0}})},
                       ""},
                      {"Idle", 0.2f, false, {Track("", AnimatedProperty::LocalEulerZ, {{0, 0}})}, "Parked"}},
                     {Track("", AnimatedProperty::LocalEulerZ, {{0, 0}})}));
  view->truckAnim = rocking;
  view->fuelCountTxt = Label("FuelCount", t, {90, 40}, {kLaneWidth / 2 - 90, 0}, Style(22, palette::kText, true));
  // The cups lie on top of each other at the end of the lane and are active themselves; it is
  // their parent that is hidden at first. Entry 0 of the list is the cup named Trophy1, the gold
  // one.
  engine::GameObject* trophies = Node("Trophies", t, {44, 44}, {kLaneWidth / 2 - 30, 0})->gameObject();
  view->trophyParent = trophies;
  for (int place = 0; place < 3; ++place) {
    ui::Image* cup =
        Picture(std::string("Trophy") + std::to_string(place + 1), T(trophies), kTrophies[place], {40, 40});
    view->trophyObjs.emplace_back(cup->gameObject());
  }
  // A new place among the first three makes its trophy jump.
  auto* jump = trophies->AddComponent<engine::Animator>();
  // The animator scales the cups' parent, so one clip serves whichever cup is showing: up to 1.4
  // at 0.2 seconds and back to 1 at 0.5.
  jump->set_runtimeAnimatorController(ClipController(
      "RaceTrophy", "Rest", {{"TrophySwitch", 0.5f, false, ScaleTracks("", {{0, 1}, {0.2f, 1.4f}, {0.5f, 1}}), "Rest"}},
      ScaleTracks("", {{0, 1}})));
  view->trophyEffect = jump;
  trophies->SetActive(false);
  return view;
}

// Puts two cooperating components on the root: the screen's view, which gets the texts and the
// buttons, and the track handler, which gets the animator and the five lanes.
engine::GameObject* BuildMainScreen() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::mainScreen), kMainSortingOrder, {1100, 640});
  auto* view = c.root->AddComponent<RaceEventMainScreen>();
  Title(c.panel, "raceEventTitle", 270);
  view->roundInfo = Label("RoundInfo", T(c.panel), {700, 44}, {0, 222}, Style(28, palette::kLink, true));
  Badge("TimerPlate", T(c.panel), {220, 40}, {0, 178});
  view->timerTxt = Label("Timer", T(c.panel), {220, 40}, {0, 178}, Style(24, palette::kText, true));
  // The track is 380 high and centred at -38, so it spans 152 down to -228. That leaves 6 below
  // the timer plate and 9 above the play button; a sixth lane or a taller one would run into them.
  ui::RectTransform* track = Node("Track", T(c.panel), {kLaneWidth, 5 * (kLaneHeight + kLaneGap)}, {0, -38});
  // The track slides in on a fresh round and pulses when there is news; at
  // rest it stands in place, so a slide cut short by a close is undone. On
  // the root ahead of the track's handler, so it is awake when the handler
  // sets its trigger.
  const std::string path = "Panel/Track";
  // The path is looked up by object name from the root, where the animator sits, so renaming the
  // panel or the track node would detach these animations.
  std::vector<engine::AnimationTrack> atRest = ScaleTracks(path, {{0, 1}});
  atRest.push_back(Track(path, AnimatedProperty::LocalPositionX, {{0, 0}}));
  auto* entry = c.root->AddComponent<engine::Animator>();
  // Entry moves only the x position and Progress only the scale, which is why the rest state has
  // to hold both. Each plays once and returns to Shown.
  entry->set_runtimeAnimatorController(ClipController(
      "RaceMainScreen", "Shown",
      {{"Entry", 0.4f, false, {Track(path, AnimatedProperty::LocalPositionX, {{0, -120}, {0.4f, 0}})}, "Shown"},
       {"Progress", 0.4f, false, ScaleTracks(path, {{0, 0.96f}, {0.2f, 1.02f}, {0.4f, 1}}), "Shown"}},
      atRest));
  auto* handler = c.root->AddComponent<RaceEventTrackHandler>();
  handler->mainScreenAnimator = entry;
  // Lanes are stacked from the top, centred on the track: y is 152, 76, 0, -76 and -152, so the
  // player's lane 0 is uppermost. Each lane's index in the list equals its track id.
  for (int lane = 0; lane < 5; ++lane)
    handler->raceEventTracks.emplace_back(
        BuildLane(T(track), lane, 2 * (kLaneHeight + kLaneGap) - lane * (kLaneHeight + kLaneGap)));
  ui::Button* play = TextButton("RacePlayButton", T(c.panel), "play", {280, 76}, {0, -275}, palette::kGreen);
  play->onClick.AddPersistentListener(view, &RaceEventMainScreen::OnClickPlayButton);
  view->playBtn = play;
  ui::Button* info =
      TextButton("RaceInfoButton", T(c.panel), "raceInfoButton", {64, 64}, {-500, 270}, palette::kOrange, 34);
  info->onClick.AddPersistentListener(view, &RaceEventMainScreen::OnClickInfoButton);
  view->infoBtn = info;
  ui::Button* close = CloseCross(c.panel);
  // Gives this cross a name that tells it apart from those of the other popups.
  close->gameObject()->set_name("RaceMainCloseButton");
  close->onClick.AddPersistentListener(view, &RaceEventMainScreen::OnClickCloseButton);
  view->closeBtn = close;
  c.root->SetActive(false);
  return c.root;
}

// The OK button and the cross call the same handler, so both ways of closing behave alike. Neither
// button is kept in the view, and all the text is localised here.
engine::GameObject* BuildInfo() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::infoScreen), kOverSortingOrder, {760, 500});
  auto* view = c.root->AddComponent<RaceEventInfoScreen>();
  Title(c.panel, "raceInfoTitle", 180);
  LocalisedLabel("Description", T(c.panel), "raceInfoText", {680, 240}, {0, 20}, Style(26));
  ui::Button* ok = TextButton("RaceInfoCloseButton", T(c.panel), "ok", {260, 72}, {0, -180}, palette::kGreen);
  ok->onClick.AddPersistentListener(view, &RaceEventInfoScreen::OnClickCloseButton);
  CloseCross(c.panel)->onClick.AddPersistentListener(view, &RaceEventInfoScreen::OnClickCloseButton);
  c.root->SetActive(false);
  return c.root;
}

// --- The round reward ---

engine::GameObject* BuildReward() {
  // Lays out the cups, the presentation texts, the reward items and the buttons as separate
  // children of the panel. The view gets the parts that start hidden, so it can bring them in one
  // by one.
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::rewardScreen), kOverSortingOrder, {800, 560});
  auto* view = c.root->AddComponent<RaceEventRewardScreen>();
  Title(c.panel, "raceRewardTitle", 220);
  engine::GameObject* trophies = Node("Trophy", T(c.panel), {140, 140}, {0, 100})->gameObject();
  for (int place = 0; place < 3; ++place) {
    ui::Image* cup =
        Picture(std::string("Trophy") + std::to_string(place + 1), T(trophies), kTrophies[place], {130, 130});
    // All three cups share one spot, so each is hidden on its own and a single one can be shown
    // for the place reached.
    cup->gameObject()->SetActive(false);
    view->trophies.emplace_back(cup->gameObject());
  }
  // Holds the round name and the description only. The animator sits on this node, so its scaling
  // leaves the cup, the reward items and the buttons still.
  engine::GameObject* presentation = Node("Presentation", T(c.panel), {760, 140}, {0, -20})->gameObject();
  view->rewardScreenAnim = presentation;
  auto* reveal = presentation->AddComponent<engine::Animator>();
  // In grows the texts from 0.6 past full size and settles at 1. Open swells them to 1.12 and
  // raises its sound event at 0.2 seconds, at the peak of the swell.
  reveal->set_runtimeAnimatorController(
      ClipController("RaceRewardScreen", "Shown",
                     {{"In", 0.35f, false, ScaleTracks("", {{0, 0.6f}, {0.25f, 1.05f}, {0.35f, 1}}), "Shown"},
                      {"Open",
                       0.4f,
                       false,
                       ScaleTracks("", {{0, 1}, {0.2f, 1.12f}, {0.4f, 1}}),
                       "Shown",
                       {{0.2f, "PlayRewardClaimSFX"}}}},
                     ScaleTracks("", {{0, 1}})));
  view->rewardScreenAnimator = reveal;
  // Animation events go to components on the animator's own object, so this receiver has to sit
  // here and not on the root.
  presentation->AddComponent<RaceEventReardAnimationEvent>();
  view->roundTxt = Label("RoundName", T(presentation), {720, 44}, {0, 40}, Style(28, palette::kLink, true));
  view->rewardDescTxt = Label("Description", T(presentation), {720, 80}, {0, -20}, Style(26));
  presentation->SetActive(false);
  engine::GameObject* items = Node("Rewards", T(c.panel), {760, 90}, {0, -125})->gameObject();
  view->rewardParent = items;
  // Coin and gem pictures lie on the same spot left of the amount, so an item is meant to show one
  // kind at a time. The item starts hidden and is handed to the view together with its parent.
  ui::Image* item = Panel("RewardItem", T(items), {150, 80}, {0, 0}, palette::kPanelLight);
  auto* reward = item->gameObject()->AddComponent<RaceEventReward>();
  reward->coinRewardObj = Picture("Coin", T(item), "Icon_Coin", {50, 50}, {-40, 0})->gameObject();
  reward->gemRewardObj = Picture("Gem", T(item), "Icon_Gem", {50, 50}, {-40, 0})->gameObject();
  reward->txtReward = Label("Amount", T(item), {90, 60}, {30, 0}, Style(26, palette::kText, true));
  item->gameObject()->SetActive(false);
  view->rewardObj = reward;
  ui::Button* claim =
      TextButton("RaceRewardClaimButton", T(c.panel), "raceClaim", {280, 76}, {0, -220}, palette::kGreen);
  // Claim and the cross share one handler, so leaving by the cross takes the same path as
  // claiming.
  claim->onClick.AddPersistentListener(view, &RaceEventRewardScreen::OnClickCloseButton);
  view->claimBtn = claim;
  // Passing true includes inactive children in the search. The view keeps the label's localiser so
  // that it need not look for it again.
  view->claimLabel = claim->GetComponentInChildren<UiLocalize>(true);
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(view, &RaceEventRewardScreen::OnClickCloseButton);
  view->closeBtn = close;
  c.root->SetActive(false);
  return c.root;
}

// --- The bundle's download ---

engine::GameObject* BuildDownload() {
  // The progress panel and the offline panel occupy the same place, so only one should be active;
  // the template starts with progress shown and the offline message hidden.
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::downloadPopup), kOverSortingOrder, {720, 400});
  auto* view = c.root->AddComponent<RaceEventDownloadPopupScreen>();
  Title(c.panel, "raceEventTitle", 130);
  engine::GameObject* downloading = Node("DownloadPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  view->progressText = Label("Progress", T(downloading), {640, 60}, {0, 30}, Style(26));
  view->downloadPanel = downloading;
  engine::GameObject* offline = Node("NoInternetPanel", T(c.panel), {680, 200}, {0, -20})->gameObject();
  LocalisedLabel("Description", T(offline), "downloadNeedsInternet", {640, 120}, {0, 30}, Style(26));
  view->noInternetPanel = offline;
  offline->SetActive(false);
  // The type is spelled out instead of deduced, which lets the handler's pointer convert even when
  // the method is inherited from a base class.
  CloseCross(c.panel)->onClick.AddPersistentListener<RaceEventDownloadPopupScreen>(
      view, &RaceEventDownloadPopupScreen::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

// --- The level screens' marks ---

engine::GameObject* BuildFuelCanView() {
  // Has no parent and no canvas of its own, unlike the popups, so a copy must be placed under a
  // canvas to be drawn. The view receives just the count label.
  engine::GameObject* root = Node("RaceEventIcon_Resultscreen", nullptr, {150, 64}, {-20, 72}, {1, 1})->gameObject();
  Panel("Plate", T(root), {150, 64}, {0, 0}, palette::kPanelLight);
  Picture("FuelCan", T(root), "Icon_RaceFuel", {50, 50}, {-40, 0});
  auto* icon = root->AddComponent<RaceEventFuelCanIcon>();
  icon->fuelCollected = Label("FuelCollected", T(root), {80, 56}, {30, 0}, Style(28, palette::kText, true));
  root->SetActive(false);
  return root;
}

// Purely a picture and a localised text, with no component to drive it. The text box starts at x
// -205, 12 to the right of the fuel can, and ends inside the plate.
engine::GameObject* BuildProgressLostWarning() {
  engine::GameObject* root =
      Node("FTUE_RaceEventPostGameBooster", nullptr, {560, 70}, {0, -86}, {0.5f, 0})->gameObject();
  Panel("Plate", T(root), {560, 70}, {0, 0}, palette::kRed);
  Picture("FuelCan", T(root), "Icon_RaceFuel", {46, 46}, {-240, 0});
  LocalisedLabel("Warning", T(root), "raceProgressLostWarning", {460, 62}, {25, 0}, Style(22, palette::kText, true));
  root->SetActive(false);
  return root;
}

}  // namespace

// Each popup's path comes from the same enum value its builder uses to name the canvas; keep the
// two in step when adding or changing one. The two small views use path constants instead.
void RegisterRaceViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::announcementScreen), &BuildAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::lostScreen), &BuildLost);
  RegisterTemplateOnce(GetPrefabName(K::eventOverScreen), &BuildEventOver);
  RegisterTemplateOnce(GetPrefabName(K::mainScreen), &BuildMainScreen);
  RegisterTemplateOnce(GetPrefabName(K::infoScreen), &BuildInfo);
  RegisterTemplateOnce(GetPrefabName(K::rewardScreen), &BuildReward);
  RegisterTemplateOnce(GetPrefabName(K::downloadPopup), &BuildDownload);
  RegisterTemplateOnce(kLevelEndFuelCanPrefabName, &BuildFuelCanView);
  RegisterTemplateOnce(kEventETBPrefabName, &BuildProgressLostWarning);
}

// Positions scale with iconSize, and the bubble's left edge stays 10 beyond the icon's right edge:
// at size 100 its centre is at 240 and its width 360, so it starts at 60 while the icon ends at
// 50.
void BuildRaceHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("RaceEventIcon", column, "Icon_RaceEvent", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::RaceEvent;
  auto* icon = root->AddComponent<RaceEventIcon>();
  button->onClick.AddPersistentListener(icon, &RaceEventIcon::OnTapIcon);
  // The time left under the icon; the place arrows on its corner.
  Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->txtTimer = Label("Timer", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  ui::Text* up = Label("PlacesGained", T(root), {34, 34}, {iconSize / 2 - 10, iconSize / 2 - 10},
                       Style(30, palette::kGreen, true), "\xE2\x96\xB2");
  ui::Text* down = Label("PlacesLost", T(root), {34, 34}, {iconSize / 2 - 10, iconSize / 2 - 10},
                         Style(30, palette::kRed, true), "\xE2\x96\xBC");
  // Both arrows share the icon's upper right corner, so they start hidden and at most one should
  // be shown.
  up->gameObject()->SetActive(false);
  down->gameObject()->SetActive(false);
  icon->promoteIndicatorIcon = up->gameObject();
  icon->demoteIndicatorIcon = down->gameObject();
  // The bubble beside the icon, towards the screen's middle.
  icon->tooltip = streakviews::TooltipBubble("RaceIconTooltip", T(root), {360, 90}, {iconSize / 2 + 190, 0}, 20);
  root->SetActive(false);

  // The handler lives on an object of its own because components on an inactive object do not run:
  // on the hidden icon it could never bring the icon up.
  auto* handler = engine::GameObject::Create("RaceEventIconHandler")->AddComponent<RaceEventIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->raceEventIconObj = root;
  handler->raceEventIcon = icon;
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

}  // namespace raceviews
