/*
 * Splits text into lines, measures them and draws them through the render context. The constructor
 * and the setters that change the text or font size go through measure(), which caches the lines,
 * their widths and the natural box. Drawing works from that cache and stretches the natural box to
 * the object's current width and height. The embossed variant runs the same line pass three times
 * with different colours and offsets.
 */
#include "engine/display/text.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/display/assets.h"
#include "engine/display/render_context.h"

namespace engine {

Text::Text(std::string text, std::string font, float size, Color c)
    : color(c), text_(std::move(text)), font_(std::move(font)), size_(size) {
    measure();
}

void Text::setText(std::string text) {
    // Unchanged text keeps the cached lines and also any stretch from setSize(), which measure()
    // would undo.
    if (text == text_) return;
    text_ = std::move(text);
    measure();
}

void Text::setFontSize(float size) {
    size_ = size;
    measure();
}

void Text::setSize(float w, float h) {
    // Zero or a negative value puts that axis back to its measured extent.
    width_ = w > 0 ? w : drawW_;
    height_ = h > 0 ? h : drawH_;
}

void Text::measure() {
    lines_.clear();
    lineWidths_.clear();
    // An empty string still gives one empty line, and a trailing newline gives an empty last line
    // that adds to the height.
    size_t start = 0;
    while (true) {
        size_t nl = text_.find('\n', start);
        lines_.push_back(text_.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    TTF_Font* f = openFont(font_, size_);
    // Without a font, a line of ten bytes at size 20 measures 110 wide and 24 high.
    lineHeight_ = f ? static_cast<float>(TTF_FontLineSkip(f)) : size_ * 1.2f;
    float maxW = 0;
    for (const std::string& line : lines_) {
        int w = 0;
        if (f && !line.empty())
            w = DisplayContext::current().lineWidth(f, line);
        else if (!f)
            w = static_cast<int>(line.size() * size_ * 0.55f);  // no font: a rough box still lays out
        // Pushed for empty lines too, so that lineWidths_ and lines_ share their indexes.
        lineWidths_.push_back(static_cast<float>(w));
        maxW = std::max(maxW, static_cast<float>(w));
    }
    drawW_ = maxW;
    drawH_ = text_.empty() ? 0 : lineHeight_ * lines_.size();
    width_ = drawW_, height_ = drawH_;
}

void Text::drawLines(RenderContext& ctx, Color c, float dx, float dy) const {
    // Text with no extent draws nothing, which also keeps the divisions below away from zero.
    if (drawW_ <= 0 || drawH_ <= 0) return;
    const Affine saved = ctx.transform;
    // From here on positions are in measured units, so dx and dy are stretched along with the
    // glyphs.
    ctx.transform = ctx.transform * Affine::scale(width_ / drawW_, height_ / drawH_);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        float lx = 0;
        if (align == TextAlign::Center) lx = (drawW_ - lineWidths_[i]) / 2;
        if (align == TextAlign::Right) lx = drawW_ - lineWidths_[i];
        const Affine base = ctx.transform;
        ctx.transform = ctx.transform * Affine::translate(lx + dx, i * lineHeight_ + dy);
        ctx.drawText({font_, size_, lines_[i]}, lineWidths_[i], lineHeight_, c, blendMode);
        ctx.transform = base;
    }
    ctx.transform = saved;
}

Bounds Text::drawBox() const {
    // The raster is centred on the measured box and may be a little wider or taller than it;
    // the embossed copies sit a unit off.
    const float m = 2 + size_ * 0.25f;
    const Bounds b = localBox();
    return {b.xMin - m, b.yMin - m, b.xMax + m, b.yMax + m};
}

bool Text::addDrawSignature(DrawSignature& sig) const {
    DisplayObject::addDrawSignature(sig);
    sig.add(text_);
    sig.add(font_);
    sig.add(size_);
    sig.add(color);
    sig.add(align);
    return true;
}

bool EmbossedText::addDrawSignature(DrawSignature& sig) const {
    Text::addDrawSignature(sig);
    sig.add(highlight);
    sig.add(shadow);
    return true;
}

void Text::draw(RenderContext& ctx) const {
    drawLines(ctx, color, 0, 0);
}

void EmbossedText::draw(RenderContext& ctx) const {
    // The plain copy goes last so that it lies over the two offset ones.
    drawLines(ctx, highlight, 1, 1);
    drawLines(ctx, shadow, -1, -1);
    drawLines(ctx, color, 0, 0);
}

}  // namespace engine
