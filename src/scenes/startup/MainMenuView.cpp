#include <string>
#include <vector>

#include "app/menusystem/MenuSystem.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/campaignviews/CampaignViews.h"
#include "scenes/startup/HudRoom.h"
#include "scenes/startup/SocialScreens.h"
#include "scenes/startup/StartupViews.h"
#include "scenes/startup/TipsRoom.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/views/ScreenFit.h"

namespace startup {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

// The experience widget: level star, bar with its fill, progress text. The
// HUD has one and the level-up tutorial a copy at the same spot.
struct XpWidget {
  ui::RectTransform* group = nullptr;
  ui::Image* track = nullptr;
  ui::Image* bar = nullptr;
  ui::Text* level = nullptr;
  ui::Text* progress = nullptr;
};

XpWidget MakeXpWidget(const std::string& name, Transform* parent) {
  XpWidget w;
  w.group = Node(name, parent, {360, 90}, {24, -16}, {0, 1});
  Transform* g = T(w.group);
  w.track = Panel("Track", g, {250, 30}, {45, 8}, palette::kTrack);
  w.bar = Panel("Fill", T(w.track), {250, 30}, {}, palette::kGreen);
  w.bar->set_type(ui::Image::Type::Filled);
  w.bar->set_fillMethod(ui::Image::FillMethod::Horizontal);
  w.bar->set_fillAmount(0);
  LabelStyle progress;
  progress.fontSize = 18;
  progress.style = ui::FontStyle::Bold;
  w.progress = Label("CurrentProgress", T(w.track), {240, 30}, {}, progress);
  ui::Image* star = Picture("LevelStar", g, "Icon_XP", {72, 72}, {-140, 8});
  LabelStyle level;
  level.fontSize = 26;
  level.style = ui::FontStyle::Bold;
  w.level = Label("Level", T(Badge("Badge", T(star), {46, 34})), {46, 34}, {}, level);
  return w;
}

void BuildMainMenuScreen(MainMenuView& v, Transform* root) {
  v.mainMenuScreenParent = Fill("MainMenuScreenParent", root)->gameObject();
  ui::RectTransform* screen = Fill("MainMenuScreen", T(v.mainMenuScreenParent));
  v.mainMenuScreen = screen->gameObject();
  screen->gameObject()->AddComponent<ui::Image>()->set_color({0.42f, 0.66f, 0.86f, 1});
  v.logo = Picture("Logo", T(screen), "Logo", {520, 190}, {0, 150});
  v.playButton = TextButton("PlayButton", T(screen), "play", {360, 100}, {0, -70}, palette::kGreen, 44);
  ui::Image* tips = Panel("TipsPanel", T(screen), {940, 64}, {0, -300}, palette::kTrack);
  v.tipsPanel = tips->gameObject();
  LabelStyle tip;
  tip.fontSize = 24;
  v.tiptxt = Label("TipText", T(tips), {900, 56}, {}, tip);
}

ui::Text* Counter(const std::string& name, Transform* hud, const std::string& icon, float rightInset) {
  ui::Image* box = Panel(name, hud, {230, 56}, {-rightInset, -20}, palette::kTrack, {1, 1});
  Picture("Icon", T(box), icon, {60, 60}, {-92, 0});
  LabelStyle count;
  count.fontSize = 30;
  count.style = ui::FontStyle::Bold;
  return Label("Total", T(box), {150, 50}, {22, 0}, count);
}

// The store's plus on a counter box's right end, in the gap before the next
// box, clear of the count (which is centred left of it), with its offer
// label on its top corner (hidden until a limited-time deal runs).
ui::Button* StorePlus(const std::string& name, ui::Text* count, engine::GameObject** offerLabel) {
  Transform* box = count->transform()->parent();
  // The count gives the plus its room: it ends at x 75, the plus starts at 88.
  if (auto* rect = count->gameObject()->GetComponent<ui::RectTransform>()) {
    rect->set_sizeDelta({128, 50});
    rect->set_anchoredPosition({11, 0});
  }
  ui::Image* face = Panel(name, box, {44, 44}, {110, 0}, palette::kGreen);
  auto* button = face->gameObject()->AddComponent<ui::Button>();
  button->set_targetGraphic(face);
  Label("Plus", T(face), {44, 44}, {}, Style(34, palette::kText, true), "+");
  ui::Image* label = Badge("OfferLabel", T(face), {30, 22}, {18, 24});
  // 21 units: the short HUD draws the counters at 0.62, where it still reads at 12 pixels.
  Label("Text", T(label), {30, 26}, {}, Style(21, palette::kText, true), "%");
  label->gameObject()->SetActive(false);
  *offerLabel = label->gameObject();
  return button;
}

void BuildMenuHud(MainMenuView& v, Transform* root) {
  ui::RectTransform* hud = Fill("MenuHUD", root);
  v.menuHUD = hud->gameObject();
  // The bar and counters sit in the screen's top corners: on a tall phone the
  // HUD keeps inside the display's safe area, clear of the notch and the
  // rounded corners.
  hud->gameObject()->AddComponent<SafeAreaHandler>();
  XpWidget xp = MakeXpWidget("XPBar", T(hud));
  v.menuHudXpBar = xp.group->gameObject();
  v.menuHudPlayerXpProgressBar = xp.bar;
  v.menuHudPlayerXpLevel = xp.level;
  v.menuHudPlayerXpCurrentProgress = xp.progress;
  // The partner reward programme's badges at the level star's corner.
  campaignviews::AddProgrammeBadges(xp.group->transform()->Find("LevelStar"));

  // The next-level reward under the bar: its backing and lines stand from the
  // bar's lower edge down to where the offers' icons start (their row is right
  // under it on the desktop's band), where a taller backing lay 5 units over
  // the bar. The host places these objects per language (a few units apart,
  // hence the small print); their authored places are its left-to-right ones.
  // The small windows' HUD places the strip again (HudRoom.cpp).
  ui::RectTransform* preview = Node("NextReward", T(xp.track), {250, 30}, {-20, -4});
  Transform* p = T(preview);
  constexpr float kLineY = MenuSystem::nextRewardLineY;
  constexpr float kTextY = MenuSystem::nextRewardTextY;
  Badge("Backing", p, {190, 17}, {24, kLineY});
  LabelStyle small;
  small.fontSize = 14;
  small.align = ui::TextAnchor::MiddleRight;
  // Its right edge stops short of the coin icon at x 24 (the icon's left), so
  // a longer word ("Nächste:") shrinks rather than running under the coin.
  v.nextRewardText = LocalisedLabel("NextRewardText", p, "nextReward", {66, 18}, {-11.4f, kTextY}, small);
  small.align = ui::TextAnchor::MiddleCenter;
  small.style = ui::FontStyle::Bold;
  v.nextLevelRewardCoinAmount = Label("CoinAmount", p, {24, 18}, {51, kTextY}, small);
  v.nextLevelRewardGemAmount = Label("GemAmount", p, {16, 18}, {81.7f, kTextY}, small);
  v.nextRewardCoinPosition = Picture("CoinIcon", p, "Icon_Coin", {16, 16}, {32.2f, kLineY})->gameObject();
  v.nextRewardGemPosition = Picture("GemIcon", p, "Icon_Gem", {16, 16}, {69, kLineY})->gameObject();
  v.nextRewardTextPosition = v.nextRewardText->gameObject();
  v.nextRewardCoinTextPosition = v.nextLevelRewardCoinAmount->gameObject();
  v.nextRewardGemTextPosition = v.nextLevelRewardGemAmount->gameObject();

  v.menuHudTotalCoins = Counter("CoinCounter", T(hud), "Icon_Coin", 300);
  v.coinPlusButton = StorePlus("CoinPlusButton", v.menuHudTotalCoins, &v.coinsOfferLabel);
  v.menuHudTotalGolds = Counter("GemCounter", T(hud), "Icon_Gem", 40);
  // The gem counter's plus, in the same place on its box.
  v.gemPlusButton = StorePlus("GemPlusButton", v.menuHudTotalGolds, &v.gemsOfferLabel);
}

ui::Text* Title(Transform* panel, const std::string& key, float y, int size) {
  LabelStyle title;
  title.fontSize = size;
  title.style = ui::FontStyle::Bold;
  return LocalisedLabel("Title", panel, key, {880, 64}, {0, y}, title);
}

void BuildPopups(MainMenuView& v, Transform* root) {
  ui::RectTransform* downloadParent = Fill("AssetDownloadingScreenParent", root);
  v.assetDownloadingScreenParent = downloadParent->gameObject();
  ui::RectTransform* download = Fill("AssetDownloadingScreen", T(downloadParent));
  v.assetDownloadingScreen = download->gameObject();
  download->gameObject()->AddComponent<ui::Image>()->set_color({0.10f, 0.12f, 0.18f, 1});
  LabelStyle big;
  big.fontSize = 32;
  ui::RectTransform* online = Fill("WithInternet", T(download));
  Picture("Picture", T(online), "Download", {150, 150}, {0, 70});
  LocalisedLabel("Text", T(online), "downloadingContent", {900, 60}, {0, -60}, big);
  v.assetDownloadingScreenWithInternet = online->gameObject();
  v.assetDownloadingScreenWithInternet->SetActive(false);
  ui::RectTransform* offline = Fill("NoInternet", T(download));
  Picture("Picture", T(offline), "No_Net", {150, 150}, {0, 70});
  LocalisedLabel("Text", T(offline), "downloadNeedsInternet", {900, 90}, {0, -70}, big);
  v.assetDownloadingScreenNoInternet = offline->gameObject();
  v.assetDownloadingScreenNoInternet->SetActive(false);
  v.assetDownloadingScreenParent->SetActive(false);

  Popup text = MakePopup("TextPopUp", root, {700, 400});
  v.textPopUp = text.root;
  v.popupText = Label("Text", T(text.panel), {620, 200}, {0, 45}, {28});
  const engine::Color okColours[] = {palette::kGreen, palette::kOrange, palette::kBlue};
  for (int i = 0; i < MainMenuView::kTextPopUpOkButtonCount; ++i) {
    ui::Button* ok =
        TextButton("OkButton_" + std::to_string(i), T(text.panel), "ok", {260, 72}, {0, -130}, okColours[i % 3]);
    ok->gameObject()->SetActive(false);
    v.textPopUpOkButtons.push_back(ok->gameObject());
  }
  v.textPopUpCloseButton = CloseCross(text.panel);
}

void BuildNotification(MainMenuView& v) {
  ui::CanvasScaler* scaler = nullptr;
  v.notificationPopUpCanvas = RootCanvas("Canvas_NotificationPopUp", 103, &scaler);
  v.notificationPopUpCanvas->set_sortingLayerName("CanvasLayer");
  v.canvasScalers.push_back(scaler);
  Popup popup = MakePopup("NotificationPopUp", T(v.notificationPopUpCanvas), {720, 420});
  v.notificationPopUp = popup.root;
  LabelStyle title;
  title.fontSize = 36;
  title.style = ui::FontStyle::Bold;
  v.notificationTitleText = Label("Title", T(popup.panel), {640, 56}, {0, 150}, title);
  v.notificationText = Label("Text", T(popup.panel), {640, 170}, {0, 30});
  v.notificationPopUpOkButton = TextButton("OkButton", T(popup.panel), "ok", {260, 72}, {0, -140}, palette::kGreen);
  v.notificationPopUpCloseButton = CloseCross(popup.panel);
}

// Coin and gem amounts of a level-up reward, in one row at y.
void RewardRow(Transform* panel, float y, ui::Text** coins, ui::Text** gems) {
  LabelStyle amount;
  amount.fontSize = 32;
  amount.style = ui::FontStyle::Bold;
  amount.align = ui::TextAnchor::MiddleLeft;
  Picture("CoinIcon", panel, "Icon_Coin", {52, 52}, {-150, y});
  *coins = Label("CoinReward", panel, {130, 50}, {-50, y}, amount);
  Picture("GemIcon", panel, "Icon_Gem", {52, 52}, {60, y});
  *gems = Label("GemReward", panel, {130, 50}, {160, y}, amount);
}

// The level-up screens' least scale: the rewards' caption (24 units) at 12
// pixels, both panels whole on the window.
constexpr float kLevelUpSmallestFactor = 0.5f;
constexpr Vector2 kLevelUpWhole{980, 640};

// Lays the player's level-up panel out for the window, each time the
// window's size changes: as made where the canvas has the desktop's height;
// on a window too short for it (a phone's short landscape) the panel is
// shorter, the star at its left and the rewards with Collect at its right,
// so the lesson's box finds room over or under it, where it stood over the
// title. The experience bar's copy over the dimmed screen keeps the size and
// place of the HUD's own, whose canvas scales otherwise.
class LevelUpRoomFitter : public viewkit::RoomFitter<bool> {
  TRV_COMPONENT(LevelUpRoomFitter, "Tarvello.Startup.LevelUpRoomFitter")
 public:
  engine::Ref<ui::CanvasScaler> hud;
  engine::Ref<ui::RectTransform> xpCopy, panel;
  Vector2 xpCopyAt{};

