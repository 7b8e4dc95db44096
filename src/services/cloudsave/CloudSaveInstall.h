#pragma once
// The cloud-save feature's module: puts the game services' client in place
// and the one CloudSaveService in as contracts::CloudSave for the whole run,
// with the cloud document's manager, the snapshot's module, the multi-device
// check and the PlayFab login it answers for.

namespace engine {
class Engine;
}

namespace cloudsave {

void InstallCloudSaveForRun(engine::Engine& engine);

}  // namespace cloudsave
