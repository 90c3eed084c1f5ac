#pragma once

class ICardListSource;
class GameLogic;

// Told when a game is dealt or restarted on the table (the diagnostics compare the two from then on).
class IDealWatcher {
public:
    virtual ~IDealWatcher() = default;
    virtual void OnDealt(ICardListSource* view, GameLogic* logic) = 0;
};
