#include "scenes/chefviews/ChefViewTemplates.h"

#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "events/chef/ChefParticles.h"
#include "events/chef/ui/SuperChefScreens.h"
#include "events/chef/ui/SuperChefUIHandler.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"
#include "ui/views/SmallViews.h"

namespace chefviews {

using namespace viewkit;
using events::chef::ui::GoRef;
using events::chef::ui::SuperChefUIHandler;
using events::chef::ui::TextRef;
namespace ui = engine::ui;
using engine::Vector2;

namespace {

// Over the city map's popups (40) and the level's screens; the ticket panel
// and the no-internet notice over the others.
constexpr int kPopupOrder = 60;
constexpr int kOverOrder = 64;
constexpr int kTopOrder = 68;

using H = SuperChefUIHandler;

struct Built {
  engine::GameObject* root;
  ui::Image* panel;
};

// A popup canvas under the handler's root, hidden; `close` its number for
// the close cross (-1: none).
Built PopupOf(engine::GameObject* root, H* handler, const std::string& name, int order, Vector2 size, int close) {
  PopupCanvas canvas = MakePopupCanvas(name, order, size);
  canvas.root->transform()->SetParent(T(root), false);
  if (close >= 0) {
    ui::Button* cross = CloseCross(canvas.panel);
    cross->onClick.AddPersistentListener(handler, &H::ClosePopUp, close);
    cross->gameObject()->set_name(name + "CloseButton");
  }
  canvas.root->SetActive(false);
  return {canvas.root, canvas.panel};
}

ui::Text* Title(ui::Image* panel, const std::string& key, float y, float width = 680) {
  return LocalisedLabel("Title", T(panel), key, {width, 60}, {0, y}, Style(34, palette::kText, true));
}

ui::Text* Value(const std::string& name, engine::Transform* parent, Vector2 at, int size = 28,
                engine::Color color = palette::kText, Vector2 box = {220, 44}) {
  return Label(name, parent, box, at, Style(size, color, true));
}

// A figure with its picture before it.
ui::Text* Counter(const std::string& name, engine::Transform* parent, const std::string& sprite, Vector2 at) {
  ui::Image* plate = Panel(name + "Plate", parent, {170, 56}, at, palette::kTrack);
  Picture("Icon", T(plate), sprite, {44, 44}, {-55, 0});
  return Label(name, T(plate), {110, 48}, {25, 0}, Style(28, palette::kText, true));
}

std::vector<TextRef> ModeButtons(engine::Transform* parent, H* handler, float y, const std::string& prefix,
                                 std::vector<engine::GameObject*>* buttons = nullptr,
                                 void (H::*one)() = &H::PlayOneX_Button, void (H::*two)() = &H::PlayTwoX_Button,
                                 void (H::*three)() = &H::PlayThreeX_Button) {
  std::vector<TextRef> prices;
  const char* labels[] = {"1x", "2x", "3x"};
  const char* names[] = {"1XButton", "2XButton", "3XButton"};
  void (H::*calls[])() = {one, two, three};
  const engine::Color colors[] = {palette::kGreen, palette::kBlue, palette::kOrange};
  for (int k = 0; k < 3; ++k) {
    const float x = buttons ? 0.0f : -230.0f + 230.0f * static_cast<float>(k);
    ui::Image* plate = Panel(prefix + names[k], parent, {200, 150}, {x, y}, colors[k]);
    auto* button = plate->gameObject()->AddComponent<ui::Button>();
    button->onClick.AddPersistentListener(handler, calls[k]);
    // The price first (the restart buttons' first child carries it).
    ui::Image* ticketPlate = Panel("Price", T(plate), {150, 48}, {0, -40}, palette::kTrack);
    ui::Text* price = Label("PriceText", T(ticketPlate), {90, 44}, {22, 0}, Style(28, palette::kText, true));
    Picture("Ticket", T(ticketPlate), "GoldTicket", {40, 40}, {-45, 0});
    Label("Mode", T(plate), {180, 70}, {0, 26}, Style(48, palette::kText, true), labels[k]);
    prices.emplace_back(price);
    if (buttons) buttons->push_back(plate->gameObject());
  }
  return prices;
}

void BuildInfo(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChefInfoPopUp", kPopupOrder + 2, {820, 460}, 4);
  Title(b.panel, "superChefTitle", 170);
  Picture("Like", T(b.panel), "Icon_FreeFacebookLike", {90, 90}, {-300, 40});
  Picture("Gem", T(b.panel), "Icon_Gem", {90, 90}, {300, 40});
  LocalisedLabel("Text", T(b.panel), "superChefInfoText", {480, 180}, {0, 30}, Style(26));
  TextButton("superChefInfoOkButton", T(b.panel), "ok", {240, 70}, {0, -160}, palette::kGreen)
      ->onClick.AddPersistentListener(h, &H::ClosePopUp, 4);
  h->superChefInfoPopUp = b.root;
}

void BuildMain(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChefMainPopup", kPopupOrder, {900, 560}, 0);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefTitle", 235);
  h->superChefMainCityNameText =
      Label("superChefMainCityNameText", p, {560, 44}, {0, 180}, Style(30, palette::kLink, true));
  Picture("Clock", p, "Icon_Clock", {40, 40}, {-110, 130});
  h->superChefMainTimerText = Label("superChefMainTimerText", p, {200, 40}, {10, 130}, Style(28));
  // The milestone bar: its dots, its fill and the figures.
  ui::Image* track = Panel("LikesBar", p, {620, 40}, {0, 50}, palette::kTrack);
  ui::Image* fill = Panel("Fill", T(track), {620, 40}, {0, 0}, palette::kGreen);
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0);
  h->superChefLikesProgressBarImage = fill;
  h->superChefNextRewardInText =
      Label("superChefNextRewardInText", T(track), {300, 36}, {0, 0}, Style(24, palette::kText, true));
  Picture("Like", p, "Icon_FreeFacebookLike", {56, 56}, {-350, 50});
  h->superChefNextRewardGemsText = Label("NextReward", p, {260, 44}, {-150, -10}, Style(26, palette::kGem, true));
  h->superChefGemsRewardText = Label("GemsEarned", p, {260, 70}, {170, -20}, Style(24, palette::kGem));
  Picture("Gem", p, "Icon_Gem", {48, 48}, {-300, -10});
  h->superChefMainTotalTicketsCountText = Counter("Tickets", p, "GoldTicket", {-300, -110});
  TextButton("superChefMainTicketAdButton", p, "superChefBuyTickets", {260, 64}, {-40, -110}, palette::kBlue, 22)
      ->onClick.AddPersistentListener(h, &H::TapOnTicketsBuyButton);
  PictureButton("superChefMainInfoButton", p, "Icon_Info", {64, 64}, {380, -110})
      ->onClick.AddPersistentListener(h, &H::TapOnInfoButton);
  TextButton("superChefMainPlayButton", p, "play", {280, 80}, {0, -205}, palette::kGreen, 32)
      ->onClick.AddPersistentListener(h, &H::TapOnGOTOLevelSelectionButton);
  h->superChefMainPopup = b.root;
}

