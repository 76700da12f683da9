/*
 * Gives runGame a writable, null-terminated argv whose pointers refer to strings that main keeps
 * alive during the call.
 */
#include "app/game_main.h"
#include "platform/process.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments = platform::startProcess(argc, argv);
  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return runGame(int(arguments.size()), pointers.data());
}
