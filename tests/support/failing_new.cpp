// In a file of its own, so that no caller's new and delete are inlined
// together with these.
#include "support/failing_new.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local bool allocations_fail = false;
}  // namespace

void* operator new(std::size_t size) {
  void* memory = allocations_fail ? nullptr : std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) {
    throw std::bad_alloc();
  }
  return memory;
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace cubic::test {

FailingAllocations::FailingAllocations() { allocations_fail = true; }
FailingAllocations::~FailingAllocations() { allocations_fail = false; }

}  // namespace cubic::test
