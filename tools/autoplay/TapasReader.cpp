// The tapas street's station reader, by the names of
// scenes/tapasstreet/TapasStreet.h: the plate layers "Calamari" and
// "Chorizo" for the main item, "PatatasBravas" and "PadronPepper" for the
// second pan item and "MarinatedOlive", "LemonSlice", "ChilliAioli" for the
// toppings, the pan items named by their words once fried, the topping
// sources "MarinatedOlive_", "LemonSlice_", "ChilliAioli_", the four Frescas
// each on a machine of its own, and the tres leches cake tray. The
// croquette fryer is not read: its croquettes are not asked for on the
// levels the bot plays.

#include "autoplay/ReaderParts.h"
#include "gameplay/kitchen/catalogue/Ingredients.h"
#include "gameplay/kitchen/catalogue/Products.h"

namespace autoplay {

namespace {

PanStreet TapasStreet() {
  PanStreet s;
  s.street = 13;
  s.sides = {-1, -1, Products::Tapas_TresLechesCake, "", "", "tres leches cake", ""};
  s.stations = {"CroquetteFryer", "CroquetteSlot", "Fryer", "TresLechesCakeStation/SpecialItem Parent"};
  s.mainIds = {Ingredients::Ingredient_Tapas_Calamari, Ingredients::Ingredient_Tapas_Chorizo, -1};
  s.secondIds = {Ingredients::Ingredient_Tapas_PatatasBravas, Ingredients::Ingredient_Tapas_PadronPeppers, -1};
  s.toppingIds = {Ingredients::Ingredient_Tapas_MarinatedOlive, Ingredients::Ingredient_Tapas_LemonSlice,
                  Ingredients::Ingredient_Tapas_ChilliAioli};
  s.mainWords = {"Calamari", "Chorizo", nullptr};
  s.mainPieces = {"Calamari", "Chorizo", nullptr};
  s.secondWords = {"PatatasBravas", "PadronPepper", nullptr};
  s.secondPieces = {"PatatasBravas", "PadronPepper", nullptr};
  s.toppingPieces = {"MarinatedOlive", "LemonSlice", "ChilliAioli"};
  s.toppingSources = {"MarinatedOlive_", "LemonSlice_", "ChilliAioli_"};
  s.toppingStations = {"MarinatedOlivesTray", "LemonSlicesTray", "ChilliAioliTray"};
  s.burntWhy = "burnt pan item";
  s.mainWhy = "calamari or chorizo";
  s.panWhy = "calamari or chorizo on a pan";
  s.toppingWhy = "topping";
  s.secondWhy = "patatas bravas or padron peppers";
  s.secondPanWhy = "patatas bravas or padron peppers on a pan";
  s.drinkMachines = {{"CucumberFrescaManager", Products::Tapas_CucumberFresca, "cucumber fresca"},
                     {"PineappleFrescaManager", Products::Tapas_PineapleFresca, "pineapple fresca"},
                     {"TamarindFrescaManager", Products::Tapas_TamarindFresca, "tamarind fresca"},
                     {"WatermelonFrescaManager", Products::Tapas_WatermelonFresca, "watermelon fresca"}};
  // A pan item dragged over an empty plate place gives the place's "Item"
  // the place's picture.
  s.emptyPlaceLooksLaid = true;
  return s;
}

}  // namespace

std::unique_ptr<StationReader> MakeTapasReader() { return MakePanStreetReader(TapasStreet()); }

}  // namespace autoplay
