#pragma once
// The chef events' slot machine (SlotMachine) as the casino screen drives it:
// its reels, the combo draw and the payout are the machine's. Missing: no
// machine, so nothing spins, nothing is paid and nothing holds the casino's
// buttons or its back key.

#include "contracts/Defaults.h"

namespace contracts {

// SlotMachine.ComboType, the combo of the next spin.
enum class ComboType {
  NoCombo = 0,
  SingleCoinChain = 1,
  DoubleCoinChain = 2,
  TripleCoinChain = 3,
  SingleGemChain = 4,
  DoubleGemChain = 5,
  TripleGemChain = 6,
  Default = 7,
};

class SlotMachine {
 public:
  virtual ~SlotMachine() = default;

  // isInput: false from DoRoll until the spin's result has been handled.
  virtual bool isInput() {
    TARVELLO_DEFAULT_ANSWER();
    return true;
  }
  // The casino's bet button of the spin (0, 1, 2 for 100, 200, 500 coins),
  // whose payout tables the machine pays from.
  virtual void set_slotMachineButtonIndex(int /*index*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Picks the combo whose band holds range (0 to 100) and sets its reward.
  virtual void SetComboType(float /*range*/) { TARVELLO_DEFAULT_ANSWER(); }
  virtual void set_comboType(ComboType /*combo*/) { TARVELLO_DEFAULT_ANSWER(); }
  // The coins or gems the combo wins, from the bet button's tables.
  virtual void SetReward(ComboType /*combo*/) { TARVELLO_DEFAULT_ANSWER(); }
  // Rolls the reels, shows the result and pays a win.
  virtual void DoRoll() { TARVELLO_DEFAULT_ANSWER(); }
  // The machine's localised "spin" title.
  virtual void SetLocalizationOnCasino() { TARVELLO_DEFAULT_ANSWER(); }
};

}  // namespace contracts
