/*
 * Builds the merge level's widgets on a canvas of its own and copies the game model's state onto
 * them as frames pass. OpenMergeLevel creates the model, hooks its callbacks and the hub's signals
 * to the screen, then builds the widgets; Update advances the model before the Sync methods redraw
 * what changed. Pointer events on an item go to the grid model, and a drop is resolved by probing
 * colliders laid over the cells and counters in screen space. The dialogs stop the level's timer
 * when they open and start it again on the way back to play. A quit signal marks the screen as
 * leaving and destroys it, and OnDestroy takes back the subscriptions and the HUD request.
 */
#include "scenes/mergeviews/MergeLevelScreen.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/localisation/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/merge/flow/FtueSignals.h"
#include "events/merge/port/ViewSignals.h"
#include "scenes/mergeviews/MergePopups.h"
#include "scenes/mergeviews/MergeToolTip.h"
#include "scenes/viewkit/ViewKit.h"

namespace mergeviews {
namespace {

namespace Merge = Corvane::Modules::MergeEvent;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using viewkit::T;

constexpr float kCell = 110.0f;
// Smaller than a tile, which is kCell - 6 = 104 units wide, so an item keeps a margin of 4 on each
// side.
constexpr float kItem = 96.0f;
// Under the HUD and the counters, above the screen's bottom edge: the board's room.
constexpr float kBoardTop = 340.0f;
constexpr float kBoardBottom = 20.0f;
constexpr Color kBoardBg{0.45f, 0.30f, 0.20f, 1.0f};
// Picked by a cell's colorIndex modulo the number of entries, so a larger index wraps round.
constexpr Color kTiles[] = {{0.93f, 0.84f, 0.66f, 1.0f}, {0.85f, 0.72f, 0.52f, 1.0f}};
constexpr Color kScreenBg{0.98f, 0.78f, 0.55f, 1.0f};
constexpr Color kCounterBg{0.55f, 0.36f, 0.24f, 1.0f};
constexpr const char* kBasketObject = "MergeBasketItem";
constexpr const char* kBasketSprite = "MergeBasket";

// A steady colour per dish kind.
Color DishColour(const std::string& id) {
  // Six colours for an open set of ids: two kinds whose hashes leave the same remainder share a
  // colour.
  static constexpr Color kKinds[] = {{0.90f, 0.36f, 0.30f, 1.0f}, {0.35f, 0.62f, 0.90f, 1.0f},
                                     {0.45f, 0.75f, 0.35f, 1.0f}, {0.85f, 0.55f, 0.85f, 1.0f},
                                     {0.95f, 0.75f, 0.25f, 1.0f}, {0.40f, 0.80f, 0.78f, 1.0f}};
  // The hash wraps on overflow, which is well defined for size_t. Going through unsigned char
  // keeps bytes above 127 from turning negative where char is signed. The id "a" gives 97, and 97
  // % 6 = 1, the second colour; "ab" gives 97 * 31 + 98 = 3105, and 3105 % 6 = 3, the fourth.
  size_t h = 0;
  for (char c : id) h = h * 31 + static_cast<unsigned char>(c);
  return kKinds[h % std::size(kKinds)];
}

}  // namespace

// Draws the dish for both the board (96 units) and the customers' orders (62 units), so the pips
// are measured from size and not from fixed numbers. The caller gets the face's Image and places
// it or adds behaviour to it.
engine::ui::Image* DishFace(const std::string& name, engine::Transform* parent, const Merge::DishCatalogue& catalogue,
                            const Merge::Dish& dish, Vector2 size) {
  // Null when the catalogue has no sprite name for this level; the drawn fallback is then used
  // without a warning. The warning is for a name that has no loaded sprite.
  const std::string* sprite = catalogue.GetSpriteForDishLevel(dish.id, dish.level);
  if (sprite && engine::Sprites::Find(*sprite)) return viewkit::Picture(name, parent, *sprite, size);
  // No picture for this dish: its kind's colour, and one pip per level, so
  // equal dishes still look equal and a higher level reads as more.
  if (sprite) engine::Log::Write(engine::LogType::Warning, "[Merge-Event] No picture \"" + *sprite + "\" for a dish");
  auto* face = viewkit::Panel(name, parent, size, {}, DishColour(dish.id));
  // Level 0 shows one pip and level 2 three; from level 4 upward the count stays at five.
  const int pips = std::clamp(dish.level + 1, 1, 5);
  // A seventh of the width lets five pips fit: their centres are 1.4 pips apart, so the row spans
  // 4 * 1.4 + 1 = 6.6 pips.
  const float pip = size.x / 7;
  for (int k = 0; k < pips; ++k) {
    // Centres the row on the face. On a 96 unit face a pip is about 13.7 wide and the step 19.2,
    // so three pips stand at -19.2, 0 and 19.2.
    const float x = (static_cast<float>(k) - (static_cast<float>(pips) - 1) / 2) * pip * 1.4f;
    // The pips ignore the pointer, which leaves the face beneath them as its target.
    viewkit::Panel("Pip", T(face), {pip, pip}, {x, -size.y / 2 + pip}, viewkit::palette::kText)
        ->set_raycastTarget(false);
  }
  return face;
}

std::string CustomerSprite(Merge::CustomerTypes type) {
  constexpr const char* kRegularSprite = "CustomerMerge_Regular";
  constexpr const char* kRoyalSprite = "CustomerMerge_Royal";
  constexpr const char* kLoyalSprite = "CustomerMerge_Loyal";
  constexpr const char* kImpatientSprite = "CustomerMerge_Impatient";
  constexpr const char* kIndecisiveSprite = "CustomerMerge_Indecisive";
  switch (type) {
    case Merge::CustomerTypes::Royal:
      return kRoyalSprite;
    case Merge::CustomerTypes::Loyal:
      return kLoyalSprite;
    case Merge::CustomerTypes::Impatient:
      return kImpatientSprite;
    case Merge::CustomerTypes::Indecisive:
      return kIndecisiveSprite;
    // Takes Regular and also a value this switch has no case for, so there is a sprite name for
    // whatever type comes in.
    default:
      return kRegularSprite;
  }
}

// What the cells and counters are for a drop: objects on the "Grid" and
// "CustomerOrder" layers laid over their rects on the screen.
class MergeCellHit : public engine::Behaviour {
  TRV_COMPONENT(MergeCellHit, "Corvane.Modules.MergeEvent.Cell")
 public:
  // Copied from the model's cell when SyncHits lays the collider; OnEndDrag turns them into the
  // drop's target.
  int row = 0, column = 0;
};
class MergeCounterHit : public engine::Behaviour {
  TRV_COMPONENT(MergeCounterHit, "Corvane.Modules.MergeEvent.Foods.FoodCounter")
 public:
  // The slot's own counterIndex, which need not equal the counter's position in Parts::counters.
  int counter = 0;
};

// A board item's pointer input, handed to the board.
class MergeItemView : public engine::Behaviour,
                      public engine::ui::IPointerDownHandler,
                      public engine::ui::IPointerUpHandler,
                      public engine::ui::IPointerClickHandler,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
  TRV_COMPONENT(MergeItemView, "Corvane.Modules.MergeEvent.CellItem")
 public:
  MergeLevelScreen* screen = nullptr;
  // Not owned. The grid model holds the item, and Sync destroys this view's object once the item
  // is missing from the grid.
  Merge::CellItem* item = nullptr;
  // The level the face was drawn for. Sync compares it with the dish's present level and builds a
  // new face when they differ; -1 marks the basket, which has no level.
  int drawnLevel = -1;
  // True from a drag the grid accepted until the pointer lets go. Meanwhile Sync leaves the
  // position alone and Follow sets it.
  bool dragging = false;

