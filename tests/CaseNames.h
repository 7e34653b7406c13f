#pragma once
// Readable names for the cases of parameterised tests. Left alone, gtest numbers the cases and
// prints a struct parameter as its raw bytes; with these a case is named, listed and reported by
// its own name:
//
//     FB_PRINT_CASES_BY(HintCase, scenario)
//     INSTANTIATE_TEST_SUITE_P(Boards, HintLadderTest, ::testing::ValuesIn(kCases), casenames::ByPrint{});
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace casenames {

// A test name gtest accepts: letters and digits stay, every run of other characters becomes one
// '_' (none at either end).
inline std::string Identifier(std::string_view text) {
    std::string name;
    bool gap = false;
    for (char ch : text) {
        if (std::isalnum(static_cast<unsigned char>(ch))) {
            if (gap && !name.empty()) name += '_';
            name += ch;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name.empty() ? std::string("unnamed") : name;
}

// Names each case as it prints (PrintTo below), made a valid test name.
struct ByPrint {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return Identifier(::testing::PrintToString(info.param));
    }
};

}  // namespace casenames

// Prints a case struct by one of its text fields wherever gtest shows the parameter (the test
// list, failure lines). Goes in the namespace of the struct, where gtest looks for it.
#define FB_PRINT_CASES_BY(Type, field) \
    [[maybe_unused]] inline void PrintTo(const Type& c, std::ostream* os) { *os << c.field; }
