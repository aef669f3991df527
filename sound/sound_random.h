#pragma once
// Random choices of sounds come from their own generator: which clip plays must not change what the
// game's seeded randomness does next.
namespace by {

// Uniform in 0 ... count - 1; 0 when count is not positive.
int SoundRandomIndex(int count);

}  // namespace by
