#include <algorithm>

#include "app/sound/SoundManager.h"
#include "core/registry/VessikDependencyResolver.h"
#include "core/remoteconfig/CVLoginFirebaseDataHandler.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "scenes/startup/Curtain.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/accounts/cvlogin/CvLoginPorts.h"
#include "ui/animevents/AnimationEvents.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The least scale the splash is drawn at: its smallest texts (the gift's
// caption, 18 units, and the terms line's 20) at 12 pixels or more. On a
// window too short for the desktop's height at that scale (a phone's short
// landscape) the logo and the loading stand as far from the middle as that
// height's share, the logo that much smaller, the login row just under the
// middle and the terms line and the tips at the foot: the splash was drawn
// whole at 44 % there, its gift's caption at 8 pixels.
constexpr float kSmallestFactor = 0.7f;
constexpr float kWholeHeight = 720.0f;
constexpr float kLogoY = 170, kLoadingY = -110, kLoginRowY = -120, kShortLoginRowY = -40;
// From the foot of a short room to the middle of the terms line.
constexpr float kShortFootLineY = 46;
// The login row's width with the gift beside the guest's button.
constexpr float kLoginRowWidth = 960.0f;
constexpr float kTipsWidth = 940.0f;
constexpr float kBottomLineY = -300.0f;
// Under the gift where it stands below the buttons.
constexpr float kLowBottomLineY = -480.0f;
constexpr Vector2 kGiftBeside{365, 40};
constexpr Vector2 kGiftBelow{0, -200};

// Lays the splash out for the room its canvas has. On a portrait window at
// a readable scale the login row is narrower than the gift beside the
// guest's button: the gift stands under the buttons and the terms line and
// the loading tips under it, and the tips' strip takes the window's width.
struct SplashRoom {
  bool below = false;  // the gift under the buttons
  float tipsWidth = 0;
  float share = 1;  // of the desktop's height, on a short landscape room
  float height = 0;
  bool operator==(const SplashRoom&) const = default;
};

class SplashRoomFitter : public viewkit::RoomFitter<SplashRoom> {
  TRV_COMPONENT(SplashRoomFitter, "Tarvello.Startup.SplashRoomFitter")
 public:
  engine::Ref<ui::RectTransform> gift, terms, tips, tipText, logo, loading, loginRow;

 protected:
  std::optional<SplashRoom> Measure(ui::CanvasScaler& s) override {
    const std::optional<Vector2> units = viewkit::RoomInUnits(s);
    if (!units) return std::nullopt;
    const bool below = units->x < kLoginRowWidth && units->y / 2 >= -kLowBottomLineY + 60;
    const float share = below ? 1.0f : std::min(1.0f, units->y / kWholeHeight);
    return SplashRoom{below, std::min(kTipsWidth, units->x - 40), share, share < 1 ? units->y : 0};
  }
  void LayOut(const SplashRoom& room) override {
    const bool below = room.below;
    const float tipsWidth = room.tipsWidth;
    const bool low = room.share < 1;
    const float bottom = below ? kLowBottomLineY : low ? -room.height / 2 + kShortFootLineY : kBottomLineY;
    if (logo) {
      logo->set_anchoredPosition({0, kLogoY * room.share});
      logo->transform()->set_localScale({room.share, room.share, 1});
    }
    if (loading) loading->set_anchoredPosition({0, kLoadingY * room.share});
    if (loginRow) loginRow->set_anchoredPosition({0, low ? kShortLoginRowY : kLoginRowY});
    if (gift) gift->set_anchoredPosition(below ? kGiftBelow : kGiftBeside);
    if (terms) terms->set_anchoredPosition({0, bottom});
    if (tips) tips->set_sizeDelta({tipsWidth, tips->sizeDelta().y});
    if (tips) tips->set_anchoredPosition({0, bottom});
    if (tipText) tipText->set_sizeDelta({tipsWidth - 40, tipText->sizeDelta().y});
  }
};

// The gift beside the guest's way in: a picture of what signing in to an
// account gives (the account's first-login gems), with its caption. The
// login choice shows it; as it shows it reads the account login's record
// and hides again while no such gift can be earned (the login or its reward
// switched off, or the gift earned already). It takes no tap.
class SplashLoginGift : public engine::Behaviour {
  TRV_COMPONENT(SplashLoginGift, "Tarvello.Startup.SplashLoginGift")
 public:
  engine::Ref<ui::Text> gemText;

