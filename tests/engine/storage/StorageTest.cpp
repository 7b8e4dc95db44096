/*
 * Whole-file byte reads and writes through iostreams, so tests can prepare and compare files
 * exactly.
 */
#include "StorageTest.h"

#include <fstream>
#include <sstream>

namespace storage_tests {

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed assertion leaves only this function; the calling test runs on.
  ASSERT_TRUE(out.good()) << path;
}

std::string ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace storage_tests
