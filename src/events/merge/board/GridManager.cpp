/*
 * Runs the merge board from level start to level end: the basket puts dishes into free cells, the
 * player's drops and taps move, merge, swap or offer them, and the customers' answers come back as
 * signals. dishes_ and generator_ own the items, while the cells, the served list and the flights
 * hold raw pointers that must go before the item does. An offered dish keeps its cell and waits in
 * servedDishItem_ for the answer. BuildLayout has to run before the level-start signal, and again
 * after OnLevelComplete, which throws the cells away.
 */
#include "events/merge/board/GridManager.h"

#include <algorithm>

#include "core/signals/SignalManager.h"
#include "engine/core/Log.h"
#include "events/merge/board/BoardTutorial.h"
#include "events/merge/board/Customers.h"
#include "events/merge/board/LevelManager.h"

namespace Corvane::Modules::MergeEvent {
namespace {
using namespace Foods::Signals;
using namespace Kitchen::Signals;
using namespace Customers::Signals;
}  // namespace

GridManager::GridManager(LevelManager& levels, CustomerManager& customers, Settings settings, Energy energy,
                         engine::RandomGenerator random)
    : levels_(&levels),
      customers_(&customers),
      settings_(std::move(settings)),
      energy_(std::move(energy)),
      random_(random) {
  auto& hub = Hub();
  hub.SubscribeSignal(this, &GridManager::OnLevelStart);
  hub.SubscribeSignal(this, &GridManager::OnAllCustomersLeft);
  hub.SubscribeSignal(this, &GridManager::OnAccepted);
  hub.SubscribeSignal(this, &GridManager::OnRejected);
  hub.SubscribeSignal(this, &GridManager::OnPossibleCustomer);
}

// The hub was given `this`, so each subscription of the constructor needs its counterpart here; a
// handler added there must be added here too.
GridManager::~GridManager() {
  auto& hub = Hub();
  hub.UnsubscribeSignal(this, &GridManager::OnLevelStart);
  hub.UnsubscribeSignal(this, &GridManager::OnAllCustomersLeft);
  hub.UnsubscribeSignal(this, &GridManager::OnAccepted);
  hub.UnsubscribeSignal(this, &GridManager::OnRejected);
  hub.UnsubscribeSignal(this, &GridManager::OnPossibleCustomer);
}

bool GridManager::FtueRunning() const { return levels_->EventProgression().isFtueRunning; }

void GridManager::BuildLayout() {
  const GridSize size = levels_->GetGridSize();
  rows_ = size.rows;
  columns_ = size.columns;
  cells_.clear();
  // At least one colour, because the modulo below would divide by 0. With 2 colours, cell 1_2 gets
  // (1 + 2) % 2 = 1.
  const int colours = std::max(1, settings_.tileColorCount);
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < columns_; ++c)
      cells_.push_back(Cell{r, c, (r + c) % colours, std::to_string(r) + "_" + std::to_string(c), nullptr});
  Changed();
}

// Cells lie row by row, so the index is col + row * columns_. The column needs its own upper
// check: with 5 columns, column 5 of row 0 would otherwise give index 5, which is cell 1_0. A row
// past the end gives an index beyond the vector and so null. The pointer holds until cells_ is
// rebuilt or cleared.
Cell* GridManager::GetCell(int row, int col) {
  if (row < 0 || col < 0 || col >= columns_) return nullptr;
  const size_t index = static_cast<size_t>(col + row * columns_);
  return index < cells_.size() ? &cells_[index] : nullptr;
}

// Links both ways, cell to item and item to cell, but leaves the item's former cell untouched; a
// caller that moves an item must empty or refill that cell itself.
void GridManager::Place(Cell& cell, CellItem& item) {
  cell.item = &item;
  item.RowIdx = cell.RowIndex;
  item.ColumnIdx = cell.ColumnIndex;
}