  void OnEnable() override {
    using Vessik::Core::Dependency::DependencyResolver;
    std::shared_ptr<CVLoginFirebaseDataHandler> config = DependencyResolver::Resolve<CVLoginFirebaseDataHandler>();
    auto progression = DependencyResolver::Resolve<Corvane::Games::CvLogin::ICVProgressionManager>();
    bool earned = false;
    if (progression) {
      const Corvane::Games::LoginFlow::Modals::CVProgressionData record = progression->CVProgressionData();
      earned = record.canClaimReward || record.isRewardClaimed;
    }
    const int gems = config ? config->CvLoginData().GemsAmount() : 0;
    if (!config || !config->IsRewardTagEnabled() || earned || gems <= 0) {
      gameObject()->SetActive(false);
      return;
    }
    if (ui::Text* label = gemText.get()) label->set_text(std::to_string(gems));
  }
};

SoundManagerForSplash* MakeSplashSound() {
  GameObject* go = GameObject::Create("SoundManagerForSplash");
  auto* sound = go->AddComponent<SoundManagerForSplash>();
  auto* music = go->AddComponent<engine::AudioSource>();
  music->set_playOnAwake(false);
  music->set_loop(true);
  music->set_clip(engine::AudioClips::Get("Sound/BG_MUSIC_MAIN"));
  auto* sfx = go->AddComponent<engine::AudioSource>();
  sfx->set_playOnAwake(false);
  sound->bgMusicSource = music;
  sound->sfxSource = sfx;
  sound->tapSound = engine::AudioClips::Get("Sound/SFX_BUTTON_TAP");
  return sound;
}

// A link of the terms line: a label box pivoted at its left edge whose first
// child is the tap area (the layout routine widens that child by 10).
ui::Button* TermsLink(const std::string& name, Transform* parent, const std::string& key, float x, float width,
                      bool fitText, ui::RectTransform** rectOut) {
  LabelStyle style;
  style.fontSize = 22;
  style.color = palette::kLink;
  ui::Text* label = LocalisedLabel(name, parent, key, {width, 32}, {x, -16}, style);
  ui::RectTransform* rect = label->rectTransform();
  rect->set_pivot({0, 0.5f});
  rect->set_anchoredPosition({x, -16});
  if (fitText) {
    label->set_horizontalOverflow(ui::HorizontalWrapMode::Overflow);
    label->gameObject()->AddComponent<ui::ContentSizeFitter>()->set_horizontalFit(
        ui::ContentSizeFitter::FitMode::PreferredSize);
  }
  Panel("TapArea", T(label), {width, 44}, {}, palette::kClear);
  auto* button = label->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(label);
  if (rectOut) *rectOut = rect;
  return button;
}

ui::Text* JoinWord(const std::string& name, Transform* parent, float x, float width, ui::RectTransform** rectOut) {
  LabelStyle style;
  style.fontSize = 22;
  ui::Text* label = LocalisedLabel(name, parent, "and", {width, 32}, {x, -16}, style);
  ui::RectTransform* rect = label->rectTransform();
  rect->set_pivot({0, 0.5f});
  rect->set_anchoredPosition({x, -16});
  if (rectOut) *rectOut = rect;
  return label;
}

void BuildTermsLine(SplashView& v, Transform* root) {
  // A dark strip under the line so it reads on the splash art; it moves and
  // scales with the line.
  ui::Image* strip = Panel("TermsOfUse", root, {760, 76}, {0, -300}, palette::kTrack);
  ui::RectTransform* line = strip->rectTransform();
  v._TermsOfuse = line->gameObject();
  LabelStyle prefix;
  prefix.fontSize = 20;

  v._TermsOfuse_English = Fill("TermsOfUse_English", T(line))->gameObject();
  Transform* english = T(v._TermsOfuse_English);
  LocalisedLabel("Prefix", english, "termsPrefix", {740, 30}, {0, 18}, prefix);
  // Authored for the English widths, centred once the line takes its English
  // offset (-34); the layout routine re-places the "and" and privacy boxes
  // after the measured terms box in every language.
  v.termsOfUseButton = TermsLink("TermsOfUseText", english, "termsOfUse", -142, 140, true, &v.termsOfUseRect);
  JoinWord("AndText", english, 8, 60, &v.andTextRect);
  v.privacyPolicyButton = TermsLink("PrivacyPolicyText", english, "privacyPolicy", 68, 150, true, &v.privacyPolicyRect);

  // Right to left: terms on the right, privacy on the left; never moved.
  v._TermsOfuse_Arabic = Fill("TermsOfUse_Arabic", T(line))->gameObject();
  Transform* arabic = T(v._TermsOfuse_Arabic);
  LocalisedLabel("Prefix", arabic, "termsPrefix", {740, 30}, {0, 18}, prefix);
  v.termsOfUseButtonArabic = TermsLink("TermsOfUseText", arabic, "termsOfUse", 30, 190, false, nullptr);
  JoinWord("AndText", arabic, -30, 60, nullptr);
  v.privacyPolicyButtonArabic = TermsLink("PrivacyPolicyText", arabic, "privacyPolicy", -220, 190, false, nullptr);
  v._TermsOfuse_Arabic->SetActive(false);

  v._TermsOfuse->SetActive(false);
}

