/*
 * Builds the campaign popups and HUD icons of the menu scene out of viewkit pieces and wires them
 * to their view components. Each popup builder makes a canvas, hides it, adds the view to the
 * root, fills the view's fields and connects its buttons. AddCampaignPopupsToMenuScene runs the
 * builders and hands the views to one KinoaUIManager, except the programme notice, which stands
 * alone. Reward rows and the milestone bar get no reward content here but the grand prize: they
 * carry a pointer to MakeBadge or MakeGiftBox, which adds one piece per call. The HUD icons and
 * programme badges are separate entry points, built under transforms the caller passes in.
 */
#include "scenes/campaignviews/CampaignViews.h"

#include <string>

#include "app/popups/PopUp.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/campaigns/CampaignViews.h"
#include "services/campaigns/TropheeViews.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace campaignviews {

using namespace viewkit;
using Corvane::Tarvello::KinoaClient::View::KinoaIconHandler;
using Corvane::Tarvello::KinoaClient::View::KinoaOneCtaPopupView;
using Corvane::Tarvello::KinoaClient::View::KinoaUIManager;
using Corvane::Tarvello::KinoaClient::View::KinoaUiView;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneGrandRewardUISetup;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneProgressBarHandler;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneRewardBoxHandler;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneRewardUIView;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneTooltip;
using Corvane::Tarvello::KinoaMilestone::View::KinoaMilestoneUiView;
using Corvane::Tarvello::KinoaTwoCta::View::KinoaTwoCtaBoxUIView;
using Corvane::Tarvello::KinoaTwoCta::View::KinoaTwoCtaPopupView;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// Above the menu HUD and the map's own popups, under the store and the
// generic notices.
constexpr int kCampaignSortingOrder = 60;
// Size of the one-offer popup only; the other popups declare their own panel sizes.
constexpr Vector2 kPanel{660, 470};
// The height also sets the height of every "Rewards" row below, so a taller badge makes the rows
// taller with it.
constexpr Vector2 kBadge{120, 96};
// Distance between badge centres, not the gap: with badges 120 wide it leaves 16 between
// neighbours.
constexpr float kBadgeStep = 136.0f;

// A reward type without a case of its own falls through to the coin, so a new type shows a coin
// until it is added here.
const char* BadgeSprite(contracts::RewardDataType type) {
  switch (type) {
    case contracts::RewardDataType::Gems:
      return "Icon_Gem";
    case contracts::RewardDataType::NoAds:
      return "Icon_NoAds";
    case contracts::RewardDataType::XPMultiplier:
      return "Icon_XP";
    default:
      return "Icon_Coin";
  }
}