 protected:
  // Whether the window is short. The bar's copy follows the HUD's scale on
  // every size change, the HUD's canvas changing its scale on its own.
  std::optional<bool> Measure(ui::CanvasScaler& s) override {
    const Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    const float own = s.ComputeScaleFactor(screen);
    if (!(own > 0)) return std::nullopt;
    if (ui::RectTransform* copy = xpCopy.get(); copy && hud) {
      const float k = hud->ComputeScaleFactor(screen) / own;
      copy->transform()->set_localScale({k, k, 1});
      copy->set_anchoredPosition({xpCopyAt.x * k, xpCopyAt.y * k});
    }
    return screen.y / own < 720 - 0.5f;
  }
  void LayOut(const bool& short_) override {
    ui::RectTransform* p = panel.get();
    if (!p) return;
    auto part = [p](const char* name) -> ui::RectTransform* {
      engine::Transform* t = p->transform()->Find(name);
      return t ? ui::RectTransform::Of(t->gameObject()) : nullptr;
    };
    // The panel's parts as made, or moved over for the short panel.
    const float dx = short_ ? 150.0f : 0.0f, dy = short_ ? 80.0f : 0.0f;
    PlaceRect(p, {760, short_ ? 340.0f : 520.0f}, {});
    PlaceRect(part("Title"), {880, 64}, {0, short_ ? 120.0f : 200.0f});
    PlaceRect(part("Star"), {170, 170}, short_ ? Vector2{-200, -30} : Vector2{0, 70});
    PlaceRect(part("RewardsLabel"), {short_ ? 400.0f : 600.0f, 36}, {dx, -40 + dy});
    PlaceRect(part("CoinIcon"), {52, 52}, {-150 + dx, -95 + dy});
    PlaceRect(part("CoinReward"), {130, 50}, {-50 + dx, -95 + dy});
    PlaceRect(part("GemIcon"), {52, 52}, {60 + dx, -95 + dy});
    PlaceRect(part("GemReward"), {130, 50}, {160 + dx, -95 + dy});
    PlaceRect(part("CollectButton"), {300, 80}, {dx, short_ ? -100.0f : -195.0f});
  }
};

void BuildPlayerLevelUp(MainMenuView& v, Transform* root) {
  v.playerLevelUpScreenParent = Fill("PlayerLevelUpParent", root)->gameObject();
  ui::Image* screen = Dimmer("PlayerLevelUpScreen", T(v.playerLevelUpScreenParent));
  v.playerLevelUpScreen = screen->gameObject();
  ui::Image* panel = Panel("Panel", T(screen), {760, 520}, {}, palette::kPanel);
  Transform* p = T(panel);
  Title(p, "levelUp", 200, 48);
  ui::Image* star = Picture("Star", p, "Star_Big", {170, 170}, {0, 70});
  // The new level's number on the star itself, dark on its gold.
  LabelStyle level;
  level.fontSize = 64;
  level.style = ui::FontStyle::Bold;
  level.color = {0.36f, 0.20f, 0.04f, 1};
  v.playerLevelText = Label("PlayerLevel", T(star), {110, 80}, {0, -6}, level);
  LocalisedLabel("RewardsLabel", p, "rewards", {600, 36}, {0, -40}, {24});
  RewardRow(p, -95, &v.levelUpCoinRewardText, &v.levelUpGoldRewardText);
  v.playerLevelUpCloseButton = TextButton("CollectButton", p, "collect", {300, 80}, {0, -195}, palette::kGreen, 32);

  // Shown over the dimmed screen where the HUD's own widget sits.
  XpWidget copy = MakeXpWidget("OnBoardingXPBar", T(screen));
  v.onBoardingPlayerXpProgressBar = copy.bar;
  v.onBoardingPlayerXpLevel = copy.level;
  v.onBoardingPlayerXpCurrentProgress = copy.progress;
  v.playerLevelUpScreenParent->SetActive(false);
}

void KeepLevelUpReadable(ui::Canvas* canvas, ui::CanvasScaler* scaler, ui::CanvasScaler* hud, GameObject* screen) {
  scaler->smallestScaleFactor = kLevelUpSmallestFactor;
  scaler->floorKeepsWhole = kLevelUpWhole;
  auto* fitter = canvas->gameObject()->AddComponent<LevelUpRoomFitter>();
  fitter->scaler = scaler;
  fitter->hud = hud;
  engine::Transform* copy = screen->transform()->Find("OnBoardingXPBar");
  fitter->xpCopy = copy ? ui::RectTransform::Of(copy->gameObject()) : nullptr;
  if (fitter->xpCopy) fitter->xpCopyAt = fitter->xpCopy->anchoredPosition();
  engine::Transform* panel = screen->transform()->Find("Panel");
  fitter->panel = panel ? ui::RectTransform::Of(panel->gameObject()) : nullptr;
  fitter->Fit();
}

// A second street picture with its badge as first child, both hidden.
GameObject* SecondPicture(const std::string& name, Transform* panel, const std::string& sprite) {
  ui::Image* picture = Picture(name, panel, sprite, {380, 210}, {100, 110});
  Picture("Badge", T(picture), "Badge_New", {90, 44}, {140, 80})->gameObject()->SetActive(false);
  picture->gameObject()->SetActive(false);
  return picture->gameObject();
}

void BuildNewCityLevelUp(MainMenuView& v, Transform* root) {
  v.newCityUnlockLevelUpScreenParent = Fill("NewCityUnlockParent", root)->gameObject();
  ui::Image* screen = Dimmer("NewCityUnlockLevelUpScreen", T(v.newCityUnlockLevelUpScreenParent));
  v.newCityUnlockLevelUpScreen = screen->gameObject();
  ui::Image* panel = Panel("Panel", T(screen), {960, 620}, {}, palette::kPanel);
  Transform* p = T(panel);
  Title(p, "newStreetUnlocked", 255, 44);

  for (int street = 1; street <= MainMenuView::kStreetCount; ++street)
    v.unlockScreenSprite.push_back(engine::Sprites::Get(Numbered("Street_", street)));
  v.unlockPartyBusImage = engine::Sprites::Get("Party_Bus");
  v.unlockCasinoImage = engine::Sprites::Get("Casino");
  v.unlockScreenImage = Picture("UnlockScreenImage", p, v.unlockScreenSprite[0]->name(), {380, 210}, {0, 110});
  v.unlockScreenImage2 = SecondPicture("UnlockScreenImage2", p, "Street_B");
  v.unlockScreenImage3 = SecondPicture("UnlockScreenImage3", p, "Street_C");
  v.unlockScreenDonutStreet = SecondPicture("UnlockScreenDonutStreet", p, "Donut_St");

  // The street banner sits over the picture: ribbon, food and name.
  ui::RectTransform* banners = Node("CityBanner", p, {600, 220}, {0, 110});
  v.enablecityBanner = banners->gameObject();
  for (int i = 0; i < MainMenuView::kBannerCount; ++i) {
    CityBannerView b;
    b.bannerObject =
        Picture(Numbered("Banner_", i + 1), T(banners), Numbered("Banner_", i + 1), {420, 56}, {0, -80})->gameObject();
    b.foodImage =
        Picture(Numbered("Food_", i + 1), T(banners), Numbered("Food_", i + 1), {96, 96}, {-250, 0})->gameObject();
    b.nameObject =
        Picture(Numbered("Name_", i + 1), T(banners), Numbered("Name_", i + 1), {300, 40}, {0, -80})->gameObject();
    for (GameObject* go : {b.bannerObject, b.foodImage, b.nameObject}) go->SetActive(false);
    v.cityBanner.push_back(b);
  }

  LabelStyle casino;
  casino.fontSize = 28;
  casino.color = palette::kLink;
  v.cruiseRoyalTextText = Label("CruiseRoyal", p, {700, 36}, {0, -10}, casino);
  v.cruiseRoyalObject = v.cruiseRoyalTextText->gameObject();
  v.cruiseRoyalObject->SetActive(false);
  v.playerLevelTextCityUnlock = Label("Announcement", p, {880, 80}, {0, -72});
  RewardRow(p, -150, &v.levelUpCoinRewardTextCityUnlock, &v.levelUpGoldRewardTextCityUnlock);
  v.newCityUnlockCloseButton = TextButton("CollectButton", p, "collect", {300, 80}, {0, -240}, palette::kGreen, 32);
  v.newCityUnlockLevelUpScreenParent->SetActive(false);
}

void BuildRateUs(MainMenuView& v) {
  ui::CanvasScaler* scaler = nullptr;
  ui::Canvas* canvas = RootCanvas("Canvas_RateUs", 70, &scaler);
  v.canvasScalers.push_back(scaler);
  v.rateUspopupRoot = canvas->gameObject();
  Popup popup = MakePopup("RateUsPopUp", T(canvas), {700, 420});
  v.rateUspopup = popup.root;
  Transform* p = T(popup.panel);
  LabelStyle title;
  title.fontSize = 36;
  title.style = ui::FontStyle::Bold;
  LocalisedLabel("Title", p, "rateUsTitle", {640, 56}, {0, 155}, title);
  LocalisedLabel("Text", p, "rateUsText", {620, 90}, {0, 75});
  for (int i = 0; i < 5; ++i) Picture("Star" + std::to_string(i + 1), p, "Star", {60, 60}, {-140.0f + 70 * i, -20});
  v.rateUsRateButton = TextButton("RateButton", p, "rateNow", {240, 72}, {-135, -140}, palette::kGreen);
  v.rateUsLaterButton = TextButton("LaterButton", p, "later", {240, 72}, {135, -140}, palette::kGrey);
  v.rateUsCloseButton = CloseCross(popup.panel);
  AttachRateUsViews(v.rateUspopupRoot, v.rateUspopup, v.rateUsRateButton, v.rateUsLaterButton, v.rateUsCloseButton);
  v.rateUspopupRoot->SetActive(false);
}

}  // namespace

