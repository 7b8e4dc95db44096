#pragma once
// Whether a call carrying an id (a user id, a player id) may leave the
// device: true only once the player's consent is Received or NotRequired.
// The analytics modules ask it before each such call; until it is wired to
// the consent state it reads "not received".

#include <functional>

namespace Corvane::Engine::Modules::Analytics {

using IdsMayLeave = std::function<bool()>;

inline bool ConsentNotReceived() { return false; }

}  // namespace Corvane::Engine::Modules::Analytics
