/*
 * Builds the host's own overlays on three canvases, the starter-pack offer at order 15, the popups
 * at 90 and the cloud curtain at 100, so the curtain covers the other two. BuildHostView hands one
 * HostView through the builders and each fills its own fields, some of which a later step reads
 * back. Sprites are loaded before the views that name them, and the curtain's labels exist before
 * their sizes are looked after. Buttons are returned without listeners.
 */
#include "engine/core/Engine.h"
#include "scenes/startup/Curtain.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/startup/TipsRoom.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/cloudsave/conflict/CloudLoadingTextScript.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The truck and the text hang below the object MakeCurtain returns, so the curtain has to be made
// before them. Coming after the two halves under the same parent, they are drawn over the clouds.
void BuildCurtain(HostView& v, Transform* root) {
  v.cloudParent = Fill("CloudParent", root)->gameObject();
  // Under the moving halves: the curtain as it looks fully closed.
  ui::Image* closed = Picture("ClosedCloud", T(v.cloudParent), "Cloud_Full", {1500, 900});
  // Over the whole screen whatever the window's shape, past its edges by
  // shares of its size: the picture's rounded top (its top 35 %), its rounded
  // left corners and its thin right rim stay beyond them. A fixed 110 and 90
  // units to spare showed the screen under it at the corners.
  closed->rectTransform()->set_anchorMin({-0.12f, -0.12f});
  // For a 720-unit high window the picture runs from 86 below the bottom to 468 above the top,
  // 1274 in all. Its rounded top 35 % is 446 units, less than the 468 beyond the edge. Both
  // figures scale with the height, so this holds for every window.
  closed->rectTransform()->set_anchorMax({1.12f, 1.65f});
  // Between stretched anchors the size delta is added to the span, so it must be zero; the 1500 by
  // 900 given to Picture would otherwise come on top of it.
  closed->rectTransform()->set_sizeDelta({0, 0});
  v.closedCloudObject = closed->gameObject();
  Curtain curtain = MakeCurtain("CloudObject", T(v.cloudParent), kCloudController);
  v.cloudObject = curtain.object;
  v.cloudAnimator = curtain.animator;
  v.cloudAnimationEvents = curtain.events;
  v.truckImages = engine::Sprites::Get("Truck");
  v.SeasonaltruckImages = engine::Sprites::Get("Truck_Fest");
  // "LoadingTruck" is the path the curtain controller fades.
  v.loadingTruckImage = Picture("LoadingTruck", T(v.cloudObject), "Truck", {220, 130}, {0, -30});
  LabelStyle style;
  style.fontSize = 30;
  style.style = ui::FontStyle::Bold;
  // The curtain's text: a tip after a level pick, otherwise "loading" and
  // three dots. Built inactive; the wiring switches it on with its tips.
  // Dark on the white cloud (white text there could not be read).
  style.color = palette::kPanel;
  // Switched off before the script is added further down, so the script's fields are filled while
  // the holder is still inactive.
  GameObject* holder = GameObject::Create("CloudLoadingText", T(v.cloudObject));
  holder->SetActive(false);
  // The word ends at the middle and the dots follow it (Arabic's word starts
  // there, read from the right, and its dots go before it on the left).
  style.align = ui::TextAnchor::MiddleRight;
  v.cloudLoadingText = Label("LoadingText", T(holder), {400, 44}, {-195, -130}, style);
  LabelStyle tip;
  tip.fontSize = 24;
  tip.color = palette::kPanel;
  v.cloudTipText = Label("TipText", T(holder), {900, 80}, {0, -200}, tip);
  // The parent starts at the holder's centre; the places meant for it are the ones listed in
  // parentPos below. Moving it carries all three dots along.
  ui::RectTransform* dots = Node("Dots", T(holder), {60, 20}, {0, 0});
  v.cloudLoadingDotsParent = dots;
  for (int i = 0; i < 3; ++i)
    v.cloudLoadingDots.push_back(Hidden(Panel("Dot" + std::to_string(i + 1), T(dots), {10, 10},
                                              {-20.0f + 20.0f * static_cast<float>(i), 0}, palette::kPanel)
                                            ->gameObject()));
  // dot1 to dot3 are read from the list the loop above has just filled, so the loop must come
  // first and make at least three dots.
  auto* script = holder->AddComponent<cloudsave::CloudLoadingTextScript>();
  script->loadingText = v.cloudLoadingText;
  script->tipText = v.cloudTipText;
  script->dot1 = v.cloudLoadingDots[0];
  script->dot2 = v.cloudLoadingDots[1];
  script->dot3 = v.cloudLoadingDots[2];
  script->parentDot = dots;
  // Right after the word's end; left of Arabic's word.
  const float after[] = {42, 42, 42, 42, 42, 42, 42, 42, 42, 42, 42, -150};
  // Twelve places, where the order counts: the last is Arabic's. The word's box ends at -195 + 200
  // = 5, and with the parent at 42 the first dot's left edge is at 42 - 20 - 5 = 17, which leaves
  // 12 units between them.
  for (float x : after) script->parentPos.emplace_back(x, -136.0f, 0.0f);
  v.cloudLoadingTextScript = script;
}

