#pragma once

namespace platform {
class GameObject;
}
class SolitaireStageViewHelperClass;
class StageView;

// What the table canvas builder made.
struct TableViewParts {
    platform::GameObject* canvas = nullptr;
    SolitaireStageViewHelperClass* view = nullptr;  // on "Stage Vew Helper"
    StageView* stageView = nullptr;                 // on "Stage View"
};

// Registers the card template ("CardItem") and the sound template ("SoundSystem").
void RegisterTableTemplates();

// Builds the table canvas of the "Stage" scene: background, "Stage View", "Stage Vew Helper" with the
// seven tableau roots, four foundations, stock and waste, the template card and the drag point.
// Needs the art assets registered; registers the templates when missing.
TableViewParts BuildTableCanvas(platform::GameObject* parent = nullptr);

// Gives a canvas the table's landscape reference, so that on its side it scales as the table does.
void AddTableLandscapeReference(platform::GameObject* canvas);
// Moves the roots to their portrait or landscape, right- or left-handed places.
void ApplyTableAnchors(SolitaireStageViewHelperClass& view, bool portrait, bool leftHand);
