#include <rizeriveva/graphics/detail/QtGraphics.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <qdrawutil.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace rizeriveva;

namespace {

constexpr int kCanvas = 16;
constexpr QRgb kBackground = 0xFF808080;

QPalette LightAndDark() {
    QPalette Palette;
    Palette.setColor(QPalette::Light, Qt::white);
    Palette.setColor(QPalette::Dark, Qt::black);
    return Palette;
}

QImage Painted(const std::function<void(QPainter&)>& Paint) {
    QImage Image(kCanvas, kCanvas, QImage::Format_RGB32);
    Image.fill(kBackground);
    QPainter Painter(&Image);
    Paint(Painter);
    return Image;
}

// Panels and buttons draw their bevels as filled runs; they must look as Qt's own shaded
// panels do, for every size that holds the whole bevel.
TEST(Bevel, PaintsTheSamePixelsAsQtsShadedPanel) {
    const QPalette Palette = LightAndDark();
    for (int Width = 1; Width <= 12; ++Width)
        for (int Height = 1; Height <= 12; ++Height)
            for (int Line = 1; 2 * Line <= std::min(Width, Height); ++Line)
                for (bool Sunken : {false, true}) {
                    const QRect Bounds(2, 2, Width, Height);
                    const QImage Ours = Painted([&](QPainter& Painter) {
                        detail::DrawBevel(Painter, Bounds, Palette, Sunken, Line);
                    });
                    const QImage Qts = Painted([&](QPainter& Painter) {
                        qDrawShadePanel(&Painter, Bounds, Palette, Sunken, Line);
                    });
                    EXPECT_EQ(Ours, Qts) << Width << " x " << Height << ", " << Line
                                         << (Sunken ? " sunken" : " raised");
                }
}

// Where the bevel is as wide as the bounds or wider, Qt's panel draws outside them; ours keeps
// to the bounds, and covers them wholly.
TEST(Bevel, StaysInsideBoundsTooNarrowForIt) {
    const QPalette Palette = LightAndDark();
    for (int Width = 1; Width <= 5; ++Width)
        for (int Height = 1; Height <= 5; ++Height)
            for (int Line = (std::min(Width, Height) + 1) / 2; Line <= 6; ++Line) {
                const QRect Bounds(4, 4, Width, Height);
                const QImage Image = Painted([&](QPainter& Painter) {
                    detail::DrawBevel(Painter, Bounds, Palette, false, Line);
                });
                for (int Y = 0; Y < kCanvas; ++Y)
                    for (int X = 0; X < kCanvas; ++X)
                        EXPECT_EQ(Image.pixel(X, Y) == kBackground, !Bounds.contains(X, Y))
                            << Width << " x " << Height << ", " << Line << " at " << X << "," << Y;
            }
}

} // namespace
