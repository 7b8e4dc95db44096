/*
 * Builds the daily challenge's UI: its popups, the dialogue on the level map, and the HUD icon
 * with its tooltip and handler. The popups share one builder, which looks up a screen's name,
 * texts and buttons in a small table and adds the extra parts that the announcement, the
 * confirmation and the reward need. Each builder makes the widgets, stores references to them in a
 * view component and points the taps at that view's methods; texts without a key and the bars are
 * left for other code to fill. Popups and dialogue come back inactive, so whoever asks for one
 * must show it. The popups are reached through registered templates, while the dialogue's builder
 * is handed to the manager object as a function pointer.
 */
#include "scenes/dailychallengeviews/DailyChallengeViews.h"

#include <string>

#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/partners/daily_challenge/ChallengeUI.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace dailychallengeviews {

namespace {

using namespace viewkit;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Transform;
using partners::daily_challenge::DailyChallengeIcon;
using partners::daily_challenge::DailyChallengeIconHandler;
using partners::daily_challenge::DailyChallengeLevelDialogueUIView;
using partners::daily_challenge::DailyChallengeToolTip;
using partners::daily_challenge::DailyChallengeUIManager;
using partners::daily_challenge::DailyChallengeUIView;
using partners::daily_challenge::Screen;

// The dialogue over the level map's road, over the level places after it.
constexpr engine::Vector2 kDialogueSize{340, 164};
constexpr int kDialogueSortingOrder = 7;

// The body's and the main button's text keys; no button for the connecting
// screen.
struct Layout {
  // Serves as template name, canvas name and prefix of the button names, so it must differ per
  // screen: "DailyChallengeLost" gives "DailyChallengeLostButton" and "DailyChallengeLostClose".
  const char* name;
  // Null makes no body label at all, as for the announcement.
  const char* body;
  const char* button;
  // Connecting has neither a cross nor a main button, so nothing built on it lets the player
  // dismiss it; other code has to close it.
  bool closeCross;
};

// The popup builder and the template registration both read the names from here, so the two can't
// drift apart. The strings are literals, so the pointers stay valid after the returned copy is
// gone.
Layout LayoutOf(Screen kind) {
  switch (kind) {
    case Screen::Announcement:
      // Its texts and buttons are its own (BuildAnnouncement).
      return {"DailyChallengeAnnouncement", nullptr, nullptr, true};
    case Screen::Confirmation:
      return {"DailyChallengeConfirmation", "dailyChallengeConfirmBody", "quit", true};
    case Screen::Connecting:
      return {"DailyChallengeConnecting", "dailyChallengeConnecting", nullptr, false};
    case Screen::ConnectionFailed:
      return {"DailyChallengeConnectionFailed", "dailyChallengeFailedBody", "ok", true};
    case Screen::Lost:
      return {"DailyChallengeLost", "dailyChallengeLostBody", "ok", true};
    case Screen::Retry:
      return {"DailyChallengeRetry", "dailyChallengeRetryBody", "retry", true};
    case Screen::Reward:
      return {"DailyChallengeReward", "dailyChallengeRewardBody", "ok", true};
  }
  // Reached only by a value outside the cases above. The switch has no default, which lets a
  // compiler warn when a new screen is added without a layout.
  return {"DailyChallenge", "", nullptr, false};
}

// The announcement: the month's time left under the title, the offer, the
// month's earnings against its cap, the day's message (with the day's time
// left) and one of its three buttons in the same place.
void BuildAnnouncement(DailyChallengeUIView* view, Transform* p) {
  view->monthlyTimerText =
      engine::Ref<ui::Text>(Label("MonthTimeLeft", p, {360, 32}, {0, 140}, Style(22, palette::kLink, true)));
  view->infomessageText = engine::Ref<ui::Text>(Label("InfoMessage", p, {640, 96}, {0, 78}, Style(26)));
  Panel("EarningsTrack", p, {440, 22}, {0, 10}, palette::kTrack);
  ui::Image* bar = Panel("EarningsBar", p, {440, 22}, {0, 10}, palette::kCoin);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  // Starts empty. The fill is a fraction of the bar's width: 0.25 would show 110 of the 440 units,
  // over the track of the same size and place.
  bar->set_fillAmount(0.0f);
  view->milestoneFillAmount = engine::Ref<ui::Image>(bar);
  view->progressText =
      engine::Ref<ui::Text>(Label("Progress", p, {440, 36}, {0, -24}, Style(26, palette::kCoin, true)));
  // The three messages share one spot and start hidden, so at most one may be shown at a time or
  // they overlap.
  const auto message = [p](const char* name, const char* key) {
    return engine::Ref<GameObject>(Hidden(LocalisedLabel(name, p, key, {640, 64}, {0, -72}, Style(24))->gameObject()));
  };
  view->outOfAttemptsTxt = message("OutOfAttempts", "dailyChallengeOutOfAttempts");
  view->dailyRewardsClaimedTxt = message("DailyRewardsClaimed", "dailyChallengeDailyClaimed");
  view->monthlyRewardsClaimedTxt = message("MonthlyRewardsClaimed", "dailyChallengeMonthlyClaimed");
  // Hidden works on the game object, so the text component is fetched back from it for the view.
  view->dailyTimerText = engine::Ref<ui::Text>(
      Hidden(Label("DayTimeLeft", p, {300, 30}, {0, -114}, Style(22, palette::kLink, true))->gameObject())
          ->GetComponent<ui::Text>());
  // Of the three buttons in this place, play is the one left visible at first; whoever shows
  // another must hide it.
  ui::Button* play =
      TextButton("DailyChallengeAnnouncementPlayButton", p, "play", {240, 64}, {0, -170}, palette::kGreen);
  play->onClick.AddPersistentListener(view, &DailyChallengeUIView::OnPlayButtonClicked);
  view->playButton = engine::Ref<ui::Button>(play);
  ui::Button* okay = TextButton("DailyChallengeAnnouncementOkayButton", p, "ok", {240, 64}, {0, -170}, palette::kGreen);
  okay->onClick.AddPersistentListener(view, &DailyChallengeUIView::OnOkayButtonClicked);
  view->okayButton = engine::Ref<ui::Button>(Hidden(okay->gameObject())->GetComponent<ui::Button>());
  // A street fully won: play's place, greyed, taking no tap.
  ui::Image* disabled = Panel("DailyChallengeAnnouncementDisabledPlayButton", p, {240, 64}, {0, -170}, palette::kGrey);
  LocalisedLabel("Label", T(disabled), "play", {220, 56}, {}, Style(28, palette::kText, true));
  view->disabledPlayButton = engine::Ref<GameObject>(Hidden(disabled->gameObject()));
}

// Makes the popup for one screen and returns its view, with the root still inactive.
DailyChallengeUIView* BuildPopup(Screen kind) {
  engine::ConstructionScope scope;
  const Layout layout = LayoutOf(kind);
  PopupCanvas c = MakePopupCanvas(layout.name, kDailyChallengeSortingOrder, {720, 460});
  GameObject* root = c.root;
  // Switched off before the view is added, so the kind, references and listeners are all set while
  // the popup is inactive.
  root->SetActive(false);
  auto* view = root->AddComponent<DailyChallengeUIView>();
  view->kind = kind;
  Transform* p = T(c.panel);
  LocalisedLabel("Title", p, "dailyChallengeTitle", {620, 56}, {0, 180}, Style(34, palette::kText, true));
  if (layout.body) LocalisedLabel("Body", p, layout.body, {640, 110}, {0, 90}, Style(26));
  // The announcement alone gets a PopUp component with a popup type and location; the other six
  // screens are built without one.
  if (kind == Screen::Announcement) {
    BuildAnnouncement(view, p);
    // Once a month, on either map.
    PopUp::AddTo(root, PopupItemList::DailyChallengeAnnouncementPopup)->popupLocation =
        PopupLocation::ShowPopupCityMapOrLevelMap;
  }
  if (kind == Screen::Reward)
    view->rewardText =
        engine::Ref<ui::Text>(Label("RewardAmount", p, {400, 60}, {0, -10}, Style(40, palette::kCoin, true)));
  if (layout.button) {
    // The confirmation has two buttons, so its main one moves aside. At 240 wide and centred on
    // 140 and -140, they span 20 to 260 and -260 to -20, leaving a gap of 40 inside the 720 panel.
    const bool confirmation = kind == Screen::Confirmation;
    ui::Button* main =
        TextButton(std::string(layout.name) + "Button", p, layout.button, {240, 64},
                   {confirmation ? 140.0f : 0.0f, -170}, confirmation ? palette::kOrange : palette::kGreen);
    // Outside the confirmation the main button calls the same method as the cross, Retry's
    // included. The view's kind is all that is set here to tell the screens apart.
    main->onClick.AddPersistentListener(
        view, confirmation ? &DailyChallengeUIView::OnQuitTapped : &DailyChallengeUIView::OnCloseTapped);
    // Set only where the layout names a button, so the announcement and the connecting screen
    // leave it unset.
    view->continueBtn = engine::Ref<ui::Button>(main);
    if (confirmation) {
      ui::Button* back = TextButton("DailyChallengeGoBackButton", p, "dailyChallengeKeepPlaying", {240, 64},
                                    {-140, -170}, palette::kGreen);
      back->onClick.AddPersistentListener(view, &DailyChallengeUIView::OnGoBackTapped);
      view->goBackBtn = engine::Ref<ui::Button>(back);
    }
  }
  if (layout.closeCross) {
    ui::Button* close = CloseCross(c.panel);
    close->gameObject()->set_name(std::string(layout.name) + "Close");
    close->onClick.AddPersistentListener(view, &DailyChallengeUIView::OnCloseTapped);
    view->closeBtn = engine::Ref<ui::Button>(close);
  }
  return view;
}

// The level map's dialogue beside the truck on the level it stands on: the
// day's three milestones (each the stake's reward) with their ticks, the
// day's wins as a bar, the attempts and the time left in the day. Its own
// canvas keeps it over the next levels' places.
DailyChallengeLevelDialogueUIView* BuildDialogue(Transform* holder) {
  engine::ConstructionScope scope;
  ui::RectTransform* root = Node("DailyChallengeLevelDialogue", holder, kDialogueSize, {255, 146});
  GameObject* go = root->gameObject();
  go->SetActive(false);
  auto* canvas = go->AddComponent<ui::Canvas>();
  // Lets this nested canvas sort by its own order below instead of its parent's.
  canvas->set_overrideSorting(true);
  canvas->set_sortingOrder(kDialogueSortingOrder);
  Panel("Face", T(root), kDialogueSize, {}, palette::kPanel);
  auto* view = go->AddComponent<DailyChallengeLevelDialogueUIView>();
  LocalisedLabel("Title", T(root), "dailyChallengeTitle", {kDialogueSize.x - 20, 32}, {0, 56},
                 Style(26, palette::kText, true));
  // The chips stand at x -106, 0 and 106; at 98 wide they leave gaps of 8 and reach 155 either
  // side, within the dialogue's half width of 170. Rewards and ticks are appended together, so one
  // index means the same milestone in both lists.
  for (int i = 0; i < 3; ++i) {
    const float x = -106.0f + 106.0f * static_cast<float>(i);
    ui::Image* chip = Panel(Numbered("Milestone_", i + 1), T(root), {98, 38}, {x, 20}, palette::kPanelLight);
    view->milestoneTextValues.emplace_back(
        Label("Reward", T(chip), {64, 34}, {-14, 0}, Style(26, palette::kCoin, true)));
    view->milestoneTickSprite.emplace_back(
        Hidden(Picture("Tick", T(chip), "Icon_Tick", {28, 28}, {30, 0})->gameObject()));
  }
  Panel("WinsTrack", T(root), {300, 12}, {0, -6}, palette::kTrack);
  ui::Image* bar = Panel("WinsBar", T(root), {300, 12}, {0, -6}, palette::kGreen);
  bar->set_type(ui::Image::Type::Filled);
  bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  bar->set_fillAmount(0.0f);
  view->milestoneFillAmount = engine::Ref<ui::Image>(bar);
  view->attemptsText =
      engine::Ref<ui::Text>(Label("Attempts", T(root), {kDialogueSize.x - 20, 30}, {0, -32}, Style(26)));
  view->timerText = engine::Ref<ui::Text>(
      Label("TimeLeft", T(root), {kDialogueSize.x - 20, 30}, {0, -60}, Style(26, palette::kLink, true)));
  return view;
}

}  // namespace

