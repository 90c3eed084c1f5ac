#pragma once

namespace platform {
class GameObject;
}
class HistoryScreen;

// The landscape arrangements of the windows that end a game and of the statistics window, added to the
// windows their builders made (found by their nodes' names).
namespace landscape_windows {

void ArrangeStats(platform::GameObject* window);
void ArrangeHistory(platform::GameObject* window, HistoryScreen* history);
void ArrangeResult(platform::GameObject* window);
void ArrangeScroll(platform::GameObject* window);
// The win window's band and words, under its node "Content".
void ArrangeWin(platform::GameObject* window);
// A page of text (the rules, the how-to-play page): on its side the text is a wide column that scrolls.
void ArrangeTextPage(platform::GameObject* window);
// A dialog keeps its arrangement; on its side it is drawn at its upright size with full-height buttons.
void ArrangeDialog(platform::GameObject* window);

}  // namespace landscape_windows
