#pragma once
// The merge event's data document (EventCoreData): every event the game can
// run, each with its board, customers, dish generation, rewards and ordered
// levels, and the module's tutorial scripts. Read with the remote records'
// rules (kReadOptions: missing keys keep their defaults, a key also found
// ignoring letter case, enumerations by number or name); a text that does not
// begin with "{" is no document.
//
// A level may replace an event-wide value (Override): its value wins when
// "shouldOverride" is set, except the board size, where a size with 0 rows
// or 0 columns always falls back to the event's.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/system/Random.h"

namespace Corvane::Modules::MergeEvent {

enum class CustomerTypes { None = 0, Regular = 1, Royal = 2, Loyal = 3, Impatient = 4, Indecisive = 5 };
TRV_JSON_ENUM_NAMES(CustomerTypes, None, Regular, Royal, Loyal, Impatient, Indecisive)
enum class RewardTypes { None = 0, Special = 1, Consumables = 2 };
TRV_JSON_ENUM_NAMES(RewardTypes, None, Special, Consumables)
enum class RewardCategory { Sticker = 0, Consumables = 1, InstantTimeBased = 2 };
TRV_JSON_ENUM_NAMES(RewardCategory, Sticker, Consumables, InstantTimeBased)
enum class ResultSetItemTypes { None = 0, Token = 1, Customer = 2, Dish = 3 };
TRV_JSON_ENUM_NAMES(ResultSetItemTypes, None, Token, Customer, Dish)
enum class Languages {
  English = 0,
  Chinese = 1,
  German = 2,
  Spanish = 3,
  French = 4,
  Indonesian = 5,
  Italian = 6,
  Japanese = 7,
  Korean = 8,
  Portuguese = 9,
  Russian = 10,
  Arabic = 11,
  Hindi = 12
};
TRV_JSON_ENUM_NAMES(Languages, English, Chinese, German, Spanish, French, Indonesian, Italian, Japanese, Korean,
                    Portuguese, Russian, Arabic, Hindi)
enum class SoundActions {
  GamePlayBG = 0,
  ItemSpawn = 1,
  ItemMerge = 2,
  Serving = 3,
  HappyCustomer = 4,
  AngryCustomer = 5,
  UIShow = 6,
  UIHide = 7,
  CollectMilestoneReward = 8,
  CollectSticker = 9,
  DiaryOpen = 10,
  DiaryClose = 11
};
TRV_JSON_ENUM_NAMES(SoundActions, GamePlayBG, ItemSpawn, ItemMerge, Serving, HappyCustomer, AngryCustomer, UIShow,
                    UIHide, CollectMilestoneReward, CollectSticker, DiaryOpen, DiaryClose)
enum class SoundTypes { OneShot = 0, BG = 1 };
TRV_JSON_ENUM_NAMES(SoundTypes, OneShot, BG)
enum class BlockerType { None = 0, Normal = 1, RectBlocker = 2, CircleBlocker = 3 };
TRV_JSON_ENUM_NAMES(BlockerType, None, Normal, RectBlocker, CircleBlocker)
enum class Interaction : uint8_t {
  None = 0,
  TapOnCell = 1,
  DoubleTapCell = 2,
  DragToCell = 3,
  DoubleTapOrDrag = 4,
  DragToCounter = 5,
  TanAnyWhere = 6
};
TRV_JSON_ENUM_NAMES(Interaction, None, TapOnCell, DoubleTapCell, DragToCell, DoubleTapOrDrag, DragToCounter,
                    TanAnyWhere)

// --- small records ---

// A board size, or a cell when used as a location.
struct GridSize {
  TRV_JSON_FIELDS(GridSize, rows, columns)
  uint8_t rows = 0;
  uint8_t columns = 0;
  bool IsEmpty() const { return rows == 0 || columns == 0; }
  bool operator==(const GridSize&) const = default;
};

struct RowColPosition {
  TRV_JSON_FIELDS(RowColPosition, row, column)
  uint8_t row = 0;
  uint8_t column = 0;
};

// An integer range, both ends included when a whole number is drawn.
struct MinMax {
  TRV_JSON_FIELDS(MinMax, min, max)
  int min = 0;
  int max = 0;
  bool operator==(const MinMax&) const = default;
};

struct CustomerProbability {
  TRV_JSON_FIELDS(CustomerProbability, type, probability)
  CustomerTypes type = CustomerTypes::None;
  int probability = 0;
};

struct CustomerWaitTime {
  TRV_JSON_FIELDS(CustomerWaitTime, type, waitTimeRange, initialPercentage, serveAdditionPercentage)
  CustomerTypes type = CustomerTypes::None;
  MinMax waitTimeRange;
  float initialPercentage = 0;
  float serveAdditionPercentage = 0;
};

struct OrderCountProbability {
  TRV_JSON_FIELDS(OrderCountProbability, count, probability)
  int count = 0;
  int probability = 0;
};

// A dish kind and its merge level. Dishes order by id, then level.
struct Dish {
  TRV_JSON_FIELDS(Dish, id, level)
  std::string id;
  int level = 0;

