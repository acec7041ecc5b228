#include "game/drink_line_handl.h"

namespace brimmora {

void DrinkLineHandl::start() {
    if (!SpList.empty()) startRoutine(animate());
}

engine::Routine DrinkLineHandl::animate() {
    std::size_t index = 0;
    while (true) {
        if (spRender && !SpList.empty()) spRender->sprite = SpList[index % SpList.size()];
        ++index;
        if (index >= SpList.size()) index = 0;
        co_await engine::waitSeconds(stepSecond);
    }
}

}  // namespace brimmora
