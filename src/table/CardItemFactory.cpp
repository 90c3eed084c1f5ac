/*
 * Clones the registered card template under the parent node, ties the clone to the table view and
 * its movement manager, and initialises it as a playing card.
 */
#include "table/CardItemFactory.h"

#include <stdexcept>

#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "table/CardItem.h"
#include "table/CardMove.h"
#include "table/SolitaireStageViewHelperClass.h"

CardItem* CardItemFactory::Create(int id, bool faceUp, int suit, int rank) {
    platform::GameObject* node = platform::Resources::Instantiate(TemplateName, parent);
    node->SetActive(true);
    auto* item = node->GetComponent<CardItem>();
    if (item == nullptr) {
        throw std::logic_error("The card template has no CardItem");
    }
    // These come before initCard, which skips the back, face and scale of a root and needs the
    // view to scale the card.
    item->isRoot = false;
    item->view = view;
    if (auto* move = item->GetComponent<CardMove>()) {
        move->manager = view != nullptr ? view->movementManager : nullptr;
    }
    item->initCard(id, faceUp, suit, rank);
    return item;
}
