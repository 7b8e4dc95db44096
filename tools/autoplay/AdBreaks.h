#pragma once
// The placeholder ad screen as the bot meets it: whenever "AdSheet" is up,
// nothing else is touched; with AdAnswer::Watch the bot waits for the
// countdown of "AdSheetTimer" to end (its text shows no digit but 0, or it
// is hidden) and then taps "AdSheetClose", with AdAnswer::Skip it taps the
// close at once. A close that did not take is tapped again after a second.

#include <optional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace autoplay {

enum class AdAnswer { Watch, Skip };

// "watch" or "skip"; nothing for any other text.
std::optional<AdAnswer> ParseAdAnswer(std::string_view text);
std::string_view Name(AdAnswer answer);

// The ad screen is up.
bool AdSheetUp();
// Where the ad screen's root comes from: the ad module's sheet while it shows
// an ad (adsheet::Shown). A test with a sheet of its own puts a source of its
// own; null puts the ad module's back.
void SetAdSheetSourceForTests(engine::GameObject* (*source)());
// Its countdown has ended: the timer hidden, or its text holds no digit
// other than 0 ("0", "00:00", "").
bool AdCountdownOver();

// One player's answer to the ad screens of a run.
class AdSheetAnswerer {
 public:
  explicit AdSheetAnswerer(AdAnswer answer) : answer_(answer) {}

  // While the ad screen is up: its close button when it is time to tap it
  // (now in game seconds), else null. Null while no ad screen is up.
  engine::GameObject* CloseToTap(float now);
  // Ad screens closed so far.
  int closed() const { return closed_; }
  AdAnswer answer() const { return answer_; }

 private:
  AdAnswer answer_;
  float tappedAt_ = -1;
  bool up_ = false;
  int closed_ = 0;
};

}  // namespace autoplay
