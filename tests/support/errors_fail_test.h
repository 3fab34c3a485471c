#pragma once
// For GoogleTest suites: while one lives, every Error line logged fails the running test at
// once, naming the line; other lines go on to standard error. A test that expects an error
// makes its own LogCapture inside, which then takes the lines instead.
//   testing_support::ErrorsFailTest errorsFail;  // a fixture member, or at the top of a test

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace testing_support {

class ErrorsFailTest {
public:
    ErrorsFailTest()
        : capture_([](const engine::LogLine& line) {
              if (line.level == engine::LogLevel::Error)
                  ADD_FAILURE() << "logged error: " << line.text;
              else
                  engine::printLogLine(line);
          }) {}

    const engine::LogCapture& capture() const { return capture_; }

private:
    engine::LogCapture capture_;
};

}  // namespace testing_support
