#pragma once
// contracts::GenericUi as the generic popups answer it for the whole run:
// each call reaches the popups the session registered
// (GenericUiDependencies::GenericUi()) at that moment; before they are
// registered, it answers as the contract's defaults do.

#include "contracts/GenericUi.h"

namespace engine {
class Engine;
}

namespace Corvane::Tarvello::Generi::Ui {

class GenericUiService final : public contracts::GenericUi {
 public:
  bool OnBack() override;
  void PreloadUiPopup() override;
  void PreloadRewardPopup() override;
  void DisplayRewardPopup() override;
};

}  // namespace Corvane::Tarvello::Generi::Ui

// Puts the generic popups in as contracts::GenericUi for the run (the
// registration list's generic-popups module).
void InstallGenericUiForRun(engine::Engine& engine);
