#pragma once
// The leaderboard screen of a games service that has no platform screen to show: a panel laid
// over the whole game, above every scene and overlay, listing each board's scores best first.
// Like a phone's own screen it takes every touch and key while it is up, and a tap or the back
// key closes it; the game beneath goes on untouched.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/display_object.h"
#include "engine/gameservice/leaderboard_display.h"
#include "engine/input/input.h"

namespace engine {

struct LeaderboardSection {
    std::string title;
    std::vector<std::int64_t> scores;  // best first
};

// Where the view is drawn: the stage it goes on top of, the input it listens to, the content size.
struct LeaderboardHost {
    GroupRef stage;
    Input* input = nullptr;
    float width = 320, height = 480;
};

class LeaderboardView {
public:
    // The most rows a board lists, however tall the screen.
    static constexpr int kMostRows = 10;

    explicit LeaderboardView(LeaderboardHost host) : host_(std::move(host)) {}
    ~LeaderboardView();
    LeaderboardView(const LeaderboardView&) = delete;
    LeaderboardView& operator=(const LeaderboardView&) = delete;

    // Shows the sections afresh; an open view is rebuilt in place.
    void open(const LeaderboardLook& look, const std::vector<LeaderboardSection>& sections);
    void close();
    bool isOpen() const { return root_ != nullptr; }
    // How many rows each board lists at this content height.
    int rowsPerBoard(std::size_t boards) const;

private:
    void build(const LeaderboardLook& look, const std::vector<LeaderboardSection>& sections);
    bool onTouch(const TouchEvent& e);

    LeaderboardHost host_;
    GroupRef root_;
    ListenerHandle keys_;
    int pressId_ = -1;  // the touch that began on the view, which its release closes
};

// Ranks best first; equal scores share the better rank (9, 7, 7, 3 rank 1, 2, 2, 4).
std::vector<int> leaderboardRanks(const std::vector<std::int64_t>& scores);

}  // namespace engine
