#include "scenes/result/ResultView.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/leagues/ui/LeagueLevelComplete.h"
#include "events/race/ui/RaceEventLevelIndicators.h"
#include "progression/results/LevelResultState.h"
#include "scenes/viewkit/RoomFitter.h"
#include "scenes/viewkit/ViewKit.h"
#include "services/social/rating/ResultRateUs.h"
#include "ui/animevents/AnimationEvents.h"

namespace resultscene {

using namespace viewkit;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace ui = engine::ui;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRowColor{0.18f, 0.22f, 0.32f, 1.0f};
constexpr engine::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};

// --- Pictures drawn by code --------------------------------------------------------------------

struct Rgb {
  uint8_t r, g, b;
};

// A five-pointed star of the unit circle (point up), scaled: its ten corners.
struct StarOutline {
  float px[10], py[10];
};

StarOutline StarOf(float scale) {
  constexpr float kPi = 3.14159265f;
  StarOutline star;
  for (int k = 0; k < 10; ++k) {
    const float radius = (k % 2 == 0 ? 1.0f : 0.45f) * scale;
    const float angle = kPi / 2 + k * kPi / 5;
    star.px[k] = radius * std::cos(angle);
    star.py[k] = radius * std::sin(angle);
  }
  return star;
}

// Inside the star, by crossings.
bool InStar(const StarOutline& star, float x, float y) {
  const float* px = star.px;
  const float* py = star.py;
  bool inside = false;
  for (int i = 0, j = 9; i < 10; j = i++)
    if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
  return inside;
}

// A star with a darker rim, smoothed by 4 x 4 samples per pixel. The outlines
// are worked out once a sprite, not once a sample.
constexpr int kStarSize = 128;
// The result panel's size, and the least scale it is drawn at.
constexpr engine::Vector2 kScreenSize{760, 620};
constexpr float kReadableFactor = 0.75f;
// The panel on a window too short for it at that scale (a phone's short
// landscape): shorter, its stars smaller and its rows closer, so that shown
// whole its smallest texts (the bonus line, 24 units) still read at 12 pixels.
constexpr float kCompactHeight = 500;
constexpr float kCompactStarsScale = 0.6f;

engine::ImagePtr DrawStar(Rgb fill, Rgb rim) {
  constexpr int kSize = kStarSize;
  const StarOutline fillStar = StarOf(0.82f);
  const StarOutline rimStar = StarOf(0.98f);
  auto image = std::make_shared<engine::Image>(kSize, kSize, engine::Rgba{0, 0, 0, 0});
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      int inFill = 0, inRim = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const float u = ((x + (sx + 0.5f) / 4) / kSize) * 2 - 1;
          const float v = 1 - ((y + (sy + 0.5f) / 4) / kSize) * 2;
          if (InStar(fillStar, u, v + 0.06f))
            ++inFill;
          else if (InStar(rimStar, u, v + 0.06f))
            ++inRim;
        }
      const int covered = inFill + inRim;
      if (covered == 0) continue;
      auto mix = [&](uint8_t f, uint8_t r) { return static_cast<uint8_t>((f * inFill + r * inRim) / covered); };
      image->at(x, y) = {mix(fill.r, rim.r), mix(fill.g, rim.g), mix(fill.b, rim.b),
                         static_cast<uint8_t>(255 * covered / 16)};
    }
  return image;
}

// Drawn the first time its pixels are asked for: a run without a window
// never draws the result screen's stars (a quarter of a million samples).
engine::SpritePtr StarSprite(const std::string& name, Rgb fill, Rgb rim) {
  if (engine::SpritePtr known = engine::Sprites::Find(name)) return known;
  auto sprite =
      std::make_shared<engine::Sprite>(name, kStarSize, kStarSize, [fill, rim] { return DrawStar(fill, rim); });
  engine::Sprites::Register(sprite);
  return sprite;
}

