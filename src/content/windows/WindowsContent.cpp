/*
 * Builds in code the windows that lie over the card table, with no scene or prefab files: each
 * builder puts together a tree of nodes, adds the screen component that drives it and stores
 * pointers to the labels and rows the component will fill. RegisterWindowsContent publishes
 * settings and template builders by name, and BuildPopUpWindow assembles the canvas, the main menu
 * and six hidden windows for PopUpManager. Registration has to come first, because the statistics
 * window makes its buttons from the ChoiceButton template while it is being built. Positions are
 * offsets from a parent's centre unless anchors are set explicitly, with y growing upwards.
 */
#include "content/windows/WindowsContent.h"

#include <memory>
#include <string>

#include "ads/AdsController.h"
#include "ads/AdsControllerSettings.h"
#include "content/art/UiSprites.h"
#include "content/windows/HistoryCharts.h"
#include "content/windows/LandscapeWindows.h"
#include "content/windows/MainMenuContent.h"
#include "content/windows/WindowParts.h"
#include "content/windows/WindowArt.h"
#include "content/windows/WindowsLayout.h"
#include "content/windows/WindowsTexts.h"
#include "orientation/ScreenShapes.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Layout.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "screens/BackScreen.h"
#include "screens/DialogWindowScreen.h"
#include "screens/UIAnimation.h"
#include "screens/DialogWindowsBuilder.h"
#include "screens/HistoryScreen.h"
#include "screens/InputWindowScreen.h"
#include "screens/ManualScreen.h"
#include "screens/PopUpAnimator.h"
#include "screens/PopUpManager.h"
#include "screens/RateUsController.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"
#include "screens/ResultWindowScreen.h"
#include "screens/ScrollWindowScreen.h"
#include "screens/StatsGroup.h"
#include "screens/StatsScreen.h"
#include "screens/WinWindowsScreen.h"
#include "screens/WindowSettings.h"
#include "table/SoundButton.h"

namespace L = windows_layout;
using namespace platform;
using namespace window_parts;

