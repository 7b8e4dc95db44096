/*
 * Rewrites one text entry of the fetched configuration in place: parses it, sets the switches,
 * address and secrets, and stores it back as text.
 */
#include "platform/backend/cvaccounts/ServedRecord.h"

namespace platform::backend::cvaccounts {

void FillServedRecord(nlohmann::json& entries, const std::string& key, const std::vector<std::string>& switches,
                      const std::string& addressMember, const std::string& baseUrl, const CipherSecrets& secrets) {
  const auto found = entries.find(key);
  if (found == entries.end() || !found->is_string()) return;
  // Parsed without exceptions: text that is not JSON gives a discarded value, which the object
  // check below turns away. The ordered type keeps the members' places.
  nlohmann::ordered_json record = nlohmann::ordered_json::parse(found->get<std::string>(), nullptr, false);
  if (!record.is_object()) return;
  nlohmann::ordered_json& data = record["experimentData"];
  if (!data.is_object()) data = nlohmann::ordered_json::object();
  std::string address = baseUrl;
  while (!address.empty() && address.back() == '/') address.pop_back();
  for (const std::string& name : switches) data[name] = true;
  data[addressMember] = address;
  data.erase("secretKey");
  // Assigning to a member that exists would leave it where it stands, so both are erased first and
  // then appended.
  data.erase("ivKey");
  data["secretKey"] = secrets.key;
  data["ivKey"] = secrets.vector;
  *found = record.dump();
}

}  // namespace platform::backend::cvaccounts
