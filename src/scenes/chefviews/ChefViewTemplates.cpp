/*
 * Builds the widget trees of two chef events in code and stores pointers to their parts in each
 * event's handler, which later fills and shows them. An event's tree has one root that carries the
 * handler component; its popups, result screen and level HUD hang below that root and start
 * hidden. Templated builders make the parts both events share: they take the handler type and
 * pointers to its fields, so one layout serves two classes with differently named members. The
 * handler must be on the root before a builder runs, because buttons are bound to it as they are
 * made. The root builders are registered as templates by name, and separate functions add the
 * events' icons to a HUD column, where a tap goes to the event's contract.
 */
#include "scenes/chefviews/ChefViewTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "contracts/Contract.h"
#include "contracts/events/PelbinEvent.h"
#include "contracts/events/SuperChef.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Layout.h"
#include "events/chef/ChefParticles.h"
#include "events/chef/ui/PelbinEventUIHandler.h"
#include "events/chef/ui/PelbinScreens.h"
#include "events/chef/ui/SuperChefScreens.h"
#include "events/chef/ui/SuperChefUIHandler.h"
#include "scenes/viewkit/ViewKit.h"
#include "ui/sidehud/HUDItems.h"
#include "ui/sidehud/HUDScrollItem.h"
#include "ui/views/SmallViews.h"

