#pragma once
// The plate record: one per plate slot of every street kitchen, on the slot's
// first child. It collects the ingredient ids the player drops on the plate,
// shows the matching pieces under its holder `item`, keeps the plate's price
// and experience, and resolves the collection into the item a customer can
// order by comparing it with the street's item templates.
//
// A composition step (SetPlateItems here, one SetPlateItemsFor<Street> per
// street beside it) guards, accepts or refuses the id, shows pieces, plays
// the street's sound, and ends with the common tail: RunCommonTail sorts the
// ids, rebuilds the key, recomputes price and experience from scratch and
// calls the street's matcher. Kitchens then read `matched` (a dish or not yet)
// and the static `added` (the dragged piece was used up), and on a serve
// `productID`, `productPrice` and `XP`; Reset empties the plate again.
//
// The key, `spriteName` (it holds no sprite name): the sorted ids, each in
// decimal followed by one comma ("0,1,3,"); the empty text for an empty
// plate. A matcher ignores whatever follows the last comma.
//
// One index space for every matcher. A street scene holds its own item
// templates in CustomerHandler::item from index 0, template i being the
// street's item first + i (first: the street's first item id). Every matcher
// scans indices 0 to N-1 of that list, N the street's template count
// (TemplateCountFor); the scan also ends at the list's last entry. The
// generic matcher examines exactly the templates of the street's own matcher:
// global item ids on three streets (tex-mex 39-65, bakery 66-132, space
// street 648-674) would point past a street's own list, and only the pasta
// street's 12 templates on several others would leave the pizza oven unable
// to name most tandoor dishes.
//
// Also deliberate:
//  - an empty key, or a key whose pieces are not numbers, matches nothing
//    (a template without ingredients, a drink or a dessert, is never the dish
//    on a plate);
//  - every composition step starts by clearing `added`, so a refused piece is
//    never taken for one used up by an earlier step on another plate (which
//    made the kitchen destroy the player's piece);
//  - the pasta street takes only its own ids onto its two kinds of base;
//  - a price is read at the entry's level clamped to its price list, and a
//    missing upgrade record counts as price 0.
//
// Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"

class PlateDetails;

class ProductManager : public engine::Behaviour {
  TRV_COMPONENT(ProductManager, "ProductManager")
 public:
  // A matcher, one of the Check* operations below.
  using Matcher = void (ProductManager::*)();

  // How the common tail prices and rewards the ids on a plate.
  struct PlateTail {
    // What an id outside [pricedFrom, pricedTo] adds.
    enum class Outside {
      EntryZero,      // the price of entry 0, and its experience
      PreviousEntry,  // the price of the entry the previous id used (0 for the first), and its experience
      Nothing,        // neither price nor experience
    };
    int startingPrice = 0;
    // Ids in [pricedFrom, pricedTo] add the price of entry id - entryBase of
    // the street's ingredient upgrade list.
    int pricedFrom = 0;
    int pricedTo = -1;
    int entryBase = 0;
    Outside outside = Outside::EntryZero;
    // Experience of one id; unset: Ingredients::XPFor(id).
    std::function<int(int id)> experience;
    // Replaces the range rule when set: the entry an id is priced at, given
    // the entry the previous id used (0 for the first); nothing adds no price
    // (the experience is still added).
    std::function<std::optional<int>(int id, int previousEntry)> priceEntry;
  };

  // --- The record -------------------------------------------------------------------
  bool isItemPrepared = false;  // the dish is finished (baked, grilled, filled)
  int productID = -1;           // the item the plate matches; -1 until a match since the last Reset
  int productPrice = 0;         // coins the plate earns when served
  int XP = 0;                   // experience the plate earns when served
  // The key parsed back into numbers by the last matching step; none after Reset.
  std::optional<std::vector<int>> ingredientContains;
  // The ids on the plate, ascending after every composition step. A copied
  // record owns its own list.
  std::vector<int> ingredientIDs;
  std::string spriteName;            // the key
  bool isSandwichBurned = false;     // sandwich street: the grilled sandwich is burnt
  bool isjuicefilled = false;        // bubble-tea street: the cup is filled
  bool didOverflowicecream = false;  // ice-cream street: the cone overflowed
  bool matched = false;              // the last matching step found a template
  // The holder of the plate's pieces (each child carries an
  // IngredientDetails naming its ingredient); its parent is the slot.
  engine::Ref<engine::GameObject> item;
  engine::Ref<engine::GameObject> itemChild;         // the bakery's cake holder in use
  bool canPutIngredients = false;                    // gate of several composition routines
  engine::Ref<engine::SpriteRenderer> spriteRender;  // the record's own sprite, taken on its first frame
  int pizzaBaseIndex = -1;  // pizza street: the base holder in use (0 round, 1 square, 2 triangle)
  int activeChild = 0;      // sandwich street: layers shown