void GridManager::OnLevelStart(const LevelStartSignal&) {
  generator_ = std::make_unique<DishGenerator>();
  generator_->onDishReadyToPlace = [this] { return MakeDish(); };
  generator_->dishGeneration = levels_->GetDishGenerationInfo();
  // The first automatic batch waits a full interval instead of coming at once.
  generator_->autoGenerateTimer = generator_->dishGeneration.interval;
  generator_->canGenerateFood = true;
  // Has to be read before the lesson's dishes are made below, as GenerateDishOnPlace builds each
  // dish from it.
  disappear_ = levels_->GetDishDisappearSettings();
  generationProbability_ = std::make_unique<GenerationProbabilitySystem>(levels_->GetDishGenerationProbability(),
                                                                         levels_->GetOrderDishAskProbability(),
                                                                         engine::RandomGenerator(random_.NextUInt()));

  int row = levels_->Event().groceryBasketLocation.rows;
  int col = levels_->Event().groceryBasketLocation.columns;
  const LevelFtueInfo* ftue = levels_->levelFtueInfo();
  // The customers raise the tutorial flag after the board is laid out.
  const bool lesson = FtueRunning() || customers_->LessonDue();
  if (lesson && ftue) {
    row = ftue->dishGeneratorPosition.row;
    col = ftue->dishGeneratorPosition.column;
  }
  Cell* cell = row < rows_ && col < columns_ ? GetCell(row, col) : nullptr;
  if (!cell) {
    engine::Log::Write(engine::LogType::Warning, "[Merge-Event] The basket's cell " + std::to_string(row) + "_" +
                                                     std::to_string(col) + " is off the board; placed at 0_0");
    // Still null when the layout has no cells; the basket then exists but stands nowhere.
    cell = GetCell(0, 0);
  }
  // The basket takes its cell before the planned dishes, so one planned for the same cell is
  // skipped and can't overwrite it.
  if (cell) Place(*cell, *generator_);
  if (lesson && ftue)
    for (const auto& planned : ftue->ftueDishToGenerate)
      if (Cell* at = planned.row < rows_ && planned.column < columns_ ? GetCell(planned.row, planned.column) : nullptr;
          at && !at->IsOccupied())
        GenerateDishOnPlace(*at, Dish{planned.id, planned.level});
  Changed();
}

void GridManager::OnAllCustomersLeft(const AllCustomerExistedSignal&) {
  if (generator_) generator_->canGenerateFood = false;
}

DishItem* GridManager::GenerateDishOnPlace(Cell& cell, const Dish& dish) {
  // The range may be given in either order: min 9 and max 5 become lo 5 and hi 9, and the draw
  // gets 5 and 10 as its bounds.
  const int lo = std::min(disappear_.disappearRange.min, disappear_.disappearRange.max);
  const int hi = std::max(disappear_.disappearRange.min, disappear_.disappearRange.max);
  auto item = std::make_unique<DishItem>(dish, disappear_, random_.Next(lo, hi + 1));
  // The result is not checked, so a dish that can't go up is still placed, at the level its
  // constructor gave it.
  item->UpgradeItem(settings_.catalogue);
  DishItem* made = item.get();
  // Only the owning pointer moves into the list, so `made` stays valid here and when the list
  // later grows.
  dishes_.push_back(std::move(item));
  Place(cell, *made);
  Changed();
  return made;
}

// The basket's callback, for taps and automatic batches alike. It picks a random free cell, then
// lets the probability system choose the dish from what customers ask for and what is already on
// the board. False means a full board; ClickGenerator relies on it to give the energy back.
bool GridManager::MakeDish() {
  std::vector<Cell*> free;
  for (auto& cell : cells_)
    if (!cell.IsOccupied()) free.push_back(&cell);
  if (free.empty()) {
    Hub().Fire(TextToolTipSignal{settings_.txtMergeTip, settings_.keyMergeTip});
    return false;
  }
  Cell* cell = free[static_cast<size_t>(random_.Next(static_cast<int>(free.size())))];
  const std::vector<Dish> asked = customers_->GetOrderedDishes();
  const std::vector<Dish> onBoard = GetDishesFromTheGrid();
  const Dish dish = generationProbability_ ? generationProbability_->GetDishToGenerate(&asked, &onBoard) : Dish{};
  GenerateDishOnPlace(*cell, dish);
  if (playSound) playSound("ItemSpawn");
  return true;
}