  const std::string& Id() const { return id; }
  int Level() const { return level; }
  void UpdateData(std::string newId, int newLevel) {
    id = std::move(newId);
    level = newLevel;
  }
  void DecreaseLevel() {
    if (level > 0) --level;
  }
  void Reset() { level = 0; }
  bool operator==(const Dish& other) const { return id == other.id && level == other.level; }
  bool operator<(const Dish& other) const { return id != other.id ? id < other.id : level < other.level; }
};

// The share of asked dishes that are this dish at this level, in percent.
// Equal when dish and probability are; ordered by the dish alone.
struct DishProbability : Dish {
  TRV_JSON_FIELDS_DERIVED(DishProbability, Dish, probability)
  int probability = 0;
  bool operator==(const DishProbability& other) const {
    return Dish::operator==(other) && probability == other.probability;
  }
};

struct DishDisappearSetting {
  TRV_JSON_FIELDS(DishDisappearSetting, isActive, startAfterSec, disappearRange)
  bool isActive = false;
  float startAfterSec = 0;
  MinMax disappearRange;
};

struct DishGenerationSettings {
  TRV_JSON_FIELDS(DishGenerationSettings, interval, count)
  // Seconds between automatic generations; 0 or less: none.
  float interval = 0;
  int count = 0;
};

struct DishGenerationProbability {
  TRV_JSON_FIELDS(DishGenerationProbability, orderItemProbability, nonOrderItemProbability)
  int orderItemProbability = 0;
  int nonOrderItemProbability = 0;
};

// A level's replacement of an event-wide value.
template <class T>
struct Override {
  TRV_JSON_FIELDS(Override, shouldOverride, overrides)
  bool shouldOverride = false;
  T overrides{};
};

// --- levels ---

struct Level {
  TRV_JSON_FIELDS(Level, levelNo, customerCount, fullyUnservedCustomerToLoose, customerWaitTime, maxDishCount,
                  orderCountProbability, askProbability, tokenPerCustomer, maxCustomerAtTime, customerSpawnInterval,
                  gridSize, disappearInfo, generationInfo, generationProbability, customerProbability)
  int levelNo = 0;
  MinMax customerCount;
  uint8_t fullyUnservedCustomerToLoose = 0;
  std::vector<CustomerWaitTime> customerWaitTime;
  int64_t maxDishCount = 0;
  std::vector<OrderCountProbability> orderCountProbability;
  std::vector<DishProbability> askProbability;
  std::optional<Override<uint8_t>> tokenPerCustomer;
  std::optional<Override<uint8_t>> maxCustomerAtTime;
  std::optional<Override<MinMax>> customerSpawnInterval;
  std::optional<Override<GridSize>> gridSize;
  std::optional<Override<DishDisappearSetting>> disappearInfo;
  std::optional<Override<DishGenerationSettings>> generationInfo;
  std::optional<Override<DishGenerationProbability>> generationProbability;
  std::optional<Override<std::vector<CustomerProbability>>> customerProbability;

