/*
 * Finds the member that FromJsonNode reads into a record's field; null leaves the field as it was.
 */
#include "engine/json/JsonRecord.h"

namespace engine::jsondetail {

const JsonNode* FindMember(const JsonNode& object, std::string_view key, const JsonReadOptions& o) {
  if (const JsonNode* exact = object.Find(key)) return exact;
  if (!o.ignoreKeyCase) return nullptr;
  // Several keys may differ only in case; the first in member order wins: "hp" in {"HP":1,"Hp":2}
  // gives 1.
  for (size_t i = 0; i < object.Count(); ++i)
    if (jsontext::EqualsIgnoreCase(object.KeyAt(i), key)) return &object[i];
  return nullptr;
}

}  // namespace engine::jsondetail
