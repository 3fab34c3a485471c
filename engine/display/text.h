#pragma once
// A line or lines of text in one font, size and colour, sized to its measured extent.
// Measuring needs only the font file, so width() works headless.

#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public DisplayObject {
public:
    // font: a file name in the asset folder, or an absolute path.
    Text(std::string text, std::string font, float size, Color color = {1, 1, 1, 1});

    Color color;
    // How lines of different widths line up within the box.
    TextAlign align = TextAlign::Left;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    float size() const { return size_; }
    void setFontSize(float size);
    void setFillColor(Color c) { color = c; }
    // Text boxes follow their text; setSize only scales the drawing.
    void setSize(float w, float h) override;

    void draw(RenderContext& ctx) const override;
    Bounds drawBox() const override;
    bool addDrawSignature(DrawSignature& sig) const override;

protected:
    void drawLines(RenderContext& ctx, Color c, float dx, float dy) const;

private:
    void measure();
    std::string text_, font_;
    float size_;
    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    float lineHeight_ = 0;
    float drawW_ = 0, drawH_ = 0;  // measured box, stretched to width_ x height_
};

// Text with a highlight copy one unit down-right and a shadow copy one unit up-left.
class EmbossedText : public Text {
public:
    using Text::Text;
    Color highlight{1, 1, 1, 0.45f};
    Color shadow{0, 0, 0, 0.6f};
    void draw(RenderContext& ctx) const override;
    bool addDrawSignature(DrawSignature& sig) const override;
};

using TextRef = std::shared_ptr<Text>;
using EmbossedTextRef = std::shared_ptr<EmbossedText>;

}  // namespace engine
