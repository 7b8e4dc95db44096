#include "services/cloudsave/snapshot/GoogleCloudSave.h"

// Scaffold: the conflict choice's half, answering nothing until it is built.
HigherData GoogleCloudSave::ReturnHigherData(const PBGameData&) { return HigherData::noHigherData; }
void GoogleCloudSave::SetResetSyncPopUpForPB(const PBGameData&) {}
engine::GameObject* GoogleCloudSave::resetSyncPopUp() { return nullptr; }
void GoogleCloudSave::InitGameState() {}
