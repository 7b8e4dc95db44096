// The space street's station reader, by the names of
// scenes/spacestreet/SpaceStreet.h: the dish layers "Ss", "Gsc", "Ab" for
// the grilled dish and "Rs", "Sal", "Wr" for the toppings, the dishes named
// "StarSteak", "GrilledSpaceCrab", "AstroBurrito" once grilled, the topping
// stations "RanceSauce_", "SpaceSalad_", "WhiteRiceWithChopStick_", the
// neutron zing, the stew pot with its kabab plates and the tessaract-churros
// tray; and the first level's star-steak lesson, played as its hand shows.

#include "autoplay/ReaderParts.h"

namespace autoplay {

namespace {

PanStreet SpaceStreet() {
  using Step = PanStreet::LessonStep;
  using Id = InGameBoardingIDs;
  PanStreet s;
  s.street = 14;
  s.sides = {649, 648, 674, "neutron zing", "space kabab", "tessaract churros", "stew pot on"};
  s.stations = {"StewPot", "KababPlate", "Pot", "TessaractChurrosStation/SpecialItem Parent"};
  s.firstMain = 108;     // star steak, grilled space crab, astro burrito: 108 to 110
  s.firstTopping = 111;  // rance sauce, space salad, white rice: 111 to 113
  s.mainWords = {"StarSteak", "GrilledSpaceCrab", "AstroBurrito"};
  s.mainPieces = {"Ss", "Gsc", "Ab"};
  s.toppingPieces = {"Rs", "Sal", "Wr"};
  s.toppingSources = {"RanceSauce_", "SpaceSalad_", "WhiteRiceWithChopStick_"};
  s.toppingStations = {"RanceSauceTray", "SpaceSaladTray", "WhiteRiceWithChopStickTray"};
  s.burntWhy = "burnt grilled dish";
  s.mainWhy = "grilled dish";
  s.panWhy = "grilled dish on a pan";
  s.toppingWhy = "topping";
  // A grilled dish dragged over an empty plate place gives the place's
  // "Item" the place's picture.
  s.emptyPlaceLooksLaid = true;
  s.lesson = {{Id::tapOnStarSteak, Step::TapRaw, 0},
              {Id::waitForStarSteakToCook, Step::Wait},
              {Id::tapOnSpacePlate, Step::TapStack},
              {Id::dragStarSteakOnPlate, Step::MainOntoPlate, 0},
              {Id::dragStarSteakToCustomer, Step::ServePlate}};
  return s;
}

}  // namespace

std::unique_ptr<StationReader> MakeSpaceReader() { return MakePanStreetReader(SpaceStreet()); }

}  // namespace autoplay
