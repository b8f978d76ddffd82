// Read and write failures, and the batch front end's memory on hostile input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/batch.h"
#include "cli/cli.h"
#include "cli/line_reader.h"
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

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs quadroots-cli --batch with its input fed through a pipe (by `feed`)
// under a limit of its address space of 256 MiB, which bounds its peak
// resident memory too (none under the sanitizer, whose shadow memory does
// not run under such a limit): the exit status and the output. A child's
// own peak, as the kernel counts it, starts from the test process's, so the
// limit is the check.
struct ProcessRun {
    int status = -1;
    std::string out;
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
    const std::string script = std::string(kAddressSanitizer ? "" : "ulimit -v 262144; ") + "exec \"$0\" --batch";
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    char program[] = QUADROOTS_CLI;
    char* argv[] = {shell, dashC, const_cast<char*>(script.c_str()), program, nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, shell, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (spawned != 0) {
        ::close(input[1]);
        return {};
    }
    // A program that ends early must not end the test through the feeder.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved {};
    ::sigaction(SIGPIPE, &ignore, &saved);
    feed(input[1]);
    ::close(input[1]);
    ::sigaction(SIGPIPE, &saved, nullptr);
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out.Content()};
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
    }
}

// quadroots-cli --batch started through the shell with `limit` (a ulimit
// command, or nothing), its standard input and output pipes held by the test.
struct Child {
    pid_t pid = -1;
    int in = -1;   // the test writes the input here
    int out = -1;  // and reads the answers here
};

Child SpawnBatch(const std::string& limit, int errFd)
{
    int input[2];
    int output[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const std::string script = limit + "exec \"$0\" --batch";
    char shell[] = "/bin/sh";
    char dashC[] = "-c";
    char program[] = QUADROOTS_CLI;
    char* argv[] = {shell, dashC, const_cast<char*>(script.c_str()), program, nullptr};
    Child child;
    const int spawned = ::posix_spawn(&child.pid, shell, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    if (spawned != 0) {
        ::close(input[1]);
        ::close(output[0]);
        return {};
    }
    child.in = input[1];
    child.out = output[0];
    return child;
}

std::string ReadAll(int fd)
{
    std::string all;
    char chunk[65536];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) {
        all.append(chunk, static_cast<std::size_t>(n));
    }
    return all;
}

// The wait status of `pid`, killed with SIGKILL (and so failing the test's
// checks) if it has not ended within ten seconds.
int WaitAtMostTenSeconds(pid_t pid)
{
    int status = 0;
    for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == 1000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
}

// Whether every line of `out` is a whole JSON answer and `out` ends with one.
::testing::AssertionResult WholeAnswerLines(const std::string& out)
{
    if (!out.empty() && out.back() != '\n') {
        return ::testing::AssertionFailure() << "the output ends inside a line: ..."
                                             << out.substr(out.size() - std::min<std::size_t>(out.size(), 60));
    }
    std::size_t count = 0;
    for (std::size_t at = 0; at < out.size(); ++count) {
        const std::size_t end = out.find('\n', at);
        if (!nlohmann::json::accept(out.substr(at, end - at))) {
            return ::testing::AssertionFailure() << "line " << count + 1 << " is not JSON";
        }
        at = end + 1;
    }
    return ::testing::AssertionSuccess() << count << " lines";
}

// SIGTERM, SIGINT or SIGHUP while answers stream out through a pipe: the
// program stops reading, writes out every answer it completed as whole
// lines, and ends by that very signal.
TEST(CliSignals, TerminationSignalDuringBatchEndsOnALineBoundary)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &saved), 0);
    int runs = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        for (int round = 0; round < 8; ++round, ++runs) {
            const testing::MemoryFile err;
            const Child child = SpawnBatch("", err.Fd());
            ASSERT_GT(child.pid, 0);
            std::atomic<bool> feeding = true;
            std::thread feeder([&] {
                std::string chunk;
                while (chunk.size() < 1 << 16) {
                    chunk += "[\"1\",\"-3.4\",\"2.89\"]\n[\"1\",\"1\",\"1\"]\n";
                }
                while (feeding && ::write(child.in, chunk.data(), chunk.size()) > 0) {
                }
                ::close(child.in);
            });
            std::string out;
            std::thread reader([&] { out = ReadAll(child.out); });
            std::this_thread::sleep_for(std::chrono::milliseconds(30 + 11 * round));
            ::kill(child.pid, signal);
            const int status = WaitAtMostTenSeconds(child.pid);
            feeding = false;
            feeder.join();
            reader.join();
            ::close(child.out);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
                << "signal " << signal << ", status " << status;
            EXPECT_FALSE(out.empty()) << "signal " << signal;
            EXPECT_TRUE(WholeAnswerLines(out)) << "signal " << signal << " round " << round;
            EXPECT_EQ(err.Content(), "");
        }
    }
    ::sigaction(SIGPIPE, &saved, nullptr);
}

