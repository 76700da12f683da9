#include <gtest/gtest.h>

#include "persist/file_problems.h"

namespace {

TEST(FileProblems, EachProblemIsToldOncePerRun) {
  takeNewFileProblems();
  EXPECT_TRUE(noteFileProblem("Save/sv1.z", "line 3: missing"));
  EXPECT_TRUE(noteFileProblem("Save/misc.z", "entry 2: a side outside 0..3"));
  EXPECT_FALSE(noteFileProblem("Save/sv1.z", "line 3: missing"));
  EXPECT_EQ(takeNewFileProblems(), "Save/sv1.z: line 3: missing\nSave/misc.z: entry 2: a side outside 0..3\n");
  EXPECT_EQ(takeNewFileProblems(), "");
  // Found again later: still not told again; another fault of the same file is a new problem.
  EXPECT_FALSE(noteFileProblem("Save/sv1.z", "line 3: missing"));
  EXPECT_TRUE(noteFileProblem("Save/sv1.z", "line 1: not a number"));
  EXPECT_EQ(takeNewFileProblems(), "Save/sv1.z: line 1: not a number\n");
}

}  // namespace
