// The handler's life cycle and the building of the level's customer table.

#include "gameplay/customers/handler/CustomerHandler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string_view>

#include "app/splash/ServerDataHandler.h"
#include "contracts/Contract.h"
#include "contracts/Customers.h"
#include "contracts/UpgradeCatalogue.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "gameplay/customers/handler/CustomerService.h"
#include "gameplay/level/data/LevelData.h"
#include "gameplay/level/session/GameManager.h"
#include "gameplay/level/session/LevelRandom.h"
#include "state/global/Global.h"

namespace {

constexpr int kLastNormalStreet = 23;
// Every extra customer of an interior upgrade lengthens the level this much (seconds).
constexpr float kSecondsPerUpgradeCustomer = 7.0f;
// Extra customers come this many seconds after the customer before them.
constexpr float kUpgradeCustomerSpacing = 5.0f;
// The products that a pasta-street dessert demand can name.
constexpr int kSpecialItem1 = 10;
constexpr int kSpecialItem2 = 11;

std::string_view TrimBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A whole number as the level files write it: blanks around it and a sign allowed.
bool ParseWholeNumber(std::string_view text, int& out) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// What a level row becomes, or why it cannot become a record.
struct RowValues {
  int id = 0;
  int itemCount = 0;
  int waitingTime = 0;
  int spawnTime = 0;
  std::vector<int> items;
};

std::optional<std::string> ReadRow(int rowIndex, RowValues& values) {
  if (rowIndex >= static_cast<int>(LevelData::level.size())) return std::string("the row is missing");
  const LevelData::Row& row = LevelData::level[static_cast<size_t>(rowIndex)];
  for (size_t cell = 0; cell < row.size(); ++cell)
    if (!row[cell]) return engine::Format("cell {0} is missing", cell + 1);
  int* numbers[] = {&values.id, &values.itemCount, &values.waitingTime, &values.spawnTime};
  for (size_t cell = 0; cell < 4; ++cell)
    if (!ParseWholeNumber(*row[cell], *numbers[cell]))
      return engine::Format("cell {0} \"{1}\" is not a whole number", cell + 1, *row[cell]);
  if (values.id != rowIndex)
    return engine::Format("its customer id {0} is not its row number {1}", values.id, rowIndex);
  if (values.itemCount < 0) return engine::Format("its item count {0} is negative", values.itemCount);

  // Fewer ids than the item count leave the remaining items at product 0.
  values.items.assign(static_cast<size_t>(values.itemCount), 0);
  std::string_view ids = *row[4];
  size_t piece = 0;
  while (true) {
    const size_t bar = ids.find('|');
    const std::string_view text = ids.substr(0, bar);
    int product = 0;
    if (!ParseWholeNumber(text, product))
      return engine::Format("item id \"{0}\" is not a whole number", std::string(text));
    if (piece >= values.items.size())
      return engine::Format("it names more item ids than its item count {0}", values.itemCount);
    values.items[piece++] = product;
    if (bar == std::string_view::npos) break;
    ids.remove_prefix(bar + 1);
  }
  return std::nullopt;
}

CustomerDetailPtr NewRecord(int id, int itemCount, const std::vector<int>& items, float waitingTime, float spawnTime) {
  return std::make_shared<CustomerDetail>(id, itemCount, items, false, false, false, false, waitingTime, spawnTime, 0,
                                          0, false, 0, 0, false, false, 0, false);
}

contracts::UpgradeCatalogue& Upgrades() { return contracts::Get<contracts::UpgradeCatalogue>(); }

bool IsSet(int savedValue) { return savedValue != 0; }

// Who may demand the street's dessert in this level: nothing when the street
// has none or it is still locked.
struct SpecialDemand {
  int lo = 0;       // the first lo customers never demand it
  int product = 0;  // its product id; on the pasta street see bothPastaDesserts
  bool bothPastaDesserts = false;
  // The level's count of `countedProduct` orders, for the street's
  // end-of-level check; null where the street keeps none.
  int* ordersCounted = nullptr;
  int countedProduct = 0;
};

std::optional<SpecialDemand> SpecialDemandOfStreet(int street, int pizzaFirstOrderGuard) {
  const int level = Global::levelNumber;
  auto demand = [](bool unlocked, int product, int lo = 0) -> std::optional<SpecialDemand> {
    if (!unlocked) return std::nullopt;
    return SpecialDemand{lo, product, false};
  };
  switch (street) {
    case 0: {
      const bool first = IsSet(Global::IsSpecialItem_1_Unlocked());
      const bool second = IsSet(Global::IsSpecialItem_2_Unlocked());
      if (!first && !second) return std::nullopt;
      // The cheesecake orders are counted for the level's end.
      return SpecialDemand{0, first ? kSpecialItem1 : kSpecialItem2, first && second,
                           &Global::noOfCheeseCakeOrderedInALevel, kSpecialItem2};
    }
    case 1: {
      // The truffle orders are counted for the level's end.
      std::optional<SpecialDemand> truffle =
          demand(IsSet(Global::ChocolateTruffleUnlocked()), 25, pizzaFirstOrderGuard);
      if (truffle) {
        truffle->ordersCounted = &Global::noOfChocolateTruffleOrderedInALevel;
        truffle->countedProduct = truffle->product;
      }
      return truffle;
    }
    case 2:
      return demand(IsSet(Global::ChurrosUnlocked()), 65);
    case 3:
      return demand(IsSet(Global::DonutUnlocked()), 132,
                    !Global::IsGlazeUnlockingOnBoardingDone() && level == 4 ? 1 : 0);
    case 4:
      return demand(IsSet(Global::CookiesUnlocked()), 188);
    case 5:
      return demand(IsSet(Global::AsianPuddingUnlocked()), 215);
    case 6: {
      int lo = 0;
      if (!Global::isMashPotatoOnBoardingDone()) lo = level == 1 ? 2 : 0;
      const auto reached = [&](int ingredient) {
        const std::optional<int> unlockLevel = Upgrades().ingredientUnlockLevel(6, ingredient);
        return unlockLevel && level >= *unlockLevel;
      };
      if (!Global::isMacNCheeseOnBoardingDone() && reached(6)) lo = 1;
      if (!Global::isCornDogOnBoardingDone() && reached(9)) lo = 1;
      return demand(IsSet(Global::BBQKeyLimePieUnlock()), 240, lo);
    }
    case 7:
      return demand(IsSet(Global::BreakfastDanishPastryUnlock()), 271);
    case 8:
      return demand(IsSet(Global::CupCakeUnlocked()), 371,
                    !Global::IsLevel1_IceCreamStreetOnboardinDone() && level == 1 ? 2 : 0);
    case 9:
      return demand(IsSet(Global::CakePopUnlock()), 475);
    case 10:
      return demand(IsSet(Global::BubbleTeaFortuneCookiesUnlock()), 530);
    case 11:
      return demand(IsSet(Global::FishAndChipsCherryTratUnlock()), 549);
    case 12:
      return demand(IsSet(Global::AlpineBlackForestCakeUnlocked()), 592);
    case 13:
      return demand(IsSet(Global::IsTapasTresLechesCakeUnlock()), 647);
    case 14:
      return demand(IsSet(Global::TessaractChurrosUnlocked()), 674);
    case 15:
      return demand(IsSet(Global::RamenMochiUnlock()), 699);
    case 16:
      return demand(IsSet(Global::TacoFlanUnlocked()), 728);
    case 17:
      return demand(Global::tandoorHalwaUnlocked(), 746);
    case 18:
      return demand(Global::BrazilPapyaCreamUnlocked() == 1, 769);
    case 19:
      return demand(Global::CaramelPopcornBrownieUnlocked() == 1, 845);
    case 20:
      return demand(Global::DonutStCheesecakeBarsUnlock() == 1, 991);
    default:
      return std::nullopt;
  }
}

}  // namespace

