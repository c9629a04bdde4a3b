#include "common/result.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <type_traits>

using common::Failure;
using common::Result;

// An errno returned where a Failure was meant must not build: it would pass as a value.
static_assert(!std::is_constructible_v<Result<long long>, int>);
static_assert(!std::is_constructible_v<Result<bool>, int>);
static_assert(!std::is_convertible_v<int, Result<long long>>);
static_assert(!std::is_convertible_v<int, Result<bool>>);
static_assert(!std::is_convertible_v<double, Result<int>>);
// The value's own type, and class types that convert to it, still build.
static_assert(std::is_convertible_v<long long, Result<long long>>);
static_assert(std::is_convertible_v<bool, Result<bool>>);
static_assert(std::is_convertible_v<const char*, Result<std::string>>);
static_assert(std::is_convertible_v<std::unique_ptr<int>, Result<std::unique_ptr<const int>>>);
static_assert(std::is_convertible_v<Failure<int>, Result<long long>>);

TEST(Result, HoldsTheValueOrTheErrorInItsPlace)
{
    const Result<long long> size = 2LL;
    ASSERT_TRUE(size);
    EXPECT_EQ(*size, 2);

    const Result<long long> failed = Failure{ENOENT};
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), ENOENT);

    const Result<bool> missing = false;
    ASSERT_TRUE(missing) << "a false value is still a value";
    EXPECT_FALSE(*missing);
}
