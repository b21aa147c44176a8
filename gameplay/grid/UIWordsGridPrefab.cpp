/*
 * Builds the three words grids, cross, plain and score, and registers each under its prefab path.
 * A grid starts as an inactive frame with a hidden templates object; then come its visible parts
 * and its manager component, the templates are wired in, and the root is activated last. The order
 * matters twice: nothing may wake before it has its parts, and the item layer must be made after
 * the visible parts to lie above them. Templates carry builders, so copies are assembled by the
 * same functions.
 */
#include "gameplay/grid/UIWordsGridPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/WordsCrossUIManager.h"
#include "gameplay/grid/GridLook.h"
#include "gameplay/grid/LetterCellBumblebeeItem.h"
#include "gameplay/grid/LetterCellFoodItem.h"
#include "gameplay/grid/LetterCellItemsPrefab.h"
#include "gameplay/grid/LetterCellPresentItem.h"
#include "gameplay/grid/UILetterCellPrefab.h"
#include "gameplay/grid/UIWordsGridZoomController.h"
#include "gameplay/grid/WordsPlainGridUIManager.h"
#include "gameplay/grid/WordsSpecialScoreCellUI.h"
#include "gameplay/grid/WordsSpecialScoreDescriptionUI.h"
#include "gameplay/grid/WordsSpecialScoreGridUIManager.h"
#include "gameplay/grid/WordsSpecialScoreRowUI.h"
#include "gameplay/wheel/TutorialFingerPrefab.h"