std::vector<Dish> GridManager::GetDishesFromTheGrid() const {
  std::vector<Dish> dishes;
  // Place is only ever given the basket or a DishItem, so whatever is not the basket can be cast
  // to a dish.
  for (const auto& cell : cells_)
    if (cell.item && !cell.item->IsGenerator()) dishes.push_back(static_cast<const DishItem*>(cell.item)->Current());
  return dishes;
}

// Destroys the dish, so its raw pointers go first: the cell (only if it still holds this very
// dish), the served list and the flights. The owner is erased last, and the caller must not touch
// `dish` afterwards.
void GridManager::RemoveDish(DishItem* dish) {
  if (Cell* cell = GetCell(dish->RowIdx, dish->ColumnIdx); cell && cell->item == dish) cell->item = nullptr;
  std::erase(servedDishItem_, dish);
  std::erase_if(flights_, [dish](const Flight& f) { return f.dish == dish; });
  std::erase_if(dishes_, [dish](const auto& owned) { return owned.get() == dish; });
  Changed();
}

void GridManager::Frame(float gameSeconds, float frameSeconds) {
  if (generator_) generator_->CheckForDishGeneration(gameSeconds, FtueRunning());
  // Perished dishes are gathered first, since RemoveDish erases from dishes_ and would break the
  // loop over it.
  std::vector<DishItem*> perished;
  for (auto& dish : dishes_) {
    const bool handedOver =
        std::find(servedDishItem_.begin(), servedDishItem_.end(), dish.get()) != servedDishItem_.end();
    const bool wasShown = dish->CountdownShown();
    // A dish offered to a customer doesn't tick, so it can't perish while its answer is pending.
    if (!handedOver && dish->TickPerish(gameSeconds, FtueRunning())) perished.push_back(dish.get());
    if (wasShown != dish->CountdownShown()) Changed();
  }
  for (DishItem* dish : perished) RemoveDish(dish);

  if (flights_.empty()) return;
  std::vector<Flight> landed;
  for (auto& flight : flights_) {
    // Flights use frame time, not game time, so they go on while the game clock stands still. A
    // flight with 0.2 left lands at once in a frame of 0.25.
    flight.left -= frameSeconds;
    if (flight.left <= 0) landed.push_back(flight);
  }
  // Landed flights leave the list before any signal goes out, because an answer can change
  // flights_ through RemoveDish or OnLevelComplete.
  std::erase_if(flights_, [](const Flight& f) { return f.left <= 0; });
  for (const Flight& flight : landed) {
    // An earlier answer of this frame may have cleared the board.
    if (std::none_of(dishes_.begin(), dishes_.end(), [&](const auto& d) { return d.get() == flight.dish; })) continue;
    Changed();
    Hub().Fire(DishTryToServeSignal{flight.dish->DishId(), flight.dish->DishUpgradeLevel(), flight.counter,
                                    flight.dish->RowIdx, flight.dish->ColumnIdx});
  }
}

void GridManager::PointerDown(CellItem& item) {
  auto* dish = dynamic_cast<DishItem*>(&item);
  if (dish && !dish->isInteractionAllowed) return;
  item.isDowned = true;
  // Shows the touched dish in the tooltip; the basket has no such view and only keeps its pressed
  // state.
  if (dish) Hub().Fire(UpdateToolTipViewSignal{dish->DishId(), dish->DishUpgradeLevel()});
}

void GridManager::PointerUp(CellItem& item) { item.isDowned = false; }

