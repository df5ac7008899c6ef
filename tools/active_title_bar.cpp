// Finds the active MDI child's title bar in a screenshot, by its highlight colour:
//   active_title_bar SHOT.png X Y WIDTH HEIGHT      (the MDI client area on the screen)
// prints "title LEFT TOP WIDTH HEIGHT" and "boxes X... Y" (the centres of the title bar's
// boxes, left to right, and their row), in screen pixels; fails when no title bar is active.
#include "shot_region.h"

#include <vector>

namespace {

constexpr int MinTitleRun = 60; // narrower highlights are selections or pictures
constexpr int MinBoxWidth = 10;
constexpr int MaxBoxWidth = 30;

bool Highlight(QRgb Pixel) {
    return qBlue(Pixel) - qRed(Pixel) > 60;
}

// A box's outline: the highlight colour, dark.
bool Outline(QRgb Pixel) {
    return Highlight(Pixel) && qGray(Pixel) < 100;
}

struct TRun {
    int First = 0;
    int Length = 0;
};

TRun LongestHighlightRun(const TShotRegion& Area, int Y) {
    TRun Best;
    TRun Current;
    for (int X = 0; X < Area.Width(); ++X) {
        if (!Highlight(Area.At(X, Y))) {
            Current = {X + 1, 0};
            continue;
        }
        if (++Current.Length > Best.Length)
            Best = Current;
    }
    return Best;
}

int HighlightCount(const TShotRegion& Area, int Y, int Left, int Right) {
    int Count = 0;
    for (int X = Left; X <= Right; ++X)
        Count += Highlight(Area.At(X, Y));
    return Count;
}

} // namespace

int main(int argc, char** argv) {
    const auto Area = ReadShotRegion(argc, argv, "active_title_bar SHOT.png X Y WIDTH HEIGHT");
    if (!Area)
        return 2;
    // The title bar's top row is one long highlight run; the rows below, broken by its icon,
    // caption and boxes, still show the highlight over at least half of that width.
    int Top = -1;
    int Left = 0;
    int Right = -1;
    for (int Y = 0; Y < Area->Height() && Top < 0; ++Y) {
        const TRun Run = LongestHighlightRun(*Area, Y);
        if (Run.Length >= MinTitleRun) {
            Top = Y;
            Left = Run.First;
            Right = Run.First + Run.Length - 1;
        }
    }
    int Bottom = Top;
    while (Top >= 0 && Bottom + 1 < Area->Height() &&
           2 * HighlightCount(*Area, Bottom + 1, Left, Right) >= Right - Left + 1)
        ++Bottom;
    // The top row's rounded corners are narrower than the bar.
    for (int Y = Top; Y <= Bottom; ++Y) {
        while (Left > 0 && Highlight(Area->At(Left - 1, Y)))
            --Left;
        while (Right + 1 < Area->Width() && Highlight(Area->At(Right + 1, Y)))
            ++Right;
    }
    if (Top < 0) {
        std::printf("no active title bar\n");
        return 1;
    }
    const int Middle = (Top + Bottom) / 2;
    std::vector<int> Centres;
    int PreviousOutline = -1;
    for (int X = Left; X <= Right; ++X) {
        if (!Outline(Area->At(X, Middle)))
            continue;
        const int Width = X - PreviousOutline;
        if (PreviousOutline >= 0 && Width >= MinBoxWidth && Width <= MaxBoxWidth)
            Centres.push_back(Area->Area.x() + (PreviousOutline + X) / 2);
        PreviousOutline = X;
    }
    std::printf("title %d %d %d %d\nboxes", Area->Area.x() + Left, Area->Area.y() + Top,
                Right - Left + 1, Bottom - Top + 1);
    for (int Centre : Centres)
        std::printf(" %d", Centre);
    std::printf(" %d\n", Area->Area.y() + Middle);
    return 0;
}
