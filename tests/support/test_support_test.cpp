// The test support's runs of programs: a program that cannot be started fails its test
// saying why, never as an exit code a test would read as the program's own.
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ProgramRun, ThatCannotStartThrowsNamingTheStepAndTheError) {
  testing_support::ScratchDirectory dir;
  testing_support::RunLimits limits;
  limits.unprivileged = true;
  try {
    testing_support::run_program_bounded(dir.path() + "/no-such-program", limits);
    FAIL() << "a program that is not there was run";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "the test could not start " + dir.path() +
                  "/no-such-program: exec of the program failed (No such file or directory)");
  }
}

TEST(ProgramRun, InAWorkingDirectoryThatIsNotThereThrowsSayingSo) {
  testing_support::ScratchDirectory dir;
  testing_support::RunLimits limits;
  limits.directory = dir.path() + "/gone";
  try {
    testing_support::run_program_bounded(WALLCALC_EXE, limits);
    FAIL() << "the program ran in a directory that is not there";
  } catch (const std::runtime_error& failure) {
    EXPECT_NE(std::string(failure.what()).find("chdir to the working directory failed"),
              std::string::npos)
        << failure.what();
  }
}

}  // namespace
