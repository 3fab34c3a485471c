#pragma once
// An image file drawn at a given size, whole or as one frame of an image sheet. A file that
// cannot be loaded is drawn as a placeholder of the same size.

#include <memory>
#include <optional>
#include <string>

#include "engine/display/display_object.h"
#include "engine/display/render_context.h"

namespace engine {

// An image cut into equal frames, numbered from 1 left to right, then top to bottom.
struct ImageSheet {
    std::string file;
    int frameWidth = 0, frameHeight = 0;  // pixels
    int numFrames = 0;                    // 0: as many as fit

    int frameCount() const;
    // Out-of-range indices are clamped to the sheet.
    ImageFrame frame(int index) const;
};

class Image : public DisplayObject {
public:
    // Width or height 0 takes the image's natural pixel size.
    explicit Image(std::string file, float w = 0, float h = 0);
    Image(std::shared_ptr<const ImageSheet> sheet, int frameIndex, float w = 0, float h = 0);

    Color tint{1, 1, 1, 1};
    // Darkens towards the edges; radius 0..1 may change every frame.
    std::optional<float> vignette;
    // Decoded with its scene even while hidden: a look a touch shows at once (a pressed look).
    bool loadsAhead = false;

    const std::string& file() const { return file_; }
    int frame() const { return frameIndex_; }
    void setFrame(int index);
    int numFrames() const { return sheet_ ? sheet_->frameCount() : 1; }

    void draw(RenderContext& ctx) const override;
    bool addDrawSignature(DrawSignature& sig) const override;

private:
    std::string file_;
    std::shared_ptr<const ImageSheet> sheet_;
    int frameIndex_ = 1;
};

using ImageRef = std::shared_ptr<Image>;

}  // namespace engine
