// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "IconMatch.h"

#include <array>
#include <cstdint>
#include <vector>

namespace reader {
namespace {

constexpr int kSide = 32;

// The side x side pixels of a device context from (left, top), as 0x00RRGGBB.
std::vector<std::uint32_t> pixels(HDC source, int left, int top) {
    HDC memory = CreateCompatibleDC(source);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = kSide;
    // A negative height stores the rows from the top down, so pixel (x, y) is at y * 32 + x: (2,
    // 1) is element 34.
    format.bmiHeader.biHeight = -kSide;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, kSide, kSide, source, left, top, SRCCOPY);
    // GDI may batch the copy; the bits are read directly below, so it must be finished first.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> copy(first, first + kSide * kSide);
    // The top byte carries no colour in this format and would upset the comparisons.
    for (auto& pixel : copy) {
        pixel &= 0xFFFFFFu;
    }
    // The bits belong to the bitmap, so they are copied before it is deleted, and it must be out
    // of the context to be deleted.
    SelectObject(memory, before);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return copy;
}

// The icon drawn on a plain background of the colour.
std::vector<std::uint32_t> drawn(HICON icon, COLORREF background) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, kSide, kSide);
    HGDIOBJ before = SelectObject(memory, canvas);
    RECT all{0, 0, kSide, kSide};
    HBRUSH brush = CreateSolidBrush(background);
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawIconEx(memory, 0, 0, icon, kSide, kSide, 0, nullptr, DI_NORMAL);
    auto copy = pixels(memory, 0, 0);
    SelectObject(memory, before);
    DeleteObject(canvas);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return copy;
}

}  // namespace

IconGuess iconShown(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    HDC screen = GetDC(nullptr);
    const auto shown = pixels(screen, rect.left, rect.top);
    ReleaseDC(nullptr, screen);

    struct Candidate {
        const wchar_t* name;
        LPCWSTR resource;
    };
    const std::array<Candidate, 4> candidates{{{L"hand", IDI_HAND},
                                               {L"exclamation", IDI_EXCLAMATION},
                                               {L"asterisk", IDI_ASTERISK},
                                               {L"question", IDI_QUESTION}}};
    IconGuess best{L"none", 0, 0};
    // With a start of 1 and a strict comparison, an icon whose opaque pixels all differ, or that
    // has none, leaves "none", and a tie keeps the earlier candidate.
    double bestShare = 1.0;
    for (const auto& candidate : candidates) {
        HICON icon = LoadIconW(nullptr, candidate.resource);
        // Where the icon is opaque, it looks the same on black and on white.
        const auto onBlack = drawn(icon, RGB(0, 0, 0));
        const auto onWhite = drawn(icon, RGB(255, 255, 255));
        long opaque = 0;
        long differing = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // A fully transparent pixel is 0x000000 on black and 0xFFFFFF on white, so it is
            // skipped: what the window has behind it says nothing about the icon.
            if (onBlack[i] != onWhite[i]) {
                continue;
            }
            ++opaque;
            differing += onBlack[i] != shown[i] ? 1 : 0;
        }
        // Shares rather than counts, as the icons may differ in opaque area: 30 of 600 (0.05)
        // beats 20 of 200 (0.1).
        const double share = opaque > 0 ? static_cast<double>(differing) / opaque : 1.0;
        if (share < bestShare) {
            bestShare = share;
            best = {candidate.name, differing, opaque};
        }
    }
    return best;
}

}  // namespace reader
