/*
 * Shows and counts down the dessert stock of the current street. The stock itself is a counter in
 * Global, reached through the street's row in kStreets, and the tray's child objects only display
 * it. SpecialItem2 picks its pictures in Awake, switches on as many pieces as are in stock in
 * Start, and takes one off after each right delivery. Except on the popcorn street, pieces fill
 * the last child slots, so with n children and c in stock the first filled slot is n - c.
 * SpecialItem1 is the simpler counterpart that the pasta street uses for its own item.
 */
#include "gameplay/kitchen/trays/DessertTrays.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "contracts/Contract.h"
#include "contracts/UpgradeCatalogue.h"
#include "contracts/UpgradeRefills.h"
#include "contracts/kitchens/StreetKitchen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "gameplay/kitchen/catalogue/ProductDetails.h"
#include "gameplay/kitchen/catalogue/Products.h"
#include "gameplay/kitchen/catalogue/UpgradeRecords.h"
#include "gameplay/level/ingame/InGameState.h"
#include "state/global/Global.h"

namespace {

// These are values of Global::cityID, and the same numbers index kStreets, kRefillButton and
// kMissingPieceMessage, so a changed number must still match its row in all three.
constexpr int kPastaStreet = 0;
constexpr int kPizzaStreet = 1;
constexpr int kBakeryStreet = 3;
constexpr int kBreakfastStreet = 7;
constexpr int kTacoStreet = 16;
constexpr int kPopcornStreet = 19;
constexpr int kDonutStreet = 20;
// The pasta street's bruschetta takes its pictures from this product entry.
constexpr int kSpecialItem1ProductEntry = 4;
// The taco street's caramel sauce beside the flan follows this product entry.
constexpr int kFlanCaramelProductEntry = 0;

// Both ends are included: Between(13, 7, 13) is true.
bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }

// An unlock integer counts from 1 on.
bool Unlocked(int flag) { return flag >= 1; }

