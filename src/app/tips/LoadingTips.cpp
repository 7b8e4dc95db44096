#include "app/tips/LoadingTips.h"

#include <algorithm>

#include "app/localisation/Localization.h"
#include "engine/system/Random.h"

int TipPicker::GetRandomNo(int min, int max, int tipCount) {
  if (tipCount <= 0 || max <= min) return -1;
  // The redraw is a loop: a draw that hits a shown number is discarded and the
  // next one is taken over every tip, as the round requires.
  for (;;) {
    int r = engine::Random::Range(min, max);
    if (std::find(textID.begin(), textID.end(), r) == textID.end()) {
      textID.push_back(r);
      return r;
    }
    if (static_cast<int>(textID.size()) >= tipCount) textID.clear();
    min = 0;
    max = tipCount;
  }
}

std::string TipPicker::TipText(int n) {
  if (n < 0) return {};
  std::string text = Localization::Get("tip" + std::to_string(n + 1));
  if (Localization::IsArabicSelected()) text = Localization::ArabicFix(text, false);
  return text;
}