void BuildLevelStart(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChefLevelStartPopUp", kPopupOrder + 2, {860, 540}, 1);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefChooseMode", 225);
  for (int n = 0; n < 3; ++n) {
    ui::Image* dot =
        Picture("MilestoneDot" + std::to_string(n + 1), p, "Icon_Gem", {40, 40}, {-50.0f + 50.0f * n, 175});
    dot->set_enabled(false);
    h->superChefLevelStartGreenDotImage.emplace_back(dot);
  }
  std::vector<TextRef> prices = ModeButtons(p, h, 55, "superChefLevelStartPopUp");
  h->superChefLevelStartPopUp1XButtonTicketText = prices[0];
  h->superChefLevelStartPopUp2XButtonTicketText = prices[1];
  h->superChefLevelStartPopUp3XButtonTicketText = prices[2];
  // The no-burn switch; its dark cover while it is off.
  ui::Image* noBurn =
      Panel("superChefLevelStartPopUpNoBurnPowerUpButton", p, {300, 80}, {-180, -120}, palette::kPanelLight);
  noBurn->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &H::SetBurningPowerUp);
  Picture("NoBurnIcon", T(noBurn), "NoBurn_Off", {60, 60}, {-105, 0});
  LocalisedLabel("NoBurnLabel", T(noBurn), "superChefNoBurn", {200, 60}, {30, 0}, Style(26, palette::kText, true));
  h->superChefLevelStartPopUpNoBurnPowerUpOffPanel =
      Panel("NoBurnOff", T(noBurn), {300, 80}, {0, 0}, {0, 0, 0, 0.45f})->gameObject();
  h->superChefLevelStartTotalTicketsCountText = Counter("Tickets", p, "GoldTicket", {150, -120});
  PictureButton("superChefLevelStartPopUpTicketButton", p, "Refill_Plus", {56, 56}, {270, -120})
      ->onClick.AddPersistentListener(h, &H::TapOnTicketsBuyButton);
  h->superChefLevelStartPopUp = b.root;
}