MainMenuView BuildMainMenuView() {
  engine::ConstructionScope scope;
  MainMenuView v;
  v.eventSystem = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  ui::CanvasScaler* scaler = nullptr;

  BuildMainMenuScreen(v, T(RootCanvas("Canvas_MainMenu", 0, &scaler)));
  KeepTipsReadable(scaler, {ui::RectTransform::Of(v.tipsPanel), v.tiptxt->rectTransform()},
                   {ui::RectTransform::Of(v.playButton->gameObject())}, {v.logo->rectTransform()});
  v.canvasScalers.push_back(scaler);
  BuildMenuHud(v, T(RootCanvas("Canvas_MenuHUD", 10, &scaler)));
  {
    HudParts parts;
    parts.hud = ui::RectTransform::Of(v.menuHUD);
    parts.xpBar = ui::RectTransform::Of(v.menuHudXpBar);
    parts.xpStar = ui::RectTransform::Of(v.menuHudXpBar->transform()->Find("LevelStar"));
    parts.xpTrack = ui::RectTransform::Of(v.menuHudPlayerXpProgressBar->transform()->parent());
    parts.xpFill = v.menuHudPlayerXpProgressBar->rectTransform();
    parts.xpProgress = v.menuHudPlayerXpCurrentProgress->rectTransform();
    parts.xpNext = ui::RectTransform::Of(v.nextRewardText->transform()->parent());
    parts.coins = ui::RectTransform::Of(v.menuHudTotalCoins->transform()->parent());
    parts.gems = ui::RectTransform::Of(v.menuHudTotalGolds->transform()->parent());
    KeepHudReadable(scaler, parts);
  }
  v.canvasScalers.push_back(scaler);
  ui::CanvasScaler* hudScaler = scaler;
  BuildPopups(v, T(RootCanvas("Canvas_Popups", 50, &scaler)));
  v.canvasScalers.push_back(scaler);

  ui::Canvas* levelUp = RootCanvas(kLevelUpCanvasName, 60, &scaler);
  v.levelUpCanvas = levelUp;
  v.canvasScalers.push_back(scaler);
  BuildPlayerLevelUp(v, T(levelUp));
  BuildNewCityLevelUp(v, T(levelUp));
  KeepLevelUpReadable(levelUp, scaler, hudScaler, v.playerLevelUpScreen);

  BuildRateUs(v);
  BuildNotification(v);
  return v;
}

}  // namespace startup
