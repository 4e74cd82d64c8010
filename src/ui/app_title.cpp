/*
 * Cuts a path down to its bare file name and lower-cases the tail: "/opt/DRAW.v2.exe" gives
 * "Draw".
 */
#include "ui/app_title.h"

#include "ui/utf8.h"

namespace ui {

std::string applicationTitle(std::string_view executablePath) {
    const auto folderEnd = executablePath.find_last_of("/\\");
    std::string_view name =
        folderEnd == std::string_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find('.'));

    std::u32string letters = decodeUtf8(name);
    // Starting at 1 keeps the first letter; an empty name skips the loop.
    for (std::size_t i = 1; i < letters.size(); ++i)
        letters[i] = toLowerLatin(letters[i]);
    return encodeUtf8(letters);
}

} // namespace ui
