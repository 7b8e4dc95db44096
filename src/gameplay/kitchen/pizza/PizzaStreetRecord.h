/*
 * Ties each unlockable entry of the pizza street to the Global getter and setter for its flag, so
 * the table is constant data and keeps no unlock state of its own.
 */
#pragma once
// The pizza street's definition record, read by the shared kitchen kit
// (gameplay/kitchen/shared/StreetRecord.h): the items it unlocks by level.

#include "gameplay/kitchen/pizza/PizzaIds.h"
#include "gameplay/kitchen/shared/StreetRecord.h"
#include "state/global/Global.h"

namespace pizzastreet {

using streetkitchen::UnlockTable;

// The wings flag goes through the BoolFlag and SetBoolFlag adapters, while the other rows hand
// over Global's accessors directly. A row's getter and setter must name the same flag, or an
// unlock would be written to one place and read from another.
inline constexpr streetkitchen::UnlockItem<> kUnlocks[] = {
    {UnlockTable::Product, pizzakitchen::kWingsEntry,
     &streetkitchen::BoolFlag<&Global::isChickenWingsUnlockedPizzaStreet>,
     &streetkitchen::SetBoolFlag<&Global::set_isChickenWingsUnlockedPizzaStreet>, 2},
    {UnlockTable::Ingredient, pizzakitchen::kTriangleBase, &Global::PizzaBaseTriangleUnlocked,
     &Global::set_PizzaBaseTriangleUnlocked, 1},
    {UnlockTable::Ingredient, pizzakitchen::kSquareBase, &Global::PizzaBaseSquareUnlocked,
     &Global::set_PizzaBaseSquareUnlocked, 1},
    {UnlockTable::Ingredient, pizzakitchen::kOlive, &Global::PizzaOliveUnlocked, &Global::set_PizzaOliveUnlocked, 1},
    {UnlockTable::Ingredient, pizzakitchen::kJalapeno, &Global::PizzaJalapenoUnlocked,
     &Global::set_PizzaJalapenoUnlocked, 1},
    {UnlockTable::Ingredient, pizzakitchen::kPepperoni, &Global::PizzaPepperoniUnlocked,
     &Global::set_PizzaPepperoniUnlocked, 1},
    {UnlockTable::Product, pizzakitchen::kTruffleEntry, &Global::ChocolateTruffleUnlocked,
     &Global::set_ChocolateTruffleUnlocked, 1},
};

}  // namespace pizzastreet
