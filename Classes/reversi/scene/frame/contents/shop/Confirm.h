#pragma once
// The age confirmation before a jewel purchase: the age question, then for the two younger sections the
// monthly limit and the guardian's permission. The choice callback gets the section chosen; the close
// callback runs when the player gives up. The modal closes itself either way.
#include <cstdint>

#include "engine/core/Callback.h"
#include "reversi/scene/common/ModalBase.h"
#include "reversi/scene/frame/contents/shop/BaseShop.h"

namespace reversi::scene::frame::contents::shop {

class Confirm : public common::ModalBase, public BaseShop {
public:
    using Choice = engine::Callback<void(int32_t section)>;
    using Close = engine::Callback<void()>;

    static constexpr const char* PERMISSION_TEXT = "保護者の方にジュエルを購入していいか\r\n確認をとりましたか？";
    static constexpr const char* LIMIT_TITLE = "月購入限度";
    static constexpr const char* REFUSED_TITLE = "未成年の方へ";
    static constexpr const char* REFUSED_TEXT = "保護者の方の許可がないと\r\nジュエルは購入できません。";

    static Confirm* create();
    // Shows the modal and opens the age question.
    void show();
    void setCallback(Choice callback) { choice_ = std::move(callback); }
    void setCloseCallback(Close callback) { close_ = std::move(callback); }
    int32_t getSelectedAgeSection() const { return section_; }
    void setSelectedAgeSection(int32_t section) { section_ = section; }

    void onCloseAnimationBegin() {}
    void onCloseAnimationFinish() {}
    const char* typeName() const override { return "Confirm"; }

    Confirm() = default;

protected:
    ~Confirm() override = default;

private:
    void createAgeConfirm();
    void onYoungerSection(int32_t section);
    void onAdultSection();
    void showLimitDialog();
    void onChoiceMade();
    void onPermissionRefused();
    void onGivenUp();
    void finish();

    int32_t section_ = AGE_NONE;
    Choice choice_;
    Close close_;
};

} // namespace reversi::scene::frame::contents::shop
