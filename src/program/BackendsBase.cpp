// What the program's core needs of the back ends' base class whichever kind
// the executable links: its destructor (with it its type for the sanitiser's
// checks of the calls through it) and the preference store every run opens
// before the back ends are chosen.

#include "engine/storage/SqlitePreferenceStore.h"
#include "program/Backends.h"

namespace program {

Backends::~Backends() = default;

void Backends::OpenPreferenceStore(engine::Engine& engine) { engine::SqlitePreferenceStore::InstallDefault(engine); }

}  // namespace program