// A flat colour with a darker border, for the ribbon and the ticket marks.
engine::SpritePtr PlateSprite(const std::string& name, Rgb fill, Rgb rim, int w, int h) {
  if (engine::SpritePtr known = engine::Sprites::Find(name)) return known;
  auto image = std::make_shared<engine::Image>(w, h, engine::Rgba{fill.r, fill.g, fill.b, 255});
  const int border = std::max(2, std::min(w, h) / 12);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < border || y < border || x >= w - border || y >= h - border) image->at(x, y) = {rim.r, rim.g, rim.b, 255};
  auto sprite = std::make_shared<engine::Sprite>(name, image);
  engine::Sprites::Register(sprite);
  return sprite;
}

// --- Parts ---------------------------------------------------------------------------------------

// A burst that only times its picture (the UI draws no particles).
engine::ParticleSystem* Burst(const std::string& name, Transform* parent, Vector2 size) {
  ui::RectTransform* node = Node(name, parent, size);
  auto* effect = node->gameObject()->AddComponent<engine::ParticleSystem>();
  effect->main().duration = 0.6f;
  effect->main().loop = false;
  effect->main().playOnAwake = false;
  effect->emission().enabled = false;
  return effect;
}

ui::Image* Sprite(const std::string& name, Transform* parent, const engine::SpritePtr& sprite, Vector2 size,
                  Vector2 at = {}) {
  auto* img = Node(name, parent, size, at)->gameObject()->AddComponent<ui::Image>();
  img->set_sprite(sprite);
  img->set_color(kWhite);
  return img;
}

LabelStyle Style(int size, ui::TextAnchor align, bool bold = false, engine::Color color = palette::kText) {
  LabelStyle s;
  s.fontSize = size;
  s.align = align;
  s.style = bold ? ui::FontStyle::Bold : ui::FontStyle::Normal;
  s.color = color;
  return s;
}

// A row: its caption on the left, its value on the right.
struct Row {
  ui::Text* caption = nullptr;
  ui::Text* value = nullptr;
};
Row MakeRow(const std::string& name, Transform* panel, const std::string& captionKey, float y,
            const std::string& icon = {}) {
  ui::Image* row = Panel(name, panel, {560, 54}, {0, y}, kRowColor);
  Row r;
  r.caption = LocalisedLabel("Label", T(row), captionKey, {300, 50}, {-110, 0}, Style(28, ui::TextAnchor::MiddleLeft));
  if (!icon.empty()) Picture("Icon", T(row), icon, {40, 40}, {120, 0});
  r.value = Label("Value", T(row), {180, 50}, {180, 0}, Style(30, ui::TextAnchor::MiddleRight, true, kGold));
  return r;
}

void BuildRibbon(ResultView& v, Transform* panel) {
  v.levelRibben = Sprite("LevelRibben", panel, PlateSprite("Result_Ribbon", {236, 150, 48}, {170, 96, 24}, 62, 12),
                         {640, 92}, {0, 262});
  // A lost level's ribbon is dark with a red rim: the game writes "Level Failed" on it in red.
  v.levelRibbenRed = PlateSprite("Result_RibbonRed", {48, 40, 48}, {196, 54, 52}, 62, 12);
  ui::RectTransform* statusParent = Node("LevelStatusParent", T(v.levelRibben), {600, 84});
  v.levelStatus = Label("LevelStatus", T(statusParent), {600, 84}, {}, Style(40, ui::TextAnchor::MiddleCenter, true));
}

