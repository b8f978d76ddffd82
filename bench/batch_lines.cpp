// Writes N realistic batch lines (seeded, so every run gets the same file):
// small integer and decimal coefficients, a few zeros, blank-padded or
// empty texts now and then, as a script solving many equations would send.
//   batch_lines N [SEED]
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::string Coefficient(std::mt19937_64& random)
{
    const auto pick = std::uniform_int_distribution<int>(0, 99)(random);
    if (pick < 8) {
        return "0";
    }
    if (pick < 9) {
        return "";
    }
    const auto whole = std::uniform_int_distribution<int>(-100, 100)(random);
    if (pick < 60) {
        return std::to_string(whole);
    }
    const auto fraction = std::uniform_int_distribution<int>(0, 999)(random);
    char text[32];
    std::snprintf(text, sizeof text, "%s%d.%03d", whole < 0 ? "-" : "", std::abs(whole), fraction);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: batch_lines N [SEED]\n", stderr);
        return 2;
    }
    const long long count = std::atoll(argv[1]);
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    std::string line;
    for (long long i = 0; i < count; ++i) {
        line = "[\"" + Coefficient(random) + "\",\"" + Coefficient(random) + "\",\"" + Coefficient(random) + "\"]\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
