#pragma once

#include <concepts>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace constructiontest {

// A row of a table of cases; its name names the test and stands for the row in messages.
struct NamedCase {
  std::string name;
};

template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& row, std::ostream* out) {
  *out << row.name;
}

template <std::derived_from<NamedCase> Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace constructiontest
