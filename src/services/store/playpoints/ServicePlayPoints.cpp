// The Play Points announcement: the Store contract's members it answers.
#include "services/store/StoreService.h"
#include "services/store/playpoints/GooglePlayPoints.h"

namespace store {

void StoreService::LoadGooglePlayPointsAutoPopPrefabsToScene() {
  playpoints::GooglePlayPointsUiManager::LoadGooglePlayPointsAutoPopPrefabsToScene();
}
void StoreService::OpenGooglePlayPointsAnnouncementScreen() {
  playpoints::GooglePlayPointsUiManager::OpenGooglePlayPointsAnnouncementScreen();
}
void StoreService::InitializeGooglePlayPointsDependencies() {
  // The session registers the data handlers first; the Play Points handler
  // takes its stand-in's place again after them.
  if (!playpoints::GooglePlayPointsFirebaseDataHandler::Resolve())
    playpoints::GooglePlayPointsFirebaseDataHandler::Register();
}

}  // namespace store
