/*
 * Paints the current frame through RenderPipeline into an Image and saves it as a PNG, either once
 * on request or from an end-of-frame system that names each file after the engine's frame count.
 */
#include "engine/render/Screenshot.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

bool Screenshot::Capture(const std::string& path) {
  Image frame;
  RenderPipeline::Render(frame);
  return frame.SavePng(path);
}

std::string Screenshot::FrameFileName(int frame) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "frame_%06d.png", frame);
  return buf;
}

int Screenshot::InstallPeriodicCapture(const std::string& folder, int everyNFrames) {
  Engine* engine = Engine::TryCurrent();
  if (!engine || everyNFrames < 1) return 0;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Log::Warning("Screenshot folder " + folder + " could not be created: " + ec.message());
  // The system keeps its own frame buffer so a capture never reallocates one.
  auto frame = std::make_shared<Image>();
  // The closure owns the folder name and shares the buffer, but holds the engine as a plain
  // pointer.
  return engine->AddSystem(FramePhase::EndOfFrame, [engine, folder, everyNFrames, frame] {
    int n = engine->frameCount();
    // With everyNFrames at 60, counts 60 and 120 are saved and 61 is passed over.
    if (n % everyNFrames != 0) return;
    RenderPipeline::Render(*frame);
    frame->SavePng((std::filesystem::path(folder) / FrameFileName(n)).string());
  });
}

}  // namespace engine
