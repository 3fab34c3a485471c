#pragma once
// The league screen driven as a player would: a league set up in the globals as team selection
// leaves it, the screen entered, its buttons pressed by name, and what it shows read back.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/widget/button.h"
#include "event/slot_block.h"
#include "tests/game/tournament/event_setup.h"
#include "tests/support/game_harness.h"
#include "tests/support/match_support.h"
#include "tournament/league.h"

namespace league_test {

using testing_support::GameHarness;
using tournament_test::slotTeam;
using velmora::Globals;

// Team selection's hand-over of a league of teams 1..n (or the given IDs), then `league`.
inline velmora::league* enterLeague(GameHarness& h, int n, const char* roundRobin,
                                    const std::set<int>& humanSlots = {}, const std::vector<int>& ids = {}) {
    Globals& g = h.g();
    g.globalChallengeType = "league";
    g.globalRoundRobin = roundRobin;
    tournament_test::setUpLineUp(g, ids.empty() ? tournament_test::firstTeams(n) : ids, humanSlots);
    if (!h.open("league")) return nullptr;
    return dynamic_cast<velmora::league*>(h.game().scenes().find("league"));
}

inline velmora::league* leagueScene(GameHarness& h) {
    return dynamic_cast<velmora::league*>(h.game().scenes().find("league"));
}

// Taps a button by its name and lets the frame after it run.
inline bool press(GameHarness& h, const std::string& name) {
    const bool ok = h.driver().tapLabel(name);
    h.driver().frames(1);
    return ok;
}

// From the main menu as a player: the league's entry, the setup's team count and round robin,
// team selection with a random draw, the given slots made human, START LEAGUE. False, with a
// failure, when a step does not lead where it should.
bool startLeagueFromMenu(GameHarness& h, int teams, const std::string& roundRobin,
                         const std::set<int>& humanSlots);

// Plays the match the league has handed to `play` to the final whistle, a ball chaser for each
// human side (the computer plays its own), and comes back to the league. False, with a failure
// naming the step, when the match did not end in the league.
inline bool playHandedMatch(GameHarness& h) {
    using namespace testing_support;
    h.waitForScene("play", {.atLeastMs = 600});
    velmora::play* play = matchScene(h);
    if (!play || h.scene() != "play") {
        ADD_FAILURE() << "no match scene";
        return false;
    }
    kickOff(h, *play);
    const velmora::MatchState& st = play->state();
    BallChaser p1(h, *play, 1, 1);
    BallChaser p2(h, *play, 2, 2);
    const auto over = [&] { return st.gamePhase >= velmora::kMatchOver; };
    if (st.versusCPU) {
        BallChaser::run(h, {&p1}, 9000, over);
    } else {
        BallChaser::run(h, {&p1, &p2}, 9000, over);
    }
    p1.lift();
    p2.lift();
    h.waitUntil([&] { return h.driver().findByLabel("BACK TO THE LEAGUE") != nullptr; }, {.atLeastMs = 100});
    if (!h.driver().tapLabel("BACK TO THE LEAGUE")) {
        ADD_FAILURE() << "no BACK TO THE LEAGUE, phase " << st.gamePhase;
        return false;
    }
    const bool back = h.waitForScene("league");
    if (!back) ADD_FAILURE() << "not back in the league";
    return back;
}

}  // namespace league_test
