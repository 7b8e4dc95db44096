#include "events/slotmachine/SlotDraw.h"

#include <algorithm>

namespace slotmachine {

namespace {

constexpr int kCoinTable[3][3] = {{150, 200, 250}, {250, 400, 600}, {600, 1000, 1500}};
constexpr int kGemTable[3][3] = {{2, 5, 8}, {8, 12, 15}, {15, 20, 25}};

}  // namespace

const Ranges& RangesOf(DropType drop) {
  switch (drop) {
    case DropType::ZERODROP:
      return kZeroDropValue;
    case DropType::DEFAULTDROP:
      return kDefaultValue;
    case DropType::EASYDROP:
      break;
  }
  return kEasyDropValue;
}

ComboType DrawCombo(const Ranges& ranges, float range, ComboType previous) {
  float sum = 0;
  for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
    sum += ranges[i];
    if (sum >= range) return static_cast<ComboType>(i);
  }
  return previous;
}

Payout PayoutOf(ComboType combo, int betButton) {
  Payout payout;
  if (betButton < 0 || betButton > 2) return payout;
  const int c = static_cast<int>(combo);
  if (c >= 1 && c <= 3) payout.coins = kCoinTable[betButton][c - 1];
  if (c >= 4 && c <= 6) payout.gems = kGemTable[betButton][c - 4];
  return payout;
}

std::string SymbolOf(ComboType combo) {
  switch (combo) {
    case ComboType::NoCombo:
      return "NoCombo";
    case ComboType::SingleCoinChain:
      return "1C";
    case ComboType::DoubleCoinChain:
      return "2C";
    case ComboType::TripleCoinChain:
      return "3C";
    case ComboType::SingleGemChain:
      return "1G";
    case ComboType::DoubleGemChain:
      return "2G";
    case ComboType::TripleGemChain:
      return "3G";
    case ComboType::Default:
      break;
  }
  return {};
}

Reel::Reel(int index) : index_(index), symbols_{"1C", "2C", "3C", "1G", "2G", "3G"} {}

void Reel::SetCombo(ComboType combo) {
  if (std::string set = SymbolOf(combo); !set.empty()) rewardSet_ = std::move(set);
}

void Reel::RollCells(bool isLinear) {
  if (!isLinear) {
    if (index_ == 0) std::sort(symbols_.begin(), symbols_.end());
    if (index_ == 2) std::sort(symbols_.begin(), symbols_.end(), std::greater<>());
    if (rewardSet_ != "NoCombo") {
      for (int i = kCells - 1; i >= 0; --i) {
        if (symbols_[i].find(rewardSet_) != std::string::npos) {
          std::swap(symbols_[i], symbols_[3]);
          break;
        }
      }
    }
  }
  std::rotate(symbols_.begin(), symbols_.begin() + 1, symbols_.end());
}

}  // namespace slotmachine
