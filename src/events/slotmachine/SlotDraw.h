#pragma once
// The slot machine's arithmetic, free of any view: the seven combo bands of
// each drop type, the draw of a combo from a number in [0, 100), the payout
// tables of the three bets, and the reels' symbol order as they roll and
// stop so that the middle row shows the drawn combo.

#include <array>
#include <string>
#include <vector>

#include "contracts/events/SlotMachine.h"

namespace slotmachine {

using contracts::ComboType;

enum class DropType { EASYDROP = 0, ZERODROP = 1, DEFAULTDROP = 2 };

// Percent bands in the order NoCombo, single, double, triple coin chain,
// single, double, triple gem chain; each table sums to 100.
using Ranges = std::array<float, 7>;
inline constexpr Ranges kDefaultValue{89.44f, 7.17f, 2.64f, 0.25f, 0.25f, 0.15f, 0.1f};
inline constexpr Ranges kZeroDropValue{100.f, 0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
inline constexpr Ranges kEasyDropValue{86.f, 9.5f, 3.5f, 0.25f, 0.5f, 0.15f, 0.1f};
const Ranges& RangesOf(DropType drop);

// The combo whose band holds range: walking the bands with a running sum, the
// first whose sum reaches range (a range on a bound takes the lower combo).
// Above the total of all bands the previous combo stays.
ComboType DrawCombo(const Ranges& ranges, float range, ComboType previous);

// Coins or gems a combo pays on bet button 0 (100 coins, also the free spin),
// 1 (200) or 2 (500); nothing for a no-combo or another button.
struct Payout {
  int coins = 0;
  int gems = 0;
};
Payout PayoutOf(ComboType combo, int betButton);

// The symbol a combo shows on all three reels ("1C" .. "3G"); "NoCombo" for
// none, empty for Default (which leaves a reel's set as it was).
std::string SymbolOf(ComboType combo);

// One reel's six symbols in position order (position 0 lowest, 2 the middle
// row). A linear roll moves every symbol one place down, the lowest to the
// top; the final roll first orders the reel (reel 0 by name ascending, reel 2
// descending, reel 1 as it is) and brings the set's symbol to position 3, so
// the roll leaves it on the middle row.
class Reel {
 public:
  static constexpr int kCells = 6;
  explicit Reel(int index);
  int index() const { return index_; }
  void SetCombo(ComboType combo);
  void RollCells(bool isLinear);
  const std::vector<std::string>& symbols() const { return symbols_; }
  const std::string& middle() const { return symbols_[2]; }

 private:
  int index_;
  std::string rewardSet_ = "NoCombo";
  std::vector<std::string> symbols_;
};

// Reel k makes 18 + 3k steps, 0.1 s apart: linear rolls, then the final
// roll, so the reels stop in order at 1.7, 2.0 and 2.3 s.
inline constexpr int kReels = 3;
inline constexpr float kStepSeconds = 0.1f;
constexpr int StepsOf(int reel) { return 18 + 3 * reel; }
inline constexpr float kResultSeconds = 3.2f;
inline constexpr float kRewardFlightSeconds = 1.2f;
inline constexpr float kCreditSeconds = 0.5f;
inline constexpr float kTitleResetSeconds = 4.f;

}  // namespace slotmachine
