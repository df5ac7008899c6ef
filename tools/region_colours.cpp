// region_colours FILE.png X Y WIDTH HEIGHT: how many clearly different colours a rectangle of
// a screenshot holds ("colours N"); a surface that was painted afresh in one colour holds one.
#include "shot_region.h"

#include <vector>

int main(int argc, char** argv) {
    const auto Region = ReadShotRegion(argc, argv, "region_colours FILE.png X Y WIDTH HEIGHT");
    if (!Region)
        return 2;
    std::vector<QRgb> Seen;
    for (int Y = 0; Y < Region->Height(); ++Y)
        for (int X = 0; X < Region->Width(); ++X) {
            const QRgb Colour = Region->At(X, Y);
            bool Known = false;
            for (QRgb Other : Seen)
                Known = Known || !FarApart(Colour, Other, 8);
            if (!Known)
                Seen.push_back(Colour);
        }
    std::printf("colours %zu\n", Seen.size());
    return 0;
}
