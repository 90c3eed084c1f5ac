/*
 * Builds the main menu's node tree: a root with MainMenuScreen, a coloured panel under it, and on
 * the panel two complete layouts, portrait and landscape. Both come from the same helpers with
 * different sizes, so each has its own copy of the name and the buttons. The handlers capture the
 * one MainMenuScreen, so that component has to exist before the layouts are built. Buttons that
 * can be hidden are also pushed into the screen's lists, one entry per layout.
 * SmartOrientationMainMenu is given both layouts; portrait starts active, landscape hidden.
 */
#include "content/windows/MainMenuContent.h"

#include <functional>
#include <string>

#include "content/art/UiSprites.h"
#include "content/windows/MainMenuLayout.h"
#include "content/windows/WindowArt.h"
#include "content/windows/WindowParts.h"
#include "content/windows/WindowsLayout.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Layout.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "screens/MainMenuScreen.h"
#include "screens/QuitGame.h"
#include "screens/SmartOrientationMainMenu.h"
#include "table/SoundButton.h"

namespace M = main_menu_layout;
using namespace platform;
using namespace window_parts;

namespace {

// The skin is painted at skinSize and stretched (sliced) to the button's size.
GameObject* MenuButton(GameObject* parent, const std::string& label, int skin, Vector2 size, int font,
                       std::function<void()> action, Vector2 skinSize = {0, 0}) {
    GameObject* node = Node(label, parent, {0, 0}, size);
    // The layout groups control their children's size, so the size given to Node does not last
    // inside a column or row. The preferred size set here is what the group reads.
    auto* element = node->AddComponent<LayoutElement>();
    element->preferredWidth = size.x;
    element->preferredHeight = size.y;
    // A skinSize of {0, 0} means the button's own size. The portrait debug buttons are 400 wide
    // but pass 560 x 130, so they use the same skin as the menu's buttons.
    Picture(node, window_art::ButtonSkins(skinSize.x > 0 ? skinSize : size).at(static_cast<size_t>(skin)),
            {0.2f, 0.5f, 0.8f, 1});
    node->AddComponent<Button>()->onClick.AddListener(std::move(action));
    node->AddComponent<SoundButton>();
    GameObject* caption = Stretch("Label", node);
    auto* text = caption->AddComponent<Text>();
    text->SetText(label);
    text->SetFontSize(font);
    text->SetFontStyle(FontStyle::Bold);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return node;
}

// Children get their preferred size and no more: control is on and forced expansion is off, so
// spare room stays outside the buttons and align decides on which side.
void Layout(HorizontalOrVerticalLayoutGroup* group, float spacing, TextAnchor align) {
    group->spacing = spacing;
    group->childAlignment = align;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
}

// The name, its subtitle and the four suits, centred on x = 0 of the parent at those heights.
void Name(GameObject* parent, float titleY, float subtitleY, float suitsY) {
    Label(parent, "Title", "Solitaire", M::TitleFont, windows_layout::Gold, TextAnchor::MiddleCenter,
          {0, titleY}, {1000, 200}, true);
    Label(parent, "Subtitle", "Klondike", M::SubtitleFont, M::Subtitle, TextAnchor::MiddleCenter,
          {0, subtitleY}, {1000, 80});
    if (auto ui = Ui()) {
        for (int suit = 0; suit < 4; ++suit) {
            // Subtracting 1.5 centres the four marks: at a pitch of 120 they stand at -180, -60,
            // 60 and 180.
            GameObject* mark = Node("Suit " + std::to_string(suit), parent,
                                    {(static_cast<float>(suit) - 1.5f) * M::SuitPitch, suitsY}, M::SuitSize);
            Picture(mark, ui->suitParticle[static_cast<size_t>(suit)], windows_layout::Gold)
                ->SetRaycastTarget(false);
        }
    }
}

// Play, the daily challenge, the settings and the statistics, in that order down the column.
void MenuButtons(MainMenuScreen* menu, GameObject* column, Vector2 size, int font) {
    MenuButton(column, "Play", 1, size, font, [menu] { menu->PlayGame(); });
    GameObject* daily =
        MenuButton(column, "Daily Challenge", 4, size, font, [menu] { menu->ShowCallendar(); });
    daily->SetName("DailyButton");
    // Hidden when built, and the menu keeps the pointer. This function runs once for each layout,
    // so dailyButtons and settingsButtons end up with two entries each, and a change of visibility
    // has to reach both.
    daily->SetActive(false);
    menu->dailyButtons.push_back(daily);
    GameObject* settings = MenuButton(column, "Settings", 0, size, font, [menu] { menu->ShowSettings(); });
    settings->SetActive(false);
    menu->settingsButtons.push_back(settings);
    MenuButton(column, "Statistics", 2, size, font, [menu] { menu->ShowStats(); });
}

GameObject* DebugRow(MainMenuScreen* menu, GameObject* parent, Vector2 buttonSize, float rowHeight, int font,
                     Vector2 skinSize) {
    // Two buttons and one gap: 2 * 400 + 30 = 830 units in both layouts, which fits the 1080-wide
    // portrait canvas and the 900-wide landscape half.
    GameObject* debug = Node("Debug", parent, {0, 0}, {2 * buttonSize.x + M::DebugGap, rowHeight});
    Layout(debug->AddComponent<HorizontalLayoutGroup>(), M::DebugGap, TextAnchor::MiddleCenter);
    MenuButton(
        debug, "Debug Calendar", 0, buttonSize, font, [menu] { menu->OnDebug(); }, skinSize);
    MenuButton(
        debug, "Debug Clear Data", 3, buttonSize, font, [menu] { menu->OnDebugSettingsClear(); }, skinSize);
    debug->SetActive(MainMenuScreen::IsDevelopmentBuild());
    menu->debugButtons.push_back(debug);
    return debug;
}

GameObject* PortraitLayout(MainMenuScreen* menu, GameObject* panel) {
    GameObject* layout = Stretch("PortraitLayout", panel);
    Name(layout, M::TitleY, M::SubtitleY, M::SuitsY);
    // The buttons hang from a line below the suits, so that more of them grow downwards rather than
    // up into the marks.
    GameObject* column = Node("Buttons", layout, {0, M::ButtonsTop - 380}, {M::ButtonSize.x, 760});
    // The node's centre is at 60 - 380 = -320 and half its height is 380, so its top edge is at
    // ButtonsTop. Four buttons take 4 * 130 + 3 * 36 = 628 of the 760 units; a taller set needs a
    // taller node, with the 380 changed to match.
    Layout(column->AddComponent<VerticalLayoutGroup>(), M::ButtonGap, TextAnchor::UpperCenter);
    MenuButtons(menu, column, M::ButtonSize, M::ButtonFont);
    // At the top edge, where no notch reaches; narrower than the menu's own buttons, so that the two fit
    // the narrowest phone side by side.
    GameObject* debug = DebugRow(menu, layout, {M::DebugWidth, M::ButtonSize.y}, M::DebugRowHeight,
                                 M::ButtonFont, M::ButtonSize);
    // Anchor and pivot both lie on the top edge, so the row stays DebugTop below it however tall
    // the screen is.
    debug->Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    debug->Transform().SetPivot({0.5f, 1});
    debug->Transform().SetAnchoredPosition({0, -M::DebugTop});
    return layout;
}

GameObject* LandscapeLayout(MainMenuScreen* menu, GameObject* panel, SmartOrientationMainMenu& switcher) {
    GameObject* layout = Stretch("LandscapeLayout", panel);
    // The half is 900 wide and centred at -470, so it spans -920 to -20 and stays within half of a
    // 1920-wide canvas.
    GameObject* titleSide = Node("TitleSide", layout, {-M::LandscapeSideOffset, 0}, M::LandscapeSideSize);
    Name(titleSide, M::LandscapeTitleY, M::LandscapeSubtitleY, M::LandscapeSuitsY);
    // Under the suits, on the name's half: the buttons' half stays the player's.
    DebugRow(menu, titleSide, M::LandscapeDebugSize, M::LandscapeDebugSize.y, M::LandscapeDebugFont,
             M::LandscapeDebugSize)
        ->Transform()
        .SetAnchoredPosition({0, M::LandscapeDebugY});
    GameObject* column = Node("Buttons", layout, {M::LandscapeSideOffset, 0},
                              {M::LandscapeButtonSize.x, M::LandscapeSideSize.y});
    Layout(column->AddComponent<VerticalLayoutGroup>(), M::LandscapeButtonGap, TextAnchor::MiddleCenter);
    MenuButtons(menu, column, M::LandscapeButtonSize, M::LandscapeButtonFont);
    switcher.landscapeTitleSide = &titleSide->Transform();
    switcher.landscapeButtonSide = &column->Transform();
    switcher.sideOffset = M::LandscapeSideOffset;
    layout->SetActive(false);
    return layout;
}

}  // namespace

// The panel is switched off at the end, not the root, so MainMenuScreen sits on an active node
// while the panel's own components go on and off with the panel.
GameObject* BuildMainMenu(GameObject* parent) {
    GameObject* root = Stretch("MainMenu", parent);
    auto* menu = root->AddComponent<MainMenuScreen>();
    GameObject* panel = Stretch("Panel", root);
    panel->AddComponent<Image>()->SetColor(M::Background);
    panel->AddComponent<QuitGame>();
    auto* switcher = panel->AddComponent<SmartOrientationMainMenu>();
    switcher->portraitLayout = PortraitLayout(menu, panel);
    switcher->landscapeLayout = LandscapeLayout(menu, panel, *switcher);
    menu->panel = panel;
    panel->SetActive(false);
    return root;
}
