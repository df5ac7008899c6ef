#include "Application.h"
#include "HZTPDemo.h"

int main() {
    Application->Initialize();
    Application->CreateForm(DemoMain);
    Application->Run();
    return 0;
}
