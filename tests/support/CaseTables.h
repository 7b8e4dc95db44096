#pragma once
// Tables of cases for the test programs (the kitchens' had them first, hence
// the names): a case body run once for
// each row of a table, each run a test of its own, named as GoogleTest's
// parameterised tests name theirs ("<Prefix>/<Fixture>.<Name>/<row>"):
//
//   class TipTest : public AlpineServeTest, public kitchenkit::WithCase<TipCase> {};
//   KITCHEN_TEST_P(TipTest, TheTipIsPaid) { const TipCase& c = GetParam(); ... }
//   KITCHEN_CASES(Patience, TipTest, kitchenkit::Cases(TipCase{...}, TipCase{...}),
//                 [](const testing::TestParamInfo<TipCase>& p) { return std::string(p.param.name); });
//
// The rows may also come from a container or an array (kitchenkit::CasesIn);
// without a name function a row is named by its index. A street's program
// holds some twenty tables; GoogleTest's own parameterised suites make a few
// hundred functions each (their registries, generators and iterators, made
// again for every fixture), which was a third of a kitchen test unit's
// compile time. Here a table makes a handful, and the registration is done
// once, in the test support library (CaseTables.cpp).

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace kitchenkit {

// The row a case of a table runs with, as GetParam() answers it in the body.
template <class T>
class WithCase {
 public:
  using ParamType = T;
  static const T& GetParam() { return *row_; }
  // For MakeCaseTest: the row of the case about to be made.
  static void UseRow(const T* row) { row_ = row; }

 private:
  static inline const T* row_ = nullptr;
};

// The rows of a table, each converted to their common type (an array, which
// unlike a vector makes no functions of its own for each type of row).
template <class... Ts>
std::array<std::common_type_t<std::decay_t<const Ts&>...>, sizeof...(Ts)> Cases(const Ts&... rows) {
  using Row = std::common_type_t<std::decay_t<const Ts&>...>;
  return {Row(rows)...};
}
// The rows of a container or an array.
template <class List>
const List& CasesIn(const List& rows) {
  return rows;
}

namespace caseimpl {

// A table's fixture: its case bodies and its tables (CaseTables.cpp).
struct Suite;
Suite* NewSuite();
using MakeTest = testing::Test* (*)(const void* row);
bool AddBody(Suite& suite, const char* fixture, const char* name, const char* file, int line, MakeTest make);
struct Row {
  std::string name;
  std::string value;
  const void* row;
};
void AddTable(Suite& suite, const char* prefix, const char* fixture, std::vector<Row> rows);

// The name of a row without a name function: its index.
struct IndexName {
  template <class T>
  std::string operator()(const testing::TestParamInfo<T>& info) const {
    return std::to_string(info.index);
  }
};

}  // namespace caseimpl

// The case bodies and tables of one fixture.
template <class Fixture>
caseimpl::Suite& SuiteOf() {
  static caseimpl::Suite* const suite = caseimpl::NewSuite();
  return *suite;
}

// A case of `Test` (a case body's class) made for `row`.
template <class Test>
testing::Test* MakeCaseTest(const void* row) {
  Test::UseRow(static_cast<const typename Test::ParamType*>(row));
  return new Test;
}

// Every row of `rows` as a case of each body of `Fixture`; the rows live as
// long as the program's tests.
template <class Fixture, class List, class Namer = caseimpl::IndexName>
bool AddCases(const char* prefix, const char* fixture, const List& rows, Namer namer = {}) {
  using T = typename Fixture::ParamType;
  std::vector<caseimpl::Row> table;
  std::size_t index = 0;
  for (const auto& row : rows) {
    const T* kept = new T(row);  // owned by the kit's registry (CaseTables.cpp)
    table.push_back({std::string(namer(testing::TestParamInfo<T>(*kept, index))), testing::PrintToString(*kept), kept});
    ++index;
  }
  caseimpl::AddTable(SuiteOf<Fixture>(), prefix, fixture, std::move(table));
  return true;
}

}  // namespace kitchenkit

// A case body of `fixture` run for each row of its tables, as TEST_P.
#define KITCHEN_TEST_P(fixture, name)                                                                        \
  class fixture##_##name##_Test : public fixture {                                                           \
   public:                                                                                                   \
    fixture##_##name##_Test() = default;                                                                     \
    void TestBody() override;                                                                                \
                                                                                                             \
   private:                                                                                                  \
    static const bool kAdded;                                                                                \
  };                                                                                                         \
  const bool fixture##_##name##_Test::kAdded =                                                               \
      ::kitchenkit::caseimpl::AddBody(::kitchenkit::SuiteOf<fixture>(), #fixture, #name, __FILE__, __LINE__, \
                                      &::kitchenkit::MakeCaseTest<fixture##_##name##_Test>);                 \
  void fixture##_##name##_Test::TestBody()

// A table of rows for every case body of `fixture`, as INSTANTIATE_TEST_SUITE_P:
// KITCHEN_CASES(Prefix, Fixture, rows[, name function]).
#define KITCHEN_CASES(prefix, fixture, ...)                               \
  [[maybe_unused]] static const bool kitchen_cases_##prefix##_##fixture = \
      ::kitchenkit::AddCases<fixture>(#prefix, #fixture, __VA_ARGS__)
