/*
 * Builds, in code, the object trees of a delivery event's popups and of its HUD icon, and stores
 * in each screen component the labels, pictures and buttons made for it.
 * RegisterVoredViewTemplates pairs a prefab name with a builder; a builder makes a popup canvas,
 * adds the screen component, fills the panel and returns the root switched off. The main screen
 * stacks one panel per game state in the same area, also switched off, so whatever opens the
 * screen must choose one. The reward screens share helpers for their row of rewards, buttons and
 * claim animation. Pictures of Vored carry a coroutine that calls an animation handler's methods
 * at fixed times.
 */
#include "scenes/voredviews/VoredViewTemplates.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/localisation/UiLocalize.h"
#include "app/menusystem/StateID.h"
#include "engine/core/Routine.h"
#include "engine/ui/Layout.h"
#include "events/streak/ui/StreakEventUi.h"
#include "events/vored/ui/VoredEventIcon.h"
#include "events/vored/ui/VoredEventRewards.h"
#include "events/vored/ui/VoredEventScreens.h"
#include "events/vored/ui/VoredEventUIView.h"
#include "events/vored/ui/VoredEventUiManager.h"
#include "scenes/streakviews/StreakViewTemplates.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace voredviews {

using namespace viewkit;
using namespace events::vored::ui;
using K = contracts::VoredEventPopup;
using State = events::vored::VoredGamePlayState;
namespace ui = engine::ui;

// Vored's animations until their art exists: each moment of a clip, at its
// time after the object shows, reaches the animation handler as a clip's
// event would. The clip stops with its object.
class VoredPlaceholderClip : public engine::Behaviour {
  TRV_COMPONENT(VoredPlaceholderClip, "Corvane.Tarvello.VoredDeliveryEvent.Ui.VoredPlaceholderClip")
 public:
  using Moment = void (VoredEventAnimationEventHandler::*)();
  // Checked anew at each moment, so a missing handler skips the call and the clip still runs on to
  // its next moment.
  engine::Ref<VoredEventAnimationEventHandler> handler;
  // Seconds since the object was enabled, paired with the handler method to call. The times must
  // ascend, because Play waits for the difference between neighbours.
  std::vector<std::pair<float, Moment>> moments;

  // Starts from the first moment on every enable, so hiding and showing the object again replays
  // the whole clip.
  void OnEnable() override { StartCoroutine(Play()); }

 private:
  // Turns absolute times into waits: with moments at 0.8, 1.6 and 2.4 it waits 0.8 seconds three
  // times. An empty list ends the routine at once.
  engine::Routine Play() {
    float at = 0;
    // The loop holds references into the member vector across its waits, so the list must not be
    // changed while the clip is running.
    for (const auto& [time, moment] : moments) {
      co_yield engine::WaitForSeconds(time - at);
      at = time;
      if (VoredEventAnimationEventHandler* h = handler.get()) (h->*moment)();
    }
  }
};

