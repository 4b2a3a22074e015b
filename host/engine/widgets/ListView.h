#pragma once
// A scroll view that lays out its items in a column (or a row) with a margin between them, from the top
// (or the left). Changes to the items are laid out at the next refresh: an explicit `refreshView`, a jump
// or scroll, or the next drawing pass. A tap on an item (or on a widget inside it) selects that item.
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine::ui {

enum class E_ListViewGravity { Left, Right, CenterHorizontal, Top, Bottom, CenterVertical };

// The numbers are what game code compares against.
enum class E_ListViewEventType { SelectedItemStart = 0, SelectedItemEnd = 1 };

class ListView : public ScrollView {
public:
    using ListViewEventListener = Callback<void(Ref*, E_ListViewEventType)>;

    static ListView* create();
    bool init() override;

    // The model that default items are deep copies of.
    void setItemModel(Widget* model) { model_ = model; }
    Widget* getItemModel() const { return model_.get(); }
    // Inserts a copy of the model at `index`; nothing without one.
    void insertDefaultItem(std::size_t index);
    void pushBackCustomItem(Widget* item);
    void insertCustomItem(Widget* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeAllItems();
    // Null when `index` is out of range.
    Widget* getItem(std::size_t index) const;
    const std::vector<RefPtr<Widget>>& getItems() const { return items_; }
    // -1 when `item` is not one of the items.
    int getIndex(const Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(E_ListViewGravity gravity);
    E_ListViewGravity getGravity() const { return gravity_; }
    // Lays the items out now, and sizes the container to hold them.
    void refreshView();
    void requestRefreshView() { refreshPending_ = true; }

    void addEventListenerListView(ListViewEventListener listener) { listListener_ = std::move(listener); }
    // The item last tapped, or -1.
    int getCurSelectedIndex() const { return selected_; }

    void interceptTouchEvent(E_TouchEventType phase, Widget* sender, Touch& touch) override;
    void visit(Renderer& renderer, const Mat4& parentTransform, uint8_t parentOpacity,
               const Color3B& parentColor) override;
    void setContentSize(const Size& size) override;
    const char* typeName() const override { return "ListView"; }

protected:
    void prepareLayout() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    float placeAcross(const Widget& item, bool vertical) const;
    // The item that is `widget` or holds it, or null.
    Widget* itemHolding(Widget* widget) const;
    void sendListEvent(E_ListViewEventType type);

    std::vector<RefPtr<Widget>> items_;
    RefPtr<Widget> model_;
    ListViewEventListener listListener_;
    float margin_ = 0;
    E_ListViewGravity gravity_ = E_ListViewGravity::CenterHorizontal;
    int selected_ = -1;
    bool refreshPending_ = false;
};

} // namespace engine::ui