  // The last composition step accepted a piece that is used up on the plate
  // (as a rule a topping or side, not a base). Shared by all plates; the
  // kitchen consumes it when it lets go of the dragged piece.
  static inline bool added = false;
  static void ResetForTests() { added = false; }

  void Start() override;

  // --- Composition --------------------------------------------------------------------
  // The pasta street: a base (0 red dishes, 4 white dishes) goes first; 1 to 3
  // go on a red base, 5 and 6 on a white one.
  void SetPlateItems(int ingredientId);

  // The common tail of every composition step: sort, key, price, experience,
  // then the matcher (none: stop after the experience).
  void RunCommonTail(const PlateTail& tail, Matcher matcher);

  // --- Matching -------------------------------------------------------------------------
  // The generic matcher: the templates of the current street (Global::cityID).
  void CheckProduct();
  // One matcher per street, each over its street's templates.
  void CheckProductMaxiconStreet();     // 2 tex-mex, 27 templates
  void CheckProductForBakery();         // 3 bakery, 67
  void CheckProductSandwichStreet();    // 4 sandwich, 56
  void CheckProductAsianStreet();       // 5 oriental, 27
  void CheckProductBBQStreet();         // 6 barbecue, 29
  void CheckProductBreakfast();         // 7 breakfast, 27
  void CheckProductWaffle();            // 8 waffle, 100
  void CheckProductIcecreamStreet();    // 9 ice cream, 104
  void CheckProductBubbleTeaStreet();   // 10 bubble tea, 55
  void CheckProductFishAndChips();      // 11 fish and chips, 19; logs "matched <id>"
  void CheckProductAlpineStreet();      // 12 alpine, 43
  void CheckProductTapasStreet();       // 13 tapas, 55
  void CheckProductSpaceStreet();       // 14 space street, 27
  void CheckProductRamenStreet();       // 15 ramen, 29
  void CheckProductForTacoStreet();     // 16 taco, 25
  void CheckProductForTandoorStreet();  // 17 tandoor, 17; logs every template it examines
  void CheckProductBrazilStreet();      // 18 Brazil, 19
  void CheckProductPopcorn();           // 19 popcorn, 76
  void CheckProductDountStreet();       // 20 donut, 19; logs "matched <id>"
  void CheckProductCaribbeanStreet();   // 24 festival truck, 28
  // Parses the key into ingredientContains and stops there (the waffle slab).
  void CheckWaffleSlab();
  // Kept for the kitchens that call it; a sandwich's height is laid out by
  // its composition routine.
  void CalculateSandwichHeight() {}

  // The number of templates of a street's scene that its matchers examine;
  // 12 (the pasta street's) for a street id without its own.
  static int TemplateCountFor(int street);

  // --- Reset ------------------------------------------------------------------------------
  // Empties the plate after a serve, a dump or the end of a level, with each
  // street's way of hiding its pieces and restoring its plate.
  void Reset();

  // --- For the composition routines ---------------------------------------------------------
  bool Contains(int ingredientId) const;
  // The first child of `item` whose ingredient is ingredientId; null when none.
  engine::GameObject* FirstPieceCarrying(int ingredientId) const;
  // Shows that piece; null when there is none.
  engine::GameObject* ShowFirstPiece(int ingredientId);
  // The slot holding the plate (the parent of `item`); null when there is none.
  PlateDetails* Slot() const;
  // Entry `entry` of the current street's ingredient and appliance upgrade lists.
  static const IngredientUpgrade* IngredientEntry(int entry);
  static const ApplianceUpgrade* ApplianceEntry(int entry);
  // Entry `entry`'s price at its own level; 0 for a missing entry.
  static int IngredientEntryPrice(int entry);
  // Capacity and preparation time of appliance entry `entry` at its own level.
  static int ApplianceCapacity(int entry);
  static int AppliancePreparationTime(int entry);

 private:
  enum class MatchLog { None, Matched, EveryTemplate };
  // Steps of every matcher over templates 0 to templateCount - 1.
  void MatchTemplates(int templateCount, MatchLog log);
  // The key parsed into ingredientContains; false (none stored) for a bad key.
  bool ParseKey();
  void HideHolderPieces(bool showUntagged);
  void ShowOwnSprites(engine::GameObject* holder);
};
