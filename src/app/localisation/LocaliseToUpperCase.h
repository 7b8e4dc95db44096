#pragma once
// Shows GetWithArabicFix(key) in capitals in the label on the same object
// whenever enabled.

#include <string>

#include "engine/core/Component.h"

class LocaliseToUpperCase : public engine::Behaviour {
 public:
  TRV_COMPONENT(LocaliseToUpperCase, "LocaliseToUpperCase")

  std::string key;

  void OnEnable() override;
};
