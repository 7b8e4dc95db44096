#pragma once
// The levels an autoplay run plays, as the command line names them:
// "demo,1-5", "1,2,3", "7". Items are separated by commas (spaces around an
// item are allowed): "demo" is the first-run demo level, N a level of the
// pasta street as its level map numbers them (1 to kLastLevel), N-M the
// levels N to M in order (N <= M). A level named twice is played twice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace autoplay {

// The pasta street's levels on its level map.
constexpr int kLastLevel = 40;

struct LevelChoice {
  bool demo = false;
  int level = 0;  // 1 to kLastLevel; the demo level reads as 0
  bool operator==(const LevelChoice&) const = default;
};

// Nothing, with a sentence naming the bad item in `error`, when the text
// does not name at least one level.
std::optional<std::vector<LevelChoice>> ParseLevelList(std::string_view text, std::string& error);

// "demo" or the level's number.
std::string Name(const LevelChoice& level);

}  // namespace autoplay