// clang-format off
const std::array<SpecialItemStreet, 21> kStreets{{
  {0, Products::SpecialItem2, 5,
   [] { return Unlocked(Global::IsSpecialItem_2_Unlocked()); },
   [] { return Global::SI_2_Count(); }, [](int v) { Global::set_SI_2_Count(v); },
   [] { return Products::SpecialItem2_XP; }},
  {1, Products::ChocolateTruffle, 2,
   [] { return Unlocked(Global::ChocolateTruffleUnlocked()); },
   [] { return Global::ChocolateTruffleCount(); }, [](int v) { Global::set_ChocolateTruffleCount(v); },
   [] { return Products::ChocolateTruffleXP; }},
  {2, Products::churros, 2,
   [] { return Unlocked(Global::ChurrosUnlocked()); },
   [] { return Global::ChurrosCount(); }, [](int v) { Global::set_ChurrosCount(v); },
   [] { return Products::churrosXP; }},
  {3, Products::Donut, 2,
   [] { return Unlocked(Global::DonutUnlocked()); },
   [] { return Global::DonutCount(); }, [](int v) { Global::set_DonutCount(v); },
   [] { return Products::donutXP; }},
  {4, Products::Cookies, 2,
   [] { return Unlocked(Global::CookiesUnlocked()); },
   [] { return Global::CookiesCount(); }, [](int v) { Global::set_CookiesCount(v); },
   [] { return Products::sandwichCookiesXP; }},
  {5, Products::Pudding, 2,
   [] { return Unlocked(Global::AsianPuddingUnlocked()); },
   [] { return Global::AsianPuddingCount(); }, [](int v) { Global::set_AsianPuddingCount(v); },
   [] { return Products::asianPuddingXP; }},
  {6, Products::MiniKeyLimePie, 0,
   [] { return Unlocked(Global::BBQKeyLimePieUnlock()); },
   [] { return Global::BBQKeyLimePieCount(); }, [](int v) { Global::set_BBQKeyLimePieCount(v); },
   [] { return Products::bbqMiniKeyLimePieXP; }},
  {7, Products::DanishPastry, 0,
   [] { return Unlocked(Global::BreakfastDanishPastryUnlock()); },
   [] { return Global::BreakfastDanishPastryCount(); }, [](int v) { Global::set_BreakfastDanishPastryCount(v); },
   [] { return Products::breakfastDanishPastryXP; }},
  {8, Products::CupCake, 3,
   [] { return Unlocked(Global::CupCakeUnlocked()); },
   [] { return Global::CupCakeCount(); }, [](int v) { Global::set_CupCakeCount(v); },
   [] { return Products::waffletCupCakeXP; }},
  {9, Products::Cakepop, 3,
   [] { return Unlocked(Global::CakePopUnlock()); },
   [] { return Global::CakePopCount(); }, [](int v) { Global::set_CakePopCount(v); },
   [] { return Products::cakepopXP; }},
  {10, Products::FortuneCookies, 5,
   [] { return Unlocked(Global::BubbleTeaFortuneCookiesUnlock()); },
   [] { return Global::BubbleTeaFortuneCookiesCount(); }, [](int v) { Global::set_BubbleTeaFortuneCookiesCount(v); },
   [] { return Products::FortuneCookiesXP; }},
  {11, Products::CherryTrat, 2,
   [] { return Unlocked(Global::FishAndChipsCherryTratUnlock()); },
   [] { return Global::FishAndChipsCherryTratCount(); }, [](int v) { Global::set_FishAndChipsCherryTratCount(v); },
   [] { return Products::CherrytratXp; }},
  {12, Products::BlackForest, 2,
   [] { return Unlocked(Global::AlpineBlackForestCakeUnlocked()); },
   [] { return Global::AlpineBlackForestCakeCount(); }, [](int v) { Global::set_AlpineBlackForestCakeCount(v); },
   [] { return Products::BlackForestXp; }},
  {13, Products::Tapas_TresLechesCake, 4,
   [] { return Unlocked(Global::IsTapasTresLechesCakeUnlock()); },
   [] { return Global::TapasTresLechesCakeCount(); }, [](int v) { Global::set_TapasTresLechesCakeCount(v); },
   [] { return Products::tresLechesCakeXP; }},
  {14, Products::Space_tessaractChurros, 2,
   [] { return Unlocked(Global::TessaractChurrosUnlocked()); },
   [] { return Global::TessaractChurrosCount(); }, [](int v) { Global::set_TessaractChurrosCount(v); },
   [] { return Products::Space_tessaractChurrosXP; }},
  {15, Products::Ramen_Mochi, 0,
   [] { return Unlocked(Global::RamenMochiUnlock()); },
   [] { return Global::RamenMochiCount(); }, [](int v) { Global::set_RamenMochiCount(v); },
   [] { return Products::Ramen_Mochi_XP; }},
  {16, Products::Taco_Flan, 0,
   [] { return Unlocked(Global::TacoFlanUnlocked()); },
   [] { return Global::TacoFlanCount(); }, [](int v) { Global::set_TacoFlanCount(v); },
   [] { return Products::Taco_Flan_XP; }},
  {17, Products::Tandoor_Ch, 0,
   [] { return static_cast<bool>(Global::tandoorHalwaUnlocked()); },
   [] { return Global::TandoorHalwaCount(); }, [](int v) { Global::set_TandoorHalwaCount(v); },
   [] { return Products::Tandoor_Halwa_XP; }},
  {18, Products::Brazil_PCr, 2,
   [] { return Unlocked(Global::BrazilPapyaCreamUnlocked()); },
   [] { return Global::BrazilPapayaCreamCount(); }, [](int v) { Global::set_BrazilPapayaCreamCount(v); },
   [] { return Products::Brazil_PCrXP; }},
  {19, Products::Popcorn_CPB, 3,
   [] { return Unlocked(Global::CaramelPopcornBrownieUnlocked()); },
   [] { return Global::CaramelPopcornBrownieCount(); }, [](int v) { Global::set_CaramelPopcornBrownieCount(v); },
   [] { return Products::Popcorn_CPBXP; }},
  {20, Products::Donut_CheesecakeBars, 2,
   [] { return Unlocked(Global::DonutStCheesecakeBarsUnlock()); },
   [] { return Global::DonutStCheesecakeBarsCount(); }, [](int v) { Global::set_DonutStCheesecakeBarsCount(v); },
   [] { return Products::CheeseCakeXP; }},
}};