// One badge: the reward's picture with its value under it, laid left to
// right about the row's centre as the badges come.
GameObject* MakeBadge(Transform* row, const campaigns::RewardBadge& badge) {
  // Read before the plate is added, so it is the new badge's own position: the first in an empty
  // row is "Badge_0".
  const int index = static_cast<int>(row->childCount());
  ui::Image* plate = Panel("Badge_" + std::to_string(index), row, kBadge, {}, palette::kPanelLight);
  Picture("Icon", T(plate), BadgeSprite(badge.type), {56, 56}, {0, 14});
  Label("Value", T(plate), {kBadge.x, 30}, {0, -30}, Style(24, palette::kText, true), badge.text);
  // The plate is already a child of the row by now, so the count includes it.
  const int count = index + 1;
  // Each new badge shifts the earlier ones, so the whole row is laid out again. Two badges stand
  // at -68 and 68, three at -136, 0 and 136. The loop treats every child as a badge, so nothing
  // else may be put in a rewards row.
  for (int i = 0; i < count; ++i) {
    auto* rect = row->GetChild(i)->gameObject()->GetComponent<ui::RectTransform>();
    // The cast comes before the subtraction and the halving stays in float, so an even count gets
    // its half steps: i = 0 of 2 gives -0.5 * 136 = -68.
    if (rect) rect->set_anchoredPosition({(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * kBadgeStep, 0});
  }
  return plate->gameObject();
}

// The campaign's picture at the panel's top-left corner, hidden until it has come.
ui::Image* CampaignPicture(Transform* panel, Vector2 panelSize) {
  // Positions run from the panel's centre, so the corner is half the panel, less half the picture,
  // less a margin of 12. In the 760 x 500 panel that puts the centre at (-326, 196).
  constexpr float kSide = 84.0f;
  ui::Image* picture = Panel("CampaignPicture", panel, {kSide, kSide},
                             {-panelSize.x / 2 + kSide / 2 + 12, panelSize.y / 2 - kSide / 2 - 12}, palette::kText);
  Hidden(picture->gameObject());
  return picture;
}

// Takes the base view type, so one function serves every popup derived from KinoaUiView. The
// button is both stored in the view and wired to the base class's close handler.
void CloseWith(KinoaUiView* view, ui::Image* panel) {
  ui::Button* close = CloseCross(panel);
  view->closeBtn = close;
  close->onClick.AddPersistentListener(view, &KinoaUiView::OnPressedCloseBtn);
}

// The two offers side by side, each a box with its header, badges and button.
KinoaTwoCtaPopupView* BuildTwoOfferPopup() {
  constexpr Vector2 kTwoPanel{760, 500};
  constexpr Vector2 kBox{330, 300};
  PopupCanvas popup = MakePopupCanvas("KinoaTwoCtaPopup", kCampaignSortingOrder, kTwoPanel);
  // The root is switched off before its view and contents are added, so the popup starts out of
  // sight.
  Hidden(popup.root);
  Transform* panel = T(popup.panel);
  auto* view = popup.root->AddComponent<KinoaTwoCtaPopupView>();
  view->headerLabel = Label("Header", panel, {640, 56}, {0, 200}, Style(36, palette::kText, true));
  view->upperLabel = Label("Upper", panel, {680, 50}, {0, 145}, Style(22));
  for (int i = 0; i < 2; ++i) {
    // The boxes stand at x -180 and 180. At 330 wide they leave 30 between them and reach 345
    // outward, inside the panel's half width of 380.
    ui::Image* plate =
        Panel("Box" + std::to_string(i), panel, kBox, {(i == 0 ? -1.0f : 1.0f) * 180.0f, -60}, palette::kPanelLight);
    auto* box = plate->gameObject()->AddComponent<KinoaTwoCtaBoxUIView>();
    // Matches the box's position in view->boxes, because the boxes are appended in loop order;
    // keep the two in step.
    box->boxIndex = i;
    box->headerLabel = Label("Header", T(plate), {300, 40}, {0, 118}, Style(26, palette::kText, true));
    // Left empty on purpose: MakeBadge numbers and centres badges by the row's child count.
    Transform* row = T(Node("Rewards", T(plate), {310, kBadge.y}, {0, 10}));
    box->resourceSpawner.rewardsParent = row;
    box->resourceSpawner.makeBadge = &MakeBadge;
    ui::Button* cta = TextButton("KinoaBoxCta", T(plate), "kinoaWatchAd", {260, 64}, {0, -100}, palette::kGreen, 24);
    box->mainCTABtn = cta;
    // The popup is already hidden here, so the search is told to include inactive objects.
    box->ctaLabel = cta->gameObject()->GetComponentInChildren<ui::Text>(true);
    cta->onClick.AddPersistentListener(box, &KinoaTwoCtaBoxUIView::OnPressMainCta);
    // Over the paid box's badges: it was taken.
    ui::Image* grey = Panel("Grey", T(plate), {kBox.x, 200}, {0, 40}, palette::kDim);
    // Made last in the box, after the header, badges and button. It covers y -60 to 140, which
    // takes in the header and the badges, while the button's top edge at -68 stays clear of it.
    box->greyImage = Hidden(grey->gameObject());
    view->boxes.emplace_back(box);
  }
  view->offerImage = CampaignPicture(panel, kTwoPanel);
  CloseWith(view, popup.panel);
  // Registers the root under its popup id, once the contents are complete.
  PopUp::AddTo(popup.root, PopupItemList::kinoaTwoCTA);
  return view;
}

// One gift box on the bar: its picture, its score under it, the tick once
// collected, and its tooltip above it.
KinoaMilestoneRewardBoxHandler* MakeGiftBox(Transform* bar) {
  // Counts all children of the bar, not only gift boxes. The fill and the marker are there first,
  // so the number keeps names apart but is not the milestone's index.
  const int index = static_cast<int>(bar->childCount());
  // Every box is made at the bar's centre; the caller has to move it to its place, as
  // BuildMilestonePopup does for the grand prize.
  ui::Button* button = PictureButton("GiftBox_" + std::to_string(index), bar, "GiftBox", {64, 64}, {0, 0});
  GameObject* go = button->gameObject();
  auto* box = go->AddComponent<KinoaMilestoneRewardBoxHandler>();
  box->giftBoxTextVal = Label("Score", T(go), {110, 26}, {0, -50}, Style(18, palette::kText, true));
  // Hidden hands back the object it switched off, so the tick is built, hidden and stored in one
  // step.
  box->claimedTickMark = Hidden(Picture("Tick", T(go), "Icon_Tick", {32, 32}, {22, 22})->gameObject());
  ui::Image* tipPanel = Panel("Tooltip", T(go), {150, 76}, {0, 82}, palette::kPanelLight);
  // The tooltip is a child of the box, so it moves along when the box is placed on the bar.
  Hidden(tipPanel->gameObject());
  auto* tip = tipPanel->gameObject()->AddComponent<KinoaMilestoneTooltip>();
  GameObject* coins = Node("Coins", T(tipPanel), {140, 34}, {0, 17})->gameObject();
  Picture("Icon", T(coins), "Icon_Coin", {28, 28}, {-40, 0});
  tip->coinVal = Label("Value", T(coins), {80, 30}, {16, 0}, Style(20, palette::kCoin, true));
  GameObject* gems = Node("Gems", T(tipPanel), {140, 34}, {0, -17})->gameObject();
  Picture("Icon", T(gems), "Icon_Gem", {28, 28}, {-40, 0});
  tip->gemVal = Label("Value", T(gems), {80, 30}, {16, 0}, Style(20, palette::kGem, true));
  // The parents hold icon and value together, so a reward's whole line can be switched as one
  // object.
  tip->coinParent = coins;
  tip->gemParent = gems;
  box->toolTip = tip;
  button->onClick.AddPersistentListener(box, &KinoaMilestoneRewardBoxHandler::OnGiftBoxClicked);
  return box;
}

// The milestone campaign: the bar with its fill, marker, score and gift
// boxes, the grand prize at its end, and what the grand prize gives.
KinoaMilestoneUiView* BuildMilestonePopup() {
  constexpr Vector2 kMilestonePanel{860, 430};
  constexpr Vector2 kBar{620, 26};
  PopupCanvas popup = MakePopupCanvas("KinoaMilestonePopup", kCampaignSortingOrder, kMilestonePanel);
  Hidden(popup.root);
  Transform* panel = T(popup.panel);
  auto* view = popup.root->AddComponent<KinoaMilestoneUiView>();
  view->headerLabel = Label("Header", panel, {720, 56}, {0, 165}, Style(36, palette::kText, true));
  view->upperLabel = Label("Upper", panel, {760, 50}, {0, 112}, Style(22));

  ui::Image* track = Panel("Bar", panel, kBar, {-90, -30}, palette::kTrack);
  auto* bar = track->gameObject()->AddComponent<KinoaMilestoneProgressBarHandler>();
  // The track's own rect is handed over as the bar's extent; fill, marker and gift boxes are its
  // children and so share its coordinates.
  bar->progressBarTransform = track->gameObject()->GetComponent<ui::RectTransform>();
  ui::Image* fill = Panel("Fill", T(track), kBar, {}, palette::kGreen);
  // The fill is as large as the track and is revealed from empty by its amount: 0.5 would show 310
  // of the 620 units.
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0.0f);
  bar->currentProgressImage = fill;
  ui::Image* marque = Panel("Marque", T(track), {10, 44}, {}, palette::kLink);
  bar->marqueTransform = marque->gameObject()->GetComponent<ui::RectTransform>();
  // Belongs to the panel rather than the track, so it needs the track's x of -90 to sit centred
  // under the bar.
  bar->currentProgressText = Label("Score", panel, {300, 40}, {-90, -140}, Style(28, palette::kText, true));
  // The handler makes the ordinary milestone boxes through this pointer; only the grand prize is
  // built here.
  bar->makeRewardBox = &MakeGiftBox;
  // Made after the fill and the marker, so it comes later among the track's children. MakeGiftBox
  // names it "GiftBox_2" at first, which the next line replaces.
  KinoaMilestoneRewardBoxHandler* grand = MakeGiftBox(T(track));
  grand->gameObject()->set_name("GrandPrize");
  // Half the bar's width from its centre is the right end, 310. In panel coordinates that is x
  // 220, and the 84 wide box ends at 262, just short of the prize panel that starts at 270.
  PlaceRect(grand, {84, 84}, {kBar.x / 2, 0});
  bar->grandPrizeRewardBox = grand;
  view->progressBarHandler = bar;

  // The grand prize's coins and gems at the bar's right.
  ui::Image* prize = Panel("GrandReward", panel, {150, 150}, {345, -30}, palette::kPanelLight);
  // Shows what the grand prize holds beside the bar, separately from the tooltip that the grand
  // prize's gift box has like every other box.
  auto* grandSetup = prize->gameObject()->AddComponent<KinoaMilestoneGrandRewardUISetup>();
  Picture("Trophy", T(prize), "Icon_Trophy", {48, 48}, {0, 44});
  GameObject* coins = Node("Coins", T(prize), {140, 34}, {0, -4})->gameObject();
  Picture("Icon", T(coins), "Icon_Coin", {28, 28}, {-40, 0});
  grandSetup->coinVal = Label("Value", T(coins), {80, 30}, {16, 0}, Style(20, palette::kCoin, true), "0");
  GameObject* gems = Node("Gems", T(prize), {140, 34}, {0, -42})->gameObject();
  Picture("Icon", T(gems), "Icon_Gem", {28, 28}, {-40, 0});
  grandSetup->gemVal = Label("Value", T(gems), {80, 30}, {16, 0}, Style(20, palette::kGem, true), "0");
  grandSetup->coinParent = coins;
  grandSetup->gemParent = gems;
  view->grandRewardUISetup = grandSetup;

  CloseWith(view, popup.panel);
  PopUp::AddTo(popup.root, PopupItemList::kinoaMilestoneProgression);
  return view;
}

