// Writes N batch lines (seeded, so every run gets the same file), as scripts
// solving many equations send them.
//   batch_lines N [strings|mixed|typed] [SEED]
// strings: small integer and decimal coefficients, a few zeros, blank-padded
// or empty texts now and then, every coefficient a JSON string.
// mixed: lines of school equations (40 %: a (x - r1)(x - r2) with integer
// or half roots), small integers (25 %), decimals (20 %), 17-digit doubles
// (12 %) and edge cases (3 %: zeros, -0, prompts, 1e300, 1e-300, a text that
// is no number, one beyond the double range); on every other line the
// coefficients that are valid JSON numbers are written as numbers.
// typed: each coefficient a JSON string as people type it: small integers
// (40 %), decimals of 1 to 3 places (25 %), larger integers (10 %),
// exponent forms (7 %), blanks around a digit (5 %), forms like ".5", "5.",
// "+7", "1E300" (4 %), empty (4 %), texts that are no number such as "abc",
// "1,5", "2x" (3 %); the rest zeros and negative decimals.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

#include "cli/plain_json.h"

namespace {

using Random = std::mt19937_64;

int Uniform(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

std::string Decimal(Random& random, int whole)
{
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%03d", whole < 0 ? "-" : "", std::abs(whole), Uniform(random, 0, 999));
    return text;
}

std::string StringsCoefficient(Random& random)
{
    const int pick = Uniform(random, 0, 99);
    if (pick < 8) {
        return "0";
    }
    if (pick < 9) {
        return "";
    }
    const int whole = Uniform(random, -100, 100);
    if (pick < 60) {
        return std::to_string(whole);
    }
    return Decimal(random, whole);
}

std::string TypedCoefficient(Random& random)
{
    const int pick = Uniform(random, 0, 99);
    const int small = Uniform(random, -20, 20);
    if (pick < 40) {
        return std::to_string(small);
    }
    if (pick < 65) {
        char text[32];
        const int places = Uniform(random, 1, 3);
        const int fraction = Uniform(random, 0, places == 1 ? 9 : places == 2 ? 99 : 999);
        std::snprintf(text, sizeof text, "%s%d.%0*d", small < 0 ? "-" : "", std::abs(small), places, fraction);
        return text;
    }
    if (pick < 75) {
        return std::to_string(Uniform(random, -1'000'000, 1'000'000));
    }
    if (pick < 82) {
        static const char* const kExponents[] = {"1e5", "2.5e-3", "-3E2", "6.02e23", "1e-7", "4E+2"};
        return kExponents[Uniform(random, 0, std::size(kExponents) - 1)];
    }
    if (pick < 87) {
        static const char* const kBlanks[] = {" ", "  "};
        const std::string blank = kBlanks[Uniform(random, 0, 1)];
        return Uniform(random, 0, 1) == 0 ? blank + std::to_string(small) : std::to_string(small) + blank;
    }
    if (pick < 91) {
        static const char* const kForms[] = {".5", "5.", "+7", "1E300", "-.25", "3."};
        return kForms[Uniform(random, 0, std::size(kForms) - 1)];
    }
    if (pick < 95) {
        return "";
    }
    if (pick < 98) {
        static const char* const kNotNumbers[] = {"abc", "1,5", "2x", "--1", "x2", "1.2.3"};
        return kNotNumbers[Uniform(random, 0, std::size(kNotNumbers) - 1)];
    }
    return pick == 98 ? "0" : "-0.5";
}

struct Triple {
    std::string a, b, c;
};

Triple MixedTriple(Random& random)
{
    const int pick = Uniform(random, 0, 99);
    if (pick < 40) {
        // a (x - r1)(x - r2) with roots in halves: 2, -3, 0.5.
        const int k = Uniform(random, 1, 4) * (Uniform(random, 0, 1) == 0 ? 1 : -1);
        const int r1 = Uniform(random, -20, 20);
        const int r2 = Uniform(random, -20, 20);
        const int half = Uniform(random, 0, 3) == 0 ? 2 : 1;
        const int a = k * half * half;
        return {std::to_string(a), std::to_string(-k * half * (r1 + r2)), std::to_string(k * r1 * r2)};
    }
    if (pick < 65) {
        const auto small = [&] { return std::to_string(Uniform(random, 0, 9) == 0 ? 0 : Uniform(random, -100, 100)); };
        return {small(), small(), small()};
    }
    if (pick < 85) {
        const auto decimal = [&] { return Decimal(random, Uniform(random, -100, 100)); };
        return {decimal(), decimal(), decimal()};
    }
    if (pick < 97) {
        const auto digits17 = [&] {
            char text[40];
            const double value = std::uniform_real_distribution<double>(-1000, 1000)(random);
            std::snprintf(text, sizeof text, "%.17g", value);
            return std::string(text);
        };
        return {digits17(), digits17(), digits17()};
    }
    static const char* const kEdges[] = {"0", "-0", "", " 1 ", "1e300", "1e-300", "x", "1e400", "2.5", "-7"};
    const auto edge = [&] { return std::string(kEdges[Uniform(random, 0, std::size(kEdges) - 1)]); };
    return {edge(), edge(), edge()};
}

void Append(std::string& line, const std::string& text, bool asNumber)
{
    if (asNumber && quadroots::cli::IsJsonNumber(text)) {
        line += text;
    } else {
        line += '"' + text + '"';
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string_view kind = argc > 2 ? argv[2] : "strings";
    if (argc < 2 || (kind != "strings" && kind != "mixed" && kind != "typed")) {
        std::fputs("usage: batch_lines N [strings|mixed|typed] [SEED]\n", stderr);
        return 2;
    }
    const long long count = std::atoll(argv[1]);
    Random random(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1);
    std::string line;
    for (long long i = 0; i < count; ++i) {
        Triple triple;
        if (kind == "mixed") {
            triple = MixedTriple(random);
        } else if (kind == "typed") {
            triple = {TypedCoefficient(random), TypedCoefficient(random), TypedCoefficient(random)};
        } else {
            // Drawn c, b, a: the order that file has always had.
            triple.c = StringsCoefficient(random);
            triple.b = StringsCoefficient(random);
            triple.a = StringsCoefficient(random);
        }
        const bool numbers = kind == "mixed" && i % 2 == 1;
        line = "[";
        Append(line, triple.a, numbers);
        line += ',';
        Append(line, triple.b, numbers);
        line += ',';
        Append(line, triple.c, numbers);
        line += "]\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