// What a street's tray does with the special item's refill button as it
// fills: leaves it, hides it while the tray holds pieces and the item is
// unlocked, or hides it while the tray holds pieces, unlocked or not.
enum class RefillButton : unsigned char { Kept, HiddenOnceUnlocked, HiddenEvenLocked };
// Built at compile time from the two lists below. A street in neither list (0 to 3, 5 and 14)
// keeps the zero value, which is RefillButton::Kept, so Kept has to remain the first enumerator.
constexpr std::array<RefillButton, 21> kRefillButton = [] {
  std::array<RefillButton, 21> rows{};
  for (int street : {4, 8, 9, 10, 11, 12, 13, 18, 19, 20})
    rows[static_cast<size_t>(street)] = RefillButton::HiddenOnceUnlocked;
  for (int street : {6, 7, 15, 16, 17}) rows[static_cast<size_t>(street)] = RefillButton::HiddenEvenLocked;
  return rows;
}();

// The line logged when a tray has lost its picked piece; null: none.
constexpr std::array<const char*, 21> kMissingPieceMessage{
    "Special item Pasta street is NULL",     "Special item Pizza street is NULL",
    "Special item mexico street is NULL",    "Special item Bakery street is NULL",
    "Special item sandwich street is NULL",  "Special item Asian street is NULL",
    "Special item BBQ street is NULL",       "Special item Breakfast street is NULL",
    "Special item waffle street is NULL",    "Special item Ice cream street is NULL",
    "Special item Bubble tea is NULL",       "Special item Fish and chip street is NULL",
    "Special item Alpine street is NULL",    "Special item in Tapas street is NULL",
    "Special item in Space street is NULL",  "Special item in Ramen street is NULL",
    "Special item in Taco street is NULL",   "Special item in Tandoor street is NULL",
    "Special item in Brazil street is NULL", "Special item in Popcorn Street is NULL",
    nullptr};
// clang-format on

const ProductUpgrade* ProductEntry(int street, int entry) {
  return contracts::Get<contracts::UpgradeCatalogue>().productUpgrade(street, entry);
}

// A missing catalogue entry counts as level 0, so callers then use the first picture rather than
// none.
int ProductLevel(int street, int entry) {
  const ProductUpgrade* record = ProductEntry(street, entry);
  return record ? record->upgradeLevel : 0;
}

// The price belongs to the level bought; without a catalogue entry it is 0.
int ProductPrice(int street, int entry) {
  const ProductUpgrade* record = ProductEntry(street, entry);
  return record ? ValueAtLevel(record->price, record->upgradeLevel) : 0;
}

contracts::StreetKitchen& Kitchen() { return contracts::Get<contracts::StreetKitchen>(); }

// Returns null for an index outside the list and for an object no longer alive. This lets one
// piece index run over the renderer and shadow lists even when they differ in length.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  T* target = list[static_cast<size_t>(index)].get();
  return engine::IsAlive(target) ? target : nullptr;
}

// Writes the flag only when it changes, and does nothing for an object that is gone or has no
// collider.
void SwitchCollider(engine::GameObject* object, bool on) {
  if (!engine::IsAlive(object)) return;
  if (auto* collider = object->GetComponent<engine::Collider>()) {
    if (collider->enabled() != on) collider->set_enabled(on);
  }
}

void ReevaluateRefillPlusButton() {
  if (InGameState* screen = InGameState::instance()) screen->EnableRefillPlusButton();
}

// Streets where the dessert counts down with no regard to the unlimited-dessert booster.
bool BoosterHonoured(int street) { return Between(street, 0, 12); }

// A booster bought for one street counts there alone, while the id -1 makes it count everywhere.
// With id 3, street 3 passes and street 4 does not.
bool BoosterActiveFor(int street) {
  return Global::isUnlimitedSpecialItemPowerUpActivated && (Global::isUnlimitedSpecialItemPowerUpOnCityID == street ||
                                                            Global::isUnlimitedSpecialItemPowerUpOnCityID == -1);
}

// Step 1 of a piece leaving the tray: the street's own test.
bool DeliveryCondition(const SpecialItemStreet& data) {
  // Streets 4 to 13 and 20 ask only whether the item is unlocked; the others need at least one
  // piece in stock. Street 5 therefore passes with an empty tray, and the caller's floor at 0 is
  // what keeps its count from going negative.
  const int street = data.street;
  if (Between(street, 4, 13) || street == kDonutStreet) return data.unlocked();
  return data.count() >= 1;
}

// True for streets 0 to 6, 8 to 14 and 20. On the rest, a delivery leaves the shadow objects
// alone.
bool StreetHasShadows(int street) { return !(street == kBreakfastStreet || Between(street, 15, 19)); }

}  // namespace

