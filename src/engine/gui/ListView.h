#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gui/ScrollView.h"

namespace engine {

class ListView;

// Base of the component at the root of a cell's template. The list gives the cell its rectangle.
class ListCell : public Component {
public:
    std::string cellIdentifier;  // the owner's to use: cells are reused by their template, not by this
    int dataIndex = 0;
    int cellIndex = 0;  // goes on counting where a looping list's data index starts over

private:
    friend class ListView;
    std::string templatePath;
};

// What a list view shows. Implement it on a component.
class ListViewDelegate {
public:
    virtual ~ListViewDelegate() = default;

    virtual int GetNumberOfCells(ListView& scroller) = 0;
    // Along the list, in canvas units.
    virtual float GetCellViewSize(ListView& scroller, int dataIndex) = 0;
    // Takes a cell from scroller.GetCellView, and fills it in.
    virtual ListCell& GetCellView(ListView& scroller, int dataIndex, int cellIndex) = 0;
};

// A list that keeps cells only for the rows in sight, and reuses those that leave. It works the ScrollView on its
// object, whose content it sizes. It starts at the left or the top.
class ListView final : public Widget {
public:
    Axis axis = Axis::Vertical;
    float spacing = 0;
    Insets padding;
    bool loop = false;    // the first row follows the last without end
    float snapSpeed = 0;  // above 0: once a fling is slower than this, the nearest cell glides to the middle

    ListViewDelegate* Delegate() const;
    // Also loads the list.
    template <std::derived_from<ListViewDelegate> T>
    void SetDelegate(T* source) {
        delegate = source;
        ReloadData();
    }
    // Asks for everything again, and scrolls to that share of the way from the start.
    void ReloadData(float scrollPositionFactor = 0);
    // Destroys every cell; the list is empty until it is loaded again.
    void ClearAll();

    // For the delegate: an active cell of that template, reused or new. Throws if it has no T at its root.
    template <std::derived_from<ListCell> T = ListCell>
    T& GetCellView(const std::string& templatePath) {
        return dynamic_cast<T&>(TakeCell(templatePath));
    }

    ScrollView& GetScrollView() const { return object.Require<ScrollView>(); }
    // Canvas units from the start, and a second away from it.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    void SetLinearVelocity(float speed);
    // Brings a row to the middle, as far as the list's ends allow.
    void JumpToDataIndex(int dataIndex);

    void UpdateLayout() override;

private:
    struct Span {
        float start = 0;
        float end = 0;
    };

    void OnLateFrame() override;
    ListCell& TakeCell(const std::string& templatePath);
    void Show(int cellIndex);
    void Recycle(ListCell* cell);
    void Snap();
    void MoveContent(float position);
    Span SpanOf(int cellIndex) const;
    int DataIndexOf(int cellIndex) const;
    // The first cell that ends beyond a position.
    int CellAt(float position) const;
    float CenteredOn(int cellIndex) const;
    float ViewLength() const;
    float ScrollRange() const;

    Ref<Component> delegate;
    std::vector<Span> rows;
    float period = 0;                    // from a row to its next turn in a loop
    std::map<int, Ref<ListCell>> shown;  // by cell index
    std::vector<Ref<ListCell>> spare;
};

}  // namespace engine
