#pragma once
// The board of a merge level: rows × columns cells (row 0 at the bottom,
// colours in a repeating diagonal pattern), the grocery basket in one of
// them, and the dishes the player drags, merges, swaps and serves.
//
// A drop (the views find what lies under the dish: a cell of the "Grid"
// layer or a counter of the "CustomerOrder" layer) decides:
//   nothing, a counter without a customer, the basket's cell -> back to its cell
//   a counter with a customer -> offered to that customer (DishTryToServeSignal)
//   a free cell                -> moved there
//   the same dish at the same level in another cell -> merged one level up there
//   a top-level twin           -> the merge-fail effect, then the two swap
//   another dish               -> the two swap (its own cell: stays)
// A double tap offers the dish to any customer; the least patient one who
// wants it is answered, the dish flies there in 0.2 seconds and is offered at
// that counter. A refused dish goes back to its cell and can be touched again.
// A tap on the basket makes one dish (paid with energy when the energy system
// is on; given back when the board is full, which shows the board-full tip).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/Random.h"
#include "events/merge/board/BoardSignals.h"
#include "events/merge/board/Dishes.h"
#include "events/merge/data/ProbabilitySystems.h"

namespace Corvane::Modules::MergeEvent {

class LevelManager;
class CustomerManager;

struct Cell {
  int RowIndex = 0;
  int ColumnIndex = 0;
  int colorIndex = 0;
  std::string name;
  CellItem* item = nullptr;
  bool IsOccupied() const { return item != nullptr; }
};

// What a dropped dish landed on.
struct DropTarget {
  enum class Kind { None, Cell, Counter };
  Kind kind = Kind::None;
  int row = -1;
  int column = -1;
  int counter = -1;
  static DropTarget Nothing() { return {}; }
  static DropTarget AtCell(int r, int c) { return {Kind::Cell, r, c, -1}; }
  static DropTarget AtCounter(int counter) { return {Kind::Counter, -1, -1, counter}; }
};

class BoardTutorial;

class GridManager {
 public:
  static constexpr float kFlightSeconds = 0.2f;

  struct Settings {
    DishCatalogue catalogue;
    int tileColorCount = 2;
    std::string keyMergeTip = "MergeEvent_BoardFull";
    std::string txtMergeTip = "The board is full! Merge dishes to make room.";
    std::string keyGenerate = "MergeEvent_TapBasket";
    std::string txtGenerate = "Tap the basket to make a dish";
  };
  // The event's energy wallet, as the basket pays with it.
  struct Energy {
    std::function<bool()> isActive;
    std::function<uint32_t()> consumption;
    std::function<bool(uint32_t)> canConsume;
    std::function<bool(uint32_t)> consume;
    std::function<void(uint32_t)> giveBack;
    // Opens the energy store (a dialog over the level).
    std::function<void()> openStore;
    // The wallet's balance, for the HUD.
    std::function<uint32_t()> balance;
  };
  struct Flight {
    DishItem* dish = nullptr;
    int counter = 0;
    float left = kFlightSeconds;
  };

  GridManager(LevelManager& levels, CustomerManager& customers, Settings settings, Energy energy,
              engine::RandomGenerator random);
  ~GridManager();
  GridManager(const GridManager&) = delete;
  GridManager& operator=(const GridManager&) = delete;

  // The cells of the level's grid size (before the level starts).
  void BuildLayout();
  // A frame: the basket's batches, perishing (game time) and flights (frame time).
  void Frame(float gameSeconds, float frameSeconds);

  // --- pointer input on a board item (the views) ---
  void PointerDown(CellItem& item);
  void PointerUp(CellItem& item);
  // False when the item may not be dragged (the basket, a dish not taking input).
  bool BeginDrag(CellItem& item);
  void EndDrag(CellItem& item, const DropTarget& target);
  // A click at real time `now` (seconds); the second within 0.5 s is a double tap.
  void Click(CellItem& item, float now);

  Cell* GetCell(int row, int col);
  // Makes `dish` in the free `cell` (the basket's choice, the tutorial's dishes).
  DishItem* GenerateDishOnPlace(Cell& cell, const Dish& dish);
  const std::vector<Cell>& Cells() const { return cells_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  // The dishes in the cells, in cell order, at their current level.
  std::vector<Dish> GetDishesFromTheGrid() const;
  DishGenerator* Generator() { return generator_.get(); }
  const std::vector<std::unique_ptr<DishItem>>& Dishes() const { return dishes_; }
  const std::vector<DishItem*>& ServedDishes() const { return servedDishItem_; }
  const std::vector<Flight>& Flights() const { return flights_; }
  // Moves on with every change the views draw.
  uint64_t Revision() const { return revision_; }
  // The level is over: the basket stops and the board empties.
  void OnLevelComplete();
  void OnLevelFailed() { OnLevelComplete(); }
  CustomerManager& Customers() { return *customers_; }

  // The level's lesson, which lets through only the gesture its step teaches
  // (none: every gesture).
  BoardTutorial* tutorial = nullptr;

  // Sounds by id, and the merge-fail effect on a dish (optional).
  std::function<void(const std::string&)> playSound;
  std::function<void(const DishItem&)> onMergeFail;

 private:
  void OnLevelStart(const Kitchen::Signals::LevelStartSignal&);
  void OnAllCustomersLeft(const Customers::Signals::AllCustomerExistedSignal&);
  void OnAccepted(const Foods::Signals::DishAcceptedSignal& signal);
  void OnRejected(const Foods::Signals::DishRejectedSignal& signal);
  void OnPossibleCustomer(const Foods::Signals::PossibleCustomerForDoubleTapSignal& signal);

  bool FtueRunning() const;
  bool MakeDish();
  void RemoveDish(DishItem* dish);
  void ClickGenerator();
  void AddServed(DishItem* dish);
  DishItem* FindServed(const Dish& dish, int row, int col) const;
  void RemoveServed(DishItem* dish);
  void Place(Cell& cell, CellItem& item);
  void Changed() { ++revision_; }

  LevelManager* levels_;
  CustomerManager* customers_;
  Settings settings_;
  Energy energy_;
  engine::RandomGenerator random_;
  std::unique_ptr<GenerationProbabilitySystem> generationProbability_;
  DishDisappearSetting disappear_;
  std::vector<Cell> cells_;
  int rows_ = 0;
  int columns_ = 0;
  std::unique_ptr<DishGenerator> generator_;
  std::vector<std::unique_ptr<DishItem>> dishes_;
  std::vector<DishItem*> servedDishItem_;
  std::vector<Flight> flights_;
  uint64_t revision_ = 0;
};

}  // namespace Corvane::Modules::MergeEvent
