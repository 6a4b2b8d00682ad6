// One session of a menu program in an 80x25 pseudo-terminal, and the
// figures the benchmark takes from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quellmark::bench {

// A program to measure and how to find its way to its menu.
struct Contender {
  std::string name;
  std::string program;
  std::vector<std::string> arguments;
  // Text that shows once the first frame is drawn.
  std::string firstFrameText;
  // For a program that opens on another screen: the key that brings the
  // menu, and text that shows once it is there.
  std::optional<std::string> keyForMenu;
  std::string menuText;
};

struct Figures {
  double firstFrameMs = 0;  // spawn to the last byte of the settled first frame
  double firstFrameBytes = 0;
  double moveMs = 0;  // Down at the menu to the last byte of its answer
  double moveBytes = 0;
  double idleCpuMs = 0;  // while idle at the menu
  double idleBytes = 0;
  double idleWakeups = 0;  // context switches while idle
  double escapeToExitMs = 0;
  double peakResidentKiB = 0;
  int exitStatus = -1;
};

// How long output must pause before a frame counts as complete.
inline constexpr int kQuietMs = 100;
inline constexpr int kIdleMs = 2000;

// Runs the contender once; throws std::runtime_error when it does not show
// what is expected or does not end.
Figures measure(const Contender& contender);

}  // namespace quellmark::bench