namespace chefviews {

using namespace viewkit;
using events::chef::ui::GoRef;
using events::chef::ui::PelbinEventUIHandler;
using events::chef::ui::SuperChefUIHandler;
using events::chef::ui::TextRef;
namespace ui = engine::ui;
using engine::Vector2;

namespace {

// Over the city map's popups (40) and the level's screens; the ticket panel
// and the no-internet notice over the others.
constexpr int kPopupOrder = 60;
// Must stay above kPopupOrder + 2 = 62, the order of the info and level start popups, so that the
// ticket panel can open over the level start. The cookbook uses this order too.
constexpr int kOverOrder = 64;
constexpr int kTopOrder = 68;

using H = SuperChefUIHandler;

// What PopupOf hands back: `root` is the canvas object that a handler switches on and off, `panel`
// is the box inside it that takes the contents. The pointers do not own anything; the objects live
// in the scene tree.
struct Built {
  engine::GameObject* root;
  ui::Image* panel;
};

// The close buttons' call of each event's handler: the event's DisablePopUp by number.
constexpr auto CloseCall(SuperChefUIHandler*) { return &SuperChefUIHandler::ClosePopUp; }
// The overload is picked by the pointer's type and the argument's value is not read, so the
// templates can wire a close button although the two handlers name their method differently. Both
// overloads must stand above the templates that call them: the handlers live in another namespace,
// so argument-dependent lookup would not find a later declaration here.
constexpr auto CloseCall(PelbinEventUIHandler*) { return &PelbinEventUIHandler::ClosePopUpNumber; }

// A popup canvas under the handler's root, hidden; `close` its number for
// the close cross (-1: none).
template <class Handler>
Built PopupOf(engine::GameObject* root, Handler* handler, const std::string& name, int order, Vector2 size, int close) {
  PopupCanvas canvas = MakePopupCanvas(name, order, size);
  canvas.root->transform()->SetParent(T(root), false);
  // Zero is a real popup number (the main popup), so the test is for a negative one. The result
  // screens and the cookbook pass -1: the first are left by their own buttons, the second adds a
  // cross with a different call.
  if (close >= 0) {
    ui::Button* cross = CloseCross(canvas.panel);
    // The number is bound now and handed to the handler on a click, which lets one method serve
    // every cross. In use are 0 main, 1 level start, 2 ticket buying, 3 end of run, 4 info, 5
    // extra life, 6 quit, 7 restart, 8 normal level tickets and 9 no internet; a changed number
    // has to change in the handler as well.
    cross->onClick.AddPersistentListener(handler, CloseCall(handler), close);
    cross->gameObject()->set_name(name + "CloseButton");
  }
  // Hidden before the caller adds its contents, so what the builders attach afterwards lands in an
  // inactive tree and stays unseen until the handler shows this root.
  canvas.root->SetActive(false);
  return {canvas.root, canvas.panel};
}

// The 700-wide panels pass a width of 600, which leaves 50 units at each side; the default of 680
// would leave them 10.
ui::Text* Title(ui::Image* panel, const std::string& key, float y, float width = 680) {
  return LocalisedLabel("Title", T(panel), key, {width, 60}, {0, y}, Style(34, palette::kText, true));
}

// Makes the label without a text. The caller stores the returned pointer in the handler, which
// writes the figure later.
ui::Text* Value(const std::string& name, engine::Transform* parent, Vector2 at, int size = 28,
                engine::Color color = palette::kText, Vector2 box = {220, 44}) {
  return Label(name, parent, box, at, Style(size, color, true));
}

// A figure with its picture before it.
ui::Text* Counter(const std::string& name, engine::Transform* parent, const std::string& sprite, Vector2 at) {
  // Icon and label are placed around the plate's centre: the icon covers -77 to -33 and the label
  // -30 to 80, so they do not overlap. What comes back is the label, so hiding it leaves the plate
  // and icon in view.
  ui::Image* plate = Panel(name + "Plate", parent, {170, 56}, at, palette::kTrack);
  Picture("Icon", T(plate), sprite, {44, 44}, {-55, 0});
  return Label(name, T(plate), {110, 48}, {25, 0}, Style(28, palette::kText, true));
}

// The three mode buttons with their prices; `plates` takes their images.
template <class Handler>
std::vector<TextRef> ModeButtons(engine::Transform* parent, Handler* handler, float y, const std::string& prefix,
                                 std::vector<engine::GameObject*>* buttons = nullptr,
                                 void (Handler::*one)() = &Handler::PlayOneX_Button,
                                 void (Handler::*two)() = &Handler::PlayTwoX_Button,
                                 void (Handler::*three)() = &Handler::PlayThreeX_Button,
                                 std::vector<ui::Image*>* plates = nullptr) {
  // Filled in mode order, and the callers rely on it: index 0 is the 1x price, index 2 the 3x
  // price.
  std::vector<TextRef> prices;
  const char* labels[] = {"1x", "2x", "3x"};
  const char* names[] = {"1XButton", "2XButton", "3XButton"};
  // One index k picks from the labels, names, calls and colours alike, so the four arrays must
  // keep the same order. The calls default to the play methods; the restart popup passes its
  // restart methods instead.
  void (Handler::*calls[])() = {one, two, three};
  const engine::Color colors[] = {palette::kGreen, palette::kBlue, palette::kOrange};
  for (int k = 0; k < 3; ++k) {
    // Without `buttons` the plates stand side by side, at x = -230, 0 and 230 for k = 0, 1 and 2.
    // With it they lie on one another at x = 0, and the caller gets the three objects so that the
    // handler can switch them one by one.
    const float x = buttons ? 0.0f : -230.0f + 230.0f * static_cast<float>(k);
    ui::Image* plate = Panel(prefix + names[k], parent, {200, 150}, {x, y}, colors[k]);
    auto* button = plate->gameObject()->AddComponent<ui::Button>();
    button->onClick.AddPersistentListener(handler, calls[k]);
    // The price first (the restart buttons' first child carries it).
    ui::Image* ticketPlate = Panel("Price", T(plate), {150, 48}, {0, -40}, palette::kTrack);
    // Left without a text here; the handler writes the price.
    ui::Text* price = Label("PriceText", T(ticketPlate), {90, 44}, {22, 0}, Style(28, palette::kText, true));
    Picture("Ticket", T(ticketPlate), "GoldTicket", {40, 40}, {-45, 0});
    Label("Mode", T(plate), {180, 70}, {0, 26}, Style(48, palette::kText, true), labels[k]);
    prices.emplace_back(price);
    // Both lists are optional outputs: the restart popup asks for the objects, the level start for
    // the plate images.
    if (buttons) buttons->push_back(plate->gameObject());
    if (plates) plates->push_back(plate);
  }
  return prices;
}

// The first-use explanation: `name` its popup, `title` and `text` its keys.
template <class Handler>
engine::GameObject* BuildInfo(engine::GameObject* root, Handler* h, const std::string& name, const std::string& title,
                              const std::string& text, const std::string& okName) {
  // Order 62 puts the explanation over the main popup at 60, whose info button leads to it.
  Built b = PopupOf(root, h, name, kPopupOrder + 2, {820, 460}, 4);
  Title(b.panel, title, 170);
  Picture("Like", T(b.panel), "Icon_FreeFacebookLike", {90, 90}, {-300, 40});
  Picture("Gem", T(b.panel), "Icon_Gem", {90, 90}, {300, 40});
  LocalisedLabel("Text", T(b.panel), text, {480, 180}, {0, 30}, Style(26));
  // Bound to the same call and number as the cross, so both ways out of the popup act alike.
  TextButton(okName, T(b.panel), "ok", {240, 70}, {0, -160}, palette::kGreen)
      ->onClick.AddPersistentListener(h, CloseCall(h), 4);
  return b.root;
}

// The milestone bar: its fill and the likes inside the milestone over it.
struct Bar {
  ui::Image* fill;
  ui::Text* progress;
};
// Returns both parts instead of storing them, because the fields they belong to differ between the
// popups that use the bar.
Bar LikesBar(engine::Transform* p, const std::string& progressName, float y) {
  ui::Image* track = Panel("LikesBar", p, {620, 40}, {0, y}, palette::kTrack);
  // The fill has the track's full size and is cut by its fill amount rather than resized: an
  // amount of 0.25 shows 155 of the 620 units. Code that moves the bar should therefore set the
  // amount, from 0 to 1, and leave the width alone.
  ui::Image* fill = Panel("Fill", T(track), {620, 40}, {0, 0}, palette::kGreen);
  fill->set_type(ui::Image::Type::Filled);
  fill->set_fillMethod(ui::Image::FillMethod::Horizontal);
  fill->set_fillAmount(0);
  return {fill, Label(progressName, T(track), {300, 36}, {0, 0}, Style(24, palette::kText, true))};
}

// Lays the first event's main popup out from top to bottom. The parts assigned to `h` are the ones
// its handler reaches directly; the other pictures and buttons are held by the scene tree alone.
void BuildMain(engine::GameObject* root, H* h) {
  Built b = PopupOf(root, h, "SuperChefMainPopup", kPopupOrder, {900, 560}, 0);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefTitle", 235);
  h->superChefMainCityNameText =
      Label("superChefMainCityNameText", p, {560, 44}, {0, 180}, Style(30, palette::kLink, true));
  Picture("Clock", p, "Icon_Clock", {40, 40}, {-110, 130});
  h->superChefMainTimerText = Label("superChefMainTimerText", p, {200, 40}, {10, 130}, Style(28));
  // The milestone bar: its dots, its fill and the figures.
  const Bar bar = LikesBar(p, "superChefNextRewardInText", 50);
  // The bar's two parts go to separate fields: the image for the amount, the label for the figures
  // over it.
  h->superChefLikesProgressBarImage = bar.fill;
  h->superChefNextRewardInText = bar.progress;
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
  // This is the canvas object that PopupOf switched off, so activating it brings up the whole
  // popup.
  h->superChefMainPopup = b.root;
}

// The level start's three mode buttons, no-burn switch and tickets held.
struct LevelStartViews {
  // The shared builder does not know the handler's field names for these parts, so it returns them
  // here and each event's own function assigns them. The raw pointers have no initial value;
  // BuildLevelStartPopUp has to set every one before it returns.
  Built built;
  std::vector<TextRef> prices;
  std::vector<ui::Image*> plates;
  engine::GameObject* noBurnOff;
  ui::Text* tickets;
};
// Builds what the level starts of both events have in common. `prefix` begins the names of the
// mode, no-burn and ticket buttons, and `modesY` is the height of the mode row, which the events
// choose differently to fit what they add above it.
template <class Handler>
LevelStartViews BuildLevelStartPopUp(engine::GameObject* root, Handler* h, const std::string& name,
                                     const std::string& prefix, float modesY) {
  LevelStartViews v;
  // Order 62 is over the main popup at 60 and under the ticket panel at 64, so tickets can be
  // bought without closing the level start.
  v.built = PopupOf(root, h, name, kPopupOrder + 2, {860, 540}, 1);
  engine::Transform* p = T(v.built.panel);
  Title(v.built.panel, "superChefChooseMode", 225);
  // The null `buttons` keeps the modes side by side. The three play methods are the defaults,
  // spelled out only because `plates` comes after them in the parameter list.
  v.prices = ModeButtons(p, h, modesY, prefix, nullptr, &Handler::PlayOneX_Button, &Handler::PlayTwoX_Button,
                         &Handler::PlayThreeX_Button, &v.plates);
  // The no-burn switch; its dark cover while it is off. Low enough under the
  // modes for a lesson's hand to point at a mode from below its price.
  constexpr float kSwitchRowY = -160;
  // With the modes centred at 55 and 150 high, their lower edge is at -20, while this 80-high
  // switch ends at -120 at its top: 100 units stay free between them. At the second event's 40 the
  // gap is 85.
  ui::Image* noBurn = Panel(prefix + "NoBurnPowerUpButton", p, {300, 80}, {-180, kSwitchRowY}, palette::kPanelLight);
  noBurn->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &Handler::SetBurningPowerUp);
  Picture("NoBurnIcon", T(noBurn), "NoBurn_Off", {60, 60}, {-105, 0});
  LocalisedLabel("NoBurnLabel", T(noBurn), "superChefNoBurn", {200, 60}, {30, 0}, Style(26, palette::kText, true));
  // The cover has the switch's size, is added after its icon and label, and starts visible, so the
  // switch reads as off until the handler hides the cover.
  v.noBurnOff = Panel("NoBurnOff", T(noBurn), {300, 80}, {0, 0}, {0, 0, 0, 0.45f})->gameObject();
  v.tickets = Counter("Tickets", p, "GoldTicket", {150, kSwitchRowY});
  // The counter beside it ends at 150 + 85 = 235 and this button begins at 270 - 28 = 242, so
  // widening either one makes them touch.
  PictureButton(prefix + "TicketButton", p, "Refill_Plus", {56, 56}, {270, kSwitchRowY})
      ->onClick.AddPersistentListener(h, &Handler::TapOnTicketsBuyButton);
  return v;
}

// One of the three milestone marks of a row: an empty grey dot, and the lit
// green dot over it that the handler switches on for the milestones up to the
// one being filled (off until then).
ui::Image* MilestoneMark(engine::Transform* parent, int n, engine::Vector2 at) {
  // `n` counts from 0 and the object names from 1: n = 0 gives MilestoneMark1 and MilestoneDot1.
  // The dot is a child of the mark and moves with it.
  ui::Image* mark = Picture("MilestoneMark" + std::to_string(n + 1), parent, "StepDot_Off", {40, 40}, at);
  ui::Image* dot = Picture("MilestoneDot" + std::to_string(n + 1), T(mark), "StepDot_On", {40, 40});
  // This disables the image component and leaves the object active, so a lit dot means enabling
  // the image again; activating the object would change nothing.
  dot->set_enabled(false);
  return dot;
}

// Adds the milestone dots to the shared level start and spreads the returned parts over the first
// event's fields.
void BuildLevelStart(engine::GameObject* root, H* h) {
  LevelStartViews v = BuildLevelStartPopUp(root, h, "SuperChefLevelStartPopUp", "superChefLevelStartPopUp", 55);
  engine::Transform* p = T(v.built.panel);
  for (int n = 0; n < 3; ++n) {
    ui::Image* dot = MilestoneMark(p, n, {-50.0f + 50.0f * n, 175});
    // The dots go in milestone order, at x = -50, 0 and 50. They are appended, so running this
    // twice on one handler would leave six entries instead of three.
    h->superChefLevelStartGreenDotImage.emplace_back(dot);
  }
  h->superChefLevelStartPopUp1XButtonTicketText = v.prices[0];
  h->superChefLevelStartPopUp2XButtonTicketText = v.prices[1];
  h->superChefLevelStartPopUp3XButtonTicketText = v.prices[2];
  h->superChefLevelStartPopUpNoBurnPowerUpOffPanel = v.noBurnOff;
  h->superChefLevelStartTotalTicketsCountText = v.tickets;
  h->superChefLevelStartPopUp = v.built.root;
}

// The ticket panel: the three packs, their tickets over the price each is
// sold for (a gem price with the gem picture before it, a store price alone,
// centred either way), and the tickets held.
template <class Handler>
struct TicketSlots {
  // Pointers to members that tell the shared builder which handler field takes which part. The
  // struct is filled by position, and `costs` and `counts` have the same type: swapped, they would
  // still compile, but prices would appear where the ticket numbers belong.
  GoRef Handler::*popup;
  TextRef Handler::*held;
  std::array<TextRef, 3> Handler::*costs;
  std::array<TextRef, 3> Handler::*counts;
  std::array<GoRef, 3> Handler::*gemPictures;
};
// One builder for both events' ticket panels. `buy` is the handler's purchase method and receives
// the pack's number.
template <class Handler>
void BuildTicketBuying(engine::GameObject* root, Handler* h, const std::string& name, const std::string& buttonPrefix,
                       void (Handler::*buy)(int), const TicketSlots<Handler>& slots) {
  Built b = PopupOf(root, h, name, kOverOrder, {760, 480}, 2);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefBuyTickets", 180);
  for (int n = 1; n <= 3; ++n) {
    // `n` is the pack's number from 1, used in the button's name and passed to `buy`; `i` is the
    // array slot from 0. Pack 1 stands at x = -230 and fills slot 0, pack 3 stands at 230 and
    // fills slot 2.
    const size_t i = static_cast<size_t>(n - 1);
    ui::Image* plate = Panel(buttonPrefix + std::to_string(n), p, {210, 220},
                             {-230.0f + 230.0f * static_cast<float>(i), 10}, palette::kTrack);
    plate->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, buy, n);
    Picture("Ticket", T(plate), "GoldTicket", {80, 80}, {0, 50});
    (h->*slots.counts)[i] = Label("Tickets", T(plate), {200, 40}, {0, -10}, Style(24, palette::kText, true));
    ui::Image* price = Panel("Price", T(plate), {180, 56}, {0, -70}, palette::kGreen);
    // The group centres whatever is visible in it: gem and cost together, or the cost alone once
    // the handler hides the gem. With width and height control and expansion off, the children
    // keep their own sizes, and 40 + 4 + 130 = 174 fits the plate's 180. This is why both children
    // are given position {0, 0}.
    auto* row = price->gameObject()->AddComponent<ui::HorizontalLayoutGroup>();
    row->set_spacing(4);
    row->set_childAlignment(ui::TextAnchor::MiddleCenter);
    row->set_childControlWidth(false);
    row->set_childControlHeight(false);
    row->set_childForceExpandWidth(false);
    row->set_childForceExpandHeight(false);
    (h->*slots.gemPictures)[i] = Picture("Gem", T(price), "Icon_Gem", {40, 40}, {0, 0})->gameObject();
    (h->*slots.costs)[i] = Label("Cost", T(price), {130, 50}, {0, 0}, Style(28, palette::kText, true));
  }
  // The dot binds tighter than ->*, so this reads as the handler's field named by `slots.held`.
  // The loop above needs its parentheses because an index would otherwise apply to the member
  // pointer and not to the handler's array.
  h->*slots.held = Counter("Tickets", p, "GoldTicket", {0, -170});
  h->*slots.popup = b.root;
}

