// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Its own executable: it replaces the global allocation functions to count
// every allocation of the process.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string_view>

#include "EConvertError.h"
#include "IntegerText.h"

namespace {

long allocations = 0;

void* Allocate(std::size_t size) noexcept {
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}

// Out of line: where GCC inlines a delete into the code that got the memory
// from operator new, it takes the free() here for a mismatched pair
// (-Wmismatched-new-delete at -Os), not knowing that Allocate used malloc.
[[gnu::noinline]] void Release(void* memory) noexcept {
    std::free(memory);
}

}  // namespace

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    Release(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    Release(memory);
}

namespace {

// Long enough that no string could keep a copy of them without allocating.
constexpr std::string_view kValidTexts[] = {
    "0",
    "-2147483648",
    "2147483647",
    "                                        +123",
    "$FFFFFFFF",
    "-0x7fffffff",
    "X0000000000000000000000000000000000000000001f",
    "00000000000000000000000000000000000000000000000000000000042",
};
constexpr std::int64_t kValidSum = 0 - 2147483648LL + 2147483647 + 123 - 1 - 2147483647 + 31 + 42;

TEST(Allocation, SuccessfulConversionsAllocateNothing) {
    std::int64_t sum = 0;
    std::int64_t trySum = 0;
    const long before = allocations;
    for (int round = 0; round < 1000; ++round) {
        for (const std::string_view text : kValidTexts) {
            sum += TextToInteger(text);
            trySum += TryTextToInteger(text).value_or(0);
        }
    }
    const long made = allocations - before;
    EXPECT_EQ(made, 0);
    EXPECT_EQ(sum, 1000 * kValidSum);
    EXPECT_EQ(trySum, 1000 * kValidSum);
}

TEST(Allocation, TryTextToIntegerAllocatesNothingOnFailure) {
    constexpr std::string_view kInvalidTexts[] = {
        "", "12a", "2147483648", "$100000000", "                                        x",
    };
    int rejected = 0;
    const long before = allocations;
    for (const std::string_view text : kInvalidTexts) {
        rejected += TryTextToInteger(text) ? 0 : 1;
    }
    const long made = allocations - before;
    EXPECT_EQ(made, 0);
    EXPECT_EQ(rejected, static_cast<int>(std::size(kInvalidTexts)));
}

// Shows that the counter sees the conversion's allocations at all: the
// message of a failure has to live somewhere.
TEST(Allocation, AFailureAllocatesItsMessage) {
    const long before = allocations;
    bool thrown = false;
    try {
        TextToInteger("not a number at all, and too long to fit in place");
    } catch (const EConvertError&) {
        thrown = true;
    }
    const long made = allocations - before;
    EXPECT_TRUE(thrown);
    EXPECT_GT(made, 0);
}

}  // namespace
