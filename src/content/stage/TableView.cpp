/*
 * Builds the card table as a tree of nodes in code: the card and sound templates, the canvas, the
 * pile roots, the deck, the pattern card and the win dance. BuildTableCanvas drives it and stores
 * pointers to what it makes in the SolitaireStageViewHelperClass on the helper node, which is how
 * later code reaches the piles. The templates have to be registered before the pattern card is
 * instantiated, and the pile lists filled before ApplyTableAnchors runs. Roots are created in the
 * centre and get their real places from ApplyTableAnchors, so it can be called again when
 * orientation or handedness changes.
 */
#include "content/stage/TableView.h"

#include "orientation/AdjustRectTransformForSafeArea.h"
#include "orientation/ScreenShapes.h"

#include <string>

#include "content/art/ArtAssets.h"
#include "content/stage/StageSceneLayout.h"
#include "content/stage/TableLayoutNumbers.h"
#include "platform/AudioSource.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Text.h"
#include "table/ImageSettings.h"
#include "table/BackGround.h"
#include "table/BetweenDistanceCard.h"
#include "table/CardHeader.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/CardItemFactory.h"
#include "table/CardItemsDeck.h"
#include "table/CardMove.h"
#include "table/CardShakerAnim.h"
#include "table/DanceIniter.h"
#include "table/DanceManager.h"
#include "table/Effects.h"
#include "table/SaluteAnimator.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"
#include "table/Sound.h"
#include "table/SoundButton.h"
#include "table/StageView.h"
#include "logic/ZoneIds.h"

using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Vector2;