namespace Vantor::Words {

namespace {

// Makes a child that fills its parent and follows its size.
engine::GameObject* Stretched(const char* name, engine::Transform* parent) {
    auto* object = engine::GameObject::CreateUI(name, parent);
    object->GetRectTransform()->Stretch();
    return object;
}

// A grid root, inactive while it is wired, with its templates and item layer.
struct GridFrame {
    engine::GameObject* root = nullptr;
    engine::GameObject* templates = nullptr;
    engine::RectTransform* itemsLayer = nullptr;
};

// Starts a grid; the caller adds the parts and activates the root when all is wired.
GridFrame MakeFrame(const char* name, engine::Transform* parent) {
    GridFrame frame;
    frame.root = Stretched(name, parent);
    frame.root->SetActive(false);
    frame.templates = engine::GameObject::CreateUI("Templates", frame.root->GetTransform());
    // Stays inactive for good. The templates below it switch themselves on when finished, but
    // under an inactive parent they are neither shown nor woken.
    frame.templates->SetActive(false);
    return frame;
}

// The tapping finger of the weekly letter's tutorial.
UITutorialFingerController* Finger(engine::Transform* parent) {
    UITutorialFingerController* finger = TutorialFingerPrefab::BuildUIFinger(parent, EFingerGesture::None);
    // Replaces whatever builder the finger came with by one that runs this function, so that
    // copies of a copy are built the same way.
    finger->GetGameObject()->SetBuilder([](engine::Transform* p) { return Finger(p)->GetGameObject(); });
    return finger;
}

// Cell, finger and item templates for the grid, then the item layer above everything else.
void WireTemplates(GridFrame& frame, UIBaseWordsGrid* grid) {
    // Has to be called after the visible parts of the grid are made and before its root is
    // activated.
    engine::Transform* templates = frame.templates->GetTransform();
    UILetterCell* cell = UILetterCellPrefab::BuildCell(templates);
    // One template for each item kind a cell can carry here; a new kind needs an entry as well as
    // a builder.
    const std::map<ECellItemId, BaseLetterCellItem*> items = {
        {ECellItemId::BUMBLEBEE, LetterCellItemsPrefab::BuildBumblebee(templates)},
        {ECellItemId::FOOD, LetterCellItemsPrefab::BuildFood(templates)},
        {ECellItemId::FOOD_BAD, LetterCellItemsPrefab::BuildBadFood(templates)},
        {ECellItemId::PRESENT_BOX, LetterCellItemsPrefab::BuildPresent(templates)},
    };
    // Added as the last child of the root at this moment, which is what puts it on top. A part
    // added to the root later would cover the items.
    frame.itemsLayer = Stretched("SpecialItems", frame.root->GetTransform())->GetRectTransform();
    grid->SetTemplates(cell, Finger(templates), items, frame.itemsLayer);
}

// A stretched column of rows. It sets the width of its rows to its own but leaves their height
// alone, so whoever fills the column has to size the rows in height.
engine::VerticalLayoutGroup* Column(const char* name, engine::Transform* parent) {
    auto* column = Stretched(name, parent)->AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    return column;
}

// An empty row that centres its cells and neither resizes nor spreads them, so the cells keep the
// size the grid gives them.
engine::HorizontalLayoutGroup* RowTemplate(engine::Transform* parent) {
    auto* object = engine::GameObject::CreateUI("Row", parent);
    // The builder calls the function it is set in, but only when a copy is made, so this does not
    // recurse while the template is built.
    object->SetBuilder([](engine::Transform* p) { return RowTemplate(p)->GetGameObject(); });
    auto* row = object->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return row;
}

// One square of a score line: the tile in its complete look with a label on it.
WordsSpecialScoreCellUI* ScoreCellTemplate(engine::Transform* parent) {
    auto* object = engine::GameObject::CreateUI("ScoreCell", parent);
    object->SetBuilder([](engine::Transform* p) { return ScoreCellTemplate(p)->GetGameObject(); });
    GridLook::Tile("Back", object->GetTransform(), GridLook::CompleteRim, GridLook::CompleteFace)->SetRaycastTarget(false);
    auto* label = Stretched("Text", object->GetTransform());
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The font size is fitted to the square between 10 and 90, so longer texts shrink instead of
    // spilling over.
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(90);
    text->SetColor(GridLook::LetterLight);
    text->SetRaycastTarget(false);
    auto* cell = object->AddComponent<WordsSpecialScoreCellUI>();
    cell->SetText(text);
    return cell;
}

// One line of the score description: a row for squares, with a coin beside it that is not part of
// the layout.
WordsSpecialScoreRowUI* ScoreRowTemplate(engine::Transform* parent) {
    auto* object = engine::GameObject::CreateUI("ScoreRow", parent);
    object->SetBuilder([](engine::Transform* p) { return ScoreRowTemplate(p)->GetGameObject(); });
    auto* layout = object->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // The leading square: a gold coin hanging left of the line's squares.
    auto* coin = engine::GameObject::CreateUI("Coin", object->GetTransform());
    // Without this the layout group would place the coin as the first square and push the others
    // to the right.
    coin->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    coin->GetRectTransform()->SetAnchorMin({0, 0.5f});
    coin->GetRectTransform()->SetAnchorMax({0, 0.5f});
    // The pivot is on the coin's right edge and the anchor on the row's left edge, so an x of -12
    // leaves a gap of 12 units whatever the size of the coin.
    coin->GetRectTransform()->SetPivot({1, 0.5f});
    coin->GetRectTransform()->SetAnchoredPosition({-12, 0});
    auto* coinImage = coin->AddComponent<engine::Image>();
    coinImage->SetShape(engine::Image::Shape::Circle);
    coinImage->SetColor(engine::Color::FromBytes(255, 196, 40));
    coinImage->SetRaycastTarget(false);
    auto* shine = engine::GameObject::CreateUI("Shine", coin->GetTransform());
    // Anchored from 0.22 to 0.78, the shine is 56 percent of the coin and grows with it: 56 units
    // on a coin of 100.
    shine->GetRectTransform()->SetAnchorMin({0.22f, 0.22f});
    shine->GetRectTransform()->SetAnchorMax({0.78f, 0.78f});
    shine->GetRectTransform()->SetSizeDelta({0, 0});
    auto* shineImage = shine->AddComponent<engine::Image>();
    shineImage->SetShape(engine::Image::Shape::Circle);
    shineImage->SetColor(engine::Color::FromBytes(255, 226, 120));
    shineImage->SetRaycastTarget(false);
    auto* row = object->AddComponent<WordsSpecialScoreRowUI>();
    row->SetParts(coin->GetRectTransform(), nullptr, object->GetRectTransform(), layout);
    return row;
}

// Builds the score panel under `parent`, but its row and cell templates under `templates`, where
// they stay hidden.
WordsSpecialScoreDescriptionUI* Description(engine::Transform* parent, engine::Transform* templates) {
    auto* object = Stretched("ScoresDescription", parent);
    auto* main = Stretched("Main", object->GetTransform());
    // The group sits on the inner object, so one alpha fades the back and the rows together while
    // the outer object keeps the component.
    auto* group = main->AddComponent<engine::CanvasGroup>();
    // Reaches 24 units beyond the grid area on each side and is made before the rows, so it lies
    // behind them.
    GridLook::RoundedChild("Back", main->GetTransform(), GridLook::PanelBack, -24, -24, -24, -24)->SetRaycastTarget(false);
    auto* rows = Stretched("Rows", main->GetTransform());
    auto* rowsLayout = rows->AddComponent<engine::VerticalLayoutGroup>();
    rowsLayout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Rows keep their own size here, unlike in Column, where the layout sets the width.
    rowsLayout->SetChildControlWidth(false);
    rowsLayout->SetChildControlHeight(false);
    rowsLayout->SetChildForceExpandWidth(false);
    rowsLayout->SetChildForceExpandHeight(false);
    auto* description = object->AddComponent<WordsSpecialScoreDescriptionUI>();
    WordsSpecialScoreDescriptionUI::Parts parts;
    parts.mainCanvasGroup = group;
    parts.mainGameObject = main;
    parts.rowsLayoutGroup = rowsLayout;
    parts.rootRowsTransform = rows->GetTransform()->GetGameObject()->GetRectTransform();
    parts.baseRow = ScoreRowTemplate(templates);
    parts.baseCell = ScoreCellTemplate(templates);
    description->SetParts(parts);
    return description;
}

}  // namespace

// Ties each path to its builder. A path that GridPaths names has to be registered here as well, or
// there is nothing to build for that level type.
void UIWordsGridPrefab::Register() {
    engine::Prefabs::Register(CrossPath, [](engine::Transform* p) { return BuildCrossGrid(p)->GetGameObject(); });
    engine::Prefabs::Register(PlainPath, [](engine::Transform* p) { return BuildPlainGrid(p)->GetGameObject(); });
    engine::Prefabs::Register(ScorePath, [](engine::Transform* p) { return BuildScoreGrid(p)->GetGameObject(); });
}

// Several level types can share a grid: items and food levels use the cross grid, whose cells
// carry the items. A level type without an entry has no grid path.
std::map<ELevelType, std::string> UIWordsGridPrefab::GridPaths() {
    return {
        {ELevelType::Plain, PlainPath},
        {ELevelType::Cross, CrossPath},
        {ELevelType::SpecialItems, CrossPath},
        {ELevelType::SpecialFood, CrossPath},
        {ELevelType::SpecialScore, ScorePath},
    };
}

// Only an empty holder that fills the parent; it contains no grid of its own.
engine::GameObject* UIWordsGridPrefab::Build(engine::Transform* parent) { return Stretched("WordsGrid", parent); }

// The cross grid can be scrolled and zoomed. Its cells lie in a content object inside a viewport,
// and the scroll and the zoom both act on that same content.
WordsCrossUIManager* UIWordsGridPrefab::BuildCrossGrid(engine::Transform* parent) {
    GridFrame frame = MakeFrame("WordsCrossGrid", parent);
    engine::Transform* root = frame.root->GetTransform();
    auto* viewport = Stretched("Viewport", root);
    viewport->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());  // takes the zoom's touches
    auto* content = Stretched("Content", viewport->GetTransform());
    auto* cellsRoot = Stretched("CellsRoot", content->GetTransform());  // the grid sizes it for its layout
    // Both pivots are children of the content, so they move and scale along with the cells.
    auto* centerPivot = engine::GameObject::CreateUI("CenterPivot", content->GetTransform());
    auto* zoomingPivot = engine::GameObject::CreateUI("ZoomingPivot", content->GetTransform());
    auto* scroll = frame.root->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content->GetRectTransform());
    // Clamped movement keeps the content from being dragged past the viewport's edges, and without
    // inertia it stops when the drag does.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    auto* zoom = frame.root->AddComponent<UIWordsGridZoomController>();
    zoom->Setup(scroll, content->GetRectTransform(), centerPivot->GetRectTransform(), zoomingPivot->GetRectTransform(),
                nullptr);
    zoom->SetSpeeds({0.01f, 0.001f, 0.25f, 0.001f});
    auto* grid = frame.root->AddComponent<WordsCrossUIManager>();
    // Only now that the viewport exists can the item layer be made above it. The layer is a child
    // of the root, not of the content, so scrolling does not move it by itself.
    WireTemplates(frame, grid);
    grid->SetCrossParts(cellsRoot->GetRectTransform(), zoom);
    frame.root->SetActive(true);
    return grid;
}

