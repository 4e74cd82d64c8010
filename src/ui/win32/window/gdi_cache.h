// The fonts and brushes the controls share: one per distinct look, freed with the form.
#pragma once

#include "ui/layout_row.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace ui::win32 {

BYTE nativeCharset(Charset charset);
COLORREF nativeColor(Color color);

// The first face of the layout face's candidates that the system has in the character set, or
// the layout face itself when it has none of them.
std::wstring availableFace(std::string_view face, BYTE charset);

// The height of the text "0" in the font, in pixels.
int measureTextHeight(HFONT font);

// The box that DrawText gives the text in the font with this format (DT_CALCRECT added), from
// the top-left corner. Measured in a memory context of the screen's kind: a window's context
// costs a round trip to the window system under Wine, and the layout measures at every scale.
RECT measureText(HFONT font, const std::wstring& text, UINT format);

// Each font stays selected into a small device context of its own for the cache's life. A font
// that no device context holds is an unused realization, which the system may discard with the
// glyphs it has made (Wine keeps ten or so): after presenting, the windowed fonts' glyphs were
// gone, and Esc made them anew. Under Wine, Esc is about an eighth quicker so, at no cost to the
// first frame or to F5.
class FontCache {
public:
    FontCache() = default;
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The layout's font with a character height of pixelHeight.
    HFONT get(const LayoutFont& row, int pixelHeight);
    // Draws the text once in the font (one of this cache's), out of sight, so that the system
    // has made its glyphs before a window draws them.
    void makeGlyphs(HFONT font, const std::wstring& text) const;

private:
    struct Entry {
        std::string_view face;
        int height;
        bool bold;
        bool italic;
        Charset charset;
        HFONT font;
        HDC holder;
        HBITMAP surface;
    };
    std::vector<Entry> entries_;
};

class BrushCache {
public:
    BrushCache() = default;
    ~BrushCache();
    BrushCache(const BrushCache&) = delete;
    BrushCache& operator=(const BrushCache&) = delete;

    HBRUSH get(COLORREF color);

private:
    std::vector<std::pair<COLORREF, HBRUSH>> entries_;
};

} // namespace ui::win32
