#pragma once
// For GoogleTest suites: while one lives, every Error line logged fails the running test at
// once, naming the line; other lines go on to standard error. A test that expects an error
// makes its own LogCapture inside, which then takes the lines instead.
//   engine::ErrorsFailTest errorsFail;  // a fixture member, or at the top of a test

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {

class ErrorsFailTest {
public:
    ErrorsFailTest()
        : capture_([](const LogLine& line) {
              if (line.level == LogLevel::Error)
                  ADD_FAILURE() << "logged error: " << line.text;
              else
                  printLogLine(line);
          }) {}

    const LogCapture& capture() const { return capture_; }

private:
    LogCapture capture_;
};

}  // namespace engine