  // The gate for the item's input: null without a screen or a model and while the level is paused,
  // and the handlers then drop the event.
  Merge::GridManager* Grid() {
    return screen && screen->Play() && !screen->Paused() ? &screen->Play()->Grid() : nullptr;
  }
  void OnPointerDown(engine::ui::PointerEventData&) override {
    if (auto* grid = Grid()) grid->PointerDown(*item);
  }
  void OnPointerUp(engine::ui::PointerEventData&) override {
    if (auto* grid = Grid()) grid->PointerUp(*item);
  }
  void OnPointerClick(engine::ui::PointerEventData&) override {
    if (auto* grid = Grid()) grid->Click(*item, engine::Time::realtimeSinceStartup());
  }
  // The grid may refuse to have the item dragged. The flag then stays false, so OnDrag and
  // OnEndDrag ignore the rest of the gesture.
  void OnBeginDrag(engine::ui::PointerEventData& data) override {
    auto* grid = Grid();
    if (!grid || !grid->BeginDrag(*item)) return;
    // Set before Sync, which moves a dragging item to the drag layer; with the flag still false it
    // would centre the item in its cell instead.
    dragging = true;
    screen->Sync();
    // Comes after Sync because Follow converts the point into the space of the current parent, and
    // Sync may just have changed that parent.
    Follow(data.position);
  }
  void OnDrag(engine::ui::PointerEventData& data) override {
    if (dragging) Follow(data.position);
  }
  void OnEndDrag(engine::ui::PointerEventData& data) override {
    if (!dragging) return;
    // Cleared before the Sync below, which would otherwise skip the item as still being dragged
    // and leave it on the drag layer.
    dragging = false;
    auto* grid = Grid();
    if (!grid) return;
    // Keeps its default value when the pointer is over neither a cell nor a counter; the grid is
    // told about the end of the drag all the same.
    Merge::DropTarget target;
    const int mask = engine::LayerMask::GetMask({"Grid", "CustomerOrder"});
    // A ray with no direction works as a point test. The colliders were placed from screen bounds,
    // so the pointer's position needs no conversion.
    if (auto hit = engine::Physics2D::Raycast(data.position, Vector2{0, 0}, 100.0f, mask)) {
      GameObject* go = hit.collider()->gameObject();
      if (auto* cell = go->GetComponent<MergeCellHit>())
        target = Merge::DropTarget::AtCell(cell->row, cell->column);
      else if (auto* counter = go->GetComponent<MergeCounterHit>())
        target = Merge::DropTarget::AtCounter(counter->counter);
    }
    Merge::CellItem* held = item;
    grid->EndDrag(*held, target);
    // A value the grid's revision does not reach in practice. It gets Sync past its early return
    // even when the drop changed nothing, so the item goes back to its cell.
    screen->drawnRevision_ = ~uint64_t{0};
    screen->Sync();
  }

 private:
  // Puts the item under the pointer, in its parent's local coordinates. Without a parent rect, or
  // when the point cannot be converted, the item stays where it is.
  void Follow(Vector2 screenPoint) {
    auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
    engine::Transform* up = transform()->parent();
    auto* parent = up ? up->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
    Vector2 local;
    if (rect && parent &&
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screenPoint, nullptr, local))
      rect->set_anchoredPosition(local);
  }
};

// The widgets Build creates and the Sync methods write to. Plain pointers are for widgets that
// stay as long as the canvas does; a Ref is used where the object can go earlier or is tested
// before use. The screen's parts_ is null until Build runs, which is why the Shown methods test it
// first.
struct MergeLevelScreen::Parts {
  engine::ui::RectTransform* root = nullptr;
  engine::ui::RectTransform* board = nullptr;
  engine::ui::RectTransform* dragLayer = nullptr;
  // In the order of grid.Cells(). Sync finds a tile by row * columns + column and SyncHits by the
  // same index, so this order must not change.
  std::vector<engine::ui::RectTransform*> cells;
  // Keyed by the model's item, with the object that draws it. Sync adds, replaces and erases
  // entries.
  std::map<const Merge::CellItem*, engine::Ref<GameObject>> items;
  struct CounterParts {
    engine::ui::RectTransform* rect = nullptr;
    engine::ui::Image* customer = nullptr;
    engine::ui::Image* figure = nullptr;
    engine::ui::RectTransform* order = nullptr;
    engine::ui::Image* barFill = nullptr;
    GameObject* bar = nullptr;
    // The id of the customer last drawn here, or -1 for an empty counter.
    int drawnCustomer = -1;
    // The number of pending dishes last drawn. The largest size_t stands for nothing drawn yet, so
    // even an empty order differs from it.
    size_t drawnOrder = ~size_t{0};
  };
  std::vector<CounterParts> counters;
  engine::ui::Text* tokens = nullptr;
  engine::Ref<ToolTipView> mergeTip;
  engine::ui::Text* served = nullptr;
  GameObject* energyGroup = nullptr;
  engine::ui::Text* energy = nullptr;
  // Starts below zero so that a first balance of 0 still counts as a change and is written to the
  // label.
  int64_t shownEnergy = -1;
  engine::ui::Text* tip = nullptr;
  viewkit::Popup pause;
  viewkit::Popup confirm;
  engine::ui::Text* confirmText = nullptr;
  // Which question the confirmation is asking: true for a quit, false for a restart. AskToConfirm
  // sets it and Confirmed reads it.
  bool confirmQuit = false;
  viewkit::Popup result;
  engine::ui::Text* resultTitle = nullptr;
  engine::ui::Text* resultTokens = nullptr;
  engine::ui::Button* continueButton = nullptr;
  engine::ui::Button* restartButton = nullptr;
  viewkit::Popup gameInfo;
  // Filled in when the setup has a refill offer. Otherwise its root stays null, and code that
  // touches it has to test for that.
  viewkit::Popup refill;
  engine::ui::Text* refillEnergy = nullptr;
  engine::ui::Text* refillTitle = nullptr;
  engine::ui::Text* refillUnits = nullptr;
  engine::ui::Text* refillMessage = nullptr;
  viewkit::Popup revive;
  engine::ui::Text* reviveServed = nullptr;
  engine::ui::Text* primaryCost = nullptr;
  engine::ui::Button* primary = nullptr;
  GameObject* secondary = nullptr;
  engine::ui::Text* secondaryCost = nullptr;
  engine::ui::Text* secondaryStruck = nullptr;
  engine::ui::Text* secondaryEnergy = nullptr;
  // Parent of the drop colliders. It is created without a parent, outside the canvas, so OnDestroy
  // has to destroy it separately.
  engine::Ref<GameObject> hits;
  // The screen size the colliders were laid for; another size makes SyncHits lay them again.
  int hitsWidth = 0, hitsHeight = 0;
};

// Takes over the setup and returns the finished screen, with its widgets built but the game not
// yet started; the first Update does that.
MergeLevelScreen* OpenMergeLevel(MergeLevelSetup setup) {
  engine::ui::Canvas* canvas = viewkit::RootCanvas("MergeGamePlay", setup.sortingOrder);
  auto* screen = canvas->gameObject()->AddComponent<MergeLevelScreen>();
  screen->setup_ = std::move(setup);
  // Has to happen before MergeGamePlay is constructed from setup_.play, so that the model is given
  // this callback. Without a refill offer the caller's openStore is left as it came. The callback
  // holds a Ref, so a call after the screen is gone does nothing.
  if (screen->setup_.energyRefill)
    screen->setup_.play.energy.openStore = [self = engine::Ref<MergeLevelScreen>(screen)] {
      if (self) self->ShowEnergyRefill();
    };
  screen->play_ = std::make_shared<Merge::MergeGamePlay>(screen->setup_.play);
  // Marks the HUD as stale and no more. However many changes one frame brings, Update rewrites the
  // labels once.
  screen->play_->Kitchen().hudChanged = [screen] { screen->hudDirty_ = true; };
  auto& lesson = screen->play_->Tutorial();
  // Called by the tutorial, possibly before the step's items have objects, so the step is noted
  // here and Update shows it after Sync. The step's address is kept and not a copy: the step must
  // stay alive until hide is called or another one is shown.
  lesson.show = [screen](const Merge::LevelFtueStep& step, bool tapToContinue) {
    screen->lessonStep_ = &step;
    screen->lessonTapToContinue_ = tapToContinue;
    screen->lessonShown_ = false;
  };
  lesson.hide = [screen] { screen->HideLessonStep(); };
  // OnDestroy has a matching unsubscribe for each of these four; a handler added here needs one
  // there too.
  auto& hub = Merge::Hub();
  hub.SubscribeSignal(screen, &MergeLevelScreen::OnFinish);
  hub.SubscribeSignal(screen, &MergeLevelScreen::OnFail);
  hub.SubscribeSignal(screen, &MergeLevelScreen::OnQuit);
  hub.SubscribeSignal(screen, &MergeLevelScreen::OnTip);
  // Comes last because it reads the counters' slots and the grid's cells from play_.
  screen->Build();
  return screen;
}

MergeLevelScreen::~MergeLevelScreen() = default;

// The level starts with its first frame, and its music with it.
void MergeLevelScreen::Start() { music_.Play(setup_.bgSound); }

