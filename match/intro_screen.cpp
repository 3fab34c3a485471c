/*
 * Builds the whole screen as one group in a single pass and returns it. Objects stand in insertion
 * order, so the bands and the centre panel go in first and the LED rows, flags and captions land
 * on top of them. Positions are taken from the screen's centre or edges. The title, the stage line
 * and the two difficulty lines carry names by which they can be found later.
 */
#include "match/intro_screen.h"

#include <cctype>

#include "core/led_text.h"
#include "core/palette.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "match/statistics.h"

namespace velmora {

namespace {

// The cast to unsigned char matters: toupper is undefined for negative values, which bytes above
// 127 become where plain char is signed.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

constexpr float kTitleSize = 18, kTitleMargin = 4;

float introTitleSize(const Globals& g) {
    // Every kind of match shows its title at the same size, so the longest one sets it; the
    // embossed copies reach a unit further either side.
    const float room = static_cast<float>(g.width) - 2 * kTitleMargin - 2;
    float size = kTitleSize;
    // The size is not reset between titles, so it can only shrink and ends up fitting all three.
    // At a width of 320 the room is 310, and a title measuring more steps down from 18 to 17, 16
    // and so on; the floor of 1 ends the loop when nothing fits.
    for (const char* challenge : {"league", "cup", "friendly"})
        while (size > 1 && engine::Text(introTitle(challenge), g.myFont2, size).width() > room) size -= 1;
    return size;
}

}  // namespace

engine::GroupRef createIntroScreen(const Globals& g, const IntroContent& c) {
    auto intro = std::make_shared<engine::Group>();
    const float W = static_cast<float>(g.width), H = static_cast<float>(g.height);
    const float cx = static_cast<float>(g.centreX), cy = static_cast<float>(g.centreY);
    const float extra = static_cast<float>(g.global_extraVerticalPixels);
    const float band = 80;

    for (float y : {band / 2, H - band / 2}) {
        auto r = intro->insert(std::make_shared<engine::Rect>(W, band));
        r->x = cx, r->y = y;
        r->setFillColor(kBlack);
    }
    // Ten units wider than the screen, so the side strokes fall outside it and only the top and
    // bottom edges show.
    auto panel = intro->insert(std::make_shared<engine::Rect>(W + 10, H - 2 * band));
    panel->x = cx, panel->y = cy;
    panel->setFillColor(g.Colour1);
    panel->setStrokeColor(g.Colour25);
    panel->strokeWidth = 3;
    panel->alpha = 0.8f;

    // Blank rows of 32 characters; those at -39, 0 and 39 lie under the text rows, which must keep
    // the same offsets to line up.
    for (float dy : {-54.0f, -39.0f, -15.0f, 0.0f, 15.0f, 39.0f, 54.0f}) {
        auto row = intro->insert(createLedText(std::string(32, ' ')));
        row->x = cx, row->y = cy + dy;
    }
    const struct {
        std::string text;
        float dy;
    } lines[] = {{upper(c.away.shortName2), -39}, {"VS", 0}, {upper(c.home.shortName2), 39}};
    for (const auto& line : lines) {
        auto row = intro->insert(createLedText(line.text));
        row->x = cx, row->y = cy + line.dy;
    }

    // Away above, home below; each side's flag, control icon and difficulty further out.
    for (int side = 0; side < 2; ++side) {
        const bool home = side == 1;
        const teamRecord& team = home ? c.home : c.away;
        const float out = home ? 1.0f : -1.0f;
        // The extra height is shared out as 1/4, 1/6 and 1/12, so the outermost line moves by half
        // of it. With none, flag, icon and difficulty stand 91, 126 and 146 from the centre.
        const float flagY = cy + out * (91 + extra / 4);
        const float flagW = team.ID == 51 ? 32.0f : 48.0f;
        auto flag = intro->insert(std::make_shared<engine::Image>(team.flag, flagW, 32));
        flag->x = cx, flag->y = flagY;
        auto frame = intro->insert(std::make_shared<engine::Rect>(flagW, 32));
        frame->x = cx, frame->y = flagY;
        frame->fill = engine::Paint::none();
        frame->setStrokeColor(kWhite);
        frame->strokeWidth = 2;
        const bool computer = !home && c.versusCPU;
        const float iconY = flagY + out * (35 + extra / 6);
        auto icon =
            intro->insert(std::make_shared<engine::Image>(computer ? "___cpu.png" : "___player.png", 18, 18));
        icon->x = cx - 30, icon->y = iconY;
        auto word = intro->insert(
            std::make_shared<engine::Text>(computer ? "COMPUTER" : "PLAYER", g.myFont2, 12, g.Colour12));
        word->anchorX = 0;
        word->x = cx - 16, word->y = iconY;
        const std::string difficulty = home ? c.homeDifficulty : (c.versusCPU ? "" : c.awayDifficulty);
        // Blank only for the computer; the object is inserted all the same, so its name exists on
        // both sides.
        auto line = intro->insert(std::make_shared<engine::Text>(
            difficulty.empty() && computer ? "" : "Difficulty: " + difficulty, g.myFont2, 14, g.Colour12));
        line->x = cx, line->y = iconY + out * (20 + extra / 12);
        line->myName = home ? "introHomeDifficulty" : "introAwayDifficulty";
    }

    auto title = intro->insert(std::make_shared<engine::EmbossedText>(introTitle(c.challenge), g.myFont2,
                                                                      introTitleSize(g), kWhite));
    title->myName = "introTitle";
    title->highlight = {0, 0.6f, 0, 1};
    title->shadow = {0.3f, 0.3f, 0.3f, 1};
    title->x = cx, title->y = 28;
    auto stage = intro->insert(std::make_shared<engine::Text>(
        introStageLine(c.challenge, c.leagueRound, c.cupRound), g.myFont2, 14, engine::Color{0, 0.8f, 0, 1}));
    stage->x = cx, stage->y = 52;
    stage->myName = "introStageLine";
    return intro;
}

}  // namespace velmora