void BuildTicketBuying(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChefTicketBuyingPopUp", kOverOrder, {760, 480}, 2);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefBuyTickets", 180);
  // The three packs: their tickets over the gem price each is sold for.
  for (int n = 1; n <= H::kTicketPacks; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    ui::Image* plate = Panel("superChefTicketBuyingPopUpButton" + std::to_string(n), p, {210, 220},
                             {-230.0f + 230.0f * static_cast<float>(i), 10}, palette::kTrack);
    plate->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &H::BuyTicketForSuperChef, n);
    Picture("Ticket", T(plate), "GoldTicket", {80, 80}, {0, 50});
    h->superChefTicketBuyingTicketsCount[i] =
        Label("Tickets", T(plate), {200, 40}, {0, -10}, Style(24, palette::kText, true));
    ui::Image* price = Panel("Price", T(plate), {180, 56}, {0, -70}, palette::kGreen);
    Picture("Gem", T(price), "Icon_Gem", {40, 40}, {-55, 0});
    h->superChefTicketBuyingCosts[i] = Label("Cost", T(price), {110, 50}, {20, 0}, Style(28, palette::kText, true));
  }
  h->superChefTicketBuyingPopUpTotalTicketsPanel = Counter("Tickets", p, "GoldTicket", {0, -170});
  h->superChefTicketBuyingPopUp = b.root;
}

void BuildNoInternet(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChefNoInternetPopUp", kTopOrder, {700, 360}, 9);
  Title(b.panel, "noInternetConnection", 90, 600);
  LocalisedLabel("Text", T(b.panel), "checkInternetConnection1", {600, 90}, {0, 0}, Style(26));
  TextButton("OkButton", T(b.panel), "ok", {240, 70}, {0, -110}, palette::kGreen)
      ->onClick.AddPersistentListener(h, &H::ClosePopUp, 9);
  h->superChefNoInternetPopUp = b.root;
}

void BuildEnd(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChefEndPopUp", kPopupOrder + 1, {760, 440}, 3);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefEndTitle", 160);
  Picture("Like", p, "Icon_FreeFacebookLike", {64, 64}, {-150, 60});
  h->superChefEndPopUpLikeText = Value("Likes", p, {-30, 60}, 34);
  Picture("Gem", p, "Icon_Gem", {64, 64}, {-150, -30});
  h->superChefEndPopUpGemText = Value("Gems", p, {-30, -30}, 34, palette::kGem);
  TextButton("DoneButton", p, "ok", {240, 70}, {0, -150}, palette::kGreen)
      ->onClick.AddPersistentListener(h, &H::ClosePopUp, 3);
  h->superChefEndPopUp = b.root;
}

