#pragma once
// The text table (app/localisation: Localization): the game's texts by key in
// the selected language, for the layers below it (the content downloads, the
// phone bridge's notifications, the level-up screen's texts).
//
// Without it a key stands for its own text.

#include <string>

#include "contracts/Defaults.h"

namespace contracts {

class TextTable {
 public:
  virtual ~TextTable() = default;
  // The text of `key` in the selected language (the key itself where the
  // table has none); empty for an empty key.
  virtual std::string Get(const std::string& key) {
    TARVELLO_DEFAULT_ANSWER();
    return key;
  }
};

}  // namespace contracts
