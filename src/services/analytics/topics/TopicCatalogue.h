#pragma once
// The push-messaging topics a player can be put in (the first-time experience
// not finished, the weekly challenge available and bought or not, one topic
// per unlocked street), as data: the packaged list
// resources/Analytics/MessagingTopics.json, {"topics": ["topic-ftue-incomplete", ...]},
// in the order they are checked. Each name is also the preference key of the
// topic's pending request (TopicKeys.h lists every key a name may be).
//
// A list that cannot be read gives no topics, with one warning: nothing is
// checked in the run and the pending requests stay where they are. A name that
// cannot be used (not a text, no key listed for it, given twice) is skipped
// with a warning naming it.

#include <string>
#include <string_view>
#include <vector>

namespace TopicsAndProperties {

class TopicCatalogue {
 public:
  static constexpr std::string_view kResourceName = "Analytics/MessagingTopics";

  static TopicCatalogue Parse(std::string_view json);
  // The packaged list; empty, with a warning, when it is missing.
  static TopicCatalogue Load();

  const std::vector<std::string>& topics() const { return topics_; }

 private:
  std::vector<std::string> topics_;
};

}  // namespace TopicsAndProperties
