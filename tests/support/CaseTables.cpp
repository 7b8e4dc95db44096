#include "support/CaseTables.h"

#include <memory>

namespace kitchenkit::caseimpl {

struct Body {
  std::string name;
  const char* file;
  int line;
  MakeTest make;
};

struct Table {
  std::string suiteName;  // "<Prefix>/<Fixture>"
  std::vector<Row> rows;
};

namespace {

// What a case of a table gives GoogleTest to make its test: the body's class
// made for the row.
struct CaseFactory {
  MakeTest make;
  const void* row;
  testing::Test* operator()() const { return make(row); }
};

}  // namespace

struct Suite {
  std::vector<Body> bodies;
  std::vector<Table> tables;
};

namespace {

void Register(const Table& table, const Body& body) {
  for (const Row& row : table.rows)
    testing::RegisterTest(table.suiteName.c_str(), (body.name + "/" + row.name).c_str(), nullptr, row.value.c_str(),
                          body.file, body.line, CaseFactory{body.make, row.row});
}

}  // namespace

Suite* NewSuite() {
  // Kept to the end of the process, past the leak check: the rows the tests
  // run with stay reachable from here.
  static auto* const suites = new std::vector<std::unique_ptr<Suite>>();
  suites->push_back(std::make_unique<Suite>());
  return suites->back().get();
}

// As GoogleTest orders a parameterised suite's tests: by body, then by table,
// then by row, whichever of a body and a table comes first in the file.
bool AddBody(Suite& suite, const char* fixture, const char* name, const char* file, int line, MakeTest make) {
  suite.bodies.push_back({name, file, line, make});
  for (const Table& table : suite.tables) Register(table, suite.bodies.back());
  return true;
}

void AddTable(Suite& suite, const char* prefix, const char* fixture, std::vector<Row> rows) {
  const std::string prefixText(prefix);
  suite.tables.push_back({prefixText.empty() ? fixture : prefixText + "/" + fixture, std::move(rows)});
  for (const Body& body : suite.bodies) Register(suite.tables.back(), body);
}

}  // namespace kitchenkit::caseimpl
