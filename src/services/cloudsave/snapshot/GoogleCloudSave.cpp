#include "services/cloudsave/snapshot/GoogleCloudSave.h"

// Scaffold: the snapshot's half, answering nothing until it is built.
GoogleCloudSave* GoogleCloudSave::instance() { return nullptr; }
void GoogleCloudSave::SavePBGameDataToCloud() {}
void GoogleCloudSave::SaveCityDataOnCloud(int) {}
void GoogleCloudSave::WriteCloudPBGameDataToLocal(const PBGameData&) {}
void GoogleCloudSave::WriteCloudCityDataToLocal(const SaveCityForPB&, int) {}
void GoogleCloudSave::WriteCloudCityAfterBubbleTeaDataToLocal(const SaveCityAfterBubbleTeaForPB&, int) {}
