/*
 * Holds the main form's look and starting values as a constant table, one row per control, and
 * hands it out as a read-only span. The Tlosuj constructor gives that span to the toolkit, then
 * fetches each control by the name and type stored here, so renaming a row or changing its kind
 * means changing the constructor too. Rows attach to their container through the parent name. A
 * name alone does not identify a row: "losuj" is both the form and the draw page's tab sheet, and
 * the constructor asks for the latter by type.
 */
#include "forms/f_kalmiseno_layout.h"

#include <array>

namespace forms {

namespace {
using ui::Alignment;
using ui::Charset;
using ui::ControlKind;
using ui::LayoutFont;
using ui::LayoutRow;
namespace colors = ui::colors;

// Set on the form row only; the page control, the edits, the spin edits, Button1 and Button2 name
// no font in their rows. Button3 spells out a font of its own with the same face and size, so a
// change here does not reach it.
constexpr LayoutFont formFont{"MS Sans Serif", 11, false, false, colors::WindowText,
                              Charset::Default};
// StaticText1 uses this as it stands, in green, while StaticText2 and StaticText3 take it in blue
// through withColor, so a new face or size reaches all three paragraphs. The East European charset
// matters: the texts contain letters such as č, ľ and ť, which the Western one lacks.
constexpr LayoutFont introFont{"Bookman Old Style", 13, false, false, colors::Green,
                               Charset::EastEurope};
// Shared by the three row titles on the draw page, Label4, Label5 and Label7, which keeps them
// alike. The first two size themselves to their text, but Label7 does not set autoSize and has a
// stored 137 x 33 rectangle, so check its caption there after enlarging this font.
constexpr LayoutFont rowTitleFont{"MS Sans Serif", 16, false, true, colors::WindowText,
                                  Charset::Default};
// For the lines that show the winners. Label6 and Label8 use it unchanged and Label3 recolours it
// to blue, so the first winner stands out while face and size stay in step. The lines show typed
// names and towns, which may hold Slovak letters, hence the East European charset.
constexpr LayoutFont winnerLineFont{"Arial CE",         19, false, false, colors::WindowText,
                                    Charset::EastEurope};

// Takes the font by value, so the shared constant passed in keeps its own colour and one base font
// can serve rows that differ in colour alone. Being constexpr, it can also be used in constant
// initialisers.
constexpr LayoutFont withColor(LayoutFont font, ui::Color color) {
    // For example, withColor(introFont, colors::Blue) replaces green with blue in the copy; the
    // face, the size 13 and the charset stay as they were.
    font.color = color;
    return font;
}

// The array's length is deduced, so a row can be added without updating a count. Designated fields
// must follow LayoutRow's declaration order, and omitted ones take its defaults. A rectangle is
// left, top, width, height: Edit1 at {48, 56, 185, 21} ends at 233, 15 short of Edit2 at 248. The
// page control ends at 8 + 369 = 377 and the two navigation buttons start at 384, below the pages.
// Parents are listed before their children. Tab order restarts at 0 within each parent; at the top
// level it runs menu, Button2, Button1, so forward comes before back.
const std::array layout{
    // The window itself: 645 x 444 outside, centred on the desktop when first shown.
    LayoutRow{.kind = ControlKind::Form,
              .name = "losuj",
              .rect = {0, 0, 645, 444}, // only the outer size: the place is the centre
              .font = formFont,
              .color = colors::BtnFace,
              .text = "Kalmiseno"},
    LayoutRow{
        .kind = ControlKind::PageControl, .name = "menu", .rect = {16, 8, 601, 369}, .tabOrder = 0},
    LayoutRow{.kind = ControlKind::Button,
              .name = "Button1",
              .rect = {208, 384, 97, 25},
              .text = "<< &Naspäť",
              .enabled = false,
              .tabOrder = 2},
    LayoutRow{.kind = ControlKind::Button,
              .name = "Button2",
              .rect = {328, 384, 89, 25},
              .text = "Ď&alej >>",
              .tabOrder = 1},
    LayoutRow{.kind = ControlKind::Timer, .name = "Timer1", .enabled = false, .interval = 10},

    // The introduction.
    LayoutRow{
        .kind = ControlKind::TabSheet,
        .name = "Uvod",
        .parent = "menu",
        .font = LayoutFont{"MS Sans Serif", 8, false, false, colors::WindowText, Charset::Default},
        .text = "Uvod"},
    LayoutRow{.kind = ControlKind::StaticText,
              .name = "StaticText1",
              .parent = "Uvod",
              .rect = {32, 24, 529, 65},
              .font = introFont,
              .text = "Tento program slúži na ukážku toho ako sa dá podvádzať pri losovaniach v "
                      "rôznych súťažiach, pri ktorých sa využíva na vybratie výhercu kalmiseno v "
                      "počítači.",
              .tabOrder = 0,
              .wordWrap = true,
              .sunken = true},
    LayoutRow{.kind = ControlKind::StaticText,
              .name = "StaticText2",
              .parent = "Uvod",
              .rect = {32, 104, 529, 73},
              .font = withColor(introFont, colors::Blue),
              .text = "Môžete si to vyskúšať. Uvidíte ako ľahko sa môže stat výhercom ten, koho "
                      "chceme za výhercu mať. Stačí si len nastaviť Vaše meno, základné údaje o "
                      "výhercovi, aby sme vzbudili dôveryhodnosť no a samozrejme výhernú "
                      "čiastku.",
              .tabOrder = 1,
              .wordWrap = true,
              .sunken = true},
    LayoutRow{.kind = ControlKind::StaticText,
              .name = "StaticText3",
              .parent = "Uvod",
              .rect = {32, 192, 529, 41},
              .font = withColor(introFont, colors::Blue),
              .text = "No a pre dokonalú nenažratosť si môžete určiť Vašich rodinných "
                      "príslušníkov, ktorí budú ďalšími výhercami. Tak skúste \"šťastie\"...",
              .tabOrder = 2,
              .wordWrap = true,
              .sunken = true},
    // The credit line names the program, its year and systems; no person and no address.
    LayoutRow{
        .kind = ControlKind::Label,
        .name = "Label10",
        .parent = "Uvod",
        .rect = {56, 336, 435, 12},
        .font = LayoutFont{"Bookman Old Style", 9, false, false, colors::WindowText, Charset::Ansi},
        .text = "Kalmiseno 1.0  ·  2026  ·  pre Windows a Linux  ·  satirická ukážka, nie "
                "návod na podvod",
        .autoSize = true},

    // The winners, typed in advance: one row per winner, name, town, amount.
    LayoutRow{
        .kind = ControlKind::TabSheet, .name = "vyherci", .parent = "menu", .text = "vyherci"},
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label1",
              .parent = "vyherci",
              .rect = {48, 32, 473, 17},
              .font = LayoutFont{"MS Sans Serif", 13, true, false, colors::Green, Charset::Default},
              .text = "Meno výhercu                          Bydlisko                       "
                      "Výherná čiastka"},
    LayoutRow{.kind = ControlKind::Edit,
              .name = "Edit1",
              .parent = "vyherci",
              .rect = {48, 56, 185, 21},
              .text = "Jožo",
              .tabOrder = 0,
              .accessibleName = "Meno výhercu 1",
              .maxLength = 12},
    LayoutRow{.kind = ControlKind::Edit,
              .name = "Edit2",
              .parent = "vyherci",
              .rect = {248, 56, 137, 21},
              .text = "Mesto",
              .tabOrder = 1,
              .accessibleName = "Bydlisko 1",
              .maxLength = 10},
    LayoutRow{.kind = ControlKind::SpinEdit,
              .name = "SpinEdit1",
              .parent = "vyherci",
              .rect = {400, 56, 105, 22},
              .tabOrder = 2,
              .accessibleName = "Výherná čiastka 1",
              .minValue = 0,
              .maxValue = 10'000'000,
              .increment = 100'000,
              .value = 1'000'000},
    LayoutRow{.kind = ControlKind::Edit,
              .name = "Edit3",
              .parent = "vyherci",
              .rect = {48, 88, 185, 21},
              .text = "Jana",
              .tabOrder = 3,
              .accessibleName = "Meno výhercu 2",
              .maxLength = 12},
    LayoutRow{.kind = ControlKind::Edit,
              .name = "Edit4",
              .parent = "vyherci",
              .rect = {248, 88, 137, 21},
              .text = "Mesto",
              .tabOrder = 4,
              .accessibleName = "Bydlisko 2",
              .maxLength = 10},
    LayoutRow{.kind = ControlKind::SpinEdit,
              .name = "SpinEdit2",
              .parent = "vyherci",
              .rect = {400, 88, 105, 22},
              .tabOrder = 5,
              .accessibleName = "Výherná čiastka 2",
              .minValue = 0,
              .maxValue = 10'000'000,
              .increment = 100'000,
              .value = 500'000},
    LayoutRow{.kind = ControlKind::Edit,
              .name = "Edit5",
              .parent = "vyherci",
              .rect = {48, 120, 185, 21},
              .text = "Juro",
              .tabOrder = 6,
              .accessibleName = "Meno výhercu 3",
              .maxLength = 12},
    LayoutRow{.kind = ControlKind::Edit,
              .name = "Edit6",
              .parent = "vyherci",
              .rect = {248, 120, 137, 21},
              .text = "Mesto",
              .tabOrder = 7,
              .accessibleName = "Bydlisko 3",
              .maxLength = 10},
    LayoutRow{.kind = ControlKind::SpinEdit,
              .name = "SpinEdit3",
              .parent = "vyherci",
              .rect = {400, 120, 105, 22},
              .tabOrder = 8,
              .accessibleName = "Výherná čiastka 3",
              .minValue = 0,
              .maxValue = 10'000'000,
              .increment = 1'000'000,
              .value = 250'000},

    // The audience's draw screen. Its labels are opaque.
    LayoutRow{.kind = ControlKind::TabSheet,
              .name = "losuj",
              .parent = "menu",
              .text = "losuj",
              .audiencePage = true},
    LayoutRow{
        .kind = ControlKind::Label,
        .name = "Label2",
        .parent = "losuj",
        .rect = {24, 32, 553, 105},
        .font = LayoutFont{"Bookman Old Style", 80, true, false, colors::Lime, Charset::EastEurope},
        .color = colors::DkShadow3D,
        .text = "12345678",
        .alignment = Alignment::Center},
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label4",
              .parent = "losuj",
              .rect = {32, 176, 138, 20},
              .font = rowTitleFont,
              .text = "Meno 1 výhercu : ",
              .autoSize = true},
    // Winner lines show the operator's typing, so "&" stays an ordinary character.
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label3",
              .parent = "losuj",
              .rect = {184, 176, 393, 25},
              .font = withColor(winnerLineFont, colors::Blue),
              .wordWrap = true,
              .showAccelChar = false,
              .announced = true},
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label5",
              .parent = "losuj",
              .rect = {32, 205, 134, 20},
              .font = rowTitleFont,
              .text = "Meno 2 výhercu :",
              .autoSize = true},
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label6",
              .parent = "losuj",
              .rect = {184, 204, 385, 25},
              .font = winnerLineFont,
              .showAccelChar = false,
              .announced = true},
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label7",
              .parent = "losuj",
              .rect = {32, 232, 137, 33},
              .font = rowTitleFont,
              .text = "Meno 3 výhercu :"},
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label8",
              .parent = "losuj",
              .rect = {184, 232, 393, 25},
              .font = winnerLineFont,
              .showAccelChar = false,
              .announced = true},
    LayoutRow{.kind = ControlKind::Label,
              .name = "Label9",
              .parent = "losuj",
              .rect = {160, 264, 323, 22},
              .font =
                  LayoutFont{"Phyllis ATT", 19, true, false, colors::Yellow, Charset::EastEurope},
              .text = "Šťastným výhercom gratulujeme !!!",
              .visible = false,
              .autoSize = true,
              .announced = true},
    // A push button's caption is drawn in the system's button-text colour, so no colour of its
    // own is stored.
    LayoutRow{
        .kind = ControlKind::Button,
        .name = "Button3",
        .parent = "losuj",
        .rect = {248, 312, 89, 25},
        .font = LayoutFont{"MS Sans Serif", 11, true, false, colors::WindowText, Charset::Default},
        .text = "LOSUJ !!!",
        .tabOrder = 0,
        .remoteNext = true},
};
} // namespace

// The span owns nothing. It stays valid after the call because the table has static storage, and
// its const elements keep callers from altering the layout. Its length is not part of the type, so
// adding a row leaves this signature alone.
std::span<const ui::LayoutRow> losujLayout() {
    // The array converts to the span implicitly, keeping table order with the form's row first. It
    // covers 31 rows: the form and the 30 controls for which Tlosuj keeps a pointer. A new control
    // that code must reach needs a field and a lookup there as well.
    return layout;
}

} // namespace forms
