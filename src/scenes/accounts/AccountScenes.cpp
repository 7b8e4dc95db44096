#include "scenes/accounts/AccountScenes.h"

#include "engine/core/Engine.h"
#include "scenes/accounts/AccountButtonsScenes.h"
#include "services/accounts/cvlogin/CVUIManager.h"

namespace accountsscene {

void AddAccountToMenuScene(engine::GameObject* /*hostObject*/, MenuSystem* /*host*/, engine::GameObject* /*menuHUD*/) {
  AddAccountViews(engine::FindObjectOfType<Corvane::Games::CvLogin::CVUIManager>(true));
}

}  // namespace accountsscene
