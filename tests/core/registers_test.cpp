/*
 * Checks that RegisterByName maps listed names to distinct bytes and refuses others with null.
 */
#include <gtest/gtest.h>

#include "core/registers.h"

namespace zelmar {
namespace {

TEST(RegisterByName, EveryListedNameReachesItsOwnByte) {
    BenchState state;
    std::uint8_t value = 1;
    for (std::string_view name : kRegisterNames) {
        std::uint8_t* target = RegisterByName(state, name);
        ASSERT_NE(target, nullptr) << name;
        // Written values start at 1, so a byte reached twice no longer reads 0.
        EXPECT_EQ(*target, 0) << name << " shares a byte with an earlier name";
        *target = value++;
    }
    // Each value is the name's place in kRegisterNames counted from 1, so these lines also pin its
    // order.
    EXPECT_EQ(state.PC, 1);
    EXPECT_EQ(state.VU1Out, 7);
    EXPECT_EQ(state.RON[0], 8);
    EXPECT_EQ(state.RON[15], 23);
    EXPECT_EQ(state.Stack[3], 27);
}

TEST(RegisterByName, RefusesNamesOutsideTheList) {
    BenchState state;
    for (const char* name : {"pc", "RON16", "RON01", "RON", "Stack4", "Stack-1", "RON1x", "Program", ""}) {
        EXPECT_EQ(RegisterByName(state, name), nullptr) << name;
    }
}

}  // namespace
}  // namespace zelmar