void BuildStars(ResultView& v, Transform* panel) {
  const engine::SpritePtr holder = StarSprite("Result_StarHolder", {62, 70, 92}, {40, 45, 62});
  const engine::SpritePtr lit = StarSprite("Result_StarLit", {255, 206, 56}, {214, 128, 20});
  // A lost level's stars: empty, dark with a red rim, never a filled star that reads as won.
  const engine::SpritePtr red = StarSprite("Result_StarRed", {40, 36, 46}, {170, 44, 42});
  ui::RectTransform* row = Node("Stars", panel, {560, 190}, {0, 130});
  // The middle star stands larger and higher, as on a podium.
  const Vector2 at[3] = {{-180, -10}, {0, 12}, {180, -10}};
  const float size[3] = {150, 184, 150};
  for (int i = 0; i < 3; ++i) {
    ui::Image* h = Sprite("StarHolder" + std::to_string(i + 1), T(row), holder, {size[i], size[i]}, at[i]);
    v.startDisable.push_back(h->gameObject());
    ui::Image* star = Sprite("Star" + std::to_string(i + 1), T(h), lit, {size[i], size[i]});
    star->gameObject()->SetActive(false);
    v.resultScreenStars.push_back(star->gameObject());
    v.starParticles.push_back(Burst("StarBurst", T(h), {size[i], size[i]}));
    v.redStarSilheoute.push_back(red);
  }

  // Event levels: one ticket in place of the stars.
  ui::Image* ticket =
      Sprite("TicketHolder", T(row), PlateSprite("Result_TicketHolder", {62, 70, 92}, {40, 45, 62}, 48, 28), {240, 140},
             {0, 0});
  v.challengeStartTicketDisable = ticket->gameObject();
  ui::Image* won = Sprite("TicketEnabled", T(ticket),
                          PlateSprite("Result_Ticket", {255, 206, 56}, {214, 128, 20}, 48, 28), {240, 140});
  v.ChallengeResultTicketEnb = won->gameObject();
  v.TicketParticles = Burst("TicketBurst", T(ticket), {240, 140});
  v.BlankWinningPrize = Picture("BlankWinningPrize", T(ticket), "CandyBlank", {70, 70}, {-60, 0});
  v.WinningPrize = Picture("WinningPrize", T(ticket), "CandyPrize", {70, 70}, {60, 0});
  v.redTicketSilheoute = PlateSprite("Result_TicketRed", {196, 54, 52}, {128, 26, 26}, 48, 28);
  v.CandyBlank = engine::Sprites::Get("CandyBlank");
  v.CandyPrize = engine::Sprites::Get("CandyPrize");
  v.CandyRed = engine::Sprites::Get("CandyRed");
  won->gameObject()->SetActive(false);
  ticket->gameObject()->SetActive(false);

  v.levelSuccessParticle = Burst("LevelSuccessBurst", panel, {700, 300});
}

// The league's part, beside the stars: the league's name and the stars the
// level gave the league, shown only after a league level won.
void BuildLeaguePart(ResultView& v, Transform* panel) {
  auto* part = v.resultScreen->AddComponent<leagues::ui::LeagueLevelComplete>();
  ui::Image* badge = Panel("LeaderBoardLevelCompleteScreen", panel, {120, 150}, {312, 130}, palette::kPanelLight);
  part->LeaderBoardLevelCompleteScreen = badge->gameObject();
  part->Leagename = Label("Leagename", T(badge), {112, 56}, {0, 40}, Style(18, ui::TextAnchor::MiddleCenter, true));
  const engine::SpritePtr lit = StarSprite("Result_LeagueStar", {255, 206, 56}, {214, 128, 20});
  for (int i = 0; i < 3; ++i) {
    ui::Image* star = Sprite("LeagueStar" + std::to_string(i + 1), T(badge), lit, {34, 34}, {-36.0f + 36.0f * i, -30});
    star->gameObject()->SetActive(false);
    part->Stars.push_back(star->gameObject());
  }
  badge->gameObject()->SetActive(false);
}

