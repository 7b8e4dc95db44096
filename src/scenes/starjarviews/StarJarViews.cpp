/*
 * Builds the star jar's interface in code: each builder makes the widgets, stores those that
 * change later in the component that drives them, and connects the buttons to that component's
 * methods. The event, info, reward and end screens share one StarJarScreens object, while the HUD
 * button and the result jar have components of their own. BuildEventScreen must run before
 * BuildInfo, which finds its canvas through the starCollectPanel saved there. The screens, the HUD
 * button and the result jar are left hidden for their owners to show.
 */
#include "scenes/starjarviews/StarJarViews.h"

#include <array>
#include <optional>
#include <string>

#include "app/menusystem/StateID.h"
#include "app/popups/PopUp.h"
#include "app/popups/PopupTypes.h"
#include "content/bundles/SpriteBundle.h"
#include "engine/core/GameObject.h"
#include "events/starjar/ui/StarJarResultJar.h"
#include "events/starjar/ui/StarJarScreens.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"

namespace starjarviews {

using namespace viewkit;
using events::starjar::ui::StarJarPanel;
using events::starjar::ui::StarJarScreens;
namespace ui = engine::ui;

namespace {

// Over the map's screens; the info popup over the event screen.
constexpr int kScreenSortingOrder = 100;
// The reward and end popups use this order, so they draw above the event screen's 100. The info
// popup has no order of its own, as it lives in the event screen's canvas.
constexpr int kOverSortingOrder = 110;

ui::Text* Title(ui::Image* panel, const std::string& key, float y) {
  return LocalisedLabel("Title", T(panel), key, {640, 60}, {0, y}, Style(36, palette::kText, true));
}

// The jar's picture, which the event's art bundle repaints by that name.
constexpr const char* kJarPicture = "Icon_StarJar";

// Adds a new SpriteBundle on each call, so call it once per picture. It returns the picture it was
// given, so it can wrap the call that makes one.
ui::Image* Marked(ui::Image* picture) {
  picture->gameObject()->AddComponent<SpriteBundle>()->spriteName = kJarPicture;
  return picture;
}

// A jar picture with its fill over it, from the bottom up.
ui::Image* Jar(engine::Transform* parent, engine::Vector2 size, engine::Vector2 at) {
  // Only this back picture is marked for the art bundle; the fill over it stays a plain coloured
  // panel.
  Marked(Picture("Jar", parent, kJarPicture, size, at));
  // The fill is inset to sit within the jar's outline. A 200 by 240 jar gets a fill of 120 by 168,
  // its centre 19.2 below the jar's.
  ui::Image* fill = Panel("JarFill", parent, {size.x * 0.6f, size.y * 0.7f}, {at.x, at.y - size.y * 0.08f},
                          {1.0f, 0.84f, 0.30f, 0.75f});
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Vertical);
  // Starts empty; the component that keeps the returned image raises the amount between 0 and 1.
  fill->set_fillAmount(0);
  return fill;
}

// The panel, its popup entry (when the queue opens it) and its filler; the
// panel and its canvas start hidden: the back keys take a panel shown by
// itself as open.
void Finish(PopupCanvas& c, StarJarScreens* owner, std::optional<PopupItemList> kind) {
  // Root and panel are switched off separately, so a screen is visible only once both are on
  // again.
  engine::GameObject* panel = c.panel->gameObject();
  panel->AddComponent<StarJarPanel>()->owner = owner;
  panel->SetActive(false);
  c.root->SetActive(false);
  // Without a kind the panel is still owned and hidden, but gets no popup entry.
  if (kind) PopUp::AddTo(panel, *kind);
}

// The jar and its star total stand on the left, the three milestone rows on the right. The loop
// index ties a row together: progressBars, milestoneGemRewards and milestoneCollectedTicks at i
// all belong to the same milestone.
void BuildEventScreen(StarJarScreens* s) {
  PopupCanvas c = MakePopupCanvas("StarJarScreen", kScreenSortingOrder, {900, 600});
  engine::Transform* p = T(c.panel);
  Title(c.panel, "starHaulTitle", 250);
  s->txtEventTimer = Label("txtEventTimer", p, {600, 40}, {0, 200}, Style(26, palette::kLink));
  s->imgJarFillStarCollectScreen = Jar(p, {200, 240}, {-300, 20});
  s->txtTotalStarsInProgressBar =
      Label("txtTotalStarsInProgressBar", p, {200, 40}, {-300, -125}, Style(28, palette::kText, true));
  const std::array<std::string, 3> names = {"First", "Second", "Third"};
  for (int i = 0; i < 3; ++i) {
    // Rows go down the panel at y = 110, 15 and -80. They are 80 high, which leaves 15 between
    // neighbours.
    const float y = 110 - i * 95.0f;
    Panel(names[i] + "MilestoneRow", p, {500, 80}, {150, y}, palette::kPanelLight);
    Picture(names[i] + "MilestoneStar", p, "Icon_Star", {44, 44}, {-70, y});
    // Made after the star at the same spot, so the number draws on top of it.
    Label(names[i] + "MilestoneNumber", p, {40, 44}, {-70, y}, Style(20, palette::kPanel, true), std::to_string(i + 1));
    ui::Image* track = Panel(names[i] + "MilestoneTrack", p, {220, 22}, {90, y}, palette::kTrack);
    // A child of the track with the same size, so at fill 1 it covers the track exactly. Its name
    // carries the ordinal in the middle, as in "imgProgressBarFirstMilestone".
    ui::Image* bar = Panel("imgProgressBar" + names[i] + "Milestone", T(track), {220, 22}, {0, 0}, palette::kGreen);
    bar->set_type(ui::Image::Type::Filled);
    bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
    bar->set_fillAmount(0);
    s->progressBars[i] = bar;
    s->milestoneGemRewards[i] = AmountLabel("txt" + names[i] + "MilestoneGemReward", p, {90, 44}, {280, y},
                                            Style(26, palette::kGem, true), "Icon_Gem");
    // The tick is kept as an object rather than a text, so it can be switched on whole. Its name
    // counts from one: i = 0 gives "milestone1CollectedTick".
    s->milestoneCollectedTicks[i] = Hidden(Label("milestone" + std::to_string(i + 1) + "CollectedTick", p, {44, 44},
                                                 {370, y}, Style(34, palette::kGreen, true), "\xE2\x9C\x94")
                                               ->gameObject());
  }
  s->txtNextRewardDesc = Label("txtNextRewardDesc", p, {600, 40}, {150, -185}, Style(24));
  ui::Button* info = TextButton("btnInfo", p, "starHaulInfoTitle", {200, 64}, {-300, -230}, palette::kBlue, 24);
  info->onClick.AddPersistentListener(s, &StarJarScreens::OnInfoButtonTapped);
  ui::Button* play = TextButton("btnPlay_Enabled", p, "play", {220, 64}, {150, -245}, palette::kGreen, 26);
  play->onClick.AddPersistentListener(s, &StarJarScreens::OnPlayButtonTapped);
  // The button's object is kept as well as its listener, so the owner can show or hide the whole
  // button.
  s->btnPlay_Enabled = play->gameObject();
  ui::Button* close = CloseCross(c.panel);
  close->onClick.AddPersistentListener(s, &StarJarScreens::OnStarCollectScreenCloseButtonTapped);
  s->starCollectPanel = c.panel->gameObject();
  Finish(c, s, PopupItemList::StarHaul);
}

// The info popup stands in the event screen's canvas, over its panel: the
// back keys close it back to the event screen, keeping the canvas shown
// while that is.
void BuildInfo(StarJarScreens* s) {
  // The panel's parent is reached through starCollectPanel, which would still be null if
  // BuildEventScreen had not run.
  engine::GameObject* container = s->starCollectPanel->parentObject();
  ui::RectTransform* screen = Fill("StarJarInfoScreen", T(container));
  // Made before the info panel, so it darkens the event screen behind without covering the popup
  // itself.
  Dimmer("Dimmer", T(screen));
  ui::Image* panel = Panel("Panel", T(screen), {760, 480}, {0, 0}, palette::kPanel);
  engine::Transform* p = T(panel);
  Title(panel, "starHaulInfoTitle", 180);
  LocalisedLabel("InfoText1", p, "starHaulInfo1", {660, 90}, {0, 80}, Style(26));
  LocalisedLabel("InfoText2", p, "starHaulInfo2", {660, 90}, {0, -20}, Style(26));
  ui::Button* ok = TextButton("btnInfoClose", p, "ok", {220, 70}, {0, -170}, palette::kGreen);
  ok->onClick.AddPersistentListener(s, &StarJarScreens::OnInfoScreenCloseButtonTapped);
  CloseCross(panel)->onClick.AddPersistentListener(s, &StarJarScreens::OnInfoScreenCloseButtonTapped);
  s->infoPanel = screen->gameObject();
  // Only the info screen's own object is hidden. It does not go through Finish, so it gets neither
  // a StarJarPanel nor a popup entry and is opened by the event screen's info button.
  screen->gameObject()->SetActive(false);
}

// The claim button is the only button made here: there is no close cross, unlike on the other
// screens.
void BuildReward(StarJarScreens* s) {
  PopupCanvas c = MakePopupCanvas("StarJarRewardScreen", kOverSortingOrder, {700, 460});
  engine::Transform* p = T(c.panel);
  Title(c.panel, "starHaulRewardTitle", 170);
  Picture("RewardJar", p, "Icon_StarJar", {140, 160}, {0, 50});
  s->txtRewardGemsToClaim =
      AmountLabel("txtRewardGemsToClaim", p, {140, 56}, {0, -70}, Style(40, palette::kGem, true), "Icon_Gem");
  ui::Button* claim = TextButton("btnClaimMilestone", p, "claim", {240, 76}, {0, -165}, palette::kGreen);
  claim->onClick.AddPersistentListener(s, &StarJarScreens::OnClaimButtonTapped);
  s->rewardPanel = c.panel->gameObject();
  Finish(c, s, PopupItemList::StarHaulMilestoneReward);
}

void BuildEnd(StarJarScreens* s) {
  PopupCanvas c = MakePopupCanvas("StarJarEndScreen", kOverSortingOrder, {760, 500});
  engine::Transform* p = T(c.panel);
  Title(c.panel, "starHaulEndTitle", 190);
  s->txtEventEndDesc = Label("txtEventEndDesc", p, {660, 100}, {0, 95}, Style(26));
  Picture("EndStar", p, "Icon_Star", {56, 56}, {-140, -10});
  // The style is written out to get left alignment. The box runs from x = -120 to 0, so the number
  // starts beside the star however many digits it has.
  s->txtEventEndStarsCollected = Label("txtEventEndStarsCollected", p, {120, 56}, {-60, -10},
                                       LabelStyle{32, ui::TextAnchor::MiddleLeft, palette::kLink, ui::FontStyle::Bold});
  s->txtEventEndGemsCollected =
      AmountLabel("txtEventEndGemsCollected", p, {120, 56}, {120, -10}, Style(32, palette::kGem, true), "Icon_Gem");
  ui::Button* ok = TextButton("btnEventEndClose", p, "ok", {240, 76}, {0, -175}, palette::kGreen);
  ok->onClick.AddPersistentListener(s, &StarJarScreens::OnEventEndScreenCloseButtonTapped);
  // The cross and the ok button share one handler, so both ways out of the popup end the same way.
  CloseCross(c.panel)->onClick.AddPersistentListener(s, &StarJarScreens::OnEventEndScreenCloseButtonTapped);
  s->endPanel = c.panel->gameObject();
  Finish(c, s, PopupItemList::StarHaulEnd);
}

}  // namespace