// A reached milestone's reward over the milestone popup.
KinoaMilestoneRewardUIView* BuildMilestoneRewardPopup() {
  constexpr Vector2 kRewardPanel{520, 380};
  // One above the milestone popup's order, so the reward is drawn over it while both are open.
  PopupCanvas popup = MakePopupCanvas("KinoaMilestoneRewardPopup", kCampaignSortingOrder + 1, kRewardPanel);
  Hidden(popup.root);
  Transform* panel = T(popup.panel);
  auto* view = popup.root->AddComponent<KinoaMilestoneRewardUIView>();
  view->headerLabel =
      LocalisedLabel("Header", panel, "kinoaMilestoneReached", {460, 56}, {0, 130}, Style(34, palette::kText, true));
  Picture("Gift", panel, "GiftBox", {80, 80}, {0, 60});
  Transform* row = T(Node("Rewards", panel, {480, kBadge.y}, {0, -40}));
  // Uses the same badge maker as the offers, so this row too must hold nothing but badges.
  view->resourceSpawner.rewardsParent = row;
  view->resourceSpawner.makeBadge = &MakeBadge;
  ui::Button* collect = TextButton("KinoaCollect", panel, "collect", {240, 64}, {0, -140}, palette::kGreen, 26);
  view->collectButton = collect;
  collect->onClick.AddPersistentListener(view, &KinoaMilestoneRewardUIView::OnCollectButtonClicked);
  // The cross and the collect button run different handlers: the cross goes to the base view's
  // close, the button to OnCollectButtonClicked.
  CloseWith(view, popup.panel);
  return view;
}

