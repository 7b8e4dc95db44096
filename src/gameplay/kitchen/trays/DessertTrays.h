#pragma once
// The special-item trays: the ready-made dessert (or gift) every street sells
// from a tray beside the counter, SpecialItem2, and the pasta street's second
// tray, SpecialItem1. The stock is a saved count per street; the tray shows
// that many of its children as pieces, and each piece served or thrown away
// lowers the count by one. Refills (bought on the upgrade screen) raise the
// count and call Fill again.
//
// Each tray keeps one live instance. Both act on the street being played
// (Global::cityID); the per-street data (unlock flag, count, item id, product
// entry, experience) is the table SpecialItemStreet below.
//
// The order record a customer keeps for such an item is SpecialItemDetail
// (gameplay/customers/handler/CustomerDetail.h); the tray's picture records
// SpecialItem2Upgrade and SpecialItem2UpgradeSprites are the sprite binding's
// (gameplay/level/sprites/SpriteHolders.h).
//
// Main thread only.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "gameplay/level/sprites/SpriteHolders.h"

// The pasta street's bruschetta tray: pictures by the level of product entry
// 4, and a count (Global::SI_1_Count) lowered when a piece is thrown away.
class SpecialItem1 : public engine::Behaviour {
  TRV_COMPONENT(SpecialItem1, "SpecialItem1")
 public:
  // The live tray; null when there is none.
  static SpecialItem1* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<SpecialItem1>(_instance.get(), "SpecialItem1::instance", caller);
  }

  // The piece picked from the tray (set by the kitchen's touch down).
  engine::Ref<engine::GameObject> selectedPeace;
  std::vector<engine::Ref<engine::SpriteRenderer>> specialItem1SpriteRenderer;
  std::vector<engine::SpritePtr> specialItem1UpgradeSprites;  // by upgrade level 0 to 3

  void Awake() override;
  void Start() override {}
  void OnDestroy() override;
  void OnApplicationQuit() override;

  void Fill() {}
  // Count down by one and hide the picked piece; nothing at a count of 0.
  void ResetAfterRightDelivery();

  static void ResetForTests();

 private:
  static inline engine::Ref<SpecialItem1> _instance;
};

// The dessert tray of a street. Its children are the pieces; shadowObj and
// specialItem2SpriteRenderer go with the children by position.
//
// The pictures, specialItem2SpriteRenderer (the pieces' renderers, in child
// order) and specialItem2UpgradeSprites (the SpecialItem2Upgrade records of
// levels 0 to 3, each with one picture per piece), are the fields of the
// sprite holder the street's sprite binding fills.
class SpecialItem2 : public SpecialItem2Sprites {
  TRV_COMPONENT(SpecialItem2, "SpecialItem2")
 public:
  static SpecialItem2* instance(const engine::SourceLocation& caller = engine::SourceLocation::current()) {
    return engine::NoteIfMissing<SpecialItem2>(_instance.get(), "SpecialItem2::instance", caller);
  }

  engine::Ref<engine::GameObject> selectedPeace;
  std::vector<engine::Ref<engine::GameObject>> shadowObj;
  engine::Ref<engine::GameObject> specialItemLock;
  // The slot of the piece last taken by a touch (-1: none) and whether the
  // next slot's shadow showed before that taking showed it: a piece given
  // back leaves the next shadow as it found it.
  int takenSlot = -1;
  bool nextShadowShownBeforeTaking = false;

  // Registers (or destroys a second tray), sets the pictures for the street's
  // product level and, where the street wants it, the tray's collider.
  void Awake() override;
  // Fills the tray.
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Shows as many pieces as the street's count (never hides one), with their
  // price and experience, and the street's extras (refill button, colliders).
  void Fill();
  // A piece left the tray (served or thrown away): hide it and lower the
  // count, unless the unlimited-dessert booster holds it on this street.
  void ResetAfterRightDelivery();
  // Switches off the collider of the first child named "SpecialItem2".
  void DisableSpecialItemTrayCollider();
  // The one rule for which piece and shadow marker is next: the stock is
  // the last pieces of the tray, so the next is child count - count; a
  // stock above the pieces shown starts at the first, an empty one points
  // past the last. Touch-down, the trip home and the return of a piece all
  // use it.
  int NextPieceIndex() const;

  static void ResetForTests();

 private:
  void SetPictures();
  void FillExtrasBeforePieces(int street, bool unlocked);
  void SwitchOwnColliderOnWhenStocked();

  static inline engine::Ref<SpecialItem2> _instance;
};

// One street's dessert tray data: the saved unlock flag and count, the item
// sold, the product upgrade entry that gives its price and picture level, its
// experience. Streets 0 to 20; null for any other id.
struct SpecialItemStreet {
  int street;
  int itemId;        // Products
  int productEntry;  // into the street's product upgrade list
  bool (*unlocked)();
  int (*count)();
  void (*set_count)(int value);
  int (*xp)();  // the Products experience static, read at call time

  static const SpecialItemStreet* For(int street);
};