void MergeLevelScreen::OnDestroy() {
  music_.Release();
  auto& hub = Merge::Hub();
  hub.UnsubscribeSignal(this, &MergeLevelScreen::OnFinish);
  hub.UnsubscribeSignal(this, &MergeLevelScreen::OnFail);
  hub.UnsubscribeSignal(this, &MergeLevelScreen::OnQuit);
  hub.UnsubscribeSignal(this, &MergeLevelScreen::OnTip);
  // Either condition means the HUD was enabled and its disable is still to come: a dialog is
  // holding the counters, or the short hold after a purchase is running.
  if (countersAsked_ || countersKeptFor_ > 0) Merge::View::Signals::FireDisableHud();
  if (parts_ && parts_->hits) engine::Destroy(parts_->hits.get());
  HideLessonStep();
  // From here on the methods that test play_ treat the level as gone.
  play_.reset();
}

// Runs once per screen. Widgets whose content changes are kept in Parts; fixed captions and
// pictures are left to the hierarchy. The popups made here come last under the root, after the
// board and the drag layer.
void MergeLevelScreen::Build() {
  parts_ = std::make_shared<Parts>();
  Parts& p = *parts_;
  p.root = viewkit::Fill("Screen", T(gameObject()));
  auto* background = viewkit::Fill("Background", T(p.root))->gameObject()->AddComponent<engine::ui::Image>();
  background->set_color(kScreenBg);
  background->set_raycastTarget(false);

  // The HUD.
  auto* hud = viewkit::Panel("Hud", T(p.root), {1240, 90}, {0, -10}, viewkit::palette::kPanel, {0.5f, 1});
  viewkit::LocalisedLabel("TokensCaption", T(hud), "MergeEvent_Tokens", {220, 60}, {-480, 0},
                          viewkit::Style(30, viewkit::palette::kText, true));
  p.tokens = viewkit::Label("Tokens", T(hud), {140, 60}, {-300, 0}, viewkit::Style(36, viewkit::palette::kLink, true));
  viewkit::LocalisedLabel("CustomersCaption", T(hud), "MergeEvent_Customers", {240, 60}, {-130, 0},
                          viewkit::Style(30, viewkit::palette::kText, true));
  p.served = viewkit::Label("Served", T(hud), {140, 60}, {40, 0}, viewkit::Style(36, viewkit::palette::kLink, true));
  // The energy wallet, shown only while the energy system is on.
  auto* energyGroup = viewkit::Node("EnergyGroup", T(hud), {260, 70}, {230, 0});
  viewkit::LocalisedLabel("EnergyCaption", T(energyGroup), "MergeEvent_Energy", {150, 60}, {-50, 0},
                          viewkit::Style(30, viewkit::palette::kText, true));
  p.energy =
      viewkit::Label("Energy", T(energyGroup), {100, 60}, {80, 0}, viewkit::Style(36, viewkit::palette::kGem, true));
  p.energyGroup = energyGroup->gameObject();
  const auto& energy = setup_.play.energy;
  // Decided once, at build time; a missing isActive callback counts as off. Update writes the
  // balance only while this group is active.
  p.energyGroup->SetActive(energy.isActive && energy.isActive());
  auto* info = viewkit::TextButton("GameInfoButton", T(hud), "", {70, 70}, {405, 0}, viewkit::palette::kBlue, 40);
  info->GetComponentInChildren<engine::ui::Text>()->set_text("?");
  // The button listeners that call back into the screen capture a Ref and test it, so a click
  // arriving after the screen's destruction is ignored.
  info->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->ShowGameInfo();
  });
  auto* pause = viewkit::TextButton("PauseButton", T(hud), "MergeEvent_Pause", {150, 70}, {520, 0},
                                    viewkit::palette::kOrange, 30);
  pause->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->Pause();
  });

  // The counters.
  const auto& slots = play_->Customers().Slots();
  const float counterGap = 300;
  for (size_t i = 0; i < slots.size(); ++i) {
    Parts::CounterParts c;
    // Centres the row for whatever number of slots the model has. Three slots stand at -300, 0 and
    // 300, which leaves 30 units between panels 270 wide.
    const float x = (static_cast<float>(i) - (static_cast<float>(slots.size()) - 1) / 2) * counterGap;
    auto* counter = viewkit::Panel("Counter" + std::to_string(slots[i].counterIndex), T(p.root), {270, 200}, {x, -120},
                                   kCounterBg, {0.5f, 1});
    c.rect = counter->rectTransform();
    counter->set_raycastTarget(false);
    c.customer = viewkit::Panel("Customer", T(counter), {254, 184}, {0, 0}, viewkit::palette::kBlue);
    c.customer->set_raycastTarget(false);
    c.figure =
        viewkit::Picture("Figure", T(c.customer), CustomerSprite(Merge::CustomerTypes::Regular), {76, 76}, {0, 52});
    c.figure->set_preserveAspect(true);
    c.figure->set_raycastTarget(false);
    c.order = viewkit::Node("Order", T(c.customer), {240, 64}, {0, -28});
    auto* track = viewkit::Panel("Patience", T(c.customer), {220, 22}, {0, -72}, viewkit::palette::kTrack);
    track->set_raycastTarget(false);
    c.bar = track->gameObject();
    // Pinned to the left middle of the track, so that SyncCustomers can shorten the bar by its
    // width alone.
    c.barFill = viewkit::Panel("Fill", T(track), {220, 22}, {0, 0}, viewkit::palette::kGreen, {0, 0.5f});
    c.barFill->set_raycastTarget(false);
    // Hidden until SyncCustomers finds a customer for this slot.
    c.customer->gameObject()->SetActive(false);
    // Pushed in slot order; SyncCustomers and SyncHits pair counters[i] with slots[i].
    p.counters.push_back(c);
  }

  // The board: row 0 at the bottom.
  Merge::GridManager& grid = play_->Grid();
  // The extra 20 gives a border of 10 on each side. Seven rows make a board 790 units high.
  const Vector2 boardSize{grid.Columns() * kCell + 20, grid.Rows() * kCell + 20};
  auto* board = viewkit::Panel("Board", T(p.root), boardSize, {0, kBoardBottom}, kBoardBg, {0.5f, 0});
  board->set_raycastTarget(false);
  p.board = board->rectTransform();
  for (const Merge::Cell& cell : grid.Cells()) {
    // Offsets from the board's centre. With five columns, column 0 is at (0 - 2) * 110 = -220 and
    // column 2 at 0. Dividing by 2.0f keeps the half step for even counts: with four columns,
    // column 0 is at -165.
    const Vector2 at{(cell.ColumnIndex - (grid.Columns() - 1) / 2.0f) * kCell,
                     (cell.RowIndex - (grid.Rows() - 1) / 2.0f) * kCell};
    auto* tile = viewkit::Panel(cell.name, T(p.board), {kCell - 6, kCell - 6}, at,
                                kTiles[static_cast<size_t>(cell.colorIndex) % std::size(kTiles)]);
    tile->set_raycastTarget(false);
    p.cells.push_back(tile->rectTransform());
  }
  // Sync moves a dragged item here from its cell. The layer is added after the counters and the
  // board and ahead of the popups, and that order among the root's children matters.
  p.dragLayer = viewkit::Fill("DragLayer", T(p.root));

  p.tip = viewkit::Label("Tip", T(p.root), {900, 60}, {0, kBoardBottom + boardSize.y + 30},
                         viewkit::Style(30, viewkit::palette::kText, true));
  // Anchored to the bottom centre like the board, so that the y offset, here and in FitBoard, is
  // measured from the same edge.
  p.tip->rectTransform()->set_anchorMin({0.5f, 0});
  p.tip->rectTransform()->set_anchorMax({0.5f, 0});
  p.tip->gameObject()->SetActive(false);
  p.mergeTip = BuildMergeToolTip(T(p.root), setup_.play.grid.catalogue, {0, kBoardBottom + boardSize.y + 30});
  p.mergeTip->txtTooltipParent = engine::Ref<GameObject>(p.tip->gameObject());

  // How to play: a tap anywhere or the back key goes back to the level.
  p.gameInfo = viewkit::MakePopup("MergeGameInfo", T(p.root), {800, 500});
  viewkit::LocalisedLabel("Title", T(p.gameInfo.panel), "MergeEvent_HowToPlay", {600, 60}, {0, 205},
                          viewkit::Style(40, viewkit::palette::kText, true));
  BuildHowToPlay(p.gameInfo.panel);
  // Lets a tap on the panel go through to the button added to the popup's root below.
  p.gameInfo.panel->set_raycastTarget(false);
  viewkit::LocalisedLabel("TapToContinue", T(p.gameInfo.panel), "MergeEvent_TapToContinue", {600, 40}, {0, -215},
                          viewkit::Style(28, viewkit::palette::kLink, true));
  {
    auto* area = p.gameInfo.root->AddComponent<engine::ui::Button>();
    area->set_targetGraphic(p.gameInfo.root->GetComponent<engine::ui::Image>());
    area->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
      if (self) self->CloseGameInfo();
    });
  }

  // The energy refill: its terms, the price and Buy; the cross or the back key closes it.
  if (setup_.energyRefill) {
    const EnergyRefillOffer& offer = *setup_.energyRefill;
    p.refill = viewkit::MakePopup("MergeEnergyPurchase", T(p.root), {640, 480});
    viewkit::LocalisedLabel("Title", T(p.refill.panel), "MergeEvent_EnergyTitle", {560, 60}, {0, 190},
                            viewkit::Style(40, viewkit::palette::kText, true));
    p.refillTitle =
        viewkit::Label("SubTitle", T(p.refill.panel), {560, 50}, {0, 130}, viewkit::Style(30, viewkit::palette::kText));
    viewkit::Picture("Energy", T(p.refill.panel), "Icon_MergeEnergy", {110, 110}, {-80, 35});
    p.refillUnits = viewkit::Label("EnergyUnderCan", T(p.refill.panel), {140, 60}, {60, 35},
                                   viewkit::Style(44, viewkit::palette::kGem, true));
    p.refillEnergy = viewkit::Label("EnergyCount", T(p.refill.panel), {300, 40}, {0, -45},
                                    viewkit::Style(28, viewkit::palette::kText, true));
    if (offer.dealPercentage > 0)
      viewkit::Label("Offer", T(p.refill.panel), {300, 40}, {0, -85}, viewkit::Style(28, viewkit::palette::kLink, true),
                     Localization::ReplaceLocalizeWithArabicFix("MergeEvent_RefillDeal", "{0}",
                                                                std::to_string(offer.dealPercentage)));
    auto* buy =
        viewkit::Panel("MergeEnergyBuyButton", T(p.refill.panel), {300, 84}, {0, -155}, viewkit::palette::kGreen);
    auto* buyButton = buy->gameObject()->AddComponent<engine::ui::Button>();
    buyButton->set_targetGraphic(buy);
    buyButton->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
      if (self) self->BuyEnergy();
    });
    viewkit::AmountLabel("Cost", T(buy), {160, 70}, {-20, 0}, viewkit::Style(36, viewkit::palette::kText, true),
                         offer.costType == 1 ? "Icon_Gem" : "Icon_Coin")
        ->set_text(std::to_string(offer.refillCost));
    p.refillMessage = viewkit::Label("Message", T(p.refill.panel), {600, 40}, {0, -218},
                                     viewkit::Style(26, viewkit::palette::kLink, true));
    viewkit::CloseCross(p.refill.panel)->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
      if (self) self->CloseEnergyRefill();
    });
  }

  // The pause dialog, and its confirmations before a quit or a restart.
  // With the settings offered the popup is a row taller, its buttons one row lower.
  const bool settings = static_cast<bool>(setup_.openSettings);
  // Keeps the buttons 100 units apart in both layouts: resume, settings, restart and quit at 105,
  // 5, -95 and -195, or without settings resume, restart and quit at 55, -45 and -145.
  const float lower = settings ? 50.0f : 0.0f;
  p.pause = viewkit::MakePopup("MergePause", T(p.root), {560, settings ? 560.0f : 460.0f});
  viewkit::LocalisedLabel("Title", T(p.pause.panel), "paused", {500, 70}, {0, 160 + lower},
                          viewkit::Style(40, viewkit::palette::kText, true));
  auto* resume = viewkit::TextButton("ResumeButton", T(p.pause.panel), "resume", {380, 80}, {0, 55 + lower},
                                     viewkit::palette::kGreen, 32);
  resume->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->Resume();
  });
  if (settings) {
    auto* open = viewkit::TextButton("PauseSettingsButton", T(p.pause.panel), "settings", {380, 80}, {0, 5},
                                     viewkit::palette::kBlue, 32);
    // Checks paused_ again at the click, so the settings open from a level that is still paused
    // and not from one that has moved on.
    open->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
      if (self && self->paused_ && self->setup_.openSettings) self->setup_.openSettings();
    });
  }
  auto* again = viewkit::TextButton("PauseRestartButton", T(p.pause.panel), "MergeEvent_Restart", {380, 80},
                                    {0, -45 - lower}, viewkit::palette::kOrange, 32);
  again->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->AskToConfirm(false);
  });
  auto* quit = viewkit::TextButton("QuitButton", T(p.pause.panel), "quit", {380, 80}, {0, -145 - lower},
                                   viewkit::palette::kRed, 32);
  quit->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->AskToConfirm(true);
  });
  p.confirm = viewkit::MakePopup("MergeConfirm", T(p.root), {640, 380});
  p.confirmText = viewkit::Label("Description", T(p.confirm.panel), {580, 150}, {0, 70},
                                 viewkit::Style(34, viewkit::palette::kText, true));
  auto* stay = viewkit::TextButton("KeepPlayingButton", T(p.confirm.panel), "MergeEvent_KeepPlaying", {270, 80},
                                   {-150, -110}, viewkit::palette::kGreen, 30);
  // Hides just the confirmation. The pause dialog under it stays open and the level stays paused.
  stay->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->parts_->confirm.root->SetActive(false);
  });
  auto* leave = viewkit::TextButton("ConfirmButton", T(p.confirm.panel), "MergeEvent_Confirm", {270, 80}, {150, -110},
                                    viewkit::palette::kRed, 30);
  leave->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->Confirmed();
  });

  // The result.
  p.result = viewkit::MakePopup("MergeResult", T(p.root), {600, 420});
  p.resultTitle = viewkit::Label("Title", T(p.result.panel), {560, 80}, {0, 130},
                                 viewkit::Style(42, viewkit::palette::kText, true));
  viewkit::LocalisedLabel("TokensCaption", T(p.result.panel), "MergeEvent_Tokens", {300, 60}, {-80, 20},
                          viewkit::Style(32, viewkit::palette::kText, true));
  p.resultTokens = viewkit::Label("Tokens", T(p.result.panel), {160, 60}, {140, 20},
                                  viewkit::Style(40, viewkit::palette::kLink, true));
  auto* next = viewkit::TextButton("ContinueButton", T(p.result.panel), "MergeEvent_Continue", {250, 80}, {-140, -120},
                                   viewkit::palette::kGreen, 32);
  p.continueButton = next;
  auto* restart = viewkit::TextButton("RestartButton", T(p.result.panel), "MergeEvent_Restart", {250, 80}, {140, -120},
                                      viewkit::palette::kOrange, 32);
  restart->onClick.AddListener([] { Merge::Hub().Fire(Merge::Kitchen::Signals::RestartSignal{}); });
  p.restartButton = restart;
  // The quit travels over the hub and comes back to OnQuit, so the listener needs no reference to
  // the screen. Leaving from the result sends false, while a quit confirmed from the pause dialog
  // sends true.
  next->onClick.AddListener([] { Merge::Hub().Fire(Merge::Kitchen::Signals::QuitSignal{false}); });

  // The revive offer.
  p.revive = viewkit::MakePopup("MergeRevive", T(p.root), {820, 480});
  viewkit::LocalisedLabel("Title", T(p.revive.panel), "MergeEvent_ReviveTitle", {700, 70}, {0, 180},
                          viewkit::Style(40, viewkit::palette::kText, true));
  viewkit::LocalisedLabel("CustomersCaption", T(p.revive.panel), "MergeEvent_Customers", {240, 56}, {-90, 110},
                          viewkit::Style(30, viewkit::palette::kText, true));
  p.reviveServed = viewkit::Label("Served", T(p.revive.panel), {160, 56}, {90, 110},
                                  viewkit::Style(34, viewkit::palette::kLink, true));
  auto* primary = viewkit::TextButton("ReviveButton", T(p.revive.panel), "MergeEvent_Revive", {340, 90}, {-190, -20},
                                      viewkit::palette::kGreen, 30);
  p.primaryCost = viewkit::AmountLabel(
      "Cost", T(p.revive.panel), {200, 50}, {-190, -100}, viewkit::Style(32, viewkit::palette::kText, true),
      setup_.reviveInfo.primaryOfferInfo.costType == Merge::CostType::Coins ? "Icon_Coin" : "Icon_Gem");
  primary->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->TakeRevive(false);
  });
  p.primary = primary;
  // The second offer's widgets share this node, so ShowRevive can hide or show them together.
  p.secondary = viewkit::Node("SecondOffer", T(p.revive.panel), {360, 300}, {190, -60})->gameObject();
  auto* second = viewkit::TextButton("ReviveWithEnergyButton", T(p.secondary), "MergeEvent_ReviveWithEnergy", {340, 90},
                                     {0, 40}, viewkit::palette::kOrange, 30);
  second->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self) self->TakeRevive(true);
  });
  p.secondaryEnergy =
      viewkit::Label("Energy", T(p.secondary), {340, 44}, {0, 110}, viewkit::Style(30, viewkit::palette::kGem, true));
  p.secondaryStruck = viewkit::Label("Struck", T(p.secondary), {120, 44}, {-90, -40},
                                     viewkit::Style(28, viewkit::palette::kGrey, false));
  p.secondaryCost = viewkit::AmountLabel(
      "Cost", T(p.secondary), {160, 50}, {60, -40}, viewkit::Style(32, viewkit::palette::kText, true),
      setup_.reviveInfo.secondaryOfferInfo.costType == Merge::CostType::Coins ? "Icon_Coin" : "Icon_Gem");
  viewkit::CloseCross(p.revive.panel)->onClick.AddListener([self = engine::Ref<MergeLevelScreen>(this)] {
    if (self && self->revive_) self->revive_->Decline();
  });

  // Left empty here. SyncHits sees that it has no children and lays the colliders on the first
  // frame.
  p.hits = GameObject::Create("MergeBoardHits");
}

