/*
 * Checks saving and loading typed values under string keys, and the text the serializer produces
 * for them. The fixture joins one in-memory store, acting as both reader and writer, to a handler
 * with a JSON serializer. A value therefore travels from Save through the serializer into a map
 * the tests inspect directly, and back through Load. The later tests leave out the reader, the
 * writer or the serializer, or call the serializer alone, to pin down the errors and the empty
 * values.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/datahandler/BaseDataHandler.h"
#include "core/datahandler/SimpleJsonSerializer.h"

namespace {

struct GiftBox {
  // The key used when none is given is the part after the last dot, here "GiftBox".
  static constexpr std::string_view StaticTypeName = "Corvane.Tarvello.Gifts.GiftBox";
  TRV_JSON_FIELDS(GiftBox, sender, coins, opened)
  std::string sender;
  int coins = 0;
  bool opened = false;
};

// Has fields but no StaticTypeName, so no key can be derived from it: saving it needs an explicit
// key.
struct Unnamed {
  TRV_JSON_FIELDS(Unnamed, a)
  int a = 0;
};

// An in-memory key store that is both reader and writer, as the gift feature's is.
class MemoryKeys : public IDataReader, public IDataWriter {
 public:
  bool DataExists(const std::string& key) override {
    // Records the lookup before answering, so a test can tell which key was asked for even when
    // the answer is false.
    asked.push_back(key);
    return values.count(key) > 0;
  }
  std::string ReadData(const std::string& key) override {
    auto it = values.find(key);
    // A missing key reads as empty text, which the serializer turns into the type's empty value.
    return it == values.end() ? std::string() : it->second;
  }
  void WriteData(const std::string& key, const std::string& data) override { values[key] = data; }
  std::map<std::string, std::string> values;
  std::vector<std::string> asked;
};

class BaseDataHandlerTest : public ::testing::Test {
 protected:
  // The same object is passed as reader and writer, so whatever is saved can be loaded at once.
  // The serializer is not a constructor argument and has to be set before Save or Load.
  BaseDataHandlerTest() : keys(std::make_shared<MemoryKeys>()), handler(keys, keys) {
    handler.SetDataSerializer(std::make_shared<SimpleJsonSerializer>());
  }
  std::shared_ptr<MemoryKeys> keys;
  BaseDataHandler handler;
};

TEST_F(BaseDataHandlerTest, AValueSavedWithoutAKeyIsFoundByItsTypesSimpleName) {
  handler.Save(GiftBox{"ana", 25, false}, "");
  EXPECT_EQ(keys->values.at("GiftBox"), R"({"sender":"ana","coins":25,"opened":false})");
  EXPECT_TRUE(handler.Exists<GiftBox>());
  const GiftBox loaded = handler.Load<GiftBox>();
  EXPECT_EQ(loaded.sender, "ana");
  EXPECT_EQ(loaded.coins, 25);

  handler.Save(7);
  handler.Save(std::string("hello"));
  handler.Save(true, "flag");
  // Built-in types have fixed key names too: an int is kept under "Int32", a std::string under
  // "String". A string is stored bare, without JSON quotes.
  EXPECT_EQ(keys->values.at("Int32"), "7");
  EXPECT_EQ(keys->values.at("String"), "hello");
  EXPECT_EQ(keys->values.at("flag"), "True");
  EXPECT_TRUE(handler.Load<bool>("flag"));
  EXPECT_THROW(handler.Save(Unnamed{}), std::invalid_argument);
  handler.Save(Unnamed{4}, "unnamed");
  EXPECT_EQ(handler.Load<Unnamed>("unnamed").a, 4);
}

TEST_F(BaseDataHandlerTest, AMissingKeyLoadsAsTheEmptyValue) {
  EXPECT_FALSE(handler.Exists<int>("never"));
  EXPECT_EQ(handler.Load<int>("never"), 0);
  // The optional tells absence apart from a record of defaults: it comes back as nullopt, not as a
  // GiftBox with 0 coins.
  EXPECT_EQ(handler.Load<std::optional<GiftBox>>("never"), std::nullopt);
}

TEST(BaseDataHandlerPartsTest, ExistsAsksTheWriterWhenThereIsNoReader) {
  auto keys = std::make_shared<MemoryKeys>();
  // Exists needs no serializer, only something that can be asked about a key.
  BaseDataHandler writerOnly(nullptr, keys);
  EXPECT_FALSE(writerOnly.Exists<GiftBox>(""));
  EXPECT_EQ(keys->asked, (std::vector<std::string>{"GiftBox"}));
}

TEST(BaseDataHandlerPartsTest, MissingPartsAreReportedAsErrors) {
  BaseDataHandler none;
  EXPECT_THROW(none.Exists<int>("k"), std::logic_error);
  EXPECT_THROW(none.Load<int>("k"), std::logic_error);
  EXPECT_THROW(none.Save(1, "k"), std::logic_error);
  auto keys = std::make_shared<MemoryKeys>();
  BaseDataHandler noSerializer(keys, keys);
  EXPECT_THROW(noSerializer.Save(1, "k"), std::logic_error);
  // The missing serializer is noticed before anything reaches the writer, so a failed save leaves
  // the store untouched.
  EXPECT_TRUE(keys->values.empty());
}

TEST(SimpleJsonSerializerTest, SimpleValuesUseTheirOwnTextAndRecordsUseJson) {
  SimpleJsonSerializer s;
  EXPECT_EQ(s.Deserialize<int>("42"), 42);
  EXPECT_EQ(s.Deserialize<int>(""), 0);
  // Surrounding spaces are accepted, and the value lies outside the 32-bit range, so it must be
  // parsed at full width.
  EXPECT_EQ(s.Deserialize<int64_t>(" -9000000000 "), -9000000000LL);
  EXPECT_EQ(s.Deserialize<std::string>(""), "");
  EXPECT_FLOAT_EQ(s.Deserialize<float>("1.5"), 1.5f);
  EXPECT_TRUE(s.Deserialize<bool>("true"));
  EXPECT_EQ(s.Deserialize<std::optional<GiftBox>>(""), std::nullopt);
  EXPECT_EQ(s.Deserialize<GiftBox>("").coins, 0);
  // Fields absent from the JSON keep their member defaults.
  EXPECT_EQ(s.Deserialize<GiftBox>(R"({"coins":3})").coins, 3);

  EXPECT_EQ(s.Serialize(1.5), "1.5");
  EXPECT_EQ(s.Serialize(false), "False");
  EXPECT_EQ(s.Serialize(std::vector<int>{1, 2}), "[1,2]");
}

TEST(SimpleJsonSerializerTest, TextThatDoesNotConvertIsAnError) {
  SimpleJsonSerializer s;
  EXPECT_THROW(s.Deserialize<int>("4.2"), engine::FormatException);
  // 70000 is a well-formed number but above 32767, hence overflow rather than a format error.
  EXPECT_THROW(s.Deserialize<int16_t>("70000"), engine::OverflowException);
  EXPECT_THROW(s.Deserialize<char>("ab"), engine::FormatException);
  EXPECT_THROW(s.Deserialize<GiftBox>("{oops"), engine::JsonParseError);
  // Valid JSON of the wrong shape, an array where an object is needed, is reported like broken
  // JSON.
  EXPECT_THROW(s.Deserialize<GiftBox>("[1]"), engine::JsonParseError);
}

}  // namespace
