#pragma once

#include <vector>

class CardItem;

// What the table view tells the stage manager about the player's taps and drops.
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
};