namespace {

// Anchors on the parent's corners with a zero size delta make the node as large as its parent, and
// it follows when the parent is resized.
void Stretch(RectTransform& rt) {
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({0, 0});
}

// Both anchors meet in one point, so the size delta is the node's own size and does not follow the
// parent.
void Centered(RectTransform& rt, Vector2 size) {
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta(size);
}

// A rectangle given in fractions of the card from its top-left corner.
void InCardRect(RectTransform& rt, const art::CardRect& r) {
    // The card fractions run down from the top while anchors run up from the bottom, so y is
    // flipped and the two ends swap: y0 = 0.05 and y1 = 0.25 become anchors 0.75 to 0.95. As
    // anchors, the parts scale with the face.
    rt.SetAnchors({static_cast<float>(r.x0), static_cast<float>(1 - r.y1)},
                  {static_cast<float>(r.x1), static_cast<float>(1 - r.y0)});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({0, 0});
}

// Pictures take no presses unless hit is set, so decorative layers do not block the node that
// should receive them.
Image* Picture(const std::string& name, GameObject* parent, bool hit = false) {
    GameObject* node = GameObject::Create(name, parent);
    Stretch(node->Transform());
    auto* image = node->AddComponent<Image>();
    image->SetRaycastTarget(hit);
    return image;
}

// A card's face from the current face set, stretched over node.
CardImage* BuildCardFace(GameObject* node, bool hit = true) {
    const auto templateArt = CardTemplateArt::Load();
    Image* face = Picture("Face", node, hit);
    auto* cardImage = face->Owner().AddComponent<CardImage>();
    cardImage->blankCard = face;
    cardImage->artCardSize = {static_cast<float>(templateArt->layout.cardWidth),
                              static_cast<float>(templateArt->layout.cardHeight)};
    // The large suit keeps the full stretch over the face, while the icon and the rank get
    // rectangles from the art's layout. Preserving the aspect stops a sprite from being distorted
    // when its rectangle has other proportions.
    cardImage->suitMain = Picture("SuitMain", &face->Owner());
    cardImage->suitMain->SetPreserveAspect(true);
    cardImage->iconSuit = Picture("IconSuit", &face->Owner());
    cardImage->iconSuit->SetPreserveAspect(true);
    InCardRect(cardImage->iconSuit->Transform(), templateArt->layout.suitIcon);
    cardImage->suitName = Picture("SuitName", &face->Owner());
    cardImage->suitName->SetPreserveAspect(true);
    InCardRect(cardImage->suitName->Transform(), templateArt->layout.rankLabel);
    // The text rank takes the same rectangle as the SuitName picture, so showing both at once
    // would draw one over the other.
    GameObject* label = GameObject::Create("NumberRank", &face->Owner());
    InCardRect(label->Transform(), templateArt->layout.rankLabel);
    cardImage->numberRank = label->AddComponent<platform::Text>();
    cardImage->numberRank->SetRaycastTarget(false);
    cardImage->numberRank->SetAlignment(platform::TextAnchor::MiddleCenter);
    // Overflow keeps a two-character rank on one line when the rectangle is narrower than the
    // text.
    cardImage->numberRank->SetHorizontalOverflow(platform::HorizontalWrapMode::Overflow);
    // Every court set gets its own holder with three pictures, stored in the order J, Q, K to
    // match the indices of cardsObject. They start switched off, so a new face shows no figure
    // until one is chosen.
    for (const art::CourtArt& court : templateArt->cardJQKs) {
        CardJQK jqk;
        jqk.name = court.name;
        GameObject* holder = GameObject::Create("JQK " + court.name, &face->Owner());
        InCardRect(holder->Transform(), court.rect);
        static const char* const names[] = {"J", "Q", "K"};
        for (int i = 0; i < 3; ++i) {
            Image* picture = Picture(names[i], holder);
            picture->SetSprite(court.cardsObject[static_cast<size_t>(i)]);
            picture->Owner().SetActive(false);
            jqk.cardsObject.push_back(picture);
        }
        cardImage->cardJQKs.push_back(std::move(jqk));
    }
    return cardImage;
}

// Makes one complete card and returns the node that carries CardItem; BuildTableCanvas relies on
// this when it asks the instance for that component. The movement, shake and salute components sit
// on the same node, with their visible parts as children.
GameObject* BuildCardTemplate(GameObject* parent) {
    const auto ui = UiSprites::Load();
    GameObject* node = GameObject::Create("CardItem", parent);
    Centered(node->Transform(), table_layout::CardSize);
    auto* item = node->AddComponent<CardItem>();

    // blankCard is the Image on the "Face" node, so faceImage and the CardImage component share
    // one node, and hiding that node hides the suit, rank and court parts with it.
    Image* face = BuildCardFace(node)->blankCard;
    item->faceImage = face;

    // The back catches presses just as the face does, so a card can be picked whichever side is
    // showing. The highlight does not, so it never takes a press from the card.
    Image* back = Picture("Back", node, true);
    item->backImage = back;

    Image* glow = Picture("Highlight", node);
    glow->SetColor({1.0f, 0.9f, 0.3f, 0.45f});
    item->highlightEffect = glow->Owner().AddComponent<HightlightEffect>();
    glow->Owner().SetActive(false);

    // The particles start from a small node in the middle of the card and shrink from 34 to 8,
    // with start speeds spread between 150 and 420.
    GameObject* burst = GameObject::Create("Salute", node);
    Centered(burst->Transform(), {10, 10});
    auto* emitter = burst->AddComponent<platform::ParticleEmitter>();
    emitter->burstCount = table_layout::SaluteBurst;
    emitter->lifetime = table_layout::SaluteLifetime;
    emitter->startSize = 34;
    emitter->endSize = 8;
    emitter->startSpeedMin = 150;
    emitter->startSpeedMax = 420;
    // The animator lives on the card and reaches the emitter on the child through suitParticle.
    // The texture index is the same as in the UI sprites, so both must keep one suit order.
    item->salute = node->AddComponent<SaluteAnimator>();
    item->salute->suitParticle = emitter;
    for (size_t s = 0; s < 4; ++s) {
        item->salute->suitTextures[s] = ui->suitParticle[s];
    }
    node->AddComponent<CardMove>();
    node->AddComponent<CardShakerAnim>();
    return node;
}

// The audio source sits on a child node of its own, and no pointer to it is handed to Sound here.
GameObject* BuildSoundSystem(GameObject* parent) {
    GameObject* node = GameObject::Create("SoundSystem", parent);
    node->AddComponent<Sound>();
    node->AddComponent<SoundLocator>();
    GameObject* fx = GameObject::Create("SoundFX", node);
    fx->AddComponent<platform::AudioSource>();
    return node;
}

// Makes the base of a pile: a CardItem flagged as root, of card size, that cards are stacked on.
CardItem* MakeRoot(const std::string& name, GameObject* parent, const platform::SpritePtr& mark) {
    GameObject* node = GameObject::Create(name, parent);
    Centered(node->Transform(), table_layout::CardSize);
    auto* image = node->AddComponent<Image>();
    image->SetSprite(mark);
    // An image without a sprite would draw as a plain rectangle. A root without a mark, such as
    // the waste, is therefore made fully transparent but keeps its Image component.
    if (!mark) {
        image->SetColor({0, 0, 0, 0});
    }
    auto* root = node->AddComponent<CardItem>();
    root->isRoot = true;
    node->AddComponent<CardHeader>();
    return root;
}

// One point serves as both anchors, so the root keeps its card size and just moves. The position
// is an offset from that point.
void Place(CardItem& root, const table_layout::Anchored& at) {
    RectTransform& rt = root.rect();
    rt.SetAnchors(at.anchor, at.anchor);
    rt.SetAnchoredPosition(at.position);
}


// The win dance: 52 bare card faces over a dance area inset by half a card, so that a card on the
// figure's edge stays on the screen at any window shape.
void BuildDance(GameObject* parent, SolitaireStageViewHelperClass& view) {
    GameObject* node = GameObject::Create("Dance", parent);
    Stretch(node->Transform());
    auto* manager = node->AddComponent<Dance::DanceManager>();
    auto* initer = node->AddComponent<DanceIniter>();
    initer->manager = manager;
    GameObject* place = GameObject::Create("DancePlace", node);
    RectTransform& area = place->Transform();
    area.SetAnchors({0, 0}, {1, 1});
    // The area's pivot and the cards' anchors are both the top-left corner, so card positions
    // count from there: x grows to the right and y is negative going down.
    area.SetPivot({0, 1});
    // The inset is 0.6 of a card on each side. A card is centred on its point and reaches out 0.5
    // of its size, so one on the area's edge still has 0.1 to spare.
    area.SetOffsetMin({table_layout::CardSize.x * 0.6f, table_layout::CardSize.y * 0.6f});
    area.SetOffsetMax({-table_layout::CardSize.x * 0.6f, -table_layout::CardSize.y * 0.6f});
    manager->dancePlace = &area;
    for (int i = 0; i < Dance::DanceManager::CardCount; ++i) {
        GameObject* card = GameObject::Create("Dance Card " + std::to_string(i + 1), place);
        RectTransform& rt = card->Transform();
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0.5f, 0.5f});
        rt.SetSizeDelta(table_layout::CardSize);
        CardImage* face = BuildCardFace(card, false);
        face->prevCardItem = true;  // no card item above it: the dance composes it
        card->SetActive(false);
        // The three lists are filled in step: index i means the same card in cardObj, cardRT and
        // cardsImage.
        manager->cardObj.push_back(card);
        manager->cardRT.push_back(&rt);
        manager->cardsImage.push_back(face);
    }
    view.dance = initer;
}
}  // namespace

