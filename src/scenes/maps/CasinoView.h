#pragma once
// The object tree of the casino screen (StateID 16) of the "MainMenu" scene:
// the slot machine's reels, the three bet buttons (100, 200 and 500 coins),
// the casino's own HUD (experience bar, level, coins, gems, store button),
// the back button and the not-enough-coins popup. BuildCasinoView creates
// the objects, all hidden, on a canvas of their own; AddCasino adds the wired
// CasinoState and the slot machine to the screen host's object.
//
// Layout: landscape, reference resolution 1280 x 720, placeholder art.

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class CasinoState;
namespace slotmachine {
class SlotMachine;
}

namespace mapscene {

inline constexpr const char* kCasinoCanvasName = "Canvas_Casino";
// Over the level map (6) and the menu HUD (10), which the casino hides.
inline constexpr int kCasinoSortingOrder = 11;

struct CasinoView {
  engine::ui::Canvas* canvas = nullptr;
  engine::GameObject* slotMachineManager = nullptr;  // the reels
  engine::GameObject* slotMachineUI = nullptr;
  std::vector<engine::GameObject*> reels;
  engine::ui::Text* title = nullptr;
  engine::GameObject* titleLight = nullptr;
  // Per reel, the symbols of positions 1, 2 (the middle row) and 3.
  std::array<std::array<engine::ui::Image*, 3>, 3> cells{};
  engine::GameObject* rewardAnimation = nullptr;
  engine::ui::Image* rewardIcon = nullptr;
  engine::ui::Text* rewardAmount = nullptr;
  std::vector<engine::ui::Button*> betButtons;  // index = bet button
  engine::GameObject* hUD = nullptr;
  engine::ui::Image* hUDPlayerXpProgressBar = nullptr;
  engine::ui::Text* hUDPlayerXpLevel = nullptr;
  engine::ui::Text* hUDPlayerXpCurrentProgress = nullptr;
  engine::ui::Text* coinText = nullptr;
  engine::ui::Text* gemText = nullptr;
  engine::ui::Button* storeButton = nullptr;
  engine::ui::Button* backButton = nullptr;
  engine::GameObject* textPopUp = nullptr;
  engine::ui::Button* textPopUpCloseButton = nullptr;
};

CasinoView BuildCasinoView();

// Hands the view's objects to the casino and wires its buttons.
void WireCasinoState(const CasinoView& view, CasinoState& casino);

// Hands the view's title, reels, reward and bet buttons to the slot machine.
void WireSlotMachine(const CasinoView& view, slotmachine::SlotMachine& machine);

// Builds the view and adds the wired casino to the screen host's object,
// hiding the scene's main HUD while it shows; returns it for the host's list
// of screens.
CasinoState* AddCasino(engine::GameObject* hostObject, engine::GameObject* mainHUD);

}  // namespace mapscene