// --- Registration -----------------------------------------------------------------------

CustomerHandler* CustomerHandler::instance(const engine::SourceLocation& caller) {
  if (!_instance) _instance = engine::FindObjectOfType<CustomerHandler>();
  return engine::NoteIfMissing<CustomerHandler>(_instance.get(), "CustomerHandler::instance", caller);
}

void CustomerHandler::ResetForTests() {
  _instance = nullptr;
  customerDefaultChildCount = 8;
  customerItemOrderNumber.clear();
  _tapServeReservations.clear();
}

namespace {

// The parts a street's customers are built of, by street (the festival
// truck's after the streets); an id beyond uses nine.
constexpr std::array<int, 25> kChildCounts = {9, 9, 9,  10, 10, 9,  10, 9,  9, 10, 10, 10, 9,
                                              9, 9, 10, 10, 9,  10, 9,  10, 9, 9,  9,  11};

}  // namespace

int CustomerHandler::DefaultChildCountForStreet(int street) {
  return street >= 0 && street < static_cast<int>(kChildCounts.size()) ? kChildCounts[static_cast<size_t>(street)] : 9;
}

void CustomerHandler::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = this;
  customerDefaultChildCount = DefaultChildCountForStreet(Global::cityID);
  // The program's customers serve contracts::Customers for the run; a scene
  // built without them (a test's) gets the table's own answer while it lives.
  if (!engine::Engine::Current().FindService<contracts::Customers>())
    sessionAnswer_.Install<contracts::Customers>(std::make_shared<CustomerService>());
}

