#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
class CanvasScaler;
class GameObject;
class RectTransform;
}  // namespace platform

// The screen's shape as the layouts see it: the longer side over the shorter, at least 1.
float ScreenAspectRatio();

// Which of the four designed value sets a screen of aspect r takes: above 2 a tall phone, exactly 2 an
// 18:9 phone, up to 1.5 a tablet, anything between an ordinary phone.
enum class AspectClass { Normal, Equal2, Large2, Tablet };
AspectClass ClassifyAspect(float ratio);

enum class LayoutSupportType { LayoutElement = 0, HorizontalOrVerticalLayoutGroup = 1 };

struct LayoutValue {
    float minWidth = 0;
    float minHeight = 0;
    bool useDefaultValue = true;
    bool useRateRect = false;
};

struct HorizontalOrVerticalLayoutValue {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    float spacing = 0;
    bool useDefaultValue = true;
};

// Gives the layout element or layout group on its object the value set of the screen's aspect class.
class LayoutSupportDisplay : public platform::Component {
public:
    LayoutSupportType layoutSupportType = LayoutSupportType::LayoutElement;
    platform::RectTransform* rectTarget = nullptr;
    LayoutValue layoutNormalRatio;
    LayoutValue layoutLarge2Ratio;
    LayoutValue layoutEqual2Ratio;
    LayoutValue layoutTabletRatio;
    HorizontalOrVerticalLayoutValue layoutGroupNormalRatio;
    HorizontalOrVerticalLayoutValue layoutGroupLarge2Ratio;
    HorizontalOrVerticalLayoutValue layoutGroupEqual2Ratio;
    HorizontalOrVerticalLayoutValue layoutGroupTabletRatio;
    bool reapplyEachFrame = false;

    void Start() override { Apply(); }
    void Update() override;
    void Apply();
    // The class whose set the last Apply used.
    AspectClass Chosen() const { return chosen_; }

private:
    AspectClass chosen_ = AspectClass::Normal;
};

// Gives a canvas the reference resolution its screen asks for: a larger one on big screens, the tablet
// one on squarish screens, and, with onlyLandscape, the landscape ones only while the layout is landscape.
class ResolutionTablet : public platform::Component {
public:
    static constexpr float TabletRatio = 1.5f;

    platform::Vector2 resolution{1500, 1500};
    platform::Vector2 resolutionTablet{1500, 1500};
    bool onlyLandscape = false;
    // A desktop window may be of the other shape than the layout (a held orientation): then the
    // reference is fitted whole into the window instead of following one side.
    bool fitOtherShape = false;

    void Start() override;
    void Update() override;
    float RatioResolution() const { return ratioResolution_; }

private:
    platform::CanvasScaler* scaler_ = nullptr;
    platform::Vector2 originalReference_;
    float ratioResolution_ = 1;
    // The portrait layout was last fitted into a landscape window.
    bool fittedOtherShape_ = false;
};

// Gives a canvas its own reference while the layout is landscape (the tablet one on squarish screens),
// fitted whole into a window of the other shape.
void AddLandscapeReference(platform::GameObject* canvas, platform::Vector2 landscape,
                           platform::Vector2 tablet);

// Sizes the portrait and landscape rectangles of a layout by the screen's shape at start.
class OrientationLayoutScaler : public platform::Component {
public:
    platform::RectTransform* canvasRect = nullptr;
    platform::RectTransform* port = nullptr;
    platform::RectTransform* land = nullptr;

    void Start() override;

private:
    float screenWidth_ = 0;
    float screenHeight_ = 0;
};

// A layout element as wide as the layout of the orientation wants.
class LayoutResolution : public platform::Component {
public:
    static constexpr float PortraitWidth = 1200;
    static constexpr float LandscapeWidth = 1700;
    void Update() override;
};

// A component with no behaviour; the statistics screen carries it.
class StatsSmartOrientation : public platform::Component {};

// Shrinks its rectangle (never grows it) to fit its parent with a margin: a window drawn for a tall
// screen on a landscape one.
class ShrinkToFitParent : public platform::Component {
public:
    float margin = 30;
    void Start() override { Update(); }
    void Update() override;
};

// Window pixels of one point, the unit a fingertip is measured in: the shorter side of a phone spans 360
// points, that of a tablet (aspect up to 1.5) 768, whichever way the device is held.
float PointPixels();

// Keeps its control's touch rectangle at least `points` points on each side on screen, centred on the
// control, through an invisible child that takes the presses around the drawn picture (which keeps its
// size): a control drawn small on a small or far-scaled screen is still easy to hit.
class MinimumTouchSize : public platform::Component {
public:
    static constexpr float FingerPoints = 44;
    static constexpr const char* AreaName = "TouchArea";
    float points = FingerPoints;

    void Start() override;
    void Update() override;

private:
    platform::RectTransform* area_ = nullptr;
};

// Gives every control under root that takes a press (a click or a press handler) a MinimumTouchSize.
void GiveMinimumTouchSize(platform::GameObject* root);
