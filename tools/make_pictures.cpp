// SPDX-FileCopyrightText: 2026 Brindlemoor
// SPDX-License-Identifier: LicenseRef-freeware

// Draws the program's pictures as 24-bit BMP files, so anyone can see how they were made
// and make them again:  make_pictures <folder>
//
// stone2.bmp to stone5.bmp: the red, green, yellow and blue stones read beside the program.
//   Each carries a small mark of its own in the middle (dot, plus, ring, cross), so the
//   stones can be told apart without seeing their colours.
// red_stone.bmp: the red stone the board window starts with, built into the program; plain.
// logo.bmp: the maker's logo in the About box, built into the program.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rgb
{
    std::uint8_t r, g, b;
};

constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};

struct Image
{
    int width;
    int height;
    std::vector<Rgb> pixels;

    Image(int w, int h, Rgb fill)
        : width(w)
        , height(h)
        , pixels(std::size_t(w) * std::size_t(h), fill)
    { }
    Rgb &at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

void put16(std::ofstream &out, std::uint16_t v)
{
    out.put(char(v & 0xff)).put(char(v >> 8));
}

void put32(std::ofstream &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.put(char((v >> (8 * i)) & 0xff));
}

// An uncompressed 24-bit BMP, rows bottom-up, each padded to four bytes.
bool writeBmp(const std::string &path, Image &image)
{
    const std::uint32_t rowBytes = (std::uint32_t(image.width) * 3 + 3) & ~3u;
    const std::uint32_t dataBytes = rowBytes * std::uint32_t(image.height);
    std::ofstream out(path, std::ios::binary);
    out.put('B').put('M');
    put32(out, 54 + dataBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, std::uint32_t(image.width));
    put32(out, std::uint32_t(image.height));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, dataBytes);
    put32(out, 3780); // 96 dots per inch
    put32(out, 3780);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        std::uint32_t written = 0;
        for (int x = 0; x < image.width; ++x, written += 3) {
            const Rgb p = image.at(x, y);
            out.put(char(p.b)).put(char(p.g)).put(char(p.r));
        }
        for (; written < rowBytes; ++written)
            out.put(0);
    }
    return bool(out);
}

// A disc filling columns 5 to 24 and rows 7 to 24, in the given colour inside a
// one-pixel black outline, on white.
Image stone(Rgb colour)
{
    Image image(32, 32, White);
    auto inside = [](int x, int y) {
        const double dx = (x + 0.5 - 15.0) / 10.0;
        const double dy = (y + 0.5 - 16.0) / 9.0;
        return x >= 0 && y >= 0 && x < 32 && y < 32 && dx * dx + dy * dy <= 1.0;
    };
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1)
                    || !inside(x, y + 1);
            image.at(x, y) = edge ? Black : colour;
        }
    }
    return image;
}

enum class Mark { Dot, Plus, Ring, Cross };

// A mark drawn within the 7 x 7 pixels round the disc's middle (columns 12 to 18, rows
// 13 to 19), clear of the outline and of the left part of the disc.
void mark(Image &image, Mark kind, Rgb ink)
{
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const int ax = dx < 0 ? -dx : dx;
            const int ay = dy < 0 ? -dy : dy;
            bool on = false;
            switch (kind) {
            case Mark::Dot:
                on = ax <= 1 && ay <= 1;
                break;
            case Mark::Plus:
                on = ax == 0 || ay == 0;
                break;
            case Mark::Ring:
                on = (ax == 3 && ay <= 2) || (ay == 3 && ax <= 2) || (ax == 2 && ay == 2);
                break;
            case Mark::Cross:
                on = ax == ay;
                break;
            }
            if (on)
                image.at(15 + dx, 16 + dy) = ink;
        }
    }
}

Image markedStone(Rgb colour, Mark kind, Rgb ink)
{
    Image image = stone(colour);
    mark(image, kind, ink);
    return image;
}

// The maker's logo, 83 x 71 in greys on white: the octagonal board with its hole, and
// three stones in a line across its top.
Image logo()
{
    Image image(83, 71, White);
    const int cx = 41;
    const int cy = 35;
    auto inOctagon = [&](int x, int y, double apothem) {
        const double dx = std::abs(x - cx);
        const double dy = std::abs(y - cy);
        return dx <= apothem && dy <= apothem && dx + dy <= apothem * std::sqrt(2.0);
    };
    auto onBoard = [&](int x, int y) { return inOctagon(x, y, 33) && !inOctagon(x, y, 12); };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (!onBoard(x, y))
                continue;
            const bool edge = !onBoard(x - 1, y) || !onBoard(x + 1, y) || !onBoard(x, y - 1)
                    || !onBoard(x, y + 1);
            image.at(x, y) = edge ? Rgb{64, 64, 64} : Rgb{192, 192, 192};
        }
    }
    for (const int sx : {cx - 16, cx, cx + 16}) {
        const int sy = cy - 20;
        auto inStone
                = [&](int x, int y) { return (x - sx) * (x - sx) + (y - sy) * (y - sy) <= 30; };
        for (int y = sy - 5; y <= sy + 5; ++y) {
            for (int x = sx - 5; x <= sx + 5; ++x) {
                if (!inStone(x, y))
                    continue;
                const bool edge = !inStone(x - 1, y) || !inStone(x + 1, y) || !inStone(x, y - 1)
                        || !inStone(x, y + 1);
                image.at(x, y) = edge ? Rgb{32, 32, 32} : Rgb{96, 96, 96};
            }
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Output
    {
        const char *name;
        Image image;
    };
    std::vector<Output> outputs{
            {"red_stone.bmp", stone({255, 0, 0})},
            {"stone2.bmp", markedStone({255, 0, 0}, Mark::Dot, White)},
            {"stone3.bmp", markedStone({0, 255, 0}, Mark::Plus, Black)},
            {"stone4.bmp", markedStone({255, 255, 0}, Mark::Ring, Black)},
            {"stone5.bmp", markedStone({0, 0, 255}, Mark::Cross, White)},
            {"logo.bmp", logo()},
    };
    for (auto &output : outputs) {
        const std::string path = folder + "/" + output.name;
        if (!writeBmp(path, output.image)) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
