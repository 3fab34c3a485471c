// Preparing a scene before it is first drawn: its texts rastered, its images resampled to the
// sizes they cover and its rings made, a few at a time between frames, so the frame that first
// draws it only lays them in. The scene is walked once as a frame would draw it, each draw kept
// as a job with its transform; a job later makes what that draw would make, and draws nothing.

#include <algorithm>
#include <chrono>

#include "engine/display/image.h"
#include "engine/render/context_helpers.h"
#include "engine/render/mask_pixels.h"
#include "engine/render/sdl_context.h"

namespace engine {

namespace {

// Walks a tree as a frame draws it, keeping the draws that make something, with no pixels.
class Recorder : public RenderContext {
public:
    Recorder(std::vector<SdlContext::PrepareJob>& jobs, bool& masked, float targetW, float targetH)
        : jobs_(jobs), masked_(masked) {
        clips_.push_back({0, 0, targetW, targetH});
    }

    void drawMesh(const Mesh&, BlendMode) override {}
    void drawImageMesh(const std::string& file, const ImageFrame& frame, const Mesh& mesh,
                       BlendMode blend) override {
        keep(SdlContext::ImageDraw{file, frame, mesh, blend});
    }
    void drawText(const TextRun& run, float boxW, float boxH, Color color, BlendMode blend) override {
        keep(SdlContext::TextDraw{run, boxW, boxH, color, blend});
    }
    bool drawEffect(const Effect& effect) override {
        if (const auto* e = std::get_if<EllipseFill>(&effect)) keep(*e);
        return true;
    }
    void pushClip(const Bounds& localBox) override {
        clips_.push_back(intersect(clips_.back(), box(localBox)));
    }
    void popClip() override {
        if (clips_.size() > 1) clips_.pop_back();
    }
    bool isClippedAway(const Bounds& localBox) const override {
        const Bounds b = box(localBox), c = clips_.back();
        return b.xMax < c.xMin - 1 || b.yMax < c.yMin - 1 || b.xMin > c.xMax + 1 || b.yMin > c.yMax + 1;
    }
    void beginMaskedContent() override { masked_ = true; }
    void beginMaskShape() override {}
    void endMask(BlendMode) override {}

private:
    Bounds box(const Bounds& localBox) const { return transformBounds(transform, localBox); }
    void keep(SdlContext::PrepareJob::What what) { jobs_.push_back({transform, alpha, std::move(what)}); }