// Does nothing without a wallet to pay from, or when the dialog is already up, so a repeated call
// does not replace a running offer.
void MergeLevelScreen::ShowRevive() {
  if (!play_ || !setup_.reviveWallet || ReviveShown()) return;
  // A new offer for each showing, made from the progress and score of this moment; CloseRevive
  // drops it.
  revive_ = std::make_shared<Merge::ReviveOffer>(setup_.reviveInfo, play_->Levels().EventProgression(), play_->Score(),
                                                 *setup_.reviveWallet);
  Parts& p = *parts_;
  const auto& info = setup_.reviveInfo;
  p.reviveServed->set_text(std::to_string(play_->Score().customerServed) + "/" +
                           std::to_string(play_->Score().totalCustomer));
  p.primaryCost->set_text(std::to_string(info.primaryOfferInfo.costValue));
  const bool both = revive_->SecondaryShown();
  p.secondary->SetActive(both);
  // Alone, the first offer stands in the middle.
  viewkit::PlaceRect(p.primary, {340, 90}, {both ? -190.0f : 0.0f, -20});
  viewkit::PlaceRect(p.primaryCost, p.primaryCost->rectTransform()->sizeDelta(), {both ? -190.0f : 0.0f, -100});
  p.secondaryCost->set_text(std::to_string(info.secondaryOfferInfo.costValueToShow));
  p.secondaryStruck->set_text(std::to_string(info.secondaryOfferInfo.costValueToStrikeOut));
  p.secondaryEnergy->set_text("+" + std::to_string(info.secondaryOfferInfo.energyToGive));
  // CloseRevive starts the timer again, so the dialog has to be closed through it and not by
  // hiding its root.
  play_->Timer().StopTimer();
  p.revive.root->SetActive(true);
}