namespace {

// A window: full-screen, a dimmed backdrop that swallows presses meant for the table, and a panel
// with a title band. Returns the panel.
// Landscape screens get a wider reference of their own, so a window keeps a readable size there.
void AddWindowLandscapeReference(GameObject* canvas) {
    // Shared by the pop-up canvas and by a message box that has its own canvas, so that windows on
    // both scale alike when the screen is turned.
    AddLandscapeReference(canvas, L::LandscapeReference, L::LandscapeReferenceTablet);
}

// The node names are a contract: other builders find parts by the paths Header/Title and
// Panel/Buttons, so renaming a node here breaks those lookups. The size is the outer size of the
// panel, and callers place their own content relative to its centre.
GameObject* WindowFrame(GameObject* window, const std::string& title, Vector2 size) {
    GameObject* backdrop = Stretch("Backdrop", window);
    backdrop->AddComponent<Image>()->SetColor(L::Backdrop);
    GameObject* panel = Node("Panel", window, {0, 0}, size);
    // A window taller than a landscape screen shrinks to fit it.
    panel->AddComponent<ShrinkToFitParent>()->margin = L::FitMargin;
    Picture(panel, window_art::Panel(size), {0.98f, 0.97f, 0.94f, 1});
    const Vector2 bandSize{size.x - 60, L::HeaderHeight};
    // The band hangs 24 units below the panel's top edge. For the 640 high dialog its centre is
    // 640 / 2 - 120 / 2 - 24 = 236, so it covers 176 to 296 and content has to stay below 176.
    GameObject* band = Node("Header", panel, {0, size.y / 2 - L::HeaderHeight / 2 - 24}, bandSize);
    Picture(band, window_art::Header(bandSize), {0.15f, 0.55f, 0.3f, 1})->SetRaycastTarget(false);
    // The label is created even for an empty title, because the dialog and input windows fetch it
    // afterwards and set their heading through it.
    Label(band, "Title", title, L::TitleFont, L::HeadInk, TextAnchor::MiddleCenter, {0, 0},
          {size.x - 100, L::HeaderHeight}, true);
    return panel;
}

// Returns the empty row for the caller to fill, either at once through AddChoice or later by a
// screen that keeps it as buttonsRT. It needs the same size that was given to WindowFrame, as the
// row is placed from the panel's bottom edge: for the 640 high dialog the centre is -320 + 50 + 65
// = -205, so the row covers -270 to -140.
RectTransform* ButtonRow(GameObject* panel, Vector2 panelSize) {
    GameObject* row =
        Node("Buttons", panel, {0, -panelSize.y / 2 + L::ButtonRowBottom + L::ButtonRowHeight / 2},
             {panelSize.x - 60, L::ButtonRowHeight});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = L::ButtonSpacing;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // The group sizes its children from their LayoutElement and does not stretch them to fill the
    // row. A button without preferred sizes would therefore lose the size its node was created
    // with.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return &row->Transform();
}

GameObject* NewWindow(const std::string& name, GameObject* holder) {
    GameObject* window = Stretch(name, holder);
    // Switched off before the builder adds anything, so a half-built window does not show and it
    // stays hidden until something activates it. The rule and manual pages do not come through
    // here and are active as soon as they are built.
    window->SetActive(false);
    return window;
}

// Template for the buttons in the windows' rows. It leaves the caption empty and hands the image,
// the text and the whole set of skins to ResultButtonIniter, which lets one template serve
// differently coloured buttons.
GameObject* BuildChoiceButton(GameObject* parent) {
    auto ui = Ui();
    GameObject* node = Node("ChoiceButton", parent, {0, 0}, L::ButtonSize);
    auto* element = node->AddComponent<LayoutElement>();
    element->preferredWidth = L::ButtonSize.x;
    element->preferredHeight = L::ButtonSize.y;
    auto* initer = node->AddComponent<ResultButtonIniter>();
    // The skins are drawn for this exact size. Code that changes the button's width has to replace
    // the set as well, as BuildStatsScreen does.
    initer->skin = window_art::ButtonSkins(L::ButtonSize);
    initer->image = Picture(node, initer->skin[0], {0.36f, 0.42f, 0.49f, 1});
    GameObject* caption = Stretch("Label", node);
    auto* text = caption->AddComponent<Text>();
    text->SetFontSize(L::ButtonFont);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The caption covers the whole button, so it must not be a raycast target, or it would take
    // the presses meant for the button beneath it.
    text->SetRaycastTarget(false);
    initer->text = text;
    node->AddComponent<SoundButton>();
    return node;
}

// Template for one line of the daily window. text0 is centred over the full 800 units, while text1
// and text2 sit at the left and right of the same space, so filling text0 together with the pair
// would print one over the other.
GameObject* BuildResultLineView(GameObject* parent) {
    GameObject* node = Node("ResultLineView", parent, {0, 0}, {800, 70});
    auto* line = node->AddComponent<ResultTextLineIniter>();
    line->text0 = Label(node, "Text0", "", L::BodyFont, L::Ink, TextAnchor::MiddleCenter, {0, 0}, {800, 70});
    line->text1 = Label(node, "Text1", "", L::BodyFont, L::Ink, TextAnchor::MiddleLeft, {-180, 0}, {420, 70});
    line->text2 =
        Label(node, "Text2", "", L::BodyFont, L::Ink, TextAnchor::MiddleRight, {200, 0}, {380, 70}, true);
    // The cup spans 28 to 92, just where the box of text1 ends at 30. The box of text2 starts at
    // 10 but its text is aligned right, so a short value stays clear of the cup. It is hidden
    // until a line needs it.
    GameObject* cup = Node("Cup", node, {60, 0}, {64, 64});
    auto ui = Ui();
    Picture(cup, ui ? ui->iconCup : nullptr, L::Gold)->SetRaycastTarget(false);
    cup->SetActive(false);
    line->cupObj = cup;
    return node;
}

// A page of text with a back button, for the rules and the how-to-play page.
GameObject* TextPage(GameObject* parent, const std::string& name, const std::string& title,
                     const std::string& body) {
    // Made with Stretch rather than NewWindow, so the page is visible from the moment its template
    // is built.
    GameObject* window = Stretch(name, parent);
    GameObject* panel = WindowFrame(window, title, L::RulesSize);
    // The height leaves out two header heights and two button rows: 1600 - 240 - 260 = 1100.
    // Centred at -30, the text runs from 520 down to -580, between the band's lower edge at 656
    // and the top of the buttons at -620. Longer text needs a smaller font or a taller page.
    Label(panel, "Body", body, L::RulesFont, L::Ink, TextAnchor::UpperLeft, {0, -30},
          {L::RulesSize.x - 120, L::RulesSize.y - 2 * L::HeaderHeight - 2 * L::ButtonRowHeight});
    ButtonRow(panel, L::RulesSize);
    return window;
}

// Makes one button from the registered ChoiceButton template and returns it, so the caller can
// rename or resize it. The skin is an index into the set that BuildChoiceButton assigns, and the
// action is moved into the button's choice.
GameObject* AddChoice(RectTransform* row, const std::string& label, int skin, std::function<void()> action) {
    return MakeChoiceButton("ChoiceButton", row, DialogChoice(label, skin, std::move(action)));
}

GameObject* BuildRuleWindow(GameObject* parent) {
    GameObject* window = TextPage(parent, "RuleWindow", "RULES", texts::Rules);
    auto* back = window->AddComponent<BackToHelpScreen>();
    // The lambda keeps a plain pointer to the component. That holds because the button is a
    // descendant of the window that owns the component.
    AddChoice(&window->Find("Panel/Buttons")->Transform(), "Back", 0, [back] { back->OnBack(); });
    landscape_windows::ArrangeTextPage(window);
    return window;
}

GameObject* BuildManualWindow(GameObject* parent) {
    GameObject* window = TextPage(parent, "ManualWindow", "HOW TO PLAY", texts::HowToPlay);
    auto* manual = window->AddComponent<ManualScreen>();
    auto* row = &window->Find("Panel/Buttons")->Transform();
    // Buttons appear from left to right in the order they are added, so Rules stands before Back.
    AddChoice(row, "Rules", 4, [manual] { manual->OnRule(); });
    AddChoice(row, "Back", 0, [manual] { manual->OnBack(); });
    landscape_windows::ArrangeTextPage(window);
    return window;
}

// Template for the message box, separate from the dialog window in the pop-up stack. It can live
// under a given parent or stand alone as a root object.
GameObject* BuildMessageBox(GameObject* parent) {
    GameObject* root = GameObject::Create("DialogWindow", parent);
    // Without a parent there is no canvas to draw on, so the box brings its own. Its sorting order
    // of 300 puts it above the pop-up canvas at 200, and the scaler values match that canvas so
    // both show the same sizes. With a parent, the parent's canvas and scaling apply.
    if (!parent) {
        root->AddComponent<Canvas>()->SetSortingOrder(L::MessageBoxSortingOrder);
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution(L::ReferenceResolution);
        scaler->SetMatchWidthOrHeight(L::MatchWidthOrHeight);
        AddWindowLandscapeReference(root);
    }
    // The component sits on the root while the visible parts sit in the container, so hiding the
    // box does not deactivate the component that has to show it again.
    auto* base = root->AddComponent<DialogWindowsBase>();
    GameObject* container = Stretch("Container", root);
    GameObject* panel = WindowFrame(container, "", L::DialogSize);
    // A message box has no title: its text stands alone above the buttons.
    panel->Find("Header")->SetActive(false);
    base->container = container;
    base->message = Label(panel, "Message", "", L::BodyFont, L::Ink, TextAnchor::MiddleCenter, {0, 90},
                          {L::DialogSize.x - 100, 380});
    auto* row = ButtonRow(panel, L::DialogSize);
    auto ui = Ui();
    // Three buttons are made in advance and kept in dialogButtons from left to right, hidden until
    // needed. They are 250 wide because three of them and two gaps take 3 * 250 + 2 * 40 = 830 of
    // the row's 860 units; at the usual 320 they would need 1040.
    for (int i = 0; i < 3; ++i) {
        GameObject* node = Node("Row " + std::to_string(i), &row->Owner(), {0, 0}, {250, L::ButtonSize.y});
        auto* element = node->AddComponent<LayoutElement>();
        element->preferredWidth = 250;
        element->preferredHeight = L::ButtonSize.y;
        Picture(node, window_art::ButtonSkins({250, L::ButtonSize.y})[4], {0.2f, 0.5f, 0.8f, 1});
        auto* button = node->AddComponent<DialogButton>();
        node->AddComponent<SoundButton>();
        GameObject* caption = Stretch("Label", node);
        button->label = caption->AddComponent<Text>();
        button->label->SetFontSize(L::ButtonFont);
        button->label->SetFontStyle(FontStyle::Bold);
        button->label->SetAlignment(TextAnchor::MiddleCenter);
        button->label->SetRaycastTarget(false);
        base->dialogButtons.push_back(button);
        node->SetActive(false);
    }
    // Hides the panel and backdrop together, so an unused box neither darkens the screen nor
    // blocks presses.
    container->SetActive(false);
    return root;
}

GameObject* BuildDialogScreen(GameObject* holder) {
    GameObject* window = NewWindow("DialogScreen", holder);
    GameObject* panel = WindowFrame(window, "", L::DialogSize);
    auto* dialog = window->AddComponent<DialogWindowScreen>();
    // The heading is the label WindowFrame created with empty text, reached by its path under the
    // panel.
    dialog->headText = panel->Find("Header/Title")->GetComponent<Text>();
    dialog->infoText = Label(panel, "Info", "", L::BodyFont, L::Ink, TextAnchor::MiddleCenter, {0, 40},
                             {L::DialogSize.x - 100, 320});
    // Names the template for this window's buttons. The row stays empty here, and the text must
    // match the name used in RegisterWindowsContent.
    dialog->buttonPref = "ChoiceButton";
    dialog->buttonsRT = ButtonRow(panel, L::DialogSize);
    landscape_windows::ArrangeDialog(window);
    return window;
}

// The dialog layout with an entry box in place of the message. The box covers 5 to 115 and the
// hint -100 to -20, which leaves both clear of the header at 176 and of the buttons at -140.
GameObject* BuildInputScreen(GameObject* holder) {
    GameObject* window = NewWindow("InputScreen", holder);
    GameObject* panel = WindowFrame(window, "", L::DialogSize);
    auto* input = window->AddComponent<InputWindowScreen>();
    input->headText = panel->Find("Header/Title")->GetComponent<Text>();
    GameObject* box = Node("InputField", panel, {0, 60}, {L::DialogSize.x - 200, 110});
    Picture(box, nullptr, {1, 1, 1, 1});
    auto* field = box->AddComponent<platform::InputField>();
    // Entry stops at six characters.
    field->characterLimit = 6;
    field->SetTextComponent(Label(box, "Text", "", L::TitleFont, L::Ink, TextAnchor::MiddleCenter, {0, 0},
                                  {L::DialogSize.x - 220, 110}));
    input->field = field;
    input->hintText = Label(panel, "Hint", "", L::BodyFont, L::Ink, TextAnchor::MiddleCenter, {0, -60},
                            {L::DialogSize.x - 100, 80});
    input->buttonPref = "ChoiceButton";
    input->buttonsRT = ButtonRow(panel, L::DialogSize);
    landscape_windows::ArrangeDialog(window);
    return window;
}

GameObject* BuildResultScreen(GameObject* holder) {
    auto ui = Ui();
    GameObject* window = NewWindow("WinNormalScreen", holder);
    GameObject* panel = WindowFrame(window, "YOU WIN!", L::ResultSize);
    auto* result = window->AddComponent<ResultWindowScreen>();
    // Height of the column heads measured from the panel's centre: 980 / 2 - 190 = 300. The table
    // rows and the record line below are all placed from this value.
    const float top = L::ResultSize.y / 2 - L::ResultTableTop;
    const Vector2 cell{260, 90};
    Label(panel, "This Game", "THIS GAME", 30, L::SoftInk, TextAnchor::MiddleCenter,
          {L::ResultColumns[1], top}, cell, true);
    Label(panel, "Best", "BEST", 30, L::SoftInk, TextAnchor::MiddleCenter, {L::ResultColumns[2], top}, cell,
          true);
    // The deal's number sits in the free corner left of the column heads.
    result->dealText = Label(panel, "DealCaption", "", 24, L::SoftInk, TextAnchor::MiddleCenter,
                             {L::ResultColumns[0], top}, {cell.x + 40, cell.y});
    const char* names[3] = {"Score", "Time", "Moves"};
    Text* current[3];
    Text* best[3];
    for (int i = 0; i < 3; ++i) {
        // The 20 units pull the table up towards its heads. With top at 300 the rows fall at 190,
        // 60 and -70, and the first stripe, 114 high, ends at 247, just under the heads' lower
        // edge at 255.
        float y = top - (i + 1) * L::ResultRowHeight + 20;
        GameObject* stripe = Node(std::string(names[i]) + " Row", panel, {0, y},
                                  {L::ResultSize.x - 100, L::ResultRowHeight - 16});
        // The first and third rows get a faint tint and the second a fully transparent one, which
        // gives the striped look.
        stripe->AddComponent<Image>()->SetColor(i % 2 == 0 ? Color{0.17f, 0.19f, 0.22f, 0.06f}
                                                           : Color{0, 0, 0, 0});
        stripe->GetComponent<Image>()->SetRaycastTarget(false);
        Label(panel, names[i], names[i], L::ResultLabelFont, L::Ink, TextAnchor::MiddleLeft,
              {L::ResultColumns[0], y}, {260, 90});
        current[i] = Label(panel, std::string("Current ") + names[i], "-", L::ResultValueFont, L::Ink,
                           TextAnchor::MiddleCenter, {L::ResultColumns[1], y}, cell, true);
        best[i] =
            Label(panel, std::string("Best ") + names[i], "-", L::ResultValueFont, {0.12f, 0.5f, 0.26f, 1},
                  TextAnchor::MiddleCenter, {L::ResultColumns[2], y}, cell, true);
    }
    // The indexes follow the order of names above: 0 is score, 1 is time, 2 is moves. Reordering
    // that array without changing these lines would send values to the wrong rows.
    result->currentScoreText = current[0];
    result->bestScoreText = best[0];
    result->currentTimeText = current[1];
    result->bestTimeText = best[1];
    result->currentMovesText = current[2];
    result->bestMovesText = best[2];
    // The record line takes the place of a fourth row: 300 - 4 * 130 + 10 = -210, so it covers
    // -260 to -160, below the moves row and above the buttons at -310. The sparks are its child,
    // so both appear and vanish with this one node.
    GameObject* effect =
        Node("eff_HighScrore", panel, {0, top - 4 * L::ResultRowHeight + 10}, {L::ResultSize.x - 100, 100});
    Label(effect, "Record", "NEW BEST TIME!", 52, {0.85f, 0.55f, 0.05f, 1}, TextAnchor::MiddleCenter, {0, 0},
          {L::ResultSize.x - 100, 100}, true);
    GameObject* sparks = Node("Sparks", effect, {0, 0}, {10, 10});
    // Siblings are drawn in order, so moving the sparks to the front of the list puts them behind
    // the record text that was added before them.
    sparks->SetAsFirstSibling();
    auto* emitter = sparks->AddComponent<ParticleEmitter>();
    emitter->burstCount = 60;
    emitter->lifetime = 1.2f;
    emitter->startSpeedMin = 250;
    emitter->startSpeedMax = 520;
    emitter->gravity = {0, -300};
    emitter->startColor = L::Gold;
    emitter->endColor = {1, 0.9f, 0.5f, 0};
    emitter->startSize = 30;
    emitter->endSize = 8;
    // The sprite set may be null. The emitter is then left without a texture, and the window is
    // still built.
    if (ui) {
        emitter->texture = ui->spark;
    }
    // Off by default, so an ordinary win shows no record line.
    effect->SetActive(false);
    result->eff_HighScrore = effect;
    result->buttonPref = "ChoiceButton";
    result->buttonsRT = ButtonRow(panel, L::ResultSize);
    landscape_windows::ArrangeResult(window);
    return window;
}

// The daily window leaves its middle open for result lines made from the linePref template. The
// date covers 120 to 220 under the header, and the logo -150 to 110 above the buttons.
GameObject* BuildScrollScreen(GameObject* holder) {
    GameObject* window = NewWindow("WinDailyScreen", holder);
    GameObject* panel = WindowFrame(window, "DAILY CHALLENGE", L::ScrollSize);
    auto* scroll = window->AddComponent<ScrollWindowScreen>();
    scroll->mainWindowRT = &panel->Transform();
    scroll->dateText =
        Label(panel, "Date", "", 64, L::Ink, TextAnchor::MiddleCenter, {0, 170}, {800, 100}, true);
    GameObject* logo = Node("WinLogo", panel, {0, -20}, {700, 260});
    auto ui = Ui();
    GameObject* cup = Node("Cup", logo, {0, 40}, {170, 170});
    Picture(cup, ui ? ui->iconCup : nullptr, L::Gold)->SetRaycastTarget(false);
    Label(logo, "Solved", "SOLVED!", 50, {0.12f, 0.5f, 0.26f, 1}, TextAnchor::MiddleCenter, {0, -95},
          {700, 70}, true);
    // The cup and the word share this parent, so the screen can show or hide the whole badge
    // through winLogoObj alone.
    logo->SetActive(false);
    scroll->winLogoObj = logo;
    scroll->linePref = "ResultLineView";
    scroll->buttonPref = "ChoiceButton";
    scroll->buttonsRT = ButtonRow(panel, L::ScrollSize);
    landscape_windows::ArrangeScroll(window);
    return window;
}

// This window has no panel or buttons. Its children are layered by order of creation: the shade,
// then the particles, then the band and words, so changing that order would put sparks over the
// text.
GameObject* BuildWinScreen(GameObject* holder) {
    auto ui = Ui();
    GameObject* window = NewWindow("WinEffectScreen", holder);
    GameObject* shade = Stretch("Shade", window);
    shade->AddComponent<Image>()->SetColor({0, 0, 0, 0.35f});
    // Gold sparks with the four suits among them, behind the words.
    GameObject* effect = Node("Effect", window, {0, 0}, {10, 10});
    auto* emitter = effect->AddComponent<ParticleEmitter>();
    emitter->burstCount = 90;
    emitter->lifetime = 2.0f;
    emitter->startSpeedMin = 300;
    emitter->startSpeedMax = 900;
    emitter->gravity = {0, -600};
    emitter->startSize = 34;
    emitter->endSize = 10;
    if (ui) {
        emitter->texture = ui->spark;
    }
    emitter->startColor = L::Gold;
    emitter->endColor = {1, 0.35f, 0.3f, 0};
    // The opening burst of 90 is followed by a stream of 30 a second for three seconds, about 90
    // more sparks. The end colour has zero alpha, so they fade out instead of vanishing at once.
    emitter->emissionRate = 30;
    emitter->duration = 3;
    // One emitter per suit, because each carries its own texture. Without a sprite set the loop is
    // skipped and the gold sparks play alone.
    for (int suit = 0; ui && suit < 4; ++suit) {
        GameObject* node = Node("Suit " + std::to_string(suit), effect, {0, 0}, {10, 10});
        auto* confetti = node->AddComponent<ParticleEmitter>();
        // A different seed for each suit, 7919, 15838, 23757 and 31676, keeps the four emitters
        // from throwing their pieces along identical paths.
        confetti->Seed(7919u * (suit + 1));
        confetti->texture = ui->suitParticle[suit];
        confetti->burstCount = 12;
        confetti->lifetime = 2.2f;
        confetti->startSpeedMin = 350;
        confetti->startSpeedMax = 850;
        confetti->gravity = {0, -650};
        confetti->startSize = 56;
        confetti->endSize = 30;
        confetti->endColor = {1, 1, 1, 0};
        confetti->emissionRate = 4;
        confetti->duration = 3;
    }
    // The band and the words, as one piece that a landscape screen draws at its portrait size.
    GameObject* content = Stretch("Content", window);
    const Vector2 bandSize{940, 360};
    // The band covers -160 to 200. The title's box runs from -25 to 165 and the subtitle's from
    // -115 to -25, so the two meet without overlapping and stay within the band.
    GameObject* band = Node("Band", content, {0, 20}, bandSize);
    Picture(band, window_art::Header(bandSize), {0.1f, 0.4f, 0.2f, 1})->SetRaycastTarget(false);
    GameObject* title =
        &Label(content, "Title", "YOU WIN!", 140, L::Gold, TextAnchor::MiddleCenter, {0, 70}, {1000, 190}, true)
             ->Owner();
    // The words spring up out of the band and fade in each time the window opens.
    for (UIAnimationType type : {UIAnimationType::ScaleX, UIAnimationType::ScaleY, UIAnimationType::Alpha}) {
        // One component animates one property, so the effect takes three on the same node under a
        // shared id. After the 0.15 second delay the fade ends at 0.5 seconds and the scaling at
        // 0.75, so the words are fully opaque before they settle. The fade is linear because an
        // overshoot past 1 would mean nothing for alpha.
        auto* pop = title->AddComponent<UIAnimation>();
        pop->id = "TitlePop";
        pop->type = type;
        const bool fade = type == UIAnimationType::Alpha;
        pop->fromValue = fade ? 0.0f : 0.3f;
        pop->toValue = 1.0f;
        pop->duration = fade ? 0.35f : 0.6f;
        pop->startDelay = 0.15f;
        pop->startOnFirstFrame = true;
        // A little past full size and back, as if it landed.
        pop->style = fade ? UIAnimationStyle::Linear : UIAnimationStyle::Custom;
        pop->animationCurve = [](float p) { return platform::Evaluate(platform::Ease::OutBack, p); };
        pop->playOnStart = true;
    }
    Label(content, "Subtitle", "Well played", 58, {1, 1, 1, 0.92f}, TextAnchor::MiddleCenter, {0, -70},
          {1000, 90});
    auto* win = window->AddComponent<WinWindowsScreen>();
    // The screen receives the gold emitter. The suit emitters are children of its node.
    win->winEffect = emitter;
    landscape_windows::ArrangeWin(window);
    return window;
}

// The statistics window's second page: mode tabs, the last games as a list, and the three charts.
HistoryScreen* BuildHistoryPage(GameObject* window, GameObject* statsPanel) {
    // Static because HistoryScreen keeps a bare pointer to it: the charts outlive any window that
    // uses them. Windows built later share the same object.
    static HistoryCharts charts;
    const Vector2 size = L::StatsSize;
    // A sibling of the statistics panel inside the same window. The frame is built by hand here,
    // since WindowFrame would lay a second backdrop over the first and darken the table further.
    GameObject* panel = Node("HistoryPanel", window, {0, 0}, size);
    // As tall as the statistics page, so it shrinks to the window as that page does.
    panel->AddComponent<ShrinkToFitParent>()->margin = L::FitMargin;
    Picture(panel, window_art::Panel(size), {0.98f, 0.97f, 0.94f, 1});
    const Vector2 bandSize{size.x - 60, L::HeaderHeight};
    GameObject* band = Node("Header", panel, {0, size.y / 2 - L::HeaderHeight / 2 - 24}, bandSize);
    Picture(band, window_art::Header(bandSize), {0.15f, 0.55f, 0.3f, 1})->SetRaycastTarget(false);
    Label(band, "Title", "HISTORY", L::TitleFont, L::HeadInk, TextAnchor::MiddleCenter, {0, 0},
          {size.x - 100, L::HeaderHeight}, true);
    // Placed on the window and not on either page, so the component stays active while one page is
    // hidden and the other shown.
    auto* history = window->AddComponent<HistoryScreen>();
    history->statsPage = statsPanel;
    history->historyPage = panel;
    history->charts = &charts;
    history->chartSize = L::HistoryChartSize;
    history->rowHeight = L::HistoryRowHeight;

    const float top = size.y / 2;
    for (int mode = 0; mode < HistoryScreen::ModeCount; ++mode) {
        const int column = mode / 2;
        const int line = mode % 2;
        const Vector2 at{(column - 1) * (L::HistoryTabSize.x + L::HistoryTabGap),
                         top - L::HistoryTabsTop - line * (L::HistoryTabSize.y + L::HistoryTabGap) -
                             L::HistoryTabSize.y / 2};
        GameObject* tab = Node("HistoryMode" + std::to_string(mode), panel, at, L::HistoryTabSize);
        auto* image = tab->AddComponent<Image>();
        image->SetColor(history->tabColor);
        // The mode is captured by value. A reference to the loop variable would be dead by the
        // time the tab is pressed.
        tab->AddComponent<Button>()->onClick.AddListener([history, mode] { history->SelectMode(mode); });
        tab->AddComponent<SoundButton>();
        Label(tab, "Label", texts::ModeTabs[mode], L::HistoryTabFont, L::HeadInk, TextAnchor::MiddleCenter,
              {0, 0}, L::HistoryTabSize, true);
        // Tabs are stored in mode order, so the index of an image equals the mode it selects.
        history->tabs.push_back(image);
    }

    GameObject* empty = Node("HistoryEmpty", panel, {0, 120}, {size.x - 120, 400});
    Label(empty, "Text", texts::HistoryEmpty, L::BodyFont, L::SoftInk, TextAnchor::MiddleCenter, {0, 0},
          {size.x - 120, 400});
    history->emptyState = empty;

    // Everything that needs recorded games hangs under this node, and the notice for an empty
    // history under its own, so the two states can be switched as wholes.
    GameObject* filled = Node("HistoryFilled", panel, {0, 0}, size);
    history->filled = filled;
    const float inner = size.x - 80;
    const float listTop = top - L::HistoryListTop;
    history->summary = Label(filled, "Summary", "", L::HistoryRowFont, L::Ink, TextAnchor::MiddleLeft,
                             {0, listTop - 22}, {inner, 44}, true);
    GameObject* heading = Node("Columns", filled, {0, listTop - 66}, {inner, 44});
    // The layout table gives left edges within the list, while labels are placed by their centre,
    // hence the conversion. Date: 20 - 470 + 135 = -315; time: 790 - 470 + 65 = 385. The rows
    // below use the same columns, so headings and values line up.
    for (int c = 0; c < 5; ++c) {
        Label(heading, texts::HistoryColumns[c], texts::HistoryColumns[c], L::HistoryRowFont, L::SoftInk,
              c == 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight,
              {L::HistoryColumnX[c] - inner / 2 + L::HistoryColumnWidth[c] / 2, 0},
              {L::HistoryColumnWidth[c], 44});
    }
    const float viewHeight = L::HistoryListHeight;
    // The 88 units are the summary and the headings, 44 each, so the list starts right below them
    // at 482. At 440 high it shows ten rows of 44 at a time.
    GameObject* viewport =
        Node("HistoryList", filled, {0, listTop - 88 - viewHeight / 2}, {inner, viewHeight});
    // Unlike the decorative pictures this image stays a raycast target, which gives a drag
    // something to land on even between texts.
    viewport->AddComponent<Image>()->SetColor({0.17f, 0.19f, 0.22f, 0.05f});
    viewport->AddComponent<RectMask2D>();
    auto* scroll = viewport->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", viewport);
    RectTransform* rt = &content->Transform();
    // Anchored along the viewport's top edge with the pivot at the top: the width follows the
    // viewport, and added height extends downwards, leaving the first game in place. The height is
    // still zero here; HistoryScreen receives this transform and the row height.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    scroll->SetContent(rt);
    history->listContent = rt;
    // A full page of rows is made once, hidden, for HistoryScreen to fill, so the list needs no
    // new nodes for its games. Row i hangs i * 44 below the top; row 3 is at -132.
    for (int i = 0; i < game_history::PageGames; ++i) {
        GameObject* line = GameObject::Create("Game " + std::to_string(i), content);
        line->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
        line->Transform().SetPivot({0.5f, 1});
        line->Transform().SetSizeDelta({inner, L::HistoryRowHeight});
        line->Transform().SetAnchoredPosition({0, -i * L::HistoryRowHeight});
        HistoryScreen::Row row;
        row.node = line;
        // Pointers to the row's fields in column order, so that one loop can create the cells. The
        // order has to match HistoryColumns.
        Text** cells[5] = {&row.date, &row.deal, &row.result, &row.score, &row.time};
        for (int c = 0; c < 5; ++c) {
            *cells[c] = Label(line, texts::HistoryColumns[c], "", L::HistoryRowFont, L::Ink,
                              c == 0 ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight,
                              {L::HistoryColumnX[c] - inner / 2 + L::HistoryColumnWidth[c] / 2,
                               -L::HistoryRowHeight / 2},
                              {L::HistoryColumnWidth[c], L::HistoryRowHeight}, c == 2);
        }
        line->SetActive(false);
        // The row is stored after its cells are set, since push_back takes a copy and later
        // changes to the local would be lost.
        history->rows.push_back(row);
    }
    // The first chart is centred at 570 - 88 - 440 - 18 - 115 = -91, and each next one 248 lower,
    // at -339 and -587. The last ends at -702, 18 above the buttons at -720, so taller charts or a
    // longer list would run into them.
    float chartY = listTop - 88 - viewHeight - L::HistoryChartGap - L::HistoryChartSize.y / 2;
    Image** chartImages[3] = {&history->winRateChart, &history->timeChart, &history->scoreChart};
    const char* chartNames[3] = {"WinRateChart", "TimeChart", "ScoreChart"};
    for (int i = 0; i < 3; ++i) {
        GameObject* chart = Node(chartNames[i], filled, {0, chartY}, L::HistoryChartSize);
        *chartImages[i] = chart->AddComponent<Image>();
        (*chartImages[i])->SetRaycastTarget(false);
        chartY -= L::HistoryChartSize.y + L::HistoryChartGap;
    }
    auto* row = ButtonRow(panel, size);
    AddChoice(row, "Back", 0, [history] { history->Close(); })->SetName("HistoryBackButton");
    landscape_windows::ArrangeHistory(window, history);
    // The window opens on the statistics page; this one waits until the History button calls Open.
    panel->SetActive(false);
    return history;
}

GameObject* BuildStatsScreen(GameObject* holder) {
    GameObject* window = NewWindow("StatsScreen", holder);
    GameObject* panel = WindowFrame(window, "STATISTICS", L::StatsSize);
    auto* stats = window->AddComponent<StatsScreen>();
    auto ui = Ui();
    // Centre of the medal line: 900 - 150 - 50 = 700. Each count starts 20 units to the right of
    // its icon.
    const float medalsY = L::StatsSize.y / 2 - L::StatsMedalsTop - 50;
    GameObject* crown = Node("Crown", panel, {-220, medalsY}, {80, 80});
    Picture(crown, ui ? ui->iconCrown : nullptr, L::Gold)->SetRaycastTarget(false);
    stats->textCrowns =
        Label(panel, "Crowns", "0", 52, L::Ink, TextAnchor::MiddleLeft, {-80, medalsY}, {160, 80}, true);
    GameObject* trophy = Node("Trophy", panel, {110, medalsY}, {80, 80});
    Picture(trophy, ui ? ui->iconTrophy : nullptr, L::Gold)->SetRaycastTarget(false);
    stats->textTropy =
        Label(panel, "Trophies", "0", 52, L::Ink, TextAnchor::MiddleLeft, {250, medalsY}, {160, 80}, true);
    const float gridTop = L::StatsSize.y / 2 - L::StatsGroupsTop;
    // Two groups to a row. Mode 0 is centred at (-240, 395), and mode 3, in column 1 and row 1, at
    // (240, -35). Three rows end at -670, above the buttons at -720; a fourth would run past the
    // panel's bottom edge.
    for (int mode = 0; mode < StatsScreen::ModeCount; ++mode) {
        int column = mode % 2;
        int row = mode / 2;
        Vector2 centre{(column == 0 ? -1.0f : 1.0f) * (L::StatsGroupSize.x + L::StatsGroupGap) / 2,
                       gridTop - row * (L::StatsGroupSize.y + L::StatsGroupGap) - L::StatsGroupSize.y / 2};
        GameObject* box = Node(std::string("Mode ") + std::to_string(mode), panel, centre, L::StatsGroupSize);
        box->AddComponent<Image>()->SetColor({0.17f, 0.19f, 0.22f, 0.07f});
        box->GetComponent<Image>()->SetRaycastTarget(false);
        auto* group = box->AddComponent<StatsGroup>();
        const float w = L::StatsGroupSize.x - 40;
        float y = L::StatsGroupSize.y / 2 - 34;
        Label(box, "Mode", texts::ModeTitles[mode], L::StatsGroupTitleFont, {0.12f, 0.45f, 0.24f, 1},
              TextAnchor::MiddleCenter, {0, y}, {w, 50}, true)
            ->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
        // Listed in the order of StatNames, which supplies the captions in the loop below.
        // Changing one order without the other would put values beside the wrong captions.
        platform::Text** fields[8] = {&group->HighScores,
                                      &group->GamesPlayed,
                                      &group->GamesWon,
                                      &group->WinRate,
                                      &group->ShortestTime,
                                      &group->currentWinning,
                                      &group->currentLosingStreak,
                                      &group->maxWinningStreak};
        for (int i = 0; i < 8; ++i) {
            // Lowered before use, so the first row falls one step under the title: from 171 to
            // 130, and the eighth to -157, inside the box that ends at -205.
            y -= L::StatsRowHeight;
            Label(box, texts::StatNames[i], texts::StatNames[i], L::StatsRowFont, L::SoftInk,
                  TextAnchor::MiddleLeft, {0, y}, {w, L::StatsRowHeight});
            *fields[i] = Label(box, std::string(texts::StatNames[i]) + " Value", "0", L::StatsRowFont, L::Ink,
                               TextAnchor::MiddleRight, {0, y}, {w, L::StatsRowHeight}, true);
        }
        stats->statsGroups.push_back(group);
    }
    // Built before the buttons, because the History button captures the returned screen.
    HistoryScreen* history = BuildHistoryPage(window, panel);
    stats->history = history;
    auto* row = ButtonRow(panel, L::StatsSize);
    // Three buttons have to fit into 960 units. At the usual size and spacing they need 3 * 320 +
    // 2 * 40 = 1040; at 300 with gaps of 20 they take 940.
    row->Owner().GetComponent<HorizontalLayoutGroup>()->spacing = L::StatsButtonSpacing;
    const std::vector<SpritePtr> narrowSkins = window_art::ButtonSkins(L::StatsButtonSize);
    // Refits a finished button. The layout width alone would leave a picture drawn for 320 units,
    // so the skins are replaced too, and Show then applies the new set. The height is the same in
    // both sizes and needs no change.
    auto narrow = [&narrowSkins](GameObject* button) {
        auto* element = button->GetComponent<LayoutElement>();
        element->preferredWidth = L::StatsButtonSize.x;
        auto* initer = button->GetComponent<ResultButtonIniter>();
        initer->skin = narrowSkins;
        initer->Show();
        return button;
    };
    narrow(AddChoice(row, "Reset", 3, [stats] { stats->OnResetStats(); }));
    narrow(AddChoice(row, "History", 4, [history] { history->Open(); }))->SetName("HistoryButton");
    narrow(AddChoice(row, "Back", 0, [stats] { stats->OnBack(); }));
    landscape_windows::ArrangeStats(window);
    return window;
}

}  // namespace