void BuildRows(ResultView& v, Transform* panel) {
  Row tips = MakeRow("TipsRow", panel, "tipAmount", 12, "Tip_Coins");
  v.tipsEarnedLable = tips.caption;
  v.tipsEarned = tips.value;
  Row customers = MakeRow("CustomersRow", panel, "extraCustomers", -50, "Icon_Customer");
  v.customersServedLable = customers.caption;
  v.customersServed = customers.value;
  Row coins = MakeRow("CoinsRow", panel, "resultCoinsEarned", -112, "Icon_Coin");
  v.youEarnedText = coins.caption;
  // The level's hand-over writes the coins earned, bonus included, into the
  // total-balance label: that is this row's amount.
  v.totalBalanceLabel = coins.value;

  // Labels the level session fills that this screen has no row for (the
  // coins without the tips, and three the game never writes): kept for the
  // code that writes them, never shown as numbers without a caption.
  ui::RectTransform* unshown = Node("Unshown", panel, {560, 34}, {0, -156});
  v.scoreLabel = Label("ScoreLabel", T(unshown), {150, 32}, {-205, 0}, Style(20, ui::TextAnchor::MiddleLeft));
  v.scoreText = Label("ScoreText", T(unshown), {110, 32}, {-75, 0}, Style(20, ui::TextAnchor::MiddleLeft, true));
  v.rewardAmount = Label("RewardAmount", T(unshown), {150, 32}, {75, 0}, Style(20, ui::TextAnchor::MiddleRight));
  v.totalBalanceText =
      Label("TotalBalanceText", T(unshown), {110, 32}, {215, 0}, Style(20, ui::TextAnchor::MiddleRight, true));
  unshown->gameObject()->SetActive(false);

  // The earning bonus beside the coins, with its help button and popup.
  ui::RectTransform* bonus = Node("Bonus", panel, {560, 34}, {0, -188});
  v.Bonus = bonus->gameObject();
  // At 24 units the row still reads at 12 pixels on the smallest window's panel.
  v.bonusStatusLabel = Label("BonusStatusLabel", T(bonus), {340, 34}, {-90, 0}, Style(24, ui::TextAnchor::MiddleLeft));
  v.bonusAmountLabel =
      Label("BonusAmountLabel", T(bonus), {140, 34}, {150, 0}, Style(24, ui::TextAnchor::MiddleRight, true, kGold));
  v.bonusHelpButton = PictureButton("BonusHelpButton", T(bonus), "Help_Button", {32, 32}, {250, 0})->gameObject();
  v.bonusLockImage = Picture("BonusLock", T(bonus), "Icon_Lock", {28, 28}, {210, 0})->gameObject();
  v.bonusLockImage->SetActive(false);
  // The bonus explanation; a tap on it closes it.
  ui::Image* info = Panel("BonusInfoPopup", panel, {420, 120}, {0, -100}, palette::kTrack);
  v.bonusInfoPopup = info->gameObject();
  v.bonusInfoPopupLabel = Label("Text", T(info), {400, 110}, {}, Style(22, ui::TextAnchor::MiddleCenter));
  v.bonusInfoCloseButton = info->gameObject()->AddComponent<ui::Button>();
  v.bonusInfoCloseButton->set_targetGraphic(info);
  v.bonusInfoPopup->SetActive(false);
}

void BuildButtons(ResultView& v, Transform* panel, Transform* screen) {
  ui::RectTransform* holder = Node("ButtonsParent", panel, {700, 90}, {0, -252});
  v.buttonsParent = holder->gameObject();
  // The buttons' entry ends by giving the next button back (the entry takes it
  // away until the achievement lesson is done). It grows the row inside the
  // holder ("Buttons"), so the holder keeps the mirroring Arabic gives it.
  v.buttonsParentAnimator = v.buttonsParent->AddComponent<engine::Animator>();
  v.buttonsParentAnimator->set_runtimeAnimatorController(engine::AnimatorControllers::Get("ResultButtons"));
  v.buttonsParent->AddComponent<AnimationEvents>();
  Transform* row = T(Node("Buttons", T(holder), {700, 90}));
  v.retryButton = TextButton("RetryButton", row, "retry", {210, 74}, {-230, 0}, palette::kOrange, 30);
  // The home button stands in a holder of its own: the last level of a street
  // hides the holder so that only the way on remains.
  ui::RectTransform* homeHolder = Node("HomeButtonParent", row, {210, 74}, {0, 0});
  v.homeButton = TextButton("HomeButton", T(homeHolder), "resultHome", {210, 74}, {}, palette::kBlue, 30);
  v.nextButton = TextButton("NextButton", row, "resultNext", {210, 74}, {230, 0}, palette::kGreen, 30);
  v.greyButton = engine::Sprites::Get("Grey_Button");
  v.buttonsParent->SetActive(false);

  // The missions button on the panel's left edge beside the rows, under its
  // bar. The bar turns about its middle in Arabic (the result mirrors it
  // inside the mirrored screen): turned about its edge it stood off the
  // panel's side, past the window's edge on a portrait window.
  ui::RectTransform* bar = Node("MissionsBar", panel, {80, 80}, {52, -50}, {0, 0.5f});
  bar->set_pivot({0.5f, 0.5f});
  ui::RectTransform* slot = Node("MissionsSlot", T(bar), {80, 80});
  v.missionButton = PictureButton("MissionButton", T(slot), "Icon_Missions", {76, 76}, {});

  // The holiday offer at the top-right corner, shown by a run of wins or losses.
  ui::Button* offer =
      PictureButton("ChineseEventOfferButton", screen, "Icon_HolidayOffer", {86, 86}, {-24, -24}, {1, 1});
  v.pitchOfferButton = offer->gameObject();
  v.pitchOfferButton->SetActive(false);
}

