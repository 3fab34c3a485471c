/*
 * Turns match counts and competition names into the numbers and strings that the panels display.
 * The functions keep no state and touch no display objects, so the same arguments give the same
 * result.
 */
#include "match/statistics.h"

namespace velmora {

Possession possessionPercent(long player1, long player2, long shared) {
    const long total = player1 + player2 + shared;
    // Covers the first frame, when a zero total would otherwise be divided by.
    if (total <= 0) return {50, 50};
    // ceil((p1 + s/2) / total * 100) in whole numbers, so no rounding of a quotient lifts an
    // exact percentage by one (7 of 25 is 28, not 29).
    const long numerator = (2 * player1 + shared) * 100, denominator = 2 * total;
    // Adding denominator - 1 before dividing rounds up: counts of 1, 2 and 0 give (200 + 5) / 6 =
    // 34. Player 2 gets the remaining 66, so the pair cannot miss 100.
    const int p1 = static_cast<int>((numerator + denominator - 1) / denominator);
    return {p1, 100 - p1};
}

// The order here is the order on screen, and the block has room for six rows. Goals add extra time
// to normal time.
std::vector<StatisticsRow> statisticsRows(const MatchState& s, bool grass) {
    const Possession p = possessionPercent(s.player1Possession, s.player2Possession, s.player1AND2Possession);
    auto n = [](int v) { return std::to_string(v); };
    return {
        {n(s.player1Goals + s.player1GoalsExtraTime), "GOALS", n(s.player2Goals + s.player2GoalsExtraTime)},
        {n(s.player1Attacks), grass ? "ATTACKS" : "ATTACKING SHOTS", n(s.player2Attacks)},
        {n(s.player1Corners), "CORNERS", n(s.player2Corners)},
        {n(s.player1TimeWasting), "TIME WASTING", n(s.player2TimeWasting)},
        {n(s.player1RedCards), "RED CARDS", n(s.player2RedCards)},
        {n(p.player1) + "%", "BALL POSSESSION", n(p.player2) + "%"},
    };
}

// Home digits sit against the colon from the left and away digits from the right, so the unlit
// cell falls on the outside: 3 to 12 gives 10, 3, 1, 2, and 12 to 3 gives 1, 2, 3, 10. Goals must
// not be negative, as the results serve as array indexes.
std::array<int, 4> tickerDigits(int homeGoals, int awayGoals) {
    constexpr int kUnlit = 10;
    std::array<int, 4> d{};
    const int homeTens = (homeGoals / 10) % 10;
    d[0] = homeTens == 0 ? kUnlit : homeTens;
    d[1] = homeGoals % 10;
    if (awayGoals >= 10) {
        d[2] = (awayGoals / 10) % 10;
        d[3] = awayGoals % 10;
    } else {
        d[2] = awayGoals;
        d[3] = kUnlit;
    }
    return d;
}

std::string spacedNumber(int n) {
    const std::string digits = std::to_string(n);
    std::string out;
    for (char c : digits) {
        if (!out.empty()) out += ' ';
        out += c;
    }
    return out;
}

std::string introTitle(const std::string& challenge) {
    if (challenge == "league") return "L E A G U E   O F   N A T I O N S   M A T C H";
    if (challenge == "cup") return "C U P   O F   N A T I O N S   M A T C H";
    return "F R I E N D L Y   M A T C H";
}

// A friendly has no stage line. In the cup, rounds 1 to 3 are numbered group matches, and a round
// outside 1 to 8 gives an empty line.
std::string introStageLine(const std::string& challenge, int leagueRound, int cupRound) {
    if (challenge == "league") return "R O U N D   " + spacedNumber(leagueRound);
    if (challenge != "cup") return "";
    switch (cupRound) {
        case 1:
        case 2:
        case 3:
            return "G R O U P   S T A G E   \u2013   R O U N D   " + std::to_string(cupRound);
        case 4:
            return "R O U N D   O F   3 2";
        case 5:
            return "R O U N D   O F   1 6";
        case 6:
            return "Q U A R T E R   F I N A L";
        case 7:
            return "S E M I   F I N A L";
        case 8:
            return "F I N A L";
        default:
            return "";
    }
}

std::string cpuPanelTitle(const std::string& challenge) {
    if (challenge == "league")
        return "V E L M O R A   S O C C E R   L E A G U E   O F   N A T I O N S   M A T C H";
    if (challenge == "cup") return "V E L M O R A   S O C C E R   C U P   O F   N A T I O N S   M A T C H";
    return "V E L M O R A   S O C C E R   F R I E N D L Y   M A T C H";
}

}  // namespace velmora