void CustomerHandler::Start() { startTime = engine::Time::time(); }

void CustomerHandler::OnDestroy() {
  ClearTapServeReservations();
  if (_instance.get() == this) _instance = nullptr;
  sessionAnswer_.RemoveAll();
}

void CustomerHandler::OnApplicationQuit() {
  ClearTapServeReservations();
  _instance = nullptr;
  sessionAnswer_.RemoveAll();
}

// --- The customer table -------------------------------------------------------------------

void CustomerHandler::StartLevel() {
  ClearTapServeReservations();
  LoadLevel();
  customerItemOrderNumber.clear();
  for (const auto& record : customerDetails)
    customerItemOrderNumber.push_back(record ? record->numberOfItemOrdered : 0);
}

void CustomerHandler::LoadLevel() {
  // The per-level counters that the kitchens raise while customers are served.
  Global::noOfCustomersGaveTipInALevel = 0;
  Global::isCustomerWentSad = false;
  Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel = false;
  Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4 = false;
  Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet = false;
  Global::noOfCheeseCakeServedInALevel = 0;
  Global::noOfChocolateTruffleServedInALevel = 0;
  Global::noOfKidServedInALevel = 0;
  Global::noOfKidServedInSandwichStreetALevel = 0;
  Global::customersComingOrederInAsianStreat = 0;
  Global::noOfWomenServedInALevelBreakFast = 0;
  Global::totalTipPayableInALevel = 0;
  Global::noOfGarlicBreadOrderedInALevel = 0;
  Global::noOfPastaOrderedInALevel = 0;
  Global::noOfCheeseCakeOrderedInALevel = 0;
  Global::noOfChocolateTruffleOrderedInALevel = 0;
  // Saved, unlike the counts above: reset only when it counts something (a
  // new profile's missing key reads 0 and stays unwritten).
  if (Global::NoOfCustomersServedIn7SecondsAlpine() != 0) Global::set_NoOfCustomersServedIn7SecondsAlpine(0);
  Upgrades().set_extraTipAmount(0);

  customerDetails.clear();
  customerDetailsForTotal.clear();
  Global::totalNoOfCustomers = 0;
  cDetails.clear();
  characterWaitLogged_ = -1;

  ReadCustomerRows();
  if (!Global::isSuperChefGameMode && !Global::isPelbinEventGameMode) ChooseSpecialItemCustomers();
  // Super-chef levels keep the previous level's totals and star targets.
  if (Global::isSuperChefGameMode) return;
  ApplyInteriorUpgrades();
  Global::totalNoOfCustomers = static_cast<int>(customerDetails.size());
  SetStarTargets();
  Global::totalTipPayableInALevel = kTipCoins * static_cast<int>(customerDetails.size());
  Global::totalTipRecievedInALevel = 0;
}

bool CustomerHandler::ReadCustomerRows() {
  for (int i = 0; i < LevelData::maxCustomer; ++i) {
    RowValues values;
    if (const auto fault = ReadRow(i, values)) {
      engine::Log::Error(
          engine::Format("{0} Level row C{1} cannot be read: {2}. The level keeps its first {3} customers.", kLogTag,
                         i + 1, *fault, i));
      LevelData::maxCustomer = i;
      return false;
    }
    const auto waiting = static_cast<float>(values.waitingTime);
    const auto spawn = static_cast<float>(values.spawnTime);
    customerDetails.push_back(NewRecord(values.id, values.itemCount, values.items, waiting, spawn));
    customerDetailsForTotal.push_back(NewRecord(values.id, values.itemCount, values.items, waiting, spawn));
  }
  return true;
}

void CustomerHandler::ChooseSpecialItemCustomers() {
  // Before the pizza street's first-order tutorial, its first customer orders no dessert.
  const int pizzaFirstOrderGuard = !Global::isPizzaFirstOrderOnBoardingDone() ? 1 : 0;
  const std::optional<SpecialDemand> demand = SpecialDemandOfStreet(Global::cityID, pizzaFirstOrderGuard);
  if (!demand) return;

  const int n = static_cast<int>(customerDetails.size());
  const int percent = LevelRandom::Range(0, 2) == 0 ? 25 : 35;
  int wanted = (percent * n) / 100;
  // Never more than the rows that may be drawn, so the draw always ends.
  wanted = std::min(wanted, std::max(0, n - demand->lo));
  while (static_cast<int>(customerDemandingSpecialItem.size()) < wanted) {
    const int row = LevelRandom::Range(demand->lo, n);
    if (std::find(customerDemandingSpecialItem.begin(), customerDemandingSpecialItem.end(), row) ==
        customerDemandingSpecialItem.end())
      customerDemandingSpecialItem.push_back(row);
  }
  for (const int row : customerDemandingSpecialItem) {
    CustomerDetail* record = customerDetails[static_cast<size_t>(row)].get();
    int product = demand->product;
    if (demand->bothPastaDesserts) product = LevelRandom::Range(0, 2) == 0 ? kSpecialItem1 : kSpecialItem2;
    record->isOrderedSpecialItem = true;
    record->specialItemID = product;
    if (demand->ordersCounted && product == demand->countedProduct) ++*demand->ordersCounted;
  }
  customerDemandingSpecialItem.clear();
}