// Returns the root and leaves the assignment to the caller, so no pointer to a field is needed.
// The cross and the OK button both close number 9.
template <class Handler>
engine::GameObject* BuildNoInternet(engine::GameObject* root, Handler* h, const std::string& name) {
  Built b = PopupOf(root, h, name, kTopOrder, {700, 360}, 9);
  Title(b.panel, "noInternetConnection", 90, 600);
  LocalisedLabel("Text", T(b.panel), "checkInternetConnection1", {600, 90}, {0, 0}, Style(26));
  TextButton("OkButton", T(b.panel), "ok", {240, 70}, {0, -110}, palette::kGreen)
      ->onClick.AddPersistentListener(h, CloseCall(h), 9);
  return b.root;
}

// The end of a run: its likes and gems.
template <class Handler>
Built BuildEnd(engine::GameObject* root, Handler* h, const std::string& name, const std::string& title, Vector2 size,
               GoRef Handler::*popup, TextRef Handler::*likes, TextRef Handler::*gems) {
  // Order 61 lets the end of a run lie over the popups at 60.
  Built built = PopupOf(root, h, name, kPopupOrder + 1, size, 3);
  engine::Transform* p = T(built.panel);
  // Positions count from the panel's top edge, so the layout adapts to the height. At 440 the top
  // is 220: title at 160, likes at 60, gems at -30, button at -150. At 500 they are at 190, 90, 0
  // and -180, which leaves 60 more units between the gems and the button for the second event's
  // recipe line.
  const float top = size.y / 2;
  Title(built.panel, title, top - 60);
  Picture("Like", p, "Icon_FreeFacebookLike", {64, 64}, {-150, top - 160});
  h->*likes = Value("Likes", p, {-30, top - 160}, 34);
  Picture("Gem", p, "Icon_Gem", {64, 64}, {-150, top - 250});
  h->*gems = Value("Gems", p, {-30, top - 250}, 34, palette::kGem);
  TextButton("DoneButton", p, "ok", {240, 70}, {0, 70 - top}, palette::kGreen)
      ->onClick.AddPersistentListener(h, CloseCall(h), 3);
  h->*popup = built.root;
  // The fields are already set; the return value is for a caller that adds more to the panel, as
  // the second event does.
  return built;
}

