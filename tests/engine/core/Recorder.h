#pragma once
// A behaviour that writes every callback it receives into a shared journal,
// so tests can compare the engine's call order with a table.

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace coretest {

inline std::vector<std::string>& journal() {
  static std::vector<std::string> j;
  return j;
}

class Recorder : public engine::Behaviour {
  TRV_COMPONENT(Recorder, "Tests.Recorder")
  std::string label = "R";
  bool destroySelfInAwake = false;
  bool logUpdates = true;

  void Awake() override {
    note("Awake");
    if (destroySelfInAwake) engine::Destroy(gameObject());
  }
  void OnEnable() override { note("OnEnable"); }
  void Start() override { note("Start"); }
  void Update() override {
    if (logUpdates) note("Update");
  }
  void LateUpdate() override {
    if (logUpdates) note("LateUpdate");
  }
  void OnDisable() override { note("OnDisable"); }
  void OnDestroy() override { note("OnDestroy"); }
  void OnApplicationQuit() override { note("OnApplicationQuit"); }
  void OnApplicationFocus(bool f) override { note(f ? "Focus" : "Blur"); }

  void note(const std::string& what) { journal().push_back(label + "." + what); }
};

}  // namespace coretest
