// Allocation that fails on request, on the calling thread, for the tests of
// what a library call does when memory runs out. Linked into one test
// program, it replaces the global operator new and delete there.
#pragma once

namespace cubic::test {

// While one lives, every operator new on this thread throws std::bad_alloc.
class FailingAllocations {
 public:
  FailingAllocations();
  ~FailingAllocations();
  FailingAllocations(const FailingAllocations&) = delete;
  FailingAllocations& operator=(const FailingAllocations&) = delete;
};

}  // namespace cubic::test
