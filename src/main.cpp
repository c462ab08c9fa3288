#include "app/GameApp.h"
#include "app/Run.h"

int main(int argc, char** argv) {
    app::registerGame(app::gameApp());
    return app::run(argc, argv);
}
