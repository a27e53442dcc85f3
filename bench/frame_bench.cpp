#include "engine/graphics/draw_list.h"
#include "window/crowd.h"

#include <benchmark/benchmark.h>

namespace lt {
namespace {

class Sway : public Component {
    void update(float) override { node().setAnchoredPosition(node().anchoredPosition() + Vec2{_step = -_step, 0}); }

    float _step = 1.5f;
};

/// Update and draw list, with 100 of the tiles moving. The goal is under 1 ms.
void frameOf1000Nodes(benchmark::State& state) {
    RecordingPlatform platform;
    Crowd crowd(platform, Scene::referenceSize);
    for (size_t i = 0; i < 100; ++i)
        crowd.scene.canvas().children()[i * 5]->add<Sway>();
    DrawList list;
    crowd.scene.draw(list);
    for (auto _ : state) {
        crowd.scene.step(1.0 / 60);
        crowd.scene.draw(list);
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(frameOf1000Nodes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lt

BENCHMARK_MAIN();