void BuildSpaceStreetReward(ResultView& v, Transform* root) {
  Popup popup = MakePopup("City15RewardScreen", root, {560, 360});
  v.city15RewardScreen = popup.root;
  Transform* p = T(popup.panel);
  LocalisedLabel("Title", p, "spaceStreetReward", {500, 90}, {0, 110}, Style(34, ui::TextAnchor::MiddleCenter, true));
  Picture("Gems", p, "Icon_Gem", {90, 90}, {-50, 0});
  Label("Amount", p, {120, 80}, {50, 0}, Style(44, ui::TextAnchor::MiddleLeft, true, kGold), "20");
  v.city15ClaimButton = TextButton("ClaimButton", p, "claim", {240, 76}, {0, -120}, palette::kGreen, 32);
}

// The rate-us popups of the A/B variants other than the old flow, over the
// result: five stars to choose (the submit greyed until one is lit), then a
// thank-you with the store button for five stars, or the feedback mail for
// fewer. All hidden; the manager opens them.
void BuildRateUs(ResultView& v, Transform* root) {
  using social::rating::RateusManager;
  auto* manager = Node("RateusManager", root, {1, 1})->gameObject()->AddComponent<RateusManager>();
  v.rateUs = manager;
  const engine::SpritePtr holder = StarSprite("Result_StarHolder", {62, 70, 92}, {40, 45, 62});
  const engine::SpritePtr lit = StarSprite("Result_StarLit", {255, 206, 56}, {214, 128, 20});
  const LabelStyle title = Style(34, ui::TextAnchor::MiddleCenter, true);
  const LabelStyle text = Style(24, ui::TextAnchor::MiddleCenter);

  Popup stars = MakePopup("RateUsStarsPopup", root, {680, 440});
  Transform* p = T(stars.panel);
  LocalisedLabel("Title", p, "rateUsTitle", {600, 56}, {0, 165}, title);
  LocalisedLabel("Text", p, "rateUsText", {600, 70}, {0, 100}, text);
  for (int i = 0; i < 5; ++i) {
    ui::Image* slot = Sprite("Star" + std::to_string(i + 1), p, holder, {84, 84}, {-200.0f + 100 * i, 5});
    auto* button = slot->gameObject()->AddComponent<ui::Button>();
    button->set_targetGraphic(slot);
    button->onClick.AddPersistentListener(manager, &RateusManager::SelectStars, i);
    ui::Image* on = Sprite("Lit", T(slot), lit, {84, 84});
    on->set_raycastTarget(false);
    on->gameObject()->SetActive(false);
    manager->selectedStarsImageList.emplace_back(on->gameObject());
  }
  ui::Button* submit = TextButton("SubmitButton", p, "rateUsSubmit", {240, 72}, {-135, -140}, palette::kGreen);
  ui::Button* disabled = TextButton("SubmitDisabled", p, "rateUsSubmit", {240, 72}, {-135, -140}, palette::kGrey);
  ui::Button* later = TextButton("LaterButton", p, "later", {240, 72}, {135, -140}, palette::kGrey);
  submit->onClick.AddPersistentListener(manager, &RateusManager::OnSubmitButtonTap);
  later->onClick.AddPersistentListener(manager, &RateusManager::OnSkipButtonTap);
  CloseCross(stars.panel)->onClick.AddPersistentListener(manager, &RateusManager::OnCloseButtonTap);
  manager->btnSubmitDisabled = disabled->gameObject();
  manager->rateUsPopup = stars.root;

  Popup thanks = MakePopup("RateUsRewardPopup", root, {640, 400});
  Transform* r = T(thanks.panel);
  LocalisedLabel("Title", r, "rateUsThanksTitle", {560, 56}, {0, 140}, title);
  LocalisedLabel("Text", r, "rateUsThanksText", {560, 80}, {0, 60}, text);
  manager->txtRewardDesc = Label("RewardDesc", r, {560, 50}, {0, -20}, text);
  TextButton("RateButton", r, "rateNow", {260, 72}, {0, -125}, palette::kGreen)
      ->onClick.AddPersistentListener(manager, &RateusManager::OnRateButtonTap);
  CloseCross(thanks.panel)->onClick.AddPersistentListener(manager, &RateusManager::OnCloseButtonTap);
  manager->rateUsRewardPopup = thanks.root;

  Popup mail = MakePopup("RateUsEmailPopup", root, {640, 400});
  Transform* m = T(mail.panel);
  LocalisedLabel("Title", m, "rateUsMailTitle", {560, 56}, {0, 140}, title);
  LocalisedLabel("Text", m, "rateUsMailText", {560, 110}, {0, 40}, text);
  TextButton("SendMailButton", m, "rateUsSendMail", {300, 72}, {0, -125}, palette::kGreen)
      ->onClick.AddPersistentListener(manager, &RateusManager::SendFeedBack);
  CloseCross(mail.panel)->onClick.AddPersistentListener(manager, &RateusManager::OnCloseButtonTap);
  manager->rateUsEmailpopup = mail.root;

  for (GameObject* popup : {stars.root, thanks.root, mail.root}) popup->SetActive(false);
}

