/*
 * Parks player properties in saved preferences and reads them back, choosing the storage form by
 * the row's kind. Read decodes what Write stores for the same kind, so a change to one needs the
 * matching change in the other. Every method finds its key by the row's name in kPropertyKeys.
 */
#include "services/analytics/properties/DataManager.h"

#include <cstdint>
#include <string>

#include "services/analytics/properties/PropertyKeys.h"

namespace TopicsAndProperties {

namespace {

constexpr int32_t kIntMark = -1;
constexpr float kFloatMark = -1.0f;
constexpr const char* kDateMark = "0";
constexpr const char* kTextMark = "-1";

const SavedKey& KeyOf(const PropertyRow& row) { return kPropertyKeys.at(row.name); }

}  // namespace

std::optional<PropertyValue> DataManager::Read(const PropertyRow& row) {
  const SavedKey& key = KeyOf(row);
  switch (row.kind) {
    case PropertyKind::Int: {
      const int32_t v = key.GetInt(kIntMark);
      // The mark is also the default for an absent key, so a parked -1 cannot be told from no
      // value.
      if (v == kIntMark) return std::nullopt;
      return PropertyValue(v);
    }
    case PropertyKind::Float: {
      const float v = key.GetFloat(kFloatMark);
      if (v == kFloatMark) return std::nullopt;
      return PropertyValue(v);
    }
    case PropertyKind::Bool: {
      const int32_t v = key.GetInt(kIntMark);
      // The default -1 fails this test as well, so an absent key and a stray 7 both give nothing.
      if (v != 0 && v != 1) return std::nullopt;
      return PropertyValue(v == 1);
    }
    case PropertyKind::DateText:
    case PropertyKind::Text: {
      const char* mark = row.kind == PropertyKind::DateText ? kDateMark : kTextMark;
      std::string v = key.GetString(mark);
      if (v == mark) return std::nullopt;
      return PropertyValue(std::move(v));
    }
    case PropertyKind::Day: {
      const int32_t v = key.GetInt(kIntMark);
      if (v < 0 || v > 2) return std::nullopt;
      // The range test precedes the cast, so only 0, 1 and 2 become a day, and the inner optional
      // returned is always filled.
      return PropertyValue(std::optional<ChallengeModeDay>(static_cast<ChallengeModeDay>(v)));
    }
  }
  return std::nullopt;
}

void DataManager::Write(const PropertyRow& row, const PropertyValue& value) {
  const SavedKey& key = KeyOf(row);
  switch (row.kind) {
    case PropertyKind::Int:
      // std::get throws std::bad_variant_access when the value holds another type than the row's
      // kind calls for.
      key.SetInt(std::get<int32_t>(value));
      return;
    case PropertyKind::Float:
      key.SetFloat(std::get<float>(value));
      return;
    case PropertyKind::Bool:
      key.SetFlag(std::get<bool>(value));
      return;
    case PropertyKind::DateText:
    case PropertyKind::Text:
      key.SetString(std::get<std::string>(value));
      return;
    case PropertyKind::Day: {
      const auto& day = std::get<std::optional<ChallengeModeDay>>(value);
      // An empty day is stored as -1: Read then gives nothing, while Has counts the key as stored.
      key.SetInt(day ? static_cast<int32_t>(*day) : kIntMark);
      return;
    }
  }
}

bool DataManager::Has(const PropertyRow& row) { return KeyOf(row).Has(); }

void DataManager::Remove(const PropertyRow& row) {
  const SavedKey& key = KeyOf(row);
  if (key.Has()) key.Delete();
}

}  // namespace TopicsAndProperties
