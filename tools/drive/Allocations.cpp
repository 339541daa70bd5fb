#include "drive/Allocations.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ISLEHOLD_SANITIZED_HEAP
#endif
#endif

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t AllocationsSoFar() {
    return allocations;
}

#ifdef ISLEHOLD_SANITIZED_HEAP

bool CountsAllocations() {
    return false;
}

#else

bool CountsAllocations() {
    return true;
}

// A program that asks for the count takes these in place of the standard ones; they only add the counting.

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
