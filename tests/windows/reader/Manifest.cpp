// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "Manifest.h"

#include <windows.h>

namespace reader {

std::optional<std::wstring> manifestOf(const std::wstring& executable) {
    // Mapped as data, the executable runs no code of its own.
    HMODULE module = LoadLibraryExW(executable.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24))) {
        const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
        const int size = static_cast<int>(SizeofResource(module, found));
        // The first call only measures. With the size given explicitly, the length counts no added
        // terminator, so the string is exactly as long as the text.
        const int length = MultiByteToWideChar(CP_UTF8, 0, bytes, size, nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, bytes, size, wide.data(), length);
        text = wide;
    }
    // The text is a copy by now; the resource's bytes go with the module.
    FreeLibrary(module);
    return text;
}

}  // namespace reader
