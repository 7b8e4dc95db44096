#pragma once
// What the new map asks of the screens and services built on top of it,
// beyond the city map's live side (contracts::CityMapLive). Each
// is an engine service installed by its owner; a call is skipped while it is
// absent. The sound manager is reached through contracts::Sound.

