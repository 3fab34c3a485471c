/*
 * Sizes an image, picks its sheet frame and draws it, with an optional vignette. The frame index
 * is clamped when set, and the sheet turns it into a pixel rectangle at draw time. Whatever draw
 * reads from the image or its sheet must also go into addDrawSignature, or a kept picture could be
 * reused after a change.
 */
#include "engine/display/image.h"

#include <algorithm>

#include "engine/display/assets.h"
#include "engine/display/geometry.h"

namespace engine {

int ImageSheet::frameCount() const {
    if (frameWidth <= 0 || frameHeight <= 0) return 1;
    PixelSize s = imagePixelSize(file);
    // Integer division drops partial frames, and the minimum of 1 keeps the clamp ranges in frame
    // and setFrame valid.
    int fit = std::max(1, (s.w / frameWidth) * (s.h / frameHeight));
    return numFrames > 0 ? numFrames : fit;
}

ImageFrame ImageSheet::frame(int index) const {
    if (frameWidth <= 0 || frameHeight <= 0) return {};
    int i = std::clamp(index, 1, frameCount()) - 1;
    int cols = std::max(1, imagePixelSize(file).w / frameWidth);
    // In a sheet 256 wide with 64 by 64 frames, index 6 becomes i = 5 over 4 columns, giving the
    // rectangle at (64, 64).
    return {(i % cols) * frameWidth, (i / cols) * frameHeight, frameWidth, frameHeight};
}

Image::Image(std::string file, float w, float h) : file_(std::move(file)) {
    if (w <= 0 || h <= 0) {
        PixelSize s = imagePixelSize(file_);
        // Each side falls back on its own, so giving only a width keeps the natural height and not
        // the proportions.
        if (w <= 0) w = static_cast<float>(s.w);
        if (h <= 0) h = static_cast<float>(s.h);
    }
    width_ = w, height_ = h;
}

// The file name is read before sheet is moved from, which relies on file_ being declared ahead of
// sheet_ in the class.
Image::Image(std::shared_ptr<const ImageSheet> sheet, int frameIndex, float w, float h)
    : file_(sheet ? sheet->file : std::string()), sheet_(std::move(sheet)) {
    if (sheet_) {
        if (w <= 0) w = static_cast<float>(sheet_->frameWidth);
        if (h <= 0) h = static_cast<float>(sheet_->frameHeight);
    }
    width_ = w, height_ = h;
    // Must follow the setting of sheet_, whose frame count limits the index.
    setFrame(frameIndex);
}

void Image::setFrame(int index) {
    frameIndex_ = std::clamp(index, 1, numFrames());
}

bool Image::addDrawSignature(DrawSignature& sig) const {
    DisplayObject::addDrawSignature(sig);
    sig.add(file_);
    sig.add(frameIndex_);
    if (sheet_) {
        sig.add(sheet_->frameWidth);
        sig.add(sheet_->frameHeight);
        sig.add(sheet_->numFrames);
    }
    sig.add(tint);
    sig.add(vignette.has_value());
    if (vignette) {
        sig.add(*vignette);
        // Shaded straight on the screen, which a copy of it cannot be.
        sig.blendsOnlyNormally = false;
    }
    return true;
}

void Image::draw(RenderContext& ctx) const {
    ImageFrame fr = sheet_ ? sheet_->frame(frameIndex_) : ImageFrame{};
    // Passes file_ by reference, valid for the duration of the call. On false, the image must be
    // drawn first and the overlay after it.
    if (vignette && ctx.drawEffect(VignettedImage{file_, fr, localBox(), tint, blendMode, *vignette})) return;
    imageQuad(ctx, file_, fr, localBox(), tint, blendMode);
    if (vignette) vignetteOverlay(ctx, localBox(), *vignette);
}

}  // namespace engine