// A signal while a line is still arriving, short or longer than the
// reader's buffer: the batch ends on the last complete line, and the
// unfinished one is not answered, whatever its bytes so far would read as.
TEST(CliSignals, SignalDuringAnUnfinishedLineAnswersOnlyTheCompleteOnes)
{
    struct Row {
        const char* name;
        std::string fragment;  // sent after one whole line, never ended
    };
    const std::string blanks(70'000, ' ');
    const Row rows[] = {
        {"short_fragment", "[1,2,"},
        {"long_fragment", "[1,2," + blanks},
        {"long_whole_array_then_blanks", "[1,2,3]" + blanks},
    };
    constexpr std::string_view kFirst = "[1,-3,2]\n";
    constexpr std::string_view kFirstAnswer =
        R"({"result":"X1= 2   X2= 1","remark":"","roots":[2,1],"equation":"quadratic"})"
        "\n";
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved {};
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &saved), 0);
    for (const Row& row : rows) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            const testing::MemoryFile err;
            const Child child = SpawnBatch("", err.Fd());
            ASSERT_GT(child.pid, 0);
            std::thread feeder([&] {
                const std::string input = std::string(kFirst) + row.fragment;
                for (std::size_t done = 0; done < input.size();) {
                    const ssize_t n = ::write(child.in, input.data() + done, input.size() - done);
                    if (n <= 0) {
                        break;
                    }
                    done += static_cast<std::size_t>(n);
                }
            });
            // The first answer comes out before the program waits for the
            // rest of the second line.
            std::string out;
            char byte = 0;
            while (!out.ends_with('\n') && ::read(child.out, &byte, 1) == 1) {
                out.push_back(byte);
            }
            ::kill(child.pid, signal);
            const int status = WaitAtMostTenSeconds(child.pid);
            feeder.join();
            ::close(child.in);
            out += ReadAll(child.out);
            ::close(child.out);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal)
                << row.name << ": signal " << signal << ", status " << status;
            EXPECT_EQ(out, kFirstAnswer) << row.name << ": signal " << signal;
            EXPECT_EQ(err.Content(), "") << row.name;
        }
    }
    ::sigaction(SIGPIPE, &saved, nullptr);
}

// A signal that lands in the reader's look for pending input, while the
// writer keeps the pipe open: the reader must ask its callback (in the batch,
// the check for the termination signals) rather than take the cut-short look
// for input and start a read that may block until the writer closes. A
// callback that reports no signal of its own lets the reading go on.
bool gNextPollInterrupted = false;

int PollInterruptedOnce(pollfd* fds, nfds_t count, int timeout)
{
    if (std::exchange(gNextPollInterrupted, false)) {
        errno = EINTR;
        return -1;
    }
    return ::poll(fds, count, timeout);
}

TEST(LineReaderSignals, AnInterruptedLookForInputGoesToTheCallback)
{
    struct Row {
        const char* name;
        bool signalArrived;
        LineReader::Status expected;
    };
    const Row rows[] = {
        {"termination_signal", true, LineReader::Status::kStopped},
        {"another_signal", false, LineReader::Status::kLine},
    };
    for (const Row& row : rows) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const Descriptor readEnd(pipeFds[0]);
        const Descriptor writeEnd(pipeFds[1]);
        ASSERT_EQ(::write(writeEnd.Fd(), "[1,2,1]\n", 8), 8);
        int asked = 0;
        gNextPollInterrupted = true;
        LineReader reader(
            readEnd.Fd(), kMaxLineLength,
            [&] {
                ++asked;
                return !row.signalArrived;
            },
            PollInterruptedOnce);
        std::string_view line;
        EXPECT_EQ(reader.Next(line), row.expected) << row.name;
        EXPECT_EQ(asked, 1) << row.name;
        if (row.expected == LineReader::Status::kLine) {
            EXPECT_EQ(line, "[1,2,1]") << row.name;
        }
    }
}

// Memory runs out on a line after 300 answered ones, under a limit of the
// address space: the exit status, the output's lines and standard error.
struct OutOfMemoryRun {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;
};

