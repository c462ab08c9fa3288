#include "app/GameApp.h"
#include "app/Run.h"

// Under the leak checker: the leaks that the font library keeps on purpose are suppressed
// (platform/display/TextField.cpp), and saying so on standard error would be noise in a run
// whose standard error is its report.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    app::registerGame(app::gameApp());
    return app::run(argc, argv);
}