bool GridManager::BeginDrag(CellItem& item) {
  auto* dish = dynamic_cast<DishItem*>(&item);
  if (!dish || !dish->isInteractionAllowed) return false;
  if (tutorial && !tutorial->AllowsDrag(item)) return false;
  dish->IsDragging = true;
  Changed();
  return true;
}

void GridManager::EndDrag(CellItem& item, const DropTarget& target) {
  auto* dish = dynamic_cast<DishItem*>(&item);
  if (!dish || !dish->IsDragging) return;
  // Cleared before any of the returns below, so a refused drop still ends the drag. The dish kept
  // its cell throughout, so simply returning puts it back there.
  dish->IsDragging = false;
  Changed();
  Cell* own = GetCell(dish->RowIdx, dish->ColumnIdx);
  if (target.kind == DropTarget::Kind::None || !own) return;  // back to its cell
  if (tutorial && !tutorial->AllowsDrop(target)) return;
  if (target.kind == DropTarget::Kind::Counter) {
    const auto& slots = customers_->Slots();
    auto counter = std::find_if(slots.begin(), slots.end(),
                                [&](const FoodCounter& c) { return c.counterIndex == target.counter; });
    if (counter == slots.end() || counter->IsAvailable) return;
    engine::Log::Write(engine::LogType::Log,
                       "[Merge-Event] Dropped on customer counter " + std::to_string(target.counter));
    // Listed before the signal goes out, since the answer finds the dish through FindServed and
    // would otherwise miss it.
    AddServed(dish);
    Hub().Fire(
        DishTryToServeSignal{dish->DishId(), dish->DishUpgradeLevel(), target.counter, dish->RowIdx, dish->ColumnIdx});
    return;
  }
  Cell* cell = target.row >= 0 && target.row < rows_ ? GetCell(target.row, target.column) : nullptr;
  if (!cell || (cell->item && cell->item->IsGenerator())) return;
  if (!cell->IsOccupied()) {
    // During the tutorial a drop on the grid can only merge; moving to a free cell and swapping
    // are both held back.
    if (FtueRunning()) return;
    // Place doesn't empty the old cell, which would go on pointing at the moved dish.
    own->item = nullptr;
    Place(*cell, *dish);
    return;
  }
  auto* other = dynamic_cast<DishItem*>(cell->item);
  if (!other || other == dish) return;
  // The dish lying in the target cell goes up and the dragged one is destroyed: two of level 2
  // leave one of level 3 there and free the dragged dish's cell. At the top level the upgrade
  // fails and the code runs on to the swap.
  if (other->DishId() == dish->DishId() && other->DishUpgradeLevel() == dish->DishUpgradeLevel()) {
    if (other->UpgradeItem(settings_.catalogue)) {
      RemoveDish(dish);
      if (playSound) playSound("ItemMerge");
      if (tutorial) tutorial->Merged();
      return;
    }
    if (onMergeFail) onMergeFail(*other);
  }
  if (FtueRunning()) return;
  // Both cells are overwritten, so neither has to be emptied first.
  Place(*own, *other);
  Place(*cell, *dish);
}

// The tutorial can block a tap, and hears of a dish's first tap as well as its second. Only the
// second one offers the dish, with counter -1 because no customer is chosen yet;
// OnPossibleCustomer then supplies the counter.
void GridManager::Click(CellItem& item, float now) {
  if (tutorial && !tutorial->AllowsTap(item)) return;
  if (item.IsGenerator()) {
    ClickGenerator();
    if (tutorial) tutorial->Tapped(item);
    return;
  }
  auto* dish = static_cast<DishItem*>(&item);
  if (!dish->isInteractionAllowed) return;
  if (tutorial) tutorial->Tapped(item);
  if (!dish->IsSecondTap(now, true)) return;
  AddServed(dish);
  Hub().Fire(DishTryToServeSignal{dish->DishId(), dish->DishUpgradeLevel(), -1, dish->RowIdx, dish->ColumnIdx});
}

