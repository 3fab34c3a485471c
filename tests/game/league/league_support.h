#pragma once
// The league screen driven as a player would: a league set up in the globals as team selection
// leaves it, the screen entered, its buttons pressed by name, and what it shows read back.

#include <set>
#include <string>
#include <vector>

#include "tests/game/tournament/event_setup.h"
#include "tests/support/game_harness.h"
#include "tests/support/match_support.h"
#include "tournament/league.h"

namespace league_test {

using testing_support::GameHarness;
using tournament_test::slotTeam;
using velmora::Globals;
using velmora::LeagueScene;

// Team selection's hand-over of a league of teams 1..n (or the given IDs), then `league`.
inline LeagueScene* enterLeague(GameHarness& h, int n, const char* roundRobin,
                                const std::set<int>& humanSlots = {}, const std::vector<int>& ids = {}) {
    Globals& g = h.g();
    g.globalChallengeType = "league";
    g.globalRoundRobin = roundRobin;
    tournament_test::setUpLineUp(g, ids.empty() ? tournament_test::firstTeams(n) : ids, humanSlots);
    h.game().changeScene("league");
    h.driver().wait(600);
    return dynamic_cast<LeagueScene*>(h.game().scenes().find("league"));
}

inline LeagueScene* leagueScene(GameHarness& h) {
    return dynamic_cast<LeagueScene*>(h.game().scenes().find("league"));
}

// Taps a button by its name and lets the frame after it run.
inline bool press(GameHarness& h, const std::string& name) {
    const bool ok = h.driver().tapLabel(name);
    h.driver().frames(1);
    return ok;
}

// Plays the match the league has handed to `play` and comes back to the league: two humans
// to the final whistle, a ball chaser each; against the computer, a few seconds of play and
// then QUIT GAME, confirmed (the forfeit is booked as the result). False when the match did
// not end in the league.
inline bool playHandedMatch(GameHarness& h) {
    using namespace testing_support;
    h.driver().wait(600);
    auto* play = dynamic_cast<velmora::PlayScene*>(h.game().scenes().find("play"));
    if (!play || h.scene() != "play") return false;
    kickOff(h, *play);
    BallChaser p1(h, *play, 1, 1);
    if (play->state().versusCPU) {
        BallChaser::run(h, {&p1}, 240,
                        [&] { return play->state().gameIsOn && play->state().matchTimeMin >= 2; });
        p1.lift();
        h.driver().frames(2);
        if (!h.driver().tapLabel("PAUSE ON/OFF")) return false;
        h.driver().wait(100);
        if (!h.driver().tapLabel("Q U I T   G A M E")) return false;
        h.driver().wait(300);
        if (!h.driver().tapLabel("submenu_buttons_QUIT")) return false;
    } else {
        BallChaser p2(h, *play, 2, 2);
        BallChaser::run(h, {&p1, &p2}, 9000, [&] { return play->state().gamePhase >= velmora::kMatchOver; });
        p1.lift();
        p2.lift();
        h.driver().wait(100);
        if (!h.driver().tapLabel("BACK TO THE LEAGUE")) return false;
    }
    const bool back = waitFor(
        h, [&] { return h.scene() == "league"; }, 5000);
    h.driver().wait(600);  // the change's transition
    return back;
}

}  // namespace league_test
