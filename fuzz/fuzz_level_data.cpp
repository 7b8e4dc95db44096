// The level data reader: one level object as the level session reads it
// (customer count, time, target and the customer rows). A record either makes
// a complete level or is refused with an error; a held level always has as
// many rows as customers.

#include <string>

#include "FuzzInput.h"
#include "gameplay/level/data/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LevelData::ResetForTests();
  const bool ready = LevelData::ParseLevelDataLite(std::string(fuzz::AsText(data, size)));
  if (ready != LevelData::IsLevelReady()) fuzz::Fail("the read's answer and the level's state disagree");
  if (ready && LevelData::level.size() != static_cast<std::size_t>(LevelData::maxCustomer))
    fuzz::Fail("a held level's rows do not match its customers");
  return 0;
}