namespace {

using H = VoredEventAnimationEventHandler;

// Over the screens; the info and reward screens over the main screen.
constexpr int kMainSortingOrder = 100;
constexpr int kOverSortingOrder = 110;

// Vored himself, with the moments of one of his animations.
void Vored(engine::Transform* parent, const std::string& name, engine::Vector2 at,
           std::vector<std::pair<float, VoredPlaceholderClip::Moment>> moments) {
  // The handler and the clip sit on the picture's own object, so hiding the picture or a parent
  // also ends the timed calls.
  ui::Image* picture = Picture(name, parent, "VoredEvent_Vored", {150, 150}, at);
  auto* handler = picture->gameObject()->AddComponent<H>();
  auto* clip = picture->gameObject()->AddComponent<VoredPlaceholderClip>();
  clip->handler = handler;
  // The moments are filled in after the component is added. That works because callers build under
  // a panel StatePanel has already switched off, so the clip is not enabled before its list is
  // complete.
  clip->moments = std::move(moments);
}

// Makes a panel for one game state: P must be a component with a voredGamePlayState field. The
// node is switched off before it is returned, so callers add their contents to an inactive tree.
template <class P>
P* StatePanel(engine::Transform* body, const std::string& name, State state) {
  engine::GameObject* node = Node(name, body, {820, 340})->gameObject();
  auto* panel = node->AddComponent<P>();
  panel->voredGamePlayState = state;
  node->SetActive(false);
  return panel;
}

// Three views of the same size lie on top of each other: the countdown, the delivery and the
// failure. They all start hidden and only one is meant to be seen at a time, so the panel
// component needs a reference to each.
VoredEventOrderAwaitUIState* BuildAwait(engine::Transform* body) {
  auto* panel = StatePanel<VoredEventOrderAwaitUIState>(body, "VoredAwaitState", State::AwaitNextOrderState);
  engine::Transform* t = T(panel);

  engine::GameObject* idle = Node("VoredAwaitIdle", t, {820, 340})->gameObject();
  auto* idleView = idle->AddComponent<VoredEventOrderAwaitIdleUIView>();
  LocalisedLabel("NextOrderLabel", T(idle), "ziggynextorder", {700, 50}, {0, 60}, Style(28));
  idleView->timerTxt = Label("VoredAwaitTimer", T(idle), {400, 60}, {0, 0}, Style(40, palette::kLink, true));
  Picture("VoredIdle", T(idle), "VoredEvent_Vored", {110, 110}, {0, -100});
  panel->idleView = idleView;

  engine::GameObject* success = Node("VoredAwaitSuccess", t, {820, 340})->gameObject();
  auto* successView = success->AddComponent<VoredEventOrderAwaitSuccessUIView>();
  Panel("Tablet", T(success), {420, 90}, {120, 40}, palette::kPanelLight);
  successView->orderStatus =
      Label("VoredOrderStatus", T(success), {400, 80}, {120, 40}, Style(28, palette::kText, true));
  // Once the success view shows, the order is packed after 0.8 seconds, delivered after 1.6 and
  // completed after 2.4. The order status label lies beside the picture and is reached through the
  // view, not through this clip.
  Vored(T(success), "VoredDelivering", {-220, 0},
        {{0.8f, &H::OnVoredPackedOrder}, {1.6f, &H::OnVoredOrderDelivered}, {2.4f, &H::OnVoredOrderCompleted}});
  panel->successView = successView;

  engine::GameObject* fail = Node("VoredAwaitFailed", t, {820, 340})->gameObject();
  auto* failView = fail->AddComponent<VoredEventOrderAwaitFailedUIView>();
  failView->titleTxt = Label("VoredFailedTitle", T(fail), {700, 60}, {0, 80}, Style(32, palette::kRed, true));
  // The failure has a single moment, so nothing reaches the handler until 1.6 seconds after this
  // view shows.
  Vored(T(fail), "VoredSad", {0, -60}, {{1.6f, &H::OnVoredOrderFailed}});
  panel->failView = failView;

  // Hidden separately from the panel: switching the panel on shows nothing until one of the three
  // views is switched on too.
  for (engine::GameObject* view : {idle, success, fail}) view->SetActive(false);
  return panel;
}

// Shows the order being made: up to three foods, a progress bar with a timer, Vored at the left
// and the smileys at the right.
VoredEventOrderPreparedUIState* BuildPrepared(engine::Transform* body) {
  auto* panel = StatePanel<VoredEventOrderPreparedUIState>(body, "VoredPreparedState", State::PreparationState);
  engine::Transform* t = T(panel);
  panel->titleTxt = Label("VoredOrderTitle", t, {700, 50}, {0, 140}, Style(30, palette::kText, true));
  // The plates' centres fall at x = -120, 0 and 120; at 100 wide that leaves gaps of 20. An order
  // with more than three foods would have no plate for the rest.
  for (int i = 0; i < 3; ++i) {
    ui::Image* plate =
        Panel(Numbered("VoredFood_", i + 1), t, {100, 100}, {-120.0f + 120.0f * i, 60}, palette::kPanelLight);
    auto* food = plate->gameObject()->AddComponent<VoredEventReceivedOrderView>();
    // The order's food comes in when the order shows; until then no picture.
    ui::Image* icon = Picture("FoodIcon", T(plate), "VoredFood_00", {90, 90}, {0, 0});
    icon->set_sprite(nullptr);
    icon->set_enabled(false);
    food->foodIcon = icon;
    // Added from left to right, so index 0 is the leftmost plate.
    panel->voredEventReceivedOrderViews.emplace_back(food);
  }
  LocalisedLabel("PreparingLabel", t, "ziggypreparing", {500, 40}, {0, -20}, Style(24));
  Panel("ProgressBack", t, {500, 28}, {0, -60}, palette::kTrack);
  ui::Image* bar = Panel("VoredPrepProgress", t, {500, 28}, {0, -60}, palette::kGreen);
  // A filled image is cut off at its fill amount, from 0 to 1, instead of being resized. The track
  // behind has the same size and place, so it shows wherever the fill has not reached.
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0);
  panel->progressImg = bar;
  panel->timerTxt = Label("VoredPrepTimer", t, {400, 50}, {0, -100}, Style(32, palette::kLink, true));

