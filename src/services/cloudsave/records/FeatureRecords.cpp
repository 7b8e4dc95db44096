#include "services/cloudsave/records/FeatureRecords.h"

namespace cloudsave::records {

// Scaffold: no feature records until the records' folder builds them.
std::vector<std::pair<std::string, std::string>> CaptureFeatureRecords() { return {}; }
std::optional<std::string> CaptureFeatureRecord(std::string_view) { return std::nullopt; }
const std::vector<std::string_view>& RestoreOrder() {
  static const std::vector<std::string_view> order;
  return order;
}
bool CanRestore(std::string_view, std::string_view) { return true; }
void RestoreFeatureRecord(std::string_view, std::string_view) {}

}  // namespace cloudsave::records
