// Every test of every test program runs in a runtime of its own, as a session of the game
// does, so that no test sees what another left behind, whatever their order.
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/Runtime.h"

namespace {

class RuntimePerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { runtime_ = std::make_unique<platform::runtime::Runtime>(); }
    void OnTestEnd(const testing::TestInfo&) override { runtime_.reset(); }

    std::unique_ptr<platform::runtime::Runtime> runtime_;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new RuntimePerTest);
    return true;
}();

}  // namespace