// Lays the panel out for the window's room, at its making and each time the
// window's size changes it: the panel as it is built wherever it fits the
// window's height drawn at the readable scale, the compact one where it does
// not, with the canvas's floor kept to that shorter panel.
class ResultRoomFitter : public viewkit::RoomFitter<bool> {
  TRV_COMPONENT(ResultRoomFitter, "Tarvello.Result.ResultRoomFitter")
 public:
  enum PartName { kScreen, kBody, kRibbon, kStars, kTips, kCustomers, kCoins, kBonus, kButtons, kPartCount };

  // The part with its place and size as built: the desktop's layout.
  void Keep(PartName name, ui::RectTransform* rect) {
    if (!rect) return;
    parts_[name] = {engine::Ref<ui::RectTransform>(rect), rect->sizeDelta(), rect->anchoredPosition()};
  }

  static constexpr Vector2 kFull{kScreenSize.x + 40, kScreenSize.y + 60};

 protected:
  // Whether the panel is the compact one.
  std::optional<bool> Measure(ui::CanvasScaler&) override {
    // The panel whole at the readable scale needs this much of the window's
    // height; the canvas's own scale is never more than the height allows.
    return static_cast<float>(engine::Screen::height()) < kReadableFactor * kFull.y;
  }
  void LayOut(const bool& compact) override {
    ui::CanvasScaler* s = scaler.get();
    const Vector2 full = kFull;
    s->floorKeepsWhole = compact ? Vector2{full.x, kCompactHeight + 40} : full;
    if (!compact) {
      for (int name = 0; name < kPartCount; ++name) Place(static_cast<PartName>(name), std::nullopt, std::nullopt);
      Scale(kStars, 1);
      return;
    }
    const float top = kCompactHeight / 2;
    Place(kScreen, Vector2{kScreenSize.x, kCompactHeight}, Vector2{0, -10});
    Place(kBody, Vector2{kScreenSize.x, kCompactHeight}, Vector2{0, 0});
    Place(kRibbon, std::nullopt, Vector2{0, top - 46});
    Place(kStars, std::nullopt, Vector2{0, top - 96 - 95 * kCompactStarsScale});
    Scale(kStars, kCompactStarsScale);
    Place(kTips, std::nullopt, Vector2{0, 12});
    Place(kCustomers, std::nullopt, Vector2{0, -46});
    Place(kCoins, std::nullopt, Vector2{0, -104});
    Place(kBonus, std::nullopt, Vector2{0, -152});
    Place(kButtons, std::nullopt, Vector2{0, -top + 38});
  }