  // Never in the text: the level's customer target once drawn (0 until then).
  uint8_t maxCustomerToServe = 0;

  // The target, drawn from customerCount (both ends included) on first use;
  // a draw of 0 is drawn again next time.
  int GetMaxCustomerToServe(engine::RandomGenerator& random);
};

struct LevelData {
  TRV_JSON_FIELDS(LevelData, levels)
  std::vector<Level> levels;
  // Orders the levels by levelNo once; later calls change nothing.
  void Sort();
  std::vector<Level>& Levels() { return levels; }

 private:
  bool sorted_ = false;
};

// --- rewards ---

struct GenericRewardData {
  TRV_JSON_FIELDS(GenericRewardData, name, id, counts, tokenRequired)
  std::string name;
  int id = 0;
  int counts = 0;
  int tokenRequired = 0;
};

struct MilestoneReward : GenericRewardData {
  TRV_JSON_FIELDS_DERIVED(MilestoneReward, GenericRewardData, category, type, rewardGroupId)
  RewardCategory category = RewardCategory::Sticker;
  // The module's reward number (0 coins, 1 gems, 4 and 5 the one-time boosters).
  int type = 0;
  // When set, a reward group of the game's catalogue in place of type and counts.
  std::string rewardGroupId;
};

struct SpecialReward : GenericRewardData {
  TRV_JSON_FIELDS_DERIVED(SpecialReward, GenericRewardData)
};

struct CollectionCompletionReward {
  TRV_JSON_FIELDS(CollectionCompletionReward, isActive, rewards)
  bool isActive = false;
  std::vector<MilestoneReward> rewards;
};

struct Rewards {
  TRV_JSON_FIELDS(Rewards, milestones, special, collectionCompletion)
  std::vector<MilestoneReward> milestones;
  std::vector<SpecialReward> special;
  CollectionCompletionReward collectionCompletion;

