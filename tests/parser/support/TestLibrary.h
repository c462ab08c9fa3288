#pragma once
// A picture library for the runtime's tests. A symbol named "Box_WxH" is a filled rectangle
// of W x H pixels whose own origin lies 10 pixels right of and 5 below its top-left corner
// (so placing by pivot is seen to ignore the symbol's origin); the joint markers are small
// circles. Installed as the program's library for the life of the object.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/SymbolLookup.h"

namespace parser::testing {

class TestLibrary : public platform::display::SymbolLookup {
public:
    TestLibrary();
    ~TestLibrary() override;

    std::shared_ptr<platform::display::DisplayObject> create(std::string_view name) const override;
    bool has(std::string_view name) const override;
    std::vector<std::string> names() const override;

    // Names asked for through create, in order.
    mutable std::vector<std::string> created;

private:
    const platform::display::SymbolLookup* previous_;
};

}  // namespace parser::testing
