#pragma once
// The tutorial's objects in a scene: one OnBoarding on its own canvas, above
// the screens, with the messages of the steps this build has content for
// (the first street's lessons and the map, stats, result and achievement
// steps on its way, the later streets' kitchen lessons, the daily quests'
// lessons), each hidden, with its "Text", its dark screen and the
// places of the guide and the hands; the guide girl, the two tap hands, the
// hour glass, the drag hint, the level-button overlays of the level map's
// prompts, and how long a timed lesson stays up. Steps without a message
// here are the later streets' and events' (they bring their own) and those
// whose screen this build has not got (upgrades, missions); the tutorial
// passes a step without a message over with a log line.

#include <vector>

class OnBoarding;

namespace tutorialscene {

// The step ids that have a message here, in id order.
const std::vector<int>& StepsWithMessages();

// The localisation key of a step's text; empty for a group object.
const char* TextKeyOf(int step);

// When the steps' messages are made: all with the scene, or each the first
// time the tutorial asks for it (a street level or the main menu, which play
// at most a few lessons of them in a visit).
enum class Messages { MadeWithScene, MadeWhenAskedFor };

// Builds the tutorial's objects and returns the scene's OnBoarding.
OnBoarding* BuildTutorial(Messages made = Messages::MadeWithScene);

}  // namespace tutorialscene