void CustomerHandler::ApplyInteriorUpgrades() {
  int extraCustomers = 0;
  float tipTime = 0.0f;
  float waitTime = 0.0f;
  if (Global::cityID <= kLastNormalStreet) {
    contracts::UpgradeCatalogue& upgrades = Upgrades();
    int extraTip = 0;
    upgrades.set_extraTipAmount(0);
    for (const contracts::InteriorUpgradeBonus& bonus : upgrades.InteriorUpgradeBonuses(Global::cityID)) {
      extraTip += bonus.tipValue;
      extraCustomers += bonus.extraCustomer;
      tipTime += bonus.tipTime;
      waitTime += bonus.customerWaitTime;
    }
    upgrades.set_extraTipAmount(extraTip);
  }

  LevelData::maxCustomer += extraCustomers;
  LevelData::levelTimer += kSecondsPerUpgradeCustomer * static_cast<float>(extraCustomers);
  GameManager::UpdateTextOnLevelLoad();

  for (size_t i = 0; i < customerDetails.size(); ++i) {
    CustomerDetail& live = *customerDetails[i];
    engine::Log::Info(engine::Format("Customer Details => Before {0} Details  {1}", live.id, live.waitingTime));
    live.waitingTime += tipTime + waitTime;
    engine::Log::Info(
        engine::Format("Customer Details => After {0} Details  {1} waitTimeToBeAdd {2} tipTimeToBeIncreased {3}",
                       live.id, live.waitingTime, waitTime, tipTime));
    live.tipTimeIncreased += tipTime;
    if (i < customerDetailsForTotal.size() && customerDetailsForTotal[i]) {
      customerDetailsForTotal[i]->waitingTime += tipTime + waitTime;
      customerDetailsForTotal[i]->tipTimeIncreased += tipTime;
    }
  }
  AddUpgradeCustomers(extraCustomers);
}

void CustomerHandler::AddUpgradeCustomers(int extraCustomers) {
  if (customerDetails.empty()) {
    engine::Log::Error("Customer Details is Null pls check it again");
    return;
  }
  for (int k = 0; k < extraCustomers; ++k) {
    const int n = static_cast<int>(customerDetails.size());
    const CustomerDetail& copied = *customerDetails[static_cast<size_t>(LevelRandom::Range(0, n))];
    const auto waiting = static_cast<float>(static_cast<int>(customerDetails.front()->waitingTime));
    const auto spawn =
        static_cast<float>(static_cast<int>(customerDetails.back()->spawnTime + kUpgradeCustomerSpacing));
    const std::vector<int> items = copied.itemID.value_or(std::vector<int>{});
    customerDetails.push_back(NewRecord(n, copied.numberOfItemOrdered, items, waiting, spawn));
    customerDetailsForTotal.push_back(NewRecord(n, copied.numberOfItemOrdered, items, waiting, spawn));
  }
}

void CustomerHandler::SetStarTargets() {
  const int target = LevelData::levelTarget[0];
  int top = target * 100 / 65;
  int second = top * 80 / 100;
  if (ServerDataHandler::OpenDemoLevel()) {
    top = 52;
    second = 28;
  }
  LevelData::levelTarget[1] = second;
  // The pasta street shows round three-star targets.
  LevelData::levelTarget[2] = Global::cityID == 0 ? top / 10 * 10 : top;
}

// --- Record lookups --------------------------------------------------------------------------

CustomerDetail* CustomerHandler::LiveRecord(int customerDetailsId) {
  CustomerHandler* handler = instance();
  if (!handler || customerDetailsId < 0 || customerDetailsId >= static_cast<int>(handler->customerDetails.size()))
    return nullptr;
  return handler->customerDetails[static_cast<size_t>(customerDetailsId)].get();
}

CustomerDetail* CustomerHandler::TotalsRecord(int customerDetailsId) {
  CustomerHandler* handler = instance();
  if (!handler || customerDetailsId < 0 ||
      customerDetailsId >= static_cast<int>(handler->customerDetailsForTotal.size()))
    return nullptr;
  return handler->customerDetailsForTotal[static_cast<size_t>(customerDetailsId)].get();
}
