/*
 * Holds flags by team and set, and icons by kind and index, all inserted into the caller's layer
 * by the constructor. `flag` and `icon` check the range and give null on a miss, which turns a
 * place call into a no-op. Placing moves and shows an existing image; parking hides it and moves
 * it away, but keeps its size.
 */
#include "tournament/cup_pools.h"

#include <cmath>

#include "core/event_formats.h"

namespace velmora {

namespace {

constexpr float kParkedX = -2000;

void park(engine::DisplayObject& o) {
    o.x = kParkedX;
    o.y = 0;
    o.isVisible = false;
}

}  // namespace

// Each test relies on the ones above it: 70 is past 64 but not past 72, so it gives 2.
int knockoutFlagSet(int matchID) {
    if (matchID < kFirstKnockoutMatchID) return 0;
    if (matchID <= 64) return 1;
    if (matchID <= 72) return 2;
    if (matchID <= 76) return 3;
    if (matchID <= 78) return 4;
    return 5;
}

CupPools::CupPools(const EventLineUp& g, engine::Group& layer) {
    for (int slot = 1; slot <= g.globalNumberOfTeams; ++slot) {
        auto id = g.globalTeamArray.find(slot);
        if (id == g.globalTeamArray.end()) continue;
        auto team = g.globalTeamsData.find(id->second);
        const std::string file = team == g.globalTeamsData.end() ? "" : team->second.flag;
        // Images are added in set order, so a set's number is its index; `flag` depends on this
        // and on all six being there.
        std::vector<engine::ImageRef>& sets = flags_[id->second];
        for (int set = 0; set <= kKnockoutFlagSets; ++set) {
            auto flag = layer.insert(std::make_shared<engine::Image>(file, 16, 11));
            park(*flag);
            sets.push_back(flag);
        }
    }
    for (int i = 0; i < kControlIcons; ++i) {
        for (auto* icons : {&cpuIcons_, &playerIcons_}) {
            auto icon = layer.insert(std::make_shared<engine::Image>(
                icons == &cpuIcons_ ? "___cpu.png" : "___player.png", kIconWidth, kIconHeight));
            park(*icon);
            icons->push_back(icon);
        }
    }
}

engine::Image* CupPools::flag(int teamID, int set) const {
    auto it = flags_.find(teamID);
    if (it == flags_.end() || set < 0 || set > kKnockoutFlagSets) return nullptr;
    return it->second[static_cast<std::size_t>(set)].get();
}

engine::Image* CupPools::icon(int index, bool computer) const {
    if (index < 1 || index > kControlIcons) return nullptr;
    return (computer ? cpuIcons_ : playerIcons_)[static_cast<std::size_t>(index - 1)].get();
}

bool CupPools::isParked(const engine::DisplayObject& o) {
    return !o.isVisible || o.x <= kParkedX;
}

void CupPools::placeFlag(int teamID, int set, float x, float y, float w, float h) {
    engine::Image* f = flag(teamID, set);
    if (!f) return;
    // The size is set on each placing because one image can serve frames of different sizes.
    f->setSize(w, h);
    // Whole units keep the flag's edges on the frame's.
    f->x = std::ceil(x);
    f->y = std::ceil(y);
    f->isVisible = true;
}

void CupPools::placeIcon(int index, bool computer, float x, float y) {
    engine::Image* i = icon(index, computer);
    if (!i) return;
    // Both kinds share an index, so the other one is parked to keep a single icon showing. It
    // needs no null check: the lists are equally long and the index has passed.
    park(*icon(index, !computer));
    i->x = x;
    i->y = y;
    i->isVisible = true;
}

void CupPools::parkFlags() {
    for (auto& [id, sets] : flags_)
        for (auto& f : sets) park(*f);
}

void CupPools::parkIcons() {
    for (auto* icons : {&cpuIcons_, &playerIcons_})
        for (auto& i : *icons) park(*i);
}

}  // namespace velmora
