#include "support/x_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/run_game.h"

using namespace std::chrono_literals;

int shellStatus(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string shellOutput(const std::string& command) {
  std::string text;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return text;
  char buffer[4096];
  for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  pclose(pipe);
  return text;
}

pid_t spawnShell(const std::string& command) {
  pid_t pid = fork();
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(100ms);  // the pace of polling, not a wait for anything
  }
  return true;
}

bool XSession::fail(const std::string& reason) {
  why_ = reason;
  return false;
}

bool XSession::start(int width, int height, bool windowManager) {
  for (const char* tool : {"Xvfb", "xdotool", "xprop", "import", windowManager ? "openbox" : "true"})
    if (shellStatus(std::string("command -v ") + tool + " >/dev/null") != 0)
      return fail(std::string(tool) + " is not installed");
  // Xvfb picks a free display itself and writes its number, so tests running side by side never
  // share one. Without -noreset the server resets when its last client leaves (a readiness probe),
  // and a program connecting during that reset finds no display.
  const std::string numberFile = scratchDir("x-session") + "/display";
  spawn("Xvfb -displayfd 3 -screen 0 " + std::to_string(width) + "x" + std::to_string(height) +
        "x24 -nolisten tcp -noreset 3>" + numberFile + " >/dev/null 2>&1");
  auto readDisplay = [&] {
    std::ifstream in(numberFile);
    std::string number;
    // The number is complete once its line has ended.
    if (!std::getline(in, number) || in.eof() || number.empty()) return false;
    display_ = ":" + number;
    return true;
  };
  if (!waitUntil(readDisplay, 20s)) return fail("Xvfb could not start");
  if (!waitUntil([&] { return shellStatus(on("xdotool getmouselocation >/dev/null 2>&1")) == 0; }, 10s))
    return fail("Xvfb does not answer on " + display_);
  if (!windowManager) return true;
  spawn(on("openbox --sm-disable >/dev/null 2>&1"));
  // The manager is in charge once it has announced itself on the root window.
  if (!waitUntil(
          [&] {
            return shellOutput(on("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null")).find("window id") !=
                   std::string::npos;
          },
          20s))
    return fail("openbox did not start on " + display_);
  return true;
}

pid_t XSession::spawn(const std::string& command) {
  for (pid_t& child : children_)
    if (child <= 0) return child = spawnShell(command);
  return -1;
}

int XSession::stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  if (!waitUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 60s)) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  for (pid_t& child : children_)
    if (child == pid) child = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

XSession::~XSession() {
  // The last started first: the game and the window manager before the server.
  for (int i = 3; i >= 0; --i)
    if (children_[i] > 0) kill(children_[i], SIGKILL), waitpid(children_[i], nullptr, 0);
}