// The wait for the store: a dark screen over the campaign popups with its word.
Corvane::Tarvello::KinoaClient::View::KinoaLoaderUIView* BuildLoader() {
  // Three above the campaign popups, which also puts it over the milestone reward (+1) and the
  // programme notice (+2).
  ui::Canvas* canvas = RootCanvas("KinoaLoader", kCampaignSortingOrder + 3);
  ui::Image* dim = Dimmer("Dim", T(canvas));
  LocalisedLabel("Loading", T(dim), "loading", {400, 60}, {}, Style(34, palette::kText, true));
  auto* view = canvas->gameObject()->AddComponent<Corvane::Tarvello::KinoaClient::View::KinoaLoaderUIView>();
  // Hides the whole canvas, so the dimmer goes with the word and a loader at rest darkens nothing.
  Hidden(canvas->gameObject());
  return view;
}

// A campaign purchase that did not go through: its text and the okay button.
Corvane::Tarvello::KinoaClient::View::KinoaPurchaseFailPopupUIView* BuildPurchaseFailPopup() {
  constexpr Vector2 kFailPanel{520, 280};
  // The highest of the orders used here, one above the loader, so the message can be read even
  // while the loader is still up.
  PopupCanvas popup = MakePopupCanvas("KinoaPurchaseFailPopup", kCampaignSortingOrder + 4, kFailPanel);
  Hidden(popup.root);
  Transform* panel = T(popup.panel);
  auto* view = popup.root->AddComponent<Corvane::Tarvello::KinoaClient::View::KinoaPurchaseFailPopupUIView>();
  LocalisedLabel("Message", panel, "purchaseFailed", {460, 90}, {0, 40}, Style(28, palette::kText, true));
  ui::Button* okay = TextButton("KinoaPurchaseFailOk", panel, "ok", {200, 64}, {0, -80}, palette::kGreen, 26);
  view->okayButton = okay;
  // Okay has its own handler, while the cross added below uses the base view's close.
  okay->onClick.AddPersistentListener(
      view, &Corvane::Tarvello::KinoaClient::View::KinoaPurchaseFailPopupUIView::OnOkayButtonClicked);
  CloseWith(view, popup.panel);
  return view;
}