  // Every milestone (sticker) needing at most `token`, in data order.
  std::vector<MilestoneReward> GetUnLockedMilestone(int64_t token) const;
  std::vector<SpecialReward> GetUnLockedSticker(int64_t token) const;
};

// --- one event ---

struct EventMeta {
  TRV_JSON_FIELDS(EventMeta, title, id, duration, tokenName, groceryBasketLocation, tokenPerCustomer, maxCustomerAtTime,
                  customerSpawnInterval, gridSize, customerProbability, disappearInfo, generationInfo,
                  generationProbability, rewards, levels)
  std::string title;
  // 1 to 255; 0 is no event.
  uint8_t id = 0;
  // Minutes from the moment the player starts the event.
  int64_t duration = 0;
  std::string tokenName;
  GridSize groceryBasketLocation;
  uint8_t tokenPerCustomer = 0;
  uint8_t maxCustomerAtTime = 0;
  MinMax customerSpawnInterval;
  GridSize gridSize;
  std::vector<CustomerProbability> customerProbability;
  DishDisappearSetting disappearInfo;
  DishGenerationSettings generationInfo;
  DishGenerationProbability generationProbability;
  Rewards rewards;
  LevelData levels;
};

// The value a level plays with: its override when set, else the event's.
template <class T>
const T& Overridden(const T& eventValue, const std::optional<Override<T>>& levelValue) {
  return levelValue && levelValue->shouldOverride ? levelValue->overrides : eventValue;
}
// The board size: a level's size with 0 rows or columns falls back to the
// event's whatever shouldOverride says.
GridSize BoardSizeOf(const EventMeta& event, const Level& level);

// --- tutorial step records ---

struct CustomVector2 {
  TRV_JSON_FIELDS(CustomVector2, x, y)
  float x = 0;
  float y = 0;
};

struct FtueBaseInfo {
  TRV_JSON_FIELDS(FtueBaseInfo, ftueName, dialogLocKey, dialog, showCharacter, isFlipped, characterAnchor,
                  characterAnchoredPos, showHand, handScale, handAnimationTrigger, handOffset, blockerType,
                  blockerOpacity, maskAnchor, maskAnchoredPos, maskSizeDelta, objectsPathToHighlight)
  std::string ftueName;
  std::string dialogLocKey;
  std::string dialog;
  bool showCharacter = false;
  bool isFlipped = false;
  CustomVector2 characterAnchor;
  CustomVector2 characterAnchoredPos;
  bool showHand = false;
  float handScale = 1;
  std::string handAnimationTrigger;
  CustomVector2 handOffset;
  BlockerType blockerType = BlockerType::None;
  float blockerOpacity = 0;
  CustomVector2 maskAnchor;
  CustomVector2 maskAnchoredPos;
  CustomVector2 maskSizeDelta;
  std::vector<std::string> objectsPathToHighlight;
};

struct RootFtueStep : FtueBaseInfo {
  TRV_JSON_FIELDS_DERIVED(RootFtueStep, FtueBaseInfo, id, screen, hasSubStep, showTapToContinue)
  int id = 0;
  // The screen that shows it (HudIcon is 20).
  int screen = 0;
  bool hasSubStep = false;
  bool showTapToContinue = false;
};

struct TriggerFtue : FtueBaseInfo {
  TRV_JSON_FIELDS_DERIVED(TriggerFtue, FtueBaseInfo, feature, triggerFtueId, triggerValue, targetObjectName)
  std::string feature;
  std::string triggerFtueId;
  int triggerValue = 0;
  std::string targetObjectName;
};

struct LevelFtueStep : FtueBaseInfo {
  TRV_JSON_FIELDS_DERIVED(LevelFtueStep, FtueBaseInfo, showHintGlow, targetObjectName, feature, interactionType,
                          clickCell, dragEndCell, dragEndOffset)
  bool showHintGlow = false;
  std::string targetObjectName;
  std::string feature;
  Interaction interactionType = Interaction::None;
  RowColPosition clickCell;
  RowColPosition dragEndCell;
  CustomVector2 dragEndOffset;
};

struct FtueDish : Dish {
  TRV_JSON_FIELDS_DERIVED(FtueDish, Dish, row, column)
  uint8_t row = 0;
  uint8_t column = 0;
};

struct FtueCustomer {
  TRV_JSON_FIELDS(FtueCustomer, customerType, ftueDish)
  CustomerTypes customerType = CustomerTypes::None;
  std::vector<Dish> ftueDish;
};

struct LevelFtueInfo {
  TRV_JSON_FIELDS(LevelFtueInfo, name, levelNo, isActive, maxCustomerAtTime, dishGeneratorPosition, ftueSteps,
                  ftueDishToGenerate, Customers)
  std::string name;
  uint8_t levelNo = 0;
  bool isActive = false;
  uint8_t maxCustomerAtTime = 0;
  RowColPosition dishGeneratorPosition;
  std::vector<LevelFtueStep> ftueSteps;
  std::vector<FtueDish> ftueDishToGenerate;
  std::vector<FtueCustomer> Customers;
};

// --- the document ---

struct EventCoreData {
  TRV_JSON_FIELDS(EventCoreData, rootFtueSteps, triggerFtue, levelFtue, events)
  std::vector<RootFtueStep> rootFtueSteps;
  std::vector<TriggerFtue> triggerFtue;
  std::vector<LevelFtueInfo> levelFtue;
  std::vector<EventMeta> events;

  const EventMeta* EventById(uint8_t id) const;
};

// The document of `text`; none when the text does not begin with "{" or
// gives no record.
std::optional<EventCoreData> ReadEventCoreData(std::string_view text);
// What makes the document unusable, one line each; empty when it is sound:
// event ids (0 or twice), board sizes and the basket's cell, chances below 0,
// levels (numbers 0 or twice, a customer range upside down, customers with
// no order size or no asked dish) and reward ids listed twice.
std::vector<std::string> ValidateEventCoreData(const EventCoreData& data);

}  // namespace Corvane::Modules::MergeEvent
