/*
 * Keeps three stacked images per table row and switches between them by visibility alone. An
 * image's index is also its index in kChangeArrowFiles, which is how the lookups get from image to
 * file name.
 */
#include "tournament/change_arrows.h"

#include "tournament/standings.h"

namespace velmora {

namespace {

constexpr float kArrowSize = 12;

}  // namespace

ChangeArrows addChangeArrows(engine::Group& parent, float x, float y) {
    ChangeArrows arrows;
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        arrows[k] =
            parent.insert(std::make_shared<engine::Image>(kChangeArrowFiles[k], kArrowSize, kArrowSize));
        arrows[k]->x = x;
        arrows[k]->y = y;
        arrows[k]->isVisible = false;
    }
    return arrows;
}

void showChangeArrow(ChangeArrows& arrows, const std::string& file) {
    // Every arrow is set on each call, so the previous one needs no clearing, and a name that
    // matches none hides them all.
    for (std::size_t k = 0; k < arrows.size(); ++k) arrows[k]->isVisible = file == kChangeArrowFiles[k];
}

const engine::Image* shownChangeArrow(const ChangeArrows& arrows) {
    for (const auto& arrow : arrows)
        if (arrow->isVisible) return arrow.get();
    return nullptr;
}

std::string shownChangeArrowFile(const ChangeArrows& arrows) {
    for (std::size_t k = 0; k < arrows.size(); ++k)
        if (arrows[k]->isVisible) return kChangeArrowFiles[k];
    return "";
}

}  // namespace velmora