// The level's result: cleared or failed, the likes, the mode's bonus, the
// total and the customers served, and the milestone bar.
struct ResultViews {
  // Carries the parts from the shared builder to each event's own function. The raw pointers start
  // without a value, so a pointer added here must also be set in BuildResultScreen before it is
  // read.
  Built built;
  ui::Text *likes, *bonusValue, *total, *customers, *bonusX, *progress;
  ui::Image* fill;
  engine::GameObject *cleared, *failed;
};
// Builds the part of the result screen that both events share. The lower part, with the reward
// lines and the next and home buttons, is added by the caller on the returned panel.
template <class Handler>
ResultViews BuildResultScreen(engine::GameObject* root, Handler* h, const std::string& name,
                              const std::string& prefix) {
  ResultViews v;
  // No close cross: the screen is left through the buttons that the caller adds.
  v.built = PopupOf(root, h, name, kPopupOrder, {900, 600}, -1);
  engine::Transform* p = T(v.built.panel);
  // The cleared and failed titles share one place and both are left active here, so the handler
  // has to hide one of them whenever it shows the screen.
  v.cleared = LocalisedLabel(prefix + "_LevelCleared", p, "superChefLevelCleared", {700, 60}, {0, 250},
                             Style(38, palette::kGreen, true))
                  ->gameObject();
  v.failed =
      LocalisedLabel(prefix + "_LevelFailed", p, "levelFailed", {700, 60}, {0, 250}, Style(38, palette::kRed, true))
          ->gameObject();
  // Each row holds the address of a pointer in `v`, and the loop below writes the new label
  // through it. A further row thus needs a field in ResultViews, an entry here and a free height;
  // the rows are 50 apart.
  const struct {
    const char* key;
    const char* name;
    ui::Text** value;
    float y;
  } rows[] = {{"superChefLikes", "_LikesCollectedText", &v.likes, 175},
              {"superChefBonus", "_BonusValueText", &v.bonusValue, 125},
              {"superChefTotal", "_TotalLikesCollectedText", &v.total, 75},
              {"superChefCustomersServed", "_CustomersServedText", &v.customers, 25}};
  for (const auto& row : rows) {
    LocalisedLabel(std::string(row.key) + "Label", p, row.key, {360, 44}, {-170, row.y},
                   LabelStyle{26, ui::TextAnchor::MiddleLeft});
    *row.value = Value(prefix + row.name, p, {170, row.y});
  }
  // The multiplier stands on the bonus row, so its height of 125 must follow that row if the table
  // changes.
  v.bonusX = Value(prefix + "_BonusXText", p, {320, 125}, 30, palette::kLink, {100, 44});
  const Bar bar = LikesBar(p, prefix + "_TotalLikesCollectedMilestone", -55);
  v.fill = bar.fill;
  v.progress = bar.progress;
  return v;
}

// Copies the shared parts into the first event's fields, then adds its milestone dots, reward
// lines and buttons.
void BuildResult(engine::GameObject* root, H* h) {
  ResultViews v = BuildResultScreen(root, h, "SuperChef_ResultScreen", "superChef");
  engine::Transform* p = T(v.built.panel);
  h->superChef_LevelCleared = v.cleared;
  h->superChef_LevelFailed = v.failed;
  h->superChef_LikesCollectedText = v.likes;
  h->superChef_BonusValueText = v.bonusValue;
  h->superChef_TotalLikesCollectedText = v.total;
  h->superChef_CustomersServedText = v.customers;
  h->superChef_BonusXText = v.bonusX;
  h->superChef_LevelResultFillImg = v.fill;
  h->superChef_TotalLikesCollectedMilestone = v.progress;
  for (int n = 0; n < 3; ++n) {
    // The bar at -55 is 40 high and ends at -75; the dots begin at -85, just under it.
    ui::Image* dot = MilestoneMark(p, n, {-50.0f + 50.0f * n, -105});
    h->superChef_LevelResultGreenDotImage.emplace_back(dot);
  }
  h->superChef_NextGemRewardText = Label("NextReward", p, {300, 40}, {-170, -150}, Style(24, palette::kGem, true));
  h->superChef_GemsEarned = Label("GemsEarned", p, {300, 40}, {170, -150}, Style(24, palette::kGem, true));
  // Next and home, each with its greyed twin while the bar fills.
  auto pair = [&](const char* name, const char* key, float x, void (H::*call)(), GoRef* on, GoRef* off) {
    // The live button and its grey twin have the same place and size, so swapping them looks like
    // one button changing state. The twin is a bare panel without a Button component, so it has no
    // call to run on a tap.
    ui::Button* button = TextButton(name, p, key, {240, 72}, {x, -235}, palette::kGreen, 28);
    button->onClick.AddPersistentListener(h, call);
    *on = button->gameObject();
    ui::Image* grey = Panel(std::string(name) + "Off", p, {240, 72}, {x, -235}, palette::kGrey);
    LocalisedLabel("Label", T(grey), key, {220, 60}, {0, 0}, Style(28));
    // Starts with the live button shown and the twin hidden. The handler holds both objects and
    // has to switch them as a pair, or they would overlap or both vanish.
    grey->gameObject()->SetActive(false);
    *off = grey->gameObject();
  };
  pair("superchef_NextBtn", "superChefNext", 150, &H::SuperChefLevelResultNextButton, &h->superchef_NextBtn_Enable,
       &h->superchef_NextBtn_Disable);
  pair("superChef_HomeBtn", "superChefHome", -150, &H::SuperChefLevelResultHomeButton, &h->superChef_HomeBtn_Enable,
       &h->superChef_HomeBtn_Disable);
  h->superChef_ResultScreen = v.built.root;
}

// Shared by both events, with the popup and count fields passed as pointers to members. The cross
// and the OK button both close number 8.
template <class Handler>
void BuildNormalLevelTickets(engine::GameObject* root, Handler* h, const std::string& name, GoRef Handler::*popup,
                             TextRef Handler::*count) {
  Built b = PopupOf(root, h, name, kPopupOrder + 1, {700, 380}, 8);
  Title(b.panel, "superChefNormalTickets", 120, 600);
  Picture("Ticket", T(b.panel), "GoldTicket", {110, 110}, {-60, 10});
  h->*count = Value("Count", T(b.panel), {80, 10}, 40);
  TextButton("OkButton", T(b.panel), "ok", {240, 70}, {0, -120}, palette::kGreen)
      ->onClick.AddPersistentListener(h, CloseCall(h), 8);
  h->*popup = b.root;
}

// The extra-life offer: the lives it gives, the likes at stake, the tickets
// held and its price.
template <class Handler>
void BuildExtraLife(engine::GameObject* root, Handler* h, const std::string& name, const std::string& buyName,
                    GoRef Handler::*popup) {
  Built b = PopupOf(root, h, name, kPopupOrder, {780, 480}, 5);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefExtraLifeTitle", 175);
  LocalisedLabel("Text", p, "superChefExtraLifeText", {640, 80}, {0, 105}, Style(24));
  Picture("Life", p, "LikeHeart", {80, 80}, {-120, 20});
  // The extraLife_ fields have the same names in both handlers, so the template uses them
  // directly; only the popup's field differs and comes in as a pointer to a member.
  h->extraLife_Count = Value("LifeCount", p, {20, 20}, 40, palette::kText, {140, 56});
  h->extraLife_LikesCount = Counter("Likes", p, "Icon_FreeFacebookLike", {-200, -70});
  h->extraLife_TicketsCount = Counter("Tickets", p, "GoldTicket", {200, -70});
  // A panel made into a button, because it holds a ticket picture and a price that the handler
  // writes instead of a fixed caption.
  ui::Image* buy = Panel(buyName, p, {280, 80}, {0, -170}, palette::kGreen);
  buy->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &Handler::RefillExtraLife);
  Picture("Ticket", T(buy), "GoldTicket", {48, 48}, {-70, 0});
  h->extraLife_TicketCost = Label("Price", T(buy), {140, 60}, {30, 0}, Style(32, palette::kText, true));
  h->*popup = b.root;
}

