#include "progression/quests/Quest.h"

#include <sstream>

#include "engine/json/JsonNode.h"

namespace {

std::vector<int> IntList(const engine::JsonNode& value, std::vector<int> fallback) {
  if (!value.Exists()) return fallback;
  std::vector<int> out;
  std::stringstream parts(value.Value());
  for (std::string part; std::getline(parts, part, ',');) {
    try {
      out.push_back(std::stoi(part));
    } catch (const std::exception&) {
      out.push_back(0);
    }
  }
  return out;
}

bool ReadList(const engine::JsonNode& section, std::string_view key, std::vector<Quest>& out, std::string* error) {
  const engine::JsonNode* list = section.Find(key);
  if (!list) return true;
  if (!list->IsArray()) {
    if (error) *error = std::string(key) + " is not a list";
    return false;
  }
  for (const engine::JsonNode& r : list->items()) {
    Quest q;
    q.id = r["quest_id"].AsInt();
    q.name = r["quest_name"].Value();
    q.description = r["quest_description"].Value();
    q.targetProgress = IntList(r["quest_target"], q.targetProgress);
    q.gc = IntList(r["quest_gc"], q.gc);
    q.pc = IntList(r["quest_pc"], q.pc);
    q.pc1 = IntList(r["quest_pc1"], q.pc1);
    q.cheatValue = r["quest_cheatValue"].AsInt();
    out.push_back(std::move(q));
  }
  return true;
}

}  // namespace

int Quest::Entry(const std::vector<int>& list, int choice) {
  if (list.empty()) return 0;
  if (choice < 0 || choice >= static_cast<int>(list.size())) choice = 0;
  return list[static_cast<size_t>(choice)];
}

std::vector<Quest>* QuestData::OfType(int type) {
  switch (type) {
    case 0:
      return &ClearCommon;
    case 1:
      return &ClearSpeciific;
    case 2:
      return &CollectCommon;
    case 3:
      return &CollectSpecific;
    case 4:
      return &ServeCommon;
    case 5:
      return &ServeSpecific;
    default:
      return nullptr;
  }
}

std::optional<QuestData> QuestData::Parse(std::string_view text, std::string* error) {
  engine::JsonNode root;
  if (!engine::JsonNode::TryParse(text, root, error) || !root.IsObject()) {
    if (error && error->empty()) *error = "not a JSON object";
    return std::nullopt;
  }
  QuestData data;
  const std::pair<const char*, std::pair<std::vector<Quest>*, std::vector<Quest>*>> sections[] = {
      {"Clear", {&data.ClearCommon, &data.ClearSpeciific}},
      {"Collect", {&data.CollectCommon, &data.CollectSpecific}},
      {"Serve", {&data.ServeCommon, &data.ServeSpecific}}};
  for (const auto& [name, lists] : sections) {
    const engine::JsonNode& section = root[name];
    if (!section.Exists()) continue;
    if (!ReadList(section, "Common", *lists.first, error) || !ReadList(section, "Specific", *lists.second, error))
      return std::nullopt;
  }
  if (const engine::JsonNode* rewards = root.Find("SpecificQuestReward"))
    for (size_t i = 0; i < rewards->Count(); ++i) data.SpecificQuestReward[rewards->KeyAt(i)] = (*rewards)[i].Value();
  return data;
}
