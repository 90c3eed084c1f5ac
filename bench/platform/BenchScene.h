#pragma once

namespace platform::bench {

// A table-like scene: 300 nodes, of which `moving` sprites move every frame, and 30 labels.
void BuildScene(int moving = 60);

}  // namespace platform::bench
