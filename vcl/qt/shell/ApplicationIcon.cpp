// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "ApplicationIcon.h"

#include <QApplication>
#include <QByteArray>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "ResourceBytes.h"

namespace shell {

namespace {

constexpr std::array kSizes = {16, 22, 24, 32, 48, 64, 128};

// A picture from the program's resources, which hold XPM's C text; the null
// image when there is none of that name or its strings are too few. The
// toolkit's XPM reader is given the strings between the double quotes: the
// text itself, through QImage::fromData, goes by the image plugins first,
// some 240 KiB more resident for the whole run (docs/measurements.md).
QImage Picture(const QString& path) {
    const std::optional<QByteArray> text = ResourceBytes(path);
    QList<QByteArray> strings;
    for (qsizetype open = text ? text->indexOf('"') : -1; open >= 0;) {
        const qsizetype close = text->indexOf('"', open + 1);
        if (close < 0) {
            break;
        }
        strings.append(text->sliced(open + 1, close - open - 1));
        open = text->indexOf('"', close + 1);
    }
    // The reader takes as many strings as the first names: the colours,
    // then the rows.
    const QList<QByteArray> header = strings.value(0).simplified().split(' ');
    if (header.size() < 4 || header[1].toInt() <= 0 || header[2].toInt() <= 0 ||
        strings.size() < 1 + header[2].toInt() + header[1].toInt()) {
        return {};
    }
    std::vector<const char*> lines;
    for (const QByteArray& string : strings) {
        lines.push_back(string.constData());
    }
    return QImage(lines.data());
}

// Makes each size when it is asked for, and keeps none: the window manager
// takes the icon's sizes once, so holding them all (some 100 KiB) would cost
// the program's whole life for one moment's use. Only the small pictures it
// is made from are kept.
class MadeToSize : public QIconEngine {
public:
    explicit MadeToSize(QImage picture) : picture_(std::move(picture)) {
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            drawn_[i] = Picture(QStringLiteral(":/MAINICON%1").arg(kSizes[i]));
        }
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        if (side <= 0) {
            return {};
        }
        QPixmap pixmap = QPixmap::fromImage(Made(side));
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            // Greyed or tinted as the style does it for any other icon.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(0, std::min(size.width(), size.height()));
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int size : kSizes) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QIconEngine* clone() const override { return new MadeToSize(*this); }
    QString key() const override { return QStringLiteral("MadeToSize"); }
    bool isNull() override { return false; }

private:
    MadeToSize(const MadeToSize&) = default;

    // A picture drawn for the size is taken as it is; the others are the
    // original's pixels repeated, with no blur between them.
    QImage Made(int side) const {
        const auto* const drawn = std::find(kSizes.begin(), kSizes.end(), side);
        const QImage& source =
            drawn != kSizes.end() &&
                    !drawn_[static_cast<std::size_t>(drawn - kSizes.begin())].isNull()
                ? drawn_[static_cast<std::size_t>(drawn - kSizes.begin())]
                : picture_;
        return source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    QImage picture_;
    std::array<QImage, kSizes.size()> drawn_;
};

}  // namespace

QIcon ApplicationIcon() {
    QImage picture = Picture(QStringLiteral(":/MAINICON"));
    if (picture.isNull()) {
        return {};
    }
    // The icon owns its engine.
    return QIcon(new MadeToSize(std::move(picture)));
}

}  // namespace shell
