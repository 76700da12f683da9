/*
 * Takes the gathered file problems as one text and shows them in a single message box, or returns
 * when the text is empty.
 */
#include "frontend/file_problem_message.h"

#include <string>

#include "persist/file_problems.h"
#include "platform/message_box.h"

void tellNewFileProblems() {
  const std::string problems = takeNewFileProblems();
  if (problems.empty()) return;
  const std::string text = "Save Files Corrupt, Please Contact Qorvane Games\n\n" + problems;
  platform::showMessage("Error", text.c_str());
}