void BuildResult(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChef_ResultScreen", kPopupOrder, {900, 600}, -1);
  engine::Transform* p = T(b.panel);
  h->superChef_LevelCleared = LocalisedLabel("superChef_LevelCleared", p, "superChefLevelCleared", {700, 60}, {0, 250},
                                             Style(38, palette::kGreen, true))
                                  ->gameObject();
  h->superChef_LevelFailed =
      LocalisedLabel("superChef_LevelFailed", p, "levelFailed", {700, 60}, {0, 250}, Style(38, palette::kRed, true))
          ->gameObject();
  const struct {
    const char* key;
    const char* name;
    TextRef* value;
    float y;
  } rows[] = {{"superChefLikes", "superChef_LikesCollectedText", &h->superChef_LikesCollectedText, 175},
              {"superChefBonus", "superChef_BonusValueText", &h->superChef_BonusValueText, 125},
              {"superChefTotal", "superChef_TotalLikesCollectedText", &h->superChef_TotalLikesCollectedText, 75},
              {"superChefCustomersServed", "superChef_CustomersServedText", &h->superChef_CustomersServedText, 25}};
  for (const auto& row : rows) {
    LocalisedLabel(std::string(row.key) + "Label", p, row.key, {360, 44}, {-170, row.y},
                   LabelStyle{26, ui::TextAnchor::MiddleLeft});
    *row.value = Value(row.name, p, {170, row.y});
  }
  h->superChef_BonusXText = Value("superChef_BonusXText", p, {320, 125}, 30, palette::kLink, {100, 44});
  ui::Image* track = Panel("LikesBar", p, {620, 40}, {0, -55}, palette::kTrack);
  ui::Image* fill = Panel("Fill", T(track), {620, 40}, {0, 0}, palette::kGreen);
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0);
  h->superChef_LevelResultFillImg = fill;
  h->superChef_TotalLikesCollectedMilestone =
      Label("superChef_TotalLikesCollectedMilestone", T(track), {300, 36}, {0, 0}, Style(24, palette::kText, true));
  for (int n = 0; n < 3; ++n) {
    ui::Image* dot =
        Picture("MilestoneDot" + std::to_string(n + 1), p, "Icon_Gem", {40, 40}, {-50.0f + 50.0f * n, -105});
    dot->set_enabled(false);
    h->superChef_LevelResultGreenDotImage.emplace_back(dot);
  }
  h->superChef_NextGemRewardText = Label("NextReward", p, {300, 40}, {-170, -150}, Style(24, palette::kGem, true));
  h->superChef_GemsEarned = Label("GemsEarned", p, {300, 40}, {170, -150}, Style(24, palette::kGem, true));
  // Next and home, each with its greyed twin while the bar fills.
  auto pair = [&](const char* name, const char* key, float x, void (H::*call)(), GoRef* on, GoRef* off) {
    ui::Button* button = TextButton(name, p, key, {240, 72}, {x, -235}, palette::kGreen, 28);
    button->onClick.AddPersistentListener(h, call);
    *on = button->gameObject();
    ui::Image* grey = Panel(std::string(name) + "Off", p, {240, 72}, {x, -235}, palette::kGrey);
    LocalisedLabel("Label", T(grey), key, {220, 60}, {0, 0}, Style(28));
    grey->gameObject()->SetActive(false);
    *off = grey->gameObject();
  };
  pair("superchef_NextBtn", "superChefNext", 150, &H::SuperChefLevelResultNextButton, &h->superchef_NextBtn_Enable,
       &h->superchef_NextBtn_Disable);
  pair("superChef_HomeBtn", "superChefHome", -150, &H::SuperChefLevelResultHomeButton, &h->superChef_HomeBtn_Enable,
       &h->superChef_HomeBtn_Disable);
  h->superChef_ResultScreen = b.root;
}

void BuildNormalLevelTickets(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChef_NormalLevelTicketPopUp", kPopupOrder + 1, {700, 380}, 8);
  Title(b.panel, "superChefNormalTickets", 120, 600);
  Picture("Ticket", T(b.panel), "GoldTicket", {110, 110}, {-60, 10});
  h->superChef_NormalLevelTicketPopUp_TicketCount = Value("Count", T(b.panel), {80, 10}, 40);
  TextButton("OkButton", T(b.panel), "ok", {240, 70}, {0, -120}, palette::kGreen)
      ->onClick.AddPersistentListener(h, &H::ClosePopUp, 8);
  h->superChef_NormalLevelTicketPopUp = b.root;
}

void BuildExtraLife(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChef_ExtraLifePurchasePopUp", kPopupOrder, {780, 480}, 5);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefExtraLifeTitle", 175);
  LocalisedLabel("Text", p, "superChefExtraLifeText", {640, 80}, {0, 105}, Style(24));
  Picture("Life", p, "LikeHeart", {80, 80}, {-120, 20});
  h->extraLife_Count = Value("LifeCount", p, {20, 20}, 40, palette::kText, {140, 56});
  h->extraLife_LikesCount = Counter("Likes", p, "Icon_FreeFacebookLike", {-200, -70});
  h->extraLife_TicketsCount = Counter("Tickets", p, "GoldTicket", {200, -70});
  ui::Image* buy = Panel("superChef_ExtraLifeBuyButton", p, {280, 80}, {0, -170}, palette::kGreen);
  buy->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &H::RefillExtraLife);
  Picture("Ticket", T(buy), "GoldTicket", {48, 48}, {-70, 0});
  h->extraLife_TicketCost = Label("Price", T(buy), {140, 60}, {30, 0}, Style(32, palette::kText, true));
  h->superChef_ExtraLifePurchasePopUp = b.root;
}

