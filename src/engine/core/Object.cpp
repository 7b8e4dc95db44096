/*
 * Hands out instance ids and keeps process-wide change counters, which callers can compare with an
 * earlier reading to notice changes.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_nextInstanceId{1};
uint64_t g_changeStamp = 0;
uint64_t g_uiChanges = 0;
uint64_t g_layoutChanges = 0;
uint64_t g_activityChanges = 0;
}  // namespace

void NoteActivityChange() { ++g_activityChanges; }
uint64_t ActivityChangeCount() { return g_activityChanges; }

void NoteLayoutChange() { ++g_layoutChanges; }
uint64_t LayoutChangeCount() { return g_layoutChanges; }

uint64_t NextChangeStamp() { return ++g_changeStamp; }
void NoteUiChange() { ++g_uiChanges; }
uint64_t UiChangeCount() { return g_uiChanges; }

detail::CloneContext*& detail::CloneContext::current() {
  // One pointer per thread, returned by reference so callers can set it.
  thread_local CloneContext* ctx = nullptr;
  return ctx;
}

Object::Object() : instanceId_(g_nextInstanceId++) {}
Object::Object(std::string name) : name_(std::move(name)), instanceId_(g_nextInstanceId++) {}
// A copy keeps the name but takes a new id, and its fresh enable_shared_from_this base doesn't
// share the original's ownership.
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(g_nextInstanceId++) {}
Object::~Object() = default;

}  // namespace engine