void RegisterDailyChallengeTemplates() {
  // The lambda takes the kind by value, since it can run after the loop has ended.
  for (Screen kind : {Screen::Announcement, Screen::Confirmation, Screen::Connecting, Screen::ConnectionFailed,
                      Screen::Lost, Screen::Retry, Screen::Reward})
    RegisterTemplateOnce(LayoutOf(kind).name, [kind] { return BuildPopup(kind)->gameObject(); });
}

void BuildDailyChallengeScreens() {
  RegisterDailyChallengeTemplates();
  GameObject* host = GameObject::Create("DailyChallengeUIManager");
  auto* screens = host->AddComponent<DailyChallengeUIManager>();
  // Only the function is passed, because the holder it needs as parent is the caller's to supply
  // when the dialogue is made.
  screens->buildDialogue = &BuildDialogue;
}

void BuildDailyChallengeHudIcon(Transform* column, Transform* hud, float iconSize) {
  ui::Button* button =
      PictureButton("DailyChallengeIcon", column, "Icon_DailyChallenge", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  GameObject* icon = button->gameObject();
  icon->AddComponent<HUDScrollItem>()->HUDId = HUDItems::DailyChallenge;
  // The month's time left on a plate inside the column's window.
  Badge("TimerPlate", T(icon), {iconSize, 24}, {0, -iconSize / 2 + 12});
  auto* view = icon->AddComponent<DailyChallengeIcon>();
  // Same rectangle as the plate, which sits on the icon's bottom edge: for an icon of 100 the
  // centre is at -38 and it spans -50 to -26.
  view->timerTxt = engine::Ref<ui::Text>(
      Label("Timer", T(icon), {iconSize, 24}, {0, -iconSize / 2 + 12}, Style(16, palette::kText, true)));
  view->tapBtn = engine::Ref<ui::Button>(button);
  // The bubble stands on the HUD beside the column, outside its window.
  ui::Image* bubble = Panel("DailyChallengeToolTip", hud, {260, 64}, {-150, -160}, palette::kPanel, {1, 1});
  auto* tip = bubble->gameObject()->AddComponent<DailyChallengeToolTip>();
  tip->toolTipText = engine::Ref<ui::Text>(Label("Text", T(bubble), {244, 56}, {}, Style(20)));
  view->noInternetToolTip = engine::Ref<DailyChallengeToolTip>(tip);
  // The bubble hangs from the HUD and not from the icon, so hiding the icon doesn't hide it; each
  // has to be switched by itself.
  Hidden(bubble->gameObject());
  Hidden(icon);
  // The handler has an object of its own, so it stays active while the icon it refers to is
  // hidden.
  auto* handler = GameObject::Create("DailyChallengeIconHandler")->AddComponent<DailyChallengeIconHandler>();
  handler->transform()->SetParent(hud, false);
  handler->dailyChallengeIconObj = engine::Ref<GameObject>(icon);
}

}  // namespace dailychallengeviews
