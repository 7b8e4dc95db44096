#pragma once
// Where the pizza street's stations stand: one placement per station, as
// packaged data in "Scenes/PizzaStreet", read and checked as every street's
// (scenes/street/StreetLayout.h): pixels of the 1280 x 720 reference screen, y
// down. The built-in copy the scene falls back on is compiled from the same
// file (cmake/StreetLayoutTable.cmake).
//
// Rows of the kitchen, top to bottom: the three pizza bases and the four plates
// just below the counter (y 470); the topping bowls and the oven's four slots
// (y 585); the chicken-wings fryer with its plates, the truffle tray and the
// dust bin (y 675); the iced-tea dispensers stand in a column on the right. The
// bottom-left corner is left to the level HUD's mission button (x up to 120, y
// from 600): the fryer starts right of it, or the button would take every tap
// meant for the fryer.

#include <string_view>

#include "scenes/street/StreetLayout.h"

namespace pizzastreet {

struct PizzaStreetTable {
  static constexpr std::string_view kResource = "Scenes/PizzaStreet";
  static constexpr std::string_view kTag = "[PizzaStreet] ";
  static const street::PlacementTable& BuiltIn();
};

using PizzaStreetLayout = street::LayoutOf<PizzaStreetTable>;

}  // namespace pizzastreet
