#pragma once
// The stations a thrown item came from, put back as after a serve: the rows
// of a street's dust bin that every street shares. The item's charge is
// DustBinCharge.h's; the hand is let go by the kitchen.
//
//   } else if (name == "Main Beverage") {
//     streetkitchen::ChargeDiscard(scoreDeduction.get(), scoreDeductionAnimator.get(), price);
//     streetkitchen::ThrowDrink(itemSelected.get());
//
// Each takes the hidden source item the thrown copy stood for; a null source
// is skipped. Main thread only.

#include "gameplay/kitchen/shared/Hand.h"

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace streetkitchen {

// A plate's dish, the same on every street whose plates carry their dish
// on the child "Item": `dish` is the hidden plate "Item" a thrown copy stood
// for: its picture cleared (kept with `keepPicture`: a street whose dish
// draws the plate itself), it shows again with all its layers hidden and the
// plate's own picture on; the dish's productPrice is charged
// (ChargeDiscard), the plate's PlateDetails reset and the dish's
// ProductManager reset. Nothing for a null dish.
void ThrowPlateDish(engine::GameObject* dish, engine::ui::Text* scoreDeduction,
                    engine::Animator* scoreDeductionAnimator, bool keepPicture = false);

// A drink glass: the dispenser's manager (the BeverageManager on the glass's
// holder's holder) refills that dispenser (ResetAfterRightDelivery with the
// glass's BeverageDispenser ID), and the glass shows again.
void ThrowDrink(engine::GameObject* glass);

// An appetizer portion: hidden; its machine (on the portion's holder's
// holder) resets; the holder (the portion's plate) shows its picture again.
void ThrowAppetizer(engine::GameObject* portion);

// A piece of a special-item tray: hidden (unless `hidePiece` is false: a
// power-up keeps the tray full); its tray (the piece's holder, a
// SpecialItem2 when `dessertTray`, else a SpecialItem1) counts it gone
// (ResetAfterRightDelivery: one piece fewer in the saved stock); the piece's
// picture is switched back on for its next turn.
void ThrowTrayPiece(engine::GameObject* piece, bool dessertTray, bool hidePiece = true);

// The rows every street's bin shares for a held product copy, by its name:
// "Main Beverage" a drink, a name holding "Appetizer" a side portion,
// "SpecialItem1" or "SpecialItem2" a tray piece. The copy's charge is its own
// ProductDetails price (DustBinCharge.h's ChargeDiscard) and `source`, the
// item it stood for, is put back as above. False, with nothing done, for any
// other name; on true the kitchen forgets the source and destroys the copy.
bool ThrowProductCopy(engine::GameObject* copy, engine::GameObject* source, engine::ui::Text* scoreDeduction,
                      engine::Animator* scoreDeductionAnimator);

// A thrown copy's end in a kitchen that keeps the game's hold fields: the
// source it stood for forgotten (itemSelected, isItemSelected,
// canMatchWithCustomers) and the copy used up (Hand::Drop).
template <class Kitchen>
void ForgetThrownCopy(Kitchen& k) {
  k.itemSelected = nullptr;
  k.isItemSelected = false;
  k.canMatchWithCustomers = false;
  Hand::Of(k).Drop();
}

}  // namespace streetkitchen
