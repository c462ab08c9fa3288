#pragma once
// The owner of frame-delayed calls. A level holds one; when the level is destroyed (the Owner
// goes away) or calls reset(), every call it scheduled before that does nothing.
#include <memory>

namespace platform::tween {

class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // Cancels every call scheduled for this owner so far; later calls run as usual.
    void reset() { token_ = std::make_shared<char>(); }

    // What a pending call keeps: it runs only while this is still alive.
    std::weak_ptr<const void> token() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace platform::tween
