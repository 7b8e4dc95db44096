#pragma once
// The id of this install, which the cloud document records as the device
// that saved it: TARVELLO_DEVICE_ID when set, else a random id made the first
// time and kept in the player's data folder ("device-id"). It is a file of
// the device and never a preference, so restoring another device's progress
// from the cloud cannot give this one that device's id.

#include <string>

namespace platform {

constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kDeviceIdVariable = "TARVELLO_DEVICE_ID";

// The id kept in `dataFolder` (made and kept there when it has none, or a
// damaged one); the environment's id when set. A folder that cannot be
// written gives an id for this run only, with a log line.
std::string DeviceIdFor(const std::string& dataFolder);

// Makes engine::SystemInfo::deviceUniqueIdentifier answer DeviceIdFor the
// persistent data folder of the moment it is asked (read once per folder).
void InstallDeviceIdentifier();

}  // namespace platform