// The pause's restart confirmation: the mode being played and the tickets held.
template <class Handler>
struct RestartSlots {
  // `buttons` is an array of pointers to members, since the handlers keep three separate button
  // fields. TicketSlots has the opposite form, pointers to members that are arrays.
  GoRef Handler::*popup;
  std::array<GoRef Handler::*, 3> buttons;
  TextRef Handler::*tickets;
};
// Builds the restart confirmation by reusing the mode buttons with the handler's restart methods
// behind them.
template <class Handler>
void BuildRestart(engine::GameObject* root, Handler* h, const std::string& name, const std::string& buttonPrefix,
                  const RestartSlots<Handler>& slots) {
  std::vector<engine::GameObject*> buttons;
  Built b = PopupOf(root, h, name, kPopupOrder, {760, 460}, 7);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "superChefRestartTitle", 165, 640);
  // Passing `buttons` stacks the three modes at x = 0. The returned price labels are dropped: a
  // restart button's price is reached through its first child, so the order of children made in
  // ModeButtons matters.
  ModeButtons(p, h, 10, buttonPrefix, &buttons, &Handler::LevelRestartWith1x, &Handler::LevelRestartWith2x,
              &Handler::LevelRestartWith3x);
  // The index and the dot bind before ->*, so this first picks the k-th pointer to a member and
  // then applies it to the handler. It counts on ModeButtons having added three objects, in mode
  // order.
  for (size_t k = 0; k < slots.buttons.size(); ++k) h->*slots.buttons[k] = buttons[k];
  h->*slots.tickets = Counter("Tickets", p, "GoldTicket", {0, -150});
  h->*slots.popup = b.root;
}

// The stay button and the cross both close number 6; the quit button alone calls GoingToMainMenu.
// The root is returned for the caller to store.
template <class Handler>
engine::GameObject* BuildQuit(engine::GameObject* root, Handler* h, const std::string& name) {
  Built b = PopupOf(root, h, name, kPopupOrder, {760, 380}, 6);
  LocalisedLabel("Title", T(b.panel), "superChefQuitTitle", {640, 120}, {0, 70}, Style(30, palette::kText, true));
  TextButton("QuitButton", T(b.panel), "quit", {240, 70}, {-140, -110}, palette::kRed)
      ->onClick.AddPersistentListener(h, &Handler::GoingToMainMenu);
  TextButton("StayButton", T(b.panel), "no", {240, 70}, {140, -110}, palette::kGreen)
      ->onClick.AddPersistentListener(h, CloseCall(h), 6);
  return b.root;
}

// A burst that only times its picture: shown, played, hidden by its owner.
engine::ParticleSystem* Burst(engine::GameObject* go) {
  auto* effect = go->AddComponent<engine::ParticleSystem>();
  effect->main().duration = 0.6f;
  // With emission off no particle appears and the system serves as a 0.6 second clock. Looping
  // would keep that clock from ending, and playing on awake would start it when the object is
  // activated rather than when its owner plays it.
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
  // A sprite in the world is sorted by this layer and then by the 50 within it; the canvas orders
  // at the top do not apply to it.
  r->set_sortingLayerName("CollectibleLayer");
  r->set_sortingOrder(50);
  return go;
}

// The Tasty Pastry's effects: the button's burst, the trail that flies to
// each waiting customer and the pool of blasts over the customers reached
// (in the street's world, where the customers stand).
template <class Handler>
void BuildPastryParticles(engine::GameObject* root, Handler* h, ui::Button* pastry) {
  engine::GameObject* node = engine::GameObject::Create("TastyPastryParticles", T(root));
  auto* particles = node->AddComponent<events::chef::ChefParticleHandler>();
  // The burst hangs on the pastry button, so it follows the button and cannot be seen while that
  // is hidden. The trail and the blasts are world sprites under `node` instead.
  ui::Image* burst = Picture("TastyPastryButtonBurst", T(pastry), "WarmerGlow", {170, 170}, {0, 0});
  Burst(burst->gameObject());
  particles->vedazaPastryButtonClickParticle = Hidden(burst->gameObject());
  // An empty marker object; the handler component keeps its transform as the point where the trail
  // starts.
  particles->trailStartPosition = engine::GameObject::Create("TastyPastryTrailStart", T(node))->transform();
  engine::GameObject* trail = WorldPicture("TastyPastryTrail", T(node), "Star");
  trail->AddComponent<TrailMovement>();
  particles->vedazaPastryFlowParticle = Hidden(trail);
  constexpr int kBlasts = 6;
  // The blasts are made up front and stored hidden, in creation order. Nothing in this function
  // adds to them later, so kBlasts is the number that the particle component gets.
  for (int i = 0; i < kBlasts; ++i) {
    engine::GameObject* blast = WorldPicture("TastyPastryBlast" + std::to_string(i), T(node), "LevelGlow");
    Burst(blast);
    particles->vedazaPastryPlayerParticle.emplace_back(Hidden(blast));
  }
  // Handed over last, when the particle component already has its pictures, trail and blasts.
  h->particleHandler = particles;
}

// The lost heart's flash: its clip ends by switching its own animator off
// and back to the start pose (a clear heart), until the next strike.
void HeartBreakFlash(engine::GameObject* heart) {
  if (auto* image = heart->GetComponent<ui::Image>()) {
    // Only the alpha changes and the picture's tint is kept. The heart's object stays active but
    // cannot be seen until the animator raises the alpha.
    engine::Color clear = image->color();
    clear.a = 0.0f;
    image->set_color(clear);
  }
  heart->AddComponent<events::chef::DisableAnimObject>();
  auto* animator = heart->AddComponent<engine::Animator>();
  animator->set_runtimeAnimatorController(engine::AnimatorControllers::Get("ChefHeartBreak"));
  // Off from the start, so the flash does not play as soon as the HUD appears; enabling the
  // animator starts it.
  animator->set_enabled(false);
}

// The level's HUD: a strip under the level's top bar with the clock, lives,
// likes and tickets, and the Tasty Pastry button at the right edge under the
// level's no-burn mark, with its refill popup beside it, over the street's
// sky and clear of the counter. Beyond the last counter place it stands
// clear of every customer and its order bubble at every size: at the left
// edge it stood over the bubble of a customer at the first place.
// `prefix` names the HUD and its booster button; `pastryButton` and
// `refillPopup` are the handler's fields for those two.
template <class Handler>
void BuildLevelHud(engine::GameObject* root, Handler* h, const std::string& prefix, GoRef Handler::*pastryButton,
                   GoRef Handler::*refillPopup) {
  ui::RectTransform* hud = Fill(prefix + "LevelHud", T(root));
  engine::Transform* t = T(hud);
  // Anchored to the middle of the top edge, so -96 counts downwards from there. The four counters
  // are 190 apart and 170 wide, which leaves gaps of 20 and fills the strip's 760.
  ui::RectTransform* strip = Node("Strip", t, {760, 64}, {0, -96}, {0.5f, 1});
  engine::Transform* s = T(strip);
  h->inGame_LevelTimer = Counter("inGame_LevelTimer", s, "Icon_Clock", {-285, 0});
  h->inGame_LifeCount = Counter("inGame_LifeCount", s, "LikeHeart", {-95, 0});
  h->inGame_Likes = Counter("inGame_Likes", s, "Icon_FreeFacebookLike", {95, 0});
  h->inGame_Tickets = Counter("inGame_Tickets", s, "GoldTicket", {285, 0});
  // The lost heart's flash and the thrown item's "-" over their counters.
  h->inGame_HeartBreak = Picture("HeartBreak", s, "LikeHeart", {70, 70}, {-150, -60})->gameObject();
  HeartBreakFlash(h->inGame_HeartBreak.get());
  // Stands below the likes counter at the same x of 95. Unlike the heart, which is active but
  // transparent, this one is an inactive object that has to be activated to be seen.
  h->inGame_minusLikes =
      Hidden(Label("MinusLikes", s, {80, 44}, {95, -60}, Style(32, palette::kRed, true), "-")->gameObject());

  // The offsets count from the top right corner, so the button keeps its distance from that edge
  // at any screen width.
  ui::Button* pastry =
      PictureButton(prefix + "_VedazaPastryHUDButton", t, "SuperChef_TastyPastry", {100, 100}, {-16, -176}, {1, 1});
  pastry->onClick.AddPersistentListener(h, &Handler::OnVedazaPastryButtonClick);
  h->*pastryButton = pastry->gameObject();
  ui::Image* count = Badge("TP_CountObject", T(pastry), {56, 36}, {36, -42});
  h->inGame_VedazaPastryCount = Label("Count", T(count), {56, 36}, {0, 0}, Style(26, palette::kText, true));
  h->TP_CountObject = count->gameObject();
  // The plus takes the same spot as the count badge and starts hidden, so the handler shows one or
  // the other. It runs the same call as the pastry button, so a tap on either has the same effect.
  ui::Button* plus = PictureButton("TP_PlusButton", T(pastry), "Refill_Plus", {44, 44}, {36, -42});
  plus->onClick.AddPersistentListener(h, &Handler::OnVedazaPastryButtonClick);
  h->TP_PlusButton = Hidden(plus->gameObject());
  // Has to come after the button is made, because its burst is attached to it.
  BuildPastryParticles(root, h, pastry);

  // Its refill: a small panel beside the button ("TP_Refill_Popup": a tap on
  // it is not a tap on the kitchen).
  ui::Image* refill = Panel("TP_Refill_Popup", t, {360, 200}, {-130, -176}, palette::kPanel, {1, 1});
  // The panel uses the button's corner and height, so the two stay together when the screen size
  // changes. Its x is 114 further left, enough to clear the button's width of 100.
  engine::Transform* r = T(refill);
  LocalisedLabel("Text", r, "superChefTastyPastry", {330, 90}, {0, 45}, Style(22));
  ui::Image* buy = Panel("TP_RefillBuyButton", r, {220, 64}, {0, -50}, palette::kGreen);
  buy->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &Handler::RefillVedazaPastry);
  Picture("Ticket", T(buy), "GoldTicket", {40, 40}, {-60, 0});
  h->vedazaPastryRefillPriceText = Label("Price", T(buy), {120, 50}, {20, 0}, Style(28, palette::kText, true));
  h->*refillPopup = Hidden(refill->gameObject());

  // The refill panel, the plus and the minus sign are hidden on their own as well, so showing the
  // HUD does not bring them up.
  h->levelHud = Hidden(hud->gameObject());
}

