#pragma once
// The chef events' slot machine (SlotMachine) as the casino screen drives it:
// its reels, the combo draw and the payout are the machine's. Missing: no
// machine, so nothing spins, nothing is paid and nothing holds the casino's
// buttons or its back key.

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
  virtual bool isInput() { return true; }
  // The casino's bet button of the spin (0, 1, 2 for 100, 200, 500 coins),
  // whose payout tables the machine pays from.
  virtual void set_slotMachineButtonIndex(int /*index*/) {}
  // Picks the combo whose band holds range (0 to 100) and sets its reward.
  virtual void SetComboType(float /*range*/) {}
  virtual void set_comboType(ComboType /*combo*/) {}
  // The coins or gems the combo wins, from the bet button's tables.
  virtual void SetReward(ComboType /*combo*/) {}
  // Rolls the reels, shows the result and pays a win.
  virtual void DoRoll() {}
  // The machine's localised "spin" title.
  virtual void SetLocalizationOnCasino() {}
};

}  // namespace contracts
