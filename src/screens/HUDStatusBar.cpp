/*
 * Keeps a move count, a time and a score, and writes them to their labels as they are set. A value
 * is stored before its label is checked, so a bar without that label still returns it from its
 * getter. Visibility switches the containers and leaves the values alone.
 */
#include "screens/HUDStatusBar.h"

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/HUDController.h"

void StatusBar::SetMove(int value) {
    move = value;
    if (moveText != nullptr) {
        moveText->SetText("Moves:" + std::to_string(value));
    }
}

void StatusBar::SetTime(int seconds) {
    time = seconds;
    if (timeText != nullptr) {
        timeText->SetText("Time:" + HUDController::FormatClock(seconds));
    }
}

void StatusBar::SetScore(int value) {
    score = value;
    if (scoreText != nullptr) {
        scoreText->SetText("Score:" + std::to_string(value));
    }
}

void StatusBar::SetVisibility(bool moves, bool clock, bool points) {
    if (moveTextContainer != nullptr) {
        moveTextContainer->SetActive(moves);
    }
    if (timeTextContainer != nullptr) {
        timeTextContainer->SetActive(clock);
    }
    if (scoreTextContainer != nullptr) {
        scoreTextContainer->SetActive(points);
    }
}
