#include "HZTPDemo.h"

#include <rizeriveva/app/Application.h>

int main() {
    using rizeriveva::Application;
    Application->Initialize();
    Application->CreateForm(demo::DemoMain);
    Application->Run();
    return 0;
}
