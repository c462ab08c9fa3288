// One frame of a 640 x 480 stage with 200 shapes and bitmaps: filled polygons, circles,
// bitmap-filled rectangles and bitmaps, rotated and scaled. Still objects are painted from the
// pictures the display tree keeps of them; the moving variant turns and shifts every object a
// little each frame, so that every object is drawn anew, as bodies in flight are.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace {

using namespace platform::display;

std::shared_ptr<BitmapData> texture() {
    auto t = std::make_shared<BitmapData>(64, 64, false, 0xFF8B5A2B);
    for (int y = 0; y < 64; y += 8) t->fillRect({0, static_cast<double>(y), 64, 3}, 0xFF6B3E1B);
    return t;
}

// kind 0..3: only that kind of object; 4: the mix of all four.
const char* const KINDS[] = {"polygons", "circles", "bitmap-filled rectangles", "bitmaps", "mixed"};

void populate(Stage& stage, const std::shared_ptr<BitmapData>& wood, const std::shared_ptr<BitmapData>& sprite,
              int kind) {
    auto layer = std::make_shared<Sprite>();
    stage.addChild(layer);
    for (int i = 0; i < 200; ++i) {
        std::shared_ptr<DisplayObject> object;
        switch (kind < 4 ? kind : i % 4) {
            case 0: {
                auto s = std::make_shared<Shape>();
                s->graphics().lineStyle(1, 0x423609);
                s->graphics().beginFill(0x3080C0 + i);
                s->graphics().moveTo(-30, -10);
                s->graphics().lineTo(25, -20);
                s->graphics().lineTo(35, 15);
                s->graphics().lineTo(-5, 25);
                s->graphics().lineTo(-30, 10);
                s->graphics().endFill();
                object = s;
                break;
            }
            case 1: {
                auto s = std::make_shared<Shape>();
                s->graphics().beginFill(0xC04030);
                s->graphics().drawCircle(0, 0, 18);
                s->graphics().endFill();
                object = s;
                break;
            }
            case 2: {
                auto s = std::make_shared<Shape>();
                Matrix m;
                m.translate(-32, -32);
                s->graphics().lineStyle(1, 0x423609);
                s->graphics().beginBitmapFill(wood, m, false, true);
                s->graphics().drawRect(-40, -12, 80, 24);
                s->graphics().endFill();
                object = s;
                break;
            }
            default:
                object = std::make_shared<Bitmap>(sprite, true);
                break;
        }
        object->setX(20 + (i * 37) % 600);
        object->setY(20 + (i * 53) % 440);
        object->setRotation((i * 29) % 360);
        object->setScaleX(0.6 + (i % 5) * 0.2);
        object->setScaleY(0.7 + (i % 3) * 0.2);
        layer->addChild(object);
    }
}

void BM_DrawStageFrame(benchmark::State& state) {
    Stage stage(640, 480);
    auto wood = texture();
    auto sprite = std::make_shared<BitmapData>(32, 32, true, 0xC0309030);
    populate(stage, wood, sprite, static_cast<int>(state.range(0)));
    BitmapData screen(640, 480, false);
    for (auto _ : state) {
        stage.renderTo(screen);
        benchmark::DoNotOptimize(screen.surface());
    }
    state.SetLabel(std::string("640x480, 200 ") + KINDS[state.range(0)]);
}
BENCHMARK(BM_DrawStageFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_DrawMovingStageFrame(benchmark::State& state) {
    Stage stage(640, 480);
    auto wood = texture();
    auto sprite = std::make_shared<BitmapData>(32, 32, true, 0xC0309030);
    populate(stage, wood, sprite, static_cast<int>(state.range(0)));
    auto layer = std::static_pointer_cast<Sprite>(stage.getChildAt(0));
    BitmapData screen(640, 480, false);
    double step = 0;
    for (auto _ : state) {
        step += 1;
        for (const auto& object : layer->children()) {
            object->setRotation(object->rotation() + 1.5);
            object->setX(object->x() + (std::fmod(step, 2) == 0 ? 0.37 : -0.37));
        }
        stage.renderTo(screen);
        benchmark::DoNotOptimize(screen.surface());
    }
    state.SetLabel(std::string("640x480, 200 moving ") + KINDS[state.range(0)]);
}
BENCHMARK(BM_DrawMovingStageFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A frame in the middle of a screen change: the stage shows a full-screen photograph whose
// red, green and blue offsets are half way to black.
void BM_DrawFadingScreenFrame(benchmark::State& state) {
    Stage stage(640, 480);
    auto photo = std::make_shared<BitmapData>(700, 525, false, 0xFF336699);
    photo->fillRect({40, 40, 300, 200}, 0xFFDDAA33);
    auto shown = std::make_shared<Bitmap>(photo);
    ColorTransform ct;
    ct.redOffset = ct.greenOffset = ct.blueOffset = -128;
    shown->setColorTransform(ct);
    stage.addChild(shown);
    BitmapData screen(640, 480, false);
    for (auto _ : state) {
        stage.renderTo(screen);
        benchmark::DoNotOptimize(screen.surface());
    }
}
BENCHMARK(BM_DrawFadingScreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