// Assembles the first event's tree. The handler is added before the builders run, since they write
// into its fields and bind buttons to it. The root itself stays active while its popups and HUD
// are hidden one by one, so showing a popup takes no more than activating that popup's own root.
engine::GameObject* BuildSuperChefUI() {
  engine::GameObject* root = engine::GameObject::Create("SuperChefUI");
  auto* h = root->AddComponent<SuperChefUIHandler>();
  BuildMain(root, h);
  h->superChefInfoPopUp =
      BuildInfo(root, h, "SuperChefInfoPopUp", "superChefTitle", "superChefInfoText", "superChefInfoOkButton");
  BuildLevelStart(root, h);
  BuildTicketBuying(
      root, h, "SuperChefTicketBuyingPopUp", "superChefTicketBuyingPopUpButton", &H::BuyTicketForSuperChef,
      {&H::superChefTicketBuyingPopUp, &H::superChefTicketBuyingPopUpTotalTicketsPanel, &H::superChefTicketBuyingCosts,
       &H::superChefTicketBuyingTicketsCount, &H::superChefTicketBuyingGemPictures});
  BuildEnd(root, h, "SuperChefEndPopUp", "superChefEndTitle", {760, 440}, &H::superChefEndPopUp,
           &H::superChefEndPopUpLikeText, &H::superChefEndPopUpGemText);
  BuildResult(root, h);
  BuildNormalLevelTickets(root, h, "SuperChef_NormalLevelTicketPopUp", &H::superChef_NormalLevelTicketPopUp,
                          &H::superChef_NormalLevelTicketPopUp_TicketCount);
  BuildExtraLife(root, h, "SuperChef_ExtraLifePurchasePopUp", "superChef_ExtraLifeBuyButton",
                 &H::superChef_ExtraLifePurchasePopUp);
  // The three button fields must be listed as 1x, 2x, 3x to match the order in which ModeButtons
  // makes them; a mix-up would compile and show the wrong mode.
  BuildRestart(root, h, "SuperChef_LevelRestartPopUp", "superChef_LevelRestartPopUp_",
               {&H::superChef_LevelRestartPopUp,
                {&H::superChef_LevelRestartPopUp_1xButton, &H::superChef_LevelRestartPopUp_2xButton,
                 &H::superChef_LevelRestartPopUp_3xButton},
                &H::superChef_LevelRestartPopUp_TicketCount});
  h->superChef_LevelQuitPopUp = BuildQuit(root, h, "SuperChef_LevelQuitPopUp");
  h->superChefNoInternetPopUp = BuildNoInternet(root, h, "SuperChefNoInternetPopUp");
  BuildLevelHud(root, h, "SuperChef", &H::SuperChef_VedazaPastryHUDButton, &H::SuperChef_VedazaPastryPurchasePopUp);
  return root;
}

using P = PelbinEventUIHandler;

// The bakery twin's main popup: the week's version, the milestone round and
// its bar, the next reward, the tickets held, and its buttons.
void BuildPelbinMain(engine::GameObject* root, P* h) {
  // Has the size, order and close number of the first event's main popup, and the same places for
  // the timer, the bar and the tickets. The version label, the round line and the cookbook button
  // are its own.
  Built b = PopupOf(root, h, "PelbinEventMainPopup", kPopupOrder, {900, 560}, 0);
  engine::Transform* p = T(b.panel);
  Title(b.panel, "pelbinTitle", 235);
  h->pelbinRunningVersionInfo =
      Label("pelbinRunningVersionInfo", p, {160, 40}, {-340, 235}, Style(24, palette::kLink, true));
  h->pelbinEventRoundInfoText =
      Label("pelbinEventRoundInfoText", p, {400, 44}, {0, 180}, Style(30, palette::kLink, true));
  Picture("Clock", p, "Icon_Clock", {40, 40}, {-110, 130});
  h->pelbinEventMainTimerText = Label("pelbinEventMainTimerText", p, {200, 40}, {10, 130}, Style(28));
  const Bar bar = LikesBar(p, "pelbinEventNextRewardInText", 50);
  h->pelbinEventLikesProgressBarImage = bar.fill;
  h->pelbinEventNextRewardInText = bar.progress;
  Picture("Like", p, "Icon_FreeFacebookLike", {56, 56}, {-350, 50});
  Picture("Gem", p, "Icon_Gem", {48, 48}, {-300, -10});
  h->pelbinEventNextRewardGemsText =
      Label("pelbinEventNextRewardGemsText", p, {360, 44}, {-80, -10}, Style(26, palette::kGem, true));
  h->pelbinEventMainTotalTicketsCountText =
      Counter("pelbinEventMainTotalTicketsCountText", p, "GoldTicket", {-300, -110});
  TextButton("pelbinEventMainTicketAdButton", p, "superChefBuyTickets", {260, 64}, {-40, -110}, palette::kBlue, 22)
      ->onClick.AddPersistentListener(h, &P::TapOnTicketsBuyButton);
  PictureButton("pelbinEventMainInfoButton", p, "Icon_Info", {64, 64}, {380, -110})
      ->onClick.AddPersistentListener(h, &P::TapOnPelbinInfoButton);
  // The cookbook's canvas is at 64 and this popup at 60, so the book can open over it without
  // closing it.
  TextButton("pelbinEventMainCookbookButton", p, "pelbinCookbook", {200, 64}, {240, -110}, palette::kOrange, 22)
      ->onClick.AddPersistentListener(h, &P::ShowCookBook);
  TextButton("pelbinEventMainPlayButton", p, "play", {280, 80}, {0, -205}, palette::kGreen, 32)
      ->onClick.AddPersistentListener(h, &P::TapOnGOTOLevelSelectionButton);
  h->pelbinEventMainPopup = b.root;
}

