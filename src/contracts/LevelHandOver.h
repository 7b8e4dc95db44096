#pragma once
// The result hand-over (LevelResultHandOver, while it is the scene's one):
// what the level session hands over when a level ends. Without it the end of
// a level stops play and nothing follows: no customers are sent away, no
// coins are paid and the result screen does not come.

#include "contracts/Defaults.h"

namespace contracts {

class LevelHandOver {
 public:
  virtual ~LevelHandOver() = default;

  // The hand-over's part of GameManager.ShowResultSreen: sends the waiting
  // customers away and starts the level's result sequence.
  virtual void ShowResultSreen(int /*customersWent*/) { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