void RegisterWindowsContent() {
    auto windowSettings = std::make_shared<WindowSettings>();
    // These three names have to equal the template names registered at the end of this function.
    windowSettings->RulePref = "RuleWindow";
    windowSettings->ManualPref = "ManualWindow";
    windowSettings->DialogPref = "DialogWindow";
    Resources::Register("WindowsSettings", windowSettings);
    WindowSettings::Forget();

    auto ads = std::make_shared<AdsControllerSettings>();
    ads->bannerPosition = AdPosition::Bottom;
    ads->openAdUnitIdAndroid = "house-app-open";
    ads->bannerUnitIdAndroid = "house-banner";
    ads->interstitialUnitIdAndroid = "house-interstitial";
    ads->rewardedUnitIdAndroid = "house-rewarded";
    ads->showGUI = false;
    // In portrait the table and the HUD make room for the strip at the foot of the screen.
    ads->showBanner = true;
    ads->showOpenAD = true;
    ads->firstShowOpenAD = false;
    Resources::Register("AdsControllerSettings", ads);

    auto rate = std::make_shared<RateUsSettings>();
    rate->appStoreId = "org.example.solitaire";
    Resources::Register("RateUsSettings", rate);

    // Templates are registered as builder functions that receive the parent, so a window made from
    // one is a new tree. The button comes before the rule and manual windows, whose builders ask
    // for it by name.
    Resources::RegisterTemplate("ChoiceButton", BuildChoiceButton);
    Resources::RegisterTemplate("ResultLineView", BuildResultLineView);
    Resources::RegisterTemplate("RuleWindow", BuildRuleWindow);
    Resources::RegisterTemplate("ManualWindow", BuildManualWindow);
    Resources::RegisterTemplate("DialogWindow", BuildMessageBox);
}

