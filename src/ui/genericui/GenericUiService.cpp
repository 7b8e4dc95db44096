/*
 * Passes each popup request on to the popups that GenericUiDependencies holds at that moment.
 * Nothing is cached here, so the service can be installed before the popups exist, and the local
 * pointer shares their ownership until the forwarded call returns.
 */
#include "ui/genericui/GenericUiService.h"

#include <memory>

#include "engine/core/Engine.h"
#include "ui/genericui/GenericUi.h"

namespace Corvane::Tarvello::Generi::Ui {

bool GenericUiService::OnBack() {
  auto popups = GenericUiDependencies::GenericUi();
  return popups && popups->OnBack();
}

void GenericUiService::PreloadUiPopup() {
  if (auto popups = GenericUiDependencies::GenericUi()) popups->PreloadUiPopup();
}

void GenericUiService::PreloadRewardPopup() {
  if (auto popups = GenericUiDependencies::GenericUi()) popups->PreloadRewardPopup();
}

void GenericUiService::DisplayRewardPopup() {
  if (auto popups = GenericUiDependencies::GenericUi()) popups->DisplayRewardPopup();
}

}  // namespace Corvane::Tarvello::Generi::Ui

void InstallGenericUiForRun(engine::Engine& engine) {
  engine.SetService<contracts::GenericUi>(std::make_shared<Corvane::Tarvello::Generi::Ui::GenericUiService>());
}
