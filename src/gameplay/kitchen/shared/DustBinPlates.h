#pragma once
// A plate's dish thrown into a street kitchen's dust bin, the same on every
// street whose plates carry their dish on the child "Item": the plate
// emptied and shown bare again, its dish's price charged. The charge is
// DustBinCharge.h's; the hand is let go by the kitchen.
//
// Main thread only.

namespace engine {
class Animator;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace streetkitchen {

// `dish` is the hidden plate "Item" a thrown copy stood for: its picture
// cleared (kept with `keepPicture`: a street whose dish draws the plate
// itself), it shows again with all its layers hidden and the plate's own
// picture on; the dish's productPrice is charged (ChargeDiscard), the
// plate's PlateDetails reset and the dish's ProductManager reset. Nothing
// for a null dish.
void ThrowPlateDish(engine::GameObject* dish, engine::ui::Text* scoreDeduction,
                    engine::Animator* scoreDeductionAnimator, bool keepPicture = false);

}  // namespace streetkitchen
