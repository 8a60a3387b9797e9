// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

// Packs PNG pictures into one Windows icon file, each picture an image of
// the icon at its own size, stored as PNG (which Windows reads from Vista
// on). Standard C++ alone, so that it builds wherever the renderer does.
//
//   pack_icon OUTPUT.ico PICTURE.png...

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Fail(std::string_view what) {
    std::fprintf(stderr, "pack_icon: %.*s\n", static_cast<int>(what.size()), what.data());
    return 1;
}

std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 3]);
}

void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        return Fail("usage: pack_icon OUTPUT.ico PICTURE.png...");
    }
    std::vector<std::vector<unsigned char>> pictures;
    for (int i = 2; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
        // The signature, then the IHDR chunk with the width and the height.
        constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
        if (bytes.size() < 24 ||
            std::string_view(reinterpret_cast<const char*>(bytes.data()), 8) != signature) {
            return Fail(std::string("not a PNG picture: ") + argv[i]);
        }
        pictures.push_back(std::move(bytes));
    }
    std::string out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // an icon
    Put16(out, static_cast<unsigned>(pictures.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (const auto& picture : pictures) {
        const std::uint32_t width = BigEndian32(picture, 16);
        const std::uint32_t height = BigEndian32(picture, 20);
        if (width == 0 || width > 256 || height == 0 || height > 256) {
            return Fail("an icon's image is from 1 to 256 pixels a side");
        }
        out += static_cast<char>(width & 0xFF);  // 256 is written as 0
        out += static_cast<char>(height & 0xFF);
        out += '\0';     // no palette
        out += '\0';     // reserved
        Put16(out, 1);   // colour planes
        Put16(out, 32);  // bits per pixel
        Put32(out, static_cast<std::uint32_t>(picture.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(picture.size());
    }
    for (const auto& picture : pictures) {
        out.append(reinterpret_cast<const char*>(picture.data()), picture.size());
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    if (!file.write(out.data(), static_cast<std::streamsize>(out.size())) || !file.flush()) {
        return Fail("cannot write the icon");
    }
    return 0;
}
