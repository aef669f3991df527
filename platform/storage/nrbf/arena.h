#pragma once
// The codec's memory: the objects of a graph are many and small and all go together with it, so they come
// from one arena of growing blocks. Polymorphic allocators name it, from std::pmr where the library has
// <memory_resource>, else from the library fundamentals TS (libc++ before 16, as in the browser build).
#include <cstddef>
#include <memory>
#include <vector>

#if __has_include(<memory_resource>)
#include <memory_resource>
namespace by::nrbf {
namespace pmr = std::pmr;
}
#else
#include <experimental/deque>
#include <experimental/memory_resource>
#include <experimental/string>
#include <experimental/vector>
namespace by::nrbf {
namespace pmr = std::experimental::pmr;
}
#endif

namespace by::nrbf {

// Hands memory out in order and takes it back only all at once, when the arena goes. Each block is half
// as large again as the one before: doubling left a last block so large that the C library gave it back
// to the system after every save and faulted it in afresh for the next. Ours rather than
// std::pmr::monotonic_buffer_resource, which the fundamentals TS lacks, so that every build runs the
// same code.
class Arena final : public pmr::memory_resource {
 public:
  explicit Arena(std::size_t firstBlock) : next_(firstBlock) {}
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const pmr::memory_resource& other) const noexcept override { return this == &other; }
  void Grow(std::size_t atLeast);

  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::size_t next_;  // the size of the next block
  void* free_ = nullptr;
  std::size_t left_ = 0;  // bytes from free_ to the end of its block
};

}  // namespace by::nrbf
