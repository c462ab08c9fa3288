#include "app/LevelPreview.h"
#include "app/Run.h"

int main(int argc, char** argv) {
    app::registerGame(app::levelPreview());
    return app::run(argc, argv);
}