bool MergeLevelScreen::ReviveShown() const { return parts_ && parts_->revive.root->activeSelf(); }

void MergeLevelScreen::TakeRevive(bool withEnergy) {
  if (!revive_ || !ReviveShown()) return;
  const auto paid = withEnergy ? revive_->TakeSecondary() : revive_->TakePrimary();
  // A result other than Continued leaves the dialog and its offer in place, so the player can
  // choose again.
  if (paid != Merge::ReviveOffer::Result::Continued) return;
  Merge::View::Signals::FireTreasuryUpdated();
  if (withEnergy) KeepCountersAfterPurchase(0.1f);
  CloseRevive();
}

void MergeLevelScreen::CloseRevive() {
  parts_->revive.root->SetActive(false);
  revive_.reset();
  if (play_) play_->Timer().StartTimer();
}

void MergeLevelScreen::KeepCountersAfterPurchase(float seconds) {
  // Counts only while a dialog has the counters up. Calls belong right after the purchase, before
  // the next SyncHudCounters sees the closed dialog and clears countersAsked_; with no counters up
  // there is nothing to hold.
  if (countersAsked_) countersKeptFor_ = seconds;
}

// Turns the HUD's counters on and off by comparing what is wanted now with what was last asked
// for, so a signal goes out on a change and not on every frame. After a purchase the disable is
// delayed: with 0.5 s to hold and frames of 0.2 s the rest goes 0.3, 0.1, -0.1, and the third
// frame sends it.
void MergeLevelScreen::SyncHudCounters() {
  // The store takes precedence: while it is shown over a dialog the counters are not asked for,
  // and they are asked for again when it closes with the dialog still up.
  const bool top = (EnergyRefillShown() || ReviveShown()) && !(setup_.storeShown && setup_.storeShown()) && !leaving_;
  if (top != countersAsked_) {
    countersAsked_ = top;
    if (top) {
      // Drops time left from an earlier purchase, which would otherwise delay the disable when
      // this dialog closes.
      countersKeptFor_ = 0;
      Merge::View::Signals::FireEnableHud();
    } else if (countersKeptFor_ <= 0) {
      Merge::View::Signals::FireDisableHud();
    }
  }
  if (countersKeptFor_ > 0 && !countersAsked_) {
    countersKeptFor_ -= engine::Time::deltaTime();
    if (countersKeptFor_ <= 0) Merge::View::Signals::FireDisableHud();
  }
}

void MergeLevelScreen::Update() {
  // Stands before the early return so that a leaving screen still takes back its request for the
  // counters.
  SyncHudCounters();
  if (!play_ || leaving_) return;
  // The first frame just starts the game; time is fed to the model from the second one on.
  if (!play_->Started()) {
    play_->StartGame();
  } else {
    play_->Frame(engine::Time::deltaTime());
  }
  // StartGame and Frame run model code that can reach this screen through its callbacks and
  // signals, so play_ is tested again before use.
  if (!play_) return;
  if (tipLeft_ > 0) {
    tipLeft_ -= engine::Time::deltaTime();
    if (tipLeft_ <= 0) parts_->tip->gameObject()->SetActive(false);
  }
  // The order matters: Sync creates the items' objects, SyncHits settles the board's scale and the
  // colliders, and the lesson step below needs those objects to point at.
  Sync();
  SyncHits();
  SyncCustomers();
  // Marking the step as not shown makes the next line send it again, with its targets taken from
  // the new layout.
  if (lessonShown_ && (engine::Screen::width() != lessonWidth_ || engine::Screen::height() != lessonHeight_))
    lessonShown_ = false;
  if (lessonStep_ && !lessonShown_) ShowLessonStep();
  // This kind of step has no cell or counter to receive the press, so it is read from the input
  // directly, once the step is on show.
  if (lessonShown_ && lessonStep_ && lessonStep_->interactionType == Merge::Interaction::TanAnyWhere &&
      engine::Input::GetMouseButton(0))
    play_->Tutorial().Pressed();
  if (hudDirty_) SyncHud();
  // The energy refill and the revive dialog hold the wallet's figure while
  // they are up (their own counts show the change); it catches up after.
  const bool energyHeld = EnergyRefillShown() || ReviveShown();
  if (!energyHeld && parts_->energyGroup->activeSelf() && setup_.play.energy.balance) {
    const int64_t balance = setup_.play.energy.balance();
    if (balance != parts_->shownEnergy) {
      parts_->shownEnergy = balance;
      parts_->energy->set_text(std::to_string(balance));
    }
  }
}