// Payment comes before the dish: if the board turns out full, the same cost is given back and no
// consumption signal is sent. A missing canConsume or consume counts as unable to pay and leads to
// the store, a missing consumption as a cost of 1, and a missing isActive makes the tap free.
void GridManager::ClickGenerator() {
  if (!generator_) return;
  Hub().Fire(TextToolTipSignal{settings_.txtGenerate, settings_.keyGenerate});
  bool made = false;
  if (energy_.isActive && energy_.isActive()) {
    const uint32_t cost = energy_.consumption ? energy_.consumption() : 1;
    if (!energy_.canConsume || !energy_.canConsume(cost) || !energy_.consume || !energy_.consume(cost)) {
      if (energy_.openStore) energy_.openStore();
      return;
    }
    made = generator_->GenerateDishes(1);
    if (made)
      Hub().Fire(EnergyConsumptionSignal{cost});
    else if (energy_.giveBack)
      energy_.giveBack(cost);
  } else {
    made = generator_->GenerateDishes(1);
  }
  if (playSound) playSound(made ? "GroceryTap" : "GroceryTapFail");
}

// Keeps one entry per dish, so an offer repeated before its answer doesn't add a second.
void GridManager::AddServed(DishItem* dish) {
  if (std::find(servedDishItem_.begin(), servedDishItem_.end(), dish) != servedDishItem_.end()) {
    engine::Log::Write(engine::LogType::Log,
                       "[Merge-Event] Error while adding item to the servedDishItem: Dish may already present in the "
                       "list");
    return;
  }
  servedDishItem_.push_back(dish);
}

// Answers carry no pointer, only kind, level and cell; the cell tells apart two equal dishes
// offered at the same time.
DishItem* GridManager::FindServed(const Dish& dish, int row, int col) const {
  for (DishItem* served : servedDishItem_)
    if (served->DishId() == dish.id && served->DishUpgradeLevel() == dish.level && served->RowIdx == row &&
        served->ColumnIdx == col)
      return served;
  return nullptr;
}

void GridManager::RemoveServed(DishItem* dish) {
  if (!dish || std::find(servedDishItem_.begin(), servedDishItem_.end(), dish) == servedDishItem_.end()) {
    engine::Log::Write(engine::LogType::Log, "[Merge-Event] Error while removing dish item from the servedDishItem");
    return;
  }
  std::erase(servedDishItem_, dish);
}

void GridManager::OnPossibleCustomer(const PossibleCustomerForDoubleTapSignal& signal) {
  DishItem* dish = FindServed(signal.dish, signal.RowIdx, signal.ColumnIdx);
  if (!dish) return;
  // Locked for the flight, so it can't be dragged or tapped before the customer answers;
  // OnRejected unlocks it.
  dish->isInteractionAllowed = false;
  flights_.push_back(Flight{dish, signal.CounterIndex, kFlightSeconds});
  Changed();
}

void GridManager::OnAccepted(const DishAcceptedSignal& signal) {
  DishItem* dish = FindServed(signal.dish, signal.RowIdx, signal.ColumnIdx);
  if (!dish) {
    // With null this removes nothing and only logs the unmatched answer.
    RemoveServed(nullptr);
    return;
  }
  RemoveDish(dish);
}

void GridManager::OnRejected(const DishRejectedSignal& signal) {
  DishItem* dish = FindServed(signal.dish, signal.RowIdx, signal.ColumnIdx);
  if (dish) dish->isInteractionAllowed = true;
  // Off the served list, the dish can be offered anew and its perishing ticks again.
  RemoveServed(dish);
  Changed();
}

void GridManager::OnLevelComplete() {
  if (generator_) generator_->StopGeneration();
  // Raw pointers in the cells, the served list and the flights are dropped before the dishes and
  // basket they point to are destroyed.
  for (auto& cell : cells_) cell.item = nullptr;
  servedDishItem_.clear();
  flights_.clear();
  dishes_.clear();
  generator_.reset();
  cells_.clear();
  Changed();
}

}  // namespace Corvane::Modules::MergeEvent
