#pragma once
// A private X display for tests of the game's real window: Xvfb, optionally a small window
// manager, and the shell tools (xdotool, xprop, import) that look at it and drive it. Waiting is
// always on a condition, polled, with a time-out only as a guard.
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

// The exit status of a shell command, or -1 when it did not exit normally.
int shellStatus(const std::string& command);
// What a shell command prints on stdout.
std::string shellOutput(const std::string& command);
// Starts a shell command as a child process (replaced by the command through exec).
pid_t spawnShell(const std::string& command);
// Polls condition until it holds or the limit passes; true when it held.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

class XSession {
 public:
  // Starts Xvfb with a 24-bit screen of width x height and, when asked, the openbox window
  // manager. False, with the reason in why(), when a tool is missing or did not start.
  bool start(int width, int height, bool windowManager);
  ~XSession();  // kills (SIGKILL) what it started

  const std::string& why() const { return why_; }
  // The shell command run with this display (it may start with more VAR=value settings).
  std::string on(const std::string& command) const { return "env DISPLAY=" + display_ + " " + command; }
  // Starts a program on this display; it is killed with the session.
  pid_t spawn(const std::string& command);
  // Ends a spawned program with SIGTERM (SDL turns it into a quit) and returns its exit status.
  int stop(pid_t pid);

 private:
  bool fail(const std::string& reason);
  std::string display_;
  std::string why_;
  pid_t children_[4] = {-1, -1, -1, -1};
};
