#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/display/text.h"
#include "engine/storage/storage.h"
#include "tests/support/game_harness.h"

namespace {

using testing_support::GameHarness;

// The side slider's track: x content centre + 136, from y 93 to 393.
constexpr float kSliderX = 296;
constexpr float kListX = 152;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class AgeGate : public ::testing::Test {
protected:
    AgeGate() {
        h.game().changeScene("ageverification");
        h.waitForScene("ageverification", {.atLeastMs = 600});
    }

    void openPicker(const std::string& field) {
        ASSERT_TRUE(h.driver().tapLabel("SET " + field)) << field;
        h.waitForOverlay("setbirthdate", {.atLeastMs = 500});  // the 400 ms fade
        ASSERT_EQ(h.overlay(), "setbirthdate");
    }

    // Whether the row's middle lies in the list's window, where the player sees and taps it.
    bool inView(const std::string& label) {
        auto* row = h.driver().findByLabel(label);
        auto* window = h.driver().findByLabel("dateListWindow");
        if (!row || !window) return false;
        const engine::Bounds r = row->contentBounds(), w = window->contentBounds();
        const float y = (r.yMin + r.yMax) / 2;
        return y > w.yMin && y < w.yMax;
    }

    // A row shown in the picker's window, tapped as a player would.
    void tapRow(const std::string& label) {
        ASSERT_TRUE(inView(label)) << label << " is not in view";
        ASSERT_TRUE(h.driver().tapLabel(label));
        h.waitForOverlay("", {.atLeastMs = 100});
        ASSERT_EQ(h.overlay(), "");
    }

    // Flings the list until the row is in view (finger moving down brings earlier values in).
    void flingTo(const std::string& label, bool earlier) {
        // Short flings carry the list about three rows, less than the band shows.
        for (int i = 0; i < 30 && !inView(label); ++i) {
            if (earlier) {
                h.driver().drag(kListX, 200, kListX, 240, 100);
            } else {
                h.driver().drag(kListX, 240, kListX, 200, 100);
            }
            h.driver().wait(1500);  // the fling dies out
        }
    }

    // Drags the slider's handle from the top of the track to y.
    void slideTo(float y) {
        h.driver().press(kSliderX, 103);
        for (float at = 103; at < y; at += 20) h.driver().move(kSliderX, at);
        h.driver().move(kSliderX, y);
        h.driver().release(kSliderX, y);
        h.driver().wait(50);
    }

    bool shows(const std::string& text) {
        auto* object = h.driver().findByLabel(text);
        return object && dynamic_cast<engine::Text*>(object);
    }

    void confirm() {
        ASSERT_TRUE(h.driver().tapLabel("penalty_buttons_right"));
        h.waitForOverlay("warning", {.atLeastMs = 100});
        ASSERT_EQ(h.overlay(), "warning");
    }

    GameHarness h;
};

TEST_F(AgeGate, ConfirmingWithNothingPickedReportsTheMissingFields) {
    EXPECT_TRUE(shows("\u2013"));
    h.driver().wait(1200);  // the title has slid in
    h.shot("ageverification");
    confirm();
    EXPECT_EQ(h.g().global_WarningType, "ageVerificationInvalidDate");
    EXPECT_EQ(h.g().global_Errorcode, "Missing date field(s).");
    EXPECT_FALSE(std::filesystem::exists(h.saveDir() / "BD.json"));
}

TEST_F(AgeGate, AnImpossibleDayIsReportedAndThePickedValuesStay) {
    openPicker("DAY");
    h.shot("setbirthdate_day");
    slideTo(393);  // the list's end: day 31 at y 351
    tapRow("31");
    openPicker("MONTH");
    h.shot("setbirthdate_month");
    tapRow("April");
    openPicker("YEAR");
    h.shot("setbirthdate_year");
    tapRow("2021");
    h.shot("ageverification_picked");

    confirm();
    EXPECT_EQ(h.g().global_WarningType, "ageVerificationInvalidDate");
    EXPECT_EQ(h.g().global_Errorcode, "Day is not valid for April.");
    h.shot("ageverification_invalid");
    ASSERT_TRUE(h.driver().tapLabel("OK"));
    h.waitForOverlay("", {.atLeastMs = 100});
    EXPECT_TRUE(shows("31"));
    EXPECT_TRUE(shows("April"));

    openPicker("DAY");
    slideTo(393);
    h.shot("setbirthdate_day_slider");
    tapRow("30");
    confirm();
    EXPECT_EQ(h.g().global_WarningType, "ageVerificationDoubleCheckDate");
    EXPECT_TRUE(shows("30 April, 2021"));
    h.shot("ageverification_question");

    // Going back to modify writes nothing and the next confirmation asks again.
    ASSERT_TRUE(h.driver().tapLabel("NO, GO BACK TO MODIFY"));
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_EQ(h.scene(), "ageverification");
    EXPECT_FALSE(std::filesystem::exists(h.saveDir() / "BD.json"));
    confirm();
    EXPECT_TRUE(shows("30 April, 2021"));
}

TEST_F(AgeGate, CancellingThePickerKeepsWhatWasPicked) {
    openPicker("DAY");
    tapRow("5");
    openPicker("DAY");
    h.driver().drag(kListX, 300, kListX, 200, 100);  // scroll, then cancel
    ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_TRUE(shows("5"));

    openPicker("MONTH");
    ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
    h.waitForOverlay("");
    EXPECT_TRUE(shows("\u2013"));  // the month box was never set

    // The record kept day 5 too: the question shows it.
    openPicker("MONTH");
    tapRow("March");
    openPicker("YEAR");
    flingTo("2020", true);
    tapRow("2020");
    confirm();
    EXPECT_TRUE(shows("5 March, 2020"));
}

TEST_F(AgeGate, APressThatBecomesAScrollPicksNothing) {
    openPicker("MONTH");
    // Down 30 and back again: still a scroll, so no row is picked.
    h.driver().press(kListX, 185);
    h.driver().move(kListX, 215);
    h.driver().move(kListX, 185);
    h.driver().release(kListX, 185);
    h.driver().wait(100);  // long enough for a close that must not come
    EXPECT_EQ(h.overlay(), "setbirthdate");
    // The last step up flung the list to its end. Sideways alone is no scroll: the row is picked.
    auto* row = h.driver().findByLabel("October", {.includeHidden = true});
    ASSERT_TRUE(row);
    h.waitUntilStill(*row, {.atLeastMs = 1500});
    ASSERT_TRUE(h.driver().findByLabel("October"));
    const auto b = row->contentBounds();
    const float y = (b.yMin + b.yMax) / 2;
    h.driver().press(kListX, y);
    h.driver().move(kListX + 40, y);
    h.driver().release(kListX + 40, y);
    h.waitForOverlay("");
    EXPECT_EQ(h.overlay(), "");
    EXPECT_TRUE(shows("October"));
}

TEST_F(AgeGate, OnlyRowsThePlayerCanSeeTakeTaps) {
    // A second quick tap during the 400 ms fade-in lands on day 1's row, which is not yet on screen.
    ASSERT_TRUE(h.driver().tapLabel("SET DAY"));
    h.driver().wait(100);  // into the fade-in, not past it
    ASSERT_EQ(h.overlay(), "setbirthdate");
    h.driver().tap(kListX, 133);
    h.driver().wait(400);  // past the fade-in: long enough for a pick that must not come
    EXPECT_EQ(h.overlay(), "setbirthdate") << "a tap during the fade-in picked a day";
    EXPECT_EQ(h.g().global_Errorcode, "");

    // Row 6 (y 393) reaches below the list's window to CANCEL's line: that part takes no tap.
    h.driver().tap(40, 412);
    h.driver().wait(100);  // long enough for a close that must not come
    EXPECT_EQ(h.overlay(), "setbirthdate");
    h.shot("setbirthdate_day_untouched");
    ASSERT_TRUE(h.driver().tapLabel("CANCEL"));
    h.waitForOverlay("");
    EXPECT_TRUE(shows("\u2013"));

    // The year list opens with its seventh-latest year (2020 on this date) at y 63, under the
    // title: tapping the title picks nothing.
    openPicker("YEAR");
    EXPECT_FALSE(inView("2020"));
    h.driver().tap(kListX, 77);
    h.driver().wait(100);  // long enough for a close that must not come
    EXPECT_EQ(h.overlay(), "setbirthdate");
    tapRow("2021");
    EXPECT_TRUE(shows("2021"));
}

TEST_F(AgeGate, TheLongestMonthNameFitsItsBox) {
    openPicker("MONTH");
    slideTo(393);  // the list's end: September to December in view
    tapRow("September");
    auto* text = dynamic_cast<engine::Text*>(h.driver().findByLabel("September"));
    ASSERT_NE(text, nullptr);
    const engine::Bounds b = text->contentBounds();
    // The box is 140 wide at centreX - 60, its corners 10 round.
    EXPECT_GE(b.xMin, 100 - 70 + 10);
    EXPECT_LE(b.xMax, 100 + 70 - 10);
    h.driver().wait(1200);
    h.shot("ageverification_september");
}

struct FlowCase {
    const char* year;
    bool flingEarlier;  // the year lies further back than the list's opening rows
    const char* nextScene;
    bool eligible;
};

class AgeGateFlow : public AgeGate, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(AgeGateFlow, AConfirmedDateIsStoredAndLeadsOn) {
    const FlowCase& c = GetParam();
    const auto gpgsBefore = readFile(h.saveDir() / "gpgsData.json");
    h.g().gpgsData.consent = true;

