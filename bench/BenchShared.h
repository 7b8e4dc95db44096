#pragma once
// One engine at a time: the engine is process-wide current, so the busy
// pasta level, built once and kept across the runs Google Benchmark makes of
// its benchmark, is released before any other benchmark makes an engine of
// its own.

namespace bench {

class PastaLevel;

// The started, busy pasta level; built on the first call. Null (with the
// reason in `error`) when it cannot be built, also once it was released: the
// scene's static state does not allow a second level in one process.
PastaLevel* SharedBusyLevel(const char** error);
// Destroys the shared level, if there is one. Benchmarks that make an engine
// call it first.
void ReleaseSharedEngineUser();

}  // namespace bench
