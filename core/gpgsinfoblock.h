#pragma once
// The games-service status block of the main menu: "GOOGLE PLAY" over "CONNECTED" or
// "NOT CONNECTED".

#include <memory>
#include <string>

#include "core/game.h"
#include "engine/display/text.h"

namespace velmora {

class GpgsInfoBlock : public engine::Group {
public:
    explicit GpgsInfoBlock(const Globals& g);
    // "loggedin" or "loggedout"; any other word changes nothing.
    void changeStatus(const std::string& state);
    engine::Text& statusLine() { return *status_; }

private:
    std::shared_ptr<engine::Text> status_;
};

std::shared_ptr<GpgsInfoBlock> createBlock(const Globals& g);

}  // namespace velmora