void BuildLoginChoice(SplashView& v, Transform* root) {
  ui::RectTransform* parent = Node("FacebookButtonParent", root, {900, 240}, {0, kLoginRowY});
  v.facebookButtonParent = parent->gameObject();
  v.facebookLoginButton =
      TextButton("FacebookButton", T(parent), "loginWithFacebook", {480, 84}, {0, 50}, palette::kBlue, 26);
  v.facebookButton = v.facebookLoginButton->gameObject();
  ui::Text* fbLabel = T(v.facebookButton)->GetChild(0)->gameObject()->GetComponent<ui::Text>();
  fbLabel->rectTransform()->set_sizeDelta({392, 84});
  fbLabel->rectTransform()->set_anchoredPosition({36, 0});
  Picture("Icon", T(v.facebookButton), "Icon_FB", {56, 56}, {-200, 0});

  // Beside the guest's button: what signing in to an account gives, a
  // picture under its caption, not a button.
  ui::RectTransform* gift = Node("GiftBox", T(parent), {220, 190}, {365, 40});
  v.giftBox = gift->gameObject();
  LabelStyle caption;
  caption.fontSize = 20;
  LocalisedLabel("Caption", T(gift), "splashLoginGift", {220, 56}, {0, 70}, caption);
  Picture("Gift", T(gift), "Gift_Box", {80, 80}, {0, 2});
  LabelStyle amount;
  amount.fontSize = 24;
  amount.align = ui::TextAnchor::MiddleLeft;
  amount.style = ui::FontStyle::Bold;
  Picture("GemIcon", T(gift), "Icon_Gem", {30, 30}, {-22, -60});
  v.fbLoginGemText = Label("GemText", T(gift), {60, 32}, {22, -60}, amount);
  gift->gameObject()->AddComponent<SplashLoginGift>()->gemText = v.fbLoginGemText;
  v.giftBox->SetActive(false);

  v.guestButton = TextButton("GuestButton", T(parent), "playAsGuest", {480, 84}, {0, -55}, palette::kOrange, 30);
  v.facebookButtonParent->SetActive(false);
}

struct MessagePopup {
  Popup popup;
  ui::Text* title = nullptr;
  ui::Text* text = nullptr;
};

// Title and message, either localised (keys given) or set by code (empty keys).
MessagePopup Message(const std::string& name, Transform* parent, const std::string& titleKey,
                     const std::string& textKey) {
  MessagePopup m;
  m.popup = MakePopup(name, parent, {720, 420});
  Transform* panel = T(m.popup.panel);
  LabelStyle title;
  title.fontSize = 36;
  title.style = ui::FontStyle::Bold;
  const Vector2 titleSize{640, 56}, titleAt{0, 150}, textSize{640, 170}, textAt{0, 30};
  m.title = titleKey.empty() ? Label("Title", panel, titleSize, titleAt, title)
                             : LocalisedLabel("Title", panel, titleKey, titleSize, titleAt, title);
  m.text = textKey.empty() ? Label("Text", panel, textSize, textAt)
                           : LocalisedLabel("Text", panel, textKey, textSize, textAt);
  return m;
}

void BuildPopups(SplashView& v, Transform* root) {
  MessagePopup notice = Message("NotificationPopUp", root, "", "");
  v.notificationPopUp = notice.popup.root;
  v.notificationTitleText = notice.title;
  v.notificationText = notice.text;
  v.notificationPopUpOkButton =
      TextButton("OkButton", T(notice.popup.panel), "ok", {260, 72}, {0, -140}, palette::kGreen);
  v.notificationPopUpCloseButton = CloseCross(notice.popup.panel);

  MessagePopup offline = Message("InternetConnectionPopup", root, "noInternetConnection", "checkInternetConnection1");
  v.internetConnectionPopup = offline.popup.root;
  v.internetConnectionRetryButton =
      TextButton("RetryButton", T(offline.popup.panel), "retry", {240, 72}, {-140, -140}, palette::kGreen);
  v.refreshButton = TextButton("QuitButton", T(offline.popup.panel), "quit", {240, 72}, {140, -140}, palette::kGrey);

  MessagePopup permission =
      Message("PermissionPopup", root, "notificationPermissionTitle", "notificationPermissionText");
  v.permissionPopup = permission.popup.root;
  v.permissionPopupCloseButton =
      TextButton("OkButton", T(permission.popup.panel), "ok", {260, 72}, {0, -140}, palette::kGreen);

  MessagePopup error = Message("ErrorPopUp", root, "oops", "");
  v.errorPopUp = error.popup.root;
  v.errorPopUpText = error.text;
  v.errorPopUpButton = TextButton("RetryButton", T(error.popup.panel), "retry", {260, 72}, {0, -140}, palette::kGreen);

  MessagePopup devices = Message("MultipleDeviceOnlinePopUp", root, "oops", "multipleDeviceOnline");
  v.multipleDeviceOnlinePopUp = devices.popup.root;
  v.multipleDeviceOnlineYesButton =
      TextButton("YesButton", T(devices.popup.panel), "yes", {240, 72}, {-140, -140}, palette::kGreen);
  v.multipleDeviceOnlineNoButton =
      TextButton("NoButton", T(devices.popup.panel), "no", {240, 72}, {140, -140}, palette::kGrey);

  ui::Image* hint = Panel("PressAgainToExit", root, {560, 60}, {0, -220}, palette::kTrack);
  LabelStyle small;
  small.fontSize = 24;
  LocalisedLabel("Text", T(hint), "pressAgainToExit", {540, 56}, {}, small);
  v.pressAgainToExit = hint->gameObject();
  v.pressAgainToExit->SetActive(false);
}

}  // namespace