// The holder is an object apart from the popup canvases, so hiding a canvas does not switch off
// the component that has to show it again.
void BuildStarJarScreens() {
  auto* screens = engine::GameObject::Create("StarJarScreens")->AddComponent<StarJarScreens>();
  BuildEventScreen(screens);
  BuildInfo(screens);
  BuildReward(screens);
  BuildEnd(screens);
}

// Two objects are made: the button in the column, which starts hidden, and an active handler under
// the HUD. The handler stays apart because a component on the hidden button could not run to show
// it.
void BuildStarJarHudIcon(engine::Transform* column, engine::Transform* hud, float iconSize) {
  using events::starjar::ui::StarJarHudButton;
  using events::starjar::ui::StarJarHudHandler;
  ui::Button* button = PictureButton("btnJar", column, kJarPicture, {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  // The cast gives null when the button's target graphic is not an image; the picture then just
  // goes without its bundle mark.
  if (auto* face = dynamic_cast<ui::Image*>(button->targetGraphic())) Marked(face);
  engine::GameObject* root = button->gameObject();
  root->AddComponent<HUDScrollItem>()->HUDId = HUDItems::StarHaul;
  auto* jar = root->AddComponent<StarJarHudButton>();
  button->onClick.AddPersistentListener(jar, &StarJarHudButton::OnJarButtonTapped);
  // Sizes follow the icon: at iconSize 100 the inner jar is 70 by 80 and its fill 42 by 56.
  jar->imgJarFill = Jar(T(root), {iconSize * 0.7f, iconSize * 0.8f}, {0, 4});
  // The fill lies over the button, so it must not catch the taps meant for it.
  jar->imgJarFill->set_raycastTarget(false);
  // The plate is 20 wider than the icon and straddles its lower edge: at iconSize 100 it is 120 by
  // 30, centred at y = -46. The timer label repeats the same size and place.
  Badge("TimerPlate", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  jar->txtJarButtonTimer = Label("txtJarButtonTimer", T(root), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  root->SetActive(false);

  auto* handler = engine::GameObject::Create("StarJarHudHandler")->AddComponent<StarJarHudHandler>();
  handler->transform()->SetParent(hud, false);
  handler->jarIconObj = root;
  handler->jarButton = jar;
  // The city selection state is the only one listed for showing the icon.
  handler->allowedStates = {StateID::CitySelectionState};
}

// The component sits on a holder that stays on, while jarObject, the part that is seen, is a
// hidden child. The anchors, marker and star templates all hang under that child and so appear
// with it.
void BuildStarJarResultJar(engine::Transform* parent, const std::vector<engine::GameObject*>& resultStars) {
  using events::starjar::ui::StarJarResultJar;
  constexpr engine::Vector2 kJarSize{110, 140};
  // In the screen's top right corner: beside the result's panel on a wide
  // window, above it on a tall one.
  auto* jar = Fill("StarJarLevelResultHolder", parent)->gameObject()->AddComponent<StarJarResultJar>();
  // Anchored to the parent's top right corner and moved 10 units in from both edges.
  ui::RectTransform* root = Node("StarJarLevelResult", T(jar->gameObject()), {180, 190}, {-10, -10}, {1.0f, 1.0f});
  jar->jarObject = Hidden(root->gameObject());
  jar->imgJarFillLevelResult = Jar(T(root), kJarSize, {25, 20});
  ui::Image* goal = Badge("GoalPlate", T(root), {110, 34}, {25, -75});
  Picture("GoalStar", T(goal), "Icon_Star", {28, 28}, {-34, 0});
  jar->txtJarButtonStarsLevelResult =
      Label("txtJarButtonStarsLevelResult", T(goal), {70, 34}, {14, 0}, Style(22, palette::kText, true));
  // Twenty places up the jar's fill, empty to full, for the marker.
  ui::Image* fill = jar->imgJarFillLevelResult.get();
  // Read back from the fill Jar has just made, so the places follow its inset: a 110 by 140 jar
  // has a 66 by 98 fill.
  const engine::Vector2 fillSize = fill->rectTransform()->sizeDelta();
  for (int i = 0; i < 20; ++i) {
    // Entry i stands at (i + 1) / 20 of the height. With a fill 98 high the steps are 4.9: the
    // first place is at -44.1, one step above the bottom, and the last at 49, the top edge.
    const float y = -fillSize.y / 2 + fillSize.y * static_cast<float>(i + 1) / 20.0f;
    // The places lie left of the fill, at x = -65 for a width of 66. The 54 wide marker then ends
    // at -38, clear of the fill's edge at -33.
    jar->mockPos.emplace_back(
        Node("MarkerAnchor" + std::to_string(i + 1), T(fill), {1, 1}, {-fillSize.x / 2 - 32, y})->transform());
  }
  // A child of the fill like the anchors, so an anchor's local position can be used for the marker
  // unchanged.
  ui::Image* marker = Badge("levelCompleteJarTextObject", T(fill), {54, 30}, {0, 0});
  jar->txtJarButtonAnimationText =
      Label("txtJarButtonAnimationText", T(marker), {54, 30}, {0, 0}, Style(20, palette::kText, true));
  jar->levelCompleteJarTextObject = Hidden(marker->gameObject());
  // The same point as the jar's centre, so stars sent here land on the jar.
  jar->starDestinationPos = Node("StarDestination", T(root), {1, 1}, {25, 20})->transform();
  // The flying stars' templates, hidden, under the jar so they draw over
  // the result; each starts over one of the result's stars.
  for (size_t k = 0; k < 3; ++k) {
    ui::Image* star = Picture("FlyingStar" + std::to_string(k + 1), T(root), "Icon_Star", {70, 70}, {0, 0});
    star->set_raycastTarget(false);
    jar->starObjects[k] = Hidden(star->gameObject());
    // A short list or a null entry leaves that start position unset; the star template itself is
    // still made.
    if (k < resultStars.size() && resultStars[k]) jar->starPositions[k] = resultStars[k]->transform();
  }
}

}  // namespace starjarviews
