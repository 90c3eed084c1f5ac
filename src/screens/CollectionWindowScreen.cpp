/*
 * Fills a window with a title, a row of medals with month labels, and choice buttons. Init stores
 * the content and Build draws it, so Init must run first.
 */
#include "screens/CollectionWindowScreen.h"

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "screens/DialogWindowScreen.h"

void CollectionWindowScreen::Init(const std::string& title, std::vector<Medal> medalsValue,
                                  std::vector<DialogChoice> choicesValue) {
    if (headText) {
        headText->SetText(title);
    }
    medals = std::move(medalsValue);
    // Only choices set before the buttons are made have an effect; later ones leave existing
    // buttons unchanged.
    choices = std::move(choicesValue);
}

void CollectionWindowScreen::Build() {
    // An exact count keeps the indexing below in range, while missing picture or text slots are
    // skipped.
    if (medals.size() != MedalCount) {
        throw std::out_of_range("range error.");
    }
    for (int i = 0; i < MedalCount; ++i) {
        if (i < static_cast<int>(medalImage.size()) && medalImage[i]) {
            medalImage[i]->SetSprite(medals[i].first);
        }
        if (i < static_cast<int>(monthText.size()) && monthText[i]) {
            monthText[i]->SetText(medals[i].second);
        }
    }
    // Made at the first opening and kept, as the result windows keep theirs.
    if (createdButtons.empty()) {
        for (const DialogChoice& choice : choices) {
            createdButtons.push_back(MakeChoiceButton(buttonPref, buttonsRT, choice));
        }
    }
}
