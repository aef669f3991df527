#pragma once
// The bot and advertisements: while one covers the screen it keeps still, and once the advertisement has
// run to its end it taps the close button (headless runs close it themselves), so that a rewarded one
// pays and the level goes on.
namespace by {

class AdWatching {
 public:
  // True while an advertisement is on screen: the bot does nothing else.
  bool Frame();

 private:
  double nextTap_ = 0;  // real time
};

}  // namespace by