// The programme's final-reward notice: its text and the collect button.
void BuildProgrammeRewardNotice() {
  constexpr Vector2 kNoticePanel{520, 300};
  PopupCanvas popup = MakePopupCanvas("TropheeRewardNotice", kCampaignSortingOrder + 2, kNoticePanel);
  Hidden(popup.root);
  Transform* panel = T(popup.panel);
  // This view is not returned or given to KinoaUIManager; it exists only as a component on its
  // popup's root.
  auto* view = popup.root->AddComponent<Corvane::Tarvello::Trophee::TropheeRewardView>();
  Picture("Trophy", panel, "Icon_Trophy", {80, 80}, {0, 80});
  view->rewardInfo = Label("RewardInfo", panel, {480, 70}, {0, -10}, Style(26, palette::kText, true));
  ui::Button* collect = TextButton("TropheeCollect", panel, "collect", {240, 64}, {0, -100}, palette::kGreen, 26);
  // The collect button is the view's close button as well: the notice has no cross, so OnClose is
  // reached through this one.
  view->closeBtn = collect;
  collect->onClick.AddPersistentListener(view, &Corvane::Tarvello::Trophee::TropheeRewardView::OnClose);
}

}  // namespace

// Adds three holders to the star, one per placement, all at the same offset. Each has its own
// handler and hidden badge, so showing more than one at once would stack them on the same spot.
void AddProgrammeBadges(Transform* star) {
  for (const char* placement : {"CitySelectionScreen", "LevelSelection", "ExteriorScreen"}) {
    // The handler's object carries the placement's name and stays enabled; its badge shows and hides.
    GameObject* holder = Node(placement, star, {0, 0}, {30, -30})->gameObject();
    auto* handler = holder->AddComponent<Corvane::Tarvello::Trophee::TropheeGratificationHandler>();
    ui::Button* badge = PictureButton("TropheeBadge", T(holder), "Icon_PartnerBadge", {40, 40}, {0, 0});
    Hidden(badge->gameObject());
    // The handler gets the badge's object rather than its own, which keeps the holder out of what
    // it switches.
    handler->gratificationObjs.emplace_back(badge->gameObject());
    badge->onClick.AddPersistentListener(handler,
                                         &Corvane::Tarvello::Trophee::TropheeGratificationHandler::OnPressBadge);
  }
}