GameObject* BuildPopUpWindow() {
    GameObject* root = GameObject::Create("PopUpWindow");
    root->AddComponent<Canvas>()->SetSortingOrder(L::PopUpSortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(L::ReferenceResolution);
    scaler->SetMatchWidthOrHeight(L::MatchWidthOrHeight);
    AddWindowLandscapeReference(root);
    // Built before the holder, so the menu is an earlier sibling and the windows are drawn over
    // it.
    BuildMainMenu(root);
    GameObject* holder = Stretch("Holder", root);
    auto* manager = root->AddComponent<PopUpManager>();
    manager->animator = root->AddComponent<PopUpAnimator>();
    root->AddComponent<BackScreen>();
    manager->holder = &holder->Transform();
    // The manager gets direct pointers to the six windows, all children of the holder and all
    // inactive at this point. Building this one also builds its history page.
    manager->statsScreen = BuildStatsScreen(holder);
    manager->dialogScreen = BuildDialogScreen(holder);
    manager->inputScreen = BuildInputScreen(holder);
    manager->winEffectScreen = BuildWinScreen(holder);
    manager->winNormalScreen = BuildResultScreen(holder);
    manager->winDailyScreen = BuildScrollScreen(holder);
    return root;
}

GameObject* BuildAdsController() {
    GameObject* node = GameObject::Create("AdsController");
    node->AddComponent<AdsController>();
    return node;
}