    std::vector<SdlContext::PrepareJob>& jobs_;
    bool& masked_;
    std::vector<Bounds> clips_;
};

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void SdlContext::prepare(DisplayObject& root, float pixelScale, int targetW, int targetH) {
    prepared_.clear();
    const Affine savedTransform = transform;
    const float savedAlpha = alpha;
    masksWanted_ = false;
    Recorder recorder(prepared_, masksWanted_, static_cast<float>(targetW), static_cast<float>(targetH));
    recorder.transform = Affine::scale(pixelScale, pixelScale);
    // As it will be seen: a scene waiting to fade in stands at alpha 0 until its fade starts.
    const float rootAlpha = root.alpha;
    root.alpha = 1;
    root.render(recorder);
    root.alpha = rootAlpha;
    // The looks a touch shows where they would be drawn, kept till the next scene is readied.
    for (const std::string& key : pinned_)
        if (auto it = scaled_.find(key); it != scaled_.end()) it->second.pinned = false;
    pinned_.clear();
    const size_t shown = prepared_.size();
    spareWanted_ = true;
    recordLooks(root, Affine::scale(pixelScale, pixelScale), recorder, true);
    for (size_t i = shown; i < prepared_.size(); ++i) prepared_[i].look = true;
    transform = savedTransform, alpha = savedAlpha;
    nextJob_ = 0;
}

bool SdlContext::preparing(bool all) {
    const double start = nowMs();
    if (masksWanted_) {
        // A masked draw is composed through tables built the first time one is: now, then.
        masksWanted_ = false;
        maskTables();
    }
    if (nextJob_ < prepared_.size()) {
        // Between frames: what a job makes is kept, and nothing is laid into the target.
        const Affine savedTransform = transform;
        const float savedAlpha = alpha;
        making_ = true;
        while (nextJob_ < prepared_.size() && (all || nowMs() - start < kPrepareMsPerFrame)) {
            const PrepareJob& job = prepared_[nextJob_++];
            transform = job.transform, alpha = job.alpha;
            makingLook_ = job.look;
            if (const auto* t = std::get_if<TextDraw>(&job.what))
                drawText(t->run, t->boxW, t->boxH, t->color, t->blend);
            else if (const auto* i = std::get_if<ImageDraw>(&job.what))
                drawImageMesh(i->file, i->frame, i->mesh, i->blend);
            else
                fillEllipse(std::get<EllipseFill>(job.what));
        }
        making_ = makingLook_ = false;
        transform = savedTransform, alpha = savedAlpha;
        if (nextJob_ < prepared_.size()) return true;
        std::vector<PrepareJob>().swap(prepared_);
        nextJob_ = 0;
    }
    // The jobs done, the threads' resamplings may still be out: the scene is ready once they
    // are in too.
    if (takeResampled(all)) return true;
    if (spareWanted_) {
        if (!all && nowMs() - start > kPrepareMsPerFrame / 4) return true;  // a frame of its own
        // The scene's kept screen is taken from its second frame: its copy's pages are faulted
        // in now, the rest made, in a frame with time to spare, rather than then.
        spareWanted_ = false;
        const size_t frame = static_cast<size_t>(targetW_) * targetH_;
        if (spare_.capacity() < frame) {
            spare_ = std::vector<Uint32>(frame);
            spare_.clear();
        }
    }
    return false;
}

void SdlContext::recordLooks(const DisplayObject& object, const Affine& above, RenderContext& recorder,
                             bool root) {
    if (object.isDead()) return;
    const Affine t = above * object.localTransform();
    if (!object.isVisible && !root) {
        const auto* image = dynamic_cast<const Image*>(&object);
        if (image && image->loadsAhead && !image->file().empty()) {
            recorder.transform = t, recorder.alpha = 1;
            image->draw(recorder);
        }
        return;
    }
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const DisplayRef& child : group->children()) recordLooks(*child, t, recorder, false);
}

bool SdlContext::deferResample(const Tex& tex, const UvCorners& uv, int dw, int dh) {
    // Pixels of the entry's own alone: a texture's could go with it while the thread reads them.
    if (static_cast<long>(dw) * dh < kLargeFill || tex.shared) return false;
    std::string key = keyOf(tex.serial, uv, dw, dh);
    const bool queued = std::any_of(resampling_.begin(), resampling_.end(),
                                    [&](const Resampling& r) { return r.key == key; });
    if (queued) return true;
    SDL_Surface* source = scaled_.count(key) ? nullptr : sourceOf(tex);
    if (!source) return false;
    // Held for the thread; let go by this one once the thread is done with it.
    ++source->refcount;
    lastSizes_[keyOf(tex.serial)] = {key, frame_};
    resampling_.push_back({std::move(key), source, std::async(std::launch::async, [source, uv, dw, dh] {
                               SDL_Surface* made = resample(source, uv, dw, dh);
                               SDL_TLSCleanup();
                               return made;
                           })});
    dropSource(tex);
    return true;
}

bool SdlContext::takeResampled(bool wait) {
    for (size_t i = 0; i < resampling_.size();) {
        Resampling& r = resampling_[i];
        if (!wait && r.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++i;
            continue;
        }
        SDL_Surface* made = r.done.get();
        SDL_FreeSurface(r.source);
        Tex t;
        t.serial = nextSerial_++;
        t.lastUsed = frame_;
        holdMade(t, made);
        // Drawn meanwhile, it was made then.
        if (!scaled_.emplace(r.key, t).second) release(t);
        resampling_.erase(resampling_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return !resampling_.empty();
}

}  // namespace engine