// Rows are found by position, not by their street field, so the row for street 9 has to be the
// tenth in kStreets. Numbers outside 0 to 20 give null, which callers must check before using the
// row.
const SpecialItemStreet* SpecialItemStreet::For(int street) {
  if (street < 0 || street >= static_cast<int>(kStreets.size())) return nullptr;
  return &kStreets[static_cast<size_t>(street)];
}

// ------------------------------------------------------------------ SpecialItem1

void SpecialItem1::Awake() {
  // The first instance stays registered. A later one destroys its own object and returns before it
  // touches the pictures.
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = engine::Ref<SpecialItem1>(this);
  if (Global::cityID != kPastaStreet || !Unlocked(Global::IsSpecialItem_1_Unlocked())) return;
  const int level = ProductLevel(kPastaStreet, kSpecialItem1ProductEntry);
  // A level without a picture of its own leaves the renderers as they are, instead of reading past
  // the list.
  if (level < 0 || level >= static_cast<int>(specialItem1UpgradeSprites.size())) return;
  for (const auto& renderer : specialItem1SpriteRenderer)
    if (renderer) renderer->set_sprite(specialItem1UpgradeSprites[static_cast<size_t>(level)]);
}

void SpecialItem1::OnDestroy() {
  // Only the registered instance clears the pointer, so the end of a duplicate does not unregister
  // the live one.
  if (_instance.get() == this) _instance = {};
}

void SpecialItem1::OnApplicationQuit() { _instance = {}; }

void SpecialItem1::ResetAfterRightDelivery() {
  const int count = Global::SI_1_Count();
  // With no stock left the method stops here, leaving both the counter and the picked piece
  // unchanged.
  if (count < 1) return;
  Global::set_SI_1_Count(count - 1);
  engine::SetShown(selectedPeace.get(), false);
  // Forgotten once hidden, so the next delivery cannot hide the same piece again in place of a
  // newly picked one.
  selectedPeace = {};
}

void SpecialItem1::ResetForTests() { _instance = {}; }

// ------------------------------------------------------------------ SpecialItem2

