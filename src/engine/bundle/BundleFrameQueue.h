#pragma once
// Work of this library that must finish early in a later frame (loads that
// complete asynchronously); internal.

#include <functional>

namespace engine::bundledetail {

// Runs fn at EarlyUpdate of the next frame of the current engine, or at once
// without an engine. An exception from fn is logged; the other items still run.
void RunNextFrame(std::function<void()> fn);

}  // namespace engine::bundledetail
