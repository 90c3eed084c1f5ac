#pragma once

#include <vector>

class CardItem;

// Moves, whole seconds and score of the game on the table.
struct GameStatus {
    int moves = 0;
    int seconds = 0;
    int score = 0;
};

// What the table view tells the stage manager about the player's taps and drops, and the status it
// saves with the layout.
class IViewEvents {
public:
    virtual ~IViewEvents() = default;
    // A face-up card was tapped, by the player (isAuto false) or by auto-complete (isAuto true);
    // parentId is the card or pile root it lies on.
    virtual void OnCardTapped(int cardId, int parentId, bool isAuto) = 0;
    // A dragged card was let go; parentId is where the drag began, nearIds the cards and roots near the
    // drop point, nearest first. The flag is always true.
    virtual void OnCardDropped(int cardId, int parentId, const std::vector<int>& nearIds, CardItem* item,
                               bool flag) = 0;
    virtual void OnEmptyStockTapped() = 0;
    // Any press that starts an action.
    virtual void OnUserAction() = 0;
    virtual void OnStockTapped() = 0;
    // The game's status now; all zero before a game is dealt.
    virtual GameStatus CurrentStatus() const = 0;
    // How transparent the table's overlay picture is (it fades in as the player plays).
    virtual float OverlayAlpha() const = 0;
};
