#pragma once
// The level sequence. For now only the start of the first load; the sequence itself follows.
namespace by {

class LevelsController {
 public:
  void LoadNext();
  int loadNextCalls() const { return loadNextCalls_; }

 private:
  int loadNextCalls_ = 0;
};

}  // namespace by
