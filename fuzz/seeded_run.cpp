// Runs a fuzz target without libFuzzer, as the test suite does: each file of
// a corpus folder as it is, then a fixed number of inputs made from them by
// seeded random edits. Each input lies in a heap block of exactly its size,
// so that the sanitizers see a read past its end.
//   NAME_seeded CORPUS-FOLDER RUNS [SEED]
// The same arguments give the same inputs. When the target aborts, the input
// is written to standard error first, as a C string.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Defined by the targets that set something up once.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

constexpr std::size_t kLongestInput = 4096;

// Pieces of numbers and of JSON lines, for the edits that insert a token
// (other bytes, NUL among them, come in as changed bytes).
constexpr std::array<std::string_view, 12> kNumberPieces = {
    "0", "1", "9", "-", "+", ".", "e", "E", "e4932", "e-400", "e5000", "98765432109876543210"};
constexpr std::array<std::string_view, 10> kLinePieces = {" ", "\t", "\n", "\"",   "\\",
                                                          "[", "]",  ",",  "\\u0", "\\ud83d\\ude00"};

// The input being run, for the abort handler.
const std::string* gRunning = nullptr;

void WriteEscaped(int signal)
{
    std::array<char, 4096> line{};
    std::size_t used = 0;
    const auto flush = [&] {
        [[maybe_unused]] const ssize_t ignored = ::write(2, line.data(), used);
        used = 0;
    };
    const auto put = [&](std::string_view text) {
        for (const char c : text) {
            if (used == line.size()) {
                flush();
            }
            line[used++] = c;
        }
    };
    put("the input that failed: \"");
    for (const char c : *gRunning) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            const std::array<char, 2> escaped = {'\\', c};
            put({escaped.data(), escaped.size()});
        } else if (byte >= 0x20 && byte < 0x7f) {
            put({&c, 1});
        } else {
            constexpr std::string_view kOctal = "01234567";
            const std::array<char, 4> escaped = {'\\', kOctal[byte >> 6], kOctal[(byte >> 3) & 7], kOctal[byte & 7]};
            put({escaped.data(), escaped.size()});
        }
    }
    put("\"\n");
    flush();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

std::vector<std::string> ReadCorpus(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());  // the order the seed's inputs depend on
    std::vector<std::string> corpus;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return corpus;
}

// One to four edits of a corpus input: a byte changed, a token inserted, a
// run erased or repeated, or the tail of another input spliced on.
std::string Edited(const std::vector<std::string>& corpus, std::mt19937_64& random)
{
    const auto below = [&random](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random() % n); };
    std::string input = corpus[below(corpus.size())];
    for (std::size_t edits = 1 + below(4); edits > 0; --edits) {
        const std::size_t at = below(input.size() + 1);
        switch (below(7)) {
        case 0:
            if (at < input.size()) {
                input[at] = static_cast<char>(input[at] ^ (1 << below(8)));
            }
            break;
        case 1:
            if (at < input.size()) {
                input[at] = static_cast<char>(random());
            }
            break;
        case 2:
            input.insert(at, kNumberPieces[below(kNumberPieces.size())]);
            break;
        case 3:
            input.insert(at, kLinePieces[below(kLinePieces.size())]);
            break;
        case 4:
            input.erase(at, 1 + below(8));
            break;
        case 5:
            input.insert(at, input.substr(at, 1 + below(16)));
            break;
        default:
            const std::string& other = corpus[below(corpus.size())];
            input = input.substr(0, at) + other.substr(below(other.size() + 1));
            break;
        }
    }
    input.resize(std::min(input.size(), kLongestInput));
    return input;
}

void Run(const std::string& input)
{
    gRunning = &input;
    const auto block = std::make_unique<std::uint8_t[]>(input.size());
    std::copy(input.begin(), input.end(), block.get());
    LLVMFuzzerTestOneInput(block.get(), input.size());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::fputs("usage: NAME_seeded CORPUS-FOLDER RUNS [SEED]\n", stderr);
        return 2;
    }
    const std::vector<std::string> corpus = ReadCorpus(argv[1]);
    if (corpus.empty()) {
        std::fprintf(stderr, "no corpus in %s\n", argv[1]);
        return 2;
    }
    const unsigned long runs = std::strtoul(argv[2], nullptr, 10);
    const unsigned long seed = argc == 4 ? std::strtoul(argv[3], nullptr, 10) : 1;
    std::signal(SIGABRT, WriteEscaped);
    if (LLVMFuzzerInitialize != nullptr) {
        LLVMFuzzerInitialize(&argc, &argv);
    }
    for (const std::string& input : corpus) {
        Run(input);
    }
    std::mt19937_64 random(seed);
    for (unsigned long i = 0; i < runs; ++i) {
        Run(Edited(corpus, random));
    }
    std::printf("%zu corpus inputs and %lu edited ones (seed %lu) passed\n", corpus.size(), runs, seed);
    return 0;
}
