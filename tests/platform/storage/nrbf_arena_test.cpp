#include "platform/storage/nrbf/arena.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

namespace by::nrbf {
namespace {

// Small, large and over-aligned requests in turn, so that some end a block, some start the next and some
// need a block of their own; each piece is filled, and must still hold its filling at the end.
TEST(NrbfArena, HandsOutAlignedPiecesThatNeverOverlap) {
  struct Request {
    std::size_t bytes, alignment;
  };
  const Request requests[] = {{1, 1}, {3, 2}, {8, 8}, {24, 8}, {100, 16}, {40, 64}, {500, 4}, {5000, 256}};
  struct Piece {
    unsigned char* start;
    std::size_t bytes;
    unsigned char mark;
  };
  Arena arena(64);
  std::vector<Piece> pieces;
  for (int round = 0; round < 20; ++round) {
    for (const Request& r : requests) {
      auto* start = static_cast<unsigned char*>(arena.allocate(r.bytes, r.alignment));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % r.alignment, 0u)
          << r.bytes << " bytes aligned to " << r.alignment;
      auto mark = static_cast<unsigned char>(pieces.size());
      std::memset(start, mark, r.bytes);
      pieces.push_back({start, r.bytes, mark});
    }
  }
  for (const Piece& piece : pieces)
    for (std::size_t i = 0; i < piece.bytes; ++i) ASSERT_EQ(piece.start[i], piece.mark) << "piece " << +piece.mark;
}

TEST(NrbfArena, RefusesARequestTooLargeToAlign) {
  Arena arena(64);
  EXPECT_THROW(static_cast<void>(arena.allocate(std::numeric_limits<std::size_t>::max() - 8, 16)), std::bad_alloc);
}

}  // namespace
}  // namespace by::nrbf
