#pragma once
// What every file of the pasta kitchen may share (not part of the folder's
// interface): the street's catalogue entries, the drawing orders of a pan's
// content, a level in decimal and the tutorial's gate.

#include <string>

#include "gameplay/kitchen/shared/LessonSteps.h"

namespace pastakitchen {

// Ingredient entries of the pasta street.
enum : int { kRedPastaBase, kRedSauce, kCheese, kOlive, kWhitePastaBase, kWhiteSauce, kBasil };

// Appliance entries.
enum : int { kRedPlates = 0, kRedPans = 1, kWhitePlates = 4, kWhitePans = 5 };

// Drawing orders of a pan's content and of the sauce layer in it.
inline constexpr int kPanContentOrder = 4;
inline constexpr int kPanSauceOrder = 5;

// A number as the item names carry it.
inline std::string Num(int value) { return std::to_string(value); }

// A lesson is playing.
inline constexpr auto TutorialPlaying = &streetkitchen::lesson::Playing;

}  // namespace pastakitchen
