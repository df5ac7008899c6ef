// Reports the task buttons that a screenshot shows on a task bar, as a user would see them:
//   task_bar_look SHOT.png X Y WIDTH HEIGHT      (the bar's rectangle on the screen)
// prints "count N down I,J" (or "down -"), then one line per button, left to right:
//   button K left L width W centre C look raised|flat|hot|down glyph HASH
// in pixels from the bar's left edge. A button is found by its picture and caption; its edges are
// found where they are drawn (raised buttons, a flat one under the mouse ("hot"), a down
// button's checkerboard, or the even fill that a style gives a checked tool button's face),
// otherwise "-".
// The glyph hash names the picture's pixels, so that two shots can tell a changed picture.
#include "shot_region.h"

#include <map>
#include <vector>

namespace {

constexpr int ContentContrast = 48; // a caption or picture against the face or its gradient
constexpr int GradientStep = 4;     // top to bottom change of a raised button's face
constexpr int MinCheckerRun = 8;    // narrower patterns are pictures, not a down button
constexpr int MaxContentGap = 10;   // between a picture and its caption, or letters
constexpr int GlyphWidth = 16;
constexpr int FillContrast = 8; // a checked tool button's face against the bar's
constexpr int MinFillRun = 24;  // narrower fills are pictures, not a checked button

struct TSpan {
    int First = 0;
    int Last = -1; // inclusive
    bool Contains(int X) const { return X >= First && X <= Last; }
};

class TBarLook {
public:
    explicit TBarLook(const TShotRegion& Bar) : FBar(Bar) {
        // The band of rows between the frame's corners, clear of captions' top and bottom.
        FTop = 4;
        FBottom = Bar.Height() - 5;
        FindRowBackgrounds();
        FindDownSpans();
        FindFilledSpans();
        FindFrameLines();
        FindContents();
    }

    void Print() const {
        std::printf("count %zu down ", FContents.size());
        bool Any = false;
        for (size_t K = 0; K < FContents.size(); ++K)
            if (DownSpanOf(FContents[K])) {
                std::printf("%s%zu", Any ? "," : "", K);
                Any = true;
            }
        std::printf("%s\n", Any ? "" : "-");
        for (size_t K = 0; K < FContents.size(); ++K)
            PrintButton(K);
    }

private:
    QRgb At(int X, int Y) const { return FBar.At(X, Y); }

    void FindRowBackgrounds() {
        for (int Y = 0; Y < FBar.Height(); ++Y) {
            std::map<QRgb, int> Counts;
            for (int X = 0; X < FBar.Width(); ++X)
                ++Counts[At(X, Y)];
            QRgb Best = 0;
            int BestCount = -1;
            for (const auto& [Colour, Count] : Counts)
                if (Count > BestCount) {
                    Best = Colour;
                    BestCount = Count;
                }
            FRowBackground.push_back(Best);
        }
    }

    // A down button fills its face, two pixels in from its edges, with a checkerboard.
    bool Checkered(int X) const {
        const QRgb A = At(X, 2);
        const QRgb B = At(X, 3);
        return A != B && At(X + 1, 2) == B && At(X + 1, 3) == A;
    }

    // Every run of at least MinRun columns that On holds for becomes a down button, reaching
    // Before columns before the run and After columns after its end.
    template <class Test> void AddDownSpans(Test On, int MinRun, int Before, int After) {
        int RunStart = -1;
        for (int X = 0; X <= FBar.Width(); ++X) {
            const bool Holds = X < FBar.Width() && On(X);
            if (Holds && RunStart < 0)
                RunStart = X;
            if (!Holds && RunStart >= 0) {
                if (X - RunStart >= MinRun)
                    FDownSpans.push_back({RunStart - Before, X - 1 + After});
                RunStart = -1;
            }
        }
    }

    void FindDownSpans() {
        // The last checkered column pairs with the next one.
        AddDownSpans([this](int X) { return X + 1 < FBar.Width() && Checkered(X); }, MinCheckerRun,
                     2, 3);
    }

    // A style draws a checked tool button's face as an even fill, two pixels in from its top
    // and bottom, unlike the bar's: a raised button's face is a gradient, a hot one's the bar's.
    bool Filled(int X) const {
        const int Low = FBar.Height() - 3;
        const QRgb Top = At(X, 2);
        const QRgb Bottom = At(X, Low);
        return FarApart(Top, FRowBackground[2], FillContrast) &&
               FarApart(Bottom, FRowBackground[Low], FillContrast) &&
               !FarApart(Top, Bottom, GradientStep);
    }

    void FindFilledSpans() {
        AddDownSpans([this](int X) { return !DownSpanAt(X) && Filled(X); }, MinFillRun, 2, 2);
    }