  // The arriving and the waiting Vored use the same place and picture size, so swapping one for
  // the other does not make him jump.
  engine::GameObject* entry = Node("VoredEntry", t, {200, 200}, {-330, -40})->gameObject();
  // One second after the entry object shows, the handler is told that Vored has come for the
  // order.
  Vored(T(entry), "VoredArriving", {0, 0}, {{1.0f, &H::OnVoredReachedForOrder}});
  engine::GameObject* idle = Node("VoredWaiting", t, {200, 200}, {-330, -40})->gameObject();
  Picture("VoredIdle", T(idle), "VoredEvent_Vored", {150, 150}, {0, 0});
  entry->SetActive(false);
  idle->SetActive(false);
  panel->animeEntryState = entry;
  panel->idleEntryState = idle;

  engine::GameObject* smileys = Node("VoredSmileys", t, {200, 60}, {320, -100})->gameObject();
  auto* left = smileys->AddComponent<VoredEventSmilyLeftView>();
  Picture("Smiley", T(smileys), "VoredEvent_Smiley", {50, 50}, {-50, 0});
  left->smilyTxt = Label("VoredSmileysLeft", T(smileys), {80, 50}, {30, 0}, Style(30, palette::kText, true));
  return panel;
}

// A row the reward items line up in, centred.
engine::Transform* RewardRow(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                             engine::Vector2 at, float spacing) {
  // The row sets only the items' positions. With child control and forced expansion off, the items
  // keep their own sizes and stay packed around the middle, however few there are.
  engine::GameObject* row = Node(name, parent, size, at)->gameObject();
  auto* layout = row->AddComponent<ui::HorizontalLayoutGroup>();
  layout->set_spacing(spacing);
  layout->set_childAlignment(ui::TextAnchor::MiddleCenter);
  layout->set_childControlWidth(false);
  layout->set_childControlHeight(false);
  layout->set_childForceExpandWidth(false);
  layout->set_childForceExpandHeight(false);
  return T(row);
}

// The hidden model of a reward item: the coin or gem and its amount.
VoredEventRewardView* RewardItem(engine::Transform* parent, float size, int fontSize) {
  // The box is as high as the icon plus a text line of fontSize + 6. For size 70 and font 26 that
  // is 102: the icon moves up by 16 and the 32-high label is centred at -33, just under it.
  engine::GameObject* item = Node("VoredRewardItem", parent, {size, size + fontSize + 6})->gameObject();
  auto* view = item->AddComponent<VoredEventRewardView>();
  view->rewardIcon = Picture("RewardIcon", T(item), "Icon_Coin", {size, size}, {0, (fontSize + 6) / 2.0f});
  // The label is 40 wider than the icon, which leaves room for longer amounts.
  view->txtReward = Label("RewardAmount", T(item), {size + 40, static_cast<float>(fontSize + 6)}, {0, -size / 2 + 2},
                          Style(fontSize, palette::kText, true));
  item->SetActive(false);
  return view;
}