// Brings the item objects in line with the grid: drops those whose item has gone, creates or
// replaces faces, then places them. It also runs while a dish is in flight, because flights move
// with time and not with the revision.
void MergeLevelScreen::Sync() {
  if (!play_) return;
  Merge::GridManager& grid = play_->Grid();
  Parts& p = *parts_;
  if (grid.Revision() == drawnRevision_ && grid.Flights().empty()) return;
  // Worked out before drawnRevision_ is overwritten on the next line; the dragging branch below
  // still needs the answer.
  const bool changed = grid.Revision() != drawnRevision_;
  drawnRevision_ = grid.Revision();

  std::vector<const Merge::CellItem*> live;
  if (grid.Generator()) live.push_back(grid.Generator());
  for (const auto& dish : grid.Dishes()) live.push_back(dish.get());
  // The keys are compared and not dereferenced, since the model may already have freed an item
  // that is no longer live. An entry also goes when its object was destroyed elsewhere, and the
  // loop below then creates a new one.
  for (auto it = p.items.begin(); it != p.items.end();) {
    if (std::find(live.begin(), live.end(), it->first) == live.end() || !it->second) {
      if (it->second) engine::Destroy(it->second.get());
      it = p.items.erase(it);
    } else {
      ++it;
    }
  }
  for (const Merge::CellItem* item : live) {
    GameObject* go = p.items.count(item) ? p.items[item].get() : nullptr;
    auto* dish = dynamic_cast<const Merge::DishItem*>(item);
    // A changed level replaces the whole object, which covers both ways DishFace can draw it. The
    // view is new as well and starts with dragging false.
    if (!go || (dish && go->GetComponent<MergeItemView>()->drawnLevel != dish->DishUpgradeLevel())) {
      if (go) engine::Destroy(go);
      engine::ui::Image* face = nullptr;
      if (dish) {
        face = DishFace("Dish", T(p.board), setup_.play.grid.catalogue, dish->Current(), {kItem, kItem});
      } else {
        face = viewkit::Picture(kBasketObject, T(p.board), kBasketSprite, {kItem, kItem});
      }
      go = face->gameObject();
      auto* view = go->AddComponent<MergeItemView>();
      view->screen = this;
      // The list above holds pointers to const, while the view passes its item to the grid's input
      // methods as a mutable one.
      view->item = const_cast<Merge::CellItem*>(item);
      view->drawnLevel = dish ? dish->DishUpgradeLevel() : -1;
      p.items[item] = engine::Ref<GameObject>(go);
    }
    auto* view = go->GetComponent<MergeItemView>();
    auto* rect = go->GetComponent<engine::ui::RectTransform>();
    if (view->dragging) {
      // Passing true keeps the place on screen, so the item does not jump when it leaves its cell.
      // Passes that run only for a flight have no change to act on and skip this.
      if (changed) go->transform()->SetParent(T(p.dragLayer), true);
      continue;
    }
    // Tiles are stored row by row from the bottom: with five columns, row 2, column 3 is 2 * 5 + 3
    // = 13. An item with a position outside the board is left unplaced.
    const size_t index = static_cast<size_t>(item->RowIdx * grid.Columns() + item->ColumnIdx);
    if (index >= p.cells.size()) continue;
    if (go->transform()->parent() != T(p.cells[index])) go->transform()->SetParent(T(p.cells[index]), false);
    // Also the starting point for the flight below. Without this reset, each frame would measure
    // the way from where the last frame left the dish.
    rect->set_anchoredPosition({0, 0});
    if (dish) {
      // A dish flying to its customer moves from its cell toward the counter.
      for (const auto& flight : grid.Flights())
        if (flight.dish == dish && static_cast<size_t>(flight.counter) < p.counters.size()) {
          // The share of the flight already covered: with half of kFlightSeconds left it is 0.5,
          // and the dish is drawn midway between cell and counter. The clamp below keeps a late
          // frame from overshooting.
          const float done = 1 - flight.left / Merge::GridManager::kFlightSeconds;
          const engine::Vector3 from = go->transform()->position();
          const engine::Vector3 to = T(p.counters[static_cast<size_t>(flight.counter)].rect)->position();
          go->transform()->set_position(from + (to - from) * std::clamp(done, 0.0f, 1.0f));
        }
    }
  }
}

// A big board on a short screen (seven rows on a landscape phone) is drawn
// smaller to fit under the counters, its dishes with it; the tip stays just
// above it.
void MergeLevelScreen::FitBoard() {
  Parts& p = *parts_;
  if (!p.root || !p.board) return;
  const engine::Rect room = p.root->rect();
  const engine::Rect board = p.board->rect();
  // A rect without a size, as before a layout pass, would be a division by zero below.
  if (board.height <= 0 || board.width <= 0) return;
  const float high = room.height - kBoardTop - kBoardBottom;
  const float wide = room.width - 40;
  // The tighter direction decides. The board is not enlarged past its designed size, nor shrunk
  // below 0.3. A room 1080 high leaves 1080 - 340 - 20 = 720 for a board of 790, a scale of about
  // 0.91 if the width allows it.
  const float scale = std::clamp(std::min(high / board.height, wide / board.width), 0.3f, 1.0f);
  // Ahead of the early return, because the room can change while the scale stays the same, and the
  // tip's place depends on both.
  PlaceMergeTip(room, board, scale);
  if (T(p.board)->localScale().x == scale) return;
  T(p.board)->set_localScale({scale, scale, 1});
  if (p.tip) p.tip->rectTransform()->set_anchoredPosition({0, kBoardBottom + board.height * scale + 30});
  // SyncHits measures the tiles right after this, so the new scale has to be in the layout by
  // then.
  engine::ui::UiModule::UpdateLayout();
}

// The merge tip above the board where the counters leave a line for it, else
// beside the board's top row where the screen is wide enough.
void MergeLevelScreen::PlaceMergeTip(const engine::Rect& room, const engine::Rect& board, float scale) {
  Parts& p = *parts_;
  auto* rect = p.mergeTip ? p.mergeTip->gameObject()->GetComponent<engine::ui::RectTransform>() : nullptr;
  if (!rect) return;
  const float tipWidth = rect->sizeDelta().x;
  const float boardWidth = board.width * scale;
  const float freeAbove = room.height - kBoardTop - kBoardBottom - board.height * scale;
  // The board is centred, so its two sides have equal room: twice the tip's width plus 40. Those
  // 40 cover the gap of 30 to the board and at least 10 to the screen's edge.
  const bool beside = freeAbove < rect->sizeDelta().y + 30 && room.width - boardWidth >= 2 * (tipWidth + 40);
  // Beside means to the left: half the board, the gap of 30, then half the tip, as the position is
  // that of the tip's centre.
  const Vector2 at = beside ? Vector2{-(boardWidth / 2 + 30 + tipWidth / 2), kBoardBottom + board.height * scale - 50}
                            : Vector2{0, kBoardBottom + board.height * scale + 50};
  if (rect->anchoredPosition().x != at.x || rect->anchoredPosition().y != at.y) rect->set_anchoredPosition(at);
}

// Lays the drop colliders afresh when the screen's size changes or none exist yet; on other frames
// it returns early. Nothing else calls FitBoard, so the board is rescaled at those moments too.
void MergeLevelScreen::SyncHits() {
  Parts& p = *parts_;
  if (!p.hits) return;
  if (p.hitsWidth == engine::Screen::width() && p.hitsHeight == engine::Screen::height() &&
      p.hits->transform()->childCount() > 0)
    return;
  // FitBoard reads the rects of the root and the board, which must already reflect the new screen
  // size.
  engine::ui::UiModule::UpdateLayout();
  FitBoard();
  p.hitsWidth = engine::Screen::width();
  p.hitsHeight = engine::Screen::height();
  // Runs backwards so that the indices still to come stay valid if a destroyed child leaves the
  // list at once.
  for (int i = p.hits->transform()->childCount() - 1; i >= 0; --i)
    engine::Destroy(p.hits->transform()->GetChild(i)->gameObject());
  // Copies a widget's screen bounds into a collider of the same size, in the coordinates pointer
  // events use. The layer name must be one that OnEndDrag puts in its mask, or the drop will not
  // find it.
  auto place = [&](engine::ui::RectTransform* rect, const char* layer) {
    const engine::Rect bounds = engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr);
    GameObject* hit = GameObject::Create(rect->gameObject()->name(), p.hits->transform());
    hit->set_layer(engine::LayerMask::NameToLayer(layer));
    hit->transform()->set_position({bounds.center().x, bounds.center().y, 0});
    hit->AddComponent<engine::BoxCollider2D>()->set_size(bounds.size());
    return hit;
  };
  const auto& cells = play_->Grid().Cells();
  for (size_t i = 0; i < p.cells.size() && i < cells.size(); ++i) {
    auto* hit = place(p.cells[i], "Grid")->AddComponent<MergeCellHit>();
    hit->row = cells[i].RowIndex;
    hit->column = cells[i].ColumnIndex;
  }
  const auto& slots = play_->Customers().Slots();
  for (size_t i = 0; i < p.counters.size(); ++i)
    place(p.counters[i].rect, "CustomerOrder")->AddComponent<MergeCounterHit>()->counter = slots[i].counterIndex;
}

