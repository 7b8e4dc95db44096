#pragma once
// The records of the customer model: one CustomerDetail per customer and
// table, and the record of one customer's dessert order.
//
// A level holds every customer twice (see CustomerHandler): the live record,
// which deliveries and the customer character change, and a separate totals
// record that keeps the order as loaded and the full patience. Both are
// CustomerDetail. Records are shared by pointer: the live table, the list of
// placed customers and the customer character hold the same object.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CustomerDetail {
 public:
  CustomerDetail(int id, int numberOfItemOrdered, const std::vector<int>& itemID, bool isSpawned, bool isOrdered,
                 bool isServed, bool isWaitingTimeOver, float waitingTime, float spawnTime, int billAmount,
                 int tipAmount, bool isCoinCollected, int xp, int tipTimeIncreased, bool isOrderedSpecialItem,
                 bool isServedSpecialItem, int specialItemID, bool isWaitingTimeOverForSpecialItem);

  // The analytics name of a pasta-street product; empty for any other id.
  static std::string_view ProductName(int productId);
  // The names of the ids joined by ","; an id without a name leaves an empty
  // piece, so its separators stay.
  static std::string BuildItemName(const std::vector<int>& itemID);

  // Equals the record's index in both tables.
  int id;
  int numberOfItemOrdered;
  float waitingTime;  // seconds; live: patience left, totals: the full patience
  float spawnTime;    // the whole second of the spawn clock from which the customer may come
  // The order. Absent (the game's null list) only when some code dropped it;
  // the order repair creates it again.
  std::optional<std::vector<int>> itemID;
  bool isSpawned;
  bool isOrdered;
  bool isServed;
  bool isWaitingTimeOver;
  int billAmount;  // coins
  int tipAmount;   // coins, 0 or 4
  bool isCoinCollected;
  int xp;
  float tipTimeIncreased;  // seconds of the tip-time upgrade added to waitingTime
  bool isOrderedSpecialItem;
  bool isServedSpecialItem;
  int specialItemID;
  std::string itemName;
  bool isWaitingTimeOverForSpecialItem;
  float heartMeter;  // the patience the record was created with

  // What the customer leaves on the counter: the bill and the tip, and with
  // a tip the upgrade's `extraTip` too. The stack laid down and the end of
  // level's count of coins not yet picked up both read it, so they agree.
  int CoinsLeftOnCounter(int extraTip) const { return billAmount + tipAmount + (tipAmount >= 1 ? extraTip : 0); }

  // --- Properties -----------------------------------------------------------
  int Id() const { return id; }
  void set_Id(int v) { id = v; }
  int NumberOfItemOrdered() const { return numberOfItemOrdered; }
  void set_NumberOfItemOrdered(int v) { numberOfItemOrdered = v; }
  float WaitingTime() const { return waitingTime; }
  void set_WaitingTime(float v) { waitingTime = v; }
  float SpawnTime() const { return spawnTime; }
  void set_SpawnTime(float v) { spawnTime = v; }
  const std::optional<std::vector<int>>& ItemID() const { return itemID; }
  void set_ItemID(std::optional<std::vector<int>> v) { itemID = std::move(v); }
  bool IsSpawned() const { return isSpawned; }
  void set_IsSpawned(bool v) { isSpawned = v; }
  bool IsOrdered() const { return isOrdered; }
  void set_IsOrdered(bool v) { isOrdered = v; }
  bool IsServed() const { return isServed; }
  void set_IsServed(bool v) { isServed = v; }
  bool IsWaitingTimeOver() const { return isWaitingTimeOver; }
  void set_IsWaitingTimeOver(bool v) { isWaitingTimeOver = v; }
  int BillAmount() const { return billAmount; }
  void set_BillAmount(int v) { billAmount = v; }
  int TipAmount() const { return tipAmount; }
  void set_TipAmount(int v) { tipAmount = v; }
  bool IsCoinCollected() const { return isCoinCollected; }
  void set_IsCoinCollected(bool v) { isCoinCollected = v; }
  int XP() const { return xp; }
  void set_XP(int v) { xp = v; }
  float TipTimeIncreased() const { return tipTimeIncreased; }
  void set_TipTimeIncreased(float v) { tipTimeIncreased = v; }
  bool IsOrderedSpecialItem() const { return isOrderedSpecialItem; }
  void set_IsOrderedSpecialItem(bool v) { isOrderedSpecialItem = v; }
  bool IsServedSpecialItem() const { return isServedSpecialItem; }
  void set_IsServedSpecialItem(bool v) { isServedSpecialItem = v; }
  int SpecialItemID() const { return specialItemID; }
  void set_SpecialItemID(int v) { specialItemID = v; }
  const std::string& ItemName() const { return itemName; }
  void set_ItemName(std::string v) { itemName = std::move(v); }
  bool IsWaitingTimeOverForSpecialItem() const { return isWaitingTimeOverForSpecialItem; }
  void set_IsWaitingTimeOverForSpecialItem(bool v) { isWaitingTimeOverForSpecialItem = v; }
  float HeartMeter() const { return heartMeter; }
  void set_HeartMeter(float v) { heartMeter = v; }
};

using CustomerDetailPtr = std::shared_ptr<CustomerDetail>;
// A customer table: index = the record's id.
using CustomerTable = std::vector<CustomerDetailPtr>;

// One customer's dessert (special-item) order. Order building opens it, the
// dessert's own timer drains it and the kitchens serve it; the customer
// character holds at most one.
class SpecialItemDetail {
 public:
  SpecialItemDetail(int customerId, int itemId, int customerNumber, float spawnTime, bool isOrdered, float waitingTime,
                    bool isServed, bool isTimeOver)
      : customerId(customerId),
        itemId(itemId),
        customerNumber(customerNumber),
        spawnTime(spawnTime),
        isOrdered(isOrdered),
        waitingTime(waitingTime),
        isServed(isServed),
        isTimeOver(isTimeOver) {}

  int customerId;      // the customer's row
  int itemId;          // the dessert's product id
  int customerNumber;  // the customer character's slot
  float spawnTime;     // seconds of the frame clock
  bool isOrdered;
  float waitingTime;  // seconds
  bool isServed;
  bool isTimeOver;

  int CustomerId() const { return customerId; }
  void set_CustomerId(int v) { customerId = v; }
  int ItemId() const { return itemId; }
  void set_ItemId(int v) { itemId = v; }
  int CustomerNumber() const { return customerNumber; }
  void set_CustomerNumber(int v) { customerNumber = v; }
  float SpawnTime() const { return spawnTime; }
  void set_SpawnTime(float v) { spawnTime = v; }
  bool IsOrdered() const { return isOrdered; }
  void set_IsOrdered(bool v) { isOrdered = v; }
  float WaitingTime() const { return waitingTime; }
  void set_WaitingTime(float v) { waitingTime = v; }
  bool IsServed() const { return isServed; }
  void set_IsServed(bool v) { isServed = v; }
  bool IsTimeOver() const { return isTimeOver; }
  void set_IsTimeOver(bool v) { isTimeOver = v; }
};
