#pragma once
// The preference keys of the push-messaging topics' pending requests: each is
// the topic's own name, holding 1 (subscribe), -1 (unsubscribe), or nothing.
// They describe this device's requests, so they stay on the device and the
// progress wipe leaves them alone.

#include "core/savedkeys/SavedKeys.h"

namespace TopicsAndProperties {

inline constexpr SavedKeyScope kPending = SavedKeyScope::DeviceOnly;

inline constexpr SavedKey kTopicKeyList[] = {
    {"topic-ftue-incomplete", kPending},
    {"topic-challenge-mode-available-not-bought", kPending},
    {"topic-challenge-mode-available-bought", kPending},
    {"location_unlocked_1_pasta", kPending},
    {"location_unlocked_2_pizza", kPending},
    {"location_unlocked_3_texmex", kPending},
    {"location_unlocked_4_baker", kPending},
    {"location_unlocked_5_sandwich", kPending},
    {"location_unlocked_6_oriental", kPending},
    {"location_unlocked_7_bbq", kPending},
    {"location_unlocked_8_breakfast", kPending},
    {"location_unlocked_9_waffle", kPending},
    {"location_unlocked_10_icecream", kPending},
    {"location_unlocked_11_bubbletea", kPending},
    {"location_unlocked_12_fishnchips", kPending},
    {"location_unlocked_13_bratwurst", kPending},
    {"location_unlocked_14_tapas", kPending},
    {"location_unlocked_15_space", kPending},
};
inline constexpr SavedKeyTable kTopicKeys{"MessagingTopics", kTopicKeyList};

}  // namespace TopicsAndProperties
