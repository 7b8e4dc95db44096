#pragma once
// The player properties and the messaging topics in the running game, hooked
// into the analytics front: AnalyticsManager forwards the contract's property
// setters to the run's PlayerProperties (front/AnalyticsManagerProperties.cpp,
// built into the front's library), and its install puts them in:
//
// - the packaged property list, with the screen host's online test, Firebase's
//   readiness as the run's AnalyticsManager's outlets report it (not ready while it has none),
//   and Firebase Analytics' user property on the outside services' stand-in
//   (platform/analytics); without that stand-in a send fails and the value
//   stays parked;
// - the run's TopicsManager, made on the first frame.

namespace engine {
class Engine;
}

namespace TopicsAndProperties {

void InstallTopicsAndPropertiesForRun(engine::Engine& engine);

}  // namespace TopicsAndProperties
