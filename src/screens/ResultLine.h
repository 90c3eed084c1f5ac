#pragma once

#include <string>
#include <utility>

#include "platform/Math.h"

// One line of a result text: a single part, or a label and a value with an optional cup between them.
class ResultLine {
public:
    ResultLine(std::string text, platform::Color color)
        : text(std::move(text)), color(color), isSingle(true) {}
    ResultLine(std::string text, platform::Color color, bool showCup, std::string secondText,
               platform::Color secondColor)
        : text(std::move(text)),
          color(color),
          showCup(showCup),
          secondText(std::move(secondText)),
          secondColor(secondColor),
          isSingle(false) {}

    const std::string& GetText() const { return text; }
    bool IsSingle() const { return isSingle; }
    platform::Color GetSecondColor() const { return secondColor; }

    std::string text;
    platform::Color color;
    bool showCup = false;
    std::string secondText;
    platform::Color secondColor;
    bool isSingle = true;
};