 private:
  struct Part {
    engine::Ref<ui::RectTransform> rect;
    Vector2 size, at;
  };
  // Its size and place, each as built where none is given.
  void Place(PartName name, std::optional<Vector2> size, std::optional<Vector2> at) {
    const Part& part = parts_[name];
    ui::RectTransform* rect = part.rect.get();
    if (!rect) return;
    rect->set_sizeDelta(size.value_or(part.size));
    rect->set_anchoredPosition(at.value_or(part.at));
  }
  // Its scale, keeping the side a mirroring turned.
  void Scale(PartName name, float scale) {
    ui::RectTransform* rect = parts_[name].rect.get();
    if (!rect) return;
    Transform* t = rect->transform();
    const engine::Vector3 was = t->localScale();
    t->set_localScale({was.x < 0 ? -scale : scale, scale, was.z});
  }
  Part parts_[kPartCount];
};

}  // namespace

ResultView BuildResultView() {
  engine::ConstructionScope scope;
  ResultView v;
  v.canvas = RootCanvas("Canvas_LevelResult", kResultCanvasOrder, &v.canvasScaler);
  // On a portrait or a small window the panel is drawn at three quarters of
  // its size at the least, where the desktop's area fitted whole drew it at
  // under half and its rows' texts at 6 to 9 pixels; on a window too short
  // for it at that size the panel still shows whole.
  v.canvasScaler->smallestScaleFactor = kReadableFactor;
  v.canvasScaler->floorKeepsWhole = {kScreenSize.x + 40, kScreenSize.y + 60};
  Transform* root = T(v.canvas);

  v.bgOverlay = Dimmer("BgOverlay", root)->gameObject();
  v.bgOverlay->SetActive(false);

  ui::RectTransform* parent = Fill("ResultScreenParent", root);
  v.resultScreenParent = parent->gameObject();
  // The screen mirrors for Arabic (the result turns it and its labels); its
  // entry grows the panel inside it ("Body"), so the growth, which ends at a
  // scale of 1, never undoes the mirroring (the labels, turned once more,
  // showed mirrored letters).
  ui::RectTransform* screen = Node("ResultScreen", T(parent), kScreenSize, {0, -20});
  v.resultScreen = screen->gameObject();
  ui::Image* panel = Panel("Body", T(screen), kScreenSize, {}, palette::kPanel);
  // The panel's entry ends by opening the screen's exits again: the level's
  // hand-over shuts them (back key, retry, next, home) until it has played.
  v.resultScreenAnimator = v.resultScreen->AddComponent<engine::Animator>();
  v.resultScreenAnimator->set_runtimeAnimatorController(engine::AnimatorControllers::Get("ResultScreen"));
  v.resultScreen->AddComponent<AnimationEvents>();
  Transform* p = T(panel);
  BuildRibbon(v, p);
  BuildStars(v, p);
  BuildLeaguePart(v, p);
  BuildRows(v, p);
  BuildButtons(v, p, T(screen));
  // The race's fuel cans of the level, over the panel's corner.
  auto* fuel = v.resultScreen->AddComponent<events::race::ui::RaceEventFuelCollectionScreen>();
  fuel->container = panel->gameObject();
  v.resultScreen->SetActive(false);
  v.resultScreenParent->SetActive(false);

  BuildSpaceStreetReward(v, root);
  BuildRateUs(v, root);

  auto* fitter = v.canvas->gameObject()->AddComponent<ResultRoomFitter>();
  fitter->scaler = v.canvasScaler;
  auto part = [p](const char* name) {
    Transform* t = p->Find(name);
    return t ? ui::RectTransform::Of(t->gameObject()) : nullptr;
  };
  fitter->Keep(ResultRoomFitter::kScreen, screen);
  fitter->Keep(ResultRoomFitter::kBody, panel->rectTransform());
  fitter->Keep(ResultRoomFitter::kRibbon, v.levelRibben->rectTransform());
  fitter->Keep(ResultRoomFitter::kStars, part("Stars"));
  fitter->Keep(ResultRoomFitter::kTips, part("TipsRow"));
  fitter->Keep(ResultRoomFitter::kCustomers, part("CustomersRow"));
  fitter->Keep(ResultRoomFitter::kCoins, part("CoinsRow"));
  fitter->Keep(ResultRoomFitter::kBonus, part("Bonus"));
  fitter->Keep(ResultRoomFitter::kButtons, part("ButtonsParent"));
  fitter->Fit();
  return v;
}