void SpecialItem2::Awake() {
  if (_instance && _instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  _instance = engine::Ref<SpecialItem2>(this);
  // Must come before Fill, which runs from Start: SetPictures hides the shadows, and Fill then
  // shows those that belong to stocked pieces. In the opposite order the stocked pieces would lose
  // theirs.
  SetPictures();
}

void SpecialItem2::Start() {
  // A second tray is on its way out and must not touch the stock.
  if (_instance.get() == this) Fill();
}

void SpecialItem2::OnDestroy() {
  if (_instance.get() == this) _instance = {};
}

void SpecialItem2::OnApplicationQuit() { _instance = {}; }

void SpecialItem2::ResetForTests() { _instance = {}; }

// Only ever switches the collider on. With an empty tray it is left in whatever state it has.
void SpecialItem2::SwitchOwnColliderOnWhenStocked() {
  const SpecialItemStreet* data = SpecialItemStreet::For(Global::cityID);
  if (data && data->count() > 0) SwitchCollider(gameObject(), true);
}

void SpecialItem2::SetPictures() {
  const int street = Global::cityID;
  const SpecialItemStreet* data = SpecialItemStreet::For(street);
  // A locked item keeps the pictures and shadows it was set up with.
  if (!data || !data->unlocked()) return;
  if (Between(street, 7, 13) || Between(street, 18, 20)) SwitchOwnColliderOnWhenStocked();
  // The pictures follow the level bought; super-chef mode does not dress the tray up.
  const int level = ProductLevel(street, data->productEntry);
  const auto& levels = specialItem2UpgradeSprites.specialItem2Upgrade;
  // Null when the level has no picture set. The renderers then keep their sprites, but the loop
  // below still hides the shadows.
  const SpecialItem2Upgrade* pictures =
      level >= 0 && level < static_cast<int>(levels.size()) ? &levels[static_cast<size_t>(level)] : nullptr;
  const bool hideShadows = Between(street, 0, 14) || street == kDonutStreet;
  // One index i ties together a renderer, its sprite in the level's set and its shadow, so the
  // three lists must share the same order.
  for (int i = 0; i < static_cast<int>(specialItem2SpriteRenderer.size()); ++i) {
    engine::SpriteRenderer* renderer = At(specialItem2SpriteRenderer, i);
    if (renderer && pictures && i < static_cast<int>(pictures->sprites.size()))
      renderer->set_sprite(pictures->sprites[static_cast<size_t>(i)]);
    if (hideShadows) engine::SetShown(At(shadowObj, i), false);
  }
}

// The street must have a row in kStreets, as the pointer is used unchecked; Fill makes sure of
// that before calling. Steps above the unlocked test also run for a locked item.
void SpecialItem2::FillExtrasBeforePieces(int street, bool unlocked) {
  const SpecialItemStreet* data = SpecialItemStreet::For(street);
  const int count = data->count();
  contracts::StreetKitchen& kitchen = Kitchen();

  const RefillButton refill = kRefillButton[static_cast<size_t>(street)];
  // With two pieces in stock and the item still locked, street 6 hides the button and street 8
  // keeps it. With an empty tray the button is not touched on any street.
  if (refill != RefillButton::Kept && count > 0 && (unlocked || refill == RefillButton::HiddenEvenLocked))
    engine::SetShown(kitchen.refillSpecialItem(), false);

  const bool ownCollider = Between(street, 7, 13) || street == kPopcornStreet || street == kDonutStreet;
  // The breakfast street makes its stocked tray touchable even while the item is locked; the other
  // streets listed wait for the unlock.
  if (ownCollider && count > 0 && (unlocked || street == kBreakfastStreet)) SwitchCollider(gameObject(), true);

  // Done whatever the stock or the unlock state, which is why it stands above the early return.
  if (Between(street, 15, 17)) kitchen.EnableDustBinCollider();

  if (!unlocked) return;

  if (street == kBakeryStreet) SwitchCollider(engine::GameObject::Find("Platform"), true);

  if (street == kTacoStreet) {
    // The caramel is a sibling of the tray, not one of its pieces, so it is searched for under the
    // parent. It is shown for an unlocked item even when no flan is in stock.
    engine::Transform* parent = transform()->parent();
    engine::Transform* caramel = parent ? parent->Find("FlanCaramel") : nullptr;
    if (caramel) {
      auto* renderer = caramel->GetComponent<engine::SpriteRenderer>();
      // Without the kitchen's picture the caramel keeps the one it has.
      engine::SpritePtr picture = kitchen.flanCaramelSprite(ProductLevel(street, kFlanCaramelProductEntry));
      if (renderer && picture) renderer->set_sprite(std::move(picture));
      caramel->gameObject()->SetActive(true);
    }
  }

  if (street == kDonutStreet) {
    // Lowers a stock above the refill limit and never raises one: with a limit of 3, a count of 5
    // is written back as 3 and a count of 2 stays. Fill reads the count again afterwards, so the
    // pieces shown follow the lowered number.
    const int most = contracts::Get<contracts::UpgradeRefills>().maxCountCheeseCake();
    if (count > most) data->set_count(most);
  }
}

void SpecialItem2::Fill() {
  const int street = Global::cityID;
  const SpecialItemStreet* data = SpecialItemStreet::For(street);
  if (!data) return;
  // Our own guard on the saved stock: a count below 0 would point every
  // piece index past the tray; it is read as an empty tray.
  if (data->count() < 0) {
    engine::Log::Warning("[SpecialItem2] The saved stock of street " + std::to_string(street) + " is " +
                         std::to_string(data->count()) + "; the tray starts empty");
    data->set_count(0);
  }
  const bool unlocked = data->unlocked();
  // Called before the unlocked test because some of these steps apply to locked items too, and
  // before the stock is read for the pieces because it may lower it.
  FillExtrasBeforePieces(street, unlocked);
  if (!unlocked) return;

  const int n = transform()->childCount();
  // The stock may exceed the child slots, so it is clamped for display while the counter keeps its
  // value. With 6 slots, a stock of 9 lights all 6.
  const int c = std::clamp(data->count(), 0, n);
  // With 6 slots and 4 in stock, slots 2 to 5 are switched on; the popcorn street uses 0 to 3
  // instead. Slots outside that range are not switched off here.
  const int first = street == kPopcornStreet ? 0 : n - c;
  const int price = ProductPrice(street, data->productEntry);
  const bool pieceShadows = Between(street, 1, 14) || street == kDonutStreet;
  for (int i = first; i < first + c; ++i) {
    engine::GameObject* piece = transform()->GetChild(i)->gameObject();
    piece->SetActive(true);
    // The id, price and XP are written on each fill, so every piece shown carries the values of
    // the current street and upgrade level.
    if (auto* details = piece->GetComponent<ProductDetails>()) {
      details->ID = data->itemId;
      details->price = price;
      details->XP = data->xp();
    }
    if (pieceShadows) engine::SetShown(At(shadowObj, i), true);
  }

  // The pasta tray has one marker, under the next piece to take.
  if (street == kPastaStreet) {
    // With 5 slots and 3 in stock, the marker at index 2 is shown, the same index NextPieceIndex
    // returns.
    if (c > 0)
      engine::SetShown(At(shadowObj, n - c), true);
    else
      engine::SetShown(At(shadowObj, 0), false);
  }
}

void SpecialItem2::ResetAfterRightDelivery() {
  const int street = Global::cityID;
  const SpecialItemStreet* data = SpecialItemStreet::For(street);
  if (!data) return;

  bool counted = false;  // steps 1 and 2 let the piece leave the stock
  // On streets 0 to 12 an active booster skips the whole step, so neither the stock nor the picked
  // piece changes. From street 13 on the stock goes down whether or not the booster runs.
  if (DeliveryCondition(*data) && !(BoosterHonoured(street) && BoosterActiveFor(street))) {
    counted = true;
    const int before = data->count();
    // A count of 0 is the floor: nothing more to hide or take.
    if (before >= 1) {
      // When no piece was recorded as picked, the kitchen's currently selected item stands in for
      // it, provided it is still alive.
      if (!selectedPeace) {
        if (const char* message = kMissingPieceMessage[static_cast<size_t>(street)]) engine::Log::Info(message);
        engine::GameObject* fallback = Kitchen().itemSelected();
        if (engine::IsAlive(fallback)) selectedPeace = engine::Ref<engine::GameObject>(fallback);
      }
      // Without any piece the pasta street leaves its stock alone.
      if (street != kPastaStreet || selectedPeace) {
        const int n = transform()->childCount();
        // Uses the stock from before the delivery: with 6 slots and 4 in stock, the piece leaving
        // is at index 2. Working from the lowered count would hide the shadow of the next piece
        // instead.
        if (StreetHasShadows(street)) engine::SetShown(At(shadowObj, n - before), false);
        data->set_count(before - 1);
        engine::SetShown(selectedPeace.get(), false);
        selectedPeace = {};
      }
    }
  }

  // Read again so that the street's own steps see the stock as it stands after the delivery,
  // lowered or not.
  const int count = data->count();
  switch (street) {
    case kPastaStreet:
      if (counted) {
        const int n = transform()->childCount();
        // Moves the marker on to the next piece. On a tray of 5 going from 3 to 2, index 2 was
        // hidden above and index 3 is shown here.
        engine::SetShown(At(shadowObj, count == 0 ? 0 : n - count), true);
      }
      break;
    case kPizzaStreet:
      // Runs after every delivery on this street, including one where the booster kept the stock
      // unchanged.
      ReevaluateRefillPlusButton();
      if (count == 0) {
        engine::GameObject* refill = Kitchen().refillSpecialItem2();
        // The screen's size is recomputed only when the button really appears, not on each
        // delivery that finds the tray empty.
        if (engine::IsAlive(refill) && !refill->activeSelf()) {
          refill->SetActive(true);
          if (InGameState* screen = InGameState::instance()) screen->ComputeSize();
        }
        DisableSpecialItemTrayCollider();
      }
      break;
    case kBreakfastStreet:
      ReevaluateRefillPlusButton();
      // An empty tray stops taking touches. Fill or SwitchOwnColliderOnWhenStocked switches the
      // collider back on once there is stock.
      if (count == 0) SwitchCollider(gameObject(), false);
      break;
    case 8:
    case 9:
    case 10:
      if (count == 0) SwitchCollider(gameObject(), false);
      break;
    default:
      break;
  }
}

// With 6 slots and 2 in stock this gives 4. With an empty tray or an unknown street it gives 6,
// one past the last slot, so callers must check the result against the child count before fetching
// a child.
int SpecialItem2::NextPieceIndex() const {
  const SpecialItemStreet* data = SpecialItemStreet::For(Global::cityID);
  const int n = transform()->childCount();
  const int count = data ? data->count() : 0;
  return n - std::clamp(count, 0, n);
}

// Searches the direct children by name and switches off the collider of the first match only. When
// no child has that name, nothing changes.
void SpecialItem2::DisableSpecialItemTrayCollider() {
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::GameObject* child = transform()->GetChild(i)->gameObject();
    if (child->name() != "SpecialItem2") continue;
    SwitchCollider(child, false);
    return;
  }
}