// The day's smileys along a bar of gift boxes, one per milestone.
VoredEventProgressBarView* BuildProgressBar(engine::Transform* parent, engine::Vector2 at) {
  // One width serves the track, the fill, the gift boxes' container and containerWidth. Changing
  // only one of them would put the boxes out of step with the fill.
  constexpr float kWidth = 560;
  engine::GameObject* root = Node("VoredProgressBar", parent, {820, 150}, at)->gameObject();
  auto* bar = root->AddComponent<VoredEventProgressBarView>();
  // The label and the day's time under the bar: above it the gift boxes
  // carry their rewards.
  LocalisedLabel("SmileysToday", T(root), "ziggysmileystoday", {260, 34}, {-200, -72}, Style(22, palette::kText, true));
  bar->timerTxt = Label("VoredDayTimer", T(root), {240, 34}, {140, -72}, Style(22, palette::kLink, true));
  Panel("BarBack", T(root), {kWidth, 26}, {-30, -10}, palette::kTrack);
  ui::Image* fill = Panel("VoredProgressFill", T(root), {kWidth, 26}, {-30, -10}, palette::kGreen);
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0);
  bar->progressSlider = fill;
  Picture("Smiley", T(root), "VoredEvent_Smiley", {44, 44}, {300, -10});
  bar->progressTxt = Label("VoredSmileyCount", T(root), {90, 40}, {360, -10}, Style(28, palette::kText, true));
  // The glow is 10 wider and 8 higher than the bar, so it shows as a rim around it.
  bar->progressBarSfx =
      Panel("VoredFillGlow", T(root), {kWidth + 10, 34}, {-30, -10}, {1, 1, 0.6f, 0.35f})->gameObject();
  // Starts 40 above the fixed smiley at the bar's right end.
  bar->smilySfx = Picture("VoredSmileyFlying", T(root), "VoredEvent_Smiley", {40, 40}, {300, 30})->gameObject();

  // Has the same place and size as the fill, so a position across this container matches the same
  // share of the bar.
  engine::Transform* boxes = T(Node("VoredGiftBoxes", T(root), {kWidth, 26}, {-30, -10}));
  bar->giftBoxContainer = boxes;
  bar->containerWidth = kWidth;
  // The model for one milestone, built around a point on the bar: the number below, the marker on
  // the bar, then the box and its rewards above.
  engine::GameObject* model = Node("VoredGiftBox", boxes, {80, 110}, {0, 0})->gameObject();
  auto* box = model->AddComponent<VoredEventGiftBoxView>();
  // At 34 high against the bar's 26, the marker sticks out 4 above and below.
  box->rangeObj = Panel("Marker", T(model), {4, 34}, {0, 0}, palette::kText)->gameObject();
  box->giftBoxIcon = Picture("GiftBoxIcon", T(model), "VoredGiftBox_Closed", {52, 52}, {0, 42});
  box->giftBoxOpened = "VoredGiftBox_Opened";
  box->milestoneNum = Label("MilestoneNum", T(model), {80, 26}, {0, -32}, Style(20, palette::kText, true));
  box->rewardParent = RewardRow("Rewards", T(model), {160, 40}, {0, 86}, 4);
  // The reward model hangs on the box and not in its rewards row, so the row's layout does not
  // count it among the rewards.
  box->rewardObj = RewardItem(T(model), 24, 14);
  model->SetActive(false);
  bar->giftBoxItem = box;
  return bar;
}

// For states that need no more than a line of text; `key` is the localisation key of that line.
template <class P>
P* BuildNote(engine::Transform* body, const std::string& name, State state, const std::string& key) {
  auto* panel = StatePanel<P>(body, name, state);
  LocalisedLabel("Note", T(panel), key, {700, 80}, {0, 0}, Style(28));
  return panel;
}

