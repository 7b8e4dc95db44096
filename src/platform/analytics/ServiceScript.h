#pragma once
// How a stand-in of an outside service answers, and when.
//
// The outside services answer their asynchronous calls on a later frame, never
// inside the call. Every stand-in answers through one AnswerQueue, which runs
// an answer at the start of the frame after the call (its EarlyUpdate system),
// or later when its script says so:
//
//   Ready    answers with success, one frame after the call
//   Failing  answers with failure (ServiceScript::failure as the reason), one
//            frame after the call; calls that have no answer of their own
//            (log an event, set a property) throw ServiceError, as the SDKs
//            do when they are broken
//   Silent   never answers (the service is unreachable and the SDK waits)
//   Late     answers with success, lateFrames frames after the call
//
// Tests script each service on its own (OutsideServices.h); the program takes
// one script for all of them from TARVELLO_OUTSIDE_SERVICES ("ready",
// "failing", "silent", "late"; ready by default).

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::analytics {

enum class Answer { Ready, Failing, Silent, Late };

struct ServiceScript {
  Answer answer = Answer::Ready;
  // Frames after the call for Late (at least 1).
  int lateFrames = 30;
  // The reason a Failing service gives.
  std::string failure = "The service is not available";

  bool answers() const { return answer != Answer::Silent; }
  bool fails() const { return answer == Answer::Failing; }
  // Frames from the call to its answer (Silent: never, -1).
  int delayFrames() const;
};

// "ready", "failing", "silent", "late"; anything else is Ready with *known false.
ServiceScript ScriptNamed(std::string_view name, bool* known = nullptr);
// The environment's script (TARVELLO_OUTSIDE_SERVICES); a name that is not a
// script logs a warning and gives Ready.
ServiceScript ScriptFromEnvironment();

// What a stand-in's synchronous call throws while its service is Failing.
class ServiceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Answers waiting for their frame. Main thread only.
class AnswerQueue {
 public:
  AnswerQueue() = default;
  AnswerQueue(const AnswerQueue&) = delete;
  AnswerQueue& operator=(const AnswerQueue&) = delete;

  // Runs `answer` `frames` frames after the current one (at least 1): at the
  // start of that frame when Tick runs there. A negative count never runs it.
  void After(int frames, std::function<void()> answer);
  // As the script says: its delay, or never.
  void As(const ServiceScript& script, std::function<void()> answer);

  // Runs, in the order they were asked, the answers due at `frame`; answers
  // asked while running wait for a later frame. An exception from one is
  // logged and the rest still run.
  void Tick(int frame);
  // Answers still waiting (those that never come included).
  std::size_t waiting() const;
  // Drops every waiting answer.
  void Clear();

 private:
  struct Pending {
    int due = 0;  // frame; < 0 never
    std::function<void()> answer;
  };
  std::vector<Pending> pending_;
  int frame_ = 0;  // the last frame seen by Tick or the current engine
  int CurrentFrame() const;
};

}  // namespace platform::analytics