// The offer is anchored to the left edge at half height, 36 units in and 110 up. The parent alone
// is switched off at the end, so activating it shows the button and the timer bar together.
void BuildStarterPack(HostView& v, Transform* root) {
  ui::RectTransform* parent = Node("StarterPackParent", root, {220, 180}, {36, 110}, {0, 0.5f});
  v.starterPackParent = parent->gameObject();
  v.starterPack = Fill("StarterPack", T(parent))->gameObject();
  v.starterPackButton = PictureButton("StarterPackButton", T(v.starterPack), "StarterPk", {130, 130}, {0, 25});
  ui::Image* bar = Panel("TimerBar", T(v.starterPack), {220, 40}, {0, -62}, palette::kTrack);
  LabelStyle label;
  label.fontSize = 17;
  v.starterPackTimerText = LocalisedLabel("TimerText", T(bar), "endsIn", {90, 36}, {-42.7f, 0}, label);
  LabelStyle timer;
  timer.fontSize = 19;
  timer.style = ui::FontStyle::Bold;
  timer.color = palette::kLink;
  // Caption and time share the 220-unit bar: the caption's box ends at 2.3 and the time's runs
  // from -1.7 to 110.3, so there is no spare width for either to grow.
  v.starterPackTimer = Label("Timer", T(bar), {112, 36}, {54.3f, 0}, timer);
  v.starterPackParent->SetActive(false);
}

void BuildConnectionLost(HostView& v, Transform* root) {
  Popup popup = MakePopup("ConnectionLostPopUp", root, {680, 400});
  v.connectionLostPopUp = popup.root;
  Transform* panel = T(popup.panel);
  LabelStyle title;
  title.fontSize = 36;
  title.style = ui::FontStyle::Bold;
  LocalisedLabel("Title", panel, "connectionLost", {600, 56}, {0, 140}, title);
  LocalisedLabel("Text", panel, "connectionLostText", {600, 100}, {0, 55});
  LabelStyle count;
  count.fontSize = 34;
  count.style = ui::FontStyle::Bold;
  count.color = palette::kLink;
  v.connectionLostRetryText = Label("RetryTimer", panel, {200, 50}, {0, -35}, count);
  // The grey and the green Retry have the same place and size. The popup starts with the grey one,
  // which takes no taps, and the green one hidden; whoever swaps them has to switch both objects.
  ui::Button* gray = TextButton("RetryGray", panel, "retry", {260, 72}, {0, -125}, palette::kGrey);
  gray->set_interactable(false);
  v.obj_RetryGray = gray->gameObject();
  v.retryButton = TextButton("RetryGreen", panel, "retry", {260, 72}, {0, -125}, palette::kGreen);
  v.obj_RetryGreen = v.retryButton->gameObject();
  v.obj_RetryGreen->SetActive(false);
  v.connectionLostCloseButton = CloseCross(popup.panel);
}

