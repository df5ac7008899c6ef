// The plain-Qt peer of the demonstration, under the same comparison scenarios.

#include "PlainQtProgram.h"
#include "TaskRow.h"

#include <QString>

int main(int argc, char** argv) {
    return plain_qt::RunPlainQtProgram(argc, argv, QStringLiteral("Peer Demo"),
                                       [](QMdiArea* Area, QWidget* Parent) -> plain_qt::ChildBar* {
                                           return new peer::TaskRow(Area, Parent);
                                       });
}
