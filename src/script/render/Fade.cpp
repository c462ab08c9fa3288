#include "script/render/Fade.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/DisplayTween.h"

namespace script::render {
namespace {

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::DisplayObject;

// Puts the snapshot of screen in its place; null when the screen has no parent.
std::shared_ptr<Bitmap> replaceBySnapshot(const std::shared_ptr<DisplayObject>& screen) {
    auto* parent = screen->parent();
    if (parent == nullptr) return nullptr;
    const int index = parent->getChildIndex(screen);
    auto photo = std::make_shared<BitmapData>(Fade::SNAPSHOT_WIDTH, Fade::SNAPSHOT_HEIGHT, false,
                                              0xFF000000 | Fade::BG_COLOR);
    photo->draw(*screen, nullptr, nullptr, nullptr, /*smoothing=*/false);
    parent->removeChild(screen);
    auto shown = std::make_shared<Bitmap>(std::move(photo));
    parent->addChildAt(shown, index);
    return shown;
}

void setOffsets(DisplayObject& object, double offset) {
    auto ct = object.colorTransform();
    ct.redOffset = ct.greenOffset = ct.blueOffset = offset;
    object.setColorTransform(ct);
}

void tweenOffsets(const std::shared_ptr<Bitmap>& shown, double to, int frames, int delay) {
    // Start-up registers these; a fade must not stop half done where it did not.
    if (!platform::tween::colorPropertiesRegistered()) platform::tween::registerColorProperties();
    platform::tween::TweenOptions options;
    options.time = frames;
    options.useFrames = true;
    options.transition = "linear";
    options.delay = delay;
    platform::tween::tween(shown, {{"red", to}, {"green", to}, {"blue", to}}, options);
}

void release(Bitmap& shown) {
    if (shown.bitmapData()) shown.bitmapData()->dispose();
    shown.setBitmapData(nullptr);
}

// The screen and snapshot are held weakly: a screen that nobody keeps any more is not brought
// back, and a snapshot that its parent dropped needs no removal.
void endFadeIn(const std::weak_ptr<Bitmap>& weakShown, const std::weak_ptr<DisplayObject>& weakScreen) {
    auto shown = weakShown.lock();
    if (!shown) return;
    if (auto* parent = shown->parent()) {
        const int index = parent->getChildIndex(shown);
        parent->removeChild(shown);
        if (auto screen = weakScreen.lock()) parent->addChildAt(screen, index);
    }
    release(*shown);
}

void endFadeOut(const std::weak_ptr<Bitmap>& weakShown) {
    auto shown = weakShown.lock();
    if (!shown) return;
    shown->removeFromParent();
    release(*shown);
}

}  // namespace

std::shared_ptr<Bitmap> Fade::fadeIn(const std::shared_ptr<DisplayObject>& screen, int frames, int delay) {
    auto shown = replaceBySnapshot(screen);
    if (!shown) return nullptr;
    setOffsets(*shown, MINIMUM);
    platform::tween::Engine::main().addTimeout(frames, endFadeIn, std::weak_ptr<Bitmap>(shown),
                                               std::weak_ptr<DisplayObject>(screen));
    tweenOffsets(shown, 0, frames, delay);
    return shown;
}

void Fade::fadeOut(const std::shared_ptr<DisplayObject>& screen, int frames, int delay) {
    auto shown = replaceBySnapshot(screen);
    if (!shown) return;
    platform::tween::Engine::main().addTimeout(frames, endFadeOut, std::weak_ptr<Bitmap>(shown));
    tweenOffsets(shown, MINIMUM, frames, delay);
}

}  // namespace script::render
