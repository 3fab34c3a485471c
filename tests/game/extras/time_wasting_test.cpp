// Time wasting by frames on the virtual clock: the meters, the card on the first frame at or
// over 101 %, the strip's reset and jolt, bookings yellow, red, yellow, power play, the 0:6
// forfeit, the restart by zone, and the counts standing still while paused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/types.h"
#include "match/time_wasting.h"

using namespace velmora;

namespace {

// Grass zone 0 on 320 x 480: the up lines at 242 and 238, the ball of radius 14.
constexpr float kP1Half = 300, kP2Half = 180, kStrip = 240;

// Frames on the engine's virtual clock, from a frame well into the match.
class Frames {
public:
    explicit Frames(TimeWastingState& s) : s_(s) {}
    double now() const { return static_cast<double>(frame_) * engine::kFrameMs; }
    TimeWastingFrame step(float ballY, bool gameIsOn = true, engine::Vec2 v = {}) {
        ++frame_;
        TimeWastingSituation in;
        in.now = now();
        in.ballY = ballY;
        in.ballRadius = 14;
        in.velocity = v;
        in.p1LimitUp = 242;
        in.p2LimitUp = 238;
        in.gameIsOn = gameIsOn;
        in.grass = grass;
        in.lastTouchBy = lastTouchBy;
        return timeWastingStep(s_, in);
    }
    // The clock starts at a touch by `side`: its half's stay begins now.
    void start(int side) { timeWastingOnClockStart(s_, side, now()); }
    // Frames in one place until a card check is due; the number of frames after the entry.
    int untilCardCheck(float ballY, int limit = 2000) {
        for (int k = 0; k <= limit; ++k)
            if (step(ballY).startCardCheck) return k;
        return -1;
    }
    bool grass = true;
    int lastTouchBy = 1;

private:
    TimeWastingState& s_;
    std::int64_t frame_ = 123457;
};

TEST(TimeWasting, CardOnTheFirstFrameAtOrOver101Percent) {
    struct Case {
        double limit;
        float half;
        int frames;  // frames after the entry frame at which the check starts
    } cases[] = {
        {5, kP1Half, 303},                       // 5.05 s
        {5, kP2Half, 303},   {4, kP1Half, 243},  // 4.05 s: 4.0333 s reads 100 %
        {4, kP2Half, 243},                       // against the computer both sides take the human's 4 s
        {3, kP2Half, 182},                       // 3.0333 s is 101.1 %
        {2.5, kP1Half, 152},                     // 2.5333 s; 2.5167 s reads 100 %
    };
    for (const auto& c : cases) {
        TimeWastingState s;
        s.timeWastingSecondsP1 = s.timeWastingSecondsP2 = c.limit;
        s.isBallOnPlayer1Half = false;  // the ball comes in from elsewhere
        Frames f(s);
        EXPECT_EQ(f.untilCardCheck(c.half), c.frames)
            << c.limit << " s in half " << (c.half == kP1Half ? 1 : 2);
        EXPECT_TRUE(s.isYellowCardBeingGiven);
    }
}

TEST(TimeWasting, FullMeterAtTheLimitAndNoCard) {
    TimeWastingState s;
    s.isBallOnPlayer1Half = false;
    Frames f(s);
    TimeWastingFrame frame = f.step(kP1Half);  // the entry
    EXPECT_EQ(frame.half, 1);
    EXPECT_EQ(frame.meterP1, 0);
    for (int k = 1; k < 150; ++k) f.step(kP1Half);
    frame = f.step(kP1Half);
    EXPECT_EQ(frame.meterP1, 50);
    for (int k = 151; k < 300; ++k) f.step(kP1Half);
    frame = f.step(kP1Half);  // 300 frames: 5.00 s
    EXPECT_NEAR(s.player1TimeMin, 5.0, 1e-9);
    EXPECT_EQ(frame.meterP1, 100);
    EXPECT_FALSE(frame.startCardCheck);
    EXPECT_EQ(frame.meterP2, 0);
    frame = f.step(kP1Half);
    frame = f.step(kP1Half);
    EXPECT_EQ(frame.meterP1, 100);
    frame = f.step(kP1Half);  // 303 frames: 5.05 s
    EXPECT_FALSE(frame.meterP1) << "the meter stays full, the check comes instead";
    EXPECT_TRUE(frame.startCardCheck);
    // While the check is pending no second one starts.
    EXPECT_FALSE(f.step(kP1Half).startCardCheck);
    EXPECT_EQ(s.player1Possession, 305);
}

TEST(TimeWasting, TheStripResetsBothCounts) {
    TimeWastingState s;
    Frames f(s);
    f.lastTouchBy = 2;
    for (int k = 0; k < 200; ++k) f.step(kP2Half);
    EXPECT_GT(s.player2TimeMin, 3);
    TimeWastingFrame frame = f.step(kStrip);
    EXPECT_EQ(frame.half, 0);
    EXPECT_EQ(s.player1TimeMin, 0);
    EXPECT_EQ(s.player2TimeMin, 0);
    EXPECT_EQ(frame.meterP2, 0);
    // Back into the same half: the stay counts from the last frame in the strip.
    f.step(kP2Half);
    EXPECT_NEAR(s.player2TimeMin, engine::kFrameMs / 1000, 1e-9);
    f.step(kP2Half);
    EXPECT_NEAR(s.player2TimeMin, 2 * engine::kFrameMs / 1000, 1e-9);
    EXPECT_EQ(s.player1AND2Possession, 1);
    // The strip's bounds: the ball's edge within 4 units of the up lines.
    EXPECT_EQ(f.step(242 + 14 + 4).half, 0);
    EXPECT_EQ(f.step(242 + 14 + 4.5f).half, 1);
    EXPECT_EQ(f.step(238 - 14 - 4).half, 0);
    EXPECT_EQ(f.step(238 - 14 - 4.5f).half, 2);
}

TEST(TimeWasting, JoltAfterThirtyFramesInTheStrip) {
    struct Case {
        engine::Vec2 v;
        engine::Vec2 jolt;
    } cases[] = {
        {{0, 0}, {-200, -125}},       {{1.5f, 0}, {-200, -125}},    {{0.5f, 0}, {200, -125}},
        {{-0.5f, 2.2f}, {-200, 125}}, {{-1.5f, -1.2f}, {200, 125}}, {{40, -30}, {-200, -125}},
    };
    for (const auto& c : cases) {
        TimeWastingState s;
        Frames f(s);
        for (int k = 1; k < 30; ++k) ASSERT_FALSE(f.step(kStrip, true, c.v).jolt);
        const TimeWastingFrame frame = f.step(kStrip, true, c.v);
        ASSERT_TRUE(frame.jolt);
        EXPECT_EQ(*frame.jolt, c.jolt) << c.v.x << ", " << c.v.y;
        EXPECT_EQ(s.neutralZoneTime, 0);
    }
    // The clock standing counts nothing.
    TimeWastingState s;
    Frames f(s);
    for (int k = 0; k < 100; ++k) ASSERT_FALSE(f.step(kStrip, false).jolt);
    EXPECT_EQ(s.neutralZoneTime, 0);
}

TEST(TimeWasting, PausedMetersStandAndResumeFromTheSavedCount) {
    TimeWastingState s;
    Frames f(s);
    f.start(1);
    for (int k = 0; k < 120; ++k) f.step(kP1Half);
    const double atPause = s.player1TimeMin;
    timeWastingOnPause(s);
    // The clock stops on the next frame; frames then count nothing.
    for (int k = 0; k < 600; ++k) {
        const TimeWastingFrame frame = f.step(kP1Half, false);
        ASSERT_FALSE(frame.startCardCheck);
        ASSERT_EQ(frame.half, -1);
    }
    EXPECT_EQ(s.player1TimeMin, atPause);
    timeWastingOnResumeMatch(s);
    timeWastingOnResume(s, f.now());
    f.step(kP1Half);
    EXPECT_NEAR(s.player1TimeMin, atPause + engine::kFrameMs / 1000, 1e-9);
}

TEST(TimeWasting, ARestartAfterAPauseStartsFromZero) {
    TimeWastingState s;
    Frames f(s);
    f.start(1);
    for (int k = 0; k < 180; ++k) f.step(kP1Half);
    timeWastingOnPause(s);
    timeWastingOnResumeMatch(s);
    timeWastingOnResume(s, f.now());
    f.step(kP1Half);
    // A corner: the restart clears the counts; the first touch starts the clock again.
    resetTimeWastingCounts(s);
    timeWastingOnClockStart(s, 1, f.now());
    f.step(kP1Half);
    EXPECT_NEAR(s.player1TimeMin, engine::kFrameMs / 1000, 1e-9) << "nothing of the pause comes back";
}

TEST(TimeWasting, PlasticCountsAnAttackOnEntryAfterTheOtherSidesTouch) {
    TimeWastingState s;
    Frames f(s);
    f.grass = false;
    f.lastTouchBy = 1;
    EXPECT_EQ(f.step(kP2Half).attackFor, 1);
    EXPECT_EQ(f.step(kP2Half).attackFor, 0) << "only on entry";
    EXPECT_EQ(f.step(kP1Half).attackFor, 0) << "player 1's own touch";
    f.lastTouchBy = 2;
    EXPECT_EQ(f.step(kP2Half).attackFor, 0) << "player 2's own touch";
    EXPECT_EQ(f.step(kP1Half).attackFor, 2);
    f.grass = true;
    f.step(kStrip);
    EXPECT_EQ(f.step(kP2Half).attackFor, 0) << "grass counts attacks at its restarts";
}

// Books `side` once: its half over the limit, then the check.
Booking book(TimeWastingState& s, int side, bool grass = true, int area = 0) {
    (side == 1 ? s.player1TimeMin : s.player2TimeMin) = 5.1;
    s.isYellowCardBeingGiven = true;
    return giveTimeWastingCard(s, {grass, area});
}

TEST(Cards, YellowRedYellowAndThePowerPlay) {
    TimeWastingState s;
    Booking b = book(s, 1);
    EXPECT_EQ(b.card, Card::Yellow);
    EXPECT_EQ(b.message, "Yellow card!");
    EXPECT_EQ(s.player1YellowCards, 1);
    EXPECT_EQ(s.player1TimeMin, 0);
    EXPECT_FALSE(s.isYellowCardBeingGiven);

    b = book(s, 1);
    EXPECT_EQ(b.card, Card::Red);
    EXPECT_EQ(b.message, "Red card!");
    EXPECT_EQ(s.player1YellowCards, 0);
    EXPECT_EQ(s.player1RedCards, 1);
    EXPECT_EQ(b.redCountText, "x1");
    EXPECT_EQ(s.player1PowerPlay, -1);
    EXPECT_EQ(s.player2PowerPlay, 1);
    EXPECT_FALSE(b.forfeit);

    EXPECT_EQ(book(s, 1).card, Card::Yellow);
    b = book(s, 1);
    EXPECT_EQ(s.player1RedCards, 2);
    EXPECT_EQ(s.player1PowerPlay, -2);
    EXPECT_EQ(s.player2PowerPlay, 2);

    book(s, 2);
    b = book(s, 2);
    EXPECT_EQ(b.redCountText, "1x");
    EXPECT_EQ(s.player1PowerPlay, -1);
    EXPECT_EQ(s.player2PowerPlay, 1);
    EXPECT_EQ(s.player1TimeWasting, 4);
    EXPECT_EQ(s.player2TimeWasting, 2);
}

TEST(Cards, PlayerOneIsTestedFirst) {
    TimeWastingState s;
    s.player1TimeMin = 5.2;
    s.player2TimeMin = 5.2;
    EXPECT_EQ(giveTimeWastingCard(s, {}).side, 1);
}

TEST(Cards, ACheckThatFindsNobodyStillClearsThePendingMark) {
    TimeWastingState s;
    s.isBallOnPlayer1Half = false;
    Frames f(s);
    ASSERT_EQ(f.untilCardCheck(kP1Half), 303);
    // The ball leaves the half before the 0 ms timer runs.
    f.step(kStrip);
    const Booking b = giveTimeWastingCard(s, {});
    EXPECT_EQ(b.side, 0);
    EXPECT_EQ(b.restart, BookingRestart::None);
    EXPECT_FALSE(s.isYellowCardBeingGiven);
    EXPECT_EQ(s.player1TimeWasting, 0);
    // The next overstay is booked: 303 frames from the last frame in the strip.
    EXPECT_EQ(f.untilCardCheck(kP1Half), 302);
    EXPECT_EQ(giveTimeWastingCard(s, {}).card, Card::Yellow);
}

TEST(Cards, TooManyRedsEndTheMatchZeroSixWhateverTheScore) {
    struct Case {
        bool grass;
        int side;
        int bookings;  // the forfeit comes with the last
        int p1, p2;
    } cases[] = {
        {true, 1, 10, 0, 6},
        {true, 2, 10, 6, 0},
        {false, 1, 6, 0, 6},
        {false, 2, 6, 6, 0},
    };
    for (const auto& c : cases) {
        TimeWastingState s;
        Booking b;
        for (int i = 1; i < c.bookings; ++i) {
            b = book(s, c.side, c.grass);
            ASSERT_FALSE(b.forfeit) << "booking " << i;
        }
        b = book(s, c.side, c.grass);
        EXPECT_EQ(b.card, Card::Red);
        EXPECT_TRUE(b.forfeit);
        EXPECT_EQ(b.forfeitGoalsP1, c.p1);
        EXPECT_EQ(b.forfeitGoalsP2, c.p2);
        EXPECT_EQ(c.side == 1 ? s.player1RedCards : s.player2RedCards, redCardLimit(c.grass));
        EXPECT_EQ(b.redCountText, c.side == 1 ? "x" + std::to_string(redCardLimit(c.grass))
                                              : std::to_string(redCardLimit(c.grass)) + "x");
    }
}

TEST(Cards, RematchClearsCardsAndCountsButTheStripFrames) {
    TimeWastingState s;
    book(s, 1);
    book(s, 2);
    book(s, 2);
    s.neutralZoneTime = 12;
    s.player1Possession = 900;
    s.timeWastingSecondsP1 = 4;
    rematchTimeWasting(s);
    EXPECT_EQ(s.player1YellowCards, 0);
    EXPECT_EQ(s.player2RedCards, 0);
    EXPECT_EQ(s.player1PowerPlay, 0);
    EXPECT_EQ(s.player2PowerPlay, 0);
    EXPECT_EQ(s.player1TimeWasting, 0);
    EXPECT_EQ(s.player1Possession, 0);
    EXPECT_FALSE(s.isYellowCardBeingGiven);
    EXPECT_EQ(s.timeWastingSecondsP1, 5);
    EXPECT_EQ(s.neutralZoneTime, 12);
}

TEST(Cards, RestartByZone) {
    struct Case {
        int side;
        bool grass;
        int area;
        int areaAfter;
        bool renewed;
        BookingRestart restart;
    } cases[] = {
        {1, true, 0, 1, true, BookingRestart::ToPlayer2WithAttack},
        {1, true, 1, 1, true, BookingRestart::ToPlayer2WithAttack},
        {1, true, 2, 0, true, BookingRestart::ToPlayer2},
        {1, false, 0, 0, false, BookingRestart::ToPlayer2},
        {2, true, 0, 2, true, BookingRestart::ToPlayer1WithAttack},
        {2, true, 2, 2, true, BookingRestart::ToPlayer1WithAttack},
        {2, true, 1, 0, true, BookingRestart::ToPlayer1},
        {2, false, 0, 0, false, BookingRestart::ToPlayer1},
    };
    for (const auto& c : cases) {
        TimeWastingState s;
        const Booking b = book(s, c.side, c.grass, c.area);
        EXPECT_EQ(b.area, c.areaAfter) << "side " << c.side << " zone " << c.area;
        EXPECT_EQ(b.zoneRenewed, c.renewed) << "side " << c.side << " zone " << c.area;
        EXPECT_EQ(b.restart, c.restart) << "side " << c.side << " zone " << c.area;
    }
}

}  // namespace
