#pragma once
// Global's readers and writers of the five encodings over the preference store,
// and the lookup of the links to later features. Internal to this library.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/text/DateTime.h"

namespace global_detail {

// Flag: true exactly when an integer 1 is stored; default when nothing is.
bool ReadFlag(std::string_view key, bool defaultValue);
// Flag read without a default of its own: an absent key reads false.
bool ReadFlagWithoutDefault(std::string_view key);
void WriteFlag(std::string_view key, bool value);

int32_t ReadInt(std::string_view key, int32_t defaultValue);
void WriteInt(std::string_view key, int32_t value);

void WriteScrambled(std::string_view key, int32_t value);

float ReadFloat(std::string_view key, float defaultValue);
void WriteFloat(std::string_view key, float value);

std::string ReadText(std::string_view key, std::string_view defaultValue);
void WriteText(std::string_view key, std::string_view value);
// No value when the key holds no text; writing no value deletes the key.
std::optional<std::string> ReadNullText(std::string_view key);
void WriteNullText(std::string_view key, const std::optional<std::string>& value);

// "Now" of the session handler's server clock and of the leagues module's
// server clock; the device's local time when that clock is not there.
engine::DateTime SessionServerNow();
engine::DateTime LeaguesServerNow();

}  // namespace global_detail
