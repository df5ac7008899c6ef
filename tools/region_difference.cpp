// region_difference A.png AX AY B.png BX BY WIDTH HEIGHT: how many pixels of two rectangles of
// one size, in one screenshot or two, differ clearly ("differing N of M"): anti-aliasing and
// gradients aside, by more than 24 in a channel.
#include "shot_region.h"

int main(int argc, char** argv) {
    const char* Usage = "region_difference A.png AX AY B.png BX BY WIDTH HEIGHT";
    if (argc != 9) {
        std::fprintf(stderr, "usage: %s\n", Usage);
        return 2;
    }
    char* First[] = {argv[0], argv[1], argv[2], argv[3], argv[7], argv[8]};
    char* Second[] = {argv[0], argv[4], argv[5], argv[6], argv[7], argv[8]};
    const auto A = ReadShotRegion(6, First, Usage);
    const auto B = ReadShotRegion(6, Second, Usage);
    if (!A || !B)
        return 2;
    int Differing = 0;
    for (int Y = 0; Y < A->Height(); ++Y)
        for (int X = 0; X < A->Width(); ++X)
            if (FarApart(A->At(X, Y), B->At(X, Y), 24))
                ++Differing;
    std::printf("differing %d of %d\n", Differing, A->Width() * A->Height());
    return 0;
}