OutOfMemoryRun RunOutOfMemory(const char* limitKib)
{
    // A program that ends early must not end the test through the feeder.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction saved {};
    ::sigaction(SIGPIPE, &ignore, &saved);
    const std::string ordinary = "[\"1\",\"-3\",\"2\"]\n";
    // 16 MiB of significant digits: the exact path's integers are as long.
    const std::string huge = "[\"1." + std::string(kMaxLineLength - 40, '7') + "\",\"1\",\"-1\"]\n";
    const testing::MemoryFile err;
    const Child child = SpawnBatch(std::string("ulimit -v ") + limitKib + "; ", err.Fd());
    OutOfMemoryRun run;
    if (child.pid <= 0) {
        ::sigaction(SIGPIPE, &saved, nullptr);
        return run;
    }
    std::thread feeder([&] {
        std::string input;
        for (int i = 0; i < 300; ++i) {
            input += ordinary;
        }
        input += huge + ordinary;
        for (std::size_t done = 0; done < input.size();) {
            const ssize_t n = ::write(child.in, input.data() + done, input.size() - done);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        ::close(child.in);
    });
    const std::string out = ReadAll(child.out);
    ::waitpid(child.pid, &run.status, 0);
    feeder.join();
    ::close(child.out);
    ::sigaction(SIGPIPE, &saved, nullptr);
    for (std::size_t at = 0; at < out.size();) {
        const std::size_t end = out.find('\n', at);
        run.lines.push_back(out.substr(at, end - at));
        at = end + 1;
    }
    run.err = err.Content();
    return run;
}

void ExpectTheFirst300Answered(const OutOfMemoryRun& run)
{
    EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == kExitOutOfMemory) << "status " << run.status;
    ASSERT_GE(run.lines.size(), 300U);
    for (std::size_t i = 0; i < 300; ++i) {
        ASSERT_TRUE(run.lines[i].starts_with("{\"result\":\"X1= 2   X2= 1\"")) << "line " << i + 1;
    }
}

// The two places memory can run out, each driven by a limit in the middle of
// the range where it is the one that runs out (a loop of ulimit -v over the
// same input shows both ranges). The lower limit: the front end cannot hold
// the long line (the reader's buffer does not grow to it) or its copies,
// before any arithmetic: the line is answered with an error and the next
// one read.
TEST(CliMemory, FrontEndOutOfMemoryAnswersTheLineAndGoesOn)
{
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not run under a limit of the address space";
    }
    const OutOfMemoryRun run = RunOutOfMemory("40000");
    ExpectTheFirst300Answered(run);
    EXPECT_EQ(run.err, "") << "GMP ran out, not the front end";
    ASSERT_EQ(run.lines.size(), 302U);
    EXPECT_EQ(run.lines[300], "{\"error\":\"not enough memory to answer the line\"}");
    EXPECT_EQ(run.lines[301], run.lines[0]);
}

// The higher limit: the texts fit and GMP's products of 16-million-digit
// integers do not. GMP cannot go on, so the program ends after the answers
// before the line and one line on standard error.
TEST(CliMemory, GmpOutOfMemoryEndsTheRunAfterTheAnswersBefore)
{
    if (kAddressSanitizer) {
        GTEST_SKIP() << "the sanitizer's shadow memory does not run under a limit of the address space";
    }
    const OutOfMemoryRun run = RunOutOfMemory("100000");
    ExpectTheFirst300Answered(run);
    EXPECT_EQ(run.lines.size(), 300U);
    EXPECT_EQ(run.err, "quadroots-cli: out of memory while solving a line; the answers before it are written\n");
}

// quadroots-cli with `args`, started through the shell under `ulimit -v
// limitKib` (none when 0): its wait status, standard output and error.
// Unused under the sanitizer, which does not run under such a limit.
struct LimitedRun {
    int status = -1;
    std::string out;
    std::string err;
};

[[maybe_unused]] LimitedRun RunUnderLimit(long limitKib, const std::vector<std::string>& args,
                                          std::string_view input = {})
{
    const testing::MemoryFile in(input);
    const testing::MemoryFile out;
    const testing::MemoryFile err;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.Fd(), 0);
    posix_spawn_file_actions_adddup2(&actions, out.Fd(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.Fd(), 2);
    const std::string script =
        (limitKib > 0 ? "ulimit -v " + std::to_string(limitKib) + "; " : std::string()) + "exec \"$0\" \"$@\"";
    std::vector<std::string> words = {"/bin/sh", "-c", script, QUADROOTS_CLI};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return {};
    }
    LimitedRun run;
    run.status = WaitAtMostTenSeconds(child);
    run.out = out.Content();
    run.err = err.Content();
    return run;
}

