// Mask layers: masked content and its mask are drawn through the renderer into layers the
// size of the target, then the part drawn is read back, composed (mask_pixels.h) and laid over
// what lies beneath, or into the layer or kept image it is nested in.

#include "engine/render/context_helpers.h"
#include "engine/render/mask_pixels.h"
#include "engine/render/sdl_context.h"

namespace engine {

void SdlContext::beginMaskedContent() {
    clearIfPending();
    // Layers composite through the renderer, into the recording as well.
    toRenderer();
    if (static_cast<int>(layers_.size()) <= depth_) {
        Layer l;
        l.content = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, targetW_,
                                      targetH_);
        l.mask = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, targetW_,
                                   targetH_);
        layers_.push_back(l);
    }
    Layer& l = layers_[depth_++];
    l.dirty = {0, 0, 0, 0};
    l.drawingMask = false;
    applyTarget(l.content);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlContext::beginMaskShape() {
    if (depth_ == 0) return;
    Layer& l = layers_[depth_ - 1];
    l.drawingMask = true;
    applyTarget(l.mask);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlContext::endMask(BlendMode) {
    if (depth_ == 0) return;
    Layer& l = layers_[depth_ - 1];
    SDL_Rect region = intersect(l.dirty, SDL_Rect{0, 0, targetW_, targetH_});
    if (!clips_.empty()) region = intersect(region, clips_.back());
    std::vector<Uint32>& content = layerPixels_;
    std::vector<Uint32>& mask = layerMask_;
    content.clear();
    spareTaken_ = frame_;
    if (region.w > 0 && region.h > 0 && l.content && l.mask) {
        content.resize(static_cast<size_t>(region.w) * region.h);
        mask.resize(content.size());
        SDL_SetRenderTarget(renderer_, l.content);
        SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_ARGB8888, content.data(), region.w * 4);
        SDL_SetRenderTarget(renderer_, l.mask);
        SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_ARGB8888, mask.data(), region.w * 4);
        const MaskTables& tables = maskTables();
        for (size_t i = 0; i < content.size(); ++i) content[i] = maskedPixel(tables, content[i], mask[i]);
    }
    --depth_;
    applyTarget(currentTarget());
    if (content.empty() || !toRenderer()) return;  // nor into a recording that failed
    if (!composite_) {
        composite_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       targetW_, targetH_);
        if (!composite_) return;
    }
    SDL_UpdateTexture(composite_, &region, content.data(), region.w * 4);
    SDL_SetTextureBlendMode(composite_, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, composite_, &region, &region);
    if (depth_ > 0) {
        Layer& parent = layers_[depth_ - 1];
        if (parent.dirty.w <= 0 || parent.dirty.h <= 0)
            parent.dirty = region;
        else
            SDL_UnionRect(&parent.dirty, &region, &parent.dirty);
    }
}

}  // namespace engine