void MergeLevelScreen::SyncCustomers() {
  Parts& p = *parts_;
  const auto& slots = play_->Customers().Slots();
  for (size_t i = 0; i < p.counters.size(); ++i) {
    auto& c = p.counters[i];
    const Merge::CustomerBehaviour* customer = nullptr;
    // Customers are matched to the counter by slot id, not by their place in the list. The loop
    // does not stop at a match, so a later one with the same id would win.
    for (const auto& each : play_->Customers().Customers())
      if (each->SlotId == slots[i].counterIndex) customer = each.get();
    c.customer->gameObject()->SetActive(customer != nullptr);
    if (!customer) {
      // Makes the next customer at this counter count as new, so the figure and the order are
      // drawn again.
      c.drawnCustomer = -1;
      continue;
    }
    // The figure and the dishes are rebuilt for another customer or another number of pending
    // dishes; the patience bar further down is set on each pass.
    if (c.drawnCustomer != customer->CustomerId || c.drawnOrder != customer->PendingOrder().size()) {
      c.drawnCustomer = customer->CustomerId;
      c.drawnOrder = customer->PendingOrder().size();
      c.figure->set_sprite(engine::Sprites::Get(CustomerSprite(customer->CustomerType)));
      for (int k = T(c.order)->childCount() - 1; k >= 0; --k) engine::Destroy(T(c.order)->GetChild(k)->gameObject());
      const auto& order = customer->PendingOrder();
      for (size_t k = 0; k < order.size(); ++k) {
        // Centres the row with 70 units between the dishes, which are 62 wide: two stand at -35
        // and 35.
        const float x = (static_cast<float>(k) - (static_cast<float>(order.size()) - 1) / 2) * 70;
        auto* chip = DishFace("OrderDish", T(c.order), setup_.play.grid.catalogue, order[k], {62, 62});
        chip->rectTransform()->set_anchoredPosition({x, 0});
        chip->set_raycastTarget(false);
      }
    }
    // A value of 0.4 gives a bar 88 units wide in orange. The limits belong to the lower colour:
    // exactly 0.5 is orange and exactly 0.2 is red.
    const float bar = std::clamp(customer->PatientBar(), 0.0f, 1.0f);
    c.barFill->rectTransform()->set_sizeDelta({220 * bar, 22});
    c.barFill->set_color(bar > 0.5f   ? viewkit::palette::kGreen
                         : bar > 0.2f ? viewkit::palette::kOrange
                                      : viewkit::palette::kRed);
  }
}

void MergeLevelScreen::SyncHud() {
  // Cleared before the model is read, so a change reported in the meantime is kept for the next
  // frame.
  hudDirty_ = false;
  auto& kitchen = play_->Kitchen();
  parts_->tokens->set_text(std::to_string(kitchen.TokenForUi()));
  parts_->served->set_text(std::to_string(kitchen.Served()) + "/" + std::to_string(kitchen.MaxCustomerToServe()));
}

void MergeLevelScreen::OnTip(const Merge::Kitchen::Signals::TextToolTipSignal& s) {
  // Of the tips sent over the hub, this label shows just the one for a full board.
  if (!parts_ || s.Key != "MergeEvent_BoardFull") return;
  const std::string text = Localization::GetWithArabicFix(s.Key);
  // An empty result or the key itself is taken as no translation, and the text sent with the
  // signal is shown instead.
  parts_->tip->set_text(text.empty() || text == s.Key ? s.Text : text);
  parts_->tip->gameObject()->SetActive(true);
  // Update counts these seconds down and then hides the label; a new tip starts the time over.
  tipLeft_ = 2.0f;
}

bool MergeLevelScreen::GameInfoShown() const { return parts_ && parts_->gameInfo.root->activeSelf(); }

bool MergeLevelScreen::EnergyRefillShown() const {
  return parts_ && parts_->refill.root && parts_->refill.root->activeSelf();
}

void MergeLevelScreen::ShowGameInfo() {
  // The dialogs shut one another out. With one at a time stopping the timer, closing it can start
  // the timer again without waking the level under another dialog.
  if (!play_ || paused_ || ResultShown() || ReviveShown() || GameInfoShown() || EnergyRefillShown()) return;
  play_->Timer().StopTimer();
  parts_->gameInfo.root->SetActive(true);
}

void MergeLevelScreen::CloseGameInfo() {
  if (!GameInfoShown()) return;
  parts_->gameInfo.root->SetActive(false);
  play_->Timer().StartTimer();
  // The resume signal follows the how-to-play and the pause dialog. Closing the refill or the
  // revive dialog starts the timer without it.
  Merge::Hub().Fire(Merge::Kitchen::Signals::LevelResumeSignal{});
}

void MergeLevelScreen::ShowEnergyRefill() {
  // The root is missing when the setup had no offer, and then nothing opens. Past this test
  // setup_.energyRefill is set, so it can be dereferenced below.
  if (!play_ || !parts_ || !parts_->refill.root || paused_ || ResultShown() || ReviveShown() || GameInfoShown() ||
      EnergyRefillShown())
    return;
  play_->Timer().StopTimer();
  const auto& energy = setup_.play.energy;
  const EnergyRefillOffer& offer = *setup_.energyRefill;
  // Counts as 0 without a balance callback. If the offer has no count of its own, a balance of 30
  // with a maximum of 50 gives 20 units. A balance at or above the maximum gives 0; the comparison
  // keeps the unsigned subtraction from wrapping.
  const uint32_t balance = energy.balance ? energy.balance() : 0;
  // Without a count of its own a refill fills the wallet up to its maximum.
  const uint32_t units = offer.refillCount > 0 ? static_cast<uint32_t>(offer.refillCount)
                                               : (offer.max > balance ? offer.max - balance : 0);
  parts_->refillTitle->set_text(
      Localization::ReplaceLocalizeWithArabicFix("MergeEvent_RefillGives", "{0}", std::to_string(units)));
  parts_->refillUnits->set_text("+" + std::to_string(units));
  parts_->refillEnergy->set_text(std::to_string(balance) + "/" + std::to_string(offer.max));
  parts_->refillMessage->set_text("");
  parts_->refill.root->SetActive(true);
}

void MergeLevelScreen::BuyEnergy() {
  // The popup exists only with an offer, so a shown popup means energyRefill can be dereferenced.
  // An offer without a buy callback ignores the click.
  if (!EnergyRefillShown() || !setup_.energyRefill->buy) return;
  const EnergyRefillOffer& offer = *setup_.energyRefill;
  switch (offer.buy()) {
    case EnergyRefillOffer::Answer::Bought:
      hudDirty_ = true;
      Merge::View::Signals::FireTreasuryUpdated();
      // Keeps the counters up for half a second after the popup closes, so the new amounts can be
      // seen there.
      KeepCountersAfterPurchase(0.5f);
      CloseEnergyRefill();
      parts_->tip->set_text(Localization::Get("mergeEventRefilled"));
      parts_->tip->gameObject()->SetActive(true);
      tipLeft_ = 2.0f;
      return;
    case EnergyRefillOffer::Answer::NotEnough: {
      const bool offline = offer.online && !offer.online();
      engine::Log::Write(engine::LogType::Warning, "[Merge-Event] - Insufficient wallet balance for currency Type: " +
                                                       std::to_string(offer.costType) +
                                                       (offline ? ". and there is internet also not available." : "."));
      // The store sells what is missing; offline it answers with the internet popup.
      if (setup_.openStore) {
        // The refill popup stays open under the store and its timer stays stopped, so the player
        // returns to the same offer. The message below is for a setup without a store.
        setup_.openStore();
        return;
      }
      parts_->refillMessage->set_text(
          Localization::Get(offline ? "MergeEvent_NoInternet" : "mergeEventRefillTooExpensive"));
      return;
    }
    case EnergyRefillOffer::Answer::NothingToBuy:
      parts_->refillMessage->set_text(Localization::Get("mergeEventEnergyFull"));
      return;
  }
}

void MergeLevelScreen::CloseEnergyRefill() {
  if (!EnergyRefillShown()) return;
  parts_->refill.root->SetActive(false);
  play_->Timer().StartTimer();
}

void MergeLevelScreen::Pause() {
  if (!play_ || paused_ || ResultShown() || ReviveShown() || GameInfoShown() || EnergyRefillShown()) return;
  // Besides marking the dialog as open, this shuts off the items' pointer input, as
  // MergeItemView::Grid then returns null.
  paused_ = true;
  play_->Timer().StopTimer();
  parts_->pause.root->SetActive(true);
}

void MergeLevelScreen::Resume() {
  if (!play_ || !paused_) return;
  paused_ = false;
  parts_->pause.root->SetActive(false);
  play_->Timer().StartTimer();
  Merge::Hub().Fire(Merge::Kitchen::Signals::LevelResumeSignal{});
}

bool MergeLevelScreen::ResultShown() const { return parts_ && parts_->result.root->activeSelf(); }

void MergeLevelScreen::AskToConfirm(bool quit) {
  Parts& p = *parts_;
  p.confirmQuit = quit;
  // Falls back to 0 in the question's text when there is no current level.
  const int levelNo = play_ && play_->Levels().CurrentLevel() ? play_->Levels().CurrentLevel()->levelNo : 0;
  p.confirmText->set_text(Localization::ReplaceLocalizeWithArabicFix(
      quit ? "MergeEvent_ConfirmQuit" : "MergeEvent_ConfirmRestart", "{0}", std::to_string(levelNo)));
  p.confirm.root->SetActive(true);
}

