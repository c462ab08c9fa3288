#pragma once
// The native service module: an outside library that the program opens by an extension id and
// calls by function name with plain values. It answers with a plain value or a rectangle, and it
// may send status events. The game's builds ship none: until one is installed, the module is
// absent and no context can be created. The headless runner may install a recording
// stand-in (RecordingModule).
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::native {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Rectangle&) const = default;
};

// A value handed to or answered by a module function; monostate is "nothing".
using Value = std::variant<std::monostate, bool, int, double, std::string, Rectangle>;

struct StatusEvent {
    std::string code;
    std::string level;
};

// An open connection to the module.
class Context {
public:
    virtual ~Context() = default;
    // Calls the named function of the module.
    virtual Value call(const std::string& function, const std::vector<Value>& arguments) = 0;
    // Where the module's status events go from now on (an empty function drops them).
    void onStatus(std::function<void(const StatusEvent&)> listener) { statusListener_ = std::move(listener); }

protected:
    void sendStatus(const StatusEvent& event) const {
        if (statusListener_) statusListener_(event);
    }

private:
    std::function<void(const StatusEvent&)> statusListener_;
};

class Module {
public:
    virtual ~Module() = default;
    // A context for the extension, or null when the module offers none for it.
    virtual std::shared_ptr<Context> createContext(const std::string& extensionId, const std::string& contextType) = 0;
};

// A context of the installed module; null while the module is absent.
std::shared_ptr<Context> createContext(const std::string& extensionId, const std::string& contextType);

// The current runtime's installed module, or null (absent).
Module* installed();
// Installs a module (null: absent again) and returns the previous one.
std::unique_ptr<Module> install(std::unique_ptr<Module> module);

}  // namespace platform::native
