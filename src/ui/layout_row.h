// One row of a stored form layout: everything a toolkit needs to create one control.
// Positions, sizes and font heights are 96-dpi pixels; the front end scales them in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ui {

enum class ControlKind : std::uint8_t {
    Form,
    PageControl,
    TabSheet,
    Button,
    Label,
    StaticText,
    Edit,
    SpinEdit,
    Timer,
};

// A colour as the layout stores it: one of the system's colours, or a fixed RGB value.
struct Color {
    enum class System : std::uint8_t { None, BtnFace, WindowText, DkShadow3D };
    System system = System::None;
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    static constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return Color{System::None, r, g, b};
    }
    static constexpr Color fromSystem(System s) { return Color{s, 0, 0, 0}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colors {
inline constexpr Color BtnFace = Color::fromSystem(Color::System::BtnFace);
inline constexpr Color WindowText = Color::fromSystem(Color::System::WindowText);
inline constexpr Color DkShadow3D = Color::fromSystem(Color::System::DkShadow3D);
inline constexpr Color Green = Color::rgb(0, 128, 0);
inline constexpr Color Blue = Color::rgb(0, 0, 255);
inline constexpr Color Lime = Color::rgb(0, 255, 0);
inline constexpr Color Yellow = Color::rgb(255, 255, 0);
} // namespace colors

// The character set a font asks for (Windows' DEFAULT_CHARSET, ANSI_CHARSET, EASTEUROPE_CHARSET).
enum class Charset : std::uint8_t { Default, Ansi, EastEurope };

struct LayoutFont {
    std::string_view face;
    int height = 11; // character height in pixels at 96 dpi
    bool bold = false;
    bool italic = false;
    Color color = colors::WindowText;
    Charset charset = Charset::Default;
    friend constexpr bool operator==(const LayoutFont&, const LayoutFont&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

enum class Alignment : std::uint8_t { Left, Center };

struct LayoutRow {
    ControlKind kind = ControlKind::Label;
    std::string_view name;
    // Name of the parent control; empty for the form's own children. The form row itself has none.
    std::string_view parent;
    Rect rect;
    std::optional<LayoutFont> font; // none: the parent's font
    std::optional<Color> color;     // background; none: the parent's
    std::string_view text;          // caption or initial text, UTF-8
    bool enabled = true;
    bool visible = true;
    int tabOrder = -1; // -1: takes no part in the keyboard order
    bool autoSize = false;
    bool wordWrap = false;
    Alignment alignment = Alignment::Left;
    // Captions typed by the operator must show "&" as it is; fixed captions keep accelerator marks.
    bool showAccelChar = true;
    // For a screen reader: the name of a field that shows no caption of its own, and whether a
    // change of the text, or its showing, is announced (not for a text that changes many times
    // a second, which would drown everything else the reader says).
    std::string_view accessibleName;
    bool announced = false;
    bool sunken = false; // static text with a sunken border
    int maxLength = 0;   // edits: 0 means no limit
    int minValue = 0;    // spin boxes
    int maxValue = 0;
    int increment = 1;
    int value = 0;
    int interval = 0; // timers, in milliseconds
    // Presenting (see ui/presenting.h): the page the audience watches, where a presenter's remote
    // acts, and the button that the remote's "next" presses there.
    bool audiencePage = false; // tab sheets only
    bool remoteNext = false;   // buttons only
};

} // namespace ui