    // A frame's side: one colour from top to bottom of the band, not the face's.
    void FindFrameLines() {
        for (int X = 0; X < FBar.Width(); ++X) {
            const QRgb Colour = At(X, FTop);
            bool Line = Colour != FRowBackground[FTop];
            for (int Y = FTop; Line && Y <= FBottom; ++Y)
                Line = At(X, Y) == Colour;
            FLine.push_back(Line);
        }
    }

    const TSpan* DownSpanAt(int X) const {
        for (const TSpan& Span : FDownSpans)
            if (Span.Contains(X))
                return &Span;
        return nullptr;
    }

    const TSpan* DownSpanOf(const TSpan& Content) const { return DownSpanAt(Content.First); }

    bool IsContent(int X) const {
        if (FLine[X])
            return false;
        const TSpan* Down = DownSpanAt(X);
        for (int Y = FTop; Y <= FBottom; ++Y) {
            const QRgb Pixel = At(X, Y);
            if (!FarApart(Pixel, FRowBackground[Y], ContentContrast))
                continue;
            // The checkerboard's two colours are the down button's face.
            if (Down && (!FarApart(Pixel, At(X, 2), ContentContrast) ||
                         !FarApart(Pixel, At(X, 3), ContentContrast)))
                continue;
            return true;
        }
        return false;
    }

    void FindContents() {
        for (int X = 0; X < FBar.Width(); ++X) {
            if (!IsContent(X))
                continue;
            if (!FContents.empty() && X - FContents.back().Last <= MaxContentGap &&
                DownSpanAt(X) == DownSpanAt(FContents.back().Last))
                FContents.back().Last = X;
            else
                FContents.push_back({X, X});
        }
    }

    bool Raised(const TSpan& Content) const {
        const int X = std::max(0, Content.First - 2);
        const QRgb Top = At(X, FTop);
        const QRgb Bottom = At(X, FBottom);
        return FarApart(Top, Bottom, GradientStep);
    }

    // The nearest frame side in the gap before (Step -1) or after (Step 1) a button's content
    // that no down button owns. The bar's own bevel, at its ends, counts only when asked.
    int NearestLine(int From, int Limit, int Step, bool BarEnds) const {
        for (int X = From; X != Limit; X += Step) {
            const bool BarEnd = X == 0 || X == FBar.Width() - 1;
            if (FLine[X] && !DownSpanAt(X) && (BarEnds || !BarEnd))
                return X;
        }
        return -1;
    }

    unsigned GlyphHash(const TSpan& Content) const {
        unsigned Hash = 2166136261u;
        const int End = std::min(Content.Last + 1, Content.First + GlyphWidth);
        for (int X = Content.First; X < End; ++X)
            for (int Y = 0; Y < FBar.Height(); ++Y)
                Hash = (Hash ^ At(X, Y)) * 16777619u;
        return Hash;
    }

    void PrintButton(size_t K) const {
        const TSpan& Content = FContents[K];
        int Left = -1;
        int Right = -1;
        const char* Look = "flat";
        if (const TSpan* Down = DownSpanOf(Content)) {
            Left = Down->First;
            Right = Down->Last;
            Look = "down";
        } else {
            // A raised button's outline may be the bar's end; a flat one shows a frame only
            // while the mouse is over it, and the bar's bevel is not that frame.
            const bool IsRaised = Raised(Content);
            const int Before = K == 0 ? -1 : FContents[K - 1].Last;
            const int After = K + 1 == FContents.size() ? FBar.Width() : FContents[K + 1].First;
            Left = NearestLine(Content.First - 1, Before, -1, IsRaised);
            Right = NearestLine(Content.Last + 1, After, 1, IsRaised);
            Look = IsRaised ? "raised" : Left >= 0 && Right >= 0 ? "hot" : "flat";
        }
        std::printf("button %zu left ", K);
        if (Left >= 0 && Right >= 0)
            std::printf("%d width %d", Left, Right - Left + 1);
        else
            std::printf("- width -");
        std::printf(" centre %d look %s glyph %08x\n", (Content.First + Content.Last) / 2, Look,
                    GlyphHash(Content));
    }

    const TShotRegion& FBar;
    int FTop = 0;
    int FBottom = 0;
    std::vector<QRgb> FRowBackground;
    std::vector<TSpan> FDownSpans;
    std::vector<bool> FLine;
    std::vector<TSpan> FContents;
};

} // namespace

int main(int argc, char** argv) {
    const auto Bar = ReadShotRegion(argc, argv, "task_bar_look SHOT.png X Y WIDTH HEIGHT");
    if (!Bar)
        return 2;
    if (Bar->Height() < 12) {
        std::fprintf(stderr, "a bar of %d rows is too low to show buttons\n", Bar->Height());
        return 2;
    }
    TBarLook(*Bar).Print();
    return 0;
}
