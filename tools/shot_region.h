#pragma once

// A rectangle of a screenshot, named on the command line as FILE.png X Y WIDTH HEIGHT (screen
// pixels), read with coordinates relative to the rectangle.

#include <QImage>
#include <QRect>

#include <cstdio>
#include <cstdlib>
#include <optional>

struct TShotRegion {
    QImage Image;
    QRect Area;

    int Width() const { return Area.width(); }
    int Height() const { return Area.height(); }
    QRgb At(int X, int Y) const { return Image.pixel(Area.x() + X, Area.y() + Y); }
};

// Colours this far apart in some channel are told apart; gradients and anti-aliasing are not.
inline bool FarApart(QRgb A, QRgb B, int Threshold) {
    return std::abs(qRed(A) - qRed(B)) > Threshold || std::abs(qGreen(A) - qGreen(B)) > Threshold ||
           std::abs(qBlue(A) - qBlue(B)) > Threshold;
}

// Reads argv[1..5]; says what is wrong and returns nothing when they do not name a region.
inline std::optional<TShotRegion> ReadShotRegion(int argc, char** argv, const char* Usage) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s\n", Usage);
        return std::nullopt;
    }
    TShotRegion Region;
    if (!Region.Image.load(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot read the picture %s\n", argv[1]);
        return std::nullopt;
    }
    Region.Area =
        QRect(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    if (Region.Area.isEmpty() || !Region.Image.rect().contains(Region.Area)) {
        std::fprintf(stderr, "the region %s %s %s %s is empty or leaves the %dx%d picture\n",
                     argv[2], argv[3], argv[4], argv[5], Region.Image.width(),
                     Region.Image.height());
        return std::nullopt;
    }
    return Region;
}
