#pragma once
// The partner-point draw dialog: the draw's price and the player's points, one button for a single draw and
// one for as many as the points and the box allow. Either button closes the dialog and calls back at once.
#include <cstdint>
#include <string>

#include "engine/core/Callback.h"
#include "engine/widgets/Widget.h"
#include "reversi/scene/common/ModalBase.h"

namespace reversi::scene::frame::contents::lottery::dialog {

class FriendLottery : public common::ModalBase {
public:
    using Choice = engine::Callback<void()>;

    static constexpr const char* LAYOUT = "ui/SYS_UI/SYS_UI_dialog_friend_lottery.json";
    static constexpr const char* UNSET_TITLE = "タイトル未設定";

    static FriendLottery* create();

    // Loads the window: its title, the two buttons' labels, and the count the multi button draws (with one
    // only the single button shows, centred).
    void setView(const std::string& title, const std::string& singleLabel, const std::string& multiLabel,
                 uint32_t count);
    // The confirmation text of the lottery in the last reply.
    void setContent(uint32_t lotteryId);
    // The window grows by how much taller the text is than its area.
    void setContentText(const std::string& text, int alignment);
    void setSingleCallback(Choice callback) { single_ = std::move(callback); }
    void setMultiCallback(Choice callback) { multi_ = std::move(callback); }
    template <class T, class Base>
    void setSingleCallback(T* target, void (Base::*method)()) {
        setSingleCallback(Choice::weak(target, method));
    }
    template <class T, class Base>
    void setMultiCallback(T* target, void (Base::*method)()) {
        setMultiCallback(Choice::weak(target, method));
    }

    engine::ui::Widget* getPanel() const { return panel_; }
    const char* typeName() const override { return "FriendLottery"; }

    FriendLottery() = default;

protected:
    ~FriendLottery() override = default;

private:
    engine::ui::Widget* widget(const char* name) const;
    void onSingle(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onMulti(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void onClose(engine::Ref* sender, engine::ui::E_TouchEventType type);
    void choose(Choice& callback);

    engine::ui::Widget* panel_ = nullptr;
    Choice single_;
    Choice multi_;
    bool closing_ = false;
};

} // namespace reversi::scene::frame::contents::lottery::dialog