// Meant to run once for a menu scene: each call creates a full new set of popups and another
// KinoaUIManager.
void AddCampaignPopupsToMenuScene() {
  // Its own canvas, drawn at a readable floor on a small window.
  PopupCanvas popup = MakePopupCanvas("KinoaOneCtaPopup", kCampaignSortingOrder, kPanel);
  Hidden(popup.root);
  Transform* panel = T(popup.panel);
  auto* view = popup.root->AddComponent<KinoaOneCtaPopupView>();
  view->headerLabel = Label("Header", panel, {560, 56}, {0, 180}, Style(36, palette::kText, true));
  view->upperLabel = Label("Upper", panel, {580, 80}, {0, 105}, Style(24));
  // Empty at the start, with room for four badges: they span 3 * 136 + 120 = 528 of the 600 units.
  view->resourceSpawner.rewardsParent = T(Node("Rewards", panel, {600, kBadge.y}, {0, -10}));
  view->resourceSpawner.makeBadge = &MakeBadge;
  ui::Button* cta = TextButton("KinoaMainCta", panel, "kinoaWatchAd", {300, 70}, {0, -160}, palette::kGreen, 26);
  view->mainCTABtn = cta;
  // As in the two-offer popup, the label is looked up with inactive objects included because the
  // root is already hidden.
  view->ctaLabel = cta->gameObject()->GetComponentInChildren<ui::Text>(true);
  cta->onClick.AddPersistentListener(view, &KinoaOneCtaPopupView::OnPressMainCta);
  view->offerImage = CampaignPicture(panel, kPanel);
  ui::Button* close = CloseCross(popup.panel);
  view->closeBtn = close;
  // The cast makes the listener's type match the class that declares OnPressedCloseBtn; CloseWith
  // gets the same effect from its parameter type.
  close->onClick.AddPersistentListener(static_cast<Corvane::Tarvello::KinoaClient::View::KinoaUiView*>(view),
                                       &Corvane::Tarvello::KinoaClient::View::KinoaUiView::OnPressedCloseBtn);
  PopUp::AddTo(popup.root, PopupItemList::KinoaOneCTA);

  // The manager sits on an object of its own, apart from the popups, so hiding a popup does not
  // switch it off.
  auto* holder = GameObject::Create("KinoaUIManager")->AddComponent<KinoaUIManager>();
  holder->oneCtaPopup = view;
  holder->twoCtaPopup = BuildTwoOfferPopup();
  holder->milestonePopup = BuildMilestonePopup();
  holder->milestoneRewardPopup = BuildMilestoneRewardPopup();
  // The loader and the failure popup serve all the campaign popups, so they are built once and
  // shared through the manager.
  holder->loader = BuildLoader();
  holder->purchaseFailPopup = BuildPurchaseFailPopup();
  BuildProgrammeRewardNotice();
}

namespace {

// An icon of the menu HUD's column with its countdown plate, hidden, and its
// handler under the HUD.
template <class THandler>
void BuildIconWithHandler(const std::string& name, Transform* column, Transform* hud, float iconSize, HUDItems id,
                          const std::string& sprite) {
  // THandler has to derive from KinoaHudIcon, whose OnPressIcon is wired below, and must offer the
  // icon and timerText fields.
  ui::Button* button = PictureButton(name, column, sprite, {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  GameObject* icon = button->gameObject();
  icon->AddComponent<HUDScrollItem>()->HUDId = id;
  // Inside the column's window, which is as wide as the icon.
  Badge("TimerPlate", T(icon), {iconSize, 24}, {0, -iconSize / 2 + 12});
  // Same size and place as the plate, and added after it so the digits lie on top. The centre is
  // 12 above the icon's bottom edge, half the plate's height: for an icon of 100 it is y -38,
  // covering -50 to -26.
  ui::Text* timer = Label("Timer", T(icon), {iconSize, 24}, {0, -iconSize / 2 + 12}, Style(16, palette::kText, true));
  // Hiding the icon also hides the plate and timer, which are its children.
  Hidden(icon);
  // The handler lives on a separate object, so it stays enabled while the icon is hidden and can
  // bring it back.
  auto* holder = GameObject::Create(name + "Handler")->AddComponent<THandler>();
  // False keeps the local position as it is instead of preserving the world position under the new
  // parent.
  holder->transform()->SetParent(hud, false);
  holder->icon = icon;
  holder->timerText = timer;
  button->onClick.AddPersistentListener(static_cast<Corvane::Tarvello::KinoaClient::View::KinoaHudIcon*>(holder),
                                        &Corvane::Tarvello::KinoaClient::View::KinoaHudIcon::OnPressIcon);
}

}  // namespace

// The icon goes into the column and its handler, "KinoaIconHandler", under the HUD, so both
// transforms are needed.
void BuildCampaignHudIcon(Transform* column, Transform* hud, float iconSize) {
  BuildIconWithHandler<KinoaIconHandler>("KinoaIcon", column, hud, iconSize, HUDItems::Kinoa, "GiftBox");
}

// Differs from the icon above in handler type, HUD id, name and picture; the layout and wiring are
// shared.
void BuildCampaignEventsHudIcon(Transform* column, Transform* hud, float iconSize) {
  BuildIconWithHandler<Corvane::Tarvello::KinoaMilestone::Controller::KinoaEventIconHandler>(
      "KinoaEventIcon", column, hud, iconSize, HUDItems::KinoaEvents, "Icon_Star");
}

}  // namespace campaignviews
