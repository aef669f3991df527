#pragma once
// The level interface's finish panel as the finish sequence sees it; the game interface provides it.

namespace by {

class IFinishBoard {
 public:
  virtual ~IFinishBoard() = default;
  // Shows the finish panel, when the interface has one.
  virtual void ShowFinishBoard() = 0;
};

}  // namespace by