engine::GameObject* BuildMainScreen() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::mainScreen), kMainSortingOrder, {900, 700});
  auto* view = c.root->AddComponent<VoredEventMainScreenView>();
  view->popupAnimator = ExitShrinkAnimator(c.root);
  LocalisedLabel("Title", T(c.panel), "ziggymaintitle", {700, 60}, {0, 310}, Style(34, palette::kText, true));
  engine::GameObject* number = Node("VoredOrderNumber", T(c.panel), {300, 40}, {-280, 260})->gameObject();
  number->AddComponent<VoredEventOrderNumView>()->milestoneNum =
      Label("OrderNumber", T(number), {300, 40}, {0, 0}, Style(24, palette::kLink));
  // The handler belongs to the base class, so the view is cast to it to make the object's type and
  // the method's class agree.
  CloseCross(c.panel)->onClick.AddPersistentListener(static_cast<VoredEventUIView*>(view),
                                                     &VoredEventUIView::OnPressedCloseBtn);
  ui::Button* info =
      TextButton("VoredInfoButton", T(c.panel), "ziggyinfobutton", {150, 56}, {330, 260}, palette::kBlue, 24);
  info->onClick.AddPersistentListener(view, &VoredEventMainScreenView::OnPressedInfoBtn);
  view->infoBtn = info;

  // The common parent of the state panels; it has the same 820 by 340 size that StatePanel gives
  // them.
  engine::Transform* body = T(Node("Orders", T(c.panel), {820, 340}, {0, 50}));
  BuildProgressBar(T(c.panel), {0, -240});
  // A braced list is evaluated from left to right, so the panels become children of the body in
  // this order. The failed and delivered panels hold only their component and state, with no
  // picture or text of their own.
  view->voredEventGameplayStates = {
      BuildAwait(body),
      BuildNote<VoredEventOrderReceivedUIState>(body, "VoredReceivedState", State::OrderReceivedState, "ziggyneworder"),
      BuildPrepared(body),
      BuildNote<VoredEventOrderReadyUIState>(body, "VoredReadyState", State::OrderReadyState, "ziggyorderready"),
      StatePanel<VoredEventOrderDeliveryFailedUIState>(body, "VoredFailedState", State::DeliveryFailedState),
      StatePanel<VoredEventOrderDeliveryUIState>(body, "VoredDeliveredState", State::DeliverySuccessState),
      BuildNote<VoredEventCompletedUIState>(body, "VoredCompletedState", State::EventCompletedSate,
                                            "ziggyeventcompleted"),
      BuildNote<VoredEventPausedUIState>(body, "VoredPausedState", State::EventPausedSate, "ziggyeventpaused"),
  };
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildAnnouncement() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::announcementScreen), kOverSortingOrder, {760, 480});
  auto* view = c.root->AddComponent<VoredEventAnnouncementView>();
  view->popupAnimator = ExitShrinkAnimator(c.root);
  LocalisedLabel("Title", T(c.panel), "ziggyannouncetitle", {680, 60}, {0, 180}, Style(36, palette::kText, true));
  Picture("Vored", T(c.panel), "VoredEvent_Vored", {140, 140}, {-240, 40});
  LocalisedLabel("Description", T(c.panel), "ziggyannouncetext", {440, 140}, {90, 50}, Style(24));
  LocalisedLabel("EndsIn", T(c.panel), "ziggyendsin", {300, 40}, {-90, -70}, Style(24));
  view->timerTxt = Label("VoredAnnouncementTimer", T(c.panel), {220, 40}, {120, -70}, Style(28, palette::kLink, true));
  ui::Button* go = TextButton("VoredGoButton", T(c.panel), "ziggygo", {260, 72}, {0, -170}, palette::kGreen);
  // The go button has a handler of its own on this view, while the cross below uses the common
  // close handler of the base.
  go->onClick.AddPersistentListener(view, &VoredEventAnnouncementView::OnPressedGoBtn);
  view->goBtn = go;
  CloseCross(c.panel)->onClick.AddPersistentListener(static_cast<VoredEventUIView*>(view),
                                                     &VoredEventUIView::OnPressedCloseBtn);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildInfo() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::infoScreen), kOverSortingOrder, {760, 480});
  auto* view = c.root->AddComponent<VoredEventInfoScreenView>();
  view->popupAnimator = ExitShrinkAnimator(c.root);
  LocalisedLabel("Title", T(c.panel), "ziggyinfotitle", {680, 60}, {0, 180}, Style(36, palette::kText, true));
  view->info1 = LocalisedLabel("Info1", T(c.panel), "ziggyinfo1", {680, 110}, {0, 80}, Style(24));
  view->info2 = LocalisedLabel("Info2", T(c.panel), "ziggyinfo2", {680, 110}, {0, -40}, Style(24));
  ui::Button* ok = TextButton("VoredInfoOkButton", T(c.panel), "ok", {260, 72}, {0, -170}, palette::kGreen);
  // The OK button and the cross call the same handler, so both ways out of the screen behave
  // alike.
  ok->onClick.AddPersistentListener(static_cast<VoredEventUIView*>(view), &VoredEventUIView::OnPressedCloseBtn);
  CloseCross(c.panel)->onClick.AddPersistentListener(static_cast<VoredEventUIView*>(view),
                                                     &VoredEventUIView::OnPressedCloseBtn);
  c.root->SetActive(false);
  return c.root;
}

