#pragma once
// Starts the social-network SDK once per run, from whichever scene first holds
// one of these. One is registered at a time; a second one in the same scene
// removes its own object. contracts::Plugins answers for the registered
// starter for the whole run (InstallPluginsForRun).

#include "engine/core/Component.h"
#include "engine/core/MissingLookup.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}

class InitPlugins : public engine::Behaviour {
  TRV_COMPONENT(InitPlugins, "InitPlugins")

  // The registered one; when none is, the first one among the scene objects is
  // registered and returned (null when there is none).
  static InitPlugins* instance(const engine::SourceLocation& caller = engine::SourceLocation::current());
  static inline engine::Ref<InitPlugins> _instance;

  // Scene switch: start the social-network SDK. The screen host reads it too.
  bool initFB = false;
  // Scene switches that no operation reads; kept so scenes can set them.
  bool initIAP = false;
  bool initVmaxAds = false;
  bool initFlurryAnalytics = false;
  bool playTesting = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The city map, the store and the settings screen call it; it does nothing.
  void CheckGoogleplayLoggIn() {}

  static void ResetForTests() { _instance = nullptr; }
};

// Puts the plug-in starter in as contracts::Plugins for the run (the
// registration list's plug-in starter module); it reads the starter
// registered at the moment of each call.
void InstallPluginsForRun(engine::Engine& engine);
