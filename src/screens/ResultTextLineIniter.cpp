/*
 * Copies a line's texts and colours into the widgets, skipping those that are not bound; a single
 * line fills text0 and leaves text1, the cup and text2 untouched.
 */
#include "screens/ResultTextLineIniter.h"

#include "platform/GameObject.h"
#include "platform/Text.h"

void ResultTextLineIniter::Show() {
    if (!line) {
        return;
    }
    if (line->isSingle) {
        if (text0) {
            text0->SetText(line->text);
            text0->SetColor(line->color);
        }
        return;
    }
    if (text1) {
        text1->SetText(line->text);
        text1->SetColor(line->color);
    }
    if (cupObj) {
        cupObj->SetActive(line->showCup);
    }
    if (text2) {
        text2->SetText(line->secondText);
        text2->SetColor(line->secondColor);
    }
}