// The buttons of a reward screen: with the ad offer the ad, close and
// not-now buttons (not-now shown two seconds in), else the one claim button.
void RewardButtons(VoredEventRewardScreenBase* view, engine::Transform* panel, float y) {
  // The ad and not-now buttons stand side by side at x = -150 and 150, each 260 wide, leaving a
  // gap of 40 between them.
  ui::Button* ad = TextButton("VoredWatchAdButton", panel, "claimDouble", {260, 72}, {-150, y}, palette::kBlue);
  ad->onClick.AddPersistentListener(view, &VoredEventRewardScreenBase::OnWatchAdButtonClicked);
  view->watchAdBtn = ad;
  // Over the button but not in the way of its tap, which explains itself.
  ui::Image* grey = Panel("AdGrey", T(ad), {260, 72}, {0, 0}, {0.45f, 0.45f, 0.45f, 0.6f});
  grey->set_raycastTarget(false);
  // A child of the ad button, so it disappears along with the button whatever its own state.
  view->btnGreyImage = grey->gameObject();
  ui::Button* notNow = TextButton("VoredNotNowButton", panel, "claim", {260, 72}, {150, y}, palette::kGreen);
  notNow->onClick.AddPersistentListener(view, &VoredEventRewardScreenBase::OnNotNowClicked);
  view->notNowBtn = notNow;
  ui::Button* claim = TextButton("VoredClaimButton", panel, "claim", {260, 72}, {0, y}, palette::kGreen);
  claim->onClick.AddPersistentListener(view, &VoredEventRewardScreenBase::OnPressedClaimBtn);
  view->tapToClaimBtn = claim;
  // The claim button stays on as the default. Centred and 260 wide, it covers part of both others,
  // so whoever shows the pair must hide it.
  for (ui::Button* b : {ad, notNow}) b->gameObject()->SetActive(false);
  view->toolTip = streakviews::TooltipBubble("VoredAdTooltip", panel, {360, 90}, {-150, y + 90}, 20);
}

// A reward screen's claim: its panel pulses ("Claim"), calling `events` by
// name on the screen as it plays.
engine::Animator* ClaimAnimator(engine::GameObject* root, std::vector<std::pair<float, std::string>> events = {}) {
  // The panel grows to 1.05 at 0.15 seconds and is back at 1 by 0.3. The track finds its target by
  // the name "Panel", and the events by method name, so renaming either breaks the claim without a
  // compile error.
  auto* animator = root->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(ClipController(
      root->name() + "Claim", "Shown",
      {{"Claim", 0.3f, false, ScaleTracks("Panel", {{0, 1}, {0.15f, 1.05f}, {0.3f, 1}}), "", std::move(events)}},
      ScaleTracks("Panel", {{0, 1}})));
  return animator;
}

