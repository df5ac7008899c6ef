#include "HZTPDemo.h"

#include <rizeriveva/app/Application.h>

int main() {
    using rizeriveva::Application;
    // The name of the desktop entry that installs with the program, so that a desktop shows its
    // windows under the entry's name and icon.
    Application->SetDesktopId(RIZ_DEMO_DESKTOP_ID);
    Application->Initialize();
    Application->CreateForm(demo::DemoMain);
    Application->Run();
    return 0;
}
