#pragma once
// A lookup that found nothing (a service, a registry entry, a live instance)
// says so: NoteMissingLookup logs it once per looked-for name and caller (file
// and line) in a run (an engine's life), as information, so a reader of the
// log sees which call went unanswered and from where.

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/SourceLocation.h"

namespace engine {

// `what` names what was looked for ("SoundManager::instance"); a text that
// stays put (a literal), since its address tells one note from another and a
// lookup that misses on every frame pays no more than that.
void NoteMissingLookup(std::string_view what, const engine::SourceLocation& caller);
// The same for a lookup by type; the type's name is worked out once, for the log.
void NoteMissingLookup(const std::type_info& type, const engine::SourceLocation& caller);

// The readable (demangled) name of a type, for such notes and error texts.
std::string TypeNameOf(const std::type_info& type);
std::string TypeNameOf(std::type_index type);

// `found`, after noting it when it is null; for instance() lookups:
//   return engine::NoteIfMissing(_instance.get(), "SoundManager::instance", caller);
template <class T>
T* NoteIfMissing(T* found, std::string_view what, const engine::SourceLocation& caller) {
  if (!found) NoteMissingLookup(what, caller);
  return found;
}

}  // namespace engine
