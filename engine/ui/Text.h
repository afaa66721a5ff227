// engine::Text: a UI text label laid out with the font's metrics and kerning: alignment in its
// rectangle, word wrap or overflow, line spacing and an optional best fit that shrinks the size
// until the text fits.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    Text();

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::shared_ptr<Font>& font() const { return font_; }
    void setFont(std::shared_ptr<Font> f);
    int fontSize() const { return fontSize_; }
    void setFontSize(int s);
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void setHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void setVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s);
    bool resizeTextForBestFit() const { return bestFit_; }
    void setResizeTextForBestFit(bool b);
    int resizeTextMinSize() const { return minSize_; }
    void setResizeTextMinSize(int s);
    int resizeTextMaxSize() const { return maxSize_; }
    void setResizeTextMaxSize(int s);

    // Width and height the text takes on one line per paragraph at fontSize (no wrapping).
    float preferredWidth() const;
    float preferredHeight() const;
    // Whether the text fits its rectangle at the size it is drawn (the smallest size with best fit):
    // no line wider than the rectangle, no word broken for want of width, the lines no taller than
    // it. Measured with the font's metrics.
    bool Fits() const;
    // The same for a box of `size` (canvas units), wherever the label is laid out now.
    bool FitsIn(Vector2 size) const;
    // The size used at the last rebuild (differs from fontSize with best fit).
    int fontSizeUsedForBestFit() const { return usedSize_; }

    const std::shared_ptr<Texture>& mainTexture() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    struct Line {
        std::size_t begin = 0, end = 0;  // code point range
        float width = 0.f;
    };
    // Breaks into lines for a maximum width (<= 0: no wrapping) at `size`.
    std::vector<Line> layoutLines(const std::u32string& s, float size, float maxWidth) const;
    float advanceOf(const std::u32string& s, std::size_t i, float scale) const;

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.f;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    int usedSize_ = 14;
};

}  // namespace engine
