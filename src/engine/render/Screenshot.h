#pragma once
// Headless screenshots: the frame the pipeline paints, written as PNG files.
// Used by the program's capture option and by people checking a screen
// without a window.

#include <string>

namespace engine {

class Screenshot {
 public:
  // Paints the current frame (RenderPipeline::Render) and writes it to `path`;
  // false (with a warning in the log) when it cannot be written.
  static bool Capture(const std::string& path);
  // Adds an end-of-frame system to the current engine that captures every
  // `everyNFrames`-th frame into `folder` as "frame_000120.png" (the engine's
  // frame count, six digits or more). Creates the folder. Returns the system
  // id for Engine::RemoveSystem; 0 when there is no engine or n < 1.
  static int InstallPeriodicCapture(const std::string& folder, int everyNFrames);
  // "frame_000120.png" for 120.
  static std::string FrameFileName(int frame);
};

}  // namespace engine
