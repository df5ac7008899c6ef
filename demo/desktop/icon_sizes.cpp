// Draws the program's icon at the sizes a desktop theme asks for, from the one piece of pixel
// art that the program carries, exactly as the program gives it to the window system:
//   icon_sizes SOURCE OUTPUT_DIR SIZE...    writes OUTPUT_DIR/SIZE.png for each SIZE
#include <rizeriveva/graphics/detail/ThemeIcon.h>

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QImage Art(QString::fromLocal8Bit(argv[1]));
    if (Art.isNull() || Art.width() != Art.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    const QString OutputDir = QString::fromLocal8Bit(argv[2]);
    for (int I = 3; I < argc; ++I) {
        bool Ok = false;
        const int Size = QString::fromLocal8Bit(argv[I]).toInt(&Ok);
        if (!Ok || Size <= 0 || Size > 1024) {
            std::fprintf(stderr, "not a size: %s\n", argv[I]);
            return 2;
        }
        const QString Path = QStringLiteral("%1/%2.png").arg(OutputDir).arg(Size);
        if (!rizeriveva::detail::IconAtSize(Art, Size).save(Path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
            return 1;
        }
    }
    return 0;
}
