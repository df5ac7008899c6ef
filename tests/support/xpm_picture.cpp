/*
 * Builds the text of an XPM picture from a palette and a function that gives each pixel's
 * character, and writes text to files.
 */
#include "xpm_picture.h"

#include <QFile>

#include <stdexcept>

std::string XpmText(const std::string& Name, int Width, int Height,
                    const std::vector<std::string>& Palette,
                    const std::function<char(int X, int Y)>& PixelAt) {
    // The first string holds width, height, colour count and characters per pixel: 8 x 4 with two
    // colours gives "8 4 2 1".
    std::string Text = "/* XPM */\nstatic char* " + Name + "[] = {\n\"" + std::to_string(Width) +
                       " " + std::to_string(Height) + " " + std::to_string(Palette.size()) +
                       " 1\",\n";
    for (const std::string& Colour : Palette)
        Text += "\"" + Colour + "\",\n";
    for (int Y = 0; Y < Height; ++Y) {
        Text += '"';
        for (int X = 0; X < Width; ++X)
            Text += PixelAt(X, Y);
        // Only the last row closes the array, so Height must be at least 1.
        Text += Y + 1 < Height ? "\",\n" : "\"};\n";
    }
    return Text;
}

void WriteTextFile(const QString& Path, const std::string& Text) {
    QFile File(Path);
    // Opened without text mode, so line ends are written unchanged. A short write counts as
    // failure too.
    if (!File.open(QIODevice::WriteOnly) ||
        File.write(Text.data(), static_cast<qint64>(Text.size())) !=
            static_cast<qint64>(Text.size()))
        throw std::runtime_error("cannot write " + Path.toStdString());
}
