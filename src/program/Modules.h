#pragma once
// The shape of a feature on the game's side: one Module record per feature in
// the registration list (src/program/Features.cpp), saying
//   - which contracts (src/contracts/Contracts.def) it answers, and whether
//     for the whole run (its install puts the serving object in before the
//     first scene) or while its scene lives (a live instance installs itself
//     through an engine::ServiceSet; the list puts the contract's defaults in
//     for the time its scene is not there),
//   - the remote-configuration data handlers it takes its records from (their
//     HandlerName, as the registry of core/remoteconfig/DataDependencies.h
//     keeps them),
//   - for an online feature, the routes of the local back end it talks to,
//   - its saved-key table.
// A feature that is not built yet stands on a NotBuilt line naming its
// contract and the stand-in that answers for it. CheckFeatureList holds a list
// to the rules the registration test walks: every contract is answered by
// exactly one module or stands on one not-built line, and no contract, route,
// handler or module name is claimed twice.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

// The saved-key table of a feature (core/savedkeys/SavedKeys.h).
struct SavedKeyTable;

namespace program {

// How long a module answers a contract.
enum class Serves {
  ForTheRun,           // installed by the module's install, before the first scene
  WhileItsSceneLives,  // installed by a live instance; the defaults answer meanwhile
};

// One contract a module answers.
struct Answer {
  std::string_view contract;  // its line of Contracts.def
  Serves when = Serves::ForTheRun;
  // The module answers part of the contract; the other members answer from
  // their defaults until the features that answer them extend its object.
  bool part = false;
  // Puts in what answers while the module's own object is not there: the
  // contract's defaults (see AnswerOf).
  void (*standIn)(engine::Engine&) = nullptr;
};

struct Module {
  explicit Module(std::string_view moduleName) : name(moduleName) {}

  // The record built a part at a time:
  //   Module("missions").Answers<contracts::Missions>(Serves::ForTheRun).Installs(&Install)
  template <class Contract>
  Module& Answers(Serves when);
  template <class Contract>
  Module& AnswersPartOf(Serves when);
  Module& TakesRemoteConfig(std::string_view handlerName) {
    remoteConfigHandlers.push_back(handlerName);
    return *this;
  }
  Module& UsesRoute(std::string_view route) {
    routes.push_back(route);
    return *this;
  }
  // Each call adds a table (a feature whose parts keep keys of their own names each).
  Module& SavesKeys(const ::SavedKeyTable& table) {
    savedKeys.push_back(&table);
    return *this;
  }
  Module& Installs(void (*installForRun)(engine::Engine&)) {
    install = installForRun;
    return *this;
  }

  std::string_view name;
  std::vector<Answer> answers;
  std::vector<std::string_view> remoteConfigHandlers;
  // The back end's routes an online feature serves or calls; none before the
  // back end has them.
  std::vector<std::string_view> routes;
  std::vector<const ::SavedKeyTable*> savedKeys;
  // Installs what the module serves for the run; null when it serves only
  // while its scene lives.
  void (*install)(engine::Engine&) = nullptr;
};

// A feature not built yet: its contract and the stand-in that answers for it.
struct NotBuilt {
  std::string_view contract;
  void (*standIn)(engine::Engine&) = nullptr;
};

struct FeatureList {
  std::vector<Module> modules;
  std::vector<NotBuilt> notBuilt;
  // The saved keys of features that answer no contract (the developer
  // tools, the auto-cooker offers, the special items).
  std::vector<const ::SavedKeyTable*> otherKeyTables;
};

// Every saved-key table of the list: its modules', then the others.
std::vector<const ::SavedKeyTable*> KeyTablesOf(const FeatureList& list);

}  // namespace program

namespace contracts {
#define TARVELLO_CONTRACT(Class) class Class;
#include "contracts/Contracts.def"
#undef TARVELLO_CONTRACT
}  // namespace contracts

namespace program {

// The contract's name on its line of Contracts.def, for each contract class.
template <class Contract>
inline constexpr std::string_view kContractName = {};
#define TARVELLO_CONTRACT(Class) \
  template <>                    \
  inline constexpr std::string_view kContractName<contracts::Class> = #Class;
#include "contracts/Contracts.def"
#undef TARVELLO_CONTRACT

// Puts StandInClass (the contract's own defaults unless given) in as the
// stand-in of Contract.
template <class Contract, class StandInClass = Contract>
void PutStandIn(engine::Engine& engine) {
  engine.SetStandIn<Contract>(std::make_shared<StandInClass>());
}

template <class Contract>
Answer AnswerOf(Serves when, bool part = false) {
  static_assert(!kContractName<Contract>.empty(), "a contract of Contracts.def");
  return Answer{kContractName<Contract>, when, part, &PutStandIn<Contract>};
}

template <class Contract>
Module& Module::Answers(Serves when) {
  answers.push_back(AnswerOf<Contract>(when));
  return *this;
}
template <class Contract>
Module& Module::AnswersPartOf(Serves when) {
  answers.push_back(AnswerOf<Contract>(when, true));
  return *this;
}

template <class Contract, class StandInClass = Contract>
NotBuilt NotBuiltYet() {
  static_assert(!kContractName<Contract>.empty(), "a contract of Contracts.def");
  return NotBuilt{kContractName<Contract>, &PutStandIn<Contract, StandInClass>};
}

// Every fault of `list` against `contracts` (the names of Contracts.def), one
// line each, each fault once; empty when the list is sound.
std::vector<std::string> CheckFeatureList(const FeatureList& list, const std::vector<std::string_view>& contracts);

// Registers `list` on `engine`: each module's install, then the stand-ins of
// what modules serve while their scenes live and of the features not built.
void RegisterFeatureList(const FeatureList& list, engine::Engine& engine);

// The one object that serves Contract for the run, where several features
// answer parts of one contract: the first module to ask builds Impl and
// installs it; a later one asking for the same Impl gets that object to
// extend (its parts, its hooks). Null, with an error in the log, when another
// object already serves Contract: a contract has one serving object, and a
// second would drop the first one's parts.
template <class Contract, class Impl>
Impl* ServingObject(engine::Engine& engine) {
  static_assert(std::is_base_of_v<Contract, Impl>, "the serving object answers the contract");
  if (Contract* serving = engine.FindService<Contract>()) {
    if (Impl* own = dynamic_cast<Impl*>(serving)) return own;
    engine::Log::Error("features: " + std::string(kContractName<Contract>) + " is served by another object already (" +
                       engine::TypeNameOf(typeid(*serving)) + "); extend that one");
    return nullptr;
  }
  auto built = std::make_shared<Impl>();
  Impl* own = built.get();
  engine.SetService<Contract>(std::move(built));
  return own;
}

// The contracts whose service a second object replaced while `engine` ran,
// one line each, for those of `contracts` (all of Contracts.def when empty).
std::vector<std::string> CheckServiceReplacements(const engine::Engine& engine,
                                                  const std::vector<std::string_view>& contracts = {});

}  // namespace program
