/*
 * Asks the store on each update whether it can save, and switches the notice only when the answer
 * changes.
 */
#include "screens/SaveNotice.h"

#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"

void SaveNotice::Update() {
    const bool show = !platform::PlayerPrefs::CanSave();
    if (notice == nullptr || show == shown_) {
        return;
    }
    shown_ = show;
    notice->SetActive(show);
}
