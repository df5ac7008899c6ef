// colour_box FILE.png X Y WIDTH HEIGHT RRGGBB [MIN_RUN]: where a rectangle of a screenshot shows
// exactly that colour: "box X Y WIDTH HEIGHT count N", the bounding box in screen pixels and how
// many pixels, or "box none". With MIN_RUN, a row counts only where it holds at least that many
// pixels of the colour: a surface filled with it, not the pictures and lines that share it.
// Finds a window that fills itself with a colour of its own where the windowing system put it.
#include "shot_region.h"

#include <algorithm>
#include <climits>

int main(int argc, char** argv) {
    const char* Usage = "colour_box FILE.png X Y WIDTH HEIGHT RRGGBB [MIN_RUN]";
    if (argc != 7 && argc != 8) {
        std::fprintf(stderr, "usage: %s\n", Usage);
        return 2;
    }
    const auto Region = ReadShotRegion(6, argv, Usage);
    bool Valid = false;
    const QRgb Wanted = QString::fromLatin1(argv[6]).toUInt(&Valid, 16) | 0xff000000u;
    const int MinRun = argc == 8 ? std::atoi(argv[7]) : 1;
    if (!Region || !Valid)
        return 2;
    int Left = INT_MAX, Top = INT_MAX, Right = -1, Bottom = -1, Count = 0;
    for (int Y = 0; Y < Region->Height(); ++Y) {
        int RowLeft = INT_MAX, RowRight = -1, RowCount = 0;
        for (int X = 0; X < Region->Width(); ++X)
            if ((Region->At(X, Y) | 0xff000000u) == Wanted) {
                RowLeft = std::min(RowLeft, X);
                RowRight = std::max(RowRight, X);
                ++RowCount;
            }
        if (RowCount == 0 || RowCount < MinRun)
            continue;
        Left = std::min(Left, RowLeft);
        Right = std::max(Right, RowRight);
        Top = std::min(Top, Y);
        Bottom = Y;
        Count += RowCount;
    }
    if (Count == 0) {
        std::printf("box none\n");
        return 0;
    }
    std::printf("box %d %d %d %d count %d\n", Region->Area.x() + Left, Region->Area.y() + Top,
                Right - Left + 1, Bottom - Top + 1, Count);
    return 0;
}