void WireLevelResultState(const ResultView& v, LevelResultState& s) {
  s.bgOverlay = v.bgOverlay;
  s.resultScreen = v.resultScreen;
  s.resultScreenAnimator = v.resultScreenAnimator;
  s.resultScreenStars.assign(v.resultScreenStars.begin(), v.resultScreenStars.end());
  s.starParticles.assign(v.starParticles.begin(), v.starParticles.end());
  s.ChallengeResultTicketEnb = v.ChallengeResultTicketEnb;
  s.TicketParticles = v.TicketParticles;
  s.startDisable.assign(v.startDisable.begin(), v.startDisable.end());
  s.redStarSilheoute = v.redStarSilheoute;
  s.challengeStartTicketDisable = v.challengeStartTicketDisable;
  s.redTicketSilheoute = v.redTicketSilheoute;
  s.CandyBlank = v.CandyBlank;
  s.CandyPrize = v.CandyPrize;
  s.CandyRed = v.CandyRed;
  // The names the event bundle's sprites go by.
  s.CandyBlankName = "CandyBlank";
  s.CandyPrizeName = "CandyPrize";
  s.CandyRedName = "CandyRed";
  s.BlankWinningPrize = v.BlankWinningPrize;
  s.WinningPrize = v.WinningPrize;
  s.Bonus = v.Bonus;
  s.levelStatus = v.levelStatus;
  s.levelRibben = v.levelRibben;
  s.levelRibbenRed = v.levelRibbenRed;
  s.tipsEarned = v.tipsEarned;
  s.customersServed = v.customersServed;
  s.buttonsParent = v.buttonsParent;
  s.buttonsParentAnimator = v.buttonsParentAnimator;
  s.resultScreenNextButton = v.nextButton;
  s.missionButton = v.missionButton;
  s.retryButton = v.retryButton->GetComponent<ui::Image>();
  s.homeButton = v.homeButton->GetComponent<ui::Image>();
  s.greyButton = v.greyButton;
  s.bonusHelpButton = v.bonusHelpButton;
  s.city15RewardScreen = v.city15RewardScreen;
  s.pitchOfferButton = v.pitchOfferButton;
  s.levelSuccessParticle = v.levelSuccessParticle;
  s.bonusInfoPopup = v.bonusInfoPopup;
  s.bonusInfoPopupLabel = v.bonusInfoPopupLabel;
  s.bonusLockImage = v.bonusLockImage;
  s.scoreLabel = v.scoreLabel;
  s.scoreText = v.scoreText;
  s.totalBalanceLabel = v.totalBalanceLabel;
  s.totalBalanceText = v.totalBalanceText;
  s.youEarnedText = v.youEarnedText;
  s.rewardAmount = v.rewardAmount;
  s.bonusAmountLabel = v.bonusAmountLabel;
  s.bonusStatusLabel = v.bonusStatusLabel;
  s.tipsEarnedLable = v.tipsEarnedLable;
  s.customersServedLable = v.customersServedLable;
  if (v.rateUs) v.rateUs->menuHUD = s.menuHUD;

  v.retryButton->onClick.AddPersistentListener(&s, &LevelResultState::Retry);
  v.nextButton->onClick.AddPersistentListener(&s, &LevelResultState::ExitInGame);
  v.homeButton->onClick.AddPersistentListener(&s, &LevelResultState::OnClickCitySelectionButton);
  v.city15ClaimButton->onClick.AddPersistentListener(&s, &LevelResultState::Claim30GemsReward);
  // The help button opens the bonus explanation (1); a tap on it closes it (0).
  v.bonusHelpButton->GetComponent<ui::Button>()->onClick.AddPersistentListener(&s, &LevelResultState::OnClickBonusHelp,
                                                                               1);
  v.bonusInfoCloseButton->onClick.AddPersistentListener(&s, &LevelResultState::OnClickBonusHelp, 0);
}

}  // namespace resultscene