// Spinner and text are children of the dimmer, so switching that one object shows or hides the
// whole screen.
void BuildLoadingScreen(HostView& v, Transform* root) {
  ui::Image* dim = Dimmer("LoadingScreen", root);
  Picture("Spinner", T(dim), "Spinner", {110, 110}, {0, 30});
  LabelStyle style;
  style.fontSize = 30;
  LocalisedLabel("Text", T(dim), "loading", {600, 44}, {0, -60}, style);
  v.loadingScreen = dim->gameObject();
  v.loadingScreen->SetActive(false);
}

// One side of the choice: the background doubles as the button that picks it.
ResetDataView Side(const std::string& name, Transform* parent, float x, const std::string& headerKey,
                   const HostView& v) {
  // Needs the grey sprites and the grey bar already in the HostView: entry 0 is the background,
  // entries 1 to 3 the row icons. Called with an empty list it would index past the end.
  ResetDataView s;
  s.parentBg = Picture(name, parent, v.cloudPopUpGreyImages[0]->name(), {460, 400}, {x, 10});
  // Muted, so the white figures read on whichever picture the side shows.
  s.parentBg->set_color({0.6f, 0.6f, 0.65f, 1});
  s.selectButton = s.parentBg->gameObject()->AddComponent<ui::Button>();
  s.selectButton->set_targetGraphic(s.parentBg);
  Transform* bg = T(s.parentBg);
  LabelStyle header;
  header.fontSize = 28;
  header.style = ui::FontStyle::Bold;
  LocalisedLabel("Header", bg, headerKey, {400, 44}, {0, 165}, header);
  LabelStyle small;
  small.fontSize = 18;
  s.time = Label("Time", bg, {400, 30}, {0, 128}, small);

  // Rows keep clear of the middle, where the placeholder names its picture.
  struct Row {
    const char* name;
    float y;
    ui::Image** icon;
    ui::Image** bar;
    ui::Text** value;
    // Index into cloudPopUpGreyImages, so it must follow the order of the names in
    // BuildCloudChoice: XP is 1, Coin 2, Gem 3.
    int picture;
  };
  // The rows hold the addresses of this side's fields, so the loop below writes each new icon, bar
  // and label straight into the result.
  const Row rows[] = {{"XP", 75, &s.xpImage, &s.xpProgressBar, &s.xp, 1},
                      {"Coins", -62, &s.coinsImage, &s.coinsProgressBar, &s.coins, 2},
                      {"Gems", -135, &s.gemsImage, &s.gemsProgressBar, &s.gems, 3}};
  for (const Row& r : rows) {
    const std::string& icon = v.cloudPopUpGreyImages[static_cast<size_t>(r.picture)]->name();
    *r.icon = Picture(std::string(r.name) + "Icon", bg, icon, {52, 52}, {-175, r.y});
    // The track spans -125 to 195 and the icon ends at -149, which leaves 24 units between them
    // inside the background's half width of 230.
    ui::Image* track = Panel(std::string(r.name) + "Track", bg, {320, 34}, {35, r.y}, palette::kTrack);
    *r.bar = Picture("Fill", T(track), v.greyProgressBar->name(), {320, 34}, {});
    (*r.bar)->set_type(ui::Image::Type::Filled);
    (*r.bar)->set_fillMethod(ui::Image::FillMethod::Horizontal);
    (*r.bar)->set_fillAmount(0.5f);
    // The figure is made after the fill on the same track, so it is drawn over the bar.
    LabelStyle value;
    value.fontSize = 20;
    value.style = ui::FontStyle::Bold;
    *r.value = Label(std::string(r.name) + "Text", T(track), {310, 34}, {}, value);
  }
  return s;
}

