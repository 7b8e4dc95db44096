#pragma once
// The busy pasta level grown for the frame-cost benchmarks, and the counted
// frames bench/callgrind-frame measures (`tarvello_bench --frames`).

#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace bench {

class PastaLevel;

// `count` buttons (an image, a button and an icon each, in rows on a panel)
// on the level screen's canvas; returns the panel.
engine::GameObject* AddIdleButtons(int count);
// Copies of a waiting customer and of a filled plate until each counts
// `count` (the level has four of each at work); returns the copies.
std::vector<engine::GameObject*> GrowKitchen(PastaLevel& level, int count);
// A badge on the level screen's canvas that a content size fitter sizes to
// the row a layout group lays out around one text; returns the text.
engine::ui::Text* AddFittedText();
// Exactly `frames` frames, in a function of its own for callgrind's
// --toggle-collect; before each, `changing` (when given) gets another text.
void CountedFrames(PastaLevel& level, int frames, engine::ui::Text* changing = nullptr);
// `tarvello_bench --frames <busy | buttons | grow:N | text> [frames]`:
// builds the busy level, grows it as asked (text: the badge of
// AddFittedText, whose text changes every frame), plays 120 frames of
// warm-up, then the counted frames, and prints one line about the run.
int FramesMain(const std::vector<std::string>& args);

}  // namespace bench
