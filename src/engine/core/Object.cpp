#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> g_nextInstanceId{1};
}

detail::CloneContext*& detail::CloneContext::current() {
  thread_local CloneContext* ctx = nullptr;
  return ctx;
}

Object::Object() : instanceId_(g_nextInstanceId++) {}
Object::Object(std::string name) : name_(std::move(name)), instanceId_(g_nextInstanceId++) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(g_nextInstanceId++) {}
Object::~Object() = default;

}  // namespace engine
