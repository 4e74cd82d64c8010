/*
 * Runs Windows and Unix paths through ui::applicationTitle. The directory is dropped before the
 * cut, so the dot in /a.b/c does no harm, and a name that begins with a dot gives an empty title.
 */
#include "ui/app_title.h"

#include <gtest/gtest.h>

TEST(ApplicationTitle, IsTheFileNameCutAtTheFirstDotWithTheFirstLetterKept) {
    const std::pair<const char*, const char*> cases[]{
        {"Kalmiseno.exe", "Kalmiseno"},
        {"kalmiseno.exe", "kalmiseno"}, // the first letter is kept as it is
        {"C:\\x\\MY.PROG.EXE", "My"},
        {"/usr/bin/kalmiseno", "kalmiseno"},
        {"./build/KALMISENO", "Kalmiseno"},
        {"Z:\\tmp\\lOSOVANIE.exe", "losovanie"},
        {"/opt/ŠŤASTIE.bin", "Šťastie"},
        {"/a.b/c", "c"},
        {".hidden", ""},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ui::applicationTitle(path), title) << path;
}