// The names have to match the ones BuildTableCanvas checks and instantiates.
void RegisterTableTemplates() {
    platform::Resources::RegisterTemplate(CardItemFactory::TemplateName, BuildCardTemplate);
    platform::Resources::RegisterTemplate("SoundSystem", BuildSoundSystem);
}

// Pairs roots with places by index, so the order in which the builder pushed them decides where
// they go. The limits of 4 and 7 protect the anchor tables, and short lists or null stock and
// waste are skipped, so a partly filled view is accepted.
void ApplyTableAnchors(SolitaireStageViewHelperClass& view, bool portrait, bool leftHand) {
    const table_layout::TableAnchors anchors = table_layout::Anchors(portrait, leftHand);
    for (size_t f = 0; f < view.foundationStacks.size() && f < 4; ++f) {
        Place(*view.foundationStacks[f], anchors.foundations[f]);
    }
    for (size_t t = 0; t < view.tableuStacks.size() && t < 7; ++t) {
        Place(*view.tableuStacks[t], anchors.tableau[t]);
    }
    if (view.stockStack != nullptr) {
        Place(*view.stockStack, anchors.stock);
    }
    if (view.containerStack != nullptr) {
        Place(*view.containerStack, anchors.waste);
    }
}

void AddTableLandscapeReference(GameObject* canvas) {
    AddLandscapeReference(canvas, table_layout::LandscapeReference, table_layout::LandscapeReferenceTablet);
}

