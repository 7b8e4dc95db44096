// The Play Points announcement: the Store contract's members it answers.
#include "services/store/StoreService.h"

namespace store {

void StoreService::LoadGooglePlayPointsAutoPopPrefabsToScene() {
  contracts::Store::LoadGooglePlayPointsAutoPopPrefabsToScene();
}
void StoreService::OpenGooglePlayPointsAnnouncementScreen() {
  contracts::Store::OpenGooglePlayPointsAnnouncementScreen();
}
void StoreService::InitializeGooglePlayPointsDependencies() {
  contracts::Store::InitializeGooglePlayPointsDependencies();
}

}  // namespace store
