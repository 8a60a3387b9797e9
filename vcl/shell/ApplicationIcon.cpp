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

#include "ResourceBytes.h"

namespace shell {

namespace {

constexpr std::array kSizes = {16, 22, 24, 32, 48, 64, 128};

// A picture from the program's resources; the null image when there is none
// of that name. The format is named, so that no other reader is tried.
QImage Picture(const QString& path) {
    const std::optional<QByteArray> text = ResourceBytes(path);
    return text ? QImage::fromData(*text, "XPM") : QImage();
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
