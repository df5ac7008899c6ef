// Draws the program's icon at the sizes a desktop theme asks for, from the one piece of pixel
// art that the program carries, exactly as the program gives it to the window system:
//   icon_sizes SOURCE OUTPUT_DIR SIZE...    writes OUTPUT_DIR/SIZE.png for each SIZE
#include <rizeriveva/graphics/Graphics.h>
#include <rizeriveva/graphics/IconFiles.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A size from 1 to 1024 pixels, or 0 when Text is not one.
int SizeFrom(const char* Text) {
    char* End = nullptr;
    const long Size = std::strtol(Text, &End, 10);
    return End != Text && *End == '\0' && Size > 0 && Size <= 1024 ? static_cast<int>(Size) : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    rizeriveva::TIcon Art;
    if (!Art.LoadFromFile(argv[1]) || Art.Width() != Art.Height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    const std::string OutputDir = argv[2];
    for (int I = 3; I < argc; ++I) {
        const int Size = SizeFrom(argv[I]);
        if (Size == 0) {
            std::fprintf(stderr, "not a size: %s\n", argv[I]);
            return 2;
        }
        const std::string Path = OutputDir + "/" + std::to_string(Size) + ".png";
        if (!rizeriveva::SaveIconAtSize(Art, Size, Path)) {
            std::fprintf(stderr, "cannot write %s\n", Path.c_str());
            return 1;
        }
    }
    return 0;
}
