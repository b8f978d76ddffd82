// Read and write failures, and the batch front end's memory on hostile input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "cli/batch.h"
#include "cli/cli.h"
#include "support/cli_run.h"
#include "support/numeric_locale.h"

extern char** environ;

namespace quadroots::cli {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int Fd() const noexcept { return fd_; }

private:
    int fd_;
};

class CliIo : public ::testing::Test {
protected:
    testing::ScopedNumericLocale locale_{testing::kPointLocale};
};

TEST_F(CliIo, FullDiskIsReportedInOneLineWithItsOwnStatus)
{
    // Enough batch lines that the answers fill the output buffer many times.
    std::string lines;
    for (int i = 0; i < 200'000; ++i) {
        lines += "[\"1\",\"-3\",\"2\"]\n";
    }
    struct Row {
        const char* name;
        std::vector<std::string_view> args;
        std::string_view input;
    };
    const Row rows[] = {
        {"single", {"1", "-3", "2"}, ""}, {"json", {"--json", "1", "-3", "2"}, ""},
        {"help", {"--help"}, ""},         {"version", {"--version"}, ""},
        {"batch", {"--batch"}, lines},
    };
    for (const Row& row : rows) {
        const Descriptor full(::open("/dev/full", O_WRONLY));
        ASSERT_GE(full.Fd(), 0);
        const testing::MemoryFile in(row.input);
        const testing::MemoryFile err;
        const int status = RunCli(row.args, {.in = in.Fd(), .out = full.Fd(), .err = err.Fd()});
        EXPECT_EQ(status, kExitIoError) << row.name;
        EXPECT_EQ(err.Content(), "quadroots-cli: cannot write the output: No space left on device\n") << row.name;
        // It stopped at once: far from all the input was read.
        EXPECT_LT(::lseek(in.Fd(), 0, SEEK_CUR), 1024 * 1024) << row.name;
    }
}

TEST_F(CliIo, DirectoryAsInputIsAReadError)
{
    const Descriptor directory(::open("/tmp", O_RDONLY));
    ASSERT_GE(directory.Fd(), 0);
    const testing::MemoryFile out;
    const testing::MemoryFile err;
    const std::vector<std::string_view> args{"--batch"};
    EXPECT_EQ(RunCli(args, {.in = directory.Fd(), .out = out.Fd(), .err = err.Fd()}), kExitIoError);
    EXPECT_EQ(out.Content(), "");
    EXPECT_EQ(err.Content(), "quadroots-cli: cannot read the input: Is a directory\n");
}

TEST_F(CliIo, BrokenPipeWithSigpipeIgnoredEndsAnEndlessBatch)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &saved), 0);

    int output[2];
    int input[2];
    ASSERT_EQ(::pipe(output), 0);
    ASSERT_EQ(::pipe(input), 0);
    ::close(output[0]);  // nobody reads the answers
    // An endless input, as from yes(1): it stops only when its reader goes.
    std::thread feeder([fd = input[1]] {
        constexpr std::string_view kLine = "[\"1\",\"-3\",\"2\"]\n";
        while (::write(fd, kLine.data(), kLine.size()) > 0) {
        }
        ::close(fd);
    });
    const testing::MemoryFile err;
    const int status = RunBatch(input[0], output[1], err.Fd());
    ::close(input[0]);
    feeder.join();
    ::close(output[1]);
    ::sigaction(SIGPIPE, &saved, nullptr);
    EXPECT_EQ(status, kExitIoError);
    EXPECT_EQ(err.Content(), "quadroots-cli: cannot write the output: Broken pipe\n");
}

// Runs the quadroots-cli executable with `input` fed through a pipe (by
// `feed`) and returns its exit status, its output, and its peak resident set
// in KiB.
struct ProcessRun {
    int status = -1;
    std::string out;
    long peakKib = 0;
};

template <typename Feed>
ProcessRun RunExecutable(Feed feed)
{
    int input[2];
    if (::pipe(input) != 0) {
        return {};
    }
    const testing::MemoryFile out;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out.Fd(), 1);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    char program[] = QUADROOTS_CLI;
    char option[] = "--batch";
    char* argv[] = {program, option, nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (spawned != 0) {
        ::close(input[1]);
        return {};
    }
    feed(input[1]);
    ::close(input[1]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.Content(), usage.ru_maxrss};
}

// Writes `piece` to `fd` `count` times, then `end`.
void WriteRepeated(int fd, std::string_view piece, std::size_t count, std::string_view end = "\n")
{
    std::string chunk;
    while (chunk.size() < 1 << 16) {
        chunk += piece;
    }
    const std::size_t perChunk = chunk.size() / piece.size();
    for (std::size_t done = 0; done < count;) {
        const std::size_t now = std::min(perChunk, count - done);
        if (::write(fd, chunk.data(), now * piece.size()) <= 0) {
            return;
        }
        done += now;
    }
    [[maybe_unused]] const ssize_t ignored = ::write(fd, end.data(), end.size());
}

TEST(CliMemory, HostileLinesKeepPeakMemoryBounded)
{
    struct Row {
        const char* name;
        std::string_view start;  // then `piece` `count` times, then `end`
        std::string_view piece;
        std::size_t count;
        std::string_view end;
        int status;
        std::string_view answer;  // how the first answer begins
    };
    const Row rows[] = {
        // 30 MB of empty strings: over the limit, skipped unparsed
        {"thirty_mb_of_empty_strings", "[", "\"\",", 10'000'000, "\"\"]\n", kExitUsage,
         "{\"error\":\"the line is longer than"},
        // just under the limit: parsed, the shape found wrong, nothing kept
        {"fifteen_mb_of_empty_strings", "[", "\"\",", 5'000'000, "\"\"]\n", kExitUsage,
         "{\"error\":\"expected a JSON array"},
        {"fifteen_mb_of_open_brackets", "", "[", 15'000'000, "\n", kExitUsage,
         "{\"error\":\"the line is not valid JSON"},
        // a line that never ends
        {"two_hundred_mb_without_a_newline", "", "x", 200'000'000, "", kExitUsage,
         "{\"error\":\"the line is longer than"},
        // one number token of nearly the limit: the reader holds the token
        // whole before the shape can be judged
        {"a_number_at_the_limit", "", "1", kMaxLineLength - 1, "\n", kExitUsage, "{\"error\":"},
        // the largest line taken: one text of nearly the limit, quoted back
        // in the failure's message
        {"one_text_at_the_limit", "[\"", "7", kMaxLineLength - 20, "\",\"1\",\"1\"]\n", kExitOk,
         "{\"result\":\"\u0417\u0434\u0435\u0441\u044c"},
    };
    for (const Row& row : rows) {
        const ProcessRun run = RunExecutable([&](int fd) {
            [[maybe_unused]] const ssize_t ignored = ::write(fd, row.start.data(), row.start.size());
            WriteRepeated(fd, row.piece, row.count, row.end);
        });
        EXPECT_EQ(run.status, row.status) << row.name;
        EXPECT_EQ(run.out.substr(0, row.answer.size()), row.answer) << row.name;
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's shadow memory and quarantine make the figure its own.
        static_cast<void>(run.peakKib);
#else
        EXPECT_LT(run.peakKib, 256 * 1024) << row.name;
        std::printf("%s: peak %ld KiB\n", row.name, run.peakKib);
#endif
    }
}

}  // namespace
}  // namespace quadroots::cli