// The level start: the three levels opened one by one (a closed one grey,
// its lock bubble over the buttons), the no-burn switch and the tickets.
void BuildPelbinLevelStart(engine::GameObject* root, P* h) {
  // The mode row is at 40 instead of 55 to make room for the lock bubble: the 150-high plates end
  // at 115 and the bubble, centred at 160 and 70 high, begins at 125. At 55 the plates would reach
  // 130 and run into it.
  LevelStartViews v = BuildLevelStartPopUp(root, h, "PelbinEventLevelStartPopUp", "pelbinEventLevelStartPopUp", 40);
  engine::Transform* p = T(v.built.panel);
  // The two sprites are looked up once and kept beside the plate images stored below, so the
  // handler can turn a mode green or grey without rebuilding its button.
  h->GreenButton = engine::Sprites::Get("Button_Green");
  h->GrayButton = engine::Sprites::Get("Button_Grey");
  for (size_t k = 0; k < 3; ++k) h->pelbinEventLevelStartModeButtons[k] = v.plates[k];
  h->pelbinEventLevelStartPopUp1XButtonTicketText = v.prices[0];
  h->pelbinEventLevelStartPopUp2XButtonTicketText = v.prices[1];
  h->pelbinEventLevelStartPopUp3XButtonTicketText = v.prices[2];
  h->pelbinEventLevelStartPopUpNoBurnPowerUpOffPanel = v.noBurnOff;
  h->pelbinEventLevelStartTotalTicketsCountText = v.tickets;
  h->pelbinIMGLevelSelection = Picture("pelbinIMGLevelSelection", p, "Icon_Pelbin", {64, 64}, {-380, 225});
  ui::Image* bubble = Panel("ButtonPopUp", p, {560, 70}, {0, 160}, palette::kPanelLight);
  h->InfoTextForPelbin = Label("InfoTextForPelbin", T(bubble), {540, 60}, {0, 0}, Style(24, palette::kText, true));
  h->ButtonPopUp = Hidden(bubble->gameObject());
  h->pelbinEventLevelStartPopUp = v.built.root;
}

// Takes the same shared screen as the first event but has no milestone dots, so its reward lines
// sit higher, at -110 instead of -150.
void BuildPelbinResult(engine::GameObject* root, P* h) {
  ResultViews v = BuildResultScreen(root, h, "PelbinEvent_ResultScreen", "pelbinEvent");
  engine::Transform* p = T(v.built.panel);
  h->pelbinEvent_LevelCleared = v.cleared;
  h->pelbinEvent_LevelFailed = v.failed;
  h->pelbinEvent_LikesCollectedText = v.likes;
  h->pelbinEvent_BonusValueText = v.bonusValue;
  h->pelbinEvent_TotalLikesCollectedText = v.total;
  h->pelbinEvent_CustomersServedText = v.customers;
  h->pelbinEvent_BonusXText = v.bonusX;
  h->pelbinEvent_LevelResultFillImg = v.fill;
  h->pelbinEvent_TotalLikesCollectedMilestone = v.progress;
  // The chef's face: pleased on a cleared level, sad on a lost one.
  h->pelbinWinIMG = Picture("pelbinWinIMG", p, "Icon_Pelbin", {96, 96}, {-380, 250})->gameObject();
  // Both faces are in the same place and are left active here, so the handler has to hide one
  // along with the matching cleared or failed title.
  h->pelbinLoseIMG = Picture("pelbinLoseIMG", p, "Icon_PelbinSad", {96, 96}, {-380, 250})->gameObject();
  h->pelbinEvent_NextGemRewardText =
      Label("pelbinEvent_NextGemRewardText", p, {300, 40}, {-170, -110}, Style(24, palette::kLink, true));
  h->pelbinEvent_GemsEarned =
      Label("pelbinEvent_GemsEarned", p, {300, 40}, {170, -110}, Style(24, palette::kGem, true));
  // Next and home have no grey twins here and are not stored in the handler, so any guard against
  // an early tap must be in the methods they call.
  TextButton("pelbinEvent_NextBtn", p, "superChefNext", {240, 72}, {150, -225}, palette::kGreen, 28)
      ->onClick.AddPersistentListener(h, &P::PelbinEventLevelResultNextButton);
  TextButton("pelbinEvent_HomeBtn", p, "superChefHome", {240, 72}, {-150, -225}, palette::kGreen, 28)
      ->onClick.AddPersistentListener(h, &P::PelbinEventLevelResultHomeButton);
  h->pelbinEvent_ResultScreen = v.built.root;
}

// The recipe book: a tab per recipe, the recipe's title, its page and the
// page counter between the arrows.
void BuildPelbinCookbook(engine::GameObject* root, P* h) {
  // Has to be filled before the tab loop below, which reads the recipe names by index without a
  // bounds check; there must be at least kPelbinRecipes entries. The strings are localisation
  // keys, not texts to show.
  h->Myrecipe = {{"pelbinRecipe1Name", {"pelbinRecipe1Page1", "pelbinRecipe1Page2"}},
                 {"pelbinRecipe2Name", {"pelbinRecipe2Page1", "pelbinRecipe2Page2"}},
                 {"pelbinRecipe3Name", {"pelbinRecipe3Page1", "pelbinRecipe3Page2"}}};
  // Passes -1 because the book does not close through the numbered call; its cross is made by hand
  // below and runs OnDisableCookbook.
  Built b = PopupOf(root, h, "PelbinCookbookPopup", kOverOrder, {860, 560}, -1);
  engine::Transform* p = T(b.panel);
  ui::Button* cross = CloseCross(b.panel);
  cross->onClick.AddPersistentListener(h, &P::OnDisableCookbook);
  cross->gameObject()->set_name("PelbinCookbookCloseButton");
  for (int k = 0; k < events::chef::kPelbinRecipes; ++k) {
    const float x = -260.0f + 260.0f * static_cast<float>(k);
    ui::Image* tab = Panel("pelbinRecipeTab" + std::to_string(k + 1), p, {240, 64}, {x, 230}, palette::kTrack);
    // The recipe number passed on counts from 0 and matches the index into Myrecipe, unlike the
    // ticket packs, which count from 1.
    tab->gameObject()->AddComponent<ui::Button>()->onClick.AddPersistentListener(h, &P::selectRecipe, k);
    ui::Image* selected = Panel("Selected", T(tab), {240, 64}, {0, 0}, palette::kGreen);
    // DisabledButton collects the green plates that mark a tab as selected, one per recipe in tab
    // order. They start hidden, so the handler has to light the first one itself.
    h->DisabledButton[static_cast<size_t>(k)] = Hidden(selected->gameObject());
    LocalisedLabel("Name", T(tab), h->Myrecipe[static_cast<size_t>(k)].RecipeName, {230, 60}, {0, 0},
                   Style(22, palette::kText, true));
  }
  // A field of the handler, not the Title function used by the other popups: the text changes with
  // the chosen recipe, so the label is made empty and kept.
  h->Title = Label("pelbinCookbookTitle", p, {700, 50}, {0, 160}, Style(32, palette::kText, true));
  h->RecipeText = Label("pelbinCookbookRecipeText", p, {700, 250}, {0, 10}, Style(26));
  h->HelpText = Hidden(
      LocalisedLabel("pelbinCookbookHelpText", p, "pelbinCookbookHelp", {700, 40}, {0, -150}, Style(22, palette::kLink))
          ->gameObject());
  ui::Button* previous = PictureButton("pelbinCookbookPrevious", p, "Icon_ArrowLeft", {72, 72}, {-200, -220});
  previous->onClick.AddPersistentListener(h, &P::PreviousButonEnable);
  // The arrow's object is stored, and not its Button, so the handler can take the whole arrow
  // away; the next arrow is kept the same way.
  h->PreviousButton = previous->gameObject();
  ui::Button* next = PictureButton("pelbinCookbookNext", p, "Icon_ArrowRight", {72, 72}, {200, -220});
  next->onClick.AddPersistentListener(h, &P::NextButtonEnable);
  h->NextButton = next->gameObject();
  h->ShowPageNumber = Label("pelbinCookbookPageNumber", p, {260, 44}, {0, -220}, Style(24, palette::kText, true));
  h->goCookbookPopup = b.root;
}

