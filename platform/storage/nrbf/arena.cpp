/*
 * Carves each allocation off the front of the newest block and starts a larger block when one does
 * not fit, leaving the old block's tail unused.
 */
#include "platform/storage/nrbf/arena.h"

#include <algorithm>
#include <limits>
#include <new>

namespace by::nrbf {

void* Arena::do_allocate(std::size_t bytes, std::size_t alignment) {
  void* p = std::align(alignment, bytes, free_, left_);
  if (!p) {
    if (bytes > std::numeric_limits<std::size_t>::max() - alignment) throw std::bad_alloc();
    // The extra alignment bytes leave room for padding, so the second std::align cannot fail.
    Grow(bytes + alignment);
    p = std::align(alignment, bytes, free_, left_);
  }
  free_ = static_cast<std::byte*>(p) + bytes;
  left_ -= bytes;
  return p;
}

void Arena::Grow(std::size_t atLeast) {
  std::size_t size = std::max(next_, atLeast);
  blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));
  free_ = blocks_.back().get();
  left_ = size;
  next_ = size + size / 2;
}

}  // namespace by::nrbf