void MergeLevelScreen::Confirmed() {
  Parts& p = *parts_;
  p.confirm.root->SetActive(false);
  // Comes before the signal, so whatever reacts to the quit or the restart finds the score already
  // cleared.
  if (play_) play_->Score().Reset();
  if (p.confirmQuit)
    Merge::Hub().Fire(Merge::Kitchen::Signals::QuitSignal{true});
  else
    Merge::Hub().Fire(Merge::Kitchen::Signals::RestartSignal{});
}

// Closes one dialog per call. The confirmation is tested before paused_ because it lies over the
// pause dialog: the first call returns to the pause menu and the next resumes the level. False
// tells the caller that nothing was open.
bool MergeLevelScreen::CloseTopDialog() {
  if (GameInfoShown())
    CloseGameInfo();
  else if (EnergyRefillShown())
    CloseEnergyRefill();
  else if (parts_ && parts_->confirm.root->activeSelf())
    parts_->confirm.root->SetActive(false);
  else if (ReviveShown() && revive_)
    revive_->Decline();
  else if (ResultShown())
    Merge::Hub().Fire(Merge::Kitchen::Signals::QuitSignal{false});
  else if (paused_)
    Resume();
  else
    return false;
  return true;
}

void MergeLevelScreen::ShowResult(bool won, int64_t tokens) {
  // The level is over: its music stops with the result.
  music_.Pause();
  parts_->pause.root->SetActive(false);
  paused_ = false;
  parts_->resultTitle->set_text(Localization::GetWithArabicFix(won ? "MergeEvent_LevelWon" : "MergeEvent_LevelLost"));
  // Shows the amount that came with the signal, so resetting the score at the end does not change
  // what is on display.
  parts_->resultTokens->set_text(std::to_string(tokens));
  // A lost level can be tried again; a won one only goes on.
  parts_->restartButton->gameObject()->SetActive(!won);
  // With restart hidden after a win, the continue button moves to the middle.
  viewkit::PlaceRect(parts_->continueButton, {250, 80}, {won ? 0.0f : -140.0f, -120});
  parts_->result.root->SetActive(true);
  // The hub shows no token gain after a lost level.
  if (!won && play_) play_->Score().Reset();
}

void MergeLevelScreen::OnFinish(const Merge::Kitchen::Signals::LevelFinishSignal& s) {
  ShowResult(true, s.EarnedToken);
}
void MergeLevelScreen::OnFail(const Merge::Kitchen::Signals::LevelFailSignal& s) { ShowResult(false, s.EarnedToken); }

void MergeLevelScreen::OnQuit(const Merge::Kitchen::Signals::QuitSignal&) {
  // A second quit signal before the object is gone would otherwise destroy it and call onLeave
  // again.
  if (leaving_) return;
  leaving_ = true;
  if (play_) play_->Timer().StopTimer();
  // Copied out because setup_ belongs to the object destroyed on the next line, and the callback
  // is called after that.
  auto leave = setup_.onLeave;
  engine::Destroy(gameObject());
  if (leave) leave();
}

// Turns the noted step into a signal with the objects it points at. Update calls it when a step is
// waiting, and again after a change of screen size.
void MergeLevelScreen::ShowLessonStep() {
  const Merge::LevelFtueStep& step = *lessonStep_;
  Merge::GridManager& grid = play_->Grid();
  // Prefers the object of the item in the cell, so the lesson points at the dish itself, and falls
  // back to the tile when the cell is empty or its item is not drawn.
  const auto cellObject = [&](const Merge::RowColPosition& at) -> GameObject* {
    const Merge::Cell* cell = grid.GetCell(at.row, at.column);
    if (!cell) return nullptr;
    if (GameObject* item = ItemObject(cell->item)) return item;
    // The cell lies in the grid's own array, so its distance from the start is its index, which is
    // also the index of its tile.
    const auto index = static_cast<size_t>(cell - grid.Cells().data());
    return index < parts_->cells.size() ? parts_->cells[index]->gameObject() : nullptr;
  };
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  switch (step.interactionType) {
    case Merge::Interaction::TapOnCell:
    case Merge::Interaction::DoubleTapCell:
      first = cellObject(step.clickCell);
      break;
    case Merge::Interaction::DragToCell:
      first = cellObject(step.clickCell);
      second = cellObject(step.dragEndCell);
      break;
    case Merge::Interaction::DoubleTapOrDrag:
    case Merge::Interaction::DragToCounter:
      first = cellObject(step.clickCell);
      second = CounterObject(step.dragEndCell.row);
      // For steps that end at a counter, the row of dragEndCell holds the counter's index and the
      // column is not used.
      break;
    default:
      break;
  }
  // An object found by name replaces the step's cell as the first target; if none is found the
  // cell stays.
  if (!step.targetObjectName.empty())
    if (GameObject* named = GameObject::Find(step.targetObjectName)) first = named;
  auto signal = Merge::Signals::FtueSignal::Of(step);
  signal.showTapToContinue = lessonTapToContinue_;
  signal.handTapObject = engine::Ref<GameObject>(first);
  // A target that could not be resolved is left out, so the signal may carry two, one or none.
  for (GameObject* target : {first, second})
    if (target) signal.targets.emplace_back(target);
  // Set before the signal is fired, so that a hide coming in response is not overwritten
  // afterwards.
  lessonShown_ = true;
  lessonWidth_ = engine::Screen::width();
  lessonHeight_ = engine::Screen::height();
  Merge::Hub().Fire(signal);
}

void MergeLevelScreen::HideLessonStep() {
  // Taken before the fields are cleared. With no step noted or shown no signal is sent, so
  // OnDestroy can call this whether or not a lesson ran.
  const bool shown = lessonShown_ || lessonStep_;
  lessonStep_ = nullptr;
  lessonShown_ = false;
  if (shown) Merge::Hub().Fire(Merge::Signals::HideFtueSignal{});
}

// A null item, as from an empty cell, has no entry in the map and gives null like one that is not
// drawn yet.
GameObject* MergeLevelScreen::ItemObject(const Merge::CellItem* item) const {
  if (!parts_) return nullptr;
  auto it = parts_->items.find(item);
  return it == parts_->items.end() ? nullptr : it->second.get();
}

// Takes the position in the row of counters; a negative or too large value gives null.
GameObject* MergeLevelScreen::CounterObject(int counter) const {
  if (!parts_ || counter < 0 || static_cast<size_t>(counter) >= parts_->counters.size()) return nullptr;
  return parts_->counters[static_cast<size_t>(counter)].rect->gameObject();
}

// Tells where on the screen the current step wants its gesture, from the centres of the objects
// drawn. It asks the tutorial for the step instead of using lessonStep_, and gives nothing when
// there is no step or one of its ends is not drawn.
std::optional<MergeLevelScreen::LessonGesture> MergeLevelScreen::LessonStepGesture() const {
  const Merge::LevelFtueStep* step = play_ ? play_->Tutorial().Step() : nullptr;
  if (!step) return std::nullopt;
  const auto centre = [](const GameObject* go) -> std::optional<Vector2> {
    auto* rect = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    return engine::ui::RectTransformUtility::ScreenBounds(rect, nullptr).center();
  };
  const auto cell = [&](const Merge::RowColPosition& at) -> std::optional<Vector2> {
    const Merge::Cell* c = play_->Grid().GetCell(at.row, at.column);
    // Stricter than ShowLessonStep: an empty cell gives no point, as there is no fall back to the
    // tile. That holds for the end of a drag to a cell as well.
    return c && c->item ? centre(ItemObject(c->item)) : std::nullopt;
  };
  const std::optional<Vector2> from = cell(step->clickCell);
  if (!from) return std::nullopt;
  switch (step->interactionType) {
    case Merge::Interaction::TapOnCell:
      return LessonGesture{*from, *from};
    case Merge::Interaction::DoubleTapCell:
    case Merge::Interaction::DoubleTapOrDrag:
      // A step that accepts either a double tap or a drag is answered with the double tap, so both
      // ends are the same point.
      return LessonGesture{*from, *from, false, true};
    case Merge::Interaction::DragToCell:
      if (const std::optional<Vector2> to = cell(step->dragEndCell)) return LessonGesture{*from, *to, true};
      return std::nullopt;
    case Merge::Interaction::DragToCounter:
      if (const std::optional<Vector2> to = centre(CounterObject(step->dragEndCell.row)))
        return LessonGesture{*from, *to, true};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace mergeviews
