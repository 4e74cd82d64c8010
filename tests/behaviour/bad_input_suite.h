// Bad and unusual input, and what each must give: what the operator typed is what the audience
// sees, within the length limits; amounts as the spin boxes show them; never a crash.
// Written once; each front end instantiates it like the behaviour suite:
//
//   const bool badInput = registerRows<QtDriverFactory>("Qt", badInputTable());
#pragma once

#include "behaviour/driver.h"
#include "behaviour/named_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace behaviour {

struct BadEntry {
    const char* what;
    const char* name;   // typed (or pasted) into the first name
    const char* town;   // into the first town
    const char* amount; // into the first amount
    bool pasted;
    const char* nameShown;
    const char* townShown;
    const char* amountShown; // after the box has lost the focus
};

// clang-format off
inline const std::vector<BadEntry> badEntries{
    {"Slovak letters", "Ľudmila Ťažká", "Šaľa-Dúbrav", "1000", false,
                        "Ľudmila Ťažk", "Šaľa-Dúbra", "1000"},
    {"accelerator marks", "&Ann&&a&", "&", "5", false, "&Ann&&a&", "&", "5"},
    {"outside code page 1250", "Zoë Ærø Łódź", "Æbeltoft", "0", false,
                               "Zoë Ærø Łódź", "Æbeltoft", "0"},
    {"Chinese and Greek", "王小明 Ωμέγα", "北京", "88", false, "王小明 Ωμέγα", "北京", "88"},
    {"beyond the BMP", "😀😀😀😀😀😀😀", "𝔘𝔫𝔦𝔳𝔢𝔯𝔰𝔢", "1", false,
                       "😀😀😀😀😀😀", "𝔘𝔫𝔦𝔳𝔢", "1"},
    {"right to left", "שלום עליכם", "القاهرة", "2", false, "שלום עליכם", "القاهرة", "2"},
    {"combining marks", "e\u0301\u0308va", "Ko\u030Csice", "3", false,
                        "e\u0301\u0308va", "Ko\u030Csice", "3"},
    {"invisible characters", "A\u200BB\u202E", "\u00A0X", "4", true,
                             "A\u200BB\u202E", "\u00A0X", "4"},
    {"spaces only", "   ", " ", "6", false, "   ", " ", "6"},
    {"letters in an amount", "Eva", "Nitra", "12abc3", false, "Eva", "Nitra", "123"},
    {"no integer", "Eva", "Nitra", "-+1", false, "Eva", "Nitra", "0"},
    {"decimal amount", "Eva", "Nitra", "2,50", false, "Eva", "Nitra", "0"},
    {"negative amount", "Eva", "Nitra", "-1000", false, "Eva", "Nitra", "0"},
    {"huge amount", "Eva", "Nitra", "123456789012345678901234567890", false,
                    "Eva", "Nitra", "10000000"},
    {"long paste", "Maximiliánová-Habsburská z Lotrinska", "Bratislava-Staré Mesto",
                   "9999999", true, "Maximiliánov", "Bratislava", "9999999"},
    {"pasted lines", "Eva\r\nAdam", "Žilina\nKošice", "77\n88", true, "Eva", "Žilina", "77"},
    {"control characters", "\x01" "A\x07n\x1B" "a\x7F", "B\x08" "B", "\x03" "9", true,
                           "Ana", "BB", "9"},
    // A paste that brings nothing the field takes leaves it as it was, its text still selected.
    {"nothing to paste", "\r\nEva", "\t", "abc", true, "Jožo", "Mesto", "1000000"},
};
// clang-format on

// Each entry a test of its own, with a fresh program, so one entry cannot hide another's fault.
inline RowTable badInputTable() {
    RowTable table{"BadInput", {}};
    for (const BadEntry& entry : badEntries) {
        table.rows.push_back({entry.what, [&entry](Driver& d) {
                                  d.click("Button2"); // the winners page, the first name selected
                                  const auto enter = [&](const char* text) {
                                      if (entry.pasted)
                                          d.paste(text);
                                      else
                                          d.type(text);
                                      d.press(Key::Tab); // on to the next field, its text selected
                                  };
                                  enter(entry.name);
                                  enter(entry.town);
                                  enter(entry.amount);
                                  EXPECT_EQ(d.text("Edit1"), entry.nameShown);
                                  EXPECT_EQ(d.text("Edit2"), entry.townShown);
                                  EXPECT_EQ(d.text("SpinEdit1"), entry.amountShown);

                                  d.click("Button2");
                                  d.click("Button3");
                                  d.tick();
                                  d.click("Button3");
                                  EXPECT_EQ(d.text("Label3"), std::string(entry.nameShown) +
                                                                  "     " + entry.townShown +
                                                                  "     " + entry.amountShown);
                              }});
    }
    return table;
}

} // namespace behaviour