    openPicker("DAY");
    slideTo(243);  // half way: days 13 to 19 in view
    tapRow("14");
    openPicker("MONTH");
    tapRow("June");
    openPicker("YEAR");
    flingTo(c.year, c.flingEarlier);
    tapRow(c.year);

    confirm();
    ASSERT_EQ(h.g().global_WarningType, "ageVerificationDoubleCheckDate");
    ASSERT_TRUE(h.driver().tapLabel("YES, IT IS OK"));
    h.waitForScene(c.nextScene);

    EXPECT_EQ(h.scene(), c.nextScene);
    EXPECT_EQ(h.g().global_isEligible, c.eligible);
    engine::Storage storage(h.saveDir());
    auto stored = storage.load("BD.json");
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (engine::Json{{"day", 14}, {"month", 6}, {"year", std::stoi(c.year)}}));
    if (!c.eligible) {
        EXPECT_FALSE(h.g().gpgsData.consent);
        EXPECT_EQ(readFile(h.saveDir() / "gpgsData.json"), gpgsBefore);
    }

    // The next start passes the gate on the stored date: straight to the main menu, eligible or not.
    ASSERT_TRUE(storage.save("termsV5_March21_2021.json", engine::Json::array({"Terms Accepted"})));
    testing_support::HarnessOptions options;
    options.saveDir = h.saveDir();
    GameHarness next(options);
    next.driver().wait(8500);  // the title screen's intro brings the start button in
    ASSERT_TRUE(next.driver().tapLabel("Press to start"));
    next.waitForScene("menu");
    EXPECT_EQ(next.scene(), "menu");
    EXPECT_EQ(next.g().global_isEligible, c.eligible);
}

INSTANTIATE_TEST_SUITE_P(Ages, AgeGateFlow,
                         ::testing::Values(FlowCase{"2005", true, "consent", true},
                                           FlowCase{"2013", true, "consent", true},  // 13 on 14 June 2026
                                           FlowCase{"2014", true, "menu", false},
                                           FlowCase{"2024", false, "menu", false}));

}  // namespace
