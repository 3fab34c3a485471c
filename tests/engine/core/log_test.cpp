/*
 * Checks where log lines go. The newest LogCapture still alive takes a line, and with none alive
 * it goes to standard error behind its level name. Ending a middle capture early must not disturb
 * its neighbours.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(LogTest, TheInnermostCaptureTakesTheLinesAndCapturesMayEndInAnyOrder) {
    LogCapture outer;
    log(LogLevel::Info, "count ", 3, " of ", 4.5);
    // Held by pointer so that it can end by reset() while innermost, made later, is still alive;
    // scoped objects could end only in reverse order.
    auto inner = std::make_unique<LogCapture>();
    std::vector<std::string> seen;
    {
        LogCapture innermost([&](const LogLine& line) { seen.push_back(line.text); });
        log(LogLevel::Error, "no scene named ", "menux");
        EXPECT_TRUE(innermost.contains(LogLevel::Error, "menux"));
        EXPECT_FALSE(innermost.contains(LogLevel::Warning, "menux"));
        // The middle one ends first; the outer one takes over once the innermost is gone.
        inner.reset();
    }
    // With both newer captures gone this lands in outer, its second line beside the count.
    log(LogLevel::Warning, "after");
    EXPECT_EQ(seen, (std::vector<std::string>{"no scene named menux"}));
    ASSERT_EQ(outer.lines().size(), 2u);
    EXPECT_EQ(outer.lines()[0].text, "count 3 of 4.5");
    EXPECT_EQ(outer.count(LogLevel::Warning), 1);
    EXPECT_EQ(outer.count(LogLevel::Error), 0);
}

TEST(LogTest, WithoutACaptureLinesGoToStandardErrorWithTheirLevel) {
    ::testing::internal::CaptureStderr();
    log(LogLevel::Error, "save failed");
    log(LogLevel::Debug, "not shown");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "error: save failed\n");
}

}  // namespace
}  // namespace engine
