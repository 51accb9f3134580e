#pragma once
// The font configuration (dozens of files to parse) is read on a thread of its
// own while the program connects to the display, instead of when the first
// label is measured.
#include <thread>

namespace mofu {

class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;
  // Before the first text is measured.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace mofu