// What both reward screens end with: the row of rewards at `rowY`, the model
// of a reward, the buttons at `buttonsY` and the close cross.
void RewardScreenFoot(VoredEventRewardScreenBase* view, const PopupCanvas& c, float rowY, float buttonsY) {
  // With items 70 wide and 30 apart, six rewards take 570 of the row's 600; a seventh would run
  // over.
  view->rewardParent = RewardRow("VoredRewards", T(c.panel), {600, 110}, {0, rowY}, 30);
  view->rewardObj = RewardItem(T(c.panel), 70, 26);
  RewardButtons(view, T(c.panel), buttonsY);
  ui::Button* cross = CloseCross(c.panel);
  // Unlike the info screen's cross, this one goes to the reward screen's own close handler. The
  // button is also kept in customCloseBtn, so the screen can reach it later.
  cross->onClick.AddPersistentListener(view, &VoredEventRewardScreenBase::OnCloseButtonClicked);
  view->customCloseBtn = cross;
}

engine::GameObject* BuildRewardScreen() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::rewardScreen), kOverSortingOrder, {720, 480});
  auto* view = c.root->AddComponent<VoredEventRewardScreenView>();
  LocalisedLabel("Title", T(c.panel), "ziggyrewardtitle", {640, 60}, {0, 190}, Style(34, palette::kText, true));
  engine::GameObject* smileys = Node("VoredSmileyReward", T(c.panel), {220, 70}, {0, 110})->gameObject();
  auto* counter = smileys->AddComponent<VoredEventSmilyRewardView>();
  Picture("Smiley", T(smileys), "VoredEvent_Smiley", {60, 60}, {-50, 0});
  counter->txtReward = Label("VoredSmileysEarned", T(smileys), {100, 60}, {40, 0}, Style(36, palette::kText, true));
  // Kept apart from the count label so that the glow can be switched without touching the number.
  counter->smilyVfx = Panel("Glow", T(smileys), {220, 70}, {0, 0}, {1, 1, 0.6f, 0.3f})->gameObject();
  view->SmilyRewardView = counter;
  view->deliveryInfo = Label("VoredDeliveryInfo", T(c.panel), {620, 60}, {0, 40}, Style(24));
  RewardScreenFoot(view, c, -60, -180);
  // The claim pulses the panel and lights the smiley counter.
  view->rewardAnimator = ClaimAnimator(c.root, {{0.0f, "PlayVfx"}});
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildMilestoneRewardScreen() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::milestoneRewardScreen), kOverSortingOrder, {720, 440});
  auto* view = c.root->AddComponent<VoredEventMilestoneRewardScreen>();
  LocalisedLabel("Title", T(c.panel), "ziggymilestonetitle", {640, 60}, {0, 170}, Style(34, palette::kText, true));
  Picture("GiftBox", T(c.panel), "VoredGiftBox_Opened", {110, 110}, {0, 80});
  RewardScreenFoot(view, c, -40, -160);
  // No events are passed here, so this claim only pulses the panel.
  view->rewardAnimator = ClaimAnimator(c.root);
  c.root->SetActive(false);
  return c.root;
}

engine::GameObject* BuildDownloadPopup() {
  PopupCanvas c = MakePopupCanvas(GetPrefabName(K::downloadPopup), kOverSortingOrder, {640, 320});
  auto* view = c.root->AddComponent<VoredEventDownloadPopup>();
  // The download and offline panels fill the same rectangle. The popup starts with the first shown
  // and the second hidden, and the two have to be switched together or they overlap.
  engine::GameObject* downloading = Node("Downloading", T(c.panel), {600, 200}, {0, 20})->gameObject();
  Picture("Vored", T(downloading), "VoredEvent_Vored", {100, 100}, {0, 40});
  view->progressText =
      Label("VoredDownloadProgress", T(downloading), {560, 50}, {0, -50}, Style(26, palette::kText, true));
  view->downloadPanel = downloading;
  engine::GameObject* offline = Node("NoInternet", T(c.panel), {600, 200}, {0, 20})->gameObject();
  LocalisedLabel("NoInternetText", T(offline), "noInternetConnection", {560, 60}, {0, 0}, Style(28));
  offline->SetActive(false);
  view->noInternetPanel = offline;
  // Naming the class as a template argument settles the listener's type here, where other screens
  // cast the view instead.
  CloseCross(c.panel)->onClick.AddPersistentListener<VoredEventDownloadPopup>(
      view, &VoredEventDownloadPopup::OnCloseButtonTap);
  c.root->SetActive(false);
  return c.root;
}

}  // namespace