SplashView BuildSplashView() {
  engine::ConstructionScope scope;
  SplashView v;
  v.eventSystem = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  v.soundManagerForSplash = MakeSplashSound();

  v.rootCanvas = RootCanvas("Canvas_Splash", 0, &v.canvas);
  v.canvas->smallestScaleFactor = kSmallestFactor;
  v.canvasScalers.push_back(v.canvas);
  Transform* root = T(v.rootCanvas);
  v.background = Fill("Background", root)->gameObject()->AddComponent<ui::Image>();
  v.background->set_color({0.98f, 0.73f, 0.36f, 1});
  v.logo = Picture("Logo", root, "Logo", {520, 190}, {0, kLogoY});
  // No art of its own: the theme gives it its sprite, or it stays hidden.
  v.themeGarland = Panel("ThemeGarland", root, {1000, 150}, {0, 300}, {1, 1, 1, 1});
  v.themeGarland->set_raycastTarget(false);

  ui::RectTransform* loading = Node("LoadingAnimation", root, {600, 170}, {0, kLoadingY});
  v.loadingAnimatorObject = loading->gameObject();
  Picture("Truck", T(loading), "Truck", {180, 110}, {0, 25});
  LabelStyle loadingStyle;
  loadingStyle.fontSize = 30;
  loadingStyle.style = ui::FontStyle::Bold;
  v.loadingText = Label("LoadingText", T(loading), {560, 44}, {0, -58}, loadingStyle);

  ui::Image* tips = Panel("LoadingTips", root, {940, 64}, {0, -300}, palette::kTrack);
  v.loadingTipsObject = tips->gameObject();
  LabelStyle tipStyle;
  tipStyle.fontSize = 24;
  v.tiptxt = Label("TipText", T(tips), {900, 56}, {}, tipStyle);

  BuildLoginChoice(v, root);
  BuildTermsLine(v, root);
  auto* fitter = v.rootCanvas->gameObject()->AddComponent<SplashRoomFitter>();
  fitter->scaler = v.canvas;
  fitter->gift = ui::RectTransform::Of(v.giftBox);
  fitter->terms = ui::RectTransform::Of(v._TermsOfuse);
  fitter->tips = tips->rectTransform();
  fitter->tipText = v.tiptxt->rectTransform();
  fitter->logo = v.logo->rectTransform();
  fitter->loading = loading;
  fitter->loginRow = ui::RectTransform::Of(v.facebookButtonParent);
  fitter->Fit();

  ui::CanvasScaler* popupScaler = nullptr;
  BuildPopups(v, T(RootCanvas("Canvas_SplashPopups", 50, &popupScaler)));
  v.canvasScalers.push_back(popupScaler);

  ui::CanvasScaler* cloudScaler = nullptr;
  Curtain curtain =
      MakeCurtain("SplashCloud", T(RootCanvas("Canvas_SplashCloud", 100, &cloudScaler)), kSplashCloudController);
  v.canvasScalers.push_back(cloudScaler);
  v.cloudAnimator = curtain.animator;
  v.cloudAnimationEvents = curtain.events;
  curtain.events->soundManagerForSplashObj = v.soundManagerForSplash;
  curtain.events->cloudWoosh = engine::AudioClips::Get("Sound/SFX_CLOUD_WOOSH");
  curtain.events->loadingObject = v.loadingAnimatorObject;
  curtain.events->tipsObject = v.loadingTipsObject;
  v.cloudObj.push_back(curtain.object);
  for (GameObject* piece : curtain.pieces) v.cloudObj.push_back(piece);
  curtain.object->SetActive(false);
  return v;
}

}  // namespace startup
