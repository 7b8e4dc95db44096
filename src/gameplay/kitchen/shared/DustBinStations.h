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

namespace engine {
class GameObject;
}

namespace streetkitchen {

// A drink glass: the dispenser's manager (the BeverageManager on the glass's
// holder's holder) refills that dispenser (ResetAfterRightDelivery with the
// glass's BeverageDispenser ID), and the glass shows again.
void ThrowDrink(engine::GameObject* glass);

// An appetizer portion: hidden; its machine (on the portion's holder's
// holder) resets; the holder (the portion's plate) shows its picture again.
void ThrowAppetizer(engine::GameObject* portion);

// A piece of a special-item tray: hidden; its tray (the piece's holder, a
// SpecialItem2 when `dessertTray`, else a SpecialItem1) counts it gone
// (ResetAfterRightDelivery: one piece fewer in the saved stock); the piece's
// picture is switched back on for its next turn.
void ThrowTrayPiece(engine::GameObject* piece, bool dessertTray);

}  // namespace streetkitchen
