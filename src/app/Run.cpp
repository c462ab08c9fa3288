#include "app/Run.h"

#include <cstdio>

namespace app {

int run(int, char**) {
    std::fprintf(stderr, "boltworks: not playable yet\n");
    return 2;
}

}  // namespace app
