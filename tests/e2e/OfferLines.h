#pragma once
// What the bot prints of the offers it answers, read back by the offer
// journeys: "<offer> shown (...)" at each showing and, after an answer to
// the store's sheet, "<offer> buy: coins 120 -> 2120, gems 5 -> 55[, popup
// closed]".

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "JourneyFixture.h"

namespace e2e::offerlines {

inline std::vector<std::string> Lines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline bool Printed(const Journey& j, const std::string& text) { return j.output.find(text) != std::string::npos; }

// One answer to the store's sheet and the wallet around it.
struct OfferLine {
  std::string answer;
  int coinsBefore = 0, coinsAfter = 0, gemsBefore = 0, gemsAfter = 0;
  bool paid() const { return coinsAfter > coinsBefore || gemsAfter > gemsBefore; }
  bool unchanged() const { return coinsAfter == coinsBefore && gemsAfter == gemsBefore; }
};

// The offer's answers, in the order the bot gave them.
inline std::vector<OfferLine> Answers(const Journey& j, const std::string& offer) {
  std::vector<OfferLine> answers;
  const std::string format = offer + " %15[a-z]: coins %d -> %d, gems %d -> %d";
  for (const std::string& line : Lines(j.output)) {
    char answer[16] = {};
    OfferLine o;
    if (std::sscanf(line.c_str(), format.c_str(), answer, &o.coinsBefore, &o.coinsAfter, &o.gemsBefore, &o.gemsAfter) ==
        5) {
      o.answer = answer;
      answers.push_back(o);
    }
  }
  return answers;
}

// How many times the offer showed.
inline int Showings(const Journey& j, const std::string& offer) {
  const std::vector<std::string> lines = Lines(j.output);
  const std::string shown = offer + " shown (";
  return static_cast<int>(
      std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(shown, 0) == 0; }));
}

}  // namespace e2e::offerlines
