#pragma once

// Pictures for the files that stored layouts and image lists read, drawn in code.

#include <QString>

#include <functional>
#include <string>
#include <vector>

// The text of an XPM picture, Width x Height, under Name: Palette holds its colour lines, one
// character a pixel ("x c #FF0000", "  c None"), and PixelAt gives each pixel's character.
std::string XpmText(const std::string& Name, int Width, int Height,
                    const std::vector<std::string>& Palette,
                    const std::function<char(int X, int Y)>& PixelAt);

// Writes Text to the file at Path; throws std::runtime_error when it cannot.
void WriteTextFile(const QString& Path, const std::string& Text);
