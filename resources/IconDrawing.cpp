// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "IconDrawing.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The bevel's width, in squares of the grid.
constexpr double kBevel = 0.375;

// Where a shape lies: an edge is a place on the grid, plus or less a number
// of bevel widths.
struct Edge {
    double grid;
    int bevels = 0;
};

struct Shape {
    Edge left, top, right, bottom;
    QRgb colour;
};

constexpr QRgb kLight = 0xFFFFFFFF;
constexpr QRgb kShadow = 0xFF000000;
constexpr QRgb kDim = 0xFF808080;
constexpr QRgb kFace = 0xFFC0C0C0;
constexpr QRgb kPlus = 0xFF000080;
constexpr QRgb kEquals = 0xFF800000;

// In painting order: the shadow at the bottom right, the dim line inside it,
// the face, the light at the top left, then the signs.
const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = {
        {{1, 1}, {1, 1}, {31}, {31}, kShadow},
        {{1, 1}, {1, 1}, {31, -1}, {31, -1}, kDim},
        {{1, 1}, {1, 1}, {31, -2}, {31, -2}, kFace},
        {{1}, {1}, {31}, {1, 1}, kLight},
        {{1}, {1}, {1, 1}, {31}, kLight},
        {{14}, {4}, {18}, {17}, kPlus},
        {{8}, {9}, {24}, {13}, kPlus},
        {{8}, {19}, {24}, {21}, kEquals},
        {{8}, {24}, {24}, {26}, kEquals},
    };
    return shapes;
}

int Pixel(const Edge& edge, double square, int bevel) {
    return static_cast<int>(std::lround(edge.grid * square)) + edge.bevels * bevel;
}

QByteArray Number(double value) {
    return QByteArray::number(value, 'g', 6);
}

double Grid(const Edge& edge) {
    return edge.grid + edge.bevels * kBevel;
}

}  // namespace

QImage DrawnIcon(int size) {
    if (size <= 0) {
        return {};
    }
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const double square = size / 32.0;
    const int bevel = std::max(1, static_cast<int>(std::lround(kBevel * square)));
    QPainter painter(&icon);
    for (const Shape& shape : Shapes()) {
        const int left = Pixel(shape.left, square, bevel);
        const int top = Pixel(shape.top, square, bevel);
        painter.fillRect(QRect(left, top, Pixel(shape.right, square, bevel) - left,
                               Pixel(shape.bottom, square, bevel) - top),
                         QColor::fromRgba(shape.colour));
    }
    return icon;
}

QByteArray DrawnIconSvg() {
    QByteArray svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
        "viewBox=\"0 0 32 32\" shape-rendering=\"crispEdges\">\n";
    for (const Shape& shape : Shapes()) {
        const double left = Grid(shape.left);
        const double top = Grid(shape.top);
        svg += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" +
               Number(Grid(shape.right) - left) + "\" height=\"" +
               Number(Grid(shape.bottom) - top) + "\" fill=\"" +
               QColor::fromRgba(shape.colour).name(QColor::HexRgb).toLatin1() + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}
