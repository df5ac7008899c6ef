// The plain-Qt peer with our Qt face in place of its hand-made bar, under the same comparison
// scenarios: what a Qt program pays for the face.

#include "FaceBar.h"
#include "PlainQtProgram.h"

#include <QString>

int main(int argc, char** argv) {
    return plain_qt::RunPlainQtProgram(argc, argv, QStringLiteral("Qt Face Demo"),
                                       [](QMdiArea* Area, QWidget* Parent) -> plain_qt::ChildBar* {
                                           return new qtface::FaceBar(Area, Parent);
                                       });
}
