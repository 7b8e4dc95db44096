#include "contracts/Defaults.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "contracts/DefaultsLog.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace contracts {

namespace {

struct DefaultMember {
  std::string name;        // "Contract::member"
  bool byFeature = false;  // answered on a feature's object, not a stand-in
};

struct DefaultsNotes {
  std::mutex mutex;
  unsigned long long engine = 0;  // the serial of the engine the notes belong to
  // The members noted, by the address of their signature (the cheap test a
  // default pays on every later call) and by its text, since one body may
  // sit at several addresses, one per library that emitted it.
  std::unordered_map<const void*, size_t> at;
  std::unordered_map<std::string, size_t> bySignature;
  std::vector<DefaultMember> members;

  void StartAfresh(unsigned long long serial) {
    engine = serial;
    at.clear();
    bySignature.clear();
    members.clear();
  }
};

DefaultsNotes& Notes() {
  // Never destroyed: a default may answer while statics are torn down.
  static DefaultsNotes* const notes = new DefaultsNotes();
  return *notes;
}

// A feature's object, not a stand-in (nor the defaults made without an engine).
bool IsFeatureObject(const engine::Engine* e, const void* object) { return e && !e->IsStandInObject(object); }

}  // namespace

std::string MemberName(std::string_view signature) {
  // The parameter list opens at the first parenthesis outside template
  // arguments (a return type may be std::function<void(bool)>).
  size_t open = 0;
  for (int depth = 0; open < signature.size(); ++open) {
    const char c = signature[open];
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (c == '(' && depth == 0) break;
  }
  std::string_view head = signature.substr(0, open);
  // The qualified name is the last word before the parameter list; a return
  // type's template arguments may hold spaces, the name itself never does.
  const size_t space = head.rfind(' ');
  if (space != std::string_view::npos) head.remove_prefix(space + 1);
  constexpr std::string_view kNamespace = "contracts::";
  if (head.substr(0, kNamespace.size()) == kNamespace) head.remove_prefix(kNamespace.size());
  return std::string(head);
}

std::string_view ContractOf(std::string_view entry) {
  const size_t sep = entry.find("::");
  return sep == std::string_view::npos ? entry : entry.substr(0, sep);
}

void AnsweredFromDefaults(const char* member, const void* object) noexcept {
  std::string name;
  try {
    DefaultsNotes& notes = Notes();
    const engine::Engine* e = engine::Engine::TryCurrent();
    const unsigned long long serial = e ? e->serial() : 0;
    {
      const std::lock_guard<std::mutex> lock(notes.mutex);
      if (serial != notes.engine) notes.StartAfresh(serial);
      auto known = notes.at.find(member);
      if (known == notes.at.end()) {
        auto [bySignature, first] = notes.bySignature.emplace(member, notes.members.size());
        known = notes.at.emplace(member, bySignature->second).first;
        if (first) notes.members.push_back(DefaultMember{MemberName(member), false});
        if (first) name = notes.members.back().name;
      }
      DefaultMember& noted = notes.members[known->second];
      if (!noted.byFeature && IsFeatureObject(e, object)) noted.byFeature = true;
    }
    if (name.empty()) return;
#if defined(NDEBUG)
    constexpr engine::LogType kLevel = engine::LogType::Log;
#else
    constexpr engine::LogType kLevel = engine::LogType::Warning;
#endif
    engine::Log::Write(kLevel, "contracts: " + name + " answered from its defaults (no feature serves it)");
  } catch (...) {
    // Out of memory while noting it: the default still answers.
  }
}

std::vector<std::string> DefaultsAnswered() {
  DefaultsNotes& notes = Notes();
  const engine::Engine* e = engine::Engine::TryCurrent();
  const std::lock_guard<std::mutex> lock(notes.mutex);
  std::vector<std::string> names;
  if ((e ? e->serial() : 0) != notes.engine) return names;
  for (const DefaultMember& m : notes.members) names.push_back(m.name);
  return names;
}

std::vector<std::string> DefaultsAnsweredByFeatures() {
  DefaultsNotes& notes = Notes();
  const engine::Engine* e = engine::Engine::TryCurrent();
  const std::lock_guard<std::mutex> lock(notes.mutex);
  std::vector<std::string> names;
  if ((e ? e->serial() : 0) != notes.engine) return names;
  for (const DefaultMember& m : notes.members)
    if (m.byFeature) names.push_back(m.name);
  return names;
}

void ForgetDefaultsAnswered() {
  DefaultsNotes& notes = Notes();
  const std::lock_guard<std::mutex> lock(notes.mutex);
  notes.StartAfresh(notes.engine);
}

}  // namespace contracts
