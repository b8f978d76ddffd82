#include "solver/square_root_form.h"

#include <gtest/gtest.h>

namespace quadroots::solver {
namespace {

struct RootRow {
    const char* name;
    const char* n;
    const char* k;  // nullptr: no form
    const char* m;
};

TEST(SimplestSquareRoot, Rows)
{
    // 999983 is the largest prime below 10^6; 998244353 and 1000000007 are
    // primes near 10^9.
    const RootRow rows[] = {
        {"square_free", "5", "1", "5"},
        {"perfect_square", "121", "11", "1"},
        {"square_factor_out", "72", "6", "2"},
        {"powers_of_ten_any_size", "2000000000000000000000000000000000000000000", "1000000000000000000000", "2"},
        {"huge_perfect_square", "1000000014000000049", "1000000007", "1"},
        {"square_of_a_prime_near_a_million", "2999898000867", "999983", "3"},
        {"square_of_a_prime_beside_another", "3093948159", "1009", "3039"},  // 3 x 1009^2 x 1013
        {"two_primes_near_a_billion", "998244359987710471", "1", "998244359987710471"},
        {"beyond_the_bound_after_twos_and_fives", "3000000042000000147", nullptr, nullptr},
    };
    for (const RootRow& row : rows) {
        const std::optional<SquareRootForm> form = SimplestSquareRoot(mpz_class(row.n, 10));
        if (row.k == nullptr) {
            EXPECT_FALSE(form.has_value()) << row.name;
            continue;
        }
        ASSERT_TRUE(form.has_value()) << row.name;
        EXPECT_EQ(form->k, mpz_class(row.k, 10)) << row.name;
        EXPECT_EQ(form->m, mpz_class(row.m, 10)) << row.name;
    }
}

// Every k√m found squares back to n, with m free of squares, for all n up
// to 100000 (the first with a square of a prime above 31 beside another
// prime above 31 is 37^2 x 41 = 56129).
TEST(SimplestSquareRoot, SquaresBack)
{
    for (unsigned long n = 1; n <= 100000; ++n) {
        const std::optional<SquareRootForm> form = SimplestSquareRoot(n);
        ASSERT_TRUE(form.has_value()) << n;
        ASSERT_EQ(mpz_class(form->k * form->k * form->m), n) << n;
        for (unsigned long d = 2; d * d <= form->m; ++d) {
            ASSERT_NE(form->m.get_ui() % (d * d), 0U) << n << " leaves the square " << d * d;
        }
    }
}

}  // namespace
}  // namespace quadroots::solver
