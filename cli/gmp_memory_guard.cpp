/*
 * Ends the process when GMP or operator new runs out of memory, by replacing GMP's allocation
 * functions and the new-handler. Neither kind of callback takes a context argument, so the output,
 * descriptor and message sit in file-wide variables. These hold one guard's state: with two guards
 * alive at once, the second would save Allocate as the default, and GMP's own functions would
 * never come back.
 */
#include "cli/gmp_memory_guard.h"

#include <gmp.h>

#include <cstdlib>
#include <new>

#include "cli/exit_status_and_files.h"
#include "cli/io_failure.h"

namespace quadroots::cli {
namespace {

constexpr std::string_view kOutOfMemoryInBatch =
    "quadroots-cli: out of memory while solving a line; the answers before it are written\n";

OutputFile* gOut = nullptr;
int gErrFd = 2;
std::string_view gMessage = kOutOfMemoryAtStart;
std::new_handler gStartNewHandler = nullptr;

void* (*gDefaultAllocate)(std::size_t) = nullptr;
void* (*gDefaultReallocate)(void*, std::size_t, std::size_t) = nullptr;
void (*gDefaultFree)(void*, std::size_t) = nullptr;

[[noreturn]] void OutOfMemory() noexcept
{
    // Null outside a batch guard; a failed flush is ignored, as the process ends either way.
    if (gOut != nullptr) {
        (void)gOut->Flush();
    }
    WriteLastResort(gErrFd, gMessage);
    // Runs no destructors or atexit handlers, which might need memory themselves.
    std::_Exit(kExitOutOfMemory);
}

extern "C" void* Allocate(std::size_t size)
{
    void* block = std::malloc(size);
    if (block == nullptr) {
        OutOfMemory();
    }
    return block;
}

extern "C" void* Reallocate(void* block, std::size_t /*oldSize*/, std::size_t newSize)
{
    void* moved = std::realloc(block, newSize);
    if (moved == nullptr) {
        OutOfMemory();
    }
    return moved;
}

extern "C" void Free(void* block, std::size_t /*size*/) { std::free(block); }

void Install(OutputFile* answered, int errFd, std::string_view message, std::new_handler onNewFailure) noexcept
{
    gOut = answered;
    gErrFd = errFd;
    gMessage = message;
    mp_get_memory_functions(&gDefaultAllocate, &gDefaultReallocate, &gDefaultFree);
    mp_set_memory_functions(Allocate, Reallocate, Free);
    // With a null handler, a failed operator new throws std::bad_alloc; the handler replaced here
    // is kept for the destructor.
    gStartNewHandler = std::set_new_handler(onNewFailure);
}

}  // namespace

void EndProcessWhenOutOfMemory(int errFd) noexcept
{
    gErrFd = errFd;
    std::set_new_handler(OutOfMemory);
}

GmpMemoryGuard::GmpMemoryGuard(OutputFile& answered, int errFd) noexcept
{
    Install(&answered, errFd, kOutOfMemoryInBatch, nullptr);
}

GmpMemoryGuard::GmpMemoryGuard(int errFd) noexcept
{
    // Without memory the runtime may not even be able to throw std::bad_alloc:
    // ending at once is the one sure way, and nothing is worth unwinding.
    Install(nullptr, errFd, kOutOfMemoryOnOneEquation, OutOfMemory);
}

GmpMemoryGuard::~GmpMemoryGuard()
{
    mp_set_memory_functions(gDefaultAllocate, gDefaultReallocate, gDefaultFree);
    std::set_new_handler(gStartNewHandler);
    gOut = nullptr;
    gMessage = kOutOfMemoryAtStart;
}

}  // namespace quadroots::cli
