/*
 * Shows and hides effects by switching their owner object, and makes an image or a text blink by
 * running alpha up and down over the colour first read from it.
 */
#include "table/Effects.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"

void SimpleEffectAbstract::start() {
    Owner().SetActive(true);
}

void SimpleEffectAbstract::stop() {
    Owner().SetActive(false);
}

void BlinkEffect::start() {
    if (!taken_) {
        taken_ = true;
        image = GetComponent<platform::Image>();
        if (image != nullptr) {
            baseColor = image->GetColor();
        }
    }
    alpha = 0.2f;
    // Paints the first alpha before the object is shown, so that it does not appear with an old
    // one.
    Step();
    Owner().SetActive(true);
}

void BlinkEffect::Update() {
    Step();
}

void BlinkEffect::Step() {
    // The turn comes on the step after a limit is reached, so alpha can run slightly past 0 or 1.
    if (alpha >= 1) {
        direction = -1;
    }
    if (alpha <= 0) {
        direction = 1;
    }
    alpha += speed * platform::Time::DeltaTime() * direction;
    if (image != nullptr) {
        platform::Color c = baseColor;
        c.a = alpha;
        image->SetColor(c);
    }
}

void BlinkTextEffect::Start() {
    text = GetComponent<platform::Text>();
    if (text != nullptr) {
        baseColor = text->GetColor();
    }
    // At 1 the first Update turns downwards, so the text fades from full.
    alpha = 1;
}

void BlinkTextEffect::Update() {
    if (alpha >= 1) {
        direction = -1;
    }
    if (alpha <= 0) {
        direction = 1;
    }
    alpha += speed * platform::Time::DeltaTime() * direction;
    if (text != nullptr) {
        platform::Color c = baseColor;
        c.a = alpha;
        text->SetColor(c);
    }
}
