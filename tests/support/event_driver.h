#pragma once
// Plays cups and leagues without a screen, as the cup and league screens and the match scene
// would: PLAY NEXT MATCH through the rules' dispatch, a played match handed back as the match
// scene writes it, and the screen's show booking it. Copyable, so a copy plays on exactly as
// the original would.

#include <cstdint>
#include <optional>

#include "core/league_booking.h"
#include "core/match_result.h"
#include "engine/device/random.h"
#include "tournament/cup_rules.h"
#include "tournament/league_rules.h"

namespace testing_support {

using velmora::Globals;
using velmora::matchRecord;
using velmora::teamRecord;

// PLAY NEXT MATCH as the cup and league screens press it: the last result comes from the result
// globals and goes back into them; the league pays from the silver coins at the globals' prices.
inline velmora::CupDispatch pressPlayNextCupMatch(Globals& g, const velmora::DrawNumber& draw) {
    velmora::MatchResult last = velmora::storedMatchResult(g);
    const velmora::CupDispatch d = velmora::playNextCupMatch(g, last, draw);
    velmora::storeMatchResult(g, last);
    return d;
}
inline velmora::LeagueDispatch pressPlayNextLeagueMatch(Globals& g, const velmora::DrawNumber& draw) {
    velmora::MatchResult last = velmora::storedMatchResult(g);
    const velmora::LeagueDispatch d = velmora::playNextLeagueMatch(
        g, last, g.global_SilverCoins, {g.global_outdoorMatchPrice, g.global_indoorMatchPrice}, draw);
    velmora::storeMatchResult(g, last);
    return d;
}

class EventDriver {
public:
    explicit EventDriver(std::uint64_t seed) : draws_(seed), match_(seed * 7919 + 1) {}

    struct Tally {
        int played = 0, simulated = 0, swapped = 0, penaltyWins = 0, playedPenaltyWins = 0;
    };
    const Tally& tally() const { return tally_; }
    // The cup screen's current fixtures page: the page of the last booked match, 1 before any.
    int currentFixturesPage() const { return page_; }

    // One press of the cup's PLAY NEXT MATCH, and for a played match the hand-back and the
    // booking of the cup's next show. Nothing once the cup is over.
    std::optional<velmora::CupBooking> stepCup(Globals& g) {
        const bool knockout = g.globalMatchID >= 49;
        const velmora::CupDispatch d = pressPlayNextCupMatch(g, velmora::drawsFrom(draws_));
        std::optional<velmora::CupBooking> booking;
        if (d.kind == velmora::DispatchKind::simulated) {
            ++tally_.simulated;
            booking = d.booking;
        } else if (d.kind == velmora::DispatchKind::play) {
            ++tally_.played;
            tally_.swapped += g.globalSwappedPair;
            handBackCupMatch(g, knockout);
            g.globalCupStartVar = true;
            if (velmora::cupHasResultToBook(g))
                booking = velmora::registerCupMatchResult(g, velmora::storedMatchResult(g),
                                                          velmora::drawsFrom(draws_));
        }
        if (booking) {
            page_ = booking->page;
            const matchRecord& r = g.globalMatchResults[booking->matchID];
            if (knockout && r.homeTeam90minScore + r.homeTeamExtraTimeScore ==
                                r.awayTeam90minScore + r.awayTeamExtraTimeScore) {
                ++tally_.penaltyWins;
                tally_.playedPenaltyWins += d.kind == velmora::DispatchKind::play;
            }
        }
        return booking;
    }

    // One press of the league's PLAY NEXT MATCH; a played match is booked by the match scene and
    // taken in by the league's next show.
    std::optional<velmora::LeagueBooking> stepLeague(Globals& g) {
        const velmora::LeagueDispatch d = pressPlayNextLeagueMatch(g, velmora::drawsFrom(draws_));
        if (d.kind == velmora::DispatchKind::simulated) {
            ++tally_.simulated;
            return d.booking;
        }
        if (d.kind != velmora::DispatchKind::play) return std::nullopt;
        ++tally_.played;
        tally_.swapped += g.globalSwappedPair;
        g.globalGoalPlayer1 = match_.random(0, 3);
        g.globalGoalPlayer2 = match_.random(0, 3);
        if (!velmora::bookLeagueMatch(g, velmora::storedMatchResult(g))) return std::nullopt;
        return velmora::takeInPlayedLeagueMatch(g, velmora::storedMatchResult(g));
    }

private:
    // Humans play well: player 1 wins most group matches, and every other knockout it plays
    // goes to a shoot-out that player 1 wins.
    void handBackCupMatch(Globals& g, bool knockout) {
        g.globalGoalExtraTimePlayer1 = g.globalGoalExtraTimePlayer2 = 0;
        g.globalGoalPenaltyShootOutPlayer1 = g.globalGoalPenaltyShootOutPlayer2 = 0;
        if (!knockout) {
            g.globalGoalPlayer1 = match_.random(1, 3);
            g.globalGoalPlayer2 = match_.random(0, 1);
            return;
        }
        if (playedKnockouts_++ % 2 == 0) {
            g.globalGoalPlayer1 = g.globalGoalPlayer2 = match_.random(0, 2);
            g.globalGoalExtraTimePlayer1 = g.globalGoalExtraTimePlayer2 = match_.random(0, 1);
            const int t = match_.random(3, 5);
            g.globalGoalPenaltyShootOutPlayer1 = t;
            g.globalGoalPenaltyShootOutPlayer2 = t - 1;
            g.globalPenaltyWinner = 1;
        } else {
            g.globalGoalPlayer1 = match_.random(1, 3);
            g.globalGoalPlayer2 = match_.random(0, g.globalGoalPlayer1 - 1);
        }
    }

    engine::Random draws_;  // the game's generator: simulated results and coin tosses
    engine::Random match_;  // what happens on the pitch of a played match
    int playedKnockouts_ = 0;
    int page_ = 1;
    Tally tally_;
};

}  // namespace testing_support