void BuildCloudChoice(HostView& v, Transform* root) {
  // The order is relied on by index, and the grey and blue lists run in step: "Coin" puts
  // Sync_Coin_G and Sync_Coin_B at place 2 of their lists.
  const char* names[] = {"Panel", "XP", "Coin", "Gem"};
  for (const char* n : names) {
    v.cloudPopUpGreyImages.push_back(engine::Sprites::Get(std::string("Sync_") + n + "_G"));
    v.cloudPopUpBlueImages.push_back(engine::Sprites::Get(std::string("Sync_") + n + "_B"));
  }
  v.greenProgressBar = engine::Sprites::Get("Bar_Green");
  v.greyProgressBar = engine::Sprites::Get("Bar_Grey");

  // Both the choice and its confirmation popup hang below this dimmer, so hiding it at the end
  // hides the two together.
  ui::Image* parent = Dimmer("ResetSyncPopUpParent", root);
  v.resetSyncPopUpParent = parent->gameObject();
  ui::Image* popup = Panel("ResetSyncPopUp", T(parent), {1040, 620}, {}, palette::kPanel);
  v.resetSyncPopUp = popup->gameObject();
  Transform* panel = T(popup);
  LabelStyle title;
  title.fontSize = 34;
  title.style = ui::FontStyle::Bold;
  LocalisedLabel("Title", panel, "chooseYourProgress", {960, 50}, {0, 265}, title);
  // At 255 either side and 460 wide, the two sides run from 25 to 485, leaving 50 units between
  // them and 35 to the panel's edge.
  v.cloudData = Side("CloudData", panel, -255, "cloudProgress", v);
  v.mobileData = Side("MobileData", panel, 255, "deviceProgress", v);
  // Marks are stored in the order cloud, then device, so entry 0 belongs to cloudData and entry 1
  // to mobileData.
  for (ResetDataView* side : {&v.cloudData, &v.mobileData}) {
    GameObject* mark = Picture("RadioMark", T(side->parentBg), "Check_On", {48, 48}, {-195, 165})->gameObject();
    mark->SetActive(false);
    v.resetSyncRadioButton.push_back(mark);
  }
  ui::Button* confirmOff = TextButton("ConfirmDisabled", panel, "confirm", {300, 72}, {0, -255}, palette::kGrey);
  confirmOff->set_interactable(false);
  ui::Button* confirmOn = TextButton("ConfirmButton", panel, "confirm", {300, 72}, {0, -255}, palette::kGreen);
  confirmOn->gameObject()->SetActive(false);
  // Entry 0 is the disabled grey button and entry 1 the green one; they share one place, and the
  // green one starts hidden.
  v.resetSyncConfirmButton = {confirmOff->gameObject(), confirmOn->gameObject()};

  Popup confirm = MakePopup("CloudConfirmationPopUp", T(parent), {640, 360});
  v.cloudConfirmationPopUp = confirm.root;
  v.cloudConfirmationPopUpText = Label("Text", T(confirm.panel), {580, 170}, {0, 50});
  v.cloudConfirmationYesButton =
      TextButton("YesButton", T(confirm.panel), "yes", {220, 72}, {-130, -115}, palette::kGreen);
  v.cloudConfirmationNoButton = TextButton("NoButton", T(confirm.panel), "no", {220, 72}, {130, -115}, palette::kGrey);
  v.resetSyncPopUpParent->SetActive(false);
}

}  // namespace

HostView BuildHostView() {
  engine::ConstructionScope scope;
  HostView v;
  // One variable serves all three canvases, so each scaler is pushed before the next RootCanvas
  // call overwrites it. The array ends up as starter pack, popups, cloud.
  ui::CanvasScaler* scaler = nullptr;

  BuildStarterPack(v, T(RootCanvas("Canvas_StarterPack", 15, &scaler)));
  v.canvasScalerArray.push_back(scaler);

  Transform* popups = T(RootCanvas("Canvas_HostPopups", 90, &scaler));
  v.canvasScalerArray.push_back(scaler);
  BuildConnectionLost(v, popups);
  BuildCloudChoice(v, popups);
  // Built last on this canvas, so its dimmer is drawn over both popups.
  BuildLoadingScreen(v, popups);

  BuildCurtain(v, T(RootCanvas("Canvas_Cloud", 100, &scaler)));
  // Must follow BuildCurtain, which sets the three pointers read here, and it needs the scaler
  // variable while that still holds the cloud canvas's.
  KeepTipsReadable(scaler, {v.cloudTipText->rectTransform()}, {v.cloudLoadingText->rectTransform()},
                   {v.loadingTruckImage->rectTransform()});
  v.canvasScalerArray.push_back(scaler);
  return v;
}

}  // namespace startup
