#pragma once
// Where a call came from, for the notes that name their caller: the shape of
// std::source_location, made from the compiler builtins that GCC and clang
// both give (clang 14, which builds the fuzz targets, has no
// std::source_location with libstdc++). As a default argument,
//   void Find(engine::SourceLocation caller = engine::SourceLocation::current());
// it holds the place of Find's call.

namespace engine {

class SourceLocation {
 public:
  static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                          const char* function = __builtin_FUNCTION(),
                                          unsigned line = __builtin_LINE()) noexcept {
    SourceLocation at;
    at.file_ = file;
    at.function_ = function;
    at.line_ = line;
    return at;
  }

  constexpr const char* file_name() const noexcept { return file_; }
  constexpr const char* function_name() const noexcept { return function_; }
  constexpr unsigned line() const noexcept { return line_; }

 private:
  const char* file_ = "";
  const char* function_ = "";
  unsigned line_ = 0;
};

}  // namespace engine
