#include "ui/win32/window/gdi_cache.h"

#include "ui/font_substitutes.h"
#include "ui/win32/window/wide_text.h"

namespace ui::win32 {

BYTE nativeCharset(Charset charset) {
    switch (charset) {
    case Charset::Ansi:
        return ANSI_CHARSET;
    case Charset::EastEurope:
        return EASTEUROPE_CHARSET;
    case Charset::Default:
        break;
    }
    return DEFAULT_CHARSET;
}

COLORREF nativeColor(Color color) {
    switch (color.system) {
    case Color::System::BtnFace:
        return GetSysColor(COLOR_BTNFACE);
    case Color::System::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    case Color::System::DkShadow3D:
        return GetSysColor(COLOR_3DDKSHADOW);
    case Color::System::None:
        break;
    }
    // Red 255, green 128, blue 0 gives 0x000080FF, since a COLORREF keeps red in its lowest byte.
    return RGB(color.red, color.green, color.blue);
}

namespace {
int CALLBACK noteFound(const LOGFONTW* /*font*/, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                       LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0; // one is enough
}

bool systemHasFace(HDC dc, const std::wstring& face, BYTE charset) {
    LOGFONTW query{};
    query.lfCharSet = charset;
    // copy() writes no terminator; the zeroed structure supplies it, as at most 31 of the 32
    // characters are filled.
    face.copy(query.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(dc, &query, noteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}
// The face each layout face resolves to, looked up once per process: the lookup enumerates the
// system's fonts, and presenting makes every font anew at each start and end.
std::wstring resolvedFace(std::string_view face, BYTE charset) {
    struct Resolved {
        std::string face;
        BYTE charset;
        std::wstring resolved;
    };
    static std::vector<Resolved> known;
    for (const Resolved& entry : known) {
        if (entry.face == face && entry.charset == charset)
            return entry.resolved;
    }
    // The key is copied into a std::string because this list lives as long as the process. The
    // result is returned by value, so later growth of the vector cannot invalidate it.
    return known.emplace_back(Resolved{std::string(face), charset, availableFace(face, charset)})
        .resolved;
}
} // namespace

std::wstring availableFace(std::string_view face, BYTE charset) {
    HDC dc = GetDC(nullptr);
    std::wstring chosen = widen(face);
    for (std::string_view candidate : fontCandidates(face)) {
        std::wstring wide = widen(candidate);
        if (systemHasFace(dc, wide, charset)) {
            chosen = std::move(wide);
            break;
        }
    }
    ReleaseDC(nullptr, dc);
    return chosen;
}

int measureTextHeight(HFONT font) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, L"0", 1, &size);
    // The earlier font goes back before the release, so that the measured font is not left
    // selected in a screen context.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size.cy;
}

RECT measureText(HFONT font, const std::wstring& text, UINT format) {
    struct MemoryContext {
        HDC dc = CreateCompatibleDC(nullptr);
        ~MemoryContext() { DeleteDC(dc); }
        MemoryContext() = default;
        MemoryContext(const MemoryContext&) = delete;
        MemoryContext& operator=(const MemoryContext&) = delete;
    };
    static const MemoryContext measuring;
    HGDIOBJ previous = SelectObject(measuring.dc, font);
    RECT box{};
    DrawTextW(measuring.dc, text.c_str(), static_cast<int>(text.size()), &box,
              format | DT_CALCRECT);
    SelectObject(measuring.dc, previous);
    return box;
}

FontCache::~FontCache() {
    // The context goes first, because a bitmap or font should not be deleted while a device
    // context still has it selected.
    for (const Entry& entry : entries_) {
        DeleteDC(entry.holder);
        DeleteObject(entry.surface);
        DeleteObject(entry.font);
    }
}

HFONT FontCache::get(const LayoutFont& row, int pixelHeight) {
    // Height and style are part of the key: one face at 16 and at 20 pixels makes two entries.
    for (const Entry& entry : entries_) {
        if (entry.face == row.face && entry.height == pixelHeight && entry.bold == row.bold &&
            entry.italic == row.italic && entry.charset == row.charset)
            return entry.font;
    }
    const BYTE charset = nativeCharset(row.charset);
    const std::wstring face = resolvedFace(row.face, charset);
    // A negative height asks for the character height, as the layout gives it.
    HFONT font = CreateFontW(-pixelHeight, 0, 0, 0, row.bold ? FW_BOLD : FW_NORMAL,
                             row.italic ? TRUE : FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             face.c_str());
    // One pixel in true colour, as the windows draw, so that the font is realized as they show
    // it; a memory context needs no round trip to the window system.
    HDC holder = CreateCompatibleDC(nullptr);
    BITMAPINFO pixel{};
    pixel.bmiHeader = {sizeof pixel.bmiHeader, 1, 1, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP surface = CreateDIBSection(holder, &pixel, DIB_RGB_COLORS, &bits, nullptr, 0);
    // A new memory context starts with a one-pixel monochrome bitmap; the 32-bit surface must
    // replace it before the font is selected.
    SelectObject(holder, surface);
    SelectObject(holder, font);
    // The entry's face is only a view, so the characters behind row.face must outlive the cache.
    entries_.push_back(
        {row.face, pixelHeight, row.bold, row.italic, row.charset, font, holder, surface});
    return font;
}

void FontCache::makeGlyphs(HFONT font, const std::wstring& text) const {
    for (const Entry& entry : entries_) {
        if (entry.font != font)
            continue;
        RECT pixel{0, 0, 1, 1};
        DrawTextW(entry.holder, text.c_str(), static_cast<int>(text.size()), &pixel,
                  DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
}

BrushCache::~BrushCache() {
    for (const auto& [color, brush] : entries_)
        DeleteObject(brush);
}

// Brushes are keyed by colour value. If a system colour changes, its new value gets a new brush
// and the old one stays until the cache is destroyed.
HBRUSH BrushCache::get(COLORREF color) {
    for (const auto& [known, brush] : entries_) {
        if (known == color)
            return brush;
    }
    HBRUSH brush = CreateSolidBrush(color);
    entries_.emplace_back(color, brush);
    return brush;
}

} // namespace ui::win32
