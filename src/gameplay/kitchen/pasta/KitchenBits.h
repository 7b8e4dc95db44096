#pragma once
// What every file of the pasta kitchen may share (not part of the folder's
// interface): the street's catalogue entries, the drawing orders of a pan's
// content, a level in decimal and the tutorial's gate.

#include <string>

#include "gameplay/kitchen/shared/LessonSteps.h"

namespace pastakitchen {

// Ingredient entries of the pasta street.
inline constexpr int kRedPastaBase = 0;
inline constexpr int kRedSauce = 1;
inline constexpr int kCheese = 2;
inline constexpr int kOlive = 3;
inline constexpr int kWhitePastaBase = 4;
inline constexpr int kWhiteSauce = 5;
inline constexpr int kBasil = 6;

// Appliance entries.
inline constexpr int kRedPlates = 0;
inline constexpr int kRedPans = 1;
inline constexpr int kWhitePlates = 4;
inline constexpr int kWhitePans = 5;

// Drawing orders of a pan's content and of the sauce layer in it.
inline constexpr int kPanContentOrder = 4;
inline constexpr int kPanSauceOrder = 5;

// A number as the item names carry it.
inline std::string Num(int value) { return std::to_string(value); }

// A lesson is playing.
inline constexpr auto TutorialPlaying = &streetkitchen::lesson::Playing;

}  // namespace pastakitchen