TableViewParts BuildTableCanvas(GameObject* parent) {
    // One missing template is enough to register both again.
    if (!platform::Resources::HasTemplate(CardItemFactory::TemplateName) ||
        !platform::Resources::HasTemplate("SoundSystem")) {
        RegisterTableTemplates();
    }
    const auto ui = UiSprites::Load();
    platform::Engine& engine = platform::Engine::Current();
    // Everything below is created between BeginBuild and EndBuild, so a new early return in
    // between would leave the build open.
    engine.BeginBuild();
    TableViewParts parts;
    GameObject* canvasNode = GameObject::Create("Table", parent);
    parts.canvas = canvasNode;
    // Without a parent the table is a root canvas with its own scaler. Under a parent it just
    // fills that node and sets up no scaling of its own.
    if (parent == nullptr) {
        canvasNode->AddComponent<platform::Canvas>();
        auto* scaler = canvasNode->AddComponent<platform::CanvasScaler>();
        scaler->SetReferenceResolution(table_layout::ReferenceResolution);
        scaler->SetMatchWidthOrHeight(table_layout::MatchWidthOrHeight);
        AddTableLandscapeReference(canvasNode);
    } else {
        Stretch(canvasNode->Transform());
    }

    GameObject* bgNode = GameObject::Create("BackGround", canvasNode);
    Stretch(bgNode->Transform());
    auto* bgImage = bgNode->AddComponent<Image>();
    bgImage->SetColor({1, 1, 1, 1});
    auto* background = bgNode->AddComponent<BackGround>();
    // The overlay starts white with zero alpha, so it is present but invisible.
    Image* overlay = Picture("SpImage", bgNode);
    overlay->SetColor({1, 1, 1, 0});
    background->spImage = overlay;

    GameObject* stageViewNode = GameObject::Create("Stage View", canvasNode);
    Stretch(stageViewNode->Transform());
    parts.stageView = stageViewNode->AddComponent<StageView>();

    GameObject* helper = GameObject::Create("Stage Vew Helper", canvasNode);
    Stretch(helper->Transform());
    // The piles keep clear of a notch and of rounded corners; the felt runs under them.
    helper->AddComponent<AdjustRectTransformForSafeArea>()->ratioFromCanvas = true;
    // Created before the piles because the tableau roots and the deck store this pointer. Its
    // lists and references are filled step by step down to the end of the function.
    auto* view = helper->AddComponent<SolitaireStageViewHelperClass>();
    parts.view = view;
    auto* movement = helper->AddComponent<SmoothMovementManager>();
    movement->speedDeal = table_layout::SpeedDeal;
    movement->speedDeck = table_layout::SpeedDeck;
    movement->speedMove = table_layout::SpeedMove;
    movement->speedUndo = table_layout::SpeedUndo;
    movement->speedHint = table_layout::SpeedHint;
    movement->speedAutoComplete = table_layout::SpeedAutoComplete;
    movement->speedSolution1x = table_layout::SpeedSolution1x;
    movement->speedSolution2x = table_layout::SpeedSolution2x;
    movement->speedSolution3x = table_layout::SpeedSolution3x;
    movement->distMove = table_layout::ArrivalDistance;
    // Chosen after the speeds are filled in, so that the choice can rest on the table's own
    // values.
    movement->SetMovingSpeed(MovementKind::Move);
    view->movementManager = movement;
    view->dropRadiusPitches = table_layout::DropRadiusPitches;
    view->bg = bgNode;

    // The two SizeCard nodes are never shown by this builder. They stay inactive and just carry a
    // card size for each orientation in their transforms.
    GameObject* portraitSize = GameObject::Create("SizeCardPortrait", helper);
    Centered(portraitSize->Transform(), table_layout::SizeCardPortrait);
    portraitSize->SetActive(false);
    view->sizeCardPortrait = &portraitSize->Transform();
    GameObject* landSize = GameObject::Create("SizeCardLandSpace", helper);
    Centered(landSize->Transform(), table_layout::SizeCardLandSpace);
    landSize->SetActive(false);
    view->sizeCardLandSpace = &landSize->Transform();

    // Suit order of the foundations follows their ids: Heart, Diamonds, Clubs, Spades.
    static constexpr int foundationSuits[4] = {1, 0, 2, 3};
    // The table above turns a foundation's index into its mark's index: foundation 0 takes
    // foundationMark[1], foundation 1 takes foundationMark[0], and the last two keep 2 and 3.
    for (int f = 0; f < 4; ++f) {
        CardItem* root = MakeRoot("Foundation " + std::to_string(f + 1), helper,
                                  ui->foundationMark[static_cast<size_t>(foundationSuits[f])]);
        root->isFoundation = true;
        // The debug index starts again at 0 for each kind of pile, so it does not identify a pile
        // by itself; the zone id is set separately.
        root->debugZoneIndex = f;
        root->Id = zone_ids::Foundation(f);
        // Closed and opened cards get the same offset here, so turning a card over does not change
        // the spacing of the pile.
        root->offsetForAllChilds = table_layout::SquareOffset;
        root->offsetForAllChildsOpened = table_layout::SquareOffset;
        // Only single cards go up: a card with cards on it is never dropped from here.
        root->Owner().AddComponent<CardHasChild>();
        view->foundationStacks.push_back(root);
    }
    for (int t = 0; t < 7; ++t) {
        CardItem* root = MakeRoot("Tableu " + std::to_string(t + 1), helper, ui->tableauMark);
        root->isTableu = true;
        root->debugZoneIndex = t;
        root->Id = zone_ids::Tableau(t);
        // Unlike the other piles, a column has separate offsets for face-down and face-up cards.
        root->offsetForAllChilds = table_layout::TableuClosedOffset;
        root->offsetForAllChildsOpened = table_layout::TableuOpenOffset;
        root->Owner().AddComponent<BetweenDistanceCard>()->view = view;
        view->tableuStacks.push_back(root);
    }

    GameObject* deckNode = GameObject::Create("Deck", helper);
    // The deck node fills the helper, so the anchors of stock and waste mean the same places as
    // those of the other piles although they sit one level deeper.
    Stretch(deckNode->Transform());
    auto* deck = deckNode->AddComponent<CardItemsDeck>();
    deck->sprire_refresh = ui->stockRecycle;
    deck->sprire_lock = ui->stockLock;
    deck->wasteFan = table_layout::WasteFan;
    deck->view = view;
    CardItem* waste = MakeRoot("Waste", deckNode, nullptr);
    waste->isDeck = true;
    // The index follows the kind of pile and not the order of creation: the waste is made first
    // but has 1, the stock has 0.
    waste->debugZoneIndex = 1;
    waste->Id = zone_ids::Waste;
    CardItem* stock = MakeRoot("Stock", deckNode, ui->stockRecycle);
    stock->isDeck = true;
    stock->debugZoneIndex = 0;
    stock->Id = zone_ids::Stock;
    for (CardItem* root : {waste, stock}) {
        root->offsetForAllChilds = table_layout::SquareOffset;
        root->offsetForAllChildsOpened = table_layout::SquareOffset;
        root->Owner().AddComponent<CardHasChild>();
    }
    // The deck works on the stock root's own image, the one that shows the recycle mark. The two
    // roots are also stored in the view under other names, so replacing one means updating both
    // the deck and the view.
    deck->image = stock->GetComponent<Image>();
    deck->deckHiddenContainer = stock;
    deck->deckOpenedContainer = waste;
    view->deckContainer = deck;
    view->stockStack = stock;
    view->containerStack = waste;

    // The pattern card comes from the template, which is why registration is checked at the top.
    // It stays inactive so that it does not appear on the table.
    GameObject* origin = platform::Resources::Instantiate(CardItemFactory::TemplateName, helper);
    origin->SetName("Origin Card");
    origin->SetActive(false);
    view->originCard = origin->GetComponent<CardItem>();

    // The band the HUD's bottom panel takes (the banner raises it); the columns end above it.
    GameObject* floor = GameObject::Create("TableFloor", helper);
    RectTransform& floorRect = floor->Transform();
    // The x anchors span the helper, so a width delta of 0 means full width, while y is a fixed
    // height. With the pivot on the bottom edge, the band grows upward when its height is raised.
    floorRect.SetAnchors({0, 0}, {1, 0});
    floorRect.SetPivot({0.5f, 0});
    floorRect.SetAnchoredPosition({0, 0});
    floorRect.SetSizeDelta({0, hud_layout::BottomPanelHeight + table_layout::FloorGap});
    floor->SetActive(false);
    view->tableFloor = &floorRect;

    GameObject* touch = GameObject::Create("TouchPoint", helper);
    Centered(touch->Transform(), {1, 1});
    view->touchPoint = touch;

    BuildDance(helper, *view);

    // Until this call the roots are all stacked in the centre. The table starts upright and
    // right-handed; a caller with another layout has to apply it afterwards.
    ApplyTableAnchors(*view, true, false);
    // StageView was created before the view and the deck existed, so it is linked here.
    parts.stageView->tableView = view;
    parts.stageView->deck = deck;
    engine.EndBuild(canvasNode);
    return parts;
}