// One equation whose exact arithmetic needs several hundred KiB, under a
// sweep of address-space limits: at each, the program answers in full as
// without a limit, or ends with status 4, one line on standard error and
// nothing on standard output; it never aborts. The lowest limits leave no
// room even to start with arguments this long (the loader fails, or main
// cannot allocate): a limit counts only where the same mode answers an
// ordinary equation whose texts are blank-padded to the same length.
TEST(CliMemory, RunningOutOfMemoryOnOneEquationEndsWithItsOwnStatus)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not run under a limit of the address space";
#else
    const std::string a = "1." + std::string(131'058, '7');
    const std::string b = "3." + std::string(131'058, '1');
    const std::string c = "-" + a;
    struct Row {
        const char* name;
        std::vector<std::string> options;
    };
    const Row rows[] = {
        {"plain", {}},
        {"json", {"--json"}},
        {"steps", {"--steps"}},
        {"json_steps", {"--json", "--steps"}},
    };
    const std::string padding(a.size() - 1, ' ');
    for (const Row& row : rows) {
        std::vector<std::string> args = row.options;
        args.insert(args.end(), {a, b, c});
        std::vector<std::string> ordinary = row.options;
        ordinary.insert(ordinary.end(), {padding + "1", padding + "0", padding + "-1"});
        const LimitedRun unlimited = RunUnderLimit(0, args);
        ASSERT_TRUE(WIFEXITED(unlimited.status) && WEXITSTATUS(unlimited.status) == kExitOk) << row.name;
        int ranOut = 0;
        bool room = false;  // a higher limit leaves at least as much room
        for (long limit = 7000; limit <= 12000; limit += 100) {
            if (!room) {
                const LimitedRun start = RunUnderLimit(limit, ordinary);
                room = WIFEXITED(start.status) && WEXITSTATUS(start.status) == kExitOk;
                if (!room) {
                    continue;
                }
            }
            const LimitedRun run = RunUnderLimit(limit, args);
            const int status = WIFEXITED(run.status) ? WEXITSTATUS(run.status) : 128 + WTERMSIG(run.status);
            if (status == kExitOutOfMemory) {
                ++ranOut;
                EXPECT_EQ(run.out, "") << row.name << " at " << limit << " KiB";
                EXPECT_EQ(run.err, "quadroots-cli: out of memory while solving the equation\n")
                    << row.name << " at " << limit << " KiB";
            } else {
                ASSERT_EQ(status, kExitOk) << row.name << " at " << limit << " KiB: " << run.err.substr(0, 200);
                EXPECT_EQ(run.out, unlimited.out) << row.name << " at " << limit << " KiB";
            }
        }
        EXPECT_GT(ranOut, 0) << row.name << ": no limit of the sweep ran out of memory";
    }
#endif
}

// Every mode under a sweep of address-space limits that starts at the least
// the loader needs: the program answers in full, or ends with status 4 and
// at most one line on standard error, never by an abort. Near the bottom
// memory runs out while the runtime starts or the front end sets up, where
// std::bad_alloc, or even the memory to throw it, may be missing.
TEST(CliMemory, RunningOutOfMemoryAtStartUpEndsWithItsOwnStatus)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory does not run under a limit of the address space";
#else
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::string input;
    };
    const Row rows[] = {
        {"batch", {"--batch"}, "[1,2,1]\n"},
        {"independent", {"--batch", "--independent"}, "[1,2,1]\n"},
        {"help", {"--help"}, ""},
        {"plain", {"1", "-3", "2"}, ""},
        {"json", {"--json", "1", "-3", "2"}, ""},
    };
    for (const Row& row : rows) {
        const LimitedRun unlimited = RunUnderLimit(0, row.args, row.input);
        ASSERT_TRUE(WIFEXITED(unlimited.status) && WEXITSTATUS(unlimited.status) == kExitOk) << row.name;
        int ranOut = 0;
        int answered = 0;
        for (long limit = 6600; limit <= 8600; limit += 20) {
            const LimitedRun run = RunUnderLimit(limit, row.args, row.input);
            const std::string where = std::string(row.name) + " at " + std::to_string(limit) + " KiB";
            ASSERT_TRUE(WIFEXITED(run.status)) << where << ": ended by signal " << WTERMSIG(run.status);
            const int status = WEXITSTATUS(run.status);
            if (status == 127) {
                // The loader could not map the program and its libraries,
                // or the first thread: none of the program ran.
                EXPECT_EQ(answered + ranOut, 0) << where << ": " << run.err;
                continue;
            }
            if (status == kExitOk) {
                ++answered;
                EXPECT_EQ(run.out, unlimited.out) << where;
                continue;
            }
            ASSERT_EQ(status, kExitOutOfMemory) << where << ": " << run.err.substr(0, 200);
            ++ranOut;
            EXPECT_TRUE(run.out.empty() || run.out == "{\"error\":\"not enough memory to answer the line\"}\n")
                << where << ": " << run.out;
            EXPECT_TRUE(run.err == "" || std::count(run.err.begin(), run.err.end(), '\n') == 1)
                << where << ": " << run.err;
        }
        EXPECT_GT(ranOut, 0) << row.name << ": no limit of the sweep ran out of memory";
        EXPECT_GT(answered, 0) << row.name << ": no limit of the sweep let it answer";
    }
#endif
}

}  // namespace
}  // namespace quadroots::cli
