/*
 * Shows the outcome of a daily game. Init copies its arguments and the won flag, and Build then
 * uses them to show the logo, write the date, record the medal and make the buttons. The date
 * comes straight from GameSettings at build time, so the calendar month and day must be set by
 * then.
 */
#include "screens/ScrollWindowScreen.h"

#include <cctype>

#include "persistence/GameSettings.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"
#include "table/SolitaireStageViewHelperClass.h"

const std::array<std::string, 12> ScrollWindowScreen::monthNames{
    "January", "Fabruary", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

void ScrollWindowScreen::Init(std::optional<ResultLine> headValue, std::vector<ResultLine> linesValue,
                              bool flag, std::vector<DialogChoice> choicesValue) {
    head = std::move(headValue);
    lines = std::move(linesValue);
    scoreFlag = flag;
    choices = std::move(choicesValue);
    hasHead = head.has_value();
    isWon = GameSettings::Instance().isGameWon;
}

std::string ScrollWindowScreen::DateText(int month, int day) {
    if (month < 1 || month > 12) {
        return {};
    }
    std::string name = monthNames[month - 1];
    for (char& c : name) {
        // toupper is undefined for negative values, which a plain char may hold, hence the cast to
        // unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name + " " + std::to_string(day);
}

void ScrollWindowScreen::Build() {
    auto& settings = GameSettings::Instance();
    if (isWon && winLogoObj) {
        winLogoObj->SetActive(true);
    }
    if (dateText) {
        dateText->SetText(DateText(settings.calendarGameMonth, settings.calendarGameDay));
    }
    if (isWon && tableView != nullptr) {
        tableView->SaveMedalCurrentMonth();
    }
    // Buttons are made once; a later Build neither adds duplicates nor renames the first.
    if (createdButtons.empty()) {
        for (const DialogChoice& choice : choices) {
            createdButtons.push_back(MakeChoiceButton(buttonPref, buttonsRT, choice));
        }
        if (!createdButtons.empty() && createdButtons.front() != nullptr && !returnButtonName.empty()) {
            createdButtons.front()->SetName(returnButtonName);
        }
    }
}