// Makes two separate objects: the icon in the given column, which starts hidden, and a handler
// under the HUD that refers to it.
void BuildVoredHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("VoredEventIcon", column, "Icon_VoredEvent", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::VoredEvent;
  auto* icon = root->AddComponent<VoredEventIcon>();
  button->onClick.AddPersistentListener(icon, &VoredEventIcon::OnTapIcon);
  icon->tapBtn = button;

  // Online: the step's picture on the corner and the step's time under the icon.
  engine::GameObject* active = Node("Active", T(root), {iconSize, iconSize})->gameObject();
  // The plate straddles the icon's lower edge: for an icon of 100 its centre is at -46, so it
  // reaches from -31 down to -61.
  Badge("TimerPlate", T(active), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  icon->txtTimer = Label("VoredIconTimer", T(active), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  const std::pair<State, const char*> steps[] = {
      {State::AwaitNextOrderState, "VoredIcon_Waiting"}, {State::OrderReceivedState, "VoredIcon_NewOrder"},
      {State::PreparationState, "VoredIcon_Preparing"},  {State::OrderReadyState, "VoredIcon_Ready"},
      {State::EventCompletedSate, "VoredIcon_Done"},     {State::EventPausedSate, "VoredIcon_Waiting"},
  };
  // Two states share the waiting picture, so the state's number is added to the name to keep the
  // marks' names distinct. The delivery success and failure states have no mark in this table.
  for (const auto& [state, sprite] : steps) {
    engine::GameObject* mark = Picture(std::string(sprite) + "_" + std::to_string(static_cast<int>(state)), T(active),
                                       sprite, {36, 36}, {iconSize / 2 - 12, iconSize / 2 - 12})
                                   ->gameObject();
    mark->SetActive(false);
    // A mark goes into both lists, by state here and in the flat list below, and a new mark must
    // be added to both to be found either way.
    icon->voredIconStates.push_back({state, {engine::Ref<engine::GameObject>(mark)}});
    icon->allStateObj.emplace_back(mark);
  }
  // Offline: a dimmed face.
  engine::GameObject* offline = Panel("Offline", T(root), {iconSize, iconSize}, {0, 0}, {0, 0, 0, 0.55f})->gameObject();
  offline->SetActive(false);
  // The online and offline faces are both children of the root; only the online one starts
  // switched on.
  icon->activeState = active;
  icon->inActiveState = offline;

  // The bubble beside the icon, towards the screen's middle.
  icon->tooltip = streakviews::TooltipBubble("VoredIconTooltip", T(root), {360, 90}, {iconSize / 2 + 190, 0}, 20);
  root->SetActive(false);

  // The handler lives on its own object because the icon's root is switched off: a component on
  // that root would be inactive along with it and could not bring it back.
  auto* handler = engine::GameObject::Create("VoredEventIconHandler")->AddComponent<VoredEventIconHandler>();
  // Passing false keeps the handler's local position, rotation and scale instead of adjusting them
  // to hold its place in the world.
  handler->transform()->SetParent(hud, false);
  handler->voredEventIconObj = root;
  handler->voredEventIcon = icon;
  // Only the city and level selection states are listed, so a further menu state that should allow
  // the icon has to be added here.
  handler->allowedStates = {StateID::CitySelectionState, StateID::LevelSelectionState};
}

// Each name comes from the same key that the builder passes to its canvas, so a popup's key must
// be changed in both places.
void RegisterVoredViewTemplates() {
  RegisterTemplateOnce(GetPrefabName(K::mainScreen), &BuildMainScreen);
  RegisterTemplateOnce(GetPrefabName(K::announcementScreen), &BuildAnnouncement);
  RegisterTemplateOnce(GetPrefabName(K::infoScreen), &BuildInfo);
  RegisterTemplateOnce(GetPrefabName(K::rewardScreen), &BuildRewardScreen);
  RegisterTemplateOnce(GetPrefabName(K::milestoneRewardScreen), &BuildMilestoneRewardScreen);
  RegisterTemplateOnce(GetPrefabName(K::downloadPopup), &BuildDownloadPopup);
}

}  // namespace voredviews
