#include "cli/gmp_memory_guard.h"

#include <gmp.h>

#include <cstdlib>

#include "cli/exit_status_and_files.h"
#include "cli/io_failure.h"

namespace quadroots::cli {
namespace {

OutputFile* gOut = nullptr;
int gErrFd = 2;

void* (*gDefaultAllocate)(std::size_t) = nullptr;
void* (*gDefaultReallocate)(void*, std::size_t, std::size_t) = nullptr;
void (*gDefaultFree)(void*, std::size_t) = nullptr;

[[noreturn]] void OutOfMemory() noexcept
{
    if (gOut != nullptr) {
        (void)gOut->Flush();
    }
    WriteLastResort(gErrFd, "quadroots-cli: out of memory while solving a line; the answers before it are written\n");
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

}  // namespace

GmpMemoryGuard::GmpMemoryGuard(OutputFile& out, int errFd) noexcept
{
    gOut = &out;
    gErrFd = errFd;
    mp_get_memory_functions(&gDefaultAllocate, &gDefaultReallocate, &gDefaultFree);
    mp_set_memory_functions(Allocate, Reallocate, Free);
}

GmpMemoryGuard::~GmpMemoryGuard()
{
    mp_set_memory_functions(gDefaultAllocate, gDefaultReallocate, gDefaultFree);
    gOut = nullptr;
}

}  // namespace quadroots::cli
