#pragma once
// contracts::TextTable as the text table answers it for the whole run: every
// key read through Localization::Get.

#include <string>

#include "contracts/TextTable.h"

namespace engine {
class Engine;
}

class TextTableService final : public contracts::TextTable {
 public:
  std::string Get(const std::string& key) override;
};

// Puts the text table in as contracts::TextTable for the run (the
// registration list's text-table module).
void InstallTextTableForRun(engine::Engine& engine);
