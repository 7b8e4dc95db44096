// The fields of an experiment value: the experiment's data as JSON text
// whether it came as an object or as text, and the flags that must be flags.

#include <gtest/gtest.h>

#include <string>

#include "engine/json/JsonNode.h"
#include "services/liveops/handlers/ExperimentFields.h"

namespace {

using liveops::handlers::GetDictFlag;
using liveops::handlers::GetDictText;

// Turns a row's JSON text into the node that the field readers take.
engine::JsonNode Values(const char* text) { return engine::JsonNode::Parse(text); }

// The data may arrive as a nested object or as a string that already holds JSON. Both must give
// the same kind of text, so later code can parse it without knowing which form was sent.
TEST(ExperimentFieldsTest, TheExperimentsDataIsItsJsonTextAsObjectOrAsText) {
  const engine::JsonNode asObject = Values(
      R"({"runningStatus":true,"experimentName":"tap","variantName":"b","experimentData":{"tapMechanics":true}})");
  EXPECT_EQ(GetDictText(asObject, "experimentData"), R"({"tapMechanics":true})");
  EXPECT_EQ(GetDictText(asObject, "experimentName"), "tap");
  // The inner quotes are escaped only for the outer JSON. The reader returns the string's content
  // and must not quote it a second time.
  const engine::JsonNode asText = Values(R"({"experimentData":"{\"tapMechanics\":false}"})");
  EXPECT_EQ(GetDictText(asText, "experimentData"), R"({"tapMechanics":false})") << "unchanged";
  EXPECT_EQ(GetDictText(asObject, "runningStatus"), "true");
  EXPECT_FALSE(GetDictText(asObject, "missing").has_value());
  // An array has no named members, so the lookup gives nothing instead of failing.
  EXPECT_FALSE(GetDictText(Values("[1]"), "experimentData").has_value());
}

// Accepted are a JSON boolean and the words true and false, in any letter case as "TRUE" shows.
// The number 1, "yes", null and a missing member are errors, not false.
TEST(ExperimentFieldsTest, AFlagIsABooleanOrItsTextAndAnythingElseIsAnError) {
  const struct {
    const char* values;
    std::optional<bool> flag;
  } rows[] = {
      {R"({"runningStatus":true})", true},         {R"({"runningStatus":false})", false},
      {R"({"runningStatus":"TRUE"})", true},       {R"({"runningStatus":"false"})", false},
      {R"({"runningStatus":1})", std::nullopt},    {R"({"runningStatus":"yes"})", std::nullopt},
      {R"({"runningStatus":null})", std::nullopt}, {R"({"experimentName":"x"})", std::nullopt},
  };
  for (const auto& row : rows) {
    // New for each row, so a message from an earlier row cannot be taken for this one's.
    std::string why;
    EXPECT_EQ(GetDictFlag(Values(row.values), "runningStatus", why), row.flag) << row.values;
    // A reason is given exactly when there is no flag.
    EXPECT_EQ(why.empty(), row.flag.has_value()) << row.values << ": " << why;
  }
}

}  // namespace