// The plain grid lists its words as rows in two columns. Both columns fill the whole root here, so
// sharing out the space is left to the manager.
WordsPlainGridUIManager* UIWordsGridPrefab::BuildPlainGrid(engine::Transform* parent) {
    GridFrame frame = MakeFrame("WordsPlainGrid", parent);
    engine::Transform* root = frame.root->GetTransform();
    engine::VerticalLayoutGroup* left = Column("LeftColumn", root);
    engine::VerticalLayoutGroup* right = Column("RightColumn", root);
    auto* grid = frame.root->AddComponent<WordsPlainGridUIManager>();
    // The row template joins the cell template under the hidden object; the columns are the only
    // places here where rows are seen.
    grid->SetPlainParts(left, right, RowTemplate(frame.templates->GetTransform()));
    WireTemplates(frame, grid);
    frame.root->SetActive(true);
    return grid;
}

// The score grid is a single column of rows with the score description over it.
WordsSpecialScoreGridUIManager* UIWordsGridPrefab::BuildScoreGrid(engine::Transform* parent) {
    GridFrame frame = MakeFrame("WordsSpecialScoreGrid", parent);
    engine::Transform* root = frame.root->GetTransform();
    engine::VerticalLayoutGroup* column = Column("Column", root);
    // Made after the column so that the panel covers the rows, and before the item layer, which
    // stays above both.
    WordsSpecialScoreDescriptionUI* description = Description(root, frame.templates->GetTransform());
    auto* grid = frame.root->AddComponent<WordsSpecialScoreGridUIManager>();
    grid->SetScoreParts(column, RowTemplate(frame.templates->GetTransform()), description);
    WireTemplates(frame, grid);
    frame.root->SetActive(true);
    return grid;
}

}  // namespace Vantor::Words
