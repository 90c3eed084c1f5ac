#pragma once

namespace app {

// A still table-green scene with a few painted sprites and a label: what the program shows until the
// game registers its own start-up scene. Registered as "Demo".
void RegisterDemoScene();

}  // namespace app
