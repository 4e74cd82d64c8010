// The Windows program's resources, read back from the built file: the icon, the version record
// with its language, and the manifest. ctest names the file in KALMISENO_PROGRAM.
#include "ui/win32/window/wide_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
// Two-byte packing matters where this sits in IconDirectory: the first entry must start at offset
// 6, straight after three WORDs. With the default packing the DWORD would push it to offset 8, and
// every field would be read from the wrong bytes.
struct IconDirectoryEntry {
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
// The array is declared with one element, while count says how many really follow. The icon test
// reads entries[0] only after asserting that count is 1.
struct IconDirectory {
    WORD reserved;
    WORD type;
    WORD count;
    IconDirectoryEntry entries[1];
};
#pragma pack(pop)

// Empty when the variable is not set, which SetUp turns into a failure with a message.
std::wstring programPath() {
    const char* path = std::getenv("KALMISENO_PROGRAM");
    return path != nullptr ? ui::win32::widen(path) : std::wstring();
}

class ProgramResources : public ::testing::Test {
protected:
    // A failed assertion here skips the test's body but not TearDown, which is why module starts
    // null and is checked before it is freed.
    void SetUp() override {
        ASSERT_FALSE(path.empty()) << "KALMISENO_PROGRAM names the program";
        // Loaded as data, the program is mapped for reading its resources and none of its code
        // runs.
        module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(module, nullptr) << "cannot read " << ui::win32::narrow(path);
    }
    void TearDown() override {
        if (module != nullptr)
            FreeLibrary(module);
    }

    // The pointer returned lies inside the loaded module, so it is valid until TearDown and is not
    // to be freed. When the resource is missing the result is null and size is left as it was.
    const void* resource(LPCWSTR name, LPCWSTR type, DWORD* size = nullptr) const {
        HRSRC found = FindResourceW(module, name, type);
        if (found == nullptr)
            return nullptr;
        if (size != nullptr)
            *size = SizeofResource(module, found);
        return LockResource(LoadResource(module, found));
    }

    std::wstring path = programPath();
    HMODULE module = nullptr;
};

TEST_F(ProgramResources, MainIconIsOneImageOf32By32PixelsIn16Colours) {
    // The group resource holds only the directory; the pixels are in a separate RT_ICON resource,
    // found by the entry's id.
    const auto* directory = static_cast<const IconDirectory*>(resource(L"MAINICON", RT_GROUP_ICON));
    ASSERT_NE(directory, nullptr) << "MAINICON";
    ASSERT_EQ(directory->count, 1);
    const IconDirectoryEntry& entry = directory->entries[0];
    EXPECT_EQ(entry.width, 32);
    EXPECT_EQ(entry.height, 32);
    EXPECT_EQ(entry.colorCount, 16);

    // The image itself: a 4-bit colour bitmap with its transparency mask (twice the height).
    const auto* image =
        static_cast<const BITMAPINFOHEADER*>(resource(MAKEINTRESOURCEW(entry.id), RT_ICON));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->biWidth, 32);
    EXPECT_EQ(image->biHeight, 64);
    EXPECT_EQ(image->biBitCount, 4);
}

TEST_F(ProgramResources, VersionRecordIsSlovakInCodePage1250WithTheProgramsNumbers) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0U);
    std::vector<BYTE> record(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, record.data()));

    // VerQueryValueW hands out pointers into record, so the vector must stay alive and unchanged
    // while fixed, translation and the strings are read.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first: MAKELONG(0, 1) is 0x00010000, major 1 in the high word
    // and minor 0 in the low one.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1)) << "1.0";
    EXPECT_EQ(fixed->dwFileVersionLS, 0U) << ".0.0";
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwProductVersionLS, 0U);
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0U) << "no flags";
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    // One language and code page pair is two WORDs, 4 bytes; a second translation would make it 8.
    ASSERT_EQ(length, 4U);
    EXPECT_EQ(translation[0], 0x041B) << "Slovak";
    EXPECT_EQ(translation[1], 1250) << "code page 1250";

    // The key repeats the translation pair in hexadecimal: 041B, then 04E2, which is 1250. A
    // missing string gives nullopt and an empty one gives "", so the LegalTrademarks check can
    // tell them apart.
    const auto value = [&](const wchar_t* name) -> std::optional<std::string> {
        wchar_t* text = nullptr;
        UINT characters = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\041B04E2\\") + name;
        if (!VerQueryValueW(record.data(), key.c_str(), reinterpret_cast<void**>(&text),
                            &characters))
            return std::nullopt;
        return ui::win32::narrow(characters > 0 ? std::wstring_view(text) : std::wstring_view());
    };
    EXPECT_EQ(value(L"FileVersion"), "1.0");
    EXPECT_EQ(value(L"ProductVersion"), "5.0");
    EXPECT_EQ(value(L"LegalTrademarks"), "") << "present and empty";
    for (const wchar_t* described : {L"CompanyName", L"FileDescription", L"InternalName",
                                     L"OriginalFilename", L"ProductName"}) {
        const auto text = value(described);
        EXPECT_TRUE(text && !text->empty()) << ui::win32::narrow(described);
    }
}

TEST_F(ProgramResources, ManifestAsksForPerMonitorDpiAwarenessAndTheClassicControls) {
    DWORD size = 0;
    const auto* text = static_cast<const char*>(resource(MAKEINTRESOURCEW(1), RT_MANIFEST, &size));
    ASSERT_NE(text, nullptr);
    // The length comes from the resource's size, since resource data need not end in a null
    // character.
    const std::string manifest(text, size);
    for (const char* part : {"PerMonitorV2", "true/pm", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
                             "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    // The common controls 6 would load their DLL and the visual styles at every start.
    EXPECT_EQ(manifest.find("Common-Controls"), std::string::npos);
}

} // namespace
