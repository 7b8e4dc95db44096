// The tex-mex street's station reader, by the names of
// scenes/maxiconstreet/MaxiconStreet.h: the dish pieces "Q", "Cs", "Cc" for
// the main item and "Sc", "S", "R" for the toppings, the main items named
// "Quesadilla", "ChickenSteak", "Chimichanga" once cooked, the topping
// sources "SourCream_", "Salad_", "Rice_", the smoothies, the corn pot
// "StewPot" with its corn plates and the churros tray.

#include "autoplay/ReaderParts.h"

namespace autoplay {

namespace {

PanStreet TexMexStreet() {
  PanStreet s;
  s.street = 2;
  s.sides = {63, 64, 65, "smoothie", "corn", "churros", "corn on"};
  s.stations = {"StewPot", "CornPlate", "Pot", "ChurrosStation/SpecialItem Parent"};
  s.firstMain = 14;     // quesadilla, chicken steak, chimichanga: 14 to 16
  s.firstTopping = 17;  // sour cream, salad, rice: 17 to 19
  s.mainWords = {"Quesadilla", "ChickenSteak", "Chimichanga"};
  s.mainPieces = {"Q", "Cs", "Cc"};
  s.toppingPieces = {"Sc", "S", "R"};
  s.toppingSources = {"SourCream_", "Salad_", "Rice_"};
  s.toppingStations = {"SourCreamTray", "SaladTray", "RiceTray"};
  s.burntWhy = "burnt main item";
  s.mainWhy = "main item";
  s.panWhy = "main item on a pan";
  s.toppingWhy = "topping";
  return s;
}

}  // namespace

std::unique_ptr<StationReader> MakeTexMexReader() { return MakePanStreetReader(TexMexStreet()); }

}  // namespace autoplay
