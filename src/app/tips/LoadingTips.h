#pragma once
// The rotating loading tips of the loading scene and the main menu. The tip
// texts are the localisation keys "tip1" ... "tipN"; the authored record only
// says how many there are (the length of Tips).

#include <string>
#include <vector>

// Authored with a scene: only the number of entries in Tips is used.
struct LoadingTextData {
  std::string loadingText;
  float loadingTime = 0.0f;
  std::vector<std::string> Tips;
};

// Draws tip numbers so that no tip repeats until every tip has been shown.
class TipPicker {
 public:
  // The tip numbers already shown in the current round.
  std::vector<int> textID;

  // A number in [min, max) not yet shown in this round; a number already
  // shown starts the draw again over all tips, emptying the round first when
  // it is complete. -1 when there are no tips, where an endless redraw would
  // otherwise hang the screen.
  int GetRandomNo(int min, int max, int tipCount);
  int Next(int tipCount) { return GetRandomNo(0, tipCount, tipCount); }

  // The text of tip n (counted from 0): the localised "tip" + (n + 1), shaped
  // while the language is Arabic. Empty for n < 0.
  static std::string TipText(int n);
};
