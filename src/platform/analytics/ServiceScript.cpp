/*
 * Turns a script name into answer timing and runs delayed callbacks on a frame clock. A script
 * gives a delay, As passes it to After, After stores the callback with its due frame, and Tick,
 * called with the current frame number, runs whatever has come due. Nothing runs inside After
 * itself.
 */
#include "platform/analytics/ServiceScript.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform::analytics {

int ServiceScript::delayFrames() const {
  switch (answer) {
    case Answer::Silent:
      return -1;
    case Answer::Late:
      return std::max(1, lateFrames);
    case Answer::Ready:
    case Answer::Failing:
      break;
  }
  return 1;
}

// The match is exact and case-sensitive: "Ready" gives the default script with *known false.
ServiceScript ScriptNamed(std::string_view name, bool* known) {
  ServiceScript script;
  bool found = true;
  if (name == "ready") {
    script.answer = Answer::Ready;
  } else if (name == "failing") {
    script.answer = Answer::Failing;
  } else if (name == "silent") {
    script.answer = Answer::Silent;
  } else if (name == "late") {
    script.answer = Answer::Late;
  } else {
    found = false;
  }
  if (known) *known = found;
  return script;
}

ServiceScript ScriptFromEnvironment() {
  const char* value = std::getenv("TARVELLO_OUTSIDE_SERVICES");
  const std::string_view name = value ? value : "";
  if (name.empty()) return {};
  bool known = false;
  ServiceScript script = ScriptNamed(name, &known);
  if (!known)
    engine::Log::Warning("TARVELLO_OUTSIDE_SERVICES=" + std::string(name) + " is not a script; the services are ready");
  return script;
}

int AnswerQueue::CurrentFrame() const {
  engine::Engine* e = engine::Engine::TryCurrent();
  // The larger of the two frame numbers, so time does not go back: with the engine at 12 and the
  // last Tick at 10, an answer asked with 3 frames is due at 15.
  return e ? std::max(e->frameCount(), frame_) : frame_;
}

void AnswerQueue::After(int frames, std::function<void()> answer) {
  if (!answer) return;
  const int due = frames < 0 ? -1 : CurrentFrame() + std::max(1, frames);
  pending_.push_back(Pending{due, std::move(answer)});
}

void AnswerQueue::As(const ServiceScript& script, std::function<void()> answer) {
  After(script.delayFrames(), std::move(answer));
}

void AnswerQueue::Tick(int frame) {
  frame_ = std::max(frame_, frame);
  if (pending_.empty()) return;
  std::vector<std::function<void()>> due;
  std::vector<Pending> still;
  for (Pending& p : pending_) {
    if (p.due >= 0 && p.due <= frame_) {
      due.push_back(std::move(p.answer));
    } else {
      still.push_back(std::move(p));
    }
  }
  // Replaced before any answer runs, so an answer that calls After adds to the new list and waits
  // for a later Tick.
  pending_ = std::move(still);
  for (auto& answer : due) {
    try {
      answer();
    } catch (const std::exception& e) {
      engine::Log::Exception(e);
    } catch (...) {
      engine::Log::Error("An outside service's answer failed with an unknown exception");
    }
  }
}

std::size_t AnswerQueue::waiting() const { return pending_.size(); }

void AnswerQueue::Clear() { pending_.clear(); }

}  // namespace platform::analytics