// Assembles the second event's tree in the same manner as BuildSuperChefUI, with the cookbook as
// an addition. The handler again comes first, as the builders depend on it.
engine::GameObject* BuildPelbinEventUI() {
  engine::GameObject* root = engine::GameObject::Create("PelbinEventUI");
  auto* h = root->AddComponent<PelbinEventUIHandler>();
  BuildPelbinMain(root, h);
  h->pelbinEventInfoPopUp =
      BuildInfo(root, h, "PelbinEventInfoPopUp", "pelbinTitle", "pelbinInfoText", "pelbinEventInfoOkButton");
  BuildPelbinLevelStart(root, h);
  BuildPelbinCookbook(root, h);
  BuildTicketBuying(root, h, "PelbinEventTicketBuyingPopUp", "pelbinEventTicketBuyingPopUpButton",
                    &P::BuyTicketForPelbin,
                    {&P::pelbinEventTicketBuyingPopUp, &P::pelbinEventTicketBuyingPopUpTotalTicketsPanel,
                     &P::pelbinEventTicketBuyingCosts, &P::pelbinEventTicketBuyingTicketsCount,
                     &P::pelbinEventTicketBuyingGemPictures});
  // The panel is 500 high instead of 440, and the result is kept because a cookbook button and a
  // recipe line are added to it below.
  const Built end = BuildEnd(root, h, "PelbinEventEndPopUp", "pelbinEndTitle", {760, 500}, &P::pelbinEventEndPopUp,
                             &P::pelbinEventEndPopUpLikeText, &P::pelbinEventEndPopUpGemText);
  // Its height of -180 equals that of the OK button, 70 - 250. OK ends at x = 120 and this button
  // begins at 150, so they share the row with 30 units between them.
  ui::Button* book = TextButton("pelbinEventEndCookbookButton", T(end.panel), "pelbinCookbook", {200, 64}, {250, -180},
                                palette::kOrange, 22);
  book->onClick.AddPersistentListener(h, &P::ShowCookBook);
  // Starts hidden; the handler brings it up through AnimationButton.
  h->AnimationButton = Hidden(book->gameObject());
  h->pelbinEventEndPopUpRecipeText =
      Label("pelbinEventEndPopUpRecipeText", T(end.panel), {640, 50}, {0, -95}, Style(24, palette::kLink, true));
  BuildPelbinResult(root, h);
  BuildNormalLevelTickets(root, h, "PelbinEvent_NormalLevelTicketPopUp", &P::pelbinEvent_NormalLevelTicketPopUp,
                          &P::pelbinEvent_NormalLevelTicketPopUp_TicketCount);
  BuildExtraLife(root, h, "PelbinEvent_ExtraLifePurchasePopUp", "pelbinEvent_ExtraLifeBuyButton",
                 &P::pelbinEvent_ExtraLifePurchasePopUp);
  BuildRestart(root, h, "PelbinEvent_LevelRestartPopUp", "pelbinEvent_LevelRestartPopUp_",
               {&P::pelbinEvent_LevelRestartPopUp,
                {&P::pelbinEvent_LevelRestartPopUp_1xButton, &P::pelbinEvent_LevelRestartPopUp_2xButton,
                 &P::pelbinEvent_LevelRestartPopUp_3xButton},
                &P::pelbinEvent_LevelRestartPopUp_TicketCount});
  h->pelbinEvent_LevelQuitPopUp = BuildQuit(root, h, "PelbinEvent_LevelQuitPopUp");
  h->pelbinEventNoInternetPopUp = BuildNoInternet(root, h, "PelbinEventNoInternetPopUp");
  BuildLevelHud(root, h, "pelbinEvent", &P::pelbinEvent_VedazaPastryHUDButton,
                &P::pelbinEvent_VedazaPastryPurchasePopUp);
  return root;
}

}  // namespace

// Passes on just the names and the two builder functions; no object is made until one of those
// builders is called.
void RegisterChefViewTemplates() {
  RegisterTemplateOnce(events::chef::ui::kSuperChefUITemplate, &BuildSuperChefUI);
  RegisterTemplateOnce(events::chef::ui::kPelbinEventUITemplate, &BuildPelbinEventUI);
}

namespace {

// A chef challenge's icon in the events' column with its run's timer under it; hidden until its event shows it.
struct HudIcon {
  // The icon's two live parts: the button, whose object is shown and hidden, and the label that
  // takes the remaining time.
  ui::Button* button;
  ui::Text* timer;
};
HudIcon ChefHudIcon(engine::Transform* column, const std::string& name, const std::string& sprite, float iconSize) {
  ui::Button* button = PictureButton(name, column, sprite, {iconSize, iconSize}, {0, 0}, {0.5f, 1.0f});
  engine::GameObject* icon = button->gameObject();
  // Both chef challenges sit at the weekly challenge's place of the column.
  icon->AddComponent<HUDScrollItem>()->HUDId = HUDItems::SuperChef;
  // The plate hangs over the icon's lower edge. For an icon size of 100 it is 120 wide and centred
  // at -46, covering -61 to -31 around the icon's edge at -50. The timer label below repeats the
  // same numbers, so the two must change together.
  Badge("TimerPlate", T(icon), {iconSize + 20, 30}, {0, -iconSize / 2 + 4});
  ui::Text* timer = Label(name + "Timer", T(icon), {iconSize + 20, 30}, {0, -iconSize / 2 + 4}, Style(18));
  icon->SetActive(false);
  return {button, timer};
}

}  // namespace

// Makes the first event's icon and, in the same call, its complete screens, which are then adopted
// by SuperChefScreens.
void BuildSuperChefHudIcon(engine::Transform* column, float iconSize) {
  const HudIcon icon = ChefHudIcon(column, "SuperChefIcon", "Icon_SuperChef", iconSize);
  // The contract is looked up on each tap and not while building, so the icon holds no reference
  // that could go stale.
  icon.button->onClick.AddListener([] { contracts::Get<contracts::SuperChef>().TapOnGetStart(); });
  events::chef::ui::SuperChefScreens::SetIcon(icon.button->gameObject(), icon.timer);
  // The screens are built with the HUD's scene, so the popup queue finds
  // their entries when the scene loads.
  engine::GameObject* screens = BuildSuperChefUI();
  // The handler is the component that BuildSuperChefUI put on the root; Adopt gets it by
  // reference, so the check for null has to come first.
  if (auto* handler = screens->GetComponent<SuperChefUIHandler>()) events::chef::ui::SuperChefScreens::Adopt(*handler);
}

// Makes and registers the icon alone. Unlike the function above it does not build the event's
// screens, whose builder is registered under the event's template name.
void BuildPelbinHudIcon(engine::Transform* column, float iconSize) {
  const HudIcon icon = ChefHudIcon(column, "PelbinEventIcon", "Icon_Pelbin", iconSize);
  icon.button->onClick.AddListener([] { contracts::Get<contracts::PelbinEvent>().TapOnGetStart(); });
  events::chef::ui::PelbinScreens::SetIcon(icon.button->gameObject(), icon.timer);
}

}  // namespace chefviews