void BuildRestart(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChef_LevelRestartPopUp", kPopupOrder, {760, 460}, 7);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefRestartTitle", 165, 640);
  std::vector<engine::GameObject*> buttons;
  ModeButtons(p, h, 10, "superChef_LevelRestartPopUp_", &buttons, &H::LevelRestartWith1x, &H::LevelRestartWith2x,
              &H::LevelRestartWith3x);
  h->superChef_LevelRestartPopUp_1xButton = buttons[0];
  h->superChef_LevelRestartPopUp_2xButton = buttons[1];
  h->superChef_LevelRestartPopUp_3xButton = buttons[2];
  h->superChef_LevelRestartPopUp_TicketCount = Counter("Tickets", p, "GoldTicket", {0, -150});
  h->superChef_LevelRestartPopUp = b.root;
}

void BuildQuit(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChef_LevelQuitPopUp", kPopupOrder, {760, 380}, 6);
  LocalisedLabel("Title", T(b.panel), "superChefQuitTitle", {640, 120}, {0, 70}, Style(30, palette::kText, true));
  TextButton("QuitButton", T(b.panel), "quit", {240, 70}, {-140, -110}, palette::kRed)
      ->onClick.AddPersistentListener(h, &H::GoingToMainMenu);
  TextButton("StayButton", T(b.panel), "no", {240, 70}, {140, -110}, palette::kGreen)
      ->onClick.AddPersistentListener(h, &H::ClosePopUp, 6);
  h->superChef_LevelQuitPopUp = b.root;
}

// A burst that only times its picture: shown, played, hidden by its owner.
engine::ParticleSystem* Burst(engine::GameObject* go) {
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->main().duration = 0.6f;
  effect->main().loop = false;
  effect->main().playOnAwake = false;
  effect->emission().enabled = false;
  return effect;
}

// A picture of the street's world over its customers.
engine::GameObject* WorldPicture(const std::string& name, engine::Transform* parent, const std::string& sprite) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->set_sprite(engine::Sprites::Get(sprite));
  r->set_sortingLayerName("CollectibleLayer");
  r->set_sortingOrder(50);
  return go;
}

// The Tasty Pastry's effects: the button's burst, the trail that flies to
// each waiting customer and the pool of blasts over the customers reached
// (in the street's world, where the customers stand).
void BuildPastryParticles(engine::GameObject* root, H* h, ui::Button* pastry) {
  engine::GameObject* node = engine::GameObject::Create("TastyPastryParticles", T(root));
  auto* particles = node->AddComponent<events::chef::ChefParticleHandler>();
  ui::Image* burst = Picture("TastyPastryButtonBurst", T(pastry), "WarmerGlow", {170, 170}, {0, 0});
  Burst(burst->gameObject());
  particles->vedazaPastryButtonClickParticle = Hidden(burst->gameObject());
  particles->trailStartPosition = engine::GameObject::Create("TastyPastryTrailStart", T(node))->transform();
  engine::GameObject* trail = WorldPicture("TastyPastryTrail", T(node), "Star");
  trail->AddComponent<TrailMovement>();
  particles->vedazaPastryFlowParticle = Hidden(trail);
  constexpr int kBlasts = 6;
  for (int i = 0; i < kBlasts; ++i) {
    engine::GameObject* blast = WorldPicture("TastyPastryBlast" + std::to_string(i), T(node), "LevelGlow");
    Burst(blast);
    particles->vedazaPastryPlayerParticle.emplace_back(Hidden(blast));
  }
  h->particleHandler = particles;
}

// The lost heart's flash: its clip ends by switching its own animator off
// and back to the start pose (a clear heart), until the next strike.
void HeartBreakFlash(engine::GameObject* heart) {
  if (auto* image = heart->GetComponent<ui::Image>()) {
    engine::Color clear = image->color();
    clear.a = 0.0f;
    image->set_color(clear);
  }
  heart->AddComponent<events::chef::DisableAnimObject>();
  auto* animator = heart->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(engine::AnimatorControllers::Get("ChefHeartBreak"));
  animator->set_enabled(false);
}

