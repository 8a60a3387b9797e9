// Renders the application icon for an icon theme: the picture as it is, or
// enlarged by a whole factor, each pixel a square block, so that the larger
// sizes keep the crisp look of the 16-colour original.
//
//   render_icon SOURCE OUTPUT.png SIZE

#include <QImage>
#include <QString>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

int Fail(std::string_view what) {
    std::fprintf(stderr, "render_icon: %.*s\n", static_cast<int>(what.size()), what.data());
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        return Fail("usage: render_icon SOURCE OUTPUT.png SIZE");
    }
    const std::string_view sizeText = argv[3];
    int size = 0;
    const auto [end, error] = std::from_chars(sizeText.begin(), sizeText.end(), size);
    if (error != std::errc() || end != sizeText.end() || size <= 0) {
        return Fail("the size is not a positive whole number");
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        return Fail("cannot read the source picture");
    }
    if (source.width() != source.height() || size % source.width() != 0) {
        return Fail("the size is no whole multiple of the square source");
    }
    const QImage rendered = source.convertToFormat(QImage::Format_ARGB32)
                                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!rendered.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        return Fail("cannot write the output picture");
    }
    return 0;
}