// The level's HUD: a strip under the level's top bar with the clock, lives,
// likes and tickets, and the Tasty Pastry button at the left edge with its
// refill popup beside it, over the street's sky and clear of the counter.
void BuildLevelHud(engine::GameObject* root, H* h) {
  ui::RectTransform* hud = Fill("SuperChefLevelHud", T(root));
  engine::Transform* t = T(hud);
  ui::RectTransform* strip = Node("Strip", t, {760, 64}, {0, -96}, {0.5f, 1});
  engine::Transform* s = T(strip);
  h->inGame_LevelTimer = Counter("inGame_LevelTimer", s, "Icon_Clock", {-285, 0});
  h->inGame_LifeCount = Counter("inGame_LifeCount", s, "LikeHeart", {-95, 0});
  h->inGame_Likes = Counter("inGame_Likes", s, "Icon_FreeFacebookLike", {95, 0});
  h->inGame_Tickets = Counter("inGame_Tickets", s, "GoldTicket", {285, 0});
  // The lost heart's flash and the thrown item's "-" over their counters.
  h->inGame_HeartBreak = Picture("HeartBreak", s, "LikeHeart", {70, 70}, {-150, -60})->gameObject();
  HeartBreakFlash(h->inGame_HeartBreak.get());
  h->inGame_minusLikes =
      Hidden(Label("MinusLikes", s, {80, 44}, {95, -60}, Style(32, palette::kRed, true), "-")->gameObject());

  ui::Button* pastry =
      PictureButton("SuperChef_VedazaPastryHUDButton", t, "SuperChef_TastyPastry", {110, 110}, {30, -200}, {0, 1});
  pastry->onClick.AddPersistentListener(h, &H::OnVedazaPastryButtonClick);
  h->SuperChef_VedazaPastryHUDButton = pastry->gameObject();
  ui::Image* count = Badge("TP_CountObject", T(pastry), {56, 36}, {36, -42});
  h->inGame_VedazaPastryCount = Label("Count", T(count), {56, 36}, {0, 0}, Style(26, palette::kText, true));
  h->TP_CountObject = count->gameObject();
  ui::Button* plus = PictureButton("TP_PlusButton", T(pastry), "Refill_Plus", {44, 44}, {36, -42});
  plus->onClick.AddPersistentListener(h, &H::OnVedazaPastryButtonClick);
  h->TP_PlusButton = Hidden(plus->gameObject());
  BuildPastryParticles(root, h, pastry);

  // Its refill: a small panel beside the button ("TP_Refill_Popup": a tap on
  // it is not a tap on the kitchen).
  ui::Image* refill = Panel("TP_Refill_Popup", t, {360, 200}, {160, -180}, palette::kPanel, {0, 1});
  engine::Transform* r = T(refill);
  LocalisedLabel("Text", r, "superChefTastyPastry", {330, 90}, {0, 45}, Style(22));
  ui::Image* buy = Panel("TP_RefillBuyButton", r, {220, 64}, {0, -50}, palette::kGreen);
  buy->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &H::RefillVedazaPastry);
  Picture("Ticket", T(buy), "GoldTicket", {40, 40}, {-60, 0});
  h->vedazaPastryRefillPriceText = Label("Price", T(buy), {120, 50}, {20, 0}, Style(28, palette::kText, true));
  h->SuperChef_VedazaPastryPurchasePopUp = Hidden(refill->gameObject());

  h->levelHud = Hidden(hud->gameObject());
}

engine::GameObject* BuildSuperChefUI() {
  engine::GameObject* root = engine::GameObject::Create("SuperChefUI");
  auto* handler = root->AddComponent<SuperChefUIHandler>();
  BuildMain(root, handler);
  BuildInfo(root, handler);
  BuildLevelStart(root, handler);
  BuildTicketBuying(root, handler);
  BuildEnd(root, handler);
  BuildResult(root, handler);
  BuildNormalLevelTickets(root, handler);
  BuildExtraLife(root, handler);
  BuildRestart(root, handler);
  BuildQuit(root, handler);
  BuildNoInternet(root, handler);
  BuildLevelHud(root, handler);
  return root;
}

}  // namespace

void RegisterChefViewTemplates() { RegisterTemplateOnce(events::chef::ui::kSuperChefUITemplate, &BuildSuperChefUI); }

void BuildSuperChefHudIcon(engine::Transform* column, float iconSize) {
  ui::Button* button =
      PictureButton("SuperChefIcon", column, "Icon_SuperChef", {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* icon = button->gameObject();
  icon->AddComponent<HUDScrollItem>()->HUDId = HUDItems::SuperChef;
  button->onClick.AddListener([] { contracts::Get<contracts::SuperChef>().TapOnGetStart(); });
  Badge("TimerPlate", T(icon), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  ui::Text* timer = Label("SuperChefIconTimer", T(icon), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  icon->SetActive(false);
  events::chef::ui::SuperChefScreens::SetIcon(icon, timer);
  // The screens are built with the HUD's scene, so the popup queue finds
  // their entries when the scene loads.
  engine::GameObject* screens = BuildSuperChefUI();
  if (auto* handler = screens->GetComponent<SuperChefUIHandler>()) events::chef::ui::SuperChefScreens::Adopt(*handler);
}

}  // namespace chefviews
